// Reading games of PBN files into deal records. A file is cut into games at
// empty lines (and where a game's Event or Board tag comes again); comments,
// escape lines, a byte-order mark and CR LF line ends are taken care of
// before the games are read. Tags may come in any order. A game is imported
// whole or not at all: the deal, auction and play are checked as the deal
// library checks them, so every imported game can be stored and read back.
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
#include <sstream>

#include "engine/model/deal_text.h"
#include "engine/model/file_reading.h"
#include "engine/model/vector_of_digits.h"
#include "engine/scoring/auction_tracker.h"
#include "engine/scoring/deal_record.h"

namespace {

struct sPbnTag {
    std::string m_name;
    std::string m_value;
    // The tag as it stands in the file, "[Name "value"]".
    std::string m_line;
    // The lines that follow the tag up to the next tag (auction and play).
    std::vector<std::string> m_section;
};

using tPbnGame = std::vector<sPbnTag>;

struct sPbnLine {
    std::string m_text;
    // Empty in the file; a line that held only a comment does not end a game.
    bool m_blank = false;
};

// The file's lines without comments and escape lines.
std::vector<sPbnLine> SplitLines(std::string text)
{
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    std::vector<sPbnLine> lines;
    bool inBrace = false;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string raw = text.substr(at, end - at);
        at = end + 1;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        if (!inBrace && !raw.empty() && raw[0] == '%') continue;

        sPbnLine line;
        bool hadComment = inBrace;
        bool inTag = false;
        bool inQuote = false;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            const char c = raw[i];
            if (inBrace) {
                if (c == '}') inBrace = false;
                continue;
            }
            if (inQuote) {
                line.m_text += c;
                if (c == '\\' && i + 1 < raw.size())
                    line.m_text += raw[++i];
                else if (c == '"')
                    inQuote = false;
                continue;
            }
            if (c == '{') {
                inBrace = hadComment = true;
                continue;
            }
            if (c == ';') {
                hadComment = true;
                break;
            }
            if (c == '[') inTag = true;
            if (c == ']') inTag = false;
            if (c == '"' && inTag) inQuote = true;
            line.m_text += c;
        }
        line.m_blank = !hadComment && line.m_text.find_first_not_of(" \t") == std::string::npos;
        lines.push_back(line);
    }
    return lines;
}

// Reads one tag at `at` (a "["); false when the line holds no well-formed tag there.
bool ReadTag(std::string const& line, std::size_t& at, sPbnTag& tag)
{
    const std::size_t start = at;
    ++at;
    while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
    while (at < line.size() && (std::isalnum(static_cast<unsigned char>(line[at])) || line[at] == '_')) tag.m_name += line[at++];
    while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
    if (tag.m_name.empty() || at >= line.size() || line[at] != '"') return false;
    ++at;
    while (at < line.size() && line[at] != '"') {
        if (line[at] == '\\' && at + 1 < line.size()) ++at;
        tag.m_value += line[at++];
    }
    if (at >= line.size()) return false;
    ++at;
    while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
    if (at >= line.size() || line[at] != ']') return false;
    ++at;
    tag.m_line = line.substr(start, at - start);
    return true;
}

const sPbnTag* FindTag(tPbnGame const& game, std::string const& name)
{
    for (const sPbnTag& tag : game)
        if (tag.m_name == name) return &tag;
    return nullptr;
}

bool HasTag(tPbnGame const& game, std::string const& name) { return FindTag(game, name) != nullptr; }

// The game's name in the deal list: its Board tag as it stands, or one made
// from its place in the file (counted from 1) when it has none.
std::string BoardLine(tPbnGame const& game, int place)
{
    if (const sPbnTag* board = FindTag(game, "Board")) return board->m_line;
    return "[Board \"" + std::to_string(place) + "\"]";
}

// The board number that gives a missing dealer and vulnerability: the Board
// tag's value when it is a whole number from 1, the game's place without the
// tag, 0 when the tag holds something else.
long BoardNumber(tPbnGame const& game, int place)
{
    const sPbnTag* board = FindTag(game, "Board");
    if (!board) return place;
    const std::string& value = board->m_value;
    if (value.empty() || value.size() > 9 || value.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stol(value);
}

// The games of a file, in file order; each has at least one tag.
std::vector<tPbnGame> SplitGames(std::string const& text)
{
    std::vector<tPbnGame> games;
    tPbnGame game;
    auto endGame = [&]() {
        if (!game.empty()) games.push_back(game);
        game.clear();
    };
    for (const sPbnLine& line : SplitLines(text)) {
        if (line.m_blank) {
            endGame();
            continue;
        }
        const std::string& s = line.m_text;
        std::size_t at = s.find_first_not_of(" \t");
        if (at == std::string::npos) continue;
        if (s[at] != '[') {
            if (!game.empty()) game.back().m_section.push_back(s);
            continue;
        }
        while (at < s.size() && s[at] == '[') {
            sPbnTag tag;
            if (!ReadTag(s, at, tag)) {
                // Not a tag this reader understands: kept as a line of commentary.
                tag.m_name = "?";
                tag.m_line = s.substr(s.find_first_not_of(" \t"));
                at = s.size();
            } else if ((tag.m_name == "Event" || tag.m_name == "Board") && HasTag(game, tag.m_name)) {
                endGame();
            }
            game.push_back(tag);
            at = s.find_first_not_of(" \t", at);
            if (at == std::string::npos) at = s.size();
        }
        if (at < s.size()) game.back().m_section.push_back(s.substr(at));
    }
    endGame();
    return games;
}

// A tag value of "#" stands for the value the same tag had in the game before
// (the last game that had the tag); the tag's line is written anew with it.
void ExpandCopiedValues(std::vector<tPbnGame>& games)
{
    std::map<std::string, std::string> previous;
    for (tPbnGame& game : games) {
        for (sPbnTag& tag : game) {
            if (tag.m_value != "#" || tag.m_name == "?") continue;
            const auto found = previous.find(tag.m_name);
            if (found == previous.end()) continue;
            tag.m_value = found->second;
            std::string line = "[" + tag.m_name + " \"";
            for (char c : tag.m_value) {
                if (c == '"' || c == '\\') line += '\\';
                line += c;
            }
            tag.m_line = line + "\"]";
        }
        for (const sPbnTag& tag : game)
            if (tag.m_name != "?") previous[tag.m_name] = tag.m_value;
    }
}

bool ReadGames(std::string const& fileName, std::vector<tPbnGame>& games)
{
    // Exporters keep lines short; commentary may run long, but not to a megabyte.
    std::string text;
    if (!ReadWholeFile(fileName, text, {.m_maxLineLength = std::size_t(1) << 20})) return false;
    games = SplitGames(text);
    ExpandCopiedValues(games);
    return true;
}

std::vector<std::string> Tokens(std::string const& line)
{
    std::vector<std::string> tokens;
    std::istringstream in(line);
    std::string token;
    while (in >> token) tokens.push_back(token);
    return tokens;
}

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
    CPbnGameReader(tPbnGame const& game, int place, sDealRecord& record)
        : m_game(game), m_place(place), m_record(record)
    {
    }

    bool mRead(std::string& why)
    {
        m_record.m_numberOfCalls = 0;
        m_record.mStartPlay();
        for (const char* name : {"Board", "Deal", "Dealer", "Vulnerable", "Contract", "Declarer", "Result", "North",
                                 "East", "South", "West", "Auction", "Play"}) {
            int count = 0;
            for (const sPbnTag& tag : m_game) count += tag.m_name == name;
            if (count > 1) return mFail(why, std::string("the ") + name + " tag is given twice");
        }
        if (!mFind("Deal")) return mFail(why, "the Deal tag is missing");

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
        for (const sPbnTag& tag : m_game) {
            const bool isKnown = std::find(known.begin(), known.end(), tag.m_name) != known.end();
            if (isKnown && !(tag.m_name == "Play" && m_record.m_contract == 0)) continue;
            if (std::find(m_footnoteTags.begin(), m_footnoteTags.end(), &tag) != m_footnoteTags.end()) continue;
            if (!m_record.m_commentary.empty()) m_record.m_commentary += "\r\n";
            m_record.m_commentary += tag.m_line;
        }
        return true;
    }

private:
    tPbnGame const& m_game;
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
        for (const sPbnTag& tag : m_game)
            if (tag.m_name == name) return &tag;
        return nullptr;
    }

    bool mReadDeal(std::string const& value, std::string& why)
    {
        const std::size_t colon = value.find(':');
        if (colon == std::string::npos || SeatOfLetter(value.substr(0, colon)) < 0)
            return mFail(why, "the deal does not begin with a seat letter and a colon");
        if (Tokens(value.substr(colon + 1)).size() != 4) return mFail(why, "the deal does not hold four hands");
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
            if (board == 0) return mFail(why, "the Dealer tag is missing and the board has no number");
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
            if (board == 0) return mFail(why, "the Vulnerable tag is missing and the board has no number");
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
            if (!ended) return mFail(why, "the Contract tag is missing and the auction is not complete");
            m_record.m_contract = auction.mContract();
            m_record.m_doubling = auction.mDoubling();
            m_record.m_trumpSuit = m_record.m_contract == 0 ? NO_SUIT : static_cast<eSuit>(BID_STRAIN(m_record.m_contract));
        }
        if (!mFind("Declarer") && m_record.m_contract != 0) {
            if (!ended) return mFail(why, "the Declarer tag is missing and the auction is not complete");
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
            for (const sPbnTag& tag : m_game) {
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
        if (SeatOfLetter(tag.m_value) != m_record.m_dealer) return mFail(why, "the auction does not start with the dealer");
        bool stopped = false;
        auto add = [&](int call) {
            if (auction.mNumberOfCalls() >= kMaxCalls) return mFail(why, "the auction has more than 319 calls");
            if (!auction.mAdd(call)) return mFail(why, "an illegal call in the auction");
            m_record.m_calls[auction.mNumberOfCalls() - 1] = call;
            return true;
        };
        for (const std::string& line : tag.m_section)
            for (const std::string& token : Tokens(line)) {
                if (!stopped && auction.mNumberOfCalls() > 0 && token.size() >= 3 && token.front() == '=' &&
                    token.back() == '=')
                    m_callNotes.emplace_back(token.substr(1, token.size() - 2), auction.mNumberOfCalls() - 1);
                if (stopped || IsAnnotation(token) || token == "-") continue;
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
        for (const std::string& line : tag.m_section) {
            std::vector<std::string> columns;
            bool stop = false;
            for (const std::string& token : Tokens(line)) {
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
int ReadGame(tPbnGame const& game, int place, sDealRecord& record, std::string& why)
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

int sDealRecord::mNumDealsInPBN1Point0ExportFile(std::string const& fileName)
{
    std::vector<tPbnGame> games;
    if (!ReadGames(fileName, games)) return -1;
    return static_cast<int>(games.size());
}

int sDealRecord::mVectorOfTitlesFromPBN1Point0ExportFile(std::string const& fileName, std::vector<std::string>& names,
                                                         std::vector<std::string>& descriptions)
{
    std::vector<tPbnGame> games;
    if (!ReadGames(fileName, games)) return DEAL_RECORD_CANNOT_OPEN;
    names.clear();
    descriptions.clear();
    for (std::size_t i = 0; i < games.size(); ++i) {
        names.push_back(BoardLine(games[i], static_cast<int>(i) + 1));
        descriptions.emplace_back();
    }
    return DEAL_RECORD_OK;
}

int sDealRecord::mReadFromPBN1Point0ExportFile(std::string const& fileName, int const& index)
{
    std::string why;
    return mReadFromPBN1Point0ExportFile(fileName, index, why);
}

int sDealRecord::mReadFromPBN1Point0ExportFile(std::string const& fileName, int const& index, std::string& why)
{
    std::vector<tPbnGame> games;
    if (!ReadGames(fileName, games)) {
        why = "the file cannot be opened";
        return DEAL_RECORD_CANNOT_OPEN;
    }
    if (index < 0 || index >= static_cast<int>(games.size())) {
        why = "the file has no such game";
        return DEAL_RECORD_NO_SUCH_DEAL;
    }
    sDealRecord record;
    const int result = ReadGame(games[static_cast<std::size_t>(index)], index + 1, record, why);
    if (result == DEAL_RECORD_OK) *this = record;
    return result;
}

int sDealRecord::mReadAllFromPBN1Point0ExportFile(std::string const& fileName, tPbnGameTaker const& take)
{
    std::vector<tPbnGame> games;
    if (!ReadGames(fileName, games)) return DEAL_RECORD_CANNOT_OPEN;
    for (std::size_t i = 0; i < games.size(); ++i) {
        sDealRecord record;
        std::string why;
        const int result = ReadGame(games[i], static_cast<int>(i) + 1, record, why);
        take(static_cast<int>(i), result, why, record);
    }
    return DEAL_RECORD_OK;
}
