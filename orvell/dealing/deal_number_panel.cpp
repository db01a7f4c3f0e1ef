/*
 * Lets the user pick a deal by number and deals it at once. Typing, the arrows and the random
 * button all end in UpdateDealNumber, which checks the number, deals it through mDeal and then
 * refreshes the controls that did not supply it. The source argument keeps a control from being
 * overwritten while the user works in it. Dealing goes through the session's one command object,
 * which mDeal fills and steps twice.
 */
#include "orvell/dealing/deal_number_panel.h"

#include <limits>
#include <memory>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "kit/message_box.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "ui_deal_number_panel.h"

namespace {

constexpr int kOutOfRangeText = 2572;  // "Deal number must be between 1 and 2147483647"

}  // namespace

// ---------------------------------------------------------------- both panels

CDealNumberPanelBase::CDealNumberPanelBase(QString const& name, COrvellState& session, QWidget* parent)
    : NCommandDialog(name, parent), m_session(session) {}

CDealNumberPanelBase::~CDealNumberPanelBase() = default;

void CDealNumberPanelBase::RegisterControls() {
    Register(DealNumberEditText, "DealNumberEditText");
    Register(DealNumberLittleArrows, "DealNumberLittleArrows");
    Register(AllVisibleCB, "AllVisibleCB");
    RegisterDialogButton(m_randomButton, "randomButton", kRandomDeal);
    RegisterDialogButton(m_okButton, "okButton", kCommandOK);
    RegisterDialogButton(m_cancelButton, "cancelButton", kCommandCancel);
}

void CDealNumberPanelBase::InitializeSelf() {
    LocalizeForm();
    // Only what the user types is read: the panel's own writes into the field are not.
    QObject::connect(DealNumberEditText, &QLineEdit::textEdited, this, [this](QString const& text) { mTextChanged(text); });
    DealNumberLittleArrows->SetHitHandler([this](NLittleArrows::ePart part) { mArrowsHit(part); });
    QObject::connect(AllVisibleCB, &QCheckBox::clicked, this, [this] { ProcessCommand(kAllVisible); });
    DealNumberEditText->setFocus();
}

int CDealNumberPanelBase::DoEventCommandProcess(NCommand const& command) {
    if (command.code == kRandomDeal) {
        DoRandomDeal();
        return kCommandHandled;
    }
    if (command.code == kAllVisible) {
        // The handler is optional; without one the command still counts as handled.
        if (m_allVisibleHandler) m_allVisibleHandler();
        return kCommandHandled;
    }
    return NCommandDialog::DoEventCommandProcess(command);
}

void CDealNumberPanelBase::mDeal(long number, CVectorOfDigits const& newNumber) {
    // With no table nothing is dealt, though the caller still shows the number.
    if (!m_session.m_tableSupervisor) return;
    sCommand& command = m_session.m_command;
    command.m_variety = CV_SKIP_TO_NEXT_DEAL;
    // The skip must be stepped before the fields are refilled, because both requests use the same
    // command object; otherwise the second would overwrite the first.
    m_session.mStep(true);
    command.m_variety = CV_NEXT_DEAL_SPECIFIED;
    command.m_dealNumber = number;
    command.m_newDealNumber = newNumber;
    m_session.mStep(true);
}

void CDealNumberPanelBase::mSetFieldText(QString const& text) {
    DealNumberEditText->setText(text);
    // With everything selected, the next key typed replaces the number.
    DealNumberEditText->selectAll();
}

// ---------------------------------------------------------------- old-style numbers

CDealNumberPanel* CDealNumberPanel::Create(COrvellState& session, QWidget* parent) {
    std::unique_ptr<CDealNumberPanel> panel(new CDealNumberPanel(session, parent));
    Ui::DealNumberPanel form;
    form.setupUi(panel.get());
    // On failure the unique_ptr destroys the half-built panel; on success release passes it to the
    // caller.
    if (!panel->Initialize(panel.get())) return nullptr;
    return panel.release();
}

CDealNumberPanel::CDealNumberPanel(COrvellState& session, QWidget* parent)
    : CDealNumberPanelBase(QStringLiteral("Deal Number"), session, parent) {}

void CDealNumberPanel::RegisterControls() {
    CDealNumberPanelBase::RegisterControls();
    Register(NewStyleDealNumber, "NewStyleDealNumber");
}

void CDealNumberPanel::InitializeSelf() {
    CDealNumberPanelBase::InitializeSelf();
    // The range is set before UpdateDealNumber gives the arrows their first value.
    DealNumberLittleArrows->SetRange(1, kMaxDealNumber);
    // The session's current number, shown without dealing anything.
    UpdateDealNumber(m_session.m_dealSource.m_firstDealNumber, kSourceTable);
}

void CDealNumberPanel::UpdateDealNumber(qint64 number, eSource source) {
    // Tested while still 64 bits wide, so 2147483648 is refused here before the cast to long,
    // which has only 32 bits on some platforms.
    if (number <= 0 || number > kMaxDealNumber) {
        // Refused: deal 1 in its place, said aloud (at opening the number is only shown).
        number = 1;
        // Written here because the later write skips the field when the field is the source.
        // Typing 0 thus shows a selected "1", gives the message and deals number 1.
        mSetFieldText(QStringLiteral("1"));
        if (source != kSourceTable) {
            NMessageBox::Show(OrvellStringTable::GetString(kOutOfRangeText).ToQString(), kMessageBoxOK);
        }
    }
    m_dealNumber = static_cast<long>(number);
    if (source != kSourceTable) mDeal(m_dealNumber, CVectorOfDigits());
    if (source != kSourceField) mSetFieldText(QString::number(m_dealNumber));
    if (source != kSourceArrows) DealNumberLittleArrows->SetValue(m_dealNumber);
    CTableSupervisor const* table = m_session.m_tableSupervisor.get();
    // Read after mDeal, so the label belongs to the deal just dealt.
    NewStyleDealNumber->setText(
        table != nullptr ? OrvellUtils::NewDealNumberToString(table->mGetNewDealNumber(), 0).ToQString() : QString());
}

void CDealNumberPanel::DoRandomDeal() {
    int32_t n = ran0(&m_session.m_randomSeed);
    if (n == 0) n = 1;
    // No control is the source, so both the field and the arrows receive the number.
    UpdateDealNumber(n, kSourceNone);
}

qint64 CDealNumberPanel::uLeadingInteger(QString const& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace()) ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    // Stops growth before overflow: the largest value still multiplied is 922337203685477569,
    // which times 10 plus 9 fits in 64 bits. Further digits are passed over, and the result
    // remains far above kMaxDealNumber, so it is refused.
    constexpr qint64 kLargest = std::numeric_limits<qint64>::max() / 10 - 10;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i) {
        if (value < kLargest) value = value * 10 + (text.at(i).unicode() - '0');
    }
    // " 12ab" gives 12, "-7" gives -7 and "abc" gives 0; UpdateDealNumber refuses the last two.
    return negative ? -value : value;
}

void CDealNumberPanel::mTextChanged(QString const& text) { UpdateDealNumber(uLeadingInteger(text), kSourceField); }

void CDealNumberPanel::mArrowsHit(NLittleArrows::ePart) {
    // The part hit is ignored, since the arrows' own value already holds the stepped number.
    UpdateDealNumber(DealNumberLittleArrows->GetValue(), kSourceArrows);
}
