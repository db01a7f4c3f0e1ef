/*
 * Builds the IMP table dialog from its form and prints it by walking the dialog's child widgets,
 * so the printed texts are the labels' own and no table values are held here. Create sets up the
 * form and initializes the dialog. The print command then passes the dialog to the shared window
 * printing, while every other command goes to the base dialog.
 */
#include "orvell/scores/imps_table.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QPrinter>

#include "orvell/analysis/analysis_forms.h"
#include "orvell/base/orvell_commands.h"
#include "orvell/base/orvell_services.h"
#include "ui_imps_table.h"

CImpsTable* CImpsTable::Create(QWidget* parent) {
    auto* table = new CImpsTable(parent);
    Ui::ImpsTable form;
    form.setupUi(table);
    // A failed Initialize deletes the dialog here, so the caller gets either a ready table or null
    // and has nothing to release.
    if (!table->Initialize(table)) {
        delete table;
        return nullptr;
    }
    return table;
}

CImpsTable::CImpsTable(QWidget* parent) : NCommandDialog(QStringLiteral("IMPs Table"), parent) {}

void CImpsTable::RegisterControls() {
    QAbstractButton* print = nullptr;
    QAbstractButton* ok = nullptr;
    RegisterDialogButton(print, "prnt0", OrvellCommands::kPrint);
    RegisterDialogButton(ok, "ok0", kCommandOK);
}

int CImpsTable::DoEventCommandProcess(NCommand const& command) {
    if (command.code == OrvellCommands::kPrint) return uPrintWindow(*this);
    return NCommandDialog::DoEventCommandProcess(command);
}

int CImpsTable::UpdatePrintDialog(PrintDialogKind, QPrinter&) { return 0; }

int CImpsTable::PrintSelf(QPainter& painter, QPrinter& printer, int) {
    // The window's own coordinates, at the size it has on the screen.
    double const scale = static_cast<double>(printer.resolution()) / logicalDpiX();
    painter.save();
    // From here on one painter unit is one screen pixel: at 1200 dots an inch on a 96-dot screen
    // the scale is 12.5, and a label 100 pixels wide takes 1250 printer dots.
    painter.scale(scale, scale);
    for (QObject* child : children()) {
        auto* view = qobject_cast<QWidget*>(child);
        // Only direct children are visited, and the cast drops those that are not widgets, such as
        // a layout.
        if (view == nullptr || qobject_cast<QAbstractButton*>(view) != nullptr) continue;
        QRect const frame = view->geometry();
        if (auto* text = qobject_cast<QLabel*>(view)) {
            Qt::Alignment const align = text->alignment();
            Qt::Alignment const horizontal = align & Qt::AlignRight     ? Qt::AlignRight
                                             : align & Qt::AlignHCenter ? Qt::AlignHCenter
                                                                        : Qt::AlignLeft;
            // The label's font at its size on the screen, in the window's coordinates.
            QFont font = text->font();
            // A pixel size is needed because a point size would be resolved against the printer's
            // resolution and then enlarged again by the painter's scale.
            font.setPixelSize(QFontInfo(text->font()).pixelSize());
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(frame, static_cast<int>(horizontal | Qt::AlignVCenter), text->text());
        } else {
            painter.setPen(QPen(Qt::gray, 1));
            painter.drawLine(frame.topLeft(), frame.topLeft() + QPoint(frame.width(), frame.height()));
        }
    }
    painter.restore();
    return 0;
}
