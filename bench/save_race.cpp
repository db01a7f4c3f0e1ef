// Saves of the programs' files against one another and against kills, each
// kind through its own writer and reader:
//   orvell_save_race save <kind> <path> <writer> <saves>
//       saves generation 1, 2, ... under the path (0 saves: until killed),
//       writing "begin g" and "done g" (or "failed g") around each save;
//   orvell_save_race copy <kind> <path> <copies>
//       copies the file as any program would (a match: loads it) that many
//       times while others save, and writes "copies N whole W broken B absent A";
//   orvell_save_race check <kind> <path> <writer> <done> <begun>
//       after a kill: "old", "new" or "broken" for what the path holds.
// The kinds: score, statistics, tournament, library, card, match, deallist, nfile
// (the options and pair-profile writer). bench/save_race_loop.sh runs the loops.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <QByteArray>

#include "bench/match_generations.h"
#include "engine/model/deal.h"
#include "engine/model/file_reading.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/profiles/bidding_convention_card.h"
#include "engine/scoring/bridge_match.h"
#include "engine/scoring/deal_record.h"
#include "engine/scoring/duplicate_score.h"
#include "engine/scoring/master_statistics.h"
#include "engine/scoring/score_file.h"
#include "engine/scoring/tournament_session.h"
#include "kit/nfile.h"
#include "orvell/practice/deal_list_file.h"

namespace {

const char* const kTournament =
    "3 4 0 a club night\n2\n1 2 1 2\n2 1 3\nClub\n"
    "Board 1\nPair  NS   EW\n  1 420     \n  2 420     \n"
    "Board 2\nPair  NS   EW\n  1 100     \n  2 200     \n"
    "Board 3\nPair  NS   EW\n  1 420     \n  2  50     \n";

// Generation g of writer w of a match, and whether a load holds it.
CBridgeMatch MatchOf(int w, int g) { return MatchGeneration(g, std::to_string(w) + " " + std::to_string(g)); }
bool SameMatch(CBridgeMatch const& a, CBridgeMatch const& b) {
    return a.m_info.m_comment == b.m_info.m_comment && SameMatchBoards(a, b);
}

// Saves generation g of writer w at the path; true when the writer says so.
// What a save writes depends on the writer and on g modulo 8 (24 for
// tournament progress), so a copy is checked against those few files.
bool Save(std::string const& kind, std::string const& path, int w, int g) {
    int const n = 1 + g % 8;
    if (kind == "score") {
        CDuplicateScore score;
        for (int i = 0; i < n; ++i) score.mNewResult(NORTH, 1 + w, SPADES, 7 + w + i % 3, UNDOUBLED, true, false);
        return CScoreFile::mWrite(path, score) == SCORE_FILE_OK;
    }
    if (kind == "statistics") {
        auto statistics = std::make_unique<CMasterStatistics>();
        statistics->m_enabled = true;
        for (int i = 0; i < n * 20; ++i) {
            sSingleDealStatistic deal;
            deal.m_dealerPosition = (i + w) % 4;
            deal.m_aHighCardPoints = {10, 10, 10, 10};
            statistics->mAddDealStatistic(deal);
        }
        return statistics->mStartNewFileName(path) && !statistics->m_writeError;
    }
    if (kind == "tournament") {
        static CFixedLenVecPlayer4<CMasterStatistics> statistics;
        CTournamentSession session(true, kTournament, "", TOURNAMENT_MATCHPOINTS, statistics);
        session.m_humanPairName = "Writer " + std::to_string(w) + std::string(static_cast<std::size_t>(n) * 500, 'x');
        for (int b = 0; b < g % 3; ++b) session.mPutNewHumanScore(420);
        session.m_saveFileName = path;
        return session.mPutNewHumanScore(420) == TOURNAMENT_SCORED;
    }
    if (kind == "library") {
        // Each save adds a record.
        sDealRecord record;
        static_cast<CDeal&>(record) = CDeal(1L + w * 100000L + g);
        return record.mAppendToPPLFile(path) == DEAL_RECORD_OK;
    }
    if (kind == "card") {
        CBiddingConventionCard card;
        card.mSet(BIDDING_SYSTEM, n % 2 ? ACOL : STANDARD_AMERICAN, false);
        card.mSet(ONE_NT_OPENING_RANGE, w ? ONE_NT_12_14 : ONE_NT_15_17, false);
        return card.mOutputConventionCardToFile(path);
    }
    if (kind == "match") return MatchOf(w, g).mSaveMatchInfo(path) == MATCH_FILE_OK;
    if (kind == "deallist") {
        std::vector<sDGResult> deals;
        for (int i = 0; i < n * 1000; ++i) deals.push_back(uDealListEntry(1 + w * 1000000L + n * 10000L + i));
        return uWriteDealList(path, deals);
    }
    if (kind == "nfile") {
        QByteArray bytes;
        for (int i = 0; i < n * 2000; ++i) bytes += QByteArray::number(w * 1000000 + n * 10000 + i) + '\n';
        return NFileUtilities::WriteFile(NFile(std::filesystem::path(path)), bytes, nullptr);
    }
    std::fprintf(stderr, "unknown kind %s\n", kind.c_str());
    std::exit(2);
}

std::optional<std::string> BytesOf(std::string const& path) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) return std::nullopt;
    return bytes;
}

// The bytes a save of generation g of writer w leaves (kinds whose file
// depends on nothing else), made once in a folder of this run's own.
std::string const& Expected(std::string const& kind, int w, int g) {
    static std::map<std::string, std::string> made;
    static char folderName[] = "/tmp/orvell_race_XXXXXX";
    static std::string const folder = [] {
        std::string made = mkdtemp(folderName);
        std::atexit([] { std::filesystem::remove_all(folderName); });
        return made;
    }();
    std::string const key = kind + " " + std::to_string(w) + " " + std::to_string(g);
    auto found = made.find(key);
    if (found != made.end()) return found->second;
    std::string const path = folder + "/" + std::to_string(made.size());
    Save(kind, path, w, g);
    std::string bytes = BytesOf(path).value_or("");
    std::filesystem::remove(path);
    return made[key] = std::move(bytes);
}

// Whether the bytes are a whole file some save of the kind left.
bool Whole(std::string const& kind, std::string const& copy) {
    if (kind == "library") {
        std::vector<std::string> names;
        std::vector<std::string> descriptions;
        return sDealRecord::mVectorOfTitlesFromPPLFile(copy, names, descriptions) == DEAL_RECORD_OK && !names.empty() &&
               static_cast<int>(names.size()) == sDealRecord::mNumDealsInPPLFile(copy);
    }
    std::optional<std::string> const bytes = BytesOf(copy);
    if (!bytes) return false;
    // The generation is one of eight (three for tournament progress).
    for (int w = 0; w < 2; ++w)
        for (int g = 0; g < 24; ++g)
            if (*bytes == Expected(kind, w, g)) return true;
    return false;
}

// A copy as another program makes one: opened and read to its end.
bool Copy(std::string const& from, std::string const& to) {
    int const in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    int const out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    char buffer[1 << 16];
    for (ssize_t n; (n = ::read(in, buffer, sizeof buffer)) > 0;) {
        if (::write(out, buffer, static_cast<std::size_t>(n)) != n) break;
    }
    ::close(in);
    ::close(out);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: orvell_save_race save|copy|check <kind> <path> ...\n");
        return 2;
    }
    std::string const mode = argv[1];
    std::string const kind = argv[2];
    std::string const path = argv[3];
    if (mode == "save" && argc == 6) {
        int const w = std::atoi(argv[4]);
        int const saves = std::atoi(argv[5]);
        for (int g = 1; saves == 0 || g <= saves; ++g) {
            std::printf("begin %d\n", g);
            std::fflush(stdout);
            std::printf("%s %d\n", Save(kind, path, w, g) ? "done" : "failed", g);
            std::fflush(stdout);
        }
        return 0;
    }
    if (mode == "copy" && argc == 5) {
        int const copies = std::atoi(argv[4]);
        int whole = 0, broken = 0, absent = 0;
        std::string const copy = path + ".copy";
        if (kind != "match" && kind != "library")
            for (int w = 0; w < 2; ++w)
                for (int g = 0; g < 24; ++g) Expected(kind, w, g);
        for (int i = 0; i < copies; ++i) {
            if (kind == "match") {
                CBridgeMatch loaded;
                int const code = loaded.mLoadMatchInfo(path);
                if (code == MATCH_FILE_CANNOT_OPEN && !std::filesystem::exists(path)) {
                    ++absent;
                    continue;
                }
                bool ok = code == MATCH_FILE_OK;
                if (ok) {
                    int w = 0, g = 0;
                    ok = std::sscanf(loaded.m_info.m_comment.c_str(), "%d %d", &w, &g) == 2 &&
                         SameMatch(loaded, MatchOf(w, g));
                }
                ++(ok ? whole : broken);
                continue;
            }
            if (!Copy(path, copy)) {
                ++absent;
                continue;
            }
            ++(Whole(kind, copy) ? whole : broken);
        }
        std::printf("copies %d whole %d broken %d absent %d\n", copies, whole, broken, absent);
        return 0;
    }
    if (mode == "check" && argc == 7) {
        int const w = std::atoi(argv[4]);
        int const done = std::atoi(argv[5]);
        int const begun = std::atoi(argv[6]);
        // Killed in the first save: nothing is the old file.
        if (done == 0 && !std::filesystem::exists(std::filesystem::symlink_status(path))) {
            std::puts("old");
            return 0;
        }
        if (kind == "match") {
            CBridgeMatch loaded;
            bool const ok = loaded.mLoadMatchInfo(path) == MATCH_FILE_OK;
            if (ok && SameMatch(loaded, MatchOf(w, done)) && done != begun) std::puts("old");
            else if (ok && SameMatch(loaded, MatchOf(w, begun))) std::puts("new");
            else std::puts("broken");
            return 0;
        }
        if (kind == "library") {
            // One record a save, from an empty library.
            std::vector<std::string> names;
            std::vector<std::string> descriptions;
            int const count = sDealRecord::mVectorOfTitlesFromPPLFile(path, names, descriptions) == DEAL_RECORD_OK
                                  ? static_cast<int>(names.size())
                                  : -1;
            if (count == done && done != begun) std::puts("old");
            else if (count == begun) std::puts("new");
            else std::puts("broken");
            return 0;
        }
        std::optional<std::string> const bytes = BytesOf(path);
        if (bytes && done > 0 && *bytes == Expected(kind, w, done) && done != begun) std::puts("old");
        else if (bytes && *bytes == Expected(kind, w, begun)) std::puts("new");
        else std::puts("broken");
        return 0;
    }
    std::fprintf(stderr, "usage: orvell_save_race save|copy|check <kind> <path> ...\n");
    return 2;
}
