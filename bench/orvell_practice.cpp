// The deal generator over the shipped convention-practice database: for each
// pattern, whether the generator finds a deal for it within a budget of
// deal numbers, and if not, why.
//
//   orvell_practice [numbers 1..10000000] [first deal number 1..2147483647] [--why]
//
// Each pattern is searched alone (one deal wanted) from the first deal
// number (1 by default) for at most `numbers` deal numbers (20000 by
// default), both partnerships bidding by rules only with the default
// convention card, North-South's with the type's convention turned on (as the
// practice window does) and East-West's as the practice database adjusts it. One line per
// pattern, in file order:
//   <type> <subtype> <ordinary|near-miss> found <deal number> <numbers searched>
//   <type> <subtype> <ordinary|near-miss> not-found <numbers searched> [<why>]
//   <type> <subtype> <ordinary|near-miss> dropped (a convention-card rule of the database)
// With --why a pattern not found is searched again stage by stage: its
// constraints on the cards alone ("cards: no deal"), then its auction call by
// call ("call k: wanted C, the computer calls X n times, ..." for the first
// call that no deal reaches), then its constraints on the hand evaluation or
// the near miss's hint ("evaluation or hint"). A last line counts the
// patterns found and the processor seconds used. A type whose
// convention the default card cannot take is named on standard error (its
// patterns are searched with the card as it is). Exit status 0, or 1
// when the database cannot be read, 2 on a wrong command line.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/arguments.h"
#include "engine/generation/conv_practice_db.h"
#include "engine/generation/deal_generator.h"
#include "engine/generation/hand_constraint.h"
#include "engine/model/clock.h"
#include "engine/supervisor/private_table.h"

namespace {

std::string CallText(int call)
{
    if (call == PASS) return "P";
    if (call == DBL) return "X";
    if (call == REDOUBLE) return "XX";
    if (call == INVALID_BID) return "any";
    if (!mIsBid(call)) return "?" + std::to_string(call);
    return std::to_string(BID_LEVEL(call)) + "CDHSN"[BID_STRAIN(call)];
}

// Searches the patterns from `first` for at most `numbers` deal numbers.
std::vector<sDGResult> Search(std::vector<sDealPattern> const& patterns, long first, int numbers, short wanted,
                              CFixedLenVecPartnership2<sPairProfile> const& profiles, int& searched)
{
    CDealGenerator generator(patterns, first, wanted, profiles, false);
    while (!generator.mIsSearchComplete() && generator.mGetDealsSearched() < numbers) generator.mPerformSearch(0);
    searched = generator.mGetDealsSearched();
    return generator.mGetAllResults();
}

// The computer's call at `index` of deal n's auction, or -1 when the auction ends before.
int CallAt(long n, int index, CFixedLenVecPartnership2<sPairProfile> const& profiles)
{
    auto table = MakePrivateTable(NO_SCORING, profiles);
    DealNumberOnPrivateTable(*table, n, CTableSupervisor::m_uncommunicativeCommunicator);
    sCommand command;
    command.m_variety = CV_STEP_FORWARD;
    while (table->m_auctionInProgress && table->m_numCalls <= index) {
        const int before = table->m_numCalls;
        StepPrivateTable(*table, command, CTableSupervisor::m_uncommunicativeCommunicator);
        if (table->m_numCalls == before) break;
    }
    return table->m_numCalls > index ? table->m_calls[index] : -1;
}

// Why no deal was found: the first stage that no deal passes.
std::string Why(sDealPattern const& pattern, long first, int numbers,
                CFixedLenVecPartnership2<sPairProfile> const& profiles)
{
    sDealPattern stage = pattern;
    stage.m_nearMiss = false;
    std::vector<CHandConstraint*> cards;
    for (CHandConstraint* constraint : pattern.m_constraints)
        if (!constraint->mUsesHandEvaluationData()) cards.push_back(constraint);
    stage.m_constraints = cards;
    int searched = 0;
    // The cards alone: the pattern without calls, for every dealer it allows.
    std::vector<sDealPattern> anyDealer;
    for (int passes = 0; passes <= pattern.m_maxLeadingPasses; ++passes) {
        sDealPattern p = stage;
        p.m_calls.clear();
        p.m_maxLeadingPasses = 0;
        p.m_firstCaller = static_cast<ePlayer>((pattern.m_firstCaller - passes + 4) % 4);
        anyDealer.push_back(p);
    }
    std::vector<sDGResult> reached = Search(anyDealer, first, numbers, 20, profiles, searched);
    if (reached.empty()) return "cards: no deal";
    for (std::size_t k = 1; k <= pattern.m_calls.size(); ++k) {
        sDealPattern prefix = stage;
        prefix.m_calls.assign(pattern.m_calls.begin(), pattern.m_calls.begin() + static_cast<long>(k));
        std::vector<sDGResult> found = Search({prefix}, first, numbers, 20, profiles, searched);
        if (found.empty()) {
            // What the computer calls instead, on the deals that reached the call before.
            std::map<int, int> instead;
            int index = static_cast<int>(k) - 1;
            for (const sDGResult& r : reached) {
                const int passes = static_cast<int>((pattern.m_firstCaller - ((r.m_dealNumber - 1) & 3) + 4) % 4);
                ++instead[CallAt(r.m_dealNumber, index + passes, profiles)];
            }
            std::ostringstream why;
            why << "call " << k << ": wanted " << CallText(pattern.m_calls[k - 1]);
            for (const auto& [call, count] : instead)
                why << ", the computer calls " << (call < 0 ? std::string("nothing (auction over)") : CallText(call))
                    << " " << count << "x";
            return why.str();
        }
        reached = found;
    }
    return pattern.m_nearMiss ? "evaluation or the computer makes the convention call" : "evaluation";
}

// The (type, subtype, near miss) of every pattern of the file, in file order.
struct sEntry {
    int m_type;
    int m_subType;
    bool m_nearMiss;
};

std::vector<sEntry> EntriesOf(std::string const& path)
{
    std::ifstream in(path);
    std::vector<sEntry> entries;
    std::string token;
    while (in >> token) {
        if (token != "#BEGIN_DEAL_SPEC") continue;
        sEntry entry{};
        std::string flag;
        if (in >> entry.m_type >> entry.m_subType >> flag) {
            entry.m_nearMiss = flag == "TRUE";
            entries.push_back(entry);
        }
    }
    return entries;
}

}  // namespace

int main(int argc, char** argv)
{
    int64_t numbers = 20000;
    int64_t first = 1;
    bool why = false;
    const char* values[2] = {nullptr, nullptr};
    int valueCount = 0;
    bool bad = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--why" && !why)
            why = true;
        else if (valueCount < 2)
            values[valueCount++] = argv[i];
        else
            bad = true;
    }
    if (bad || (valueCount > 0 && !ParseWholeNumber(values[0], 1, 10000000, numbers)) ||
        (valueCount > 1 && !ParseWholeNumber(values[1], 1, 2147483647, first))) {
        std::fprintf(stderr, "usage: orvell_practice [numbers 1..10000000] [first deal number 1..2147483647] [--why]\n");
        return 2;
    }
    const std::string path = std::string(ORVELL_RESOURCES_DIR) + "/CPractice/ConvPracticeDB";
    const std::vector<sEntry> entries = EntriesOf(path);
    if (entries.empty()) {
        std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
        return 1;
    }

    const int64_t start = ClockTicks();
    int found = 0;
    // Each type is read with its own adjustments of East-West's card; its
    // patterns come in file order, so they are matched to the entries in turn.
    std::map<int, std::vector<sDealPattern>> patternsOfType;
    std::map<int, std::unique_ptr<CConvPracticeDB>> databases;
    std::map<int, CFixedLenVecPartnership2<sPairProfile>> profilesOfType;
    std::map<int, std::size_t> nextOfType;
    for (const sEntry& entry : entries) {
        if (!databases.count(entry.m_type)) {
            // As the practice window does: North-South play the type's convention.
            CFixedLenVecPartnership2<sPairProfile> profiles(PrivateTableProfile(), PrivateTableProfile());
            try {
                profiles[NORTH_SOUTH].m_conventionCard.mTurnOnDealGeneratorType(entry.m_type);
            } catch (const char* text) {
                std::fprintf(stderr, "type %d: the default card cannot take its convention (%s)\n", entry.m_type, text);
            }
            databases[entry.m_type] = std::make_unique<CConvPracticeDB>(path, std::vector<eDGDealType>{entry.m_type},
                                                                        true, profiles);
            if (databases[entry.m_type]->mError()) {
                std::fprintf(stderr, "%s: %s\n", path.c_str(), databases[entry.m_type]->mError());
                return 1;
            }
            profilesOfType[entry.m_type] = profiles;
        }
        const std::vector<sDealPattern>& patterns = databases[entry.m_type]->m_dealPatterns;
        std::size_t& next = nextOfType[entry.m_type];
        const char* kind = entry.m_nearMiss ? "near-miss" : "ordinary";
        // A pattern that a card rule dropped is missing from the database's list.
        if (next >= patterns.size() || patterns[next].m_dealSubType != entry.m_subType ||
            patterns[next].m_nearMiss != entry.m_nearMiss) {
            std::printf("%d %d %s dropped\n", entry.m_type, entry.m_subType, kind);
            continue;
        }
        const sDealPattern& pattern = patterns[next++];
        int searched = 0;
        const std::vector<sDGResult> results =
            Search({pattern}, static_cast<long>(first), static_cast<int>(numbers), 1, profilesOfType[entry.m_type], searched);
        if (!results.empty()) {
            ++found;
            std::printf("%d %d %s found %ld %d\n", entry.m_type, entry.m_subType, kind, results.front().m_dealNumber,
                        searched);
        } else {
            std::printf("%d %d %s not-found %d%s%s\n", entry.m_type, entry.m_subType, kind, searched, why ? " " : "",
                        why ? Why(pattern, static_cast<long>(first), static_cast<int>(numbers),
                                  profilesOfType[entry.m_type])
                                  .c_str()
                            : "");
        }
        std::fflush(stdout);
    }
    std::printf("patterns: %zu  found: %d  processor seconds: %.2f\n", entries.size(), found,
                static_cast<double>(ClockTicks() - start) / 100.0);
    return 0;
}
