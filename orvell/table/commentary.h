// The commentary of a stored deal in a modal dialog: read-only (OK alone)
// when the game window shows it, or editable (OK and Cancel, the whole text
// selected) for a dialog that lets the user write it.
#pragma once

#include <QString>

#include "kit/window_controller.h"

class QPushButton;
class QTextEdit;

class CCommentary : public NCommandDialog {
public:
    explicit CCommentary(QWidget* parent = nullptr);

    void SetReadOnly(bool readOnly);
    void SetCommentary(QString const& text);
    void SetTextReadOnly(bool readOnly);
    bool IsReadOnly() const { return m_readOnly; }

    QTextEdit* GetText() const { return m_text; }
    QPushButton* GetCancelButton() const { return m_cancel; }

private:
    QTextEdit* m_text = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_readOnly = false;
};
