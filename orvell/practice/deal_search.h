// A search of the deal generator run in slices from the main thread's event
// loop, so that its window shows the progress and can stop it: the practice
// and generator windows each run one. A search that has tested its most
// deal numbers without finding all the deals wanted ends with what it found.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QTimer>

#include "engine/generation/deal_generator.h"

class CDealSearch {
public:
    // The deal numbers a search tests at most.
    static constexpr int kMostDealsSearched = 2000000;

    CDealSearch(std::vector<sDealPattern> const& patterns, long firstNumber, short wanted,
                CFixedLenVecPartnership2<sPairProfile> const& profiles);
    ~CDealSearch();
    CDealSearch(CDealSearch const&) = delete;
    CDealSearch& operator=(CDealSearch const&) = delete;

    // Runs slices from the event loop; after each, onProgress; at the end
    // (complete, at its limit, or stopped) onDone once.
    void Start(std::function<void()> onProgress, std::function<void()> onDone);
    // Asks the search to stop; onDone follows from the event loop.
    void Stop();
    // Runs the whole search here and now.
    void RunToEnd();

    bool IsRunning() const { return m_timer.isActive(); }
    bool IsFinished() const;
    bool WasStopped() const { return m_generator->mIsStopped(); }
    int GetFound() const { return m_generator->mGetNumberOfResultsFound(); }
    int GetSearched() const { return m_generator->mGetDealsSearched(); }
    // How many deals were asked for in all.
    int GetWanted() const { return m_wantedInAll; }
    std::vector<sDGResult> GetResults() const { return m_generator->mGetAllResults(); }

private:
    void mSlice();

    std::unique_ptr<CDealGenerator> m_generator;
    int m_wantedInAll = 0;
    QTimer m_timer;
    std::function<void()> m_onProgress;
    std::function<void()> m_onDone;
};
