// Tournament save files: any file resumes a session or is taken for a fresh
// start; what is resumed stays within the session (boards, totals, method),
// goes on scoring within the totals' bound, and is written back to a save
// file that resumes the same.
#include <string>

#include "engine/scoring/tournament_session.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/tournament_fixture.h"

namespace {

CFixedLenVecPlayer4<CMasterStatistics> g_statistics;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string savePath = FuzzInputFile(data, size, ".sav");
    const CTournamentSession session(true, kFuzzTournamentScoreText, savePath, TOURNAMENT_BUTLER_IMPS, g_statistics);
    FuzzCheck(session.m_valid, "the fixed score file is read");
    FuzzCheck(FuzzSessionWithinBounds(session), "a resumed session stays within its boards, totals and methods");
    if (session.m_boardsPlayed == 0) {
        for (int total : session.m_aCumulativeScore) FuzzCheck(total == 0, "a fresh start has no totals");
        FuzzCheck(session.m_humanPairName == "Human Pair", "a fresh start has the default name");
    }

    // The state written back resumes the same.
    const std::string text = session.mSaveText();
    const std::string again = FuzzInputFile(reinterpret_cast<const uint8_t*>(text.data()), text.size(), ".sav");
    const CTournamentSession resumed(true, kFuzzTournamentScoreText, again, TOURNAMENT_BUTLER_IMPS, g_statistics);
    FuzzCheck(resumed.m_boardsPlayed == session.m_boardsPlayed &&
                  resumed.m_aCumulativeScore == session.m_aCumulativeScore &&
                  resumed.m_humanPairName == session.m_humanPairName &&
                  resumed.m_scoringMethod == session.m_scoringMethod,
              "a save file written back resumes the same session");

    // Every board after it scores within the bound, whatever the human pair scores.
    CTournamentSession copy(session);
    for (int score : {7600, -7600, 0, 7600, -7600, 0}) {
        copy.mPutNewHumanScoreTemp(score);
        FuzzCheck(FuzzSessionWithinBounds(copy), "scoring keeps the totals within their bound");
    }
    return 0;
}
