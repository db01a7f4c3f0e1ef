// The PDefense module: "Defending against a Precision Opening".
//
// The partnership's defence when the opponents play Precision, whatever the
// defenders' own system: the call directly over a Precision 1C, 2C or 2D
// opening, and the advancer's answer to one of the conventional calls of
// that defence (type 115): Double of 1C (both majors), 1NT over 1C (both
// minors), Double of 2D (strong, with diamonds) and 3C over 2D (weak, with
// diamonds). The module hands over to no other chart.
#pragma once

#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/responses/resp_common.h"

class CPDefenseComputeChart : public CComputeChart {
public:
    CPDefenseComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CPDefenseInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "PDefense";
    CPDefenseInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// The PDefense view of an interpretation situation; it owns and changes nothing.
class CPDefenseInterpSituation {
public:
    explicit CPDefenseInterpSituation(CInterpSituation const& situation) : m_situation(situation) {}

    // The opponents play Precision and either the right-hand opponent has
    // just opened 1C, 2C or 2D, or partner's last call was one of the
    // conventional calls of the defence.
    bool mSuitable(CTestMarks& marks) const;
    CCallInfo mInterpret(int const& call, CTestMarks& marks) const { return mDoInterp(call, marks); }
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    CInterpSituation const& m_situation;

private:
    // More than two calls made and partner's last call is conventional.
    bool mAdvancing() const;
    CCallInfo mOvercall(int const& call) const;
    CCallInfo mAdvance(int const& call) const;
};

#define PDEFENSE_NODE(node) int m##node##Call(CTestMarks& marks, bool const& recordPath, std::string& path) const

// One walk of the PDefense flowchart for the player to call.
class CPDefenseComputeSituation : public CResponseNodes<CPDefenseComputeSituation> {
public:
    explicit CPDefenseComputeSituation(CBiddingSituation const& situation) : CResponseNodes(situation) {}

    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path) const
    {
        return mRootNodeCall(marks, recordPath, path);
    }

    PDEFENSE_NODE(RootNode);
    PDEFENSE_NODE(RHO_just_bid);

    // Over 1C.
    PDEFENSE_NODE(RHO_1C);
    bool mRHO_1CLogic(CTestMarks& marks) const;
    PDEFENSE_NODE(1C_convention);
    PDEFENSE_NODE(standard_1C);
    PDEFENSE_NODE(1C_preempt);
    PDEFENSE_NODE(1C_preempt_6card);
    bool m1C_preempt_6cardLogic(CTestMarks& marks) const;
    PDEFENSE_NODE(have_6card_1C_preempt);
    PDEFENSE_NODE(1C_preempt_7plus);
    PDEFENSE_NODE(no_1C_preempt);
    PDEFENSE_NODE(1C_strong_jump);
    PDEFENSE_NODE(1C_check_simple);
    bool m1C_check_simpleLogic(CTestMarks& marks) const;
    PDEFENSE_NODE(simple_overcall);
    PDEFENSE_NODE(no_simple_overcall);

    // Over 2C and 2D.
    PDEFENSE_NODE(RHO_2C_or_2D);
    PDEFENSE_NODE(RHO_2C);
    bool mRHO_2CLogic(CTestMarks& marks) const;
    PDEFENSE_NODE(3C);
    PDEFENSE_NODE(precision_2C_2);
    bool mprecision_2C_2Logic(CTestMarks& marks) const;
    PDEFENSE_NODE(2NT);
    PDEFENSE_NODE(1X_2);
    bool m1X_2Logic(CTestMarks& marks) const;
    PDEFENSE_NODE(1X_Dbl);
    bool m1X_DblLogic(CTestMarks& marks) const;
    PDEFENSE_NODE(Double);
    PDEFENSE_NODE(1X_3);
    PDEFENSE_NODE(1X_4);
    PDEFENSE_NODE(double_or_pass);
    PDEFENSE_NODE(RHO_2D);
    PDEFENSE_NODE(Dbl);
    PDEFENSE_NODE(under_16);
    PDEFENSE_NODE(over_10);
    bool mover_10Logic(CTestMarks& marks) const;
    PDEFENSE_NODE(m_longerMajor_10plus);
    PDEFENSE_NODE(no_m_longerMajor);
    PDEFENSE_NODE(under_10);

    // The advances.
    PDEFENSE_NODE(defense);
    PDEFENSE_NODE(1C_defense);
    PDEFENSE_NODE(majors);
    PDEFENSE_NODE(minors);
    PDEFENSE_NODE(2D_defense);
    PDEFENSE_NODE(2D_defense_double);
    PDEFENSE_NODE(2D_defense_interference);
    PDEFENSE_NODE(interference_8plus);
    PDEFENSE_NODE(interference_lt8);
    PDEFENSE_NODE(2D_defense_no_interference);
    PDEFENSE_NODE(no_interference_9plus);
    PDEFENSE_NODE(no_interference_lt9);
    PDEFENSE_NODE(2D_defense_3C);
    PDEFENSE_NODE(2D_3C_good);
    PDEFENSE_NODE(2D_3C_bad);

private:
    CBiddingSituation const& mS() const { return m_situation; }
    int mLen(int suit) const { return mS().m_length[suit]; }
    // The cheapest legal bid in the strain; 0 when none is left.
    int mCheap(int strain) const { return mS().m_cheapestBid[strain]; }
    // Some bid in the strain is left and it is at most the bid given.
    bool mCheapAtMost(int strain, int bid) const { return mCheap(strain) != 0 && mCheap(strain) <= bid; }
    bool mCardOn(eBiddingConventionCardSlot slot) const { return mS().m_ourCard[slot] == IS_ON; }
    // The raise of partner's two-suiter: the fit rules, then the preference
    // between the two suits (low the lower-ranking, high the higher-ranking).
    int mTwoSuiterAnswer(int low, int high) const;
};
