// Bids deals from consecutive deal numbers with the computer at every seat and
// checks each bid and double against its own explanation: the caller's HCP,
// TP and suit lengths, as the charts counted them when the call was chosen,
// must lie within one alternative of what the call is explained to show.
//
//   orvell_misfits [deals] [first deal number] [--system NAME]
//
// Prints the calls left out by their explanation grouped by the chart that
// chose them, then within each chart by the call and the range that leaves
// the hand out, most frequent first, each group with its first example (deal
// number, auction, the hand's figures and the whole explanation); then the
// passes of partner's bids that their explanation marks forcing; and a last
// line with the totals. Without --system both partnerships play the default
// profile, as orvell_table does.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bench/arguments.h"
#include "engine/model/deal_text.h"
#include "engine/supervisor/call_text.h"
#include "engine/supervisor/computer_auction_scan.h"

namespace {

struct sGroup {
    long m_count = 0;
    std::string m_example;
};

struct sChart {
    long m_bids = 0;
    long m_misfits = 0;
    long m_anything = 0;
    std::map<std::string, sGroup> m_groups;
};

std::string FiguresText(sCallerFigures const& f)
{
    return "HCP " + std::to_string(f.m_HCP) + " TP " + std::to_string(f.m_TP) + " S" + std::to_string(f.m_length[SPADES]) +
           " H" + std::to_string(f.m_length[HEARTS]) + " D" + std::to_string(f.m_length[DIAMONDS]) + " C" +
           std::to_string(f.m_length[CLUBS]);
}

template <typename T>
std::vector<std::pair<std::string, T const*>> MostFirst(std::map<std::string, T> const& map, long T::*count)
{
    std::vector<std::pair<std::string, T const*>> sorted;
    for (auto const& [key, value] : map) sorted.emplace_back(key, &value);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [count](auto const& a, auto const& b) { return a.second->*count > b.second->*count; });
    return sorted;
}

}  // namespace

int main(int argc, char** argv)
{
    int64_t deals = 1000, first = 1;
    bool systemGiven = false;
    eBiddingConventionCardValue system = SAYC;
    const char* numbers[2] = {nullptr, nullptr};
    int numberCount = 0;
    bool bad = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--system" && i + 1 < argc && !systemGiven) {
            systemGiven = true;
            if (!ParseSystem(argv[++i], system)) bad = true;
        } else if (numberCount < 2) {
            numbers[numberCount++] = argv[i];
        } else {
            bad = true;
        }
    }
    if (bad || (numberCount > 0 && !ParseWholeNumber(numbers[0], 1, 100000000, deals)) ||
        (numberCount > 1 && !ParseWholeNumber(numbers[1], 1, 2147483647, first)) || first + deals - 1 > 2147483647) {
        std::fprintf(stderr, "usage: orvell_misfits [deals 1..100000000] [first deal number] [--system NAME]\n");
        return 2;
    }
    CFixedLenVecPartnership2<sPairProfile> profiles;
    if (systemGiven)
        for (sPairProfile& profile : profiles) profile.m_conventionCard.mSet(BIDDING_SYSTEM, system, false);

    std::map<std::string, sChart> charts;
    std::map<std::string, sGroup> forcingPasses;
    long bids = 0, misfits = 0, anything = 0, passes = 0;
    const bool finished = ScanComputerAuctions(
        profiles, static_cast<long>(first), static_cast<long>(deals),
        [&](CTableSupervisor const& table, int index, sCallerFigures const& figures) {
            const int call = table.m_calls[index];
            const std::string chart = table.m_callChartNames[index].empty() ? "-" : table.m_callChartNames[index];
            CCallInfo const& info = table.mGetAuctionInterp(index);
            const std::string where = "deal " + std::to_string(table.m_dealNumber) + " " + FormatPbnDeal(table.m_hands) +
                                      ": " + AuctionText(table, index);
            if (mIsBid(call) || call == DBL) {
                ++bids;
                sChart& c = charts[chart];
                ++c.m_bids;
                std::string rule;
                const std::string misfit = ExplanationMisfit(info, figures, &rule);
                if (ExplanationText(info) == CallText(call) + ": anything") {
                    ++anything;
                    sGroup& group = c.m_groups[CallText(call) + " type " + std::to_string(info.m_type) + " explained as anything"];
                    if (group.m_count++ == 0) group.m_example = where + " | " + ExplanationText(info);
                    ++c.m_anything;
                }
                if (!misfit.empty()) {
                    ++misfits;
                    ++c.m_misfits;
                    sGroup& group = c.m_groups[CallText(call) + " type " + std::to_string(info.m_type) + " " + rule];
                    if (group.m_count++ == 0)
                        group.m_example = where + " | " + misfit + " (" + FiguresText(figures) + ", path " +
                                          table.m_callChartPaths[index] + ") | " + ExplanationText(info);
                }
            }
            if (PassOfForcingCall(table, index)) {
                ++passes;
                sGroup& group = forcingPasses[chart];
                if (group.m_count++ == 0) group.m_example = where + " | " + ExplanationText(table.mGetAuctionInterp(index - 2));
            }
        });
    if (!finished) {
        std::fprintf(stderr, "orvell_misfits: the table refused a step\n");
        return 1;
    }
    for (auto const& [name, chart] : MostFirst(charts, &sChart::m_misfits)) {
        if (chart->m_misfits == 0 && chart->m_anything == 0) continue;
        std::printf("%s: %ld of %ld bids left out by their explanation, %ld explained as anything\n", name.c_str(),
                    chart->m_misfits, chart->m_bids, chart->m_anything);
        for (auto const& [key, group] : MostFirst(chart->m_groups, &sGroup::m_count))
            std::printf("  %ld  %s\n      %s\n", group->m_count, key.c_str(), group->m_example.c_str());
    }
    std::string consistent;
    for (auto const& [name, chart] : charts)
        if (chart.m_misfits == 0 && chart.m_anything == 0) consistent += " " + name + " (" + std::to_string(chart.m_bids) + ")";
    std::printf("charts whose bids all fit their explanation:%s\n", consistent.c_str());
    for (auto const& [name, group] : MostFirst(forcingPasses, &sGroup::m_count))
        std::printf("forcing call passed, %s: %ld\n  %s\n", name.c_str(), group->m_count, group->m_example.c_str());
    std::printf("deals: %lld  bids and doubles: %ld  left out by their explanation: %ld (%.1f%%)  explained as "
                "anything: %ld  forcing calls passed: %ld\n",
                static_cast<long long>(deals), bids, misfits, bids > 0 ? 100.0 * misfits / bids : 0.0, anything, passes);
    return 0;
}
