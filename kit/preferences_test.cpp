#include "kit/preferences.h"

#include "kit/nfile.h"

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

}  // namespace
