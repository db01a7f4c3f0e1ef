/*
 * Tests the bidding rules alone, the set's answers during an auction, and the reading of rule
 * files. Rule texts are written to a temporary file and read through the constructor, so the tests
 * take the same path as a real file. The answering tests step a table through an auction and
 * compare the set's calls with the script or with the engine's hint. The file tests check how many
 * rules a layout yields, and the message and line that each fault leaves behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "zurediv/rules/guided_bidding_rule_set.h"
#include "zurediv/rules/rules_test_support.h"

using namespace rules_test;

namespace {

// Splits at white space and turns each word into its call; an empty text gives an empty list.
std::vector<int> Calls(std::string const& text)
{
    std::istringstream in(text);
    std::vector<int> calls;
    for (std::string word; in >> word;) calls.push_back(Call(word));
    return calls;
}

std::unique_ptr<CGuidedBiddingRuleSet> ReadBidding(std::string const& text)
{
    // The file object ends with this function. That is early enough, because the constructor has
    // read the whole text by then and the set does not go back to the file.
    const sTempFile file(text);
    return std::make_unique<CGuidedBiddingRuleSet>(file.m_path);
}

struct sBiddingRuleCase {
    const char* name;
    ePlayer dealer;
    const char* auction;
    // A factory, so that each rule is made when its case runs and is owned by the loop.
    std::function<CBiddingRule*()> rule;
    bool applies;
};

}  // namespace

TEST(BiddingRules, ApplyToTheCallNowDue)
{
    // The seat due follows from the dealer and the number of calls. With East dealing, "1C P 1D P
    // 1H P P" gives North the fourth call and then the eighth, so North has called once and a
    // count of 1 applies. After "1S P P P" East has also called once and is next to act, with the
    // opening lead, but the auction is over and the rule must not apply.
    const sBiddingRuleCase cases[] = {
        {"North's first call when North deals", NORTH, "", [] { return new CTimesBidRule(0, NORTH, ONE_SPADE); },
         true},
        {"North's first call when East deals", EAST, "1C P P", [] { return new CTimesBidRule(0, NORTH, PASS); }, true},
        {"North's second call asked at its first", EAST, "1C P P", [] { return new CTimesBidRule(1, NORTH, PASS); },
         false},
        {"North's second call when East deals", EAST, "1C P 1D P 1H P P",
         [] { return new CTimesBidRule(1, NORTH, PASS); }, true},
        {"another seat's turn", NORTH, "", [] { return new CTimesBidRule(0, EAST, PASS); }, false},
        {"no seat", NORTH, "", [] { return new CTimesBidRule(0, NO_PLAYER, PASS); }, false},
        {"after the auction has ended", NORTH, "1S P P P", [] { return new CTimesBidRule(1, EAST, PASS); }, false},
        {"an empty auction is the dealer's first call", EAST, "", [] { return new CAuctionRule({}, PASS); }, true},
        {"an empty auction after a call", EAST, "P", [] { return new CAuctionRule({}, PASS); }, false},
        {"the auction so far, call for call", NORTH, "1S P", [] { return new CAuctionRule(Calls("1S P"), PASS); },
         true},
        {"an auction that differs in one call", NORTH, "1S P", [] { return new CAuctionRule(Calls("1S X"), PASS); },
         false},
        {"an auction shorter than the one so far", NORTH, "1S P 2S",
         [] { return new CAuctionRule(Calls("1S P"), PASS); }, false},
        {"an auction holding no call", NORTH, "1S",
         [] { return new CAuctionRule({INVALID_BID}, PASS); }, false},
    };
    for (sBiddingRuleCase const& c : cases) {
        SCOPED_TRACE(c.name);
        CTableSupervisor& table = Table(kDeal1, c.dealer, c.auction);
        const std::unique_ptr<CBiddingRule> rule(c.rule());
        EXPECT_EQ(rule->mCheck(table), c.applies);
    }
}

// The lesson's file scripts every call of North, East and West; South's are
// the user's. The auction runs through the supervisor as the lesson table
// runs it: the set's call is forced for the computer seats.
TEST(GuidedBiddingRuleSet, ScriptsTheComputerSeatsCalls)
{
    const CGuidedBiddingRuleSet rules(std::string(ZUREDIV_RULES_TEST_DIR) + "/scripted_auction.txt");
    ASSERT_TRUE(rules.m_valid) << rules.m_fault.mText();
    // The full auction has twelve calls and three of them are South's, which leaves nine to be
    // scripted.
    ASSERT_EQ(rules.m_rules.size(), 9u);

    CTableSupervisor& table = Table(kDeal1, NORTH, "");
    for (ePlayer seat : {NORTH, EAST, WEST}) ASSERT_EQ(Step(table, CV_MAKE_COMPUTER, PASS, sCard(), seat), TS_NO_ERROR);
    // South's turns are the third, seventh and eleventh calls of the auction expected below.
    const std::vector<int> southCalls = Calls("2S P P");
    size_t south = 0;
    // Two states count as the auction: the one before the first call and the one after it. The
    // loop ends when the closing passes bring the table to the card play.
    while (table.mGetState() == START_OF_AUCTION || table.mGetState() == DURING_AUCTION) {
        if (table.mGetPlayer() == SOUTH) {
            // If the script went wrong and the auction ran on, this stops the test before it reads
            // past South's three calls.
            ASSERT_LT(south, southCalls.size());
            // The user's hint comes from the engine: no rule is written for South.
            ASSERT_EQ(Step(table, CV_CALL, southCalls[south++]), TS_NO_ERROR);
        } else {
            const int call = rules.mGetCall(table, Communicator());
            ASSERT_EQ(Step(table, CV_FORCE_CALL, call), TS_NO_ERROR) << "call " << table.mGetNumCalls();
        }
    }
    // The auction is taken from the table's own record, so it shows the calls the supervisor
    // accepted, not just those the rules gave.
    std::vector<int> auction;
    for (int i = 0; i < table.mGetNumCalls(); ++i) auction.push_back(table.mGetCallArray(i));
    EXPECT_EQ(auction, Calls("1S P 2S 3H 4S X P P R P P P"));
    EXPECT_EQ(table.mGetState(), START_OF_CARDPLAY);
    EXPECT_EQ(table.mGetDeclarer(), NORTH);
}

TEST(GuidedBiddingRuleSet, AnswersWithTheFirstRuleOrTheEnginesHint)
{
    CTableSupervisor& table = Table(kDeal1, NORTH, "1S P");
    // South is due after 1S P and has not called yet, so the first two rules both apply; 3S
    // instead of 4S shows that file order decides. The third waits for West's second call.
    const auto rules = ReadBidding(
        "GB\n"
        "#BEGIN_RULE { AUCTION_RULE #BEGIN_AUCTION_TO_THIS_POINT 1S P #END_AUCTION_TO_THIS_POINT 3S } #END_RULE\n"
        "#BEGIN_RULE { TIMES_BID_RULE SOUTH 0 4S } #END_RULE\n"
        "#BEGIN_RULE { TIMES_BID_RULE WEST 1 X } #END_RULE\n");
    ASSERT_TRUE(rules->m_valid);
    // The earlier of two rules that apply.
    EXPECT_EQ(rules->mGetCall(table, Communicator()), THREE_SPADES);
    // No rule for the seat: the engine's hint, as the supervisor computes it.
    ASSERT_EQ(Step(table, CV_CALL, THREE_SPADES), TS_NO_ERROR);
    // West is due now but has made no call, so its rule, which asks for one earlier call, does not
    // apply. Asking makes no call, and the hint step that follows therefore starts from the same
    // auction.
    const int engineCall = rules->mGetCall(table, Communicator());
    ASSERT_EQ(Step(table, CV_HINT_CALL), TS_NO_ERROR);
    EXPECT_EQ(engineCall, table.mGetHintCall());
    // Taken back to the same point, the same rule answers again.
    ASSERT_EQ(Step(table, CV_STEP_BACK), TS_NO_ERROR);
    // The set keeps no record of the auction; its rules look at the table each time, so a call
    // taken back needs no notice to the set.
    EXPECT_EQ(rules->mGetCall(table, Communicator()), THREE_SPADES);
    // A set without rules answers every call from the engine.
    const auto empty = ReadBidding("");
    EXPECT_EQ(empty->m_rules.size(), 0u);
    // The hint has to be in the table before the comparison: the two sides below may be evaluated
    // in either order, and one of them is read straight from the table.
    ASSERT_EQ(Step(table, CV_HINT_CALL), TS_NO_ERROR);
    EXPECT_EQ(empty->mGetCall(table, Communicator()), table.mGetHintCall());
}

TEST(GuidedBiddingRuleFile, ReadsItsLayout)
{
    struct sCase {
        const char* name;
        const char* text;
        size_t rules;
    };
    // The first token may be any word. #END_DEAL_SPEC is skipped between blocks, as often as it
    // comes, and calls may be written in lower case, as p and 7n are here.
    const sCase cases[] = {
        {"an empty file", "", 0},
        {"only the first token", "ANYTHING", 0},
        {"a block at the end without the end marker",
         "GB\n#BEGIN_RULE { TIMES_BID_RULE NORTH 0 1S } #END_RULE", 1},
        {"blocks after end markers", "GB #END_DEAL_SPEC #END_DEAL_SPEC\n"
                                     "#BEGIN_RULE { TIMES_BID_RULE NORTH 0 p } #END_RULE #END_DEAL_SPEC\n"
                                     "#BEGIN_RULE { TIMES_BID_RULE NORTH 1 7n } #END_RULE\n", 2},
        {"an empty auction list",
         "GB #BEGIN_RULE { AUCTION_RULE #BEGIN_AUCTION_TO_THIS_POINT #END_AUCTION_TO_THIS_POINT 1N } #END_RULE", 1},
        {"comments anywhere", "GB // a comment\n#BEGIN_RULE { // inside\n TIMES_BID_RULE NORTH 0 X } #END_RULE //last",
         1},
    };
    for (sCase const& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rules = ReadBidding(c.text);
        EXPECT_TRUE(rules->m_valid) << rules->m_fault.mText();
        EXPECT_EQ(rules->m_rules.size(), c.rules);
    }
    // Beyond the number of rules, this looks at what was stored: calls in mixed case, and 9, the
    // highest count that a single digit can give.
    const auto rules = ReadBidding(
        "GB #BEGIN_RULE { AUCTION_RULE #BEGIN_AUCTION_TO_THIS_POINT 1c x R 2d #END_AUCTION_TO_THIS_POINT 2H } "
        "#END_RULE\n#BEGIN_RULE { TIMES_BID_RULE WEST 9 7S } #END_RULE");
    ASSERT_EQ(rules->m_rules.size(), 2u);
    // The list holds base pointers in file order, so the casts also prove that each block made the
    // right kind of rule. The assertion after each cast ends the test before a null pointer is
    // used.
    const auto* auction = dynamic_cast<CAuctionRule const*>(rules->m_rules[0]);
    ASSERT_NE(auction, nullptr);
    EXPECT_EQ(auction->m_auction, Calls("1C X R 2D"));
    EXPECT_EQ(auction->m_call, TWO_HEARTS);
    const auto* times = dynamic_cast<CTimesBidRule const*>(rules->m_rules[1]);
    ASSERT_NE(times, nullptr);
    EXPECT_EQ(times->m_player, WEST);
    EXPECT_EQ(times->m_timesBid, 9);
    EXPECT_EQ(times->m_call, SEVEN_SPADES);
}

// Every fault refuses the whole file: no rule of it is used, and the fault
// names its line.
TEST(GuidedBiddingRuleFile, RefusesEachFaultWithItsLine)
{
    const std::string good = "#BEGIN_RULE { TIMES_BID_RULE NORTH 0 1S } #END_RULE\n";
    struct sCase {
        std::string text;
        const char* message;
        int line;
    };
    const sCase cases[] = {
        {"GB\n" + good + "HELLO\n", "Invalid Rule", 3},
        {"#BEGIN_RULE { TIMES_BID_RULE NORTH 0 1S } #END_RULE\n", "Invalid Rule", 1},
        {"GB\n" + good + "#END_DEAL_SPEC\nstray", "Invalid Rule", 4},
        {"GB\n#BEGIN_RULE\nTIMES_BID_RULE NORTH 0 1S } #END_RULE\n", "Missing Open Curly Braces", 3},
        {"GB\n" + good + "#BEGIN_RULE { TIMES_BID NORTH 0 1S } #END_RULE\n", "Unrecognized rule", 3},
        {"GB\n#BEGIN_RULE { AUCTION_RULE 1S #END_AUCTION_TO_THIS_POINT P } #END_RULE\n",
         "Missing #BEGIN_AUCTION_TO_THIS_POINT", 2},
        {"GB\n#BEGIN_RULE { AUCTION_RULE #BEGIN_AUCTION_TO_THIS_POINT 1S P\n", "Missing #END_AUCTION_TO_THIS_POINT",
         3},
        {"GB\n#BEGIN_RULE { TIMES_BID_RULE NORTH 10 1S } #END_RULE\n",
         "Invalid number of previous bids for player", 2},
        {"GB\n#BEGIN_RULE { TIMES_BID_RULE NORTH 0 1S\n#END_RULE\n", "Missing Close Curly Braces", 3},
        {"GB\n#BEGIN_RULE { TIMES_BID_RULE NORTH 0 1S }\n}\n", "Missing #END_RULE tag", 3},
        {"GB\n" + good + "#BEGIN_RULE { TIMES_BID_RULE NORTH 1 1NT } #END_RULE\n",
         "Invalid call, unable to convert call from string: 1NT", 3},
        {"GB\n#BEGIN_RULE { AUCTION_RULE #BEGIN_AUCTION_TO_THIS_POINT PASS #END_AUCTION_TO_THIS_POINT P } #END_RULE",
         "Invalid call, unable to convert call from string: PASS", 2},
        {"GB\n#BEGIN_RULE { TIMES_BID_RULE NORTH 0 8S } #END_RULE\n",
         "Invalid call, unable to convert call from string: 8S", 2},
        {"GB\n#BEGIN_RULE { TIMES_BID_RULE north 0 1S } #END_RULE\n", "Unrecognized player string: north", 2},
    };
    for (sCase const& c : cases) {
        SCOPED_TRACE(c.text);
        const auto rules = ReadBidding(c.text);
        EXPECT_FALSE(rules->m_valid);
        // Several texts hold a good rule ahead of the fault, so a count of zero shows that rules
        // already read are dropped too.
        EXPECT_EQ(rules->m_rules.size(), 0u);
        EXPECT_EQ(rules->m_fault.m_message, c.message);
        EXPECT_EQ(rules->m_fault.m_line, c.line);
    }
    // A missing file does not make the constructor throw; the failure shows in m_valid and
    // m_fault.
    const CGuidedBiddingRuleSet missing("/nonexistent/zurediv/guided_bidding.txt");
    EXPECT_FALSE(missing.m_valid);
    EXPECT_EQ(missing.m_fault.m_message, "Could not find input file: inputData.in.");
    EXPECT_EQ(missing.m_fault.m_line, -1);
    EXPECT_EQ(missing.m_rules.size(), 0u);
    // An endless device is no rule file: it is refused unread, like a missing file.
    const CGuidedBiddingRuleSet endless("/dev/zero");
    EXPECT_FALSE(endless.m_valid);
    // This text belongs to the CANNOT_READ answer of ReadFileWithin; any other failure would give
    // "The rule file could not be read".
    EXPECT_EQ(endless.m_fault.m_message, "Could not find input file: inputData.in.");
    EXPECT_EQ(endless.m_fault.m_line, -1);  // refused before any of it is read as rules
    EXPECT_EQ(endless.m_rules.size(), 0u);
}
