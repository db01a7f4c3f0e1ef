// Calls and cards typed on the keyboard. The call entry builds a call from
// level and strain keys and steps through the legal calls with the arrows;
// the card entry marks a card of the hand to play with rank, suit and arrow
// keys. Neither makes a call or plays a card: Return hands the choice back.
#pragma once

#include "engine/model/calls.h"
#include "engine/model/card.h"
#include "engine/model/hand.h"
#include "engine/model/seats.h"

// Key codes of the arrows and of the keys that end or clear an entry.
inline constexpr char16_t kKeyEnter = 3;
inline constexpr char16_t kKeyReturn = 13;
inline constexpr char16_t kKeyEscape = 27;
inline constexpr char16_t kKeyLeft = 28;
inline constexpr char16_t kKeyRight = 29;
inline constexpr char16_t kKeyUp = 30;
inline constexpr char16_t kKeyDown = 31;

enum eKeyUse : int {
    KEY_NOT_USED = 0,  // the key means nothing here
    KEY_USED,          // the entry changed (or the key was taken without effect)
    KEY_SUBMIT,        // Return or Enter: make the typed call, play the marked card
    KEY_CLEAR,         // Escape: clear the entry and any suggestion on show
    KEY_REFUSED,       // a rank or suit key naming a card that cannot be marked (not held, or not following suit)
};

// What is legal now in the auction.
struct sCallLegality {
    int lowestBid = ONE_CLUB;  // beyond seven notrump when no bid is legal
    bool doubleLegal = false;
    bool redoubleLegal = false;
    bool mBidLegal(int call) const { return mIsBid(call) && call >= lowestBid; }
    bool mAnyBidLegal() const { return mBidLegal(SEVEN_NOTRUMPS); }
};

class CKeyboardCallEntry {
public:
    int m_typedCall = INVALID_BID;  // 133: nothing typed
    int m_typedLevel = -1;
    eSuit m_typedStrain = NO_SUIT;

    void mClear();
    // One key, by its first character.
    eKeyUse mKey(char16_t key, sCallLegality const& legal);

private:
    void mStepDown(sCallLegality const& legal);
    void mStepUp(sCallLegality const& legal);
};

// The hand to play from and the trick it plays to.
struct sCardEntryFacts {
    tHand hand;
    bool trickBegun = false;
    eSuit suitLed = CLUBS;
    eSuit home = CLUBS;     // the trump suit, clubs at notrump
    int suitOrderRow = 5;   // the contract's row of suit orders
};

// Whether a card of the suit is refused because the hand holds the suit led
// and must follow it.
bool uMustFollowSuit(sCardEntryFacts const& facts, int suit);

// Rank indexes: two 0 ... ace 12; -1 none.
int uRankIndex(int rank);
int uRankOfIndex(int index);

class CKeyboardCardEntry {
public:
    // The marked card: suit 5 and rank -1 when none.
    int m_suit = NO_SUIT;
    int m_rank = -1;
    // The suit of the last key refused (NO_SUIT when it named a rank only).
    int m_refusedSuit = NO_SUIT;

    void mClear() { m_suit = NO_SUIT, m_rank = -1; }
    bool mMarked() const { return m_suit >= CLUBS && m_suit <= SPADES && m_rank >= 0; }
    sCard mCard() const { return mMarked() ? sCard(static_cast<eSuit>(m_suit), uRankOfIndex(m_rank)) : sCard(); }
    // One key; a card found is marked (m_suit, m_rank).
    eKeyUse mKey(char16_t key, sCardEntryFacts const& facts);

private:
    bool mMark(eSuit suit, int rankIndex, tHand const& hand);
    bool mMarkEnd(eSuit suit, bool highest, tHand const& hand);
    void mArrowAcross(char16_t key, sCardEntryFacts const& facts);
    void mRankOrSuit(int rankIndex, int suit, sCardEntryFacts const& facts);
};
