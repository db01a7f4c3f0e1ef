// Deals and profiles for the deal-generation tests.
#pragma once

#include <gtest/gtest.h>

#include "engine/model/deal.h"
#include "engine/model/deal_text.h"
#include "engine/profiles/pair_profile.h"

// A deal with North holding the hand (spades.hearts.diamonds.clubs, partial
// hands allowed); the other seats as given or empty.
inline CDeal DealWithNorth(const char* north, const char* east = "", const char* south = "", const char* west = "")
{
    CDeal deal;
    const char* texts[4] = {north, east, south, west};
    for (int seat = NORTH; seat <= WEST; ++seat) {
        if (!*texts[seat]) continue;
        tHand hand;
        EXPECT_TRUE(ParsePbnHand(texts[seat], hand)) << texts[seat];
        deal.m_hands[seat] = hand;
    }
    return deal;
}

// A profile whose card plays the given bidding system.
inline sPairProfile ProfileWithSystem(eBiddingConventionCardValue system)
{
    sPairProfile profile;
    profile.m_conventionCard.mSet(BIDDING_SYSTEM, system, false);
    return profile;
}
