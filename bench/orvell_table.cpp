// Plays deals from consecutive deal numbers through the table supervisor,
// every seat played by the computer, and reports how many deals a second, the
// share of deals in which somebody opened the bidding, and how often the
// computer's opening lead is one of the double-dummy best leads (solved on
// the position after the auction, on the deals with a contract).
//
//   orvell_table [deals] [first deal number] [--par]
//
// With --par every deal's double-dummy table is also solved once, and a last
// line tells how often the contract reached scores exactly the par score
// (both double-dummy, from North-South's side) and the mean absolute IMP
// difference between the contract's score and par: the measure of how well
// the computers bid. The solving time is kept out of the deals per second.
//
// Deals run from 1 to 100000000, and every deal number played must be a
// 32-bit deal number (at most 2147483647).
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "bench/arguments.h"
#include "engine/scoring/duplicate_score.h"
#include "engine/scoring/raw_score.h"
#include "engine/model/clock.h"
#include "engine/supervisor/table_supervisor.h"

namespace {

// North-South's double-dummy score of the contract the table reached and of
// par, from the deal's solved table; false when the deal could not be solved.
bool ContractAndParScores(CTableSupervisor const& table, int& contractScore, int& parScore)
{
    const sParContractAnalysis par = table.mComputeParContract(CTableSupervisor::m_uncommunicativeCommunicator);
    if (par.m_parContract == sParContractAnalysis::kNoAnalysis) return false;
    parScore = 0;
    if (par.m_parContract != 0)
        parScore = mPartnershipOf(static_cast<ePlayer>(par.m_parDeclarer)) == NORTH_SOUTH ? par.m_parScore
                                                                                          : -par.m_parScore;
    contractScore = 0;
    if (table.m_contract != 0) {
        const eSuit strain = static_cast<eSuit>(BID_STRAIN(table.m_contract));
        contractScore = CRawScore::mRawScore(table.m_declarer, BID_LEVEL(table.m_contract), strain,
                                             par.m_tricks[table.m_declarer][strain], table.m_doubling,
                                             table.m_vulnerable[NORTH_SOUTH], table.m_vulnerable[EAST_WEST]);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    constexpr int64_t kLastDealNumber = 2147483647;
    int64_t deals = 1000;
    int64_t first = 1;
    // --par may stand anywhere; the numbers keep their order.
    bool withPar = false;
    const char* numbers[2] = {nullptr, nullptr};
    int numberCount = 0;
    bool badArguments = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--par" && !withPar)
            withPar = true;
        else if (numberCount < 2)
            numbers[numberCount++] = argv[i];
        else
            badArguments = true;
    }
    if (badArguments || (numberCount > 0 && !ParseWholeNumber(numbers[0], 1, 100000000, deals)) ||
        (numberCount > 1 && !ParseWholeNumber(numbers[1], 1, kLastDealNumber, first)) ||
        first + deals - 1 > kLastDealNumber) {
        std::fprintf(stderr, "usage: orvell_table [deals 1..100000000] [first deal number 1..2147483647, "
                             "the last deal played at most 2147483647] [--par]\n");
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
    long played = 0, steps = 0, tricks = 0, opened = 0, contested = 0;
    long leadsJudged = 0, bestLeads = 0;
    int64_t judgingTicks = 0;  // kept out of the play's speed
    long parDeals = 0, atPar = 0, impsFromPar = 0;
    sHandInt bestLeadCards;  // the best leads of the deal under way; none yet
    bool leadPending = false;
    sCommand command;
    command.m_variety = table->m_nextVariety;
    while (played < deals) {
        if (withPar && command.m_variety == CV_SCORE_THIS_DEAL) {
            // Every card is played and the deal not yet scored: the hands as
            // dealt and the contract still stand.
            const int64_t judgingStart = ClockTicks();
            int contractScore = 0, parScore = 0;
            if (ContractAndParScores(*table, contractScore, parScore)) {
                ++parDeals;
                if (contractScore == parScore) ++atPar;
                impsFromPar += std::abs(CDuplicateScore::mImps(contractScore - parScore));
            }
            judgingTicks += ClockTicks() - judgingStart;
        }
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
            // Both sides bid: each partnership made at least one bid.
            bool bid[2] = {false, false};
            for (int i = 0; i < table->m_numCalls; ++i)
                if (table->m_calls[i] >= ONE_CLUB) bid[(table->m_dealer + i) % 2] = true;
            if (bid[0] && bid[1]) ++contested;
        }
        command.m_variety = static_cast<eCommandVariety>(result & 0xFFFFFFFFu);
    }
    const double seconds = static_cast<double>(ClockTicks() - start - judgingTicks) / 100.0;
    std::printf("deals: %ld  steps: %ld  tricks played: %ld  processor seconds: %.2f  deals per second: %.0f\n", played,
                steps, tricks, seconds, seconds > 0 ? played / seconds : 0.0);
    std::printf("deals opened: %ld (%.1f%%)\n", opened, 100.0 * opened / played);
    std::printf("deals in which both sides bid: %ld (%.1f%%)\n", contested, 100.0 * contested / played);
    std::printf("opening leads judged: %ld  double-dummy best: %ld (%.1f%%)\n", leadsJudged, bestLeads,
                leadsJudged > 0 ? 100.0 * bestLeads / leadsJudged : 0.0);
    if (withPar)
        std::printf("contracts at par: %ld of %ld (%.1f%%)  mean IMPs from par: %.2f\n", atPar, parDeals,
                    parDeals > 0 ? 100.0 * atPar / parDeals : 0.0,
                    parDeals > 0 ? static_cast<double>(impsFromPar) / parDeals : 0.0);
    return 0;
}
