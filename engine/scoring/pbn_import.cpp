// Reading games of PBN files into deal records. A file is cut into games at
// empty lines (and where a game's Event or Board tag comes again, which needs
// the part with the deal to say its own dealer and vulnerability); comments,
// escape lines, a byte-order mark and CR LF line ends are taken care of on
// the way. The file's text is kept once and its games are cut from it one at
// a time, so a file takes little more memory than its size. Tags may come in
// any order. A game is imported whole or not at all: the deal, auction and
// play are checked as the deal library checks them, so every imported game
// can be stored and read back.
//
// Only the Deal tag is needed. Hand records and the output of dealing
// programs leave the rest out: a missing Board tag is the game's place in
// the file, a missing Dealer tag the first caller of the auction or else the
// dealer of the board number, a missing Vulnerable tag the vulnerability of
// the board number, and a game with neither a Contract tag nor an auction is
// a deal to be bid and played, with no result.
#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <new>
#include <sstream>
#include <string_view>

#include "engine/model/deal_text.h"
#include "engine/model/file_reading.h"
#include "engine/model/vector_of_digits.h"
#include "engine/scoring/auction_tracker.h"
#include "engine/scoring/deal_record.h"
#include "engine/scoring/pbn_import.h"

namespace {

struct sPbnTag {
    std::string m_name;
    std::string m_value;
    // The tag as it stands in the file, "[Name "value"]".
    std::string m_line;
    // The lines that follow the tag up to the next tag (auction and play),
    // each ended by a line feed: one text, so that many short lines take no
    // more memory than their bytes.
    std::string m_section;
    // A line begun with "[" that is no well-formed tag is kept as a tag named
    // "?": the name it was written with and what is wrong with it.
    std::string m_unreadName;
    std::string m_fault;
};

struct sPbnGame {
    std::vector<sPbnTag> m_tags;
    // The Event or Board tag whose second coming cut this game from the one
    // before or after it; empty when the game stands whole.
    std::string m_cutAt;
    // The memory the game's tags and sections take; past kMostGameBytes the
    // rest of the game is not kept and the game is refused.
    std::size_t m_bytes = 0;
    bool m_tooLarge = false;
    // The first line of the game longer than kMostLineBytes, from 1; 0 when none.
    std::int32_t m_longLine = 0;
    bool m_hasEvent = false;
    bool m_hasBoard = false;
};

constexpr std::size_t kMostGameBytes = CPbnFile::kMostGameBytes;
constexpr std::size_t kMostLineBytes = CPbnFile::kMostLineBytes;

std::size_t TagBytes(sPbnTag const& tag)
{
    return sizeof(sPbnTag) + tag.m_name.size() + tag.m_value.size() + tag.m_line.size() + tag.m_unreadName.size() +
           tag.m_fault.size();
}

// Keeps `bytes` more of the game when they fit its bound; false, and the game
// marked too large, when they do not.
bool Keep(sPbnGame& game, std::size_t bytes)
{
    if (game.m_tooLarge || bytes > kMostGameBytes - game.m_bytes) {
        game.m_tooLarge = true;
        return false;
    }
    game.m_bytes += bytes;
    return true;
}

// A line of the text after the last tag of the game.
void AddSectionLine(sPbnGame& game, std::string_view line)
{
    if (game.m_tags.empty() || !Keep(game, line.size() + 1)) return;
    std::string& section = game.m_tags.back().m_section;
    section += line;
    section += '\n';
}

// Reads one tag at `at` (a "["); false when the line holds no well-formed tag
// there, with what is wrong in the tag's m_fault.
bool ReadTag(std::string const& line, std::size_t& at, sPbnTag& tag)
{
    const std::size_t start = at;
    auto fail = [&tag](const char* fault) {
        tag.m_fault = fault;
        return false;
    };
    ++at;
    while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
    while (at < line.size() && (std::isalnum(static_cast<unsigned char>(line[at])) || line[at] == '_')) tag.m_name += line[at++];
    while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
    if (tag.m_name.empty()) return fail("has no name");
    if (at >= line.size() || line[at] != '"') return fail("has no value in quotes");
    ++at;
    while (at < line.size() && line[at] != '"') {
        if (line[at] == '\\' && at + 1 < line.size()) ++at;
        tag.m_value += line[at++];
    }
    if (at >= line.size()) return fail("does not end on its line");
    ++at;
    while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
    if (at >= line.size() || line[at] != ']') return fail("has no ] after its value");
    ++at;
    tag.m_line = line.substr(start, at - start);
    return true;
}

const sPbnTag* FindTag(sPbnGame const& game, std::string const& name)
{
    for (const sPbnTag& tag : game.m_tags)
        if (tag.m_name == name) return &tag;
    return nullptr;
}

// The game's name in the deal list: its Board tag as it stands, or one made
// from its place in the file (counted from 1) when it has none.
std::string BoardLine(sPbnGame const& game, int place)
{
    if (const sPbnTag* board = FindTag(game, "Board")) return board->m_line;
    return "[Board \"" + std::to_string(place) + "\"]";
}

// The board number that gives a missing dealer and vulnerability: the Board
// tag's value when it is a whole number from 1, the game's place without the
// tag, 0 when the tag holds something else.
long BoardNumber(sPbnGame const& game, int place)
{
    const sPbnTag* board = FindTag(game, "Board");
    if (!board) return place;
    const std::string& value = board->m_value;
    if (value.empty() || value.size() > 9 || value.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stol(value);
}

// Cuts a file's text into games, one at a time, from a game's beginning. A
// game ends at an empty line, or where its Event or Board tag comes again;
// comments, escape lines, a byte-order mark and CR LF line ends are taken
// care of on the way. The games are those of a pass from the file's start
// whatever game the scan begins at, so a game is found again by its start.
// A line longer than kMostLineBytes is not cut up: the game it stands in, or
// begins, is refused; between games it is commentary like any other line.
class CPbnScanner {
public:
    CPbnScanner(std::string const& text, sPbnGameStart const& from)
        : m_text(text), m_next(static_cast<std::size_t>(from.m_line)), m_inComment(from.m_inComment),
          m_skip(from.m_tagsBefore), m_cutBefore(from.m_cutAt), m_lineNumber(from.m_lineNumber - 1)
    {
        if (m_next == 0 && m_text.compare(0, 3, "\xEF\xBB\xBF") == 0) m_next = 3;
    }

    // The next game, each with at least one tag, and where it begins; false
    // when the text holds no more.
    bool mNext(sPbnGame& game, sPbnGameStart& start)
    {
        game = sPbnGame();
        game.m_cutAt = m_cutBefore == ePbnCut::EVENT ? "Event" : m_cutBefore == ePbnCut::BOARD ? "Board" : "";
        start.m_cutAt = m_cutBefore;
        m_cutBefore = ePbnCut::NONE;
        m_begun = false;
        for (;;) {
            if (!m_inLine) {
                if (!mReadLine()) break;
                if (m_blank) {
                    if (m_begun) return true;
                    continue;
                }
                if (m_long) {
                    if (!m_begun && m_longFirst != '[') continue;
                    if (!m_begun) mBegin(start, 0);
                    if (game.m_longLine == 0) game.m_longLine = m_lineNumber;
                    continue;
                }
                const std::size_t at = m_line.find_first_not_of(" \t");
                if (at == std::string::npos) continue;
                if (m_line[at] != '[') {
                    if (m_begun) AddSectionLine(game, m_line);
                    continue;
                }
                m_at = at;
                m_tagsRead = 0;
                m_inLine = true;
            }
            while (m_at < m_line.size() && m_line[m_at] == '[') {
                sPbnTag tag;
                std::size_t at = m_at;
                if (!ReadTag(m_line, at, tag)) {
                    // Not a tag this reader understands: kept as a line of commentary.
                    tag.m_unreadName = tag.m_name;
                    tag.m_name = "?";
                    tag.m_line = m_line.substr(m_line.find_first_not_of(" \t"));
                    at = m_line.size();
                } else if (m_skip == 0 && ((tag.m_name == "Event" && game.m_hasEvent) ||
                                           (tag.m_name == "Board" && game.m_hasBoard))) {
                    // The tag begins the next game.
                    game.m_cutAt = tag.m_name;
                    m_cutBefore = tag.m_name == "Event" ? ePbnCut::EVENT : ePbnCut::BOARD;
                    return true;
                }
                if (m_skip > 0) {
                    --m_skip;
                } else {
                    if (!m_begun) mBegin(start, m_tagsRead);
                    game.m_hasEvent = game.m_hasEvent || tag.m_name == "Event";
                    game.m_hasBoard = game.m_hasBoard || tag.m_name == "Board";
                    if (Keep(game, TagBytes(tag))) game.m_tags.push_back(std::move(tag));
                }
                ++m_tagsRead;
                m_at = m_line.find_first_not_of(" \t", at);
                if (m_at == std::string::npos) m_at = m_line.size();
            }
            if (m_at < m_line.size() && m_begun) AddSectionLine(game, std::string_view(m_line).substr(m_at));
            m_inLine = false;
        }
        return m_begun;
    }

    // The line of a comment opened with "{" that the text ends in, from 1;
    // 0 when the text ends outside comments. Known to a scan from the start.
    std::int32_t mUnclosedComment() const { return m_inComment ? m_commentLine : 0; }

private:
    std::string const& m_text;
    // Where the next line of the text begins.
    std::size_t m_next;
    bool m_inComment;
    // Tags of the first line that belong to the games before.
    int m_skip;
    ePbnCut m_cutBefore;
    // The number of the line being read, from 1, and of the line where the
    // comment being read began.
    std::int32_t m_lineNumber;
    std::int32_t m_commentLine = 0;
    // The line being read, without comments; empty in the file (a line that
    // held only a comment does not end a game).
    std::string m_line;
    bool m_blank = false;
    // The line is longer than kMostLineBytes: m_line is left empty, and
    // m_longFirst is its first character outside comments, spaces and tabs
    // (0 when none).
    bool m_long = false;
    char m_longFirst = 0;
    std::size_t m_lineStart = 0;
    bool m_lineInComment = false;
    // The tags of the line are being read: the next one at m_at, m_tagsRead read so far.
    bool m_inLine = false;
    std::size_t m_at = 0;
    int m_tagsRead = 0;
    // The game being read has its first tag.
    bool m_begun = false;

    // The game begins on the line being read, after `tagsBefore` tags of the games before.
    void mBegin(sPbnGameStart& start, int tagsBefore)
    {
        start.m_line = m_lineStart;
        start.m_tagsBefore = static_cast<std::int32_t>(tagsBefore);
        start.m_lineNumber = m_lineNumber;
        start.m_inComment = m_lineInComment;
        m_begun = true;
    }

    // The next line that is no escape line ("%"), without its comments.
    bool mReadLine()
    {
        while (m_next < m_text.size()) {
            std::size_t end = m_text.find('\n', m_next);
            if (end == std::string::npos) end = m_text.size();
            const char* raw = m_text.data() + m_next;
            std::size_t length = end - m_next;
            m_lineStart = m_next;
            m_lineInComment = m_inComment;
            m_next = end + 1;
            ++m_lineNumber;
            // Bytes before the line feed, a carriage return included.
            m_long = length > kMostLineBytes;
            m_longFirst = 0;
            if (length > 0 && raw[length - 1] == '\r') --length;
            if (!m_inComment && length > 0 && raw[0] == '%') continue;

            m_line.clear();
            // A long line is only followed through its comments, so the lines after it are read right.
            auto keep = [this](char c) {
                if (!m_long)
                    m_line += c;
                else if (m_longFirst == 0 && c != ' ' && c != '\t')
                    m_longFirst = c;
            };
            bool hadComment = m_inComment;
            bool inTag = false;
            bool inQuote = false;
            for (std::size_t i = 0; i < length; ++i) {
                const char c = raw[i];
                if (m_inComment) {
                    if (c == '}') m_inComment = false;
                    continue;
                }
                if (inQuote) {
                    keep(c);
                    if (c == '\\' && i + 1 < length)
                        keep(raw[++i]);
                    else if (c == '"')
                        inQuote = false;
                    continue;
                }
                if (c == '{') {
                    m_inComment = hadComment = true;
                    m_commentLine = m_lineNumber;
                    continue;
                }
                if (c == ';') {
                    hadComment = true;
                    break;
                }
                if (c == '[') inTag = true;
                if (c == ']') inTag = false;
                if (c == '"' && inTag) inQuote = true;
                keep(c);
            }
            m_blank = !m_long && !hadComment && m_line.find_first_not_of(" \t") == std::string::npos;
            return true;
        }
        return false;
    }
};

// Gives a tag the value `value`, its line written anew with it.
void SetTagValue(sPbnTag& tag, std::string const& value)
{
    tag.m_value = value;
    std::string line = "[" + tag.m_name + " \"";
    for (char c : tag.m_value) {
        if (c == '"' || c == '\\') line += '\\';
        line += c;
    }
    tag.m_line = line + "\"]";
}

// A tag value of "#" stands for the value the same tag had in the game before
// (the last game that had the tag). `previous` holds the games before's last
// values and takes this game's; `copies` gets the values copied, by tag.
void CopyValues(sPbnGame& game, std::map<std::string, std::string>& previous,
                std::vector<std::pair<std::size_t, std::string>>& copies)
{
    for (std::size_t i = 0; i < game.m_tags.size(); ++i) {
        sPbnTag& tag = game.m_tags[i];
        if (tag.m_value != "#" || tag.m_name == "?") continue;
        const auto found = previous.find(tag.m_name);
        if (found == previous.end()) continue;
        SetTagValue(tag, found->second);
        copies.emplace_back(i, found->second);
    }
    for (const sPbnTag& tag : game.m_tags)
        if (tag.m_name != "?") previous[tag.m_name] = tag.m_value;
}

using tPbnCopies = std::map<int, std::vector<std::pair<std::size_t, std::string>>>;

// Gives game `index` (from 0) the values its "#" tags copy from the games before.
void CopyInto(sPbnGame& game, tPbnCopies const& copies, int index)
{
    if (const auto copied = copies.find(index); copied != copies.end())
        for (const auto& [place, value] : copied->second) SetTagValue(game.m_tags[place], value);
}

// Game `index` (from 0) of `text`, with the values its "#" tags copy: cut from
// the last start kept at or before it.
void FindGame(std::string const& text, std::vector<sPbnGameStart> const& starts, tPbnCopies const& copies, int index,
              sPbnGame& game)
{
    const auto after = std::upper_bound(starts.begin(), starts.end(), index,
                                        [](int i, sPbnGameStart const& kept) { return i < kept.m_game; });
    sPbnGameStart const& from = *std::prev(after);
    CPbnScanner scanner(text, from);
    sPbnGameStart start;
    for (int i = from.m_game; i <= index; ++i) scanner.mNext(game, start);
    CopyInto(game, copies, index);
}

// The file's text; false when it cannot be read, with the reason in `why`
// where there is more to say than that. Its lines are bounded game by game,
// so a long line costs only the game it stands in.
bool ReadPbnText(std::string const& fileName, std::string& text, std::string& why)
{
    why.clear();
    const eFileRead read = ReadFileWithin(fileName, text, {.m_maxBytes = CPbnFile::kMostFileBytes});
    if (read == eFileRead::TOO_LARGE)
        why = "the file holds more than " + std::to_string(CPbnFile::kMostFileBytes) +
              " bytes, the most the reader takes";
    return read == eFileRead::READ;
}

const char kNoMemory[] = "there is not memory enough to read the file";

// What a pass over the whole text leaves to say of it besides its games.
std::string Notice(CPbnScanner const& scanner)
{
    const std::int32_t line = scanner.mUnclosedComment();
    if (line == 0) return {};
    return "the comment opened with { on line " + std::to_string(line) +
           " is never closed, so the rest of the file is commentary and no game after it is read";
}

std::vector<std::string> Tokens(std::string const& line)
{
    std::vector<std::string> tokens;
    std::istringstream in(line);
    std::string token;
    while (in >> token) tokens.push_back(token);
    return tokens;
}

const char kSeatLetters[] = "NESW";

int SeatOfLetter(std::string const& value)
{
    if (value.size() != 1) return -1;
    switch (std::toupper(static_cast<unsigned char>(value[0]))) {
    case 'N': return NORTH;
    case 'E': return EAST;
    case 'S': return SOUTH;
    case 'W': return WEST;
    default: return -1;
    }
}

std::string Upper(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A token with its annotation suffix ("!", "?", "!?" ...) removed.
std::string WithoutSuffix(std::string token)
{
    while (!token.empty() && (token.back() == '!' || token.back() == '?')) token.pop_back();
    return token;
}

// Note references ("=1="), annotation glyphs ("$1") and bare suffixes carry no call or card.
bool IsAnnotation(std::string const& token)
{
    if (token.size() >= 2 && token.front() == '=' && token.back() == '=') return true;
    if (token.size() >= 2 && token.front() == '$') return true;
    return WithoutSuffix(token).empty();
}

int StrainOfText(std::string const& text)
{
    if (text == "C") return CLUBS;
    if (text == "D") return DIAMONDS;
    if (text == "H") return HEARTS;
    if (text == "S") return SPADES;
    if (text == "NT" || text == "N") return NOTRUMP;
    return -1;
}

// A call token's code, or -1.
int CallOfToken(std::string const& token)
{
    const std::string call = Upper(WithoutSuffix(token));
    if (call == "PASS" || call == "P") return PASS;
    if (call == "X") return DBL;
    if (call == "XX") return REDOUBLE;
    if (call.size() >= 2 && call[0] >= '1' && call[0] <= '7') {
        const int strain = StrainOfText(call.substr(1));
        if (strain >= 0) return BID(call[0] - '0', static_cast<eSuit>(strain));
    }
    return -1;
}

// A card token ("SA", "HT", "D2"), or false.
bool CardOfToken(std::string const& token, sCard& card)
{
    const std::string text = Upper(WithoutSuffix(token));
    if (text.size() != 2) return false;
    const std::string suits = "CDHS";
    const std::string ranks = "23456789TJQKA";
    const std::size_t suit = suits.find(text[0]);
    const std::size_t rank = ranks.find(text[1]);
    if (suit == std::string::npos || rank == std::string::npos) return false;
    card = sCard(static_cast<eSuit>(suit), 1 << rank);
    return true;
}

// The parts of a game read into a record; false with the reason on any fault.
class CPbnGameReader {
public:
    // `place` is the game's place in the file, counted from 1.
    CPbnGameReader(sPbnGame const& game, int place, sDealRecord& record)
        : m_game(game), m_place(place), m_record(record)
    {
    }

    bool mRead(std::string& why)
    {
        if (m_game.m_longLine != 0)
            return mFail(why, "line " + std::to_string(m_game.m_longLine) + " of the file is longer than " +
                                  std::to_string(kMostLineBytes) + " bytes, the most a line may hold");
        if (m_game.m_tooLarge)
            return mFail(why, "the game takes more than " + std::to_string(kMostGameBytes) + " bytes, which no game does");
        m_record.m_numberOfCalls = 0;
        m_record.mStartPlay();
        for (const char* name : {"Board", "Deal", "Dealer", "Vulnerable", "Contract", "Declarer", "Result", "North",
                                 "East", "South", "West", "Auction", "Play"}) {
            int count = 0;
            for (const sPbnTag& tag : m_game.m_tags) count += tag.m_name == name;
            if (count > 1) return mFail(why, std::string("the ") + name + " tag is given twice");
        }
        if (!mFind("Deal")) return mFail(why, mMissing("Deal", "is missing"));
        // The part of a game cut in two that holds the deal must say its own
        // dealer and vulnerability: the board's, or the other part's, may be another deal's.
        if (!m_game.m_cutAt.empty() && (!mFind("Dealer") || !mFind("Vulnerable"))) {
            const char* missing = mFind("Dealer") ? "Vulnerable tag" : mFind("Vulnerable") ? "Dealer tag" : "Dealer and Vulnerable tags";
            return mFail(why, "the game is cut in two where its " + m_game.m_cutAt + " tag comes again, and the part with the Deal tag has no " + missing);
        }

        m_record.m_dealName = BoardLine(m_game, m_place);
        if (!mReadDeal(mFind("Deal")->m_value, why) || !mReadDealer(why) || !mReadVulnerability(why) ||
            !mReadContract(why))
            return false;
        if (const sPbnTag* result = mFind("Result")) {
            const std::string& value = result->m_value;
            const bool digits = !value.empty() && value.size() <= 2 &&
                                value.find_first_not_of("0123456789") == std::string::npos;
            const int tricks = digits ? std::stoi(value) : -1;
            m_record.m_declarerTricks = tricks >= 0 && tricks <= 13 ? tricks : -1;
        }
        const char* seats[4] = {"North", "East", "South", "West"};
        for (int seat = NORTH; seat <= WEST; ++seat)
            if (const sPbnTag* name = mFind(seats[seat])) m_record.m_playerNames[seat] = name->m_value;
        CAuctionTracker auction(m_record.m_dealer);
        if (const sPbnTag* auctionTag = mFind("Auction"))
            if (!mReadAuction(*auctionTag, auction, why)) return false;
        if (!mSettleContract(auction, why)) return false;
        // A deal without a contract has no declarer's tricks.
        if (m_record.m_contract == 0) m_record.m_declarerTricks = -1;
        mReadFootnotes();
        m_record.mStartPlay();
        if (const sPbnTag* play = mFind("Play"))
            if (m_record.m_contract != 0 && !mReadPlay(*play, why)) return false;

        // Every other tag, and a play tag of a passed-out deal, is kept as commentary.
        static const std::vector<std::string> known = {"Event", "Board", "Deal", "Dealer", "Vulnerable",
                                                       "Contract", "Declarer", "Result", "North", "East",
                                                       "South", "West", "Auction", "Play"};
        for (const sPbnTag& tag : m_game.m_tags) {
            const bool isKnown = std::find(known.begin(), known.end(), tag.m_name) != known.end();
            if (isKnown && !(tag.m_name == "Play" && m_record.m_contract == 0)) continue;
            if (std::find(m_footnoteTags.begin(), m_footnoteTags.end(), &tag) != m_footnoteTags.end()) continue;
            if (!m_record.m_commentary.empty()) m_record.m_commentary += "\r\n";
            m_record.m_commentary += tag.m_line;
        }
        return true;
    }

private:
    sPbnGame const& m_game;
    const int m_place;
    sDealRecord& m_record;
    // Note references of the auction: the note's number and the index of the call it follows.
    std::vector<std::pair<std::string, int>> m_callNotes;
    // The Note tags that became footnotes, so they are not kept as commentary too.
    std::vector<const sPbnTag*> m_footnoteTags;

    static bool mFail(std::string& why, std::string const& text)
    {
        why = text;
        return false;
    }

    const sPbnTag* mFind(const char* name) const
    {
        for (const sPbnTag& tag : m_game.m_tags)
            if (tag.m_name == name) return &tag;
        return nullptr;
    }

    // Why a tag is not there: written so that it cannot be read (over two
    // lines, say), or, as `missing` tells, not written at all.
    std::string mMissing(const char* name, std::string const& missing) const
    {
        for (const sPbnTag& tag : m_game.m_tags)
            if (tag.m_name == "?" && tag.m_unreadName == name) return std::string("the ") + name + " tag " + tag.m_fault;
        return std::string("the ") + name + " tag " + missing;
    }

    bool mReadDeal(std::string const& value, std::string& why)
    {
        const std::size_t colon = value.find(':');
        if (colon == std::string::npos || SeatOfLetter(value.substr(0, colon)) < 0)
            return mFail(why, "the deal does not begin with a seat letter and a colon");
        const std::vector<std::string> hands = Tokens(value.substr(colon + 1));
        if (hands.size() != 4) return mFail(why, "the deal does not hold four hands");
        const auto left = std::count(hands.begin(), hands.end(), "-");
        if (left > 0)
            return mFail(why, "the Deal tag gives " + std::to_string(4 - left) + " of the four hands (- for the others)");
        CDeal deal;
        if (!ParsePbnDeal(value, deal)) return mFail(why, "the deal holds a bad character, suit or repeated card");
        if (!deal.mValidFullDeal()) return mFail(why, "the deal does not give 13 cards to each hand");
        static_cast<CDeal&>(m_record) = deal;
        return true;
    }

    // A missing Dealer tag is the auction's first caller, else the board's dealer.
    bool mReadDealer(std::string& why)
    {
        const sPbnTag* tag = mFind("Dealer");
        if (!tag && mFind("Auction")) tag = mFind("Auction");
        if (!tag) {
            const long board = BoardNumber(m_game, m_place);
            if (board == 0) return mFail(why, mMissing("Dealer", "is missing and the board has no number"));
            m_record.m_dealer = mDealerOfDealNumber(board);
            return true;
        }
        const int dealer = SeatOfLetter(tag->m_value);
        if (dealer < 0) return mFail(why, "the dealer is not a seat");
        m_record.m_dealer = static_cast<ePlayer>(dealer);
        return true;
    }

    // A missing Vulnerable tag is the board's vulnerability.
    bool mReadVulnerability(std::string& why)
    {
        if (!mFind("Vulnerable")) {
            const long board = BoardNumber(m_game, m_place);
            if (board == 0) return mFail(why, mMissing("Vulnerable", "is missing and the board has no number"));
            m_record.m_vulnerability = mVulnerabilityOfDealNumber(board);
            return true;
        }
        const std::string& value = mFind("Vulnerable")->m_value;
        bool ns = false;
        bool ew = false;
        if (value == "None" || value == "Love" || value == "-") {
        } else if (value == "NS") {
            ns = true;
        } else if (value == "EW") {
            ew = true;
        } else if (value == "All" || value == "Both") {
            ns = ew = true;
        } else {
            return mFail(why, "the vulnerability is not one of None, NS, EW, All");
        }
        m_record.m_vulnerability[0] = ns;
        m_record.m_vulnerability[1] = ew;
        return true;
    }

    // The Contract and Declarer tags, where the game has them.
    bool mReadContract(std::string& why)
    {
        m_record.m_contract = 0;
        m_record.m_trumpSuit = NO_SUIT;
        m_record.m_doubling = UNDOUBLED;
        m_record.m_declarer = NO_PLAYER;
        const std::string contract = mFind("Contract") ? Upper(mFind("Contract")->m_value) : "";
        if (!contract.empty() && contract != "PASS") {
            if (contract.size() < 2 || contract[0] < '1' || contract[0] > '7') return mFail(why, "the contract is not a bid");
            std::string rest = contract.substr(1);
            int doubling = UNDOUBLED;
            if (rest.size() >= 2 && rest.compare(rest.size() - 2, 2, "XX") == 0) {
                doubling = REDOUBLED;
                rest.resize(rest.size() - 2);
            } else if (!rest.empty() && rest.back() == 'X') {
                doubling = DOUBLED;
                rest.pop_back();
            }
            const int strain = StrainOfText(rest);
            if (strain < 0) return mFail(why, "the contract is not a bid");
            m_record.m_contract = BID(contract[0] - '0', static_cast<eSuit>(strain));
            m_record.m_trumpSuit = static_cast<eSuit>(strain);
            m_record.m_doubling = static_cast<eContractDoubling>(doubling);
        }
        if (!mFind("Declarer")) return true;
        std::string declarer = mFind("Declarer")->m_value;
        if (!declarer.empty() && declarer[0] == '^') declarer.erase(0, 1);
        const int seat = declarer.empty() ? NO_PLAYER : SeatOfLetter(declarer);
        if (seat < 0) return mFail(why, "the declarer is not a seat");
        m_record.m_declarer = static_cast<ePlayer>(seat);
        return true;
    }

    // A missing Contract tag is taken from a complete auction, and so is a
    // missing Declarer tag of a game with a contract (a passed-out game needs
    // none); what the tags give must be what the auction reached. Without
    // Contract tag and calls the deal is still to be bid: it has no contract.
    bool mSettleContract(CAuctionTracker const& auction, std::string& why)
    {
        const bool ended = auction.mEnded();
        if (!mFind("Contract") && auction.mNumberOfCalls() > 0) {
            if (!ended) return mFail(why, mMissing("Contract", "is missing and the auction is not complete"));
            m_record.m_contract = auction.mContract();
            m_record.m_doubling = auction.mDoubling();
            m_record.m_trumpSuit = m_record.m_contract == 0 ? NO_SUIT : static_cast<eSuit>(BID_STRAIN(m_record.m_contract));
        }
        if (!mFind("Declarer") && m_record.m_contract != 0) {
            if (!ended) return mFail(why, mMissing("Declarer", "is missing and the auction is not complete"));
            m_record.m_declarer = auction.mDeclarer();
        }
        if ((m_record.m_declarer == NO_PLAYER) != (m_record.m_contract == 0))
            return mFail(why, "a contract without a declarer, or a declarer without a contract");
        if (ended && (auction.mContract() != m_record.m_contract || auction.mDoubling() != m_record.m_doubling ||
                      auction.mDeclarer() != m_record.m_declarer))
            return mFail(why, "the auction does not end in the contract and declarer given");
        return true;
    }

    // Notes referred to from the auction become footnotes on the calls they
    // follow ("=1=" after a call and a Note tag "1:text"); other notes stay commentary.
    void mReadFootnotes()
    {
        for (const auto& [number, call] : m_callNotes)
            for (const sPbnTag& tag : m_game.m_tags) {
                if (tag.m_name != "Note") continue;
                const std::size_t colon = tag.m_value.find(':');
                if (colon == std::string::npos || tag.m_value.compare(0, colon, number) != 0) continue;
                m_record.m_footnotes.push_back({call, tag.m_value.substr(colon + 1)});
                m_footnoteTags.push_back(&tag);
                break;
            }
    }

    bool mReadAuction(sPbnTag const& tag, CAuctionTracker& auction, std::string& why)
    {
        // The tag names the seat of the first column; the turns before the
        // dealer's first call are filled with "-".
        const int first = SeatOfLetter(tag.m_value);
        if (first < 0) return mFail(why, "the Auction tag does not name the seat of its first column");
        int blanks = (m_record.m_dealer - first + 4) % 4;
        bool stopped = false;
        auto add = [&](int call) {
            if (auction.mNumberOfCalls() >= kMaxCalls) return mFail(why, "the auction has more than 319 calls");
            if (!auction.mAdd(call)) return mFail(why, "an illegal call in the auction");
            m_record.m_calls[auction.mNumberOfCalls() - 1] = call;
            return true;
        };
        // Calls are read across the section's lines as one run of tokens,
        // one token at a time.
        std::istringstream calls(tag.m_section);
        for (std::string token; calls >> token;) {
            if (!stopped && auction.mNumberOfCalls() > 0 && token.size() >= 3 && token.front() == '=' &&
                token.back() == '=')
                m_callNotes.emplace_back(token.substr(1, token.size() - 2), auction.mNumberOfCalls() - 1);
            if (stopped || IsAnnotation(token)) continue;
            if (token == "-") {
                blanks = std::max(blanks - 1, 0);
                continue;
            }
            if (blanks > 0)
                return mFail(why, std::string("the Auction tag starts with ") + kSeatLetters[first] +
                                      " and does not fill the turns before the dealer " +
                                      kSeatLetters[m_record.m_dealer] + " with -");
            if (token == "*") {
                stopped = true;
            } else if (Upper(token) == "AP") {
                if (auction.mEnded()) return mFail(why, "an illegal call in the auction");
                for (int n = auction.mPassesToEnd(); n > 0; --n)
                    if (!add(PASS)) return false;
            } else {
                const int call = CallOfToken(token);
                if (call < 0) return mFail(why, "the auction holds " + token + ", which is not a call");
                if (!add(call)) return false;
            }
        }
        m_record.m_numberOfCalls = auction.mNumberOfCalls();
        return true;
    }

    bool mReadPlay(sPbnTag const& tag, std::string& why)
    {
        const int firstColumn = SeatOfLetter(tag.m_value);
        if (firstColumn < 0) return mFail(why, "the play does not name the seat of its first column");
        CDeal remaining = m_record;
        bool ended = false;
        for (std::size_t start = 0, end; start < tag.m_section.size(); start = end + 1) {
            end = std::min(tag.m_section.find('\n', start), tag.m_section.size());
            std::istringstream line(tag.m_section.substr(start, end - start));
            std::vector<std::string> columns;
            bool stop = false;
            for (std::string token; line >> token;) {
                if (IsAnnotation(token)) continue;
                if (token == "*") {
                    stop = true;
                    break;
                }
                sCard card;
                if (token != "-" && !CardOfToken(token, card))
                    return mFail(why, "the play holds " + token + ", which is not a card");
                if (columns.size() == 4) return mFail(why, "a play line holds more than four cards");
                columns.push_back(token);
            }
            if (!columns.empty()) {
                if (columns.size() < 4 && !stop) return mFail(why, "a play line holds fewer than four cards");
                columns.resize(4, "-");
                bool missing = false;
                for (int l = 0; l < 4; ++l) {
                    const int seat = (m_record.m_trickLeaders[m_record.m_currentTrick] + l) % 4;
                    const std::string& token = columns[static_cast<std::size_t>((seat - firstColumn + 4) % 4)];
                    sCard card;
                    if (!CardOfToken(token, card)) {
                        missing = true;
                        continue;
                    }
                    if (missing || ended || m_record.m_currentTrick >= 13)
                        return mFail(why, "a card is played after the play has stopped");
                    if (!(remaining.m_hands[seat].m_holdings[card.suit] & card.rank))
                        return mFail(why, "a card is played by a seat that does not hold it");
                    if (!m_record.mPlayCard(remaining, card)) return mFail(why, "a revoke in the play");
                }
                ended = ended || missing;
            }
            if (stop) break;
        }
        return true;
    }
};

// One game, at its place in the file from 1, into a fresh record: 0, or 4 with the reason.
int ReadGame(sPbnGame const& game, int place, sDealRecord& record, std::string& why)
{
    try {
        if (!CPbnGameReader(game, place, record).mRead(why)) return DEAL_RECORD_BAD_DATA;
    } catch (...) {
        why = "the game cannot be read";
        return DEAL_RECORD_BAD_DATA;
    }
    why.clear();
    return DEAL_RECORD_OK;
}

}  // namespace

bool CPbnFile::mOpen(std::string const& fileName, std::string& why)
{
    auto clear = [this] {
        m_text = std::string();
        m_starts = {};
        m_numberOfGames = 0;
        m_copies.clear();
        m_notice.clear();
    };
    clear();
    // A file the memory cannot hold is refused like one that cannot be read.
    try {
        if (!ReadPbnText(fileName, m_text, why)) return false;
        CPbnScanner scanner(m_text, {});
        sPbnGame game;
        sPbnGameStart start;
        std::map<std::string, std::string> previous;
        while (scanner.mNext(game, start)) {
            const int index = m_numberOfGames++;
            std::vector<std::pair<std::size_t, std::string>> copies;
            CopyValues(game, previous, copies);
            if (!copies.empty()) m_copies[index] = std::move(copies);
            // A game is found from the start kept before it: the starts kept
            // are few where the games are small, and the games are cut again
            // from there.
            if (m_starts.empty() || start.m_line - m_starts.back().m_line >= kStartSpacing) {
                start.m_game = index;
                m_starts.push_back(start);
            }
        }
        m_starts.shrink_to_fit();
        m_notice = Notice(scanner);
    } catch (std::bad_alloc const&) {
        clear();
        why = kNoMemory;
        return false;
    }
    return true;
}

int CPbnFile::mReadGame(int index, sDealRecord& record, std::string& why) const
{
    if (index < 0 || index >= mNumberOfGames()) {
        why = "the file has no such game";
        return DEAL_RECORD_NO_SUCH_DEAL;
    }
    try {
        sPbnGame game;
        FindGame(m_text, m_starts, m_copies, index, game);
        sDealRecord read;
        const int result = ReadGame(game, index + 1, read, why);
        if (result == DEAL_RECORD_OK) record = read;
        return result;
    } catch (std::bad_alloc const&) {
        why = "the game cannot be read: there is not memory enough";
        return DEAL_RECORD_BAD_DATA;
    }
}

std::vector<std::string> CPbnFile::mNames() const
{
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(m_numberOfGames));
    CPbnScanner scanner(m_text, {});
    sPbnGame game;
    sPbnGameStart start;
    for (int index = 0; index < m_numberOfGames && scanner.mNext(game, start); ++index) {
        CopyInto(game, m_copies, index);
        names.push_back(BoardLine(game, index + 1));
    }
    return names;
}

int CPbnFile::uReadAll(std::string const& fileName, sDealRecord::tPbnGameTaker const& take, std::string& why)
{
    // A file the memory cannot hold is refused like one that cannot be read;
    // the games taken before stay taken.
    try {
        std::string text;
        if (!ReadPbnText(fileName, text, why)) return DEAL_RECORD_CANNOT_OPEN;
        CPbnScanner scanner(text, {});
        sPbnGame game;
        sPbnGameStart start;
        std::map<std::string, std::string> previous;
        std::vector<std::pair<std::size_t, std::string>> copies;
        for (int index = 0; scanner.mNext(game, start); ++index) {
            copies.clear();
            CopyValues(game, previous, copies);
            sDealRecord record;
            std::string refusal;
            const int result = ReadGame(game, index + 1, record, refusal);
            take(index, result, refusal, record);
        }
        why = Notice(scanner);
    } catch (std::bad_alloc const&) {
        why = kNoMemory;
        return DEAL_RECORD_CANNOT_OPEN;
    }
    return DEAL_RECORD_OK;
}

int sDealRecord::mNumDealsInPBN1Point0ExportFile(std::string const& fileName)
{
    CPbnFile file;
    if (!file.mOpen(fileName)) return -1;
    return file.mNumberOfGames();
}

int sDealRecord::mVectorOfTitlesFromPBN1Point0ExportFile(std::string const& fileName, std::vector<std::string>& names,
                                                         std::vector<std::string>& descriptions)
{
    CPbnFile file;
    if (!file.mOpen(fileName)) return DEAL_RECORD_CANNOT_OPEN;
    names = file.mNames();
    descriptions.assign(names.size(), std::string());
    return DEAL_RECORD_OK;
}

int sDealRecord::mReadFromPBN1Point0ExportFile(std::string const& fileName, int const& index)
{
    std::string why;
    return mReadFromPBN1Point0ExportFile(fileName, index, why);
}

int sDealRecord::mReadFromPBN1Point0ExportFile(std::string const& fileName, int const& index, std::string& why)
{
    CPbnFile file;
    std::string reason;
    if (!file.mOpen(fileName, reason)) {
        why = "the file cannot be opened" + (reason.empty() ? "" : ": " + reason);
        return DEAL_RECORD_CANNOT_OPEN;
    }
    return file.mReadGame(index, *this, why);
}

int sDealRecord::mReadAllFromPBN1Point0ExportFile(std::string const& fileName, tPbnGameTaker const& take)
{
    std::string why;
    return CPbnFile::uReadAll(fileName, take, why);
}

int sDealRecord::mReadAllFromPBN1Point0ExportFile(std::string const& fileName, tPbnGameTaker const& take,
                                                  std::string& why)
{
    return CPbnFile::uReadAll(fileName, take, why);
}
