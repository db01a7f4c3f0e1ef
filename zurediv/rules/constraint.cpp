/*
 * Answers yes-or-no questions about the table from the supervisor's deal, trick counts and played
 * cards, without changing any of them. Tests on a suit go through CardsLeft and HoldingOf, which
 * check seat and suit before indexing the hand, and tests with an operator go through
 * CompareByOperator. Values outside the expected seats, suits, partnerships or operators make a
 * test fail.
 */
#include "zurediv/rules/constraint.h"

#include "engine/supervisor/table_supervisor.h"
#include "zurediv/rules/rule.h"

namespace {

// Cards a seat has left in a suit; -1 for no seat or no suit.
int CardsLeft(CTableSupervisor const& supervisor, int player, int suit)
{
    // -1 keeps "no such seat or suit" apart from a void, which is 0; with 0 here, a range of 0 to
    // 3 would accept a seat that does not exist.
    if (player < NORTH || player > WEST || suit < CLUBS || suit > SPADES) return -1;
    return supervisor.mGetDeal().mGetHand(static_cast<ePlayer>(player)).m_lengths[suit];
}

int HoldingOf(CTableSupervisor const& supervisor, int player, int suit)
{
    // An empty holding shares no bit with any rank, so a card test on it fails.
    if (player < NORTH || player > WEST || suit < CLUBS || suit > SPADES) return 0;
    return supervisor.mGetDeal().mGetHand(static_cast<ePlayer>(player)).m_holdings[suit];
}

}  // namespace

bool CompareByOperator(int a, int op, int b)
{
    switch (op) {
    case OP_EQUAL: return a == b;
    case OP_GREATER: return a > b;
    case OP_LESS: return a < b;
    case OP_GREATER_EQUAL: return a >= b;
    case OP_LESS_EQUAL: return a <= b;
    default: return false;
    }
}

CNumTricksWonConstraint::CNumTricksWonConstraint(ePartnership const& partnership, int numTricks, int const& op)
    : m_partnership(partnership), m_numTricks(numTricks), m_operator(op)
{
}

bool CNumTricksWonConstraint::mCheck(CTableSupervisor const& supervisor) const
{
    if (m_partnership != NORTH_SOUTH && m_partnership != EAST_WEST) return false;
    // The tricks won stand on the left: OP_GREATER_EQUAL with 5 holds from the fifth trick won
    // onwards.
    return CompareByOperator(supervisor.mGetTricksWon(m_partnership), m_operator, m_numTricks);
}

CRelativeNumCardsInSuitConstraint::CRelativeNumCardsInSuitConstraint(ePlayer const& player1, ePlayer const& player2,
                                                                     int const& op, eSuit const& suit)
    : m_player1(player1), m_player2(player2), m_suit(suit), m_operator(op)
{
}

bool CRelativeNumCardsInSuitConstraint::mCheck(CTableSupervisor const& supervisor) const
{
    const int a = CardsLeft(supervisor, m_player1, m_suit);
    const int b = CardsLeft(supervisor, m_player2, m_suit);
    // Both counts are checked first, since otherwise -1 from a missing seat would count as less
    // than a real 3.
    return a >= 0 && b >= 0 && CompareByOperator(a, m_operator, b);
}

CNumCardsInSuitConstraint::CNumCardsInSuitConstraint(ePlayer const& player, eSuit const& suit, sRange const& range)
    : m_player(player), m_range(range), m_suit(suit)
{
}

bool CNumCardsInSuitConstraint::mCheck(CTableSupervisor const& supervisor) const
{
    const int n = CardsLeft(supervisor, m_player, m_suit);
    return n >= 0 && m_range.m_min <= n && n <= m_range.m_max;
}

CIsCardRemainingConstraint::CIsCardRemainingConstraint(ePlayer const& player, sCard const& card)
    : m_player(player), m_card(card)
{
}

bool CIsCardRemainingConstraint::mCheck(CTableSupervisor const& supervisor) const
{
    // A holding is a set of rank bits, so the AND is nonzero exactly when the card's bit is in it.
    return (HoldingOf(supervisor, m_player, m_card.suit) & m_card.rank) != 0;
}

CHasCardBeenPlayedConstraint::CHasCardBeenPlayedConstraint(sCard const& card) : m_card(card) {}

bool CHasCardBeenPlayedConstraint::mCheck(CTableSupervisor const& supervisor) const
{
    const int current = supervisor.mGetTrickNumber();
    const int inCurrent = supervisor.mGetPositionInTrick();
    // The trick number counts from 0 and so includes the trick in progress; the bound of 13 stops
    // the loop from reading a fourteenth trick once the play is over.
    for (int t = 0; t <= current && t < 13; ++t) {
        // In the current trick only the positions already played are read.
        const int positions = t == current ? inCurrent : 4;
        for (int p = 0; p < positions; ++p)
            if (supervisor.mGetPlayArray(t, p) == m_card) return true;
    }
    return false;
}

CWinnerConstraint::CWinnerConstraint(sCard const& card) : m_card(card) {}

bool CWinnerConstraint::mCheck(CTableSupervisor const& supervisor) const
{
    for (ePlayer seat : {NORTH, SOUTH}) {
        // Without this a card of no suit would pass, because HoldingOf answers 0 for it and 0
        // outranks nothing.
        if (m_card.suit < CLUBS || m_card.suit > SPADES) return false;
        if (CardsLeft(supervisor, seat, m_card.suit) == 0) continue;
        // Compares the sum of the seat's rank bits with one bit. For a card of bit 8, a holding of
        // 8 alone passes, but 8 and 4 together make 12 and fail.
        if (HoldingOf(supervisor, seat, m_card.suit) > m_card.rank) return false;
    }
    return true;
}

CTrickConstraint::CTrickConstraint(CFixedLenVec4<sCard> const& trick) : m_trick(trick) {}

bool CTrickConstraint::mCheck(CTableSupervisor const& supervisor) const
{
    // The number of the trick in progress equals the count of completed ones, so that trick is
    // left out, and before the first is complete the answer is false.
    const int completed = supervisor.mGetTrickNumber();
    for (int t = 0; t < completed; ++t) {
        bool matches = true;
        for (int p = 0; p < 4 && matches; ++p) {
            // The index is the order of play within the trick, not a seat, so m_trick[0] is tested
            // against the lead.
            matches = rule_table::Matches(supervisor.mGetPlayArray(t, p), m_trick[p]);
        }
        if (matches) return true;
    }
    return false;
}
