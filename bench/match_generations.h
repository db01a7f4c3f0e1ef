// The matches the measuring programs save under kills and races: generation
// g has its own numbers of boards and players, scores and deals, and the
// comment the caller gives, so a load tells which generation it holds.
#pragma once

#include <string>

#include "engine/model/deal.h"
#include "engine/scoring/bridge_match.h"

inline CBridgeMatch MatchGeneration(int g, std::string comment) {
    int const boards = 1 + g % CBridgeMatch::kMaxBoards;
    int const players = 1 + g % 5;
    CBridgeMatch match(boards, 1, "", false, MATCH_SCORING_IMPS, "Player 0");
    for (int p = 0; p < players; ++p) {
        if (p > 0) match.mAddPlayer("Player " + std::to_string(p));
        for (int b = 0; b < boards; ++b) {
            sDealRecord record;
            static_cast<CDeal&>(record) = CDeal(1L + g * 100L + b);
            match.mStoreDealRecord(record, (g % 1000) * 10 + p);
        }
    }
    match.m_info.m_comment = std::move(comment);
    return match;
}

// The same boards, players, scores and deals (the comments aside).
inline bool SameMatchBoards(CBridgeMatch const& a, CBridgeMatch const& b) {
    if (a.m_info.m_numBoards != b.m_info.m_numBoards || a.m_info.m_numPlayers != b.m_info.m_numPlayers) return false;
    for (int p = 0; p < a.m_info.m_numPlayers; ++p) {
        for (int bd = 0; bd < a.m_info.m_numBoards; ++bd) {
            if (a.mGetPlayerBoardScore(p, bd) != b.mGetPlayerBoardScore(p, bd) ||
                !(static_cast<CDeal const&>(a.mGetPlayerBoardDealRecord(p, bd)) ==
                  static_cast<CDeal const&>(b.mGetPlayerBoardDealRecord(p, bd))))
                return false;
        }
    }
    return true;
}
