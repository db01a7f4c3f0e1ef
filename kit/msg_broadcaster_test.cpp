/*
 * Checks registration, delivery and clean-up between broadcasters and listeners. A recording
 * listener stores what it hears, and the tests compare those records after each broadcast. Its
 * optional hook lets a test change registrations while a message is still being delivered.
 */
#include "kit/msg_broadcaster.h"

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Heard {
    tFourCharCode message;
    std::intptr_t data;
};

class Listener : public NMsgListener {
public:
    void DoMessage(NMsgBroadcaster&, tFourCharCode message, std::intptr_t data) override {
        heard.push_back({message, data});
        // Runs after the message is recorded, so a hook that alters the listener list does not
        // lose the current entry.
        if (onMessage) onMessage();
    }
    std::vector<Heard> heard;
    std::function<void()> onMessage;
};

TEST(MsgBroadcaster, EveryListenerHearsEachMessageOnceWithItsDatum) {
    NMsgBroadcaster state;
    Listener table, auction;
    state.AddListener(&table);
    state.AddListener(&table);  // registered twice, hears once
    state.AddListener(&auction);
    state.BroadcastMessage(FourCharCode("HMod"), 2);
    ASSERT_EQ(table.heard.size(), 1u);
    EXPECT_EQ(table.heard[0].message, FourCharCode("HMod"));
    EXPECT_EQ(table.heard[0].data, 2);
    EXPECT_EQ(auction.heard.size(), 1u);

    state.RemoveListener(&table);
    state.BroadcastMessage(FourCharCode("UVis"));
    EXPECT_EQ(table.heard.size(), 1u);
    EXPECT_EQ(auction.heard.size(), 2u);
}

TEST(MsgBroadcaster, ListenerRemovedDuringABroadcastIsNotCalled) {
    NMsgBroadcaster state;
    Listener first, second;
    // The first listener is registered ahead of the second, so this removal happens before the
    // second one's turn in the same broadcast.
    first.onMessage = [&] { state.RemoveListener(&second); };
    state.AddListener(&first);
    state.AddListener(&second);
    state.BroadcastMessage(FourCharCode("UCtr"));
    EXPECT_EQ(first.heard.size(), 1u);
    EXPECT_TRUE(second.heard.empty());
}

TEST(MsgBroadcaster, DestroyingEitherSideUnregisters) {
    NMsgBroadcaster state;
    auto window = std::make_unique<Listener>();
    state.AddListener(window.get());
    window.reset();  // a closed window must not be called
    state.BroadcastMessage(FourCharCode("UHds"));

    Listener survivor;
    {
        // Destroyed at the end of this block, while survivor still lives; its destructor must
        // clear survivor's list of broadcasters.
        NMsgBroadcaster shortLived;
        shortLived.AddListener(&survivor);
    }
    SUCCEED();  // the listener's destructor must not touch the gone broadcaster
}

}  // namespace
