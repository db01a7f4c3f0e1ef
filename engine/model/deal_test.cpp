/*
 * Tests dealing by number, card moves, rotation, validity checks, point counts, the diagram and
 * the reading of deal text. Most tests start from kDealOne, which is parsed into a deal, changed,
 * and then compared as a deal or as text. The Pbn and Hand helpers tie these tests to the parser,
 * so a parser failure shows up in many of them at once.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/model/deal.h"
#include "engine/model/deal_text.h"

namespace {

CDeal Pbn(const char* text)
{
    CDeal deal;
    // EXPECT_TRUE records a failure but does not stop, so the caller still receives a deal after a
    // bad text.
    EXPECT_TRUE(ParsePbnDeal(text, deal)) << text;
    return deal;
}

tHand Hand(const char* text)
{
    tHand hand;
    EXPECT_TRUE(ParsePbnHand(text, hand)) << text;
    return hand;
}

// The hands run North, East, South, West, with suits from spades down to clubs. Tens are written T
// here, but 10 in the diagram.
const char* const kDealOne = "N:J75.AJ964.5.JT72 KQ4.T752.T832.93 AT632.Q8.K964.A4 98.K3.AQJ7.KQ865";

TEST(DealFromNumber, DealOneIsTheKnownDeal)
{
    EXPECT_EQ(FormatPbnDeal(CDeal(1L)), kDealOne);
    EXPECT_TRUE(CDeal(1L).mValidFullDeal());
}

TEST(DealFromNumber, HighBitDoesNotMatterAndEveryNumberDeals)
{
    for (long n : {0L, 1L, 2L, 77L, 123456789L, -1L, -2147483647L}) {
        const CDeal deal(n);
        EXPECT_TRUE(deal.mValidFullDeal()) << n;
        // Adding 2^31 changes only the top bit of the generator's state, which the draws leave
        // out, so both numbers must deal alike.
        EXPECT_EQ(deal, CDeal(n + 2147483648L)) << n;
    }
    EXPECT_NE(CDeal(1L), CDeal(2L));
}

TEST(DealFromNumber, FirstCardDrawnForNorth)
{
    // The first draw for North picks card r of the full pack, clubs first, each suit upward.
    for (long n : {0L, 5L, 1000L, 987654L}) {
        // Repeats the generator's first step by hand. For n = 0 the state becomes 9379427, its
        // upper part is 143, and 143 % 52 = 39: suit 3, bit 0, the two of spades.
        const uint32_t state = (static_cast<uint32_t>(n) + 32u) * 214013u + 2531011u;
        const int r = static_cast<int>((state >> 16) & 0x7FFF) % 52;
        const CDeal deal(n);
        EXPECT_TRUE(deal.m_hands[NORTH].m_holdings[r / 13] & (1 << (r % 13))) << n;
    }
}

TEST(Deal, DeleteAndPutBack)
{
    CDeal deal = Pbn(kDealOne);
    // North's spades are J75: the missing ace cannot be deleted, and the seven, which is there,
    // cannot be put back. Both refusals must leave the hand alone, as the final comparison with
    // kDealOne shows.
    EXPECT_FALSE(deal.mDeleteCard(NORTH, sCard(SPADES, ACE)));
    EXPECT_TRUE(deal.mDeleteCard(NORTH, sCard(SPADES, JACK)));
    EXPECT_EQ(deal.m_hands[NORTH].m_lengths[SPADES], 2);
    EXPECT_FALSE(deal.mValidFullDeal());
    EXPECT_FALSE(deal.mPutBackCard(NORTH, sCard(SPADES, SEVEN)));
    EXPECT_TRUE(deal.mPutBackCard(NORTH, sCard(SPADES, JACK)));
    EXPECT_EQ(deal, Pbn(kDealOne));
    EXPECT_THROW(deal.mDeleteCard(NO_PLAYER, sCard(SPADES, JACK)), const char*);
}

TEST(Deal, Rotation)
{
    const CDeal original = Pbn(kDealOne);
    // Multiples of four, negative ones included, are full turns.
    for (int n : {0, 4, -4}) {
        CDeal deal = original;
        deal.mRotate(n);
        EXPECT_EQ(deal, original) << n;
    }
    CDeal once = original;
    once.mRotate(1);
    EXPECT_EQ(once.m_hands[NORTH], original.m_hands[WEST]);
    EXPECT_EQ(once.m_hands[EAST], original.m_hands[NORTH]);
    CDeal back = original, three = original;
    // One seat backward is the same as three forward, as -1 & 3 is 3.
    back.mRotate(-1);
    three.mRotate(3);
    EXPECT_EQ(back, three);
}

TEST(Deal, Validity)
{
    EXPECT_FALSE(CDeal().mValidFullDeal());
    CDeal deal = Pbn(kDealOne);
    // East really holds four hearts; only the stored length is changed, so the recount alone must
    // notice it.
    deal.m_hands[EAST].m_lengths[HEARTS] = 3;
    EXPECT_FALSE(deal.mValidFullDeal());

    CDeal twice = Pbn(kDealOne);
    twice.m_hands[EAST].m_holdings[CLUBS] = (twice.m_hands[EAST].m_holdings[CLUBS] & ~DEUCE) | JACK;
    EXPECT_FALSE(twice.mValidFullDeal());

    CFixedLenVecPlayer4<bool> none(false, false, false, false);
    EXPECT_TRUE(twice.mValidPartialDeal(none));
    // East's altered hand is not flagged here, and North and South are still intact, so the check
    // passes.
    CFixedLenVecPlayer4<bool> ns(true, false, true, false);
    EXPECT_TRUE(twice.mValidPartialDeal(ns));
    CFixedLenVecPlayer4<bool> ne(true, true, false, false);
    EXPECT_FALSE(twice.mValidPartialDeal(ne));
}

TEST(Hand, Points)
{
    // Each hand has 10 high card points, so the totals differ only through what short suits add.
    struct Case {
        const char* hand;
        int hcp;
        int total;
    } cases[] = {
        {"A.KQJ2.876543.32", 10, 10 + 2 + 1},  // singleton ace 2, doubleton three-two 1
        {"K.AQJ2.876543.32", 10, 10 + 1 + 1},  // singleton king 1
        {"QJ.AK32.876543.2", 10, 10 + 0 + 2},  // doubleton queen-jack 0, singleton two 2
        {"A2.KQJ32.876543.", 10, 10 + 1 + 3},  // doubleton ace-two 1, void 3
        {"AK2.QJ2.8765.432", 10, 10},          // 3-3-4-3 adds nothing
    };
    for (const Case& c : cases) {
        const tHand hand = Hand(c.hand);
        EXPECT_EQ(hand.mCountHighCardPoints(), c.hcp) << c.hand;
        EXPECT_EQ(hand.mCountTotalPoints(), c.total) << c.hand;
        EXPECT_EQ(hand.mCountTotalLength(), 13) << c.hand;
    }
}

TEST(Deal, NotrumpDeal)
{
    // In the last deal North-South have 32 points and East-West 8, so the weaker side's shape is
    // never examined. The stronger side sits exactly on the limit of seven cards in both majors: 3
    // + 4 spades and 4 + 3 hearts.
    struct Case {
        const char* deal;
        bool notrump;
    } cases[] = {
        // Both sides 20: North-South tested as stronger, East-West as weaker; all balanced.
        {"N:AKJ2.QJ3.Q32.432 Q43.K42.KJ4.Q765 T98.A98.A98.KJ98 765.T765.T765.AT", true},
        // The stronger side with a singleton is never a notrump deal.
        {"N:AKQJ2.AK3.Q32.4 543.Q42.K54.Q765 T98.J98.AJ98.KJ8 76.T765.T76.AT932", false},
        // An eight-card heart fit on the stronger side.
        {"N:AK2.AQJ32.Q32.4 Q543.K4.K54.Q765 T98.T987.AJ98.KJ 76.65.T76.AT9832", false},
        // A weak side under 16 points may hold a void.
        {"N:AK2.AQJ3.KQ32.A4 Q543.K42.J54.Q65 JT98.T98.A98.KJ8 76.765.T76.T9732", true},
    };
    for (const Case& c : cases) EXPECT_EQ(Pbn(c.deal).mNotrumpDeal(), c.notrump) << c.deal;
}

TEST(Deal, DealTheRest)
{
    const CDeal full = Pbn(kDealOne);
    CDeal partial = full;
    partial.mClearHand(WEST);
    // North, East and South are full, so no number is drawn and the seed 99 has no influence.
    partial.mDealRestOfCards(99);
    EXPECT_EQ(partial, full);  // West takes the 13 left without a draw

    CDeal some;
    some.mSetHand(SOUTH, full.mGetHand(SOUTH));
    // South is left with 12 cards and East gets one, so North draws 13, East 12 and South 1 before
    // West takes the last 13.
    some.mDeleteCard(SOUTH, sCard(SPADES, ACE));
    some.mPutBackCard(EAST, sCard(CLUBS, DEUCE));
    some.mDealRestOfCards(12345);
    EXPECT_TRUE(some.mValidFullDeal());
    EXPECT_TRUE(some.m_hands[EAST].m_holdings[CLUBS] & DEUCE);
    for (int suit = CLUBS; suit <= SPADES; ++suit) {  // the cards already held never move
        // The ace of spades is left out of the comparison because it went back to the pool and may
        // land in any hand.
        const int kept = full.m_hands[SOUTH].m_holdings[suit] & ~(suit == SPADES ? ACE : 0);
        EXPECT_EQ(some.m_hands[SOUTH].m_holdings[suit] & kept, kept);
    }
    // The same starting cards and the same seed must give the same deal again.
    CDeal again;
    again.mSetHand(SOUTH, full.mGetHand(SOUTH));
    again.mDeleteCard(SOUTH, sCard(SPADES, ACE));
    again.mPutBackCard(EAST, sCard(CLUBS, DEUCE));
    again.mDealRestOfCards(12345);
    EXPECT_EQ(again, some);
}

TEST(Deal, DiagramOfDealOne)
{
    std::ostringstream out;
    out << CDeal(1L);
    EXPECT_EQ(out.str(),
              "                North\n"
              "                S: J75\n"
              "                H: AJ964\n"
              "                D: 5\n"
              "                C: J1072\n"
              "West                            East\n"
              "S: 98                           S: KQ4\n"
              "H: K3                           H: 10752\n"
              "D: AQJ7                         D: 10832\n"
              "C: KQ865                        C: 93\n"
              "                South\n"
              "                S: A10632\n"
              "                H: Q8\n"
              "                D: K964\n"
              "                C: A4\n");
}

TEST(DealText, RefusesBadStrings)
{
    CDeal deal = Pbn(kDealOne);
    // Among these are an unknown seat letter, an unknown rank, a card repeated within one suit,
    // and the ace of spades given to two hands.
    for (const char* bad : {"", "X:AKQ...", "N:AKQ.. . .", "N:AX.-.-.-", "N:AA.-.-.-", "N:A.-.-.- A.-.-.- -.-.-.- -.-.-.-"})
        EXPECT_FALSE(ParsePbnDeal(bad, deal)) << bad;
    EXPECT_EQ(FormatPbnDeal(deal), kDealOne);
    // The first hand belongs to the seat named by the letter and the rest follow in turn, so this
    // is the same deal started from East.
    EXPECT_TRUE(ParsePbnDeal("E:KQ4.T752.T832.93 AT632.Q8.K964.A4 98.K3.AQJ7.KQ865 J75.AJ964.5.JT72", deal));
    EXPECT_EQ(FormatPbnDeal(deal), kDealOne);
}

TEST(DealText, NothingButBlanksAfterTheFourthHand)
{
    const std::string four = kDealOne;
    // Quotes are accepted as a pair around the deal, with blanks before or after them.
    for (const std::string& good : {four + "  \t\r\n", "\"" + four + "\"", " \"" + four + " \" \r"}) {
        CDeal deal;
        EXPECT_TRUE(ParsePbnDeal(good, deal)) << good;
        EXPECT_EQ(FormatPbnDeal(deal), kDealOne);
    }
    // Hands with fewer than 13 cards can be written too; what makes the first bad text fail is the
    // fifth hand.
    const std::string partial = "N:A... K... Q... J...";
    for (const std::string& bad : {partial + " T...", four + " x", four + "\"", four + " \"", "\"" + four + "\"\"",
                                   "\"" + four + "\" x", four + " ;"}) {
        CDeal deal = Pbn(kDealOne);
        // With North emptied, the deal differs from the text being parsed. A parser that stored
        // the four hands before noticing the trailing characters would therefore fail the
        // comparison below.
        deal.mClearHand(NORTH);
        const CDeal before = deal;
        EXPECT_FALSE(ParsePbnDeal(bad, deal)) << bad;
        EXPECT_EQ(deal, before);
    }
}

}  // namespace
