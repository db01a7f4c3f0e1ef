/*
 * Checks the play-history tables, the lead-agreement flags and the odd-hand test on small deals
 * with known results. Each table test deals, plays a string of cards, builds a situation from the
 * table and runs the analysis calls before it reads a member. The order matters, because the
 * tables and flags are read as those calls leave them. Expected values come from following the
 * cards by hand, trick by trick.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/profiles/lead_convention.h"
#include "engine/situations/play_situation_test_support.h"

namespace {

using tSituation = CAfterOpeningLeadSituation;

// One entry of the play-history tables of kTestPlay, read at (trick, position).
struct HistoryCase {
    // Printed when the expectation fails, so it should tell one case from the next.
    const char* name;
    int trick, position;
    // Takes the trick and position as arguments, so one loop can read tables of different types;
    // seats, suits and ranks arrive as plain int.
    std::function<int(tSituation const&, int, int)> read;
    int expected;
};

// The entries at trick 4 follow one trick: North leads the five of hearts, East plays the jack,
// South ruffs with the eight of spades and West is to play at position 3. Position 1 thus knows
// the lead alone, position 2 the jack as well, and position 3 the ruff. Earlier, West, East, North
// and South led hearts, hearts, clubs and spades in turn, which gives two heart leads and one
// trump lead in completed tricks.
const HistoryCase kHistory[] = {
    {"before the opening lead, defenders need 8 - 4", 0, 0,
     [](tSituation const& s, int t, int p) { return s.m_aTricksToSetContract[t][p]; }, 4},
    {"after East won the first trick", 1, 0,
     [](tSituation const& s, int t, int p) { return s.m_aTricksToSetContract[t][p]; }, 3},
    {"declarer's tricks change nothing", 4, 3,
     [](tSituation const& s, int t, int p) { return s.m_aTricksToSetContract[t][p]; }, 3},
    {"no winner before the lead", 4, 0, [](tSituation const& s, int t, int p) { return s.m_aWinningSeat[t][p]; },
     NO_PLAYER},
    {"no winning suit before the lead", 4, 0,
     [](tSituation const& s, int t, int p) { return s.m_aWinningSuit[t][p]; }, NO_SUIT},
    {"the lead wins after one card", 4, 1, [](tSituation const& s, int t, int p) { return s.m_aWinningSeat[t][p]; },
     NORTH},
    {"a higher card of the suit led wins", 4, 2,
     [](tSituation const& s, int t, int p) { return s.m_aWinningRank[t][p]; }, JACK},
    {"a ruff wins", 4, 3, [](tSituation const& s, int t, int p) { return s.m_aWinningSeat[t][p]; }, SOUTH},
    {"the ruffing suit", 4, 3, [](tSituation const& s, int t, int p) { return s.m_aWinningSuit[t][p]; }, SPADES},
    {"the ruff shows South out of hearts", 4, 3,
     [](tSituation const& s, int t, int p) { return int(s.m_aShownOut[t][p][SOUTH][HEARTS]); }, 1},
    {"not before the ruff", 4, 2,
     [](tSituation const& s, int t, int p) { return int(s.m_aShownOut[t][p][SOUTH][HEARTS]); }, 0},
    {"the ruff counts as not following", 4, 3,
     [](tSituation const& s, int t, int p) { return s.m_aTimesPlayerDiscardedPreviously[t][p][SOUTH]; }, 1},
    {"hearts led twice in completed tricks", 4, 3,
     [](tSituation const& s, int t, int p) { return s.m_aTimesSuitLed[t][p][HEARTS]; }, 2},
    {"the current trick's lead is not yet counted", 4, 3,
     [](tSituation const& s, int t, int p) { return s.m_aTimesSuitLedByPlayer[t][p][NORTH][HEARTS]; }, 0},
    {"North led clubs once", 4, 3,
     [](tSituation const& s, int t, int p) { return s.m_aTimesSuitLedByPlayer[t][p][NORTH][CLUBS]; }, 1},
    {"one trump lead", 4, 3, [](tSituation const& s, int t, int p) { return s.m_aTimesTrumpLed[t][p]; }, 1},
    {"not yet before trick 3", 3, 0, [](tSituation const& s, int t, int p) { return s.m_aTimesTrumpLed[t][p]; }, 0},
    {"North played three hearts", 4, 3,
     [](tSituation const& s, int t, int p) { return s.m_aTimesSuitPlayed[t][p][NORTH][HEARTS]; }, 3},
    {"North's first heart", 4, 3,
     [](tSituation const& s, int t, int p) { return s.m_aFirstRankPlayed[t][p][NORTH][HEARTS]; }, FOUR},
    {"North's second heart; the third is not recorded", 4, 3,
     [](tSituation const& s, int t, int p) { return s.m_aSecondRankPlayed[t][p][NORTH][HEARTS]; }, ACE},
    {"no diamond played", 4, 3,
     [](tSituation const& s, int t, int p) { return s.m_aFirstRankPlayed[t][p][WEST][DIAMONDS]; }, 0},
    {"hearts of completed tricks only", 4, 3,
     [](tSituation const& s, int t, int p) { return s.m_aCardsInThisSuitPreviousTricks[t][p][HEARTS]; },
     ACE | KING | QUEEN | NINE | EIGHT | FOUR | THREE | DEUCE},
};

TEST(PlayHistory, TablesOfTheTestPlay)
{
    sPlayTable table;
    ASSERT_TRUE(table.mDeal(kTestDeal));
    table.mPlay(kTestPlay);
    tSituation situation = table.mSituation();
    CTestMarks marks;
    situation.mGeneralCaseAnalysis(marks);
    situation.mGeneralPlayAnalysis(marks);
    situation.mSetUpStructuresForNewSignals();
    // The position is passed to the reader unchanged, so a case may name just an entry that the
    // play has reached; (4, 3) is the last one here.
    for (const HistoryCase& c : kHistory)
        EXPECT_EQ(c.read(situation, c.trick, c.position), c.expected) << c.name;
    // Tricks 0 to 3 were led by West, East, North and South.
    for (int t = 0; t <= 4; ++t)
        EXPECT_EQ(situation.m_aTimesDeclarerOrDummyLedAnySuitPreviously[t], t < 3 ? 0 : t - 2) << "trick " << t;
}

// Takes the count of needed tricks down to zero and checks that notrump has no trump leads. At the
// seven level the defenders need 8 - 7 = 1 trick. East's queen wins trick 0 and brings that to 0,
// and North's ace in trick 1 leaves it there, as North is on declarer's side.
TEST(PlayHistory, DefeatedContractAndNotrump)
{
    sPlayTable table;
    ASSERT_TRUE(table.mDeal(kTestDeal));
    table.mContract(SEVEN_NOTRUMPS, SOUTH);
    table.mPlay("H9 H4 HQ H2 HK H3 H8 HA");  // East wins, then North
    tSituation situation = table.mSituation();
    CTestMarks marks;
    situation.mGeneralPlayAnalysis(marks);
    situation.mSetUpStructuresForNewSignals();
    EXPECT_EQ(situation.m_aTricksToSetContract[0][0], 1);
    EXPECT_EQ(situation.m_aTricksToSetContract[2][0], 0);  // defeated
    EXPECT_EQ(situation.m_aTimesTrumpLed[2][0], 0);
}

// Gives the two sides opposite choices in the same rows, so a flag filled from the wrong profile
// would show up.
TEST(PlayHistory, LeadAgreementsComeFromEachSidesProfile)
{
    sPlayTable table;
    ASSERT_TRUE(table.mDeal(kTestDeal));
    table.mPlay("H9");
    // These keys have to equal the ones used in mSetUpLeadAgreements; with another key the test
    // would change a row that the flags do not read.
    const int akx = CLeadIndexUtility::mFindChosenUnbidOpeningLeadAgainstSuit(kExactCards, AK, AK, 0, 3, 3);
    const int kqx = CLeadIndexUtility::mFindChosenUnbidOpeningLeadAgainstNotrump(kExactCards, KQ, AKQJ10, 0, 3, 3);
    const int mud = CLeadIndexUtility::mFindChosenUnbidOpeningLeadAgainstNotrump(kExactCards, 0, AKQJ10, 0, 3, 3);
    // A negative row would index outside the chosen cards below, so the test stops here if a
    // lookup fails.
    ASSERT_GE(akx, 0);
    ASSERT_GE(kqx, 0);
    ASSERT_GE(mud, 0);
    // North-South lead the king from A K x, East-West the ace; East-West lead
    // the king from K Q x against notrump, and the middle card from three small.
    table.m_profiles[NORTH_SOUTH].m_aChosenUnbidOpeningLeadsAgainstSuit[akx] = KING;
    table.m_profiles[EAST_WEST].m_aChosenUnbidOpeningLeadsAgainstSuit[akx] = ACE;
    // The stored value counts from the top of the holding. KING for K Q x is therefore the queen,
    // and the ACE given to East-West is the king, which is what the flag asks for.
    table.m_profiles[NORTH_SOUTH].m_aChosenUnbidOpeningLeadsAgainstNotrump[kqx] = KING;
    table.m_profiles[EAST_WEST].m_aChosenUnbidOpeningLeadsAgainstNotrump[kqx] = ACE;
    // From three small cards ACE is the top one and KING the middle one, so the flag is expected
    // for East-West alone.
    table.m_profiles[NORTH_SOUTH].m_aChosenUnbidOpeningLeadsAgainstNotrump[mud] = ACE;
    table.m_profiles[EAST_WEST].m_aChosenUnbidOpeningLeadsAgainstNotrump[mud] = KING;
    tSituation situation = table.mSituation();
    CTestMarks marks;
    situation.mGeneralPlayAnalysis(marks);
    situation.mSetUpStructuresForNewSignals();
    EXPECT_FALSE(situation.m_aInUnbidAceFromAKxAgainstSuit[NORTH_SOUTH]);
    EXPECT_TRUE(situation.m_aInUnbidAceFromAKxAgainstSuit[EAST_WEST]);
    EXPECT_FALSE(situation.m_aInKingFromKQxAgainstNT[NORTH_SOUTH]);
    EXPECT_TRUE(situation.m_aInKingFromKQxAgainstNT[EAST_WEST]);
    EXPECT_FALSE(situation.m_aInMUDLeadsAgainstNT[NORTH_SOUTH]);
    EXPECT_TRUE(situation.m_aInMUDLeadsAgainstNT[EAST_WEST]);
}

TEST(PlayHistory, VinjeOddHand)
{
    struct Case {
        const char* hand;  // PBN spades.hearts.diamonds.clubs
        bool odd;
    };
    // Thirteen cards split into either one or three suits of odd length. The hands expected true
    // have three, such as 5-3-1-4, and those expected false have one, such as 5-4-2-2. The last
    // hand shows that a singleton does not decide it: 4-4-1-4 has one odd suit.
    const Case cases[] = {
        {"AKQJ.432.432.432", true},     // 3-3-3-4 (clubs-diamonds-hearts-spades)
        {"AKQJ.2.432.65432", true},     // 5-3-1-4
        {"AKQ.Q32.5432.432", true},     // 3-4-3-3
        {"AK.432.5432.5432", false},    // 4-4-3-2
        {"AK.32.5432.65432", false},    // 5-4-2-2
        {"AKQJ.2.5432.5432", false},    // 4-4-1-4
    };
    for (const Case& c : cases) {
        tHand hand;
        ASSERT_TRUE(ParsePbnHand(c.hand, hand)) << c.hand;
        // The function is called on the class with the hand alone, so these cases need no deal or
        // play.
        EXPECT_EQ(tSituation::mHasOddHandForVinje(hand), c.odd) << c.hand;
    }
    sPlayTable table;
    ASSERT_TRUE(table.mDeal(kTestDeal));
    table.mPlay("H9 H4");
    tSituation situation = table.mSituation();  // East: 3 clubs, 4 diamonds, 4 hearts
    CTestMarks marks;
    situation.mGeneralPlayAnalysis(marks);
    situation.mSetUpStructuresForNewSignals();
    // The eleven cards listed leave East two spades, so the pattern is 3-4-4-2 with clubs as the
    // one odd suit. East has not yet played, so the hand is still as dealt.
    EXPECT_FALSE(situation.m_currentPlayerHasOddHandForVinje);
}

}  // namespace
