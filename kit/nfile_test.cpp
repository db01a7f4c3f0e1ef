#include "kit/nfile.h"

#include "kit/file_size_limit.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(NFile, PlainFileNamesStayInTheirFolder) {
    std::string const longest(255, 'n');
    for (const char* good : {"Std Am with Strong Two Bids", "Forum D - Fortgeschritten", "a.b", "Franc\u0327ais",
                             longest.c_str()}) {
        EXPECT_TRUE(NFileUtilities::IsPlainFileName(good)) << good;
    }
    // One byte longer than a folder entry may be; the two-byte é counts twice.
    std::string const tooLong = longest + "n", tooLongInBytes = std::string(254, 'n') + "\u00e9";
    for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "x..y", "/etc/passwd", "tab\there", tooLong.c_str(),
                            tooLongInBytes.c_str()}) {
        EXPECT_FALSE(NFileUtilities::IsPlainFileName(bad)) << bad;
    }
}

TEST(NFile, UserDataFolderIsTheProgramsFolderAndSubfoldersAreCreatedOnUse) {
    QTemporaryDir root;
    NFileUtilities::SetUserDataFolder(NFile(root.path() + "/Bridge Orvell"));
    NFile const stats = NFileUtilities::GetUserDataSubfolder(NFileUtilities::kStatisticsFolder);
    EXPECT_TRUE(stats.IsDirectory());
    EXPECT_EQ(stats.GetName().GetUTF8(), "Statistics");
    NFileUtilities::SetUserDataFolder(NFile());
    // Without the override the folder is named after the program (and the test
    // main points the desktop's data folder at a temporary one).
    EXPECT_EQ(NFileUtilities::GetUserDataFolder().GetName().GetUTF8(), "Bridge Orvell");
    EXPECT_TRUE(NFileUtilities::GetUserDataFolder().GetPathText().GetUTF8().find(qgetenv("XDG_DATA_HOME").toStdString()) == 0);
}

TEST(NFile, ResourcesAreFoundBesideTheBuildAndOnlyByPlainNames) {
    NFile const resources = NFileUtilities::GetResourcesFolder();
    ASSERT_TRUE(resources.IsDirectory());
    EXPECT_TRUE(NFileUtilities::FindResource("strings", "BridgeOrvell.de", "txt").IsFile());
    EXPECT_FALSE(NFileUtilities::FindResource("strings", "../strings/BridgeOrvell.de", "txt").IsValid());
    EXPECT_FALSE(NFileUtilities::FindResource("strings", "NoSuchTable", "txt").IsValid());
}

TEST(NFile, AResourceFolderTheBuildGeneratesIsFoundBesideTheShippedOnes) {
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + "/resources/Shipped");
    QDir().mkpath(dir.path() + "/Shipped");
    QDir().mkpath(dir.path() + "/Generated");
    for (char const* path : {"/resources/Shipped/a.txt", "/Shipped/b.txt", "/Generated/c.txt"}) {
        QFile file(dir.path() + path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    NFileUtilities::SetResourcesFolder(NFile(dir.path() + "/resources"));
    // The folder inside the resources wins; one the build made beside them stands in for a missing one.
    EXPECT_TRUE(NFileUtilities::FindResource("Shipped", "a", "txt").IsFile());
    EXPECT_FALSE(NFileUtilities::FindResource("Shipped", "b", "txt").IsValid());
    EXPECT_TRUE(NFileUtilities::FindResource("Generated", "c", "txt").IsFile());
    EXPECT_EQ(NFileUtilities::GetResourceSubfolder("Generated"), NFile(dir.path() + "/Generated"));
    NFileUtilities::SetResourcesFolder(NFile());
}

TEST(NFile, WriteReplacesTheFileOnlyWhenComplete) {
    QTemporaryDir dir;
    NFile const file(dir.path() + "/options.txt");
    QString error;
    ASSERT_TRUE(NFileUtilities::WriteFile(file, "first", &error)) << error.toStdString();
    QByteArray read;
    ASSERT_TRUE(NFileUtilities::ReadFile(file, read, &error));
    EXPECT_EQ(read, "first");

    // A disk that takes only part of the text: reported, and the old file stays whole.
    {
        NFileSizeLimit const full(3);
        EXPECT_FALSE(NFileUtilities::WriteFile(file, "second", &error));
    }
    ASSERT_TRUE(NFileUtilities::ReadFile(file, read, &error));
    EXPECT_EQ(read, "first");
    // A target in a folder that does not exist fails with a message.
    EXPECT_FALSE(NFileUtilities::WriteFile(NFile(dir.path() + "/missing/x.txt"), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    // Reading refuses a missing file and one above the size limit, keeping the buffer.
    error.clear();
    EXPECT_FALSE(NFileUtilities::ReadFile(NFile(dir.path() + "/none"), read, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(NFileUtilities::ReadFile(file, read, &error, 3));
    EXPECT_EQ(read, "first");
}

TEST(NFile, OnlyRegularFilesAreReadOrReplaced) {
    // A named pipe in a file's place would keep an open waiting for ever, and a
    // save through a link would put a file in the place of what it names.
    QTemporaryDir dir;
    std::string const folder = dir.path().toStdString();
    std::string const pipe = folder + "/pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink(pipe, folder + "/link to pipe");
    std::filesystem::create_directory(folder + "/folder");
    for (const char* name : {"pipe", "link to pipe", "folder"}) {
        SCOPED_TRACE(name);
        NFile const file(folder + "/" + name);
        QByteArray read = "before";
        QString error;
        EXPECT_FALSE(NFileUtilities::ReadFile(file, read, &error));
        EXPECT_EQ(read, "before");
        EXPECT_TRUE(error.contains(QString::fromStdString(file.GetPath().string()))) << error.toStdString();
        error.clear();
        EXPECT_FALSE(NFileUtilities::WriteFile(file, "new", &error));
        EXPECT_TRUE(error.contains(QString::fromStdString(file.GetPath().string()))) << error.toStdString();
    }
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_TRUE(std::filesystem::is_symlink(folder + "/link to pipe"));
    EXPECT_TRUE(std::filesystem::is_empty(folder + "/folder"));
}

TEST(NFile, ASaveWritesThroughALinkAndLeavesOneTemporaryNameAtMost) {
    QTemporaryDir dir;
    std::string const folder = dir.path().toStdString();
    NFile const target(folder + "/real.txt"), link(folder + "/link.txt");
    QString error;
    ASSERT_TRUE(NFileUtilities::WriteFile(target, "old", &error));
    std::filesystem::create_symlink(target.GetPath(), link.GetPath());
    ASSERT_TRUE(NFileUtilities::WriteFile(link, "through", &error)) << error.toStdString();
    EXPECT_TRUE(std::filesystem::is_symlink(link.GetPath()));
    QByteArray read;
    ASSERT_TRUE(NFileUtilities::ReadFile(target, read, &error));
    EXPECT_EQ(read, "through");

    // A save killed half way leaves its temporary file under the one name the
    // next save of that file removes; saves never leave other names behind.
    std::ofstream(folder + "/real.txt.orvell-save.tmp") << "half";
    ASSERT_TRUE(NFileUtilities::WriteFile(target, "next", &error));
    {
        NFileSizeLimit const full(3);
        EXPECT_FALSE(NFileUtilities::WriteFile(target, "too long", &error));
    }
    std::vector<std::string> names;
    for (auto const& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"link.txt", "real.txt"}));
    ASSERT_TRUE(NFileUtilities::ReadFile(target, read, &error));
    EXPECT_EQ(read, "next");
}

}  // namespace
