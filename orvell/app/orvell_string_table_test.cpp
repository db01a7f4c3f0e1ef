/*
 * Tests the numbered string table and its translations with GoogleTest. Some cases pin single
 * texts at known numbers; others sweep whole files, comparing the loaded blocks with the shipped
 * table, a list of numbers in use and the German and French translation files. The sweeps also
 * read the forms under the parent of ORVELL_APP_TEST_DIR, so they need the source tree as well as
 * the installed resources. Translations are keyed by the English text itself, which is why several
 * cases check wording and not only numbers. One case switches the program-wide language and has to
 * set it back to English.
 */
#include "orvell/app/orvell_string_table.h"

#include <set>
#include <string>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "kit/localization.h"
#include "kit/nfile.h"
#include "orvell/profiles/convention_card_pages.h"

namespace {

TEST(StringTable, BlocksAreSortedDisjointAndWithinTheNumberRange) {
    auto const& blocks = OrvellStringTable::uBlocks();
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks.front().first, 2501);
    // The last number of a block is first + count - 1, since its texts are numbered without gaps.
    EXPECT_LE(blocks.back().first + blocks.back().count - 1, 32873);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // The number range is worked out from count and the texts come from the list, so the two
        // must agree.
        EXPECT_EQ(static_cast<int>(blocks[i].texts.size()), blocks[i].count);
        if (i > 0) {
            // The strict comparison demands a free number between blocks. A block at 10 with 5
            // texts covers 10 to 14, and the next may start at 16 but not at 15, where the two
            // should be one block.
            EXPECT_GT(blocks[i].first, blocks[i - 1].first + blocks[i - 1].count) << "blocks touch at " << blocks[i].first;
        }
        for (auto const& text : blocks[i].texts) {
            // Other cases here take an empty result to mean that a number is not in the table, so
            // a stored empty text could not be told from a gap.
            EXPECT_FALSE(text.empty()) << blocks[i].first;
        }
    }
}

TEST(StringTable, EveryLineOfTheShippedTableIsRead) {
    QByteArray bytes;
    ASSERT_TRUE(NFileUtilities::ReadFile(NFileUtilities::FindResource("strings", "StringTable", "txt"), bytes, nullptr));
    int lines = 0;
    for (QByteArray const& line : bytes.split('\n')) {
        // Adds 1 for each line that is neither empty nor a # comment. The empty piece that split
        // gives after a final line end is left out the same way.
        lines += !line.isEmpty() && !line.startsWith('#');
    }
    int texts = 0;
    for (auto const& block : OrvellStringTable::uBlocks()) {
        texts += block.count;
    }
    // A line that the loader passes over would otherwise go unnoticed, as its number would just
    // look up as empty.
    EXPECT_EQ(texts, lines);
}

TEST(StringTable, LookupAtBlockEdgesAndOutsideEveryBlock) {
    EXPECT_EQ(OrvellStringTable::GetString(8037, GUI_LANG_ENGLISH).GetUTF8(), "North");
    EXPECT_EQ(OrvellStringTable::GetEnglishString(8044), "Both");       // last of its block
    EXPECT_EQ(OrvellStringTable::GetEnglishString(2501), ", Allow 5-4-2-2 1NT");  // first of the table
    EXPECT_EQ(OrvellStringTable::GetEnglishString(32863), "Saves the current score to a file\nSaves the score");
    // Numbers in a gap, just below the first block, far above the last, zero, negative and one
    // past the upper limit. Asking in German shows that neither a translation nor the English
    // fallback supplies a text.
    for (int id : {8049, 2500, 40000, 0, -1, 32874}) {
        EXPECT_TRUE(OrvellStringTable::GetString(id, GUI_LANG_GERMAN).IsEmpty()) << id;
    }
    EXPECT_EQ(OrvellStringTable::GetEnglishString(7009), "Your options have been reset to defaults!");
    EXPECT_EQ(OrvellStringTable::GetEnglishString(8156), "23456789TJQKA");
}

// Every number that the windows, panels and messages show a text for is in
// the table; the failure lists each number that is not.
TEST(StringTable, HoldsEveryNumberTheProgramShows) {
    QFile list(QStringLiteral(ORVELL_APP_TEST_DIR "/string_table_numbers.txt"));
    // ASSERT ends the test here, since without the list there is nothing to check.
    ASSERT_TRUE(list.open(QIODevice::ReadOnly)) << list.fileName().toStdString();
    std::string lacking;
    int numbers = 0;
    for (QByteArray const& line : list.readAll().split('\n')) {
        if (line.trimmed().isEmpty() || line.startsWith('#')) {
            continue;
        }
        bool ok = false;
        int const id = line.trimmed().toInt(&ok);
        // toInt gives 0 for a line that is not a number, so ok has to be tested before the number
        // is used.
        ASSERT_TRUE(ok) << line.toStdString();
        ++numbers;
        if (OrvellStringTable::GetEnglishString(id).empty()) {
            // Collects the gaps instead of failing at each, so that one run names them all.
            lacking += " " + std::to_string(id);
        }
    }
    // An empty or cut-off list would let the check below pass without testing much; this lower
    // bound catches that.
    EXPECT_GT(numbers, 900);
    EXPECT_TRUE(lacking.empty()) << "the table lacks:" << lacking;
}

TEST(StringTable, PracticeTitlesFollowTheirDealTypes) {
    // The title of a deal type is found at 4800 plus the type, so the order of these texts is
    // fixed. Type 113 is number 4913, the last one, and 4914 has to be empty.
    int const base = 4800;  // deal type 0
    EXPECT_EQ(OrvellStringTable::GetEnglishString(base), "Jacoby Transfers");
    EXPECT_EQ(OrvellStringTable::GetEnglishString(base + 7), "Minor Transfers (2NT->3D)");
    EXPECT_EQ(OrvellStringTable::GetEnglishString(base + 113), "Meckwell");
    EXPECT_TRUE(OrvellStringTable::GetEnglishString(base + 114).empty());
    // Translated where the title is not a name.
    EXPECT_EQ(OrvellStringTable::GetString(base + 64, GUI_LANG_GERMAN).GetUTF8(), "Negative Kontras");
    EXPECT_EQ(OrvellStringTable::GetString(base + 64, GUI_LANG_FRENCH).GetUTF8(), "Contres négatifs");
}

TEST(StringTable, ConventionNamesFollowTheirCodes) {
    // The name of a code is found at 2759 plus the code, so code 277 is number 3036. Inserting a
    // text in between would shift the names of the codes after it.
    int const base = 2759;  // convention code 0
    EXPECT_EQ(OrvellStringTable::GetEnglishString(base), "Natural");
    EXPECT_EQ(OrvellStringTable::GetEnglishString(base + 49), "Stayman");
    EXPECT_EQ(OrvellStringTable::GetEnglishString(base + 109), "Ogust");
    // The same name as code 109: names are not unique, so a code cannot be found from its name.
    EXPECT_EQ(OrvellStringTable::GetEnglishString(base + 162), "Ogust");
    EXPECT_EQ(OrvellStringTable::GetEnglishString(base + 277), "Single Suited with Diamonds");
    // The names above are samples; this loop makes sure that no code from 0 to 277 falls into a
    // gap.
    for (int code = 0; code <= 277; ++code) {
        EXPECT_FALSE(OrvellStringTable::GetEnglishString(base + code).empty()) << code;
    }
}

TEST(StringTable, TranslationsByLanguageAndEnglishForAMissingKey) {
    EXPECT_EQ(OrvellStringTable::GetString(8037, GUI_LANG_GERMAN).GetUTF8(), "Nord");
    EXPECT_EQ(OrvellStringTable::GetString(8040, GUI_LANG_FRENCH).GetUTF8(), "Ouest");
    EXPECT_EQ(OrvellStringTable::GetString(2759, GUI_LANG_GERMAN).GetUTF8(), "Natürlich");
    EXPECT_EQ(OrvellStringTable::GetString(7002, GUI_LANG_FRENCH).GetUTF8(),
              "Ce n'est pas l'enchère demandée.\nEssayez encore ou demandez un conseil !");
    // A proper name has no entry and shows in English.
    EXPECT_EQ(OrvellStringTable::GetString(2759 + 49, GUI_LANG_FRENCH).GetUTF8(), "Stayman");

    // Without a language argument GetString follows the current language. That setting outlives
    // this test, so it is put back to English below for the cases that run later in the same
    // process.
    NLocalization::SetLanguage("de");
    EXPECT_EQ(OrvellStringTable::GetString(7009).GetUTF8(), "Ihre Einstellungen wurden auf die Standardwerte zurückgesetzt!");
    NLocalization::SetLanguage("en");
    EXPECT_EQ(OrvellStringTable::GetString(7009).GetUTF8(), "Your options have been reset to defaults!");
}

// Every translation keeps the printf arguments of its English text, in order,
// so that formatting a translated text cannot read a wrong argument.
TEST(StringTable, TranslationsKeepTheFormatArguments) {
    auto arguments = [](QString const& text) {
        QStringList found;
        // Alternatives are tried from left to right, so the long form has to stand first: for
        // %1!d! a plain %1 would match too early and drop the type. A percent sign followed by a
        // blank is not taken as an argument.
        static QRegularExpression const pattern(QStringLiteral("%(\\d!\\w!|\\d|[ds@]|ld|\\.2f)"));
        for (auto it = pattern.globalMatch(text); it.hasNext();) {
            found.append(it.next().captured(0));
        }
        return found;
    };
    for (const char* language : {"de", "fr"}) {
        QByteArray bytes;
        ASSERT_TRUE(NFileUtilities::ReadFile(
            NFileUtilities::FindResource("strings", NString(std::string("BridgeOrvell.") + language), "txt"), bytes, nullptr));
        QHash<QString, QString> entries;
        QString error;
        ASSERT_TRUE(NLocalization::ParseTable(bytes, entries, &error)) << error.toStdString();
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            // Comparing lists checks number, kind and order together. "%d min %d sec" gives two
            // %d, so a translation with only one of them fails.
            EXPECT_EQ(arguments(it.key()), arguments(it.value())) << language << ": " << it.key().toStdString();
        }
    }
}

TEST(StringTable, EveryTranslatedKeyIsAnEnglishText) {
    // Gathers the texts that a translation key may match. A key that matches none can never be
    // looked up, which happens when an English text is reworded and the translation files keep the
    // old wording.
    std::set<std::string> english;
    for (auto const& block : OrvellStringTable::uBlocks()) {
        english.insert(block.texts.begin(), block.texts.end());
    }
    // The texts of the convention-card editor's pages, made from its table.
    for (auto const& panel : OrvellCardPages::uPanels()) {
        english.insert(panel.title);
        for (auto const& control : panel.controls) {
            english.insert(control.title);
            for (auto const& choice : control.choices) english.insert(choice.title);
        }
    }
    // Texts looked up by their wording and not by number. A new text of this kind that gets a
    // translation has to be added here too, or the check at the end fails. Entries without a
    // translation do no harm, since the check runs only from the translation files to these sets.
    std::set<std::string> const lookedUpByKey = {"Save",     "Load",    "Contract:", "card",
                                                 "cards",    "Web Site", " (Dbld)",  " (Rdbld)",
                                                 "About box description text",
                                                 "The unreadable file was kept as %1.",
                                                 "The file %1 cannot be read and was left as it is.", "Can't find score file!",
                                                 "MissingOVNet",
                                                 "The page %1 is missing from this installation.",
                                                 "No application of the desktop could open the page %1.",
                                                 "A deal is under way. Quit Bridge Orvell and leave it unscored?",
                                                 "Computer", "Human", "%d sec", "%d min %d sec", "Error saving score!", "Error saving file!",
                                                 "Specify Contract...",
                                                 "Please choose the contract: click one of the bids.",
                                                 "%1 deals found, %2 deals searched", "Stopped before a deal was found.",
                                                 "No deal found in %1 deals searched.",
                                                 "%1 of the %2 deals wanted were found.",
                                                 "The deals could not be saved to %1.",
                                                 "The practice deals cannot be read.",
                                                 "Please choose at least one convention.",
                                                 "A range of the hands runs from a higher number to a lower one.",
                                                 "The suit lengths of a hand must allow thirteen cards.",
                                                 "The hands cannot hold more than 40 points together.",
                                                 "These lines of the deal list are longer than %1 characters and were "
                                                 "passed over: %2",
                                                 "Deal %1", "No contract yet", "%1 calls, %2 cards played",
                                                 "A footnote names a call the auction does not have.",
                                                 "The file cannot be opened.", "The file is not a deal library.",
                                                 "The file has no such deal.", "The deal in the file is damaged.",
                                                 "The file cannot be written.", "The deal at the table is not complete.",
                                                 "The deal could not be deleted.", "The deal could not be saved.",
                                                 "The play could not be taken back to its first card.",
                                                 // The tournament windows' and flows' texts made in code.
                                                 "MPs", "This session cannot be played: its files are missing or damaged.",
                                                 "This board cannot be scored against the field.",
                                                 "Your progress in this session could not be saved.",
                                                 "The saved progress of this session could not be deleted.",
                                                 // The profile windows' texts made in code.
                                                 "up to %d sec", "Aggressiveness", "One Notrump", "Minor Suit Openings",
                                                 "Major Suit Openings", "High Level Openings", "Two and Three Notrump",
                                                 "Responses to Partner's Overcalls", "Slam Bidding", "Other Conventions",
                                                 "Precision Conventions", "Profile: %@", "Bidding system: %@",
                                                 "Point count method: %@", "Profile - %@",
                                                 // The convention-card editor's questions.
                                                 "Save changes to profile before closing?",
                                                 "Close without saving? The changes made to this profile will be lost.",
                                                 // The bridge match's texts made in code.
                                                 "1/2", "The match could not be saved to %1.",
                                                 "The file is not a match file of this program.", "The match file ends too soon.",
                                                 "The file %1 is too large to be part of a match.",
                                                 "The deals of the match (the file beside it ending in .support.mpl) cannot be read.",
                                                 "The match file holds values that cannot be played.",
                                                 "The board could not be kept in the match.", "The computer's replay stopped: %1",
                                                 // The signals window's texts made in code.
                                                 "Unbid suit", "Partner's suit", "Suit bid by both sides", "Later leads",
                                                 "Opening lead in an unbid suit", "Opponents' suit", "Play Signals - %@",
                                                 "The lead method could not be applied. The leads are as they were."};
    // The texts of the windows' forms are their keys too.
    std::set<std::string> formTexts;
    QDirIterator forms(QStringLiteral(ORVELL_APP_TEST_DIR "/.."), {QStringLiteral("*.ui")}, QDir::Files,
                       QDirIterator::Subdirectories);
    // Matches only the bare string tag, so a form text whose tag carries attributes is not
    // collected. The text may run over several lines, as the class excludes nothing but the
    // opening bracket.
    static QRegularExpression const formString(QStringLiteral("<string>([^<]*)</string>"));
    while (forms.hasNext()) {
        QFile form(forms.next());
        ASSERT_TRUE(form.open(QIODevice::ReadOnly));
        QString const text = QString::fromUtf8(form.readAll());
        for (auto it = formString.globalMatch(text); it.hasNext();) {
            QString value = it.next().captured(1);
            // The ampersand has to be replaced last. "&amp;lt;" then becomes "&lt;" as intended;
            // replaced first, it would be decoded twice and end as "<".
            value.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'").replace("&amp;", "&");
            formTexts.insert(value.toStdString());
        }
    }
    // One known text proves that the forms were found. With a wrong directory the set would stay
    // empty and the failures below would point at the translations instead.
    EXPECT_TRUE(formTexts.count("Game Options"));
    // The labels of the toolbar and of the opening screen's buttons are looked up by key.
    auto const lookedUpLabel = [](std::string const& key) {
        static std::set<std::string> const labels = {
            "Play Bridge", "Play Online", "Deal Generator", "Deal Library", "Conventions Practice", "Challenges",
            "Tournament", "Bridge Match", "Playing Levels", "N-S Convention Card", "E-W Convention Card",
            "N-S Profile", "E-W Profile", "Statistics", "Bridge Orvell on the Web", "News", "Practice",
            "Competitions", "Settings", "Profiles"};
        // rfind from position 0 can match only at the start, so this is a prefix test: each key
        // beginning with ToolbarDoc passes without being listed.
        return key.rfind("ToolbarDoc", 0) == 0 || labels.count(key) != 0;
    };
    // So are the game table's menu items and the captions of its panels and dialogs.
    std::set<std::string> const tableCaptions = {
        "Actions", "Another Deal", "Auction Interpretation", "Auto Bid", "Auto Play", "Bid", "Bid Again",
        "Bidding Flowcharts", "Change Bid", "Change Play", "Change a Call", "Claim", "Commentary", "Copy Deal Number",
        "Deal Complete", "Display Score", "Double Dummy Analysis", "Duplicate Score", "Enter the score and go on",
        "Forward", "Game", "Hand Evaluation", "Hint", "Last Trick", "Par Contract", "Play Again", "Play Now", "Print",
        "Print Deal...", "Replay", "Return to Main Menu", "Review Bidding", "Review Play", "Rubber Score", "Score Deal",
        "Show All Hands", "Show Current Player's Hand", "Show East/West Hands", "Show North/South Hands",
        "Skip to the next deal", "Start Bidding", "Table 1", "Table 2", "Take Back",
        "The cards are dealt. Bid this deal?", "View", "Your score for this deal is: %d"};
    // And the names of the shipped pair profiles, as their recipes give them.
    std::set<std::string> profileNames;
    QByteArray recipes;
    ASSERT_TRUE(NFileUtilities::ReadFile(NFileUtilities::FindResource("profiles", "recipes", "txt"), recipes, nullptr));
    for (QByteArray const& line : recipes.split('\n')) {
        // Takes the name from between the brackets of a section line: "[Alpha]" has 7 characters,
        // so mid(1, 5) gives "Alpha".
        if (line.startsWith('[') && line.endsWith(']')) profileNames.insert(line.mid(1, line.size() - 2).toStdString());
    }
    // Makes sure that the recipes really held section lines, so that an empty set does not show up
    // as unknown profile names.
    EXPECT_GT(profileNames.size(), 10u);
    for (const char* language : {"de", "fr"}) {
        QByteArray bytes;
        ASSERT_TRUE(NFileUtilities::ReadFile(
            NFileUtilities::FindResource("strings", NString(std::string("BridgeOrvell.") + language), "txt"), bytes, nullptr));
        QHash<QString, QString> entries;
        // No error text is asked for here; TranslationsKeepTheFormatArguments parses the same
        // files and prints the reason.
        ASSERT_TRUE(NLocalization::ParseTable(bytes, entries, nullptr));
        // A table that parsed but came out nearly empty would pass the loop below with few keys
        // checked.
        EXPECT_GT(entries.size(), 600);
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            std::string const key = it.key().toStdString();
            // One source is enough. The comparison is exact, so a difference in case, blanks or
            // punctuation makes a key unknown.
            EXPECT_TRUE(english.count(key) || lookedUpByKey.count(key) || lookedUpLabel(key) || tableCaptions.count(key) ||
                        formTexts.count(key) || profileNames.count(key))
                << language << ": " << key;
        }
    }
}

TEST(StringTable, TokensSplitAtBlanksAndAfterSlashes) {
    using Tokens = std::vector<std::string>;
    struct Case {
        const char* text;
        Tokens tokens;
    };
    // A blank separates tokens and is dropped, while a slash ends its token and stays in it. Two
    // blanks therefore give an empty token between them, and a blank or slash at the end gives an
    // empty last one. Only the empty text gives no token at all.
    Case const cases[] = {
        {"None/Open", {"None/", "Open"}},
        {"B/C", {"B/", "C"}},
        {"/a", {"/", "a"}},
        {"a  b", {"a", "", "b"}},
        {"a/", {"a/", ""}},
        {"a ", {"a", ""}},
        {"word", {"word"}},
        {"", {}},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(OrvellStringTable::my_strtok(c.text), c.tokens) << c.text;
    }
}

TEST(StringTable, AutomaticTranslationOfTitlesAndSessionLines) {
    struct Case {
        int kind;
        int language;
        const char* text;
        const char* translated;
    };
    // Kind 1 is a tournament title and kind 2 a session line; kind 3 and English come back
    // unchanged. In French, "Regional" puts "Tournoi régional à" in front and leaves "en" in its
    // own place: "Reno Regional Fall" becomes "Tournoi régional à Reno en Automne". "Nationals"
    // also adds its phrase in front but leaves nothing behind, and "Sectional" is replaced where
    // it stands.
    Case const cases[] = {
        {1, GUI_LANG_FRENCH, "Gatlinburg Spring Regional", "Tournoi régional à Gatlinburg Printemps en"},
        {1, GUI_LANG_FRENCH, "Reno Regional Fall", "Tournoi régional à Reno en Automne"},
        {1, GUI_LANG_FRENCH, "Las Vegas Nationals Summer", "Championnat nord-américain à Las Vegas Eté"},
        {1, GUI_LANG_GERMAN, "Gatlinburg Spring Regional", "Gatlinburg Frühjahr Regional"},
        {1, GUI_LANG_GERMAN, "Winter Sectional", "Winter Sectional"},
        {1, GUI_LANG_FRENCH, "Winter Sectional", "Hiver Tournoi de section"},
        {2, GUI_LANG_GERMAN, "Monday Afternoon (Open)", "Montag Nachmittag (Offenes)"},
        {2, GUI_LANG_FRENCH, "2nd Sunday Evening (Women's)", "2ème Dimanche soir (Femmes)"},
        {2, GUI_LANG_GERMAN, "None/Open", "None/Open"},
        {2, GUI_LANG_GERMAN, "1st/2d Morning", "1st/2. Vormittag"},  // a token ending in a slash is not a word
        {2, GUI_LANG_GERMAN, "monday", "monday"},              // letter case matters
        {2, GUI_LANG_GERMAN, "Spring", "Spring"},              // title words are not session words
        {1, GUI_LANG_ENGLISH, "Gatlinburg Spring Regional", "Gatlinburg Spring Regional"},
        {3, GUI_LANG_GERMAN, "Monday", "Monday"},
        {2, GUI_LANG_GERMAN, "", ""},
    };
    for (Case const& c : cases) {
        // The explicit string_view selects the overload for UTF-8 text; the QString one is tested
        // below.
        EXPECT_EQ(OrvellStringTable::uAutotrans(c.kind, std::string_view(c.text), c.language), c.translated) << c.text;
    }
    // The QString form keeps characters beyond ASCII and has no length limit.
    QString const longTitle = QString(300, u'x') + QStringLiteral(" Zürich Spring Regional");
    // The 300 letters and the city name have to come through unchanged, with the words around them
    // translated as in the shorter titles.
    EXPECT_EQ(OrvellStringTable::uAutotrans(1, longTitle, GUI_LANG_FRENCH),
              QStringLiteral("Tournoi régional à ") + QString(300, u'x') + QStringLiteral(" Zürich Printemps en"));
}

}  // namespace
