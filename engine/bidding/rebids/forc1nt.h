// The Forc1NT module: "Response and Rebid After a Forcing 1NT".
//
// The two turns after a forcing or semi-forcing 1NT response to 1H or 1S: the
// opener's rebid over the 1NT (and his continuation after the Bart 2D), and
// the responder's rebid after it. The responder's hands that are no longer
// particular to the forcing 1NT go to the Constr1 chart, in the walk and in
// the explanation alike.
#pragma once

#include <string>
#include <vector>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"

class CForc1NTComputeChart : public CComputeChart {
public:
    CForc1NTComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CForc1NTInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "Forc1NT";
    CForc1NTInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// Points lost to honours in short suits: a singleton king 2, another single
// honour 1; a doubleton KQ or QJ 2, KJ, AK or another queen 1.
int ShortHonourDeduction(CFixedLenVecSuit4<int> const& holdings, CFixedLenVecSuit4<int> const& lengths);

// The Forc1NT view of an interpretation situation (analysed), with the facts
// of its intro; it owns and changes nothing.
class CForc1NTInterpSituation {
public:
    explicit CForc1NTInterpSituation(CInterpSituation const& situation) : m_situation(situation) {}

    // The opener over partner's forcing 1NT, the opener after the Bart 2D
    // (the right-hand opponent passing in both), or the responder after the
    // opener's rebid when the opponent has not bid three of the major.
    bool mSuitable(CTestMarks& marks) const;
    void mInterpIntro(CTestMarks& marks);
    // The intro, then the explanation.
    CCallInfo mInterpret(int const& call, CTestMarks& marks);
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    // The 1NT is semi-forcing, or partner is a passed hand.
    bool mMayPass() const;
    bool mCardOn(eBiddingConventionCardSlot slot) const { return m_situation.m_ourCard[slot] == IS_ON; }

    CInterpSituation const& m_situation;

    // Set by the intro.
    eSuit m_openingStrain = NO_SUIT;
    eSuit m_lastCallStrain = NO_SUIT;
    eSuit m_partnerStrain = NO_SUIT;

private:
    CCallInfo mOpenerRebid(int const& call) const;
    bool mAfterBart(int const& call, CCallInfo& info) const;
    bool mBartResponse(int const& call, CCallInfo& info) const;
    CCallInfo mResponderRebid(int const& call, CTestMarks& marks) const;
    bool mAfter2NT(int const& call, CCallInfo& info) const;
    bool mAfterJumpShift(int const& call, CCallInfo& info) const;
    bool mAfterReverse(int const& call, CCallInfo& info) const;
    bool mAfterJumpRebid(int const& call, CCallInfo& info) const;
    bool mAfterTwoHearts(int const& call, CCallInfo& info) const;
    bool mAfterSimpleRebid(int const& call, CCallInfo& info) const;
    CCallInfo mConstr1Explanation(int const& call, CTestMarks& marks) const;
};

#define FORC1NT_NODE(node) int m##node##Call(CTestMarks& marks, bool const& recordPath, std::string& path) const

// One walk of the Forc1NT flowchart for the player to call.
class CForc1NTComputeSituation : public CChartComputeSituation {
public:
    explicit CForc1NTComputeSituation(CBiddingSituation const& situation)
        : CChartComputeSituation(situation), m_view(situation)
    {
    }

    // The view's intro, then the walk from "RootNode".
    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);

    FORC1NT_NODE(RootNode);
    FORC1NT_NODE(Pass);
    FORC1NT_NODE(Dbl);
    FORC1NT_NODE(2NT);
    FORC1NT_NODE(NewFlowchart);

    // The opener's rebid, and his answer to the Bart 2D.
    FORC1NT_NODE(ResponseCheckSemiForcing);
    FORC1NT_NODE(ResponseCheckPass);
    bool mResponseCheckPassLogic(CTestMarks& marks) const;
    FORC1NT_NODE(Response1);
    FORC1NT_NODE(Response2);
    bool mResponse2Logic(CTestMarks& marks) const;
    FORC1NT_NODE(Response3);
    bool mResponse3Logic(CTestMarks& marks) const;
    FORC1NT_NODE(BartOpenerRebid2D);
    FORC1NT_NODE(NTResponse);
    FORC1NT_NODE(SixCardMajor);
    FORC1NT_NODE(FiveFourMajors);
    FORC1NT_NODE(LongerMinor);
    FORC1NT_NODE(MakeBartOpenerRebid);

    // The responder after strong rebids and with support.
    FORC1NT_NODE(RebidKestor2);
    FORC1NT_NODE(RebidKestor3);
    FORC1NT_NODE(RebidKestor4);
    FORC1NT_NODE(RebidKestor5);
    FORC1NT_NODE(RebidKestor6);
    FORC1NT_NODE(RebidKestor7);
    FORC1NT_NODE(RebidKestor8);
    FORC1NT_NODE(RebidKestorAfter2NT);
    FORC1NT_NODE(RebidKestorReverse);
    FORC1NT_NODE(RebidKestorJumpShift);
    FORC1NT_NODE(RebidKestor3NT);
    FORC1NT_NODE(RebidKestorMajorSuitSupport);
    FORC1NT_NODE(RebidKestor2HWithFit);
    FORC1NT_NODE(RebidKestor3Major);

    // The responder after simple rebids.
    FORC1NT_NODE(Rebid1);
    FORC1NT_NODE(CheckBart);
    bool mCheckBartLogic(CTestMarks& marks) const;
    FORC1NT_NODE(Rebid2);
    FORC1NT_NODE(KestorRebid3);
    FORC1NT_NODE(KestorRebid4);
    bool mKestorRebid4Logic(CTestMarks& marks) const;
    FORC1NT_NODE(RebidStrong);
    FORC1NT_NODE(RebidStrong1A);
    bool mRebidStrong1ALogic(CTestMarks& marks) const;
    FORC1NT_NODE(RebidStrong1B);
    bool mRebidStrong1BLogic(CTestMarks& marks) const;
    FORC1NT_NODE(RebidStrong1C);
    bool mRebidStrong1CLogic(CTestMarks& marks) const;
    FORC1NT_NODE(RebidStrong2);
    bool mRebidStrong2Logic(CTestMarks& marks) const;
    FORC1NT_NODE(RebidStrong3);
    bool mRebidStrong3Logic(CTestMarks& marks) const;
    FORC1NT_NODE(BidBart);
    FORC1NT_NODE(KestorMinorFit);
    FORC1NT_NODE(KestorRebid5);
    FORC1NT_NODE(RebidStrongMajorFit);
    FORC1NT_NODE(JumpBid);
    FORC1NT_NODE(RebidStrong4);

    CForc1NTInterpSituation m_view;

private:
    CBiddingSituation const& mS() const { return m_situation; }
    int mM() const { return m_view.m_openingStrain; }
    int mLen(int suit) const { return mS().m_length[suit]; }
    int mCheap(int strain) const { return mS().m_cheapestBid[strain]; }
    int mTP() const { return mS().m_TP; }
    int mHCP() const { return mS().m_HCP; }
    int mD() const { return ShortHonourDeduction(mS().m_holding, mS().m_length); }
    int mStop(int suit) const { return mS().m_stopper[suit]; }
    // The rebid (partner's last call) and the opponent's call over it.
    int mRebid() const { return mS().m_callBack2; }
    int mRho() const { return mS().m_callBack1; }
    // A candidate contract of the simulation judge.
    struct sCandidate {
        int call;
        ePlayer declarer;
        eKnowledge doubled = KNOWLEDGE_UNKNOWN;
        eKnowledge redoubled = KNOWLEDGE_UNKNOWN;
    };
    // The judge's choice among the candidates; INVALID_BID when it does not judge.
    int mJudge(CTestMarks& marks, std::vector<sCandidate> const& candidates) const;
    // 4-3-3-3, or one doubleton (no singleton) that holds more than 4 HCP,
    // or 2 to 4 HCP without the ace.
    bool mSoftDoubleton() const;
    // A suit other than the major of one card or none.
    bool mShortOutsideMajor() const;
};

#undef FORC1NT_NODE
