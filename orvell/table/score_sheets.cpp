/*
 * Builds the modal sheets that show a score after a deal. CScoreSheet lays out one label over a
 * row of buttons, and the two derived classes choose the name, the title, the text and whether
 * Next Deal is offered. A click hands its button's command to ProcessCommand.
 */
#include "orvell/table/score_sheets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "kit/localization.h"
#include "orvell/app/orvell_string_table.h"
#include "orvell/table/score_views.h"

CScoreSheet::CScoreSheet(QString const& name, QString const& title, QString const& sheet, bool withNextDeal,
                         QWidget* parent)
    : NCommandDialog(name, parent) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    m_sheet = new QLabel(sheet, this);
    m_sheet->setObjectName(QStringLiteral("Sheet"));
    // Set outright so that Qt does not guess the format: the sheet is read as markup, and a
    // literal < or & in it must be escaped.
    m_sheet->setTextFormat(Qt::RichText);
    m_sheet->setMinimumWidth(320);
    layout->addWidget(m_sheet);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    if (withNextDeal) {
        auto* next = new QPushButton(OrvellStringTable::GetString(7054).ToQString(), this);
        next->setObjectName(QStringLiteral("Deal"));
        QObject::connect(next, &QPushButton::clicked, this, [this] { ProcessCommand(FourCharCode("Deal")); });
        row->addWidget(next);
    }
    auto* ok = new QPushButton(OrvellStringTable::GetString(7098).ToQString(), this);
    ok->setObjectName(QStringLiteral("ok  "));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, this, [this] { ProcessCommand(kCommandOK); });
    row->addWidget(ok);
    layout->addLayout(row);
}

// Gives back the markup as it was set, tags included, not the text as seen.
QString CScoreSheet::GetSheetText() const { return m_sheet->text(); }

CScoreRubber::CScoreRubber(CRubberScore const& score, QWidget* parent)
    : CScoreSheet(QStringLiteral("Rubber Score"), NBundleString(QStringLiteral("Rubber Score")), uRubberSheetText(score),
                  false, parent) {}

CScoreDuplicate::CScoreDuplicate(CDuplicateScore const& score, QWidget* parent)
    : CScoreSheet(QStringLiteral("Duplicate Score"), NBundleString(QStringLiteral("Duplicate Score")),
                  uDuplicateSheetText(score), true, parent) {}
