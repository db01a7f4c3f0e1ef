// What the match targets share: the match whose companion the companion
// target takes from the fuzzer (its seed is that match's own companion), and
// the promises of a match read.
#pragma once

#include <memory>
#include <string>

#include "engine/scoring/bridge_match.h"
#include "fuzz/fuzz_check.h"

// Two players who each finished both boards of a two-board match.
inline std::unique_ptr<CBridgeMatch> FuzzCompanionMatch()
{
    auto match = std::make_unique<CBridgeMatch>(2, 77, "123", true, MATCH_SCORING_IMPS, "Ann");
    for (int player = 0; player < 2; ++player) {
        if (player == 1) match->mAddPlayer(CBridgeMatch::kComputerName);
        for (int board = 0; board < 2; ++board) {
            sDealRecord record;
            static_cast<CDeal&>(record) = CDeal(77L + board);
            match->mStoreDealRecord(record, player == board ? 420 : -50);
        }
    }
    return match;
}

// A match read keeps the counts it can be played with, and saved and read
// again (beside `path`) it is the same match.
inline void FuzzCheckMatchRead(CBridgeMatch const& match, std::string const& path)
{
    const sMatchInfo& info = match.m_info;
    bool counts = info.m_numBoards >= 1 && info.m_numBoards <= CBridgeMatch::kMaxBoards && info.m_numPlayers >= 1 &&
                  info.m_numPlayers == static_cast<int>(info.m_players.size()) && info.m_scoringType >= 0 &&
                  info.m_scoringType <= MATCH_SCORING_TOTAL_POINTS;
    for (const sMatchPlayerInfo& player : info.m_players) {
        counts = counts && player.m_boardsPlayed == info.m_numBoards &&
                 static_cast<int>(player.m_boardScores.size()) == info.m_numBoards &&
                 static_cast<int>(player.m_dealRecords.size()) == info.m_numBoards;
    }
    FuzzCheck(counts, "a match read holds the counts it can be played with");
    match.mTotals(match.mCurrentPlayer(), 0);

    const std::string again = path + ".again";
    FuzzCheck(match.mSaveMatchInfo(again) == MATCH_FILE_OK, "a match read is saved");
    CBridgeMatch reread;
    FuzzCheck(reread.mLoadMatchInfo(again) == MATCH_FILE_OK, "a match saved reads back");
    bool same = reread.m_info.m_numPlayers == info.m_numPlayers && reread.m_info.m_numBoards == info.m_numBoards &&
                reread.m_info.m_scoringType == info.m_scoringType;
    for (int p = 0; same && p < info.m_numPlayers; ++p) {
        for (int b = 0; b < info.m_numBoards; ++b) {
            same = same && reread.mGetPlayerBoardScore(p, b) == match.mGetPlayerBoardScore(p, b) &&
                   reread.mGetPlayerBoardDealRecord(p, b) == match.mGetPlayerBoardDealRecord(p, b);
        }
    }
    FuzzCheck(same, "a match saved reads back the same");
}

// The loader answers with one of its codes.
inline bool FuzzIsLoadCode(int code)
{
    return code >= MATCH_FILE_OK && code <= MATCH_FILE_COMPANION_TOO_LARGE && code != MATCH_FILE_CANNOT_WRITE;
}
