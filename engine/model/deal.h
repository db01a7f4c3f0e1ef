// The four hands of a deal, indexed by seat.
#pragma once

#include <iosfwd>

#include "engine/model/card.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/model/hand.h"

class CVectorOfDigits;

class CDeal {
public:
    CFixedLenVecPlayer4<tHand> m_hands;

    // Four empty hands.
    CDeal() = default;
    // The deal of a 32-bit deal number (a seeded linear congruential generator).
    explicit CDeal(long const& number);
    // The deal of a 29-digit deal number; the caller has validated it.
    explicit CDeal(CVectorOfDigits const& number);

    bool operator==(const CDeal&) const = default;

    // The 29-digit number of a full deal; 0 for a deal that is not a valid full deal.
    void mComputeNewDealNumber(CVectorOfDigits& result) const;

    bool mDeleteCard(ePlayer const& player, sCard const& card);
    bool mPutBackCard(ePlayer const& player, sCard const& card);
    void mClearHand(ePlayer const& player);
    void mSetHand(ePlayer const& player, tHand const& hand);
    tHand mGetHand(ePlayer const& player) const;
    // Turns the deal by n seats: with n = 1 North receives West's hand.
    void mRotate(int const& n);
    // Deals the cards that nobody holds: North, East, South fill up to 13, West takes the rest.
    void mDealRestOfCards(long const& seed);

    bool mValidFullDeal() const;
    bool mValidPartialDeal(CFixedLenVecPlayer4<bool> const& seats) const;
    // Both sides balanced enough for the notrump deal source.
    bool mNotrumpDeal() const;
};

// The fifteen-line hand diagram.
std::ostream& operator<<(std::ostream& out, CDeal const& deal);
