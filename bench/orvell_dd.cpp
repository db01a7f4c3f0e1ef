// orvell_dd: double-dummy tables of deals read from standard input.
//
// Input: one PBN deal string per line ("N:AKQ2.K4.J32.Q32 ..."; a line may
// also be a PBN tag such as [Deal "N:..."]; a line longer than 4000
// characters is refused). Output: per deal one line of 20
// trick counts, for declarer N, E, S, W in each strain in the order NT, S,
// H, D, C. At the end, on standard error: the number of deals, the processor
// seconds and the main solver's search figures (nodes, nodes per table,
// nanoseconds per node, table hit rate).
//
// Options: --cross-check      solve with the cross-check solver instead
//          --agreement N T    no input: solve N random positions of up to T
//                             tricks (every strain, leader and number of cards
//                             on the table) with both solvers and report
//                             every disagreement
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "bench/arguments.h"
#include "bench/input_lines.h"
#include "engine/model/clock.h"
#include "engine/model/deal_text.h"
#include "engine/search/double_dummy_table.h"
#include "engine/search/solver_test_support.h"
#include "engine/search/ulcisci.h"
#include "engine/search/zolt_solver.h"

namespace {

// Longer lines are refused rather than read on.
constexpr std::size_t kMaxLineLength = 4000;

int Agreement(long count, int maxTricks)
{
    std::mt19937 rng(20261217);
    CUlcisci solver;
    CZoltSolver zolt;
    long disagreements = 0;
    const int64_t start = ClockTicks();
    for (long k = 0; k < count; ++k) {
        const int tricks = 1 + static_cast<int>(rng() % static_cast<unsigned>(maxTricks));
        const sTestPosition pos = RandomPosition(rng, tricks, static_cast<int>(rng() % 4), static_cast<int>(rng() % 5),
                                                 static_cast<int>(rng() % 4));
        const int main = SolveMain(solver, pos).m_tricks;
        const int other = SolveCrossCheck(zolt, pos, 1L << 40);
        if (main != other) {
            ++disagreements;
            std::cout << "main " << main << ", cross-check " << other << ": " << pos << '\n';
        }
    }
    std::cerr << count << " positions, " << disagreements << " disagreements, "
              << static_cast<double>(ClockTicks() - start) / 100.0 << " processor seconds\n";
    return disagreements ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    bool crossCheck = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--cross-check") {
            crossCheck = true;
        } else if (int64_t count = 0, maxTricks = 0;
                   arg == "--agreement" && i + 3 == argc && ParseWholeNumber(argv[i + 1], 1, 100000000, count) &&
                   ParseWholeNumber(argv[i + 2], 1, 13, maxTricks)) {
            return Agreement(static_cast<long>(count), static_cast<int>(maxTricks));
        } else {
            std::cerr << "usage: orvell_dd [--cross-check] < deals.txt\n"
                         "       orvell_dd --agreement <positions 1..100000000> <most tricks 1..13>\n";
            return 2;
        }
    }
    CUlcisci solver;
    CZoltSolver zolt;
    std::string line;
    long deals = 0;
    int lineNumber = 0;
    bool faults = false;
    const int64_t start = ClockTicks();
    for (;;) {
        const eLineRead read = ReadInputLine(std::cin, line, kMaxLineLength);
        if (read == eLineRead::END_OF_INPUT) break;
        ++lineNumber;
        if (read == eLineRead::TOO_LONG) {
            std::cerr << "line " << lineNumber << ": longer than " << kMaxLineLength << " characters\n";
            faults = true;
            continue;
        }
        const size_t colon = line.find(':');
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // Accept a bare deal string or one inside quotes on a tag line.
        std::string text = line;
        const size_t quote = line.find('"');
        if (quote != std::string::npos && colon != std::string::npos && quote < colon) {
            const size_t end = line.find('"', quote + 1);
            text = line.substr(quote + 1, end == std::string::npos ? std::string::npos : end - quote - 1);
        }
        while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.pop_back();
        CDeal deal;
        if (!ParsePbnDeal(text, deal) || !deal.mValidFullDeal()) {
            std::cerr << "line " << lineNumber << ": not a full PBN deal\n";
            faults = true;
            continue;
        }
        sDoubleDummyTable table;
        if (crossCheck) {
            if (!SolveDoubleDummyTableCrossCheck(zolt, deal, 1L << 40, table)) {
                std::cerr << "line " << lineNumber << ": interrupted\n";
                faults = true;
                continue;
            }
        } else {
            table = SolveDoubleDummyTable(solver, deal);
        }
        std::cout << FormatDoubleDummyTable(table) << '\n';
        ++deals;
    }
    std::cout.flush();
    const double seconds = static_cast<double>(ClockTicks() - start) / 100.0;
    std::cerr << deals << " deals, " << seconds << " processor seconds";
    if (!crossCheck) {
        const CUlcisci::sStats& s = solver.mGetStats();
        const double tables = deals ? static_cast<double>(deals) : 1.0;
        const double nodes = s.m_nodes ? static_cast<double>(s.m_nodes) : 1.0;
        std::cerr << ", " << s.m_nodes << " nodes, "
                  << static_cast<uint64_t>(static_cast<double>(s.m_nodes) / tables + 0.5) << " nodes per table, "
                  << static_cast<int64_t>(seconds * 1e9 / nodes + 0.5) << " ns per node, " << s.m_probes
                  << " table probes, " << s.m_hits << " hits ("
                  << (s.m_probes ? 100.0 * static_cast<double>(s.m_hits) / static_cast<double>(s.m_probes) : 0.0)
                  << "%), " << s.m_stores << " stores, " << s.m_quickTricks << " settled by sure tricks";
    }
    std::cerr << '\n';
    return faults ? 1 : 0;
}
