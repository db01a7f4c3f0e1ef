/*
 * Ties a window's controls and menu actions to four-character commands. Initialize looks the
 * controls up first and runs the window's own set-up only when none is missing; clicks and
 * triggered actions then go through PostCommand to one shared dispatcher, which menus also ask for
 * their state. Dialog buttons take a shorter path: they call the dialog's own ProcessCommand,
 * which by default records the code and ends the modal loop, so that WaitForCommand can return it.
 */
#include "kit/window_controller.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QMenu>

#include "kit/localization.h"
#include "kit/message_box.h"
#include "kit/window_fit.h"

namespace NCommands {
NCommandDispatcher& GetDispatcher() {
    static NCommandDispatcher dispatcher;
    return dispatcher;
}
}  // namespace NCommands

NWindowController::~NWindowController() {
    // Leaves the dispatcher's chain, so that no later command reaches a destroyed controller.
    NCommands::GetDispatcher().RemoveTarget(this);
}

bool NWindowController::Initialize(QWidget* window) {
    NWindowFit::Install();
    m_window = window;
    // Register searches m_window and notes a failure in m_missingControl, so both are set before
    // RegisterControls runs.
    m_missingControl.clear();
    if (window == nullptr) {
        return false;
    }
    RegisterControls();
    // m_window stays set on this path, so GetWindow still gives the form to whoever has to delete
    // it.
    if (!m_missingControl.isEmpty()) {
        return false;
    }
    InitializeSelf();
    return true;
}

void NWindowController::RegisterCommandButton(QAbstractButton*& button, char const* name, tFourCharCode code) {
    Register(button, name);
    if (button != nullptr) {
        // The lambda holds the code alone, not the controller, and the connection goes with the
        // button.
        QObject::connect(button, &QAbstractButton::clicked, button, [code] { PostCommand(code); });
    }
}

void NWindowController::LocalizeForm() {
    if (!m_window) return;
    // Each text is replaced by its translation, so a second call would look up the translated text
    // as a key.
    auto localized = [](QString const& text) { return text.isEmpty() ? text : NBundleString(text); };
    m_window->setWindowTitle(localized(m_window->windowTitle()));
    for (QLabel* label : m_window->findChildren<QLabel*>()) label->setText(localized(label->text()));
    for (QAbstractButton* button : m_window->findChildren<QAbstractButton*>()) button->setText(localized(button->text()));
    for (QGroupBox* box : m_window->findChildren<QGroupBox*>()) box->setTitle(localized(box->title()));
    for (QTabWidget* tabs : m_window->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) tabs->setTabText(i, localized(tabs->tabText(i)));
    }
    for (QComboBox* popup : m_window->findChildren<QComboBox*>()) {
        for (int i = 0; i < popup->count(); ++i) popup->setItemText(i, localized(popup->itemText(i)));
    }
}

void NWindowController::Select() {
    if (m_window) {
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
    }
}

void NWindowController::CenterOn(QWidget const* parent) { NWindowFit::CentreOn(m_window, parent); }

int NWindowController::PostCommand(tFourCharCode code, bool fromControl) {
    return NCommands::GetDispatcher().Process(NCommand{code, fromControl});
}

NCommandDialog::NCommandDialog(QString name, QWidget* parent) : QDialog(parent), m_name(std::move(name)) {
    setModal(true);
    setObjectName(m_name);
}

tFourCharCode NCommandDialog::WaitForCommand() {
    // A loop that ends without EndWithCommand answers 0, not the code of an earlier run.
    m_endingCommand = 0;
    NMessageBox::RunDialog(*this);
    return m_endingCommand;
}

void NCommandDialog::EndWithCommand(tFourCharCode code) {
    // Stored before accept or reject ends the loop. Only kCommandCancel rejects; any other code
    // accepts.
    m_endingCommand = code;
    if (code == kCommandCancel) {
        reject();
    } else {
        accept();
    }
}

// An override that handles a command without calling this one keeps the dialog open.
int NCommandDialog::DoEventCommandProcess(NCommand const& command) {
    EndWithCommand(command.code);
    return kCommandHandled;
}

int NCommandDialog::ProcessCommand(tFourCharCode code) { return DoEventCommandProcess(NCommand{code, true}); }

void NCommandDialog::RegisterDialogButton(QAbstractButton*& button, char const* name, tFourCharCode code) {
    Register(button, name);
    if (button != nullptr) {
        QObject::connect(button, &QAbstractButton::clicked, this, [this, code] { ProcessCommand(code); });
    }
}

namespace NMenuCommands {

namespace {
constexpr char kCodeProperty[] = "orvellCommand";
}

// Each call adds a connection, so binding an action twice would post its code twice per trigger.
void Bind(QAction* action, tFourCharCode code) {
    action->setProperty(kCodeProperty, QVariant::fromValue<quint32>(code));
    QObject::connect(action, &QAction::triggered, action, [code] { NWindowController::PostCommand(code, false); });
}

// An action that was never bound has no such property and gives 0, which Update passes over.
tFourCharCode GetCode(QAction const* action) { return action->property(kCodeProperty).value<quint32>(); }

void BindAll(QWidget* root) {
    for (QAction* action : root->findChildren<QAction*>()) {
        QByteArray const code = action->property("command").toString().toLatin1();
        if (code.size() != 4) continue;
        tFourCharCode value = 0;
        // The first character ends up in the highest byte: "Stop" gives 0x53746F70. The cast keeps
        // characters above 0x7F from being sign-extended over the bytes before them.
        for (char c : code) value = (value << 8) | static_cast<unsigned char>(c);
        Bind(action, value);
    }
}

void Update(QMenu* menu) {
    for (QAction* action : menu->actions()) {
        if (QMenu* sub = action->menu()) {
            Update(sub);
            continue;
        }
        tFourCharCode const code = GetCode(action);
        if (code == 0) {
            continue;
        }
        NCommandState const state = NCommands::GetDispatcher().GetState(NCommand{code, false});
        action->setEnabled(state.enabled);
        // A mark or text the state leaves unset stays as it is on the action. Checkable comes
        // first, because an action that is not checkable does not report itself checked.
        if (state.checked) {
            action->setCheckable(true);
            action->setChecked(*state.checked);
        }
        if (state.text) {
            action->setText(*state.text);
        }
    }
}

void UpdateBeforeShowing(QMenu* menu) {
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { Update(menu); });
    // Sets the states before the first showing too; a disabled action does not answer its shortcut
    // either.
    Update(menu);
}

}  // namespace NMenuCommands
