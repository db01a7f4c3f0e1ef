// The DblRebid module: "Rebidding After a Take-Out Double". It chooses and
// explains the calls of a player whose call four back was a take-out double:
// his rebid after partner's answer (simple, systematic or a pass for
// penalty), after interference or a redouble, and the strong hands, handing
// fits at game level and forcing auctions to the constructive charts.
#pragma once

#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/responses/resp_common.h"

class CDblRebidComputeChart : public CComputeChart {
public:
    CDblRebidComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CDblRebidInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "DblRebid";
    CDblRebidInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

class CDblRebidInterpSituation : public CResponseInterpView {
public:
    explicit CDblRebidInterpSituation(CInterpSituation const& situation) : CResponseInterpView(situation) {}

    // The player's own call four back was a take-out double.
    bool mSuitable(CTestMarks& marks) const;
    CCallInfo mInterpret(int const& call, CTestMarks& marks);
    // Fills m_doubledStrain and m_oneSuitBeforeDouble.
    void mInterpIntro(CTestMarks& marks);
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    // The strain of the bid the double was made over (the opponents'
    // highest suit for a notrump bid); NO_SUIT when there is none.
    eSuit m_doubledStrain = NO_SUIT;
    // The opponents had shown one suit at most before the double.
    bool m_oneSuitBeforeDouble = true;

    int mCheapestIn(int strain) const { return m_situation.m_cheapestBid[strain]; }
    bool mUnbid(int suit) const { return m_situation.m_unbid[suit]; }
    // The bid the double was made over: the call before it, or the one two
    // further back after a double in the passing seat.
    int mDoubledBid() const { return mIsBid(m_callBack[4]) ? m_callBack[4] : m_callBack[6]; }
    // Partner's answer lies strictly between the doubled bid raised one and
    // two levels: a jump.
    bool mPartnerJumped() const;
    // The strain of the last bid was introduced by partner.
    bool mPartnersStrain() const { return m_situation.m_declarer == m_situation.m_partner; }
    // The last bid is at 4H or higher in a strain partner did not introduce.
    bool mHighAndTheirs() const { return m_situation.m_highestBid >= FOUR_HEARTS && !mPartnersStrain(); }
    // A direct double of one suit, as the tables read it.
    bool mDirectOneSuit() const;

private:
    CCallInfo mConstr1(int const& call, CTestMarks& marks) const;
    CCallInfo mTableA(int const& call, CTestMarks& marks) const;
    CCallInfo mTableB(int const& call, CTestMarks& marks) const;
    CCallInfo mTableC(int const& call, CTestMarks& marks) const;
    CCallInfo mTableD(int const& call, CTestMarks& marks) const;
    CCallInfo mTableD2(int const& call, CTestMarks& marks) const;
    CCallInfo mTableE(int const& call, CTestMarks& marks) const;
};

class CDblRebidComputeSituation : public CResponseNodes<CDblRebidComputeSituation> {
public:
    explicit CDblRebidComputeSituation(CBiddingSituation const& situation);

    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);

#define DBLREBID_NODE(n) int m##n##Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    DBLREBID_NODE(RootNode)
    DBLREBID_NODE(KestorRoot)
    DBLREBID_NODE(KestorRoot1b)
    DBLREBID_NODE(KestorRoot2)
    DBLREBID_NODE(KestorRoot3)
    DBLREBID_NODE(oldRoot)
    DBLREBID_NODE(ForcingRedirect)
    DBLREBID_NODE(NonForcing)
    DBLREBID_NODE(Constr1Flowchart)
    DBLREBID_NODE(ForcingFlowchart)
    DBLREBID_NODE(SoloFlowchart)
    DBLREBID_NODE(Pass)
    DBLREBID_NODE(Dbl)
    DBLREBID_NODE(Redoubled)
    // After partner's answer.
    DBLREBID_NODE(DblRebid0)
    DBLREBID_NODE(DblRebid1)
    DBLREBID_NODE(DblRebid2)
    DBLREBID_NODE(NoTrump1)
    DBLREBID_NODE(DblRebid3)
    DBLREBID_NODE(Kestor19OrMore2)
    DBLREBID_NODE(Kestor19OrMore3)
    DBLREBID_NODE(Kestor19OrMore4)
    DBLREBID_NODE(Kestor19OrMore5)
    DBLREBID_NODE(CheckOurContract)
    DBLREBID_NODE(KRMW1)
    DBLREBID_NODE(MajorFit)
    DBLREBID_NODE(NoTrump2)
    DBLREBID_NODE(NoTrumpBalancing)
    DBLREBID_NODE(KestorBidFiveCardSuit)
    DBLREBID_NODE(Kestor19OrMoreMinorFit)
    DBLREBID_NODE(KRMW2)
    DBLREBID_NODE(TryNewSuitInCompetition)
    // After a simple answer or interference.
    DBLREBID_NODE(Kestor2)
    DBLREBID_NODE(Kestor3)
    DBLREBID_NODE(Kestor4)
    DBLREBID_NODE(Kestor5)
    DBLREBID_NODE(KestorBigHand)
    DBLREBID_NODE(KestorBigHand2)
    DBLREBID_NODE(KestorInterference)
    DBLREBID_NODE(Kestor6)
    DBLREBID_NODE(KestorBigHandMajorFit)
    DBLREBID_NODE(KestorBigHandNT)
    DBLREBID_NODE(KestorBigHand3)
    DBLREBID_NODE(KestorInterferenceFit)
    DBLREBID_NODE(KestorInterference2)
    // After a systematic answer.
    DBLREBID_NODE(KestorSystematic)
    DBLREBID_NODE(KestorSystematic2)
    DBLREBID_NODE(KestorPartnerCueBid)
    DBLREBID_NODE(KestorPartnerCueBid2)
    DBLREBID_NODE(KestorPartnerCueBid3)
    DBLREBID_NODE(KestorPartnerCueBid4)
    DBLREBID_NODE(KestorPartnerCueBidOverBid)
    DBLREBID_NODE(KestorInvitationalJump)
    DBLREBID_NODE(KestorInvitationalSuit)
    DBLREBID_NODE(KestorInvitationalOverBid)
    DBLREBID_NODE(KestorInvitationalSuit2)
    DBLREBID_NODE(KestorInvitationalSuit3)
    DBLREBID_NODE(KestorInvitationalSuit3b)
    DBLREBID_NODE(KestorInvitationalSuit3c)
    DBLREBID_NODE(KestorInvitationalSuit4)
    DBLREBID_NODE(KestorPenaltyPass)
    DBLREBID_NODE(KestorPartnerCueBidFourCardMajor)
    DBLREBID_NODE(KestorPartnerCueBidFiveCardMinor)
    DBLREBID_NODE(KestorCheapestNTBid)
    DBLREBID_NODE(KestorPartnerCueBid5)
    DBLREBID_NODE(KestorPartnerCueBidMajorGame)
    DBLREBID_NODE(KestorInvitationalNT)
    DBLREBID_NODE(KestorInvitationalSuitMajorFit)
    DBLREBID_NODE(KestorInvitationalNoFit)
    DBLREBID_NODE(KestorInvitationalSuitCueBid)
    DBLREBID_NODE(KestorInvitationalSuitMinorFit)
    DBLREBID_NODE(KestorInvitationalSuit5)
    DBLREBID_NODE(KestorInvitationalGameRaise)
#undef DBLREBID_NODE

    bool mKestorRootLogic(CTestMarks& marks) const;
    bool mDblRebid1Logic(CTestMarks& marks) const;
    bool mDblRebid2Logic(CTestMarks& marks) const;
    bool mKestor19OrMore2Logic(CTestMarks& marks) const;
    bool mKestor19OrMore3Logic(CTestMarks& marks) const;
    bool mKestor19OrMore4Logic(CTestMarks& marks) const;
    bool mKestor19OrMore5Logic(CTestMarks& marks) const;
    bool mKRMW1Logic(CTestMarks& marks) const;
    bool mKestorBigHandLogic(CTestMarks& marks) const;
    bool mKestorBigHand2Logic(CTestMarks& marks) const;
    bool mKestorInterferenceLogic(CTestMarks& marks) const;
    bool mKestorPartnerCueBidLogic(CTestMarks& marks) const;
    bool mKestorPartnerCueBid2Logic(CTestMarks& marks) const;
    bool mKestorPartnerCueBid3Logic(CTestMarks& marks) const;
    bool mKestorInvitationalOverBidLogic(CTestMarks& marks) const;
    bool mKestorPartnerCueBidOverBidLogic(CTestMarks& marks) const;
    bool mKestorInvitationalSuit2Logic(CTestMarks& marks) const;
    bool mKestorInvitationalSuit3Logic(CTestMarks& marks) const;
    bool mKestorInvitationalSuit4Logic(CTestMarks& marks) const;

    CDblRebidInterpSituation m_view;
    // The call settled by the judgement of "KRMW1", read by "KRMW2";
    // INVALID_BID until set.
    mutable int m_judgedCall = INVALID_BID;

private:
    CBiddingSituation const& mS() const { return m_situation; }
    int mLen(int suit) const { return m_situation.m_length[suit]; }
    int mHCP() const { return m_situation.m_HCP; }
    int mTP() const { return m_situation.m_TP; }
    // The fewest cards the partnership holds in the suit, partner's answer
    // read as its first alternative in the suit it bids: a new suit
    // answered to the double counts as the four cards it chiefly shows.
    int mJoint(int suit) const;
    int mCheapestIn(int strain) const { return m_view.mCheapestIn(strain); }
    bool mUnbid(int suit) const { return m_view.mUnbid(suit); }
    int mLowest() const { return m_situation.m_lowestBid; }
    int mRho() const { return m_view.m_callBack[0]; }
    int mPartner() const { return m_view.m_callBack[1]; }
    int mLho() const { return m_view.m_callBack[2]; }
    eSuit mPartnerStrain() const { return CResponseInterpView::StrainOf(mPartner()); }
    // A double where the auction allows one, otherwise Pass.
    int mDoubleOrPass() const { return m_situation.m_doubleAllowed ? DBL : PASS; }
    // The left-hand opponent redoubled and partner and the right-hand
    // opponent passed.
    bool mRedoubledAndPassed() const { return mLho() == REDOUBLE && mPartner() == PASS && mRho() == PASS; }
    // Every suit the opponents have shown holds a stopper of the grade.
    bool mTheirSuitsStopped(int grade) const;
};
