// The bidder's situation: building it from a table and running the three
// analyses that every call of every auction starts with.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/supervisor/table_supervisor.h"

namespace {

// A table after 1S - 2H - 2S by the computer players' forced calls, the fourth seat to call.
std::unique_ptr<CTableSupervisor> TableInAuction(long dealNumber)
{
    CFixedLenVecPartnership2<sPairProfile> profiles;
    // The four false flags name no human seat, so every later call has to come in through a
    // command.
    auto table = std::make_unique<CTableSupervisor>(
        sDealSourceSpecification(DS_SPECIFIED), static_cast<eDealScoreType>(4),
        CFixedLenVecPlayer4<bool>(false, false, false, false), profiles, DEALER_FROM_DEAL_NUMBER, BEST_HAND_AS_DEALT,
        false, CFixedLenVecPlayer4<bool>(false, false, false, false), false, CTableSupervisor::m_unkeptStatistics);
    sCommand command;
    command.m_variety = CV_NEXT_DEAL_SPECIFIED;
    command.m_dealNumber = dealNumber;
    table->mStep(command, CTableSupervisor::m_uncommunicativeCommunicator);
    // The same command object is reused, so it still carries the deal number; from here on only
    // the variety and the call change.
    command.m_variety = CV_FORCE_CALL;
    for (int call : {ONE_SPADE, TWO_HEARTS, TWO_SPADES}) {
        command.m_call = call;
        table->mStep(command, CTableSupervisor::m_uncommunicativeCommunicator);
    }
    return table;
}

void BM_BiddingSituationAnalyses(benchmark::State& state)
{
    std::unique_ptr<CTableSupervisor> tables[8];
    // The deal numbers run 1, 102, 203 and so on up to 708. Dealing and the three forced calls
    // happen here, before the timed loop, so they do not count in the result.
    for (int i = 0; i < 8; ++i) tables[i] = TableInAuction(1 + i * 101);
    CTestMarks marks;
    int i = 0;
    for (auto _ : state) {
        // The mask cycles through indices 0 to 7 and works only because the number of tables is a
        // power of two; a different array size needs a different mask here and a new bound in the
        // loop above.
        CTableSupervisor& t = *tables[i++ & 7];
        CVectorTCallFacade calls(t.m_calls, t.m_numCalls);
        CVectorCEngineCallInfoFacade callInfos(t.m_callInfos, t.m_numCalls);
        CVectorCMeaningFacade callMeanings(t.m_callMeanings, t.m_numCalls);
        // A new situation is built on each pass, so no analysis finds results left by an earlier
        // pass. The price is that building it and the three facades is part of the measured time.
        CBiddingSituation situation(t.m_playerToAct, t.m_dealer, t.m_vulnerable, t.m_partScores, calls, t.m_numCalls,
                                    t.m_lowestLegalBid, t.m_lastBid, t.m_lastBidder, t.m_doubleLegal,
                                    t.m_redoubleLegal, t.m_doubling, t.m_scoreType, t.m_profiles,
                                    t.m_hands.m_hands[t.m_playerToAct], t.m_interpretations, t.m_meanings, callInfos,
                                    callMeanings, CTableSupervisor::m_uncommunicativeCommunicator);
        situation.mGeneralCaseAnalysis(marks);
        situation.mInterpAnalysis(marks);
        situation.mBiddingSpecificAnalysis(marks);
        benchmark::DoNotOptimize(situation.m_TP);
    }
}
BENCHMARK(BM_BiddingSituationAnalyses);

}  // namespace

BENCHMARK_MAIN();
