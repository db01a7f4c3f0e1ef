// What the strong-club modules share: the names of their conventions in the
// explanation panel, the honour bits of a holding, and the steps above an
// asking bid.
#pragma once

#include "engine/bidding/core/interp_situation.h"
#include "engine/model/calls.h"

namespace precision {

// The convention codes (CCallInfo::m_convention) of the strong-club explanations.
enum ePrecisionConvention : int {
    CONVENTION_WEAK_JUMP_SHIFT = 53,
    CONVENTION_IMPOSSIBLE_NEGATIVE_2NT = 131,
    CONVENTION_ASKING_FOR_SINGLETON = 132,
    CONVENTION_TRANSFER_STAYMAN = 133,
    CONVENTION_UNUSUAL_POSITIVE = 134,
    CONVENTION_GAMMA_TRUMP_ASK = 135,
    CONVENTION_GAMMA_TRUMP_RESPONSE = 136,
    CONVENTION_EPSILON_ASK = 137,
    CONVENTION_EPSILON_RESPONSE = 138,
    CONVENTION_ORVELL = 139,
    CONVENTION_PRECISION_1C = 140,
    CONVENTION_PRECISION_2C = 141,
    CONVENTION_PRECISION_2D = 142,
    CONVENTION_PRECISION_2D_RELAY = 143,
    CONVENTION_PRECISION_2NT_SHAPE_RELAY = 144,
    CONVENTION_PRECISION_1D_NEGATIVE = 145,
    CONVENTION_PRECISION_POSITIVE = 146,
    CONVENTION_TRANSFER_STAYMAN_RESPONSE = 147,
    CONVENTION_SUPPORT_DOUBLE = 149,
    CONVENTION_SUPPORT_REDOUBLE = 150,
    CONVENTION_SHOWING_MINORS = 173,
    CONVENTION_SHOWING_MAJORS = 174,
    CONVENTION_WEAK_WITH_DIAMONDS = 175,
    CONVENTION_NAMYATS = 227,
    CONVENTION_IMPOSSIBLE_NEGATIVE = 246,
};

// The honour bits of a 13-bit holding.
constexpr int kAce = 4096, kKing = 2048, kQueen = 1024;
constexpr bool Holds(int holding, int card) { return (holding & card) != 0; }
// How many of the ace, king and queen the holding has.
constexpr int TopHonours(int holding) { return Holds(holding, kAce) + Holds(holding, kKing) + Holds(holding, kQueen); }

// The bid just above a bid (7NT has none: INVALID_BID).
constexpr int NextBid(int bid)
{
    if (!mIsBid(bid) || bid == SEVEN_NOTRUMPS) return INVALID_BID;
    return bid % 16 == NOTRUMP ? bid + 12 : bid + 1;
}

// Step k (from 1) above a bid: the k-th bid higher than it; INVALID_BID past 7NT.
constexpr int StepAbove(int bid, int k)
{
    for (int i = 0; i < k && bid != INVALID_BID; ++i) bid = NextBid(bid);
    return bid;
}

// How many steps the answer lies above the ask (0 when it is not above it).
constexpr int StepsBetween(int ask, int answer)
{
    if (!mIsBid(ask) || !mIsBid(answer) || answer <= ask) return 0;
    int steps = 0;
    for (int bid = ask; bid != INVALID_BID && bid < answer; bid = NextBid(bid)) ++steps;
    return steps;
}

// How many strains the strain lies above the base, counting clubs, diamonds,
// hearts, spades, notrump round and round (0 for the base itself).
constexpr int StrainsAbove(int base, int strain) { return (strain - base + 5) % 5; }

// The partnership's card names the strong-club system.
inline bool PlaysPrecision(CInterpSituation const& situation)
{
    return situation.m_ourCard[BIDDING_SYSTEM] == PRECISION;
}

}  // namespace precision
