// A bridge match: several players play the same boards one after another at
// South, and their results are compared board by board (IMPs, board-a-match
// or total points). The match keeps its settings, the players in the order
// they played, and for each player the score and the deal record of every
// board finished.
//
// It is kept in a match file, a short text of one value per line, with the
// deal records in a companion deal-library file named after it with
// ".support.mpl" appended (record p * boards + b is player p's board b).
// Failures are result codes; nothing here throws on outside input.
//
// The two files are one pair: the match file ends with a line naming the
// digest of its companion, and a save keeps a copy of the companion of the
// saved pair (named with ".previous" appended) until the new match file is in place,
// so that a save cut short at any moment leaves the old match or the new one
// whole, and the loader finds it. A match file without that line (written
// before there was one) reads with its companion as it always did.
//
// A match reached through a link is the match file the link leads to: its
// companion, the kept companion and the lock of the save are beside that
// file, wherever the link is, so every path to one match sees one pair.
#pragma once

#include <string>
#include <vector>

#include "engine/model/vector_of_digits.h"
#include "engine/scoring/deal_record.h"

class CTableSupervisor;

enum eMatchScoringType : int {
    MATCH_SCORING_IMPS = 0,
    MATCH_SCORING_BOARD_A_MATCH = 1,
    MATCH_SCORING_TOTAL_POINTS = 2,
};

// Result codes of loading and saving.
enum eMatchFileResult : int {
    MATCH_FILE_OK = 0,
    MATCH_FILE_CANNOT_OPEN = 1,
    MATCH_FILE_BAD_VERSION = 2,
    // The file ends before its closing line has been read with its line end.
    MATCH_FILE_TRUNCATED = 3,
    MATCH_FILE_CANNOT_WRITE = 4,
    // A companion record cannot be read (missing file, wrong signature, too few records, a bad field).
    MATCH_FILE_BAD_COMPANION = 5,
    // A count or value the match cannot be played with: boards outside 1 .. 16,
    // too many players, a player who has not played every board, an unknown
    // scoring, a score no board can have, a line that is not a number where one
    // is due, or a line too long.
    MATCH_FILE_BAD_VALUE = 6,
    // The match file, or its companion, is larger than any match (or is no regular file that can be read whole).
    MATCH_FILE_TOO_LARGE = 7,
    MATCH_FILE_COMPANION_TOO_LARGE = 8,
    // Another program kept the match's folder locked for longer than the
    // longest wait: nothing was read, or written.
    MATCH_FILE_FOLDER_BUSY = 9,
};

struct sMatchPlayerInfo {
    std::string m_name;  // UTF-8
    int m_boardsPlayed = 0;
    std::vector<sDealRecord> m_dealRecords;
    // North-South's total-point score of each board, as the table scored it.
    std::vector<int> m_boardScores;
};

struct sMatchInfo {
    int m_numBoards = 0;
    int m_numPlayers = 0;
    long m_startDealNumber = 0;
    CVectorOfDigits m_startNewDealNumber;
    bool m_batchReplay = false;
    eMatchScoringType m_scoringType = MATCH_SCORING_IMPS;
    std::string m_comment;
    std::vector<sMatchPlayerInfo> m_players;
};

// One board of two players compared: the points each side gets in the
// match's scoring (IMPs, half boards, or points); nothing when the
// right-hand player has not played the board.
struct sMatchBoardComparison {
    bool compared = false;
    int left = 0;
    int right = 0;
};

class CBridgeMatch {
public:
    static constexpr int kVersion = 150001;
    static constexpr int kMaxBoards = 16;
    static constexpr int kMaxPlayers = 100;
    // No score of a board comes near it (the largest is 7600).
    static constexpr int kMaxScore = 100000;
    static constexpr std::size_t kNameBytes = 15;
    static constexpr std::size_t kCommentBytes = 539;
    static constexpr std::size_t kMaxLineBytes = 1022;
    // The computer's name as a player.
    static constexpr char kComputerName[] = "Bridge Orvell";
    static constexpr char kCompanionSuffix[] = ".support.mpl";
    static constexpr char kRecordTitle[] = "OrvellMatchDeal";
    // The companion of the last whole pair while a save replaces it.
    static constexpr char kPreviousCompanionSuffix[] = ".support.mpl.previous";
    // The match file's last line: this tag and the companion's digest in 16 hexadecimal digits.
    static constexpr char kCompanionDigestTag[] = "Deals ";
    // No match file or companion comes near them: the largest match has
    // 1,810 lines of at most 1,023 bytes, and 1,600 records.
    static constexpr std::size_t kMaxFileBytes = std::size_t(2) << 20;
    static constexpr std::size_t kMaxCompanionBytes =
        sDealRecord::kSignatureSize + std::size_t(kMaxPlayers) * kMaxBoards * sDealRecord::kRecordSize;

    // An empty match, to be filled by mLoadMatchInfo.
    CBridgeMatch() = default;
    // A new match with its first player, who has finished no board.
    CBridgeMatch(int const& numBoards, long const& startDealNumber, std::string const& startNewDealNumberDigits,
                 bool const& batchReplay, eMatchScoringType const& scoringType, std::string const& firstPlayerName);

    // A player who plays the boards from now on.
    void mAddPlayer(std::string const& name);
    // The board just scored at the table, for the last player: false, and
    // nothing stored, when the table's deal cannot be made a deal record.
    // Built with the supervisor (engine/supervisor), like the deal record's
    // exchange with the table.
    bool mStoreDealInfo(CTableSupervisor const& supervisor, int const& score);
    // The same with the record already made (the table's part is above).
    void mStoreDealRecord(sDealRecord record, int const& score);

    std::string mGetPlayerName(int const& player) const { return m_info.m_players[player].m_name; }
    int mGetPlayerBoardScore(int const& player, int const& board) const {
        return m_info.m_players[player].m_boardScores[board];
    }
    sDealRecord mGetPlayerBoardDealRecord(int const& player, int const& board) const {
        return m_info.m_players[player].m_dealRecords[board];
    }
    int mGetPlayerBoardsPlayed(int const& player) const { return m_info.m_players[player].m_boardsPlayed; }
    // The last player, who is playing the match now (-1 for none).
    int mCurrentPlayer() const { return static_cast<int>(m_info.m_players.size()) - 1; }
    bool mCurrentPlayerDone() const;
    bool mComputerHasPlayed() const;

    // Reads a match file and its companion into this (fresh) match; a code.
    // A file whose counts the match could not be played with is refused.
    int mLoadMatchInfo(std::string const& path);
    // Writes both files, each to a temporary file renamed over the old one, so
    // that a failed save leaves the saved match as it was; a code. A match of
    // more players than the loader takes is not saved (MATCH_FILE_BAD_VALUE).
    int mSaveMatchInfo(std::string const& path) const;
    // The match file a path names: the path, or the file a link there leads to.
    static std::string uMatchFilePath(std::string const& path);
    static std::string uCompanionPath(std::string const& path) { return path + kCompanionSuffix; }
    static std::string uPreviousCompanionPath(std::string const& path) { return path + kPreviousCompanionSuffix; }
    // The steps of a save, in their order; each is complete on disk before the next begins.
    enum eSaveStep : int { SAVE_KEPT_PREVIOUS = 1, SAVE_WROTE_COMPANION = 2, SAVE_WROTE_MATCH = 3 };
    // Tests only: asked after each step of a save; false ends the save there,
    // as if the program had been killed (the save gives MATCH_FILE_CANNOT_WRITE).
    static inline bool (*m_saveStepPassed)(eSaveStep step) = nullptr;

    // Board b (from 0) of the left-hand player against the right-hand one, by
    // the match's scoring: IMPs and total points to the side with the higher
    // score, in board-a-match 2 halves to the winner or 1 to each on a tie.
    sMatchBoardComparison mCompareBoard(int const& left, int const& right, int const& board) const;
    // The totals of the two over the boards the current player has played.
    sMatchBoardComparison mTotals(int const& left, int const& right) const;

    // The numbers that deal board b (from 0): the 32-bit number start + b
    // when the match has one (counted on past the last number to 1), else
    // the 29-digit number newStart + b and a 32-bit number of 0.
    static void uBoardNumbers(long start, CVectorOfDigits const& newStart, int board, long& number, CVectorOfDigits& newNumber);
    void mBoardNumbers(int board, long& number, CVectorOfDigits& newNumber) const {
        uBoardNumbers(m_info.m_startDealNumber, m_info.m_startNewDealNumber, board, number, newNumber);
    }
    // The boards are dealt by 29-digit numbers (the match has no 32-bit one).
    bool mDealtByNewNumbers() const { return m_info.m_startDealNumber <= 0; }
    // The last player taken back, with the boards stored for them.
    void mRemoveLastPlayer();

    // The text cut to at most n bytes, never inside a UTF-8 character.
    static std::string uCutUtf8(std::string const& text, std::size_t n);

    sMatchInfo m_info;

private:
    // The same for the match file itself, reached by `path`, naming the
    // companion the records were read from.
    int mLoadMatchInfo(std::string const& matchFile, std::string const& path, std::string& companionPath);
};
