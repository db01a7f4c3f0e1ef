#include "kit/preferences.h"

#include "kit/nfile.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file = dir.path() + "/prefs.ini";
};

TEST_F(PreferencesTest, DefaultsAnswerUntilAValueIsStored) {
    NPreferences store(file);
    store.SetDefaults({{"Delay", 0u}, {"SoundHints", true}});
    EXPECT_EQ(store.GetValueUInt32("Delay"), 0u);
    EXPECT_TRUE(store.GetValueBoolean("SoundHints"));
    EXPECT_FALSE(store.HasStoredValue("Delay"));
    store.SetValue("Delay", 3u);
    store.SetValue("SoundHints", false);
    EXPECT_EQ(store.GetValueUInt32("Delay"), 3u);
    EXPECT_FALSE(store.GetValueBoolean("SoundHints"));
    store.RemoveValue("Delay");
    EXPECT_EQ(store.GetValueUInt32("Delay"), 0u);
}

TEST_F(PreferencesTest, TypedReadersGiveTheEmptyValueForAbsentOrMismatchedKeys) {
    NPreferences store(file);
    store.SetValue("Text", QStringLiteral("x"));
    EXPECT_EQ(store.GetValueUInt32("Absent"), 0u);
    EXPECT_FALSE(store.GetValueBoolean("Absent"));
    EXPECT_EQ(store.GetValueString("Absent"), QString());
    EXPECT_TRUE(store.GetValueDictionary("Text").isEmpty());
    EXPECT_EQ(store.GetValueUInt32("Text"), 0u);
    store.SetValue("Negative", -5);
    EXPECT_EQ(store.GetValueUInt32("Negative"), 0u);
}

TEST_F(PreferencesTest, ValuesSurviveAReopenWithTheirTypes) {
    {
        NPreferences store(file);
        store.SetValue("Flag", true);
        store.SetValue("Count", 7u);
        store.SetValue("Interval", 604800.0);
        store.SetValue("Name", QStringLiteral("Forum D, Fortgeschritten"));
        store.SetValue("Colour", QVariantList{0.0, 0.5, 0.0, 1.0});
        store.SetValue("Sets", QVariantMap{{"set1", QVariantList{true, false}}});
        ASSERT_TRUE(store.Synchronize());
    }
    NPreferences store(file);
    EXPECT_TRUE(store.GetValueBoolean("Flag"));
    EXPECT_EQ(store.GetValueUInt32("Count"), 7u);
    EXPECT_DOUBLE_EQ(store.GetValueFloat64("Interval"), 604800.0);
    EXPECT_EQ(store.GetValueString("Name"), QStringLiteral("Forum D, Fortgeschritten"));
    EXPECT_EQ(store.GetValueArray("Colour").size(), 4);
    EXPECT_EQ(store.GetValueDictionary("Sets").value("set1").toList(), (QVariantList{true, false}));
}

// The settings file keeps scalars and lists of scalars as text; read fresh from
// disk they come back as strings and must still read as their types.
TEST_F(PreferencesTest, ReadsScalarsStoredAsText) {
    ASSERT_TRUE(NFileUtilities::WriteFile(NFile(file),
                                          "[General]\nColour=0, 0.5, 0, 1\nFlag=true\nOff=false\nSwitch=1\nN=7\n"
                                          "Name=\"Forum D, x\"\nInterval=604800\n",
                                          nullptr));
    NPreferences store(file);
    EXPECT_EQ(store.GetValueArray("Colour"), (QVariantList{"0", "0.5", "0", "1"}));
    EXPECT_TRUE(store.GetValueBoolean("Flag"));
    EXPECT_FALSE(store.GetValueBoolean("Off"));
    EXPECT_TRUE(store.GetValueBoolean("Switch"));
    EXPECT_EQ(store.GetValueUInt32("N"), 7u);
    EXPECT_EQ(store.GetValueString("Name"), QStringLiteral("Forum D, x"));
    EXPECT_DOUBLE_EQ(store.GetValueFloat64("Interval"), 604800.0);
}

TEST_F(PreferencesTest, ChangeSignalNamesTheKeyOrAllKeys) {
    NPreferences store(file);
    QStringList keys;
    QObject::connect(&store, &NPreferences::changed, [&](QString const& key) { keys.append(key); });
    store.SetValue("Delay", 2u);
    store.SetValues({{"A", 1u}, {"B", 2u}});
    EXPECT_EQ(keys, (QStringList{QStringLiteral("Delay"), NPreferences::kAllKeys}));
}

// What the store found in its file: a missing file, one with settings, and
// damaged ones (empty, random bytes, UTF-16, a line cut short). A damaged file
// gives what it can and is written over whole by the next save.
TEST_F(PreferencesTest, ReportsWhatItFoundInItsFile) {
    QByteArray const good = "[General]\nWhichRun=1\nCardFaces=2\n";
    QByteArray random;
    for (int i = 0; i < 300; ++i) random.append(static_cast<char>((i * 7919 + 13) % 251));
    QString const text = QString::fromLatin1(good);
    QByteArray utf16("\xff\xfe", 2);
    utf16.append(reinterpret_cast<char const*>(text.utf16()), text.size() * 2);
    struct sCase {
        char const* name;
        std::optional<QByteArray> contents;
        bool existed, unreadable, whichRun;
    } const cases[] = {
        {"missing", std::nullopt, false, false, false},
        {"settings", good, true, false, true},
        {"empty", QByteArray(), true, false, false},
        {"random bytes", random, true, true, false},
        {"UTF-16", utf16, true, true, false},
        {"cut in a key", good.left(25), true, true, true},
    };
    for (sCase const& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file);
        if (c.contents) {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(*c.contents);
        }
        {
            NPreferences store(file);
            EXPECT_EQ(store.FileExisted(), c.existed);
            EXPECT_EQ(store.FileUnreadable(), c.unreadable);
            EXPECT_EQ(store.HasStoredValue("WhichRun"), c.whichRun);
            store.SetValue("Delay", 3u);
            QString error;
            EXPECT_TRUE(store.Synchronize(&error)) << error.toStdString();
        }
        NPreferences reopened(file);
        EXPECT_FALSE(reopened.FileUnreadable());
        EXPECT_EQ(reopened.GetValueUInt32("Delay"), 3u);
    }
}

// A settings file that is no regular file, or far larger than settings are,
// is neither read nor written: the store opens at once (QSettings would wait
// on a pipe for ever), keeps this run's values in memory, and refuses every
// save with a message naming the file, which stays as it was.
TEST_F(PreferencesTest, ASettingsFileThatIsNoRegularFileIsNeitherReadNorReplaced) {
    std::string const folder = dir.path().toStdString();
    ASSERT_EQ(mkfifo((folder + "/pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(folder + "/folder");
    {
        std::ofstream huge(folder + "/huge.ini");
        huge << "[General]\nWhichRun=1\n";
    }
    std::filesystem::resize_file(folder + "/huge.ini", std::uintmax_t(1) << 30);
    std::filesystem::create_symlink(folder + "/pipe", folder + "/link to pipe");
    for (const char* name : {"pipe", "link to pipe", "folder", "huge.ini"}) {
        SCOPED_TRACE(name);
        QString const path = QString::fromStdString(folder + "/" + name);
        std::filesystem::file_type const before = std::filesystem::symlink_status(path.toStdString()).type();
        {
            NPreferences store(path);
            EXPECT_EQ(store.GetFileName(), path);
            EXPECT_TRUE(store.FileExisted());
            EXPECT_TRUE(store.FileUnreadable());
            EXPECT_FALSE(store.HasStoredValue("WhichRun"));
            store.SetDefaults({{"Delay", 1u}});
            EXPECT_EQ(store.GetValueUInt32("Delay"), 1u);
            store.SetValue("Delay", 3u);
            EXPECT_EQ(store.GetValueUInt32("Delay"), 3u);
            store.RemoveValue("Delay");
            EXPECT_EQ(store.GetValueUInt32("Delay"), 1u);
            store.SetValues({{"A", 2u}});
            EXPECT_TRUE(store.HasStoredValue("A"));
            QString error;
            EXPECT_FALSE(store.Synchronize(&error));
            EXPECT_TRUE(error.contains(path)) << error.toStdString();
        }
        EXPECT_EQ(std::filesystem::symlink_status(path.toStdString()).type(), before);
    }
    EXPECT_EQ(std::filesystem::file_size(folder + "/huge.ini"), std::uintmax_t(1) << 30);
}

// The lock file QSettings takes beside the settings file is looked at as the
// file is: where anything but nothing or a regular file stands there, the
// file is neither read nor written (the run keeps its settings in memory),
// and the store neither waits nor touches what is there. Once the lock's
// place is free again, the settings read and save as before.
TEST_F(PreferencesTest, ALockFileThatIsNoRegularFileRefusesTheSavesWithoutWaiting) {
    std::string const folder = dir.path().toStdString();
    std::string const lock = file.toStdString() + ".lock";
    ASSERT_EQ(mkfifo((folder + "/pipe").c_str(), 0600), 0);
    const struct {
        const char* why;
        void (*make)(std::string const& lock, std::string const& folder);
        bool saves;
    } cases[] = {
        {"nothing", [](auto&, auto&) {}, true},
        // One left by a program that was killed: QSettings removes it.
        {"a regular file",
         [](auto& l, auto&) {
             pid_t const ended = fork();
             if (ended == 0) _exit(0);
             ASSERT_GT(ended, 0);
             waitpid(ended, nullptr, 0);
             std::ofstream(l) << ended << "\nBridge Orvell\n\n";
         },
         true},
        {"a named pipe", [](auto& l, auto&) { ASSERT_EQ(mkfifo(l.c_str(), 0600), 0); }, false},
        {"a link to a named pipe", [](auto& l, auto& f) { std::filesystem::create_symlink(f + "/pipe", l); }, false},
        // A device: the tests may not make one, so a link to the machine's own.
        {"a link to a device", [](auto& l, auto&) { std::filesystem::create_symlink("/dev/null", l); }, false},
        {"a folder", [](auto& l, auto&) { std::filesystem::create_directory(l); }, false},
        // QSettings could neither create nor read the lock, and tried again for ever.
        {"a link to nothing", [](auto& l, auto&) { std::filesystem::create_symlink("/nonexistent/x", l); }, false},
        {"a link to a regular file",
         [](auto& l, auto& f) {
             std::ofstream(f + "/other lock") << "1\nBridge Orvell\n\n";
             std::filesystem::create_symlink(f + "/other lock", l);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::filesystem::remove_all(lock);
        {
            NPreferences store(file);
            store.SetValue("Delay", 2u);
            ASSERT_TRUE(store.Synchronize());
        }
        std::filesystem::remove_all(lock);
        c.make(lock, folder);
        std::filesystem::file_type const before = std::filesystem::symlink_status(lock).type();
        {
            NPreferences store(file);
            EXPECT_EQ(store.FileUnreadable(), !c.saves);
            EXPECT_EQ(store.GetValueUInt32("Delay"), c.saves ? 2u : 0u);
            store.SetValue("Delay", 3u);
            QCoreApplication::sendPostedEvents();
            QString error;
            EXPECT_EQ(store.Synchronize(&error), c.saves) << error.toStdString();
            if (!c.saves) {
                EXPECT_TRUE(error.contains(QString::fromStdString(lock))) << error.toStdString();
            }
        }
        if (!c.saves) {
            EXPECT_EQ(std::filesystem::symlink_status(lock).type(), before);
        }
        std::filesystem::remove_all(lock);
        NPreferences reopened(file);
        EXPECT_EQ(reopened.GetValueUInt32("Delay"), c.saves ? 3u : 2u);
    }
    EXPECT_TRUE(std::filesystem::is_fifo(folder + "/pipe"));
}

// The settings are saved by the rule of every writer: a link to a regular
// file is written through and stays, the file keeps its permissions, and a
// file the user may not write is not replaced.
TEST_F(PreferencesTest, SavesWriteThroughALinkAndKeepThePermissions) {
    for (mode_t const mode : {mode_t(0600), mode_t(0640)}) {
        SCOPED_TRACE(mode);
        // Files of their own: QSettings keeps what it read of a file for
        // the run, by its name.
        std::string const real = dir.path().toStdString() + "/real" + std::to_string(mode) + ".ini";
        std::string const link = dir.path().toStdString() + "/link" + std::to_string(mode) + ".ini";
        QString const file = QString::fromStdString(link);
        std::ofstream(real) << "[General]\nDelay=1\n";
        ASSERT_EQ(chmod(real.c_str(), mode), 0);
        std::filesystem::create_symlink(real, link);
        {
            NPreferences store(file);
            EXPECT_EQ(store.GetValueUInt32("Delay"), 1u);
            store.SetValue("Delay", 2u);
            EXPECT_TRUE(store.Synchronize());
        }
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        struct stat status;
        ASSERT_EQ(stat(real.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode);
        EXPECT_EQ(NPreferences(file).GetValueUInt32("Delay"), 2u);
    }
}

// A settings file replaced by a pipe while the program runs: neither the
// saves QSettings makes by itself nor the last one on closing touch it.
TEST_F(PreferencesTest, ASettingsFileReplacedByAPipeMeanwhileIsLeftAlone) {
    {
        NPreferences store(file);
        store.SetValue("Delay", 2u);
        ASSERT_TRUE(store.Synchronize());
        ASSERT_TRUE(QFile::remove(file));
        ASSERT_EQ(mkfifo(file.toLocal8Bit().constData(), 0600), 0);
        store.SetValue("Delay", 3u);
        QCoreApplication::sendPostedEvents();
        QString error;
        EXPECT_FALSE(store.Synchronize(&error));
        EXPECT_TRUE(error.contains(file)) << error.toStdString();
        EXPECT_EQ(store.GetValueUInt32("Delay"), 3u);
    }
    EXPECT_TRUE(std::filesystem::is_fifo(file.toStdString()));
}

// The user's own settings file is checked where QSettings keeps it (the test
// main points the settings folder at a folder of its own).
TEST_F(PreferencesTest, TheUsersOwnSettingsFileIsCheckedToo) {
    std::filesystem::path const folder = std::filesystem::path(qgetenv("XDG_CONFIG_HOME").toStdString()) / "Bridge Orvell";
    std::filesystem::create_directories(folder);
    std::string const path = (folder / "Bridge Orvell.conf").string();
    std::filesystem::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    {
        NPreferences store;
        EXPECT_EQ(store.GetFileName().toStdString(), path);
        EXPECT_TRUE(store.FileUnreadable());
        store.SetValue("Delay", 3u);
        EXPECT_FALSE(store.Synchronize());
    }
    EXPECT_TRUE(std::filesystem::is_fifo(path));
    std::filesystem::remove(path);
    // Its lock file too.
    ASSERT_EQ(mkfifo((path + ".lock").c_str(), 0600), 0);
    {
        NPreferences store;
        store.SetValue("Delay", 3u);
        EXPECT_FALSE(store.Synchronize());
    }
    EXPECT_TRUE(std::filesystem::is_fifo(path + ".lock"));
    std::filesystem::remove(path + ".lock");
    {
        NPreferences store;
        EXPECT_EQ(store.GetFileName().toStdString(), path);
        store.SetValue("Delay", 3u);
        EXPECT_TRUE(store.Synchronize());
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    std::filesystem::remove(path);
}

}  // namespace
