// What the Precision modules share: the card test and the strain an
// explanation reads for any call.
#pragma once

#include "engine/bidding/core/interp_situation.h"
#include "engine/model/calls.h"
#include "engine/model/seats.h"

namespace precision {

// The partnership of the player to call plays Precision.
inline bool PlaysPrecision(CInterpSituation const& situation)
{
    return situation.m_ourCard[BIDDING_SYSTEM] == PRECISION;
}

// The strain an explanation reads for a call: a bid's own strain, and for
// the calls that are no bid Pass as clubs, Double as diamonds and Redouble
// as hearts, so that no table indexes by a call that has no strain.
inline eSuit ExplainedStrain(int const& call)
{
    if (mIsBid(call)) return static_cast<eSuit>(call % 16);
    if (call == DBL) return DIAMONDS;
    if (call == REDOUBLE) return HEARTS;
    return CLUBS;
}

}  // namespace precision
