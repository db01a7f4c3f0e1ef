// What the measuring programs that play whole deals with the computer at
// every seat share: the profiles of a playing level, the supervisor over
// consecutive deal numbers, the loop that steps it deal by deal, the text of
// a contract, and the spreading of the deals over threads.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/arguments.h"
#include "engine/model/calls.h"
#include "engine/model/clock.h"
#include "engine/supervisor/table_supervisor.h"

// A partnership's profile playing the opening lead and every trick at
// `level`, and bidding at it too when `bidding` (otherwise by rules only).
inline sPairProfile LevelProfile(int level, bool bidding)
{
    sPairProfile profile;
    if (bidding) profile.m_playingLevel.m_biddingLevel = level;
    profile.m_playingLevel.m_openingLeadLevel = level;
    for (int& trickLevel : profile.m_playingLevel.m_aTrickLevels) trickLevel = level;
    return profile;
}

// A supervisor dealing consecutive deal numbers from `first`, the computer at
// every seat, dealer and vulnerability from the deal number, raw scores.
inline std::unique_ptr<CTableSupervisor> MakeComputerTable(int64_t first,
                                                           CFixedLenVecPartnership2<sPairProfile> const& profiles)
{
    sDealSourceSpecification source(DS_CONSECUTIVE);
    source.m_firstDealNumber = static_cast<long>(first);
    return std::make_unique<CTableSupervisor>(
        source, RAW_SCORING, CFixedLenVecPlayer4<bool>(false, false, false, false), profiles, DEALER_FROM_DEAL_NUMBER,
        BEST_HAND_AS_DEALT, false, CFixedLenVecPlayer4<bool>(false, false, false, false), false,
        CTableSupervisor::m_unkeptStatistics);
}

// Steps `table` until `count` deals are scored. `before(table)` runs before
// each step; `after(table, variety, ticks)` after it, with the variety of the
// step's command (CV_SCORE_THIS_DEAL: the deal just scored, its contract and
// tricks still standing) and the step's processor ticks. A step that reports
// an error ends the program with its text.
template <typename Before, typename After>
void StepDeals(CTableSupervisor& table, int64_t count, Before before, After after)
{
    CThreadCommunicator& communicator = CTableSupervisor::m_uncommunicativeCommunicator;
    sCommand command;
    command.m_variety = table.m_nextVariety;
    for (int64_t scored = 0; scored < count;) {
        before(table);
        const int64_t stepStart = ClockTicks();
        const uint64_t result = table.mStep(command, communicator);
        const int64_t stepTicks = ClockTicks() - stepStart;
        if (result >> 32) {
            std::fprintf(stderr, "deal %ld: %s after %s\n", table.m_dealNumber, uErrorCodes[result >> 32],
                         uTS_CommandVariety[command.m_variety]);
            std::exit(1);
        }
        after(table, command.m_variety, stepTicks);
        if (command.m_variety == CV_SCORE_THIS_DEAL) ++scored;
        command.m_variety = static_cast<eCommandVariety>(result & 0xFFFFFFFFu);
    }
}

// The contract as level, strain (C D H S N), X or XX when doubled, a dash and
// the declarer: "4SX-E".
inline std::string ContractText(int contract, eContractDoubling doubling, ePlayer declarer)
{
    std::string text = std::to_string(BID_LEVEL(contract));
    text += "CDHSN"[BID_STRAIN(contract)];
    if (doubling == DOUBLED) text += "X";
    if (doubling == REDOUBLED) text += "XX";
    text += '-';
    text += "NESW"[declarer];
    return text;
}

// Splits `deals` consecutive deal numbers from `first` into `threads` runs of
// nearly equal length and calls work(first of the run, its length, its
// index) for each on a thread of its own, returning when all are done.
template <typename Work>
void OnThreads(int64_t deals, int64_t first, int64_t threads, Work work)
{
    std::vector<std::thread> workers;
    int64_t next = first;
    for (int64_t t = 0; t < threads; ++t) {
        const int64_t count = deals / threads + (t < deals % threads ? 1 : 0);
        workers.emplace_back(work, next, count, static_cast<size_t>(t));
        next += count;
    }
    for (std::thread& worker : workers) worker.join();
}

// The deals to play and the threads to play them on.
struct sDealRun {
    int64_t m_deals = 100;
    int64_t m_first = 1;
    int64_t m_threads = 1;
};

// Reads `[deals] [first deal number] [--threads N]` and the program's own
// options: `option(i)` is asked first at each argument and returns 0 when
// argv[i] is none of its options, 1 when it read it (moving i past its
// values), -1 when it refused it. False on any bad argument, or when the last
// deal would not be a 32-bit deal number; the threads are at most the deals.
template <typename Option>
bool ReadDealRun(int argc, char** argv, sDealRun& run, Option option)
{
    constexpr int64_t kLastDealNumber = 2147483647;
    int positional = 0;
    bool ok = true;
    for (int i = 1; i < argc && ok; ++i) {
        if (const int own = option(i)) ok = own > 0;
        else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc)
            ok = ParseWholeNumber(argv[++i], 1, 64, run.m_threads);
        else if (positional == 0 && ++positional)
            ok = ParseWholeNumber(argv[i], 1, 100000000, run.m_deals);
        else if (positional == 1 && ++positional)
            ok = ParseWholeNumber(argv[i], 1, kLastDealNumber, run.m_first);
        else
            ok = false;
    }
    if (!ok || run.m_first + run.m_deals - 1 > kLastDealNumber) return false;
    if (run.m_threads > run.m_deals) run.m_threads = run.m_deals;
    return true;
}
