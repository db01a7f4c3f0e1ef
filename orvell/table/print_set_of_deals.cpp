/*
 * Keeps one dialog that is built on first request and handed out again until it is destroyed.
 * RegisterControls binds the form's widgets and numbers the seat buttons; InitializeSelf uses
 * those pointers, so registration has to come first. The deal count follows each edit through
 * UpdateDealCount, while the seat and the typed first number are taken over on OK. mMakeDealSet
 * joins these stored values with the session's options as they are when it is called.
 */
#include "orvell/table/print_set_of_deals.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "orvell/base/orvell_state.h"
#include "ui_print_set_of_deals.h"

namespace {
CPrintSetOfDeals* gPrintSetOfDeals = nullptr;
}

CPrintSetOfDeals* CPrintSetOfDeals::GetInstance(COrvellState& session) {
    if (gPrintSetOfDeals != nullptr) return gPrintSetOfDeals;
    std::unique_ptr<CPrintSetOfDeals> dialog(new CPrintSetOfDeals(session));
    Ui::PrintSetOfDeals form;
    form.setupUi(dialog.get());
    if (!dialog->Initialize(dialog.get())) return nullptr;
    // Published only after Initialize succeeds; on failure the unique_ptr deletes the dialog and
    // the next call builds a new one.
    gPrintSetOfDeals = dialog.release();
    return gPrintSetOfDeals;
}

CPrintSetOfDeals::CPrintSetOfDeals(COrvellState& session)
    : NCommandDialog(QStringLiteral("Print Set of Deals")), m_session(session) {}

CPrintSetOfDeals::~CPrintSetOfDeals() {
    if (gPrintSetOfDeals == this) gPrintSetOfDeals = nullptr;
}

void CPrintSetOfDeals::RegisterControls() {
    RegisterDialogButton(CancelButton, "CancelButton", kCommandCancel);
    RegisterDialogButton(OKButton, "OKButton", kCommandOK);
    Register(StartingDealNumber, "StartingDealNumber");
    Register(NumberOfDeals, "NumberOfDeals");
    Register(NumberOfDealsLittleArrows, "NumberOfDealsLittleArrows");
    // Buttons 1 to 4: North, East, South, West.
    QGroupBox* seats = nullptr;
    Register(seats, "Seat");
    if (seats != nullptr) {
        SeatRadioGroup = new QButtonGroup(this);
        int id = 1;
        for (QRadioButton* button : seats->findChildren<QRadioButton*>()) SeatRadioGroup->addButton(button, id++);
    }
}

void CPrintSetOfDeals::InitializeSelf() {
    LocalizeForm();
    m_startingDealNumber = ran0(&m_session.m_randomSeed);
    StartingDealNumber->setValidator(new QIntValidator(0, 2147483647, StartingDealNumber));
    StartingDealNumber->setText(QString::number(m_startingDealNumber));
    NumberOfDeals->setValidator(new QIntValidator(0, kMostDeals, NumberOfDeals));
    NumberOfDealsLittleArrows->setRange(1, kMostDeals);
    // A null source matches neither control, so both are filled with the starting count.
    UpdateDealCount(4, nullptr);
    SeatRadioGroup->button(1)->setChecked(true);
    QObject::connect(NumberOfDeals, &QLineEdit::textEdited, this,
                     [this](QString const& text) { UpdateDealCount(text.toInt(), NumberOfDeals); });
    QObject::connect(NumberOfDealsLittleArrows, &QSpinBox::valueChanged, this,
                     [this](int value) { UpdateDealCount(value, NumberOfDealsLittleArrows); });
    NumberOfDeals->setFocus();
}

// Clamps to 0..kMostDeals, so 1500 becomes 999, and leaves the control being edited alone so that
// typing is not disturbed. Empty text arrives as 0.
void CPrintSetOfDeals::UpdateDealCount(int value, QObject const* source) {
    m_numberOfDeals = value < 0 ? 0 : value > kMostDeals ? kMostDeals : value;
    if (source != NumberOfDeals) {
        NumberOfDeals->setText(QString::number(m_numberOfDeals));
        NumberOfDeals->selectAll();
    }
    if (source != NumberOfDealsLittleArrows) {
        // setValue would emit valueChanged and come back here; with 0 typed, the arrows' minimum
        // of 1 would then overwrite the field. setText needs no such guard, as textEdited reports
        // user edits only.
        QSignalBlocker const quiet(NumberOfDealsLittleArrows);
        NumberOfDealsLittleArrows->setValue(m_numberOfDeals);
    }
}

int CPrintSetOfDeals::DoEventCommandProcess(NCommand const& command) {
    if (command.code == kCommandOK) {
        int const seat = SeatRadioGroup->checkedId();
        // Button ids run one above the seat values, so id 3 becomes seat value 2; checkedId gives
        // -1 when nothing is checked, which falls back to NORTH.
        m_seat = seat >= 1 && seat <= 4 ? static_cast<ePlayer>(seat - 1) : NORTH;
        m_startingDealNumber = StartingDealNumber->text().toLong();
    }
    return NCommandDialog::DoEventCommandProcess(command);
}

QAbstractButton* CPrintSetOfDeals::GetSeatButton(ePlayer seat) const { return SeatRadioGroup->button(seat + 1); }

std::unique_ptr<CDealSet> CPrintSetOfDeals::mMakeDealSet() const {
    COrvellOptions const& options = m_session.GetOptions();
    return std::make_unique<CDealSet>(m_startingDealNumber, m_numberOfDeals, m_seat, options.GetDealSource(),
                                      options.GetPreferredBestHand());
}
