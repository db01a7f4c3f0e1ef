// What several Precision modules share: the card test, the strains of the
// opponents' calls as the charts read them, and the small steps of building
// an explanation.
#pragma once

#include "engine/bidding/core/interp_situation.h"
#include "engine/bidding/core/meaning.h"
#include "engine/model/calls.h"

namespace precision {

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

}  // namespace precision
