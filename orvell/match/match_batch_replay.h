// The computer's replay of a bridge match in one go: the boards the last
// player (the computer) has still to play, played by the computer at every
// seat at rules-only levels on a table of its own, on a worker thread. The
// worker touches nothing of the session: it reads a copy of what it needs,
// and the main thread takes its boards once it has been joined. It can be
// asked to stop; it stops by itself at the first step that fails.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/model/fixed_len_vec.h"
#include "engine/profiles/pair_profile.h"
#include "engine/scoring/bridge_match.h"

class CMatchBatchReplay {
public:
    // The most steps one board may take before the replay gives it up.
    static constexpr int kMaxStepsPerBoard = 600;

    struct sBoard {
        sDealRecord record;
        int score = 0;
    };

    // The boards from `first` to the last of the match, with the two
    // partnerships' profiles (their playing levels are set to rules only).
    // A board that takes more than maxSteps steps is given up.
    CMatchBatchReplay(CBridgeMatch const& match, int first, CFixedLenVecPartnership2<sPairProfile> profiles,
                      int maxSteps = kMaxStepsPerBoard);
    ~CMatchBatchReplay();
    CMatchBatchReplay(CMatchBatchReplay const&) = delete;
    CMatchBatchReplay& operator=(CMatchBatchReplay const&) = delete;

    // Plays the boards here, on the calling thread; true when every board was played.
    bool mRun();
    // Plays them on a worker, which runs `done` when it has finished (on the worker).
    void mStart(std::function<void()> done);
    // Any thread: the replay stops after the step it is making.
    void mCancel() { m_cancel.store(true, std::memory_order_release); }
    // Waits for the worker; afterwards the results below may be read.
    void mJoin();

    // The boards played, in order, and why the replay stopped before the last
    // (empty when it did not; "cancelled" when it was asked to stop).
    std::vector<sBoard> const& GetBoards() const { return m_boards; }
    std::string const& GetFailure() const { return m_failure; }
    bool WasCancelled() const { return m_cancelled; }
private:
    bool mPlayBoard(class CTableSupervisor& table, class CThreadCommunicator& communicator, int board);

    int m_first = 0;
    int m_maxSteps = kMaxStepsPerBoard;
    int m_boardsTotal = 0;
    long m_startDealNumber = 0;
    CVectorOfDigits m_startNewDealNumber;
    CFixedLenVecPartnership2<sPairProfile> m_profiles;
    std::atomic<bool> m_cancel{false};
    std::thread m_worker;
    std::vector<sBoard> m_boards;
    std::string m_failure;
    bool m_cancelled = false;
};
