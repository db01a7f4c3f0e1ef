// The continuations after a Jacoby transfer, through the chart choice and the
// critics: the transfer bidder after a super-accept or after partner passed
// the doubled transfer, the notrump bidder after a retransfer or a placed
// contract, and the explanations of those calls.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/bidding/doubles/doubles_test_auctions.h"
#include "engine/bidding/doubles/jacoby.h"
#include "engine/bidding/registry/chart_registry.h"

namespace {

const sAgreements kSuperAccepts{{{JACOBY_SUPER_ACCEPTS, IS_ON}}};

sRespCall Transfer(int call) { return {call, TYPE_JACOBY_TRANSFER, Length(call % 16 + 1, 5)}; }
sRespCall Answer(int call, tShows shows = nullptr) { return OpenerCall(call, TYPE_JACOBY_ANSWER, shows); }

// 1NT (North) - (P) - transfer (South) - (lho) - answer - (rho); South to call.
struct sTransferArgs {
    sAgreements agreements;
    int transfer;
    sRespCall lho;
    sRespCall answer;
    sRespCall rho = Plain(PASS);
    int opening = ONE_NOTRUMP;
};

struct sTransferAuction : sResponseAuction {
    explicit sTransferAuction(sTransferArgs const& a) : sResponseAuction(a.agreements)
    {
        mCalls({NotrumpOpening(a.opening, a.opening == ONE_NOTRUMP ? sRange{15, 17} : sRange{20, 21}),
                Plain(PASS), Transfer(a.transfer), a.lho, a.answer, a.rho});
    }
};

bool Suitable(sResponseAuction& auction)
{
    CBiddingSituation situation = auction.table.mAnalysed("5432.432.432.432");
    CTestMarks marks;
    return CChartRegistry::mInstance().m_jacoby.m_compute.mSuitable(situation, marks);
}

struct sTransferCase {
    const char* what;
    const char* hand;
    int call;
    std::string path;
};

// Each case on a fresh auction.
void ExpectCalls(sTransferArgs const& args, std::initializer_list<sTransferCase> cases)
{
    for (sTransferCase const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        sTransferAuction auction(args);
        const sRespChoice choice = auction.mChoose(c.hand);
        EXPECT_EQ(choice.call, c.call);
        EXPECT_EQ(choice.chart, "Jacoby");
        EXPECT_EQ(choice.path.substr(0, c.path.size()), c.path);
    }
}

TEST(JacobyContinuation, Suitability)
{
    // A plain completion is left to the other charts; a super-accept is not.
    sTransferAuction completed({{}, TWO_DIAMONDS, Plain(PASS), Answer(TWO_HEARTS)});
    EXPECT_FALSE(Suitable(completed));
    sTransferAuction superAccepted({kSuperAccepts, TWO_DIAMONDS, Plain(PASS), Answer(TWO_NOTRUMPS)});
    EXPECT_TRUE(Suitable(superAccepted));
    // A bid on the right after partner's answer takes the chart away.
    sTransferAuction overcalled({kSuperAccepts, TWO_DIAMONDS, Plain(PASS), Answer(TWO_NOTRUMPS), Plain(THREE_CLUBS)});
    EXPECT_FALSE(Suitable(overcalled));
}

TEST(JacobyContinuation, DoubledTransferPassed)
{
    // 1NT - (P) - 2H - (X) - P - (P): "nnny" to Partner1NT, "n" no bid on the
    // right, "y" doubled and passed.
    ExpectCalls({{}, TWO_HEARTS, Plain(DBL), Answer(PASS)},
                {
                             {"six spades", "KJ5432.32.432.32", REDOUBLE, "nnnyny"},
                             {"heart stopper, 27 joint", "KQ432.AQ3.J32.32", THREE_NOTRUMPS, "nnnyny"},
                             {"heart stopper, 24 joint", "KJ432.AJ3.432.32", TWO_NOTRUMPS, "nnnyny"},
                             {"weak", "Q8432.432.432.32", PASS, "nnnyny"},
                             {"five clubs", "KQ432.32.3.AQ432", THREE_CLUBS, "nnnyny"},
                         });
    // A bid on the right after partner's pass goes to the constructive chart.
    sTransferAuction overcalled({{}, TWO_HEARTS, Plain(DBL), Answer(PASS), Plain(THREE_CLUBS)});
    const sRespChoice choice = overcalled.mChoose("KQ432.AQ3.J32.32");
    EXPECT_EQ(choice.chart, "Jacoby");
    EXPECT_EQ(choice.path.substr(0, 5), "nnnyy");
}

TEST(JacobyContinuation, SuperAcceptsWithoutAJudgement)
{
    // At bidding level 0 the judge gives no call and the point rules decide.
    const std::string prefix = "nnnynnyy";  // ... Partner1NT3, conventional super-accepts played
    ExpectCalls({kSuperAccepts, TWO_DIAMONDS, Plain(PASS), Answer(TWO_NOTRUMPS)},
                {{"2NT: retransfer", "32.KJ432.432.432", THREE_DIAMONDS, prefix + "y"}});
    ExpectCalls({kSuperAccepts, TWO_DIAMONDS, Plain(PASS), Answer(THREE_HEARTS)},
                {
                    {"3H, weak", "32.Q8432.432.432", PASS, prefix + "ny"},
                    {"3H, game", "32.KJ432.A32.K32", FOUR_HEARTS, prefix + "ny"},
                    {"3H, slam, no void", "A2.KQJ32.AK2.K32", FOUR_NOTRUMPS, prefix + "ny"},
                    {"3H, slam, club void", "KQ2.KQJ432.AK32.-", FOUR_CLUBS, prefix + "ny"},
                });
    // Without the conventional super-accepts a raise is judged by points.
    ExpectCalls({{}, TWO_DIAMONDS, Plain(PASS), Answer(THREE_HEARTS)},
                {{"plain raise, 6 hearts, 23 joint", "32.Q85432.K32.J2", FOUR_HEARTS, "nnnynnyn"}});
}

TEST(JacobyContinuation, NotrumpBidderAfterRetransferOrPlacedContract)
{
    // 1NT - (P) - 2D - (X) - P - (P) - XX (retransfer) - (P): North bids the
    // cheapest heart.
    sResponseAuction retransfer(sAgreements{});
    retransfer.mCalls({NotrumpOpening(), Plain(PASS), Transfer(TWO_DIAMONDS), Plain(DBL), Answer(PASS),
                       Plain(PASS), {REDOUBLE, TYPE_RETRANSFER, Length(HEARTS, 6)}, Plain(PASS)});
    sRespChoice choice = retransfer.mChoose("AQ2.K32.KJ32.Q32");
    EXPECT_EQ(choice.call, TWO_HEARTS);
    EXPECT_EQ(choice.chart, "Jacoby");
    EXPECT_EQ(choice.path, "y");

    sResponseAuction placed(kSuperAccepts);
    placed.mCalls({NotrumpOpening(), Plain(PASS), Transfer(TWO_DIAMONDS), Plain(PASS), Answer(TWO_NOTRUMPS),
                   Plain(PASS), {FOUR_HEARTS, TYPE_TRANSFER_PLACED, Length(HEARTS, 5)}, Plain(PASS)});
    choice = placed.mChoose("AQ2.K32.KJ32.Q32");
    EXPECT_EQ(choice.call, PASS);
    EXPECT_EQ(choice.path, "ny");
}

TEST(JacobyContinuation, TwoNotrumpOpeningGoesToTheConventionalChart)
{
    sTransferAuction auction({kSuperAccepts, THREE_DIAMONDS, Plain(PASS), Answer(THREE_NOTRUMPS),
                                               Plain(PASS), TWO_NOTRUMPS});
    ASSERT_TRUE(Suitable(auction));
    const sRespChoice choice = auction.mChoose("32.KJ432.432.432");
    EXPECT_EQ(choice.chart, "Jacoby");
    EXPECT_EQ(choice.path.substr(0, 5), "nnnny");
}

// ---- Explanations ----

TEST(JacobyExplanations, DoubledTransfer)
{
    sTransferAuction auction({{}, TWO_DIAMONDS, Plain(DBL), Answer(PASS)});
    CCallInfo redouble = auction.mExplain(REDOUBLE);
    EXPECT_EQ(redouble.m_type, TYPE_RETRANSFER);
    EXPECT_TRUE(redouble.m_alert);
    ASSERT_EQ(redouble.m_alternatives.size(), 1u);
    EXPECT_EQ(redouble.m_alternatives[0].m_length[HEARTS].m_min, 6);

    CCallInfo ask = auction.mExplain(THREE_DIAMONDS);
    EXPECT_EQ(ask.m_type, TYPE_STOPPER_ASKING);
    EXPECT_TRUE(ask.m_gameForcing);
    ASSERT_EQ(ask.m_alternatives.size(), 1u);
    EXPECT_EQ(ask.m_alternatives[0].m_stoppers[DIAMONDS].m_max, 0);
    ExpectEveryCallExplained(auction);
}

TEST(JacobyExplanations, AfterConventionalSuperAccepts)
{
    sTransferAuction auction({kSuperAccepts, TWO_DIAMONDS, Plain(PASS), Answer(TWO_NOTRUMPS)});
    const int u = auction.table.m_profiles[NORTH_SOUTH].m_conventionCard.mUpper1NTLimit();
    EXPECT_EQ(auction.mExplain(THREE_DIAMONDS).m_type, TYPE_RETRANSFER);
    CCallInfo three = auction.mExplain(THREE_HEARTS);
    EXPECT_EQ(three.m_type, TYPE_TRANSFER_PLACED);
    EXPECT_EQ(three.m_alternatives[0].m_TP.m_max, 24 - u);
    CCallInfo four = auction.mExplain(FOUR_HEARTS);
    EXPECT_EQ(four.m_type, TYPE_TRANSFER_PLACED);
    EXPECT_EQ(four.m_alternatives[0].m_TP.m_min, 25 - u);
    ExpectEveryCallExplained(auction);
}

TEST(JacobyExplanations, ControlCuebidsAfterARaise)
{
    // 1NT - 2H - 3S: 4C shows the club ace and denies nothing; 4D denies it.
    sTransferAuction auction({kSuperAccepts, TWO_HEARTS, Plain(PASS), Answer(THREE_SPADES)});
    CCallInfo clubs = auction.mExplain(FOUR_CLUBS);
    EXPECT_EQ(clubs.m_type, TYPE_CONTROL_CUEBID);
    ASSERT_EQ(clubs.m_alternatives.size(), 1u);
    EXPECT_EQ(clubs.m_alternatives[0].m_firstRoundControl[CLUBS], KNOWLEDGE_YES);
    EXPECT_EQ(clubs.m_alternatives[0].m_firstRoundControl[DIAMONDS], KNOWLEDGE_UNKNOWN);
    CCallInfo diamonds = auction.mExplain(FOUR_DIAMONDS);
    EXPECT_EQ(diamonds.m_alternatives[0].m_firstRoundControl[CLUBS], KNOWLEDGE_NO);
    EXPECT_EQ(diamonds.m_alternatives[0].m_firstRoundControl[DIAMONDS], KNOWLEDGE_YES);

    // Without the conventional super-accepts 3NT after an unusual answer
    // carries no meaning of its own; 4NT is Blackwood.
    sTransferAuction plain({{}, TWO_HEARTS, Plain(PASS), Answer(THREE_CLUBS)});
    CBiddingSituation situation = plain.table.mAnalysed("5432.432.432.432");
    CTestMarks marks;
    EXPECT_TRUE(CJacobyInterpSituation(situation).mInterpret(THREE_NOTRUMPS, marks).m_alternatives.empty());
    EXPECT_EQ(plain.mExplain(FOUR_NOTRUMPS).m_type, TYPE_ACE_ASK);
}

}  // namespace
