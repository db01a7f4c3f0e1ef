// A tournament session: the recorded results of a session that was really
// held, board by board, against which the human pair (North-South at the
// table) plays the same boards. Each board the human pair completes is scored
// again with its result among the field's by matchpoints, Butler IMPs or
// cross-IMPs, and the running totals of every pair move on.
//
// Files: the score file (the field's results, text), the save file (the
// progress of the human pair, rewritten after every board). The scoring
// method comes from the session's type file, which the caller reads.
#pragma once

#include <string>
#include <vector>

#include "engine/model/file_reading.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/scoring/master_statistics.h"

enum eTournamentScoringMethod : int { TOURNAMENT_MATCHPOINTS = 0, TOURNAMENT_BUTLER_IMPS = 1, TOURNAMENT_CROSS_IMPS = 2 };

struct sPairNumberAndScore {
    int m_pairNumber = 0;
    int m_score = 0;

    bool operator==(const sPairNumberAndScore&) const = default;
};

// What scoring the next board came to.
enum eTournamentScoreResult : int {
    TOURNAMENT_SCORED = 0,
    // The session is not valid, or the board cannot be scored by the session's
    // method (Butler IMPs need two recorded results); nothing changed.
    TOURNAMENT_CANNOT_SCORE = 1,
    // The board was scored, but the save file could not be written.
    TOURNAMENT_SAVE_FAILED = 2
};

class CTournamentSession {
public:
    // Largest session the reader takes: anything bigger is not a real session.
    static constexpr int kMaxPairs = 10000;
    static constexpr int kMaxBoards = 10000;
    // Bound of every running total: adding board scores stops there, and a
    // save file with a total beyond it is no save file of a real session.
    static constexpr int kMaxCumulativeScore = 1000000000;
    // The longest pair name a save file keeps: its line, as the reader takes it.
    static constexpr std::size_t kMostPairNameBytes = kTextFileBounds.m_maxLineLength;
    // The file the save file's reader takes.
    static constexpr sFileBounds kSaveFileBounds = kTextFileBounds;

    bool m_valid = true;
    std::string m_saveFileName;
    eTournamentScoringMethod m_scoringMethod = TOURNAMENT_MATCHPOINTS;
    // Recorded pairs plus the human pair.
    int m_numberOfPairs = 0;
    int m_numberOfBoards = 0;
    int m_numberOfStrata = 0;
    // By pair number 0 .. pairs: stratum 0 (A), 1 (B), 2 (C); the human pair's is the number of strata.
    std::vector<int> m_aStratum;
    // By pair number: the running total (matchpoints kept doubled).
    std::vector<int> m_aCumulativeScore;
    int m_humanPairNumber = 0;
    // By board number 1 .. boards (0 unused): the recorded results, North-South's raw scores.
    std::vector<std::vector<sPairNumberAndScore>> m_aBoardResults;
    int m_boardsPlayed = 0;
    // The last scored board, highest raw score first: raw scores and converted scores.
    std::vector<sPairNumberAndScore> m_lastBoardRawScores;
    std::vector<sPairNumberAndScore> m_lastBoardScores;
    std::string m_humanPairName = "Human Pair";
    // North's and South's statistics take the human pair's board scores; not owned.
    CFixedLenVecPlayer4<CMasterStatistics>* m_pStatistics = nullptr;

    // Reads the score file at the path, then the save file.
    CTournamentSession(std::string const& scoreFilePath, std::string const& saveFilePath,
                       eTournamentScoringMethod const& method, CFixedLenVecPlayer4<CMasterStatistics>& statistics);
    // The same with the score file's whole text given (up to its first NUL).
    CTournamentSession(bool fromText, std::string const& scoreFileText, std::string const& saveFilePath,
                       eTournamentScoringMethod const& method, CFixedLenVecPlayer4<CMasterStatistics>& statistics);
    // Copies everything but the save file's path: a copy never writes the save file.
    CTournamentSession(const CTournamentSession& other);
    CTournamentSession& operator=(const CTournamentSession&) = delete;

    // Scores the next board with the human pair's raw score (North-South's side);
    // touches neither the statistics nor the save file.
    eTournamentScoreResult mPutNewHumanScoreTemp(int const& rawScore);
    // The same, then records the board score in North's and South's statistics
    // and rewrites the save file.
    eTournamentScoreResult mPutNewHumanScore(int const& rawScore);

    // Top score of one board: matchpoints the most results any board records
    // (callers double it), Butler IMPs 24, cross-IMPs 17 times that count.
    int mGetMaxScorePerBoard() const;
    // The standings: every pair's total, highest first, ties in pair-number order.
    std::vector<sPairNumberAndScore> mGetSortedCumulativeScore() const;

    // The save file's text.
    std::string mSaveText() const;

private:
    void mConstruct(std::string const& scoreText, bool readable, std::string const& saveFilePath,
                    eTournamentScoringMethod const& method, CFixedLenVecPlayer4<CMasterStatistics>& statistics);
    bool mReadScoreText(std::string const& text);
    void mReadSaveFile();
    // Steps shared by both scorings; the human pair's converted score goes to humanScore.
    eTournamentScoreResult mScoreNextBoard(int const& rawScore, int& humanScore, int& recordedResults);
};
