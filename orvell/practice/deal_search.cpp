/*
 * Runs the deal generator in short slices driven by a timer. Start stores the callbacks and starts
 * the timer; each tick searches a little, reports progress and, once finished, stops the timer and
 * reports the end.
 */
#include "orvell/practice/deal_search.h"

#include <set>
#include <utility>

namespace {

// Processor time of one slice: short enough to keep the window answering.
constexpr int kSliceMilliseconds = 40;

}  // namespace

CDealSearch::CDealSearch(std::vector<sDealPattern> const& patterns, long firstNumber, short wanted,
                         CFixedLenVecPartnership2<sPairProfile> const& profiles)
    : m_generator(std::make_unique<CDealGenerator>(patterns, firstNumber, wanted, profiles, false)) {
    // Each kind of deal (its type, ordinary or near miss) is wanted that often.
    std::set<std::pair<int, bool>> kinds;
    for (sDealPattern const& pattern : patterns) kinds.insert({pattern.m_dealType, pattern.m_nearMiss});
    std::set<int> types;
    for (auto const& kind : kinds) types.insert(kind.first);
    m_wantedInAll = static_cast<int>(types.size()) * wanted;
    // With interval 0 the timer fires whenever the event loop gets round to it, so clicks and
    // repaints are handled between slices.
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { mSlice(); });
}

CDealSearch::~CDealSearch() { m_timer.stop(); }

bool CDealSearch::IsFinished() const {
    // Tested between slices, so the last slice may go somewhat past the limit.
    return m_generator->mIsSearchComplete() || m_generator->mIsStopped() ||
           m_generator->mGetDealsSearched() >= kMostDealsSearched;
}

void CDealSearch::Start(std::function<void()> onProgress, std::function<void()> onDone) {
    m_onProgress = std::move(onProgress);
    m_onDone = std::move(onDone);
    m_timer.start();
}

// The timer keeps running: the next tick finds the search finished, skips the work and calls
// onDone.
void CDealSearch::Stop() { m_generator->mStop(); }

void CDealSearch::RunToEnd() {
    while (!IsFinished()) m_generator->mPerformSearch(kSliceMilliseconds);
}

void CDealSearch::mSlice() {
    if (!IsFinished()) m_generator->mPerformSearch(kSliceMilliseconds);
    if (m_onProgress) m_onProgress();
    if (IsFinished()) {
        // Stopped first, so that IsRunning is already false inside onDone.
        m_timer.stop();
        if (m_onDone) m_onDone();
    }
}
