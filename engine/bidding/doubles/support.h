// The Support module: "Support Doubles". It chooses and explains the call of
// a player whose partner has just made a support double or redouble of his
// suit: penalties, the raises with a fit, notrump, the return to partner's
// suit, the cue bids and the hand-over of strong fits to the slam chart.
#pragma once

#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/responses/resp_common.h"

class CSupportComputeChart : public CComputeChart {
public:
    CSupportComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CSupportInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "Support";
    CSupportInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

class CSupportInterpSituation : public CResponseInterpView {
public:
    explicit CSupportInterpSituation(CInterpSituation const& situation) : CResponseInterpView(situation) {}

    // Partner's last call was a support double or redouble.
    bool mSuitable(CTestMarks&) const { return m_typeBack[1] == TYPE_SUPPORT_DOUBLE; }
    CCallInfo mInterpret(int const& call, CTestMarks& marks);
    void mInterpIntro(CTestMarks& marks);
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    // The bidder's own suit and partner's opening strain.
    eSuit m_ownSuit = NO_SUIT;
    eSuit m_partnerOpeningStrain = NO_SUIT;

    // The opponents' last calls: the right-hand one after the support
    // double, the left-hand one that partner doubled.
    int mRho() const { return m_callBack[0]; }
    int mLho() const { return m_callBack[2]; }
    int mCheapestIn(int strain) const { return m_situation.m_cheapestBid[strain]; }
};

class CSupportComputeSituation : public CResponseNodes<CSupportComputeSituation> {
public:
    explicit CSupportComputeSituation(CBiddingSituation const& situation);

    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);

#define SUPPORT_NODE(n) int m##n##Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    SUPPORT_NODE(RootNode)
    SUPPORT_NODE(SupportDoubles)
    SUPPORT_NODE(HaveFit)
    SUPPORT_NODE(NoFit)
    SUPPORT_NODE(NoFit2)
    SUPPORT_NODE(NoFit3)
    SUPPORT_NODE(MinorRebid)
    SUPPORT_NODE(NoFit4)
    SUPPORT_NODE(NoFit5)
    SUPPORT_NODE(NoFit6)
    SUPPORT_NODE(NoFit7)
    SUPPORT_NODE(NoFit8)
    SUPPORT_NODE(Penalize)
    SUPPORT_NODE(SwitchSlam)
    SUPPORT_NODE(HaveFitRebid)
    SUPPORT_NODE(OtherFit)
    SUPPORT_NODE(NTRebid)
    SUPPORT_NODE(MinorRebid2)
    SUPPORT_NODE(CueBid)
    SUPPORT_NODE(UnbidSuit)
    SUPPORT_NODE(ImperfectNTRebid)
    SUPPORT_NODE(Desperate)
    SUPPORT_NODE(Pass)
#undef SUPPORT_NODE

    bool mRootNodeLogic(CTestMarks& marks) const;
    bool mNoFitLogic(CTestMarks& marks) const;
    bool mNoFit2Logic(CTestMarks& marks) const;
    bool mNoFit7Logic(CTestMarks& marks) const;
    bool mNoFit8Logic(CTestMarks& marks) const;

    CSupportInterpSituation m_view;

private:
    CBiddingSituation const& mS() const { return m_situation; }
    int mLen(int suit) const { return m_situation.m_length[suit]; }
    int mCheapestIn(int strain) const { return m_situation.m_cheapestBid[strain]; }
    // A double where the auction allows one; otherwise partner's double
    // stands and the bidder passes.
    int mDoubleOrPass() const { return m_situation.m_doubleAllowed ? DBL : PASS; }
};
