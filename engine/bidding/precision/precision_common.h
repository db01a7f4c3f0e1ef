// What the strong-club modules share: the card test, the names of their
// conventions in the explanation panel, the honour bits of a holding, the
// steps above an asking bid, the strains the charts read for any call, and
// the small steps of building an explanation.
#pragma once

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/interp_situation.h"
#include "engine/bidding/core/meaning.h"
#include "engine/model/calls.h"
#include "engine/model/seats.h"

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


// Entries of the convention-name table that several Precision charts give.
constexpr int kStaymanResponseConvention = 19;
constexpr int kStaymanConvention = 49;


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

// The player's partnership plays Precision and partner's last call is the
// strong 1C opening (an opening bid, by its explanation).
inline bool PartnerOpenedPrecisionClub(CInterpSituation const& situation)
{
    return situation.m_numCalls >= 2 && situation.m_ourCard[BIDDING_SYSTEM] == PRECISION &&
           situation.m_callBack2 == ONE_CLUB && situation.m_typeBack2 == TYPE_OPENING_BID;
}
