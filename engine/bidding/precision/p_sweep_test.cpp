// Random hands through the Precision opening and first-response charts: each
// decides (no throw), and the call it chooses is one the compute critic lets
// stand, so that no rule relies on the critic to make its call legal.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/bidding/registry/chart_registry.h"
#include "engine/bidding/responses/resp_test_fixture.h"

namespace {

// A hand of 13 cards of a shuffled deck, in PBN (spades first).
std::string RandomHand(std::mt19937& random)
{
    static const char* kRanks = "AKQJT98765432";
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i) deck[i] = i;
    std::shuffle(deck.begin(), deck.end(), random);
    std::sort(deck.begin(), deck.begin() + 13);
    std::string suits[4];
    for (int i = 0; i < 13; ++i) suits[deck[i] / 13] += kRanks[deck[i] % 13];
    return suits[0] + "." + suits[1] + "." + suits[2] + "." + suits[3];
}

TEST(PrecisionCharts, RandomHandsGetTheChartsOwnLegalCall)
{
    std::mt19937 random(46);
    const std::vector<std::vector<int>> auctions = {
        {}, {PASS}, {PASS, PASS}, {PASS, PASS, PASS}, {ONE_CLUB, PASS}, {ONE_CLUB, DBL},
        {ONE_CLUB, ONE_DIAMOND}, {ONE_CLUB, ONE_SPADE}, {ONE_CLUB, ONE_NOTRUMP}, {ONE_CLUB, TWO_HEARTS},
        {ONE_CLUB, THREE_SPADES}, {ONE_CLUB, FOUR_HEARTS}, {ONE_CLUB, FIVE_DIAMONDS}, {ONE_CLUB, SEVEN_SPADES},
    };
    for (std::vector<int> const& calls : auctions) {
        for (int deal = 0; deal < 60; ++deal) {
            const std::string hand = RandomHand(random);
            SCOPED_TRACE(hand + " after " + std::to_string(calls.size()) + " calls");
            sResponseAuction auction({}, PRECISION, deal % 4 == 0 ? kBoth : kNone);
            for (size_t i = 0; i < calls.size(); ++i) auction.mCall({calls[i], i == 0 && calls[i] == ONE_CLUB ? 1 : 0});
            CBiddingSituation situation = auction.table.mAnalysed(hand);
            CTestMarks marks;
            std::string chart, path;
            const int chosen = CComputeChart::mChooseAndCompute(situation, marks, false, chart, path);
            EXPECT_TRUE(chart == "POpen" || chart == "PResp" || chart == "PInter") << chart;
            CComputeChart const* own = CComputeChart::mHeadCompute();
            while (own && own->m_shortName != chart) own = own->m_pNextCompute;
            ASSERT_NE(own, nullptr);
            EXPECT_EQ(own->mCompute(situation, marks, false, path), chosen);
        }
    }
}

}  // namespace
