// The PRes1C1D module: "Responder's Rebid after a 1C-1D Precision Auction".
//
// The second call of the player who gave the negative 1D over partner's strong
// 1C, once partner has rebid in a suit and the opponents have stayed silent:
// the impossible negative of a 4-4-4-1 hand, support, a new suit or notrump
// over a one-level major or a two-level minor, the answers to a jump to two
// of a major, and control bids after a jump to the three level. It hands over
// to no other chart.
#pragma once

#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/responses/resp_common.h"

class CPRes1C1DComputeChart : public CComputeChart {
public:
    CPRes1C1DComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CPRes1C1DInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "PRes1C1D";
    CPRes1C1DInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// The module's read-only view of an interpretation situation.
class CPRes1C1DInterpSituation : public CResponseInterpView {
public:
    explicit CPRes1C1DInterpSituation(CInterpSituation const& situation) : CResponseInterpView(situation) {}

    // 1C - (P) - 1D - (P) - a suit bid up to 3S - (P), in a Precision
    // partnership, with the negative responder to call.
    bool mSuitable(CTestMarks& marks) const;
    // Reads partner's rebid.
    void mInterpIntro(CTestMarks& marks);
    CCallInfo mInterpret(int const& call, CTestMarks& marks);
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    // The strain and level of partner's rebid; NO_SUIT and 0 when it is not a bid.
    eSuit m_rebidStrain = NO_SUIT;
    int m_rebidLevel = 0;

private:
    CCallInfo mOverOneMajorOrTwoMinor(int const& call) const;
    CCallInfo mOverTwoMajor(int const& call) const;
    CCallInfo mOverThreeLevel(int const& call) const;
};

#define PRES1C1D_NODE(node) int m##node##Call(CTestMarks& marks, bool const& recordPath, std::string& path) const

// One walk of the PRes1C1D chart for the negative responder.
class CPRes1C1DComputeSituation : public CPRes1C1DInterpSituation,
                                  public CResponseNodes<CPRes1C1DComputeSituation> {
public:
    explicit CPRes1C1DComputeSituation(CBiddingSituation const& situation)
        : CPRes1C1DInterpSituation(situation), CResponseNodes<CPRes1C1DComputeSituation>(situation),
          m_bidding(situation)
    {
    }

    // The intro, then the walk from "RootNode".
    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);

    PRES1C1D_NODE(RootNode);
    PRES1C1D_NODE(impossibleNegative);
    PRES1C1D_NODE(normalResponse);
    PRES1C1D_NODE(normalResponse2);
    PRES1C1D_NODE(support);
    PRES1C1D_NODE(noSupport);
    PRES1C1D_NODE(Pass);
    PRES1C1D_NODE(noSupport2);
    PRES1C1D_NODE(noSupportOverOneMajor);
    PRES1C1D_NODE(noSupportOverTwoMinor);
    PRES1C1D_NODE(partnerJumped);
    PRES1C1D_NODE(twoLevelJump);
    PRES1C1D_NODE(supportingForPartnersJump);
    PRES1C1D_NODE(noSupportForPartnersJump);
    PRES1C1D_NODE(threeLevelJump);

    CBiddingSituation const& m_bidding;

private:
    CBiddingSituation const& mS() const { return m_bidding; }
    int mLength(int suit) const { return mS().m_length[suit]; }
    // The first suit from `from` up to `to` (both included) that passes the
    // test; NO_SUIT when none does.
    template <class TTest>
    int mFirstSuit(int from, int to, TTest test) const;
};

#undef PRES1C1D_NODE
