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
    box.setDefaultButton(first);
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
