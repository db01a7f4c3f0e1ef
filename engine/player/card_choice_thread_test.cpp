// Two card choices on two threads at once (two tables, or a hint beside an
// analysis): each computer player keeps the working tables of its choices,
// so both threads get the one-thread answers. Also built under
// ThreadSanitizer (label tsan), which reports any state the two share unguarded.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/player/bridge_ai.h"
#include "engine/player/card_choice_test_support.h"

namespace {

struct sOutcome {
    sCard card;
    bool decided = false;
    int layouts = 0;
    float totalWeight = 0;
    bool operator==(const sOutcome&) const = default;
};

// The choice of South, on lead at the ninth trick, at level 1 on a clock
// that moves one tick per reading.
sOutcome Decide()
{
    SetClockSourceForThisThread(SteppingClock);
    sPlayTable table;
    table.mDeal(kTestDeal);
    OpenInterpretations(table);
    table.mPlay(kNinthTrickPlay);
    SetTrickLevels(table, 1);
    auto ai = std::make_unique<CBridgeAI>();
    sAnalysedSituation a(table);
    sOutcome o;
    o.card = Card("C4");
    o.decided = ai->mCardChoice().mComputeDoubleDummyPlay(a.m_s, o.card, *ai, a.m_marks);
    o.layouts = ai->mCardChoice().m_layoutsSearched;
    o.totalWeight = ai->mCardChoice().m_totalWeight;
    SetClockSourceForThisThread(nullptr);
    return o;
}

TEST(CardChoiceThreads, TwoDecisionsOnTwoThreadsGiveTheSingleThreadAnswers)
{
    const sOutcome expected = Decide();
    ASSERT_TRUE(expected.decided);
    sOutcome a, b;
    std::thread t1([&] { a = Decide(); });
    std::thread t2([&] { b = Decide(); });
    t1.join();
    t2.join();
    EXPECT_EQ(a, expected);
    EXPECT_EQ(b, expected);
}

}  // namespace
