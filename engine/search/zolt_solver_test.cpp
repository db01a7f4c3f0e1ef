#include "engine/search/zolt_solver.h"

#include <gtest/gtest.h>

#include "engine/model/clock.h"
#include "engine/search/solver_test_support.h"

namespace {

TEST(ZoltSolver, AgreesWithBruteForceOnEndingsOfUpToFourTricks)
{
    std::mt19937 rng(7);
    CZoltSolver solver;
    int checked = 0;
    ForEachSmallEnding(rng, [&](sTestPosition const& pos, std::string const& what) {
        ASSERT_EQ(SolveCrossCheck(solver, pos), BruteForce(pos)) << what;
        ++checked;
    });
    EXPECT_EQ(checked, 4 * 5 * 4 * 4 * 3);
}

// A trick already ruffed is won by the ruff of this call's trump suit, also
// right after a solve with another trump.
TEST(ZoltSolver, TrickOnTableIsJudgedWithThisCallsTrump)
{
    sTestPosition pos;
    // One trick left: North led the club ace, East ruffed with the two of
    // hearts, South followed; West holds the spade two.
    pos.completed = 12;
    pos.leader = NORTH;
    pos.cardsInTrick = 3;
    pos.trick[0] = sCard(CLUBS, ACE);
    pos.trick[1] = sCard(HEARTS, DEUCE);
    pos.trick[2] = sCard(CLUBS, KING);
    pos.hold[WEST][SPADES] = DEUCE;
    for (int s = 0; s < 4; ++s) pos.gone[s] = 8191;
    pos.gone[CLUBS] &= ~(ACE | KING);
    pos.gone[HEARTS] &= ~DEUCE;
    pos.gone[SPADES] &= ~DEUCE;
    CZoltSolver solver;
    pos.trump = SPADES;
    EXPECT_EQ(SolveCrossCheck(solver, pos), 1);  // West ruffs last
    pos.trump = HEARTS;
    EXPECT_EQ(SolveCrossCheck(solver, pos), 1);  // East's ruff stands for East-West
    pos.trump = NOTRUMP;
    EXPECT_EQ(SolveCrossCheck(solver, pos), 0);  // the club ace holds
}

int64_t gFakeTicks = 0;
int64_t FakeClock() { return gFakeTicks += 1; }

TEST(ZoltSolver, BudgetInterruptsAndLastTwoTricksNeverAre)
{
    std::mt19937 rng(3);
    CZoltSolver solver;
    const sTestPosition big = RandomPosition(rng, 8, 0, NOTRUMP, NORTH);
    CDeal deal;
    for (int p = 0; p < 4; ++p)
        for (int s = 0; s < 4; ++s) deal.m_hands[p].m_holdings[s] = big.hold[p][s];
    CFixedLenVec13By4<sCard> played;
    CFixedLenVec<ePlayer, 14> leaders;
    leaders[big.completed] = NORTH;
    CFixedLenVecSuit4<int> gone(big.gone[0], big.gone[1], big.gone[2], big.gone[3]);

    SetClockSourceForThisThread(&FakeClock);
    bool interrupted = false;
    solver.mDoubleDummyValue(5, deal, played, big.completed, 0, leaders, gone, NORTH, NOTRUMP, interrupted);
    EXPECT_TRUE(interrupted);
    solver.mDoubleDummyValue(0, deal, played, big.completed, 0, leaders, gone, NORTH, NOTRUMP, interrupted);
    EXPECT_TRUE(interrupted);

    const sTestPosition small = RandomPosition(rng, 2, 1, SPADES, EAST);
    const int expected = BruteForce(small);
    EXPECT_EQ(SolveCrossCheck(solver, small, 0), expected);
    SetClockSourceForThisThread(nullptr);
}

TEST(ZoltSolver, RefusesAPositionWhoseLeaderDoesNotMatchThePlayerToMove)
{
    CZoltSolver solver;
    CDeal deal;
    CFixedLenVec13By4<sCard> played;
    CFixedLenVec<ePlayer, 14> leaders;
    leaders[0] = NORTH;
    CFixedLenVecSuit4<int> gone;
    bool interrupted = false;
    EXPECT_THROW(solver.mDoubleDummyValue(100, deal, played, 0, 1, leaders, gone, NORTH, NOTRUMP, interrupted),
                 const char*);
}

}  // namespace
