// What stands beside a file and at it, for every writer of the programs'
// files: a writer saves what it holds at a path (the same bytes for the same
// file before it), and the tables below put each kind of thing at its
// temporary files' names and at the file itself, then compare what the save
// left with a save of the same file where nothing stood in the way.
#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/model/file_replacement.h"
#include "engine/model/scratch_folder_test_support.h"

struct sWriterUnderTest {
    const char* m_name;
    // Saves at the path; true when the writer reports success.
    std::function<bool(std::string const& path)> m_save;
    // The files one save writes, the path first (a match has its companion).
    std::function<std::vector<std::string>(std::string const& path)> m_files = [](std::string const& path) {
        return std::vector<std::string>{path};
    };
};

class SavePlaces : public ScratchFolder {
public:
    // The files a save of `path` writes, as bytes.
    static std::vector<std::string> Saved(sWriterUnderTest const& writer, std::string const& path)
    {
        std::vector<std::string> bytes;
        for (std::string const& file : writer.m_files(path)) bytes.push_back(Bytes(file));
        return bytes;
    }

    // Runs a check for each writer, each in an empty folder.
    void ForEachWriter(std::vector<sWriterUnderTest> const& writers, void (SavePlaces::*check)(sWriterUnderTest const&))
    {
        for (sWriterUnderTest const& writer : writers) {
            (this->*check)(writer);
            std::filesystem::remove_all(m_folder);
            std::filesystem::create_directory(m_folder);
        }
    }

    // Saves once to make the old file, then again where each kind of thing
    // stands at the name each of its temporary files takes: every save
    // succeeds, leaves what it would have left with nothing in the way, and
    // leaves the thing as it was.
    void ExpectTemporaryNamesAreNeverUsed(sWriterUnderTest const& writer)
    {
        SCOPED_TRACE(writer.m_name);
        const std::string outside = Path("outside");
        const std::string folder = Path("folder");
        std::filesystem::create_directory(folder);
        const std::string target = Path("saved");
        const std::string reference = Path("reference");
        for (const auto& c : kThingsAtAName) {
            SCOPED_TRACE(c.m_why);
            for (std::string const& path : {target, reference})
                for (std::string const& file : writer.m_files(path)) std::filesystem::remove(file);
            ASSERT_TRUE(writer.m_save(target));
            ASSERT_TRUE(writer.m_save(reference));
            ASSERT_TRUE(writer.m_save(reference));
            Write(outside, "not ours");
            std::vector<std::string> placed;
            for (std::string const& file : writer.m_files(target)) {
                placed.push_back(TemporaryPathFor(file));
                c.m_make(placed.back(), outside, folder);
            }
            std::vector<std::filesystem::file_type> made;
            for (std::string const& at : placed) made.push_back(std::filesystem::symlink_status(at).type());
            EXPECT_TRUE(writer.m_save(target));
            EXPECT_EQ(Saved(writer, target), Saved(writer, reference));
            for (std::string const& file : writer.m_files(target))
                EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file))) << file;
            for (std::size_t i = 0; i < placed.size(); ++i)
                EXPECT_EQ(std::filesystem::symlink_status(placed[i]).type(), made[i]) << placed[i];
            EXPECT_EQ(Bytes(outside), "not ours");
            EXPECT_TRUE(std::filesystem::is_empty(folder));
            for (std::string const& at : placed) std::filesystem::remove(at);
            // Nothing else is left beside the files.
            std::size_t entries = 0;
            for ([[maybe_unused]] auto const& entry : std::filesystem::directory_iterator(m_folder)) ++entries;
            EXPECT_EQ(entries, 2 * writer.m_files(target).size() + 2);
        }
    }

    // The one rule for what stands at the file: a link to a regular file is
    // written through and stays a link, the permissions of the file replaced
    // are kept (0600 stays 0600), and a file the user may not write is not
    // replaced: the save is refused.
    void ExpectLinksAndPermissionsKept(sWriterUnderTest const& writer)
    {
        SCOPED_TRACE(writer.m_name);
        std::filesystem::create_directory(Path("elsewhere"));
        const std::string link = Path("link");
        const std::string real = Path("elsewhere/real");
        const std::string reference = Path("reference");
        const struct {
            const char* why;
            mode_t mode;
            bool linked;
            bool saves;
        } cases[] = {
            {"a file only its owner reads", 0600, false, true},
            {"a file all may read", 0644, false, true},
            {"a read-only file", 0444, false, false},
            {"a link to a file only its owner reads", 0600, true, true},
            {"a link to a read-only file", 0400, true, false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.why);
            for (std::string const& path : {link, real, reference})
                for (std::string const& file : writer.m_files(path)) std::filesystem::remove(file);
            const std::vector<std::string> links = writer.m_files(link);
            const std::vector<std::string> files = c.linked ? writer.m_files(real) : links;
            ASSERT_TRUE(writer.m_save(c.linked ? real : link));
            ASSERT_TRUE(writer.m_save(reference));
            const std::vector<std::string> old = Saved(writer, c.linked ? real : link);
            ASSERT_TRUE(writer.m_save(reference));
            for (std::size_t i = 0; i < files.size(); ++i) {
                ASSERT_EQ(chmod(files[i].c_str(), c.mode), 0);
                if (c.linked) std::filesystem::create_symlink(files[i], links[i]);
            }
            EXPECT_EQ(writer.m_save(link), c.saves);
            EXPECT_EQ(Saved(writer, link), c.saves ? Saved(writer, reference) : old);
            for (std::size_t i = 0; i < files.size(); ++i) {
                EXPECT_EQ(std::filesystem::is_symlink(std::filesystem::symlink_status(links[i])), c.linked);
                struct stat status;
                ASSERT_EQ(stat(files[i].c_str(), &status), 0);
                EXPECT_EQ(status.st_mode & 07777, c.mode) << files[i];
            }
            // A second save through the same links.
            if (c.saves) {
                EXPECT_TRUE(writer.m_save(link));
            }
        }
    }
};
