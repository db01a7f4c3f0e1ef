// The DblResp module: "Responding to a Take-Out Double". It chooses and
// explains the advancer's call after partner doubled an opening bid (type 24)
// and the right-hand opponent called: the penalty pass, the general answers
// after a pass, an intervening bid or a redouble, the answers to a doubled
// notrump opening, the Kestor answers to a direct double of a one-suited
// opening, and the hand-over to Lebensohl after a doubled weak two-bid.
#pragma once

#include <string>

#include "engine/bidding/competitive/meaning_builder.h"
#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/responses/resp_common.h"

class CDblRespComputeChart : public CComputeChart {
public:
    CDblRespComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CDblRespInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "DblResp";
    CDblRespInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

class CDblRespInterpSituation : public CResponseInterpView {
public:
    explicit CDblRespInterpSituation(CInterpSituation const& situation) : CResponseInterpView(situation) {}

    // Partner's last call is a double of the opening (type 24).
    bool mSuitable(CTestMarks& marks) const;
    CCallInfo mInterpret(int const& call, CTestMarks& marks);
    void mInterpIntro(CTestMarks& marks);
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    // The strain of the opening bid; set by the intro.
    eSuit m_openingStrain = NO_SUIT;

    // The facts the nodes and the explanations share.
    int mOpening() const { return m_situation.m_openingBid; }
    // Partner doubled the opening bid itself.
    bool mDirect() const { return m_callBack[2] == mOpening(); }
    // The right-hand opponent's redouble of a 1C or 1D opening that their
    // side reads as support for the responder's major.
    bool mSupportRedouble() const;
    // The right-hand opponent's redouble that the chart answers as a
    // redouble (not a support redouble).
    bool mRedoubled() const;
    // Over a doubled weak two-bid, answered directly after a pass: the
    // partnership's Lebensohl, with their weak twos (and no Flannery 2D).
    bool mWeakTwoLebensohl() const;
    // The same where the opening is the opponents' only suit: also over
    // Benjamin twos and over any opening shown as weak with five cards.
    bool mKestorWeakTwoLebensohl() const;
    // Exactly one suit has been shown by the opponents.
    bool mOneOpponentsSuit() const;
    // The auction went one of a suit, Double, a raise of that suit to at
    // most 4D.
    bool mRaisedOneLevelSuit() const;
    bool mTheirCardIs(eBiddingConventionCardSlot slot, eBiddingConventionCardValue value) const
    {
        return m_situation.m_theirCard[slot] == value;
    }
    int mCheapestIn(int strain) const { return m_situation.m_cheapestBid[strain]; }
    bool mUnbid(int suit) const { return m_situation.m_unbid[suit]; }

private:
    CCallInfo mOneLevelDirect(int const& call) const;
    // The most points of an answer at the cheapest level after RHO passed.
    int mWeakAnswerLimit() const;
    // The weak answer at the cheapest level in the longest unbid suit, up to
    // `mostTP`; `m` holds what else the answer shows.
    CCallInfo mWeakAnswer(int const& call, sMeaningBuilder m, int mostTP, eType type = TYPE_NONE) const;
    CCallInfo mThreeLevelDirect(int const& call) const;
    CCallInfo mRedoubledDirect(int const& call) const;
    bool mInterferedDirect(int const& call, CCallInfo& info) const;
    CCallInfo mResponsiveDouble(int const& call) const;
    bool mAfterRedouble(int const& call, CCallInfo& info) const;
    CCallInfo mGeneral(int const& call) const;
};

class CDblRespComputeSituation : public CResponseNodes<CDblRespComputeSituation> {
public:
    explicit CDblRespComputeSituation(CBiddingSituation const& situation);

    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);

#define DBLRESP_NODE(n) int m##n##Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Root and first seams, shared leaves, the hand-over.
    DBLRESP_NODE(RootNode)
    DBLRESP_NODE(NTOrSuit)
    DBLRESP_NODE(KestorDbl1)
    DBLRESP_NODE(Kestor3Suited)
    DBLRESP_NODE(Kestor3SuitedImmediate)
    DBLRESP_NODE(1XDbl1)
    DBLRESP_NODE(Pass)
    DBLRESP_NODE(Dbl)
    DBLRESP_NODE(1NT)
    DBLRESP_NODE(2NT)
    DBLRESP_NODE(3NT)
    DBLRESP_NODE(LebenFlowchart)
    // After a pass.
    DBLRESP_NODE(1XDblPass1)
    DBLRESP_NODE(1XDblPass2)
    DBLRESP_NODE(1XDblPassForumD)
    DBLRESP_NODE(1XDblPassForumD1)
    DBLRESP_NODE(1XDblPassForumDStrong)
    DBLRESP_NODE(Old1XDblPass2)
    DBLRESP_NODE(1XDblPass3)
    DBLRESP_NODE(CueBidIfLow)
    DBLRESP_NODE(1XDblPass4)
    DBLRESP_NODE(1XDblPassForumDWeak)
    DBLRESP_NODE(1XDblPassForumDStrong1)
    DBLRESP_NODE(1XDblPassForumDStrong2)
    DBLRESP_NODE(WeakHand)
    DBLRESP_NODE(CueBid)
    DBLRESP_NODE(Major)
    DBLRESP_NODE(1XDblPass5)
    // After an intervening bid.
    DBLRESP_NODE(Intervention1)
    DBLRESP_NODE(OldIntervention1)
    DBLRESP_NODE(InterventionForumD)
    DBLRESP_NODE(OldIntervention1A)
    DBLRESP_NODE(Intervention2)
    DBLRESP_NODE(PerrowIntervention2Half)
    DBLRESP_NODE(Intervention3)
    DBLRESP_NODE(Intervention4)
    DBLRESP_NODE(KestorCheckPass)
    DBLRESP_NODE(InterventionForumD2)
    DBLRESP_NODE(InterventionJumpMajor)
    DBLRESP_NODE(PerrowInterventionMajor)
    DBLRESP_NODE(InterventionMinor)
    DBLRESP_NODE(SuitStopped)
    DBLRESP_NODE(KestorIntervention5)
    // A doubled notrump opening.
    DBLRESP_NODE(1NTDbl1)
    DBLRESP_NODE(1NTDblPass1)
    DBLRESP_NODE(1NTIntervention1)
    DBLRESP_NODE(1NTIntervention2)
    DBLRESP_NODE(1NTPerrow)
    DBLRESP_NODE(1NTIntervention3)
    DBLRESP_NODE(1NTDblPass2)
    DBLRESP_NODE(1NTIntervention4)
    // After a redouble.
    DBLRESP_NODE(Redoubled1)
    DBLRESP_NODE(Redoubled1A)
    DBLRESP_NODE(Redoubled2)
    DBLRESP_NODE(RedoubledForumD)
    // Kestor, one-level openings.
    DBLRESP_NODE(Kestor3SuitedImmediateCheckPenaltyPass)
    DBLRESP_NODE(Kestor3SuitedImmediate2)
    DBLRESP_NODE(Kestor1X3SuitedImmediate)
    DBLRESP_NODE(Kestor1X3SuitedGF)
    DBLRESP_NODE(Kestor1X3SuitedGF2)
    DBLRESP_NODE(Kestor1X3SuitedGF3)
    DBLRESP_NODE(Kestor1X3SuitedImmediate2)
    DBLRESP_NODE(Kestor1X3SuitedInvitational)
    DBLRESP_NODE(Kestor1X3SuitedInvitational2)
    DBLRESP_NODE(Kestor1X3SuitedInvitational3)
    DBLRESP_NODE(Kestor1X3SuitedInvitationalDesperate)
    DBLRESP_NODE(Kestor1X3suitedWeak)
    DBLRESP_NODE(Kestor1X3SuitedWeak2)
    DBLRESP_NODE(KestorCueBid)
    DBLRESP_NODE(KestorBid4MajorOverOpening)
    DBLRESP_NODE(Kestor1XJumpMajor)
    DBLRESP_NODE(Kestor1XMinorJump)
    DBLRESP_NODE(Kestor1XPreemptiveJump)
    DBLRESP_NODE(Kestor1X3SuitedInvitationalDesperate2)
    // Kestor, higher openings.
    DBLRESP_NODE(Kestor3SuitedImmediate3)
    DBLRESP_NODE(Kestor3SuitedImmediate4)
    DBLRESP_NODE(Kestor2X3SuitedImmediate)
    DBLRESP_NODE(Kestor3X3SuitedImmediate)
    DBLRESP_NODE(Kestor3XSuitedImmediateGF)
    DBLRESP_NODE(Kestor3XSuitedImmediateGF2)
    DBLRESP_NODE(Kestor3XSuitedImmediateGF3)
    DBLRESP_NODE(Kestor3XSuitedImmediateGF4)
    DBLRESP_NODE(Kestor3XSuitedImmediate2)
    DBLRESP_NODE(Kestor3XSuitedImmediate3)
    DBLRESP_NODE(KestorBidGame)
    DBLRESP_NODE(KestorBidFiveMinorOverOpening)
    // Kestor after interference.
    DBLRESP_NODE(Kestor3SuitedInterference)
    DBLRESP_NODE(KestorInterference2)
    DBLRESP_NODE(KestorInterferenceResponsiveDouble)
    DBLRESP_NODE(KestorInterference3)
    DBLRESP_NODE(KestorInterference4)
    DBLRESP_NODE(KestorInterference5)
    DBLRESP_NODE(KestorRedoubled)
    DBLRESP_NODE(KestorInterferenceGF)
    DBLRESP_NODE(KestorInterferenceInvitational)
    DBLRESP_NODE(KestorInterference6)
#undef DBLRESP_NODE

    bool mRootNodeLogic(CTestMarks& marks) const;
    bool m1XDblPass1Logic(CTestMarks& marks) const;
    bool mCueBidIfLowLogic(CTestMarks& marks) const;
    bool m1XDblPass4Logic(CTestMarks& marks) const;
    bool mIntervention1Logic(CTestMarks& marks) const;
    bool mKestorInterferenceResponsiveDoubleLogic(CTestMarks& marks) const;
    bool mIntervention2Logic(CTestMarks& marks) const;
    bool mPerrowIntervention2HalfLogic(CTestMarks& marks) const;
    bool mIntervention3Logic(CTestMarks& marks) const;
    bool mIntervention4Logic(CTestMarks& marks) const;
    bool mRedoubled1ALogic(CTestMarks& marks) const;
    bool mKestor3SuitedImmediateCheckPenaltyPassLogic(CTestMarks& marks) const;
    bool mKestorInterference5Logic(CTestMarks& marks) const;

    CDblRespInterpSituation m_view;

private:
    CBiddingSituation const& mS() const { return m_situation; }
    int mLen(int suit) const { return m_situation.m_length[suit]; }
    int mHCP() const { return m_situation.m_HCP; }
    int mTP() const { return m_situation.m_TP; }
    bool mUnbid(int suit) const { return m_view.mUnbid(suit); }
    int mCheapestIn(int strain) const { return m_view.mCheapestIn(strain); }
    int mLowest() const { return m_situation.m_lowestBid; }
    eSuit mOpeningSuit() const { return m_view.m_openingStrain; }
    int mStopper(int suit) const { return m_situation.m_stopper[suit]; }
    // An unbid suit of the kind with at least n cards.
    bool mUnbidWith(int suit, int n) const { return mUnbid(suit) && mLen(suit) >= n; }
    // Another suit (not the opening suit) of the kind with at least n cards.
    bool mOtherMajorWith(int n) const;
    bool mOtherMinorWith(int n) const;
    // The stopper chain of the Kestor game tests in the opening suit.
    bool mStopperChain() const;
    // The jump in a strain: its cheapest bid one level higher.
    int mJump(int strain) const { return mCheapestIn(strain) + 16; }
    // The shape count of the Kestor interference tests; `bothSteps` counts a
    // long minor's short suits even when a major was found.
    int mShapeCount(bool bothSteps) const;
    // The major and the minor of the Kestor interference leaves; NO_SUIT when
    // none qualifies.
    eSuit mInterferenceMajor() const;
    eSuit mInterferenceMinor() const;
    // Every suit the opponents have shown is stopped (the opening suit
    // doubly when the right-hand opponent raised it).
    bool mOpponentsStopped() const;
    // The major to show in the intervention leaves, and the minor.
    eSuit mInterventionMajor() const;
    eSuit mInterventionMinor() const;
    // The level a four-card suit is worth over interference.
    int mWantedLevel() const;
    // The walk of the weak answers: the cheapest bid in an unbid suit of the
    // greatest length, majors at once; 1NT with a minor and the opening suit
    // stopped when `notrumpFallback`.
    int mWeakSuitWalk(bool notrumpFallback) const;
    // The first suit in the order whose unbid holding has at least the length.
    int mFirstUnbidOf(std::initializer_list<int> order, int length) const;
};
