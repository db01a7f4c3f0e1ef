// The lesson player: its window with the lessons of the lessons folders.
//
// --screenshot FILE --quit-after SECONDS: after that many seconds, saves a
// picture of the screen to FILE and ends the program.
#include <QApplication>
#include <QScreen>

#include "kit/message_box.h"
#include "kit/quit_after.h"
#include "zurediv/app/lesson_window.h"
#include "zurediv/app/plain_text_message_boxes.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bridge Orvell Zurediv"));
    QApplication::setOrganizationName(QStringLiteral("Bridge Orvell"));
    NQuitAfter::Install(app);

    CPlainTextMessageBoxes messageBoxes;
    NMessageBox::SetService(&messageBoxes);
    int result = 1;
    {
        std::unique_ptr<LessonWindow> window = LessonWindow::create();
        if (window) {
            // Its usual size, or the screen's room where that is smaller: the table scales to it.
            QSize size(1240, 740);
            if (QScreen const* screen = window->GetWindow()->screen()) size = size.boundedTo(screen->availableGeometry().size());
            window->GetWindow()->resize(size);
            window->Select();
            result = QApplication::exec();
        }
    }
    NMessageBox::SetService(nullptr);
    return result;
}
