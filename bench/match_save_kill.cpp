// The match save under kills: `orvell_match_kill save <path>` saves one
// match after another under the path until it is killed, writing "begin g"
// and "done g" around the save of generation g; `orvell_match_kill check
// <path>` loads the path and writes "loaded g" when it holds generation g
// whole, "mixed g" when its parts are of different generations, or
// "refused <code>". bench/match_kill_loop.sh kills a saver at random moments.
#include <cstdio>
#include <string>

#include "engine/model/deal.h"
#include "engine/scoring/bridge_match.h"

namespace {

// Generation g: its own number of boards and players, scores and deals.
CBridgeMatch Generation(int g) {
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
    match.m_info.m_comment = std::to_string(g);
    return match;
}

bool Same(CBridgeMatch const& a, CBridgeMatch const& b) {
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: orvell_match_kill save|check <path>\n");
        return 2;
    }
    std::string const mode = argv[1];
    std::string const path = argv[2];
    if (mode == "save") {
        for (int g = 1;; ++g) {
            CBridgeMatch const match = Generation(g);
            std::printf("begin %d\n", g);
            std::fflush(stdout);
            if (match.mSaveMatchInfo(path) != MATCH_FILE_OK) return 1;
            std::printf("done %d\n", g);
            std::fflush(stdout);
        }
    }
    CBridgeMatch loaded;
    int const code = loaded.mLoadMatchInfo(path);
    if (code != MATCH_FILE_OK) {
        std::printf("refused %d\n", code);
        return 0;
    }
    int const g = std::stoi(loaded.m_info.m_comment);
    std::printf("%s %d\n", Same(loaded, Generation(g)) ? "loaded" : "mixed", g);
    return 0;
}
