// Small holding helpers of the declaring side's rules: every mask is a
// 13-bit holding of one suit (translated or real alike), and honour patterns
// are named by the honours held among the five highest ranks.
#pragma once

#include "engine/model/card.h"
#include "engine/model/ut.h"

namespace declarer_holding {

// The five highest ranks, ace to ten.
constexpr int kTopMask = 0x1f00;
constexpr int QT = QUEEN | TEN;
constexpr int QJT = QJ | TEN;
constexpr int KT = KING | TEN;
constexpr int KJ = KING | JACK;
constexpr int KJT = KJ | TEN;
constexpr int KQT = KQ | TEN;
constexpr int KQJ = KQ | JACK;
constexpr int AJ = ACE | JACK;
constexpr int AJT = AJ | TEN;
constexpr int AQ = ACE | QUEEN;
constexpr int AQT = AQ | TEN;
constexpr int AQJ = AQ | JACK;
constexpr int AQJT = AQJ | TEN;
constexpr int AKJ = AK | JACK;

inline int Lowest(int holding) { return holding & -holding; }
inline int Highest(int holding) { return CUt::mHighestCard(holding & kFullSuit); }
inline int Count(int holding) { return CUt::mCardsHeld(holding & kFullSuit); }
// The second-highest card; 0 with fewer than two cards.
inline int SecondHighest(int holding) { return CUt::mNthHighest(2, holding); }
// The ranks above a card (all of them above no card); the lowest card above `card`, and the highest card below it; 0 for none.
inline int Above(int card) { return card ? kFullSuit & ~(2 * card - 1) : kFullSuit; }
inline int LowestAbove(int holding, int card) { return Lowest(holding & Above(card)); }
inline int HighestBelow(int holding, int card) { return Highest(holding & (card - 1)); }
// The number of cards that run unbroken down from the highest card of a mask.
inline int TopSequence(int mask)
{
    int count = 0;
    for (int card = Highest(mask); card && (mask & card); card >>= 1) ++count;
    return count;
}
// Every bit strictly between two cards.
inline int Between(int low, int high) { return high > low ? (high - 1) & Above(low) : 0; }

}  // namespace declarer_holding
