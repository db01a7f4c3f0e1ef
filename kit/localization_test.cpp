/*
 * Checks the choice of a language, the table parser, and lookups against the real resource tables.
 * The lookup test therefore needs the strings folder to be found, and it changes the process-wide
 * language while it runs.
 */
#include "kit/localization.h"

#include <gtest/gtest.h>

namespace {

TEST(Localization, ChoosesTheFirstPreferredLanguageThatShips) {
    // The user's order decides: "it-IT" matches nothing, "de-CH" is cut to "de" and matches, and
    // "fr" is not reached.
    EXPECT_EQ(NLocalization::ChooseLanguage({"it-IT", "de-CH", "fr"}), "de");
    EXPECT_EQ(NLocalization::ChooseLanguage({"fr_CA"}), "fr");
    EXPECT_EQ(NLocalization::ChooseLanguage({"it", "es"}), "en");
    EXPECT_EQ(NLocalization::ChooseLanguage({}), "en");
}

TEST(Localization, ParsesKeysTextsAndEscapes) {
    QHash<QString, QString> entries;
    QString error;
    // Doubled backslashes reach the parser as single ones, so "A\\tB" is an escaped tab inside the
    // key and the real tab after it is the separator. The North line ends in a carriage return,
    // which must not end up in "Nord".
    ASSERT_TRUE(NLocalization::ParseTable("# comment\n\nNorth\tNord\r\nA\\tB\tline\\nbreak \\\\ end\n", entries, &error));
    EXPECT_EQ(entries.value("North"), "Nord");
    EXPECT_EQ(entries.value("A\tB"), "line\nbreak \\ end");
    EXPECT_FALSE(NLocalization::ParseTable("no tab here\n", entries, &error));
    EXPECT_TRUE(error.contains("line 1"));
    // The first line parses, so the reported number shows that counting starts at 1.
    EXPECT_FALSE(NLocalization::ParseTable("ok\tfine\nbad\\q\tx\n", entries, &error));
    EXPECT_TRUE(error.contains("line 2"));
}

TEST(Localization, LooksUpTheShippedTablesAndFallsBackToTheDefault) {
    EXPECT_EQ(NLocalization::Lookup("BridgeOrvell", "North", "de"), QStringLiteral("Nord"));
    EXPECT_EQ(NLocalization::Lookup("BridgeOrvell", "North", "fr"), QStringLiteral("Nord"));
    EXPECT_FALSE(NLocalization::Lookup("BridgeOrvell", "No such key", "de").has_value());
    EXPECT_FALSE(NLocalization::Lookup("NoSuchTable", "North", "de").has_value());
    EXPECT_EQ(NLocalization::Lookup("Vudu", "AboutTitle", "fr"), QStringLiteral("\u00C0 propos de %@"));
    EXPECT_FALSE(NLocalization::Lookup("../strings/BridgeOrvell", "North", "de").has_value());

    NLocalization::SetLanguage("de");
    EXPECT_EQ(NLocalization::BundleString("North"), QStringLiteral("Nord"));
    EXPECT_EQ(NLocalization::BundleString("No such key", "fallback"), QStringLiteral("fallback"));
    EXPECT_EQ(NLocalization::BundleString("No such key"), QStringLiteral("No such key"));
    EXPECT_EQ(NBundleString("Save"), QStringLiteral("Sichern"));
    EXPECT_EQ(NBundleString("WHITE HEART SUIT", QStringLiteral("\u2661")), QStringLiteral("\u2661"));
    // Puts back the starting language, which outlives this test.
    NLocalization::SetLanguage("en");
}

}  // namespace
