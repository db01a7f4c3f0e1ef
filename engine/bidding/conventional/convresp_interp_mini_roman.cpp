// The Convresp explanation of the Mini-Roman sequences: the response to
// partner's 2D, the opener's answer (the short suit), and the responder's
// placing of the contract after it.
#include "engine/bidding/conventional/convresp.h"
#include "engine/bidding/conventional/convresp_explain.h"

using namespace convresp;

namespace {

// The type codes of the response (which the opener's answer reads) and of
// the short suit shown (which the responder's placing reads).
constexpr int kMiniRomanResponse = 169, kShortSuitShown = 170;

constexpr int kConvForPenalty = 8, kConvMiniRomanPreference = 205, kConvPositiveResponse = 206,
              kConvCooperativeDouble = 207, kConvMiniRomanShortSuitAsk = 208;

// The short suit of a three-suited hand: a singleton or void there, four or
// five cards in each other suit, all shown.
void ShortIn(CMeaning& m, int shortSuit)
{
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (suit == shortSuit) {
            AtMost(m.m_length[suit], 1);
            continue;
        }
        Between(m.m_length[suit], 4, 5);
        Shows(m, suit);
    }
}

void Weak(CMeaning& m)
{
    AtMost(m.m_HCP, 11);
    AtMost(m.m_TP, 11);
}

}  // namespace

// The response to partner's Mini-Roman 2D.
void CConvrespInterpSituation::mMiniRomanResponse(int const& call, CCallInfo& info) const
{
    const int rho = mRhoCall();
    const eSuit theirs = StrainOf(rho), strain = StrainOf(call);
    CMeaning m;
    if (call == TWO_NOTRUMPS) {
        AtLeast(m.m_HCP, 10);
        AtLeast(m.m_TP, 11);
        return Explain(info, {m}, kMiniRomanResponse, kConvPositiveResponse, kAlert | kGameForcing);
    }
    if (mIsBid(rho)) {
        if (call == PASS) return Explain(info, {}, 0);
        if (call == DBL) {
            AtLeast(m.m_HCP, 6);
            if (IsSuit(theirs) && rho <= THREE_DIAMONDS) {
                AtLeast(m.m_length[theirs], 3);
                return Explain(info, {m}, kMiniRomanResponse, kConvCooperativeDouble);
            }
            if (IsSuit(theirs)) AtLeast(m.m_length[theirs], 4);
            return Explain(info, {m}, TYPE_PENALTY_DOUBLE, kConvForPenalty);
        }
        if (strain == NOTRUMP) {
            AtLeast(m.m_HCP, 13);
            return Explain(info, {m}, TYPE_NOTRUMP);
        }
        if (IsSuit(strain)) {
            Shows(m, strain);
            AtLeast(m.m_length[strain], 4);
            AtLeast(m.m_HCP, rho <= TWO_SPADES ? 6 : 10);
            return Explain(info, {m}, kMiniRomanResponse, kConvMiniRomanPreference, kAlert);
        }
        // A redouble is not open to the bidder after RHO's bid.
        return Nothing(info);
    }
    if (call == TWO_HEARTS || call == TWO_SPADES) {
        AtLeast(m.m_length[strain], 3);
        Weak(m);
        return Explain(info, {m}, kMiniRomanResponse, kConvMiniRomanPreference, kAlert);
    }
    if (call == PASS && rho != DBL) {
        Shows(m, DIAMONDS);
        AtLeast(m.m_length[DIAMONDS], 6);
        AtMost(m.m_length[HEARTS], 3);
        AtMost(m.m_length[SPADES], 3);
        Weak(m);
        return Explain(info, {m}, 0);
    }
    if (call == THREE_CLUBS) {
        Shows(m, CLUBS);
        Weak(m);
        CMeaning longClubs = m;
        AtLeast(m.m_length[CLUBS], 4);
        AtLeast(m.m_length[DIAMONDS], 4);
        AtMost(m.m_length[HEARTS], 3);
        AtMost(m.m_length[SPADES], 3);
        AtLeast(longClubs.m_length[CLUBS], 6);
        AtMost(longClubs.m_length[HEARTS], 2);
        AtMost(longClubs.m_length[SPADES], 2);
        return Explain(info, {m, longClubs}, kMiniRomanResponse, kConvMiniRomanPreference, kAlert);
    }
    Nothing(info);
}

// The Mini-Roman opener's call after partner's response.
void CConvrespInterpSituation::mMiniRomanAnswer(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const int partner = mPartnerCall(), rho = mRhoCall(), lho = m_callBack[2];
    const eSuit theirs = StrainOf(rho), strain = StrainOf(call);
    const int cheapestSuitBid = StrainOf(s.m_lowestBid) == NOTRUMP ? s.m_cheapestBid[CLUBS] : s.m_lowestBid;
    CMeaning m;
    auto penalty = [&](eSuit suit) {
        if (IsSuit(suit)) AtLeast(m.m_length[suit], 4);
        Explain(info, {m}, TYPE_PENALTY_DOUBLE, kConvForPenalty);
    };

    if (partner == TWO_NOTRUMPS) {
        if (!mIsBid(rho)) {
            if (IsSuit(strain)) {
                ShortIn(m, strain);
                return Explain(info, {m}, kShortSuitShown, kConvMiniRomanShortSuitAsk, kAlert);
            }
            // A notrump bid instead of the short suit: to play.
            if (strain == NOTRUMP) {
                Shows(m, NOTRUMP);
                return Explain(info, {m}, TYPE_NOTRUMP);
            }
            return Explain(info, {}, 0);
        }
        if (call == DBL) return penalty(theirs);
        if (call == PASS) {
            if (IsSuit(theirs)) AtMost(m.m_length[theirs], 1);
            return Explain(info, {m}, kShortSuitShown);
        }
        if (!IsSuit(theirs)) return Explain(info, {}, 0);
        ShortIn(m, theirs);
        return Explain(info, {m}, kShortSuitShown);
    }

    if (partner == DBL) {
        if (call == DBL) {
            // Partner's double of the overcall is already on when RHO passes.
            if (!mIsBid(rho)) return Nothing(info);
            if (theirs == NOTRUMP) return Explain(info, {}, TYPE_PENALTY_DOUBLE, kConvForPenalty);
            return penalty(theirs);
        }
        if (mIsBid(rho)) return Nothing(info);
        const eSuit overcall = StrainOf(lho);
        // Without a bid of LHO's the double stands: a pass leaves it in.
        if (!mIsBid(lho)) return Nothing(info);
        if (overcall == NOTRUMP) return Explain(info, {}, 0);
        if (call == PASS) {
            AtLeast(m.m_length[overcall], 4);
            return Explain(info, {m}, 0);
        }
        if (call == cheapestSuitBid) {
            ShortIn(m, overcall);
            return Explain(info, {m}, kShortSuitShown);
        }
        return Nothing(info);
    }

    if (mIsBid(rho) || mIsBid(lho)) return Nothing(info);
    const eSuit chosen = StrainOf(partner);
    // Partner passed (or redoubled) the Mini-Roman: it is played.
    if (!mIsBid(partner)) return Nothing(info);
    if (chosen == NOTRUMP) return Explain(info, {}, 0);
    if (call == PASS) {
        Shows(m, chosen);
        AtLeast(m.m_length[chosen], 4);
        return Explain(info, {m}, 0);
    }
    if (call == cheapestSuitBid) {
        ShortIn(m, chosen);
        return Explain(info, {m}, kShortSuitShown, 0, kAlert);
    }
    Nothing(info);
}

// The responder places the contract after the opener showed the short suit.
void CConvrespInterpSituation::mMiniRomanPlacement(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    if (!mIsBid(call)) return Explain(info, {}, 0);
    const int low = s.m_partnerTP.m_min, high = s.m_partnerTP.m_max, hcp = s.m_partnerHCP.m_min;
    CMeaning m;
    if (call == FOUR_NOTRUMPS) {
        AtLeast(m.m_TP, 33 - high);
        return Explain(info, {m}, TYPE_ACE_ASK, kConvBlackwood);
    }
    const eSuit strain = StrainOf(call);
    Shows(m, strain);
    if (IsSuit(strain)) AtLeast(m.m_length[strain], 8 - s.m_partnerLength[strain].m_min);
    if (call == THREE_NOTRUMPS || (call >= FOUR_HEARTS && call <= FIVE_NOTRUMPS)) {
        AtLeast(m.m_TP, 24 - low);
        if (strain == NOTRUMP) AtLeast(m.m_HCP, 24 - hcp);
        AtMost(m.m_TP, 33 - high);
    } else if (LevelOf(call) >= 6) {
        AtLeast(m.m_TP, 33 - high);
    } else if (call == TWO_NOTRUMPS) {
        AtMost(m.m_HCP, 23 - hcp);
    } else if (IsMajor(strain)) {
        AtMost(m.m_TP, 23 - low);
    } else if (IsMinor(strain)) {
        AtMost(m.m_TP, 25 - low);
    }
    Explain(info, {m}, 0);
}
