// Responses to the strong 1C with the right-hand opponent passing, through
// the chart choice and the critics, and what each response shows.
#include <gtest/gtest.h>
#include "engine/bidding/precision/precision_types.h"

#include <functional>
#include <string>

#include "engine/bidding/registry/chart_registry.h"
#include "engine/bidding/responses/resp_test_fixture.h"

namespace {

// Tests responder's first call after a strong 1C under three agreements that differ only in how
// they treat 4-4-4-1 hands. One table sends hands through the full choice and compares the call,
// chart and path; a second asks for the explanation of a call and examines its limits and marks.
// The last test varies the auction instead and checks when the chart applies at all. The
// agreements live at namespace level because the rows hold references to them.
const sAgreements kStandard4441{{{FOUR_FOUR_FOUR_ONE, STANDARD_4441}}};
const sAgreements kImpossibleNegative{{{FOUR_FOUR_FOUR_ONE, IMPOSSIBLE_NEGATIVE_TWO_NT}}};
const sAgreements kUnusualPositive{{{FOUR_FOUR_FOUR_ONE, UNUSUAL_POSITIVE}}};

// North opens the strong 1C, East passes; South responds.
struct sAfterOneClub : sResponseAuction {
    explicit sAfterOneClub(sAgreements const& agreements) : sResponseAuction(agreements, PRECISION)
    {
        // The opening type is passed along with 1C on purpose: the last test has an auction whose
        // 1C lacks it, and the chart has to refuse that one.
        mCalls({{ONE_CLUB, TYPE_OPENING_BID}, {PASS}});
    }
};

struct sRespCase {
    const char* what;
    const char* hand;
    sAgreements const& agreements;
    int call;
    const char* path;
};

TEST(PRespChart, ResponsesAndPaths)
{
    // Path letters are the answers given from the root down. In ynyy the hand is positive, has no
    // five-card suit, is free of short suits and the card is not the impossible negative; a final
    // n marks that agreement. In ynny and ynnn the third answer finds a singleton and the fourth
    // asks about the unusual positive. Negative hands stop after two letters, y for a suit of
    // seven or more. Rows repeating a hand under another card show the agreement changing the
    // call.
    const sRespCase cases[] = {
        // Positive or negative.
        {"7 HCP, six spades worth five tricks", "AQJT98.32.432.32", kStandard4441, ONE_SPADE, "yy"},
        {"7 HCP, six spades worth four tricks", "AKT987.32.432.32", kStandard4441, TWO_SPADES, "nn"},
        {"7 HCP, six clubs worth four tricks", "32.32.432.AKT987", kStandard4441, ONE_DIAMOND, "nn"},
        {"7 HCP, five spades", "AK432.432.432.32", kStandard4441, ONE_DIAMOND, "nn"},
        // Positive suits.
        {"five hearts", "32.AQ432.K32.432", kStandard4441, ONE_HEART, "yy"},
        {"five spades and five hearts", "AQ432.KJ432.32.2", kStandard4441, ONE_SPADE, "yy"},
        {"five clubs", "32.A32.K32.AQ432", kStandard4441, TWO_CLUBS, "yy"},
        {"five diamonds", "32.A32.AQ432.432", kStandard4441, TWO_DIAMONDS, "yy"},
        // Balanced positives by strength and the card.
        {"balanced 9", "A32.K32.Q432.J32", kStandard4441, ONE_NOTRUMP, "ynyy"},
        {"balanced 11", "A32.Q32.Q432.K32", kStandard4441, TWO_NOTRUMPS, "ynyy"},
        {"balanced 15", "A32.KQ2.AQ32.K32", kStandard4441, THREE_NOTRUMPS, "ynyy"},
        {"balanced 13, impossible negative", "A32.KQ2.Q432.Q32", kImpossibleNegative, ONE_NOTRUMP, "ynyn"},
        {"balanced 15, impossible negative", "A32.KQ2.AQ32.K32", kImpossibleNegative, THREE_NOTRUMPS, "ynyn"},
        // 4-4-4-1 positives.
        {"4-4-4-1, standard", "AQ32.KJ32.Q432.2", kStandard4441, ONE_DIAMOND, "ynnn"},
        {"4-4-4-1, impossible negative", "AQ32.KJ32.Q432.2", kImpossibleNegative, TWO_NOTRUMPS, "ynnn"},
        {"singleton club, unusual positive", "AQ32.KJ32.Q432.2", kUnusualPositive, THREE_CLUBS, "ynny"},
        {"singleton spade, unusual positive", "2.KJ32.Q432.AQ32", kUnusualPositive, TWO_SPADES, "ynny"},
        {"singleton heart, unusual positive", "KJ32.2.Q432.AQ32", kUnusualPositive, TWO_HEARTS, "ynny"},
        {"singleton diamond, unusual positive", "KJ32.Q432.2.AQ32", kUnusualPositive, THREE_DIAMONDS, "ynny"},
        // Weak hands.
        {"six spades headed by Q-J", "QJ5432.32.432.32", kStandard4441, TWO_SPADES, "nn"},
        {"six spades headed by J-10", "JT5432.32.432.32", kStandard4441, ONE_DIAMOND, "nn"},
        {"six hearts headed by the king", "32.K65432.432.32", kStandard4441, TWO_HEARTS, "nn"},
        {"six good hearts, unusual positive", "32.KQ5432.432.32", kUnusualPositive, ONE_DIAMOND, "nn"},
        {"seven good spades", "KQ65432.32.432.2", kStandard4441, THREE_SPADES, "ny"},
        {"seven good spades, unusual positive", "KQ65432.32.432.2", kUnusualPositive, THREE_SPADES, "ny"},
        {"seven good clubs, unusual positive", "2.32.432.KQ65432", kUnusualPositive, ONE_DIAMOND, "ny"},
        {"seven poor diamonds", "2.32.JT65432.432", kStandard4441, ONE_DIAMOND, "ny"},
        {"six clubs, 2 TP", "432.432.2.965432", kStandard4441, PASS, "nn"},
        {"six clubs, 2 TP, unusual positive", "432.432.2.965432", kUnusualPositive, ONE_DIAMOND, "nn"},
        {"six clubs, 3 TP", "432.432.2.J65432", kStandard4441, ONE_DIAMOND, "nn"},
    };
    for (sRespCase const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        // A fresh auction for each row keeps one set of agreements from reaching the next.
        sAfterOneClub auction(c.agreements);
        const sRespChoice choice = auction.mChoose(c.hand);
        EXPECT_EQ(choice.call, c.call);
        EXPECT_EQ(choice.chart, "PResp");
        // The path is compared as well because several nodes can return the same call: 1D ends
        // walks reading nn, ny and ynnn.
        EXPECT_EQ(choice.path, c.path);
    }
}

struct sRespMeaningCase {
    const char* what;
    sAgreements const& agreements;
    int call;
    // The check receives the whole explanation rather than one meaning, so it can look at forcing
    // and alert marks as well as ranges.
    std::function<void(CCallInfo const&)> check;
};

TEST(PRespChart, WhatResponsesShow)
{
    // Several calls appear under more than one card, since the agreement changes their meaning. 2S
    // shows exactly six spades and 3 to 7 HCP under the standard card, but one spade and four
    // cards in each other suit under the unusual positive.
    const sRespMeaningCase cases[] = {
        {"Pass", kStandard4441, PASS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives[0].m_TP.m_max, 2);
             EXPECT_EQ(info.m_alternatives[0].m_length[CLUBS].m_min, 6);
         }},
        {"1D negative", kStandard4441, ONE_DIAMOND,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives[0].m_HCP.m_max, 7);
             EXPECT_TRUE(info.m_forcing);
             // The negative keeps the auction open for one round but makes no promise of game,
             // unlike the positive responses.
             EXPECT_FALSE(info.m_gameForcing);
             EXPECT_EQ(info.m_convention, 145);
             EXPECT_TRUE(info.m_alert);
         }},
        {"1H positive", kStandard4441, ONE_HEART,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives[0].m_length[HEARTS].m_min, 5);
             EXPECT_TRUE(info.m_gameForcing);
             EXPECT_EQ(info.m_type, TYPE_NEW_SUIT);
             EXPECT_EQ(info.m_convention, 146);
         }},
        {"1NT", kStandard4441, ONE_NOTRUMP,
         [](CCallInfo const& info) {
             // Under the standard card 1NT stops at 10 HCP; the next row expects 13, as 2NT is
             // then no longer available for balanced hands.
             EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{8, 10}));
             EXPECT_EQ(info.m_alternatives[0].m_length[SPADES], (sRange{2, 4}));
             EXPECT_TRUE(info.m_gameForcing);
         }},
        {"1NT, impossible negative", kImpossibleNegative, ONE_NOTRUMP,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{8, 13})); }},
        {"2S weak", kStandard4441, TWO_SPADES,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives[0].m_length[SPADES], (sRange{6, 6}));
             EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{3, 7}));
             EXPECT_EQ(info.m_convention, 53);
             EXPECT_FALSE(info.m_forcing);
         }},
        {"2S unusual positive", kUnusualPositive, TWO_SPADES,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives[0].m_length[SPADES], (sRange{1, 1}));
             EXPECT_EQ(info.m_alternatives[0].m_length[CLUBS], (sRange{4, 4}));
             EXPECT_EQ(info.m_type, TYPE_UNUSUAL_POSITIVE);
             EXPECT_EQ(info.m_convention, 134);
         }},
        {"3C unusual positive", kUnusualPositive, THREE_CLUBS,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_length[CLUBS], (sRange{1, 1})); }},
        {"3S weak, unusual positive", kUnusualPositive, THREE_SPADES,
         [](CCallInfo const& info) {
             // Three of a major stays a weak jump even for this card, which takes just 3C and 3D
             // at this level.
             EXPECT_EQ(info.m_alternatives[0].m_length[SPADES].m_min, 7);
             EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{3, 6}));
         }},
        {"2NT, impossible negative", kImpossibleNegative, TWO_NOTRUMPS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_IMPOSSIBLE_NEGATIVE_2NT);
             EXPECT_EQ(info.m_convention, 131);
             EXPECT_TRUE(info.m_gameForcing);
             // This 2NT must not suggest a notrump hand, as it describes 4-4-4-1.
             EXPECT_FALSE(info.m_alternatives[0].m_strainShown[NOTRUMP]);
         }},
        {"2NT natural", kStandard4441, TWO_NOTRUMPS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{11, 13}));
             EXPECT_EQ(info.m_alternatives[0].m_length[CLUBS], (sRange{2, 4}));
         }},
        {"3NT", kStandard4441, THREE_NOTRUMPS,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_HCP.m_min, 14); }},
    };
    for (sRespMeaningCase const& c : cases) {
        SCOPED_TRACE(c.what);
        sAfterOneClub auction(c.agreements);
        const CCallInfo info = auction.mExplain(c.call);
        EXPECT_EQ(info.m_call, c.call);
        // Stops the test at once when there is no alternative, because the checks index the first
        // one without looking.
        ASSERT_FALSE(info.m_alternatives.empty());
        c.check(info);
    }
    // A call the chart does not explain keeps only the call.
    sAfterOneClub auction(kStandard4441);
    // 4C lies above the suit bids this chart explains, so the result must show default marks and
    // no convention.
    const CCallInfo info = auction.mExplain(FOUR_CLUBS);
    EXPECT_EQ(info.m_convention, 0);
    EXPECT_FALSE(info.m_alert);
}

TEST(PRespChart, OnlyAfterPartnersStrongClubAndAPass)
{
    CTestMarks marks;
    // Takes the pair from the registry rather than building one, so the charts tested are the
    // registered ones.
    sChartModule<CPRespComputeChart, CPRespInterpChart> const& chart = CChartRegistry::mInstance().m_pResp;
    // The hand is the same throughout, so just the auction can change the answer. The helper also
    // requires the choosing and the explaining chart to agree, then returns that shared answer for
    // the expectation below.
    auto suitable = [&](sResponseAuction& auction) {
        CBiddingSituation situation = auction.table.mAnalysed("AQ2.K32.K32.5432");
        const bool compute = chart.m_compute.mSuitable(situation, marks);
        EXPECT_EQ(chart.m_interp.mSuitable(situation, marks), compute);
        return compute;
    };
    sAfterOneClub precision(kStandard4441);
    EXPECT_TRUE(suitable(precision));
    // The same two calls in a standard system: this 1C is not the strong opening, so the chart
    // must decline.
    sResponseAuction standard({}, SAYC);
    standard.mCalls({{ONE_CLUB, TYPE_OPENING_BID}, {PASS}});
    EXPECT_FALSE(suitable(standard));
    sResponseAuction doubled(kStandard4441, PRECISION);
    // The right-hand opponent doubles instead of passing, which is enough to rule the chart out.
    doubled.mCalls({{ONE_CLUB, TYPE_OPENING_BID}, {DBL}});
    EXPECT_FALSE(suitable(doubled));
    sResponseAuction notOpening(kStandard4441, PRECISION);
    // Here 1C follows two passes and carries no opening-bid type, so even a Precision partnership
    // gets no match.
    notOpening.mCalls({{PASS}, {PASS}, {ONE_CLUB}, {PASS}});
    EXPECT_FALSE(suitable(notOpening));
}

}  // namespace
