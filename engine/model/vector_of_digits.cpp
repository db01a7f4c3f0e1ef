#include "engine/model/vector_of_digits.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <utility>

#include "engine/model/card.h"

CVectorOfDigits::CVectorOfDigits() : m_digits{0} {}

CVectorOfDigits::CVectorOfDigits(long const& n)
{
    // Through unsigned arithmetic so that the most negative value has an absolute value too.
    unsigned long magnitude = n < 0 ? 0ul - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    do {
        m_digits.push_back(static_cast<int>(magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
}

CVectorOfDigits::CVectorOfDigits(std::string const& text)
{
    for (auto c = text.rbegin(); c != text.rend(); ++c)
        if (*c >= '0' && *c <= '9') m_digits.push_back(*c - '0');
    if (text.empty() || !m_digits.empty()) mTrim();
}

void CVectorOfDigits::mTrim()
{
    while (m_digits.size() > 1 && m_digits.back() == 0) m_digits.pop_back();
    if (m_digits.empty()) m_digits.push_back(0);
}

void CVectorOfDigits::mAdd(int n)
{
    if (n < 0) throw "CVectorOfDigits::mAdd";
    // A number without digits counts as 0 here, as everywhere else.
    if (m_digits.empty()) m_digits.push_back(0);
    int64_t carry = n;
    for (std::size_t i = 0; carry != 0; ++i) {
        if (i == m_digits.size()) m_digits.push_back(0);
        const int64_t sum = m_digits[i] + carry;
        m_digits[i] = static_cast<int>(sum % 10);
        carry = sum / 10;
    }
}

void CVectorOfDigits::mAdd(CVectorOfDigits const& other)
{
    if (m_digits.empty()) m_digits.push_back(0);
    if (m_digits.size() < other.m_digits.size()) m_digits.resize(other.m_digits.size(), 0);
    int carry = 0;
    for (std::size_t i = 0; i < m_digits.size(); ++i) {
        const int sum = m_digits[i] + (i < other.m_digits.size() ? other.m_digits[i] : 0) + carry;
        m_digits[i] = sum % 10;
        carry = sum / 10;
    }
    if (carry != 0) m_digits.push_back(carry);
    mTrim();
}

void CVectorOfDigits::mSubtract(CVectorOfDigits const& other)
{
    // Checked before any digit changes, so a refused subtraction loses nothing.
    if (mLessThan(other)) throw "CVectorOfDigits::mSubtract";
    if (m_digits.empty()) m_digits.push_back(0);
    int borrow = 0;
    for (std::size_t i = 0; i < m_digits.size(); ++i) {
        int difference = m_digits[i] - (i < other.m_digits.size() ? other.m_digits[i] : 0) - borrow;
        borrow = difference < 0 ? 1 : 0;
        m_digits[i] = difference + 10 * borrow;
    }
    mTrim();
}

void CVectorOfDigits::mMultiply(int n)
{
    if (n < 0) throw "CVectorOfDigits::mMultiply";
    if (n == 0 || m_digits.empty()) {
        m_digits.assign(1, 0);
        return;
    }
    // Unsigned, since the digit loop divides by ten and that is cheaper without a sign.
    uint64_t carry = 0;
    for (int& digit : m_digits) {
        const uint64_t product = static_cast<uint64_t>(digit) * static_cast<uint64_t>(n) + carry;
        digit = static_cast<int>(product % 10);
        carry = product / 10;
    }
    for (; carry != 0; carry /= 10) m_digits.push_back(static_cast<int>(carry % 10));
    mTrim();
}

void CVectorOfDigits::mDivideWithRemainder(int d, int& remainder)
{
    remainder = 0;
    if (d <= 0) throw "CVectorOfDigits::mDivideWithRemainder";
    const uint64_t divisor = static_cast<uint64_t>(d);
    uint64_t rest = 0;
    for (auto digit = m_digits.rbegin(); digit != m_digits.rend(); ++digit) {
        const uint64_t current = rest * 10 + static_cast<uint64_t>(*digit);
        *digit = static_cast<int>(current / divisor);
        rest = current % divisor;
    }
    remainder = static_cast<int>(rest);
    mTrim();
}

bool CVectorOfDigits::mLessThan(CVectorOfDigits const& other) const
{
    const std::size_t size = std::max(m_digits.size(), other.m_digits.size());
    for (std::size_t i = size; i-- > 0;) {
        const int mine = i < m_digits.size() ? m_digits[i] : 0;
        const int theirs = i < other.m_digits.size() ? other.m_digits[i] : 0;
        if (mine != theirs) return mine < theirs;
    }
    return false;
}

bool CVectorOfDigits::mNonZero() const
{
    return std::any_of(m_digits.begin(), m_digits.end(), [](int digit) { return digit != 0; });
}

int CVectorOfDigits::mLastFourDigits() const
{
    int value = 0;
    const std::size_t count = std::min<std::size_t>(m_digits.size(), 4);
    for (std::size_t i = count; i-- > 0;) value = value * 10 + m_digits[i];
    return value;
}

std::ostream& operator<<(std::ostream& out, CVectorOfDigits const& number)
{
    for (auto digit = number.m_digits.rbegin(); digit != number.m_digits.rend(); ++digit) {
        if (*digit >= 0 && *digit <= 9)
            out << *digit;
        else
            out << '!' << *digit << '!';
    }
    return out;
}

std::string CVectorOfDigits::mGetString() const
{
    std::ostringstream text;
    text << *this;
    return text.str();
}

bool CVectorOfDigits::mIsValidBridgeDealNumber() const
{
    static const CVectorOfDigits maximumValidBridgeDealNumber(std::string("53644737765488792839237440000"));
    std::size_t significant = m_digits.size();
    while (significant > 0 && m_digits[significant - 1] == 0) --significant;
    if (significant == 0) return false;
    const std::vector<int>& maximum = maximumValidBridgeDealNumber.m_digits;
    if (significant != maximum.size()) return significant < maximum.size();
    for (std::size_t i = significant; i-- > 0;)
        if (m_digits[i] != maximum[i]) return m_digits[i] < maximum[i];
    return true;
}

void CVectorOfDigits::mProduceRegularCoefficientsGivenPrimeFactors(CFixedLenVec33<int> const& radices,
                                                                   CFixedLenVec33<int>& digits) const
{
    CVectorOfDigits x = *this;
    for (int i = 0; i < 33; ++i) x.mDivideWithRemainder(radices[i], digits[i]);
}

void CVectorOfDigits::mProduceReversedCoefficientsGivenPrimeFactors(CFixedLenVec33<int> const& radices,
                                                                    CFixedLenVec33<int>& digits) const
{
    CVectorOfDigits x = *this;
    for (int i = 32; i >= 0; --i) x.mDivideWithRemainder(radices[i], digits[i]);
}

// Dealer and vulnerability -------------------------------------------------

namespace {

// L is the board number less one, in 32-bit arithmetic.
ePlayer DealerOfBoardIndex(int32_t L) { return static_cast<ePlayer>(L & 3); }

CFixedLenVecPartnership2<bool> VulnerabilityOfBoardIndex(int32_t L)
{
    // The shift is arithmetic (board 0 gives -1); only the two low bits of the sum matter.
    const uint32_t v = static_cast<uint32_t>(L) + static_cast<uint32_t>(L >> 2);
    return CFixedLenVecPartnership2<bool>((v & 1u) != 0, (v & 2u) != 0);
}

int32_t BoardIndex(long const& number) { return static_cast<int32_t>(static_cast<uint32_t>(number) - 1u); }

int32_t BoardIndex(CVectorOfDigits const& number) { return number.mLastFourDigits() - 1; }

}  // namespace

ePlayer mDealerOfDealNumber(long const& number) { return DealerOfBoardIndex(BoardIndex(number)); }

ePlayer mDealerOfDealNumber(CVectorOfDigits const& number) { return DealerOfBoardIndex(BoardIndex(number)); }

CFixedLenVecPartnership2<bool> mVulnerabilityOfDealNumber(long const& number)
{
    return VulnerabilityOfBoardIndex(BoardIndex(number));
}

CFixedLenVecPartnership2<bool> mVulnerabilityOfDealNumber(CVectorOfDigits const& number)
{
    return VulnerabilityOfBoardIndex(BoardIndex(number));
}

// Deal <-> 29-digit number -------------------------------------------------

namespace {

// The prime factors of the deal count 52! / (13!)^4, the radices of the scramble.
const CFixedLenVec33<int>& PrimeFactors()
{
    static const CFixedLenVec33<int> primeFactors{2,  2,  2,  2,  2,  2,  2,  2,  2,  3,  3,
                                                  3,  5,  5,  5,  5,  7,  7,  7,  7,  17, 17,
                                                  17, 19, 19, 23, 23, 29, 31, 37, 41, 43, 47};
    return primeFactors;
}

const CVectorOfDigits& DealCount()
{
    static const CVectorOfDigits count(std::string("53644737765488792839237440000"));
    return count;
}

// The rank scramble. A rank below D is written as 33 mixed-radix digits over
// the prime factors of D, radix 2 least significant (digit i lies in
// 0 .. p_i - 1). Each digit goes through the affine permutation
// d -> (a * d + b) mod p_i of its own range (a is never a multiple of the
// prime, so the map is one-to-one), and the digits are joined back with the
// radix order reversed, radix 47 now least significant. The join is again a
// value below D, so each pass is one-to-one on 0 .. D-1; because the two radix
// orders do not line up, splitting the joined value in the first order mixes
// all digits, and three passes with different a and b spread a change of one
// rank across the whole number. The decoder undoes the passes in reverse order.
constexpr int kScramblePasses = 3;

struct sScramblePass {
    CFixedLenVec33<int> m_multiplier;
    CFixedLenVec33<int> m_inverse;
    CFixedLenVec33<int> m_offset;
};

const std::array<sScramblePass, kScramblePasses>& ScramblePasses()
{
    static const std::array<sScramblePass, kScramblePasses> passes = [] {
        std::array<sScramblePass, kScramblePasses> built{};
        const CFixedLenVec33<int>& primes = PrimeFactors();
        for (int s = 0; s < kScramblePasses; ++s) {
            for (int i = 0; i < 33; ++i) {
                const int p = primes[i];
                const int a = 1 + (5 * s + 3 * i + 1) % (p - 1);
                int inverse = 1;
                while ((a * inverse) % p != 1 % p) ++inverse;
                built[s].m_multiplier[i] = a;
                built[s].m_inverse[i] = inverse;
                built[s].m_offset[i] = (7 * s + 11 * i + 3) % p;
            }
        }
        return built;
    }();
    return passes;
}

// Horner's rule over the digits, the most significant first.
CVectorOfDigits JoinDigits(CFixedLenVec33<int> const& digits, bool radix47Lowest)
{
    const CFixedLenVec33<int>& primes = PrimeFactors();
    CVectorOfDigits value;
    for (int k = 0; k < 33; ++k) {
        const int i = radix47Lowest ? k : 32 - k;
        value.mMultiply(primes[i]);
        value.mAdd(digits[i]);
    }
    return value;
}

// Walks the cards from the ace of clubs down to the two of spades and, for
// each card, the seats North to West. block is the number of deals of the
// cards still to place in which this seat receives this card; takes(card,
// seat, block) says whether it does. The blocks of the seats that still need
// cards add up to the deals left, so a rank below D finds a seat for every card.
template <typename Takes>
void WalkDealRanks(Takes takes, const char* inexactText, const char* noSeatText)
{
    CFixedLenVecPlayer4<int> need(13, 13, 13, 13);
    CVectorOfDigits total = DealCount();
    CVectorOfDigits share;
    CVectorOfDigits block;
    for (int j = 0; j < 52; ++j) {
        const sCard card(static_cast<eSuit>(j / 13), ACE >> (j % 13));
        const int cardsLeft = 52 - j;
        // total x need / cardsLeft as need x (total div cardsLeft) plus
        // need x (total mod cardsLeft) / cardsLeft: one long division per card.
        int remainder = 0;
        share = total;
        share.mDivideWithRemainder(cardsLeft, remainder);
        int seat = NORTH;
        for (; seat <= WEST; ++seat) {
            const int rest = need[seat] * remainder;
            if (rest % cardsLeft != 0) throw inexactText;
            block = share;
            block.mMultiply(need[seat]);
            block.mAdd(rest / cardsLeft);
            if (takes(card, seat, block)) break;
        }
        if (seat > WEST) throw noSeatText;
        need[seat] -= 1;
        std::swap(total, block);
    }
}

}  // namespace

void mScrambleDealRank(CVectorOfDigits& rank)
{
    CFixedLenVec33<int> digits;
    for (const sScramblePass& pass : ScramblePasses()) {
        rank.mProduceRegularCoefficientsGivenPrimeFactors(PrimeFactors(), digits);
        for (int i = 0; i < 33; ++i)
            digits[i] = (pass.m_multiplier[i] * digits[i] + pass.m_offset[i]) % PrimeFactors()[i];
        rank = JoinDigits(digits, true);
    }
}

void mUnscrambleDealRank(CVectorOfDigits& rank)
{
    CFixedLenVec33<int> digits;
    const std::array<sScramblePass, kScramblePasses>& passes = ScramblePasses();
    for (auto pass = passes.rbegin(); pass != passes.rend(); ++pass) {
        rank.mProduceReversedCoefficientsGivenPrimeFactors(PrimeFactors(), digits);
        for (int i = 0; i < 33; ++i) {
            const int p = PrimeFactors()[i];
            digits[i] = (pass->m_inverse[i] * (digits[i] - pass->m_offset[i] + p)) % p;
        }
        rank = JoinDigits(digits, false);
    }
}

CDeal mDealOfRank(CVectorOfDigits const& rank)
{
    CDeal deal;
    CVectorOfDigits x = rank;
    WalkDealRanks(
        [&](const sCard& card, int seat, const CVectorOfDigits& block) {
            if (x.mLessThan(block)) {
                deal.m_hands[seat].m_holdings[card.suit] |= card.rank;
                deal.m_hands[seat].m_lengths[card.suit] += 1;
                return true;
            }
            x.mSubtract(block);
            return false;
        },
        "CDeal::CDeal()", "CDeal::CDeal()");
    return deal;
}

CVectorOfDigits mRankOfDeal(CDeal const& deal)
{
    CVectorOfDigits rank;
    WalkDealRanks(
        [&](const sCard& card, int seat, const CVectorOfDigits& block) {
            if (deal.m_hands[seat].m_holdings[card.suit] & card.rank) return true;
            rank.mAdd(block);
            return false;
        },
        "CDeal::mComputeNewDealNumber()", "CDealIndex::CDealIndex()");
    return rank;
}

CDeal::CDeal(CVectorOfDigits const& number)
{
    // Numbers 1 .. D stand for ranks 0 .. D-1; the number 0 is taken as 1.
    // A number above D is refused rather than folded onto some other deal.
    CVectorOfDigits rank = number;
    if (rank.mNonZero()) {
        if (!rank.mIsValidBridgeDealNumber()) throw "CDeal::CDeal()";
        rank.mSubtract(CVectorOfDigits(1L));
    }
    mUnscrambleDealRank(rank);
    *this = mDealOfRank(rank);
}

void CDeal::mComputeNewDealNumber(CVectorOfDigits& result) const
{
    if (!mValidFullDeal()) {
        result = CVectorOfDigits();
        return;
    }
    CVectorOfDigits number = mRankOfDeal(*this);
    mScrambleDealRank(number);
    number.mAdd(1);
    result = number;
}
