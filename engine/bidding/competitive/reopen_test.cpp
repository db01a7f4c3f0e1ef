// The Reopen chart through the chart list and the critics: the reply to
// partner's double in the pass-out seat, and its explanations.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/bidding/competitive/competitive_test_table.h"
#include "engine/bidding/competitive/reopen.h"

namespace {

constexpr const char* kReopen = "Reopen";

// North opens; partner (West) reopens with a double that shows at least the
// given lengths and total points.
sSides PartnerShows(std::vector<std::pair<int, int>> shown, int partnerTP)
{
    sSides sides;
    sides.m_then = [shown, partnerTP](sSituationTable& table) {
        CMeaning& partner = table.m_meanings[WEST];
        for (auto const& [suit, least] : shown) partner.m_length[suit].m_min = least;
        partner.m_TP.m_min = partnerTP;
    };
    return sides;
}

std::vector<sTypedCall> Reopened(int opening, int opener = PASS)
{
    return {opening, PASS, PASS, {DBL, TYPE_REOPENING_DOUBLE}, opener};
}

const sSides kThreeSpades = PartnerShows({{SPADES, 3}, {CLUBS, 3}, {DIAMONDS, 3}}, 11);

}  // namespace

TEST(ReopenChart, Replies)
{
    const sSides notrump = PartnerShows({}, 15);
    const sSides spades = PartnerShows({{SPADES, 3}}, 11);
    ExpectCalls({
        {"five good hearts: the double stands", "32.KQ432.432.432", Reopened(ONE_HEART), kThreeSpades, kNone, PASS,
         kReopen, "nny"},
        {"four spades, 8 TP: the cheapest spade bid", "KJ32.32.Q432.J32", Reopened(ONE_HEART), kThreeSpades, kNone,
         ONE_SPADE, kReopen, "nnn"},
        {"four spades, 10 TP: a jump", "KQ32.32.K432.Q32", Reopened(ONE_HEART), kThreeSpades, kNone, TWO_SPADES,
         kReopen, "nnn"},
        {"four spades, 14 TP: game", "KQ32.32.AK32.Q32", Reopened(ONE_HEART), kThreeSpades, kNone, FOUR_SPADES,
         kReopen, "nnn"},
        {"an eight-card fit, weak: the cheapest bid", "J5432.32.Q32.432", Reopened(ONE_HEART), kThreeSpades, kNone,
         ONE_SPADE, kReopen, "ny"},
        {"1NT doubled, 6 HCP opposite 15: pass", "Q32.J32.K432.432", Reopened(ONE_NOTRUMP), notrump, kNone, PASS,
         kReopen, "nny"},
        {"the opener redoubles, no fit: pass", "KQ32.32.K432.Q32", Reopened(ONE_HEART, REDOUBLE), kThreeSpades, kNone,
         PASS, kReopen, "y"},
        {"the opener redoubles, a spade fit: 1S", "KQ432.32.K32.Q32", Reopened(ONE_HEART, REDOUBLE), kThreeSpades,
         kNone, ONE_SPADE, kReopen, "y"},
        {"the opener bids 1NT, strong: double", "AQ32.K2.K432.Q32", Reopened(ONE_HEART, ONE_NOTRUMP), spades, kNone,
         DBL, kReopen, "y"},
    });
}

TEST(ReopenExplanations, Calls)
{
    ExpectExplanations({
        {"the penalty pass", Reopened(ONE_HEART), kThreeSpades, kNone, PASS,
         [](CCallInfo const& info) {
             const CMeaning m = info.mCombineMeanings();
             EXPECT_EQ(m.m_length[HEARTS].m_min, 4);
             EXPECT_EQ(m.m_TP.m_min, 21 - 11);
             EXPECT_EQ(m.m_length[SPADES].m_max, 7 - 3);
             EXPECT_EQ(info.m_convention, 8);
         }},
        {"a 2NT jump", Reopened(ONE_HEART), kThreeSpades, kNone, TWO_NOTRUMPS,
         [](CCallInfo const& info) {
             const CMeaning m = info.mCombineMeanings();
             EXPECT_TRUE(m.m_strainShown[NOTRUMP]);
             EXPECT_EQ(m.m_TP.m_min, 9);
             EXPECT_EQ(m.m_TP.m_max, 12);
             for (int suit = CLUBS; suit <= SPADES; ++suit) EXPECT_EQ(m.m_length[suit].m_min, 0);
         }},
        {"the cheapest spade bid", Reopened(ONE_HEART), kThreeSpades, kNone, ONE_SPADE,
         [](CCallInfo const& info) {
             // The weak reply, or the no-fit reply of any strength on three cards.
             EXPECT_EQ(info.m_type, TYPE_PREFERENCE);
             ASSERT_EQ(info.m_alternatives.size(), 2u);
             EXPECT_EQ(info.m_alternatives[0].m_TP.m_max, 8);
             EXPECT_EQ(info.m_alternatives[0].m_length[SPADES].m_min, 7 - 3);
             EXPECT_EQ(info.m_alternatives[1].m_TP.m_max, CMeaning::m_maxPossibleTP);
             EXPECT_EQ(info.m_alternatives[1].m_length[SPADES].m_min, 3);
             EXPECT_EQ(info.m_alternatives[1].m_length[SPADES].m_max, 7 - 3);
         }},
        {"a double game jump", Reopened(ONE_HEART), kThreeSpades, kNone, THREE_SPADES,
         [](CCallInfo const& info) { EXPECT_EQ(info.mCombineMeanings().m_TP.m_min, 9); }},
        {"the double after the opener acts", Reopened(ONE_HEART, TWO_HEARTS), kThreeSpades, kNone, DBL,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_PENALTY_DOUBLE);
             EXPECT_EQ(info.mCombineMeanings().m_TP.m_min, 21 - 11);
         }},
    });
}

// The hands the chart replies with lie inside the reply's explanation: the
// cheapest bid in a suit is also the no-fit reply of any strength, on three
// cards of a major partner's double showed (two of a major the opponents
// bid), a jump or game in a major also four cards opposite three, and over
// the opener's action the fit at any strength.
TEST(ReopenExplanations, RepliesHoldTheHandsThatMakeThem)
{
    const sSides otherSuits = PartnerShows({{SPADES, 3}, {HEARTS, 3}, {CLUBS, 3}}, 11);
    const struct {
        const char* what;
        std::vector<sTypedCall> auction;
        sSides sides;
        const char* hand;
        int call;
    } cases[] = {
        {"three hearts opposite three, no fit", Reopened(ONE_CLUB), otherSuits, "Q32.J32.Q5432.32", ONE_HEART},
        {"two spades of their suit on twelve points", Reopened(ONE_SPADE), kThreeSpades, "32.AK32.K32.Q432",
         TWO_SPADES},
        {"four spades opposite three on ten points: the jump", Reopened(ONE_HEART), kThreeSpades,
         "KQ32.32.K432.Q32", TWO_SPADES},
        {"four spades opposite three on twelve points: game", Reopened(ONE_HEART), kThreeSpades, "KQ32.32.AJ32.Q32",
         FOUR_SPADES},
        {"the spade fit on ten points after the opener's raise", Reopened(ONE_HEART, TWO_HEARTS), kThreeSpades,
         "KQ432.32.K32.Q32", TWO_SPADES},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        sSituationTable table;
        SetUpAuction(table, c.auction, c.sides, kNone);
        CBiddingSituation situation = table.mAnalysed(c.hand);
        CTestMarks marks;
        std::string chartName, path;
        ASSERT_EQ(CComputeChart::mChooseAndCompute(situation, marks, true, chartName, path), c.call) << path;
        EXPECT_EQ(chartName, kReopen);
        CCallInfo info;
        table.mSituation().mInterpretCall(c.call, marks, info);
        EXPECT_EQ(ExplanationLeavesOut(info, situation), "");
    }
}
