/*
 * Reads and writes lists of deal numbers as text, one number a line. Both directions work on the
 * whole file in memory under the same size limit, so a list that was written is not too large to
 * be read back. Reading goes on past unusable lines.
 */
#include "orvell/practice/deal_list_file.h"

#include <cstdlib>
#include <ostream>
#include <string>

#include "engine/model/calls.h"
#include "engine/model/file_reading.h"
#include "engine/model/file_replacement.h"

namespace {

// The deal type of an entry read from a file.
constexpr int kFileDealType = 114;
constexpr long kMostDealNumber = 2147483647;

}  // namespace

sDGResult uDealListEntry(long number) {
    sDGResult entry;
    entry.m_dealNumber = number;
    entry.m_dealType = kFileDealType;
    entry.m_conventionCall = INVALID_BID;
    return entry;
}

sDealListReading uReadDealList(std::string const& path) {
    sDealListReading reading;
    std::string bytes;
    if (ReadFileWithin(path, bytes, {.m_maxBytes = kDealListMostBytes}) != eFileRead::READ) return reading;
    // Set only after a successful read, so the caller can tell an empty list from an unreadable
    // file.
    reading.opened = true;
    std::size_t start = 0;
    int lineNumber = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        // The last line may lack a newline; start then moves past the end and the loop stops.
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Removed before the length test, so a 254-character line with a Windows ending still
        // counts as 254.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (static_cast<int>(line.size()) > kDealListLineLength) {
            reading.longLines.push_back(lineNumber);
            continue;
        }
        // A number past the 32-bit deal numbers is no deal either.
        long const number = std::strtol(line.c_str(), nullptr, 10);
        // strtol gives 0 for a blank line or plain words, so those are dropped here without a
        // report.
        if (number > 0 && number <= kMostDealNumber) reading.numbers.push_back(number);
    }
    return reading;
}

bool uWriteDealList(std::string const& path, std::vector<sDGResult> const& deals) {
    std::string text;
    for (sDGResult const& deal : deals) (text += std::to_string(deal.m_dealNumber)) += '\n';
    if (text.size() > kDealListMostBytes) return false;
    return WriteFileReplacing(path, [&text](std::ostream& out) {
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        return static_cast<bool>(out);
    });
}
