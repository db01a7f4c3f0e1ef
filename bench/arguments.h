// Strict reading of the measuring programs' numeric arguments: the whole
// argument must be decimal digits, and the number must lie in its bounds.
#pragma once

#include <cstdint>
#include <string>

#include "engine/profiles/bidding_convention_card.h"

// True, with the number in value, when text is nothing but decimal digits
// and the number lies in low..high (high below 2^62).
inline bool ParseWholeNumber(const char* text, int64_t low, int64_t high, int64_t& value)
{
    if (text == nullptr || *text == '\0') return false;
    int64_t number = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9') return false;
        number = number * 10 + (*c - '0');
        if (number > high) return false;
    }
    if (number < low) return false;
    value = number;
    return true;
}

// A BIDDING_SYSTEM value of the convention card named as on the card ("SAYC").
inline bool ParseSystem(std::string const& name, eBiddingConventionCardValue& system)
{
    for (int value = 0; value < kConventionCardValues; ++value)
        if (name == CBiddingConventionCard::m_aValueStrings[value] &&
            CBiddingConventionCard::mFindLegalPair(BIDDING_SYSTEM, value) >= 0) {
            system = static_cast<eBiddingConventionCardValue>(value);
            return true;
        }
    return false;
}
