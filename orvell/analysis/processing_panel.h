// The processing sheet: a small window that says a long operation is running
// and, when the operation can be stopped, offers a cancel button whose press
// is broadcast as 'not!' to the listeners. It does no work of its own: its
// caller sets the message, shows it, runs the work and deletes it. One of a
// kind; a sheet taken after the last one was deleted is fresh (its button shown).
#pragma once

#include <QWidget>

#include "kit/msg_broadcaster.h"
#include "orvell/analysis/form_window.h"

class QAbstractButton;
class QLabel;

namespace Ui {
class ProcessingPanel;
}

class CProcessingPanel : public CFormWindow<CProcessingPanel, Ui::ProcessingPanel>, public NMsgBroadcaster {
public:
    // The one sheet, made on first use. It stands over the parent (by
    // default the dialog that is modal now, so that its button stays live).
    static CProcessingPanel* GetInstance(QWidget* parent = nullptr);

    void SetMessage(QString const& message);
    QString GetMessage() const;
    void HideCancelButton();
    QAbstractButton* GetCancelButton() const { return m_button; }

    // 'not!' (the cancel button) is broadcast; every other command is left to others.
    int DoEventCommandProcess(NCommand const& command) override;

protected:
    // The close box cancels as the button does, when there is one; the sheet
    // stays until its caller deletes it.
    void closeEvent(QCloseEvent* event) override;

private:
    friend class CFormWindow<CProcessingPanel, Ui::ProcessingPanel>;
    explicit CProcessingPanel(QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override { LocalizeForm(); }

    QLabel* m_message = nullptr;
    QAbstractButton* m_button = nullptr;
};
