// The tournament session the save-file target resumes: three boards, four
// recorded pairs, one stratum line. The seeds are save files of it; the text
// is also the score-file target's seed. And the bounds every session keeps.
#pragma once

#include "engine/scoring/tournament_session.h"

inline const char* const kFuzzTournamentScoreText =
    "3 4 0\n"
    "1\n"
    "1 2 1 2\n"
    "Board 1\n"
    "Pair  NS   EW\n"
    "  1 420     \n"
    "  2 450     \n"
    "  3       50\n"
    "Board 2\n"
    "Pair  NS   EW\n"
    "  1 100     \n"
    "  2 200     \n"
    "  4 300     \n"
    "Board 3\n"
    "Pair  NS   EW\n"
    "  1PASS     \n"
    "  3 620     \n"
    "  4     1100\n";

// What every session read, resumed or scored keeps: its boards, method and totals.
inline bool FuzzSessionWithinBounds(CTournamentSession const& session)
{
    if (session.m_boardsPlayed < 0 || session.m_boardsPlayed > session.m_numberOfBoards) return false;
    if (session.m_scoringMethod < TOURNAMENT_MATCHPOINTS || session.m_scoringMethod > TOURNAMENT_CROSS_IMPS) return false;
    for (int total : session.m_aCumulativeScore)
        if (total < -CTournamentSession::kMaxCumulativeScore || total > CTournamentSession::kMaxCumulativeScore)
            return false;
    return true;
}
