// What the deal generator searches for: an auction pattern (some calls fixed,
// others free) and the hand constraints a deal must meet, with the practice
// deal type and the convention call the pattern is about.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/model/calls.h"
#include "engine/model/seats.h"

class CHandConstraint;

// Kinds of practice deal (the windows offer 0..113; files may use 0..114) and
// the variants within a kind (0..512), which select a description text.
using eDGDealType = int;
using eDGDealSubType = int;

struct sBiddingSequence {
    // How many passes may precede the sequence (0..3).
    int m_maxLeadingPasses = 0;
    // The seat that makes the first call of the sequence; NO_PLAYER for none.
    ePlayer m_firstCaller = NO_PLAYER;
    // The call codes of the sequence; INVALID_BID matches any call.
    std::vector<int> m_calls;

    sBiddingSequence() = default;
    // count calls, all INVALID_BID.
    sBiddingSequence(int count, ePlayer firstCaller, int maxLeadingPasses)
        : m_maxLeadingPasses(maxLeadingPasses), m_firstCaller(firstCaller),
          m_calls(static_cast<std::size_t>(count < 0 ? 0 : count), INVALID_BID)
    {
    }
};

struct sDealPattern : sBiddingSequence {
    // Conditions on the deal. The pattern does not own them: whoever built
    // them (the practice database, the generator window) deletes them.
    std::vector<CHandConstraint*> m_constraints;
    eDGDealType m_dealType = 0;
    eDGDealSubType m_dealSubType = 0;
    // The convention call the pattern is about.
    int m_conventionCall = INVALID_BID;
    // An auction and hand where the convention call looks possible but the
    // computer would not make it.
    bool m_nearMiss = false;
};
