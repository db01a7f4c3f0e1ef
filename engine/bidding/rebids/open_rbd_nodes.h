// What the node and explanation files of the rebid charts share: call
// arithmetic on plain call codes and the plain forms of an explanation.
#pragma once

#include "engine/bidding/core/call_info.h"
#include "engine/model/calls.h"
#include "engine/model/seats.h"

namespace open_rbd {

constexpr int Bid(int level, int strain) { return level * 16 + strain; }
// The level and strain of a bid; 0 and NO_SUIT for a pass, double or redouble.
constexpr int LevelOf(int call) { return mIsBid(call) ? call / 16 : 0; }
constexpr int StrainOf(int call) { return mIsBid(call) ? call % 16 : NO_SUIT; }
constexpr bool IsSuitBid(int call) { return mIsBid(call) && call % 16 <= SPADES; }
constexpr bool IsMajor(int strain) { return strain == HEARTS || strain == SPADES; }
constexpr bool IsMinor(int strain) { return strain == CLUBS || strain == DIAMONDS; }
constexpr bool Has(int holding, int card) { return (holding & card) != 0; }
constexpr int kAce = 4096, kKing = 2048, kQueen = 1024, kJack = 512, kTen = 256;

// An explanation with no alternative: the call shows nothing the chart can say.
inline CCallInfo Unexplained(int call)
{
    CCallInfo info;
    info.m_call = call;
    return info;
}

// An explanation with the meaning as its only alternative.
inline CCallInfo ExplainedAs(int call, CMeaning const& meaning, int type = TYPE_NONE,
                             int convention = CCallInfo::kNaturalConvention)
{
    CCallInfo info = Unexplained(call);
    info.m_type = static_cast<eType>(type);
    info.m_convention = convention;
    info.m_alternatives = {meaning};
    return info;
}

}  // namespace open_rbd

// The arguments every node passes on to the next.
#define WALK marks, recordPath, path
