// The P1C1NT module: "Continuations in a Precision 1C-1NT Auction".
//
// Two turns of the uncontested auction in which responder answered the strong
// 1C with the balanced positive 1NT: the opener's rebid (a natural suit or the
// 2C relay) and responder's answer to the relay, which shows the four-card
// majors and where the hand lies in the 1NT range, by transfer Stayman when
// the card plays it, otherwise by plain Stayman answers. It hands over to no
// other chart.
#pragma once

#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/responses/resp_common.h"

class CP1C1NTComputeChart : public CComputeChart {
public:
    CP1C1NTComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CP1C1NTInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "P1C1NT";
    CP1C1NTInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// The module's read-only view of an interpretation situation.
class CP1C1NTInterpSituation : public CResponseInterpView {
public:
    explicit CP1C1NTInterpSituation(CInterpSituation const& situation) : CResponseInterpView(situation) {}

    // The opener after 1C - 1NT, or responder after the opener's 2C relay,
    // with the right-hand opponent passing, in a Precision partnership.
    bool mSuitable(CTestMarks& marks) const;
    CCallInfo mInterpret(int const& call, CTestMarks& marks) const { return mDoInterp(call, marks); }
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

protected:
    bool mTransferStayman() const { return mCardIs(TRANSFER_STAYMAN, IS_ON); }

private:
    CCallInfo mOpenersRebid(int const& call) const;
    CCallInfo mTransferStaymanAnswer(int const& call) const;
    CCallInfo mStaymanAnswer(int const& call) const;
};

#define P1C1NT_NODE(node) int m##node##Call(CTestMarks& marks, bool const& recordPath, std::string& path) const

// One walk of the P1C1NT chart.
class CP1C1NTComputeSituation : public CP1C1NTInterpSituation, public CResponseNodes<CP1C1NTComputeSituation> {
public:
    explicit CP1C1NTComputeSituation(CBiddingSituation const& situation)
        : CP1C1NTInterpSituation(situation), CResponseNodes<CP1C1NTComputeSituation>(situation),
          m_bidding(situation)
    {
    }

    // The walk from "RootNode".
    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
    {
        return mRootNodeCall(marks, recordPath, path);
    }

    P1C1NT_NODE(RootNode);
    P1C1NT_NODE(1NTJustBid);
    bool m1NTJustBidLogic(CTestMarks& marks) const;
    P1C1NT_NODE(2C);
    P1C1NT_NODE(1NTNoRelay);
    P1C1NT_NODE(2CRelay);
    P1C1NT_NODE(2CRelayWithTrasnferStayman);
    P1C1NT_NODE(unlimitedHand);
    P1C1NT_NODE(eightToTenPoints);
    P1C1NT_NODE(elevenPlusPoints);
    P1C1NT_NODE(2CRelay2);

    CBiddingSituation const& m_bidding;

private:
    CBiddingSituation const& mS() const { return m_bidding; }
    int mLength(int suit) const { return mS().m_length[suit]; }
};

#undef P1C1NT_NODE
