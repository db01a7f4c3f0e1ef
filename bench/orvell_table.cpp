// Plays deals from consecutive deal numbers through the table supervisor,
// every seat played by the computer, and reports how many deals a second, the
// share of deals in which somebody opened the bidding, and how often the
// computer's opening lead is one of the double-dummy best leads (solved on
// the position after the auction, on the deals with a contract).
//
//   orvell_table [deals] [first deal number]
//
// Deals run from 1 to 100000000, and every deal number played must be a
// 32-bit deal number (at most 2147483647).
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench/arguments.h"
#include "engine/model/clock.h"
#include "engine/supervisor/table_supervisor.h"

int main(int argc, char** argv)
{
    constexpr int64_t kLastDealNumber = 2147483647;
    int64_t deals = 1000;
    int64_t first = 1;
    if (argc > 3 || (argc > 1 && !ParseWholeNumber(argv[1], 1, 100000000, deals)) ||
        (argc > 2 && !ParseWholeNumber(argv[2], 1, kLastDealNumber, first)) || first + deals - 1 > kLastDealNumber) {
        std::fprintf(stderr, "usage: orvell_table [deals 1..100000000] [first deal number 1..2147483647, "
                             "the last deal played at most 2147483647]\n");
        return 2;
    }
    sDealSourceSpecification source(DS_CONSECUTIVE);
    source.m_firstDealNumber = static_cast<long>(first);
    CFixedLenVecPartnership2<sPairProfile> profiles;
    auto table = std::make_unique<CTableSupervisor>(
        source, static_cast<eDealScoreType>(4), CFixedLenVecPlayer4<bool>(false, false, false, false), profiles,
        DEALER_FROM_DEAL_NUMBER, BEST_HAND_AS_DEALT, false, CFixedLenVecPlayer4<bool>(false, false, false, false),
        false, CTableSupervisor::m_unkeptStatistics);

    const int64_t start = ClockTicks();
    long played = 0, steps = 0, tricks = 0, opened = 0;
    long leadsJudged = 0, bestLeads = 0;
    int64_t judgingTicks = 0;  // kept out of the play's speed
    sHandInt bestLeadCards;  // the best leads of the deal under way; none yet
    bool leadPending = false;
    sCommand command;
    command.m_variety = table->m_nextVariety;
    while (played < deals) {
        if (table->m_playInProgress && table->m_trick == 0 && table->m_cardsInTrick == 0 && !leadPending) {
            const int64_t judgingStart = ClockTicks();
            bestLeadCards = table->mComputeDoubleDummyAllBestCards(CTableSupervisor::m_uncommunicativeCommunicator);
            judgingTicks += ClockTicks() - judgingStart;
            leadPending = true;
        } else if (leadPending && (table->m_trick > 0 || table->m_cardsInTrick > 0)) {
            const sCard lead = table->m_plays(0, 0);
            if (bestLeadCards.m_hand.mCountTotalLength() > 0) {
                ++leadsJudged;
                if (bestLeadCards.m_hand.m_holdings[lead.suit] & lead.rank) ++bestLeads;
            }
            leadPending = false;
        }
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
    const double seconds = static_cast<double>(ClockTicks() - start - judgingTicks) / 100.0;
    std::printf("deals: %ld  steps: %ld  tricks played: %ld  processor seconds: %.2f  deals per second: %.0f\n", played,
                steps, tricks, seconds, seconds > 0 ? played / seconds : 0.0);
    std::printf("deals opened: %ld (%.1f%%)\n", opened, 100.0 * opened / played);
    std::printf("opening leads judged: %ld  double-dummy best: %ld (%.1f%%)\n", leadsJudged, bestLeads,
                leadsJudged > 0 ? 100.0 * bestLeads / leadsJudged : 0.0);
    return 0;
}
