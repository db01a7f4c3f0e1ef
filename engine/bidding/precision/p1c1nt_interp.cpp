// The P1C1NT explanations: the opener's rebid and the answers to the relay.
#include "engine/bidding/precision/p1c1nt.h"
#include "engine/bidding/precision/precision_types.h"
#include "engine/bidding/precision/precision_common.h"
#include "engine/bidding/rebids/open_rbd_nodes.h"

using namespace precision;
using open_rbd::ExplainedAs;
using open_rbd::Unexplained;

namespace {

// Turns a call in the 1NT-positive auction into the meaning it carries: opener's rebid when
// partner's last call was 1NT, otherwise responder's answer to 2C. Both seats consult the same
// Transfer Stayman agreement, so the relay and its answers are read under one scheme. The handlers
// fill a CMeaning with lengths and points, wrap it with ExplainedAs, and return Unexplained for
// calls outside the scheme.
constexpr int kTransferStayman = 133;
constexpr int kTransferStaymanResponse = 147;

// Exactly n cards in the suit, shown.
void Exactly(CMeaning& m, int suit, int n)
{
    m.m_length[suit] = {n, n};
    m.m_strainShown[suit] = true;
}

}  // namespace

CCallInfo CP1C1NTInterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    if (m_callBack[1] == ONE_NOTRUMP) return mOpenersRebid(call);
    return mTransferStayman() ? mTransferStaymanAnswer(call) : mStaymanAnswer(call);
}

CCallInfo CP1C1NTInterpSituation::mOpenersRebid(int const& call) const
{
    if (call == TWO_CLUBS) {
        // The type is the same under both schemes; the convention number and the alert tell them
        // apart.
        CCallInfo info = ExplainedAs(call, CMeaning(), TYPE_PRECISION_1NT_RELAY,
                                     mTransferStayman() ? kTransferStayman : kStaymanConvention);
        info.m_alert = mTransferStayman();
        return info;
    }
    CMeaning m;
    if (call >= TWO_DIAMONDS && call <= TWO_SPADES) {
        ShowsSuit(m, SuitOf(call), 5);
        return ExplainedAs(call, m);
    }
    // 2C is taken by the relay, so a club suit is shown through 2NT.
    if (call == TWO_NOTRUMPS) {
        ShowsSuit(m, CLUBS, 5);
        return Alerted(ExplainedAs(call, m));
    }
    if (call >= THREE_CLUBS && call <= THREE_SPADES) {
        ShowsSuit(m, SuitOf(call), 6);
        PointsAtLeast(m, 20);
        return ExplainedAs(call, m);
    }
    return Unexplained(call);
}

// The transfer-Stayman answers: 8-10 HCP by 2D (four hearts), 2H (four
// spades) or 2S (neither); 11 or more by 2NT and the three-level bids.
CCallInfo CP1C1NTInterpSituation::mTransferStaymanAnswer(int const& call) const
{
    CMeaning m;
    int convention = CCallInfo::kNaturalConvention;
    switch (call) {
    case TWO_DIAMONDS:
        // Spades stay unbounded: a hand with both majors also answers 2D.
        Exactly(m, HEARTS, 4);
        convention = kTransferStaymanResponse;
        break;
    case TWO_HEARTS:
        m.m_length[HEARTS].m_max = 3;
        Exactly(m, SPADES, 4);
        convention = kTransferStaymanResponse;
        break;
    case TWO_SPADES:
    case TWO_NOTRUMPS:
        m.m_length[HEARTS].m_max = 3;
        m.m_length[SPADES].m_max = 3;
        break;
    case THREE_CLUBS: Exactly(m, CLUBS, 4); break;
    case THREE_DIAMONDS:
        // Suits are shown from the bottom, so a skipped one is denied: 3D caps clubs, 3H caps both
        // minors.
        m.m_length[CLUBS].m_max = 3;
        Exactly(m, DIAMONDS, 4);
        break;
    case THREE_HEARTS:
        m.m_length[CLUBS].m_max = 3;
        m.m_length[DIAMONDS].m_max = 3;
        Exactly(m, HEARTS, 4);
        break;
    case THREE_SPADES:
        // Four spades and no other four-card suit leave 13 - 4 = 9 cards for three suits of at
        // most 3, hence exactly 3-3-3.
        for (int suit = CLUBS; suit <= HEARTS; ++suit) m.m_length[suit] = {3, 3};
        Exactly(m, SPADES, 4);
        break;
    default: return Unexplained(call);
    }
    // Relies on the numeric order of calls. The default case has already returned, so what lies
    // above 2S here is 2NT to 3S.
    if (call <= TWO_SPADES)
        m.m_HCP = {8, 10};
    else
        PointsAtLeast(m, 11);
    return Alerted(ExplainedAs(call, m, TYPE_NONE, convention));
}

CCallInfo CP1C1NTInterpSituation::mStaymanAnswer(int const& call) const
{
    CMeaning m;
    switch (call) {
    // 2H leaves the spade length open, neither promising nor denying four.
    case TWO_HEARTS: Exactly(m, HEARTS, 4); break;
    case TWO_SPADES:
        Exactly(m, SPADES, 4);
        m.m_length[HEARTS].m_max = 3;
        break;
    case TWO_DIAMONDS:
        m.m_length[HEARTS].m_max = 3;
        m.m_length[SPADES].m_max = 3;
        break;
    default: return Unexplained(call);
    }
    return ExplainedAs(call, m, TYPE_NONE, kStaymanResponseConvention);
}
