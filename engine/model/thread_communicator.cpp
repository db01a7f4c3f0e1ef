#include "engine/model/thread_communicator.h"

namespace {

template <typename Data>
void CopyInUse(Data& target, const Data& source)
{
    target.m_player = source.m_player;
    target.m_dealsConsidered = source.m_dealsConsidered;
    target.m_count = source.m_count;
    for (int i = 0; i < source.m_count; ++i) {
        if constexpr (requires { target.m_calls; })
            target.m_calls[i] = source.m_calls[i];
        else
            target.m_cards[i] = source.m_cards[i];
        target.m_inTheRunning[i] = source.m_inTheRunning[i];
        target.m_dealsScored[i] = source.m_dealsScored[i];
        target.m_averageScore[i] = source.m_averageScore[i];
    }
}

// The lowest slot that is neither being read nor the newest.
int FreeSlot(int readSlot, int lastWritten)
{
    if (readSlot != 0 && lastWritten != 0) return 0;
    if (readSlot != 1 && lastWritten != 1) return 1;
    return 2;
}

template <typename Data>
int Publish(CFixedLenVec3<Data>& slots, const std::atomic<int>& readSlot, std::atomic<int>& lastWritten,
            const Data& data)
{
    const int slot = FreeSlot(readSlot.load(), lastWritten.load());
    slots[slot] = data;
    lastWritten.store(slot);
    return slot;
}

// Copies the newest slot until the writer has not moved on during the copy;
// the writer never writes the slot being read, so the copy is consistent.
template <typename Data>
Data Take(const CFixedLenVec3<Data>& slots, std::atomic<int>& readSlot, const std::atomic<int>& lastWritten,
          Data& local)
{
    for (;;) {
        const int slot = lastWritten.load();
        readSlot.store(slot);
        // The writer may have chosen its slot before it saw our read slot:
        // only a slot that is still the newest after the store is safe to read.
        if (lastWritten.load() != slot) continue;
        local = slots[slot];
        if (lastWritten.load() == slot) break;
    }
    return local;
}

}  // namespace

sBiddingDecisionData& sBiddingDecisionData::operator=(const sBiddingDecisionData& other)
{
    if (this != &other) CopyInUse(*this, other);
    return *this;
}

sPlayDecisionData& sPlayDecisionData::operator=(const sPlayDecisionData& other)
{
    if (this != &other) CopyInUse(*this, other);
    return *this;
}

CThreadCommunicator::CThreadCommunicator() = default;

// The empty state is published like any other: the window may be reading
// while the engine starts a step.
void CThreadCommunicator::mReset()
{
    m_stopThinking.store(false);
    Publish(m_biddingSlots, m_biddingReadSlot, m_biddingLastWritten, sBiddingDecisionData());
    Publish(m_playSlots, m_playReadSlot, m_playLastWritten, sPlayDecisionData());
}

int CThreadCommunicator::mUpdateBiddingDecisionData(sBiddingDecisionData const& data)
{
    return Publish(m_biddingSlots, m_biddingReadSlot, m_biddingLastWritten, data);
}

int CThreadCommunicator::mUpdatePlayDecisionData(sPlayDecisionData const& data)
{
    return Publish(m_playSlots, m_playReadSlot, m_playLastWritten, data);
}

sBiddingDecisionData CThreadCommunicator::mGetBiddingDecisionData() const
{
    static sBiddingDecisionData localBiddingDecisionData;
    return Take(m_biddingSlots, m_biddingReadSlot, m_biddingLastWritten, localBiddingDecisionData);
}

sPlayDecisionData CThreadCommunicator::mGetPlayDecisionData() const
{
    static sPlayDecisionData localPlayDecisionData;
    return Take(m_playSlots, m_playReadSlot, m_playLastWritten, localPlayDecisionData);
}
