#include "engine/profiles/bidding_convention_card.h"

#include <gtest/gtest.h>

TEST(ConventionCard, NewCardHoldsStandardAmerican)
{
    CBiddingConventionCard card;
    EXPECT_EQ(card.mValue(BIDDING_SYSTEM), STANDARD_AMERICAN);
}
