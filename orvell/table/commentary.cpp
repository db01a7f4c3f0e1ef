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

void CCommentary::SetTextReadOnly(bool readOnly) {
    m_text->setReadOnly(readOnly);
    if (readOnly) {
        QTextCursor cursor = m_text->textCursor();
        cursor.clearSelection();
        m_text->setTextCursor(cursor);
    } else {
        m_text->selectAll();
    }
}

void CCommentary::SetCommentary(QString const& text) {
    m_text->setPlainText(text);
    SetTextReadOnly(m_readOnly);
}

QString CCommentary::uFromWindowsLatin1(std::string const& bytes) {
    // 0x80-0x9F hold the typographic marks; the rest is Latin-1.
    static char16_t const kHigh[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                       0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    QString text;
    text.reserve(static_cast<int>(bytes.size()));
    for (unsigned char c : bytes) {
        text.append(c >= 0x80 && c < 0xA0 ? QChar(kHigh[c - 0x80]) : QChar(c));
    }
    return text;
}
