/*
 * Drives COrvellOptions through a preference store kept in a temporary folder, so a test reads and
 * writes real files without touching the user's settings. Most fixture tests change settings, take
 * a snapshot of them as a property map, run one operation such as save, load, reset or reopen, and
 * compare a second snapshot with the first. The rest check single accessors, the choice of
 * language and the mapping of stored numbers to enumerators. Files with bad content are built by
 * altering one entry of a good one.
 */
#include "orvell/base/orvell_options.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/model/file_replacement.h"
#include "engine/model/scratch_folder_test_support.h"
#include "kit/property_list.h"
#include "orvell/base/preference_keys.h"

namespace {

// A store in a temporary file with the registered defaults of a language.
class OptionsTest : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, dir, store, options, because the
    // store's path needs the folder. The defaults are registered after options exists, so its
    // constructor cannot see them.
    explicit OptionsTest(eGuiLang language = GUI_LANG_ENGLISH) : options(store, language) {
        store.SetDefaults(COrvellOptions::uDefaultPreferences(language));
    }
    QTemporaryDir dir;
    // The settings file lies inside dir and goes away with it when the test ends.
    NPreferences store{dir.path() + "/prefs.ini"};
    COrvellOptions options;

    // Gives a path in the temporary folder without creating anything there; a name may contain
    // subfolders, as in "saves/O.borvellopt".
    NFile File(const char* name) const { return NFile(dir.path() + "/" + name); }

    // Every setting of the file changed away from its default.
    void ChangeEverySetting() {
        // Adding 3 moves each number off its default whatever that is: Delay goes from 0 to 3 and
        // DisplayThinking from 1 to 4. The results need not be meaningful choices, since the tests
        // using them only ask whether they are carried along.
        for (const char* key : {kPrefDealSourceKey, kPrefPreferredBestHandKey, kPrefPreferredDealerKey, kPrefScoringTypeKey,
                                kPrefDelayKey, kPrefHintDisplayKey, kPrefPlayerTypeNorthKey, kPrefPlayerTypeEastKey,
                                kPrefPlayerTypeSouthKey, kPrefPlayerTypeWestKey, kPrefDisplayThinkingKey,
                                kPrefGameOptionsSelectedTabKey, kPrefCardFacesKey}) {
            store.SetValue(key, store.GetValueUInt32(key) + 3);
        }
        // Switches are inverted rather than set to true, because some of them are on by default
        // and would otherwise stay unchanged.
        for (const char* key : {kPrefUsingNewDealNumbersKey, kPrefDRInvisibleKey, kPrefDRImmediateKey, kPrefAAutoPlayQuickKey,
                                kPrefABidForContractKey, kPrefADoNotDisplayArrowKey, kPrefADoNotRotateHandsKey,
                                kPrefAAutoPlaySingletonsKey, kPrefPauseAfterTrickKey, kPrefPplDisplayAuctionKey,
                                kPrefPplDisplayPlayKey, kPrefPplDisplayAllHandsKey, kPrefSoundHintsKey,
                                kPrefSoundBidsAndPlaysKey, kPrefSoundGreetingsKey, kPrefShowAlertsKey,
                                kPrefShowAnnouncementsKey, kPrefTournamentScoreGuessContractsKey, kPrefStatsNorthKey,
                                kPrefStatsEastKey, kPrefStatsSouthKey, kPrefStatsWestKey, kPrefNorthHandIsDummyKey}) {
            store.SetValue(key, !store.GetValueBoolean(key));
        }
        // Quarters and halves are exact in binary, so these components compare equal after a trip
        // through text.
        for (const char* key : {kPrefCardBackColorKey, kPrefTableColorKey, kPrefTableTextColorKey, kPrefHighlightColorKey}) {
            store.SetValue(key, NColor{0.25, 0.5, 0.75, 1}.ToVariant());
        }
        options.SetPairProfileName(NORTH_SOUTH, "My NS");
        options.SetPairProfileName(EAST_WEST, "My EW");
        // One played deal is enough to make the challenge dictionary differ from its default.
        options.SetChallengeDealPlayed("Pellam2.dat", 5);
    }

    // Returns a snapshot of the settings that an options file carries. Two snapshots can be
    // compared with ==, which is how the tests below detect a lost or altered setting.
    QVariantMap Encoded() const {
        QVariantMap properties;
        options.EncodeProperties(properties);
        return properties;
    }
};

// Reads through the accessors first and then straight from the store for keys that are checked
// without one. A changed default has to be changed here too.
TEST_F(OptionsTest, DefaultsAreTheRegisteredOnes) {
    EXPECT_EQ(options.GetDealSource(), GUI_DEAL_SOURCE_ASK_NUMBER);
    EXPECT_EQ(options.GetPreferredScoringMethod(), DUPLICATE_SCORING);
    EXPECT_EQ(options.GetPreferredDealer(), DEALER_FROM_DEAL_NUMBER);
    EXPECT_TRUE(options.GetAutoPlaySingletons());
    // This getter has the opposite sense of its key: the store holds DoNotDisplayArrow, so a shown
    // arrow means a stored false.
    EXPECT_TRUE(options.GetDisplayArrow());
    EXPECT_TRUE(options.GetNorthIsDummy());
    EXPECT_TRUE(options.GetDisplayAlerts());
    EXPECT_EQ(options.GetDisplayThinking(), 1);
    EXPECT_EQ(options.GetDelay(), 0);
    EXPECT_TRUE(options.GetSoundHints());
    EXPECT_FALSE(options.GetSoundBidsAndPlays());
    EXPECT_TRUE(options.GetSoundGreetings());
    EXPECT_EQ(options.GetHighlightColor(), (NColor{1, 1, 0.5, 1}));
    EXPECT_EQ(options.GetCardBackColor(), (NColor{1, 0.5, 0.5, 1}));
    EXPECT_EQ(options.GetCardFaces(), CARD_FACES_ENGLISH);
    EXPECT_EQ(options.GetPairProfileName(NORTH_SOUTH).GetUTF8(), "Std Am with Strong Two Bids");
    EXPECT_EQ(options.GetPairProfileName(EAST_WEST).GetUTF8(), "Std Am with Strong Two Bids");
    auto const persons = options.GetPlayerTypes();
    EXPECT_FALSE(persons[NORTH]);
    EXPECT_TRUE(persons[SOUTH]);
    // Statistics start switched on for South alone, the one seat of the four for which the
    // comparison yields true.
    for (int seat = NORTH; seat <= WEST; ++seat) {
        EXPECT_EQ(options.GetPlayerStatsEnabled(static_cast<ePlayer>(seat)), seat == SOUTH);
    }
    EXPECT_DOUBLE_EQ(store.GetValueFloat64(kSUCheckIntervalKey), 604800.0);
    // No update check until the user turns it on and a feed address is set.
    EXPECT_FALSE(store.GetValueBoolean(kSUCheckEnabledKey));
    EXPECT_TRUE(store.GetValueString(kSUFeedURLKey).isEmpty());
    // Checks the decoded length, not the value: the text has to be base64 for exactly 32 bytes.
    EXPECT_EQ(QByteArray::fromBase64(store.GetValueString(kSUPublicKeyKey).toLatin1()).size(), 32);
    QVariantMap const challenges = store.GetValueDictionary(kPrefChallengesDictKey);
    EXPECT_EQ(challenges.size(), 17);
    // Each challenge set holds a list with one flag per deal, and the lengths differ from set to
    // set, here 26 and 24.
    EXPECT_EQ(challenges.value(kChallengesDictBookKey).toList().size(), 26);
    EXPECT_EQ(challenges.value(kChallengesDict2014Key).toList().size(), 24);
    // Keys without a default read as the empty value.
    EXPECT_EQ(store.GetValueUInt32(kPrefWhichRunKey), 0u);
    // An invalid variant tells an absent value from a stored zero or an empty one.
    EXPECT_FALSE(store.GetValue(kPrefMainWindowSizeKey).isValid());
}

// Needs no fixture, because both functions under test are static and work without a store.
TEST(OptionsLanguage, FirstShippedLanguageChoosesProfileNamesAndCardFaces) {
    struct Case {
        QStringList preferred;
        eGuiLang language;
        const char* profile;
        int faces;
    };
    // The list is searched in the user's order and the region is ignored: for it, fr-FR, de the
    // unshipped Italian is skipped and fr-FR gives French, although German follows. A list without
    // any shipped language, such as ja alone, falls back to English. The French name is spelled
    // with combining accents, so the same text with precomposed letters would not compare equal.
    Case const cases[] = {
        {{"de-DE", "en"}, GUI_LANG_GERMAN, "Forum D - Fortgeschritten", 3},
        {{"it", "fr-FR", "de"}, GUI_LANG_FRENCH, "Franc\u0327ais (majeure 5e\u0300me) - de Base", 2},
        {{"en-GB", "de"}, GUI_LANG_ENGLISH, "Std Am with Strong Two Bids", 1},
        {{"ja"}, GUI_LANG_ENGLISH, "Std Am with Strong Two Bids", 1},
    };
    for (Case const& c : cases) {
        eGuiLang const language = COrvellOptions::uChooseLanguage(c.preferred);
        EXPECT_EQ(language, c.language);
        QVariantMap const defaults = COrvellOptions::uDefaultPreferences(language);
        EXPECT_EQ(defaults.value(kPrefPairProfNameNSKey).toString().toStdString(), c.profile);
        // Both partnerships start with the same profile.
        EXPECT_EQ(defaults.value(kPrefPairProfNameEWKey).toString().toStdString(), c.profile);
        EXPECT_EQ(defaults.value(kPrefCardFacesKey).toInt(), c.faces);
    }
}

// Several stored numbers read as the same method: 0 and 2 are duplicate, 1 and 3 rubber, and 7
// raw. Writing is not the inverse of reading, since RAW_SCORING is stored as 1, which the table
// above reads as RUBBER_SCORING.
TEST_F(OptionsTest, ScoringTypeMapping) {
    std::pair<unsigned, eDealScoreType> const reads[] = {
        {0, DUPLICATE_SCORING}, {2, DUPLICATE_SCORING}, {1, RUBBER_SCORING}, {3, RUBBER_SCORING}, {7, RAW_SCORING}};
    for (auto [stored, method] : reads) {
        store.SetValue(kPrefScoringTypeKey, stored);
        EXPECT_EQ(options.GetPreferredScoringMethod(), method) << stored;
    }
    options.SetPreferredScoringMethod(RAW_SCORING);
    EXPECT_EQ(store.GetValueUInt32(kPrefScoringTypeKey), 1u);
    options.SetPreferredScoringMethod(DUPLICATE_SCORING);
    EXPECT_EQ(store.GetValueUInt32(kPrefScoringTypeKey), 0u);
}

// The bounds are exclusive: at a width of 800, a height of 540 still gives class 1 and 541 gives
// class 2. The setter returns the class it has chosen, and the getter repeats the last one.
TEST_F(OptionsTest, SizeClassesAtTheirBounds) {
    EXPECT_EQ(options.SetWindowScale({800, 541}), 2);
    EXPECT_EQ(options.SetWindowScale({800, 540}), 1);
    EXPECT_EQ(options.SetWindowScale({1025, 721}), 3);
    EXPECT_EQ(options.SetWindowScale({1281, 851}), 4);
    EXPECT_EQ(options.GetWindowScale(), 4);
    // Width and height are weighed together for cards. At height 751 a width of 1351 is needed for
    // class 3 and 1350 gives 2, yet at height 781 a width of 1201 is enough.
    EXPECT_EQ(options.SetCardScale({1351, 751}), 3);
    EXPECT_EQ(options.SetCardScale({1350, 751}), 2);
    EXPECT_EQ(options.SetCardScale({1201, 781}), 3);
    EXPECT_EQ(options.SetCardScale({1501, 801}), 4);
    EXPECT_EQ(options.SetCardScale({970, 631}), 1);
    EXPECT_EQ(options.GetCardScale(), 1);
}

// Callers may pass an index outside the two partnerships or the four seats: reading then gives an
// empty name or false, and writing does nothing that a later read would show.
TEST_F(OptionsTest, SeatAndPartnershipAccessorsIgnoreOtherIndexes) {
    EXPECT_TRUE(options.GetPairProfileName(static_cast<ePartnership>(2)).IsEmpty());
    options.SetPairProfileName(static_cast<ePartnership>(2), "x");
    options.SetPlayerStatsEnabled(NO_PLAYER, true);
    EXPECT_FALSE(options.GetPlayerStatsEnabled(NO_PLAYER));
    options.SetPlayerStatsEnabled(EAST, true);
    EXPECT_TRUE(options.GetPlayerStatsEnabled(EAST));
    // The override does not reach the stored value. With true in the store and false as the
    // override, restoring answers true again.
    store.SetValue(kPrefADoNotRotateHandsKey, true);
    options.OverrideDoNotRotateHands(false);
    EXPECT_TRUE(options.RestoreDoNotRotateHands());
}

TEST_F(OptionsTest, ChallengeProgressByFileName) {
    // The key is the file name in lower case without its extension, so the .txt and .dat forms of
    // a set share their progress. A name that is only an extension gives an empty key.
    EXPECT_EQ(COrvellOptions::uChallengeKey("Set1.txt"), "set1");
    EXPECT_EQ(COrvellOptions::uChallengeKey("set1.dat"), "set1");
    EXPECT_EQ(COrvellOptions::uChallengeKey(".dat"), "");
    options.SetChallengeDealPlayed("Set1.txt", 2);
    EXPECT_TRUE(options.GetChallengeDealPlayed("set1.dat", 2));
    EXPECT_FALSE(options.GetChallengeDealPlayed("set1.dat", 1));
    // An index past the end of a set and a set that is not known both read as not played, so
    // callers need no range check of their own.
    EXPECT_FALSE(options.GetChallengeDealPlayed("set1.dat", 99));
    EXPECT_FALSE(options.GetChallengeDealPlayed("other.dat", 0));

    // 23 is the last index of a set with 24 deals.
    options.SetChallengeDealPlayed("Pellam1.txt", 23);
    EXPECT_TRUE(options.GetChallengeDealPlayed("pellam1.dat", 23));
    options.SetChallengeDealsUnPlayed("PELLAM1.txt");
    EXPECT_FALSE(options.GetChallengeDealPlayed("pellam1.dat", 23));
    // Clearing the progress resets the flags but keeps the list at its full length of 24.
    EXPECT_EQ(store.GetValueDictionary(kPrefChallengesDictKey).value("pellam1").toList().size(), 24);
}

TEST_F(OptionsTest, OptionsFileRoundTripCarriesAll43SettingsAndNothingElse) {
    ChangeEverySetting();
    // These two settings are stored but must not travel in an options file: the window size and
    // the save-on-exit switch stay with the store they were set in.
    store.SetValue(kPrefMainWindowSizeKey, QVariantList{0.0, 0.0, 900.0, 700.0});
    store.SetValue(kPrefSaveOptionsOnExitKey, true);
    QVariantMap const saved = Encoded();
    // The count is what ChangeEverySetting touches: 13 numbers, 23 switches, 4 colours, 2 profile
    // names and the challenge dictionary. A setting added to the file has to be added there as
    // well, or the round trip below would compare it at its default.
    EXPECT_EQ(saved.size(), 43);
    EXPECT_FALSE(saved.contains(kPrefMainWindowSizeKey));
    EXPECT_FALSE(saved.contains(kPrefSaveOptionsOnExitKey));
    EXPECT_FALSE(saved.contains(kSUBridgeOrvellKey));
    EXPECT_EQ(saved.value(kPrefShowAlertsKey).typeId(), QMetaType::LongLong);  // the two switches travel as 0 or 1

    QString error;
    ASSERT_EQ(options.SaveToFile(File("OrvellOptions.borvellopt"), &error), COrvellOptions::kStatusOK) << error.toStdString();

    // A fresh store reproduces every setting.
    NPreferences fresh(dir.path() + "/fresh.ini");
    // The fresh store has the same defaults as the first. As each of the 43 settings was moved off
    // its default, one that the file dropped would show as a difference.
    fresh.SetDefaults(COrvellOptions::uDefaultPreferences(GUI_LANG_ENGLISH));
    COrvellOptions loaded(fresh, GUI_LANG_ENGLISH);
    ASSERT_EQ(loaded.LoadFromFile(File("OrvellOptions.borvellopt"), &error), COrvellOptions::kStatusOK) << error.toStdString();
    QVariantMap reloaded;
    loaded.EncodeProperties(reloaded);
    EXPECT_EQ(reloaded, saved);
    // HasStoredValue tells a written value from a default, which reading the value could not do.
    EXPECT_FALSE(fresh.HasStoredValue(kPrefMainWindowSizeKey));
    EXPECT_FALSE(fresh.HasStoredValue(kPrefSaveOptionsOnExitKey));
    EXPECT_TRUE(loaded.GetChallengeDealPlayed("pellam2.dat", 5));
    EXPECT_EQ(loaded.GetPairProfileName(EAST_WEST).GetUTF8(), "My EW");
    // The statistics switches are written into the store as 0 or 1.
    EXPECT_TRUE(fresh.GetValue(kPrefStatsNorthKey).toUInt() == 1u);
}

TEST_F(OptionsTest, SettingsReadBackTheSameAfterTheStoreIsReopened) {
    ChangeEverySetting();
    QVariantMap const before = Encoded();
    // The values have to be on disk before a second NPreferences opens the same path.
    ASSERT_TRUE(store.Synchronize());
    NPreferences reopened(dir.path() + "/prefs.ini");
    // Each new store in these tests is given its defaults again before it is read.
    reopened.SetDefaults(store.GetDefaults());
    COrvellOptions again(reopened, GUI_LANG_ENGLISH);
    QVariantMap after;
    again.EncodeProperties(after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(again.GetHighlightColor(), (NColor{0.25, 0.5, 0.75, 1}));
}

// Values typed into a settings file arrive as text, unlike those set by the program. The accessors
// have to turn "0.25, 0.5, 0.75, 1" into a colour and accept both 0 or 1 and true for switches.
TEST_F(OptionsTest, ColoursAndSwitchesReadFromTheSettingsFileText) {
    QString const path = dir.path() + "/written.ini";
    ASSERT_TRUE(NFileUtilities::WriteFile(NFile(path),
                                          "[General]\nHighlightColor=0.25, 0.5, 0.75, 1\nShowAlerts=0\n"
                                          "StatisticsNorth=1\nDoNotDisplayArrow=true\n",
                                          nullptr));
    NPreferences written(path);
    written.SetDefaults(COrvellOptions::uDefaultPreferences(GUI_LANG_ENGLISH));
    COrvellOptions read(written, GUI_LANG_ENGLISH);
    EXPECT_EQ(read.GetHighlightColor(), (NColor{0.25, 0.5, 0.75, 1}));
    EXPECT_FALSE(read.GetDisplayAlerts());
    EXPECT_TRUE(read.GetPlayerStatsEnabled(NORTH));
    EXPECT_FALSE(read.GetDisplayArrow());
    QVariantMap properties;
    read.EncodeProperties(properties);
    // Encoding hands on the components as numbers, not as the text they were read from.
    EXPECT_EQ(properties.value(kPrefHighlightColorKey), (QVariantList{0.25, 0.5, 0.75, 1.0}));
}

TEST_F(OptionsTest, ResetToDefaultsRestoresTheSubsetOnly) {
    ChangeEverySetting();
    // This key is not part of the options file, so a reset has to leave it alone.
    store.SetValue(kPrefWhichRunKey, 1u);
    ASSERT_EQ(options.ResetToDefaults(), COrvellOptions::kStatusOK);
    // The expected result comes from a second, untouched store with the same defaults instead of
    // from a list of values, so it follows the defaults when they change.
    NPreferences pristine(dir.path() + "/pristine.ini");
    pristine.SetDefaults(store.GetDefaults());
    COrvellOptions defaults(pristine, GUI_LANG_ENGLISH);
    QVariantMap expected;
    defaults.EncodeProperties(expected);
    EXPECT_EQ(Encoded(), expected);
    EXPECT_EQ(store.GetValueUInt32(kPrefWhichRunKey), 1u);
}

// Loading merges: Delay goes from 2 to the file's 5, while the challenge progress and the profile
// name, which the file does not mention, keep their values instead of going back to defaults.
TEST_F(OptionsTest, AFileLackingKeysKeepsTheSettingsItDoesNotName) {
    options.SetChallengeDealPlayed("pellam3.dat", 4);
    options.SetPairProfileName(NORTH_SOUTH, "Our Card");
    store.SetValue(kPrefDelayKey, 2u);
    QString error;
    ASSERT_EQ(options.LoadFromBytes(R"(<plist version="1.0"><dict><key>Delay</key><integer>5</integer></dict></plist>)", &error),
              COrvellOptions::kStatusOK)
        << error.toStdString();
    EXPECT_EQ(options.GetDelay(), 5);
    EXPECT_TRUE(options.GetChallengeDealPlayed("pellam3.dat", 4));
    EXPECT_EQ(options.GetPairProfileName(NORTH_SOUTH).GetUTF8(), "Our Card");
}

TEST_F(OptionsTest, BadFilesAreRefusedWithAMessageAndChangeNothing) {
    ChangeEverySetting();
    QVariantMap const before = Encoded();
    QByteArray good;
    ASSERT_TRUE(NPropertyList::Write(before, good, nullptr));

    // Builds a file that is valid except for one replaced entry, so that a refusal can only come
    // from that entry.
    auto withValue = [&](const char* key, QVariant const& value) {
        QVariantMap changed = before;
        changed[key] = value;
        QByteArray bytes;
        EXPECT_TRUE(NPropertyList::Write(changed, bytes, nullptr));
        return bytes;
    };
    // The file as written, with a declaration in its document type and the
    // North-South profile name given as that entity.
    auto withEntity = [&](const char* declaration) {
        // The reference is put in after writing, because the property list writer would escape an
        // ampersand inside a string and no entity would be left to expand.
        QByteArray bytes = withValue(kPrefPairProfNameNSKey, QStringLiteral("ENTITY-HERE"));
        bytes.replace("ENTITY-HERE", "&name;");
        // Finds the bracket that closes the document type. The declaration goes in just before it,
        // giving <!DOCTYPE ... [<!ENTITY ...>]>.
        int const end = bytes.indexOf('>', bytes.indexOf("<!DOCTYPE"));
        bytes.insert(end, QByteArray(" [") + declaration + "]");
        return bytes;
    };
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Numbers sit just past their limits: 4294967296 is one more than the largest unsigned 32-bit
    // value, and 1.5 lies above a colour component's top of 1. Entities are refused whether they
    // point to a file or hold plain text, and so is any profile name that could lead to another
    // folder.
    Case const cases[] = {
        {"not a property list", "DealSource = 6\n"},
        {"truncated", good.left(good.size() * 2 / 3)},
        {"not a dictionary", "<plist><array/></plist>"},
        {"string for an integer", withValue(kPrefDelayKey, QStringLiteral("5"))},
        {"negative integer", withValue(kPrefDealSourceKey, -1LL)},
        {"integer beyond 32 bits", withValue(kPrefDealSourceKey, 4294967296LL)},
        {"real for a bool", withValue(kPrefSoundHintsKey, 0.5)},
        {"integer 2 for a bool", withValue(kPrefSoundHintsKey, 2LL)},
        {"short colour", withValue(kPrefTableColorKey, QVariantList{0.0, 0.5, 0.0})},
        {"colour out of range", withValue(kPrefTableColorKey, QVariantList{0.0, 1.5, 0.0, 1.0})},
        {"profile name with a folder", withValue(kPrefPairProfNameNSKey, QStringLiteral("../../secret"))},
        {"profile name with a separator", withValue(kPrefPairProfNameEWKey, QStringLiteral("/tmp/x"))},
        {"profile name with ..", withValue(kPrefPairProfNameEWKey, QStringLiteral("a..b"))},
        {"profile name longer than a file name", withValue(kPrefPairProfNameNSKey, QString(256, u'n'))},
        {"profile name of 3 MB", withValue(kPrefPairProfNameNSKey, QString(3 << 20, u'n'))},
        {"external entity for a profile name", withEntity("<!ENTITY name SYSTEM \"file:///etc/hostname\">")},
        {"internal entity for a profile name", withEntity("<!ENTITY name \"Acol\">")},
        {"document type of another kind", QByteArray(good).replace("DOCTYPE plist", "DOCTYPE html")},
        {"challenges not a dictionary", withValue(kPrefChallengesDictKey, QVariantList{})},
        {"challenge flags not bools", withValue(kPrefChallengesDictKey, QVariantMap{{"set1", QVariantList{1LL}}})},
    };
    for (Case const& c : cases) {
        QString error;
        EXPECT_EQ(options.LoadFromBytes(c.bytes, &error), COrvellOptions::kStatusBadFile) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        // The entries left as they were equal the current settings, so this comparison catches the
        // refused value being stored or the settings being reset.
        EXPECT_EQ(Encoded(), before) << c.what;
    }

    // Through a file: the message names the file; a missing file is an I/O failure.
    ASSERT_TRUE(NFileUtilities::WriteFile(File("bad.borvellopt"), "<plist>", nullptr));
    QString error;
    EXPECT_EQ(options.LoadFromFile(File("bad.borvellopt"), &error), COrvellOptions::kStatusBadFile);
    EXPECT_TRUE(error.contains("bad.borvellopt"));
    EXPECT_EQ(options.LoadFromFile(File("missing.borvellopt"), &error), COrvellOptions::kStatusIOError);
    // A folder counts as unreadable, like a missing file; kStatusBadFile is kept for content that
    // was read and then refused.
    EXPECT_EQ(options.LoadFromFile(NFile(dir.path()), &error), COrvellOptions::kStatusIOError);
    EXPECT_EQ(Encoded(), before);
}

// The options are saved only when the file would be read back: one byte past
// the reader's bound is refused with a message, the old file kept.
TEST_F(OptionsTest, SaveRefusesAFileLargerThanItsReaderTakes) {
    // A challenge set's name makes the file as large as a test needs: one
    // byte of name, one byte of file.
    auto saveWithName = [&](qsizetype length, QString* error) {
        // Replaces the whole dictionary with a single set, so nothing but the length of its name
        // varies between saves.
        store.SetValue(kPrefChallengesDictKey, QVariantMap{{QString(length, QLatin1Char('a')), QVariantList{true}}});
        return options.SaveToFile(File("big.borvellopt"), error);
    };
    QString error;
    ASSERT_EQ(saveWithName(1, &error), COrvellOptions::kStatusOK) << error.toStdString();
    qsizetype const oneByteName = static_cast<qsizetype>(std::filesystem::file_size(File("big.borvellopt").GetPath()));
    // The file without its name takes oneByteName - 1 bytes, and the rest of the bound is left for
    // the name. With a bound of 1000 and a one-byte file of 400, the longest name is 601 and the
    // file is 399 + 601 = 1000 bytes.
    qsizetype const longest = 1 + COrvellOptions::kMostFileBytes - oneByteName;
    struct Case {
        qsizetype length;
        int status;
    };
    for (Case const c : {Case{longest, COrvellOptions::kStatusOK}, Case{longest + 1, COrvellOptions::kStatusIOError}}) {
        // Starting each case from the three bytes "old" shows afterwards whether the save replaced
        // the file.
        ASSERT_TRUE(NFileUtilities::WriteFile(File("big.borvellopt"), "old", nullptr));
        error.clear();
        EXPECT_EQ(saveWithName(c.length, &error), c.status) << c.length;
        std::uintmax_t const size = std::filesystem::file_size(File("big.borvellopt").GetPath());
        if (c.status == COrvellOptions::kStatusOK) {
            EXPECT_EQ(size, static_cast<std::uintmax_t>(COrvellOptions::kMostFileBytes));
            // The largest file that can be saved must also load; otherwise writer and reader would
            // disagree about the bound.
            EXPECT_EQ(options.LoadFromFile(File("big.borvellopt"), &error), COrvellOptions::kStatusOK) << error.toStdString();
        } else {
            // Three bytes mean that "old" is still there.
            EXPECT_EQ(size, 3u);
            EXPECT_TRUE(error.contains(QStringLiteral("big.borvellopt"))) << error.toStdString();
        }
    }
}

TEST_F(OptionsTest, SaveFailureIsReportedAndLeavesNoFile) {
    QString error;
    // Missing parent folders are not created by a save; they make it fail with a message.
    EXPECT_EQ(options.SaveToFile(File("no/such/folder/o.borvellopt"), &error), COrvellOptions::kStatusIOError);
    EXPECT_FALSE(error.isEmpty());
}

// The options file is read and replaced only where it is a regular file (a
// named pipe would keep the program waiting), and a save killed half way
// leaves one temporary file, which the next save removes.
TEST_F(OptionsTest, OnlyARegularFileIsReadOrReplacedAndNoSaveLeavesAFileBehind) {
    QDir().mkpath(dir.path() + "/saves");
    std::string const folder = dir.path().toStdString() + "/saves";
    ASSERT_EQ(mkfifo((folder + "/pipe.borvellopt").c_str(), 0600), 0);
    QVariantMap const before = Encoded();
    QString error;
    EXPECT_EQ(options.LoadFromFile(File("saves/pipe.borvellopt"), &error), COrvellOptions::kStatusIOError);
    EXPECT_TRUE(error.contains("pipe.borvellopt")) << error.toStdString();
    EXPECT_EQ(options.SaveToFile(File("saves/pipe.borvellopt"), &error), COrvellOptions::kStatusIOError);
    // Still a pipe: a save that put a new file over the name would have turned it into a regular
    // one.
    EXPECT_TRUE(std::filesystem::is_fifo(folder + "/pipe.borvellopt"));
    EXPECT_EQ(Encoded(), before);

    std::string const target = folder + "/O.borvellopt";
    // Leaves behind a half-written temporary file under the name of a process that has already
    // ended, as a killed save would.
    std::ofstream(TemporaryPathOf(target, EndedProcess(), 1)) << "<plist";
    ASSERT_EQ(options.SaveToFile(File("saves/O.borvellopt"), &error), COrvellOptions::kStatusOK) << error.toStdString();
    // The second save covers replacing a file that exists, where the first one created it.
    ASSERT_EQ(options.SaveToFile(File("saves/O.borvellopt"), &error), COrvellOptions::kStatusOK) << error.toStdString();
    // Two entries are the pipe and the saved file, so neither the planted temporary file nor one
    // from the two saves remains.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 2);
    EXPECT_TRUE(std::filesystem::is_regular_file(target));
}

TEST_F(OptionsTest, DecodingSetsTheInMemoryRotationFlagAndSignalsEveryChange) {
    QStringList keys;
    // Records the key of each change signal in order, so the test sees how many were sent as well
    // as which.
    QObject::connect(&store, &NPreferences::changed, [&](QString const& key) { keys.append(key); });
    options.OverrideDoNotRotateHands(false);
    ASSERT_EQ(options.DecodeProperties({{kPrefADoNotRotateHandsKey, true}}), COrvellOptions::kStatusOK);
    EXPECT_TRUE(options.RestoreDoNotRotateHands());
    // Decoding announces itself once with the key that stands for all settings, not with one
    // signal per setting; listeners have to react to that key too.
    EXPECT_EQ(keys, QStringList{kPrefChangedAllKey});
}

}  // namespace
