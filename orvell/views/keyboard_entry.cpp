/*
 * Turns single key codes into a typed call or a marked card, kept as plain state to be read after
 * KEY_SUBMIT. The call side tests keys against sCallLegality and, after a change, derives level
 * and strain from the call, so the next digit or letter builds on it. The card side marks cards
 * through mMark alone, which accepts only a card held; mKey compares the mark before and after to
 * tell a used key from a refused one.
 */
#include "orvell/views/keyboard_entry.h"

#include <cctype>

#include "orvell/views/card_table_layout.h"

// ---------------------------------------------------------------- calls

void CKeyboardCallEntry::mClear() {
    m_typedCall = INVALID_BID;
    m_typedLevel = -1;
    m_typedStrain = NO_SUIT;
}

// Walks a ring of calls downwards: pass, the legal doubling call, seven notrumps, the lower bids
// as far as the lowest legal one, then pass again. Calls that are not legal are left out, and pass
// stays when nothing else is legal. mStepUp walks the same ring the other way.
void CKeyboardCallEntry::mStepDown(sCallLegality const& legal) {
    int& c = m_typedCall;
    if (c == INVALID_BID) {
        c = PASS;
    } else if (c == PASS) {
        c = legal.redoubleLegal ? REDOUBLE : legal.doubleLegal ? DBL : legal.mAnyBidLegal() ? SEVEN_NOTRUMPS : PASS;
    } else if (c == DBL || c == REDOUBLE) {
        c = legal.mAnyBidLegal() ? SEVEN_NOTRUMPS : PASS;
    } else if (c <= legal.lowestBid) {
        c = PASS;
    } else {
        // The low four bits hold the strain and levels lie 16 apart: two diamonds steps to two
        // clubs, and two clubs to one notrump.
        c = (c & 15) == CLUBS ? c - 16 + NOTRUMP : c - 1;
    }
}

void CKeyboardCallEntry::mStepUp(sCallLegality const& legal) {
    int& c = m_typedCall;
    int const doubling = legal.redoubleLegal ? REDOUBLE : legal.doubleLegal ? DBL : PASS;
    if (c == INVALID_BID || c == DBL || c == REDOUBLE) {
        c = PASS;
    } else if (c == PASS) {
        c = legal.mAnyBidLegal() ? legal.lowestBid : doubling;
    } else if (c >= SEVEN_NOTRUMPS) {
        c = doubling;
    } else {
        c = (c & 15) == NOTRUMP ? c + 16 - NOTRUMP : c + 1;
    }
}

eKeyUse CKeyboardCallEntry::mKey(char16_t key, sCallLegality const& legal) {
    if (key == kKeyReturn || key == kKeyEnter) return KEY_SUBMIT;
    // Escape changes nothing here: the typed call stays until mClear is called.
    if (key == kKeyEscape) return KEY_CLEAR;
    char16_t const upper = key < 128 ? static_cast<char16_t>(std::toupper(static_cast<int>(key))) : key;
    if (key == kKeyLeft || key == kKeyDown) {
        mStepDown(legal);
    } else if (key == kKeyRight || key == kKeyUp) {
        mStepUp(legal);
    } else if (key >= u'1' && key <= u'7') {
        int const level = key - u'0';
        // Notrump is the highest strain, so if it is too low at this level, no bid of the level is
        // legal.
        if (!legal.mBidLegal(BID(level, NOTRUMP))) return KEY_NOT_USED;
        m_typedLevel = level;
        // With two hearts the lowest bid and clubs the typed strain, 3 gives three clubs, but 2
        // gives two hearts, since two clubs is too low.
        bool const keepStrain = m_typedStrain >= CLUBS && m_typedStrain <= NOTRUMP && legal.mBidLegal(BID(level, m_typedStrain));
        eSuit const strain = keepStrain ? m_typedStrain : static_cast<eSuit>(legal.lowestBid & 15);
        m_typedCall = BID(level, strain);
    } else if (upper == u'C' || upper == u'D' || upper == u'H' || upper == u'S' || upper == u'N') {
        eSuit const strain = upper == u'C' ? CLUBS : upper == u'D' ? DIAMONDS : upper == u'H' ? HEARTS : upper == u'S' ? SPADES : NOTRUMP;
        if (m_typedLevel >= 1 && legal.mBidLegal(BID(m_typedLevel, strain))) {
            m_typedCall = BID(m_typedLevel, strain);
        } else if (upper == u'D' && m_typedLevel < 1 && legal.doubleLegal) {
            // D doubles only while no level is typed; after a level it means diamonds, and is
            // turned down if that bid is too low.
            m_typedCall = DBL;
        } else {
            return KEY_NOT_USED;
        }
    } else if (upper == u'P') {
        m_typedCall = PASS;
    } else if (upper == u'R' && legal.redoubleLegal) {
        m_typedCall = REDOUBLE;
    } else if (upper == u'X' && (legal.doubleLegal || legal.redoubleLegal)) {
        // X is the doubling call legal now, as on the Double/Redouble button.
        m_typedCall = legal.doubleLegal ? DBL : REDOUBLE;
    } else {
        return KEY_NOT_USED;
    }
    // Level and strain follow the call.
    if (mIsBid(m_typedCall)) {
        m_typedLevel = BID_LEVEL(m_typedCall);
        m_typedStrain = static_cast<eSuit>(m_typedCall & 15);
    } else {
        m_typedLevel = -1;
        m_typedStrain = NO_SUIT;
    }
    return KEY_USED;
}

// ---------------------------------------------------------------- cards

int uRankIndex(int rank) {
    // A rank is a single bit: the four is 1 << 2, index 2. Zero or several bits match nothing.
    for (int i = 0; i < 13; ++i) {
        if (rank == (1 << i)) return i;
    }
    return -1;
}

int uRankOfIndex(int index) { return index >= 0 && index <= 12 ? 1 << index : 0; }

// The mark moves only to a card the hand holds and otherwise stays as it was. An index above 12
// becomes rank 0, which matches no holding.
bool CKeyboardCardEntry::mMark(eSuit suit, int rankIndex, tHand const& hand) {
    if (suit < CLUBS || suit > SPADES || rankIndex < 0 || (hand.m_holdings[suit] & uRankOfIndex(rankIndex)) == 0) {
        return false;
    }
    m_suit = suit;
    m_rank = rankIndex;
    return true;
}

bool CKeyboardCardEntry::mMarkEnd(eSuit suit, bool highest, tHand const& hand) {
    if (suit < CLUBS || suit > SPADES) return false;
    int const holding = hand.m_holdings[suit];
    if (holding == 0) return false;
    for (int k = 0; k < 13; ++k) {
        int const i = highest ? 12 - k : k;
        if (holding & (1 << i)) return mMark(suit, i, hand);
    }
    return false;
}

namespace {

// The suit the vertical arrows choose when none is selected.
eSuit ChosenSuit(sCardEntryFacts const& f) {
    if (f.trickBegun && f.hand.m_holdings[f.suitLed] != 0) return f.suitLed;
    if (f.hand.m_holdings[f.home] != 0) return f.home;
    for (int s = CLUBS; s <= SPADES; ++s) {
        if (f.hand.m_holdings[static_cast<eSuit>(s)] != 0) return static_cast<eSuit>(s);
    }
    return NO_SUIT;
}

}  // namespace

void CKeyboardCardEntry::mArrowAcross(char16_t key, sCardEntryFacts const& f) {
    if (!mMarked()) {
        mMarkEnd(ChosenSuit(f), false, f.hand);
        return;
    }
    bool const up = key == kKeyLeft;
    eSuit suit = static_cast<eSuit>(m_suit);
    int rank = m_rank;
    // At most one pass over the four suits and back to the start.
    for (int step = 0; step < 70; ++step) {
        // Left climbs because a suit is drawn from the ace down. Past the ace it enters another
        // suit at the two; right, past the two, enters at the ace. Ranks not held are stepped
        // over, and while the suit led must be followed uNextSuit returns that suit, so the walk
        // wraps inside it.
        rank += up ? 1 : -1;
        if (rank > 12 || rank < 0) {
            suit = uNextSuit(suit, key == kKeyLeft ? kKeyLeftArrow : kKeyRightArrow, f.suitOrderRow, f.trickBegun,
                             f.suitLed, f.hand);
            rank = up ? 0 : 12;
        }
        if (mMark(suit, rank, f.hand)) return;
    }
}

void CKeyboardCardEntry::mRankOrSuit(int rankIndex, int suitKey, sCardEntryFacts const& f) {
    // A key gives a rank or a suit and the marked card supplies the other: H with the spade king
    // marked asks for the heart king.
    int const rank = rankIndex >= 0 ? rankIndex : m_rank;
    int const suit = suitKey != NO_SUIT ? suitKey : m_suit;
    if (rank == m_rank && suit == m_suit) return;
    bool const rankKnown = rank >= 0;
    bool const suitKnown = suit >= CLUBS && suit <= SPADES;
    tHand const& hand = f.hand;
    if (f.trickBegun && hand.m_holdings[f.suitLed] != 0) {
        // Following suit is compulsory.
        if (rankKnown) {
            // The typed suit is set aside: S with the heart queen marked and hearts led marks that
            // queen again, so mKey reports KEY_REFUSED.
            mMark(f.suitLed, rank, hand);
        } else if (suit == f.suitLed) {
            mMarkEnd(f.suitLed, true, hand);
        }
        return;
    }
    auto lookForRank = [&] {
        if (mMark(f.home, rank, hand)) return;
        for (int s = CLUBS; s <= SPADES; ++s) {
            if (mMark(static_cast<eSuit>(s), rank, hand)) return;
        }
    };
    if (!rankKnown) {
        mMarkEnd(static_cast<eSuit>(suit), true, hand);
    } else if (!suitKnown) {
        lookForRank();
    } else if (!mMark(static_cast<eSuit>(suit), rank, hand) && rank != m_rank) {
        // Only a newly typed rank is sought in other suits; a new suit lacking the marked rank
        // changes nothing.
        lookForRank();
    }
}

eKeyUse CKeyboardCardEntry::mKey(char16_t key, sCardEntryFacts const& f) {
    if (key == kKeyReturn || key == kKeyEnter) return KEY_SUBMIT;
    if (key == kKeyEscape) {
        mClear();
        return KEY_CLEAR;
    }
    if (key == kKeyLeft || key == kKeyRight) {
        mArrowAcross(key, f);
        return KEY_USED;
    }
    if (key == kKeyUp || key == kKeyDown) {
        eSuit const suit = m_suit >= CLUBS && m_suit <= SPADES ? static_cast<eSuit>(m_suit) : ChosenSuit(f);
        mMarkEnd(suit, key == kKeyUp, f.hand);
        return KEY_USED;
    }
    char16_t const upper = key < 128 ? static_cast<char16_t>(std::toupper(static_cast<int>(key))) : key;
    int rank = -1;
    int suit = NO_SUIT;
    if (key >= u'2' && key <= u'9') {
        rank = key - u'2';
    } else if (key == u'1' || upper == u'T') {
        // 1 begins 10, so it already marks the ten; a 0 typed after it is not used.
        rank = 8;
    } else if (upper == u'J') {
        rank = 9;
    } else if (upper == u'Q') {
        rank = 10;
    } else if (upper == u'K') {
        rank = 11;
    } else if (upper == u'A') {
        rank = 12;
    } else if (upper == u'C') {
        suit = CLUBS;
    } else if (upper == u'D') {
        suit = DIAMONDS;
    } else if (upper == u'H') {
        suit = HEARTS;
    } else if (upper == u'S') {
        suit = SPADES;
    } else {
        return KEY_NOT_USED;
    }
    // A key that names another card than the marked one but marks nothing is refused.
    bool const asksChange = (rank >= 0 && rank != m_rank) || (suit != NO_SUIT && suit != m_suit);
    int const suitBefore = m_suit, rankBefore = m_rank;
    mRankOrSuit(rank, suit, f);
    if (!asksChange || m_suit != suitBefore || m_rank != rankBefore) return KEY_USED;
    // Keeps its value until the next refusal, so it has meaning only straight after KEY_REFUSED.
    m_refusedSuit = suit;
    return KEY_REFUSED;
}

bool uMustFollowSuit(sCardEntryFacts const& f, int suit) {
    // The range checks come first so that NO_SUIT gives false and never indexes m_lengths.
    return f.trickBegun && f.suitLed >= CLUBS && f.suitLed <= SPADES && suit >= CLUBS && suit <= SPADES &&
           suit != f.suitLed && f.hand.m_lengths[f.suitLed] > 0;
}
