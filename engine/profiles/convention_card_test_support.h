// Helpers shared by the convention card's tests.
#pragma once

#include <functional>
#include <string>

#include "engine/profiles/bidding_convention_card.h"

using Slot = eBiddingConventionCardSlot;
using Value = eBiddingConventionCardValue;

// The text an action throws, "" when it throws nothing.
inline std::string Thrown(const std::function<void()>& action)
{
    try {
        action();
    } catch (const char* text) {
        return text;
    }
    return "";
}
