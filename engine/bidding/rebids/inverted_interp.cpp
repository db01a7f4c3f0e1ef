// The Inverted explanation: penalty calls at any turn, responder's second call
// after the weak raise, every call after the strong raise (slam-going calls
// through the Slam explanation) and the later calls after the weak raise.
#include <algorithm>

#include "engine/bidding/constructive/slam.h"
#include "engine/bidding/rebids/inverted.h"
#include "engine/bidding/rebids/open_rbd_nodes.h"

using namespace open_rbd;

namespace {

// Convention number put beside the call type for penalty calls; the explanation tests read it back
// from m_convention.
constexpr int kForPenalty = 8;

// AtLeast and AtMost only tighten a range: a bound that is already stricter stays, so conditions
// can be stacked in any order.
void AtLeast(sRange& range, int n) { range.m_min = std::max(range.m_min, n); }
void AtMost(sRange& range, int n) { range.m_max = std::min(range.m_max, n); }

CMeaning Shown(int strain)
{
    CMeaning m;
    m.m_strainShown[strain] = true;
    return m;
}

}  // namespace

// Sorts calls by raise and turn once the penalty calls are dealt with. The order matters:
// mAfterWeakRaise takes whatever is left and would treat a double like any other call.
CCallInfo CInvertedInterpSituation::mDoInterp(int const& call, CTestMarks& marks) const
{
    CInterpSituation const& s = m_situation;
    const int partner = s.m_callBack2, rho = s.m_callBack1;
    // Penalty calls, at any turn.
    if (call == PASS && (partner == DBL || partner == REDOUBLE) && rho == PASS)
        return ExplainedAs(call, CMeaning(), TYPE_NONE, kForPenalty);
    if (call == DBL) {
        CMeaning m;
        // The points needed to double a suit bid fall by 4 per level: over 3S opposite 12 points,
        // 36 - 12 - 12 leaves at least 12. A double of notrump sets no minimum.
        if (StrainOf(s.m_highestBid) != NOTRUMP)
            AtLeast(m.m_TP, 36 - 4 * LevelOf(s.m_highestBid) - s.m_partnerTP.m_min);
        return ExplainedAs(call, m, TYPE_PENALTY_DOUBLE, kForPenalty);
    }
    // Levels lie 16 apart, so + 32 is the jump raise to three and + 16 the single raise. Counted
    // from the opening, the raise is call + 2, opener's rebid + 4 and responder's second call + 6.
    if (m_raiseCall == s.m_openingBid + 32 && s.m_numCalls == m_openingIndex + 6)
        return mAfterWeakRaiseSecondTurn(call);
    if (m_raiseCall == s.m_openingBid + 16) return mAfterStrongRaise(call, marks);
    return mAfterWeakRaise(call);
}

CCallInfo CInvertedInterpSituation::mAfterWeakRaiseSecondTurn(int const& call) const
{
    CInterpSituation const& s = m_situation;
    const int partner = s.m_callBack2, rho = s.m_callBack1, m = m_openedMinor;
    const int strain = StrainOf(call);
    if (partner == PASS || partner == THREE_NOTRUMPS) return Unexplained(call);
    if (m_partnerLastStrain == m) {
        // Opener competed in the minor over their bid.
        if (!mIsBid(rho)) return Unexplained(call);
        if (call == PASS) {
            // A pass denies the length that the cheapest bid in the minor would show. After 4D
            // (4S) that bid is 5D, a gap of 16: at most five. After 4D (5S) it is 6D, a gap of 32:
            // at most six.
            const int cheapest = s.m_cheapestBid[m], gap = cheapest - partner;
            if (cheapest == 0 || cheapest > Bid(6, m) || (gap != 32 && gap != 16)) return Unexplained(call);
            CMeaning meaning;
            AtMost(meaning.m_length[m], gap == 32 ? 6 : 5);
            return ExplainedAs(call, meaning);
        }
        if (strain != m) return Unexplained(call);
        CMeaning meaning = Shown(m);
        // The counterpart of the pass: one level above partner's bid shows six cards, a higher bid
        // in the minor seven.
        AtLeast(meaning.m_length[m], call == partner + 16 ? 6 : 7);
        return ExplainedAs(call, meaning, TYPE_RAISE);
    }
    if (m_raiseCall >= m_openerRebidCall || m_openerRebidStrain == m) return Unexplained(call);
    if (call == THREE_NOTRUMPS) return ExplainedAs(call, Shown(NOTRUMP), TYPE_NOTRUMP);
    if (mIsBid(call) && call > partner && call <= THREE_SPADES) return ExplainedAs(call, Shown(strain), TYPE_NEW_SUIT);
    // Notrump is taken out before the raise test, so 5NT over partner's 4NT is not read as a raise
    // with a card length in notrump.
    if (strain == NOTRUMP) return ExplainedAs(call, CMeaning(), TYPE_NOTRUMP);
    if (mIsBid(call) && call == partner + 16) {
        CMeaning meaning = Shown(strain);
        AtLeast(meaning.m_length[strain], 4);
        return ExplainedAs(call, meaning, TYPE_RAISE);
    }
    if (call == Bid(5, m)) {
        CMeaning meaning = Shown(m);
        // Only a jump promises points here: 5m with a lower bid in the minor still open shows 8,
        // while 5m as the cheapest bid shows none.
        if (s.m_cheapestBid[m] != Bid(5, m)) AtLeast(meaning.m_TP, 8);
        return ExplainedAs(call, meaning, TYPE_RAISE);
    }
    if (call == Bid(4, m)) {
        CMeaning meaning = Shown(m);
        AtMost(meaning.m_TP, 7);
        return ExplainedAs(call, meaning, TYPE_RAISE);
    }
    // The pass tells something only when their bid shuts out 4m and leaves 5m; it then has the
    // same ceiling of 7 points as 4m.
    if (call != PASS || rho < Bid(4, m) || rho >= Bid(5, m)) return Unexplained(call);
    CMeaning meaning;
    AtMost(meaning.m_TP, 7);
    return ExplainedAs(call, meaning);
}

// The tests go from special to general and the first match returns. Slam calls lead, so that 4NT
// over our own 3NT reaches the Slam explanation before the rule for a standing notrump contract
// leaves it unexplained.
CCallInfo CInvertedInterpSituation::mAfterStrongRaise(int const& call, CTestMarks& marks) const
{
    CInterpSituation const& s = m_situation;
    const int partner = s.m_callBack2, rho = s.m_callBack1, m = m_openedMinor, last = s.m_highestBid;
    const int strain = StrainOf(call), pTP = s.m_partnerTP.m_min;
    auto pLen = [&](int suit) { return s.m_partnerLength[suit].m_min; };
    auto slam = [&] { return CSlamInterpSituation(s).mInterpret(call, marks); };
    const bool voluntary = s.m_ourCard[VOLUNTARY_CONVENTION] == IS_ON;
    if (call == FOUR_NOTRUMPS) return slam();
    if (partner != THREE_NOTRUMPS && IsSuitBid(call) && call > THREE_NOTRUMPS && strain != m &&
        (s.m_unbid[strain] || s.m_opponentSuits[strain]))
        return slam();
    // A jump to five of a major goes to Slam only if the four level was still open to the player,
    // or four of that major is the last bid.
    if (voluntary && call == FIVE_HEARTS && (s.m_lowestBid <= FOUR_HEARTS || last == FOUR_HEARTS)) return slam();
    if (voluntary && call == FIVE_SPADES && (s.m_lowestBid <= FOUR_SPADES || last == FOUR_SPADES)) return slam();
    if (s.m_ourCard[GSF_CONVENTION] == IS_ON && call == FIVE_NOTRUMPS) return slam();
    if (mOurSideHoldsLastBid() && (last == THREE_NOTRUMPS || (last == TWO_NOTRUMPS && s.m_redoubleAllowed)))
        return Unexplained(call);
    if (call == THREE_NOTRUMPS) {
        CMeaning meaning = Shown(NOTRUMP);
        // Opposite 12 points this asks for 14. After any other call by partner, 3NT shows the
        // strain without a point minimum.
        if (partner == TWO_NOTRUMPS || StrainOf(partner) == m) AtLeast(meaning.m_TP, 26 - pTP);
        return ExplainedAs(call, meaning, TYPE_NOTRUMP);
    }
    if (call == TWO_NOTRUMPS) {
        CMeaning meaning = Shown(NOTRUMP);
        AtMost(meaning.m_HCP, 25 - pTP);
        return ExplainedAs(call, meaning, TYPE_NOTRUMP);
    }
    const int lastStrain = StrainOf(last);
    // Passing our doubled major contract accepts it: with partner showing 12 points and five
    // cards, it promises 14 points and three cards.
    if (call == PASS && (lastStrain == HEARTS || lastStrain == SPADES) && mOurContractDoubled()) {
        CMeaning meaning;
        AtLeast(meaning.m_TP, 26 - pTP);
        AtLeast(meaning.m_length[lastStrain], 8 - pLen(lastStrain));
        return ExplainedAs(call, meaning);
    }
    auto raise = [&](int suit, int length) {
        CMeaning meaning = Shown(suit);
        AtLeast(meaning.m_TP, 26 - pTP);
        AtLeast(meaning.m_length[suit], length);
        return ExplainedAs(call, meaning, TYPE_RAISE);
    };
    // Opposite three cards or fewer the bid is explained without content; opposite four it
    // promises four, for a fit of eight, and points for a joint 26.
    if (call == FOUR_HEARTS || call == FOUR_SPADES)
        return pLen(strain) <= 3 ? ExplainedAs(call, CMeaning()) : raise(strain, 8 - pLen(strain));
    // Below game three cards are enough, so the fit may be seven when partner has shown just four.
    if (IsSuitBid(call) && call <= THREE_SPADES && strain != m && pLen(strain) >= 4) return raise(strain, 3);
    if (call == PASS) return ExplainedAs(call, CMeaning());
    if (IsSuitBid(call) && call > partner && call < Bid(3, m)) {
        CMeaning meaning = Shown(strain);
        AtLeast(meaning.m_length[strain], 4);
        return ExplainedAs(call, meaning, TYPE_NEW_SUIT);
    }
    // Past three of the minor a new suit also needs the joint 26 points; below it, the four cards
    // were enough.
    if (IsSuitBid(call) && call > partner && call > Bid(3, m) && call <= THREE_SPADES) {
        CMeaning meaning = Shown(strain);
        AtLeast(meaning.m_TP, 26 - pTP);
        AtLeast(meaning.m_length[strain], 4);
        return ExplainedAs(call, meaning, TYPE_NEW_SUIT);
    }
    if (partner == THREE_NOTRUMPS && (rho == PASS || rho == DBL)) return Unexplained(call);
    if (call == Bid(5, m)) {
        CCallInfo info = raise(m, 8 - pLen(m));
        // raise() has already set 26 less partner's points, so this line changes something only
        // for a jump: opposite 12 points the minimum goes from 14 to 16.
        AtLeast(info.m_alternatives[0].m_TP, s.m_cheapestBid[m] == call ? 26 - pTP : 28 - pTP);
        return info;
    }
    if (mOurSideHoldsLastBid()) return Unexplained(call);
    if (call == Bid(4, m)) return raise(m, 8 - pLen(m));
    return Unexplained(call);
}

CCallInfo CInvertedInterpSituation::mAfterWeakRaise(int const& call) const
{
    CInterpSituation const& s = m_situation;
    const int partner = s.m_callBack2, m = m_openedMinor, last = s.m_highestBid;
    const int strain = StrainOf(call), pTP = s.m_partnerTP.m_min, pLen = s.m_partnerLength[m].m_min;
    if (call == THREE_NOTRUMPS) {
        CMeaning meaning = Shown(NOTRUMP);
        AtMost(meaning.m_HCP, 25 - pTP);
        return ExplainedAs(call, meaning, TYPE_NOTRUMP);
    }
    if (mIsBid(partner) && partner > ONE_CLUB && m_partnerLastStrain != m && m_partnerLastStrain != NOTRUMP &&
        IsSuitBid(call) && call > Bid(3, m) && call <= THREE_SPADES) {
        CMeaning meaning = Shown(strain);
        AtLeast(meaning.m_length[strain], 4);
        return ExplainedAs(call, meaning, TYPE_NEW_SUIT);
    }
    if (mOurSideHoldsLastBid() && (last == THREE_NOTRUMPS || (last == TWO_NOTRUMPS && s.m_redoubleAllowed)))
        return Unexplained(call);
    // Game or a competitive bid in the minor: points when it jumps or
    // when the player has not passed before, else the length of the fit.
    auto minor = [&](int points, int fit) {
        CMeaning meaning = Shown(m);
        AtLeast(meaning.m_length[m], 8 - pLen);
        // With partner showing 12 points and four cards, a jump to 5m promises 16 points. As the
        // cheapest bid it promises seven cards (11 - 4) from a player who has passed before, and
        // 14 points from one who has not.
        if (s.m_cheapestBid[m] != call)
            AtLeast(meaning.m_TP, points - pTP);
        else if (mPassedBefore())
            AtLeast(meaning.m_length[m], fit - pLen);
        else
            AtLeast(meaning.m_TP, 26 - pTP);
        return ExplainedAs(call, meaning, TYPE_RAISE);
    };
    if (call == Bid(5, m)) return minor(28, 11);
    // This sits between the two minor bids on purpose of order: 5m is explained even over our own
    // bid, 4m only over theirs.
    if (mOurSideHoldsLastBid()) return Unexplained(call);
    if (call == Bid(4, m)) return minor(26, 10);
    return ExplainedAs(call, CMeaning());
}
