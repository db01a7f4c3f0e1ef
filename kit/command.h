// Commands: four-character codes sent by menus, toolbar and buttons to the
// front window and then to the application. Each target either handles a
// command or passes it on; before a menu shows, the same chain is asked for
// each item's status (enabled, checked, text).
#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "kit/four_char_code.h"

// Results of a command handler.
constexpr int kCommandHandled = 0;
constexpr int kCommandDismissed = 128;     // a panel was dismissed, or nothing to print
constexpr int kCommandNoWindow = -108;     // the window could not be created
constexpr int kEventNotHandled = -9874;    // pass the command on to the next target

// Whether a command may be chosen now; kCommandDefault leaves it to the next target.
enum eCommandStatus : int { kCommandEnabled = 0, kCommandDisabled = 1, kCommandDefault = 2 };

struct NCommand {
    tFourCharCode code = 0;
    bool fromControl = false;  // sent by a control (button) rather than a menu item
};

// What a menu item shows for a command: enabled, and optionally a check mark and a text.
struct NCommandState {
    bool enabled = true;
    std::optional<bool> checked;
    std::optional<QString> text;
};

class NCommandTarget {
public:
    virtual ~NCommandTarget() = default;
    // kCommandHandled (or another result) when handled, kEventNotHandled to pass it on.
    virtual int DoEventCommandProcess(NCommand const& command);
    // May set the check mark or text in state; the status decides enabled.
    virtual eCommandStatus GetCommandStatus(NCommand const& command, NCommandState& state);
};

// The chain of targets, front first (the front window, then the application).
class NCommandDispatcher {
public:
    void SetTargets(std::vector<NCommandTarget*> targets) { m_targets = std::move(targets); }
    void AddTarget(NCommandTarget* target) { m_targets.push_back(target); }
    void RemoveTarget(NCommandTarget* target);

    // The first target that handles the command gives the result; kEventNotHandled when none does.
    int Process(NCommand const& command) const;
    // The first target that answers other than kCommandDefault decides enabled; check mark
    // and text come from the first target that sets them. Enabled when every target defers.
    NCommandState GetState(NCommand const& command) const;

private:
    std::vector<NCommandTarget*> m_targets;
};
