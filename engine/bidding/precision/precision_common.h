// What several Precision modules share: the card test, the strains of the
// opponents' calls as the charts read them, and the small steps of building
// an explanation.
#pragma once

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/interp_situation.h"
#include "engine/bidding/core/meaning.h"
#include "engine/model/calls.h"

namespace precision {

// Entries of the convention-name table that several Precision charts give.
constexpr int kStaymanResponseConvention = 19;
constexpr int kStaymanConvention = 49;

// The partnership of the situation's player plays Precision.
inline bool PlaysPrecision(CInterpSituation const& s) { return s.m_ourCard[BIDDING_SYSTEM] == PRECISION; }

// The suit of a suit bid; NO_SUIT for notrump, pass, double and redouble, so
// that no length or stopper is ever looked up by a strain that is not a suit.
inline eSuit SuitOf(int const& call)
{
    return mIsBid(call) && call % 16 <= SPADES ? static_cast<eSuit>(call % 16) : NO_SUIT;
}

// The cheapest legal bid in the strain is there and at most `bid`.
inline bool CheapestAtMost(CInterpSituation const& s, int const& strain, int const& bid)
{
    return strain >= CLUBS && strain <= NOTRUMP && s.m_cheapestBid[strain] != 0 && s.m_cheapestBid[strain] <= bid;
}

// The high-card range of a notrump bid; total points run from its minimum
// to one above its maximum.
inline void NotrumpPoints(CMeaning& m, int const& low, int const& high)
{
    m.m_HCP = sRange{low, high};
    m.m_TP = sRange{low, high + 1};
}

// Both ranges at least n.
inline void PointsAtLeast(CMeaning& m, int const& n)
{
    m.m_HCP.m_min = n;
    m.m_TP.m_min = n;
}

// Both ranges at most n.
inline void PointsAtMost(CMeaning& m, int const& n)
{
    m.m_HCP.m_max = n;
    m.m_TP.m_max = n;
}

// The suit is shown with at least n cards.
inline void ShowsSuit(CMeaning& m, int const& suit, int const& n)
{
    m.m_strainShown[suit] = true;
    m.m_length[suit].m_min = n;
}

// A meaning showing at least n cards in the suit.
inline CMeaning SuitMeaning(int const& suit, int const& n)
{
    CMeaning m;
    ShowsSuit(m, suit, n);
    return m;
}

// A 4-4-4-1 hand with the singleton given: the other three suits shown.
inline CMeaning FourFourFourOne(int const& singleton)
{
    CMeaning m;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (suit == singleton) {
            m.m_length[suit] = {1, 1};
        } else {
            m.m_length[suit] = {4, 4};
            m.m_strainShown[suit] = true;
        }
    }
    return m;
}

// The explanation, alerted.
inline CCallInfo Alerted(CCallInfo info)
{
    info.m_alert = true;
    return info;
}

// The explanation, forcing (and forcing to game when asked).
inline CCallInfo Forcing(CCallInfo info, bool const& gameForcing = false)
{
    info.m_forcing = true;
    info.m_gameForcing = gameForcing;
    return info;
}

// The strong-club opener's hand for the relay over partner's natural
// notrump positive: no six-card suit, and no five-card major unless the hand
// is balanced (at most one doubleton, no singleton or void).
inline bool RelayShape(CBiddingSituation const& s)
{
    if (s.m_longestLength >= 6) return false;
    if (s.m_length[HEARTS] <= 4 && s.m_length[SPADES] <= 4) return true;
    int doubletons = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) doubletons += s.m_length[suit] == 2 ? 1 : 0;
    return doubletons <= 1 && s.m_shortestLength >= 2;
}

}  // namespace precision
