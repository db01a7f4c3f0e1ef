/*
 * Checks the CUt functions and tables for 13-bit suit holdings. The loops over all 8192 holdings
 * compare each answer with one worked out another way. The first test ties mCardsHeld and
 * mHighestCard to the bits themselves, and the later tests then use those two as the reference for
 * mNthHighest and the honour table.
 */
#include <gtest/gtest.h>

#include "engine/model/card.h"
#include "engine/model/test_support.h"
#include "engine/model/ut.h"

namespace {

TEST(HoldingUtilities, CountsAndTopCardsAgreeWithTheBits)
{
    for (int h = 0; h < 8192; ++h) {
        ASSERT_EQ(CUt::mCardsHeld(h), __builtin_popcount(static_cast<unsigned>(h))) << h;
        const int top = CUt::mHighestCard(h);
        ASSERT_TRUE(h == 0 ? top == 0 : (top & h) == top && top > (h & ~top)) << h;
    }
    EXPECT_EQ(CUt::mCardsHeld(kFullSuit), 13);
    // 8192 is the first value with a bit above the ace, and -1 is the nearest value below the
    // empty holding.
    for (int bad : {8192, -1}) {
        EXPECT_EQ(ThrownText([bad] { CUt::mCardsHeld(bad); }), "CUt::mCardsHeld()");
        EXPECT_EQ(ThrownText([bad] { CUt::mHighestCard(bad); }), "CUt::mHighestCard()");
    }
}

TEST(HoldingUtilities, NthHighest)
{
    const int kq93 = KING | QUEEN | NINE | THREE;
    EXPECT_EQ(CUt::mNthHighest(1, kq93), KING);
    EXPECT_EQ(CUt::mNthHighest(3, kq93), NINE);
    EXPECT_EQ(CUt::mNthHighest(4, kq93), THREE);
    EXPECT_EQ(CUt::mNthHighest(5, kq93), 0);
    EXPECT_EQ(CUt::mNthHighest(0, kq93), 0);
    EXPECT_EQ(CUt::mNthHighest(1, 0), 0);
    // Only the low 13 bits count.
    EXPECT_EQ(CUt::mNthHighest(1, 8192 | DEUCE), DEUCE);
    // Every holding and place against taking the top cards off one by one.
    for (int h = 0; h < 8192; ++h) {
        int rest = h;
        // Place 14 is one past a full suit, so every holding runs out of cards. From then on rest
        // is 0 and the expected answer is 0.
        for (int n = 1; n <= 14; ++n) {
            const int top = CUt::mHighestCard(rest);
            ASSERT_EQ(CUt::mNthHighest(n, h), top) << h << ' ' << n;
            rest &= ~top;
        }
    }
}

TEST(HoldingUtilities, PointAndHonourTables)
{
    for (int h = 0; h < 8192; ++h) {
        // The table index h >> 9 keeps just the ace, king, queen and jack bits. King and jack give
        // index 5 and 3 + 1 = 4 points.
        const int points = 4 * !!(h & ACE) + 3 * !!(h & KING) + 2 * !!(h & QUEEN) + !!(h & JACK);
        ASSERT_EQ(CUt::m_highCardPoints[static_cast<size_t>(h >> 9)], points) << h;
        ASSERT_EQ(CUt::m_honors[static_cast<size_t>(h >> 8)], CUt::mCardsHeld(h & (AKQJ10))) << h;
    }
}

TEST(HoldingUtilities, PlayingTricksLengthOutOfRangeThrows)
{
    for (int length : {-1, 14})
        EXPECT_EQ(ThrownText([length] { CUt::mPlayingTricksX2(0, length); }), "CUt::mPlayingTricksX2()");
}

TEST(HoldingUtilities, TranslatedHolding)
{
    struct Case {
        int holding, removed, translated;
    };
    // A held card moves up one rank for each removed card above it. With the ace and queen gone,
    // the king rises one place to the ace and the jack two places to the king.
    const Case cases[] = {
        {KING | FOUR, 0, KING | FOUR},        // nothing removed: unchanged
        {KING | FOUR, ACE, ACE | FIVE},       // the ace gone: K 4 are worth A 5
        {KING | JACK, ACE | QUEEN, ACE | KING},
        {DEUCE, AKQJ10, SEVEN},               // every removed card ranks above the two
        {ACE | THREE, DEUCE, ACE | THREE},    // cards removed below do not move a card
        {0, AK, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CUt::mTranslatedHolding(c.holding, c.removed), c.translated)
            << c.holding << " less " << c.removed;
}

}  // namespace
