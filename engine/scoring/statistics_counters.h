// Helpers of the statistics sets and the score sheets: wrap-around 32-bit
// arithmetic for counters and totals (they are 32-bit longs, and values read
// from a file may be anything), and the rows of the statistics text form.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iosfwd>

#include "engine/model/fixed_len_vec.h"

namespace orvell_statistics {

// counter += sign * value, wrapping at 32 bits instead of overflowing.
inline void Change(int32_t& counter, int32_t sign, int32_t value)
{
    counter = static_cast<int32_t>(static_cast<uint32_t>(counter) +
                                   static_cast<uint32_t>(sign) * static_cast<uint32_t>(value));
}

// a + b, wrapping at 32 bits.
inline int32_t Sum(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// The largest count or total over many deals that a score sheet or a
// statistics file holds. No play comes near it, so a file holding more is
// refused; counts and totals that grow with play stop there instead of
// overflowing, so a sheet that reached it still reads back.
constexpr int32_t kLargestTotal = 1'000'000'000;

// counter + n for n >= 0, stopping at kLargestTotal.
inline int32_t Grow(int32_t counter, int64_t n)
{
    const int64_t sum = static_cast<int64_t>(counter) + n;
    return sum > kLargestTotal ? kLargestTotal : static_cast<int32_t>(sum);
}

// -a, wrapping at 32 bits.
inline int32_t Negate(int32_t a)
{
    return static_cast<int32_t>(0u - static_cast<uint32_t>(a));
}

// Counts a value by its sign: one more plus, minus or zero deal, and its
// magnitude into the plus or minus total.
inline void CountBySign(int32_t value, int32_t sign, int32_t& plusDeals, int32_t& minusDeals, int32_t& zeroDeals,
                        int32_t& totalPlus, int32_t& totalMinus)
{
    if (value > 0) {
        Change(plusDeals, sign, 1);
        Change(totalPlus, sign, value);
    } else if (value < 0) {
        Change(minusDeals, sign, 1);
        Change(totalMinus, -sign, value);
    } else {
        Change(zeroDeals, sign, 1);
    }
}

// One value followed by one blank; a line end.
void WriteValue(std::ostream& out, int32_t value);
void EndRow(std::ostream& out);
// Writes the values, each followed by one blank, and a line end.
void WriteRow(std::ostream& out, std::initializer_list<int32_t> values);

// Reads whitespace-separated decimals into the counters, in order.
void ReadValues(std::istream& in, std::initializer_list<int32_t*> counters);

// A table by contract as one row of 35: 1 club, 1 diamond, ... 7 notrump.
void WriteRow(std::ostream& out, CFixedLenVecBid<int32_t> const& byContract);
void ReadValues(std::istream& in, CFixedLenVecBid<int32_t>& byContract);
// The four per-position sums as one row of their own (used inside a longer row).
void WriteValues(std::ostream& out, CFixedLenVecRelativePosition4<int32_t> const& byPosition);
void ReadValues(std::istream& in, CFixedLenVecRelativePosition4<int32_t>& byPosition);

// Writing starts only on a stream that has not failed, and succeeds when it still has not.
bool CanWrite(std::ostream& out);
// Reading starts only on a stream that is neither at its end nor failed, and
// succeeds when that still holds afterwards.
bool CanRead(std::istream& in);

}  // namespace orvell_statistics
