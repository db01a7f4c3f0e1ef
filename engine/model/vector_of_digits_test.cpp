/*
 * Tests the decimal big integer first and then the deal numbers built on it. The number tests
 * cover construction, arithmetic, refusals, comparison and mixed-radix splitting, including
 * numbers that have no digits at all. The deal tests check the ranking alone at both ends, then
 * the full path from number through unscrambling and unranking to a deal and back. The last test
 * checks that a long and a 29-digit number on the same board give the same dealer and
 * vulnerability.
 */
#include <gtest/gtest.h>

#include "engine/model/test_support.h"

#include <climits>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "engine/model/deal.h"
#include "engine/model/deal_text.h"
#include "engine/model/vector_of_digits.h"

namespace {

// The number of possible deals, which is both the highest valid deal number and one more than the
// highest rank. It is kept as text because it does not fit in 64 bits.
const std::string kD = "53644737765488792839237440000";

CVectorOfDigits Number(const std::string& text) { return CVectorOfDigits(text); }

// Each seat holding one whole suit: seats[suit] holds that suit.
CDeal SuitPerSeat(ePlayer clubs, ePlayer diamonds, ePlayer hearts, ePlayer spades)
{
    CDeal deal;
    // The four seats must differ, or one hand would get 26 cards and another none.
    const ePlayer seats[4] = {clubs, diamonds, hearts, spades};
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        // Holding and length are separate fields, and mDealOfRank fills both, so a deal to be
        // compared with its result needs both as well.
        deal.m_hands[seats[suit]].m_holdings[suit] = kFullSuit;
        deal.m_hands[seats[suit]].m_lengths[suit] = 13;
    }
    return deal;
}

TEST(VectorOfDigits, Construction)
{
    // An empty text goes through mTrim and gets its single 0. A text with characters but no digit
    // skips mTrim, so its vector stays empty and prints as nothing. The minus signs in "1-2-3" are
    // skipped like any other character.
    struct Case {
        const char* text;
        const char* value;
    } cases[] = {
        {"", "0"}, {"0", "0"}, {"000", "0"}, {"0042", "42"}, {"4 2", "42"}, {"1-2-3", "123"},
        {"no digits", ""},  // a number with no digits at all
    };
    for (const Case& c : cases) EXPECT_EQ(Number(c.text).mGetString(), c.value) << c.text;
    EXPECT_TRUE(Number("x").m_digits.empty());

    EXPECT_EQ(CVectorOfDigits().mGetString(), "0");
    EXPECT_EQ(CVectorOfDigits(0L).mGetString(), "0");
    EXPECT_EQ(CVectorOfDigits(-1207L).mGetString(), "1207");
    // LONG_MIN has no positive counterpart in a long, so the expected text is its decimal form
    // with the minus sign cut off.
    EXPECT_EQ(CVectorOfDigits(LONG_MIN).mGetString(), std::to_string(LONG_MIN).substr(1));
}

TEST(VectorOfDigits, Arithmetic)
{
    CVectorOfDigits n = Number("999");
    n.mAdd(1);
    EXPECT_EQ(n.mGetString(), "1000");
    // The whole int enters as the first carry: 0 + 2147483647 leaves the digit 7 and carries
    // 214748364 to the next place.
    n.mAdd(2147483647);
    EXPECT_EQ(n.mGetString(), "2147484647");
    // The added number has 20 digits against 10, so this one is first widened with zeros, and the
    // last carry then makes a 21st digit.
    n.mAdd(Number("99999999999999999999"));
    EXPECT_EQ(n.mGetString(), "100000000002147484646");
    n.mSubtract(Number("100000000002147484645"));
    EXPECT_EQ(n.mGetString(), "1");
    EXPECT_EQ(n.m_digits.size(), 1u);  // high-order zeros removed
    // Here both operands are the same object. This works because each step reads digit i from both
    // sides before writing it, and equal digits never leave a borrow.
    n.mSubtract(n);
    EXPECT_EQ(n.mGetString(), "0");

    CVectorOfDigits m = Number("123456789123456789");
    m.mMultiply(47);
    EXPECT_EQ(m.mGetString(), "5802469088802469083");
    int remainder = -1;
    m.mDivideWithRemainder(10000, remainder);
    EXPECT_EQ(m.mGetString(), "580246908880246");
    EXPECT_EQ(remainder, 9083);
    // The division works in place, so this one starts from the quotient of the one before. With a
    // divisor this large the running rest times ten no longer fits in 32 bits.
    m.mDivideWithRemainder(1000000000, remainder);
    EXPECT_EQ(m.mGetString(), "580246");
    EXPECT_EQ(remainder, 908880246);
    m.mMultiply(0);
    // Comparing the vector itself shows that a product of zero shrinks to one digit instead of a
    // row of zeros.
    EXPECT_EQ(m.m_digits, std::vector<int>{0});

    // A number with no digits reads as zero everywhere.
    CVectorOfDigits empty = Number("-");
    EXPECT_FALSE(empty.mNonZero());
    EXPECT_EQ(empty.mLastFourDigits(), 0);
    // Missing digits compare as 0, so a number with no digits equals the single digit 0 and is not
    // below it.
    EXPECT_FALSE(empty.mLessThan(CVectorOfDigits()));
    EXPECT_TRUE(empty.mLessThan(CVectorOfDigits(1L)));
    // The changing operations start by giving such a number a digit 0. Each gets a fresh one,
    // since the first call would already have put it in normal form.
    CVectorOfDigits added = Number("-");
    added.mAdd(7);
    EXPECT_EQ(added.mGetString(), "7");
    CVectorOfDigits addedNumber = Number("-");
    addedNumber.mAdd(Number("15"));
    EXPECT_EQ(addedNumber.mGetString(), "15");
    CVectorOfDigits subtracted = Number("-");
    subtracted.mSubtract(CVectorOfDigits());
    EXPECT_EQ(subtracted.mGetString(), "0");
}

TEST(VectorOfDigits, ThrownTexts)
{
    CVectorOfDigits n = Number("1000");
    // Starts at a value other than 0 so that the last check proves the refused divisions cleared
    // it before throwing.
    int remainder = 5;
    // All the actions share n by reference and run in turn, so a change left by one would show in
    // the next check. 1001 is refused on its last digit, 10000 on its extra digit. The coefficient
    // method divides a copy, so a zero radix stops it without touching n.
    struct Case {
        std::function<void()> action;
        const char* text;
    } cases[] = {
        {[&] { n.mAdd(-1); }, "CVectorOfDigits::mAdd"},
        {[&] { n.mSubtract(Number("1001")); }, "CVectorOfDigits::mSubtract"},
        {[&] { n.mSubtract(Number("10000")); }, "CVectorOfDigits::mSubtract"},
        {[&] { n.mMultiply(-2); }, "CVectorOfDigits::mMultiply"},
        {[&] { n.mDivideWithRemainder(0, remainder); }, "CVectorOfDigits::mDivideWithRemainder"},
        {[&] { n.mDivideWithRemainder(-3, remainder); }, "CVectorOfDigits::mDivideWithRemainder"},
        {[&] { CFixedLenVec33<int> zeros; n.mProduceRegularCoefficientsGivenPrimeFactors(zeros, zeros); },
         "CVectorOfDigits::mDivideWithRemainder"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThrownText(c.action), c.text);
        EXPECT_EQ(n.mGetString(), "1000") << c.text;  // a refused operation leaves the number as it was
    }
    EXPECT_EQ(remainder, 0);
}

TEST(VectorOfDigits, ComparisonAndOutput)
{
    // The comparison runs from the highest place down, with a missing digit read as 0. Comparing
    // the texts, or the digits from the lowest up, would put 99 above 100.
    EXPECT_TRUE(Number("99").mLessThan(Number("100")));
    EXPECT_FALSE(Number("100").mLessThan(Number("99")));
    EXPECT_FALSE(Number("42").mLessThan(Number("42")));
    EXPECT_TRUE(Number("41").mLessThan(Number("42")));
    // Setting m_digits directly bypasses mTrim. The digits are stored lowest first, so this is
    // 0042.
    CVectorOfDigits padded;
    padded.m_digits = {2, 4, 0, 0};  // high-order zeros count as nothing
    EXPECT_FALSE(padded.mLessThan(Number("42")));
    EXPECT_TRUE(padded.mLessThan(Number("43")));
    EXPECT_TRUE(padded.mNonZero());
    EXPECT_FALSE(Number("0000").mNonZero());

    EXPECT_EQ(Number("123456").mLastFourDigits(), 3456);
    EXPECT_EQ(Number("7").mLastFourDigits(), 7);
    EXPECT_EQ(Number("10020").mLastFourDigits(), 20);

    // Digits are stored lowest first, so 3 is printed last, and the 12 is marked because it is not
    // a single decimal digit.
    CVectorOfDigits odd;
    odd.m_digits = {3, 12, 1};
    std::ostringstream out;
    out << odd;
    EXPECT_EQ(out.str(), "1!12!3");
}

TEST(VectorOfDigits, ValidBridgeDealNumbers)
{
    // High-order zeros are ignored before the length is compared. Any nonzero number of 28 digits
    // is therefore valid and any of 30 is not, while 29 digits are compared from the top down. The
    // case ending in 450000 has the same last four digits as the maximum and fails at the fifth.
    struct Case {
        std::string text;
        bool valid;
    } cases[] = {
        {"0", false},
        {"none", false},  // no digits at all
        {"1", true},
        {"0000000000000000000000000000000000001", true},
        {std::string(28, '9'), true},
        {"53644737765488792839237439999", true},
        {kD, true},
        {"53644737765488792839237440001", false},
        {"53644737765488792839237450000", false},
        {"99999999999999999999999999999", false},
        {"1" + std::string(29, '0'), false},
    };
    for (const Case& c : cases) EXPECT_EQ(Number(c.text).mIsValidBridgeDealNumber(), c.valid) << c.text;
}

TEST(VectorOfDigits, MixedRadixCoefficients)
{
    // The list in vector_of_digits.cpp is local to that file, so it is repeated here. Its product
    // is the number of deals.
    const CFixedLenVec33<int> primes{2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 5, 5, 5, 5, 7,
                                     7, 7, 7, 17, 17, 17, 19, 19, 23, 23, 29, 31, 37, 41, 43, 47};
    CFixedLenVec33<int> digits;
    // 11 is 1011 in binary, and the lowest radices are all 2, so the digits begin 1, 1, 0, 1.
    Number("11").mProduceRegularCoefficientsGivenPrimeFactors(primes, digits);
    EXPECT_EQ(digits[0], 1);
    EXPECT_EQ(digits[1], 1);
    EXPECT_EQ(digits[2], 0);
    EXPECT_EQ(digits[3], 1);
    // Now radix 47 is the lowest: 100 = 2 x 47 + 6 puts 6 in digit 32 and 2 in digit 31, and
    // nothing is left for the lower indices.
    Number("100").mProduceReversedCoefficientsGivenPrimeFactors(primes, digits);
    EXPECT_EQ(digits[32], 100 % 47);
    EXPECT_EQ(digits[31], 100 / 47);
    EXPECT_EQ(digits[0], 0);

    // D - 1 has the top digit in every place, whichever end is least significant.
    CVectorOfDigits last = Number(kD);
    last.mSubtract(CVectorOfDigits(1L));
    last.mProduceRegularCoefficientsGivenPrimeFactors(primes, digits);
    // The same holds on a small scale with radices 2 and 3: 5 is 1 + 2 x 2 with radix 2 lowest and
    // 2 + 1 x 3 with radix 3 lowest, the top digits 1 and 2 both times.
    for (int i = 0; i < 33; ++i) EXPECT_EQ(digits[i], primes[i] - 1) << i;
    last.mProduceReversedCoefficientsGivenPrimeFactors(primes, digits);
    for (int i = 0; i < 33; ++i) EXPECT_EQ(digits[i], primes[i] - 1) << i;
}

TEST(DealNumber, UnrankingAtTheEnds)
{
    // Rank 0 gives each card to the first seat that still needs cards, so North fills up with
    // clubs, then East with diamonds. The highest rank always picks the last such seat, which
    // reverses the order of the seats.
    const CDeal first = SuitPerSeat(NORTH, EAST, SOUTH, WEST);
    const CDeal last = SuitPerSeat(WEST, SOUTH, EAST, NORTH);
    CVectorOfDigits maximumRank = Number(kD);
    maximumRank.mSubtract(CVectorOfDigits(1L));

    EXPECT_EQ(mDealOfRank(CVectorOfDigits()), first);
    EXPECT_EQ(mDealOfRank(maximumRank), last);
    EXPECT_EQ(mRankOfDeal(first).mGetString(), "0");
    EXPECT_EQ(mRankOfDeal(last).mGetString(), maximumRank.mGetString());
    // The four blocks of the first card add up to D, so subtracting them from rank D leaves 0 and
    // no seat has taken the card. Ranking an empty deal also stops at the first card, but with a
    // different text.
    EXPECT_EQ(ThrownText([] { mDealOfRank(Number(kD)); }), "CDeal::CDeal()");
    EXPECT_EQ(ThrownText([] { mRankOfDeal(CDeal()); }), "CDealIndex::CDealIndex()");
}

TEST(DealNumber, BoundsAndSpecialNumbers)
{
    // Number 1 decodes from rank 0 and the maximum from rank D - 1, so these are the two ends of
    // the constructor's subtraction and of the final addition in mComputeNewDealNumber.
    for (const std::string& text : {std::string("1"), kD}) {
        const CDeal deal{Number(text)};
        ASSERT_TRUE(deal.mValidFullDeal()) << text;
        CVectorOfDigits again;
        deal.mComputeNewDealNumber(again);
        EXPECT_EQ(again.mGetString(), text);
    }
    // Neither 0 nor a number without digits has the 1 subtracted, so both keep rank 0, the rank of
    // number 1.
    EXPECT_EQ(CDeal(Number("0")), CDeal(Number("1")));
    EXPECT_EQ(CDeal(Number("none")), CDeal(Number("1")));
    EXPECT_EQ(ThrownText([] { CDeal{Number("53644737765488792839237440001")}; }), "CDeal::CDeal()");
    EXPECT_NE(CDeal(Number("1")), CDeal(Number(kD)));

    // An incomplete or inconsistent deal has number 0.
    CVectorOfDigits result = Number("77");
    CDeal partial(1L);
    partial.mDeleteCard(NORTH, sCard(SPADES, JACK));
    partial.mComputeNewDealNumber(result);
    EXPECT_EQ(result.mGetString(), "0");
    result = Number("77");
    CDeal().mComputeNewDealNumber(result);
    EXPECT_EQ(result.mGetString(), "0");
}

TEST(DealNumber, EncodingAndDecodingAreInverse)
{
    // The fixed seed makes each run test the same deals and numbers.
    std::mt19937 random(20261217);
    for (int i = 0; i < 300; ++i) {
        const CDeal deal(static_cast<long>(random()));
        CVectorOfDigits number;
        deal.mComputeNewDealNumber(number);
        ASSERT_TRUE(number.mIsValidBridgeDealNumber()) << FormatPbnDeal(deal);
        EXPECT_EQ(CDeal(number), deal) << number;
    }
    // The other direction starts from numbers. Random 29-digit texts above the maximum are drawn
    // again, because the constructor would throw on them, and only valid ones count towards the
    // 300.
    int tried = 0;
    while (tried < 300) {
        std::string text(29, '0');
        for (char& c : text) c = static_cast<char>('0' + random() % 10);
        const CVectorOfDigits number = Number(text);
        if (!number.mIsValidBridgeDealNumber()) continue;
        ++tried;
        const CDeal deal(number);
        ASSERT_TRUE(deal.mValidFullDeal()) << text;
        CVectorOfDigits again;
        deal.mComputeNewDealNumber(again);
        // Compared with the text of the number and not the drawn text, which may have leading
        // zeros.
        EXPECT_EQ(again.mGetString(), number.mGetString());
    }
}

TEST(DealNumber, NeighbouringNumbersGiveUnrelatedDeals)
{
    // The scramble spreads a step of one over the whole deal: two random deals
    // agree on about 13 of the 52 cards.
    auto seatOfCards = [](const CDeal& deal) {
        std::string seats;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            for (int rank = DEUCE; rank <= ACE; rank <<= 1)
                for (int seat = NORTH; seat <= WEST; ++seat)
                    if (deal.m_hands[seat].m_holdings[suit] & rank) seats += static_cast<char>('0' + seat);
        return seats;
    };
    for (long n = 1; n <= 20; ++n) {
        // The conversion to CVectorOfDigits selects the 29-digit mapping. Passing the long itself
        // would call a different constructor.
        const std::string a = seatOfCards(CDeal(CVectorOfDigits(n)));
        const std::string b = seatOfCards(CDeal(CVectorOfDigits(n + 1)));
        int same = 0;
        for (std::size_t i = 0; i < a.size(); ++i) same += a[i] == b[i];
        // The limit is half the pack, twice the 13 cards expected by chance.
        EXPECT_LT(same, 26) << n;
    }
}

TEST(DealNumber, DealerAndVulnerability)
{
    struct Case {
        ePlayer dealer;
        bool ns;
        bool ew;
    } cycle[16] = {
        {NORTH, false, false}, {EAST, true, false},  {SOUTH, false, true}, {WEST, true, true},
        {NORTH, true, false},  {EAST, false, true},  {SOUTH, true, true},  {WEST, false, false},
        {NORTH, false, true},  {EAST, true, true},   {SOUTH, false, false}, {WEST, true, false},
        {NORTH, true, true},   {EAST, false, false}, {SOUTH, true, false}, {WEST, false, true},
    };
    // Board 17 is included to show the cycle starting again at its first entry. As an example,
    // board 7 has index 6: 6 & 3 = 2 is South, and 6 + (6 >> 2) = 7 has both low bits set, so both
    // sides are vulnerable.
    for (long n = 1; n <= 17; ++n) {
        const Case& c = cycle[(n - 1) % 16];
        // Adding 10000 and dropping the leading 1 pads n to four digits, so 7 becomes "0007" and
        // the big number ends in the same board number as n.
        const CVectorOfDigits big = Number("5364473776548879283923744" + std::to_string(10000 + n).substr(1));
        for (const CFixedLenVecPartnership2<bool>& vul : {mVulnerabilityOfDealNumber(n), mVulnerabilityOfDealNumber(big)}) {
            EXPECT_EQ(vul[NORTH_SOUTH], c.ns) << n;
            EXPECT_EQ(vul[EAST_WEST], c.ew) << n;
        }
        EXPECT_EQ(mDealerOfDealNumber(n), c.dealer) << n;
        EXPECT_EQ(mDealerOfDealNumber(big), c.dealer) << n;
    }
    // Board 0: a 29-digit number ending in 0000, or the 32-bit number 0.
    for (const CVectorOfDigits& number : {Number(kD), Number("10000")}) {
        EXPECT_EQ(mDealerOfDealNumber(number), WEST);
        EXPECT_FALSE(mVulnerabilityOfDealNumber(number)[NORTH_SOUTH]);
        EXPECT_TRUE(mVulnerabilityOfDealNumber(number)[EAST_WEST]);
    }
    EXPECT_EQ(mDealerOfDealNumber(0L), WEST);
    EXPECT_TRUE(mVulnerabilityOfDealNumber(0L)[EAST_WEST]);
    // 2147483647 is board 15 of the cycle: South, North-South vulnerable.
    EXPECT_EQ(mDealerOfDealNumber(2147483647L), SOUTH);
    // The index 2147483646 leaves 2 modulo 4, and its quarter 536870911 leaves 3. The sum leaves
    // 1, so only the North-South bit is set.
    EXPECT_TRUE(mVulnerabilityOfDealNumber(2147483647L)[NORTH_SOUTH]);
    EXPECT_FALSE(mVulnerabilityOfDealNumber(2147483647L)[EAST_WEST]);
}

}  // namespace
