#include "engine/model/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <istream>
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

ePathKind KindOfPath(std::string const& path)
{
    struct stat status;
    if (path.empty() || ::stat(path.c_str(), &status) != 0) return errno == ENOENT ? ePathKind::MISSING : ePathKind::OTHER;
    return S_ISREG(status.st_mode) ? ePathKind::REGULAR_FILE : ePathKind::OTHER;
}

int LookAtPath(std::string const& path, std::string& target, struct stat& status)
{
    target = path;
    if (::lstat(path.c_str(), &status) != 0) return errno;
    if (!S_ISLNK(status.st_mode)) return 0;
    char* const resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return errno;
    target = resolved;
    std::free(resolved);
    return ::lstat(target.c_str(), &status) != 0 ? errno : 0;
}

namespace {

// One look at the path and one open; -2 where the file opened is not the one
// looked at (another was put in its place meanwhile), -1 for anything else.
int OpenAsLookedAt(std::string const& path)
{
    struct stat seen;
    std::string opened;
    if (LookAtPath(path, opened, seen) != 0 || !S_ISREG(seen.st_mode)) return -1;
    // Without waiting and without following a link, in case something else
    // was put in the file's place since it was looked at; then it must still
    // be the file that was looked at.
    const int descriptor = ::open(opened.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return errno == ELOOP ? -2 : -1;
    struct stat status;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_dev != seen.st_dev ||
        status.st_ino != seen.st_ino) {
        ::close(descriptor);
        return -2;
    }
    return descriptor;
}

}  // namespace

int OpenRegularFileForReading(std::string const& path)
{
    if (path.empty()) return -1;
    // Looked at before it is opened: opening a device may do something, and
    // opening a named pipe waits for a writer. A link is followed to the file
    // it names, which is then opened as a file that is no link itself. A file
    // replaced between the look and the open (another program's save) is
    // looked at again.
    for (int look = 0; look < 8; ++look) {
        const int descriptor = OpenAsLookedAt(path);
        if (descriptor != -2) return descriptor;
    }
    return -1;
}

eFileRead ReadFileWithin(std::string const& path, std::string& bytes, sFileBounds const& bounds)
{
    const int descriptor = OpenRegularFileForReading(path);
    if (descriptor < 0) return eFileRead::CANNOT_READ;
    const struct sDescriptorCloser {
        int m_descriptor;
        ~sDescriptorCloser() { ::close(m_descriptor); }
    } closer{descriptor};
    struct stat status;
    if (::fstat(descriptor, &status) != 0) return eFileRead::CANNOT_READ;
    // A file larger than the bound (a sparse one included) is refused unread.
    if (status.st_size > 0 && static_cast<std::uintmax_t>(status.st_size) > bounds.m_maxBytes)
        return eFileRead::TOO_LARGE;
    bool failed = false;
    std::string text;
    const eFileRead read = ReadBounded(
        [&](char* buffer, std::size_t size) -> std::size_t {
            for (;;) {
                const ssize_t n = ::read(descriptor, buffer, size);
                if (n >= 0) return static_cast<std::size_t>(n);
                if (errno == EINTR) continue;
                failed = true;
                return 0;
            }
        },
        text, bounds);
    if (read != eFileRead::READ) return read;
    if (failed) return eFileRead::CANNOT_READ;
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
