#include "orvell/dealing/new_deal_number_panel.h"

#include <memory>

#include <QLineEdit>
#include <QRegularExpression>

#include "kit/message_box.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "ui_new_deal_number_panel.h"

namespace {

constexpr int kInvalidNumberText = 2615;  // "Invalid new deal number"

// The grouped display form, on one line.
QString Grouped(CVectorOfDigits const& number) { return OrvellUtils::NewDealNumberToString(number, 0).ToQString(); }

// The start of a grouped number being typed: "N" and the zeros of its pad.
bool IsPadBeingTyped(QString const& text) {
    static QRegularExpression const pad(QStringLiteral("^[Nn][0-]*$"));
    return pad.match(text).hasMatch();
}

}  // namespace

CNewDealNumberPanel* CNewDealNumberPanel::Create(COrvellState& session, QWidget* parent) {
    std::unique_ptr<CNewDealNumberPanel> panel(new CNewDealNumberPanel(session, parent));
    Ui::NewDealNumberPanel form;
    form.setupUi(panel.get());
    if (!panel->Initialize(panel.get())) return nullptr;
    return panel.release();
}

CNewDealNumberPanel::CNewDealNumberPanel(COrvellState& session, QWidget* parent)
    : CDealNumberPanelBase(QStringLiteral("New Deal Number"), session, parent) {}

CVectorOfDigits const& CNewDealNumberPanel::uMaxDealNumber() {
    static CVectorOfDigits const largest(std::string("53644737765488792839237440000"));
    return largest;
}

void CNewDealNumberPanel::InitializeSelf() {
    CDealNumberPanelBase::InitializeSelf();
    // The arrows step the panel's own number; their value is not used.
    CTableSupervisor const* table = m_session.m_tableSupervisor.get();
    UpdateDealNumber(table != nullptr ? table->mGetNewDealNumber() : CVectorOfDigits(1L), kSourceTable);
}

void CNewDealNumberPanel::UpdateDealNumber(CVectorOfDigits const& number, eSource source) {
    m_newDealNumber = number;
    if (source != kSourceTable) mDeal(0, m_newDealNumber);
    if (source == kSourceField) return;  // the text being typed stays as typed
    mSetFieldText(Grouped(m_newDealNumber));
}

void CNewDealNumberPanel::mTextChanged(QString const& text) {
    // "N", and the pad of a grouped number typed from its start, wait for the digits.
    if (IsPadBeingTyped(text)) return;
    QString read = text;
    if (read.isEmpty() || read == QLatin1String("0")) {
        mSetFieldText(QStringLiteral("1"));
        read = QStringLiteral("1");
    }
    qsizetype const dashes = read.count(QLatin1Char('-'));
    read.remove(QLatin1Char('-'));
    // The digits alone: the pad's "N", blanks and line breaks are passed over.
    CVectorOfDigits number(read.toStdString());
    if (!number.mIsValidBridgeDealNumber()) {
        NMessageBox::Show(OrvellStringTable::GetString(kInvalidNumberText).ToQString(),
                          kMessageBoxButtonsOK | kMessageBoxIconStop);
        mSetFieldText(QStringLiteral("1"));
        number = CVectorOfDigits(1L);
    }
    UpdateDealNumber(number, kSourceField);
    if (dashes > 5) mSetFieldText(Grouped(m_newDealNumber));
}

void CNewDealNumberPanel::mArrowsHit(NLittleArrows::ePart part) {
    if (part == NLittleArrows::kPartUp) {
        // Never past the last deal: a larger number would deal deal 1 in its place.
        if (m_newDealNumber.mLessThan(uMaxDealNumber())) m_newDealNumber.mAdd(1);
    } else if (CVectorOfDigits(1L).mLessThan(m_newDealNumber)) {
        m_newDealNumber.mSubtract(CVectorOfDigits(1L));
    }
    UpdateDealNumber(m_newDealNumber, kSourceArrows);
}

void CNewDealNumberPanel::DoRandomDeal() {
    int32_t a = ran0(&m_session.m_randomSeed);
    if (a > 536447377) a %= 536447373;
    int32_t const b = ran0(&m_session.m_randomSeed);
    int32_t const c = ran0(&m_session.m_randomSeed);
    // The draws run together as a, then the second further draw, then the first.
    QString const digits = QString::number(a) + QString::number(c) + QString::number(b);
    QString const shown = OrvellUtils::NewDealNumberToString(NString(digits.toStdString()), 0).ToQString();
    mSetFieldText(shown);
    mTextChanged(shown);
}
