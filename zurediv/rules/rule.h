// The card rules of a guided-play lesson deal: each says whether it applies to
// the seat now to play and, when it does, which card that seat plays. The
// guided-play rule set asks its rules in file order and plays the card of the
// first that applies. A rule only reads the table; it keeps the card it chose.
#pragma once

#include <vector>

#include "engine/model/card.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/model/hand.h"

class CTableSupervisor;

// What the rule set keeps for one computer-played seat (East, West, North):
// the leads counted so far and the seat's discard settings from the rule file.
struct sSeatPlayState {
    int m_timesOnLead = 0;
    // The cards of every discard list named for the seat, in file order.
    std::vector<sCard> m_discardList;
    bool m_hasDiscardList = false;
    bool m_hasDiscardOrder = false;
    // Up to three suits in order of preference; NO_SUIT ends the order.
    CFixedLenVec3<eSuit> m_discardOrder{NO_SUIT, NO_SUIT, NO_SUIT};
    // Per entry a rank: the suit is discarded only while the seat holds a card below it.
    CFixedLenVec3<int> m_discardBelow{0, 0, 0};
};

class CRule {
public:
    virtual ~CRule() = default;
    // True when the rule applies to the seat to act; the rule then holds its card.
    virtual bool mCheck(CTableSupervisor const& supervisor, sSeatPlayState& state) = 0;
    // The card found by the last mCheck that returned true.
    virtual sCard mGetCard() = 0;
};

// Second hand: after a lead that matches the pattern, the first listed card
// held that follows suit (or any listed card held when void).
class CSecondHandPlayRule1 : public CRule {
public:
    CSecondHandPlayRule1(ePlayer const& player, sCard const& ledCard, std::vector<sCard> const& cards);
    bool mCheck(CTableSupervisor const& supervisor, sSeatPlayState& state) override;
    sCard mGetCard() override { return m_chosenCard; }

    ePlayer m_player;
    sCard m_ledCard;
    sCard m_chosenCard;
    std::vector<sCard> m_cards;
};

class CThirdHandPlayRule1 : public CRule {
public:
    CThirdHandPlayRule1(ePlayer const& player, sCard const& ledCard, sCard const& secondCard,
                        std::vector<sCard> const& cards);
    bool mCheck(CTableSupervisor const& supervisor, sSeatPlayState& state) override;
    sCard mGetCard() override { return m_chosenCard; }

    ePlayer m_player;
    sCard m_ledCard;
    sCard m_secondCard;
    sCard m_chosenCard;
    std::vector<sCard> m_cards;
};

class CFourthHandPlayRule1 : public CRule {
public:
    CFourthHandPlayRule1(ePlayer const& player, sCard const& ledCard, sCard const& secondCard,
                         sCard const& thirdCard, std::vector<sCard> const& cards);
    bool mCheck(CTableSupervisor const& supervisor, sSeatPlayState& state) override;
    sCard mGetCard() override { return m_chosenCard; }

    ePlayer m_player;
    sCard m_ledCard;
    sCard m_secondCard;
    sCard m_thirdCard;
    sCard m_chosenCard;
    std::vector<sCard> m_cards;
};

// Every lead of the seat, the opening lead included: the first listed card held.
class COnLeadRule : public CRule {
public:
    COnLeadRule(ePlayer const& player, std::vector<sCard> const& cards);
    bool mCheck(CTableSupervisor const& supervisor, sSeatPlayState& state) override;
    sCard mGetCard() override { return m_chosenCard; }

    ePlayer m_player;
    std::vector<sCard> m_cards;
    sCard m_chosenCard;
};

// The seat's lead after m_times leads counted by the rule set.
class CTimesOnLeadRule : public CRule {
public:
    CTimesOnLeadRule(ePlayer const& player, int const& times, std::vector<sCard> const& cards);
    bool mCheck(CTableSupervisor const& supervisor, sSeatPlayState& state) override;
    sCard mGetCard() override { return m_chosenCard; }

    ePlayer m_player;
    int m_times;
    std::vector<sCard> m_cards;
    sCard m_chosenCard;
};

class COpeningLeadRule : public CRule {
public:
    COpeningLeadRule(ePlayer const& player, sCard const& card);
    bool mCheck(CTableSupervisor const& supervisor, sSeatPlayState& state) override;
    sCard mGetCard() override { return m_card; }

    ePlayer m_player;
    sCard m_card;
};

// The card at one trick (counted from 1), when held and legal.
class CTrickNumberRule : public CRule {
public:
    CTrickNumberRule(ePlayer const& player, int const& trickNumber, sCard const& card);
    bool mCheck(CTableSupervisor const& supervisor, sSeatPlayState& state) override;
    sCard mGetCard() override { return m_card; }

    ePlayer m_player;
    int m_trickNumber;
    sCard m_card;
};

// The card after exactly the scripted play: m_trickIndex complete tricks and
// m_position cards of the next, each matching its pattern.
class CHistoryOfCardsRule : public CRule {
public:
    CHistoryOfCardsRule(ePlayer const& player, CFixedLenVec13By4<sCard> const& history, sCard const& card,
                        int const& trickIndex, int const& position);
    bool mCheck(CTableSupervisor const& supervisor, sSeatPlayState& state) override;
    sCard mGetCard() override { return m_card; }

    ePlayer m_player;
    CFixedLenVec13By4<sCard> m_history;
    sCard m_card;
    int m_trickIndex;
    int m_position;
};

// Discards by the seat's suit order when it cannot follow suit.
class CDiscardOrderRule : public CRule {
public:
    explicit CDiscardOrderRule(ePlayer const& player);
    bool mCheck(CTableSupervisor const& supervisor, sSeatPlayState& state) override;
    sCard mGetCard() override { return m_chosenCard; }

    ePlayer m_player;
    sCard m_chosenCard;
};

// Discards (or ruffs) from the seat's discard list when it cannot follow
// suit, passing over a trump that would not help.
class CDiscardListRule : public CRule {
public:
    explicit CDiscardListRule(ePlayer const& player);
    bool mCheck(CTableSupervisor const& supervisor, sSeatPlayState& state) override;
    sCard mGetCard() override { return m_chosenCard; }

    ePlayer m_player;
    sCard m_chosenCard;
};

// The tests the card rules share, for the table as it stands.
namespace rule_table {

// A hand's holding of a card's suit; 0 for a suit outside clubs .. spades.
int Holding(tHand const& hand, int suit);
// The hand holds the card (a card of no suit or no rank is never held).
bool Held(tHand const& hand, sCard const& card);
// The played card is of the pattern's suit and one of its ranks.
bool Matches(sCard const& played, sCard const& pattern);
// The seat to act, its current hand, and where the trick stands.
struct sTurn {
    ePlayer m_player;
    int m_trick;
    int m_position;
    tHand m_hand;
    explicit sTurn(CTableSupervisor const& supervisor);
    sCard mPlayed(CTableSupervisor const& supervisor, int position) const;
    // Playing the card is no revoke.
    bool mLegal(CTableSupervisor const& supervisor, sCard const& card) const;
    // The seat holds no card of the suit led (false on lead).
    bool mVoidInSuitLed(CTableSupervisor const& supervisor) const;
};
// The rule of a trick card: `count` cards already played, each matching its
// pattern, then the first listed card held and legal goes into `chosen`;
// false when the seat, the position or a pattern does not fit or no card does.
bool TrickCardSearch(CTableSupervisor const& supervisor, ePlayer const& player, std::vector<sCard> const& patterns,
                     std::vector<sCard> const& cards, sCard& chosen);
// The first listed card the hand holds goes into `chosen`; false for none.
bool FirstHeld(tHand const& hand, std::vector<sCard> const& cards, sCard& chosen);
// The lowest card of a holding (its lowest bit); 0 for none.
inline int Lowest(int holding) { return holding & -holding; }
// The ranks above a one-bit rank (all thirteen for no rank), and those below it.
constexpr int RanksAbove(int rank) { return rank == 0 ? kFullSuit : kFullSuit & ~(2 * rank - 1); }
constexpr int RanksBelow(int rank) { return rank == 0 ? 0 : rank - 1; }

}  // namespace rule_table
