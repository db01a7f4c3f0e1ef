// Window controllers: one object per window of the programs. A controller
// builds its window from the window's interface file (a Qt Designer form
// compiled into the program), then binds each control it works with by name
// in a Register_<name> member. A control missing from the form makes the
// window fail to build, so that Create answers nothing instead of a window
// with a hole in it.
//
// A controller is a command target: buttons and menu items post their
// four-character codes through the application's dispatcher, with the front
// window's controller asked first.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "kit/command.h"
#include "kit/four_char_code.h"
#include "kit/message_box.h"

class QAbstractButton;
class QAction;
class QMenu;

class NWindowController : public NCommandTarget {
public:
    NWindowController() = default;
    NWindowController(NWindowController const&) = delete;
    NWindowController& operator=(NWindowController const&) = delete;
    ~NWindowController() override;

    // The window (null before Initialize or when it could not be built).
    QWidget* GetWindow() const { return m_window; }
    // Shows the window and brings it to the front.
    void Select();
    // Places the window centred on another one (or on its screen when there is none),
    // fitted to the screen and inside it.
    void CenterOn(QWidget const* parent);

    // Posts a command through the application's dispatcher, as a control (button) does.
    static int PostCommand(tFourCharCode code, bool fromControl = true);

protected:
    // Takes the window the form was built into, runs InitializeSelf's bindings
    // and InitializeSelf; false when a Register_ member found no control.
    bool Initialize(QWidget* window);
    // Binds the window's child of that object name; a missing one fails Initialize.
    template <class T>
    void Register(T*& control, char const* name) {
        control = m_window ? m_window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        if (control == nullptr) {
            m_missingControl = QString::fromLatin1(name);
        }
    }
    // Binds a button of the form to a command: a click posts the code.
    void RegisterCommandButton(QAbstractButton*& button, char const* name, tFourCharCode code);
    // The bindings: each Register_<name> member, called once by Initialize.
    virtual void RegisterControls() {}
    // The window's own set-up after its controls are bound.
    virtual void InitializeSelf() {}

    QString const& GetMissingControl() const { return m_missingControl; }

    // The texts of the window's form (title, labels, buttons, group and tab
    // titles, popup items) in the interface language: each English text is
    // the key of its translation in the bundle's table.
    void LocalizeForm();

private:
    QPointer<QWidget> m_window;
    QString m_missingControl;
};

// A modal dialog: runs until a command ends it. A command the dialog does not
// consume ends it with that code.
class NCommandDialog : public QDialog, public NWindowController, public NModalDialog {
public:
    // name: the dialog's window name in its interface file.
    explicit NCommandDialog(QString name, QWidget* parent = nullptr);

    QString GetDialogName() const override { return m_name; }
    void RunModalLoop() override { exec(); }

    // The kit's modal loop (or the scripted dialog service in tests); returns
    // the command that ended the dialog.
    tFourCharCode WaitForCommand();
    // Ends the modal loop with a command (used by buttons and by test scripts).
    void EndWithCommand(tFourCharCode code) override;
    tFourCharCode GetEndingCommand() const { return m_endingCommand; }

    // The default: ends the loop with the command.
    int DoEventCommandProcess(NCommand const& command) override;
    // Posts a command to this dialog (buttons of the dialog use it).
    int ProcessCommand(tFourCharCode code);

protected:
    // Binds a button of the dialog: its click is processed by the dialog itself.
    void RegisterDialogButton(QAbstractButton*& button, char const* name, tFourCharCode code);

private:
    QString m_name;
    tFourCharCode m_endingCommand = 0;
};

// The standard dialog-ending codes.
inline constexpr tFourCharCode kCommandOK = FourCharCode("ok  ");
inline constexpr tFourCharCode kCommandCancel = FourCharCode("not!");

// Menus and actions post commands; their state is asked before a menu shows.
namespace NMenuCommands {
// The action posts the code when triggered and carries it for status updates.
void Bind(QAction* action, tFourCharCode code);
tFourCharCode GetCode(QAction const* action);
// Binds every action under the widget whose "command" property (set in the
// interface file) holds a four-character code.
void BindAll(QWidget* root);
// Asks the dispatcher for the state of every bound action of the menu, now
// and each time before it shows.
void UpdateBeforeShowing(QMenu* menu);
void Update(QMenu* menu);
}  // namespace NMenuCommands

// The command chain of the running program: front window first, then the
// application. The application object installs it.
namespace NCommands {
NCommandDispatcher& GetDispatcher();
}
