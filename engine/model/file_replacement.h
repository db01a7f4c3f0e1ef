// Writing a file so that neither a failure nor anything beside it damages the
// old one: the text goes to a temporary file of this save's own beside the
// file, which is written to the disk and then renamed over the file.
//
// The temporary file is made anew, exclusively: whatever already stands at a
// name (a file, a pipe, a device, a folder, a link) is never opened, written
// or renamed into place; the save takes the next name. Its name tells the
// process that made it ("<file>.orvell-save.<process>-<number>.tmp"), so two
// programs saving one file at once each write their own, the later rename
// wins, and both versions are whole. A temporary file left by a save that
// never finished (its program was killed) is removed by a later save of the
// same file once its process no longer runs; only a regular file is ever
// removed, never through a link.
//
// One rule for what stands at the file itself: nothing, or a regular file the
// user may write, is replaced; a link to a regular file is written through
// (the file it names is replaced, through a temporary file beside that file);
// a link to nothing is replaced by the file. Anything else (a folder, a pipe,
// a device, a link to one), and a file the user may not write, refuses the
// save before anything is written. The new file keeps the permissions (and,
// where it may, the owner and group) of the file it replaces.
#pragma once

#include <atomic>
#include <functional>
#include <iosfwd>
#include <string>

// The temporary file a save of `path` by process `process` writes under its
// number: "<path>.orvell-save.<process>-<number>.tmp" (the name of the file
// shortened where it is long, so the name stays within a folder's limit).
std::string TemporaryPathOf(std::string const& path, long process, unsigned number);

// The name the next save of `path` by this process tries first: beside the
// file the path names, a link followed.
std::string TemporaryPathFor(std::string const& path);

// True when a save of `path` may replace what stands there (see above).
bool MayReplaceFile(std::string const& path);

// The writer fills the stream and says whether it succeeded. True when the
// target now holds the new text; on false the old file is untouched and the
// temporary file is gone. The new file takes the permissions of
// `permissionsOf` when that names a regular file, else those of the file it
// replaces, else the usual ones of a new file.
bool WriteFileReplacing(std::string const& path, std::function<bool(std::ostream&)> const& writer,
                        std::string const& permissionsOf = {});

// Held across a save that writes several files beside one another (a match
// and its companion), on the folder `path` is in (callers name the file
// itself where a link leads to one, so every path to it takes one lock): a
// second save in that folder, by this program or another, waits until the
// first is done; held shared across the reading of such files, so a reader
// never meets a save half done. A lock that another program keeps longer
// than the longest wait is not waited for any further: the lock is then
// busy, and the save or reading must not go on. Where the folder cannot be
// locked at all, the save or reading goes on without.
class CSaveLock {
public:
    // How long a lock held elsewhere is waited for (tests shorten it).
    static inline std::atomic<int> m_longestWaitMilliseconds{3000};

    explicit CSaveLock(std::string const& path, bool shared = false);
    ~CSaveLock();
    CSaveLock(CSaveLock const&) = delete;
    CSaveLock& operator=(CSaveLock const&) = delete;

    // True when the folder stayed locked by another for the longest wait.
    bool mBusy() const { return m_busy; }

private:
    int m_descriptor = -1;
    bool m_busy = false;
};
