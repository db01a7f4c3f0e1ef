/*
 * Shows how a player of a match bid or played a chosen board, in two tool windows, one for the
 * auction and one for the card play. Their common base keeps the match and the chosen player and
 * board, both counted from zero. SetMatch or a hit on the arrows changes that choice and calls
 * UpdatePanel, where each panel fetches the board's record and hands it to its own table.
 * GetInstance creates a panel when there is none, and its destructor clears the pointer so that a
 * later call can build a new one.
 */
#include "orvell/match/match_review_panels.h"

#include <algorithm>
#include <memory>

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "engine/scoring/bridge_match.h"
#include "kit/little_arrows.h"
#include "orvell/views/call_table_view.h"
#include "orvell/views/play_table_view.h"
#include "ui_match_review_bidding.h"
#include "ui_match_review_play.h"

namespace {

CMatchReviewBiddingPanel* gBiddingPanel = nullptr;
CMatchReviewPlayPanel* gPlayPanel = nullptr;

// A panel made from its form; null (and nothing left) when a control is missing.
template <class Panel, class Form>
Panel* MakePanel(Panel* panel) {
    // Owns the panel until the form proves complete. On failure the panel is deleted here, while
    // the global pointer is still null, because GetInstance assigns it only after this returns.
    std::unique_ptr<Panel> made(panel);
    Form form;
    // This creates the controls, so it has to run before InitializeFromForm looks for them.
    form.setupUi(made.get());
    return made->InitializeFromForm() ? made.release() : nullptr;
}

// The seat names over the grid's columns, in the header placeholder.
void PutSeatHeader(QWidget* placeholder, int margin) {
    auto* row = new QVBoxLayout(placeholder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(uSeatHeaderRow(margin, QStringLiteral("seatHeader"), placeholder));
}

}  // namespace

CMatchReviewBase::CMatchReviewBase(QWidget* parent) : QWidget(parent, Qt::Tool) {}

void CMatchReviewBase::RegisterControls() {
    Register(PlayerText, "PlyT0");
    Register(BoardText, "BrdT0");
    Register(PlayerArrows, "PlyA0");
    Register(BoardArrows, "BrdA0");
}

void CMatchReviewBase::InitializeSelf() {
    LocalizeForm();
    // Which part was hit does not matter: the arrows' own value is already the zero-based index.
    PlayerArrows->SetHitHandler([this](NLittleArrows::ePart) {
        m_player = static_cast<int>(PlayerArrows->GetValue());
        UpdatePanel();
    });
    BoardArrows->SetHitHandler([this](NLittleArrows::ePart) {
        m_board = static_cast<int>(BoardArrows->GetValue());
        UpdatePanel();
    });
}

// Keeps only a pointer, so the match must outlive its use here. Each change of match starts again
// at the first player and board.
void CMatchReviewBase::SetMatch(CBridgeMatch const* match) {
    m_match = match;
    m_board = m_player = 0;
    int const boards = match != nullptr ? match->m_info.m_numBoards : 1;
    int const players = match != nullptr ? static_cast<int>(match->m_info.m_players.size()) : 1;
    // Two boards give the range 0 to 1. No match, or an empty list, gives 0 to 0, never a negative
    // upper end.
    BoardArrows->SetRange(0, std::max(boards - 1, 0));
    BoardArrows->SetValue(0);
    PlayerArrows->SetRange(0, std::max(players - 1, 0));
    PlayerArrows->SetValue(0);
    UpdatePanel();
}

void CMatchReviewBase::SetOwner(QObject* owner, std::function<void(CMatchReviewBase*)> closing) {
    m_owner = owner;
    m_closing = std::move(closing);
}

void CMatchReviewBase::CommandClose() {
    if (m_owner && m_closing) m_closing(this);
    // Cleared so that a second close does not tell the owner again.
    m_closing = nullptr;
    hide();
    // Deferred, because closeEvent may still be running on this object.
    deleteLater();
}

void CMatchReviewBase::closeEvent(QCloseEvent* event) {
    event->accept();
    CommandClose();
}

void CMatchReviewBase::mShowChoice() {
    // Index 0 is shown as board 1.
    BoardText->setText(QString::number(m_board + 1));
    PlayerText->setText(m_match != nullptr ? QString::fromStdString(m_match->mGetPlayerName(m_player)) : QString());
}

// ---------------------------------------------------------------- bidding

CMatchReviewBiddingPanel* CMatchReviewBiddingPanel::GetExisting() { return gBiddingPanel; }

CMatchReviewBiddingPanel* CMatchReviewBiddingPanel::GetInstance(QWidget* parent) {
    if (gBiddingPanel == nullptr) {
        gBiddingPanel = MakePanel<CMatchReviewBiddingPanel, Ui::MatchReviewBidding>(new CMatchReviewBiddingPanel(parent));
    }
    return gBiddingPanel;
}

// Also runs when the parent widget deletes the panel, so the pointer is not left dangling then
// either.
CMatchReviewBiddingPanel::~CMatchReviewBiddingPanel() {
    if (gBiddingPanel == this) gBiddingPanel = nullptr;
}

void CMatchReviewBiddingPanel::RegisterControls() {
    CMatchReviewBase::RegisterControls();
    Register(CallTable, "ClTb0");
    Register(CallTableHeader, "Auct0");
}

void CMatchReviewBiddingPanel::InitializeSelf() {
    CMatchReviewBase::InitializeSelf();
    PutSeatHeader(CallTableHeader, 0);
    CallTable->setMinimumWidth(240);
}

void CMatchReviewBiddingPanel::UpdatePanel() {
    mShowChoice();
    // Without a match the labels are still refreshed, but no record is asked for.
    if (m_match == nullptr) return;
    sDealRecord const record = m_match->mGetPlayerBoardDealRecord(m_player, m_board);
    CallTable->SetAuction(record.m_numberOfCalls, record.m_dealer, record.m_calls);
}

// ---------------------------------------------------------------- play

CMatchReviewPlayPanel* CMatchReviewPlayPanel::GetExisting() { return gPlayPanel; }

CMatchReviewPlayPanel* CMatchReviewPlayPanel::GetInstance(QWidget* parent) {
    if (gPlayPanel == nullptr) {
        gPlayPanel = MakePanel<CMatchReviewPlayPanel, Ui::MatchReviewPlay>(new CMatchReviewPlayPanel(parent));
    }
    return gPlayPanel;
}

CMatchReviewPlayPanel::~CMatchReviewPlayPanel() {
    if (gPlayPanel == this) gPlayPanel = nullptr;
}

void CMatchReviewPlayPanel::RegisterControls() {
    CMatchReviewBase::RegisterControls();
    Register(PlayTable, "PlTb0");
    Register(PlayTableHeader, "Auct0");
}

void CMatchReviewPlayPanel::InitializeSelf() {
    CMatchReviewBase::InitializeSelf();
    // Uses the play table's own margin so that the seat names line up with its columns.
    PutSeatHeader(PlayTableHeader, CPlayTableView::kMargin);
}

void CMatchReviewPlayPanel::UpdatePanel() {
    mShowChoice();
    if (m_match == nullptr) return;
    PlayTable->SetPlayFromDealRecord(m_match->mGetPlayerBoardDealRecord(m_player, m_board));
}
