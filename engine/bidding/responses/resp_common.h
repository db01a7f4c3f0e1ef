// What the responders' modules share: the read-only view of the auction that
// every module's interpretation builds first, the walk of the decision nodes
// (trace, y/n letters, terminals, hand-overs, judged calls with a rule-based
// fallback) and the small steps of building an explanation's meanings.
#pragma once

#include <array>
#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_situation.h"

// The auction as the responder sees it, read from an interpretation situation
// (which must have had its general and interpretation analyses). It neither
// owns nor changes the situation; the recent calls and types are copied when
// the view is built. Each module's view derives from it and adds its own
// facts.
class CResponseInterpView {
public:
    explicit CResponseInterpView(CInterpSituation const& situation);

    CInterpSituation const& m_situation;

    // The types and the calls of the last six and ten calls, last first:
    // [0] is the right-hand opponent's last call, [1] partner's, and so on.
    // TYPE_NONE and INVALID_BID before the start of the auction.
    std::array<int, 6> m_typeBack{};
    std::array<int, 10> m_callBack{};
    const bool m_weHoldContract;
    const eSuit m_partnerBestFit;
    const ePlayer m_declarer;

    // The right-hand opponent's last call: a pass, a double, a bid (a
    // redouble is neither).
    bool mRhoPassed() const { return m_callBack[0] == PASS; }
    bool mRhoDoubled() const { return m_callBack[0] == DBL; }
    bool mRhoBid() const { return mIsBid(m_callBack[0]); }
    // The strain of the right-hand opponent's bid; NO_SUIT when he made none.
    eSuit mRhoStrain() const { return StrainOf(m_callBack[0]); }
    // The bidder passed earlier: more than three calls have been made.
    bool mPassedHand() const { return m_situation.m_numCalls > 3; }

    // The own convention card.
    eBiddingConventionCardValue mCard(eBiddingConventionCardSlot slot) const { return m_situation.m_ourCard[slot]; }
    bool mCardIs(eBiddingConventionCardSlot slot, eBiddingConventionCardValue value) const
    {
        return mCard(slot) == value;
    }
    bool mSystem(eBiddingConventionCardValue system) const { return mCardIs(BIDDING_SYSTEM, system); }
    // The system plays two over one as game forcing (the system itself or the
    // Precision option).
    bool mTwoOverOne() const { return mSystem(TWO_OVER_ONE) || mCardIs(PRECISION_TWO_OVER_ONE, IS_ON); }

    // Test point n of an explanation: marked when the own profile tests it.
    void mTestMark(int const& n, CTestMarks& marks) const;

    // The call is the cheapest bid in its strain / a jump above it. False for
    // a call that is not a bid or a strain with no bid left.
    bool mCheapest(int const& call) const;
    bool mJump(int const& call) const;

    // The strain of a bid; NO_SUIT for pass, double, redouble and any value
    // that is not a bid, so that no rule reads the strain of a non-bid.
    static eSuit StrainOf(int const& call) { return mIsBid(call) ? static_cast<eSuit>(call % 16) : NO_SUIT; }
    // The strain is one of the four suits.
    static bool IsSuit(eSuit const& strain) { return strain >= CLUBS && strain <= SPADES; }
    static bool IsMajor(eSuit const& strain) { return strain == HEARTS || strain == SPADES; }
    static bool IsMinor(eSuit const& strain) { return strain == CLUBS || strain == DIAMONDS; }
};

// The steps of building an explanation's meaning. Bounds are stored as
// computed (bounds relative to partner's values may fall outside 0..13).
namespace resp {

inline void AtLeast(sRange& range, int const& n) { range.m_min = n; }
inline void AtMost(sRange& range, int const& n) { range.m_max = n; }
inline void Between(sRange& range, int const& low, int const& high) { range = sRange{low, high}; }
// The meaning shows the strain (also notrump).
inline void Shows(CMeaning& meaning, eSuit const& strain) { meaning.m_strainShown[strain] = true; }
inline void Unshows(CMeaning& meaning, eSuit const& strain) { meaning.m_strainShown[strain] = false; }

}  // namespace resp

// The node walk of a responder's compute situation TSelf (which derives from
// this class): every node announces itself, a navigation node records its
// answer and calls one successor, a terminal node returns its call, a
// hand-over runs another module's compute situation over the same bidding
// situation with the same path.
template <class TSelf>
class CResponseNodes : public CChartComputeSituation {
public:
    using tNode = int (TSelf::*)(CTestMarks&, bool const&, std::string&) const;

    explicit CResponseNodes(CBiddingSituation const& situation) : CChartComputeSituation(situation) {}

protected:
    // A navigation node: the name, the "y"/"n" letter, then the successor.
    int mGo(std::string const& name, bool answer, tNode yes, tNode no, CTestMarks& marks, bool const& recordPath,
            std::string& path) const
    {
        mEnterNode(name);
        TSelf const& self = static_cast<TSelf const&>(*this);
        return (self.*(mBranch(answer, recordPath, path) ? yes : no))(marks, recordPath, path);
    }

    // A terminal node: the name, then its call.
    int mTerminal(std::string const& name, int const& call) const
    {
        mEnterNode(name);
        return call;
    }

    // A hand-over node: the name, then the walk of the target module TTarget
    // (a compute situation built from the same bidding situation), whose
    // letters follow on the same path. No letter of its own.
    template <class TTarget>
    int mHandOver(std::string const& name, CTestMarks& marks, bool const& recordPath, std::string& path) const
    {
        mEnterNode(name);
        TTarget target(m_situation);
        return target.mCompute(marks, recordPath, path);
    }

    // The simulation judge's answer, or the rule's call when it gave none
    // (INVALID_BID: no judgement, as at bidding level 0).
    static int Judged(int const& judged, int const& ruleCall) { return judged == INVALID_BID ? ruleCall : judged; }

    // The call is legal now: pass, a double or redouble the auction allows,
    // or a bid from the lowest legal bid to 7NT.
    bool mLegal(int const& call) const;
    // The call when it is legal, otherwise the fallback (a rule whose bid is
    // no longer available says what it means instead).
    int mLegalOr(int const& call, int const& fallback) const { return mLegal(call) ? call : fallback; }
};

template <class TSelf>
bool CResponseNodes<TSelf>::mLegal(int const& call) const
{
    if (call == PASS) return true;
    if (call == DBL) return m_situation.m_doubleAllowed;
    if (call == REDOUBLE) return m_situation.m_redoubleAllowed;
    return mIsBid(call) && call >= m_situation.m_lowestBid;
}
