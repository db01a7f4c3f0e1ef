#include "engine/model/file_reading.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <istream>
#include <memory>
#include <utility>

namespace {

// Reads chunks from `readSome` (bytes read, 0 at the end) until the end,
// refusing as soon as the file or one of its lines passes its bound: at most
// one chunk is read past a bound.
template <class tReadSome>
eFileRead ReadBounded(tReadSome&& readSome, std::string& text, sFileBounds const& bounds)
{
    char buffer[1 << 16];
    std::size_t lineLength = 0;
    for (std::size_t n; (n = readSome(buffer, sizeof buffer)) > 0;) {
        if (n > bounds.m_maxBytes - std::min(text.size(), bounds.m_maxBytes)) return eFileRead::TOO_LARGE;
        if (bounds.m_maxLineLength != sFileBounds::kAnyLineLength) {
            const char* at = buffer;
            const char* const end = buffer + n;
            while (at < end) {
                const char* feed = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
                lineLength += static_cast<std::size_t>((feed ? feed : end) - at);
                if (lineLength > bounds.m_maxLineLength) return eFileRead::LINE_TOO_LONG;
                if (!feed) break;
                lineLength = 0;
                at = feed + 1;
            }
        }
        text.append(buffer, n);
    }
    return eFileRead::READ;
}

}  // namespace

eFileRead ReadFileWithin(std::string const& path, std::string& bytes, sFileBounds const& bounds)
{
    std::error_code error;
    if (path.empty() || std::filesystem::is_directory(path, error)) return eFileRead::CANNOT_READ;
    // The C stream reports a read error through ferror on every library,
    // where a C++ file stream may either throw or stop as if at the end.
    auto close = [](std::FILE* f) { std::fclose(f); };
    std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(path.c_str(), "rb"), close);
    if (!file) return eFileRead::CANNOT_READ;
    std::string text;
    const eFileRead read = ReadBounded(
        [&](char* buffer, std::size_t size) { return std::fread(buffer, 1, size, file.get()); }, text, bounds);
    if (read != eFileRead::READ) return read;
    if (std::ferror(file.get())) return eFileRead::CANNOT_READ;
    bytes = std::move(text);
    return eFileRead::READ;
}

bool ReadWholeFile(std::string const& path, std::string& bytes, sFileBounds const& bounds)
{
    return ReadFileWithin(path, bytes, bounds) == eFileRead::READ;
}

eLineRead ReadLineWithin(std::istream& in, std::string& line, std::size_t maxLength)
{
    line.clear();
    char c = 0;
    bool any = false;
    while (in.get(c)) {
        any = true;
        if (c == '\n') break;
        line.push_back(c);
        // One character more may still be the carriage return before the line feed.
        if (line.size() > maxLength + 1) return eLineRead::TOO_LONG;
    }
    if (!any) return eLineRead::END_OF_INPUT;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line.size() > maxLength ? eLineRead::TOO_LONG : eLineRead::LINE;
}
