/*
 * Sends a command along a chain of targets and gathers its menu state from the same chain. Process
 * stops at the first result other than kEventNotHandled, while GetState asks every target, since
 * enabled, check mark and text may each come from a different one. The base target declines
 * everything, so a subclass overrides only what it answers.
 */
#include "kit/command.h"

#include <algorithm>

int NCommandTarget::DoEventCommandProcess(NCommand const&) { return kEventNotHandled; }

eCommandStatus NCommandTarget::GetCommandStatus(NCommand const&, NCommandState&) { return kCommandDefault; }

void NCommandDispatcher::RemoveTarget(NCommandTarget* target) {
    // Takes out every occurrence of the target; one not in the chain changes nothing.
    m_targets.erase(std::remove(m_targets.begin(), m_targets.end(), target), m_targets.end());
}

int NCommandDispatcher::Process(NCommand const& command) const {
    // A handler may change the chain (open or close a window): walk a copy.
    auto const targets = m_targets;
    for (NCommandTarget* target : targets) {
        int const result = target->DoEventCommandProcess(command);
        if (result != kEventNotHandled) {
            return result;
        }
    }
    return kEventNotHandled;
}

NCommandState NCommandDispatcher::GetState(NCommand const& command) const {
    NCommandState result;
    bool decided = false;
    for (NCommandTarget* target : m_targets) {
        NCommandState state;
        eCommandStatus const status = target->GetCommandStatus(command, state);
        if (!result.checked && state.checked) {
            result.checked = state.checked;
        }
        if (!result.text && state.text) {
            result.text = state.text;
        }
        if (!decided && status != kCommandDefault) {
            result.enabled = status == kCommandEnabled;
            decided = true;
        }
    }
    return result;
}
