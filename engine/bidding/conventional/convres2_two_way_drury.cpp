// Convres2: the opener's rebid after partner's two-way reverse Drury (2C
// with three trumps, 2D with four).
#include <algorithm>

#include "engine/bidding/conventional/convres2.h"

#include "engine/model/card.h"

using S = CConvres2ComputeSituation;

namespace {

// How much a side suit wants help from partner for game: two per card (at
// most six), less what its honours already take care of.
int HelpNeed(CBiddingSituation const& s, int suit)
{
    const int h = s.m_holding[suit], length = s.m_length[suit];
    const int value = std::min(2 * length, 6);
    const bool a = (h & ACE) != 0, k = (h & KING) != 0, q = (h & QUEEN) != 0, j = (h & JACK) != 0,
               t = (h & TEN) != 0;
    if (a && k && q) return 0;
    if (a && k) return value - 4;
    if (a && q) return j || t ? value - 4 : value - 3;
    if (a) return value - 2;
    if (k && q && j) return 2;
    if (k && q && t) return value - 3;
    if (k && q) return value - 2;
    if (k && j) return value - 2;
    if (k) return value - 1;
    if (q && j && length >= 3) return value - 2;
    if (q && t && length >= 3) return value - 1;
    return value;
}

}  // namespace

int S::mTwoWayDruryCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "TwoWayDrury";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit trumps = StrainOf(mOwnCall());
    if (!IsSuit(trumps)) return PASS;
    const int tp = s.m_TP, hcp = s.m_HCP;
    if (tp <= 13 || (tp <= 15 && hcp <= 11)) return Bid(2, trumps);
    if (tp <= 15) {
        if (mPartnerCall() == TWO_CLUBS) return TWO_DIAMONDS;
        // The help-suit game try in the side suit that needs help most.
        int tryIn = CLUBS, most = 0;
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            if (suit == trumps) continue;
            const int need = HelpNeed(s, suit);
            if (need > most) {
                most = need;
                tryIn = suit;
            }
        }
        return Bid(IsMajor(static_cast<eSuit>(tryIn)) ? 2 : 3, tryIn);
    }
    if (tp <= 18 || (tp == 19 && hcp <= 15)) return Bid(4, trumps);
    // Slam interest, unless the count loses the values that may be wasted.
    int count = tp;
    if (mPartnerCall() == TWO_DIAMONDS && (s.m_holding[trumps] & JACK) != 0) --count;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int h = s.m_holding[suit], length = s.m_length[suit], points = s.m_suitHCP[suit];
        if (length == 2) count -= ((h & QUEEN) != 0 ? 1 : 0) + ((h & JACK) != 0 ? 1 : 0) + (points >= 6 ? 1 : 0);
        if (length == 1 && points > 0) --count;
        if (length == 3 && points >= 8) --count;
    }
    return Bid(count >= 19 ? 3 : 4, trumps);
}
