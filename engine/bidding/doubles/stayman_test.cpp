// The Stayman bidder's rebid after partner's answer, through the chart
// choice and the critics: which call a hand makes and by which path, and how
// the rebids are explained.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/bidding/doubles/doubles_test_auctions.h"
#include "engine/bidding/doubles/stayman.h"

namespace {

const sAgreements kSmolen{{{SMOLEN, IS_ON}}};
const sAgreements kExtended{{{RESPONSE_OF_2C_TO_1NT, EXTENDED_STAYMAN}}};
const sAgreements kSmolenMinorTransfers{
    {{SMOLEN, IS_ON}, {ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE}}};

// Partner's answer: 2D denies a major, 2H and 2S show four.
sRespCall Answer(int call)
{
    if (call == TWO_HEARTS || call == TWO_SPADES)
        return OpenerCall(call, TYPE_STAYMAN_RESPONSE, Length(call % 16, 4, 5));
    return OpenerCall(call, TYPE_STAYMAN_RESPONSE, [](CMeaning& m) {
        m.m_length[HEARTS].m_max = 3;
        m.m_length[SPADES].m_max = 3;
    });
}

// 1NT (North), pass, 2C Stayman (South), pass, the answer, then the right-
// hand opponent's call; South to rebid.
struct sStaymanAuction : sResponseAuction {
    sStaymanAuction(sAgreements const& agreements, int answer, sRespCall rho = Plain(PASS))
        : sResponseAuction(agreements)
    {
        mCalls({NotrumpOpening(), Plain(PASS), Artificial(TWO_CLUBS, TYPE_STAYMAN), Plain(PASS),
                Answer(answer), rho});
    }
};

struct sRebidCase {
    const char* what;
    sAgreements agreements;
    int answer;
    int rho;
    const char* hand;
    int call;
    std::string path;
};

void ExpectRebids(std::initializer_list<sRebidCase> cases)
{
    for (sRebidCase const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        sStaymanAuction auction(c.agreements, c.answer, Plain(c.rho));
        const sRespChoice choice = auction.mChoose(c.hand);
        EXPECT_EQ(choice.call, c.call);
        EXPECT_EQ(choice.chart, "Stayman");
        EXPECT_EQ(choice.path.substr(0, c.path.size()), c.path);
    }
}

TEST(StaymanRebid, SmolenNeedsRoomAndValues)
{
    ExpectRebids({
        {"5 spades 4 hearts", kSmolen, TWO_DIAMONDS, PASS, "AQ432.KQ32.32.32", THREE_HEARTS, "y"},
        {"5 hearts 4 spades", kSmolen, TWO_DIAMONDS, PASS, "KQ32.AQ432.32.32", THREE_SPADES, "y"},
        {"5-5 majors", kSmolen, TWO_DIAMONDS, PASS, "AQ432.KQ432.32.2", THREE_SPADES, "y"},
        {"6-4, 24 joint points", kSmolen, TWO_DIAMONDS, PASS, "KT5432.Q432.32.2", THREE_HEARTS, "y"},
        {"6-4, 23 joint points", kSmolen, TWO_DIAMONDS, PASS, "KT5432.J432.32.2", TWO_SPADES, "nnyy"},
        // Over a 3H overcall the Smolen condition fails: the game rule bids
        // the five-card spades, and doubles when 3S is gone.
        {"3H overcall", kSmolen, TWO_DIAMONDS, THREE_HEARTS, "AQ432.KQ32.32.32", THREE_SPADES, "nnnnnynn"},
        {"3S overcall", kSmolen, TWO_DIAMONDS, THREE_SPADES, "AQ432.KQ32.32.32", DBL, "nnnnnynn"},
        {"Smolen off", {}, TWO_DIAMONDS, PASS, "AQ432.KQ32.32.32", THREE_SPADES, "nnnnnynn"},
    });
}

TEST(StaymanRebid, WeakInvitationalAndGameRebids)
{
    ExpectRebids({
        {"weak, five spades", {}, TWO_DIAMONDS, PASS, "Q8432.J432.32.32", TWO_SPADES, "nnnnyy"},
        {"invitational, no fit", {}, TWO_HEARTS, PASS, "K432.Q32.K32.J32", TWO_NOTRUMPS, "nnnnnn"},
        {"invitational, long minor", {}, TWO_DIAMONDS, PASS, "K432.32.2.AJ5432", THREE_CLUBS, "nnnnnn"},
        {"game, no fit", {}, TWO_HEARTS, PASS, "KQ32.A32.K32.Q32", THREE_NOTRUMPS, "nnnnnynn"},
        {"long minor game", {}, TWO_HEARTS, PASS, "AQ32.2.KQ5432.32", THREE_DIAMONDS, "nnnnnyy"},
        // No judge at bidding level 0: the point rules settle the slam.
        {"notrump slam by the table", {}, TWO_HEARTS, PASS, "AQ32.AK2.K32.Q32", SIX_NOTRUMPS, "nnnnnyny"},
        {"quantitative 4NT", {}, TWO_HEARTS, PASS, "AQ32.AK2.Q32.J32", FOUR_NOTRUMPS, "nnnnnyny"},
    });
}

TEST(StaymanRebid, MajorFitsAndExtendedStayman)
{
    // A heart fit goes to the constructive chart, under this chart's name.
    ExpectRebids({{"heart fit", {}, TWO_HEARTS, PASS, "K32.KJ32.Q32.432", THREE_HEARTS, "nnynn"}});
    ExpectRebids({
        // Extended Stayman: the fit rule passes the two-level answer in the
        // chosen major with a joint minimum of at most 25.
        {"pass the fit", kExtended, TWO_HEARTS, PASS, "K32.Q432.J32.432", PASS, "nnyny"},
        {"raise to game", kExtended, TWO_HEARTS, PASS, "K32.KQ32.A32.432", FOUR_HEARTS, "nnyny"},
    });
}

TEST(StaymanRebid, WeakHandAfterTheEnquiryWasDoubled)
{
    // 1NT - (P) - 2C - (X) - P - (P): no five-card major, so 2D.
    sResponseAuction auction(sAgreements{});
    auction.mCalls({NotrumpOpening(), Plain(PASS), Artificial(TWO_CLUBS, TYPE_STAYMAN), Plain(DBL),
                    OpenerCall(PASS, TYPE_STAYMAN_RESPONSE), Plain(PASS)});
    const sRespChoice choice = auction.mChoose("J432.Q32.432.432");
    EXPECT_EQ(choice.call, TWO_DIAMONDS);
    EXPECT_EQ(choice.chart, "Stayman");
    EXPECT_EQ(choice.path, "nnnnyn");
}

// ---- Explanations ----

TEST(StaymanExplanations, SmolenTransfer)
{
    CCallInfo smolen = sStaymanAuction(kSmolen, TWO_DIAMONDS).mExplain(THREE_HEARTS);
    EXPECT_EQ(smolen.m_type, TYPE_SMOLEN);
    EXPECT_TRUE(smolen.m_alert);
    ASSERT_EQ(smolen.m_alternatives.size(), 1u);
    CMeaning const& m = smolen.m_alternatives[0];
    EXPECT_TRUE(m.m_strainShown[SPADES]);
    EXPECT_EQ(m.m_length[SPADES].m_min, 5);
    EXPECT_EQ(m.m_length[HEARTS].m_min, 4);
    EXPECT_EQ(m.m_TP.m_min, 26 - 15);

    // Without Smolen the same 3H is a natural five-card suit.
    CCallInfo natural = sStaymanAuction({}, TWO_DIAMONDS).mExplain(THREE_HEARTS);
    EXPECT_EQ(natural.m_type, TYPE_NEW_SUIT);
    ASSERT_FALSE(natural.m_alternatives.empty());
    for (CMeaning const& m : natural.m_alternatives) {
        EXPECT_TRUE(m.m_strainShown[HEARTS]);
        EXPECT_GE(m.m_length[HEARTS].m_min, 5);
    }
}

TEST(StaymanExplanations, NotrumpRebidsAndMajorShapes)
{
    // After 2H, 2NT has at most three hearts and four spades, on 8-10 HCP
    // or on fewer high cards with 9-11 TP ...
    CCallInfo invite = sStaymanAuction({}, TWO_HEARTS).mExplain(TWO_NOTRUMPS);
    EXPECT_EQ(invite.m_type, TYPE_NOTRUMP);
    ASSERT_EQ(invite.m_alternatives.size(), 2u);
    EXPECT_EQ(invite.m_alternatives[0].m_HCP, (sRange{8, 10}));
    EXPECT_EQ(invite.m_alternatives[1].m_TP, (sRange{9, 11}));
    for (CMeaning const& m : invite.m_alternatives) {
        EXPECT_EQ(m.m_length[HEARTS].m_max, 3);
        EXPECT_EQ(m.m_length[SPADES].m_min, 4);
    }
    // ... unless minor transfers with super-acceptance take the hands with
    // a minor: then it shows no major.
    CCallInfo noMajor = sStaymanAuction(kSmolenMinorTransfers, TWO_HEARTS).mExplain(TWO_NOTRUMPS);
    ASSERT_EQ(noMajor.m_alternatives.size(), 2u);
    EXPECT_EQ(noMajor.m_alternatives[0].m_length[SPADES].m_min, 0);

    // After 2D, 2S shows exactly four hearts and five or more spades when
    // weak (the other alternative is the invitational five-card suit).
    CCallInfo weak = sStaymanAuction({}, TWO_DIAMONDS).mExplain(TWO_SPADES);
    ASSERT_EQ(weak.m_alternatives.size(), 2u);
    EXPECT_EQ(weak.m_alternatives[0].m_length[HEARTS], (sRange{4, 4}));
    EXPECT_EQ(weak.m_alternatives[0].m_length[SPADES].m_min, 5);
    EXPECT_EQ(weak.m_alternatives[0].m_HCP.m_max, 22 - 15);

    // Gerber asks for aces, and denies no support for partner's major.
    EXPECT_EQ(sStaymanAuction({}, TWO_SPADES).mExplain(FOUR_CLUBS).m_alternatives[0].m_length[SPADES].m_max, 13);

    // The notrump slam bids drop their floor by one after an Extended
    // Stayman answer at the three level.
    EXPECT_EQ(sStaymanAuction({}, TWO_HEARTS).mExplain(SIX_NOTRUMPS).m_alternatives[0].m_HCP.m_min, 18);
    EXPECT_EQ(sStaymanAuction(kExtended, THREE_CLUBS).mExplain(SIX_NOTRUMPS).m_alternatives[0].m_HCP.m_min, 17);
}

TEST(StaymanExplanations, RebidsAreInsideTheirExplanations)
{
    // Partner's 15 HCP and the bidder's 8 make the 23 of an invitation; the
    // games and the strong minor by high cards or by total points.
    struct sCase {
        const char* what;
        int answer;
        const char* hand;
        int call;
    } const cases[] = {
        {"five hearts after 2S", TWO_SPADES, "Q32.KJ432.Q32.32", THREE_HEARTS},
        {"five hearts after 2D", TWO_DIAMONDS, "Q32.KJ432.Q32.32", TWO_HEARTS},
        {"five spades, two hearts after 2D", TWO_DIAMONDS, "KJ432.32.Q32.Q32", TWO_SPADES},
        {"raise of the hearts", TWO_HEARTS, "Q32.KJ32.Q32.J32", THREE_HEARTS},
        // Ten HCP with no five-card suit and no jack or ten to upgrade.
        {"2NT on ten HCP", TWO_SPADES, "986.A732.A6.Q963", TWO_NOTRUMPS},
        {"3NT on nine HCP and a void", TWO_DIAMONDS, "KJ32.Q432.K9843.", THREE_NOTRUMPS},
        {"six diamonds, a void in partner's hearts", TWO_HEARTS, "KJ32..Q98432.K32", THREE_DIAMONDS},
        {"game in six hearts after 2D", TWO_DIAMONDS, "K854.QJ8742.T.A6", FOUR_HEARTS},
        {"game in seven hearts on seven HCP", TWO_DIAMONDS, "AT72.QJ97654.7.3", FOUR_HEARTS},
    };
    for (sCase const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        sStaymanAuction auction({}, c.answer);
        EXPECT_EQ(auction.mCallOutsideItsExplanation(c.hand), std::make_pair(c.call, std::string()));
    }
}

TEST(StaymanExplanations, DoublesAndRedoubles)
{
    // Under Extended Stayman a redouble is unconstrained; a double, and a
    // redouble without it, carry only the call (the critic then gives them
    // the unconstrained meaning).
    auto direct = [](sAgreements const& agreements, int rho, int call) {
        sStaymanAuction auction(agreements, TWO_DIAMONDS, Plain(rho));
        CBiddingSituation situation = auction.table.mAnalysed("5432.432.432.432");
        CTestMarks marks;
        return CStaymanInterpSituation(situation).mInterpret(call, marks);
    };
    EXPECT_EQ(direct(kExtended, DBL, REDOUBLE).m_alternatives.size(), 1u);
    EXPECT_TRUE(direct({}, DBL, REDOUBLE).m_alternatives.empty());
    EXPECT_TRUE(direct(kExtended, TWO_HEARTS, DBL).m_alternatives.empty());

    for (sAgreements const& agreements : {sAgreements{}, kSmolen, kExtended}) {
        sStaymanAuction auction(agreements, TWO_DIAMONDS, Plain(TWO_HEARTS));
        ExpectEveryCallExplained(auction);
    }
}

}  // namespace
