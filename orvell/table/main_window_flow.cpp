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

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/scoring/raw_score.h"
#include "kit/localization.h"
#include "kit/main_thread.h"
#include "kit/message_box.h"
#include "kit/preferences.h"
#include "orvell/shell/orvell_sound_utils.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/base/preference_keys.h"
#include "orvell/shell/start_view.h"
#include "orvell/views/auction_panel.h"
#include "orvell/views/call_grid.h"
#include "orvell/views/call_table_view.h"
#include "orvell/table/click_view.h"
#include "orvell/table/deal_complete_window.h"
#include "orvell/table/deal_panels.h"
#include "orvell/shell/deal_road_rules.h"
#include "orvell/shell/match_road.h"
#include "orvell/table/orvell_view.h"
#include "orvell/table/review_panels.h"
#include "orvell/table/start_bidding.h"

namespace {

QString Text(int id) { return OrvellStringTable::GetString(id).ToQString(); }

// The "%d" of a numbered text filled in.
QString TextWithNumber(int id, int n) { return Text(id).replace(QStringLiteral("%d"), QString::number(n)); }

// The computer's move waits out its hold-back, counted from the worker's
// start; asking it to stop ends the wait.
void HoldBack(CWorkerStop& stop, std::chrono::steady_clock::time_point start, double seconds) {
    if (seconds <= 0) return;
    stop.mWaitUntil(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                std::chrono::duration<double>(seconds)));
}

// The auction-over panel's own choices.
constexpr tFourCharCode kChangeCall = FourCharCode("ChBd");
constexpr tFourCharCode kRebid = FourCharCode("Rbid");
constexpr tFourCharCode kPlayAsDeclarer = FourCharCode("PlyD");

// The pause before a person's singleton is played for them.
constexpr int kSingletonMilliseconds = 100;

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

void CMainWindow::mPlacePlayNowPanel() {
    QWidget* panel = m_playNowPanel;
    if (panel == nullptr) return;
    // 20 points inside the bottom-right corner of the table.
    panel->adjustSize();
    QRect const table = m_orvellView->geometry();
    panel->move(table.right() - panel->width() - 20, table.bottom() - panel->height() - 20);
    panel->show();
    panel->raise();
}

void CMainWindow::mDropPanel(QPointer<QWidget>& panel) {
    // Out of sight at once; deleted once the event that dropped it is handled.
    if (panel) {
        panel->hide();
        panel->deleteLater();
    }
    panel = nullptr;
}

void CMainWindow::mClosePanels() {
    mDropPanel(m_auctionOverPanel);
    mDropPanel(m_dealCompletePanel);
    if (m_auctionPanel != nullptr) m_auctionPanel->hide();
    uCloseDealWindows();
}

void CMainWindow::mShowAuctionPanel() {
    if (m_auctionPanel == nullptr) {
        m_auctionPanel = new CAuctionPanel(*m_session, m_content);
        m_auctionPanel->SetCallHandler([this](int call) { mMakeCall(call); });
        m_auctionPanel->SetCellHandler([this](int cell) { mForceBidCell(cell); });
        m_auctionPanel->SetAnnouncementSource([this] { return mAnnouncementOfLastCall(); });
    }
    m_auctionPanel->mUpdate();
    if (!m_auctionPanel->isHidden()) return;
    m_auctionPanel->show();
    mPlaceAuctionPanel();
    m_auctionPanel->raise();
}

void CMainWindow::mPlaceAuctionPanel() {
    if (m_auctionPanel == nullptr || m_auctionPanel->isHidden() || mSessionInUse()) return;
    m_orvellView->mLayoutAll();
    QRect const table = m_orvellView->geometry();
    QRect const free = m_orvellView->GetCentreRect().translated(table.topLeft()).adjusted(6, 6, -6, -6);
    std::vector<QRect> keepClear;
    for (int s = NORTH; s <= WEST; ++s) {
        ePlayer const seat = static_cast<ePlayer>(s);
        for (QRect const& r : {m_orvellView->GetHandLayout(seat).handRect, m_orvellView->GetSeatNameRect(seat)}) {
            if (!r.isNull()) keepClear.push_back(r.translated(table.topLeft()).adjusted(-2, -2, 2, 2));
        }
    }
    // The largest scale, up to the window's, at which the box fits between the hands.
    double scale = GetInterfaceScale();
    QSize size;
    for (;;) {
        m_auctionPanel->mSetScale(scale);
        size = m_auctionPanel->sizeHint();
        if ((size.width() <= free.width() && size.height() <= free.height()) || scale <= kSmallestPanelScale) break;
        scale = std::max(kSmallestPanelScale, scale - 0.05);
    }
    QRect frame(QPoint(0, 0), size);
    frame.moveCenter(free.isValid() ? free.center() : table.center());
    if (!free.contains(frame)) frame.moveTopLeft(uNearestFreePlace(size, frame.topLeft(), table, keepClear));
    m_auctionPanel->setGeometry(frame);
}

// ---------------------------------------------------------------- starting a deal

void CMainWindow::OnStartDeal() {
    if (m_playThread || m_hintThread) return;
    COrvellState& s = *m_session;
    if (s.m_gameMode == GAME_MODE_NONE) s.m_gameMode = GAME_MODE_PLAY_BRIDGE;
    mLeaveDealSounds();
    mRestoreSwappedSeat();
    mResetDealData();
    if (!s.mCreateTS()) {
        AbortDeal();
        return;
    }
    s.m_sessionStage = 3;
    m_drivingDeal = true;
    mShowTable(true);
    // The deal before is closed, then the next one is dealt.
    if (!mDealTheNextDeal()) return;
    UpdateAllHands();
    UpdateVisibility();
    UpdateTextView();
    mStartAuction();
}

void CMainWindow::mStartAuction() {
    COrvellState& s = *m_session;
    // Practice makes the person's calls up to the practised one, in a deal bid again too.
    if (s.m_gameMode == GAME_MODE_CONVENTIONS_PRACTICE && !s.m_dgResults.empty()) {
        s.m_convPAutoCalls = s.m_dgResults.back().m_rounds;
        m_practiceTurn = m_practiceStarted = false;
    }
    // Bid this deal, deal another, or leave the game.
    tFourCharCode answer = kCommandOK;
    sStartBiddingFacts start;
    start.gameMode = s.m_gameMode;
    start.duplicateReplay = OrvellUtils::uInDuplicateReplay(s);
    start.chicagoDeal = s.m_chicagoDeal;
    start.alwaysBidForContract = s.GetOptions().GetAlwaysBidForContract();
    start.pplStage = s.m_pplReplayMode;
    if (!uSkipStartBidding(start)) {
        std::unique_ptr<CStartBidding> dialog(CStartBidding::Create(GetWindow(), m_session, this));
        // A stored deal of the library is played as it was chosen: there is no other deal to deal.
        if (dialog && s.m_gameMode == GAME_MODE_DEAL_LIBRARY) {
            if (auto* another = dialog->findChild<QWidget*>(QStringLiteral("dealButton"))) another->hide();
        }
        if (dialog) answer = dialog->WaitForCommand();
        // The keyboard comes back to the table with the sheet gone: its shortcuts
        // (Ctrl+H at once) and the keys of the calls reach it.
        dialog.reset();
        GetWindow()->activateWindow();
    }
    if (answer == CStartBidding::kAnotherDeal) {
        // The deal is left unplayed: the next one is dealt in its place.
        mStepNow(CV_SKIP_TO_NEXT_DEAL);
        PostCustomEvent(TableEvents::kStartDeal);
        return;
    }
    if (answer == CStartBidding::kContractSpecified) {
        // The contract was set without an auction: the play starts.
        mTurnTableToSpecifiedDeclarer();
        PostCustomEvent(TableEvents::kStartPlay);
        return;
    }
    if (answer != kCommandOK) {
        AbortDeal();
        return;
    }
    mContinueDeal();
}

void CMainWindow::mResetDealData() {
    COrvellState& s = *m_session;
    mResetDealOfGame();
    s.m_handRotation = 0;
    m_claimOffered = false;
    // The hands the person asked to see were for that deal only.
    for (int seat = NORTH; seat <= WEST; ++seat) m_userShowsHand[static_cast<ePlayer>(seat)] = false;
    // No suggestion, marked card or comparison with the computer's choice is left over.
    m_hintRequested = false;
    m_userCard = m_lastDifferentCard = kNoCard;
    m_differsSeen = false;
    m_userCall = m_lastDifferentCall = INVALID_BID;
    m_callDiffersSeen = false;
    m_footnotesShownAt = -1;
    mHintReset();
    m_orvellView->SetMessage(QString());
    mFinishWaitingForClick();
    // The deal's panels go; a review asked for again shows the next deal.
    mClosePanels();
    for (CTitledPanel* panel : std::initializer_list<CTitledPanel*>{
             CReviewBiddingPanel::GetExisting(), CReviewPlayPanel::GetExisting(), CLastTrickPanel::GetExisting()}) {
        if (panel != nullptr) panel->CommandClose();
    }
    // The bidding box with its suggestion, typed call and announcement is made afresh for the next auction.
    if (m_auctionPanel != nullptr) {
        m_auctionPanel->hide();
        m_auctionPanel->deleteLater();
        m_auctionPanel = nullptr;
    }
    UpdateVisibility();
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
    if (!m_drivingDeal || table == nullptr || m_playThread || m_hintThread || s.m_lastErrorCode != TS_NO_ERROR ||
        s.m_analysisRunning) {
        return;
    }
    // A call or a card being changed: the person acts first.
    if (s.m_forceBidPending || s.m_forcePlayPending) return;
    bool const callPicked = m_auctionPanel != nullptr && m_auctionPanel->IsCellPicked();
    switch (s.m_tableState) {
        case START_OF_AUCTION:
        case DURING_AUCTION:
            mShowStoredFootnotes();
            mShowAuctionPanel();
            if (PersonToAct(*table) && !callPicked && mPracticeAutoCall()) return;
            if (!PersonToAct(*table) && !callPicked) {
                if (!mDealWaitsForSounds()) mStartWorker(CV_STEP_FORWARD, false);
            } else if (!callPicked && mSuggestsEveryTurn() && !m_auctionPanel->HasHint()) {
                mStartWorker(CV_HINT_CALL, true);
                m_hintRequested = true;
            }
            return;
        case COMPUTER_CONDUCTED_AUCTION:
            if (!mDealWaitsForSounds()) mStartWorker(CV_STEP_FORWARD, false);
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
            if (!PersonToAct(*table)) {
                if (!mDealWaitsForSounds() && !mOfferComputerClaim()) mStartWorker(CV_STEP_FORWARD, false);
                return;
            }
            // A person's only card of the suit led goes a moment after the card
            // before it, and so does the person's last card.
            if ((mTakeBackFacts().singletonInSuitLed &&
                 m_preferences->GetValueBoolean(QString::fromLatin1(kPrefAAutoPlaySingletonsKey))) ||
                (table->m_trick == 12 && s.m_nextCommandVariety == CV_PLAY)) {
                if (mDealWaitsForSounds()) return;
                QTimer::singleShot(kSingletonMilliseconds, m_eventReceiver, [this] {
                    if (mCheckForSingleton()) mContinueDeal();
                });
                return;
            }
            if (s.m_nextCommandVariety == CV_PLAY) mSuggestCardAtTurn();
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
    if (m_playThread || m_hintThread || s.m_analysisRunning || s.m_tableSupervisor == nullptr) return;
    if (!s.m_tableSupervisor->mValidCall(call) || mRefusedByStoredAuction(call)) {
        // The turn stays the person's, and so does its suggestion.
        mContinueDeal();
        return;
    }
    // A changed call is made for the seat on turn, lent to the person for it.
    bool const forced = m_auctionPanel != nullptr && m_auctionPanel->IsCellPicked();
    unsigned const display = m_preferences->GetValueUInt32(QString::fromLatin1(kPrefHintDisplayKey));
    if (!forced && mComparesWithComputer() && (display == 1 || display == 2)) {
        // The person's call is compared with the computer's before it is made.
        m_userCall = call;
        m_hintRequested = false;
        mStartWorker(CV_HINT_CALL, true);
        return;
    }
    mMakeCallNow(call);
}

bool CMainWindow::mComparesWithComputer() const {
    COrvellState const& s = *m_session;
    return s.m_pplReplayMode == 0 || (s.m_pplReplayMode == 6 && OrvellUtils::uInBridgeTournament(s));
}

void CMainWindow::mMakeCallNow(int call, bool spoken) {
    COrvellState& s = *m_session;
    if (s.m_tableSupervisor == nullptr || !s.m_tableSupervisor->mValidCall(call)) return;
    bool const forced = m_auctionPanel != nullptr && m_auctionPanel->IsCellPicked();
    int const calls = s.m_tableSupervisor->m_numCalls;
    mStepAsPerson(CV_CALL, call, kNoCard, forced, false);
    if (forced) m_auctionPanel->SetCellPicked(false);
    m_userCall = m_lastDifferentCall = INVALID_BID;
    m_callDiffersSeen = false;
    if (m_auctionPanel != nullptr) m_auctionPanel->mUpdate();
    bool const made = s.m_tableSupervisor != nullptr && s.m_tableSupervisor->m_numCalls > calls;
    if (made && spoken && !forced) mSoundOfCall(call);
    if (made && spoken && !forced) mPracticeVerdict(call);
    mContinueDeal();
}

void CMainWindow::mDisplayOrAnnounceIfCallDifferent(int computerCall) {
    int const user = m_userCall;
    m_userCall = INVALID_BID;
    if (user == INVALID_BID) return;
    if (user != computerCall && (!m_callDiffersSeen || user != m_lastDifferentCall)) {
        // Said once for this call: the same call chosen again is made.
        m_callDiffersSeen = true;
        m_lastDifferentCall = user;
        if (m_preferences->GetValueUInt32(QString::fromLatin1(kPrefHintDisplayKey)) == 1) {
            MessageBox(8136, kMessageBoxOK);
        } else {
            mSoundOfHint(computerCall, kNoCard);
            if (m_auctionPanel != nullptr) m_auctionPanel->mFlashCall(computerCall);
            MessageBox(8137, kMessageBoxOK);
        }
        return;
    }
    mMakeCallNow(user);
}

void CMainWindow::mAutoBid() {
    COrvellState& s = *m_session;
    if (s.m_tableSupervisor == nullptr || m_worker.joinable() || !uCommandEnabled(FourCharCode("AAtB"), mTableFacts())) {
        return;
    }
    // Every seat is the computer's for the rest of the auction.
    s.m_command.m_variety = CV_AUTOCALL_REST;
    s.mStep(true);
    if (m_auctionPanel != nullptr) m_auctionPanel->mUpdate();
    mContinueDeal();
}

void CMainWindow::mStepAsPerson(eCommandVariety variety, int call, sCard card, bool lendSeat, bool lendQuietly) {
    COrvellState& s = *m_session;
    // A computer's seat on turn is the person's for this one step.
    ePlayer const seat = s.m_tableSupervisor->m_playerToAct;
    bool const lent = lendSeat && seat >= NORTH && seat <= WEST && !s.m_tableSupervisor->m_humanSeats[seat];
    if (lent) {
        s.m_command.m_variety = CV_MAKE_HUMAN;
        s.m_command.m_player = seat;
        s.mStep(!lendQuietly);
    }
    s.m_command.m_variety = variety;
    s.m_command.m_call = call;
    s.m_command.m_card = card;
    s.mStep(true);
    if (lent) {
        s.m_command.m_player = seat;
        mStepNow(CV_MAKE_COMPUTER);
    }
}

void CMainWindow::mForceBidStart() {
    COrvellState& s = *m_session;
    if (s.m_tableSupervisor == nullptr || m_worker.joinable()) return;
    mDropPanel(m_auctionOverPanel);
    if (s.m_forceBidPending) return;
    s.m_forceBidPending = true;
    MessageBox(8116, kMessageBoxOK);
    // The auction as it was bid: the seats and the table as they were for it.
    mRestoreSwappedSeat();
    s.m_handRotation = 0;
    mShowAuctionPanel();
    UpdateAllHands();
    UpdateVisibility();
}

void CMainWindow::mForceBidCell(int cell) {
    COrvellState& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    if (table == nullptr || !s.m_forceBidPending || m_worker.joinable()) return;
    // The cell's call index; the cells before the dealer's first call count as the first.
    int const target = std::max(0, cell - uGridColumn(table->m_dealer));
    // Past the end of a finished auction there is nothing to change: the person picks again.
    if (target >= table->m_numCalls && !InAuctionState(s.m_tableState)) return;
    while (table->m_numCalls > target) {
        if (!mStepNow(CV_STEP_BACK)) break;
    }
    s.m_forceBidPending = false;
    mFinishWaitingForClick();
    if (m_auctionPanel != nullptr) m_auctionPanel->mHintReset();
    if (m_auctionPanel != nullptr) m_auctionPanel->SetCellPicked(InAuctionState(s.m_tableState));
    UpdateAllHands();
    UpdateCenter();
    UpdateTextView();
    mContinueDeal();
}

void CMainWindow::DoAuctionOver() {
    COrvellState& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    if (table == nullptr) return;
    if (m_auctionPanel != nullptr) m_auctionPanel->hide();
    UpdateTextView();
    ePlayer const declarer = table->m_declarer;
    ePlayer const partner = static_cast<ePlayer>((declarer + 2) & 3);
    bool const contract = table->m_contract != 0 && declarer >= NORTH && declarer <= WEST;
    sAuctionOverFacts facts;
    facts.contract = contract;
    facts.personSideDeclares = contract && (table->m_humanSeats[declarer] || table->m_humanSeats[partner]);
    facts.gameMode = s.m_gameMode;
    facts.duplicateReplay = OrvellUtils::uInDuplicateReplay(s);
    facts.autoPlay = OrvellUtils::uInAutoPlay(s);
    facts.pplStage = s.m_pplReplayMode;
    sAuctionOverChoices const choices = uAuctionOverChoices(facts);
    // When the partner of a person declares, the person plays both hands (the
    // supervisor may have given the person the declarer's seat already); the
    // table turns when the play starts, once the person is told. Not while
    // the computer plays every seat (automatic play, the replay at the other
    // table): nobody sits at the table then.
    if (contract && !facts.autoPlay && !table->m_permanentHumanSeats[declarer] && table->m_permanentHumanSeats[partner]) {
        if (!table->m_humanSeats[declarer]) mLendSeat(declarer);
    }
    QString text;
    QString declarerName;
    if (contract) {
        declarerName = OrvellStringTable::GetString(OrvellUtils::kSeatNames + declarer).ToQString();
        QString words = OrvellUtils::CallToString(table->m_contract, 8053, false).ToQString();
        if (table->m_doubling == DOUBLED) words += QStringLiteral(", ") + Text(8051);
        if (table->m_doubling == REDOUBLED) words += QStringLiteral(", ") + Text(8052);
        text = Text(8068).replace(QStringLiteral("%1!d! %2"), words).replace(QStringLiteral("%1"), words) +
               QStringLiteral("\n") + Text(8069).replace(QStringLiteral("%1"), declarerName);
    } else {
        text = Text(8050);
    }
    QString const playTitle = choices.exitTitle ? Text(7059)
                              : s.GetOptions().GetLanguage() == GUI_LANG_GERMAN ? Text(7060).replace(QStringLiteral("%1"), declarerName)
                                                                     : Text(7060) + QStringLiteral(" ") + declarerName;
    auto* panel = new CDealPanel(QStringLiteral("AuctionOverPanel"), text,
                                 {{NBundleString(QStringLiteral("Change a Call")), kChangeCall},
                                  {NBundleString(QStringLiteral("Bid Again")), kRebid},
                                  {playTitle, kPlayAsDeclarer},
                                  {choices.nextDealTitle ? Text(7054) : Text(7098), TableEvents::kStartPlay}},
                                 [this](tFourCharCode kind) { mAuctionOverChoice(kind); }, m_content);
    panel->GetButton(kChangeCall)->setEnabled(choices.changeCall);
    panel->GetButton(kRebid)->setEnabled(choices.rebid);
    panel->GetButton(kPlayAsDeclarer)->setEnabled(choices.playAsDeclarer);
    m_auctionOverPanel = panel;
    mPlacePanel(panel);
    UpdateAllHands();
    UpdateVisibility();
    if (s.m_gameMode == GAME_MODE_CONVENTIONS_PRACTICE) {
        if (QString const summary = mPracticeSummary(); !summary.isEmpty()) MessageBox(summary, kMessageBoxOK);
    }
}

void CMainWindow::mAuctionOverChoice(tFourCharCode kind) {
    COrvellState& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    if (table == nullptr || m_worker.joinable()) return;
    if (s.m_gameMode == GAME_MODE_CONVENTIONS_PRACTICE && (kind == TableEvents::kStartPlay || kind == kPlayAsDeclarer)) {
        // Practice is of the bidding: the next practice deal, or the end of practice.
        mDropPanel(m_auctionOverPanel);
        if (kind == kPlayAsDeclarer) {
            QTimer::singleShot(0, GetWindow(), [this] { AbortDeal(); });
        } else if (mStepNow(CV_SKIP_TO_NEXT_DEAL)) {
            PostCustomEvent(TableEvents::kStartDeal);
        }
        return;
    }
    if (kind == TableEvents::kStartPlay) {
        PostCustomEvent(kind);
        return;
    }
    if (kind == kChangeCall) {
        mForceBidStart();
        return;
    }
    mDropPanel(m_auctionOverPanel);
    if (kind == kPlayAsDeclarer) {
        mTakeDeclarersSeat();
        s.m_handRotation = (SOUTH - table->m_declarer + 4) & 3;
        PostCustomEvent(TableEvents::kStartPlay);
        return;
    }
    // The deal bid again from its first call, started as a replay of the deal is.
    PostCustomEvent(TableEvents::kReplayDeal);
}

void CMainWindow::mLendSeat(ePlayer seat) {
    COrvellState& s = *m_session;
    if (!m_seatLent) {
        m_humanSeatsBeforeSwap = s.m_tableSupervisor->m_humanSeats;
        m_seatLent = true;
    }
    s.m_command.m_player = seat;
    mStepNow(CV_MAKE_HUMAN);
}

void CMainWindow::mTakeDeclarersSeat() {
    // The declarer's seat is the person's for good and the person's own seats
    // the computer's, so that the table shows the declarer's hand face up and
    // takes its cards (and the dummy's) from the person, as for any seat of theirs.
    COrvellState& s = *m_session;
    CTableSupervisor const& table = *s.m_tableSupervisor;
    ePlayer const declarer = table.m_declarer;
    s.m_command.m_player = declarer;
    if (!mStepNow(CV_PERMANENTLY_HUMAN)) return;
    s.m_seatsSwapped = true;
    for (int p = NORTH; p <= WEST; ++p) {
        ePlayer const seat = static_cast<ePlayer>(p);
        if (seat == declarer || seat == mDummyOf(declarer) || !table.m_humanSeats[seat]) continue;
        s.m_command.m_player = seat;
        if (mStepNow(CV_PERMANENTLY_COMPUTER)) s.m_swappedSeat = seat;
    }
}

void CMainWindow::mStartPlay() {
    mFinishWaitingForClick();
    mDropPanel(m_auctionOverPanel);
    // The person plays the contract of the partner (North for a person at
    // South) from the bottom of the table: told first, then the table turns,
    // unless the person keeps the table as it is.
    COrvellState& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    ePlayer const declarer = table != nullptr ? table->m_declarer : NO_PLAYER;
    if (declarer >= NORTH && declarer <= WEST && !table->m_permanentHumanSeats[declarer] &&
        table->m_permanentHumanSeats[(declarer + 2) & 3] && !OrvellUtils::uInAutoPlay(s) &&
        !m_preferences->GetValueBoolean(QString::fromLatin1(kPrefADoNotRotateHandsKey)) &&
        s.m_tableState == START_OF_CARDPLAY && table->m_trick == 0 && table->m_cardsInTrick == 0) {
        QString const name = Text(OrvellUtils::kSeatNames + declarer);
        MessageBox(name + Text(8078) + name + QStringLiteral("."), kMessageBoxOK);
        s.m_handRotation = (SOUTH - declarer + 4) & 3;
    }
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
                           : over == -1 ? contract + QStringLiteral(", ") + Text(7356)
                                        : contract + QStringLiteral(", ") + TextWithNumber(7346, -over);
    return result + QStringLiteral("\n") + TextWithNumber(7232, table.m_tricksWon[NORTH_SOUTH]) +
           QStringLiteral("   ") + TextWithNumber(7234, table.m_tricksWon[EAST_WEST]) + QStringLiteral("\n") +
           northSouth + (score > 0 ? QStringLiteral("+%1").arg(score) : QString::number(score));
}

void CMainWindow::mMatchShowScore() { uRunMatchRoad(*this, TableEvents::kMatchShowScore); }
void CMainWindow::mKillPlayTimer() {}

// ---------------------------------------------------------------- hints, take-back, claims

void CMainWindow::mAskHint() {
    COrvellState& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    // A card being changed is the person's to choose, for whichever seat.
    if (table == nullptr || m_playThread || m_hintThread || (!PersonToAct(*table) && !s.m_forcePlayPending)) return;
    int const state = s.m_tableState;
    if (state == START_OF_AUCTION || state == DURING_AUCTION) {
        mStartWorker(CV_HINT_CALL, true);
    } else if (state == START_OF_CARDPLAY || state == DURING_CARDPLAY) {
        if (IsWaitingForClick()) return;
        mStartWorker(CV_HINT_PLAY, true);
        m_hintRequested = true;
    }
}

sTakeBackFacts CMainWindow::mTakeBackFacts() const {
    COrvellState const& s = *m_session;
    CTableSupervisor const& table = *s.m_tableSupervisor;
    sTakeBackFacts f;
    f.state = s.m_tableState;
    f.personToAct = PersonToAct(table);
    f.autoPlaySingletons = m_preferences->GetValueBoolean(QString::fromLatin1(kPrefAAutoPlaySingletonsKey));
    f.tricksComplete = table.m_trick;
    f.cardsInTrick = table.m_cardsInTrick;
    ePlayer const seat = table.m_playerToAct;
    if (f.cardsInTrick > 0 && seat >= NORTH && seat <= WEST && f.tricksComplete < 13) {
        eSuit const led = table.mGetPlayArray(table.m_trick, 0).suit;
        f.singletonInSuitLed = led >= CLUBS && led <= SPADES && table.m_hands.m_hands[seat].m_lengths[led] == 1;
    }
    return f;
}

void CMainWindow::mTakeBack() {
    COrvellState& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    if (table == nullptr || m_playThread || m_hintThread) return;
    mHintReset();
    // Back to the last point where a person had a real choice.
    for (int guard = 0; guard < 4 * 13 + kMaxCalls; ++guard) {
        int const state = s.m_tableState;
        if (state < DURING_AUCTION || state > END_OF_CARDPLAY) break;
        // Back into the auction: the seats as they were bid, given back while the declarer is still the one taken over.
        if (state == START_OF_CARDPLAY) mRestoreSwappedSeat();
        if (!mStepNow(CV_STEP_BACK)) break;
        if (!uTakeBackGoesOn(mTakeBackFacts())) break;
    }
    mFinishWaitingForClick();
    mDropPanel(m_dealCompletePanel);
    if (m_auctionPanel != nullptr) m_auctionPanel->mHintReset();
    if (InAuctionState(s.m_tableState)) {
        // Back from the play into the auction: the table as it was for the bidding.
        mDropPanel(m_auctionOverPanel);
        mRestoreSwappedSeat();
        s.m_handRotation = 0;
        mShowAuctionPanel();
    }
    UpdateAllHands();
    UpdateCenter();
    UpdateVisibility();
    UpdateTextView();
    mContinueDeal();
}

void CMainWindow::mForward() {
    COrvellState& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    if (table == nullptr || m_worker.joinable() || m_inForward || !PersonToAct(*table)) return;
    m_inForward = true;
    int const state = s.m_tableState;
    if ((state == START_OF_AUCTION || state == DURING_AUCTION) && table->m_numSavedCalls > table->m_numCalls) {
        if (m_auctionPanel != nullptr && !m_auctionPanel->isHidden()) mMakeCall(table->mGetCallArray(table->m_numCalls));
    } else if ((state == START_OF_CARDPLAY || state == DURING_CARDPLAY) && !IsWaitingForClick() &&
               table->m_savedTrick * 4 + table->m_savedCardsInTrick > table->m_trick * 4 + table->m_cardsInTrick) {
        mPlayCard(table->mGetPlayArray(table->m_trick, table->m_cardsInTrick));
    }
    m_inForward = false;
}

void CMainWindow::mForcePlayStart() {
    COrvellState& s = *m_session;
    // The deal-complete window stands for a finished deal: its review of the play only looks.
    if (s.m_tableSupervisor == nullptr || m_worker.joinable() || s.m_forcePlayPending || m_dealCompletePanel) return;
    s.m_forcePlayPending = true;
    MessageBox(8120, kMessageBoxOK);
    mPlacePanel(CReviewPlayPanel::GetInstance(*this));
}

void CMainWindow::mForcePlayPicked() {
    // The play went back to the card picked: the table as it now stands, the
    // hand on turn face up, and the turn given back is the person's, with its
    // suggestion.
    mHintReset();
    mFinishWaitingForClick();
    UpdateAllHands();
    UpdateCenter();
    UpdateTextView();
    int const state = m_session->m_tableState;
    if (state == START_OF_CARDPLAY || state == DURING_CARDPLAY) mSuggestCardAtTurn();
}

void CMainWindow::mForcePlayCancelled() {
    // The play grid closed without a card picked: the play goes on as it was.
    if (!m_session->m_forcePlayPending) return;
    m_session->m_forcePlayPending = false;
    UpdateVisibility();
    mContinueDeal();
}

void CMainWindow::mPlayForcedCard(ePlayer seat, sCard card) {
    if (seat != m_session->m_tableSupervisor->m_playerToAct) return;
    mHintReset();
    mStepAsPerson(CV_PLAY, INVALID_BID, card, true, true);
    m_session->m_forcePlayPending = false;
    UpdateVisibility();
    mContinueDeal();
}

void CMainWindow::mRestoreSwappedSeat() {
    COrvellState& s = *m_session;
    uUndoSeatSwap(s);
    if (!m_seatLent) return;
    m_seatLent = false;
    int const state = s.m_tableState;
    if (s.m_tableSupervisor == nullptr || state < START_OF_AUCTION || state > END_OF_CARDPLAY) return;
    for (int p = NORTH; p <= WEST; ++p) {
        ePlayer const seat = static_cast<ePlayer>(p);
        if (s.m_tableSupervisor->m_humanSeats[seat] == m_humanSeatsBeforeSwap[seat]) continue;
        s.m_command.m_player = seat;
        mStepNow(m_humanSeatsBeforeSwap[seat] ? CV_MAKE_HUMAN : CV_MAKE_COMPUTER);
    }
}

bool CMainWindow::mClaim() {
    COrvellState& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    if (table == nullptr || m_playThread || m_hintThread || table->m_declarer == NO_PLAYER) return false;
    int const state = s.m_tableState;
    if (state != START_OF_CARDPLAY && state != DURING_CARDPLAY) return false;
    // The claim is made for the side of the seat on turn, for the tricks it can be sure of.
    ePlayer const seat = table->m_playerToAct;
    if (seat < NORTH || seat > WEST) return false;
    ePartnership const side = static_cast<ePartnership>(seat & 1);
    int const sure = table->mGetNumClaimTricks(side, CTableSupervisor::m_uncommunicativeCommunicator);
    // The number claimed is of the tricks still to be played; the tricks already won stand beside it.
    QString question = Text(uClaimQuestion(sure));
    question.replace(QStringLiteral("%1!d!"), QString::number(sure));
    question += QStringLiteral("\n\n") + TextWithNumber(7232, table->m_tricksWon[NORTH_SOUTH]) + QStringLiteral("   ") +
                TextWithNumber(7234, table->m_tricksWon[EAST_WEST]);
    if (MessageBox(question, kMessageBoxButtonsYesNo) != 1) return false;
    return mStepClaim(side, sure);
}

bool CMainWindow::mStepClaim(ePartnership side, int tricks) {
    COrvellState& s = *m_session;
    DoRequestStopThinking(true);
    mHintReset();
    mFinishWaitingForClick();
    s.m_command.m_claimTricks = tricks;
    s.m_command.m_partnership = side;
    if (!mStepNow(CV_CLAIM)) return false;
    UpdateAllHands();
    UpdateVisibility();
    UpdateTextView();
    PostCustomEvent(TableEvents::kEndOfPlay);
    return true;
}

bool CMainWindow::mOfferComputerClaim() {
    COrvellState& s = *m_session;
    CTableSupervisor const& table = *s.m_tableSupervisor;
    ePlayer const seat = table.m_playerToAct;
    ePlayer const declarer = table.m_declarer;
    if (m_claimOffered || OrvellUtils::uInAutoPlay(s) || OrvellUtils::uInDuplicateReplay(s) ||
        (s.m_pplReplayMode != 0 && !OrvellUtils::uInBridgeTournament(s)) ||
        table.m_cardsInTrick != 0 || table.m_trick >= 12 || declarer == NO_PLAYER ||
        (seat != declarer && seat != ((declarer + 2) & 3))) {
        return false;
    }
    sClaimDescription description;
    if (table.mWhoCanClaimRestOfTricks(description) != declarer) return false;
    m_claimOffered = true;
    for (int p = NORTH; p <= WEST; ++p) m_userShowsHand[static_cast<ePlayer>(p)] = true;
    UpdateVisibility();
    if (MessageBox(OrvellUtils::uGetClaimMessage(s).ToQString(), kMessageBoxButtonsYesNo) != 1) return false;
    return mStepClaim(static_cast<ePartnership>(seat & 1), 13 - table.m_trick);
}

bool CMainWindow::mCheckForSingleton() {
    COrvellState& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    if (table == nullptr || mTableBusy() || IsWaitingForClick() || s.m_nextCommandVariety != CV_PLAY) return false;
    sTakeBackFacts const f = mTakeBackFacts();
    if (!f.personToAct) return false;
    if (table->m_trick == 12) {
        // The last trick: the person's one card left is played for them.
        mPlayCard(OrvellUtils::uGetLastCardInHand(s, table->m_playerToAct));
        return true;
    }
    if (!f.autoPlaySingletons || f.cardsInTrick == 0 || !f.singletonInSuitLed) return false;
    eSuit const led = table->mGetPlayArray(table->m_trick, 0).suit;
    sCard const card(led, table->m_hands.m_hands[table->m_playerToAct].m_holdings[led]);
    if (!table->mValidPlay(card)) return false;
    mPlayCard(card, false);
    return true;
}

void CMainWindow::mAutoPlay() {
    COrvellState& s = *m_session;
    if (s.m_tableSupervisor == nullptr || m_playThread || m_hintThread) return;
    // The answer No: every trick of the automatic play waits for a click.
    s.m_pauseAfterEachTrick = false;
    if (!m_preferences->GetValueBoolean(QString::fromLatin1(kPrefAAutoPlayQuickKey))) {
        s.m_pauseAfterEachTrick = MessageBox(8127, kMessageBoxButtonsYesNo) != 1;
    }
    mHintReset();
    // Every seat is the computer's for the rest of the deal.
    s.m_command.m_variety = CV_AUTOMATIC_REST;
    s.mStep(false);
    if (m_auctionPanel != nullptr && !m_auctionPanel->isHidden()) m_auctionPanel->mUpdate();
    mContinueDeal();
}

// ---------------------------------------------------------------- sounds and announcements

void CMainWindow::mSoundOfCall(int call) {
    if (m_session->GetOptions().GetSoundBidsAndPlays()) OrvellSoundUtils::mPlayBid(call);
}

void CMainWindow::mSoundOfCard(sCard card) {
    if (m_session->GetOptions().GetSoundBidsAndPlays()) OrvellSoundUtils::mPlayPlay(card);
}

void CMainWindow::mSoundOfHint(int call, sCard card) {
    if (!m_session->GetOptions().GetSoundHints()) return;
    OrvellSoundUtils::mPlayHint();
    if (card.suit != NO_SUIT) {
        OrvellSoundUtils::mPlayPlay(card);
    } else {
        OrvellSoundUtils::mPlayBid(call);
    }
}

bool CMainWindow::mStepWaitsForSounds(std::function<void()> then) {
    if (OrvellSoundUtils::uSoundsPending() == 0) return false;
    unsigned const deal = m_dealsLeft;
    OrvellSoundUtils::uAfterSoundsHeard(m_eventReceiver, [this, deal, then = std::move(then)] {
        if (deal == m_dealsLeft) then();
    });
    return true;
}

bool CMainWindow::mDealWaitsForSounds() {
    if (m_continueAfterSounds) return true;
    m_continueAfterSounds = mStepWaitsForSounds([this] {
        m_continueAfterSounds = false;
        mContinueDeal();
    });
    return m_continueAfterSounds;
}

void CMainWindow::mLeaveDealSounds() {
    int const state = m_session->m_tableState;
    if (m_session->m_tableSupervisor != nullptr && state >= START_OF_AUCTION && state <= DURING_CARDPLAY) {
        OrvellSoundUtils::uDropWaitingSounds();
    }
    ++m_dealsLeft;
    m_continueAfterSounds = false;
}

bool CMainWindow::mSuggestsEveryTurn() const {
    return m_preferences->GetValueUInt32(QString::fromLatin1(kPrefHintDisplayKey)) == 3;
}

void CMainWindow::mSuggestCardAtTurn() {
    if (!mSuggestsEveryTurn() || m_hintShown || mTableBusy()) return;
    mStartWorker(CV_HINT_PLAY, true);
    m_hintRequested = true;
}

QString CMainWindow::mAnnouncementOfLastCall() const {
    if (mSessionInUse() || !m_preferences->GetValueBoolean(QString::fromLatin1(kPrefShowAnnouncementsKey))) {
        return QString();
    }
    COrvellState const& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    if (table == nullptr || !InAuctionState(s.m_tableState) || table->m_numCalls < 1 ||
        table->m_numCalls > table->m_numSavedCalls) {
        return QString();
    }
    int const kind = table->mGetAuctionInterp(table->m_numCalls - 1).m_announcement;
    if (kind == 0) return QString();
    // The side that made the last call: the one not on turn now.
    ePlayer const toAct = table->m_playerToAct;
    ePartnership const side = static_cast<ePartnership>((toAct + 1) & 1);
    int const range = table->mGetPairProfile(side).m_conventionCard.mValue(ONE_NT_OPENING_RANGE);
    return CAuctionPanel::uAnnouncementText(kind, range);
}

// ---------------------------------------------------------------- workers

void CMainWindow::mStartWorker(eCommandVariety variety, bool hint) {
    COrvellState& s = *m_session;
    if (mTableBusy() || !s.m_threadCommunicator) return;
    s.m_threadCommunicator->m_stopThinking = false;
    m_workerStop.mClear();
    s.m_command.m_variety = hint ? variety : mStoredReplayStep(variety);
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
            double const seconds = uHoldBackSeconds(
                InAuctionState(s.m_tableState), m_preferences->GetValueFloat64(QString::fromLatin1(kPrefDelayKey)));
            auto const start = std::chrono::steady_clock::now();
            holdBack = [start, seconds](CWorkerStop& stop) { HoldBack(stop, start, seconds); };
        }
    }
    // From here until the worker is collected the main thread leaves the
    // session alone: the menus use the facts as they stood, and the views
    // that draw the table wait.
    m_factsAtThreadStart = mTableFacts();
    m_textFactsAtThreadStart = mDealTextFacts();
    m_workerInAuction = InAuctionState(s.m_tableState);
    // The play-now panel's bar measures the thinking by the levels of the side on turn.
    m_levelsAtThreadStart = sPlayingLevel();
    if (CTableSupervisor const* table = s.m_tableSupervisor.get();
        table != nullptr && table->m_playerToAct >= NORTH && table->m_playerToAct <= WEST) {
        m_levelsAtThreadStart =
            table->mGetPairProfile(static_cast<ePartnership>(table->m_playerToAct & 1)).m_playingLevel;
    }
    mFreezeViews(true);
    s.m_autoPlayAtWorkerStart = m_factsAtThreadStart.autoPlay;
    s.m_workerStepping = true;
    COrvellState* session = m_session;
    CWorkerStop* stop = &m_workerStop;
    // A hint while a stored deal is replayed is the stored call or card: the
    // computer is not asked.
    bool const stepping = !hint || (variety == CV_HINT_CALL ? !mStoredCallAhead(nullptr) : !mStoredCardAhead(nullptr));
    m_worker = std::thread([session, stop, stepping, &running, done = std::move(done),
                            holdBack = std::move(holdBack)]() mutable {
        if (stepping) session->mStep(false);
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
        auto* panel =
            new CPlayNowPanel(Text(title), [this] { DoRequestStopThinking(false); }, m_content, m_levelsAtThreadStart);
        m_playNowPanel = panel;
        mPlacePlayNowPanel();
        mUpdateMenus();
    }
    if (n > 44 && n % 5 == 0 && !autoPlay && m_playNowPanel) {
        static_cast<CPlayNowPanel*>(m_playNowPanel.data())->StepProgressBar();
    }
    if (n % 5 == 1 && m_session->m_threadCommunicator) {
        // The computer's candidates so far, copied out of the communicator's
        // buffers (made for reading while the worker writes).
        sDealTextFacts facts = m_textFactsAtThreadStart;
        facts.bidding = m_session->m_threadCommunicator->mGetBiddingDecisionData();
        facts.play = m_session->m_threadCommunicator->mGetPlayDecisionData();
        mShowDealText(facts);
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
            int hintCall = table->mGetHintCall();
            mStoredCallAhead(&hintCall);
            m_hintRequested = false;
            if (m_userCall != INVALID_BID) {
                mDisplayOrAnnounceIfCallDifferent(hintCall);
            } else if (m_auctionPanel != nullptr) {
                m_auctionPanel->mShowHint(hintCall);
                mSoundOfHint(hintCall, kNoCard);
            }
        } else if (!m_hintRequested) {
            mDisplayOrAnnounceIfDifferent();
        } else {
            m_hintRequested = false;
            m_userCard = m_lastDifferentCard = kNoCard;
            m_differsSeen = false;
            m_hintCard = table->mGetHintCard();
            mStoredCardAhead(&m_hintCard);
            mShowHint(true);
        }
        return;
    }
    // The computer's call or card, announced.
    if (CTableSupervisor const* table = s.m_tableSupervisor.get(); table != nullptr && m_workerInAuction) {
        if (table->m_numCalls > 0) mSoundOfCall(table->mGetCallArray(table->m_numCalls - 1));
    } else if (table != nullptr) {
        int const last = table->m_trick * 4 + table->m_cardsInTrick - 1;
        if (last >= 0 && last < 52) mSoundOfCard(table->mGetPlayArray(last / 4, last % 4));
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
    mLeaveDealSounds();
    m_drivingDeal = false;
    mResetDealData();
    mEndGameOfDeals();
    mEndFoundDeals();
    // The stored deal of the mode left (its commentary among it) goes with the mode.
    m_session->mInitDealRec();
    m_session->mKillTS();
    m_session->m_match.reset();
    m_session->m_tournamentPreview.reset();
    m_session->EndTournamentSession();
    m_session->m_sessionStage = 0;
    m_session->m_gameMode = GAME_MODE_NONE;
    m_preferences->SetValue(QString::fromLatin1(kSUBridgeOrvellKey), false);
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
        case FourCharCode("AAtP"): mAutoPlay(); return kCommandHandled;
        case FourCharCode("AAtB"): mAutoBid(); return kCommandHandled;
        case FourCharCode("ChBd"):
        case FourCharCode("ChPl"):
            // Only where the menus offer them.
            if (!uCommandEnabled(code, mTableFacts())) return kCommandHandled;
            code == FourCharCode("ChBd") ? mForceBidStart() : mForcePlayStart();
            return kCommandHandled;
        case FourCharCode("Frwd"): mForward(); return kCommandHandled;
        default: break;
    }
    // The table's own commands are consumed here; anything else goes on to the application.
    return uFindCommandRule(code) != nullptr && code != FourCharCode("clos") && code != FourCharCode("quit")
               ? kCommandHandled
               : kEventNotHandled;
}
