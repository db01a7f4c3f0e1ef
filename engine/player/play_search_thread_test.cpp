// Two decisions of the play search on two threads at once (two tables, or a
// hint beside an analysis): situations keep their play history, lead flags
// and analysis in the object, the computer players keep their solvers and
// cross-check solvers, and the random play draws from a guarded generator,
// so both threads get the one-thread answers. Also built under
// ThreadSanitizer (label tsan), which reports any state the two share unguarded.
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "engine/player/bridge_ai.h"
#include "engine/search/solver_test_support.h"
#include "engine/situations/play_situation_test_support.h"

namespace {

struct sDecision {
    int tricksToSet = 0;
    int winningRank = 0;
    int translatedOwnSpades = 0;
    bool aceFromAKx = false;
    std::vector<int> tricks;
    bool operator==(const sDecision&) const = default;
};

sDecision Decide(std::vector<sTestPosition> const& positions, std::vector<sCard>& randomCards)
{
    sDecision d;
    sPlayTable table;
    table.mDeal(kTestDeal);
    table.mPlay(kTestPlay);
    CAfterOpeningLeadSituation situation = table.mSituation();
    CTestMarks marks;
    situation.mGeneralCaseAnalysis(marks);
    situation.mGeneralPlayAnalysis(marks);
    situation.mAfterOpeningLeadAnalysis(marks);
    situation.mSetUpStructuresForNewSignals();
    d.tricksToSet = situation.m_aTricksToSetContract[4][3];
    d.winningRank = situation.m_aWinningRank[4][3];
    d.translatedOwnSpades = situation.m_translatedOwnHand.m_holdings[SPADES];
    d.aceFromAKx = situation.m_aInUnbidAceFromAKxAgainstSuit[EAST_WEST];
    for (int i = 0; i < 50; ++i) randomCards.push_back(situation.mRandomPlay());

    CBridgeAI ai;
    for (const sTestPosition& pos : positions) {
        tUlcisciHand hands[4];
        tUlcisciHand gone;
        ToUlcisci(pos, hands, gone);
        bool interrupted = false;
        d.tricks.push_back(ai.mUlcisciSearch(1000000, hands, gone, static_cast<ePlayer>(pos.mToPlay()),
                                             static_cast<eSuit>(pos.trump), pos.completed, pos.cardsInTrick,
                                             pos.trick, interrupted, table.m_communicator, true, false));
    }
    return d;
}

TEST(PlaySearch, TwoDecisionsOnTwoThreadsGiveTheSingleThreadAnswers)
{
    std::mt19937 rng(3);
    std::vector<sTestPosition> positions;
    for (int k = 0; k < 12; ++k) positions.push_back(RandomPosition(rng, 4, k % 4, k % 5, k % 4));
    std::vector<sCard> cards;
    const sDecision expected = Decide(positions, cards);

    sDecision a, b;
    std::vector<sCard> cardsA, cardsB;
    std::thread t1([&] { a = Decide(positions, cardsA); });
    std::thread t2([&] { b = Decide(positions, cardsB); });
    t1.join();
    t2.join();
    EXPECT_EQ(a, expected);
    EXPECT_EQ(b, expected);
    // West holds two hearts: every random card is one of them.
    std::set<int> ranks;
    for (const sCard& card : cardsA) ranks.insert(card.suit * 8192 + card.rank);
    for (const sCard& card : cardsB) ranks.insert(card.suit * 8192 + card.rank);
    EXPECT_EQ(ranks, (std::set<int>{HEARTS * 8192 + SEVEN, HEARTS * 8192 + SIX}));
}

}  // namespace
