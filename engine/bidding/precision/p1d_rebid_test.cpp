// The opener's rebid after a Precision 1D: which auctions the module takes,
// the calls its nodes choose through the real chooser and critic (with the
// hand-overs to OpenRbd, Solo and Constr1), and the explanations.
#include <random>
#include <vector>

#include "engine/bidding/precision/p1d_rebid.h"
#include "engine/bidding/precision/precision_test_fixture.h"

namespace {

const tSlotValues kPrecision{{ONE_NT_OPENING_RANGE, ONE_NT_15_17}, {SUPPORT_DOUBLES, IS_ON}};

// North opens a Precision 1D; the other calls follow.
std::vector<sRespCall> Opened(std::vector<sRespCall> const& rest)
{
    std::vector<sRespCall> calls{Opening(ONE_DIAMOND, 2, {11, 15})};
    calls.insert(calls.end(), rest.begin(), rest.end());
    return calls;
}

// ... both sides playing the system with the agreements.
struct After : sPrecisionAuction {
    explicit After(std::vector<sRespCall> const& rest, tSlotValues const& ours = kPrecision,
                   eBiddingConventionCardValue system = PRECISION)
        : sPrecisionAuction(Opened(rest), ours, system, system)
    {
    }
};

// Partner's one-level major promising four cards.
sRespCall FourCardMajor(int call)
{
    return {call, 0, [=](CMeaning& m) {
                m.m_length[static_cast<eSuit>(call % 16)] = sRange{4, 13};
                m.m_TP = sRange{8, 15};
            }};
}

// Every case is played with the agreements above.
void ExpectCalls(std::vector<sPrecisionCase> cases)
{
    for (sPrecisionCase& c : cases) c.ours = kPrecision;
    ExpectPrecisionCalls<After>(cases, "P1DRebid");
}

}  // namespace

TEST(P1DRebidSuitability, TheOpenersSecondTurnBelowTwoNotrump)
{
    ExpectSuitability<After>(
        {
            {"1D - 2S", {{PASS}, {TWO_SPADES}, {PASS}}, PRECISION, true},
            {"1D - 2NT", {{PASS}, {TWO_NOTRUMPS}, {PASS}}, PRECISION, false},
            {"1D (1S) pass (2S)", {{ONE_SPADE}, {PASS}, {TWO_SPADES}}, PRECISION, true},
            {"another system", {{PASS}, {ONE_HEART}, {PASS}}, SAYC, false},
        },
        "K2.AQ84.KJ84.Q32", ViewSuitable<CP1DRebidInterpSituation>);
    // An opening of 1D that was not typed as an opening is not the Precision 1D.
    sPrecisionAuction auction({{ONE_DIAMOND}, {PASS}, {ONE_HEART}, {PASS}}, {}, PRECISION, PRECISION);
    EXPECT_FALSE(ViewSuitable<CP1DRebidInterpSituation>(auction.table.mAnalysed("K2.AQ84.KJ84.Q32")));
}

TEST(P1DRebidCompute, QuietAuctions)
{
    const std::vector<sRespCall> oneHeart{{PASS}, FourCardMajor(ONE_HEART), {PASS}};
    const std::vector<sRespCall> oneSpade{{PASS}, FourCardMajor(ONE_SPADE), {PASS}};
    const std::vector<sRespCall> oneNotrump{{PASS}, {ONE_NOTRUMP}, {PASS}};
    ExpectCalls({
        {"four hearts, 14 HCP: the single raise", oneHeart, "K2.AQ84.KJ84.J32", TWO_HEARTS, "ny"},
        {"four hearts, 15 HCP: the jump raise", oneHeart, "K2.AQ84.KJ84.Q32", THREE_HEARTS, "ny"},
        {"four spades over 1H", oneHeart, "KQ84.4.KJ84.Q532", ONE_SPADE, "ny"},
        {"singleton spade, 4-4-4, 15 HCP: 2C", oneSpade, "2.AQ84.KQ84.KJ32", TWO_CLUBS, "ny"},
        {"singleton spade, five diamonds, 15 HCP: 2H", oneSpade, "2.AQ84.KQ843.A32", TWO_HEARTS, "ny"},
        {"balanced over 1H: 1NT", oneHeart, "K32.Q84.KJ84.Q32", ONE_NOTRUMP, "ny"},
        {"5-4-2-2 passes 1NT", oneNotrump, "K2.Q2.AQ843.KJ32", PASS, "nnyn"},
        {"singleton spade, 5-4 minors, 15 HCP: 3C", oneNotrump, "2.K84.AQ843.AQ32", THREE_CLUBS, "nnyyy"},
        {"the same shape, 12 HCP: 2C", oneNotrump, "2.K84.AQ843.K432", TWO_CLUBS, "nnyyn"},
        {"2C with a balanced hand: 2NT", {{PASS}, {TWO_CLUBS}, {PASS}}, "K2.Q82.AQ843.K32", TWO_NOTRUMPS, "nnnn"},
        {"2C with four clubs: 3C", {{PASS}, {TWO_CLUBS}, {PASS}}, "K2.Q82.AQ84.K432", THREE_CLUBS, "nnnn"},
    });
}

TEST(P1DRebidCompute, HandOvers)
{
    ExpectCalls({
        {"partner's 2D goes to OpenRbd", {{PASS}, {TWO_DIAMONDS}, {PASS}}, "K2.Q82.AQ843.K32", 0, "nnny", true},
        {"partner's 2S goes to OpenRbd", {{PASS}, {TWO_SPADES}, {PASS}}, "K2.Q82.AQ843.K32", 0, "nnny", true},
        {"partner passed over the overcall: Solo", {{PASS}, {PASS}, {ONE_SPADE}}, "K2.Q82.AQ843.K32", 0, "yyy",
         true},
        {"partner doubled: OpenRbd", {{ONE_SPADE}, {DBL}, {PASS}}, "K2.Q82.AQ843.K32", 0, "yyn", true},
        {"2C over LHO's double jumps: Constr1", {{DBL}, {TWO_CLUBS}, {PASS}}, "K2.Q82.AQ843.K32", 0, "ynnny",
         true},
        {"2S over 1H after RHO's raise: OpenRbd", {{ONE_HEART}, {TWO_SPADES}, {TWO_HEARTS}}, "K2.Q82.AQ843.K32", 0,
         "ynynn", true},
    });
}

TEST(P1DRebidCompute, CompetitiveAuctions)
{
    const std::vector<sRespCall> oneHeart{{PASS}, FourCardMajor(ONE_HEART)};
    auto withRho = [&](sRespCall rho) {
        std::vector<sRespCall> calls = oneHeart;
        calls.push_back(rho);
        return calls;
    };
    ExpectCalls({
        {"three hearts after RHO's double: support redouble", withRho({DBL}), "K32.Q84.KJ84.Q32", REDOUBLE, "ynyyy"},
        {"three hearts after RHO's 1S: support double", withRho({ONE_SPADE}), "K32.Q84.KJ84.Q32", DBL, "ynyyy"},
        {"over RHO's 2S the support double is off", withRho({TWO_SPADES}), "K32.Q84.KJ84.Q32", PASS, "ynyyn"},
        {"four hearts, 17 HCP over RHO's 2S with a singleton: game", withRho({TWO_SPADES}), "2.KQ84.AQ84.AJ32",
         FOUR_HEARTS, "ynyyn"},
        {"four hearts, 17 HCP over RHO's 2NT: the cheapest raise", withRho({TWO_NOTRUMPS}), "A2.KQ84.AQ84.Q32",
         THREE_HEARTS, "ynyyn"},
        {"four hearts, 17 HCP over RHO's 3NT: the cheapest raise", withRho({THREE_NOTRUMPS}), "A2.KQ84.AQ84.Q32",
         FOUR_HEARTS, "ynyyn"},
        {"1D (1H) 2C: partner2C with four clubs", {{ONE_HEART}, {TWO_CLUBS}, {PASS}}, "K2.Q82.AQ84.K432",
         THREE_CLUBS, "ynnnnyy"},
        {"1D (1S) 2H: three hearts raise", {{ONE_SPADE}, {TWO_HEARTS}, {PASS}}, "82.Q84.AQ84.K432", THREE_HEARTS,
         "ynnnnn"},
        {"1D (1S) 2H: a spade stopper and a doubleton heart", {{ONE_SPADE}, {TWO_HEARTS}, {PASS}},
         "KJ32.84.AQ84.Q32", TWO_NOTRUMPS, "ynnnnn"},
        {"1D (1S) 1NT: balanced passes", {{ONE_SPADE}, {ONE_NOTRUMP}, {PASS}}, "K2.Q84.AQ84.K432", PASS, "ynnyyn"},
        {"1D (X) 1H: three hearts, the cheapest raise", {{DBL}, {ONE_HEART}, {PASS}}, "K32.Q84.AJ84.Q32",
         TWO_HEARTS, "ynnyn"},
        {"1D P 2C (2S): a spade stopper and three spades", {{PASS}, {TWO_CLUBS}, {TWO_SPADES}}, "KJ2.Q843.AQ84.Q2",
         TWO_NOTRUMPS, "ynyny"},
        {"1D P 2C (3H), 12 HCP: pass", {{PASS}, {TWO_CLUBS}, {THREE_HEARTS}}, "K2.984.AQ84.QJ32", PASS,
         "ynyny"},
        {"1D P 2C (3S), 15 HCP, two clubs: double", {{PASS}, {TWO_CLUBS}, {THREE_SPADES}}, "K2.A842.AQ84.QJ2",
         DBL, "ynyny"},
    });
}

// Over a notrump bid of the opponents no rule looks for a length or a
// stopper in the notrump strain: every hand gets a legal call from the
// module itself.
TEST(P1DRebidCompute, NotrumpInterventionNeverFailsAChoice)
{
    const std::vector<std::vector<sRespCall>> auctions{
        {{ONE_NOTRUMP}, {TWO_HEARTS}, {PASS}},
        {{ONE_NOTRUMP}, {TWO_SPADES}, {PASS}},
        {{ONE_NOTRUMP}, {TWO_CLUBS}, {PASS}},
        {{PASS}, FourCardMajor(ONE_HEART), {TWO_NOTRUMPS}},
        {{PASS}, FourCardMajor(ONE_SPADE), {THREE_NOTRUMPS}},
        {{DBL}, {REDOUBLE}, {TWO_NOTRUMPS}},
        {{PASS}, {TWO_CLUBS}, {TWO_NOTRUMPS}},
    };
    std::mt19937 random(46);
    for (auto const& calls : auctions) {
        for (int deal = 0; deal < 60; ++deal) {
            const std::string hand = RandomHand(random);
            SCOPED_TRACE(hand);
            After auction(calls);
            sRespChoice choice;
            EXPECT_NO_THROW(choice = auction.mChoose(hand.c_str()));
            EXPECT_EQ(choice.chart, "P1DRebid");
        }
    }
}

TEST(P1DRebidExplain, TheOpenersRebids)
{
    const std::vector<sRespCall> oneHeart{{PASS}, FourCardMajor(ONE_HEART), {PASS}};
    {
        SCOPED_TRACE("1NT with a strong notrump range: 11-14");
        const CCallInfo info = After(oneHeart).mExplain(ONE_NOTRUMP);
        EXPECT_EQ(Only(info).m_HCP, (sRange{11, 14}));
        EXPECT_EQ(Only(info).m_TP, (sRange{11, 15}));
        EXPECT_FALSE(info.m_alert);
    }
    {
        SCOPED_TRACE("1NT with a 12-14 notrump range: 15-16, alerted");
        const tSlotValues weak{{ONE_NT_OPENING_RANGE, ONE_NT_12_14}};
        const CCallInfo info = After(oneHeart, weak).mExplain(ONE_NOTRUMP);
        EXPECT_EQ(Only(info).m_HCP, (sRange{15, 16}));
        EXPECT_EQ(Only(info).m_TP, (sRange{15, 17}));
        EXPECT_TRUE(info.m_alert);
    }
    {
        SCOPED_TRACE("the jump raise: 14+ HCP, 16-17 TP, four hearts");
        const CMeaning m = Only(After(oneHeart).mExplain(THREE_HEARTS));
        EXPECT_EQ(m.m_TP, (sRange{16, 17}));
        EXPECT_EQ(m.m_HCP.m_min, 14);
        EXPECT_EQ(m.m_length[HEARTS].m_min, 4);
        EXPECT_TRUE(m.m_strainShown[HEARTS]);
    }
    {
        SCOPED_TRACE("2H over 1S: hearts and five diamonds, 14-15 HCP");
        const CMeaning m = Only(After({{PASS}, FourCardMajor(ONE_SPADE), {PASS}}).mExplain(TWO_HEARTS));
        EXPECT_EQ(m.m_HCP, (sRange{14, 15}));
        EXPECT_EQ(m.m_length[DIAMONDS].m_min, 5);
        EXPECT_EQ(m.m_length[HEARTS].m_min, 4);
    }
    {
        SCOPED_TRACE("the support double");
        const CCallInfo info = After({{PASS}, FourCardMajor(ONE_HEART), {ONE_SPADE}}).mExplain(DBL);
        EXPECT_EQ(info.m_type, TYPE_SUPPORT_DOUBLE);
        EXPECT_EQ(info.m_convention, 149);
        EXPECT_TRUE(info.m_alert);
        EXPECT_TRUE(info.m_forcing);
        EXPECT_EQ(Only(info).m_length[HEARTS], (sRange{3, 3}));
    }
    {
        SCOPED_TRACE("the support redouble");
        const CCallInfo info = After({{PASS}, FourCardMajor(ONE_HEART), {DBL}}).mExplain(REDOUBLE);
        EXPECT_EQ(info.m_convention, 150);
        EXPECT_EQ(Only(info).m_length[HEARTS], (sRange{3, 3}));
    }
    {
        SCOPED_TRACE("the cue bid over partner's 2H: game forcing");
        const CCallInfo info = After({{ONE_SPADE}, {TWO_HEARTS}, {PASS}}).mExplain(TWO_SPADES);
        EXPECT_TRUE(info.m_gameForcing);
        EXPECT_EQ(Only(info).m_HCP.m_min, 15);
        EXPECT_EQ(Only(info).m_length[HEARTS].m_max, 2);
    }
    {
        SCOPED_TRACE("after partner's double the opening's strength still bounds OpenRbd's meaning");
        const CCallInfo info = After({{ONE_SPADE}, {DBL}, {PASS}}).mExplain(TWO_DIAMONDS);
        for (CMeaning const& m : info.m_alternatives) EXPECT_LE(m.m_TP.m_max, 17);
    }
}

// A notrump rebid over partner's 1NT shows no length in notrump, and
// opener's double after partner's redouble shows no strain.
TEST(P1DRebidExplain, CallsWithoutASuitAreExplained)
{
    {
        const CCallInfo info = After({{PASS}, {ONE_NOTRUMP}, {PASS}}).mExplain(TWO_NOTRUMPS);
        EXPECT_TRUE(Only(info).m_strainShown[NOTRUMP]);
        EXPECT_EQ(Only(info).m_length[DIAMONDS].m_min, 5);
    }
    {
        const CCallInfo info = After({{DBL}, {REDOUBLE}, {ONE_SPADE}}).mExplain(DBL);
        EXPECT_EQ(info.m_type, TYPE_NONE);
        EXPECT_LE(Only(info).m_TP.m_max, 17);
    }
}

TEST(P1DRebidExplain, EveryLegalCallIsExplained)
{
    const std::vector<std::vector<sRespCall>> auctions{
        {{PASS}, FourCardMajor(ONE_HEART), {PASS}},  {{PASS}, FourCardMajor(ONE_SPADE), {ONE_NOTRUMP}},
        {{PASS}, {ONE_NOTRUMP}, {PASS}},             {{PASS}, {TWO_CLUBS}, {PASS}},
        {{ONE_HEART}, {TWO_SPADES}, {PASS}},         {{ONE_NOTRUMP}, {TWO_HEARTS}, {PASS}},
        {{DBL}, {REDOUBLE}, {ONE_SPADE}},            {{DBL}, {REDOUBLE}, {PASS}},
        {{PASS}, {PASS}, {ONE_SPADE}},               {{ONE_SPADE}, {DBL}, {PASS}},
        {{PASS}, {TWO_CLUBS}, {DBL}},                {{ONE_HEART}, {ONE_NOTRUMP}, {PASS}},
    };
    for (auto const& calls : auctions) {
        After auction(calls);
        ExpectEveryCallExplained(auction);
    }
}
