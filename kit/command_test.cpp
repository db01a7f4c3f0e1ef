/*
 * Checks the packing of four-character codes and the order in which a dispatcher asks its targets.
 * A stub target with a fixed code, result and status stands in for the window and the application,
 * and its call counter shows which of them a command reached.
 */
#include "kit/command.h"

#include <gtest/gtest.h>

namespace {

constexpr tFourCharCode kSave = FourCharCode("SOpt");
constexpr tFourCharCode kFaces = FourCharCode("CdF3");

// A target that handles one code and answers a status for it.
class Target : public NCommandTarget {
public:
    Target(tFourCharCode code, int result, eCommandStatus status) : m_code(code), m_result(result), m_status(status) {}
    int DoEventCommandProcess(NCommand const& command) override {
        // Counts declined commands too, so a test can tell a target that was asked from one that
        // was never reached.
        ++calls;
        return command.code == m_code ? m_result : kEventNotHandled;
    }
    eCommandStatus GetCommandStatus(NCommand const& command, NCommandState& state) override {
        if (command.code != m_code) return kCommandDefault;
        // The check mark is set even when the status is kCommandDefault, so a target can supply
        // the mark and still leave enabled to the next one.
        if (checked) state.checked = *checked;
        return m_status;
    }
    int calls = 0;
    std::optional<bool> checked;

private:
    tFourCharCode m_code;
    int m_result;
    eCommandStatus m_status;
};

TEST(FourCharCode, PacksTheLettersBigEndianAndReadsBack) {
    static_assert(FourCharCode("UVis") == 0x55566973u);
    EXPECT_EQ(FourCharCodeText(FourCharCode("TDun")), "TDun");
    // Trailing spaces are part of a code and must survive the round trip.
    EXPECT_EQ(FourCharCodeText(FourCharCode("ok  ")), "ok  ");
}

TEST(CommandDispatcher, FrontTargetFirstAndUnhandledCommandsPassOn) {
    Target window(kFaces, kCommandHandled, kCommandDefault);
    Target application(kSave, kCommandDismissed, kCommandDisabled);
    NCommandDispatcher dispatcher;
    dispatcher.SetTargets({&window, &application});

    EXPECT_EQ(dispatcher.Process({kFaces}), kCommandHandled);
    EXPECT_EQ(application.calls, 0);
    EXPECT_EQ(dispatcher.Process({kSave}), kCommandDismissed);  // the window declined it
    // Asked both times: it handled the first command and declined the second.
    EXPECT_EQ(window.calls, 2);
    EXPECT_EQ(dispatcher.Process({FourCharCode("none")}), kEventNotHandled);

    dispatcher.RemoveTarget(&application);
    EXPECT_EQ(dispatcher.Process({kSave}), kEventNotHandled);
}

TEST(CommandDispatcher, StatusComesFromTheFirstTargetThatDecides) {
    Target window(kSave, kCommandHandled, kCommandDefault);
    window.checked = true;
    Target application(kSave, kCommandHandled, kCommandDisabled);
    NCommandDispatcher dispatcher;
    dispatcher.SetTargets({&window, &application});

    NCommandState const state = dispatcher.GetState({kSave});
    EXPECT_FALSE(state.enabled);  // the window deferred, the application disabled it
    // The mark comes from the window although it deferred on the status.
    EXPECT_EQ(state.checked, true);
    EXPECT_TRUE(dispatcher.GetState({FourCharCode("none")}).enabled);  // every target defers
}

}  // namespace
