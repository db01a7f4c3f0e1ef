// The PInter module: "Responding to a Precision 1C Opening after Interference".
//
// Responder's first call when partner opened the strong 1C and the
// right-hand opponent doubled or bid. A pass with 0 to 4 HCP; 5 to 8 HCP
// shown by 1D or Redouble over a double, or by Double (or, with 8 HCP and a
// long suit, the suit) over a bid; 9 or more forcing to game by a long suit,
// notrump with a stopper, a cue bid or Double. It hands nothing over.
#pragma once

#include <string>

#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/responses/resp_common.h"

class CPInterComputeChart : public CComputeChart {
public:
    CPInterComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CPInterInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "PInter";
    CPInterInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// The PInter view of the situation of responder's first call.
class CPInterInterpSituation : public CResponseInterpView {
public:
    explicit CPInterInterpSituation(CInterpSituation const& situation) : CResponseInterpView(situation) {}

    // Partner's strong 1C, then a double or a bid by the right-hand opponent.
    bool mSuitable(CTestMarks& marks) const;
    CCallInfo mInterpret(int const& call, CTestMarks& marks) const { return mDoInterp(call, marks); }
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;
};

// One walk of the PInter flowchart for the responder.
class CPInterComputeSituation : public CResponseNodes<CPInterComputeSituation> {
public:
    explicit CPInterComputeSituation(CBiddingSituation const& situation)
        : CResponseNodes<CPInterComputeSituation>(situation), m_view(situation)
    {
    }

    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path) const
    {
        return mRootNodeCall(marks, recordPath, path);
    }

    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mnotGameForcingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mfiveToEightCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mgameForcingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    int mPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mfiveToEightWithRHODoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mfiveToEightWithoutRHODoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mgameForcingBalancedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mgameForcingUnbalancedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    CPInterInterpSituation m_view;

private:
    CBiddingSituation const& mS() const { return m_situation; }
    int mCheapest(int strain) const { return mS().m_cheapestBid[strain]; }
};
