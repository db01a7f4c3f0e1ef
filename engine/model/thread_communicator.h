// What a thinking engine step publishes to the window that started it, and
// the window's request to stop. One writer thread (the engine) and one reader
// thread (the window) share a communicator without a lock: the writer fills
// a slot of a three-slot buffer that is neither being read nor the newest,
// then marks it as the newest.
#pragma once

#include <atomic>

#include "engine/model/card.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/model/seats.h"

// The bidder's state: the candidate calls and how each is scoring.
struct sBiddingDecisionData {
    ePlayer m_player = NO_PLAYER;
    int m_dealsConsidered = 0;
    int m_count = 0;  // candidates in use: entries 0 .. m_count - 1 of the arrays
    CFixedLenVec<int, 36> m_calls;
    CFixedLenVec<bool, 36> m_inTheRunning;
    CFixedLenVec<int, 36> m_dealsScored;
    CFixedLenVec<double, 36> m_averageScore;

    sBiddingDecisionData() = default;
    sBiddingDecisionData(const sBiddingDecisionData& other) { *this = other; }
    // Copies the three counts and only the entries in use.
    sBiddingDecisionData& operator=(const sBiddingDecisionData& other);
};

// The card player's state: the candidate cards and how each is scoring.
struct sPlayDecisionData {
    ePlayer m_player = NO_PLAYER;
    int m_dealsConsidered = 0;
    int m_count = 0;
    CFixedLenVec13<sCard> m_cards;
    CFixedLenVec13<bool> m_inTheRunning;
    CFixedLenVec13<int> m_dealsScored;
    CFixedLenVec13<double> m_averageScore;

    sPlayDecisionData() = default;
    sPlayDecisionData(const sPlayDecisionData& other) { *this = other; }
    sPlayDecisionData& operator=(const sPlayDecisionData& other);
};

class CThreadCommunicator {
public:
    CThreadCommunicator();
    CThreadCommunicator(const CThreadCommunicator&) = delete;
    CThreadCommunicator& operator=(const CThreadCommunicator&) = delete;

    // Clears the stop flag and publishes an empty state in both buffers.
    void mReset();

    // Engine thread: publishes a new state; returns the slot used.
    int mUpdateBiddingDecisionData(sBiddingDecisionData const& data);
    int mUpdatePlayDecisionData(sPlayDecisionData const& data);

    // Window thread: a consistent copy of the newest state.
    sBiddingDecisionData mGetBiddingDecisionData() const;
    sPlayDecisionData mGetPlayDecisionData() const;

    CFixedLenVec3<sBiddingDecisionData> m_biddingSlots;
    CFixedLenVec3<sPlayDecisionData> m_playSlots;
    mutable std::atomic<int> m_biddingReadSlot{2};
    std::atomic<int> m_biddingLastWritten{0};
    mutable std::atomic<int> m_playReadSlot{2};
    std::atomic<int> m_playLastWritten{0};
    // Set by the window to ask the engine to stop and decide now; searches poll it.
    std::atomic<bool> m_stopThinking{false};
};
