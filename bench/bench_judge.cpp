// The simulation judges: deals sampled per second of processor time for a
// few typical auctions, and the time of one whole judgement of calls at
// bidding level 1 (double-dummy play-outs).
#include <benchmark/benchmark.h>

#include <functional>

#include "engine/bidding/core/deal_sampler.h"
#include "engine/bidding/core/situation_test_table.h"
#include "engine/bidding/registry/chart_registry.h"

namespace {

// West opened 1S (12-21, five spades); North and East passed; South judges.
void Opening(sSituationTable& t)
{
    t.m_dealer = WEST;
    t.mCalls({ONE_SPADE, PASS, PASS});
    ParsePbnHand("AQ3.K842.J65.Q72", t.m_hand);
    t.m_meanings[WEST].m_HCP = {12, 21};
    t.m_meanings[WEST].m_length[SPADES] = {5, 13};
    t.m_meanings[NORTH].m_HCP = {0, 5};
    t.m_meanings[EAST].m_HCP = {0, 5};
}

// North opened 1H; East showed spades and a minor, five-five; South judges.
void TwoSuitedOvercall(sSituationTable& t)
{
    t.m_dealer = NORTH;
    t.mCalls({ONE_HEART, TWO_HEARTS});
    ParsePbnHand("Q2.KJ4.AQ65.J983", t.m_hand);
    t.m_meanings[NORTH].m_HCP = {12, 21};
    t.m_meanings[NORTH].m_length[HEARTS] = {5, 13};
    CMeaning east;
    east.m_HCP = {8, 16};
    east.m_length[SPADES] = {5, 13};
    CMeaning clubs = east, diamonds = east;
    clubs.m_length[CLUBS] = {5, 13};
    diamonds.m_length[DIAMONDS] = {5, 13};
    t.m_meanings[EAST] = east;
    t.m_interpretations[EAST].m_alternatives = {clubs, diamonds};
}

// West opened 1H; North passed; East responded 1NT (6-10, no four spades);
// South judges.
void NotrumpResponse(sSituationTable& t)
{
    t.m_dealer = WEST;
    t.mCalls({ONE_HEART, PASS, ONE_NOTRUMP});
    ParsePbnHand("KJ82.Q3.A874.K92", t.m_hand);
    t.m_meanings[WEST].m_HCP = {12, 21};
    t.m_meanings[WEST].m_length[HEARTS] = {5, 13};
    t.m_meanings[NORTH].m_HCP = {0, 11};
    t.m_meanings[EAST].m_HCP = {6, 10};
    t.m_meanings[EAST].m_length[SPADES] = {0, 3};
    t.m_meanings[EAST].m_length[HEARTS] = {0, 2};
}

void BM_SampleDeals(benchmark::State& state, void (*setUp)(sSituationTable&))
{
    // The sampler reads the auction through the chart modules.
    CChartRegistry::mInstance();
    sSituationTable table;
    setUp(table);
    CBiddingSituation situation = table.mSituation(SOUTH);
    CDealSampler sampler(situation);
    CTestMarks marks;
    sampler.mSetUpPossibleHoldings(marks, true);
    sampler.m_judgeBudget = 0xFFFFFFFFu;
    long deals = 0;
    for (auto _ : state) {
        if (!sampler.mNewGetNextDealToJudge(marks, true)) state.SkipWithError("no deal");
        ++deals;
        benchmark::DoNotOptimize(sampler.m_ghand[0]);
    }
    state.SetItemsProcessed(deals);
    state.counters["layouts"] = sampler.m_numPossibleHoldings;
    state.counters["tries_per_deal"] = static_cast<double>(sampler.m_strictTries) / static_cast<double>(deals);
    state.counters["guided"] = sampler.m_relaxedSampling;
}
BENCHMARK_CAPTURE(BM_SampleDeals, opening, &Opening);
BENCHMARK_CAPTURE(BM_SampleDeals, two_suited_overcall, &TwoSuitedOvercall);
BENCHMARK_CAPTURE(BM_SampleDeals, notrump_response, &NotrumpResponse);

// South, after 1S by West, weighs 2H against 1NT and Pass at bidding level 1
// (a budget of 3 seconds), every contract played out double dummy.
void BM_JudgeCallLevel1(benchmark::State& state)
{
    sSituationTable table;
    Opening(table);
    table.m_meanings[NORTH].m_HCP = {0, 11};
    table.m_profiles[NORTH_SOUTH].m_playingLevel.m_biddingLevel = 1;
    CBiddingSituation situation = table.mSituation(SOUTH);
    CTestMarks marks;
    for (auto _ : state) {
        const auto result = situation.mNewJudgeCall(marks, {PASS, ONE_NOTRUMP, TWO_HEARTS}, {WEST, SOUTH, SOUTH},
                                                    {KNOWLEDGE_NO, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN},
                                                    {KNOWLEDGE_NO, KNOWLEDGE_NO, KNOWLEDGE_NO}, INVALID_BID, false);
        benchmark::DoNotOptimize(result);
    }
    state.counters["deals"] = table.m_communicator.mGetBiddingDecisionData().m_dealsConsidered;
}
BENCHMARK(BM_JudgeCallLevel1)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
