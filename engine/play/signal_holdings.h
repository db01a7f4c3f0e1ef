// Small holding-mask helpers the signalling rules read their conditions
// with: a holding is a 13-bit mask, ace 4096 down to the two 1.
#pragma once

#include "engine/model/card.h"
#include "engine/model/ut.h"

namespace signal_holdings {

inline int Lowest(int holding) { return holding & -holding; }
inline int Highest(int holding) { return CUt::mHighestCard(holding); }
inline int Nth(int n, int holding) { return CUt::mNthHighest(n, holding); }
inline int Count(int holding) { return CUt::mCardsHeld(holding); }
inline int SecondLowest(int holding) { return Lowest(holding & (holding - 1)); }
// The cards at or above `rank` (all of them for rank 0), and the cards
// strictly below it.
inline int AtOrAbove(int holding, int rank) { return rank ? holding & ~(rank - 1) & kFullSuit : holding; }
inline int Below(int holding, int rank) { return holding & (rank - 1); }
// Every rank from `low` up to `high`, both included.
inline int RanksFromTo(int low, int high) { return ((high << 1) - 1) & ~(low - 1); }
// Exactly `cards` among the ranks from the ace down to `lowest`:
// ExactlyAmong(h, QUEEN | JACK, TEN) is "exactly Q J among A to T".
inline bool ExactlyAmong(int holding, int cards, int lowest) { return AtOrAbove(holding, lowest) == cards; }
inline bool Holds(int holding, int cards) { return (holding & cards) == cards; }

// The cards from the nine down, from the eight down and from the seven down.
constexpr int kNineDown = 255;
constexpr int kEightDown = 127;
constexpr int kSevenDown = 63;
constexpr int kTenUp = ACE | KING | QUEEN | JACK | TEN;

}  // namespace signal_holdings
