/*
 * Lays out a text box with Cancel and OK, whose clicks go to the dialog's command processing.
 * SetReadOnly fixes the lasting mode, and each new text is put into that mode again.
 */
#include "orvell/table/commentary.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "kit/localization.h"
#include "orvell/base/orvell_string_table.h"

CCommentary::CCommentary(QWidget* parent) : NCommandDialog(QStringLiteral("Commentary"), parent) {
    setWindowTitle(NBundleString(QStringLiteral("Commentary")));
    auto* layout = new QVBoxLayout(this);
    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("Comm"));
    m_text->setMinimumSize(420, 240);
    layout->addWidget(m_text);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    m_cancel = new QPushButton(NBundleString(QStringLiteral("Cancel")), this);
    m_cancel->setObjectName(QStringLiteral("not!"));
    m_ok = new QPushButton(OrvellStringTable::GetString(7098).ToQString(), this);
    m_ok->setObjectName(QStringLiteral("ok  "));
    m_ok->setDefault(true);
    QObject::connect(m_cancel, &QPushButton::clicked, this, [this] { ProcessCommand(kCommandCancel); });
    QObject::connect(m_ok, &QPushButton::clicked, this, [this] { ProcessCommand(kCommandOK); });
    row->addWidget(m_cancel);
    row->addWidget(m_ok);
    layout->addLayout(row);
    m_text->setFocus();
}

void CCommentary::SetReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    if (readOnly) m_cancel->hide();
    SetTextReadOnly(readOnly);
}

// Changes the text box alone and leaves m_readOnly as it was, so the next SetCommentary returns to
// the mode set by SetReadOnly.
void CCommentary::SetTextReadOnly(bool readOnly) {
    m_text->setReadOnly(readOnly);
    if (readOnly) {
        QTextCursor cursor = m_text->textCursor();
        cursor.clearSelection();
        // textCursor gives a copy; the cleared selection shows only once it is set back.
        m_text->setTextCursor(cursor);
    } else {
        m_text->selectAll();
    }
}

void CCommentary::SetCommentary(QString const& text) {
    m_text->setPlainText(text);
    // Setting the text drops the selection, so an editable text has to be selected again here.
    SetTextReadOnly(m_readOnly);
}
