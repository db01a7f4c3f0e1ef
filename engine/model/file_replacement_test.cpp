#include "engine/model/file_replacement.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <ostream>
#include <string>

#include "engine/model/scratch_folder_test_support.h"

namespace {

namespace fs = std::filesystem;

class FileReplacement : public ScratchFolder {
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        m_target = Path("BridgeLibrary.ppl");
    }

    bool mSave(std::string const& text, bool succeeds = true)
    {
        return WriteFileReplacing(m_target, [&](std::ostream& out) {
            out << text;
            return succeeds;
        });
    }

    // The names in the scratch folder.
    std::set<std::string> Entries() const
    {
        std::set<std::string> names;
        for (auto const& entry : fs::directory_iterator(m_folder)) names.insert(entry.path().filename().string());
        return names;
    }

    std::string m_target;
};

// What may stand at the name a save's temporary file takes: each is left as
// it is (never opened, written or renamed over the file) and the save takes
// the next name; the file is replaced whole, and only the save's own
// temporary file goes. The same at the one name earlier versions used,
// where only a regular file (one such a save left) is removed.
TEST_F(FileReplacement, NothingAtTheTemporaryNameIsOpenedOrPutInPlace)
{
    const std::string outside = Path("outside");
    const std::string folder = Path("folder");
    fs::create_directory(folder);
    for (const bool legacy : {false, true}) {
        for (const bool succeeds : {true, false}) {
            for (const auto& c : kThingsAtAName) {
                SCOPED_TRACE(std::string(c.m_why) + (legacy ? " at the earlier versions' name" : "") +
                             (succeeds ? "" : ", the writer failing"));
                Write(m_target, "old");
                Write(outside, "not ours");
                const std::string at = legacy ? m_target + ".orvell-save.tmp" : TemporaryPathFor(m_target);
                ASSERT_EQ(fs::path(at).parent_path(), m_folder);
                c.m_make(at, outside, folder);
                const fs::file_type made = fs::symlink_status(at).type();
                const auto before = Entries();
                EXPECT_EQ(mSave("new", succeeds), succeeds);
                EXPECT_EQ(Bytes(m_target), succeeds ? "new" : "old");
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(m_target)));
                EXPECT_EQ(Bytes(outside), "not ours");
                EXPECT_TRUE(fs::is_empty(folder));
                const bool removed = legacy && made == fs::file_type::regular;
                EXPECT_EQ(fs::symlink_status(at).type(), removed ? fs::file_type::not_found : made);
                auto after = Entries();
                if (removed) after.insert(fs::path(at).filename().string());
                EXPECT_EQ(after, before);
                fs::remove(at);
            }
        }
    }
}

// A temporary file left by a save whose program no longer runs is removed
// by the next save of that file; one of a save still running (another
// program's, or this one's), or anything but a regular file, is left.
TEST_F(FileReplacement, OnlyTheTemporaryFilesOfEndedSavesAreRemoved)
{
    const long ended = EndedProcess();
    const long running = static_cast<long>(getppid());
    const std::string endedFile = TemporaryPathOf(m_target, ended, 7);
    const std::string endedPipe = TemporaryPathOf(m_target, ended, 8);
    const std::string endedLink = TemporaryPathOf(m_target, ended, 9);
    const std::string runningFile = TemporaryPathOf(m_target, running, 7);
    const std::string ownFile = TemporaryPathOf(m_target, static_cast<long>(getpid()), 100000);
    const std::string otherTarget = TemporaryPathOf(Path("Other.ppl"), ended, 7);
    Write(endedFile, "half a rec");
    ASSERT_EQ(mkfifo(endedPipe.c_str(), 0600), 0);
    Write(Path("outside"), "not ours");
    fs::create_symlink(Path("outside"), endedLink);
    for (std::string const& path : {runningFile, ownFile, otherTarget}) Write(path, "half a rec");
    ASSERT_TRUE(mSave("new"));
    EXPECT_FALSE(fs::exists(endedFile));
    for (std::string const& path : {endedPipe, endedLink, runningFile, ownFile, otherTarget})
        EXPECT_TRUE(fs::exists(fs::symlink_status(path))) << path;
    EXPECT_EQ(Bytes(Path("outside")), "not ours");
    EXPECT_EQ(Bytes(m_target), "new");
}

TEST_F(FileReplacement, OtherFilesBesideTheTargetAreNeverTouched)
{
    // Names a user or another program may give: none is our temporary file.
    const char* const others[] = {"BridgeLibrary.ppl.tmp", "BridgeLibrary.ppl.orvell-save", "BridgeLibrary.tmp",
                                  "Other.ppl.orvell-save.tmp", ".BridgeLibrary.ppl.orvell-save.tmp",
                                  "BridgeLibrary.ppl.orvell-save.1-x.tmp", "BridgeLibrary.ppl.orvell-save.-1-1.tmp"};
    for (const char* name : others) Write(Path(name), name);
    ASSERT_TRUE(mSave("first"));
    ASSERT_TRUE(mSave("second"));
    EXPECT_FALSE(mSave("third", false));
    EXPECT_EQ(Bytes(m_target), "second");
    for (const char* name : others) EXPECT_EQ(Bytes(Path(name)), name);
    EXPECT_EQ(Entries().size(), std::size(others) + 1);
}

// A long name: the temporary file's name stays within a folder's limit.
TEST_F(FileReplacement, AFileOfTheLongestNameIsSaved)
{
    m_target = Path(std::string(255, 'x').c_str());
    ASSERT_TRUE(mSave("first"));
    ASSERT_TRUE(mSave("second"));
    EXPECT_EQ(Bytes(m_target), "second");
    EXPECT_EQ(Entries().size(), 1u);
}

// One rule for what stands at the file: a link to a regular file is written
// through (the file it names is replaced, beside itself, and the link stays);
// the permissions of the file replaced are kept, a new file takes the usual
// ones; a file the user may not write is not replaced.
TEST_F(FileReplacement, LinksAreWrittenThroughAndPermissionsKept)
{
    fs::create_directory(Path("elsewhere"));
    const std::string real = Path("elsewhere/real.ppl");
    const struct {
        const char* why;
        mode_t mode;
        bool link;
        bool succeeds;
    } cases[] = {
        {"a file only its owner reads", 0600, false, true},
        {"a file all may read", 0644, false, true},
        {"a file its group writes", 0664, false, true},
        {"a file nobody may write", 0444, false, false},
        {"a link to a file only its owner reads", 0600, true, true},
        {"a link to a file nobody may write", 0400, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        fs::remove(m_target);
        fs::remove(real);
        const std::string file = c.link ? real : m_target;
        Write(file, "old");
        ASSERT_EQ(chmod(file.c_str(), c.mode), 0);
        if (c.link) fs::create_symlink("elsewhere/real.ppl", m_target);
        EXPECT_EQ(MayReplaceFile(m_target), c.succeeds);
        EXPECT_EQ(mSave("new"), c.succeeds);
        EXPECT_EQ(Bytes(file), c.succeeds ? "new" : "old");
        EXPECT_EQ(fs::is_symlink(fs::symlink_status(m_target)), c.link);
        struct stat status;
        ASSERT_EQ(stat(file.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, c.mode);
        EXPECT_EQ(Entries().size(), 2u);
        EXPECT_EQ(std::distance(fs::directory_iterator(Path("elsewhere")), fs::directory_iterator()), c.link ? 1 : 0);
    }
    // A new file: the usual permissions under the user's mask.
    fs::remove(m_target);
    const mode_t mask = umask(022);
    ASSERT_TRUE(mSave("new"));
    umask(mask);
    struct stat status;
    ASSERT_EQ(stat(m_target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
    // Or those of another file named for them.
    Write(Path("model"), "");
    ASSERT_EQ(chmod(Path("model").c_str(), 0600), 0);
    fs::remove(m_target);
    ASSERT_TRUE(WriteFileReplacing(m_target, [](std::ostream& out) { return static_cast<bool>(out << "x"); },
                                   Path("model")));
    ASSERT_EQ(stat(m_target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
}

TEST_F(FileReplacement, OnlyARegularFileIsReplaced)
{
    // What the target is, or links to: only a regular file (or nothing) is
    // replaced. A pipe, a folder, or a link to one of them stays as it was,
    // and no temporary file is left. (Devices are refused the same way; the
    // tests leave the machine's own alone.)
    const std::string pipe = Path("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(Path("folder"));
    Write(Path("file"), "old");
    const struct {
        const char* why;
        void (*make)(std::string const& target, std::string const& pipe);
        bool succeeds;
    } cases[] = {
        {"a named pipe", [](auto& t, auto&) { ASSERT_EQ(mkfifo(t.c_str(), 0600), 0); }, false},
        {"a link to a named pipe", [](auto& t, auto& p) { fs::create_symlink(p, t); }, false},
        {"an empty folder", [](auto& t, auto&) { fs::create_directory(t); }, false},
        {"a link to a folder", [](auto& t, auto& p) { fs::create_symlink(fs::path(p).parent_path() / "folder", t); },
         false},
        {"a link to a regular file", [](auto& t, auto& p) { fs::create_symlink(fs::path(p).parent_path() / "file", t); },
         true},
        {"a link to nothing", [](auto& t, auto&) { fs::create_symlink("nowhere", t); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        fs::remove(m_target);
        c.make(m_target, pipe);
        const fs::file_type before = fs::symlink_status(m_target).type();
        EXPECT_EQ(mSave("new"), c.succeeds);
        if (c.succeeds) {
            EXPECT_EQ(Bytes(m_target), "new");
        } else {
            EXPECT_EQ(fs::symlink_status(m_target).type(), before);
        }
        EXPECT_FALSE(fs::exists(fs::symlink_status(TemporaryPathFor(m_target))));
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_empty(Path("folder")));
}

}  // namespace
