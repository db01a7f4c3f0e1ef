#include "engine/scoring/bridge_match.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include <sys/stat.h>

#include "engine/model/file_reading.h"
#include "engine/model/file_replacement.h"
#include "engine/scoring/duplicate_score.h"

namespace {

// One line of the file, without its line feed; false at the end of the file
// or for a line without its line feed.
bool ReadLine(std::istream& in, std::string& line) {
    line.clear();
    char c = 0;
    while (in.get(c)) {
        if (c == '\n') return true;
        line.push_back(c);
    }
    return false;
}

bool ParseInt(std::string const& text, long long& value) {
    char const* first = text.data();
    char const* last = first + text.size();
    auto const [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last;
}

// The companion's digest that ties it to its match file (FNV-1a, 64 bits).
uint64_t Digest(std::string const& bytes) {
    uint64_t digest = 14695981039346656037ull;
    for (char c : bytes) {
        digest ^= static_cast<unsigned char>(c);
        digest *= 1099511628211ull;
    }
    return digest;
}

std::string DigestLine(uint64_t digest) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
    return std::string(CBridgeMatch::kCompanionDigestTag) + hex;
}

// The digest a match file's last line names, or false for a line that names none.
bool ParseDigestLine(std::string const& line, uint64_t& digest) {
    std::string const tag = CBridgeMatch::kCompanionDigestTag;
    if (line.size() != tag.size() + 16 || line.compare(0, tag.size(), tag) != 0) return false;
    char const* first = line.data() + tag.size();
    auto const [end, error] = std::from_chars(first, line.data() + line.size(), digest, 16);
    return error == std::errc() && end == line.data() + line.size();
}

// A whole regular file within the bound (the reader refuses a pipe or a
// device without opening it for good: waiting on one may never end).
eFileRead ReadRegularFile(std::string const& path, std::string& bytes, std::size_t maxBytes) {
    return ReadFileWithin(path, bytes, sFileBounds{.m_maxBytes = maxBytes});
}

// True where nothing stands at the path or a regular file itself does (not a
// link): what the save may put its kept companion over, or remove.
bool MayReplace(std::string const& path) { return KindOfPathItself(path) != ePathKind::OTHER; }

// A line that ends a name or the closing line: no line breaks inside.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

}  // namespace

CBridgeMatch::CBridgeMatch(int const& numBoards, long const& startDealNumber, std::string const& startNewDealNumberDigits,
                           bool const& batchReplay, eMatchScoringType const& scoringType, std::string const& firstPlayerName) {
    m_info.m_numBoards = numBoards;
    m_info.m_startDealNumber = startDealNumber;
    m_info.m_startNewDealNumber = CVectorOfDigits(startNewDealNumberDigits);
    m_info.m_batchReplay = batchReplay;
    m_info.m_scoringType = scoringType;
    mAddPlayer(firstPlayerName);
}

void CBridgeMatch::mAddPlayer(std::string const& name) {
    sMatchPlayerInfo player;
    player.m_name = name;
    m_info.m_players.push_back(std::move(player));
    ++m_info.m_numPlayers;
}

void CBridgeMatch::mRemoveLastPlayer() {
    if (m_info.m_players.empty()) return;
    m_info.m_players.pop_back();
    --m_info.m_numPlayers;
}

void CBridgeMatch::uBoardNumbers(long start, CVectorOfDigits const& newStart, int board, long& number,
                                 CVectorOfDigits& newNumber) {
    // The 32-bit numbers run from 1 to 2147483647, then begin again at 1.
    constexpr std::int64_t kLargest = 2147483647;
    if (start > 0) {
        number = static_cast<long>((static_cast<std::int64_t>(start) - 1 + board) % kLargest + 1);
        newNumber = CVectorOfDigits();
        return;
    }
    number = 0;
    newNumber = newStart;
    newNumber.mAdd(board);
}

void CBridgeMatch::mStoreDealRecord(sDealRecord record, int const& score) {
    if (m_info.m_players.empty()) return;
    record.m_partScore[NORTH_SOUTH] = 0;
    record.m_partScore[EAST_WEST] = 0;
    record.m_lastCriticalTrick = 0;
    record.m_dealName = kRecordTitle;
    record.m_description = kRecordTitle;
    sMatchPlayerInfo& player = m_info.m_players.back();
    player.m_boardScores.push_back(score);
    player.m_dealRecords.push_back(std::move(record));
    ++player.m_boardsPlayed;
}

bool CBridgeMatch::mCurrentPlayerDone() const {
    return !m_info.m_players.empty() && m_info.m_players.back().m_boardsPlayed >= m_info.m_numBoards;
}

bool CBridgeMatch::mComputerHasPlayed() const {
    for (sMatchPlayerInfo const& player : m_info.m_players) {
        if (player.m_name == kComputerName) return true;
    }
    return false;
}

std::string CBridgeMatch::uCutUtf8(std::string const& text, std::size_t n) {
    if (text.size() <= n) return text;
    std::size_t end = n;
    // Back over continuation bytes to the start of the character that does not fit.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

std::string CBridgeMatch::uMatchFilePath(std::string const& path) {
    std::string target;
    struct stat status;
    LookAtPath(path, target, status);
    return target;
}

int CBridgeMatch::mLoadMatchInfo(std::string const& path) {
    // Not while another program saves the match: the lock is the one of the
    // match file's folder, whatever path reaches it.
    std::string const matchFile = uMatchFilePath(path);
    CSaveLock const lock(matchFile, true);
    if (lock.mBusy()) return MATCH_FILE_FOLDER_BUSY;
    std::string companionPath;
    return mLoadMatchInfo(matchFile, path, companionPath);
}

int CBridgeMatch::mLoadMatchInfo(std::string const& matchFile, std::string const& path, std::string& companionPath) {
    std::string bytes;
    switch (ReadRegularFile(matchFile, bytes, kMaxFileBytes)) {
        case eFileRead::READ: break;
        case eFileRead::TOO_LARGE: return MATCH_FILE_TOO_LARGE;
        default: return MATCH_FILE_CANNOT_OPEN;
    }
    std::istringstream in(std::move(bytes));
    std::string line;
    long long value = 0;
    ReadLine(in, line);
    if (!ParseInt(line, value) || value != kVersion) return MATCH_FILE_BAD_VERSION;
    int code = MATCH_FILE_OK;
    // The next line: MATCH_FILE_TRUNCATED at the end, MATCH_FILE_BAD_VALUE when too long.
    auto next = [&](std::string& text) {
        if (!ReadLine(in, text)) {
            code = MATCH_FILE_TRUNCATED;
            return false;
        }
        if (text.size() > kMaxLineBytes) {
            code = MATCH_FILE_BAD_VALUE;
            return false;
        }
        return true;
    };
    auto nextInt = [&](long long low, long long high, long long& number) {
        if (!next(line)) return false;
        if (!ParseInt(line, number) || number < low || number > high) {
            code = MATCH_FILE_BAD_VALUE;
            return false;
        }
        return true;
    };
    long long boards = 0;
    long long players = 0;
    long long start = 0;
    long long batch = 0;
    long long scoring = 0;
    if (!nextInt(1, kMaxBoards, boards)) return code;
    m_info.m_numBoards = static_cast<int>(boards);
    if (!nextInt(1, kMaxPlayers, players)) return code;
    m_info.m_numPlayers = static_cast<int>(players);
    if (!nextInt(INT32_MIN, INT32_MAX, start)) return code;
    m_info.m_startDealNumber = static_cast<long>(start);
    if (!next(line)) return code;
    m_info.m_startNewDealNumber = CVectorOfDigits(line);
    if (!nextInt(INT32_MIN, INT32_MAX, batch)) return code;
    m_info.m_batchReplay = batch != 0;
    if (!nextInt(MATCH_SCORING_IMPS, MATCH_SCORING_TOTAL_POINTS, scoring)) return code;
    m_info.m_scoringType = static_cast<eMatchScoringType>(scoring);

    // The players' lines first, their records once the match file's last
    // line has chosen the companion.
    for (int i = 0; i < m_info.m_numPlayers; ++i) {
        sMatchPlayerInfo player;
        if (!next(player.m_name)) return code;
        long long played = 0;
        if (!nextInt(boards, boards, played)) return code;
        player.m_boardsPlayed = static_cast<int>(played);
        for (int j = 0; j < m_info.m_numBoards; ++j) {
            long long score = 0;
            if (!nextInt(-kMaxScore, kMaxScore, score)) return code;
            player.m_boardScores.push_back(static_cast<int>(score));
        }
        m_info.m_players.push_back(std::move(player));
    }
    std::string comment;
    if (!next(comment)) return code;
    // The digest line; a file without one (or with a line after the closing
    // line that names no digest) reads as match files always did.
    uint64_t digest = 0;
    bool digested = false;
    if (in.peek() != std::char_traits<char>::eof()) {
        if (!ReadLine(in, line)) return MATCH_FILE_TRUNCATED;
        digested = ParseDigestLine(line, digest);
    }

    // The companion of this match file: with a digest the file that has it,
    // the new companion or the one a save cut short kept; without one the
    // kept companion when a save was cut short, else the companion. Last, for
    // a match reached through a link, the companion beside the link, where
    // saves put it before they followed the link.
    std::string companion;
    bool companionTooLarge = false;
    companionPath.clear();
    std::vector<std::string> candidates = {digested ? uCompanionPath(matchFile) : uPreviousCompanionPath(matchFile),
                                           digested ? uPreviousCompanionPath(matchFile) : uCompanionPath(matchFile)};
    if (uCompanionPath(path) != uCompanionPath(matchFile)) candidates.push_back(uCompanionPath(path));
    for (std::string const& candidate : candidates) {
        std::string bytes;
        eFileRead const read = ReadRegularFile(candidate, bytes, kMaxCompanionBytes);
        companionTooLarge = companionTooLarge || read == eFileRead::TOO_LARGE;
        if (read != eFileRead::READ || (digested && Digest(bytes) != digest)) continue;
        companion = std::move(bytes);
        companionPath = candidate;
        break;
    }
    // Only players whose records were read are kept.
    if (companionPath.empty()) {
        m_info.m_players.clear();
        return companionTooLarge ? MATCH_FILE_COMPANION_TOO_LARGE : MATCH_FILE_BAD_COMPANION;
    }
    bool const companionRead = companion.size() >= static_cast<std::size_t>(sDealRecord::kSignatureSize) &&
                               ((companion[0] == 1 && companion[1] == 4) || (companion[0] == 0 && companion[1] == 0));
    auto record = [&](long long index, sDealRecord& into) {
        std::size_t const at = sDealRecord::kSignatureSize + static_cast<std::size_t>(index) * sDealRecord::kRecordSize;
        if (!companionRead || at + sDealRecord::kRecordSize > companion.size()) return false;
        return into.mDecode(companion.substr(at, sDealRecord::kRecordSize)) == DEAL_RECORD_OK;
    };
    for (int i = 0; i < m_info.m_numPlayers; ++i) {
        sMatchPlayerInfo& player = m_info.m_players[static_cast<std::size_t>(i)];
        for (int j = 0; j < m_info.m_numBoards; ++j) {
            sDealRecord deal;
            if (!record(static_cast<long long>(i) * boards + j, deal)) {
                m_info.m_players.resize(static_cast<std::size_t>(i));
                return MATCH_FILE_BAD_COMPANION;
            }
            player.m_dealRecords.push_back(std::move(deal));
        }
    }
    m_info.m_comment = std::move(comment);
    return MATCH_FILE_OK;
}

int CBridgeMatch::mSaveMatchInfo(std::string const& path) const {
    // Saved, it would never load again: the old files stay.
    if (m_info.m_numPlayers < 1 || m_info.m_numPlayers > kMaxPlayers) return MATCH_FILE_BAD_VALUE;
    std::string companion(reinterpret_cast<char const*>("\x01\x04"), sDealRecord::kSignatureSize);
    for (sMatchPlayerInfo const& player : m_info.m_players) {
        for (sDealRecord const& record : player.m_dealRecords) {
            std::string bytes;
            if (!record.mEncode(bytes)) return MATCH_FILE_CANNOT_WRITE;
            companion += bytes;
        }
    }
    auto passed = [](eSaveStep step) { return m_saveStepPassed == nullptr || m_saveStepPassed(step); };

    // The match is saved where its match file is: a link there is followed
    // once, and the companion, the kept companion and the lock are those
    // beside the file it leads to. Both files are written through where they
    // are links, and neither is replaced where the user may not write it.
    // One save of a match at a time in its folder: a second program's save
    // waits for this one (for the longest wait at most; then it is refused).
    std::string const matchFile = uMatchFilePath(path);
    std::string const companionPath = uCompanionPath(matchFile);
    std::string const previousPath = uPreviousCompanionPath(matchFile);
    if (!MayReplaceFile(matchFile) || !MayReplaceFile(companionPath)) return MATCH_FILE_CANNOT_WRITE;
    CSaveLock const lock(matchFile);
    if (lock.mBusy()) return MATCH_FILE_FOLDER_BUSY;
    // The saved pair's companion is kept aside first, wherever it is (a save
    // cut short may have kept it already, or it may stand beside a link):
    // until the new match file is in place, the old one reads with it. The kept companion is a copy of the
    // companion with its permissions, so the companion itself (a link
    // included) stays where it is; only a regular file is ever written over
    // or removed at the kept companion's place.
    if (!MayReplace(previousPath)) return MATCH_FILE_CANNOT_WRITE;
    {
        CBridgeMatch saved;
        std::string savedCompanion;
        if (saved.mLoadMatchInfo(matchFile, path, savedCompanion) == MATCH_FILE_OK && savedCompanion != previousPath) {
            std::string kept;
            if (ReadRegularFile(savedCompanion, kept, kMaxCompanionBytes) != eFileRead::READ) return MATCH_FILE_CANNOT_WRITE;
            bool const keptAside = WriteFileReplacing(
                previousPath,
                [&](std::ostream& out) {
                    out.write(kept.data(), static_cast<std::streamsize>(kept.size()));
                    return static_cast<bool>(out);
                },
                savedCompanion);
            if (!keptAside) return MATCH_FILE_CANNOT_WRITE;
        }
    }
    if (!passed(SAVE_KEPT_PREVIOUS)) return MATCH_FILE_CANNOT_WRITE;
    bool const companionWritten = WriteFileReplacing(companionPath, [&](std::ostream& out) {
        out.write(companion.data(), static_cast<std::streamsize>(companion.size()));
        return static_cast<bool>(out);
    });
    if (!companionWritten || !passed(SAVE_WROTE_COMPANION)) return MATCH_FILE_CANNOT_WRITE;
    bool const written = WriteFileReplacing(matchFile, [&](std::ostream& out) {
        out << kVersion << '\n'
            << m_info.m_numBoards << '\n'
            << m_info.m_numPlayers << '\n'
            << m_info.m_startDealNumber << '\n'
            << m_info.m_startNewDealNumber.mGetString() << '\n'
            << (m_info.m_batchReplay ? 1 : 0) << '\n'
            << static_cast<int>(m_info.m_scoringType) << '\n';
        for (sMatchPlayerInfo const& player : m_info.m_players) {
            out << uCutUtf8(OneLine(player.m_name), kNameBytes) << '\n' << player.m_boardsPlayed << '\n';
            for (int score : player.m_boardScores) out << score << '\n';
        }
        out << uCutUtf8(OneLine(m_info.m_comment), kCommentBytes) << '\n' << DigestLine(Digest(companion)) << '\n';
        return static_cast<bool>(out);
    });
    if (!written || !passed(SAVE_WROTE_MATCH)) return MATCH_FILE_CANNOT_WRITE;
    // The new pair is whole: the kept companion is no longer needed.
    std::error_code error;
    if (MayReplace(previousPath)) std::filesystem::remove(previousPath, error);
    return MATCH_FILE_OK;
}

sMatchBoardComparison CBridgeMatch::mCompareBoard(int const& left, int const& right, int const& board) const {
    sMatchBoardComparison result;
    auto const& players = m_info.m_players;
    if (left < 0 || right < 0 || left >= static_cast<int>(players.size()) || right >= static_cast<int>(players.size()) ||
        board < 0 || board >= players[right].m_boardsPlayed || board >= players[left].m_boardsPlayed) {
        return result;
    }
    result.compared = true;
    int const d = players[left].m_boardScores[board] - players[right].m_boardScores[board];
    switch (m_info.m_scoringType) {
        case MATCH_SCORING_IMPS: {
            int const imps = CDuplicateScore::mImps(static_cast<int>(d));
            (imps > 0 ? result.left : result.right) = imps > 0 ? imps : -imps;
            break;
        }
        case MATCH_SCORING_BOARD_A_MATCH:
            if (d > 0) result.left = 2;
            if (d < 0) result.right = 2;
            if (d == 0) result.left = result.right = 1;
            break;
        default:
            (d > 0 ? result.left : result.right) = d > 0 ? d : -d;
            break;
    }
    return result;
}

sMatchBoardComparison CBridgeMatch::mTotals(int const& left, int const& right) const {
    sMatchBoardComparison total;
    int const current = mCurrentPlayer();
    if (current < 0 || m_info.m_players.size() < 2) return total;
    for (int b = 0; b < m_info.m_players[current].m_boardsPlayed; ++b) {
        sMatchBoardComparison const board = mCompareBoard(left, right, b);
        if (!board.compared) continue;
        total.compared = true;
        total.left += board.left;
        total.right += board.right;
    }
    return total;
}
