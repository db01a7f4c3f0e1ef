// The 29-digit deal numbers: a small unsigned decimal big integer that carries
// them, and the rule by which a deal number of either kind fixes dealer and
// vulnerability. Every one of the 53644737765488792839237440000 possible deals
// has exactly one number in 1 .. 53644737765488792839237440000; the mapping
// itself is CDeal(CVectorOfDigits const&) and CDeal::mComputeNewDealNumber.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/model/deal.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/model/seats.h"

// Unsigned decimal number, one digit per element, least significant first.
// Every operation leaves it in normal form (digits 0..9, no high-order zeros,
// zero as the single digit 0); only the text constructor can give a number
// with no digits, which every operation reads as zero.
class CVectorOfDigits {
public:
    std::vector<int> m_digits;

    // The number 0.
    CVectorOfDigits();
    // The absolute value of n.
    explicit CVectorOfDigits(long const& n);
    // Reads the decimal digits of the text and skips every other character
    // ("0042" and "4 2" are both 42); an empty text is 0, a text with no digit
    // at all gives a number with no digits.
    explicit CVectorOfDigits(std::string const& text);

    // Adds n >= 0; a negative n throws "CVectorOfDigits::mAdd".
    void mAdd(int n);
    void mAdd(CVectorOfDigits const& other);
    // Subtracts other; a larger other throws "CVectorOfDigits::mSubtract" and
    // leaves this number as it was.
    void mSubtract(CVectorOfDigits const& other);
    // Multiplies by n >= 0; a negative n throws "CVectorOfDigits::mMultiply".
    void mMultiply(int n);
    // Becomes the quotient by d > 0 and sets remainder; remainder is set to 0
    // first, and d <= 0 throws "CVectorOfDigits::mDivideWithRemainder".
    void mDivideWithRemainder(int d, int& remainder);

    bool mLessThan(CVectorOfDigits const& other) const;
    bool mNonZero() const;
    // The number modulo 10000.
    int mLastFourDigits() const;
    // The decimal text, most significant digit first ("" for no digits).
    std::string mGetString() const;

    // True for exactly 1 .. 53644737765488792839237440000.
    bool mIsValidBridgeDealNumber() const;

    // Mixed-radix digits of the number, radices[0] the least significant radix:
    // digits[i] = x mod radices[i], x = x div radices[i] for i = 0..32.
    void mProduceRegularCoefficientsGivenPrimeFactors(CFixedLenVec33<int> const& radices,
                                                      CFixedLenVec33<int>& digits) const;
    // The same with radices[32] as the least significant radix.
    void mProduceReversedCoefficientsGivenPrimeFactors(CFixedLenVec33<int> const& radices,
                                                       CFixedLenVec33<int>& digits) const;

private:
    void mTrim();
};

// Writes the digits most significant first; a digit outside 0..9 appears
// between two "!" characters.
std::ostream& operator<<(std::ostream& out, CVectorOfDigits const& number);

// The two stages of the 29-digit mapping (number = scramble(rank) + 1), for
// the tests and the benchmarks. The rank (0 .. D-1) is the position of a deal
// in the order that places the cards clubs first, each suit from the ace down,
// trying North, East, South and West in turn for each card.
// The deal of a rank; a rank of D or more throws "CDeal::CDeal()".
CDeal mDealOfRank(CVectorOfDigits const& rank);
// The rank of a valid full deal; a card nobody holds throws "CDealIndex::CDealIndex()".
CVectorOfDigits mRankOfDeal(CDeal const& deal);
// The keyless scramble between ranks and numbers: one-to-one on 0 .. D-1.
void mScrambleDealRank(CVectorOfDigits& rank);
void mUnscrambleDealRank(CVectorOfDigits& rank);

// Dealer and vulnerability of a deal number, by the 16-board duplicate cycle:
// board 1 North deals with nobody vulnerable, 2 East with North-South,
// 3 South with East-West, 4 West with both, and so on. A 32-bit number is its
// own board number (with 32-bit wrap-around); a 29-digit number's board is its
// last four digits, which gives the same result since 10000 is a multiple of 16
// (a number ending in 0000 counts as board 0: West deals, East-West vulnerable).
ePlayer mDealerOfDealNumber(long const& number);
ePlayer mDealerOfDealNumber(CVectorOfDigits const& number);
// Indexed by partnership: [NORTH_SOUTH], [EAST_WEST].
CFixedLenVecPartnership2<bool> mVulnerabilityOfDealNumber(long const& number);
CFixedLenVecPartnership2<bool> mVulnerabilityOfDealNumber(CVectorOfDigits const& number);
