// The match save under kills: `orvell_match_kill save <path>` saves one
// match after another under the path until it is killed, writing "begin g"
// and "done g" around the save of generation g; `orvell_match_kill check
// <path>` loads the path and writes "loaded g" when it holds generation g
// whole, "mixed g" when its parts are of different generations, or
// "refused <code>". bench/match_kill_loop.sh kills a saver at random moments.
#include <cstdio>
#include <string>

#include "bench/match_generations.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: orvell_match_kill save|check <path>\n");
        return 2;
    }
    std::string const mode = argv[1];
    std::string const path = argv[2];
    if (mode == "save") {
        for (int g = 1;; ++g) {
            CBridgeMatch const match = MatchGeneration(g, std::to_string(g));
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
    std::printf("%s %d\n", SameMatchBoards(loaded, MatchGeneration(g, "")) ? "loaded" : "mixed", g);
    return 0;
}
