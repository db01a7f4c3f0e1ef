/*
 * Writes and reads the rows of numbers that make up the statistics text. Values are found by
 * position alone, so each ReadValues walks its table in the same order as its writing counterpart.
 */
#include "engine/scoring/statistics_counters.h"

#include <istream>
#include <ostream>

namespace orvell_statistics {

void WriteValue(std::ostream& out, int32_t value)
{
    out << value << ' ';
}

void EndRow(std::ostream& out)
{
    out << '\n';
}

void WriteRow(std::ostream& out, std::initializer_list<int32_t> values)
{
    for (int32_t value : values) WriteValue(out, value);
    EndRow(out);
}

void ReadValues(std::istream& in, std::initializer_list<int32_t*> counters)
{
    for (int32_t* counter : counters) in >> *counter;
}

void WriteRow(std::ostream& out, CFixedLenVecBid<int32_t> const& byContract)
{
    // The index is the call code, so the row skips the unused codes between levels: 1 notrump is
    // 20, and the next value is 1 club's successor at level two, 32.
    for (int level = 1; level <= 7; ++level)
        for (int strain = 0; strain <= 4; ++strain) WriteValue(out, byContract[level * 16 + strain]);
    EndRow(out);
}

void ReadValues(std::istream& in, CFixedLenVecBid<int32_t>& byContract)
{
    for (int level = 1; level <= 7; ++level)
        for (int strain = 0; strain <= 4; ++strain) in >> byContract[level * 16 + strain];
}

void WriteValues(std::ostream& out, CFixedLenVecRelativePosition4<int32_t> const& byPosition)
{
    for (int32_t value : byPosition) WriteValue(out, value);
}

void ReadValues(std::istream& in, CFixedLenVecRelativePosition4<int32_t>& byPosition)
{
    for (int32_t& value : byPosition) in >> value;
}

bool CanWrite(std::ostream& out)
{
    return !out.fail();
}

bool CanRead(std::istream& in)
{
    // Reaching the end while reading the last number also counts as failure; the blank and line
    // end written after it prevent that.
    return !in.eof() && !in.fail();
}

}  // namespace orvell_statistics
