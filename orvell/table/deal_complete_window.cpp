/*
 * Shows the result of a finished deal and turns each button into a four-character command.
 * InitializeSelf must follow construction: it gives swapped seats back, then sets buttons and
 * captions for the situation. Review and print commands leave the window open; any other command
 * hides it and reaches the m_onEnd callback once. The review panels are placed around the window
 * without covering a hand, and are held by guarded pointers because they can go away before it
 * does.
 */
#include "orvell/table/deal_complete_window.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "kit/localization.h"
#include "kit/window_controller.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/shell/deal_road_rules.h"
#include "orvell/table/main_window.h"
#include "orvell/table/orvell_view.h"

namespace {
QString Text(int id) { return OrvellStringTable::GetString(id).ToQString(); }
}  // namespace

// Each step carries one command in the session. If the person at South played for West, the first
// step makes West the computer's and the second makes South the person's again.
bool uUndoSeatSwap(COrvellState& session) {
    CTableSupervisor const* table = session.m_tableSupervisor.get();
    if (!session.m_seatsSwapped || table == nullptr || table->m_declarer < NORTH || table->m_declarer > WEST) {
        return false;
    }
    session.m_command.m_variety = CV_PERMANENTLY_COMPUTER;
    session.m_command.m_player = table->m_declarer;
    session.mStep(false);
    // Without a valid seat to give back, only the declarer changes hands.
    if (session.m_swappedSeat >= NORTH && session.m_swappedSeat <= WEST) {
        session.m_command.m_variety = CV_PERMANENTLY_HUMAN;
        session.m_command.m_player = session.m_swappedSeat;
        session.mStep(false);
    }
    // Cleared so that a second call finds no swap and steps nothing.
    session.m_seatsSwapped = false;
    session.m_swappedSeat = NO_PLAYER;
    return true;
}

CDealCompleteWindow::CDealCompleteWindow(CMainWindow& window, QString const& result, QString const& score,
                                         std::function<void(tFourCharCode)> onEnd, QWidget* parent)
    : CTitledPanel(QStringLiteral("DealCompletePanel"), NBundleString(QStringLiteral("Deal Complete")), parent),
      m_window(window),
      m_onEnd(std::move(onEnd)) {
    m_result = new QLabel(result, this);
    m_result->setObjectName(QStringLiteral("DealCompletePanelText"));
    m_result->setAlignment(Qt::AlignCenter);
    GetBody()->addWidget(m_result);
    m_score = new QLabel(score, this);
    m_score->setObjectName(QStringLiteral("ScoreView"));
    m_score->setAlignment(Qt::AlignCenter);
    m_score->setVisible(!score.isEmpty());
    GetBody()->addWidget(m_score);

    // Makes a button that sends its command code, is named after that code, and is listed in
    // m_buttons for GetButton to find.
    auto button = [this](QString const& title, tFourCharCode code) {
        auto* b = new QPushButton(title, this);
        b->setObjectName(QString::fromLatin1(FourCharCodeText(code).c_str()));
        QObject::connect(b, &QPushButton::clicked, this, [this, code] { DoEventCommandProcess(code); });
        m_buttons.emplace_back(code, b);
        return b;
    };
    auto* grid = new QGridLayout;
    NextDealButton = button(Text(7054), FourCharCode("Deal"));
    NextDealText = new QLabel(NBundleString(QStringLiteral("Skip to the next deal")), this);
    ScoreDealButton = button(NBundleString(QStringLiteral("Score Deal")), kCommandOK);
    ScoreDealText = new QLabel(NBundleString(QStringLiteral("Enter the score and go on")), this);
    ScoreDealButton->setDefault(true);
    grid->addWidget(ScoreDealButton, 0, 0);
    grid->addWidget(ScoreDealText, 0, 1);
    grid->addWidget(NextDealButton, 1, 0);
    grid->addWidget(NextDealText, 1, 1);
    GetBody()->addLayout(grid);
    auto* row = new QHBoxLayout;
    ReplayButton = button(NBundleString(QStringLiteral("Replay")), FourCharCode("Rply"));
    SaveButton = button(NBundleString(QStringLiteral("Save")), FourCharCode("save"));
    row->addWidget(ReplayButton);
    row->addWidget(SaveButton);
    row->addWidget(button(NBundleString(QStringLiteral("Print")), FourCharCode("prnt")));
    GetBody()->addLayout(row);
    auto* reviews = new QHBoxLayout;
    reviews->addWidget(button(NBundleString(QStringLiteral("Review Bidding")), FourCharCode("RvBd")));
    reviews->addWidget(button(NBundleString(QStringLiteral("Review Play")), FourCharCode("RvPl")));
    GetBody()->addLayout(reviews);
    adjustSize();
}

// A panel already destroyed leaves its pointer null and is passed over.
CDealCompleteWindow::~CDealCompleteWindow() {
    // The review panels opened from here go with it.
    if (m_reviewBidding) m_reviewBidding->CommandClose();
    if (m_reviewPlay) m_reviewPlay->CommandClose();
}

void CDealCompleteWindow::InitializeSelf() {
    COrvellState& session = m_window.GetSession();
    // The seats go back before the visibility is worked out, so the hands are shown for the seats
    // as they now stand.
    uUndoSeatSwap(session);
    m_window.UpdateVisibility();
    sDealCompleteFacts facts;
    facts.gameMode = session.m_gameMode;
    facts.pplStage = session.m_pplReplayMode;
    facts.chicagoDeal = session.m_chicagoDeal;
    facts.duplicateReplay = OrvellUtils::uInDuplicateReplay(session);
    sDealCompleteLook const look = uDealCompleteLook(facts);
    ReplayButton->setEnabled(look.replayEnabled);
    NextDealButton->setEnabled(look.nextDealEnabled);
    SaveButton->setEnabled(look.saveEnabled);
    // Only the words change here and in the next case: the buttons still send 'Deal' and
    // kCommandOK, so whoever receives them must tell from the situation what is meant.
    if (look.commentaryInsteadOfNextDeal) {
        NextDealText->setText(Text(2573));
        NextDealButton->setText(NBundleString(QStringLiteral("Commentary")));
    }
    if (look.playAgainInsteadOfScore) {
        ScoreDealText->setText(Text(2574));
        ScoreDealButton->setText(NBundleString(QStringLiteral("Play Again")));
    }
    // The new captions may need a different width from those measured in the constructor.
    adjustSize();
}

void CDealCompleteWindow::DoEventCommandProcess(tFourCharCode command) {
    switch (command) {
        case FourCharCode("RvBd"): {
            m_reviewBidding = CReviewBiddingPanel::GetInstance(m_window);
            m_reviewBidding->SetParent(this);
            mPlaceBeside(m_reviewBidding, true);
            return;
        }
        case FourCharCode("RvPl"): {
            m_reviewPlay = CReviewPlayPanel::GetInstance(m_window);
            m_reviewPlay->SetParent(this);
            mPlaceBeside(m_reviewPlay, false);
            return;
        }
        case FourCharCode("prnt"):
            // The game window prints the table.
            NWindowController::PostCommand(FourCharCode("prnt"));
            return;
        default:
            break;
    }
    if (m_ended) return;
    // Set before hiding and calling back, so a second click or a close during the callback cannot
    // end the window twice. The callback comes last, and nothing of the window is used after it.
    m_ended = true;
    hide();
    if (m_onEnd) m_onEnd(command);
}

void CDealCompleteWindow::CommandClose() { DoEventCommandProcess(kCommandCancel); }

// Forgetting the panel keeps mPlaceBeside from making room for it and the destructor from closing
// it again.
void CDealCompleteWindow::DoPanelClosing(QWidget* panel) {
    if (panel == m_reviewBidding) m_reviewBidding = nullptr;
    if (panel == m_reviewPlay) m_reviewPlay = nullptr;
}

void CDealCompleteWindow::mPlaceBeside(QWidget* panel, bool left) {
    // The panel is not shown until the end, so its size has to be settled here for the sums below.
    panel->adjustSize();
    QSize const size = panel->size();
    COrvellView* view = m_window.GetOrvellView();
    QWidget* other = left ? static_cast<QWidget*>(m_reviewPlay) : static_cast<QWidget*>(m_reviewBidding);
    if (other == panel) other = nullptr;
    // The hands stay in sight: a review panel goes between them, beside this
    // window (which moves over to make room where it can), or else to the
    // nearest place that covers no hand.
    view->mLayoutAll();
    std::vector<QRect> keepClear;
    for (int seat = NORTH; seat <= WEST; ++seat) {
        // Hand rectangles are in the view's coordinates and are moved into its parent's. A seat
        // without a hand rectangle blocks nothing.
        QRect const hand = view->GetHandLayout(static_cast<ePlayer>(seat)).handRect;
        if (!hand.isNull()) keepClear.push_back(hand.translated(view->geometry().topLeft()));
    }
    QRect const centre = view->GetCentreRect().translated(view->geometry().topLeft());
    QRect const area = centre.isValid() ? centre : view->geometry();
    QRect me = geometry();
    // How far the panel would stick out of the area. With the area from 200 to 900, this window
    // from 350 to 700 and a panel 250 wide on the left, the panel would start at 99, so 101 is
    // missing.
    int const shortfall = left ? area.left() - (me.left() - size.width() - 1) : (me.right() + 2 + size.width()) - area.right();
    if (shortfall > 0) {
        // The free space on the far side, less the other review panel and its gap. In the example
        // 200 are free, so the window moves by the full 101 and the panel starts at 200. With
        // another panel 120 wide only 79 are left, and the window moves by that much.
        int const room = left ? area.right() - me.right() - (other ? other->width() + 1 : 0)
                              : me.left() - area.left() - (other ? other->width() + 1 : 0);
        // Negative room counts as none, so the window never moves towards the new panel.
        int const shift = std::min(shortfall, std::max(0, room));
        me.translate(left ? shift : -shift, 0);
        move(me.topLeft());
        // The other panel moves by the same amount and keeps its gap to this window.
        if (other != nullptr) other->move(other->x() + (left ? shift : -shift), other->y());
    }
    // Added only after the move, so the search avoids the places where this window and the other
    // panel now are.
    keepClear.push_back(me);
    if (other != nullptr) keepClear.push_back(other->geometry());
    // Both sides leave a gap of one pixel: right() is the window's last column, hence 2 there
    // against 1 on the left. The panel is centred on the window's height.
    QPoint const wanted(left ? me.left() - size.width() - 1 : me.right() + 2, me.center().y() - size.height() / 2);
    panel->move(uNearestFreePlace(size, wanted, m_window.GetContent()->rect(), keepClear));
    panel->show();
    panel->raise();
}

QString CDealCompleteWindow::GetText() const { return m_result->text(); }
QString CDealCompleteWindow::GetScoreText() const { return m_score->text(); }
QString CDealCompleteWindow::GetNextDealCaption() const { return NextDealText->text(); }
QString CDealCompleteWindow::GetScoreDealCaption() const { return ScoreDealText->text(); }

// Looks through the buttons made in the constructor; null for a code that none of them sends.
QPushButton* CDealCompleteWindow::GetButton(tFourCharCode command) const {
    for (auto const& [code, b] : m_buttons) {
        if (code == command) return b;
    }
    return nullptr;
}
