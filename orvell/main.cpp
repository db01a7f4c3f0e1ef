// The playing program: builds the application object, runs its start-up and
// then the event loop.
//
// --screenshot FILE --quit-after SECONDS: after that many seconds, saves a
// picture of the screen to FILE and ends the program (for a look at it
// without a display of one's own; the timer also fires inside the
// questionnaire's modal pages).
#include <QApplication>

#include "kit/message_box.h"
#include "kit/quit_after.h"
#include "kit/widget_message_boxes.h"
#include "orvell/app/application.h"
#include "orvell/base/orvell_state.h"
#include "orvell/analysis/analysis_windows.h"
#include "orvell/match/match_flow.h"
#include "orvell/scores/score_windows.h"
#include "orvell/match/player_name.h"
#include "orvell/tournaments/tournament_commands.h"
#include "orvell/shell/plain_main_window.h"
#include "orvell/dealing/dealing_commands.h"
#include "orvell/flowchart/flowchart_intro_window.h"
#include "orvell/statistics/statistics_main_dlg.h"
#include "orvell/practice/practice_commands.h"
#include "orvell/profiles/pair_profile_chooser.h"
#include "orvell/profiles/pair_profile_window.h"
#include "orvell/profiles/signals_window.h"
#include "orvell/profiles/simple_profile_window.h"
#include "orvell/table/game_options_window.h"
#include "orvell/table/levels_dialog.h"
#include "orvell/table/main_window.h"
#include "orvell/update/software_update.h"
#include "orvell/update/update_windows.h"

// The locals below are destroyed in reverse order: softwareUpdate, app, messageBoxes, and qtApp
// last. An object that refers to another has to be declared after it.
int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    // QStandardPaths and any QSettings built without names derive their locations from these two
    // names, so they are set before the other objects exist.
    QApplication::setApplicationName(QStringLiteral("Bridge Orvell"));
    QApplication::setOrganizationName(QStringLiteral("Bridge Orvell"));

    NQuitAfter::Install(qtApp);

    NWidgetMessageBoxes messageBoxes;
    // The service is a local of main, so both ways out below set it back to nullptr before it is
    // destroyed.
    NMessageBox::SetService(&messageBoxes);

    CApplication app;
    // The one place where the main window is chosen.
    app.SetMainWindowFactory([]() -> CMainWindowBase* {
        // The session is looked up when the factory is called, not when it is set here. Without
        // one the plain window is made, as there is nothing to dereference for CMainWindow.
        COrvellState* const session = CApplication::GetOrvellState();
        if (session == nullptr) return CPlainMainWindow::Create();
        return CMainWindow::Create(*session, CApplication::GetApp()->GetPreferences());
    });
    app.SetWindowOpener(CApplication::kWindowGameOptions, &CGameOptionsWindow::uOpen);
    app.SetWindowOpener(CApplication::kWindowPairProfileChooser, &CPairProfileChooser::uOpen);
    app.SetWindowOpener(CApplication::kWindowSimpleProfile, &CSimpleProfileWindow::uOpen);
    app.SetWindowOpener(CApplication::kWindowEditProfile, &CPairProfileWindow::uOpen);
    CPairProfileWindow::SetSignalsEditor(&CSignalsWindow::uEdit);
    app.SetLevelsDialog(&CLevels::uRun);
    app.SetWindowOpener(CApplication::kWindowStatistics, &CStatisticsMainDlg::uOpen);
    uRegisterWindowCommand(FourCharCode("prSD"), [](CTableWindow& window) { return window.OnFilePrintSetOfDeals(); });
    uRegisterDealingCommands();
    uInstallAnalysisWindows();
    uInstallScoreWindows();
    uInstallMatchWindows();
    uRegisterPracticeCommands();
    // The opener ignores its int argument and asks app for the preferences at each opening.
    app.SetWindowOpener(CApplication::kWindowUpdateSettings,
                        [&app](int) { return CCheckForUpdatesWindow::uOpen(app.GetPreferences()); });
    NSoftwareUpdate softwareUpdate(app.GetPreferences(), QStringLiteral("Bridge Orvell"), CApplication::GetVersion(),
                                   CApplication::GetVersion());
    // The checker refers to softwareUpdate, which is destroyed before app, so it must not be
    // called once main is returning.
    app.SetUpdateChecker([&softwareUpdate](bool background) { return softwareUpdate.CheckForUpdates(background); });
    uRegisterTournamentCommands();
    CMainWindow::uSetPlayerNameAsker(&CPlayerName::uAskTournamentPlayerName);
    uRegisterWindowCommand(FourCharCode("Flow"), &CFlowchartIntroWindow::uShowForTable);
    // A result other than 0 ends the program before the update timer and the event loop start; the
    // process still exits with 0.
    if (app.Run() != 0) {
        NMessageBox::SetService(nullptr);
        return 0;
    }
    softwareUpdate.StartTimer();
    // The exit code is held in a local so that the message box service can be taken away between
    // the end of the loop and the return.
    int const result = QApplication::exec();
    NMessageBox::SetService(nullptr);
    return result;
}
