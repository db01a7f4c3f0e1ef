/*
 * Runs the dialog that turns the keeping of statistics on or off for each of the four seats, and
 * shows or clears them. Button clicks and keyboard shortcuts meet in DoControlCommand, which notes
 * the seat and passes the code to DoEventCommandProcess. The options hold which seats are kept,
 * and the session state loads, stops or clears the figures. One dialog exists at a time; it hides
 * while a seat's statistics window is opened, and closing it disposes of that window too.
 */
#include "orvell/statistics/statistics_main_dlg.h"

#include <memory>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeySequence>
#include <QPushButton>

#include "kit/message_box.h"
#include "orvell/base/orvell_services.h"
#include "orvell/shell/main_window_base.h"
#include "orvell/base/orvell_options.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/statistics/statistics_window.h"
#include "ui_statistics_main_dlg.h"

namespace {
// Set only once a dialog has been fully initialised, and cleared by its destructor, because the
// dialog deletes itself on closing.
CStatisticsMainDlg* gMainDlg = nullptr;

constexpr tFourCharCode kClose = FourCharCode("clos");
constexpr int kClearQuestion = 9078;

// Indexed by seat number, so the order must follow the values from NORTH to WEST. The words
// complete control names: "Keep" and "North" give "KeepNorth".
char const* const kSeatSuffixes[4] = {"North", "East", "South", "West"};

// Null when there are no services or no main window yet.
QWidget* GameWindow() {
    COrvellServices* const app = COrvellServices::Get();
    CMainWindowBase* const main = app != nullptr ? app->GetMainWindow() : nullptr;
    return main != nullptr ? main->GetWindow() : nullptr;
}
}  // namespace

CStatisticsMainDlg* CStatisticsMainDlg::GetExisting() { return gMainDlg; }

CStatisticsMainDlg* CStatisticsMainDlg::GetInstance() {
    if (gMainDlg != nullptr) return gMainDlg;
    std::unique_ptr<CStatisticsMainDlg> dialog(new CStatisticsMainDlg);
    Ui::StatisticsMain form;
    form.setupUi(dialog.get());
    dialog->setWindowFlag(Qt::Dialog);
    if (!dialog->Initialize(dialog.get())) return nullptr;
    // Closing destroys the dialog, so the next GetInstance builds a new one that reads the options
    // afresh.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    gMainDlg = dialog.release();
    return gMainDlg;
}

CStatisticsMainDlg::~CStatisticsMainDlg() {
    if (gMainDlg == this) gMainDlg = nullptr;
}

// Also serves a dialog that already exists, hidden or not: it is sized, centred and selected
// again.
int CStatisticsMainDlg::uOpen(int) {
    CStatisticsMainDlg* const dialog = GetInstance();
    if (dialog == nullptr) return kCommandNoWindow;
    dialog->adjustSize();
    dialog->CenterOn(GameWindow());
    dialog->Select();
    return kCommandHandled;
}

void CStatisticsMainDlg::RegisterControls() {
    for (int seat = NORTH; seat <= WEST; ++seat) {
        std::string const suffix = kSeatSuffixes[seat];
        Register(m_keep[seat], ("Keep" + suffix).c_str());
        Register(m_show[seat], ("Show" + suffix).c_str());
        Register(m_clear[seat], ("Clear" + suffix).c_str());
        // Captured by value in the handlers below, since the loop variable will have moved on by
        // the time of a click.
        ePlayer const player = static_cast<ePlayer>(seat);
        // One handler serves the four seats: each control tells its seat.
        if (m_keep[seat] != nullptr) {
            QObject::connect(m_keep[seat], &QCheckBox::clicked, this, [this, player] { DoControlCommand(kKeep, player); });
        }
        if (m_show[seat] != nullptr) {
            QObject::connect(m_show[seat], &QAbstractButton::clicked, this, [this, player] { DoControlCommand(kShow, player); });
        }
        if (m_clear[seat] != nullptr) {
            QObject::connect(m_clear[seat], &QAbstractButton::clicked, this, [this, player] { DoControlCommand(kClear, player); });
        }
    }
}

void CStatisticsMainDlg::InitializeSelf() {
    LocalizeForm();
    ShowKeptSeats();
    // As a listener the dialog hears through DoMessage when the options are replaced.
    if (COrvellState* const state = COrvellServices::GetOrvellState()) state->AddListener(this);
    AddCommandShortcut(QKeySequence::Print, FourCharCode("prnt"));
    AddCommandShortcut(QKeySequence::Quit, FourCharCode("quit"));
    AddCommandShortcut(QKeySequence::Close, kClose);
}

// Gives the action all the platform's key combinations for the standard key. The window context
// limits them to this dialog being active.
void CStatisticsMainDlg::AddCommandShortcut(int standardKey, tFourCharCode code) {
    auto* const action = new QAction(this);
    action->setShortcuts(static_cast<QKeySequence::StandardKey>(standardKey));
    action->setShortcutContext(Qt::WindowShortcut);
    // Passes the noted seat back in, so a shortcut leaves it unchanged.
    QObject::connect(action, &QAction::triggered, this, [this, code] { DoControlCommand(code, m_commandSeat); });
    addAction(action);
}

void CStatisticsMainDlg::ShowKeptSeats() {
    COrvellOptions const* const options = COrvellServices::GetOrvellOptions();
    for (int seat = NORTH; seat <= WEST; ++seat) {
        bool const on = options != nullptr && options->GetPlayerStatsEnabled(static_cast<ePlayer>(seat));
        // setChecked does not emit clicked, so showing the options' values runs no Keep command
        // and neither loads nor stops statistics.
        m_keep[seat]->setChecked(on);
        EnableSeatButtons(static_cast<ePlayer>(seat), on);
    }
}

void CStatisticsMainDlg::DoMessage(NMsgBroadcaster&, tFourCharCode message, std::intptr_t) {
    if (message == kMsgOptionsReplaced) ShowKeptSeats();
}

void CStatisticsMainDlg::EnableSeatButtons(ePlayer seat, bool on) {
    m_show[seat]->setEnabled(on);
    m_clear[seat]->setEnabled(on);
}

// NCommand carries a code but no seat, so the seat is noted before the command is processed. Codes
// this dialog does not handle, such as print and quit, are posted onward.
int CStatisticsMainDlg::DoControlCommand(tFourCharCode code, ePlayer seat) {
    m_commandSeat = seat;
    int const result = DoEventCommandProcess(NCommand{code, true});
    return result == kEventNotHandled ? PostCommand(code) : result;
}

int CStatisticsMainDlg::DoEventCommandProcess(NCommand const& command) {
    // Copied at the start, so the whole command works on one seat.
    ePlayer const seat = m_commandSeat;
    COrvellState* const state = COrvellServices::GetOrvellState();
    switch (command.code) {
        case kKeep: {
            // Qt toggles the box before it emits clicked, so this is the new setting.
            bool const on = m_keep[seat]->isChecked();
            if (COrvellOptions* const options = COrvellServices::GetOrvellOptions()) options->SetPlayerStatsEnabled(seat, on);
            if (state != nullptr) {
                if (on) {
                    state->mLoadStatistics(seat);
                } else {
                    state->mStopStatistics(seat);
                }
            }
            // Show and Clear are available just for a seat whose statistics are kept.
            EnableSeatButtons(seat, on);
            return kCommandHandled;
        }
        case kClear: {
            QString const seatName = OrvellStringTable::GetString(OrvellUtils::kSeatNames + seat).ToQString();
            QString question = OrvellStringTable::GetString(kClearQuestion).ToQString();
            // Puts the seat's name in place of the marker in the question's text.
            question.replace(QStringLiteral("%s"), seatName);
            // Only the first button, Yes, clears; any other answer leaves the statistics alone.
            if (NMessageBox::Show(question, kMessageBoxButtonsYesNo) == kMessageBoxFirstButton && state != nullptr) {
                state->mClearStatistics(seat);
            }
            return kCommandHandled;
        }
        case kShow: {
            CStatisticsWindow* const window = CStatisticsWindow::GetInstance();
            // Returns before hiding, so the dialog stays up when the statistics window cannot be
            // made.
            if (window == nullptr) return kCommandNoWindow;
            window->SetPlayer(seat);
            window->adjustSize();
            window->CenterOn(GameWindow());
            window->Select();
            // Hidden, not closed: closing would delete this dialog, and closeEvent would dispose
            // of the statistics window just shown.
            hide();
            return kCommandHandled;
        }
        case kClose:
            close();
            return kCommandHandled;
        default:
            return kEventNotHandled;
    }
}

void CStatisticsMainDlg::closeEvent(QCloseEvent* event) {
    // The statistics window of a seat comes back to this dialog; it closes with it.
    if (CStatisticsWindow* const window = CStatisticsWindow::GetExisting()) window->deleteLater();
    QWidget::closeEvent(event);
}
