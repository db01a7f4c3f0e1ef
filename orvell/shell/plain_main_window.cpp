/*
 * Builds the plain desktop window around the opening screen and answers commands for it. Create
 * makes a frame and a controller for it, and returns null with the frame deleted when
 * initialization fails. InitializeSelf puts a CStartView and the toolbar into the frame, binds the
 * menus and installs a watcher that passes each new window size to the options. Commands that
 * would start a game end in AbortDeal, which takes the state, the preference and the opening
 * screen back to no game.
 */
#include "orvell/shell/plain_main_window.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>

#include "kit/localization.h"
#include "orvell/base/orvell_services.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/preference_keys.h"
#include "orvell/shell/start_view.h"
#include "orvell/shell/toolbar.h"
#include "ui_main_window.h"

namespace {

// Keeps the window size class of the options in step with the window.
class CResizeWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            if (COrvellOptions* options = COrvellServices::GetOrvellOptions()) {
                QSize const size = static_cast<QResizeEvent*>(event)->size();
                options->SetWindowScale(QSizeF(size));
                options->SetCardScale(QSizeF(size));
            }
        }
        // The event must still reach the window: answering true here would keep it from seeing its
        // own resize.
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

CPlainMainWindow* CPlainMainWindow::Create() {
    std::unique_ptr<CPlainMainWindow> controller(new CPlainMainWindow);
    QMainWindow* const window = CreateFrame();
    if (!controller->Initialize(window)) {
        delete window;
        return nullptr;
    }
    // The caller owns the controller from here on, and the controller's destructor deletes the
    // window.
    return controller.release();
}

QMainWindow* CPlainMainWindow::CreateFrame() {
    auto* window = new QMainWindow;
    Ui::MainWindow ui;
    ui.setupUi(window);
    // The menus in the interface language, as the table's own: each English text is the key of its translation.
    for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) menu->setTitle(NBundleString(menu->title()));
    for (QAction* action : window->findChildren<QAction*>()) {
        // The action of a submenu shares its text with the menu's title, which the loop above has
        // already translated; a second lookup would take the translation for a key.
        if (action->menu() == nullptr && !action->text().isEmpty()) action->setText(NBundleString(action->text()));
    }
    return window;
}

CPlainMainWindow::~CPlainMainWindow() { delete GetWindow(); }

void CPlainMainWindow::RegisterControls() {
    Register(m_central, "centralWidget");
    Register(m_menuBar, "menuBar");
}

void CPlainMainWindow::InitializeSelf() {
    QMainWindow* const window = GetMainWindow();
    m_startView = new CStartView(m_central);
    m_central->layout()->addWidget(m_startView);
    NMenuCommands::BindAll(window);
    for (QMenu* menu : m_menuBar->findChildren<QMenu*>()) {
        NMenuCommands::UpdateBeforeShowing(menu);
    }
    m_toolbar = std::make_unique<CToolbarDocument>();
    m_toolbar->Attach(window);
    window->installEventFilter(new CResizeWatcher(window));
    // The watcher hears only of later resizes, so the size the window has now is passed on once by
    // hand.
    if (COrvellOptions* options = COrvellServices::GetOrvellOptions()) {
        options->SetWindowScale(QSizeF(window->size()));
        options->SetCardScale(QSizeF(window->size()));
    }
}

int CPlainMainWindow::DoEventCommandProcess(NCommand const& command) {
    // Without a game window no game mode can start: the opening screen stays.
    static tFourCharCode const gameCommands[] = {
        FourCharCode("PBri"), FourCharCode("DGen"), FourCharCode("DLib"), FourCharCode("LCon"),
        FourCharCode("LCha"), FourCharCode("CTrn"), FourCharCode("CMat"), FourCharCode("RtMM")};
    // By the time a button's command arrives, CStartView::Hit has written the game mode and the
    // preference. AbortDeal takes both back, and the command counts as handled although nothing
    // started.
    for (tFourCharCode code : gameCommands) {
        if (command.code == code) {
            AbortDeal();
            return kCommandHandled;
        }
    }
    return kEventNotHandled;
}

eCommandStatus CPlainMainWindow::GetCommandStatus(NCommand const& command, NCommandState&) {
    static tFourCharCode const tableCommands[] = {FourCharCode("Back"), FourCharCode("Frwd"), FourCharCode("Hint"),
                                                  FourCharCode("AAtP"), FourCharCode("Deal"), FourCharCode("RtMM"),
                                                  FourCharCode("ClAm")};
    for (tFourCharCode code : tableCommands) {
        if (command.code == code) return kCommandDisabled;
    }
    return kCommandDefault;
}

void CPlainMainWindow::mRefreshOrvellView() {
    if (m_startView) m_startView->update();
}

void CPlainMainWindow::AbortDeal() {
    if (COrvellState* state = COrvellServices::GetOrvellState()) state->m_gameMode = GAME_MODE_NONE;
    if (COrvellServices* app = COrvellServices::Get()) app->GetPreferences().SetValue(kSUBridgeOrvellKey, false);
    if (m_startView) {
        m_startView->ResetState();
        m_startView->update();
    }
}

void uShowOverMainWindow(NWindowController& controller) {
    QWidget* const window = controller.GetWindow();
    if (window == nullptr) return;
    if (!window->isVisible()) {
        COrvellServices* const services = COrvellServices::Get();
        CMainWindowBase* const main = services != nullptr ? services->GetMainWindow() : nullptr;
        // Sizing comes before centering, which needs the final size. A window already visible
        // skips both and stays where the user put it.
        window->adjustSize();
        controller.CenterOn(main != nullptr ? main->GetWindow() : nullptr);
    }
    controller.Select();
}
