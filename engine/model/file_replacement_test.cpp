#include "engine/model/file_replacement.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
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

    std::string m_target;
};

TEST_F(FileReplacement, WhatAnEarlierSaveLeftGoesAtTheNextSave)
{
    const std::string temporary = TemporaryPathFor(m_target);
    EXPECT_EQ(fs::path(temporary).parent_path(), m_folder);
    const std::string outside = Path("outside");
    const struct {
        const char* why;
        void (*leave)(std::string const& temporary, std::string const& outside);
        bool succeeds;  // the next save's writer
    } cases[] = {
        {"nothing", [](auto&, auto&) {}, true},
        // The program was killed while writing: half a file.
        {"a cut-off save", [](auto& t, auto&) { Write(t, "half a rec"); }, true},
        {"a cut-off save, then a failing one", [](auto& t, auto&) { Write(t, "half a rec"); }, false},
        // A link is removed, never written through.
        {"a link", [](auto& t, auto& o) { fs::create_symlink(o, t); }, true},
        {"a link to nothing", [](auto& t, auto&) { fs::create_symlink("nowhere", t); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Write(m_target, "old");
        Write(outside, "not ours");
        c.leave(temporary, outside);
        EXPECT_EQ(mSave("new", c.succeeds), c.succeeds);
        EXPECT_EQ(Bytes(m_target), c.succeeds ? "new" : "old");
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
        EXPECT_EQ(Bytes(outside), "not ours");
    }
}

TEST_F(FileReplacement, OtherFilesBesideTheTargetAreNeverTouched)
{
    // Names a user or another program may give: none is our temporary file.
    const char* const others[] = {"BridgeLibrary.ppl.tmp", "BridgeLibrary.ppl.orvell-save", "BridgeLibrary.tmp",
                                  "Other.ppl.orvell-save.tmp", ".BridgeLibrary.ppl.orvell-save.tmp"};
    for (const char* name : others) Write(Path(name), name);
    ASSERT_TRUE(mSave("first"));
    ASSERT_TRUE(mSave("second"));
    EXPECT_FALSE(mSave("third", false));
    EXPECT_EQ(Bytes(m_target), "second");
    for (const char* name : others) EXPECT_EQ(Bytes(Path(name)), name);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), std::size(others) + 1);

    // A folder in the temporary file's place is not ours either: the save
    // fails and the folder stays as it was.
    const std::string temporary = TemporaryPathFor(m_target);
    fs::create_directory(temporary);
    Write(temporary + "/inside", "kept");
    EXPECT_FALSE(mSave("fourth"));
    EXPECT_EQ(Bytes(m_target), "second");
    EXPECT_EQ(Bytes(temporary + "/inside"), "kept");
    fs::remove(temporary + "/inside");
    EXPECT_FALSE(mSave("fifth"));
    EXPECT_TRUE(fs::is_directory(temporary));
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
