// Rules that every branch of the signalling rules after the opening lead
// shares: keeping the order a spot lead promised, the high count card, and
// the odd/even orders.
#include "engine/model/ut.h"
#include "engine/play/signal_choices.h"
#include "engine/situations/signaling_arguments.h"

namespace {

constexpr int kTenAndUp = ACE | KING | QUEEN | JACK | TEN;

int Lowest(int holding) { return holding & -holding; }
int Highest(int holding) { return CUt::mHighestCard(holding); }

}  // namespace

// True means the rule applies and cards is set; on false, cards keeps whatever the caller put
// there.
bool CSignalChoices::mLeadPatternContinuation(sSignalingArguments const& a, int& cards)
{
    if (a.m_playedBefore != 1) return false;
    const int h = a.mH();
    const int n = a.mN();
    const int style = a.mStyle();
    const bool leading = a.m_position == 0;
    const bool ledSpotOnce = a.m_ledBeforeByPlayer == 1 && a.m_playerFirstCard < TEN;
    if (ledSpotOnce && a.mThirdFifthLeads()) {
        // Without the style exceptions, K 8 3 leaves the king and the three: each card from the
        // ten up, plus the lowest.
        cards = (style == 4 && leading) || style == 11 ? h : (h & kTenAndUp) | Lowest(h);
        return true;
    }
    if (style != 2 && (style != 4 || leading) && ledSpotOnce && n == 2 && !(h & kTenAndUp) &&
        a.mMiddleFromThreeSmall()) {
        // After the six from 8 6 3, the eight follows.
        cards = Highest(h);
        return true;
    }
    if (ledSpotOnce && n == 3 && !(h & kTenAndUp) && a.mSecondFromFourSmall()) {
        cards = style == 2 ? Lowest(h) : Highest(h);
        return true;
    }
    return false;
}

int CSignalChoices::mHighCountCard(int const& signalSet, int const& winners, int const& holding,
                                   bool const& oldCodeMode, bool const& tenNineStep)
{
    const int s = signalSet;
    const int withoutTenNine = s & ~(TEN | NINE);
    // The ten and nine are set aside only when the holding has no eight and nothing above the ten:
    // T 9 6 3 gives the six.
    if (tenNineStep && (holding & (kTenAndUp | NINE | EIGHT)) == (TEN | NINE) && CUt::mCardsHeld(withoutTenNine) >= 2)
        return winners | Highest(withoutTenNine);
    // Ranks are single ascending bits, so NINE - 1 masks the cards below the nine; 9 6 3 gives the
    // six.
    const int belowNine = s & (NINE - 1);
    if ((s & NINE) && !(s & EIGHT) && !oldCodeMode && CUt::mCardsHeld(belowNine) >= 2)
        return winners | Highest(belowNine);
    const int count = CUt::mCardsHeld(s);
    if (count < 2) return winners | s;
    if (count == 2 || count % 2 == 1 || oldCodeMode) return winners | Highest(s);
    // An even count of four or more reaches here: 8 6 4 2 gives the six.
    return winners | CUt::mNthHighest(2, s);
}

int CSignalChoices::mLowCard(int const& signalSet, int const& winners) { return winners | Lowest(signalSet); }

// The first table card found in signalSet wins, so from 8 6 2 encouraging gives the eight and
// discouraging the deuce.
int CSignalChoices::mOddEvenCard(bool const& encourage, int const& signalSet, int const& winners, int const& holding)
{
    static constexpr int kEncourage[] = {THREE, FIVE, SEVEN, NINE, EIGHT, SIX, FOUR, DEUCE};
    static constexpr int kDiscourage[] = {DEUCE, FOUR, SIX, EIGHT, NINE, SEVEN, FIVE, THREE};
    for (int card : encourage ? kEncourage : kDiscourage)
        if (signalSet & card) return winners | card;
    // With no card below the ten in signalSet, the whole holding is allowed.
    return holding;
}
