// The Reopen module: "Responding to a Reopening Double". It chooses and
// explains the reply to partner's double in the pass-out seat (type 119, given
// by the Solo chart's explanations) after the bidder and the opener's partner
// passed: leaving the double in, bidding a fit, or the best of the suits
// partner's double promised.
#pragma once

#include <string>
#include <vector>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"

class CReopenComputeChart : public CComputeChart {
public:
    CReopenComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CReopenInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "Reopen";
    CReopenInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

class CReopenInterpSituation {
public:
    explicit CReopenInterpSituation(CInterpSituation const& situation) : m_situation(situation) {}

    // Partner's last call is the reopening double.
    bool mSuitable(CTestMarks& marks) const;
    CCallInfo mInterpret(int const& call, CTestMarks& marks) const { return mDoInterp(call, marks); }
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    CInterpSituation const& m_situation;

    // The strain of the bid partner doubled; NO_SUIT when the call five back
    // is no bid.
    eSuit mDoubledStrain() const;
    // Partner's shown minimum length in the suit.
    int mPartnerMin(int suit) const { return m_situation.m_partnerLength[suit].m_min; }
    // The alternatives of the cheapest bid in a suit when the opener passed.
    std::vector<CMeaning> mCheapestSuitBid(eSuit suit) const;
};

class CReopenComputeSituation : public CChartComputeSituation {
public:
    explicit CReopenComputeSituation(CBiddingSituation const& situation)
        : CChartComputeSituation(situation), m_view(situation)
    {
    }

    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    CReopenInterpSituation m_view;

    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mNoInterferenceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mNoInterferenceNoFit1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mInterferenceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mNoInterferenceFitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mNoInterferenceNoFit2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mNoInterferenceLogic(CTestMarks& marks) const;
    bool mNoInterferenceNoFit1Logic(CTestMarks& marks) const;

private:
    CBiddingSituation const& mS() const { return m_situation; }
    int mLen(int suit) const { return m_situation.m_length[suit]; }
    int mJointMin(int suit) const { return m_situation.m_combinedLength[suit].m_min; }
    int mPartnerMin(int suit) const { return m_view.mPartnerMin(suit); }
    // The cheapest legal bid in the strain; 0 when none is left.
    int mBid(int strain) const { return m_situation.m_cheapestBid[strain]; }
    bool mBidAtMost(int strain, int limit) const { return mBid(strain) != 0 && mBid(strain) <= limit; }
    // A major (hearts first) with four cards opposite partner's three; NO_SUIT when none.
    int mFourThreeMajor() const;
    // The major rule shared by the club and diamond cases: a major (hearts
    // first) with three cards opposite three, bid no higher than 2S; 0 when none.
    int mThreeThreeMajor() const;
};
