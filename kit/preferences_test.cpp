#include "kit/preferences.h"

#include "kit/nfile.h"

#include <optional>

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

}  // namespace
