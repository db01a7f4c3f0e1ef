// Reading an outside file whole. Only a regular file is read: a folder, a
// named pipe, a device, or a path that opens but cannot be read, is refused
// like a missing file. What the path names is looked at through a descriptor
// that opens nothing, and only a regular file is then opened for reading,
// through that same descriptor, so a pipe is never waited on and a device
// never opened, even where another program puts one at the path meanwhile:
// the readers of outside files return their own error code for it instead of
// hanging, reading nothing or throwing.
//
// Every read is bounded: a file larger than its reader allows, or a text file
// with a line longer than its format allows, is refused as soon as the bound
// is passed, so an endless input (a file still growing, a stream) ends in
// a refusal instead of taking all memory.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <limits>
#include <string>
#include <string_view>

struct stat;

// What a reader accepts of a file: its size, and the bytes of one line (the
// bytes before a line feed, a carriage return included).
struct sFileBounds {
    static constexpr std::size_t kAnyLineLength = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t kDefaultMaxBytes = std::size_t(256) << 20;

    std::size_t m_maxBytes = kDefaultMaxBytes;
    std::size_t m_maxLineLength = kAnyLineLength;
};

enum class eFileRead { READ, CANNOT_READ, TOO_LARGE, LINE_TOO_LONG };

// The file's bytes, or why not; `bytes` is untouched unless READ. A path that
// names no regular file, or whose reading fails part way, is CANNOT_READ.
eFileRead ReadFileWithin(std::string const& path, std::string& bytes, sFileBounds const& bounds = {});

// The bounds of the project's own text files (statistics, score sheets,
// tournament scores and saves, practice data): lines of at most 64 KiB.
inline constexpr sFileBounds kTextFileBounds{.m_maxLineLength = std::size_t(1) << 16};

// True when a reader with these bounds takes the text: no larger than its
// bytes, no line longer than its line. Writers check what they write with
// the bounds their reader uses, so a file saved is a file read back.
inline bool TextWithinBounds(std::string_view text, sFileBounds const& bounds)
{
    if (text.size() > bounds.m_maxBytes) return false;
    if (bounds.m_maxLineLength == sFileBounds::kAnyLineLength) return true;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (end - start > bounds.m_maxLineLength) return false;
        start = end + 1;
    }
    return true;
}

// What a path names, links followed, found without opening it: nothing,
// a regular file, or anything else (a folder, pipe, device, socket, or a
// path that cannot be looked at).
enum class ePathKind { MISSING, REGULAR_FILE, OTHER };
ePathKind KindOfPath(std::string const& path);

// What stands at the path itself, a link not followed: nothing, a regular
// file, or anything else (a link of any kind, whether or not it leads
// anywhere, a folder, pipe, device, socket, or a path that cannot be looked at).
ePathKind KindOfPathItself(std::string const& path);

// Looks at what a path names without opening it: the path itself, or the
// file a link there leads to, whose real path is then `target` (else the path).
// 0, or the errno of the look that failed (ENOENT for nothing there, or a link
// to nothing).
int LookAtPath(std::string const& path, std::string& target, struct stat& status);

// A descriptor open for reading on the regular file the path names (a link
// to one is followed), or -1 for anything else. What the path names is held
// by a descriptor that opens nothing (no device is opened, no pipe waited
// on) and looked at; only a regular file is then opened for reading, the
// very file looked at, whatever is put at the path meanwhile.
int OpenRegularFileForReading(std::string const& path);

// True when ReadFileWithin reads the file.
bool ReadWholeFile(std::string const& path, std::string& bytes, sFileBounds const& bounds = {});

enum class eLineRead { LINE, END_OF_INPUT, TOO_LONG };

// Reads one line of a stream into `line`, without its line feed and without a
// carriage return before it. TOO_LONG when the line holds more than
// maxLength characters; at most maxLength + 2 characters of such a line are
// taken from the stream, so an endless stream without line ends is refused.
eLineRead ReadLineWithin(std::istream& in, std::string& line, std::size_t maxLength);
