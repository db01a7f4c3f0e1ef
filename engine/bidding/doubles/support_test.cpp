// The answer to partner's support double, through the chart choice and the
// critics, and the explanations of those answers.
#include <gtest/gtest.h>

#include <string>

#include "engine/bidding/doubles/doubles_test_auctions.h"
#include "engine/bidding/doubles/support.h"

namespace {

// 1C (North) - (1D) - 1H (South) - (lho) - X, support (North) - (rho): South
// to call.
struct sSupportAuction : sResponseAuction {
    sSupportAuction(int lho, int rho) : sResponseAuction(sAgreements{{{SUPPORT_DOUBLES, IS_ON}}})
    {
        mCalls({Opening(ONE_CLUB, 3), {ONE_DIAMOND}, {ONE_HEART}, {lho},
                {DBL, TYPE_SUPPORT_DOUBLE,
                 [](CMeaning& m) {
                     m.m_TP = sRange{12, 21};
                     m.m_length[CLUBS].m_min = 3;
                     m.m_length[HEARTS] = sRange{3, 3};
                 }},
                Plain(rho)});
    }
};

struct sSupportCase {
    const char* what;
    int lho;
    int rho;
    const char* hand;
    int call;
    std::string path;
};

TEST(SupportDoubleAnswers, FitNotrumpAndPenalties)
{
    const sSupportCase cases[] = {
        {"five hearts, 11 points", TWO_DIAMONDS, PASS, "K32.AJ432.32.Q32", THREE_HEARTS, "nyn"},
        {"five hearts, 12 points", TWO_DIAMONDS, PASS, "K32.AJ432.32.K32", FOUR_HEARTS, "nyn"},
        {"five hearts, weak", TWO_DIAMONDS, PASS, "432.QJ432.32.Q32", TWO_HEARTS, "nyn"},
        {"five hearts, weak, over 3D", TWO_DIAMONDS, THREE_DIAMONDS, "432.QJ432.32.Q32", PASS, "nyn"},
        {"six hearts, weak, over 3D", TWO_DIAMONDS, THREE_DIAMONDS, "32.QJ5432.32.Q32", THREE_HEARTS, "nyn"},
        {"four hearts, diamonds stopped, 10 HCP", TWO_DIAMONDS, PASS, "K32.QJ32.KJ3.432", TWO_NOTRUMPS, "nnny"},
        {"four hearts, diamonds stopped, 12 HCP", TWO_DIAMONDS, PASS, "K32.QJ32.KJ3.K32", THREE_NOTRUMPS, "nnny"},
        {"five clubs over 2C", TWO_DIAMONDS, TWO_CLUBS, "32.KJ32.32.AQ432", DBL, "y"},
    };
    for (sSupportCase const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        sSupportAuction auction(c.lho, c.rho);
        const sRespChoice choice = auction.mChoose(c.hand);
        EXPECT_EQ(choice.call, c.call);
        EXPECT_EQ(choice.chart, "Support");
        EXPECT_EQ(choice.path.substr(0, c.path.size()), c.path);
    }
}

TEST(SupportDoubleAnswers, NoDoubleWherePartnersDoubleStands)
{
    // Over 3D with the right-hand opponent passing, notrump values cannot
    // bid 2NT, and a double is not a legal call: partner's double stands.
    sSupportAuction auction(THREE_DIAMONDS, PASS);
    CBiddingSituation situation = auction.table.mAnalysed("K32.QJ32.KJ3.432");
    ASSERT_FALSE(situation.m_doubleAllowed);
    CTestMarks marks;
    std::string path;
    EXPECT_EQ(CSupportComputeSituation(situation).mCompute(marks, true, path), PASS);
    EXPECT_EQ(path, "nnny");
}

TEST(SupportDoubleExplanations, PassesRaisesAndCueBids)
{
    sSupportAuction auction(TWO_DIAMONDS, PASS);
    CCallInfo pass = auction.mExplain(PASS);
    ASSERT_EQ(pass.m_alternatives.size(), 1u);
    EXPECT_EQ(pass.m_alternatives[0].m_length[DIAMONDS].m_min, 5);

    CCallInfo rebid = auction.mExplain(THREE_HEARTS);
    EXPECT_EQ(rebid.m_type, TYPE_REBID);
    EXPECT_EQ(rebid.m_alternatives[0].m_TP, (sRange{10, 12}));
    CCallInfo cue = auction.mExplain(THREE_DIAMONDS);
    EXPECT_TRUE(cue.m_gameForcing);
    EXPECT_EQ(cue.m_alternatives[0].m_TP.m_min, 13);
    CCallInfo raise = auction.mExplain(THREE_CLUBS);
    EXPECT_EQ(raise.m_type, TYPE_RAISE);
    EXPECT_EQ(raise.m_alternatives[0].m_length[HEARTS].m_max, 4);
    ExpectEveryCallExplained(auction);

    // Over 4NT by the right-hand opponent the cheapest notrump is a cue bid.
    sSupportAuction overNotrump(TWO_DIAMONDS, FOUR_NOTRUMPS);
    ExpectEveryCallExplained(overNotrump);
    CCallInfo fiveNotrump = overNotrump.mExplain(FIVE_NOTRUMPS);
    EXPECT_TRUE(fiveNotrump.m_gameForcing);
}

}  // namespace
