// The PPos module: "Opener's Rebid after a Precision 1C Positive Response".
//
// The strong-club opener's first rebid after partner's positive suit response
// (1H, 1S, 2C or 2D). The auction is game forcing. Without interference the
// opener shows a balanced hand by notrump graded by strength, raises (the
// raise is the trump ask when the card plays it) or bids his own long suit;
// with interference he shows a stopper, support or a suit, doubles or cue-bids.
#pragma once

#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/precision/opener_rebid_view.h"
#include "engine/bidding/responses/resp_common.h"

class CPPosComputeChart : public CComputeChart {
public:
    CPPosComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CPPosInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "PPos";
    CPPosInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// The module's view of an interpretation situation (analysed).
class CPPosInterpSituation : public COpenerRebidView<CPPosInterpSituation> {
public:
    explicit CPPosInterpSituation(CInterpSituation const& situation) : COpenerRebidView(situation) {}

    // The own 1C opening four calls back, partner's positive suit response
    // since, and the strong-club card.
    bool mSuitable(CTestMarks& marks) const;
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;


protected:
    // An opponent's last call is not a pass.
    bool mInCompetition() const { return m_callBack[0] != PASS || m_callBack[2] != PASS; }
    bool mGammaOn() const { return mCardIs(GAMMA_TRUMP_ASK, IS_ON); }

private:
    CCallInfo mUncontested(int const& call) const;
    CCallInfo mContested(int const& call) const;
    // The notrump ranges of the uncontested rebids, by the card's 1NT range.
    void mNotrumpRange(int const& call, CMeaning& meaning) const;
};

// One walk of the PPos chart for the opener.
class CPPosComputeSituation : public CPPosInterpSituation,
                              public CResponseNodes<CPPosComputeSituation>,
                              public COpenerRebidHand {
public:
    explicit CPPosComputeSituation(CBiddingSituation const& situation);

    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);

    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mnoCompetitionCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mnoCompetitionLogic(CTestMarks& marks) const;
    int mnoCompetitionBalancedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mnoCompetitionUnbalancedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mnoCompetitionUnbalanced2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mnoCompetitionUnbalanced3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mnoCompetitionUnbalanced3Logic(CTestMarks& marks) const;
    int mnoCompetitionUnbalanced4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mtrumpSupportCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int munbidFiveCardSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mcompetitionCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mcompetitionLogic(CTestMarks& marks) const;
    int mbalancedInCompetitionCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mbalancedInCompetitionLogic(CTestMarks& marks) const;
    int mbalancedWithStopperCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mbalancedInCompetition2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int munbalancedInCompetitionCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

private:
    int mLenP() const { return mLen(m_partnerStrain); }
    bool mPMajor() const { return IsMajor(m_partnerStrain); }
    // ... when one is left and it is at most the bid given.
    bool mCheapAtMost(int strain, int bid) const { return mCheap(strain) != 0 && mCheap(strain) <= bid; }
    // No five-card major, no singleton or void, at most one doubleton.
    bool mNotrumpShape() const;
    // A double of the right-hand opponent's call, or Pass where doubling is not allowed.
    int mDoubleOrPass() const { return mLegalOr(DBL, PASS); }
};
