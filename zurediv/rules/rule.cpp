/*
 * Decides whether a scripted card rule fits the table as it stands and picks the card for the seat
 * to play. Each mCheck builds a fresh sTurn, which takes the seat, trick, position and hand from
 * the supervisor, and tests these against the values the rule was constructed with. The second,
 * third and fourth hand rules share TrickCardSearch, the rules with a list of leads share
 * FirstHeld, and the discard rules work from the sSeatPlayState passed in. Ranks are bits, so one
 * sCard can stand for a single card or a range. A check that fails leaves an earlier choice in
 * m_chosenCard untouched.
 */
#include "zurediv/rules/rule.h"

#include "engine/model/ut.h"
#include "engine/supervisor/table_supervisor.h"

namespace rule_table {

int Holding(tHand const& hand, int suit)
{
    // The range test comes before the index, so a card without a suit reads as an empty holding
    // instead of indexing outside m_holdings.
    if (suit < CLUBS || suit > SPADES) return 0;
    return hand.m_holdings[suit];
}

bool Held(tHand const& hand, sCard const& card)
{
    // A rank with several bits counts as held when at least one of them is in the holding; a rank
    // of 0 masks to 0.
    return (Holding(hand, card.suit) & card.rank) != 0;
}

bool Matches(sCard const& played, sCard const& pattern)
{
    // The pattern's rank is a mask: AKQ accepts the ace, the king or the queen of its suit, and a
    // mask of 0 accepts nothing.
    return played.suit == pattern.suit && (played.rank & pattern.rank) != 0;
}

sTurn::sTurn(CTableSupervisor const& supervisor)
    : m_player(supervisor.mGetPlayer()),
      m_trick(supervisor.mGetTrickNumber()),
      m_position(supervisor.mGetPositionInTrick())
{
    // Without a real seat there is no hand to ask for, so m_hand keeps its default value.
    if (m_player >= NORTH && m_player <= WEST) m_hand = supervisor.mGetDeal().mGetHand(m_player);
}

sCard sTurn::mPlayed(CTableSupervisor const& supervisor, int position) const
{
    return supervisor.mGetPlayArray(m_trick, position);
}

bool sTurn::mVoidInSuitLed(CTableSupervisor const& supervisor) const
{
    // The position is tested first because on lead the trick has no card 0 to read.
    return m_position > 0 && Holding(m_hand, mPlayed(supervisor, 0).suit) == 0;
}

bool sTurn::mLegal(CTableSupervisor const& supervisor, sCard const& card) const
{
    // Says nothing about whether the card is held, so callers pair it with Held. The lead is
    // settled by the first test, before mPlayed is needed.
    return m_position == 0 || card.suit == mPlayed(supervisor, 0).suit || mVoidInSuitLed(supervisor);
}

// Does not look at following suit, which is enough because its callers require position 0 first.
// The list order is the order of preference.
bool FirstHeld(tHand const& hand, std::vector<sCard> const& cards, sCard& chosen)
{
    for (sCard const& card : cards) {
        if (Held(hand, card)) {
            chosen = card;
            return true;
        }
    }
    return false;
}

bool TrickCardSearch(CTableSupervisor const& supervisor, ePlayer const& player, std::vector<sCard> const& patterns,
                     std::vector<sCard> const& cards, sCard& chosen)
{
    const sTurn turn(supervisor);
    if (turn.m_player != player) return false;
    // The number of patterns fixes the position: two patterns fit third hand and no other. This
    // also keeps the index in the loop below within the patterns.
    if (turn.m_position != static_cast<int>(patterns.size())) return false;
    for (int p = 0; p < turn.m_position; ++p)
        if (!Matches(turn.mPlayed(supervisor, p), patterns[static_cast<size_t>(p)])) return false;
    for (sCard const& card : cards) {
        // With a diamond led and both cards held, the list 9C 5D gives 5D, because 9C would
        // revoke.
        if (Held(turn.m_hand, card) && turn.mLegal(supervisor, card)) {
            chosen = card;
            return true;
        }
    }
    return false;
}

}  // namespace rule_table

using namespace rule_table;

CSecondHandPlayRule1::CSecondHandPlayRule1(ePlayer const& player, sCard const& ledCard,
                                           std::vector<sCard> const& cards)
    : m_player(player), m_ledCard(ledCard), m_cards(cards)
{
}

bool CSecondHandPlayRule1::mCheck(CTableSupervisor const& supervisor, sSeatPlayState&)
{
    return TrickCardSearch(supervisor, m_player, {m_ledCard}, m_cards, m_chosenCard);
}

CThirdHandPlayRule1::CThirdHandPlayRule1(ePlayer const& player, sCard const& ledCard, sCard const& secondCard,
                                         std::vector<sCard> const& cards)
    : m_player(player), m_ledCard(ledCard), m_secondCard(secondCard), m_cards(cards)
{
}

bool CThirdHandPlayRule1::mCheck(CTableSupervisor const& supervisor, sSeatPlayState&)
{
    return TrickCardSearch(supervisor, m_player, {m_ledCard, m_secondCard}, m_cards, m_chosenCard);
}

CFourthHandPlayRule1::CFourthHandPlayRule1(ePlayer const& player, sCard const& ledCard, sCard const& secondCard,
                                           sCard const& thirdCard, std::vector<sCard> const& cards)
    : m_player(player), m_ledCard(ledCard), m_secondCard(secondCard), m_thirdCard(thirdCard), m_cards(cards)
{
}

bool CFourthHandPlayRule1::mCheck(CTableSupervisor const& supervisor, sSeatPlayState&)
{
    return TrickCardSearch(supervisor, m_player, {m_ledCard, m_secondCard, m_thirdCard}, m_cards, m_chosenCard);
}

COnLeadRule::COnLeadRule(ePlayer const& player, std::vector<sCard> const& cards) : m_player(player), m_cards(cards) {}

bool COnLeadRule::mCheck(CTableSupervisor const& supervisor, sSeatPlayState&)
{
    const sTurn turn(supervisor);
    // FirstHeld comes last, so the stored card changes only when the seat and position already
    // fit.
    return turn.m_player == m_player && turn.m_position == 0 && FirstHeld(turn.m_hand, m_cards, m_chosenCard);
}

CTimesOnLeadRule::CTimesOnLeadRule(ePlayer const& player, int const& times, std::vector<sCard> const& cards)
    : m_player(player), m_times(times), m_cards(cards)
{
}

bool CTimesOnLeadRule::mCheck(CTableSupervisor const& supervisor, sSeatPlayState& state)
{
    const sTurn turn(supervisor);
    // The count must be equal, not merely reached: m_times 0 stops applying as soon as one lead is
    // counted. This check reads the count and leaves the counting to the rule set.
    return turn.m_player == m_player && m_times == state.m_timesOnLead && turn.m_position == 0 &&
           FirstHeld(turn.m_hand, m_cards, m_chosenCard);
}

COpeningLeadRule::COpeningLeadRule(ePlayer const& player, sCard const& card) : m_player(player), m_card(card) {}

bool COpeningLeadRule::mCheck(CTableSupervisor const& supervisor, sSeatPlayState&)
{
    const sTurn turn(supervisor);
    // No mLegal call is needed, since a held card led at position 0 cannot revoke.
    return turn.m_player == m_player && turn.m_trick == 0 && turn.m_position == 0 && Held(turn.m_hand, m_card);
}

CTrickNumberRule::CTrickNumberRule(ePlayer const& player, int const& trickNumber, sCard const& card)
    : m_player(player), m_trickNumber(trickNumber), m_card(card)
{
}

bool CTrickNumberRule::mCheck(CTableSupervisor const& supervisor, sSeatPlayState&)
{
    const sTurn turn(supervisor);
    // The rule counts tricks from 1 and the supervisor from 0, so 13 fits m_trick 12. Any position
    // in the trick will do, which is why mLegal is asked here.
    return turn.m_player == m_player && m_trickNumber == turn.m_trick + 1 && Held(turn.m_hand, m_card) &&
           turn.mLegal(supervisor, m_card);
}

CHistoryOfCardsRule::CHistoryOfCardsRule(ePlayer const& player, CFixedLenVec13By4<sCard> const& history,
                                         sCard const& card, int const& trickIndex, int const& position)
    : m_player(player), m_history(history), m_card(card), m_trickIndex(trickIndex), m_position(position)
{
}

bool CHistoryOfCardsRule::mCheck(CTableSupervisor const& supervisor, sSeatPlayState&)
{
    const sTurn turn(supervisor);
    if (turn.m_player != m_player || !Held(turn.m_hand, m_card) || !turn.mLegal(supervisor, m_card)) return false;
    // The table must stand at exactly the scripted point, so the loop below compares only cards
    // already played.
    if (m_trickIndex != turn.m_trick || m_position != turn.m_position) return false;
    for (int t = 0; t <= m_trickIndex; ++t) {
        // Complete tricks give four cards, the current one m_position. Trick index 1 with position
        // 0 compares the four cards of trick 0 and none of trick 1; 0 and 0 compare nothing.
        const int positions = t == m_trickIndex ? m_position : 4;
        for (int p = 0; p < positions; ++p)
            if (!Matches(supervisor.mGetPlayArray(t, p), m_history(t, p))) return false;
    }
    return true;
}

CDiscardOrderRule::CDiscardOrderRule(ePlayer const& player) : m_player(player) {}

bool CDiscardOrderRule::mCheck(CTableSupervisor const& supervisor, sSeatPlayState& state)
{
    const sTurn turn(supervisor);
    if (!state.m_hasDiscardOrder || turn.m_player != m_player || !turn.mVoidInSuitLed(supervisor)) return false;
    for (int k = 0; k < 3; ++k) {
        const eSuit suit = state.m_discardOrder[k];
        if (suit == NO_SUIT) return false;
        const int limit = state.m_discardBelow[k];
        // For a one-bit rank, subtracting 1 gives the mask of all lower ranks: 16 becomes 15. A
        // limit of 0 is kept apart because 0 - 1 would set every bit and let any holding through.
        const int below = limit > 0 ? limit - 1 : 0;
        const int holding = Holding(turn.m_hand, suit);
        // The limit decides only whether the suit is used. Holding 20 under limit 16 gives 20 & 15
        // = 4, so the lowest card, 4, is discarded; it is legal because the seat is void in the
        // suit led.
        if (holding & below) {
            m_chosenCard = sCard(suit, Lowest(holding));
            return true;
        }
    }
    return false;
}

CDiscardListRule::CDiscardListRule(ePlayer const& player) : m_player(player) {}

bool CDiscardListRule::mCheck(CTableSupervisor const& supervisor, sSeatPlayState& state)
{
    const sTurn turn(supervisor);
    if (!state.m_hasDiscardList || turn.m_player != m_player || !turn.mVoidInSuitLed(supervisor)) return false;
    const eSuit trump = supervisor.mGetTrumpSuit();
    // The comparison with SPADES rules out a trump value above it, as in notrump; then no card is
    // a trump and the list is followed in plain order.
    auto isTrump = [trump](sCard const& card) { return trump <= SPADES && card.suit == trump; };
    const int position = turn.m_position;
    const sCard led = turn.mPlayed(supervisor, 0);
    // Position is at least 1 here, so the lead exists, but later cards may not. The defaults are
    // never examined, as each test below checks the position first.
    const sCard second = position >= 2 ? turn.mPlayed(supervisor, 1) : sCard();
    const sCard third = position >= 3 ? turn.mPlayed(supervisor, 2) : sCard();
    const ePlayer next = mNextPlayer(turn.m_player);

    for (sCard const& card : state.m_discardList) {
        if (!Held(turn.m_hand, card)) continue;
        if (isTrump(card)) {
            // Already overruffed in this trick.
            bool beaten = false;
            for (int p = 0; p < position; ++p) {
                const sCard played = turn.mPlayed(supervisor, p);
                if (isTrump(played) && played.rank > card.rank) beaten = true;
            }
            if (beaten) continue;
            // Partner's lead wins: the declaring side's next seat must follow below it.
            if (position == 2 && (next == supervisor.mGetDummy() || next == supervisor.mGetDeclarer()) &&
                !isTrump(led) && !isTrump(second) && second.rank < led.rank) {
                // This looks at the actual cards of the seat that plays last to the trick. If that
                // seat is void it need not follow, so the ruff is not passed over.
                const int nextHolding = Holding(supervisor.mGetDeal().mGetHand(next), led.suit);
                if (nextHolding != 0 && CUt::mHighestCard(nextHolding) < led.rank) continue;
            }
            // Partner's second-hand card wins the trick.
            if (position == 3 && !isTrump(led) && !isTrump(second) && !isTrump(third) && second.suit == led.suit &&
                second.rank > led.rank && (third.rank < second.rank || third.suit != led.suit))
                continue;
        }
        // Cards outside the trump suit arrive here with no further test; only a held trump can be
        // passed over.
        m_chosenCard = card;
        return true;
    }
    return false;
}
