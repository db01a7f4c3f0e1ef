#include "kit/widget_message_boxes.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "kit/localization.h"

int NWidgetMessageBoxes::Show(NMessageBoxRequest const& request) {
    QMessageBox box(request.parent != nullptr ? request.parent : QApplication::activeWindow());
    switch (request.type & 0x0F) {
        case kMessageBoxIconCaution: box.setIcon(QMessageBox::Warning); break;
        case kMessageBoxIconStop: box.setIcon(QMessageBox::Critical); break;
        default: box.setIcon(QMessageBox::Information); break;
    }
    box.setText(request.text);
    if (!request.explanation.isEmpty()) {
        box.setInformativeText(request.explanation);
    }
    QPushButton* first = nullptr;
    QPushButton* second = nullptr;
    switch (request.type & 0xF0) {
        case kMessageBoxButtonsOKCancel:
            first = box.addButton(QMessageBox::Ok);
            second = box.addButton(QMessageBox::Cancel);
            break;
        case kMessageBoxButtonsYesNo:
            first = box.addButton(QMessageBox::Yes);
            second = box.addButton(QMessageBox::No);
            break;
        default:
            first = box.addButton(QMessageBox::Ok);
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
