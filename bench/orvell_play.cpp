// Plays whole deals from consecutive deal numbers through the table
// supervisor with the computer at every seat, and measures its card play
// against double-dummy play.
//
//   orvell_play [deals] [first deal number] [--level N] [--threads N]
//
// One line per deal, in deal-number order:
//   <deal number> <contract>-<declarer> <tricks taken by declarer>
//   <double-dummy tricks after the opening lead> <double-dummy tricks before it>
// the contract as level, strain (C D H S N) and X or XX when doubled; a
// passed-out deal reads "<deal number> Pass - - -". Then the deals played,
// the cards played, the share of declarer's (dummy's included) and of the
// defenders' cards that were double-dummy best when played, the mean of
// declarer's tricks minus the double-dummy tricks after the lead, the cards
// that were the table supervisor's fallback card, and the processor
// milliseconds per card decision of the computer.
//
// --level sets the opening-lead and every trick's playing level of both
// partnerships (the bidding stays at rules only); --threads plays the deals
// on several threads, each with its own supervisor.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/arguments.h"
#include "bench/computer_table.h"

namespace {

struct sDealResult {
    std::string m_line;
    bool m_played = false;      // had a contract
    int m_declarerTricks = 0;
    int m_ddAfterLead = 0;
};

struct sTotals {
    long m_deals = 0, m_cards = 0, m_fallbacks = 0;
    long m_declarerCards = 0, m_declarerBest = 0, m_defenderCards = 0, m_defenderBest = 0;
    long m_decisions = 0;
    int64_t m_decisionTicks = 0;
    std::vector<sDealResult> m_results;
};

// Plays `count` deals from `first` on one supervisor of its own.
void PlayDeals(int64_t first, int64_t count, int level, sTotals& totals)
{
    CFixedLenVecPartnership2<sPairProfile> profiles;
    for (sPairProfile& profile : profiles) profile = LevelProfile(level, false);
    auto table = MakeComputerTable(first, profiles);
    CThreadCommunicator& communicator = CTableSupervisor::m_uncommunicativeCommunicator;

    sDealResult deal;
    bool contractSeen = false;
    int ddBefore = 0;
    sHandInt best;
    int bestAt = -1;  // the card number `best` was solved for
    int cardNumber = -1;
    auto before = [&](CTableSupervisor& table) {
        cardNumber = table.m_playInProgress ? table.m_trick * 4 + table.m_cardsInTrick : -1;
        if (cardNumber >= 0 && cardNumber < 52 && bestAt != cardNumber) {
            best = table.mComputeDoubleDummyAllBestCards(communicator);
            bestAt = cardNumber;
            const bool declarerSide = mPartnershipOf(table.m_playerToAct) == mPartnershipOf(table.m_declarer);
            if (cardNumber == 0) {
                contractSeen = true;
                ddBefore = 13 - best.m_value;
            } else if (cardNumber == 1) {
                deal.m_ddAfterLead = declarerSide ? best.m_value : 13 - best.m_value;
            }
        }
    };
    auto after = [&](CTableSupervisor& table, eCommandVariety variety, int64_t stepTicks) {
        const int now = table.m_playInProgress ? table.m_trick * 4 + table.m_cardsInTrick : -1;
        const bool cardPlayed = cardNumber >= 0 && (now != cardNumber || variety == CV_SCORE_THIS_DEAL);
        if (cardPlayed && bestAt == cardNumber) {
            const int trick = cardNumber / 4, position = cardNumber % 4;
            const sCard card = table.m_plays(trick, position);
            const ePlayer seat = static_cast<ePlayer>((table.m_leaders[trick] + position) & 3);
            const bool isBest = (best.m_hand.m_holdings[card.suit] & card.rank) != 0;
            ++totals.m_cards;
            ++totals.m_decisions;
            totals.m_decisionTicks += stepTicks;
            if (table.m_hintCardFallback) ++totals.m_fallbacks;
            if (mPartnershipOf(seat) == mPartnershipOf(table.m_declarer)) {
                ++totals.m_declarerCards;
                totals.m_declarerBest += isBest ? 1 : 0;
            } else {
                ++totals.m_defenderCards;
                totals.m_defenderBest += isBest ? 1 : 0;
            }
        }
        if (variety == CV_SCORE_THIS_DEAL) {
            std::string line = std::to_string(table.m_dealNumber) + ' ';
            if (contractSeen && table.m_contract != 0) {
                deal.m_played = true;
                deal.m_declarerTricks = table.m_tricksWon[mPartnershipOf(table.m_declarer)];
                line += ContractText(table.m_contract, table.m_doubling, table.m_declarer) + ' ' +
                        std::to_string(deal.m_declarerTricks) + ' ' + std::to_string(deal.m_ddAfterLead) + ' ' +
                        std::to_string(ddBefore);
            } else {
                line += "Pass - - -";
            }
            deal.m_line = line;
            totals.m_results.push_back(deal);
            ++totals.m_deals;
            deal = sDealResult();
            contractSeen = false;
            bestAt = -1;
        }
    };
    StepDeals(*table, count, before, after);
}

}  // namespace

int main(int argc, char** argv)
{
    int64_t level = 1;
    sDealRun run;
    const bool ok = ReadDealRun(argc, argv, run, [&](int& i) {
        if (std::strcmp(argv[i], "--level") != 0 || i + 1 >= argc) return 0;
        return ParseWholeNumber(argv[++i], 0, 100, level) ? 1 : -1;
    });
    if (!ok) {
        std::fprintf(stderr, "usage: orvell_play [deals 1..100000000] [first deal number 1..2147483647, the last "
                             "deal played at most 2147483647] [--level 0..100] [--threads 1..64]\n");
        return 2;
    }

    std::vector<sTotals> totals(static_cast<size_t>(run.m_threads));
    OnThreads(run.m_deals, run.m_first, run.m_threads, [&](int64_t from, int64_t count, size_t t) {
        PlayDeals(from, count, static_cast<int>(level), totals[t]);
    });

    sTotals all;
    long contracts = 0;
    long difference = 0;
    for (const sTotals& part : totals) {
        for (const sDealResult& result : part.m_results) {
            std::printf("%s\n", result.m_line.c_str());
            if (result.m_played) {
                ++contracts;
                difference += result.m_declarerTricks - result.m_ddAfterLead;
            }
        }
        all.m_deals += part.m_deals;
        all.m_cards += part.m_cards;
        all.m_fallbacks += part.m_fallbacks;
        all.m_declarerCards += part.m_declarerCards;
        all.m_declarerBest += part.m_declarerBest;
        all.m_defenderCards += part.m_defenderCards;
        all.m_defenderBest += part.m_defenderBest;
        all.m_decisions += part.m_decisions;
        all.m_decisionTicks += part.m_decisionTicks;
    }
    auto share = [](long part, long whole) { return whole > 0 ? 100.0 * part / whole : 0.0; };
    std::printf("deals played: %ld\n", all.m_deals);
    std::printf("cards played: %ld\n", all.m_cards);
    std::printf("declarer's cards double-dummy best: %.1f%%\n", share(all.m_declarerBest, all.m_declarerCards));
    std::printf("defenders' cards double-dummy best: %.1f%%\n", share(all.m_defenderBest, all.m_defenderCards));
    std::printf("declarer's tricks minus double dummy after the lead: %.3f\n",
                contracts > 0 ? static_cast<double>(difference) / contracts : 0.0);
    std::printf("fallback cards: %ld\n", all.m_fallbacks);
    std::printf("processor milliseconds per card decision: %.2f\n",
                all.m_decisions > 0 ? 10.0 * all.m_decisionTicks / all.m_decisions : 0.0);
    return 0;
}
