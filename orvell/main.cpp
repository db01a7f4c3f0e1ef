// The playing program: builds the application object, runs its start-up and
// then the event loop.
//
// --screenshot FILE --quit-after SECONDS: after that many seconds, saves a
// picture of the screen to FILE and ends the program (for a look at it
// without a display of one's own).
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "kit/message_box.h"
#include "kit/widget_message_boxes.h"
#include "orvell/app/application.h"
#include "orvell/app/orvell_state.h"
#include "orvell/app/plain_main_window.h"
#include "orvell/dealing/dealing_commands.h"
#include "orvell/table/game_options_window.h"
#include "orvell/table/levels_dialog.h"
#include "orvell/table/main_window.h"

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bridge Orvell"));
    QApplication::setOrganizationName(QStringLiteral("Bridge Orvell"));

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption const screenshot(QStringLiteral("screenshot"), QStringLiteral("Save a picture of the screen."),
                                        QStringLiteral("file"));
    QCommandLineOption const quitAfter(QStringLiteral("quit-after"), QStringLiteral("End after this many seconds."),
                                       QStringLiteral("seconds"));
    parser.addOption(screenshot);
    parser.addOption(quitAfter);
    parser.process(qtApp);

    NWidgetMessageBoxes messageBoxes;
    NMessageBox::SetService(&messageBoxes);

    if (parser.isSet(quitAfter)) {
        bool ok = false;
        int const seconds = parser.value(quitAfter).toInt(&ok);
        QString const file = parser.value(screenshot);
        // Also fires inside the questionnaire's modal pages.
        QTimer::singleShot(ok && seconds > 0 ? seconds * 1000 : 3000, &qtApp, [file] {
            if (!file.isEmpty()) {
                QScreen* const screen = QGuiApplication::primaryScreen();
                bool const saved = screen != nullptr && screen->grabWindow(0).save(file, "PNG");
                std::fprintf(saved ? stdout : stderr, saved ? "Saved %s\n" : "Could not save %s\n",
                             file.toLocal8Bit().constData());
            }
            std::fflush(nullptr);
            std::_Exit(0);
        });
    }

    CApplication app;
    // The one place where the main window is chosen.
    app.SetMainWindowFactory([]() -> CMainWindowBase* {
        COrvellState* const session = CApplication::GetOrvellState();
        if (session == nullptr) return CPlainMainWindow::Create();
        return CMainWindow::Create(*session, CApplication::GetApp()->GetPreferences());
    });
    app.SetWindowOpener(CApplication::kWindowGameOptions, &CGameOptionsWindow::uOpen);
    app.SetLevelsDialog(&CLevels::uRun);
    uRegisterWindowCommand(FourCharCode("prSD"), [](CMainWindow& window) { return window.OnFilePrintSetOfDeals(); });
    uRegisterDealingCommands();
    if (app.Run() != 0) {
        NMessageBox::SetService(nullptr);
        return 0;
    }
    int const result = QApplication::exec();
    NMessageBox::SetService(nullptr);
    return result;
}
