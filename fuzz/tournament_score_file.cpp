// Tournament score files (the results of the other pairs): any text is read
// as a session or refused; a session read starts with no board played and
// no totals, and scores its boards within the totals' bound whatever the
// human pair scores.
#include <algorithm>
#include <string>

#include "engine/scoring/tournament_session.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/tournament_fixture.h"

namespace {

CFixedLenVecPlayer4<CMasterStatistics> g_statistics;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (eTournamentScoringMethod method : {TOURNAMENT_MATCHPOINTS, TOURNAMENT_CROSS_IMPS}) {
        const CTournamentSession session(true, FuzzText(data, size), "", method, g_statistics);
        if (!session.m_valid) continue;
        FuzzCheck(session.m_numberOfBoards >= 1 && session.m_numberOfBoards <= CTournamentSession::kMaxBoards,
                  "a session read has boards");
        FuzzCheck(session.m_boardsPlayed == 0 && FuzzSessionWithinBounds(session), "a session read starts fresh");
        for (int total : session.m_aCumulativeScore) FuzzCheck(total == 0, "a fresh start has no totals");
        CTournamentSession copy(session);
        const int boards = std::min(copy.m_numberOfBoards, 6);
        for (int board = 0; board < boards; ++board) {
            copy.mPutNewHumanScoreTemp(board % 3 == 0 ? 7600 : board % 3 == 1 ? -7600 : 0);
            FuzzCheck(FuzzSessionWithinBounds(copy), "scoring keeps the totals within their bound");
        }
    }
    return 0;
}
