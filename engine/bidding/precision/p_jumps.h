// The PJumps module: "Opener's Rebid after a Precision 1C Jump Response".
//
// The strong-club opener's rebid after partner's jump response with both
// opponents passing: a weak jump shift or preempt (six cards at the two
// level, seven at the three level), or an unusual positive naming the
// singleton of a 4-4-4-1 hand. Over a weak jump the opener raises to game or
// slam by his controls and trump honours, passes a misfit, bids notrump or
// his own suit; over an unusual positive he names a fit or bids notrump.
#pragma once

#include <string>
#include "engine/bidding/precision/precision_types.h"

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/precision/opener_rebid_view.h"
#include "engine/bidding/responses/resp_common.h"

class CPJumpsComputeChart : public CComputeChart {
public:
    CPJumpsComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CPJumpsInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "PJumps";
    CPJumpsInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// The module's view of an interpretation situation (analysed).
class CPJumpsInterpSituation : public COpenerRebidView<CPJumpsInterpSituation> {
public:
    explicit CPJumpsInterpSituation(CInterpSituation const& situation) : COpenerRebidView(situation) {}

    // The own 1C opening four calls back, partner's jump (2H to 3S) since,
    // both opponents passing, and the strong-club card.
    bool mSuitable(CTestMarks& marks) const;
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;


protected:
    bool mUnusualPositive() const { return m_typeBack[1] == TYPE_UNUSUAL_POSITIVE; }

private:
    CCallInfo mAfterUnusualPositive(int const& call) const;
    CCallInfo mAfterTwoLevelJump(int const& call) const;
    CCallInfo mAfterThreeLevelJump(int const& call) const;
};

// One walk of the PJumps chart for the opener.
class CPJumpsComputeSituation : public CPJumpsInterpSituation,
                                public CResponseNodes<CPJumpsComputeSituation>,
                                public COpenerRebidHand {
public:
    explicit CPJumpsComputeSituation(CBiddingSituation const& situation);

    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);

    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int munusualPositiveCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool munusualPositiveLogic(CTestMarks& marks) const;
    int munusualPositive2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool munusualPositive2Logic(CTestMarks& marks) const;
    int munusualPositive3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int munusualPositiveMajorFitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int munusualPositiveMinorFitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakJumpShiftCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakJumpShiftTwoLevelCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakJumpShiftThreeLevelCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWJS_TwoLevelWithSupportCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWJS_TwoLevelWithoutSupportCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mWJS_TwoLevelWithoutSupportLogic(CTestMarks& marks) const;
    int mWJS_TwoLevelWithoutSupport2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWJS_ThreeLevelWithSupportCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWJS_ThreeLevelWithoutSupportCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWJS_ThreeMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWJS_ThreeMinorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // The side-suit value V: controls and shortness outside partner's suit.
    int mSideValue() const;
    // The ace, king and queen held in partner's suit.
    int mTopHonours() const;

private:
    int mLenP() const { return mLen(m_partnerStrain); }
    int mJoint(int suit) const { return mS().m_combinedLength[suit].m_min; }
    // Game in the suit: four of a major, five of a minor.
    int mGame(eSuit suit) const;
    // Bid at the level in partner's strain, when it is still legal.
    int mP(int level) const;
    // The trump value of partner's suit: by how many of its top honours the
    // opener holds, with the ace alone above the king or queen alone.
    int mTrumpValue(int two, int ace, int kingOrQueen, int none) const;
};
