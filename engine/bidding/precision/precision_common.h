// What several Precision modules share.
#pragma once

#include "engine/model/calls.h"
#include "engine/model/seats.h"

namespace precision {

// The bid reaches game: 3NT or higher in notrump, four of a major, five of a minor.
inline bool GameOrHigher(int const& call)
{
    if (!mIsBid(call)) return false;
    const int strain = call % 16;
    if (strain == NOTRUMP) return call >= THREE_NOTRUMPS;
    if (strain == HEARTS || strain == SPADES) return call >= FOUR_HEARTS;
    return call >= FIVE_CLUBS;
}

}  // namespace precision
