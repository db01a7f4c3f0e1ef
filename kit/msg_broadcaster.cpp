/*
 * Keeps a two-way link between broadcasters and listeners: each holds raw pointers to the other,
 * and both lists change together. Whichever side is destroyed first takes itself out of the
 * other's list, so no dangling pointer stays behind. Delivery is synchronous, inside
 * BroadcastMessage.
 */
#include "kit/msg_broadcaster.h"

#include <algorithm>

NMsgListener::~NMsgListener() {
    // A copy, because RemoveListener erases from m_broadcasters and would invalidate the loop.
    auto const broadcasters = m_broadcasters;
    for (NMsgBroadcaster* broadcaster : broadcasters) {
        broadcaster->RemoveListener(this);
    }
}

NMsgBroadcaster::~NMsgBroadcaster() {
    for (NMsgListener* listener : m_listeners) {
        auto& list = listener->m_broadcasters;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void NMsgBroadcaster::AddListener(NMsgListener* listener) {
    if (listener == nullptr || IsListening(listener)) {
        return;
    }
    m_listeners.push_back(listener);
    listener->m_broadcasters.push_back(this);
}

void NMsgBroadcaster::RemoveListener(NMsgListener* listener) {
    auto const it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it == m_listeners.end()) {
        return;
    }
    m_listeners.erase(it);
    auto& list = listener->m_broadcasters;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool NMsgBroadcaster::IsListening(NMsgListener const* listener) const {
    return std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end();
}

void NMsgBroadcaster::BroadcastMessage(tFourCharCode message, std::intptr_t data) {
    // The copy keeps the loop valid when DoMessage adds or removes listeners. The check against
    // the live list compares pointers only, so a listener destroyed meanwhile is skipped without
    // being touched.
    auto const listeners = m_listeners;
    for (NMsgListener* listener : listeners) {
        if (IsListening(listener)) {
            listener->DoMessage(*this, message, data);
        }
    }
}
