/*
 * Turns a press of the cancel button and a click on the close box into the same broadcast, by
 * sending both through DoEventCommandProcess.
 */
#include "orvell/analysis/processing_panel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>

#include "ui_processing_panel.h"

CProcessingPanel* CProcessingPanel::GetInstance(QWidget* parent) {
    // The active modal dialog is looked up only when no parent is given and no sheet exists yet;
    // otherwise the parent passes through, null included.
    return uInstance(parent != nullptr || GetExisting() != nullptr ? parent : QApplication::activeModalWidget());
}

CProcessingPanel::CProcessingPanel(QWidget* parent) : CFormWindow(parent, Qt::Dialog) {}

void CProcessingPanel::RegisterControls() {
    Register(m_message, "Mesg0");
    Register(m_button, "Cbut0");
    if (m_button != nullptr) {
        QObject::connect(m_button, &QAbstractButton::clicked, this,
                         [this] { DoEventCommandProcess(NCommand{kCommandCancel, true}); });
    }
}

void CProcessingPanel::SetMessage(QString const& message) { m_message->setText(message); }

QString CProcessingPanel::GetMessage() const { return m_message->text(); }

void CProcessingPanel::HideCancelButton() { m_button->hide(); }

int CProcessingPanel::DoEventCommandProcess(NCommand const& command) {
    if (command.code != kCommandCancel) return kEventNotHandled;
    BroadcastMessage(kCommandCancel);
    return kCommandHandled;
}

void CProcessingPanel::closeEvent(QCloseEvent* event) {
    event->ignore();
    // Once the button is hidden, a close request is refused and nobody is told.
    if (!m_button->isHidden()) DoEventCommandProcess(NCommand{kCommandCancel, true});
}
