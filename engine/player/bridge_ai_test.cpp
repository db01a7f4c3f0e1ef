/*
 * Checks the solver side of the computer player: when its table survives from one solve to the
 * next, what an interrupted solve returns, and how the cross-check behaves. Solve runs a position
 * through mUlcisciSearch and returns the nodes spent; the table test reads that count as evidence,
 * because a cleared table costs as many nodes as a fresh player. The random positions come from
 * seeded generators, so the counts repeat. The interruption test replaces this thread's clock and
 * has to put it back for the tests after it.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "engine/model/clock.h"
#include "engine/player/bridge_ai.h"
#include "engine/search/solver_test_support.h"

namespace {

// Solves the position through the player; returns the nodes it took.
uint64_t Solve(CBridgeAI& ai, sTestPosition const& pos, int& tricks, bool& interrupted, long limit = 1000000,
               bool crossCheck = false, CThreadCommunicator* communicator = nullptr)
{
    tUlcisciHand hands[4];
    tUlcisciHand gone;
    ToUlcisci(pos, hands, gone);
    CThreadCommunicator own;
    // The node statistics add up over the life of the solver, so the cost of one solve is the
    // difference of two readings.
    const uint64_t before = ai.m_ulcisci.mGetStats().m_nodes;
    tricks = ai.mUlcisciSearch(limit, hands, gone, static_cast<ePlayer>(pos.mToPlay()), static_cast<eSuit>(pos.trump),
                               pos.completed, pos.cardsInTrick, pos.trick, interrupted,
                               communicator ? *communicator : own, crossCheck, false);
    return ai.m_ulcisci.mGetStats().m_nodes - before;
}

sTestPosition MiddleGame()
{
    std::mt19937 rng(15);
    return RandomPosition(rng, 8, 1, HEARTS, EAST);  // five tricks completed, East led to the sixth
}

TEST(BridgeAI, StartsWithNoPlanNoHistoryAndAPreparedTable)
{
    CBridgeAI ai;
    for (int s = CLUBS; s <= SPADES; ++s) EXPECT_EQ(ai.m_tactics[s], TACTIC_NONE);
    EXPECT_EQ(ai.m_tacticsTrick, 0);
    EXPECT_EQ(ai.m_tacticsPosition, 0);
    EXPECT_EQ(ai.m_signalHistoryTrick, 12);
    EXPECT_EQ(ai.m_tableTrick, 13);
    EXPECT_EQ(ai.m_tableTrump, NO_SUIT);
    EXPECT_TRUE(ai.m_tablePrepared);
}

// Whether a solve keeps the table from the solves before it. A solve after
// a clear repeats the first solve of a fresh player node for node; a kept
// table answers with far fewer.
TEST(BridgeAI, TableIsClearedOnlyWhenTheTrickGoesBackOrTheTrumpChanges)
{
    const sTestPosition pos = MiddleGame();
    int fresh = 0;
    bool interrupted = false;
    CBridgeAI first;
    const uint64_t freshNodes = Solve(first, pos, fresh, interrupted);
    ASSERT_FALSE(interrupted);

    struct Case {
        const char* name;
        bool prepared;
        int lastTrick;
        int lastTrump;
        bool prepareFirst;  // mUlcisciPrepare for this position before the solve
        bool cleared;
    };
    // Eight cards a hand make c equal to 5, so c + 1 stands for a table last used at trick 6 and c
    // - 2 for one last used at trick 3.
    const int c = pos.completed;
    const Case cases[] = {
        {"same trick and trump", false, c, HEARTS, false, false},
        {"a later trick of the same deal", false, c - 2, HEARTS, false, false},
        {"the trick number went back: a new deal", false, c + 1, HEARTS, false, true},
        {"another trump", false, c, SPADES, false, true},
        {"a prepared table is not checked", true, c + 1, SPADES, false, false},
        {"prepare clears what the series cannot use", false, c + 1, HEARTS, true, true},
        {"prepare keeps what it can use", false, c - 1, HEARTS, true, false},
        {"prepare leaves a prepared table alone", true, c + 1, SPADES, true, false},
    };
    for (const Case& k : cases) {
        CBridgeAI ai;
        int tricks = 0;
        Solve(ai, pos, tricks, interrupted);  // fills the table
        // The bookkeeping is overwritten while the stored entries stay, so the next solve meets a
        // filled table under the history the case describes.
        ai.m_tablePrepared = k.prepared;
        ai.m_tableTrick = k.lastTrick;
        ai.m_tableTrump = k.lastTrump;
        if (k.prepareFirst) ai.mUlcisciPrepare(pos.completed, static_cast<eSuit>(pos.trump));
        const uint64_t nodes = Solve(ai, pos, tricks, interrupted);
        EXPECT_EQ(tricks, fresh) << k.name;
        // The comparison works in both directions: a clear must repeat the fresh count exactly,
        // and a kept table must not.
        EXPECT_EQ(nodes == freshNodes, k.cleared) << k.name << ": " << nodes << " nodes, fresh " << freshNodes;
        EXPECT_EQ(ai.m_tableTrick, pos.completed) << k.name;
        EXPECT_EQ(ai.m_tableTrump, pos.trump) << k.name;
        EXPECT_FALSE(ai.m_tablePrepared) << k.name;
    }
}

// Time moves one tick at each reading, so a budget runs out after a number of clock readings,
// whatever the speed of the machine.
int64_t g_ticks = 0;
int64_t RunningClock() { return g_ticks += 1; }

// An interrupted solve gives a defined count of 0 with its flag set, in both
// solve modes, whatever the caller's variable held before.
TEST(BridgeAI, InterruptedSolveReturnsZero)
{
    std::mt19937 rng(27);
    const sTestPosition full = RandomPosition(rng, 13, 0, NOTRUMP, WEST);
    SetClockSourceForThisThread(RunningClock);
    struct Case {
        const char* name;
        long limit;
        bool stop;
        bool crossCheck;
    };
    const Case cases[] = {
        {"no budget", 0, false, false},
        {"stop requested", 1000000, true, false},
        {"budget runs out in the cross-check", 50, false, true},
    };
    for (const Case& c : cases) {
        CBridgeAI ai;
        CThreadCommunicator communicator;
        communicator.m_stopThinking = c.stop;
        // Starts at -1 so that a 0 afterwards must have come from the solve.
        int tricks = -1;
        bool interrupted = false;
        Solve(ai, full, tricks, interrupted, c.limit, c.crossCheck, &communicator);
        EXPECT_TRUE(interrupted) << c.name;
        EXPECT_EQ(tricks, 0) << c.name;
    }
    SetClockSourceForThisThread(nullptr);
}

TEST(BridgeAI, CrossCheckAgreesAndKeepsTheTableRule)
{
    std::mt19937 rng(5);
    for (int i = 0; i < 20; ++i) {
        // Twenty rounds pair each trick size, 0 to 3 cards, with each of the five trump values
        // once, since 4 and 5 share no factor.
        const sTestPosition pos = RandomPosition(rng, 5, i % 4, i % 5, i % 4);
        CBridgeAI plain, checked;
        int plainTricks = 0, checkedTricks = 0;
        bool interrupted = false;
        const uint64_t plainNodes = Solve(plain, pos, plainTricks, interrupted);
        const uint64_t checkedNodes = Solve(checked, pos, checkedTricks, interrupted, 1000000, true);
        EXPECT_FALSE(interrupted);
        EXPECT_EQ(checkedTricks, plainTricks) << pos;
        // The independent solver keeps its own state, so switching the check on must not change
        // the main solver's node count.
        EXPECT_EQ(checkedNodes, plainNodes);
        EXPECT_EQ(checked.m_tableTrick, pos.completed);
        EXPECT_FALSE(checked.m_tablePrepared);
    }
}

TEST(BridgeAI, CrossCheckTrace)
{
    tUlcisciHand hands[4];
    hands[NORTH].m_cards[SPADES] = ACE;
    hands[EAST].m_cards[SPADES] = KING;
    hands[SOUTH].m_cards[HEARTS] = ACE;
    hands[WEST].m_cards[CLUBS] = ACE;
    const sCard trick[2] = {sCard(CLUBS, KING), sCard(CLUBS, QUEEN)};
    std::ostringstream out;
    CBridgeAI::mWriteCrossCheckTrace(out, 1, 0, hands, EAST, HEARTS, 2, trick);
    const std::string text = out.str();
    // The nested finds locate the second newline; the deal printed after it is left out of the
    // comparison.
    EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1),
              "Ulcisci value 1, CZoltSearch value 0, East to play, H trump\n"
              "Played to trick: West:KC; North:QC; \n");
}

}  // namespace
