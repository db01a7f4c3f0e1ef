// The PResp module: "Responding to a Precision 1C Opening Bid".
//
// Responder's first call after partner's strong 1C when the right-hand
// opponent passed: the negative 1D, a positive five-card suit, notrump by
// strength, a 4-4-4-1 hand by the card's treatment, a weak six-card major at
// the two level or a good seven-card suit at the three level, or a pass with
// long clubs and nothing else. It hands nothing over.
#pragma once

#include <string>

#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/responses/resp_common.h"

class CPRespComputeChart : public CComputeChart {
public:
    CPRespComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CPRespInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "PResp";
    CPRespInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// The PResp view of the situation of responder's first call.
class CPRespInterpSituation : public CResponseInterpView {
public:
    explicit CPRespInterpSituation(CInterpSituation const& situation) : CResponseInterpView(situation) {}

    // Partner's strong 1C, then the right-hand opponent's pass.
    bool mSuitable(CTestMarks& marks) const;
    CCallInfo mInterpret(int const& call, CTestMarks& marks) const { return mDoInterp(call, marks); }
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    // The card's treatment of 4-4-4-1 positives.
    bool mUnusualPositive() const { return mCardIs(FOUR_FOUR_FOUR_ONE, UNUSUAL_POSITIVE); }
    bool mImpossibleNegative() const { return mCardIs(FOUR_FOUR_FOUR_ONE, IMPOSSIBLE_NEGATIVE_TWO_NT); }
};

// One walk of the PResp flowchart for the responder.
class CPRespComputeSituation : public CResponseNodes<CPRespComputeSituation> {
public:
    explicit CPRespComputeSituation(CBiddingSituation const& situation)
        : CResponseNodes<CPRespComputeSituation>(situation), m_view(situation)
    {
    }

    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path) const
    {
        return mRootNodeCall(marks, recordPath, path);
    }

    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mpositiveResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mpositiveResponse2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mpositiveBalancedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mimpossibleNegativeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mnegativeResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    int mpositiveResponseFiveCardSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mstandardNTResponsesCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mpositiveBalanced2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int munusualPositiveCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mimpossibleNegative2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int msevenCardSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mnegativeResponse2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    CPRespInterpSituation m_view;

private:
    CBiddingSituation const& mS() const { return m_situation; }
    // A suit good enough to show on a weak hand: the ace or the king, or the
    // queen with the jack.
    bool mGoodSuit(int suit) const;
};
