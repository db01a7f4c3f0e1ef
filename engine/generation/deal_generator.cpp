/*
 * Turns each pattern into one working copy per allowed number of leading passes, filed under the
 * dealer that count implies, so testing a deal number touches just its dealer's list. Each slice
 * advances m_dealNumber and tests it on the one private table, whose auction state the evaluation
 * checks and hints read. A match is recorded and counted down per kind, and a kind that is used up
 * leaves every dealer's list. The search ends when no kind is still wanted. Testing also reorders
 * patterns and constraints, so later deals are rejected sooner.
 */
#include "engine/generation/deal_generator.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/generation/hand_constraint.h"
#include "engine/model/clock.h"
#include "engine/supervisor/private_table.h"

namespace {

// The hand evaluation passed to constraints that do not read it.
const sHandEvaluationData kIgnoredHandEvaluationData{};

// The subtype is not compared, so patterns that differ only in subtype share one quota.
bool SameKind(sDealPattern const& pattern, sDGDealTypeAndBool const& key)
{
    return pattern.m_dealType == key.m_type && pattern.m_nearMiss == key.m_nearMiss;
}

}  // namespace

// A Fisher-Yates shuffle driven by a small generator whose unsigned arithmetic wraps at 32 bits.
// With seed 0 and six results the first state is 2531011, its upper bits give 38, and 38 % 6 = 2,
// so results 0 and 2 trade places.
void sDGResult::mRandomlyOrder(std::vector<sDGResult>& results, long const& seed)
{
    const std::size_t n = results.size();
    if (n < 2) return;
    uint32_t state = static_cast<uint32_t>(seed);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        state = state * 214013u + 2531011u;
        const std::size_t j = ((state >> 16) & 0x7FFFu) % (n - i);
        if (j > 0) std::swap(results[i], results[i + j]);
    }
}

// The working copies keep the raw constraint pointers, so the constraints must outlive the
// generator.
CDealGenerator::CDealGenerator(std::vector<sDealPattern> const& patterns, long const& firstNumber,
                               short const& numberWanted, CFixedLenVecPartnership2<sPairProfile> const& profiles,
                               bool const&)
    : m_dealNumber(firstNumber < 1 ? 1 : firstNumber), m_numberWanted(numberWanted), m_pairProfiles(profiles)
{
    // No table is made here; mPerformSearch returns at once on a complete search, so the null
    // m_table is not reached.
    if (numberWanted <= 0) {
        m_searchComplete = true;
        return;
    }
    const sPairProfile quiet = PrivateTableProfile();
    m_table = MakePrivateTable(NO_SCORING, CFixedLenVecPartnership2<sPairProfile>(quiet, quiet));
    sCommand command;
    command.m_variety = CV_SKIP_TO_NEXT_DEAL;
    StepPrivateTable(*m_table, command, m_communicator);
    command.m_variety = CV_CHANGE_PAIR_PROFILE;
    for (int side = NORTH_SOUTH; side <= EAST_WEST; ++side) {
        command.m_partnership = static_cast<ePartnership>(side);
        command.m_profile = m_pairProfiles[side];
        StepPrivateTable(*m_table, command, m_communicator);
    }

    for (const sDealPattern& pattern : patterns) {
        // Patterns of the same kind share one count; a repeated key leaves the first entry as it
        // is.
        m_wanted.try_emplace({pattern.m_dealType, pattern.m_nearMiss}, numberWanted);
        const int firstCaller = pattern.m_firstCaller;
        // A pattern without a first caller can be dealt by nobody.
        if (firstCaller < NORTH || firstCaller > WEST) continue;
        for (int passes = 0; passes <= std::clamp(pattern.m_maxLeadingPasses, 0, 3); ++passes) {
            sDealPatternWithDivider working;
            static_cast<sDealPattern&>(working) = pattern;
            working.m_calls.assign(static_cast<std::size_t>(passes), PASS);
            working.m_calls.insert(working.m_calls.end(), pattern.m_calls.begin(), pattern.m_calls.end());
            working.m_maxLeadingPasses = 0;
            // The base-class copy brought in all constraints, so they are cleared before being
            // dealt out again into the two lists.
            working.m_constraints.clear();
            for (CHandConstraint* constraint : pattern.m_constraints)
                (constraint->mUsesHandEvaluationData() ? working.m_evaluationConstraints : working.m_constraints)
                    .push_back(constraint);
            // The dealer sits as many seats before the first caller as there are passes. First
            // caller 0 with one pass gives (0 - 1 + 4) % 4 = 3; the added 4 keeps the index from
            // going negative.
            m_patterns[(firstCaller - passes + 4) % 4].push_back(working);
        }
    }
    // Asked for both ways, a type gets half ordinary deals and half near misses.
    for (auto& [key, count] : m_wanted) {
        // Five wanted become 3 ordinary and 2 near misses; one wanted becomes 1 and 1, because a
        // near-miss count of 0 would never be counted down to its end.
        if (!m_wanted.count({key.m_type, !key.m_nearMiss})) continue;
        count = key.m_nearMiss ? std::max(1, numberWanted / 2) : (numberWanted + 1) / 2;
    }
}

// Defined here because the header only forward-declares CTableSupervisor, and unique_ptr needs the
// complete type to delete it.
CDealGenerator::~CDealGenerator() = default;

void CDealGenerator::mStop()
{
    // Set before the communicator's flag, so that a table step cut short by that flag finds the
    // stop already recorded.
    m_stopRequested.store(true, std::memory_order_release);
    m_communicator.m_stopThinking.store(true, std::memory_order_release);
}

sDGResult CDealGenerator::mGetXthResult(int const& x) const
{
    // The exception is a string literal, so a handler must catch const char*.
    if (x < 0 || x >= static_cast<int>(m_results.size())) throw "CDealGenerator::mGetXthResult()";
    return m_results[static_cast<std::size_t>(x)];
}

void CDealGenerator::mPerformSearch(int const& budgetMilliseconds)
{
    if (m_searchComplete) return;
    const int64_t start = ClockTicks();
    // The condition below counts a tick as 10 ms: for a budget of 50, five ticks give 5000 against
    // 5000 and the slice ends. A negative budget counts as 0.
    do {
        if (mIsStopped()) return;
        const long n = m_dealNumber;
        const int dealer = static_cast<int>((static_cast<unsigned long>(n) - 1) & 3u);
        // A number whose dealer has no patterns is counted without being dealt. A deal broken off
        // by a stop is neither counted nor passed, so m_dealNumber still names it.
        if (!m_patterns[dealer].empty() && !mTestDeal(n, dealer)) return;
        ++m_dealsSearched;
        m_dealNumber = n >= 2147483647L ? 1 : n + 1;
    } while (!m_searchComplete &&
             static_cast<uint64_t>(ClockTicks() - start) * 1000u < static_cast<uint64_t>(std::max(budgetMilliseconds, 0)) * 100u);
}

bool CDealGenerator::mCardsFit(sDealPatternWithDivider& pattern, long const& n)
{
    std::vector<CHandConstraint*>& constraints = pattern.m_constraints;
    for (std::size_t i = 0; i < constraints.size(); ++i)
        if (!constraints[i]->mDealFitsConstraint(m_table->m_hands, n, m_pairProfiles, kIgnoredHandEvaluationData,
                                                 m_table->m_vulnerable)) {
            // The constraint that failed is tried first next time.
            std::swap(constraints[i], constraints[0]);
            return false;
        }
    return true;
}

// The answer depends on how far the auction has gone, so call this only when the table stands at
// the end of the pattern's sequence.
bool CDealGenerator::mEvaluationFits(sDealPatternWithDivider& pattern, long const& n)
{
    std::vector<CHandConstraint*>& constraints = pattern.m_evaluationConstraints;
    for (std::size_t i = 0; i < constraints.size(); ++i)
        if (!constraints[i]->mDealFitsConstraint(m_table->m_hands, n, m_pairProfiles,
                                                 m_table->mEvaluateCurrentPlayerHand(), m_table->m_vulnerable)) {
            std::swap(constraints[i], constraints[0]);
            return false;
        }
    return true;
}

bool CDealGenerator::mTestDeal(long const& n, int const& dealer)
{
    DealNumberOnPrivateTable(*m_table, n, m_communicator);

    // Patterns still possible stay in front, in their order; those that
    // failed go behind them, so that the patterns that fail least are tried first.
    std::vector<sDealPatternWithDivider>& list = m_patterns[dealer];
    // Patterns are moved out of the list, so each must land in one of these two; a stop breaks out
    // of the loop below instead of returning, so that the list is still rebuilt.
    std::vector<sDealPatternWithDivider> alive, rejected;
    // A copy, because the matching pattern itself is moved on and may then be erased by mAccept.
    std::optional<sDealPatternWithDivider> found;
    int lastCall = INVALID_BID;

    // The cards first: no pattern needs the auction for them.
    std::size_t i = 0;
    for (; i < list.size() && !found; ++i) {
        sDealPatternWithDivider& pattern = list[i];
        bool fits = mCardsFit(pattern, n);
        // A pattern without calls is judged on the dealer's hand at once.
        if (fits && pattern.m_calls.empty()) {
            fits = mEvaluationFits(pattern, n);
            if (fits) found = pattern;
        }
        (fits ? alive : rejected).push_back(std::move(pattern));
    }
    // Patterns behind a match were not tested, so they keep their place among the possible ones.
    for (; i < list.size(); ++i) alive.push_back(std::move(list[i]));

    // Then the computer bids, call by call, while some pattern can still match.
    sCommand command;
    command.m_variety = CV_STEP_FORWARD;
    bool stopped = false;
    while (!found && !alive.empty() && m_table->m_auctionInProgress) {
        const int before = m_table->m_numCalls;
        StepPrivateTable(*m_table, command, m_communicator);
        // Checked before the call is read, so a call from a stopped step decides nothing.
        if (mIsStopped()) {
            stopped = true;
            break;
        }
        const int k = m_table->m_numCalls;
        if (k <= before) break;  // the table took no call: nothing more to learn from this deal
        const int call = m_table->mGetCallArray(k - 1);
        std::vector<sDealPatternWithDivider> next;
        std::size_t j = 0;
        for (; j < alive.size() && !found; ++j) {
            sDealPatternWithDivider& pattern = alive[j];
            // Patterns still alive have more calls than were made before this step, so the index
            // is in range as long as a step adds one call.
            const int wanted = pattern.m_calls[static_cast<std::size_t>(k - 1)];
            bool keep = true;
            // INVALID_BID in a pattern accepts any call.
            if (wanted != INVALID_BID && wanted != call) {
                keep = false;
            } else if (static_cast<int>(pattern.m_calls.size()) > k) {
                // Its sequence goes on.
            } else if (!mEvaluationFits(pattern, n)) {
                keep = false;
            } else if (!pattern.m_nearMiss) {
                found = pattern;
                lastCall = call;
            } else {
                // A near miss holds only when the computer would not make the convention call now.
                sCommand hint;
                hint.m_variety = CV_HINT_CALL;
                StepPrivateTable(*m_table, hint, m_communicator);
                if (m_table->m_hintCall != pattern.m_conventionCall)
                    found = pattern;
                else
                    keep = false;
            }
            (keep ? next : rejected).push_back(std::move(pattern));
        }
        for (; j < alive.size(); ++j) next.push_back(std::move(alive[j]));
        alive = std::move(next);
    }

    // The list must be whole again before mAccept runs, since mAccept erases finished kinds from
    // it.
    list = std::move(alive);
    list.insert(list.end(), std::make_move_iterator(rejected.begin()), std::make_move_iterator(rejected.end()));
    if (found) mAccept(*found, n, lastCall);
    return !stopped;
}

void CDealGenerator::mAccept(sDealPatternWithDivider const& pattern, long const& n, int const& lastCall)
{
    sDGResult result;
    result.m_dealNumber = n;
    result.m_dealType = pattern.m_dealType;
    result.m_dealSubType = pattern.m_dealSubType;
    result.m_nearMiss = pattern.m_nearMiss;
    // Leading passes count in the sequence's length.
    const int length = static_cast<int>(pattern.m_calls.size());
    // A near miss's convention call would follow the sequence, while an ordinary one ends it. Four
    // calls therefore give 4 / 4 = 1 round for a near miss but (4 - 1) / 4 = 0 otherwise.
    if (pattern.m_nearMiss) {
        result.m_conventionCall = pattern.m_conventionCall;
        result.m_rounds = length / 4;
    } else {
        // A pattern without calls names no call; its deal starts at the first round.
        result.m_conventionCall = length > 0 ? lastCall : INVALID_BID;
        result.m_rounds = length > 0 ? (length - 1) / 4 : 0;
    }
    m_results.push_back(result);

    const sDGDealTypeAndBool key{pattern.m_dealType, pattern.m_nearMiss};
    const auto wanted = m_wanted.find(key);
    if (wanted == m_wanted.end() || --wanted->second > 0) return;
    m_wanted.erase(wanted);
    if (m_wanted.empty()) {
        m_searchComplete = true;
        return;
    }
    // Copies of one pattern can stand under several dealers, so all lists are cleared of the
    // finished kind; otherwise it would go on taking deals from the kinds still wanted.
    for (std::vector<sDealPatternWithDivider>& list : m_patterns)
        std::erase_if(list, [&](sDealPatternWithDivider const& p) { return SameKind(p, key); });
}
