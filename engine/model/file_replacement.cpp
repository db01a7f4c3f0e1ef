#include "engine/model/file_replacement.h"

#include "engine/model/file_reading.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <limits>
#include <ostream>
#include <streambuf>
#include <thread>

namespace {

constexpr char kTemporaryTag[] = ".orvell-save.";
constexpr char kTemporaryEnd[] = ".tmp";
// The longest part of the file's name a temporary file's name keeps: with
// the tag, a process and a number it stays within a folder entry's 255 bytes.
constexpr std::size_t kMostNameBytes = 200;

// The numbers of this process's saves: each takes its own.
std::atomic<unsigned> gSaveNumber{0};

std::string FolderOf(std::string const& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// "<folder>/<name shortened>.orvell-save.": what every temporary file of a
// save of `path` begins with.
std::string TemporaryPrefixOf(std::string const& path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t nameBytes = std::min(path.size() - nameStart, kMostNameBytes);
    return path.substr(0, nameStart + nameBytes) + kTemporaryTag;
}

// What a save of `path` replaces: the path, or the regular file a link there
// names; with what stands there now (`existed` false for nothing, or for a
// link to nothing). False when the save must be refused.
bool FileToReplace(std::string const& path, std::string& target, struct stat& status, bool& existed)
{
    target = path;
    existed = false;
    if (path.empty()) return false;
    const int looked = LookAtPath(path, target, status);
    // Nothing there, or a link to nothing: the file takes the path's place.
    if (looked == ENOENT) {
        target = path;
        return true;
    }
    if (looked != 0 || !S_ISREG(status.st_mode)) return false;
    existed = true;
    // Read-only for everyone is read-only for the superuser too, who passes
    // every access check.
    return (status.st_mode & 0222) != 0 && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

// The process a temporary file's name tells (after its prefix), or 0 for a
// name that is not one of ours.
long ProcessOfTemporary(std::string const& rest)
{
    const std::size_t endBytes = sizeof kTemporaryEnd - 1;
    if (rest.size() <= endBytes || rest.compare(rest.size() - endBytes, endBytes, kTemporaryEnd) != 0) return 0;
    const char* const first = rest.data();
    const char* const last = first + rest.size() - endBytes;
    long process = 0;
    unsigned number = 0;
    auto [dash, error] = std::from_chars(first, last, process);
    if (error != std::errc() || dash == last || *dash != '-' || process <= 0 ||
        process > std::numeric_limits<pid_t>::max())
        return 0;
    auto [end, numberError] = std::from_chars(dash + 1, last, number);
    return numberError == std::errc() && end == last ? process : 0;
}

// Removes the temporary files of saves of `target` whose process no longer
// runs, and the one of the single name earlier versions used: regular files
// only, looked at without following a link. Another program's save that is
// still running keeps its own.
void RemoveStaleTemporaries(std::string const& target)
{
    const std::string prefix = TemporaryPrefixOf(target);
    const std::string namePrefix = prefix.substr(prefix.rfind('/') == std::string::npos ? 0 : prefix.rfind('/') + 1);
    const int folder = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    DIR* const entries = ::fdopendir(folder);
    if (entries == nullptr) {
        ::close(folder);
        return;
    }
    const long self = static_cast<long>(::getpid());
    while (const struct dirent* entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        if (name.compare(0, namePrefix.size(), namePrefix) != 0) continue;
        const std::string rest = name.substr(namePrefix.size());
        if (rest != "tmp") {
            const long process = ProcessOfTemporary(rest);
            if (process == 0 || process == self) continue;
            if (::kill(static_cast<pid_t>(process), 0) == 0 || errno != ESRCH) continue;
        }
        struct stat status;
        if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode))
            ::unlinkat(folder, name.c_str(), 0);
    }
    ::closedir(entries);
}

// A stream's bytes written straight to a descriptor; a failed write is kept.
class CDescriptorBuffer : public std::streambuf {
public:
    explicit CDescriptorBuffer(int descriptor) : m_descriptor(descriptor) { setp(m_buffer, m_buffer + sizeof m_buffer); }
    bool mFailed() const { return m_failed; }

protected:
    int_type overflow(int_type c) override
    {
        if (!mFlush()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return mFlush() ? 0 : -1; }

private:
    bool mFlush()
    {
        for (const char* at = pbase(); at < pptr() && !m_failed;) {
            const ssize_t n = ::write(m_descriptor, at, static_cast<std::size_t>(pptr() - at));
            if (n > 0) {
                at += n;
            } else if (n < 0 && errno != EINTR) {
                m_failed = true;
            }
        }
        setp(m_buffer, m_buffer + sizeof m_buffer);
        return !m_failed;
    }

    int m_descriptor;
    bool m_failed = false;
    char m_buffer[1 << 16];
};

// The temporary file of one save: closed and removed unless it was put in place.
struct sTemporaryFile {
    std::string m_path;
    int m_descriptor = -1;
    bool m_placed = false;
    ~sTemporaryFile()
    {
        if (m_descriptor >= 0) ::close(m_descriptor);
        if (!m_placed && !m_path.empty()) ::unlink(m_path.c_str());
    }
};

// Gives the new file the owner, group and permissions of `old`: where the
// group cannot be kept, the group and others get no access.
bool TakePermissions(int descriptor, struct stat const& old)
{
    mode_t mode = old.st_mode & 0777;
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
        if (::fchown(descriptor, old.st_uid, old.st_gid) != 0 &&
            ::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid) != 0)
            mode &= 0700;
    }
    return ::fchmod(descriptor, mode) == 0;
}

// The folder's entries on the disk, so the rename outlasts a crash; a folder
// that cannot be synchronised (some file systems) leaves the save done.
void SyncFolder(std::string const& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    static_cast<void>(::fsync(descriptor));
    ::close(descriptor);
}

}  // namespace

std::string TemporaryPathOf(std::string const& path, long process, unsigned number)
{
    return TemporaryPrefixOf(path) + std::to_string(process) + "-" + std::to_string(number) + kTemporaryEnd;
}

std::string TemporaryPathFor(std::string const& path)
{
    std::string target;
    struct stat status;
    bool existed = false;
    FileToReplace(path, target, status, existed);
    return TemporaryPathOf(target, static_cast<long>(::getpid()), gSaveNumber.load() + 1);
}

bool MayReplaceFile(std::string const& path)
{
    std::string target;
    struct stat status;
    bool existed = false;
    return FileToReplace(path, target, status, existed);
}

bool WriteFileReplacing(std::string const& path, std::function<bool(std::ostream&)> const& writer,
                        std::string const& permissionsOf)
{
    std::string target;
    struct stat old;
    bool existed = false;
    if (!FileToReplace(path, target, old, existed)) return false;
    struct stat like;
    if (!permissionsOf.empty() && ::stat(permissionsOf.c_str(), &like) == 0 && S_ISREG(like.st_mode)) {
        old = like;
        existed = true;
    }
    RemoveStaleTemporaries(target);

    // Made anew and exclusively: nothing that stands at a name is opened,
    // and a name taken by anything sends the save to the next one.
    sTemporaryFile temporary;
    for (int attempt = 0; attempt < 1000 && temporary.m_descriptor < 0; ++attempt) {
        temporary.m_path = TemporaryPathOf(target, static_cast<long>(::getpid()), ++gSaveNumber);
        temporary.m_descriptor = ::open(temporary.m_path.c_str(),
                                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                                        existed ? 0600 : 0666);
        if (temporary.m_descriptor < 0 && errno != EEXIST) {
            temporary.m_path.clear();
            return false;
        }
    }
    if (temporary.m_descriptor < 0) {
        temporary.m_path.clear();
        return false;
    }
    if (existed && !TakePermissions(temporary.m_descriptor, old)) return false;
    {
        CDescriptorBuffer buffer(temporary.m_descriptor);
        std::ostream out(&buffer);
        if (!writer(out)) return false;
        out.flush();
        if (out.fail() || buffer.mFailed()) return false;
    }
    if (::fsync(temporary.m_descriptor) != 0) return false;
    const int descriptor = temporary.m_descriptor;
    temporary.m_descriptor = -1;
    if (::close(descriptor) != 0) return false;
    if (::rename(temporary.m_path.c_str(), target.c_str()) != 0) return false;
    temporary.m_placed = true;
    SyncFolder(FolderOf(target));
    return true;
}

CSaveLock::CSaveLock(std::string const& path, bool shared)
{
    m_descriptor = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_descriptor < 0) return;
    // Tried again while another holds it, at intervals that grow from a
    // tenth of a millisecond (a save takes a few) to ten, until the longest
    // wait has been waited: a program that keeps the folder locked (or hangs
    // with the lock) never freezes this one.
    const std::chrono::microseconds longest = std::chrono::milliseconds(std::max(m_longestWaitMilliseconds.load(), 0));
    std::chrono::microseconds waited{0};
    std::chrono::microseconds interval{100};
    for (;;) {
        int locked;
        do {
            locked = ::flock(m_descriptor, (shared ? LOCK_SH : LOCK_EX) | LOCK_NB);
        } while (locked != 0 && errno == EINTR);
        if (locked == 0 || errno != EWOULDBLOCK) return;
        if (waited >= longest) break;
        interval = std::min({interval, longest - waited, std::chrono::microseconds(10000)});
        std::this_thread::sleep_for(interval);
        waited += interval;
        interval *= 2;
    }
    m_busy = true;
}

CSaveLock::~CSaveLock()
{
    if (m_descriptor >= 0) ::close(m_descriptor);
}
