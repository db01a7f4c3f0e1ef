// Every writer of the engine's files, through its own save, against what
// may stand beside its file and at it.
#include <memory>

#include "engine/model/deal.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/model/save_places_test_support.h"
#include "engine/profiles/bidding_convention_card.h"
#include "engine/scoring/bridge_match.h"
#include "engine/scoring/deal_record.h"
#include "engine/scoring/duplicate_score.h"
#include "engine/scoring/master_statistics.h"
#include "engine/scoring/score_file.h"
#include "engine/scoring/tournament_session.h"

namespace {

// Read by the tournament session in EngineWriters. The session has to accept it and then a human
// score of 420, or the progress writer reports failure whatever the state of its path.
const char* const kTournament =
    "3 4 0 a club night\n2\n1 2 1 2\n2 1 3\nClub\n"
    "Board 1\nPair  NS   EW\n  1 420     \n  2 420     \n"
    "Board 2\nPair  NS   EW\n  1 100     \n  2 200     \n"
    "Board 3\nPair  NS   EW\n  1 420     \n  2  50     \n";

// Each entry pairs a name with a function that saves to the given path and returns true only on
// success.
std::vector<sWriterUnderTest> EngineWriters()
{
    // Static, so that the lambdas can name it without a capture and it still exists when they run,
    // after this function has returned.
    static CFixedLenVecPlayer4<CMasterStatistics> statistics;
    return {
        {"score file",
         [](std::string const& path) {
             CDuplicateScore score;
             score.mNewResult(NORTH, 4, SPADES, 10, UNDOUBLED, true, false);
             return CScoreFile::mWrite(path, score) == SCORE_FILE_OK;
         }},
        {"statistics",
         [](std::string const& path) {
             auto written = std::make_unique<CMasterStatistics>();
             // Without the switch mAddDealStatistic returns true and records nothing, so the file
             // would hold empty statistics.
             written->m_enabled = true;
             sSingleDealStatistic deal;
             deal.m_aHighCardPoints = {10, 10, 10, 10};
             written->mAddDealStatistic(deal);
             // mStartNewFileName stores the path and writes at once, so no automatic write is
             // needed.
             return written->mStartNewFileName(path) && !written->m_writeError;
         }},
        {"tournament progress",
         [](std::string const& path) {
             CTournamentSession session(true, kTournament, path, TOURNAMENT_MATCHPOINTS, statistics);
             return session.mPutNewHumanScore(420) == TOURNAMENT_SCORED;
         }},
        {"deal library",
         [](std::string const& path) {
             sDealRecord record;
             // Assigns only the CDeal part; the record's own fields keep their initial values.
             static_cast<CDeal&>(record) = CDeal(17);
             return record.mAppendToPPLFile(path) == DEAL_RECORD_OK;
         }},
        {"convention card", [](std::string const& path) { return CBiddingConventionCard().mOutputConventionCardToFile(path); }},
        {"match",
         [](std::string const& path) {
             CBridgeMatch match(1, 5, "", false, MATCH_SCORING_IMPS, "Player");
             sDealRecord record;
             static_cast<CDeal&>(record) = CDeal(5);
             match.mStoreDealRecord(record, 420);
             // One save writes two files, so this entry also lists the companion path beside the
             // main one.
             return match.mSaveMatchInfo(path) == MATCH_FILE_OK;
         },
         [](std::string const& path) { return std::vector<std::string>{path, CBridgeMatch::uCompanionPath(path)}; }},
    };
}

// Adds nothing to SavePlaces; it gives these tests a suite name of their own.
class EngineFileWriters : public SavePlaces {};

TEST_F(EngineFileWriters, NothingAtATemporaryNameIsUsed)
{
    ForEachWriter(EngineWriters(), &SavePlaces::ExpectTemporaryNamesAreNeverUsed);
}

TEST_F(EngineFileWriters, LinksAreWrittenThroughAndPermissionsKept)
{
    ForEachWriter(EngineWriters(), &SavePlaces::ExpectLinksAndPermissionsKept);
}

}  // namespace
