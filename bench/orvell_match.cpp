// A duplicate match between two playing levels: plays deals from consecutive
// deal numbers twice through the table supervisor, the computer at every
// seat, first with North-South at level A and East-West at level B, then with
// the levels swapped, and scores each deal in IMPs for level A.
//
//   orvell_match [deals] [first deal number] [--levels A B] [--threads N]
//
// One line per deal, in deal-number order:
//   <deal number> <contract> <tricks> <score> <contract> <tricks> <score> <IMPs>
// first the table where level A sits North-South, then the one where it sits
// East-West: the contract as level, strain (C D H S N), X or XX when doubled,
// a dash and the declarer ("4SX-E"), or Pass; the tricks taken by declarer
// (0 for a passed-out deal); North-South's score. The IMPs are level A's:
// its North-South score at the first table less the second table's.
// Then the deals played, the total IMPs for A with the mean per deal and its
// standard error, and per level its decisions (calls and cards chosen by
// the computer) and the processor milliseconds per decision.
//
// The levels (0 to 100; A 1 and B 0 when not given) are the bidding, the
// opening-lead and every trick's level of the partnership. --threads plays
// the deals on several threads, each with its own two supervisors.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/arguments.h"
#include "bench/computer_table.h"
#include "engine/scoring/duplicate_score.h"

namespace {

struct sTableResult {
    std::string m_contract = "Pass";
    int m_tricks = 0;
    int m_score = 0;  // North-South's
};

// The decisions of one level and the processor ticks spent on them.
struct sEffort {
    long m_decisions = 0;
    int64_t m_ticks = 0;
};

struct sPart {
    std::vector<sTableResult> m_tables[2];  // per deal, level A North-South, then East-West
    sEffort m_effort[2];                    // level A, level B
};

// Plays `count` deals from `first` with North-South at `nsLevel` and
// East-West at `ewLevel`, adding each side's decisions to its level's effort.
void PlayTable(int64_t first, int64_t count, int nsLevel, int ewLevel, std::vector<sTableResult>& results,
               sEffort* nsEffort, sEffort* ewEffort)
{
    CFixedLenVecPartnership2<sPairProfile> profiles;
    profiles[NORTH_SOUTH] = LevelProfile(nsLevel, true);
    profiles[EAST_WEST] = LevelProfile(ewLevel, true);
    auto table = MakeComputerTable(first, profiles);
    sEffort* effort[2] = {nsEffort, ewEffort};

    // The side to act before a step, and how many calls and cards were made.
    int actor = -1;
    int made = 0;
    auto madeSoFar = [](CTableSupervisor const& t) {
        return t.m_numCalls + (t.m_playInProgress ? t.m_trick * 4 + t.m_cardsInTrick : 0);
    };
    auto before = [&](CTableSupervisor& t) {
        actor = (t.m_auctionInProgress || t.m_playInProgress) && t.m_playerToAct != NO_PLAYER
                    ? mPartnershipOf(t.m_playerToAct)
                    : -1;
        made = madeSoFar(t);
    };
    auto after = [&](CTableSupervisor& t, eCommandVariety variety, int64_t ticks) {
        if (variety == CV_SCORE_THIS_DEAL) {
            sTableResult result;
            if (t.m_contract != 0) {
                result.m_contract = ContractText(t.m_contract, t.m_doubling, t.m_declarer);
                result.m_tricks = t.m_tricksWon[mPartnershipOf(t.m_declarer)];
            }
            result.m_score = t.m_rawScore;
            results.push_back(result);
            return;
        }
        if (actor < 0) return;
        effort[actor]->m_ticks += ticks;
        if (madeSoFar(t) != made)
            ++effort[actor]->m_decisions;
    };
    StepDeals(*table, count, before, after);
}

std::string TableText(sTableResult const& r)
{
    return r.m_contract + ' ' + std::to_string(r.m_tricks) + ' ' + std::to_string(r.m_score);
}

}  // namespace

int main(int argc, char** argv)
{
    int64_t levels[2] = {1, 0};
    sDealRun run;
    const bool ok = ReadDealRun(argc, argv, run, [&](int& i) {
        if (std::strcmp(argv[i], "--levels") != 0 || i + 2 >= argc) return 0;
        i += 2;
        return ParseWholeNumber(argv[i - 1], 0, 100, levels[0]) && ParseWholeNumber(argv[i], 0, 100, levels[1]) ? 1 : -1;
    });
    if (!ok) {
        std::fprintf(stderr, "usage: orvell_match [deals 1..100000000] [first deal number 1..2147483647, the last "
                             "deal played at most 2147483647] [--levels 0..100 0..100] [--threads 1..64]\n");
        return 2;
    }

    const int a = static_cast<int>(levels[0]), b = static_cast<int>(levels[1]);
    std::vector<sPart> parts(static_cast<size_t>(run.m_threads));
    OnThreads(run.m_deals, run.m_first, run.m_threads, [&](int64_t from, int64_t count, size_t t) {
        sPart& part = parts[t];
        PlayTable(from, count, a, b, part.m_tables[0], &part.m_effort[0], &part.m_effort[1]);
        PlayTable(from, count, b, a, part.m_tables[1], &part.m_effort[1], &part.m_effort[0]);
    });

    long played = 0;
    long total = 0;
    double squares = 0;
    sEffort effort[2];
    int64_t dealNumber = run.m_first;
    for (const sPart& part : parts) {
        for (size_t d = 0; d < part.m_tables[0].size(); ++d, ++dealNumber) {
            const sTableResult& withNs = part.m_tables[0][d];
            const sTableResult& withEw = part.m_tables[1][d];
            const int imps = CDuplicateScore::mImps(withNs.m_score - withEw.m_score);
            std::printf("%lld %s %s %+d\n", static_cast<long long>(dealNumber), TableText(withNs).c_str(),
                        TableText(withEw).c_str(), imps);
            ++played;
            total += imps;
            squares += static_cast<double>(imps) * imps;
        }
        for (int level = 0; level < 2; ++level) {
            effort[level].m_decisions += part.m_effort[level].m_decisions;
            effort[level].m_ticks += part.m_effort[level].m_ticks;
        }
    }
    const double mean = played > 0 ? static_cast<double>(total) / played : 0.0;
    const double variance = played > 1 ? (squares - played * mean * mean) / (played - 1) : 0.0;
    const double standardError = played > 1 ? std::sqrt(variance > 0 ? variance / played : 0.0) : 0.0;
    std::printf("deals played: %ld\n", played);
    std::printf("IMPs for level %d against level %d: %+ld, %+.3f per deal, standard error %.3f\n", a, b, total, mean,
                standardError);
    for (int level = 0; level < 2; ++level)
        std::printf("level %d: %ld decisions, processor milliseconds per decision: %.2f\n", level == 0 ? a : b,
                    effort[level].m_decisions,
                    effort[level].m_decisions > 0 ? 10.0 * effort[level].m_ticks / effort[level].m_decisions : 0.0);
    return 0;
}
