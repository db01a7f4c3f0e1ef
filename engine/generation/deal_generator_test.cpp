#include "engine/generation/deal_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/generation/conv_practice_db.h"
#include "engine/generation/hand_constraint.h"
#include "engine/model/clock.h"
#include "engine/supervisor/private_table.h"

namespace {

const CFixedLenVecPartnership2<sPairProfile> kProfiles(PrivateTableProfile(), PrivateTableProfile());

sDealPattern Pattern(eDGDealType type, ePlayer firstCaller, int leadingPasses, std::vector<int> calls,
                     bool nearMiss = false, int conventionCall = INVALID_BID)
{
    sDealPattern pattern;
    pattern.m_dealType = type;
    pattern.m_firstCaller = firstCaller;
    pattern.m_maxLeadingPasses = leadingPasses;
    pattern.m_calls = std::move(calls);
    pattern.m_nearMiss = nearMiss;
    pattern.m_conventionCall = conventionCall;
    return pattern;
}

// Searches `numbers` deal numbers from `first`, one number a slice.
std::vector<sDGResult> Search(CDealGenerator& generator, int numbers)
{
    for (int i = 0; i < numbers && !generator.mIsSearchComplete(); ++i) generator.mPerformSearch(0);
    return generator.mGetAllResults();
}

// The calls the computer makes on deal number n, up to `count` calls.
std::vector<int> ComputerCalls(long n, int count)
{
    static const std::unique_ptr<CTableSupervisor> table = MakePrivateTable(NO_SCORING, kProfiles);
    DealNumberOnPrivateTable(*table, n, CTableSupervisor::m_uncommunicativeCommunicator);
    sCommand command;
    command.m_variety = CV_STEP_FORWARD;
    while (table->m_auctionInProgress && table->m_numCalls < count)
        StepPrivateTable(*table, command, CTableSupervisor::m_uncommunicativeCommunicator);
    std::vector<int> calls;
    for (int i = 0; i < table->m_numCalls; ++i) calls.push_back(table->m_calls[i]);
    return calls;
}

int DealerOf(long n) { return static_cast<int>((n - 1) & 3); }

TEST(DealGenerator, WantedCountsAndTheirSplitBetweenOrdinaryDealsAndNearMisses)
{
    // Patterns without calls match on the cards alone: every North deal is found.
    const std::vector<sDealPattern> patterns = {Pattern(7, NORTH, 0, {}), Pattern(7, NORTH, 0, {}, true, ONE_CLUB)};
    {
        CDealGenerator none(patterns, 1, 0, kProfiles, false);
        EXPECT_TRUE(none.mIsSearchComplete());
        none.mPerformSearch(1000);
        EXPECT_EQ(none.mGetDealsSearched(), 0);
        EXPECT_EQ(none.mGetNumberOfResultsFound(), 0);
    }
    const struct {
        short wanted;
        int ordinary;
        int nearMisses;
    } cases[] = {{5, 3, 2}, {1, 1, 1}, {4, 2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted);
        CDealGenerator generator(patterns, -7, c.wanted, kProfiles, false);  // a number below 1 starts at 1
        const std::vector<sDGResult> results = Search(generator, 1000);
        ASSERT_TRUE(generator.mIsSearchComplete());
        ASSERT_EQ(static_cast<int>(results.size()), c.ordinary + c.nearMisses);
        for (int i = 0; i < static_cast<int>(results.size()); ++i) {
            const sDGResult& r = results[static_cast<std::size_t>(i)];
            // Every fourth number has North as dealer; the ordinary pattern comes first in the list.
            EXPECT_EQ(r.m_dealNumber, 1 + 4 * i);
            EXPECT_EQ(r.m_nearMiss, i >= c.ordinary);
            EXPECT_EQ(r.m_conventionCall, r.m_nearMiss ? ONE_CLUB : INVALID_BID);
            EXPECT_EQ(r.m_rounds, 0);
        }
        EXPECT_EQ(generator.mGetDealsSearched(), static_cast<int>(results.back().m_dealNumber));
        EXPECT_THROW(generator.mGetXthResult(static_cast<int>(results.size())), const char*);
    }
}

TEST(DealGenerator, LeadingPassesAndAnyCall)
{
    // South makes any call, after up to two passes: dealers North, East and South, never West.
    CDealGenerator generator({Pattern(3, SOUTH, 2, {INVALID_BID})}, 1, 100, kProfiles, false);
    const std::vector<sDGResult> results = Search(generator, 40);
    EXPECT_EQ(generator.mGetDealsSearched(), 40);
    bool dealerSeen[4] = {false, false, false, false};
    for (const sDGResult& r : results) {
        const int dealer = DealerOf(r.m_dealNumber);
        ASSERT_NE(dealer, WEST) << r.m_dealNumber;
        dealerSeen[dealer] = true;
        const int passes = (SOUTH - dealer + 4) % 4;
        const std::vector<int> calls = ComputerCalls(r.m_dealNumber, passes + 1);
        ASSERT_EQ(static_cast<int>(calls.size()), passes + 1);
        for (int i = 0; i < passes; ++i) EXPECT_EQ(calls[static_cast<std::size_t>(i)], PASS) << r.m_dealNumber;
        // The result names the call South made, and the rounds before it.
        EXPECT_EQ(r.m_conventionCall, calls.back());
        EXPECT_EQ(r.m_rounds, 0);
    }
    EXPECT_TRUE(dealerSeen[NORTH] && dealerSeen[EAST] && dealerSeen[SOUTH]);
    // Some North and East deals were opened before South's turn, so not all 30 were taken.
    EXPECT_LT(results.size(), 30u);
}

TEST(DealGenerator, TheComputersCallsAndTheConstraintsDecide)
{
    // North deals and opens one notrump with 15-17 balanced; East must pass.
    CHighCardPointsHC points(NORTH, 15, 17);
    CBalancedHC balanced(NORTH, true);
    sDealPattern opening = Pattern(1, NORTH, 0, {ONE_NOTRUMP, PASS});
    opening.m_constraints = {&points, &balanced};
    CDealGenerator generator({opening}, 1, 3, kProfiles, false);
    const std::vector<sDGResult> results = Search(generator, 4000);
    ASSERT_EQ(results.size(), 3u);
    for (const sDGResult& r : results) {
        EXPECT_EQ(DealerOf(r.m_dealNumber), NORTH);
        const CDeal deal(r.m_dealNumber);
        EXPECT_GE(deal.m_hands[NORTH].mCountHighCardPoints(), 15);
        EXPECT_LE(deal.m_hands[NORTH].mCountHighCardPoints(), 17);
        EXPECT_EQ(ComputerCalls(r.m_dealNumber, 2), (std::vector<int>{ONE_NOTRUMP, PASS}));
        EXPECT_EQ(r.m_conventionCall, PASS);
    }

    // No deal fits constraints that contradict each other, and a call the computer never makes is never matched.
    CHighCardPointsHC weak(NORTH, 0, 5);
    sDealPattern impossible = Pattern(1, NORTH, 3, {SEVEN_NOTRUMPS});
    sDealPattern contradictory = Pattern(2, NORTH, 0, {INVALID_BID});
    contradictory.m_constraints = {&points, &weak};
    CDealGenerator never({impossible, contradictory}, 1, 1, kProfiles, false);
    EXPECT_TRUE(Search(never, 200).empty());
    EXPECT_EQ(never.mGetDealsSearched(), 200);
}

TEST(DealGenerator, ANearMissHoldsOnlyWhenTheComputerWouldNotMakeTheConventionCall)
{
    // After North's first call, East's call would be the convention call: pass, or a bid nobody makes.
    CDealGenerator passing({Pattern(5, NORTH, 0, {INVALID_BID}, true, PASS)}, 1, 6, kProfiles, false);
    const std::vector<sDGResult> notPassing = Search(passing, 400);
    ASSERT_FALSE(notPassing.empty());
    for (const sDGResult& r : notPassing) {
        const std::vector<int> calls = ComputerCalls(r.m_dealNumber, 2);
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_NE(calls[1], PASS) << r.m_dealNumber;
        EXPECT_EQ(r.m_conventionCall, PASS);
        EXPECT_EQ(r.m_rounds, 0);
    }

    CDealGenerator never({Pattern(5, NORTH, 0, {INVALID_BID}, true, SEVEN_NOTRUMPS)}, 1, 3, kProfiles, false);
    const std::vector<sDGResult> every = Search(never, 100);
    ASSERT_EQ(every.size(), 3u);
    EXPECT_EQ(every[0].m_dealNumber, 1);
    EXPECT_EQ(every[1].m_dealNumber, 5);
    EXPECT_EQ(every[2].m_dealNumber, 9);
}

TEST(DealGenerator, TheSameSeedFindsTheSameDeals)
{
    const std::vector<sDealPattern> patterns = {Pattern(4, EAST, 3, {INVALID_BID, INVALID_BID}),
                                                Pattern(4, EAST, 3, {INVALID_BID}, true, PASS)};
    CDealGenerator first(patterns, 1000, 6, kProfiles, false);
    CDealGenerator second(patterns, 1000, 6, kProfiles, false);
    const std::vector<sDGResult> a = Search(first, 300);
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(Search(second, 300), a);
    EXPECT_GE(a.front().m_dealNumber, 1000);

    // Shuffling: the same seed gives the same order, and the order is a permutation.
    std::vector<sDGResult> x = a, y = a, z = a;
    sDGResult::mRandomlyOrder(x, 12345);
    sDGResult::mRandomlyOrder(y, 12345);
    sDGResult::mRandomlyOrder(z, 54321);
    EXPECT_EQ(x, y);
    EXPECT_NE(x, a);
    EXPECT_NE(x, z);
    std::vector<long> numbers, shuffled;
    for (std::size_t i = 0; i < a.size(); ++i) {
        numbers.push_back(a[i].m_dealNumber);
        shuffled.push_back(x[i].m_dealNumber);
    }
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, numbers);
    std::vector<sDGResult> one(a.begin(), a.begin() + 1);
    sDGResult::mRandomlyOrder(one, 7);
    EXPECT_EQ(one.front(), a.front());
}

TEST(DealGenerator, NumbersWrapAndSlicesTestAtLeastOneNumber)
{
    CDealGenerator generator({Pattern(6, SOUTH, 0, {INVALID_BID})}, 2147483646L, 100, kProfiles, false);
    generator.mPerformSearch(0);
    EXPECT_EQ(generator.mGetDealsSearched(), 1);
    EXPECT_EQ(generator.mGetNextDealNumber(), 2147483647L);
    generator.mPerformSearch(-5);
    EXPECT_EQ(generator.mGetDealsSearched(), 2);
    EXPECT_EQ(generator.mGetNextDealNumber(), 1);
}

// A clock that stands still, and asks the generator to stop at its 30th reading.
CDealGenerator* g_toStop = nullptr;
int g_readings = 0;
int64_t StoppingClock()
{
    if (++g_readings == 30 && g_toStop) g_toStop->mStop();
    return 0;
}

TEST(DealGenerator, TheStopFlagEndsASearch)
{
    // A search that would run for ever: no deal fits and the budget is never used up.
    CHighCardPointsHC none(NORTH, 38, 40);
    sDealPattern pattern = Pattern(8, NORTH, 3, {INVALID_BID});
    pattern.m_constraints = {&none};
    CDealGenerator generator({pattern}, 1, 1, kProfiles, false);
    g_toStop = &generator;
    g_readings = 0;
    SetClockSourceForThisThread(&StoppingClock);
    generator.mPerformSearch(1000000);
    SetClockSourceForThisThread(nullptr);
    g_toStop = nullptr;
    EXPECT_TRUE(generator.mIsStopped());
    EXPECT_FALSE(generator.mIsSearchComplete());
    const int searched = generator.mGetDealsSearched();
    EXPECT_GT(searched, 20);
    EXPECT_LT(searched, 40);
    // A stopped search tests nothing more.
    generator.mPerformSearch(1000);
    EXPECT_EQ(generator.mGetDealsSearched(), searched);
}

TEST(DealGenerator, PracticePatternsDriveTheSearch)
{
    // The shipped patterns of one practice type (Benjamin two-level openings by South).
    CFixedLenVecPartnership2<sPairProfile> profiles = kProfiles;
    CConvPracticeDB db(std::string(ORVELL_RESOURCES_DIR) + "/CPractice/ConvPracticeDB", {2}, false, profiles);
    ASSERT_EQ(db.mError(), nullptr);
    ASSERT_FALSE(db.m_dealPatterns.empty());
    CDealGenerator generator(db.m_dealPatterns, 1, 1, profiles, false);
    for (int slice = 0; slice < 30000 && !generator.mIsSearchComplete(); ++slice) generator.mPerformSearch(0);
    ASSERT_TRUE(generator.mIsSearchComplete()) << generator.mGetDealsSearched();
    for (const sDGResult& r : generator.mGetAllResults()) {
        EXPECT_EQ(r.m_dealType, 2);
        const CDeal deal(r.m_dealNumber);
        EXPECT_GE(deal.m_hands[SOUTH].mCountHighCardPoints(), 15) << r.m_dealNumber;
    }
}

}  // namespace
