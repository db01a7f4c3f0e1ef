// Benchmarks of the double-dummy solver: one full table of 20 results, and
// one solve in the middle of the play with cards on the table.
#include <benchmark/benchmark.h>

#include "engine/model/deal_text.h"
#include "engine/model/thread_communicator.h"
#include "engine/search/double_dummy_table.h"
#include "engine/search/ulcisci.h"

namespace {

const char* const kDeals[] = {
    "N:QJ6.K652.J85.T98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJ3",
    "E:QJT5432.T.6.QJ82 .J97543.K7532.94 87.A62.QJT4.AT75 AK96.KQ8.A98.K63",
    "N:73.QJT.AQ54.T752 QT6.876.KJ9.AQ84 5.A95432.7632.K6 AKJ9842.K.T8.J93",
    "E:K75.T654.J43.J43 AT3.KQ92.Q982.Q2 Q9.AJ3.T65.AK975 J8642.87.AK7.T86",
};

void FullTable(benchmark::State& state)
{
    CUlcisci solver;
    CDeal deals[4];
    for (int i = 0; i < 4; ++i) ParsePbnDeal(kDeals[i], deals[i]);
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolveDoubleDummyTable(solver, deals[i]));
        i = (i + 1) % 4;
    }
}
BENCHMARK(FullTable)->Unit(benchmark::kMillisecond);

// Trick 4 with two cards on the table, a fresh table each time (the first
// solve of a card choice).
void MidPlay(benchmark::State& state)
{
    CDeal deal;
    ParsePbnDeal("N:AK3.QJ2.K54.A987 QT98.K5.QJT3.K32 J76.A9876.A2.QJT 542.T43.9876.654", deal);
    tUlcisciHand hands[4];
    for (int p = 0; p < 4; ++p)
        for (int s = 0; s < 4; ++s) hands[p].m_cards[s] = deal.m_hands[p].m_holdings[s];
    // Three tricks gone: the club ace, king and queen with small clubs...
    tUlcisciHand gone;
    auto take = [&](int p, int s, int rank) {
        hands[p].m_cards[s] &= ~rank;
        gone.m_cards[s] |= rank;
    };
    take(NORTH, CLUBS, ACE), take(EAST, CLUBS, DEUCE), take(SOUTH, CLUBS, TEN), take(WEST, CLUBS, FOUR);
    take(NORTH, CLUBS, NINE), take(EAST, CLUBS, KING), take(SOUTH, CLUBS, JACK), take(WEST, CLUBS, FIVE);
    take(EAST, DIAMONDS, QUEEN), take(SOUTH, DIAMONDS, DEUCE), take(WEST, DIAMONDS, SIX), take(NORTH, DIAMONDS, KING);
    // ...then North leads a heart and East plays low.
    const sCard trick[2] = {sCard(HEARTS, QUEEN), sCard(HEARTS, FIVE)};
    hands[NORTH].m_cards[HEARTS] &= ~QUEEN;
    hands[EAST].m_cards[HEARTS] &= ~FIVE;
    CUlcisci::mSetThirteenLengths(hands);
    CThreadCommunicator communicator;
    CUlcisci solver;
    for (auto _ : state) {
        solver.mClearHashTable();
        benchmark::DoNotOptimize(
            solver.mDoubleDummyCard(1000000, hands, gone, SOUTH, NOTRUMP, 3, 2, trick, communicator, 0, 13));
    }
}
BENCHMARK(MidPlay)->Unit(benchmark::kMillisecond);

}  // namespace
