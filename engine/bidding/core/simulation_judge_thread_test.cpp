// The judge of calls on a worker thread while the window's thread watches its
// progress and asks it to stop: the judge ends after the deal in hand and
// keeps the best candidate so far. Two judgements on two threads share
// nothing. Also built under ThreadSanitizer (label tsan).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/bidding/core/simulation_judge.h"
#include "engine/bidding/core/situation_test_table.h"
#include "engine/model/clock.h"

namespace {

int64_t StoppedClock() { return 1000; }

// 3C makes, 3D goes one down; on deal 3 the play-out waits until the stop
// request has been made.
struct CWaitingPlayOut : CPlayOut {
    std::atomic<bool>* m_stopped = nullptr;
    std::atomic<int> m_thirdDealReached{0};
    int m_deal = 0;
    int mPlayOut(tHand const*, ePlayer const&, int const& call, eContractDoubling const&, sCard const&,
                 CThreadCommunicator&) override
    {
        if (call == THREE_CLUBS && ++m_deal == 3) {
            m_thirdDealReached = 1;
            while (m_stopped && !m_stopped->load()) std::this_thread::yield();
        }
        return call == THREE_CLUBS ? 9 : 8;
    }
};

void SetUpWeakTwo(sSituationTable& table)
{
    table.m_dealer = WEST;
    table.mCalls({TWO_HEARTS, PASS, PASS});
    ParsePbnHand("KQ93.7.AQ84.KJ62", table.m_hand);
    table.m_meanings[WEST].m_length[HEARTS] = {6, 6};
    table.m_profiles[NORTH_SOUTH].m_playingLevel.m_biddingLevel = 1;
}

std::pair<int, ePlayer> Judge(sSituationTable& table, CPlayOut& playOut)
{
    SetClockSourceForThisThread(&StoppedClock);
    CBiddingSituation situation = table.mSituation(SOUTH);
    situation.m_playOut = &playOut;
    CTestMarks marks;
    auto result = situation.mNewJudgeCall(marks, {THREE_CLUBS, THREE_DIAMONDS}, {SOUTH, SOUTH},
                                          {KNOWLEDGE_NO, KNOWLEDGE_NO}, {KNOWLEDGE_NO, KNOWLEDGE_NO}, INVALID_BID,
                                          false);
    SetClockSourceForThisThread(nullptr);
    return result;
}

TEST(SimulationJudgeThreads, TheWindowWatchesAndStopsTheJudge)
{
    sSituationTable table;
    SetUpWeakTwo(table);
    std::atomic<bool> stopped{false};
    CWaitingPlayOut playOut;
    playOut.m_stopped = &stopped;
    std::pair<int, ePlayer> result;
    std::thread worker([&] { result = Judge(table, playOut); });
    while (!playOut.m_thirdDealReached.load()) {
        const sBiddingDecisionData seen = table.m_communicator.mGetBiddingDecisionData();
        EXPECT_LE(seen.m_dealsConsidered, 2);
        std::this_thread::yield();
    }
    table.m_communicator.m_stopThinking = true;
    stopped = true;
    worker.join();
    EXPECT_EQ(result, std::make_pair(THREE_CLUBS, SOUTH));
    EXPECT_EQ(table.m_communicator.mGetBiddingDecisionData().m_dealsConsidered, 3);
}

TEST(SimulationJudgeThreads, TwoJudgementsAtOnceGiveTheirOwnAnswers)
{
    sSituationTable first, second;
    SetUpWeakTwo(first);
    SetUpWeakTwo(second);
    CWaitingPlayOut a, b;
    std::pair<int, ePlayer> ra, rb;
    std::thread ta([&] { ra = Judge(first, a); }), tb([&] { rb = Judge(second, b); });
    ta.join();
    tb.join();
    EXPECT_EQ(ra, std::make_pair(THREE_CLUBS, SOUTH));
    EXPECT_EQ(rb, ra);
    EXPECT_EQ(first.m_communicator.mGetBiddingDecisionData().m_dealsConsidered, 20);
    EXPECT_EQ(second.m_communicator.mGetBiddingDecisionData().m_dealsConsidered, 20);
}

}  // namespace
