/*
 * Checks how decision states pass from one writer to one reader without a lock. The first three
 * tests run on a single thread and pin down the reset, the choice of slot and the partial copy.
 * The last two run a writer thread against a polling reader. There the fields of a state follow
 * from one number, so a copy mixed from two publications shows up as fields that disagree.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/model/thread_communicator.h"

namespace {

// Puts the same value in the deal count and in each used entry, so a test can tell which state it
// got back. The count must not exceed the 36 entries of the arrays.
sBiddingDecisionData Bidding(int count, int value)
{
    sBiddingDecisionData data;
    data.m_player = EAST;
    data.m_dealsConsidered = value;
    data.m_count = count;
    for (int i = 0; i < count; ++i) {
        data.m_calls[i] = value;
        data.m_inTheRunning[i] = true;
        data.m_dealsScored[i] = value;
        data.m_averageScore[i] = value;
    }
    return data;
}

TEST(ThreadCommunicator, ResetGivesTheEmptyState)
{
    CThreadCommunicator communicator;
    communicator.mUpdateBiddingDecisionData(Bidding(3, 7));
    communicator.m_stopThinking = true;
    communicator.mReset();
    EXPECT_FALSE(communicator.m_stopThinking);
    const sBiddingDecisionData data = communicator.mGetBiddingDecisionData();
    EXPECT_EQ(data.m_player, NO_PLAYER);
    EXPECT_EQ(data.m_dealsConsidered, 0);
    EXPECT_EQ(data.m_count, 0);
    EXPECT_EQ(communicator.mGetPlayDecisionData().m_player, NO_PLAYER);
}

TEST(ThreadCommunicator, WriterAvoidsTheReadAndNewestSlots)
{
    CThreadCommunicator communicator;
    // A new communicator has read slot 2 and newest slot 0, which leaves only slot 1. With no read
    // in between, the writes then alternate between 0 and 1.
    EXPECT_EQ(communicator.mUpdateBiddingDecisionData(Bidding(1, 1)), 1);
    EXPECT_EQ(communicator.mUpdateBiddingDecisionData(Bidding(1, 2)), 0);
    EXPECT_EQ(communicator.mUpdateBiddingDecisionData(Bidding(1, 3)), 1);
    EXPECT_EQ(communicator.mGetBiddingDecisionData().m_calls[0], 3);
    // The reader now holds slot 1; the next writes go round it.
    EXPECT_EQ(communicator.mUpdateBiddingDecisionData(Bidding(1, 4)), 0);
    // Slot 1 is held by the reader and slot 0 is the newest, so only 2 is left.
    EXPECT_EQ(communicator.mUpdateBiddingDecisionData(Bidding(1, 5)), 2);
}

TEST(ThreadCommunicator, CopiesOnlyTheEntriesInUse)
{
    sBiddingDecisionData target = Bidding(5, 9);
    target = Bidding(2, 4);
    EXPECT_EQ(target.m_count, 2);
    EXPECT_EQ(target.m_calls[1], 4);
    EXPECT_EQ(target.m_calls[4], 9);  // beyond the count: left as it was
    auto& self = target;
    target = self;
    EXPECT_EQ(target.m_calls[1], 4);
}

// One engine thread publishes while the window thread reads: every state read
// must be one that was published whole, and states never go backwards.
TEST(ThreadCommunicator, ReaderNeverSeesAMixture)
{
    CThreadCommunicator communicator;
    constexpr int kUpdates = 20000;
    std::thread writer([&] {
        for (int n = 1; n <= kUpdates; ++n) {
            sPlayDecisionData data;
            data.m_player = SOUTH;
            data.m_dealsConsidered = n;
            // Runs from 1 to 13, the size of the card arrays: n = 12 gives 13 cards, n = 13 gives
            // 1.
            data.m_count = 1 + n % 13;
            for (int i = 0; i < data.m_count; ++i) {
                data.m_cards[i] = sCard(static_cast<eSuit>(i % 4), 1 << (n % 13));
                data.m_dealsScored[i] = n;
                data.m_averageScore[i] = n * 0.5;
                data.m_inTheRunning[i] = true;
            }
            communicator.mUpdatePlayDecisionData(data);
        }
        communicator.m_stopThinking = true;
    });
    int last = 0;
    bool consistent = true;
    while (!communicator.m_stopThinking) {
        const sPlayDecisionData data = communicator.mGetPlayDecisionData();
        // Still the state before the first publication, as the writer counts from 1.
        if (data.m_dealsConsidered == 0) continue;
        const int n = data.m_dealsConsidered;
        // The reader may poll faster than the writer publishes, so an equal number is accepted and
        // only a smaller one fails.
        if (n < last || data.m_count != 1 + n % 13) consistent = false;
        for (int i = 0; i < data.m_count; ++i)
            if (data.m_dealsScored[i] != n || data.m_averageScore[i] != n * 0.5 ||
                data.m_cards[i].rank != (1 << (n % 13)))
                consistent = false;
        last = n;
    }
    writer.join();
    EXPECT_TRUE(consistent);
    EXPECT_EQ(communicator.mGetPlayDecisionData().m_dealsConsidered, kUpdates);
}

// The engine resets the communicator at the start of each step, while the
// window may be reading: a reset is published like any state, so what the
// window reads is the empty state or a whole one.
TEST(ThreadCommunicator, AResetWhileTheWindowReadsIsAWholeState)
{
    CThreadCommunicator communicator;
    // mReset also clears m_stopThinking, so a flag of its own signals the end of writing.
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int n = 1; n <= 20000; ++n) {
            if (n % 3 == 0)
                communicator.mReset();
            else
                communicator.mUpdateBiddingDecisionData(Bidding(1 + n % 30, n));
        }
        done = true;
    });
    bool whole = true;
    while (!done) {
        const sBiddingDecisionData data = communicator.mGetBiddingDecisionData();
        const int n = data.m_dealsConsidered;
        // Published numbers start at 1, so 0 identifies the empty state, which must then be empty
        // throughout.
        if (n == 0) {
            if (data.m_count != 0 || data.m_player != NO_PLAYER) whole = false;
            continue;
        }
        if (data.m_count != 1 + n % 30) whole = false;
        for (int i = 0; i < data.m_count; ++i)
            if (data.m_calls[i] != n || data.m_dealsScored[i] != n) whole = false;
    }
    writer.join();
    EXPECT_TRUE(whole);
}

}  // namespace
