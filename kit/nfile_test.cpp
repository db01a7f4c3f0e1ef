#include "kit/nfile.h"

#include "kit/file_size_limit.h"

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

}  // namespace
