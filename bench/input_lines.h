// Reading the measuring programs' standard input a line at a time within a
// bound: a line longer than the bound is refused after at most the bound's
// bytes are kept, and the rest of it is passed over unkept, so an endless
// line never fills the memory.
#pragma once

#include <cstddef>
#include <istream>
#include <limits>
#include <string>

#include "engine/model/file_reading.h"

// The next line into `line` (without its line end): LINE, END_OF_INPUT, or
// TOO_LONG with the whole line passed over.
inline eLineRead ReadInputLine(std::istream& in, std::string& line, std::size_t maxLength)
{
    const eLineRead read = ReadLineWithin(in, line, maxLength);
    // Cut short before its line feed: the rest of the line is still to come.
    if (read == eLineRead::TOO_LONG && line.size() > maxLength + 1)
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    return read;
}
