// Responses to the strong 1C after the right-hand opponent doubled or bid,
// through the chart choice and the critics, and what each response shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/bidding/registry/chart_registry.h"
#include "engine/bidding/responses/resp_test_fixture.h"

namespace {

// North opens the strong 1C, East doubles or bids; South responds.
struct sAfterInterference : sResponseAuction {
    explicit sAfterInterference(int interference) : sResponseAuction({}, PRECISION)
    {
        // Both calls are made during construction, so South is next to act as soon as the object
        // exists.
        mCalls({{ONE_CLUB, TYPE_OPENING_BID}, {interference}});
    }
};

// One hand and the response expected from it. The hand lists spades, hearts, diamonds and clubs in
// that order, separated by dots.
struct sInterCase {
    const char* what;
    int interference;
    const char* hand;
    int call;
    // One letter for each decision node passed, y or n; the terminal node adds none. Game-forcing
    // hands thus have two letters and the 5 to 8 HCP hands three.
    const char* path;
};

TEST(PInterChart, ResponsesAndPaths)
{
    // Several neighbouring rows differ in one feature, to pin both sides of a limit: two or three
    // clubs over the double, 7 or 8 HCP with six spades over 1H, and spades stopped or not over 1S
    // and 3S.
    const sInterCase cases[] = {
        // Weak hands.
        {"double, 4 HCP", DBL, "Q432.J432.J32.32", PASS, "nn"},
        {"double, 6 HCP, two clubs", DBL, "K432.Q432.J32.32", ONE_DIAMOND, "nyy"},
        {"double, 6 HCP, three clubs", DBL, "K432.Q432.J2.432", REDOUBLE, "nyy"},
        {"1H, 8 HCP, six spades", ONE_HEART, "KQ5432.32.Q32.J2", ONE_SPADE, "nyn"},
        {"1H, 7 HCP, six spades", ONE_HEART, "KQ5432.32.Q32.32", DBL, "nyn"},
        {"1H, 8 HCP, six hearts", ONE_HEART, "32.KQ5432.Q32.J2", DBL, "nyn"},
        {"2S, 8 HCP, six hearts", TWO_SPADES, "32.KQ5432.Q32.J2", THREE_HEARTS, "nyn"},
        {"1H, 8 HCP, 4-4-3-2", ONE_HEART, "KQ32.32.Q432.J32", DBL, "nyn"},
        // Balanced game-forcing hands.
        {"1S, spades stopped", ONE_SPADE, "KQ2.A432.K32.J32", ONE_NOTRUMP, "yy"},
        {"1S, no spade stopper", ONE_SPADE, "432.AK32.KQ2.Q32", TWO_SPADES, "yy"},
        {"3S, no spade stopper", THREE_SPADES, "432.AK32.KQ2.Q32", DBL, "yy"},
        {"3S, spades stopped", THREE_SPADES, "KQ2.A432.K32.J32", THREE_NOTRUMPS, "yy"},
        {"double, balanced", DBL, "432.AK32.KQ2.Q32", ONE_NOTRUMP, "yy"},
        {"2NT", TWO_NOTRUMPS, "432.AK32.KQ2.Q32", THREE_NOTRUMPS, "yy"},
        {"3NT", THREE_NOTRUMPS, "432.AK32.KQ2.Q32", DBL, "yy"},
        // Unbalanced game-forcing hands.
        {"2H, five diamonds", TWO_HEARTS, "K32.32.AQ432.J32", THREE_DIAMONDS, "yn"},
        {"double, five diamonds", DBL, "K32.32.AQ432.J32", TWO_DIAMONDS, "yn"},
        {"1NT, 4-4-4-1", ONE_NOTRUMP, "AQ32.K432.K432.2", DBL, "yn"},
        {"1H, 4-4-4-1 with four hearts", ONE_HEART, "AQ32.K432.K432.2", DBL, "yn"},
        {"1H, 4-1-4-4", ONE_HEART, "AQ32.2.K432.K432", ONE_NOTRUMP, "yn"},
        {"4H, six spades", FOUR_HEARTS, "AQJ432.2.K432.32", FOUR_SPADES, "yn"},
        {"7S, six hearts", SEVEN_SPADES, "2.AQJ432.K432.32", PASS, "yn"},
    };
    for (sInterCase const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        // A new auction for each row keeps one response from becoming part of the next row's
        // bidding.
        sAfterInterference auction(c.interference);
        const sRespChoice choice = auction.mChoose(c.hand);
        EXPECT_EQ(choice.call, c.call);
        // Checking the chart and the path as well as the call catches a right answer reached by
        // the wrong route, such as a Double from the balanced node where the unbalanced one was
        // meant.
        EXPECT_EQ(choice.chart, "PInter");
        EXPECT_EQ(choice.path, c.path);
    }
}

// Each response shows different things, so the row carries its own check as a function instead of
// a fixed set of expected values.
struct sInterMeaningCase {
    const char* what;
    int interference;
    int call;
    std::function<void(CCallInfo const&)> check;
};

TEST(PInterChart, WhatResponsesShow)
{
    const sInterMeaningCase cases[] = {
        {"Pass", ONE_HEART, PASS, [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_HCP.m_max, 4); }},
        {"1D over double", DBL, ONE_DIAMOND,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives[0].m_length[CLUBS].m_max, 2);
             // The range is the one mDoInterp sets for the limited calls, and it starts one point
             // below the 5 HCP at which the walk begins to bid.
             EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{4, 8}));
             EXPECT_FALSE(info.m_gameForcing);
         }},
        {"Redouble", DBL, REDOUBLE,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_length[CLUBS].m_min, 3); }},
        {"Double", ONE_SPADE, DBL,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_TP, (sRange{5, 9})); }},
        {"2D over double", DBL, TWO_DIAMONDS,
         [](CCallInfo const& info) {
             // Unlike 1D over the same double, which limits clubs and says nothing of diamonds, 2D
             // is natural and forcing to game.
             EXPECT_TRUE(info.m_alternatives[0].m_strainShown[DIAMONDS]);
             EXPECT_EQ(info.m_alternatives[0].m_length[DIAMONDS].m_min, 5);
             EXPECT_TRUE(info.m_gameForcing);
         }},
        {"cue bid", ONE_SPADE, TWO_SPADES,
         [](CCallInfo const& info) {
             // The cue bid names spades without showing them; the 2 to 4 spades come from the
             // balanced shape that is set for each suit.
             EXPECT_FALSE(info.m_alternatives[0].m_strainShown[SPADES]);
             EXPECT_FALSE(info.m_alternatives[0].m_strainShown[NOTRUMP]);
             EXPECT_EQ(info.m_alternatives[0].m_length[SPADES], (sRange{2, 4}));
             EXPECT_TRUE(info.m_gameForcing);
         }},
        {"1NT", ONE_SPADE, ONE_NOTRUMP,
         [](CCallInfo const& info) {
             EXPECT_TRUE(info.m_alternatives[0].m_strainShown[NOTRUMP]);
             EXPECT_EQ(info.m_alternatives[0].m_HCP.m_min, 8);
         }},
    };
    for (sInterMeaningCase const& c : cases) {
        SCOPED_TRACE(c.what);
        sAfterInterference auction(c.interference);
        const CCallInfo info = auction.mExplain(c.call);
        EXPECT_EQ(info.m_call, c.call);
        EXPECT_TRUE(info.m_alert);
        // The checks read element 0 of the alternatives, so an empty list has to end the test here
        // instead of being indexed.
        ASSERT_FALSE(info.m_alternatives.empty());
        c.check(info);
    }
}

// Every legal call in the auctions the opening and the two responders'
// charts explain gets an explanation without a throw.
TEST(PrecisionResponses, EveryLegalCallIsExplained)
{
    // For each treatment of 4-4-4-1 hands three positions are tried: the first seat to call, the
    // fourth seat after three passes, and responder after 1C and a pass.
    for (eBiddingConventionCardValue treatment : {STANDARD_4441, UNUSUAL_POSITIVE, IMPOSSIBLE_NEGATIVE_TWO_NT}) {
        SCOPED_TRACE(treatment);
        sResponseAuction opening({{{FOUR_FOUR_FOUR_ONE, treatment}}}, PRECISION);
        ExpectEveryCallExplained(opening);
        opening.mCalls({{PASS}, {PASS}, {PASS}});
        ExpectEveryCallExplained(opening);
        sResponseAuction passed({{{FOUR_FOUR_FOUR_ONE, treatment}}}, PRECISION);
        passed.mCalls({{ONE_CLUB, TYPE_OPENING_BID}, {PASS}});
        ExpectEveryCallExplained(passed);
    }
    // The list runs from a double and 1D, the lowest bid over 1C, up to 7NT, after which no higher
    // bid exists and the charts must still explain what remains legal.
    for (int interference : {DBL, ONE_DIAMOND, ONE_NOTRUMP, TWO_NOTRUMPS, FOUR_SPADES, SEVEN_NOTRUMPS}) {
        SCOPED_TRACE(interference);
        sAfterInterference auction(interference);
        ExpectEveryCallExplained(auction);
    }
}

}  // namespace
