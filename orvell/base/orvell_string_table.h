// The interface string table: every message, label and help text that the
// playing program builds in code has a number. The English text of each
// number is compiled into the program; it is also the key of the localisation
// table "BridgeOrvell", which gives the French or German text.
// uAutotrans translates the titles and session lines of the built-in
// tournaments, which are stored in English, word by word.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "kit/nstring.h"
#include "orvell/base/orvell_options.h"

// One block of consecutive numbers: first .. first + count - 1, their English texts in order.
struct String_Table {
    int first = 0;
    int count = 0;
    std::vector<std::string> texts;
};

class OrvellStringTable {
public:
    // The text of a number in the interface language (NLocalization's language),
    // or in the given one. A number that no block covers gives the empty text;
    // a number whose English text has no translation gives the English text.
    static NString GetString(int id);
    static NString GetString(int id, eGuiLang language);
    // The English text of a number ("" when no block covers it).
    static std::string_view GetEnglishString(int id);
    // The blocks, sorted by first number, without overlaps.
    static std::vector<String_Table> const& uBlocks();

    // Kinds of uAutotrans.
    static constexpr int kTournamentTitle = 1;
    static constexpr int kSessionLine = 2;
    // The text translated into French (1) or German (2); English (0) and other
    // languages or kinds leave it unchanged.
    static std::string uAutotrans(int kind, std::string_view text, int language);
    static QString uAutotrans(int kind, QString const& text, int language);

    // The tokens of a text: a token ends at a blank, at a slash or at the end.
    // A slash stays with the token it ends ("B/C" gives "B/" and "C"); a token
    // that begins with a slash is the slash alone; each blank ends one token,
    // so two blanks in a row give an empty token, and a text that ends with a
    // blank or a slash gives a final empty token. An empty text has no token.
    static std::vector<std::string> my_strtok(std::string_view text);
};
