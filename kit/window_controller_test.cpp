/*
 * Checks which command codes arrive from buttons, menu actions and dialogs, with no person at the
 * screen. The fixture makes a Recorder the dispatcher's only target, so a click or a trigger ends
 * up in its list of codes. The dialog test needs no dispatcher: a script takes the place of the
 * modal loop and ends the dialog.
 */
#include "kit/window_controller.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "kit/message_box.h"

namespace {

constexpr tFourCharCode kGo = FourCharCode("Go  ");
constexpr tFourCharCode kStop = FourCharCode("Stop");

// A window with one button named "go".
QWidget* MakeForm() {
    auto* window = new QWidget;
    auto* layout = new QVBoxLayout(window);
    auto* button = new QPushButton("Go", window);
    // Register finds a control by this object name, not by the button's text.
    button->setObjectName("go");
    layout->addWidget(button);
    return window;
}

// Takes every command it is sent and keeps the codes in order, with the origin of the last one.
class Recorder : public NCommandTarget {
public:
    int DoEventCommandProcess(NCommand const& command) override {
        codes.push_back(command.code);
        fromControl = command.fromControl;
        return kCommandHandled;
    }
    eCommandStatus GetCommandStatus(NCommand const& command, NCommandState& state) override {
        if (command.code == kStop) {
            // The mark goes into the state and the status is returned, so an item can be both
            // checked and disabled.
            state.checked = true;
            return kCommandDisabled;
        }
        return kCommandEnabled;
    }
    std::vector<tFourCharCode> codes;
    bool fromControl = false;
};

class Controller : public NWindowController {
public:
    explicit Controller(char const* buttonName) : m_buttonName(buttonName) {}
    bool Build() { return Initialize(MakeForm()); }
    // The base class only points at the window, so it is deleted here, also after a failed Build.
    ~Controller() override { delete GetWindow(); }
    QAbstractButton* button = nullptr;

protected:
    void RegisterControls() override { RegisterCommandButton(button, m_buttonName, kGo); }

private:
    char const* m_buttonName;
};

struct DispatcherFixture : ::testing::Test {
    DispatcherFixture() { NCommands::GetDispatcher().SetTargets({&recorder}); }
    // Runs before the recorder member is destroyed, so the shared dispatcher is not left pointing
    // at it.
    ~DispatcherFixture() override { NCommands::GetDispatcher().SetTargets({}); }
    Recorder recorder;
};

using WindowControllerTest = DispatcherFixture;

TEST_F(WindowControllerTest, BoundButtonPostsItsCodeAndAMissingControlFailsTheWindow) {
    Controller good("go");
    ASSERT_TRUE(good.Build());
    // click() emits its signal directly, so the code is recorded by the next line.
    good.button->click();
    ASSERT_EQ(recorder.codes, std::vector<tFourCharCode>{kGo});
    EXPECT_TRUE(recorder.fromControl);

    Controller bad("absent");
    EXPECT_FALSE(bad.Build());
}

TEST_F(WindowControllerTest, MenuActionsPostTheirCodesAndTakeTheirStateBeforeShowing) {
    QMenu menu;
    QAction* go = menu.addAction("Go");
    QAction* stop = menu.addAction("Stop");
    NMenuCommands::Bind(go, kGo);
    NMenuCommands::Bind(stop, kStop);
    // The menu is never shown here; the states come from the update made during this call.
    NMenuCommands::UpdateBeforeShowing(&menu);
    EXPECT_TRUE(go->isEnabled());
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_TRUE(stop->isChecked());
    go->trigger();
    ASSERT_EQ(recorder.codes, std::vector<tFourCharCode>{kGo});
    EXPECT_FALSE(recorder.fromControl);
}

class Dialog : public NCommandDialog {
public:
    // The dialog is its own window, and with no controls to register Initialize cannot fail on a
    // missing one.
    Dialog() : NCommandDialog("Test Dialog") { Initialize(this); }
};

TEST(CommandDialogTest, AScriptEndsTheDialogWithItsCommandAndTheNameIsRecorded) {
    NScriptedMessageBoxes boxes;
    boxes.SetDialogScript([](NModalDialog& dialog) { dialog.EndWithCommand(kStop); });
    Dialog dialog;
    EXPECT_EQ(dialog.WaitForCommand(), kStop);
    EXPECT_EQ(boxes.GetDialogs(), std::vector<QString>{"Test Dialog"});

    // Without a script the dialog ends with OK. WaitForCommand clears the code first, so this
    // cannot be left over from the kStop run.
    boxes.SetDialogScript(nullptr);
    EXPECT_EQ(dialog.WaitForCommand(), kCommandOK);
}

}  // namespace
