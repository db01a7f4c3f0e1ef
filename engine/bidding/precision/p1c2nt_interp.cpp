// The P1C2NT explanations: the opener's rebid after 2NT or 3NT and the
// answers to the 3C relay.
#include "engine/bidding/precision/p1c2nt.h"
#include "engine/bidding/precision/precision_types.h"
#include "engine/bidding/precision/precision_common.h"
#include "engine/bidding/rebids/open_rbd_nodes.h"

using namespace precision;
using open_rbd::ExplainedAs;
using open_rbd::Unexplained;

namespace {

// Explains calls after a 2NT or 3NT positive, for opener's rebid and for responder's answer to 3C.
// The dispatcher looks at partner's last call for the seat and at the card for the scheme, then
// passes the call to one of six handlers. The impossible-negative agreement is consulted before
// Orvell in both seats, so the relay and its answers stay in one scheme. A handler builds a
// CMeaning and adds alert or forcing flags through small wrappers.
constexpr int kGerber = 16;
constexpr int kAskingForSingleton = 132;
constexpr int kOrvell = 139;

// The explanation without a meaning, with the flags the caller sets.
CCallInfo Flags(int call, bool forcing, bool alert, int type = TYPE_NONE, int convention = 0)
{
    // Starting from Unexplained leaves the other fields as that helper set them; only these four
    // are overwritten.
    CCallInfo info = Unexplained(call);
    info.m_forcing = forcing;
    info.m_alert = alert;
    info.m_type = static_cast<eType>(type);
    info.m_convention = convention;
    return info;
}

// Every suit 2-5 cards, notrump shown.
CMeaning NoShortness()
{
    CMeaning m;
    // Two at least rules out a singleton or void, which is how the chart tells its 5NT and 6NT
    // hands from its suit bids.
    for (int suit = CLUBS; suit <= SPADES; ++suit) m.m_length[suit] = {2, 5};
    m.m_strainShown[NOTRUMP] = true;
    return m;
}

}  // namespace

CCallInfo CP1C2NTInterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    const int partner = m_callBack[1];
    if (partner == THREE_NOTRUMPS) return mAfter3NT(call);
    if (partner == TWO_NOTRUMPS) return mImpossibleNegative() ? mAfterImpossibleNegative(call) : mAfterNatural2NT(call);
    // 3C is the one remaining call that puts responder on turn; anything else gets no meaning.
    if (partner != THREE_CLUBS) return Unexplained(call);
    if (mImpossibleNegative()) return mSingletonAnswer(call);
    return mOrvell() ? mOrvellAnswer(call) : mStaymanAnswer(call);
}

CCallInfo CP1C2NTInterpSituation::mAfter3NT(int const& call) const
{
    CMeaning m;
    switch (call) {
    // The chart does not choose 4C itself, but the call still needs its reading; natural clubs
    // therefore start at 5C.
    case FOUR_CLUBS:
        PointsAtLeast(m, 18);
        return ExplainedAs(call, m, TYPE_GERBER, kGerber);
    case FOUR_DIAMONDS:
    case FOUR_HEARTS:
    case FOUR_SPADES:
    case FIVE_CLUBS: {
        ShowsSuit(m, SuitOf(call), 5);
        PointsAtLeast(m, 18);
        return Forcing(ExplainedAs(call, m));
    }
    case FOUR_NOTRUMPS:
        m.m_strainShown[NOTRUMP] = true;
        PointsAtMost(m, 17);
        return ExplainedAs(call, m);
    case FIVE_NOTRUMPS: {
        m = NoShortness();
        PointsAtLeast(m, 21);
        return Forcing(ExplainedAs(call, m));
    }
    case SIX_NOTRUMPS:
        m = NoShortness();
        // A closed range on both scales: 21 or more would have bid the forcing 5NT.
        m.m_HCP = {18, 20};
        m.m_TP = {18, 20};
        return ExplainedAs(call, m);
    default: return ExplainedAs(call, m);
    }
}

CCallInfo CP1C2NTInterpSituation::mAfterImpossibleNegative(int const& call) const
{
    // Must precede the suit lookup, or the relay would read as six clubs.
    if (call == THREE_CLUBS) return Flags(call, true, true, TYPE_NONE, kAskingForSingleton);
    const eSuit suit = SuitOf(call);
    if (suit == NO_SUIT) return Unexplained(call);
    CMeaning m;
    ShowsSuit(m, suit, 6);
    // Suit bids up to 4D are forcing; 4H, 4S and higher ones may be passed.
    return call <= FOUR_DIAMONDS ? Forcing(ExplainedAs(call, m)) : ExplainedAs(call, m);
}

CCallInfo CP1C2NTInterpSituation::mAfterNatural2NT(int const& call) const
{
    if (call == THREE_CLUBS) return Flags(call, true, true, mOrvell() ? TYPE_ORVELL_3C : TYPE_NONE,
                                          mOrvell() ? kOrvell : kStaymanConvention);
    CMeaning m;
    // Tested before the strain lookup, which would see plain notrump instead of the clubs that
    // could not be bid at 3C.
    if (call == THREE_NOTRUMPS) {
        ShowsSuit(m, CLUBS, 5);
        return ExplainedAs(call, m);
    }
    // A pass, double or redouble names no strain; notrump has no length.
    const eSuit strain = StrainOf(call);
    if (strain == NO_SUIT) return Unexplained(call);
    // Notrump has no entry among the suit lengths, so only the strain is marked.
    if (strain == NOTRUMP)
        m.m_strainShown[NOTRUMP] = true;
    else
        ShowsSuit(m, strain, 5);
    return ExplainedAs(call, m);
}

// The 4-4-4-1 shows its singleton: 3D hearts, 3H spades, 3S clubs, 3NT diamonds.
CCallInfo CP1C2NTInterpSituation::mSingletonAnswer(int const& call) const
{
    int singleton = NO_SUIT;
    switch (call) {
    case THREE_DIAMONDS: singleton = HEARTS; break;
    case THREE_HEARTS: singleton = SPADES; break;
    case THREE_SPADES: singleton = CLUBS; break;
    case THREE_NOTRUMPS: singleton = DIAMONDS; break;
    default: return Unexplained(call);
    }
    // The other three suits become exactly four: 3NT gives one diamond and 4-4-4 elsewhere.
    const CMeaning m = FourFourFourOne(singleton);
    return Alerted(ExplainedAs(call, m));
}

// Four-card suits up the line; 3NT (any other call) has clubs.
CCallInfo CP1C2NTInterpSituation::mOrvellAnswer(int const& call) const
{
    CMeaning m;
    switch (call) {
    case THREE_DIAMONDS: ShowsSuit(m, DIAMONDS, 4); return Alerted(ExplainedAs(call, m));
    case THREE_HEARTS:
        ShowsSuit(m, HEARTS, 4);
        // Each step up denies the suits passed over; 3D itself leaves the majors open.
        m.m_length[DIAMONDS].m_max = 3;
        return Alerted(ExplainedAs(call, m));
    case THREE_SPADES:
        ShowsSuit(m, SPADES, 4);
        m.m_length[DIAMONDS].m_max = 3;
        m.m_length[HEARTS].m_max = 3;
        return Alerted(ExplainedAs(call, m));
    default: break;
    }
    // Without this guard a pass or double would be read as showing clubs.
    if (!mIsBid(call)) return Unexplained(call);
    ShowsSuit(m, CLUBS, 4);
    // Three suits of at most 3 hold 9 cards, so clubs have at least 13 - 9 = 4.
    for (int suit = DIAMONDS; suit <= SPADES; ++suit) m.m_length[suit].m_max = 3;
    return ExplainedAs(call, m);
}

CCallInfo CP1C2NTInterpSituation::mStaymanAnswer(int const& call) const
{
    CMeaning m;
    switch (call) {
    case THREE_DIAMONDS:
        m.m_length[HEARTS].m_max = 3;
        m.m_length[SPADES].m_max = 3;
        break;
    // Spades stay open, since a hand with both four-card majors answers 3H.
    case THREE_HEARTS: ShowsSuit(m, HEARTS, 4); break;
    case THREE_SPADES:
        ShowsSuit(m, SPADES, 4);
        m.m_length[HEARTS].m_max = 3;
        break;
    default: return Unexplained(call);
    }
    return ExplainedAs(call, m, TYPE_NONE, kStaymanResponseConvention);
}
