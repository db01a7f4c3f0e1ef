// Formatted reading and writing of the integer records of meanings and call
// information: decimal integers, each followed by one space.
#pragma once

#include <istream>
#include <ostream>

namespace orvell_record {

inline void Put(std::ostream& out, int value) { out << value << ' '; }

inline bool Get(std::istream& in, int& value) { return static_cast<bool>(in >> value); }

// A flag is true when its integer is non-zero.
inline bool GetFlag(std::istream& in, bool& flag)
{
    int value = 0;
    if (!Get(in, value)) return false;
    flag = value != 0;
    return true;
}

// An enumerated value; refused when outside low..high, so that no record can
// put an index the engine would trip over into a meaning.
template <typename E>
bool GetEnum(std::istream& in, E& result, int low, int high)
{
    int value = 0;
    if (!Get(in, value) || value < low || value > high) return false;
    result = static_cast<E>(value);
    return true;
}

}  // namespace orvell_record
