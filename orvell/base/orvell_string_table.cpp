/*
 * Looks up numbered texts and translates tournament titles and session lines word by word. The
 * embedded English table is parsed once, on first use, into sorted blocks of consecutive numbers,
 * and a lookup by number searches those blocks. The English text found then serves as the key for
 * the localized text. The word translation does not use the numbered table: it splits a line into
 * tokens, replaces those found in two small word lists and joins the result again.
 */
#include "orvell/base/orvell_string_table.h"

#include <algorithm>
#include <charconv>

#include "kit/localization.h"

// The English table, one "number<TAB>text" a line (resources/strings/StringTable.txt).
extern const std::string_view kEnglishStringTableText;

namespace {

// Reads the embedded table into blocks of consecutive numbers. The table is
// our own data, checked by the tests; a line that does not parse is skipped.
std::vector<String_Table> ParseEnglishTable() {
    std::vector<String_Table> blocks;
    std::string_view rest = kEnglishStringTableText;
    while (!rest.empty()) {
        std::size_t const end = rest.find('\n');
        // Without a final newline, end is npos and substr takes all that is left, so the last line
        // is still read.
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::size_t const tab = line.find('\t');
        int id = 0;
        if (tab == std::string_view::npos ||
            std::from_chars(line.data(), line.data() + tab, id).ptr != line.data() + tab) {
            continue;
        }
        QString text;
        if (!NLocalization::Unescape(QString::fromUtf8(line.substr(tab + 1)), text)) {
            continue;
        }
        // A number that continues the last block is appended to it, and a higher one opens a new
        // block. Numbers 5, 6, 9 give {5, count 2} and {9, count 1}; a later 6 is dropped, being
        // below 10. This keeps the blocks ascending and without overlap, which the binary search
        // in GetEnglishString relies on.
        if (blocks.empty() || id != blocks.back().first + blocks.back().count) {
            if (!blocks.empty() && id < blocks.back().first + blocks.back().count) {
                continue;  // out of order or repeated
            }
            blocks.push_back({id, 0, {}});
        }
        blocks.back().texts.push_back(text.toStdString());
        ++blocks.back().count;
    }
    return blocks;
}

QString LanguageCode(int language) { return COrvellOptions::uLanguageCode(static_cast<eGuiLang>(language)); }

struct sWord {
    const char* english;
    const char* french;
    const char* german;
};

constexpr sWord kTitleWords[] = {
    {"Spring", "Printemps", "Frühjahr"},
    {"Summer", "Eté", "Sommer"},
    {"Fall", "Automne", "Herbst"},
    {"Winter", "Hiver", "Winter"},
    {"Sectional", "Tournoi de section", "Sectional"},
    {"Nationals", "Nationals", "Nationals"},  // French: see uAutotrans
};

constexpr sWord kSessionWords[] = {
    {"1st", "1er", "1."},
    {"2nd", "2ème", "2."},
    {"2d", "2ème", "2."},
    {"Monday", "Lundi", "Montag"},
    {"Tuesday", "Mardi", "Dienstag"},
    {"Wednesday", "Mercredi", "Mittwoch"},
    {"Thursday", "Jeudi", "Donnerstag"},
    {"Friday", "Vendredi", "Freitag"},
    {"Saturday", "Samedi", "Samstag"},
    {"Sunday", "Dimanche", "Sonntag"},
    {"Morning", "matin", "Vormittag"},
    {"Afternoon", "après-midi", "Nachmittag"},
    {"Evening", "soir", "Abend"},
    {"(LM)", "(Exc.)", "(A)"},
    {"(Open)", "(Open)", "(Offenes)"},
    {"(Strat)", "(Catég.)", "(Klass.)"},
    {"(Women's)", "(Femmes)", "(Damen)"},
    {"(Men's)", "(Hommes)", "(Herren)"},
};

// Matches whole tokens exactly, case included. Anything but French takes the German column, so the
// caller must rule out other languages first. An unmatched token is returned as the same view,
// valid only as long as the caller's string.
template <std::size_t N>
std::string_view Translate(sWord const (&words)[N], std::string_view token, int language) {
    for (sWord const& word : words) {
        if (token == word.english) {
            return language == GUI_LANG_FRENCH ? word.french : word.german;
        }
    }
    return token;
}

}  // namespace

std::vector<String_Table> const& OrvellStringTable::uBlocks() {
    // Built once and never changed afterwards, so the views that GetEnglishString hands out stay
    // valid.
    static std::vector<String_Table> const blocks = ParseEnglishTable();
    return blocks;
}

std::string_view OrvellStringTable::GetEnglishString(int id) {
    auto const& blocks = uBlocks();
    // The first block whose numbers do not all lie below id.
    auto const it = std::lower_bound(blocks.begin(), blocks.end(), id, [](String_Table const& block, int key) {
        // True when the block ends before key. A block with first 10 and count 3 holds 10 to 12:
        // for 12, 13 < 13 is false and the block is kept; for 13, 13 < 14 is true and the search
        // moves on.
        return block.first + block.count < key + 1;
    });
    // The number lies past the last block or in a gap between two blocks.
    if (it == blocks.end() || id < it->first) {
        return {};
    }
    return it->texts[static_cast<std::size_t>(id - it->first)];
}

NString OrvellStringTable::GetString(int id) {
    std::string_view const english = GetEnglishString(id);
    if (english.empty()) {
        return NString();
    }
    return NString(NLocalization::BundleString(QString::fromUtf8(english), QString::fromUtf8(english)));
}

NString OrvellStringTable::GetString(int id, eGuiLang language) {
    std::string_view const english = GetEnglishString(id);
    if (english.empty()) {
        return NString();
    }
    QString const key = QString::fromUtf8(english);
    // Falls back to the English text when the lookup has no entry for the language.
    return NString(NLocalization::Lookup(QStringLiteral("BridgeOrvell"), key, LanguageCode(language)).value_or(key));
}

// Splits at each blank and after each slash: "A/B C" gives "A/", "B", "C". Two blanks in a row
// give an empty token, which lets uAutotrans restore both.
std::vector<std::string> OrvellStringTable::my_strtok(std::string_view text) {
    std::vector<std::string> tokens;
    if (text.empty()) {
        return tokens;
    }
    std::size_t position = 0;
    while (true) {
        std::size_t const stop = text.find_first_of(" /", position);
        if (stop == std::string_view::npos) {
            tokens.emplace_back(text.substr(position));
            break;
        }
        if (text[stop] == ' ') {
            tokens.emplace_back(text.substr(position, stop - position));
        } else {
            tokens.emplace_back(text.substr(position, stop - position + 1));  // the slash stays with its token
        }
        position = stop + 1;
    }
    return tokens;
}

std::string OrvellStringTable::uAutotrans(int kind, std::string_view text, int language) {
    if ((kind != kTournamentTitle && kind != kSessionLine) ||
        (language != GUI_LANG_FRENCH && language != GUI_LANG_GERMAN)) {
        return std::string(text);
    }
    std::vector<std::string> const tokens = my_strtok(text);
    if (tokens.empty()) {
        return std::string(text);
    }
    std::string result;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        std::string const& token = tokens[i];
        bool blankAfter = true;
        if (kind == kTournamentTitle && language == GUI_LANG_FRENCH && token == "Regional") {
            // Puts what has been translated so far behind the French phrase. For "Spring Regional
            // 1999", "Printemps " becomes "Tournoi régional à Printemps en", and the blank and
            // year follow.
            result = "Tournoi régional à " + result + "en";
        } else if (kind == kTournamentTitle && language == GUI_LANG_FRENCH && token == "Nationals") {
            result = "Championnat nord-américain à " + result;
            // The text moved behind the phrase already ends with the blank added after the
            // previous token; another would double it.
            blankAfter = false;
        } else {
            result += kind == kTournamentTitle ? Translate(kTitleWords, token, language)
                                               : Translate(kSessionWords, token, language);
        }
        // No blank follows the last token or a slash. The empty check guards back() and also keeps
        // a leading blank of the input.
        if (blankAfter && i + 1 < tokens.size() && (result.empty() || result.back() != '/')) {
            result += ' ';
        }
    }
    return result;
}

QString OrvellStringTable::uAutotrans(int kind, QString const& text, int language) {
    return QString::fromStdString(uAutotrans(kind, text.toStdString(), language));
}
