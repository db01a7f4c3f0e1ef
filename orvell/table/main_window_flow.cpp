// The game window's deal flow and game modes: the road of a deal from its
// start through the auction and the play to the score, the workers that
// think for the computer, and leaving a game.
//
// A computer's call or card, and a suggestion for a person, is worked out by
// one worker thread at a time. The worker steps the engine and nothing else:
// it touches no widget and no member of the window; its completion, and any
// failure of its step, reach the main thread through the main-thread queue.
#include "orvell/table/main_window.h"

#include <QApplication>
#include <cmath>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <chrono>
#include <thread>

#include "engine/scoring/raw_score.h"
#include "kit/main_thread.h"
#include "kit/preferences.h"
#include "orvell/app/orvell_state.h"
#include "orvell/app/orvell_string_table.h"
#include "orvell/app/orvell_utils.h"
#include "orvell/app/preference_keys.h"
#include "orvell/app/start_view.h"
#include "orvell/table/auction_panel.h"
#include "orvell/table/call_table_view.h"
#include "orvell/table/click_view.h"
#include "orvell/table/deal_panels.h"
#include "orvell/table/orvell_view.h"

namespace {

QString Text(int id) { return OrvellStringTable::GetString(id).ToQString(); }

// The "%d" of a numbered text filled in.
QString TextWithNumber(int id, int n) { return Text(id).replace(QStringLiteral("%d"), QString::number(n)); }

// The computer's move takes at least 0.1 s and at least the delay the user
// chose, counted from the worker's start; asking it to stop ends the wait.
void HoldBack(CWorkerStop& stop, std::chrono::steady_clock::time_point start, double seconds) {
    stop.mWaitUntil(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                std::chrono::duration<double>(std::max(seconds, 0.1))));
}

bool PersonToAct(CTableSupervisor const& table) {
    ePlayer const seat = table.m_playerToAct;
    return seat >= NORTH && seat <= WEST && table.m_humanSeats[seat];
}

}  // namespace

// ---------------------------------------------------------------- panels

void CMainWindow::mPlacePanel(QWidget* panel) {
    if (panel == nullptr) return;
    panel->adjustSize();
    QRect const table = m_orvellView->geometry();
    QRect frame(QPoint(0, 0), panel->sizeHint().expandedTo(panel->size()));
    frame.moveCenter(table.center());
    panel->setGeometry(frame);
    panel->show();
    panel->raise();
}

void CMainWindow::mClosePanels() {
    for (QPointer<QWidget>* panel : {&m_auctionOverPanel, &m_dealCompletePanel}) {
        if (*panel) (*panel)->deleteLater();
        *panel = nullptr;
    }
    if (m_auctionPanel != nullptr) m_auctionPanel->hide();
}

void CMainWindow::mShowAuctionPanel() {
    if (m_auctionPanel == nullptr) {
        m_auctionPanel = new CAuctionPanel(*m_session, m_content);
        m_auctionPanel->SetCallHandler([this](int call) { mMakeCall(call); });
    }
    m_auctionPanel->mUpdate();
    if (m_auctionPanel->isHidden()) mPlacePanel(m_auctionPanel);
}

// ---------------------------------------------------------------- starting a deal

void CMainWindow::OnStartDeal() {
    if (m_playThread || m_hintThread) return;
    mClosePanels();
    mHintReset();
    COrvellState& s = *m_session;
    if (s.m_gameMode == GAME_MODE_NONE) s.m_gameMode = GAME_MODE_PLAY_BRIDGE;
    if (!s.mCreateTS()) {
        AbortDeal();
        return;
    }
    s.m_sessionStage = 3;
    s.m_handRotation = 0;
    m_drivingDeal = true;
    mShowTable(true);
    // The deal before is closed, then the next one is dealt.
    if (!mDealTheNextDeal()) return;
    UpdateAllHands();
    UpdateVisibility();
    UpdateTextView();
    mContinueDeal();
}

bool CMainWindow::mStepNow(eCommandVariety variety) {
    m_session->m_command.m_variety = variety;
    m_session->mStep(true);
    return m_session->m_lastErrorCode == TS_NO_ERROR;
}

// ---------------------------------------------------------------- the road of a deal

void CMainWindow::mContinueDeal() {
    COrvellState& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    if (!m_drivingDeal || table == nullptr || m_playThread || m_hintThread || s.m_lastErrorCode != TS_NO_ERROR) {
        return;
    }
    switch (s.m_tableState) {
        case START_OF_AUCTION:
        case DURING_AUCTION:
            mShowAuctionPanel();
            if (!PersonToAct(*table)) mStartWorker(CV_STEP_FORWARD, false);
            return;
        case COMPUTER_CONDUCTED_AUCTION:
            mStartWorker(CV_STEP_FORWARD, false);
            return;
        case START_OF_CARDPLAY:
        case DURING_CARDPLAY:
            if (m_auctionOverPanel || IsWaitingForClick()) return;
            if (m_auctionPanel != nullptr && !m_auctionPanel->isHidden()) {
                DoAuctionOver();
                return;
            }
            if (s.m_nextCommandVariety == CV_SPECIFY_DUMMY) {
                if (mStepNow(CV_SPECIFY_DUMMY)) mContinueDeal();
                return;
            }
            if (!PersonToAct(*table)) mStartWorker(CV_STEP_FORWARD, false);
            return;
        case END_OF_CARDPLAY:
            if (IsWaitingForClick() || m_dealCompletePanel) return;
            if (m_auctionPanel != nullptr && !m_auctionPanel->isHidden()) {
                DoAuctionOver();  // passed out
                return;
            }
            PostCustomEvent(TableEvents::kEndOfPlay);
            return;
        default:
            return;
    }
}

void CMainWindow::mMakeCall(int call) {
    COrvellState& s = *m_session;
    if (m_playThread || m_hintThread || s.m_tableSupervisor == nullptr) return;
    if (!s.m_tableSupervisor->mValidCall(call)) return;
    s.m_command.m_variety = CV_CALL;
    s.m_command.m_call = call;
    s.mStep(true);
    if (m_auctionPanel != nullptr) m_auctionPanel->mUpdate();
    mContinueDeal();
}

void CMainWindow::DoAuctionOver() {
    COrvellState& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    if (table == nullptr) return;
    if (m_auctionPanel != nullptr) m_auctionPanel->hide();
    UpdateTextView();
    if (table->m_contract == 0) {
        // A passed-out deal has no play: straight on to its end.
        PostCustomEvent(TableEvents::kEndOfPlay);
        return;
    }
    // When the partner of a person declares, the person plays both hands,
    // the declarer's drawn at the bottom.
    ePlayer const declarer = table->m_declarer;
    ePlayer const partner = static_cast<ePlayer>((declarer + 2) & 3);
    if (!table->m_humanSeats[declarer] && table->m_humanSeats[partner]) {
        s.m_command.m_player = declarer;
        mStepNow(CV_MAKE_HUMAN);
        s.m_handRotation = (SOUTH - declarer + 4) & 3;
    }
    QString const contract = OrvellUtils::ContractToString(table->m_contract, declarer, table->m_doubling, DOUBLING_WORDS, false)
                                 .ToQString();
    auto* panel = new CDealPanel(QStringLiteral("AuctionOverPanel"), Text(7040) + QStringLiteral(": ") + contract,
                                 {{Text(7098), TableEvents::kStartPlay}},
                                 [this](tFourCharCode kind) { PostCustomEvent(kind); }, m_content);
    m_auctionOverPanel = panel;
    mPlacePanel(panel);
    UpdateAllHands();
    UpdateVisibility();
}

void CMainWindow::mStartPlay() {
    mFinishWaitingForClick();
    if (m_auctionOverPanel) m_auctionOverPanel->deleteLater();
    m_auctionOverPanel = nullptr;
    UpdateAllHands();
    UpdateVisibility();
    mContinueDeal();
}

QString CMainWindow::uDealResultText(CTableSupervisor const& table) {
    QString const northSouth = Text(8144) + QStringLiteral(": ");
    if (table.m_contract == 0) return Text(7245) + QStringLiteral("\n") + northSouth + QStringLiteral("0");
    ePlayer const declarer = table.m_declarer;
    int const level = BID_LEVEL(table.m_contract);
    int const tricks = table.m_tricksWon[declarer == NORTH || declarer == SOUTH ? NORTH_SOUTH : EAST_WEST];
    int const score = CRawScore::mRawScore(declarer, level, table.m_trump, tricks, table.m_doubling,
                                           table.m_vulnerable[NORTH_SOUTH], table.m_vulnerable[EAST_WEST]);
    QString const contract =
        OrvellUtils::ContractToString(table.m_contract, declarer, table.m_doubling, DOUBLING_WORDS, false).ToQString();
    int const over = tricks - (level + 6);
    QString const result = over == 0  ? contract + Text(7347)
                           : over == 1 ? contract + QStringLiteral(", ") + Text(7352)
                           : over > 1  ? contract + QStringLiteral(", ") + TextWithNumber(7345, over)
                                       : contract + QStringLiteral(", ") + TextWithNumber(7346, -over);
    return result + QStringLiteral("\n") + TextWithNumber(7232, table.m_tricksWon[NORTH_SOUTH]) +
           QStringLiteral("   ") + TextWithNumber(7234, table.m_tricksWon[EAST_WEST]) + QStringLiteral("\n") +
           northSouth + (score > 0 ? QStringLiteral("+%1").arg(score) : QString::number(score));
}

void CMainWindow::mMatchShowScore() {}
void CMainWindow::mKillPlayTimer() {}

// ---------------------------------------------------------------- hints, take-back, claims

void CMainWindow::mAskHint() {
    COrvellState& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    if (table == nullptr || m_playThread || m_hintThread || !PersonToAct(*table)) return;
    int const state = s.m_tableState;
    if (state == START_OF_AUCTION || state == DURING_AUCTION) {
        mStartWorker(CV_HINT_CALL, true);
    } else if (state == START_OF_CARDPLAY || state == DURING_CARDPLAY) {
        if (IsWaitingForClick()) return;
        mStartWorker(CV_HINT_PLAY, true);
    }
}

void CMainWindow::mTakeBack() {
    COrvellState& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    if (table == nullptr || m_playThread || m_hintThread) return;
    mHintReset();
    // Back over the computer's cards to the last one a person played, and that one too.
    bool undonePersons = false;
    for (int guard = 0; guard < 60 && !undonePersons; ++guard) {
        int const state = s.m_tableState;
        if (state != DURING_CARDPLAY && state != END_OF_CARDPLAY) break;
        if (table->m_trick == 0 && table->m_cardsInTrick <= 1) break;  // the opening lead stays
        // The seat whose card comes off is the one that played last.
        int const cards = table->m_trick * 4 + table->m_cardsInTrick;
        ePlayer const leader = table->m_cardsInTrick > 0 ? table->m_leaders[table->m_trick]
                                                        : table->m_leaders[table->m_trick - 1];
        int const inTrick = table->m_cardsInTrick > 0 ? table->m_cardsInTrick - 1 : 3;
        ePlayer const last = static_cast<ePlayer>((leader + inTrick) & 3);
        (void)cards;
        if (!mStepNow(CV_STEP_BACK)) break;
        undonePersons = table->m_humanSeats[last];
    }
    mFinishWaitingForClick();
    if (m_dealCompletePanel) m_dealCompletePanel->deleteLater();
    m_dealCompletePanel = nullptr;
    UpdateAllHands();
    UpdateCenter();
    UpdateVisibility();
    UpdateTextView();
    mContinueDeal();
}

bool CMainWindow::mClaim() {
    COrvellState& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    if (table == nullptr || m_playThread || m_hintThread || table->m_declarer == NO_PLAYER) return false;
    int const state = s.m_tableState;
    if (state != START_OF_CARDPLAY && state != DURING_CARDPLAY) return false;
    ePartnership const side = table->m_declarer == NORTH || table->m_declarer == SOUTH ? NORTH_SOUTH : EAST_WEST;
    int const left = 13 - table->m_trick;
    // The claim of every trick left stands when the declaring side can take them all.
    if (table->mGetNumClaimTricks(side, *s.m_threadCommunicator) < left) {
        QString const claimer = OrvellStringTable::GetString(OrvellUtils::kSeatNames + table->m_declarer).ToQString();
        MessageBox(Text(7379).replace(QStringLiteral("%s"), claimer).replace(QStringLiteral("%d"), QString::number(left)),
                   kMessageBoxOK);
        return false;
    }
    mHintReset();
    mFinishWaitingForClick();
    s.m_command.m_claimTricks = left;
    s.m_command.m_partnership = side;
    if (!mStepNow(CV_CLAIM)) return false;
    UpdateAllHands();
    UpdateVisibility();
    mContinueDeal();
    return true;
}

// ---------------------------------------------------------------- workers

void CMainWindow::mStartWorker(eCommandVariety variety, bool hint) {
    COrvellState& s = *m_session;
    if (m_worker.joinable() || !s.m_threadCommunicator) return;
    s.m_threadCommunicator->m_stopThinking = false;
    m_workerStop.mClear();
    s.m_command.m_variety = variety;
    s.mPreStep();
    m_workerVariety = variety;
    (hint ? m_hintThread : m_playThread) = true;
    std::atomic<bool>& running = hint ? m_hintThreadRunning : m_playThreadRunning;
    running = true;
    // Everything the worker uses is made here, on the main thread: the worker
    // steps the session, waits, and hands the done message to the main thread.
    QPointer<QObject> receiver(m_eventReceiver);
    std::function<void()> done = [this, receiver] {
        if (receiver) DoEvent(TableEvents::kThreadDone);
    };
    std::function<void(CWorkerStop&)> holdBack;
    if (!hint) {
        if (m_holdBack) {
            holdBack = m_holdBack;
        } else {
            double const delay = m_preferences->GetValueFloat64(QString::fromLatin1(kPrefDelayKey));
            auto const start = std::chrono::steady_clock::now();
            holdBack = [start, delay](CWorkerStop& stop) { HoldBack(stop, start, std::floor(delay)); };
        }
    }
    // From here until the worker is collected the main thread leaves the
    // session alone: the menus use the facts as they stood, and the views
    // that draw the table wait.
    m_factsAtThreadStart = mTableFacts();
    m_workerInAuction = InAuctionState(s.m_tableState);
    mFreezeViews(true);
    s.m_autoPlayAtWorkerStart = m_factsAtThreadStart.autoPlay;
    s.m_workerStepping = true;
    COrvellState* session = m_session;
    CWorkerStop* stop = &m_workerStop;
    m_worker = std::thread([session, stop, &running, done = std::move(done), holdBack = std::move(holdBack)]() mutable {
        session->mStep(false);
        if (holdBack) holdBack(*stop);
        NMainThread::Post(std::move(done));
        running = false;
    });
    m_thinkTicks = 0;
    if (m_thinkTimerEnabled) {
        if (m_thinkTimer == nullptr) {
            m_thinkTimer = new QTimer(GetWindow());
            m_thinkTimer->setInterval(100);
            QObject::connect(m_thinkTimer, &QTimer::timeout, GetWindow(), [this] { mThinkTick(); });
        }
        m_thinkTimer->start();
    }
}

void CMainWindow::mThinkTick() {
    if (!m_worker.joinable()) return;
    int const n = ++m_thinkTicks;
    // The worker is stepping the session: the facts from its start are read.
    bool const autoPlay = m_factsAtThreadStart.autoPlay;
    if (n == 40 && !autoPlay && !m_playNowPanel) {
        int const title = m_hintThread ? 9076 : m_workerInAuction ? 9075 : 9050;
        auto* panel = new CPlayNowPanel(Text(title), [this] { DoRequestStopThinking(false); }, m_content);
        m_playNowPanel = panel;
        mPlacePanel(panel);
        mUpdateMenus();
    }
    if (n > 44 && n % 5 == 0 && !autoPlay && m_playNowPanel) {
        static_cast<CPlayNowPanel*>(m_playNowPanel.data())->StepProgressBar();
    }
}

void CMainWindow::mFreezeViews(bool frozen) {
    m_orvellView->SetFrozen(frozen);
    if (m_auctionPanel != nullptr) m_auctionPanel->SetFrozen(frozen);
}

bool CMainWindow::IsCalculatingCall() const {
    return m_worker.joinable() && m_workerInAuction;
}

bool CMainWindow::InAuctionState(int state) {
    return state == START_OF_AUCTION || state == DURING_AUCTION || state == COMPUTER_CONDUCTED_AUCTION;
}

void CMainWindow::OnThreadDone() {
    if (!m_worker.joinable()) return;  // stopped and collected already
    m_worker.join();
    bool const hint = m_hintThread;
    mEndThinking();
    COrvellState& s = *m_session;
    if (s.m_lastErrorCode != TS_NO_ERROR) {
        // The step failed; the worker's message is already on its way here.
        mUpdateMenus();
        return;
    }
    s.mPostStep(s.m_tableState, m_workerVariety);
    if (hint) {
        CTableSupervisor const* table = s.m_tableSupervisor.get();
        if (m_workerVariety == CV_HINT_CALL) {
            if (m_auctionPanel != nullptr) m_auctionPanel->GetGrid()->SetPendingCall(table->mGetHintCall(), true);
        } else {
            m_hintCard = table->mGetHintCard();
            mShowHint(true);
        }
        return;
    }
    if (m_auctionPanel != nullptr && !m_auctionPanel->isHidden()) m_auctionPanel->mUpdate();
    UpdateTextView();
    mContinueDeal();
}

void CMainWindow::DoRequestStopThinking(bool wait) {
    // The engine's flag ends its search; the window's own ends the hold-back,
    // and it outlasts the engine's reset at the start of a step.
    if (m_session->m_threadCommunicator) m_session->m_threadCommunicator->m_stopThinking = true;
    m_workerStop.mRequest();
    if (!wait || !m_worker.joinable()) return;
    // The worker decides at once when asked to stop; its done message finds no handle.
    m_worker.join();
    mEndThinking();
}

void CMainWindow::mEndThinking() {
    m_session->m_workerStepping = false;
    m_playThread = m_hintThread = false;
    mFreezeViews(false);
    if (m_refreshAfterWorker) {
        m_refreshAfterWorker = false;
        UpdateAllHands();
        UpdateTextView();
    }
    if (m_thinkTimer != nullptr) m_thinkTimer->stop();
    if (m_playNowPanel) m_playNowPanel->deleteLater();
    m_playNowPanel = nullptr;
    mUpdateMenus();
}

// ---------------------------------------------------------------- leaving

bool CMainWindow::IsShowingSheet() const {
    QWidget* const modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != GetWindow() && modal->parentWidget() == GetWindow();
}

void CMainWindow::AbortDeal() {
    DoRequestStopThinking(true);
    m_drivingDeal = false;
    mClosePanels();
    mEndGameOfDeals();
    mHintReset();
    mFinishWaitingForClick();
    m_session->mKillTS();
    m_session->m_sessionStage = 0;
    m_session->m_gameMode = GAME_MODE_NONE;
    m_session->m_handRotation = 0;
    m_preferences->SetValue(QString::fromLatin1(kSUBridgeOrvellKey), false);
    for (int seat = NORTH; seat <= WEST; ++seat) m_userShowsHand[static_cast<ePlayer>(seat)] = false;
    mShowTable(false);
    m_startView->ResetState();
    m_startView->update();
}

int CMainWindow::mDoTableCommand(tFourCharCode code) {
    if (int const review = mDoReviewCommand(code); review != kEventNotHandled) return review;
    switch (code) {
        case FourCharCode("PBri"):
            // Play Bridge from the opening screen: a table and its first deal.
            m_session->m_gameMode = GAME_MODE_PLAY_BRIDGE;
            PostCustomEvent(TableEvents::kStartDeal);
            return kCommandHandled;
        case FourCharCode("Hint"): mAskHint(); return kCommandHandled;
        case FourCharCode("Back"): mTakeBack(); return kCommandHandled;
        case FourCharCode("ClAm"): mClaim(); return kCommandHandled;
        default: break;
    }
    // The table's own commands are consumed here; anything else goes on to the application.
    return uFindCommandRule(code) != nullptr && code != FourCharCode("clos") && code != FourCharCode("quit")
               ? kCommandHandled
               : kEventNotHandled;
}
