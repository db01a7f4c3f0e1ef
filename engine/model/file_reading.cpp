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

namespace {

// What the path names, looked at by stat (a link followed) or lstat (the path itself).
ePathKind KindLookedAt(std::string const& path, int (*look)(const char*, struct stat*))
{
    // (An empty path names nothing: the look says ENOENT.)
    struct stat status;
    if (look(path.c_str(), &status) != 0) return errno == ENOENT ? ePathKind::MISSING : ePathKind::OTHER;
    return S_ISREG(status.st_mode) ? ePathKind::REGULAR_FILE : ePathKind::OTHER;
}

}  // namespace

ePathKind KindOfPath(std::string const& path) { return KindLookedAt(path, ::stat); }

ePathKind KindOfPathItself(std::string const& path) { return KindLookedAt(path, ::lstat); }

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

// The regular file `seen` that `place` holds (a descriptor that opens
// nothing), opened for reading: through the process's own view of its
// descriptors, which opens that very file, whatever stands at its path now.
int OpenHeldFileForReading(int place, struct stat const& seen, std::string const& path)
{
    const std::string held = "/proc/self/fd/" + std::to_string(place);
    int descriptor = ::open(held.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0 && errno == ENOENT) {
        // No such view (a system without /proc): the file is opened by its
        // own path, looked at again, without following a link or waiting.
        std::string target;
        struct stat looked;
        if (LookAtPath(path, target, looked) != 0 || !S_ISREG(looked.st_mode) || looked.st_dev != seen.st_dev ||
            looked.st_ino != seen.st_ino)
            return -1;
        descriptor = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    }
    if (descriptor < 0) return -1;
    // It must be the file looked at.
    struct stat status;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_dev != seen.st_dev ||
        status.st_ino != seen.st_ino) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

}  // namespace

int OpenRegularFileForReading(std::string const& path)
{
    if (path.empty()) return -1;
    // Looked at before it is opened for reading: opening a device may do
    // something, and opening a named pipe waits for a writer. The path (a
    // link followed) is held by a descriptor that opens nothing, so what is
    // looked at is what is then opened, even when another program puts
    // something else at the path between the two.
    const int place = ::open(path.c_str(), O_PATH | O_CLOEXEC);
    if (place < 0) return -1;
    struct stat seen;
    int descriptor = -1;
    if (::fstat(place, &seen) == 0 && S_ISREG(seen.st_mode)) descriptor = OpenHeldFileForReading(place, seen, path);
    ::close(place);
    return descriptor;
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
