// Dealing from 32-bit deal numbers, and the two directions of the 29-digit
// deal numbers with their two stages (the rank and the scramble).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/model/deal.h"
#include "engine/model/vector_of_digits.h"

namespace {

constexpr int kSampleSize = 64;

std::vector<CDeal> SampleDeals()
{
    std::vector<CDeal> deals;
    // The numbers are spread out as multiples of 7919, from 7919 up to 506816.
    for (long n = 1; n <= kSampleSize; ++n) deals.emplace_back(n * 7919L);
    return deals;
}

std::vector<CVectorOfDigits> SampleNumbers()
{
    std::vector<CVectorOfDigits> numbers;
    for (const CDeal& deal : SampleDeals()) {
        // The empty number is appended first and then filled in place through back().
        numbers.emplace_back();
        deal.mComputeNewDealNumber(numbers.back());
    }
    return numbers;
}

void BM_DealFrom32BitNumber(benchmark::State& state)
{
    long n = 1;
    for (auto _ : state) {
        // Each pass deals a new number, so the time is an average over many deals and not that of
        // one.
        CDeal deal(n++);
        benchmark::DoNotOptimize(deal);
    }
}
BENCHMARK(BM_DealFrom32BitNumber);

void BM_DealFrom29DigitNumber(benchmark::State& state)
{
    const std::vector<CVectorOfDigits> numbers = SampleNumbers();
    std::size_t i = 0;
    for (auto _ : state) {
        // Taking the remainder by the 64 samples starts over at the first one after the last; the
        // numbers were computed before the loop and are not timed.
        CDeal deal(numbers[i++ % numbers.size()]);
        benchmark::DoNotOptimize(deal);
    }
}
BENCHMARK(BM_DealFrom29DigitNumber);

void BM_29DigitNumberOfDeal(benchmark::State& state)
{
    const std::vector<CDeal> deals = SampleDeals();
    std::size_t i = 0;
    // One output object serves all passes, so its construction stays out of the time.
    CVectorOfDigits number;
    for (auto _ : state) {
        deals[i++ % deals.size()].mComputeNewDealNumber(number);
        benchmark::DoNotOptimize(number);
    }
}
BENCHMARK(BM_29DigitNumberOfDeal);

void BM_DealOfRank(benchmark::State& state)
{
    std::vector<CVectorOfDigits> ranks;
    // Ranks are made from real deals, so the timed loop passes mDealOfRank only ranks that
    // mRankOfDeal produced.
    for (const CDeal& deal : SampleDeals()) ranks.push_back(mRankOfDeal(deal));
    std::size_t i = 0;
    for (auto _ : state) {
        CDeal deal = mDealOfRank(ranks[i++ % ranks.size()]);
        benchmark::DoNotOptimize(deal);
    }
}
BENCHMARK(BM_DealOfRank);

void BM_ScrambleDealRank(benchmark::State& state)
{
    // The copy is needed because the vector is a temporary. Each pass scrambles the previous
    // pass's result in place, so the input keeps changing without a reset.
    CVectorOfDigits rank = SampleNumbers().front();
    for (auto _ : state) {
        mScrambleDealRank(rank);
        benchmark::DoNotOptimize(rank);
    }
}
BENCHMARK(BM_ScrambleDealRank);

}  // namespace

BENCHMARK_MAIN();
