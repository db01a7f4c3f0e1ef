// Broadcasting: a broadcaster sends a four-character message with one
// pointer-sized datum to every registered listener, in the order they registered.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/four_char_code.h"

class NMsgBroadcaster;

class NMsgListener {
public:
    virtual ~NMsgListener();
    virtual void DoMessage(NMsgBroadcaster& sender, tFourCharCode message, std::intptr_t data) = 0;

private:
    friend class NMsgBroadcaster;
    std::vector<NMsgBroadcaster*> m_broadcasters;  // to unregister when destroyed
};

class NMsgBroadcaster {
public:
    NMsgBroadcaster() = default;
    NMsgBroadcaster(NMsgBroadcaster const&) = delete;
    NMsgBroadcaster& operator=(NMsgBroadcaster const&) = delete;
    virtual ~NMsgBroadcaster();

    void AddListener(NMsgListener* listener);       // a listener registered twice hears once
    void RemoveListener(NMsgListener* listener);
    bool IsListening(NMsgListener const* listener) const;

    // A listener removed while the message is delivered does not hear it any more;
    // one added meanwhile hears the next message.
    void BroadcastMessage(tFourCharCode message, std::intptr_t data = 0);

private:
    std::vector<NMsgListener*> m_listeners;
};
