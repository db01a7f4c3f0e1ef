/*
 * Names the seats and prints windows, either through the application's print command or as a
 * picture scaled onto the caller's painter.
 */
#include "orvell/analysis/analysis_forms.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QWidget>


#include "orvell/base/orvell_commands.h"
#include "orvell/base/orvell_services.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"

QString uSeatName(int seat) {
    // Any number out of range takes the last name, so the text index stays within the five.
    if (seat < NORTH || seat > NO_PLAYER) seat = NO_PLAYER;
    return OrvellStringTable::GetString(OrvellUtils::kSeatNames + seat).ToQString();
}

int uPrintWindow(CPrintable& window) {
    COrvellServices* app = COrvellServices::Get();
    if (app == nullptr) return kCommandHandled;
    app->SetPrintable(&window);
    return app->DoEventCommandProcess(NCommand{OrvellCommands::kPrint, true});
}

int uPrintWindowAbove(QPainter& painter, QPrinter& printer, QWidget& window, QWidget const& bound) {
    window.raise();
    QPixmap const picture = window.grab();
    int const height = bound.mapTo(&window, QPoint(0, 0)).y();
    // Printer dots per window dot: 600 against 96 gives 6.25, keeping the screen size on paper.
    double const scale = static_cast<double>(printer.resolution()) / window.logicalDpiX();
    painter.save();
    painter.scale(scale, scale);
    painter.setClipRect(QRect(0, 0, window.width(), height));
    painter.drawPixmap(0, 0, picture);
    painter.restore();
    return 0;
}
