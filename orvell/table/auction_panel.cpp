/*
 * Joins the grid of calls with the box of call buttons over one session's table. A click and a
 * typed call both end in mCall, which passes the call to the handler and changes nothing on the
 * table itself. The buttons show the legality of the last mUpdate, while a key is judged against
 * the table as it stands when pressed.
 */
#include "orvell/table/auction_panel.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include "orvell/app/orvell_state.h"
#include "orvell/table/call_button.h"
#include "orvell/table/call_grid.h"
#include "orvell/table/call_table_view.h"

CAuctionPanel::CAuctionPanel(COrvellState& session, QWidget* parent) : QFrame(parent), m_session(session) {
    setObjectName(QStringLiteral("AuctionPanel"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    m_grid = new CCallTableView(this);
    m_grid->SetSession(&session);
    m_grid->setMinimumSize(240, kGridRowHeight * (kGridRowsShown + 1));
    m_buttons = new CCallButtonBox(this);
    m_buttons->SetCallHandler([this](int call) { mCall(call); });
    layout->addWidget(m_grid);
    layout->addWidget(m_buttons);
}

sCallLegality CAuctionPanel::uLegality(COrvellState const& session) {
    sCallLegality legal;
    // One above the highest bid, so without a table or a running auction no bid reaches it.
    legal.lowestBid = SEVEN_NOTRUMPS + 1;
    CTableSupervisor const* table = session.m_tableSupervisor.get();
    if (table == nullptr || !table->m_auctionInProgress) return legal;
    legal.lowestBid = table->m_lowestLegalBid;
    legal.doubleLegal = table->m_doubleLegal;
    legal.redoubleLegal = table->m_redoubleLegal;
    return legal;
}

void CAuctionPanel::SetFrozen(bool frozen) {
    m_frozen = frozen;
    m_grid->SetFrozen(frozen);
}

// A frozen panel answers before the table is read. The seat on turn must lie between NORTH and
// WEST before it may index m_humanSeats.
bool CAuctionPanel::mPersonToCall() const {
    if (m_frozen) return false;
    CTableSupervisor const* table = m_session.m_tableSupervisor.get();
    int const state = m_session.m_tableState;
    return table != nullptr && (state == START_OF_AUCTION || state == DURING_AUCTION) &&
           table->m_playerToAct >= NORTH && table->m_playerToAct <= WEST && table->m_humanSeats[table->m_playerToAct];
}

void CAuctionPanel::mUpdate() {
    if (m_frozen) return;
    bool const person = mPersonToCall();
    m_buttons->mUpdate(uLegality(m_session));
    // Disabling the box greys all its buttons; enabling it brings back only those that the update
    // just made left enabled.
    m_buttons->setEnabled(person);
    m_grid->update();
    if (person) setFocus();
}

void CAuctionPanel::mCall(int call) {
    if (!mPersonToCall()) return;
    // Typed keys and the pending call go before the handler runs, so neither is left over beside
    // the call it makes.
    m_keys.mClear();
    m_grid->SetPendingCall(INVALID_BID, false);
    if (m_handler) m_handler(call);
}

void CAuctionPanel::keyPressEvent(QKeyEvent* event) {
    if (!mPersonToCall() || event->text().isEmpty()) {
        QFrame::keyPressEvent(event);
        return;
    }
    sCallLegality const legal = uLegality(m_session);
    switch (m_keys.mKey(event->text().at(0).unicode(), legal)) {
        case KEY_SUBMIT:
            // With nothing typed no call is made, yet the key counts as used.
            if (m_keys.m_typedCall != INVALID_BID) mCall(m_keys.m_typedCall);
            break;
        case KEY_CLEAR:
            m_keys.mClear();
            m_grid->SetPendingCall(INVALID_BID, false);
            break;
        case KEY_USED:
            m_grid->SetPendingCall(m_keys.m_typedCall, true);
            break;
        default:
            QFrame::keyPressEvent(event);
            return;
    }
    event->accept();
}
