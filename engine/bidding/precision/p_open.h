// The POpen module: "Deciding on an Opening Bid (Precision)".
//
// The opening bid of a Precision partnership, and the explanation of any
// opening it makes: 3NT on a solid minor, Namyats or four of a long major,
// notrump and the strong 1C on balanced hands, 1C on 16 HCP or more, a
// five-card major, the three-suited 2D, the club-showing 2C, the catch-all
// 1D (which may be short), weak twos in a major and preempts. Asked before
// every opening chart of the other systems; it hands nothing over.
#pragma once

#include <string>

#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/opening/opening_family.h"

class CPOpenComputeChart : public CComputeChart {
public:
    CPOpenComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CPOpenInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "POpen";
    CPOpenInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// The POpen view of the situation of a call made while nobody has opened.
class CPOpenInterpSituation : public COpeningFamilyInterpSituation {
public:
    explicit CPOpenInterpSituation(CInterpSituation const& situation) : COpeningFamilyInterpSituation(situation) {}

    // The own card plays Precision and every call so far is a pass.
    bool mSuitable(CTestMarks& marks) const;
    CCallInfo mInterpret(int const& call, CTestMarks& marks) const { return mDoInterp(call, marks); }
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

private:
    CCallInfo mOneDiamond() const;
    CCallInfo mTwoClubs() const;
    CCallInfo mTwoDiamonds() const;
    CCallInfo mThreeNotrump() const;
    CCallInfo mFourOfASuit(int const& call) const;
};

#define P_OPEN_NODE(node) int m##node##Call(CTestMarks& marks, bool const& recordPath, std::string& path) const

// One walk of the POpen flowchart for the player to open.
class CPOpenComputeSituation : public COpeningFamilyComputeSituation {
public:
    explicit CPOpenComputeSituation(CBiddingSituation const& situation)
        : COpeningFamilyComputeSituation(situation), m_view(situation)
    {
    }

    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path) const
    {
        return mRootNodeCall(marks, recordPath, path);
    }

    P_OPEN_NODE(RootNode);
    bool mRootNodeLogic(CTestMarks& marks) const;
    P_OPEN_NODE(CheckNamyats);
    bool mCheckNamyatsLogic(CTestMarks& marks) const;
    P_OPEN_NODE(oldRoot);
    bool moldRootLogic(CTestMarks& marks) const;
    P_OPEN_NODE(balancedHand);
    P_OPEN_NODE(unbalancedHand);
    P_OPEN_NODE(lessThan16HCP);
    bool mlessThan16HCPLogic(CTestMarks& marks) const;
    P_OPEN_NODE(normalOpening);
    bool mnormalOpeningLogic(CTestMarks& marks) const;
    P_OPEN_NODE(tryPrecision2D);
    bool mtryPrecision2DLogic(CTestMarks& marks) const;
    P_OPEN_NODE(preempt1);
    P_OPEN_NODE(preempt2);
    P_OPEN_NODE(weakTwo1);
    bool mweakTwo1Logic(CTestMarks& marks) const;

    P_OPEN_NODE(3NT);
    P_OPEN_NODE(1C);
    P_OPEN_NODE(Pass);
    P_OPEN_NODE(precisionOpeningOneOfAMajor);
    P_OPEN_NODE(precisionTwoDiamonds);
    P_OPEN_NODE(tryPrecision2C);
    P_OPEN_NODE(openingBalancedHand);
    P_OPEN_NODE(NamyatsBid);
    P_OPEN_NODE(preempt3);
    P_OPEN_NODE(preempt4);
    P_OPEN_NODE(weakTwo2);

    CPOpenInterpSituation m_view;

private:
    // The rule that opens a balanced hand, by the card's notrump ranges.
    int mBalancedOpening() const;
};

#undef P_OPEN_NODE
