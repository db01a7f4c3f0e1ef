// The hand-data cache (figures computed on a deal number's first request and
// served from the cache afterwards) and a deal-generator style test of hand
// constraints over a million consecutive deal numbers.
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/generation/hand_constraint.h"

namespace {

constexpr int kSampleSize = 1024;

std::vector<CDeal> SampleDeals()
{
    std::vector<CDeal> deals;
    for (long n = 1; n <= kSampleSize; ++n) deals.emplace_back(n);
    return deals;
}

// The figures a typical set of practice patterns asks of one deal: per seat
// points, tricks and shape, per seat and suit stoppers and keycards; returns
// how many figures it read.
int ReadFigures(CHandDataCache& cache, CDeal const& deal, long number, sPairProfile const& profile)
{
    int sum = 0;
    int figures = 0;
    for (int p = NORTH; p <= WEST; ++p) {
        const ePlayer seat = static_cast<ePlayer>(p);
        sum += cache.mGetHCP(seat, deal, number) + cache.mGetTP(seat, deal, number, profile) +
               cache.mGetPTX2(seat, deal, number) + cache.mGetQuickTricksX2(seat, deal, number) +
               cache.mGetLongestSuitLength(seat, deal, number) + cache.mGetShortestSuit(seat, deal, number) +
               cache.mGetIsBalanced(seat, deal, number);
        figures += 7;
        for (int s = CLUBS; s <= SPADES; ++s) {
            const eSuit suit = static_cast<eSuit>(s);
            sum += cache.mGetSuitStopper(seat, suit, deal, number) +
                   cache.mGetKeycardsGivenSuit(seat, suit, deal, number) + cache.mGetSuitLength(seat, suit, deal, number);
            figures += 3;
        }
    }
    for (int side = NORTH_SOUTH; side <= EAST_WEST; ++side) {
        sum += cache.mGetJointHCP(static_cast<ePartnership>(side), deal, number);
        ++figures;
    }
    benchmark::DoNotOptimize(sum);
    return figures;
}

// Every request a deal number not seen before: each figure is computed.
void BM_CacheFiguresCold(benchmark::State& state)
{
    const std::vector<CDeal> deals = SampleDeals();
    const sPairProfile profile;
    CHandDataCache cache;
    long number = 1;
    int64_t figures = 0;
    for (auto _ : state) {
        figures += ReadFigures(cache, deals[static_cast<std::size_t>(number % kSampleSize)], number, profile);
        ++number;
    }
    state.counters["figures/s"] = benchmark::Counter(static_cast<double>(figures), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CacheFiguresCold);

// The same deal number again and again: every figure is served from the cache.
void BM_CacheFiguresWarm(benchmark::State& state)
{
    const std::vector<CDeal> deals = SampleDeals();
    const sPairProfile profile;
    CHandDataCache cache;
    int64_t figures = 0;
    for (auto _ : state) figures += ReadFigures(cache, deals[7], 8, profile);
    state.counters["figures/s"] = benchmark::Counter(static_cast<double>(figures), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CacheFiguresWarm);

// The card test of a Stayman practice pattern (partner a balanced notrump
// opener, a quiet right-hand opponent, a four-card major and invitational
// values) over deal numbers 1 to 1,000,000, each dealt and tested as the
// generator does, the failing constraint moved to the front.
void BM_ConstraintTestMillionDeals(benchmark::State& state)
{
    std::vector<std::unique_ptr<CHandConstraint>> owned;
    owned.push_back(std::make_unique<CBalancedHC>(NORTH, true));
    owned.push_back(std::make_unique<CHighCardPointsHC>(NORTH, 14, 19));
    owned.push_back(std::make_unique<CHighCardPointsHC>(EAST, 0, 9));
    owned.push_back(std::make_unique<CLongestMajorSuitLengthHC>(SOUTH, 4, 4));
    owned.push_back(std::make_unique<CHighCardPointsHC>(SOUTH, 9, 15));
    const CFixedLenVecPartnership2<sPairProfile> profiles;
    const sHandEvaluationData evaluation;
    const CFixedLenVecPartnership2<bool> vulnerable;
    int64_t matches = 0;
    int64_t deals = 0;
    for (auto _ : state) {
        std::vector<CHandConstraint*> constraints;
        for (auto& c : owned) constraints.push_back(c.get());
        for (long n = 1; n <= 1000000; ++n) {
            const CDeal deal(n);
            bool fits = true;
            for (std::size_t i = 0; i < constraints.size(); ++i) {
                if (!constraints[i]->mDealFitsConstraint(deal, n, profiles, evaluation, vulnerable)) {
                    std::swap(constraints[i], constraints[0]);
                    fits = false;
                    break;
                }
            }
            matches += fits;
        }
        deals += 1000000;
    }
    state.counters["deals/s"] = benchmark::Counter(static_cast<double>(deals), benchmark::Counter::kIsRate);
    state.counters["matches"] = static_cast<double>(matches) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ConstraintTestMillionDeals)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
