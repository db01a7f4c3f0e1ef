/*
 * Runs mComputeParContract on tables built by DealtTable: a full deal solved to the end, two
 * inputs that are refused, and a solve stopped halfway. An analysis that was never completed is
 * recognised by an m_parContract of 133, which the refusal and cancel tests expect.
 */
#include <gtest/gtest.h>

#include "engine/model/clock.h"
#include "engine/supervisor/position_test_support.h"

namespace {

const char* const kDeal = "N:QJ6.K652.J85.T98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJ3";

std::unique_ptr<CTableSupervisor> DealtTable(const char* pbn, ePlayer dealer)
{
    auto table = PlayTable();
    EXPECT_TRUE(ParsePbnDeal(pbn, table->m_deal));
    table->m_dealer = dealer;
    return table;
}

TEST(ParContract, OfARealDeal)
{
    auto table = DealtTable(kDeal, NORTH);
    CThreadCommunicator communicator;
    const sParContractAnalysis par = table->mComputeParContract(communicator);
    // Tricks of N, E, S, W: spades 5 8 5 8, hearts 6 6 6 6, notrump 6 6 6 6.
    const int spades[4] = {5, 8, 5, 8};
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ((par.m_tricks[static_cast<ePlayer>(seat)][SPADES]), spades[seat]);
        EXPECT_EQ((par.m_tricks[static_cast<ePlayer>(seat)][HEARTS]), 6);
        EXPECT_EQ((par.m_tricks[static_cast<ePlayer>(seat)][NOTRUMP]), 6);
    }
    // East-West take 8 spade tricks, which is the two level (6 + 2), and 2 x 30 + 50 gives the 110
    // below.
    EXPECT_EQ(par.m_parContract, BID(2, SPADES));
    EXPECT_EQ(par.m_parDeclarer, EAST);
    EXPECT_EQ(par.m_parScore, 110);
    // After a completed solve the table must say clubs, the strain the solver was last filled for.
    EXPECT_EQ(table->m_solverTrump, CLUBS);
}

TEST(ParContract, NoAnalysisWithoutADealOrDealer)
{
    CThreadCommunicator communicator;
    EXPECT_EQ(DealtTable(kDeal, NO_PLAYER)->mComputeParContract(communicator).m_parContract, 133);
    // West's hand is empty here, so the deal parses but is not a full one.
    EXPECT_EQ(DealtTable("N:QJ6.K652.J85.T98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 ...", NORTH)
                  ->mComputeParContract(communicator)
                  .m_parContract,
              133);
}

// The stop request arrives while the table is being solved: the clock the
// solver reads at each check raises the flag.
CThreadCommunicator* gToStop = nullptr;
int64_t StoppingClock()
{
    gToStop->m_stopThinking = true;
    return 0;
}

TEST(ParContract, CancelledDuringTheSolves)
{
    auto table = DealtTable(kDeal, NORTH);
    CThreadCommunicator communicator;
    // Set before the clock is installed, because StoppingClock writes through this pointer.
    gToStop = &communicator;
    SetClockSourceForThisThread(StoppingClock);
    const sParContractAnalysis par = table->mComputeParContract(communicator);
    // Later tests on this thread must not reach StoppingClock, whose communicator ends with this
    // test.
    SetClockSourceForThisThread(nullptr);
    EXPECT_EQ(par.m_parContract, 133);
}

}  // namespace
