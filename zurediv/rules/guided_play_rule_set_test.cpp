/*
 * Writes rule texts to temporary files, has CGuidedPlayRuleSet read them and checks both results
 * of a reading: the set with its rules, options and play states, and the supervisor with the deal
 * and auction stepped in. ReadPlay passes the readings through one shared table, so Lesson shows
 * what the latest reading left there and has to be used after it. The first tests follow accepted
 * files, one takes the count ranges alone, and the last runs a table of faulty texts and checks
 * that nothing of a refused file remains.
 */
#include <gtest/gtest.h>

#include <memory>

#include "zurediv/rules/guided_play_rule_set.h"
#include "zurediv/rules/rules_test_support.h"

using namespace rules_test;

namespace {

// The reading happens inside the constructor, so the temporary file need only last until the
// return expression has been evaluated. Faults do not stop this helper: they are left in the set's
// m_valid and m_fault for the caller to check.
std::unique_ptr<CGuidedPlayRuleSet> ReadPlay(std::string const& text)
{
    const sTempFile file(text);
    return std::make_unique<CGuidedPlayRuleSet>(file.m_path, SharedTable(), Communicator());
}

// A reading may replace the table behind the shared pointer, so fetch the reference again after
// each ReadPlay instead of keeping one across readings.
CTableSupervisor& Lesson() { return *SharedTable(); }

// Gives nullptr both for an index past the last rule and for a rule of another type. The callers
// therefore assert on the result before reading fields through it, and a rule count that is too
// small fails the test instead of reaching outside the vector.
template <typename T>
T const* RuleAs(CGuidedPlayRuleSet const& set, size_t i)
{
    return i < set.m_rules.size() ? dynamic_cast<T const*>(set.m_rules[i]) : nullptr;
}

}  // namespace

// The text puts #END_DEAL_SPEC both before and after the rule block. Neither ends the reading: the
// rule between them and the option behind the second one must still arrive.
TEST(GuidedPlayRuleFile, StepsTheDealAndAuctionIntoTheSupervisor)
{
    // The first token says nothing, even when it is an option; the last
    // token counts even without a line end after it.
    const auto set = ReadPlay("#USE_LEVEL_ZERO_PLAY\n" +
                              DealBlocks(kDeal1, "EAST", "1NT PASS 2c XX R P P PASS", "EW").substr(3) +
                              "// a comment line\n#END_DEAL_SPEC #BEGIN_RULE { // inside a block\n"
                              "OPENING_LEAD_RULE WEST KS a b #END_DEAL_SPEC #NO_LEVEL_ZERO_SIGNALS");
    // An assertion, not an expectation, since the checks below mean nothing for a refused file.
    // The fault's text is printed to show which token was at fault.
    ASSERT_TRUE(set->m_valid) << set->m_fault.mText();
    EXPECT_FALSE(set->m_useLevelZeroPlay);
    EXPECT_TRUE(set->m_noLevelZeroSignals);
    CTableSupervisor& table = Lesson();
    // The expected deal is parsed from the same PBN string by a separate function, so the
    // comparison covers all four hands without spelling them out.
    CDeal expected;
    ASSERT_TRUE(ParsePbnDeal(kDeal1, expected));
    EXPECT_EQ(table.mGetDeal(), expected);
    EXPECT_EQ(table.m_dealer, EAST);
    // The word "EW" in the dealer block makes one side vulnerable; both flags are checked so that
    // a mix-up of the sides shows.
    EXPECT_FALSE(table.m_vulnerable[NORTH_SOUTH]);
    EXPECT_TRUE(table.m_vulnerable[EAST_WEST]);
    // "1NT" is one notrump, "XX" a double, "R" a redouble, "PASS" a pass.
    std::vector<int> calls;
    // East deals, so the calls belong to East, South, West, North and round again: West bids 2C,
    // North doubles, East redoubles, and South, West and North pass. Lower-case "2c" must read
    // like "2C".
    for (int i = 0; i < table.mGetNumCalls(); ++i) calls.push_back(table.mGetCallArray(i));
    EXPECT_EQ(calls, (std::vector<int>{ONE_NOTRUMP, PASS, TWO_CLUBS, DBL, REDOUBLE, PASS, PASS, PASS}));
    // The three closing passes end the auction, which moves the table on to the card play. The
    // contract is in clubs, and West was the first of the East-West side to name them, so West is
    // declarer although East opened.
    EXPECT_EQ(table.mGetState(), START_OF_CARDPLAY);
    EXPECT_EQ(table.mGetDeclarer(), WEST);
    // Any two tokens close a rule block.
    const auto* lead = RuleAs<COpeningLeadRule>(*set, 0);
    ASSERT_NE(lead, nullptr);
    EXPECT_EQ(lead->m_player, WEST);
    EXPECT_EQ(lead->m_card, Card("KS"));
}

TEST(GuidedPlayRuleFile, ReadsHandsWithEmptySuitsAndRepeatedRanks)
{
    // Suits are separated by dots, spades first, so each seat here has one field of thirteen ranks
    // and three empty ones. The extra South block writes A, A and K into the diamond field, ranks
    // South already holds.
    const auto set = ReadPlay(DealBlocks("N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432",
                                                  "NORTH", "") +
                              "#BEGIN_SOUTH_HAND { ..AAK. } #END_SOUTH_HAND\n");
    ASSERT_TRUE(set->m_valid) << set->m_fault.mText();
    const tHand north = Lesson().mGetDeal().mGetHand(NORTH);
    // North's only filled field is the first, so all thirteen cards must be spades. Length and
    // holding are checked separately because the hand stores both.
    EXPECT_EQ(north.m_lengths[SPADES], 13);
    EXPECT_EQ(north.m_holdings[SPADES], kFullSuit);
    // South's third field gives thirteen diamonds. Had the three ranks of the extra block been
    // counted again, the length would be 16.
    const tHand south = Lesson().mGetDeal().mGetHand(SOUTH);
    EXPECT_EQ(south.m_lengths[DIAMONDS], 13);  // the repeated ranks after the deal changed nothing
}

TEST(GuidedPlayRuleFile, ReadsEveryRuleAndConstraint)
{
    // The blocks are read back by their position, so a block inserted here shifts the indices used
    // below. Index 0 is the card history, 4 to 7 are the discard settings, 8 to 10 the plain hand
    // rules and 11 to 15 the rules with constraints.
    const auto set = ReadPlay(
        DealBlocks(kDeal1, "NORTH", "1S P 4S P P P") +
        "#BEGIN_RULE { HISTORY_OF_CARDS_RULE EAST #BEGIN_CARD_LIST AD 8D <6D 2D >=KD <=9D #END_CARD_LIST KD } "
        "#END_RULE\n"
        "#BEGIN_RULE { TRICK_NUMBER_RULE EAST 2 KD } #END_RULE\n"
        "#BEGIN_RULE { TIMES_ON_LEAD_RULE EAST 1 #BEGIN_CARD_LIST KD AD #END_CARD_LIST } #END_RULE\n"
        "#BEGIN_RULE { ON_LEAD_RULE EAST #BEGIN_CARD_LIST #END_CARD_LIST } #END_RULE\n"
        "#BEGIN_RULE { DISCARD_ORDER_RULE WEST #BEGIN_ORDER D 6 hearts a #END_ORDER } #END_RULE\n"
        "#BEGIN_RULE { DISCARD_ORDER_RULE SOUTH #BEGIN_ORDER C A #END_ORDER } #END_RULE\n"
        "#BEGIN_RULE { DISCARD_LIST_RULE EAST #BEGIN_CARD_LIST 3C 4C #END_CARD_LIST } #END_RULE\n"
        "#BEGIN_RULE { DISCARD_LIST_RULE EAST #BEGIN_CARD_LIST 5C #END_CARD_LIST } #END_RULE\n"
        "#BEGIN_RULE { SECOND_HAND_PLAY_RULE1 SOUTH >QD #BEGIN_CARD_LIST 8D #END_CARD_LIST } #END_RULE\n"
        "#BEGIN_RULE { THIRD_HAND_PLAY_RULE1 WEST AD <5c #BEGIN_CARD_LIST 5D #END_CARD_LIST } #END_RULE\n"
        "#BEGIN_RULE { FOURTH_HAND_PLAY_RULE1 NORTH AD 8D 5D #BEGIN_CARD_LIST 2D #END_CARD_LIST } #END_RULE\n"
        "#BEGIN_RULE { SECOND_HAND_PLAY_WITH_CONSTRAINTS_RULE SOUTH >=qd\n"
        "  #BEGIN_CONSTRAINT TRICK_CONSTRAINT AD 8D 5D >=2D #END_CONSTRAINT\n"
        "  #BEGIN_CONSTRAINT WINNER_CONSTRAINT AH #END_CONSTRAINT\n"
        "  #BEGIN_CONSTRAINT HAS_CARD_BEEN_PLAYED_CONSTRAINT AD #END_CONSTRAINT\n"
        "  #BEGIN_CONSTRAINT IS_CARD_REMAINING_CONSTRAINT NORTH AS #END_CONSTRAINT\n"
        "  #BEGIN_CONSTRAINT NUM_CARDS_REMAINING_IN_SUIT_CONSTRAINT SOUTH Spades >=3 #END_CONSTRAINT\n"
        "  #BEGIN_CONSTRAINT RELATIVE_CARDS_REMAINING_IN_SUIT_CONSTRAINT NORTH > SOUTH SPADES #END_CONSTRAINT\n"
        "  #BEGIN_CONSTRAINT TRICKS_WON_CONSTRAINT EAST_WEST <= 3 #END_CONSTRAINT\n"
        "  #BEGIN_CARD_LIST 8D #END_CARD_LIST } #END_RULE\n"
        "#BEGIN_RULE { THIRD_HAND_PLAY_WITH_CONSTRAINTS_RULE WEST AD 8D #BEGIN_CONSTRAINT WINNER_CONSTRAINT AH x "
        "#BEGIN_CARD_LIST 5D #END_CARD_LIST } #END_RULE\n"
        "#BEGIN_RULE { FOURTH_HAND_PLAY_WITH_CONSTRAINTS_RULE NORTH AD 8D 5D #BEGIN_CONSTRAINT WINNER_CONSTRAINT AH "
        "x #BEGIN_CARD_LIST 2D #END_CARD_LIST } #END_RULE\n"
        "#BEGIN_RULE { DISCARD_WITH_CONSTRAINTS_RULE WEST #BEGIN_CONSTRAINT WINNER_CONSTRAINT AH x "
        "#BEGIN_CARD_LIST 9C #END_CARD_LIST } #END_RULE\n"
        "#BEGIN_RULE { ON_LEAD_WITH_CONSTRAINTS_RULE EAST #BEGIN_CONSTRAINT WINNER_CONSTRAINT AH x "
        "#BEGIN_CARD_LIST AD #END_CARD_LIST } #END_RULE\n");
    ASSERT_TRUE(set->m_valid) << set->m_fault.mText();
    // Discard settings count too: they change a play state and also leave a rule in the list.
    ASSERT_EQ(set->m_rules.size(), 16u);

    const auto* history = RuleAs<CHistoryOfCardsRule>(*set, 0);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->m_trickIndex, 1);  // six cards: one trick and two of the next
    EXPECT_EQ(history->m_position, 2);
    // Histories are addressed by trick and place within it, both from 0. The third card, "<6D", is
    // at (0, 2), and the fifth and sixth, ">=KD" and "<=9D", open the next trick at (1, 0) and (1,
    // 1). A pattern is a suit with a set of ranks: "<6" leaves out the six, "<=9" includes the
    // nine.
    EXPECT_EQ(history->m_history(0, 2), sCard(DIAMONDS, SIX - 1));
    EXPECT_EQ(history->m_history(1, 0), sCard(DIAMONDS, AK));
    EXPECT_EQ(history->m_history(1, 1), sCard(DIAMONDS, NINE | (NINE - 1)));
    ASSERT_NE(RuleAs<CTrickNumberRule>(*set, 1), nullptr);
    EXPECT_EQ(RuleAs<CTrickNumberRule>(*set, 1)->m_trickNumber, 2);
    ASSERT_NE(RuleAs<CTimesOnLeadRule>(*set, 2), nullptr);
    EXPECT_EQ(RuleAs<CTimesOnLeadRule>(*set, 2)->m_cards, Cards("KD AD"));
    ASSERT_NE(RuleAs<COnLeadRule>(*set, 3), nullptr);
    // An empty card list is accepted and still makes a rule.
    EXPECT_TRUE(RuleAs<COnLeadRule>(*set, 3)->m_cards.empty());

    // The discard settings went into the play states; South's into none.
    EXPECT_TRUE(set->m_westState.m_hasDiscardOrder);
    // An order is read as pairs of suit and rank: "D 6" fills slot 0 and "hearts a" slot 1. A suit
    // may be a letter or a name, and the rank may be lower case. NO_SUIT in slot 2 marks the end
    // of the order.
    EXPECT_EQ(set->m_westState.m_discardOrder[0], DIAMONDS);
    EXPECT_EQ(set->m_westState.m_discardBelow[0], SIX);
    EXPECT_EQ(set->m_westState.m_discardOrder[1], HEARTS);
    EXPECT_EQ(set->m_westState.m_discardBelow[1], ACE);
    EXPECT_EQ(set->m_westState.m_discardOrder[2], NO_SUIT);
    EXPECT_FALSE(set->m_northState.m_hasDiscardOrder);
    EXPECT_FALSE(set->m_eastState.m_hasDiscardOrder);
    // South has no play state to fill, yet its block keeps its place in the rule list.
    ASSERT_NE(RuleAs<CDiscardOrderRule>(*set, 5), nullptr);
    EXPECT_TRUE(set->m_eastState.m_hasDiscardList);
    // Two blocks name East: the second adds its 5C behind 3C and 4C instead of replacing them.
    EXPECT_EQ(set->m_eastState.m_discardList, Cards("3C 4C 5C"));
    ASSERT_NE(RuleAs<CDiscardListRule>(*set, 7), nullptr);

    ASSERT_NE(RuleAs<CSecondHandPlayRule1>(*set, 8), nullptr);
    // ">QD" excludes the queen and leaves ace and king, while ">=qd" in the constrained rule below
    // includes it and gives ace, king and queen.
    EXPECT_EQ(RuleAs<CSecondHandPlayRule1>(*set, 8)->m_ledCard, sCard(DIAMONDS, AK));
    ASSERT_NE(RuleAs<CThirdHandPlayRule1>(*set, 9), nullptr);
    EXPECT_EQ(RuleAs<CThirdHandPlayRule1>(*set, 9)->m_secondCard, sCard(CLUBS, FOUR | THREE | DEUCE));
    ASSERT_NE(RuleAs<CFourthHandPlayRule1>(*set, 10), nullptr);

    const auto* constrained = RuleAs<CSecondHandPlayWithConstraintsRule>(*set, 11);
    ASSERT_NE(constrained, nullptr);
    EXPECT_EQ(constrained->m_ledCard, sCard(DIAMONDS, AKQ));
    // Constraints keep their file order, so each cast below also checks that the keyword at that
    // place made the right type.
    ASSERT_EQ(constrained->m_constraints.size(), 7u);
    EXPECT_NE(dynamic_cast<CTrickConstraint const*>(constrained->m_constraints[0]), nullptr);
    EXPECT_NE(dynamic_cast<CWinnerConstraint const*>(constrained->m_constraints[1]), nullptr);
    EXPECT_NE(dynamic_cast<CHasCardBeenPlayedConstraint const*>(constrained->m_constraints[2]), nullptr);
    EXPECT_NE(dynamic_cast<CIsCardRemainingConstraint const*>(constrained->m_constraints[3]), nullptr);
    const auto* count = dynamic_cast<CNumCardsInSuitConstraint const*>(constrained->m_constraints[4]);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->m_suit, SPADES);
    // ">=3" has no upper bound of its own, so the range runs to 13, the most cards a suit can
    // have.
    EXPECT_EQ(count->m_range, (sRange{3, 13}));
    const auto* relative = dynamic_cast<CRelativeNumCardsInSuitConstraint const*>(constrained->m_constraints[5]);
    ASSERT_NE(relative, nullptr);
    EXPECT_EQ(relative->m_player1, NORTH);
    EXPECT_EQ(relative->m_player2, SOUTH);
    EXPECT_EQ(relative->m_operator, OP_GREATER);
    const auto* tricks = dynamic_cast<CNumTricksWonConstraint const*>(constrained->m_constraints[6]);
    ASSERT_NE(tricks, nullptr);
    EXPECT_EQ(tricks->m_partnership, EAST_WEST);
    // Here the operator and the number are two tokens, "<=" and "3", unlike the count range above,
    // which is the single token ">=3".
    EXPECT_EQ(tricks->m_operator, OP_LESS_EQUAL);
    EXPECT_EQ(tricks->m_numTricks, 3);
    // These last four blocks end their constraint with "x" in place of #END_CONSTRAINT: one token
    // of any text closes it, but the card list must follow.
    EXPECT_NE(RuleAs<CThirdHandPlayWithConstraintsRule>(*set, 12), nullptr);
    EXPECT_NE(RuleAs<CFourthHandPlayWithConstraintsRule>(*set, 13), nullptr);
    EXPECT_NE(RuleAs<CDiscardWithConstraintsRule>(*set, 14), nullptr);
    EXPECT_NE(RuleAs<COnLeadWithConstraintsRule>(*set, 15), nullptr);
}

TEST(GuidedPlayRuleFile, CountRanges)
{
    struct sCase {
        const char* token;
        bool read;
        sRange range;
    };
    // Strict bounds move by one: ">3" starts at 4 and "<3" stops at 2. An operator without digits,
    // an empty token, and letters in place of or after the digits are refused.
    const sCase cases[] = {
        {">3", true, {4, 13}},  {">=3", true, {3, 13}}, {"<3", true, {0, 2}},   {"<=3", true, {0, 3}},
        {"3", true, {3, 3}},    {"=3", true, {3, 3}},   {">", false, {0, 13}},  {"<=", false, {0, 13}},
        {"", false, {0, 13}},   {">x", false, {0, 13}}, {"3a", false, {0, 13}},
    };
    for (sCase const& c : cases) {
        SCOPED_TRACE(c.token);
        // Starts at the full 0 to 13, which is also what the refused tokens expect, because a
        // failed reading must leave the range as it was.
        sRange range{0, 13};
        EXPECT_EQ(CGuidedPlayRuleSet::mStringToRange(c.token, range), c.read);
        EXPECT_EQ(range, c.range);
    }
}

// Every fault refuses the whole file: no rules, no options, no discard
// settings, and a supervisor still waiting for its deal; the fault names its line.
TEST(GuidedPlayRuleFile, RefusesEachFaultWithItsLine)
{
    const std::string deal = DealBlocks(kDeal1, "NORTH", "1S P 4S P P P");  // lines 1 to 7
    // Put before a fault, these lines set an option, a rule and East's discard list, so the checks
    // in the loop show that a late fault takes back what was already read.
    const std::string good = "#USE_LEVEL_ZERO_PLAY\n#BEGIN_RULE { DISCARD_LIST_RULE EAST #BEGIN_CARD_LIST 3C "
                             "#END_CARD_LIST } #END_RULE\n";  // lines 8 and 9
    // Keeps the block on one line, so a fault inside it is reported on the line where the block is
    // appended: 8 right after the deal, 10 after the good lines.
    auto rule = [](std::string const& body) { return "#BEGIN_RULE { " + body + " } #END_RULE\n"; };
    // Wraps the constraint in an otherwise complete rule, so that the constraint is the only thing
    // to refuse.
    auto constrained = [&](std::string const& constraint) {
        return rule("ON_LEAD_WITH_CONSTRAINTS_RULE EAST #BEGIN_CONSTRAINT " + constraint +
                    " #END_CONSTRAINT #BEGIN_CARD_LIST AD #END_CARD_LIST");
    };
    struct sCase {
        std::string text;
        std::string message;
        int line;
    };
    const sCase cases[] = {
        {deal + good + "HELLO\n", "Invalid Rule", 10},
        {"GP\n#BEGIN_DEALER_VUL_INFO NORTH NONE } #END_DEALER_VUL_INFO\n", "Missing Open Curly Braces", 2},
        {"GP\n#BEGIN_DEALER_VUL_INFO { NOBODY NONE } #END_DEALER_VUL_INFO\n", "Invalid Dealer", 2},
        {"GP\n#BEGIN_DEALER_VUL_INFO { NORTH BOTH } #END_DEALER_VUL_INFO\n", "Invalid Vulnerability", 2},
        {"GP\n#BEGIN_DEALER_VUL_INFO { NORTH NONE #END_DEALER_VUL_INFO\n", "Missing Closing Curly Braces", 2},
        {"GP\n#BEGIN_DEALER_VUL_INFO { NORTH NONE }\n#BEGIN_NORTH_HAND\n", "Missing #END_DEALER_VUL_INFO", 3},
        {"GP\n#BEGIN_NORTH_HAND AKQ2.K43.J32.Q32 } #END_NORTH_HAND\n", "Missing Open Curly Braces", 2},
        {"GP\n#BEGIN_NORTH_HAND { AKQ2.K43.J32.Q32 #END_NORTH_HAND\n", "Missing Closing Curly Braces", 2},
        {"GP\n#BEGIN_NORTH_HAND { AKQ2.K43.J32.Q32 }\n#END_EAST_HAND\n", "Missing #END_NORTH_HAND", 3},
        {"GP\n#BEGIN_EAST_HAND { AKQ2.K43.J32.Q32 } #END_NORTH_HAND\n", "Missing #END_EAST_HAND", 2},
        {"GP\n#BEGIN_SOUTH_HAND { AKQ2.K43.J32.Q32 } #END_NORTH_HAND\n", "Missing #END_SOUTH_HAND", 2},
        {"GP\n#BEGIN_WEST_HAND { AKQ2.K43.J32.Q32 } #END_NORTH_HAND\n", "Missing #END_WEST_HAND", 2},
        {"GP\n#BEGIN_NORTH_HAND { AKQ2.K43.J32.Q3Z } #END_NORTH_HAND\n",
         "A card you have entered in the database is not valid: Z from 'AKQ2.K43.J32.Q3Z'.", 2},
        {deal.substr(0, deal.find("#BEGIN_AUCTION")) + "#BEGIN_AUCTION { 1S P 4S P P P }\n",
         "Missing #END_AUCTION", 8},
        {"GP\n#BEGIN_AUCTION { P } #END_AUCTION\n", "There is an error in inputting a PASS to the table supervisor", 2},
        {DealBlocks(kDeal1, "NORTH", "1S 1H"), "There is an error in inputting a bid to the table supervisor",
         7},
        {DealBlocks(kDeal1, "NORTH", "1S P X"), "There is an error in inputting a DBL to the table supervisor",
         7},
        {DealBlocks(kDeal1, "NORTH", "1S R"),
         "There is an error in inputting a REDOUBLE to the table supervisor", 7},
        {DealBlocks(kDeal1, "NORTH", "P P P P P"),
         "There is an error in inputting a PASS to the table supervisor", 7},
        {DealBlocks(kDeal1, "NORTH", "1S P 9S"), "Invalid call, unable to convert call from string: 9S", 7},
        {DealBlocks(kDeal1, "NORTH", "1S P 2Z"), "Invalid call, unable to convert call from string: 2Z", 7},
        {DealBlocks("N:AKQ2.K43.J32.Q32 J543.AQ2.AK4.K54 T98.JT9.QT98.AJT 76.8765.765.987A", "NORTH", ""),
         "There is an error in inputting the deal information to the table supervisor", 6},
        {"GP\n" + deal.substr(deal.find("#BEGIN_NORTH")),
         "There is an error in inputting the deal information to the table supervisor", 5},
        {deal + good + rule("ON_LEAD_WITH_CONSTRAINTS_RULE EAST #BEGIN_CARD_LIST AD #END_CARD_LIST"),
         "Missing #BEGIN_CONSTRAINT", 10},
        {deal + rule("SECOND_HAND_PLAY_WITH_CONSTRAINTS_RULE SOUTH AD #BEGIN_CONSTRAINT WINNER_CONSTRAINT "
                              "AH x AD #END_CARD_LIST"),
         "Missing #BEGIN_CARD_LIST in SECOND_HAND_PLAY_WITH_CONSTRAINTS Rule", 8},
        {deal + rule("DISCARD_WITH_CONSTRAINTS_RULE SOUTH #BEGIN_CONSTRAINT WINNER_CONSTRAINT AH x "
                              "9C #END_CARD_LIST"),
         "Missing #BEGIN_CARD_LIST in DISCARD_WITH_CONSTRAINTS Rule", 8},
        {deal + constrained("WINNING_CONSTRAINT AH"), "Invalid Constraint", 8},
        {deal + good + rule("OPENING_LEAD WEST KS"), "Unrecognized rule", 10},
        {deal + rule("OPENING_LEAD_RULE west KS"), "Unrecognized player string: west", 8},
        {deal + rule("OPENING_LEAD_RULE WEST ZS"),
         "A card you have entered in the database is not valid: Z from 'ZS'.", 8},
        {deal + rule("OPENING_LEAD_RULE WEST KX"), "Invalid suit for a card, must be C, D, H, or S", 8},
        {deal + rule("OPENING_LEAD_RULE WEST K"), "Invalid suit for a card, must be C, D, H, or S", 8},
        {deal + rule("SECOND_HAND_PLAY_RULE1 WEST <9 #BEGIN_CARD_LIST AD #END_CARD_LIST"),
         "Invalid suit for a card, must be C, D, H, or S", 8},
        {deal + constrained("NUM_CARDS_REMAINING_IN_SUIT_CONSTRAINT EAST spade 3"),
         "Invalid suit for a card, must be clubs, diamonds, hearts, or spades", 8},
        {deal + constrained("NUM_CARDS_REMAINING_IN_SUIT_CONSTRAINT EAST spades >"),
         "invalid number range specified", 8},
        {deal + constrained("TRICKS_WON_CONSTRAINT EAST_WEST => 3"), "invalid operator specified", 8},
        {deal + constrained("TRICKS_WON_CONSTRAINT EW >= 3"), "Invalid partnership", 8},
        {deal + constrained("TRICKS_WON_CONSTRAINT EAST_WEST >= three"), "Invalid number", 8},
        {deal + rule("TRICK_NUMBER_RULE WEST 1st KS"), "Invalid number", 8},
        {deal + rule("TIMES_ON_LEAD_RULE WEST -1 #BEGIN_CARD_LIST KS #END_CARD_LIST"), "Invalid number", 8},
        {deal + constrained("TRICKS_WON_CONSTRAINT EAST_WEST >= -2"), "Invalid number", 8},
        {deal + rule("DISCARD_ORDER_RULE WEST #BEGIN_ORDER S Q H A D A C A #END_ORDER"),
         "A discard order holds more than three suits", 8},
        {deal + "#BEGIN_RULE { HISTORY_OF_CARDS_RULE EAST #BEGIN_CARD_LIST\n" + [] {
             // 53 cards are one more than a deal has. The limit is on the count; that the same
             // card repeats is not the fault tested.
             std::string cards;
             for (int i = 0; i < 53; ++i) cards += "AD ";
             return cards;
         }() + "#END_CARD_LIST\nKD } #END_RULE\n",
         "A history of cards holds more than 52 cards", 9},
        {deal + "#BEGIN_RULE {\nON_LEAD_RULE EAST #BEGIN_CARD_LIST AD", "The rule file ends inside a block", 9},
        {deal + "#BEGIN_RULE\nOPENING_LEAD_RULE WEST KS } #END_RULE\n", "Missing Open Curly Braces", 9},
    };
    for (sCase const& c : cases) {
        // Several cases share a message, so the whole text is attached to a failure to tell them
        // apart.
        SCOPED_TRACE(c.text);
        const auto set = ReadPlay(c.text);
        EXPECT_FALSE(set->m_valid);
        EXPECT_EQ(set->m_fault.m_message, c.message);
        EXPECT_EQ(set->m_fault.m_line, c.line);
        EXPECT_TRUE(set->m_rules.empty());
        EXPECT_FALSE(set->m_useLevelZeroPlay);
        EXPECT_FALSE(set->m_eastState.m_hasDiscardList);
        // In many cases the deal and auction had already been stepped in when the fault came, so
        // the table must have been taken back to waiting for a deal.
        EXPECT_EQ(Lesson().mGetState(), READY_FOR_SPECIFIED_DEAL);
    }
    // Starts from a null pointer to check that even a file that cannot be opened leaves the caller
    // with a usable supervisor.
    std::unique_ptr<CTableSupervisor> none;
    const CGuidedPlayRuleSet missing("/nonexistent/zurediv/guided_play.txt", none, Communicator());
    EXPECT_FALSE(missing.m_valid);
    // The message is a fixed text and does not contain the path that was asked for. Line -1 stands
    // for a fault that belongs to no line.
    EXPECT_EQ(missing.m_fault.m_message, "Could not find input file: inputData.in.");
    EXPECT_EQ(missing.m_fault.m_line, -1);
    EXPECT_TRUE(missing.m_rules.empty());
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->mGetState(), READY_FOR_SPECIFIED_DEAL);
    // An endless device is no rule file: it is refused unread, like a missing file.
    const CGuidedPlayRuleSet endless("/dev/zero", none, Communicator());
    EXPECT_FALSE(endless.m_valid);
    EXPECT_EQ(endless.m_fault.m_message, "Could not find input file: inputData.in.");
    EXPECT_EQ(endless.m_fault.m_line, -1);  // refused before any of it is read as rules
    EXPECT_TRUE(endless.m_rules.empty());
}
