/*
 * Turns two command-line options into a one-shot timer that can save a picture of the primary
 * screen and then ends the process. Without --quit-after no timer starts, so --screenshot alone
 * does nothing.
 */
#include "kit/quit_after.h"

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace NQuitAfter {

void Install(QApplication& app)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption const screenshot(QStringLiteral("screenshot"), QStringLiteral("Save a picture of the screen."),
                                        QStringLiteral("file"));
    QCommandLineOption const quitAfter(QStringLiteral("quit-after"), QStringLiteral("End after this many seconds."),
                                       QStringLiteral("seconds"));
    parser.addOption(screenshot);
    parser.addOption(quitAfter);
    // Ends the program itself on --help or an unknown option.
    parser.process(app);
    if (!parser.isSet(quitAfter)) return;
    bool ok = false;
    int const seconds = parser.value(quitAfter).toInt(&ok);
    QString const file = parser.value(screenshot);
    // "5" gives 5000 ms; "abc", "0" and "-1" give 3000. The file name is captured by copy because
    // the timer fires after this function has returned.
    QTimer::singleShot(ok && seconds > 0 ? seconds * 1000 : 3000, &app, [file] {
        if (!file.isEmpty()) {
            QScreen* const screen = QGuiApplication::primaryScreen();
            bool const saved = screen != nullptr && screen->grabWindow(0).save(file, "PNG");
            std::fprintf(saved ? stdout : stderr, saved ? "Saved %s\n" : "Could not save %s\n",
                         file.toLocal8Bit().constData());
        }
        // _Exit flushes no streams and runs no destructors, so the message is flushed first.
        std::fflush(nullptr);
        std::_Exit(0);
    });
}

}  // namespace NQuitAfter
