/*
 * Plays short series of deals into CRubberScore through mNewResult and compares the sheet's public
 * fields with amounts worked out by hand. Deal builds the hands that honours depend on, AboveLine
 * turns a stack into a list that can be compared, and BusySheet supplies a sheet in mid-rubber for
 * the text tests. Those tests send sheets through the stream operators and check that a refused
 * text leaves the target untouched. The order of results matters throughout, because part scores,
 * vulnerability and the end of a rubber carry over from one deal to the next.
 */
#include "engine/scoring/rubber_score.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "engine/model/deal_text.h"
#include "engine/scoring/statistics_counters.h"

namespace {

// Hands run clockwise from the seat before the colon, with suits in the order spades, hearts,
// diamonds, clubs, so "N:... .AKQJ.. ... ..." gives East four hearts. A text that does not parse
// is reported, but the test goes on with the deal as it then stands.
CDeal Deal(const char* pbn)
{
    CDeal deal;
    EXPECT_TRUE(ParsePbnDeal(pbn, deal)) << pbn;
    return deal;
}

// No seat holds honours worth anything.
const CDeal kNoHonours = Deal("N:A... K... Q... J...");

// Copies from the top of the stack down, so index 0 is the newest entry and expected lists are
// written newest first.
std::vector<sAboveLineEntry> AboveLine(const CRubberScore& score, int side)
{
    std::vector<sAboveLineEntry> entries;
    for (int i = 0; i < score.m_aAboveTheLine[side].mCount(); ++i)
        entries.push_back(score.m_aAboveTheLine[side].mFromTop(i));
    return entries;
}

TEST(RubberScore, PassedOutDealOnlyCounts)
{
    CRubberScore score;
    const CRubberScore before = score;
    score.mNewResult(NORTH, 0, NOTRUMP, 0, UNDOUBLED, kNoHonours);
    EXPECT_EQ(score.m_dealCount, 1);
    // With the count set back to 0, comparing the whole sheet shows that a deal of level 0 changed
    // nothing else.
    score.m_dealCount = 0;
    EXPECT_EQ(score, before);
}

TEST(RubberScore, PartScoresBuildAGameAndOvertricksGoAbove)
{
    CRubberScore score;
    score.mNewResult(SOUTH, 1, NOTRUMP, 8, UNDOUBLED, kNoHonours);
    EXPECT_EQ(score.m_aPartScore[NORTH_SOUTH], 40);
    // The first notrump trick counts 40. Deal ids start at 1, because the deal is counted before
    // its entries are made.
    EXPECT_EQ(score.mGetBelowTheLine(NORTH_SOUTH, 0, 0), (sBelowLineEntry{40, 1, NOTRUMP, UNDOUBLED, SOUTH, 1}));
    // Eight tricks at level 1 are 8 - (1 + 6) = 1 overtrick, worth 30 undoubled. It goes above the
    // line and so does not help towards the game.
    EXPECT_EQ(AboveLine(score, NORTH_SOUTH),
              (std::vector<sAboveLineEntry>{{30, ABOVE_OVERTRICKS, 1, NOTRUMP, UNDOUBLED, SOUTH, 1, 1}}));
    EXPECT_EQ(score.m_aRubberTotal[NORTH_SOUTH], 70);

    score.mNewResult(NORTH, 2, HEARTS, 8, UNDOUBLED, kNoHonours);  // 60 more: 100, a game
    EXPECT_EQ(score.m_gameNumber, 1);
    EXPECT_TRUE(score.m_aVulnerable[NORTH_SOUTH]);
    EXPECT_FALSE(score.m_aVulnerable[EAST_WEST]);
    // Winning the game sets the running part score back to 0, but both entries stay in row 0 of
    // the sheet. Row 1 belongs to the game that now begins and is still empty.
    EXPECT_EQ(score.m_aPartScore[NORTH_SOUTH], 0);
    EXPECT_EQ(score.mGetBelowTheLine(NORTH_SOUTH, 0, 1).amount, 60);
    EXPECT_EQ(score.mGetBelowTheLine(NORTH_SOUTH, 1, 0).amount, 0);
    EXPECT_FALSE(score.m_rubberFinished);
    EXPECT_TRUE(score.mValid());
}

TEST(RubberScore, OpponentsGameWipesPartScore)
{
    CRubberScore score;
    score.mNewResult(NORTH, 2, CLUBS, 8, UNDOUBLED, kNoHonours);
    // Four spades doubled is 4 * 30 * 2 = 240, enough for a game in one deal. It ends the game for
    // both sides, so the 40 of North-South no longer counts towards their next one.
    score.mNewResult(EAST, 4, SPADES, 10, DOUBLED, kNoHonours);  // 240 below, insult 50 above
    EXPECT_EQ(score.m_aPartScore[NORTH_SOUTH], 0);
    EXPECT_EQ(score.mGetBelowTheLine(EAST_WEST, 0, 0).amount, 240);
    EXPECT_TRUE(score.m_aVulnerable[EAST_WEST]);
    EXPECT_EQ(AboveLine(score, EAST_WEST),
              (std::vector<sAboveLineEntry>{{50, ABOVE_INSULT, 4, SPADES, DOUBLED, EAST, 0, 2}}));
    // The rubber total takes in both parts of the sheet: 240 below and 50 above.
    EXPECT_EQ(score.m_aRubberTotal[EAST_WEST], 290);
    EXPECT_TRUE(score.mValid());
}

TEST(RubberScore, SecondGameEndsTheRubber)
{
    struct sCase {
        const char* name;
        bool otherSideGame;
        int bonus;
    };
    // The bonus depends on whether the losers won a game: 700 if they have none, 500 if they have
    // one.
    for (const sCase& c : {sCase{"two games to none", false, 700}, sCase{"two games to one", true, 500}}) {
        SCOPED_TRACE(c.name);
        CRubberScore score;
        score.mNewResult(NORTH, 3, NOTRUMP, 9, UNDOUBLED, kNoHonours);
        if (c.otherSideGame) score.mNewResult(EAST, 4, HEARTS, 10, UNDOUBLED, kNoHonours);
        // The first game made North-South vulnerable, hence 750 for the small slam and not 500.
        // The 180 below the line is the second game and closes the rubber.
        score.mNewResult(SOUTH, 6, SPADES, 12, UNDOUBLED, kNoHonours);  // vulnerable small slam
        EXPECT_TRUE(score.m_rubberFinished);
        EXPECT_EQ(score.m_gameNumber, c.otherSideGame ? 3 : 2);
        // Vulnerability is cleared as soon as the rubber ends, not when the next deal comes in.
        EXPECT_FALSE(score.m_aVulnerable[0] || score.m_aVulnerable[1]);
        const auto above = AboveLine(score, NORTH_SOUTH);
        ASSERT_EQ(above.size(), 2u);
        // The rubber bonus is entered after the points of the deal itself, so it lies on top of
        // the slam.
        EXPECT_EQ(above[0].kind, ABOVE_RUBBER);
        EXPECT_EQ(above[0].amount, c.bonus);
        EXPECT_EQ(above[1].kind, ABOVE_SLAM);
        EXPECT_EQ(above[1].amount, 750);
        // Two games to none gives 100 + 180 + 750 + 700 = 1730, two to one gives 1530. The margin
        // takes off the losers' points, so the second case leaves 1530 - 120 = 1410, while the
        // grand total keeps the full 1530.
        const int nsTotal = 100 + 180 + 750 + c.bonus;
        const int ewTotal = c.otherSideGame ? 120 : 0;
        EXPECT_EQ(score.m_aRubberTotal[NORTH_SOUTH], nsTotal);
        EXPECT_EQ(score.m_rubbersFinished, 1);
        EXPECT_EQ(score.m_aRubbersWon[NORTH_SOUTH], 1);
        EXPECT_EQ(score.m_aRubbersWon[EAST_WEST], 0);
        EXPECT_EQ(score.m_aRubberMargins[NORTH_SOUTH], nsTotal - ewTotal);
        EXPECT_EQ(score.m_aGrandTotal[NORTH_SOUTH], nsTotal);
        EXPECT_EQ(score.m_aGrandTotal[EAST_WEST], ewTotal);
        EXPECT_TRUE(score.mValid());

        // The next result first clears the finished rubber; the totals over rubbers stay.
        score.mNewResult(WEST, 1, CLUBS, 7, UNDOUBLED, kNoHonours);
        EXPECT_FALSE(score.m_rubberFinished);
        EXPECT_EQ(score.m_dealCount, 1);
        EXPECT_EQ(score.m_gameNumber, 0);
        EXPECT_EQ(score.m_aRubberTotal[NORTH_SOUTH], 0);
        EXPECT_EQ(score.m_aRubberTotal[EAST_WEST], 20 + 50 - 50);
        EXPECT_EQ(score.mGetBelowTheLine(NORTH_SOUTH, 0, 0).amount, 0);
        EXPECT_EQ(score.m_aRubbersWon[NORTH_SOUTH], 1);
        EXPECT_TRUE(score.mValid());
    }
}

TEST(RubberScore, HonoursGoToTheHoldersSide)
{
    // All cases are played at level 4, so only the one with ten tricks makes its contract. Honours
    // have to come out the same whether it is made or not.
    struct sCase {
        const char* name;
        ePlayer declarer;
        eSuit strain;
        int tricks;
        const char* deal;
        int nsHonours, ewHonours;
    };
    // Four trump honours in one hand count 100, all five 150, and four aces at notrump 150.
    // Honours divided between two hands do not add up: three and two give nothing.
    const sCase cases[] = {
        {"defender holds four, contract made", WEST, SPADES, 10, "N:AKQJ... ... T... ...", 100, 0},
        {"defender holds four, contract defeated", WEST, SPADES, 8, "N:AKQJ... ... T... ...", 100, 0},
        {"declarer holds five", EAST, HEARTS, 9, "N:... .AKQJT.. ... ...", 0, 150},
        {"dummy holds four", NORTH, HEARTS, 9, "N:... ... .AKQT.. .J..", 100, 0},
        {"split three and two", NORTH, SPADES, 9, "N:AKQ... JT... ... ...", 0, 0},
        {"four aces at notrump", NORTH, NOTRUMP, 7, "N:... ... A.A.A.A ...", 150, 0},
        {"aces split at notrump", NORTH, NOTRUMP, 7, "N:A.A.A. ... ...A ...", 0, 0},
        {"trump honours count nothing at notrump", NORTH, NOTRUMP, 7, "N:AKQJT... ... ... ...", 0, 0},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        CRubberScore score;
        score.mNewResult(c.declarer, 4, c.strain, c.tricks, UNDOUBLED, Deal(c.deal));
        for (int side = 0; side < 2; ++side) {
            int honours = 0;
            // Defeated contracts put penalties above the line too, so only entries of the honours
            // kind are added up.
            for (const sAboveLineEntry& e : AboveLine(score, side))
                if (e.kind == ABOVE_HONOURS) honours += e.amount;
            EXPECT_EQ(honours, side == 0 ? c.nsHonours : c.ewHonours);
        }
        EXPECT_TRUE(score.mValid());
    }
}

TEST(RubberScore, PenaltiesGoToTheDefenders)
{
    CRubberScore score;
    score.mNewResult(NORTH, 4, CLUBS, 7, DOUBLED, kNoHonours);
    // Ten tricks were needed and seven made, so the contract is three down: 100 + 200 + 200 = 500
    // when not vulnerable. The entry stands on the defenders' side but still names North as
    // declarer, and its tricks field holds the 3 undertricks.
    EXPECT_EQ(AboveLine(score, EAST_WEST),
              (std::vector<sAboveLineEntry>{{500, ABOVE_UNDERTRICKS, 4, CLUBS, DOUBLED, NORTH, 3, 1}}));
    EXPECT_EQ(score.m_aRubberTotal[EAST_WEST], 500);
    // Vulnerable: the same result costs 800.
    score.mNewResult(NORTH, 3, NOTRUMP, 9, UNDOUBLED, kNoHonours);
    score.mNewResult(NORTH, 4, CLUBS, 7, DOUBLED, kNoHonours);
    EXPECT_EQ(AboveLine(score, EAST_WEST).front().amount, 800);
}

// A sheet with every kind of entry: games of both sides, overtricks, insult, honours, a penalty.
CRubberScore BusySheet()
{
    CRubberScore score;
    score.mNewResult(NORTH, 6, NOTRUMP, 13, UNDOUBLED, kNoHonours);
    score.mNewResult(NORTH, 6, NOTRUMP, 13, UNDOUBLED, kNoHonours);  // rubber over: totals over rubbers
    // First deal of the second rubber. Two hearts doubled is 120 below the line and wins game 0
    // for East-West; the overtrick, the insult and East's four honours go above.
    score.mNewResult(EAST, 2, HEARTS, 9, DOUBLED, Deal("N:... .AKQJ.. ... ..."));
    // Leaves North-South with a part score of 20 in row 1. The changes in the refusal test build
    // on this entry and on the final state of game number 1 and deal count 4.
    score.mNewResult(SOUTH, 1, CLUBS, 8, UNDOUBLED, kNoHonours);
    score.mNewResult(WEST, 4, SPADES, 7, REDOUBLED, kNoHonours);
    // The passed-out deal raises the deal count to 4 while the newest entry on the sheet is from
    // deal 3.
    score.mNewResult(SOUTH, 0, CLUBS, 0, UNDOUBLED, kNoHonours);
    return score;
}

TEST(RubberScore, TextFormRoundTrips)
{
    std::stringstream empty;
    empty << CRubberScore();
    const std::string emptyText = empty.str();
    // The 198 lines are 2 flags, 2 part scores, 2 * 3 * 5 * 6 = 180 numbers below the line, 2
    // entry counts, 8 totals and 4 single values. A new field in the text changes this number and
    // the line positions used further down.
    EXPECT_EQ(std::count(emptyText.begin(), emptyText.end(), '\n'), 198);

    const CRubberScore score = BusySheet();
    ASSERT_TRUE(score.mValid());
    std::stringstream text;
    text << score;
    CRubberScore back;
    EXPECT_TRUE(text >> back);
    EXPECT_EQ(back, score);
    // Checks the order of the entries from the top down, apart from the stack's own comparison.
    EXPECT_EQ(AboveLine(back, EAST_WEST), AboveLine(score, EAST_WEST));
}

TEST(RubberScore, ReaderRefusesSheetsPlayCannotProduce)
{
    const CRubberScore good = BusySheet();
    using Change = std::function<void(CRubberScore&)>;
    // Each change breaks a rule of mValid on a copy of the good sheet. Where a change adds points
    // and is meant to fail for another reason, it also moves the totals, so that a mismatch there
    // cannot hide the rule under test.
    const std::pair<const char*, Change> changes[] = {
        {"game number above the games won", [](CRubberScore& s) { s.m_gameNumber = 2; }},
        {"game number out of range", [](CRubberScore& s) { s.m_gameNumber = 7; }},
        {"finished with one game", [](CRubberScore& s) { s.m_rubberFinished = true; }},
        {"negative deal count", [](CRubberScore& s) { s.m_dealCount = -1; }},
        {"entry from a later deal", [](CRubberScore& s) { s.m_dealCount = 2; }},
        {"part score disagrees with its row", [](CRubberScore& s) { s.m_aPartScore[NORTH_SOUTH] = 30; }},
        {"entry in a game not begun", [](CRubberScore& s) { s.m_aBelowTheLine[NORTH_SOUTH][2][0] = {20, 1, 0, 0, 0, 1}; }},
        {"gap in a row", [](CRubberScore& s) { s.m_aBelowTheLine[EAST_WEST][1][3] = {20, 1, 0, 0, 1, 1}; }},
        {"part score of a whole game", [](CRubberScore& s) {
             // Row, part score and rubber total all agree on 20 + 90 = 110. What remains wrong is
             // a part score of 100 or more in a game still marked as in progress.
             s.m_aBelowTheLine[NORTH_SOUTH][1][1] = {90, 3, 4, 0, 0, 4};
             s.m_aPartScore[NORTH_SOUTH] += 90;
             s.m_aRubberTotal[NORTH_SOUTH] += 90;
         }},
        {"trick points below 20", [](CRubberScore& s) {
             // The sums agree again, so only the amount of 10 can be refused; the cheapest
             // contract, one in a minor suit, already gives 20.
             s.m_aBelowTheLine[NORTH_SOUTH][1][1] = {10, 1, 0, 0, 0, 4};
             s.m_aPartScore[NORTH_SOUTH] += 10;
             s.m_aRubberTotal[NORTH_SOUTH] += 10;
         }},
        {"bad strain below", [](CRubberScore& s) { s.m_aBelowTheLine[NORTH_SOUTH][1][0].strain = 9; }},
        {"bad kind above", [](CRubberScore& s) {
             // Kinds end at ABOVE_RUBBER, which is 5. The rubber total grows by the same 50 to
             // keep the sums right.
             sAboveLineEntry e{50, 9, 1, 0, 0, 0, 0, 1};
             s.m_aAboveTheLine[NORTH_SOUTH].mPush(e);
             s.m_aRubberTotal[NORTH_SOUTH] += 50;
         }},
        {"rubber total disagrees", [](CRubberScore& s) { s.m_aRubberTotal[EAST_WEST] += 10; }},
        {"more rubbers won than finished", [](CRubberScore& s) { s.m_aRubbersWon[EAST_WEST] = 5; }},
        // Counts and totals the next result would overflow.
        {"deal count beyond any play", [](CRubberScore& s) { s.m_dealCount = 2147483647; }},
        {"rubbers finished beyond any play", [](CRubberScore& s) { s.m_rubbersFinished = 2147483647; }},
        {"grand total beyond any play", [](CRubberScore& s) { s.m_aGrandTotal[NORTH_SOUTH] = 2147483647; }},
        {"margins beyond any play", [](CRubberScore& s) { s.m_aRubberMargins[EAST_WEST] = 2147483647; }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        CRubberScore bad = good;
        change(bad);
        EXPECT_FALSE(bad.mValid());
        std::stringstream text;
        text << bad;
        // The target starts as a filled sheet, so a reader that stored values before checking them
        // would show up in the comparison.
        CRubberScore kept = good;
        EXPECT_FALSE(text >> kept);
        EXPECT_EQ(kept, good);
    }
    // None of these texts holds the 198 numbers that even an empty sheet needs.
    for (const char* text : {"", "2 0", "0 0 0"}) {
        std::istringstream in(text);
        CRubberScore kept = good;
        EXPECT_FALSE(in >> kept);
        EXPECT_EQ(kept, good);
    }
    // A negative count of entries.
    std::stringstream text;
    text << CRubberScore();
    std::string body = text.str();
    const size_t countLine = [&] {
        size_t at = 0;
        for (int line = 0; line < 184; ++line) at = body.find('\n', at) + 1;
        return at;
    }();
    body.replace(countLine, 1, "-3");
    std::istringstream in(body);
    CRubberScore kept = good;
    EXPECT_FALSE(in >> kept);

    // An empty entry (amount 0) with any other field set: it would be written back as zeros.
    for (int field = 1; field < 6; ++field) {
        SCOPED_TRACE(field);
        std::string withField = text.str();
        size_t at = 0;
        for (int line = 0; line < 4 + field; ++line) at = withField.find('\n', at) + 1;
        // Makes sure that the line is a single zero before one character of it is replaced.
        ASSERT_EQ(withField.substr(at, 2), "0\n");
        withField.replace(at, 1, "1");
        std::istringstream fieldIn(withField);
        CRubberScore keptToo = good;
        EXPECT_FALSE(fieldIn >> keptToo);
        EXPECT_EQ(keptToo, good);
    }
    // Belongs to the negative count read before the loop; the loop uses its own target.
    EXPECT_EQ(kept, good);
}

// Every counter starts at the ceiling or just below it, so two ordinary deals push them against
// it. Adding has to stop at kLargestTotal without wrapping round, and the capped sheet must still
// pass mValid when read.
TEST(RubberScore, CountsAndTotalsStopAtTheLargestTotalAndStillReadBack)
{
    CRubberScore score;
    score.m_rubbersFinished = orvell_statistics::kLargestTotal;
    score.m_aRubbersWon[NORTH_SOUTH] = orvell_statistics::kLargestTotal;
    score.m_aGrandTotal[NORTH_SOUTH] = orvell_statistics::kLargestTotal - 100;
    score.m_aRubberMargins[NORTH_SOUTH] = orvell_statistics::kLargestTotal;
    // One below the ceiling: the first deal reaches it and the second must leave it there.
    score.m_dealCount = orvell_statistics::kLargestTotal - 1;
    // An entry no deal scores, but the sheet's totals still agree with it.
    score.m_aAboveTheLine[NORTH_SOUTH].mPush({orvell_statistics::kLargestTotal - 50, ABOVE_OVERTRICKS, 1, 0, 0, 0, 1, 1});
    // The first 100 points already go past the ceiling by 50. From then on the rubber total is
    // less than the plain sum of its entries, and the validity check has to allow for that.
    score.m_aRubberTotal[NORTH_SOUTH] = orvell_statistics::kLargestTotal - 50;
    ASSERT_TRUE(score.mValid());
    // Two vulnerable games for North-South end the rubber.
    for (int deal = 0; deal < 2; ++deal) score.mNewResult(NORTH, 3, NOTRUMP, 9, UNDOUBLED, kNoHonours);
    ASSERT_TRUE(score.m_rubberFinished);
    EXPECT_EQ(score.m_aRubberTotal[NORTH_SOUTH], orvell_statistics::kLargestTotal);
    EXPECT_EQ(score.m_dealCount, orvell_statistics::kLargestTotal);
    EXPECT_EQ(score.m_rubbersFinished, orvell_statistics::kLargestTotal);
    EXPECT_EQ(score.m_aGrandTotal[NORTH_SOUTH], orvell_statistics::kLargestTotal);
    EXPECT_EQ(score.m_aRubberMargins[NORTH_SOUTH], orvell_statistics::kLargestTotal);
    std::stringstream text;
    text << score;
    CRubberScore back;
    EXPECT_TRUE(text >> back);
    EXPECT_EQ(back, score);
}

}  // namespace
