/*
 * Checks the numbered interface texts against their shipped resource files, and the word-by-word
 * translator and its tokeniser against worked cases. The early tests walk the blocks or ask for
 * single numbers, so they fix where each block begins, where it ends and what a number in a gap
 * returns. Later ones parse the German and French tables straight from the resources and compare
 * their keys and values with the English texts, because a translation is found by its English
 * wording and not by its number. Most tests stand alone, but one sets the process-wide interface
 * language and puts it back to English at its end. Several need files on disk: the resources, the
 * list of numbers beside the tests and the forms of the source tree.
 */
#include "orvell/base/orvell_string_table.h"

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

// The rule is stricter than having no overlap: at least one unused number must lie between two
// neighbouring blocks. Each pair is compared with the block before it, so the loop proves the
// ascending order as well.
TEST(StringTable, BlocksAreSortedDisjointAndWithinTheNumberRange) {
    auto const& blocks = OrvellStringTable::uBlocks();
    ASSERT_FALSE(blocks.empty());
    // The two ends of the number range are pinned here. A text added below 2501 or above 32873
    // needs these limits changed, and also the outside numbers 2500 and 32874 that the lookup test
    // expects to be empty.
    EXPECT_EQ(blocks.front().first, 2501);
    EXPECT_LE(blocks.back().first + blocks.back().count - 1, 32873);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // The count is held beside the vector instead of being taken from it, so the two can drift
        // apart. The count decides which numbers a block covers, and the vector holds what they
        // show.
        EXPECT_EQ(static_cast<int>(blocks[i].texts.size()), blocks[i].count);
        if (i > 0) {
            // The sum is the first number after the previous block, and equality fails too. The
            // block at 2501 with 122 texts ends at 2622, so the sum is 2623; the next block starts
            // at 2624 and passes, leaving 2623 unused. A start at 2623 would be reported as
            // touching.
            EXPECT_GT(blocks[i].first, blocks[i - 1].first + blocks[i - 1].count) << "blocks touch at " << blocks[i].first;
        }
        // An empty text inside a block could not be told from the empty answer for a number that
        // no block covers, so a block must not hold one.
        for (auto const& text : blocks[i].texts) {
            EXPECT_FALSE(text.empty()) << blocks[i].first;
        }
    }
}

// Compares the number of texts in memory with the number of lines in the resource, so a line that
// the reader drops, or splits in two, shows as a difference. It also means that a text with a line
// break inside it, such as 32863, has to take a single line in the resource.
TEST(StringTable, EveryLineOfTheShippedTableIsRead) {
    QByteArray bytes;
    ASSERT_TRUE(NFileUtilities::ReadFile(NFileUtilities::FindResource("strings", "StringTable", "txt"), bytes, nullptr));
    int lines = 0;
    for (QByteArray const& line : bytes.split('\n')) {
        // Adds one for a line that is neither empty nor a comment, since a true condition counts
        // as 1. The empty piece that the split yields after a final line break adds nothing.
        lines += !line.isEmpty() && !line.startsWith('#');
    }
    int texts = 0;
    for (auto const& block : OrvellStringTable::uBlocks()) {
        texts += block.count;
    }
    EXPECT_EQ(texts, lines);
}

// Samples both sides of the edges. The block at 8037 has 12 texts and so ends at 8048, which makes
// 8049 the single unused number before the block at 8050. 2500 and 32874 lie just outside the
// whole table, and 8156 is the last of the six texts that start at 8151.
TEST(StringTable, LookupAtBlockEdgesAndOutsideEveryBlock) {
    EXPECT_EQ(OrvellStringTable::GetString(8037, GUI_LANG_ENGLISH).GetUTF8(), "North");
    EXPECT_EQ(OrvellStringTable::GetEnglishString(8044), "Both");       // last of its block
    EXPECT_EQ(OrvellStringTable::GetEnglishString(2501), ", Allow 5-4-2-2 1NT");  // first of the table
    EXPECT_EQ(OrvellStringTable::GetEnglishString(32863), "Saves the current score to a file\nSaves the score");
    for (int id : {8049, 2500, 40000, 0, -1, 32874}) {
        // German is asked for on purpose: a number without a block must give the empty text in a
        // translated language too, and not some fallback wording.
        EXPECT_TRUE(OrvellStringTable::GetString(id, GUI_LANG_GERMAN).IsEmpty()) << id;
    }
    EXPECT_EQ(OrvellStringTable::GetEnglishString(7009), "Your options have been reset to defaults!");
    EXPECT_EQ(OrvellStringTable::GetEnglishString(8156), "23456789TJQKA");
}

// The table's blocks as the program's texts are numbered: each block's
// first number holds its first text, and the numbers just before and just
// after a block hold no text of the block's neighbours (a block that is too
// long or too short shows there). The first text of the block at 9300 (a text
// of importing the settings of an earlier version) is not known: only the
// block's edges are checked.
TEST(StringTable, EveryBlockStartsWithItsFirstTextAndEndsWhereItShould) {
    // One expected block. A null firstText leaves out the comparison of the wording, while the
    // numbers around the block are still checked.
    struct sBlock {
        int first;
        int count;
        char const* firstText;
    };
    // These counts are a second record of the table's layout, kept by hand. Adding a text to the
    // end of a block in the resource means raising its count here, or the number after the block
    // is found to hold a text.
    static constexpr sBlock kBlocks[] = {
        {2501, 122, ", Allow 5-4-2-2 1NT"},
        {2624, 31, " x x"},
        {2700, 30, " x x"},
        {2759, 278, "Natural"},
        {3051, 31, "No interp for this seat"},
        {3100, 5, "Explanation of Bidding Conventions"},
        {3106, 25, "Bridge Tournaments CDs"},
        {4800, 114, "Jacoby Transfers"},
        {5001, 30, "AGAINST_SUIT_XX"},
        {5201, 31, "AGAINST_NT_XX"},
        {5401, 14, "GENERAL_AGAINST_NT"},
        {5518, 1, "You will be dummy this deal!"},
        {5600, 17, "Score 4 high card points for each ace, 3 for each king, 2 for each queen, and 1 for each jack."},
        {7002, 1, "That is not the required bid.\nTry again or ask for a hint!"},
        {7007, 5, "The deal specifications are wrong! Try again!"},
        {7014, 9, "Do you wish to bid and play the hands as entered?"},
        {7025, 2, "Main Bridge Challenges File Not Found!"},
        {7040, 17, "Contract"},
        {7059, 3, "Exit"},
        {7063, 1, "Stop"},
        {7065, 1, "Run"},
        {7093, 4, "Totals"},
        {7098, 3, "OK"},
        {7221, 5, "%s's Bid"},
        {7229, 4, "Dealer: %s"},
        {7234, 10, "Tricks EW: %d"},
        {7245, 3, "Passed Out"},
        {7256, 1, "In the next deal you will be practicing"},
        {7319, 1, "Set of Deals for %s (cont.)"},
        {7322, 6, "Getting a Hint..."},
        {7329, 2, "Cannot start print job!"},
        {7345, 4, "%d Overtricks"},
        {7350, 1, "1 Rubber Total"},
        {7352, 7, "1 Overtrick"},
        {7367, 1, "There is already another request in progress."},
        {7370, 1, "Partner has taken back his last play."},
        {7379, 1, "%s has tried to claim %d tricks, but the claim was denied by a computer player."},
        {7700, 2, "You should have bid"},
        {7703, 2, "Main Bridge Tournaments File Not Found!"},
        {7708, 2, "Computing bid ..."},
        {7713, 1, "%d Board Totals"},
        {7717, 1, "Orvell Match"},
        {7719, 1, "No session found.\nYou are being returned to the main menu."},
        {7722, 2, "Deal %d"},
        {7727, 1, "%dNT"},
        {7732, 1, "That is not the required play.\nTry again or ask for a hint!"},
        {7737, 1, "%s Play Level: %d"},
        {7761, 1, "Duplicate replay in progress ..."},
        {7786, 4, "%s has requested an undo.\nDo you approve?"},
        {7792, 8, "The request was canceled, play will continue as before."},
        {7804, 1, "Received room information from host."},
        {7806, 12, " is now sitting"},
        {7830, 9, "Sit %s"},
        {7842, 87, "1 sec"},
        {7962, 6, "NS Pair Profile"},
        {7969, 1, "Are you sure you want to overwrite %s profile?"},
        {7987, 2, "Cancel"},
        {7991, 1, "New Profile Name"},
        {8027, 9, "Bridge Orvell 24 Main Screen"},
        {8037, 12, "North"},
        {8050, 25, "The auction was passed out"},
        {8078, 3, " is declarer.  Rotating all 4 hands. You will be playing for "},
        {8105, 1, "Gameplay"},
        {8107, 1, "A pair profile of that name exists already: choose another name."},
        {8115, 10, "This is not a valid selection, please select a valid bid to change!"},
        {8126, 2, "Quick replay ? \n (do not pause after each trick)"},
        {8129, 5, "You can only claim one trick. Do you wish to claim?"},
        {8136, 11, "The Bridge Orvell would bid differently."},
        {8151, 6, "Std Am with Strong Two Bids"},
        {9000, 108, ", Robinson"},
        {9300, 83, nullptr},
        {10001, 139, "Weak 2 Bids"},
        {12000, 1, "Sound On/Off\nSound On/Off"},
        {32771, 1, "Play Bridge\nPlay Bridge"},
        {32774, 5, "Play Online\nPlay Online"},
        {32782, 1, "Autoplays the rest of the deal\nAutoplay"},
        {32785, 8, "Save the current options"},
        {32794, 3, "Display regular card cards\nRegular cards"},
        {32798, 5, "Evaluate Current Hand\nEvaluate Hand"},
        {32804, 16, "Review the play for this deal\nShow play"},
        {32823, 1, "Learn bridge playing our Bridge Challenges\nBridge Challenges"},
        {32831, 1, "Play in a Bridge Tournament\nBridge Tournaments"},
        {32841, 1, "Display the Getting Started section in the help file\nIntroduction"},
        {32843, 10, "Bidding Conventions Explained"},
        {32854, 6, "Prints information about the current deal\nPrint Deal Info"},
        {32863, 11, "Saves the current score to a file\nSaves the score"},
    };
    // Tells whether a number belongs to a listed block. The range is half open: for the block at
    // 2501 with 122 texts, 2622 is inside and 2623 is not.
    auto const inSomeBlock = [&](int id) {
        for (sBlock const& b : kBlocks) {
            if (b.first <= id && id < b.first + b.count) return true;
        }
        return false;
    };
    for (sBlock const& b : kBlocks) {
        if (b.firstText != nullptr) {
            EXPECT_EQ(OrvellStringTable::GetEnglishString(b.first), b.firstText) << b.first;
        }
        // Looks at the number before the block and the one after it. For the block at 8037 with 12
        // texts these are 8036 and 8049, and both must be empty. If that block grew to 13 texts,
        // 8049 would hold one and the message would name the block and the number.
        for (int outside : {b.first - 1, b.first + b.count}) {
            // A neighbour that another listed block covers rightly has a text, so it is not
            // expected to be empty.
            if (!inSomeBlock(outside)) {
                EXPECT_EQ(OrvellStringTable::GetEnglishString(outside), "") << "block " << b.first << " at " << outside;
            }
        }
    }
}

// Every number that the windows, panels and messages show a text for is in
// the table; the failure lists each number that is not.
TEST(StringTable, HoldsEveryNumberTheProgramShows) {
    // The list is read from the test directory, which the build passes in as a string literal; it
    // is joined to the file name at compile time. A window that starts to show another number is
    // covered here only once that number is in the list.
    QFile list(QStringLiteral(ORVELL_APP_TEST_DIR "/string_table_numbers.txt"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly)) << list.fileName().toStdString();
    // Gathers the numbers without a text instead of failing at the first, so that one run names
    // them all.
    std::string lacking;
    int numbers = 0;
    for (QByteArray const& line : list.readAll().split('\n')) {
        // Trimming first makes a line that holds only blanks or a carriage return count as empty.
        // The comment sign is looked for in the untrimmed line, so it must be the first character.
        if (line.trimmed().isEmpty() || line.startsWith('#')) {
            continue;
        }
        bool ok = false;
        int const id = line.trimmed().toInt(&ok);
        // A failed conversion yields 0, which would then be reported as a number lacking from the
        // table. Stopping here shows the malformed line itself instead.
        ASSERT_TRUE(ok) << line.toStdString();
        ++numbers;
        if (OrvellStringTable::GetEnglishString(id).empty()) {
            lacking += " " + std::to_string(id);
        }
    }
    // A truncated or empty list would leave nothing lacking and the test would pass without
    // checking much. This lower bound prevents that.
    EXPECT_GT(numbers, 900);
    EXPECT_TRUE(lacking.empty()) << "the table lacks:" << lacking;
}

// The title of a deal type is found by adding the type to 4800, so the order of this block is part
// of its meaning: inserting a title in the middle would shift the titles of the types after it.
// Types 0 to 113 fill the 114 numbers up to 4913, and 4914 must be empty.
TEST(StringTable, PracticeTitlesFollowTheirDealTypes) {
    int const base = 4800;  // deal type 0
    EXPECT_EQ(OrvellStringTable::GetEnglishString(base), "Jacoby Transfers");
    EXPECT_EQ(OrvellStringTable::GetEnglishString(base + 7), "Minor Transfers (2NT->3D)");
    EXPECT_EQ(OrvellStringTable::GetEnglishString(base + 113), "Meckwell");
    EXPECT_TRUE(OrvellStringTable::GetEnglishString(base + 114).empty());
    // Translated where the title is not a name.
    EXPECT_EQ(OrvellStringTable::GetString(base + 64, GUI_LANG_GERMAN).GetUTF8(), "Negative Kontras");
    EXPECT_EQ(OrvellStringTable::GetString(base + 64, GUI_LANG_FRENCH).GetUTF8(), "Contres négatifs");
}

// Convention codes index this block directly, with code 0 at 2759 and code 277 at 3036, which is
// the last of its 278 texts. A new name can therefore not be put between two others without
// renumbering the codes behind it.
TEST(StringTable, ConventionNamesFollowTheirCodes) {
    int const base = 2759;  // convention code 0
    EXPECT_EQ(OrvellStringTable::GetEnglishString(base), "Natural");
    EXPECT_EQ(OrvellStringTable::GetEnglishString(base + 49), "Stayman");
    EXPECT_EQ(OrvellStringTable::GetEnglishString(base + 109), "Ogust");
    // Codes 109 and 162 have the same English name. As the English text is the key of the
    // translations, the two numbers also share one translation and cannot be worded differently in
    // another language.
    EXPECT_EQ(OrvellStringTable::GetEnglishString(base + 162), "Ogust");
    EXPECT_EQ(OrvellStringTable::GetEnglishString(base + 277), "Single Suited with Diamonds");
    for (int code = 0; code <= 277; ++code) {
        EXPECT_FALSE(OrvellStringTable::GetEnglishString(base + code).empty()) << code;
    }
}

// The card's convention names, as the profile windows list them: every
// jump shift is spelt out whole, in every language's key.
TEST(StringTable, TheCardsConventionNamesSpellJumpShiftsWhole) {
    int const base = 10001;  // convention 0
    EXPECT_EQ(OrvellStringTable::GetEnglishString(base + 114), "Jump Shift Resp. to Overcall Weak");
    // Ids 0 to 138 cover the whole block of 139 names, 10001 to 10139.
    for (int id = 0; id <= 138; ++id) {
        std::string const name(OrvellStringTable::GetEnglishString(base + id));
        // Searches for the words without their last letter, so that a name cut short is found as
        // well as a whole one. Going on from one character past the last hit reaches a second
        // occurrence in the same name.
        for (std::size_t at = name.find("Jump Shif"); at != std::string::npos; at = name.find("Jump Shif", at + 1)) {
            // The comparison takes ten characters, or fewer when the name ends sooner. A name
            // ending in "Jump Shif" thus gives nine characters, which differ from the whole word,
            // and the check fails without reading past the end.
            EXPECT_EQ(name.compare(at, 10, "Jump Shift"), 0) << id << ": " << name;
        }
    }
    EXPECT_EQ(OrvellStringTable::GetString(base + 114, GUI_LANG_GERMAN).GetUTF8(), "Sprungwechsel nach Überruf schwach");
}

// Covers both ways of asking: with the language given, and with the language in force. The number
// leads to the English text and that text to the translation, so "Stayman", which has no entry,
// comes back as it is.
TEST(StringTable, TranslationsByLanguageAndEnglishForAMissingKey) {
    EXPECT_EQ(OrvellStringTable::GetString(8037, GUI_LANG_GERMAN).GetUTF8(), "Nord");
    EXPECT_EQ(OrvellStringTable::GetString(8040, GUI_LANG_FRENCH).GetUTF8(), "Ouest");
    EXPECT_EQ(OrvellStringTable::GetString(2759, GUI_LANG_GERMAN).GetUTF8(), "Natürlich");
    EXPECT_EQ(OrvellStringTable::GetString(7002, GUI_LANG_FRENCH).GetUTF8(),
              "Ce n'est pas l'enchère demandée.\nEssayez encore ou demandez un conseil !");
    // A proper name has no entry and shows in English.
    EXPECT_EQ(OrvellStringTable::GetString(2759 + 49, GUI_LANG_FRENCH).GetUTF8(), "Stayman");

    // The play-as-declarer button names the seat in German through the text's placeholder.
    EXPECT_EQ(OrvellStringTable::GetString(7060, GUI_LANG_GERMAN).ToQString().replace(QStringLiteral("%1"), QStringLiteral("Ost")),
              QStringLiteral("Für Ost spielen"));
    // The form without a language argument follows NLocalization, so the same number has to change
    // its answer after each switch. The setting is shared by the whole process, and the second
    // switch also leaves English in force for whatever runs next.
    NLocalization::SetLanguage("de");
    EXPECT_EQ(OrvellStringTable::GetString(7009).GetUTF8(), "Ihre Einstellungen wurden auf die Standardwerte zurückgesetzt!");
    NLocalization::SetLanguage("en");
    EXPECT_EQ(OrvellStringTable::GetString(7009).GetUTF8(), "Your options have been reset to defaults!");
}

// Every translation keeps the printf arguments of its English text, in order,
// so that formatting a translated text cannot read a wrong argument.
TEST(StringTable, TranslationsKeepTheFormatArguments) {
    // Gives the format arguments of a text in the order they appear. "%s has tried to claim %d
    // tricks" gives "%s" and "%d"; a text without arguments gives an empty list.
    auto arguments = [](QString const& text) {
        QStringList found;
        // The order of the alternatives matters. The long form such as "%1!d!" has to be tried
        // before the bare digit, or only "%1" would be captured and a changed type letter between
        // the exclamation marks would go unnoticed. The pattern is static, so it is compiled once
        // and not for every text.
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
            // The play-as-declarer title: English and French put the seat after
            // the text, German puts it in place of its placeholder.
            if (it.key() == QLatin1String("Play for") && QLatin1String(language) == QLatin1String("de")) {
                // The English key has no placeholder, so the general comparison below would reject
                // the German text. It must instead hold exactly one "%1", which the seat's name
                // replaces. The French entry does not come here and must have no argument, like
                // its key.
                EXPECT_EQ(arguments(it.value()), QStringList{QStringLiteral("%1")});
                continue;
            }
            // The lists are compared element by element, so numbered placeholders must keep their
            // order too. A translation of "%1 of the %2 deals wanted were found." that names "%2"
            // first fails here, even though replacing by number could cope with it.
            EXPECT_EQ(arguments(it.key()), arguments(it.value())) << language << ": " << it.key().toStdString();
        }
    }
}

// Looks for translations that could never be shown. When an English wording changes and the key in
// a language table does not, the lookup no longer finds the entry and the user silently sees
// English. A key must therefore occur, letter for letter, in at least one of the sources gathered
// below.
TEST(StringTable, EveryTranslatedKeyIsAnEnglishText) {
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
    // Texts that the program looks up by their wording and that have no number in the table. A
    // newly translated text of this sort has to be added here exactly as the code spells it,
    // punctuation and placeholders included.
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
                                                 "The library is full: it holds %1 deals already, the most a library can hold.",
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
                                                 "Another program is using the match's folder (%1). Try again when it has finished.",
                                                 "The board could not be kept in the match.", "The computer's replay stopped: %1",
                                                 // The signals window's texts made in code.
                                                 "Unbid suit", "Partner's suit", "Suit bid by both sides", "Later leads",
                                                 "Opening lead in an unbid suit", "Opponents' suit", "Play Signals - %@",
                                                 "The lead method could not be applied. The leads are as they were.",
                                                 // The profile chooser's menu and the score files' panels.
                                                 "File", "Close", "Print Profile...", "Bridge Orvell score files",
                                                 // The table's word for a card refused.
                                                 "You must follow suit",
                                                 // The questions before an unsaved match is left, the file
                                                 // panels' filters, why a score file was refused, the toolbar's items.
                                                 "The match is not saved. Return to the main menu and lose it?",
                                                 "The match is not saved. Quit Bridge Orvell and lose it?",
                                                 "Bridge Orvell options", "Bridge Orvell deal lists", "Bridge Orvell matches",
                                                 "All files", "The file %1 cannot be opened.",
                                                 "The file %1 is not a score file: its first line names no scoring with a score sheet.",
                                                 "The score sheet in the file %1 is cut short, malformed or holds values no play can produce.",
                                                 "Customize Toolbar...", "Separator", "Space", "Flexible Space", "Inset",
                                                 // The deal library's save panel.
                                                 "Bridge Orvell deal library",
                                                 // The alerts' buttons.
                                                 "Yes", "No", "OK", "Cancel"};
    // The texts of the windows' forms are their keys too.
    std::set<std::string> formTexts;
    // The search starts one level above the test directory and goes down through its
    // subdirectories, so a new form is picked up without being named here.
    QDirIterator forms(QStringLiteral(ORVELL_APP_TEST_DIR "/.."), {QStringLiteral("*.ui")}, QDir::Files,
                       QDirIterator::Subdirectories);
    // Takes only the plain element. A string that carries an attribute, such as one marked as not
    // to be translated, does not match and so does not count as a key.
    static QRegularExpression const formString(QStringLiteral("<string>([^<]*)</string>"));
    while (forms.hasNext()) {
        QFile form(forms.next());
        ASSERT_TRUE(form.open(QIODevice::ReadOnly));
        QString const text = QString::fromUtf8(form.readAll());
        for (auto it = formString.globalMatch(text); it.hasNext();) {
            QString value = it.next().captured(1);
            // Undoes the XML escapes, since the keys are plain text. The ampersand must come last:
            // "&amp;lt;" stands for the text "&lt;", but if "&amp;" were replaced first, the next
            // step would turn that into "<".
            value.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'").replace("&amp;", "&");
            formTexts.insert(value.toStdString());
        }
    }
    // One title known to be in a form shows that the search found files and that the pattern still
    // matches them.
    EXPECT_TRUE(formTexts.count("Game Options"));
    // The labels of the toolbar and of the opening screen's buttons are looked up by key.
    auto const lookedUpLabel = [](std::string const& key) {
        static std::set<std::string> const labels = {
            "Play Bridge", "Play Online", "Deal Generator", "Deal Library", "Conventions Practice", "Challenges",
            "Tournament", "Bridge Match", "Playing Levels", "N-S Convention Card", "E-W Convention Card",
            "N-S Profile", "E-W Profile", "Statistics", "Bridge Orvell on the Web", "News", "Practice",
            "Competitions", "Settings", "Profiles"};
        // A key that begins with "ToolbarDoc" is accepted whatever follows, so a misspelling after
        // that prefix is not noticed. The other labels must match whole.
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
        // A profile's name is the section line without its brackets: "[Name]" has six characters,
        // and the four from position 1 are kept. The closing bracket must be the last character of
        // the line, so a trailing blank or carriage return would hide the name.
        if (line.startsWith('[') && line.endsWith(']')) profileNames.insert(line.mid(1, line.size() - 2).toStdString());
    }
    EXPECT_GT(profileNames.size(), 10u);
    for (const char* language : {"de", "fr"}) {
        QByteArray bytes;
        ASSERT_TRUE(NFileUtilities::ReadFile(
            NFileUtilities::FindResource("strings", NString(std::string("BridgeOrvell.") + language), "txt"), bytes, nullptr));
        QHash<QString, QString> entries;
        ASSERT_TRUE(NLocalization::ParseTable(bytes, entries, nullptr));
        // Guards against a table that parses but is nearly empty, for which the loop below would
        // prove little.
        EXPECT_GT(entries.size(), 600);
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            std::string const key = it.key().toStdString();
            // An expectation and not an assertion, so that one run reports each key without a
            // source, together with its language.
            EXPECT_TRUE(english.count(key) || lookedUpByKey.count(key) || lookedUpLabel(key) || tableCaptions.count(key) ||
                        formTexts.count(key) || profileNames.count(key))
                << language << ": " << key;
        }
    }
}

// Pins the corner cases that are easy to lose in a rewrite. In "a  b" each blank ends a token, so
// the second one ends an empty token. In "a/" the slash ends "a/" and the end of the text adds an
// empty token. The empty text is the exception and gives no token at all, not one empty token.
TEST(StringTable, TokensSplitAtBlanksAndAfterSlashes) {
    using Tokens = std::vector<std::string>;
    struct Case {
        const char* text;
        Tokens tokens;
    };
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

// In French the word for the event moves to the front when a place comes first: "Reno Regional
// Fall" becomes "Tournoi régional à Reno en Automne". "Winter Sectional" has no place and keeps
// its order. German replaces words where they stand. Words without a translation, such as the
// place names, pass through unchanged.
TEST(StringTable, AutomaticTranslationOfTitlesAndSessionLines) {
    struct Case {
        int kind;
        int language;
        const char* text;
        const char* translated;
    };
    // Tokens are matched whole, with their punctuation. "(Open)" becomes "(Offenes)", while the
    // bare "Open" of "None/Open" stays. "1st/2d Morning" splits into "1st/", "2d" and "Morning";
    // the first is left alone, the others become "2." and "Vormittag", and no blank is put in
    // after the slash.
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
        // The view is spelt out because a plain character pointer converts to QString as well,
        // which would leave the choice between the two overloads ambiguous.
        EXPECT_EQ(OrvellStringTable::uAutotrans(c.kind, std::string_view(c.text), c.language), c.translated) << c.text;
    }
    // The QString form keeps characters beyond ASCII and has no length limit.
    QString const longTitle = QString(300, u'x') + QStringLiteral(" Zürich Spring Regional");
    EXPECT_EQ(OrvellStringTable::uAutotrans(1, longTitle, GUI_LANG_FRENCH),
              QStringLiteral("Tournoi régional à ") + QString(300, u'x') + QStringLiteral(" Zürich Printemps en"));
}

}  // namespace
