/*
 * Asks for a contract and, if wanted, an opening lead, and passes both to the session as commands.
 * Opening the window already steps the session: ComputeContract has the computer bid the deal with
 * bidding levels at 0, keeps the result as a proposal and starts the deal over. The user's choices
 * collect in the window's fields, which uSpecifyContract reads after OK. The steps share the
 * session's one m_command, so its fields must be filled just before the step that uses them. The
 * show-hands boxes act on the table at once, not at OK.
 */
#include "orvell/dealing/specify_contract_window.h"

#include <memory>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>

#include "kit/localization.h"
#include "kit/message_box.h"
#include "orvell/shell/orvell_draw_utils.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/dealing/card_menu_item_view.h"
#include "orvell/views/call_button.h"
#include "orvell/shell/table_window.h"
#include "ui_specify_contract_window.h"

namespace {

// The longest auction there is: every later step would be a fault.
constexpr int kMostCalls = 320;

// Steps the session without broadcasts; true when the step succeeded.
bool QuietStep(COrvellState& session, eCommandVariety variety) {
    // Sets the variety only; the caller must already have filled the other m_command fields that
    // the step reads.
    session.m_command.m_variety = variety;
    session.mStep(false);
    return session.m_lastErrorCode == TS_NO_ERROR;
}

// The partnerships' bidding levels at 0 for as long as it lives, then as
// they were, however its scope is left.
class CRulesOnlyBidding {
public:
    explicit CRulesOnlyBidding(COrvellState& session) : m_session(session) {
        CTableSupervisor const& table = *session.m_tableSupervisor;
        for (ePartnership side : {NORTH_SOUTH, EAST_WEST}) {
            // A copy, so that the unchanged profile can be saved before the level in it is set to
            // 0.
            sPairProfile profile = table.mGetPairProfile(side);
            // A side already at 0 is not marked as changed, so the destructor leaves it alone.
            if (profile.m_playingLevel.m_biddingLevel == 0) continue;
            m_saved[side] = profile;
            m_changed[side] = true;
            profile.m_playingLevel.m_biddingLevel = 0;
            mHandOver(side, profile);
        }
    }
    ~CRulesOnlyBidding() {
        for (ePartnership side : {NORTH_SOUTH, EAST_WEST}) {
            if (m_changed[side] && m_session.m_tableSupervisor) mHandOver(side, m_saved[side]);
        }
    }
    CRulesOnlyBidding(CRulesOnlyBidding const&) = delete;
    CRulesOnlyBidding& operator=(CRulesOnlyBidding const&) = delete;

private:
    void mHandOver(ePartnership side, sPairProfile const& profile) {
        m_session.m_command.m_profile = profile;
        m_session.m_command.m_partnership = side;
        QuietStep(m_session, CV_CHANGE_PAIR_PROFILE);
    }

    COrvellState& m_session;
    CFixedLenVecPartnership2<sPairProfile> m_saved;
    // Both start false because the destructor reads both, also for a side that was skipped.
    CFixedLenVecPartnership2<bool> m_changed{false, false};
};

}  // namespace

CSpecifyContractWindow* CSpecifyContractWindow::Create(COrvellState& session, CTableWindow* table, QWidget* parent) {
    std::unique_ptr<CSpecifyContractWindow> window(new CSpecifyContractWindow(session, table, parent));
    Ui::SpecifyContract form;
    form.setupUi(window.get());
    if (!window->Initialize(window.get())) return nullptr;
    return window.release();
}

CSpecifyContractWindow::CSpecifyContractWindow(COrvellState& session, CTableWindow* table, QWidget* parent)
    : NCommandDialog(QStringLiteral("Specify Contract"), parent), m_session(session), m_table(table) {}

CSpecifyContractWindow::~CSpecifyContractWindow() = default;

void CSpecifyContractWindow::RegisterControls() {
    Register(DeclarerPopup, "DeclarerPopup");
    Register(DoublingPopup, "DoublingPopup");
    Register(LeadPopup, "LeadPopup");
    Register(SpecifyLeadCheckbox, "SpecifyLeadCheckbox");
    Register(ShowNorthSouthCheckbox, "ShowNorthSouthCheckbox");
    Register(ShowEastWestCheckbox, "ShowEastWestCheckbox");
    RegisterDialogButton(m_okButton, "okButton", kCommandOK);
    RegisterDialogButton(m_cancelButton, "cancelButton", kCommandCancel);
}

QAbstractButton* CSpecifyContractWindow::GetCallButton(int call) const {
    // Null when the form has no button of that name, so callers must test the result.
    return findChild<QAbstractButton*>(QStringLiteral("Call_%1").arg(call));
}

void CSpecifyContractWindow::InitializeSelf() {
    LocalizeForm();
    m_contractCall = kNoCall;
    m_declarer = SOUTH;
    m_doubling = UNDOUBLED;
    m_specifyLead = false;
    // setItemDelegate does not take ownership; the popup, as the parent, deletes the delegate.
    LeadPopup->setItemDelegate(new CCardMenuItemView(LeadPopup));
    // The order matters: the declarer found here decides whose cards UpdateOpeningLead lists, and
    // the popup indexes set below show the outcome.
    ComputeContract();
    UpdateOpeningLead();
    LeadPopup->setEnabled(SpecifyLeadCheckbox->isChecked());
    m_specifyLead = SpecifyLeadCheckbox->isChecked();
    DeclarerPopup->setCurrentIndex(m_declarer);
    DoublingPopup->setCurrentIndex(m_doubling);
    if (m_table != nullptr) {
        // One seat is asked for each partnership, since each box stands for both of its hands.
        m_showNorthSouth = m_table->UserShowsHand(NORTH);
        m_showEastWest = m_table->UserShowsHand(EAST);
    }
    ShowNorthSouthCheckbox->setChecked(m_showNorthSouth);
    ShowEastWestCheckbox->setChecked(m_showEastWest);
    for (int level = 1; level <= 7; ++level) {
        for (int strain = CLUBS; strain <= NOTRUMP; ++strain) {
            int const call = BID(level, static_cast<eSuit>(strain));
            auto* button = dynamic_cast<CCallButton*>(GetCallButton(call));
            if (button == nullptr) continue;
            button->SetImage(OrvellDrawUtils::CreateCallImage(call));
            button->setCheckable(true);
            QObject::connect(button, &QAbstractButton::clicked, this, [this, call] {
                // ProcessCommand is given only the code, so the call must be stored first for
                // kCall to pick up.
                m_clickedCall = call;
                ProcessCommand(kCall);
            });
        }
    }
    mShowChosenCall();
    QObject::connect(DeclarerPopup, &QComboBox::activated, this, [this] { ProcessCommand(kDeclarer); });
    QObject::connect(DoublingPopup, &QComboBox::activated, this, [this] { ProcessCommand(kDoubling); });
    QObject::connect(LeadPopup, &QComboBox::activated, this, [this] { ProcessCommand(kLead); });
    QObject::connect(SpecifyLeadCheckbox, &QCheckBox::clicked, this, [this] { ProcessCommand(kSpecifyLead); });
    QObject::connect(ShowNorthSouthCheckbox, &QCheckBox::clicked, this, [this] { ProcessCommand(kShowNorthSouth); });
    QObject::connect(ShowEastWestCheckbox, &QCheckBox::clicked, this, [this] { ProcessCommand(kShowEastWest); });
}

// Proposes the contract the computer would reach. Away from START_OF_AUCTION nothing is bid and
// the table's present contract is taken, but the deal is started over in either case. Without a
// supervisor the defaults from InitializeSelf stay.
void CSpecifyContractWindow::ComputeContract() {
    if (!m_session.m_tableSupervisor) return;
    int call = 0;
    ePlayer declarer = SOUTH;
    int doubling = UNDOUBLED;
    {
        // Lives until the closing brace, so the levels are put back after the deal has been
        // started over.
        CRulesOnlyBidding const rulesOnly(m_session);
        if (m_session.m_tableState == START_OF_AUCTION && QuietStep(m_session, CV_AUTOCALL_REST)) {
            // The computer bids every seat, one call a step, until the auction is over.
            for (int i = 0; i < kMostCalls && m_session.m_tableState == COMPUTER_CONDUCTED_AUCTION; ++i) {
                if (!QuietStep(m_session, CV_STEP_FORWARD)) break;
            }
        }
        CTableSupervisor const& table = *m_session.m_tableSupervisor;
        // Copied out before the deal is started over, while the table still holds the result of
        // the auction.
        call = table.m_contract;
        declarer = table.m_declarer;
        doubling = table.m_doubling;
        QuietStep(m_session, CV_START_DEAL_OVER);
    }
    // When there is no bid, the fields keep kNoCall, South and undoubled, and OK will ask for a
    // bid.
    if (call >= ONE_CLUB && declarer >= NORTH && declarer <= WEST) {
        m_contractCall = call;
        m_declarer = declarer;
        m_doubling = doubling;
    }
}

void CSpecifyContractWindow::UpdateOpeningLead() {
    // The seat after the declarer leads: South, 2, gives West, 3, and West wraps round to North,
    // 0.
    ePlayer const leader = static_cast<ePlayer>((m_declarer + 1) % 4);
    tHand hand;
    if (m_session.m_tableSupervisor) hand = m_session.m_tableSupervisor->m_deal.m_hands[leader];
    // From the last position back: clubs first, each suit from the two up, so
    // that the list reads from the highest card of the highest suit down.
    int position = 12;
    // A full hand fills places 12 down to 0; the test on position stops a write before the first
    // place.
    for (int suit = CLUBS; suit <= SPADES && position >= 0; ++suit) {
        for (int rank = 1; rank <= 4096 && position >= 0; rank <<= 1) {
            if (hand.m_holdings[suit] & rank) m_leaderCards[position--] = sCard(static_cast<eSuit>(suit), rank);
        }
    }
    LeadPopup->clear();
    for (int i = 0; i < 13; ++i) {
        sCard const& card = m_leaderCards[i];
        // A place without a real card still gets a blank item, so that item numbers stay equal to
        // indexes into m_leaderCards.
        LeadPopup->addItem(card.suit <= SPADES ? OrvellUtils::CardToString(card, true, false).ToQString() : QString());
    }
    // Starts again from the first card, because an earlier choice may belong to another leader's
    // hand.
    m_lead = m_leaderCards[0];
    LeadPopup->setCurrentIndex(0);
}

// Sets the button of every bid and not just the clicked one: a click on a checkable button can
// uncheck it, so choosing the same bid twice could otherwise leave it unmarked.
void CSpecifyContractWindow::mShowChosenCall() {
    for (int call = ONE_CLUB; call <= BID(7, NOTRUMP); ++call) {
        if (QAbstractButton* button = GetCallButton(call)) button->setChecked(call == m_contractCall);
    }
}

int CSpecifyContractWindow::DoEventCommandProcess(NCommand const& command) {
    switch (command.code) {
        case kCall:
            m_contractCall = m_clickedCall;
            mShowChosenCall();
            return kCommandHandled;
        case kDeclarer:
            m_declarer = static_cast<ePlayer>(DeclarerPopup->currentIndex());
            UpdateOpeningLead();
            return kCommandHandled;
        case kDoubling: m_doubling = DoublingPopup->currentIndex(); return kCommandHandled;
        case kLead: {
            int const item = LeadPopup->currentIndex();
            if (item >= 0 && item < 13) m_lead = m_leaderCards[item];
            return kCommandHandled;
        }
        case kSpecifyLead:
            m_specifyLead = SpecifyLeadCheckbox->isChecked();
            LeadPopup->setEnabled(m_specifyLead);
            return kCommandHandled;
        case kShowNorthSouth:
            // This flips the table's state without reading the box, so the box must start out
            // equal to the table, as InitializeSelf arranges.
            if (m_table != nullptr) m_table->ToggleNorthSouthHands();
            return kCommandHandled;
        case kShowEastWest:
            if (m_table != nullptr) m_table->ToggleEastWestHands();
            return kCommandHandled;
        case kCommandOK:
            if (m_contractCall == kNoCall) {
                // The table refuses a contract without a bid: the window stays and says so.
                NMessageBox::Show(NBundleString(QStringLiteral("Please choose the contract: click one of the bids.")),
                                  kMessageBoxOK);
                return kCommandHandled;
            }
            return NCommandDialog::DoEventCommandProcess(command);
        case kCommandCancel: return NCommandDialog::DoEventCommandProcess(command);
        default: return kEventNotHandled;
    }
}

// True means that the contract was accepted; the lead that may follow does not change the result.
// The window must live on after the dialog is answered, because its fields are read from then on.
bool CSpecifyContractWindow::uSpecifyContract(COrvellState& session, CTableWindow* table, QWidget* parent) {
    if (!session.m_tableSupervisor) return false;
    std::unique_ptr<CSpecifyContractWindow> window(Create(session, table, parent));
    if (!window) return false;
    window->adjustSize();
    if (table != nullptr) table->CenterPanel(window.get());
    if (window->WaitForCommand() != kCommandOK) return false;
    sCommand& command = session.m_command;
    // Filled only now, because opening the window ran steps through the same m_command.
    command.m_contract.m_declarerSeat = window->m_declarer;
    command.m_contract.m_contractCall = window->m_contractCall;
    command.m_contract.m_contractDoubling = static_cast<eContractDoubling>(window->m_doubling);
    command.m_variety = CV_SPECIFY_CONTRACT;
    session.mStep(true);
    if (session.m_lastErrorCode != TS_NO_ERROR) return false;
    // A blank item has a suit above SPADES and is not played.
    if (window->m_specifyLead && window->m_lead.suit <= SPADES) {
        // The leader plays the chosen card, lent to the person for it when the computer plays the seat.
        ePlayer const leader = static_cast<ePlayer>((window->m_declarer + 1) % 4);
        bool const lent = !session.m_tableSupervisor->m_humanSeats[leader];
        command.m_player = leader;
        if (lent) QuietStep(session, CV_MAKE_HUMAN);
        command.m_card = window->m_lead;
        // Set after the seat is lent, since QuietStep overwrites m_variety.
        command.m_variety = CV_PLAY;
        session.mStep(true);
        // Runs whether or not the play succeeded, so the seat is handed back either way.
        if (lent) {
            command.m_player = leader;
            QuietStep(session, CV_MAKE_COMPUTER);
        }
    }
    return true;
}
