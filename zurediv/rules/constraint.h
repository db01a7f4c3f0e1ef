// Yes-or-no tests of the table that a constrained card rule carries: tricks
// won, cards left in a suit, a card held, played or a winner, an earlier trick.
// A constraint only reads the table and never changes.
#pragma once

#include "engine/bidding/core/meaning.h"
#include "engine/model/card.h"
#include "engine/model/fixed_len_vec.h"

class CTableSupervisor;

// Comparison codes of the rule files: "=", ">", "<", ">=", "<=".
enum eRuleOperator : int { OP_EQUAL = 0, OP_GREATER = 1, OP_LESS = 2, OP_GREATER_EQUAL = 3, OP_LESS_EQUAL = 4 };
// a compared to b as the code says; false for a code outside 0 .. 4.
bool CompareByOperator(int a, int op, int b);

class CConstraint {
public:
    virtual bool mCheck(CTableSupervisor const& supervisor) const = 0;
    virtual ~CConstraint() = default;
};

// Completed tricks of a partnership against a number.
class CNumTricksWonConstraint : public CConstraint {
public:
    CNumTricksWonConstraint(ePartnership const& partnership, int numTricks, int const& op);
    bool mCheck(CTableSupervisor const& supervisor) const override;

    ePartnership m_partnership;
    int m_numTricks;
    int m_operator;
};

// Cards left in a suit: the first seat's against the second's.
class CRelativeNumCardsInSuitConstraint : public CConstraint {
public:
    CRelativeNumCardsInSuitConstraint(ePlayer const& player1, ePlayer const& player2, int const& op,
                                      eSuit const& suit);
    bool mCheck(CTableSupervisor const& supervisor) const override;

    ePlayer m_player1;
    ePlayer m_player2;
    eSuit m_suit;
    int m_operator;
};

// Cards a seat has left in a suit lie within an inclusive range.
class CNumCardsInSuitConstraint : public CConstraint {
public:
    CNumCardsInSuitConstraint(ePlayer const& player, eSuit const& suit, sRange const& range);
    bool mCheck(CTableSupervisor const& supervisor) const override;

    ePlayer m_player;
    sRange m_range;
    eSuit m_suit;
};

class CIsCardRemainingConstraint : public CConstraint {
public:
    CIsCardRemainingConstraint(ePlayer const& player, sCard const& card);
    bool mCheck(CTableSupervisor const& supervisor) const override;

    ePlayer m_player;
    sCard m_card;
};

// The card has been played, in a completed trick or the trick in progress.
class CHasCardBeenPlayedConstraint : public CConstraint {
public:
    explicit CHasCardBeenPlayedConstraint(sCard const& card);
    bool mCheck(CTableSupervisor const& supervisor) const override;

    sCard m_card;
};

// Nothing North or South still holds in the card's suit outranks it (a
// seat's whole holding is compared with the card, so a seat holding the
// card and any other card of the suit fails).
class CWinnerConstraint : public CConstraint {
public:
    explicit CWinnerConstraint(sCard const& card);
    bool mCheck(CTableSupervisor const& supervisor) const override;

    sCard m_card;
};

// Some completed trick went as the four patterns say, position by position.
class CTrickConstraint : public CConstraint {
public:
    explicit CTrickConstraint(CFixedLenVec4<sCard> const& trick);
    bool mCheck(CTableSupervisor const& supervisor) const override;

    CFixedLenVec4<sCard> m_trick;
};
