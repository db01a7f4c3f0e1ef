/*
 * Checks the packing of calls and the printed names of cards, by fixed values, by a round trip
 * over the real bids, and by comparing the text of what is thrown.
 */
#include <gtest/gtest.h>

#include "engine/model/test_support.h"

#include <cstring>
#include <functional>
#include <sstream>
#include <string>

#include "engine/model/calls.h"
#include "engine/model/card.h"

namespace {

TEST(Calls, PackAndUnpack)
{
    EXPECT_EQ(BID(7, NOTRUMP), 116);
    EXPECT_EQ(BID(1, CLUBS), 16);
    EXPECT_EQ(BID(8, CLUBS), 128);
    for (int code : {0, 1, 2}) EXPECT_EQ(BID_LEVEL(code), 0);
    EXPECT_EQ(BID_LEVEL(116), 7);
    EXPECT_EQ(BID_LEVEL(132), 8);
    EXPECT_EQ(BID_STRAIN(16), CLUBS);
    EXPECT_EQ(BID_STRAIN(116), NOTRUMP);
    // The walk from 16 to 116 also meets gaps such as 21 to 31, where BID_LEVEL throws, so mIsBid
    // must filter first.
    for (int code = 16; code <= 116; ++code)
        if (mIsBid(code)) {
            EXPECT_EQ(BID(BID_LEVEL(code), static_cast<eSuit>(BID_STRAIN(code))), code);
        }
}

TEST(Calls, ThrownTexts)
{
    // A strain of -1 turns into a huge unsigned number and fails the upper bound; code 21 has
    // remainder 5, one past notrump.
    struct Case {
        std::function<void()> action;
        const char* text;
    } cases[] = {
        {[] { BID(1, NO_SUIT); }, "BID"},
        {[] { BID(1, static_cast<eSuit>(-1)); }, "BID"},
        {[] { BID_LEVEL(133); }, "BID_LEVEL"},
        {[] { BID_LEVEL(21); }, "BID_LEVEL"},
        {[] { BID_LEVEL(-1); }, "BID_LEVEL"},
        {[] { BID_STRAIN(0); }, "BID_STRAIN"},
        {[] { BID_STRAIN(15); }, "BID_STRAIN"},
        {[] { BID_STRAIN(21); }, "BID_STRAIN"},
        {[] { BID_STRAIN(133); }, "BID_STRAIN"},
    };
    for (const Case& c : cases) EXPECT_EQ(ThrownText(c.action), c.text);
}

TEST(Card, Names)
{
    EXPECT_EQ(sCard::mGetRankStr(ACE), "A");
    EXPECT_EQ(sCard::mGetRankStr(TEN), "10");
    EXPECT_EQ(sCard::mGetRankStr(DEUCE), "2");
    EXPECT_EQ(sCard::mGetRankStr(3), "3");
    // 4097 is refused by range although its highest bit is the ace's, while 3 above is named by
    // its highest bit.
    for (int bad : {0, -5, 4097, 9999}) EXPECT_EQ(sCard::mGetRankStr(bad), "?");
    EXPECT_EQ(sCard::mGetStrainStr(NOTRUMP), "NT");
    EXPECT_EQ(sCard::mGetStrainStr(NO_SUIT), "?");
    EXPECT_EQ(sCard::mRanksBelowAce(ACE), 0);
    EXPECT_EQ(sCard::mRanksBelowAce(KING), 1);
    EXPECT_EQ(sCard::mRanksBelowAce(DEUCE), 12);
    // Rank 0 is never halved, so it gives the same 12 as the two.
    EXPECT_EQ(sCard::mRanksBelowAce(0), 12);
}

TEST(Card, Writers)
{
    std::ostringstream out;
    out << COutDenom(ACE | KING | TEN | DEUCE) << '|' << COutDenom(0) << '|' << sCard(HEARTS, TEN) << '|'
        << sCard() << '|' << COutPlayer(WEST);
    EXPECT_EQ(out.str(), "AK102||10H|??|West");
    // The seat writer has no test of its own; the text comes from the vector's index operator.
    EXPECT_EQ(ThrownText([] {
                  std::ostringstream o;
                  o << COutPlayer(NO_PLAYER);
              }),
              "CFixedLenVecPlayer4::operator[]");
}

}  // namespace
