// Match files: any text is read or refused with one of the loader's codes; a
// match read keeps its counts, and saved and read again it is the same match.
// The companion beside the input holds enough records for any match it lets
// through, so that the loader gets past them.
#include <string>

#include "engine/scoring/bridge_match.h"
#include "fuzz/fuzz_check.h"

// Each input goes through a load, a check of its counts, a save under a second name and a reload,
// and the two matches are then compared board by board. The first call also builds a companion
// file and puts it beside the input path, where it serves every later input of the process. A
// refused input ends the call early with 0, while a failed check aborts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = FuzzInputFile(data, size, ".match");
    static const bool companionWritten = [&] {
        CBridgeMatch records(CBridgeMatch::kMaxBoards, 1, "", false, MATCH_SCORING_IMPS, "Seed");
        for (int b = 0; b < CBridgeMatch::kMaxBoards * 4; ++b) {
            sDealRecord record;
            // Only the CDeal part is assigned, so the record's other fields stay as constructed; b
            // = 0 gives deal 1.
            static_cast<CDeal&>(record) = CDeal(1L + b);
            records.mStoreDealRecord(record, 0);
        }
        // Saved under its own name because the input already stands at path, and saving there
        // would overwrite it.
        return records.mSaveMatchInfo(path + ".seed") == MATCH_FILE_OK;
    }();
    FuzzCheck(companionWritten, "the companion of the run is written");
    static const bool companionCopied = [&] {
        std::error_code error;
        return std::filesystem::copy_file(CBridgeMatch::uCompanionPath(path + ".seed"), CBridgeMatch::uCompanionPath(path),
                                          std::filesystem::copy_options::overwrite_existing, error);
    }();
    FuzzCheck(companionCopied, "the companion of the run is in place");

    CBridgeMatch match;
    const int code = match.mLoadMatchInfo(path);
    // A load only reads, so the code for a failed write is ruled out although it lies within the
    // range.
    FuzzCheck(code >= MATCH_FILE_OK && code <= MATCH_FILE_COMPANION_TOO_LARGE && code != MATCH_FILE_CANNOT_WRITE,
              "a load gives one of the loader's codes");
    if (code != MATCH_FILE_OK) return 0;
    const sMatchInfo& info = match.m_info;
    bool counts = info.m_numBoards >= 1 && info.m_numBoards <= CBridgeMatch::kMaxBoards && info.m_numPlayers >= 1 &&
                  info.m_numPlayers == static_cast<int>(info.m_players.size()) && info.m_scoringType >= 0 &&
                  info.m_scoringType <= MATCH_SCORING_TOTAL_POINTS;
    // The comparison below indexes scores and records by board, so with 8 boards each player needs
    // exactly 8 of both.
    for (const sMatchPlayerInfo& player : info.m_players) {
        counts = counts && player.m_boardsPlayed == info.m_numBoards &&
                 static_cast<int>(player.m_boardScores.size()) == info.m_numBoards &&
                 static_cast<int>(player.m_dealRecords.size()) == info.m_numBoards;
    }
    FuzzCheck(counts, "a match read holds the counts it can be played with");
    match.mTotals(match.mCurrentPlayer(), 0);

    // A separate name leaves the companion at path, copied only once, intact for later inputs.
    const std::string again = path + ".again";
    FuzzCheck(match.mSaveMatchInfo(again) == MATCH_FILE_OK, "a match read is saved");
    CBridgeMatch reread;
    FuzzCheck(reread.mLoadMatchInfo(again) == MATCH_FILE_OK, "a match saved reads back");
    bool same = reread.m_info.m_numPlayers == info.m_numPlayers && reread.m_info.m_numBoards == info.m_numBoards &&
                reread.m_info.m_scoringType == info.m_scoringType;
    // Differing counts skip the loops, so reread is not indexed past its own players or boards.
    for (int p = 0; same && p < info.m_numPlayers; ++p) {
        for (int b = 0; b < info.m_numBoards; ++b) {
            same = same && reread.mGetPlayerBoardScore(p, b) == match.mGetPlayerBoardScore(p, b) &&
                   reread.mGetPlayerBoardDealRecord(p, b) == match.mGetPlayerBoardDealRecord(p, b);
        }
    }
    FuzzCheck(same, "a match saved reads back the same");
    return 0;
}
