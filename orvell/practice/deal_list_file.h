// Deal-list files (extension dlg): the deals the practice and generator
// windows found, as plain text with one 32-bit deal number per line in
// decimal. A line is read up to 254 characters; its number is read as atol
// does (blanks and a sign first, up to the first non-digit), and only a
// number from 1 to 2147483647 is a deal. A longer line is read to its end and refused, so
// that the reading always reaches the end of the file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/generation/deal_generator.h"

struct sDealListReading {
    bool opened = false;
    // The deal numbers in file order.
    std::vector<long> numbers;
    // The lines (from 1) longer than 254 characters, refused.
    std::vector<int> longLines;
};

inline constexpr int kDealListLineLength = 254;
// A deal list is small; a file far larger is not one, and is never written.
inline constexpr std::size_t kDealListMostBytes = std::size_t(16) << 20;

sDealListReading uReadDealList(std::string const& path);
// The found deals, one number a line; false when the file could not be
// written, or would be larger than a deal list is read (the old file, if
// any, stays as it was).
bool uWriteDealList(std::string const& path, std::vector<sDGResult> const& deals);
// The found-deals entry of a number read from a file.
sDGResult uDealListEntry(long number);
