// The P1C2NT module: "Precision 1C-2NT and 1C-3NT Auctions".
//
// The uncontested auctions in which responder answered the strong 1C with 2NT
// or 3NT: the opener's rebid after either, and responder's answer to the 3C
// relay over 2NT. With the impossible-negative agreement 2NT is a 4-4-4-1
// hand and the relay asks for its singleton; otherwise 2NT is natural and the
// relay asks for four-card suits, up the line or by Stayman. It hands over to
// no other chart.
#pragma once

#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/responses/resp_common.h"

class CP1C2NTComputeChart : public CComputeChart {
public:
    CP1C2NTComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CP1C2NTInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "P1C2NT";
    CP1C2NTInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// The module's read-only view of an interpretation situation.
class CP1C2NTInterpSituation : public CResponseInterpView {
public:
    explicit CP1C2NTInterpSituation(CInterpSituation const& situation) : CResponseInterpView(situation) {}

    // The opener after 1C - (P) - 2NT or 3NT - (P), or responder after
    // 1C - (P) - 2NT - (P) - 3C - (P), in a Precision partnership.
    bool mSuitable(CTestMarks& marks) const;
    CCallInfo mInterpret(int const& call, CTestMarks& marks) const { return mDoInterp(call, marks); }
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

protected:
    // 2NT is the 4-4-4-1 impossible negative.
    bool mImpossibleNegative() const { return mCardIs(FOUR_FOUR_FOUR_ONE, IMPOSSIBLE_NEGATIVE_TWO_NT); }
    bool mOrvell() const { return mCardIs(ORVELL, IS_ON); }

private:
    CCallInfo mAfter3NT(int const& call) const;
    CCallInfo mAfterImpossibleNegative(int const& call) const;
    CCallInfo mAfterNatural2NT(int const& call) const;
    CCallInfo mSingletonAnswer(int const& call) const;
    CCallInfo mOrvellAnswer(int const& call) const;
    CCallInfo mStaymanAnswer(int const& call) const;
};

#define P1C2NT_NODE(node) int m##node##Call(CTestMarks& marks, bool const& recordPath, std::string& path) const

// One walk of the P1C2NT chart.
class CP1C2NTComputeSituation : public CP1C2NTInterpSituation, public CResponseNodes<CP1C2NTComputeSituation> {
public:
    explicit CP1C2NTComputeSituation(CBiddingSituation const& situation)
        : CP1C2NTInterpSituation(situation), CResponseNodes<CP1C2NTComputeSituation>(situation),
          m_bidding(situation)
    {
    }

    // The walk from "RootNode".
    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
    {
        return mRootNodeCall(marks, recordPath, path);
    }

    P1C2NT_NODE(RootNode);
    P1C2NT_NODE(partner3NT);
    P1C2NT_NODE(partner2NT);
    P1C2NT_NODE(impossibleNegative2NT);
    P1C2NT_NODE(3C);
    P1C2NT_NODE(shortness);
    P1C2NT_NODE(standard1C_2NT);
    P1C2NT_NODE(1C_2NT);
    bool m1C_2NTLogic(CTestMarks& marks) const;
    P1C2NT_NODE(noRelay);
    P1C2NT_NODE(1C_2NT_3C);
    P1C2NT_NODE(1C_2NT_3COrvell);
    P1C2NT_NODE(1C_2NT_3CStayman);

    CBiddingSituation const& m_bidding;

private:
    CBiddingSituation const& mS() const { return m_bidding; }
    int mLength(int suit) const { return mS().m_length[suit]; }
};

#undef P1C2NT_NODE
