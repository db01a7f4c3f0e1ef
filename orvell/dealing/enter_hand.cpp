/*
 * Keeps a deal in two forms, the masks of the rank rows on screen and the engine's holdings in
 * deal, and moves changes between them. A click changes the row first, and DoCardClicked then
 * brings deal and the other seats' rows into line. Clearing and dealing the rest go the other way:
 * they change deal, and mShowDeal writes it into the rows. The labels count from the rows, so they
 * are rewritten after the rows change. OK reaches the base class only when deal is full and valid.
 */
#include "orvell/dealing/enter_hand.h"

#include <cstdlib>
#include <memory>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

#include "engine/model/ut.h"
#include "kit/localization.h"
#include "kit/message_box.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/dealing/enter_hand_view.h"
#include "ui_enter_hand.h"

namespace {

constexpr int kIncompleteDealText = 8118;  // "Each hand must have 13 cards. Do you want to randomly deal the remaining cards?"

// Halves of the row widgets' names, joined as in "NorthClubs", so they must match the form and
// follow the order of the seat and suit values.
constexpr char const* kSeatNames[] = {"North", "East", "South", "West"};
constexpr char const* kSuitNames[] = {"Clubs", "Diamonds", "Hearts", "Spades"};

// The vulnerability of each item of the popup: nobody, North-South, East-West, both.
constexpr int kVulnerabilityOfItem[] = {0, 2, 1, 3};

// The engine's rank bit of a row bit (2^k, k = 0 the ace): 4096 >> k.
int EngineRank(int rowBit) { return 4096 / rowBit; }

// The row's value of a holding: row bit k set when the seat holds 4096 >> k.
int RowValue(int holding) {
    // Example: ace and queen, 4096 + 1024 = 5120, match at k = 0 and k = 2 and give 1 + 4 = 5.
    int value = 0;
    for (int k = 0; k < 13; ++k) {
        if (holding & (4096 >> k)) value |= 1 << k;
    }
    return value;
}

}  // namespace

CEnterHand* CEnterHand::Create(QWidget* parent) {
    std::unique_ptr<CEnterHand> dialog(new CEnterHand(parent));
    Ui::EnterHand form;
    // setupUi makes the widgets children of the dialog, so they outlive form; on failure the
    // dialog deletes them with itself.
    form.setupUi(dialog.get());
    if (!dialog->Initialize(dialog.get())) return nullptr;
    return dialog.release();
}

CEnterHand::CEnterHand(QWidget* parent) : NCommandDialog(QStringLiteral("Enter Hand"), parent) {}

CEnterHand::~CEnterHand() = default;

void CEnterHand::RegisterControls() {
    for (int seat = NORTH; seat <= WEST; ++seat) {
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            QByteArray const name = QByteArray(kSeatNames[seat]) + kSuitNames[suit];
            CEnterHandView*& row = m_rows[seat][suit];
            Register(row, name.constData());
            if (row == nullptr) continue;
            // Every row sends 'Suit', told apart by its seat and suit (id seat * 10 + suit).
            row->SetHitHandler([this, seat, suit](int bit) {
                DoCardClicked(static_cast<ePlayer>(seat), static_cast<eSuit>(suit), bit);
            });
        }
        QByteArray const label = "Seat" + QByteArray::number(seat);
        Register(m_labels[seat], label.constData());
    }
    RegisterDialogButton(DealRestButton, "DealRestButton", kDealRest);
    Register(DealerPopup, "DealerPopup");
    Register(VulnerabilityPopup, "VulnerabilityPopup");
    RegisterDialogButton(m_clearButton, "clearButton", kClear);
    RegisterDialogButton(m_okButton, "okButton", kCommandOK);
    RegisterDialogButton(m_cancelButton, "cancelButton", kCommandCancel);
}

void CEnterHand::InitializeSelf() {
    LocalizeForm();
    QObject::connect(DealerPopup, &QComboBox::activated, this, [this] { ProcessCommand(kDealer); });
    QObject::connect(VulnerabilityPopup, &QComboBox::activated, this, [this] { ProcessCommand(kVulnerability); });
    for (int seat = NORTH; seat <= WEST; ++seat) mUpdateLabel(static_cast<ePlayer>(seat));
}

CEnterHandView* CEnterHand::GetRow(ePlayer seat, eSuit suit) const { return m_rows[seat][suit]; }

QLabel* CEnterHand::GetSeatLabel(ePlayer seat) const { return m_labels[seat]; }

int CEnterHand::DoEventCommandProcess(NCommand const& command) {
    switch (command.code) {
        case kDealRest: OnDealRest(); return kCommandHandled;
        case kClear: OnClear(); return kCommandHandled;
        // The index is used as the seat itself, so the popup must list the seats in the order of
        // ePlayer.
        case kDealer: m_dealer = static_cast<ePlayer>(DealerPopup->currentIndex()); return kCommandHandled;
        case kVulnerability: {
            int const item = VulnerabilityPopup->currentIndex();
            // An index of -1, nothing chosen, keeps the old value; item 1, North-South, stores 2.
            if (item >= 0 && item < 4) m_vulnerability = kVulnerabilityOfItem[item];
            return kCommandHandled;
        }
        case kCommandOK:
            if (!deal.mValidFullDeal()) {
                // Never an incomplete deal: the user may have the rest dealt, and
                // sees the deal either way before pressing OK again.
                QString const text = OrvellStringTable::GetString(kIncompleteDealText).ToQString();
                if (NMessageBox::Show(text, kMessageBoxButtonsYesNo) == kMessageBoxFirstButton) OnDealRest();
                return kCommandHandled;
            }
            break;
        default: break;
    }
    return NCommandDialog::DoEventCommandProcess(command);
}

// Brings deal into line with a row that has already toggled the bit, so a clear bit means the card
// was just deselected. The count includes the new card too: 12 before makes 13 and passes, 13
// before makes 14 and is refused. The refusal comes before the loop, so a refused card stays with
// its old holder.
void CEnterHand::DoCardClicked(ePlayer seat, eSuit suit, int bit) {
    CEnterHandView* const row = m_rows[seat][suit];
    sCard const card(suit, EngineRank(bit));
    if ((row->GetValue() & bit) == 0) {
        deal.mDeleteCard(seat, card);
    } else if (mGetCardCount(seat) > 13) {
        // A fourteenth card is refused: the row goes back as it was.
        row->SetValue(row->GetValue() & ~bit);
    } else {
        // The card leaves whichever seat held it.
        for (int other = NORTH; other <= WEST; ++other) {
            if (other == seat) continue;
            CEnterHandView* const otherRow = m_rows[other][suit];
            if ((otherRow->GetValue() & bit) == 0) continue;
            // SetValue does not call the hit handler, so this does not come back as another click.
            otherRow->SetValue(otherRow->GetValue() & ~bit);
            deal.mDeleteCard(static_cast<ePlayer>(other), card);
            mUpdateLabel(static_cast<ePlayer>(other));
        }
        // Added only after the loop has removed the card from the other seats, so that deal does
        // not hold it twice.
        deal.mPutBackCard(seat, card);
    }
    mUpdateLabel(seat);
}

// Reads the rows and not deal, because during a click the rows are ahead of it.
int CEnterHand::mGetCardCount(ePlayer seat) const {
    int count = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) count += CUt::mCardsHeld(m_rows[seat][suit]->GetValue());
    return count;
}

void CEnterHand::mUpdateLabel(ePlayer seat) {
    int const count = mGetCardCount(seat);
    QString const name = OrvellStringTable::GetString(OrvellUtils::kSeatNames + seat).ToQString();
    QString const word = NBundleString(count == 1 ? QStringLiteral("card") : QStringLiteral("cards"));
    m_labels[seat]->setText(QStringLiteral("%1: %2 %3").arg(name).arg(count).arg(word));
}

// Empties the four hands only; the chosen dealer and vulnerability stay.
void CEnterHand::OnClear() {
    for (int seat = NORTH; seat <= WEST; ++seat) deal.mClearHand(static_cast<ePlayer>(seat));
    mShowDeal();
}

void CEnterHand::OnDealRest() {
    if (deal.mValidFullDeal()) return;
    deal.mDealRestOfCards(std::rand());
    mShowDeal();
}

void CEnterHand::mShowDeal() {
    for (int seat = NORTH; seat <= WEST; ++seat) {
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            m_rows[seat][suit]->SetValue(RowValue(deal.m_hands[seat].m_holdings[suit]));
        }
        // Comes after the seat's four rows, because the count is read from them.
        mUpdateLabel(static_cast<ePlayer>(seat));
    }
}
