// Two solvers on two threads at once (a par analysis beside the computer's
// thinking): each keeps its own tables, so both give the one-thread answers.
// Also built under ThreadSanitizer (label tsan).
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/search/solver_test_support.h"

namespace {

TEST(Ulcisci, TwoSolversOnTwoThreadsGiveTheSingleThreadAnswers)
{
    std::mt19937 rng(77);
    std::vector<sTestPosition> positions;
    for (int k = 0; k < 24; ++k) positions.push_back(RandomPosition(rng, 8, k % 4, k % 5, k % 4));
    std::vector<int> expected;
    {
        CUlcisci solver;
        for (const auto& pos : positions) expected.push_back(SolveMain(solver, pos).m_tricks);
    }
    std::vector<int> a(positions.size()), b(positions.size());
    auto run = [&](std::vector<int>& out) {
        CUlcisci solver;
        for (size_t i = 0; i < positions.size(); ++i) out[i] = SolveMain(solver, positions[i]).m_tricks;
    };
    std::thread t1(run, std::ref(a)), t2(run, std::ref(b));
    t1.join();
    t2.join();
    EXPECT_EQ(a, expected);
    EXPECT_EQ(b, expected);
}

}  // namespace
