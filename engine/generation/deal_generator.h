// The deal generator: searches the 32-bit deal numbers for deals that fit one
// of a list of patterns. A candidate is dealt on a private all-computer table;
// the constraints that need only the cards are tested first, then the
// computer bids the deal call by call and every pattern whose call differs is
// dropped; the deal is taken as soon as one pattern survives to its end.
//
// The search runs in slices (mPerformSearch with a budget of processor time),
// so a window can show progress between them and stop it; a stop request
// (mStop, from any thread) also ends a slice at the next step of the table.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <vector>

#include "engine/generation/deal_pattern.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/model/thread_communicator.h"
#include "engine/profiles/pair_profile.h"

class CTableSupervisor;

// A pattern as the generator works with it for one dealer: leading passes
// written into its calls, and its constraints divided into those that need
// only the cards (m_constraints) and those that read the hand evaluation of
// the seat due to call (m_evaluationConstraints).
struct sDealPatternWithDivider : sDealPattern {
    std::vector<CHandConstraint*> m_evaluationConstraints;
};

// A practice deal kind with its near-miss flag, ordered type first.
struct sDGDealTypeAndBool {
    eDGDealType m_type = 0;
    bool m_nearMiss = false;

    auto operator<=>(const sDGDealTypeAndBool&) const = default;
};

// One deal found.
struct sDGResult {
    long m_dealNumber = 0;
    int m_reserved = 0;
    eDGDealType m_dealType = 0;
    eDGDealSubType m_dealSubType = 0;
    // A near miss's convention call; otherwise the call made at the end of
    // the matched sequence (INVALID_BID for a pattern without calls).
    int m_conventionCall = INVALID_BID;
    bool m_nearMiss = false;
    // Complete rounds of four calls before the convention call.
    int m_rounds = 0;

    bool operator==(const sDGResult&) const = default;

    // Shuffles the results in place, the same way for the same seed.
    static void mRandomlyOrder(std::vector<sDGResult>& results, long const& seed);
};

class CDealGenerator {
public:
    // Searches from deal number firstNumber (raised to 1) for numberWanted
    // deals of each (type, near miss) pair of the patterns; a pair asked for
    // both ways gets about half ordinary deals and half near misses. The
    // patterns' constraints are not owned. The table bids with the profiles.
    // Both callers pass false as the flag, and the search does not read it.
    CDealGenerator(std::vector<sDealPattern> const& patterns, long const& firstNumber, short const& numberWanted,
                   CFixedLenVecPartnership2<sPairProfile> const& profiles, bool const& flag);
    ~CDealGenerator();
    CDealGenerator(const CDealGenerator&) = delete;
    CDealGenerator& operator=(const CDealGenerator&) = delete;

    // Tests deal numbers, at least one, until the processor time used reaches
    // the budget, the search is complete, or a stop was asked for.
    void mPerformSearch(int const& budgetMilliseconds);
    // Asks the search to stop; safe from any thread. A stopped search tests
    // no further numbers; what it found stays.
    void mStop();
    bool mIsStopped() const { return m_stopRequested.load(std::memory_order_acquire); }

    bool mIsSearchComplete() const { return m_searchComplete; }
    int mGetDealsSearched() const { return m_dealsSearched; }
    int mGetNumberOfResultsFound() const { return static_cast<int>(m_results.size()); }
    // Result x, 0 .. found - 1; another x throws "CDealGenerator::mGetXthResult()".
    sDGResult mGetXthResult(int const& x) const;
    std::vector<sDGResult> mGetAllResults() const { return m_results; }
    // The next deal number to test.
    long mGetNextDealNumber() const { return m_dealNumber; }

private:
    // Tests deal number n (whose dealer's list is not empty); true when it was
    // tested to the end, false when a stop request broke it off.
    bool mTestDeal(long const& n, int const& dealer);
    void mAccept(sDealPatternWithDivider const& pattern, long const& n, int const& lastCall);
    // Whether every evaluation constraint of the pattern fits the hand of the
    // seat due to call; a failing one moves to the front.
    bool mEvaluationFits(sDealPatternWithDivider& pattern, long const& n);
    bool mCardsFit(sDealPatternWithDivider& pattern, long const& n);

    long m_dealNumber;
    short m_numberWanted;
    CFixedLenVecPartnership2<sPairProfile> m_pairProfiles;
    std::vector<sDGResult> m_results;
    CFixedLenVecPlayer4<std::vector<sDealPatternWithDivider>> m_patterns;
    int m_dealsSearched = 0;
    bool m_searchComplete = false;
    std::map<sDGDealTypeAndBool, int> m_wanted;
    // The private table, and the communicator its steps report to; a stop
    // request also reaches a computer call that is thinking.
    std::unique_ptr<CTableSupervisor> m_table;
    CThreadCommunicator m_communicator;
    std::atomic<bool> m_stopRequested{false};
};
