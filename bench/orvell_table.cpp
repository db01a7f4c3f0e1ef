// Plays deals from consecutive deal numbers through the table supervisor,
// every seat played by the computer, and reports how many deals a second and
// the share of deals in which somebody opened the bidding.
//
//   orvell_table [deals] [first deal number]
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/model/clock.h"
#include "engine/supervisor/table_supervisor.h"

int main(int argc, char** argv)
{
    const long deals = argc > 1 ? std::atol(argv[1]) : 1000;
    const long first = argc > 2 ? std::atol(argv[2]) : 1;
    if (deals < 1 || first < 1) {
        std::fprintf(stderr, "usage: orvell_table [deals >= 1] [first deal number >= 1]\n");
        return 2;
    }
    sDealSourceSpecification source(DS_CONSECUTIVE);
    source.m_firstDealNumber = first;
    CFixedLenVecPartnership2<sPairProfile> profiles;
    auto table = std::make_unique<CTableSupervisor>(
        source, static_cast<eDealScoreType>(4), CFixedLenVecPlayer4<bool>(false, false, false, false), profiles,
        DEALER_FROM_DEAL_NUMBER, BEST_HAND_AS_DEALT, false, CFixedLenVecPlayer4<bool>(false, false, false, false),
        false, CTableSupervisor::m_unkeptStatistics);

    const int64_t start = ClockTicks();
    long played = 0, steps = 0, tricks = 0, opened = 0;
    sCommand command;
    command.m_variety = table->m_nextVariety;
    while (played < deals) {
        const uint64_t result = table->mStep(command, CTableSupervisor::m_uncommunicativeCommunicator);
        ++steps;
        if (result >> 32) {
            std::fprintf(stderr, "deal %ld: %s after %s\n", table->m_dealNumber, uErrorCodes[result >> 32],
                         uTS_CommandVariety[command.m_variety]);
            return 1;
        }
        if (command.m_variety == CV_SCORE_THIS_DEAL) {
            ++played;
            tricks += table->m_trick;
            if (table->m_lastBid != 0) ++opened;
        }
        command.m_variety = static_cast<eCommandVariety>(result & 0xFFFFFFFFu);
    }
    const double seconds = static_cast<double>(ClockTicks() - start) / 100.0;
    std::printf("deals: %ld  steps: %ld  tricks played: %ld  processor seconds: %.2f  deals per second: %.0f\n", played,
                steps, tricks, seconds, seconds > 0 ? played / seconds : 0.0);
    std::printf("deals opened: %ld (%.1f%%)\n", opened, 100.0 * opened / played);
    return 0;
}
