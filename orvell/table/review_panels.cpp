/*
 * Builds the floating panels and keeps at most one current instance of each kind in a file-level
 * QPointer. GetInstance creates the panel if there is none and applies the window's scale;
 * GetExisting only looks. Closing runs from the most derived class down: the panel drops its
 * global pointer, a review panel then tells the window that opened it, and the base hides the
 * widget and schedules its deletion. The play panel can also step the session back to a clicked
 * card before it closes.
 */
#include "orvell/table/review_panels.h"

#include <QHBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "kit/localization.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/views/call_grid.h"
#include "orvell/views/call_table_view.h"
#include "orvell/views/contract_view.h"
#include "orvell/table/deal_complete_window.h"
#include "orvell/table/main_window.h"
#include "orvell/views/play_table_view.h"

namespace {

// QPointers become null by themselves if a panel is destroyed along with its parent widget, so
// GetInstance then builds a new one.
QPointer<CReviewBiddingPanel> gReviewBidding;
QPointer<CReviewPlayPanel> gReviewPlay;
QPointer<CLastTrickPanel> gLastTrick;

}  // namespace

CTitledPanel::CTitledPanel(QString const& objectName, QString const& title, QWidget* parent) : QFrame(parent) {
    setObjectName(objectName);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 4, 6, 6);
    auto* titleRow = new QHBoxLayout;
    auto* titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("Title"));
    QFont bold = titleLabel->font();
    bold.setBold(true);
    titleLabel->setFont(bold);
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("clos"));
    close->setText(QStringLiteral("\u00d7"));
    close->setAutoRaise(true);
    // CommandClose is virtual, so the close box runs the derived panel's own clean-up first.
    QObject::connect(close, &QToolButton::clicked, this, [this] { CommandClose(); });
    m_close = close;
    titleRow->addWidget(titleLabel, 1);
    titleRow->addWidget(close);
    outer->addLayout(titleRow);
    m_body = new QVBoxLayout;
    outer->addLayout(m_body);
}

void CTitledPanel::CommandClose() {
    hide();
    // Deferred because the call may come from the close button's own clicked signal; deleting at
    // once would destroy the button while it is still emitting.
    deleteLater();
}

// Overrides set their new minimum sizes first and call this last, so that the panel is fitted to
// the scaled contents.
void CTitledPanel::mSetScale(double) { adjustSize(); }

namespace {
// Rounds a non-negative length to the nearest pixel: 22 at scale 1.25 is 27.5 and gives 28.
int Scaled(int length, double scale) { return static_cast<int>(length * scale + 0.5); }
}  // namespace

void CReviewPanel::SetParent(CDealCompleteWindow* parent) { m_parent = parent; }

void CReviewPanel::CommandClose() {
    // Told before the base class hides the panel, while the pointer passed is still valid. The
    // parent is a QPointer, so a window already destroyed is skipped.
    if (m_parent) m_parent->DoPanelClosing(this);
    CTitledPanel::CommandClose();
}

// ---------------------------------------------------------------- review bidding

CReviewBiddingPanel::CReviewBiddingPanel(COrvellState& session, QWidget* parent)
    : CReviewPanel(QStringLiteral("ReviewBidding"), NBundleString(QStringLiteral("Review Bidding")), parent) {
    auto* auction = new CCallTableBox(&session, QStringLiteral("Auct"), this);
    m_callTable = auction->GetGrid();
    m_callTable->setObjectName(QStringLiteral("ClTb"));
    m_callTable->setMinimumSize(180, kGridRowHeight * kGridRowsShown);
    GetBody()->addWidget(auction);
    adjustSize();
}

CReviewBiddingPanel* CReviewBiddingPanel::GetInstance(CMainWindow& window) {
    if (!gReviewBidding) gReviewBidding = new CReviewBiddingPanel(window.GetSession(), window.GetContent());
    gReviewBidding->mSetScale(window.GetInterfaceScale());
    gReviewBidding->GetCallTable()->update();
    return gReviewBidding;
}

CReviewBiddingPanel* CReviewBiddingPanel::GetExisting() { return gReviewBidding; }

void CReviewBiddingPanel::mSetScale(double scale) {
    m_callTable->SetScale(scale);
    m_callTable->setMinimumWidth(Scaled(180, scale));
    CReviewPanel::mSetScale(scale);
}

void CReviewBiddingPanel::CommandClose() {
    // Cleared at once because deletion is deferred: a request made before the event loop runs must
    // get a new panel, not the one going away.
    gReviewBidding = nullptr;
    CReviewPanel::CommandClose();
}

// ---------------------------------------------------------------- review play

CReviewPlayPanel::CReviewPlayPanel(CMainWindow& window, QWidget* parent)
    : CReviewPanel(QStringLiteral("ReviewPlay"), NBundleString(QStringLiteral("Review Play")), parent), m_window(window) {
    m_header = uSeatHeaderRow(CPlayTableView::kMargin, QStringLiteral("Auct"), this);
    GetBody()->addWidget(m_header);
    m_playTable = new CPlayTableView(this);
    m_playTable->setObjectName(QStringLiteral("PlTb"));
    m_playTable->SetSessionForHits(&window.GetSession());
    m_playTable->SetHitHandler([this](int n) { DidHitCallTableCell(n); });
    GetBody()->addWidget(m_playTable);
    adjustSize();
}

CReviewPlayPanel* CReviewPlayPanel::GetInstance(CMainWindow& window) {
    if (!gReviewPlay) gReviewPlay = new CReviewPlayPanel(window, window.GetContent());
    gReviewPlay->mSetScale(window.GetInterfaceScale());
    // The play as it stands each time the panel is asked for, the open one too.
    gReviewPlay->GetPlayTable()->InitializeView(window.GetSession());
    return gReviewPlay;
}

void CReviewPlayPanel::mSetScale(double scale) {
    m_playTable->SetScale(scale);
    m_header->layout()->setContentsMargins(Scaled(CPlayTableView::kMargin, scale), 0, 0, 0);
    CReviewPanel::mSetScale(scale);
}

CReviewPlayPanel* CReviewPlayPanel::GetExisting() { return gReviewPlay; }

// Takes back n cards counted from the last one played. With 52 cards played, n = 1 gives a target
// of 51, which is trick index 12 with three cards on the table. A click that names no card (n of 0
// or less) steps nothing, yet still counts as a pick and closes the panel.
void CReviewPlayPanel::DidHitCallTableCell(int n) {
    COrvellState& session = m_window.GetSession();
    // Looking at the play changes nothing; only the choice of a card to change takes it back.
    if (!session.m_forcePlayPending || session.m_tableSupervisor == nullptr) return;
    // Back card by card to the one clicked, and no further: never into the auction.
    CTableSupervisor const& table = *session.m_tableSupervisor;
    // Evaluated afresh on each call, so the loop sees the position after every step back.
    auto played = [&table] { return table.m_trick * 4 + table.m_cardsInTrick; };
    int const target = played() - (n > 0 ? n : 0);
    // The state test stops the loop at the start of the play even when n is larger than the number
    // of cards played.
    while (played() > target && (session.m_tableState == DURING_CARDPLAY || session.m_tableState == END_OF_CARDPLAY)) {
        int const before = played();
        int const stateBefore = session.m_tableState;
        session.m_command.m_variety = CV_STEP_BACK;
        session.mStep(true);
        // A claim is undone by a step of its own; a step that changes nothing ends the loop.
        if (session.m_lastErrorCode != TS_NO_ERROR || (played() >= before && session.m_tableState == stateBefore)) break;
    }
    m_window.mForcePlayPicked();
    // Must be set before CommandClose, which would otherwise report the change as cancelled just
    // after it was reported as picked.
    m_picked = true;
    CommandClose();
}

void CReviewPlayPanel::CommandClose() {
    gReviewPlay = nullptr;
    // Closed without a card picked: the change of the play is given up.
    if (!m_picked) m_window.mForcePlayCancelled();
    CReviewPanel::CommandClose();
}

// ---------------------------------------------------------------- last trick

CLastTrickPanel::CLastTrickPanel(COrvellState& session, QWidget* parent)
    : CTitledPanel(QStringLiteral("LastTrick"), NBundleString(QStringLiteral("Last Trick")), parent), m_session(session) {
    auto* grid = new QGridLayout;
    // The places of the screen: top, right, bottom, left.
    QPoint const cells[4] = {{1, 0}, {2, 1}, {1, 2}, {0, 1}};
    for (int place = 0; place < 4; ++place) {
        auto* view = new CContractView(this);
        view->setObjectName(QStringLiteral("Card%1").arg(place));
        view->setMinimumSize(44, 22);
        // Each cell holds column then row, while addWidget wants the row first: place 1, the
        // right, is column 2 of row 1.
        grid->addWidget(view, cells[place].y(), cells[place].x());
        m_cards[place] = view;
    }
    GetBody()->addLayout(grid);
    UpdateDisplay();
    adjustSize();
}

CLastTrickPanel* CLastTrickPanel::GetInstance(CMainWindow& window) {
    // Only a new panel is filled here, by its constructor; one already open keeps its texts until
    // UpdateDisplay is called.
    if (!gLastTrick) gLastTrick = new CLastTrickPanel(window.GetSession(), window.GetContent());
    gLastTrick->mSetScale(window.GetInterfaceScale());
    return gLastTrick;
}

void CLastTrickPanel::mSetScale(double scale) {
    for (int place = 0; place < 4; ++place) {
        m_cards[place]->SetScale(scale);
        m_cards[place]->setMinimumSize(Scaled(44, scale), Scaled(22, scale));
    }
    CTitledPanel::mSetScale(scale);
}

CLastTrickPanel* CLastTrickPanel::GetExisting() { return gLastTrick; }

// Without a table or a completed trick all four texts are set empty, which also wipes cards left
// from an earlier deal.
void CLastTrickPanel::UpdateDisplay() {
    CTableSupervisor const* table = m_session.m_tableSupervisor.get();
    int const completed = table == nullptr ? 0 : table->m_trick;
    for (int place = 0; place < 4; ++place) {
        QString text;
        if (completed > 0) {
            // m_trick counts completed tricks, so the last one has index m_trick - 1; the cap
            // keeps the index within the thirteen tricks of a deal.
            int const trick = completed > 13 ? 12 : completed - 1;
            ePlayer const leader = table->m_leaders[trick];
            // Each card at the place of the seat that played it, as the table is turned.
            int const turn = (m_session.m_handRotation + (leader == NO_PLAYER ? 0 : leader)) & 3;
            // Turns a screen place into the order of play within the trick. With rotation 1 and
            // leader value 2, turn is 3: place 3 shows position 0, the card led, and place 0 shows
            // position 1. Adding 4 keeps the difference positive before the mask.
            int const position = (place - turn + 4) & 3;
            text = OrvellUtils::CardToString(table->mGetPlayArray(trick, position), true, false).ToQString();
        }
        m_cards[place]->SetTextValue(text);
    }
}

QString CLastTrickPanel::GetCardText(int place) const { return m_cards[place]->GetTextValue(); }

void CLastTrickPanel::CommandClose() {
    gLastTrick = nullptr;
    CTitledPanel::CommandClose();
}
