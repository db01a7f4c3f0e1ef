// The P1C1D explanations of the opener's second call.
#include "engine/bidding/precision/p1c1d.h"
#include "engine/bidding/precision/precision_common.h"
#include "engine/bidding/rebids/open_rbd_nodes.h"

using namespace precision;
using open_rbd::ExplainedAs;
using open_rbd::LevelOf;
using open_rbd::Unexplained;

namespace {

// Turns the opener's second call after a strong 1C into a meaning: suit lengths, point ranges, a
// type and whether it is forcing. mDoInterp settles passes and doubles itself, then hands the
// other calls to one of four helpers, chosen by what partner did and, after 1D, by whether the
// right-hand opponent passed. The helpers are const and build each meaning afresh from a pattern
// or a suit length plus points, so they depend only on the auction and the convention card.
// m_callBack counts backwards: [0] is the right-hand opponent, [1] partner and [2] the left-hand
// opponent.
constexpr int kForTakeout = 5;

// Clubs and diamonds 2-5, the majors 2-4.
CMeaning BalancedPattern()
{
    CMeaning m;
    // A five-card minor still counts as balanced here but a five-card major does not;
    // mAfterNegative explains 1H and 1S as five cards or more.
    m.m_length[CLUBS] = {2, 5};
    m.m_length[DIAMONDS] = {2, 5};
    m.m_length[HEARTS] = {2, 4};
    m.m_length[SPADES] = {2, 4};
    m.m_strainShown[NOTRUMP] = true;
    return m;
}

// Every suit 2-4 cards.
CMeaning FlatPattern()
{
    CMeaning m;
    // Tighter than BalancedPattern in the minors only: a notrump bid explained with this pattern
    // also denies a five-card minor.
    for (int suit = CLUBS; suit <= SPADES; ++suit) m.m_length[suit] = {2, 4};
    m.m_strainShown[NOTRUMP] = true;
    return m;
}

// Takes its argument by value, so it can wrap a freshly built meaning inline, and returns the copy
// with a floor of 22 points.
CMeaning Strong(CMeaning m)
{
    PointsAtLeast(m, 22);
    return m;
}

}  // namespace

void CP1C1DInterpSituation::mOneNotrumpRange(CMeaning& m, int const& a, int const& b) const
{
    // The key is the low end of the card's own 1NT opening. With a = 16 and b = 17, a 15-17 card
    // gives 18-20, a 14-16 card 17-19 and a 10-12 card 16-18. For openings from 12 or 15 neither a
    // nor b has any effect.
    switch (mLower1NT()) {
    case 10:
    case 13: NotrumpPoints(m, a, 18); break;
    case 12:
    case 15: NotrumpPoints(m, 18, 20); break;
    default: NotrumpPoints(m, b, 19); break;
    }
}

void CP1C1DInterpSituation::mTwoNotrumpRange(CMeaning& m) const
{
    CBiddingConventionCard const& card = m_situation.m_ourProfile.m_conventionCard;
    const int l = mLower1NT();
    // x is one point above the top of the matching 1NT rebid: 19 after 16-18, 21 after 18-20, 20
    // after 17-19. If the card's 2NT opening already starts at x, the rebid takes the points above
    // that opening, so 21-22 leaves 23-24. Otherwise it fills the gap below the opening: x = 21
    // and an opening from 22 leave exactly 21.
    const int x = l == 10 || l == 13 ? 19 : l == 12 || l == 15 ? 21 : 20;
    if (card.mLower2NTLimit() == x)
        NotrumpPoints(m, card.mUpper2NTLimit() + 1, 24);
    else
        NotrumpPoints(m, x, card.mLower2NTLimit() - 1);
}

CCallInfo CP1C1DInterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    CInterpSituation const& s = m_situation;
    const int partner = m_callBack[1], rho = m_callBack[0];
    if (call == PASS) return Unexplained(call);
    if (call == DBL) {
        if (partner == ONE_DIAMOND && mIsBid(rho)) {
            const eSuit rhoSuit = SuitOf(rho);
            // A notrump overcall or a bid above 2S makes the double a penalty double that shows no
            // lengths; over 2S itself it is still for takeout.
            if (rhoSuit == NO_SUIT || rho > TWO_SPADES) {
                CCallInfo info = Unexplained(call);
                info.m_type = TYPE_PENALTY_DOUBLE;
                return info;
            }
            CMeaning m;
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                if (suit != rhoSuit) m.m_length[suit].m_min = 3;
            return ExplainedAs(call, m, TYPE_TAKEOUT_DOUBLE, kForTakeout);
        }
        CMeaning m;
        // Two unbid suits promise four cards each, three unbid suits three each. With another
        // count needed is 0 and no length is claimed.
        const int needed = m_unbidSuitCount == 2 ? 4 : m_unbidSuitCount == 3 ? 3 : 0;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (s.m_unbid[suit] && needed > 0) m.m_length[suit].m_min = needed;
        return Forcing(ExplainedAs(call, m, TYPE_TAKEOUT_DOUBLE, kForTakeout));
    }
    // Doubles were answered above, so these helpers do not have to handle them. The last one takes
    // every partner call other than 1D and pass, a redouble included.
    if (partner == ONE_DIAMOND) return rho == PASS ? mAfterNegative(call) : mAfterNegativeAndInterference(call);
    if (partner == PASS) return mAfterPartnerPassed(call);
    return mAfterPartnerDoubled(call);
}

// 1C - (P) - 1D - (P): the natural rebids and the notrump ranges.
CCallInfo CP1C1DInterpSituation::mAfterNegative(int const& call) const
{
    const eSuit suit = SuitOf(call);
    switch (call) {
    case ONE_HEART:
    case ONE_SPADE:
    case TWO_CLUBS:
    case TWO_DIAMONDS: return ExplainedAs(call, SuitMeaning(suit, 5), TYPE_NEW_SUIT);
    case ONE_NOTRUMP: {
        CMeaning m = BalancedPattern();
        mOneNotrumpRange(m, 16, 17);
        return ExplainedAs(call, m, TYPE_NOTRUMP);
    }
    case TWO_HEARTS:
    // The second argument makes the call game forcing, not merely forcing.
    case TWO_SPADES: return Forcing(ExplainedAs(call, Strong(SuitMeaning(suit, 5))), true);
    case TWO_NOTRUMPS: {
        CMeaning m = BalancedPattern();
        mTwoNotrumpRange(m);
        return ExplainedAs(call, m, TYPE_NOTRUMP);
    }
    case THREE_CLUBS:
    case THREE_DIAMONDS:
    case THREE_HEARTS:
    case THREE_SPADES: {
        CMeaning m = SuitMeaning(suit, 7);
        m.m_PTX2.m_min = 10;
        return Forcing(ExplainedAs(call, m), true);
    }
    case THREE_NOTRUMPS: {
        CMeaning m = BalancedPattern();
        if (m_situation.m_ourProfile.m_conventionCard.mGambling3NT()) {
            m.m_HCP = {25, 27};
            m.m_TP = {25, 28};
        } else {
            PointsAtLeast(m, 28);
        }
        return ExplainedAs(call, m, TYPE_NOTRUMP);
    }
    default: break;
    }
    // Higher bids such as 4H get an empty meaning, which claims neither length nor points.
    if (mIsBid(call)) return ExplainedAs(call, CMeaning());
    return Unexplained(call);
}

// 1C - (P) - 1D - (X or a bid): cue bids, notrump and the suits.
CCallInfo CP1C1DInterpSituation::mAfterNegativeAndInterference(int const& call) const
{
    const eSuit suit = SuitOf(call), rhoSuit = SuitOf(m_callBack[0]);
    // The NO_SUIT check is needed because a notrump bid has no suit either: without it, 2NT over a
    // 1NT overcall would count as bidding the opponent's suit.
    if (call == REDOUBLE || (suit != NO_SUIT && suit == rhoSuit))
        return Forcing(ExplainedAs(call, Strong(CMeaning()), TYPE_OPPONENTS_SUIT));
    if (StrainOf(call) == NOTRUMP) {
        CMeaning m = BalancedPattern();
        PointsAtLeast(m, call == ONE_NOTRUMP ? 17 : 20);
        return ExplainedAs(call, m, TYPE_NOTRUMP);
    }
    if (suit == NO_SUIT) return Unexplained(call);
    // A jump is the strong one-suiter; a suit at its cheapest level is natural.
    if (mJump(call)) return Forcing(ExplainedAs(call, Strong(SuitMeaning(suit, 6))));
    return ExplainedAs(call, SuitMeaning(suit, 5));
}

// Partner doubled or redoubled the left-hand opponent's call.
CCallInfo CP1C1DInterpSituation::mAfterPartnerDoubled(int const& call) const
{
    const eSuit strain = StrainOf(call), suit = SuitOf(call);
    // Strains are compared here, not suits, so notrump over an opponent's notrump is a cue bid
    // too. This has to come before the notrump branch, which would otherwise give that bid a point
    // range.
    if (strain != NO_SUIT && (strain == StrainOf(m_callBack[2]) || strain == StrainOf(m_callBack[0])))
        return Forcing(ExplainedAs(call, CMeaning()));
    if (strain == NOTRUMP) {
        CMeaning m;
        m.m_strainShown[NOTRUMP] = true;
        // The cheapest notrump shows the 1NT range at whatever level it falls: after 1S, double,
        // 2D a 2NT bid is read like a 1NT rebid.
        if (call == mCheap(NOTRUMP))
            mOneNotrumpRange(m, 16, 17);
        else
            mTwoNotrumpRange(m);
        return ExplainedAs(call, m, TYPE_NOTRUMP);
    }
    if (suit == NO_SUIT) return Unexplained(call);
    // Once the suit's cheapest bid is 3C or higher, even a jump claims no extra strength; only a
    // jump in a suit that was available below 3C shows 22 points.
    if (mCheap(suit) >= THREE_CLUBS || !mJump(call)) return Forcing(ExplainedAs(call, SuitMeaning(suit, 5)));
    return Forcing(ExplainedAs(call, Strong(SuitMeaning(suit, 5))));
}

// Partner passed over the left-hand opponent's action.
CCallInfo CP1C1DInterpSituation::mAfterPartnerPassed(int const& call) const
{
    const eSuit strain = StrainOf(call), suit = SuitOf(call);
    if (call == REDOUBLE) return ExplainedAs(call, Strong(CMeaning()));
    if (strain != NO_SUIT && (strain == StrainOf(m_callBack[2]) || strain == StrainOf(m_callBack[0])))
        return Forcing(ExplainedAs(call, Strong(CMeaning())));
    if (strain == NOTRUMP) {
        CMeaning m = FlatPattern();
        if (LevelOf(call) == 1) {
            mOneNotrumpRange(m, 17, 18);
            return ExplainedAs(call, m, TYPE_NOTRUMP);
        }
        if (LevelOf(call) == 2) NotrumpPoints(m, 20, 22);
        return ExplainedAs(call, m);
    }
    if (suit == NO_SUIT) return Unexplained(call);
    const int level = LevelOf(call), cheapestLevel = LevelOf(mCheap(suit));
    // Together the two limits mean a two-level bid that is also the cheapest in its suit.
    if (level <= 2 && cheapestLevel >= 2) {
        CMeaning m = SuitMeaning(suit, 5);
        PointsAtMost(m, 22);
        return ExplainedAs(call, m);
    }
    // The jump test comes only after this one, so 4C when 3C was available shows six cards and at
    // most 22 points, not the strong hand.
    if (level >= 3 && cheapestLevel >= 3) {
        CMeaning m = SuitMeaning(suit, 6);
        PointsAtMost(m, 22);
        return ExplainedAs(call, m);
    }
    // A jump is the strong hand's; a one-level suit at its cheapest is natural.
    if (mJump(call)) return Forcing(ExplainedAs(call, Strong(SuitMeaning(suit, 5))));
    CMeaning m = SuitMeaning(suit, 5);
    PointsAtMost(m, 22);
    return ExplainedAs(call, m);
}
