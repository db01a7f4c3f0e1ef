#include "engine/generation/hand_data_cache.h"

#include <gtest/gtest.h>

#include "engine/generation/generation_test_support.h"
#include "engine/model/test_support.h"

namespace {

// The figures of one spade holding (the other suits hold the rest of the
// hand and play no part).
struct SuitCase {
    const char* hand;
    int ptx2;
    eStopper stopper;
    int quickTricksX2;
    int dpStandard, dpLaMajeure, dpForumD;
    bool frc, src;
};

const SuitCase kSuitCases[] = {
    // K J 9 lies in the K32 band, A K 9 4 3 in AK432, Q J T 2 in QJ98.
    {"KJ9.AK2.Q32.5432", 1, STOPPER_FULL, 1, 0, 0, 0, false, true},
    {"AK943.K2.Q32.543", 6, STOPPER_DOUBLE, 4, 0, 0, 1, true, true},
    {"QJT2.AK2.Q32.543", 2, STOPPER_FULL, 0, 0, 0, 0, false, false},
    // Singletons, a void and short honours.
    {"A.KQJ2.Q432.5432", 2, STOPPER_HALF, 2, 2, 2, 0, true, true},
    {"K.AQJ2.Q432.5432", 0, STOPPER_NONE, 0, 1, 0, -1, false, true},
    {"-.AKQJ2.Q432.5432", 0, STOPPER_NONE, 0, 3, 3, 0, true, false},
    {"QJ.AK2.Q432.5432", 0, STOPPER_HALF, 0, 0, 1, -1, false, false},
    {"AQ.KJ2.Q432.5432", 3, STOPPER_DOUBLE, 3, 1, 1, 0, true, false},
    {"K2.AJ2.Q432.5432", 1, STOPPER_FULL, 1, 1, 1, 0, false, true},
    {"Q2.AJ2.Q432.5432", 0, STOPPER_HALF, 0, 1, 1, 0, false, false},
    // A J T 8 6 5: ten with three honours +1, exactly A J T of the top six -1.
    {"AJT865.K2.Q32.54", 8, STOPPER_DOUBLE, 2, 0, 1, 2, true, false},
    // The whole suit.
    {"AKQJT98765432...", 26, STOPPER_DOUBLE, 6, 0, 8, 10, true, true},
};

TEST(HandDataCache, SuitFigures)
{
    const sPairProfile standard = ProfileWithSystem(STANDARD_AMERICAN);
    const sPairProfile laMajeure = ProfileWithSystem(LA_MAJEURE);
    const sPairProfile forumD = ProfileWithSystem(FORUM_D);
    long number = 1;
    for (const SuitCase& c : kSuitCases) {
        SCOPED_TRACE(c.hand);
        CHandDataCache cache;
        const CDeal deal = DealWithNorth(c.hand);
        ++number;
        EXPECT_EQ(cache.mGetSuitPTX2(NORTH, SPADES, deal, number), c.ptx2);
        EXPECT_EQ(cache.mGetSuitStopper(NORTH, SPADES, deal, number), c.stopper);
        EXPECT_EQ(cache.mGetSuitQuickTricksX2(NORTH, SPADES, deal, number), c.quickTricksX2);
        EXPECT_EQ(cache.mGetSuitDP(NORTH, SPADES, deal, number, standard), c.dpStandard);
        EXPECT_EQ(cache.mGetSuitDP(NORTH, SPADES, deal, number, laMajeure), c.dpLaMajeure);
        EXPECT_EQ(cache.mGetSuitDP(NORTH, SPADES, deal, number, forumD), c.dpForumD);
        EXPECT_EQ(cache.mGetSuitFRC(NORTH, SPADES, deal, number), c.frc);
        EXPECT_EQ(cache.mGetSuitSRC(NORTH, SPADES, deal, number), c.src);
    }
}

// Figures of a whole hand.
struct HandCase {
    const char* hand;
    eSuit longest, shortest, longestMajor;
    int longestLength, shortestLength;
    bool balanced;
    int hcp, aces, kings, quickTricksX2, ptx2;
    int heartKeycards;  // the aces and the king of hearts
};

const HandCase kHandCases[] = {
    // 4-4 in the majors: spades are longest; the doubleton is shortest.
    {"AK43.KQ32.J32.A2", SPADES, CLUBS, SPADES, 4, 2, true, 17, 2, 2, 8, 8, 3},
    // Four spades and 3-3-3: the shortest is hearts, the highest of the threes.
    {"AK43.Q32.J32.K32", SPADES, HEARTS, SPADES, 4, 3, true, 13, 1, 2, 5, 5, 1},
    // Five diamonds and five clubs: diamonds; hearts longer than spades.
    {"2.K32.AQ432.KJ432", DIAMONDS, SPADES, HEARTS, 5, 1, false, 13, 1, 2, 5, 9, 2},
    // 5-3-3-2 balanced, 5-4-2-2 and 6-3-2-2 not (two doubletons: diamonds
    // are the shortest), 4-4-4-1 not.
    {"AKJ32.Q32.J32.32", SPADES, CLUBS, SPADES, 5, 2, true, 11, 1, 1, 4, 7, 1},
    {"AKJ32.Q432.J2.32", SPADES, DIAMONDS, SPADES, 5, 2, false, 11, 1, 1, 4, 7, 1},
    {"AKJ432.Q32.J2.32", SPADES, DIAMONDS, SPADES, 6, 2, false, 11, 1, 1, 4, 10, 1},
    {"AK43.Q432.J432.2", SPADES, CLUBS, SPADES, 4, 1, false, 10, 1, 1, 4, 4, 1},
    // The ace of spades and the king of hearts: two keycards for hearts.
    {"A32.KJ2.Q432.432", DIAMONDS, SPADES, SPADES, 4, 3, true, 10, 1, 1, 3, 3, 2},
};

TEST(HandDataCache, HandFigures)
{
    long number = 100;
    for (const HandCase& c : kHandCases) {
        SCOPED_TRACE(c.hand);
        CHandDataCache cache;
        const CDeal deal = DealWithNorth(c.hand);
        ++number;
        EXPECT_EQ(cache.mGetLongestSuit(NORTH, deal, number), c.longest);
        EXPECT_EQ(cache.mGetShortestSuit(NORTH, deal, number), c.shortest);
        EXPECT_EQ(cache.mGetLongestMajorSuit(NORTH, deal, number), c.longestMajor);
        EXPECT_EQ(cache.mGetLongestSuitLength(NORTH, deal, number), c.longestLength);
        EXPECT_EQ(cache.mGetShortestSuitLength(NORTH, deal, number), c.shortestLength);
        EXPECT_EQ(cache.mGetLongestMajorSuitLength(NORTH, deal, number),
                  cache.mGetSuitLength(NORTH, c.longestMajor, deal, number));
        EXPECT_EQ(cache.mGetIsBalanced(NORTH, deal, number), c.balanced);
        EXPECT_EQ(cache.mGetHCP(NORTH, deal, number), c.hcp);
        EXPECT_EQ(cache.mGetAces(NORTH, deal, number), c.aces);
        EXPECT_EQ(cache.mGetKings(NORTH, deal, number), c.kings);
        EXPECT_EQ(cache.mGetQuickTricksX2(NORTH, deal, number), c.quickTricksX2);
        EXPECT_EQ(cache.mGetPTX2(NORTH, deal, number), c.ptx2);
        EXPECT_EQ(cache.mGetKeycardsGivenSuit(NORTH, HEARTS, deal, number), c.heartKeycards);
    }
}

TEST(HandDataCache, KeycardsHonoursAndControls)
{
    CHandDataCache cache;
    // The ace of spades and the king of hearts.
    const CDeal deal = DealWithNorth("A32.KJ2.Q432.432");
    EXPECT_EQ(cache.mGetKeycardsGivenSuit(NORTH, HEARTS, deal, 7), 2);
    EXPECT_EQ(cache.mGetKeycardsGivenSuit(NORTH, SPADES, deal, 7), 1);
    EXPECT_TRUE(cache.mGetSuit12(NORTH, HEARTS, deal, 7));
    EXPECT_FALSE(cache.mGetSuit12(NORTH, DIAMONDS, deal, 7));
    EXPECT_FALSE(cache.mGetSuit23(NORTH, HEARTS, deal, 7));
    EXPECT_EQ(cache.mGetSuitHonors(NORTH, HEARTS, deal, 7), 2);
    EXPECT_EQ(cache.mGetSuitHCP(NORTH, HEARTS, deal, 7), 4);
    const CDeal kq = DealWithNorth("KQ2.J32.5432.432");
    EXPECT_TRUE(cache.mGetSuit23(NORTH, SPADES, kq, 8));
}

TEST(HandDataCache, PointsBySystem)
{
    CHandDataCache cache;
    // Two five-card suits with values: La Majeure counts the second one.
    const CDeal deal = DealWithNorth("AKJ42.KQJ32.2.32", "", "Q765.A5.AKQ3.J54");
    const sPairProfile laMajeure = ProfileWithSystem(LA_MAJEURE);
    EXPECT_EQ(cache.mGetDP(NORTH, deal, 1, laMajeure), 2 + 1 + 1);
    EXPECT_EQ(cache.mGetTP(NORTH, deal, 1, laMajeure), 14 + 4);
    // South: 4-2-4-3 with a doubleton ace: 1 under La Majeure.
    EXPECT_EQ(cache.mGetJointTP(NORTH_SOUTH, deal, 1, laMajeure), 18 + 16 + 1);
    EXPECT_EQ(cache.mGetJointHCP(NORTH_SOUTH, deal, 1), 14 + 16);
}

// A run under another bidding system that revisits the same deal numbers
// counts the points its own way instead of reading the other system's.
TEST(HandDataCache, PointsFollowTheSystemUnderTheSameDealNumber)
{
    CHandDataCache cache;
    // 5-5-3-0 with values in both long suits.
    const CDeal deal = DealWithNorth("AKJ42.KQJ32.K32.", "", "Q765.A5.AQ54.J54");
    struct Case {
        eBiddingConventionCardValue system;
        int clubs, dp, tp, jointTP;
    };
    // The void 3, plus the second suit 1 under La Majeure; Forum D counts
    // only the long suits and nothing for the doubleton ace.
    const Case cases[] = {
        {STANDARD_AMERICAN, 3, 3, 20, 20 + 14},
        {LA_MAJEURE, 3, 4, 21, 21 + 14},
        {FORUM_D, 0, 2, 19, 19 + 13},
        {STANDARD_AMERICAN, 3, 3, 20, 20 + 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        const sPairProfile profile = ProfileWithSystem(c.system);
        EXPECT_EQ(cache.mGetSuitDP(NORTH, CLUBS, deal, 5, profile), c.clubs);
        EXPECT_EQ(cache.mGetDP(NORTH, deal, 5, profile), c.dp);
        EXPECT_EQ(cache.mGetTP(NORTH, deal, 5, profile), c.tp);
        EXPECT_EQ(cache.mGetJointTP(NORTH_SOUTH, deal, 5, profile), c.jointTP);
    }
}

TEST(HandDataCache, StoredFiguresAreKeyedByDealNumber)
{
    CHandDataCache cache;
    const CDeal first = DealWithNorth("AK43.KQ32.J32.A2", "", "Q2.AJ54.AK765.32");
    const CDeal second = DealWithNorth("5432.5432.32.432", "", "AKQ.AKQ.AKQJ.AKQ");
    // Joint lengths of two suits under one number each give their own total.
    EXPECT_EQ(cache.mGetJointSuitLength(NORTH_SOUTH, SPADES, first, 9), 6);
    EXPECT_EQ(cache.mGetJointSuitLength(NORTH_SOUTH, HEARTS, first, 9), 8);
    // The same number with another deal: stored figures stay, read ones follow the deal.
    EXPECT_EQ(cache.mGetHCP(NORTH, first, 9), 17);
    EXPECT_EQ(cache.mGetHCP(NORTH, second, 9), 17);
    EXPECT_EQ(cache.mGetSuitHCP(NORTH, SPADES, second, 9), 0);
    EXPECT_EQ(cache.mGetSuitLength(NORTH, CLUBS, second, 9), 3);
    // A new number computes afresh.
    EXPECT_EQ(cache.mGetHCP(NORTH, second, 10), 0);
}

TEST(HandDataCache, BadIndexesThrowTheArrayTexts)
{
    CHandDataCache cache;
    const CDeal deal = DealWithNorth("AK43.KQ32.J32.A2");
    EXPECT_EQ(ThrownText([&] { cache.mGetHCP(static_cast<ePlayer>(4), deal, 1); }),
              "CFixedLenVecPlayer4::operator[]");
    EXPECT_EQ(ThrownText([&] { cache.mGetSuitPTX2(NORTH, NOTRUMP, deal, 1); }), "CFixedLenVecSuit4::operator[]");
    EXPECT_EQ(ThrownText([&] { cache.mGetJointHCP(static_cast<ePartnership>(2), deal, 1); }),
              "CFixedLenVecPartnership2::operator[]");
    // Nothing was stored by the failed request.
    EXPECT_EQ(cache.mGetSuitPTX2(NORTH, SPADES, deal, 1), 4);
}

}  // namespace
