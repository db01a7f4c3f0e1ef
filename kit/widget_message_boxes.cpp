#include "kit/widget_message_boxes.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>

#include "kit/localization.h"

namespace {

// The text with a break allowed inside every run of characters too long for
// a line (a long profile or file name): the box wraps it within the screen
// as it wraps words, where such a run would stretch it past the screen's
// edge with its buttons.
QString Breakable(QString const& text) {
    constexpr int kLongestRun = 40;
    if (Qt::mightBeRichText(text)) return text;  // its markup is not to be broken
    QString broken;
    broken.reserve(text.size());
    int run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar const c = text.at(i);
        run = c.isSpace() ? 0 : run + 1;
        // Never between the halves of a surrogate pair.
        if (run > kLongestRun && !c.isLowSurrogate()) broken += QChar(0x200B);
        broken += c;
    }
    return broken;
}

}  // namespace

int NWidgetMessageBoxes::Show(NMessageBoxRequest const& request) {
    QMessageBox box(request.parent != nullptr ? request.parent : QApplication::activeWindow());
    switch (request.type & 0x0F) {
        case kMessageBoxIconCaution: box.setIcon(QMessageBox::Warning); break;
        case kMessageBoxIconStop: box.setIcon(QMessageBox::Critical); break;
        default: box.setIcon(QMessageBox::Information); break;
    }
    box.setText(Breakable(request.text));
    if (!request.explanation.isEmpty()) {
        box.setInformativeText(Breakable(request.explanation));
    }
    // The standard buttons, titled in the interface language by the bundle's table.
    auto add = [&box](QMessageBox::StandardButton button, QString const& title) {
        QPushButton* added = box.addButton(button);
        added->setText(NBundleString(title));
        return added;
    };
    QPushButton* first = nullptr;
    QPushButton* second = nullptr;
    switch (request.type & 0xF0) {
        case kMessageBoxButtonsOKCancel:
            first = add(QMessageBox::Ok, QStringLiteral("OK"));
            second = add(QMessageBox::Cancel, QStringLiteral("Cancel"));
            break;
        case kMessageBoxButtonsYesNo:
            first = add(QMessageBox::Yes, QStringLiteral("Yes"));
            second = add(QMessageBox::No, QStringLiteral("No"));
            break;
        default:
            first = add(QMessageBox::Ok, QStringLiteral("OK"));
            break;
    }
    box.setDefaultButton(second != nullptr && (request.type & kMessageBoxDefaultSecond) != 0 ? second : first);
    box.exec();
    return box.clickedButton() == second && second != nullptr ? kMessageBoxSecondButton : kMessageBoxFirstButton;
}

QString NWidgetMessageBoxes::ChooseFile(NFileDialogRequest const& request) {
    QString const label = request.typeName.isEmpty() ? request.fileType : request.typeName;
    QString filter = request.extension.isEmpty() ? QString() : QStringLiteral("%1 (*.%2)").arg(label, request.extension);
    // A file kept under another name (or none) can still be opened.
    if (!request.save && !filter.isEmpty()) filter += QStringLiteral(";;%1 (*)").arg(NBundleString(QStringLiteral("All files")));
    QFileDialog dialog(QApplication::activeWindow(), request.prompt, QString(), filter);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A bare name saves with the type's extension (and the panel asks before replacing that file).
    if (request.save) {
        dialog.setDefaultSuffix(request.extension);
        if (!request.suggestedName.isEmpty()) dialog.selectFile(request.suggestedName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
}
