// The game window from the end of the play to the next deal: the
// deal-complete window and what its buttons lead to, scoring the deal with
// the score sheet of the scoring method, replaying the deal, skipping to the
// next one, the four-deal (Chicago) game and the duplicate replay at the
// other table; and the panels that review the deal (bidding, play, last
// trick, commentary).
#include "orvell/table/main_window.h"

#include <QTimer>

#include "kit/localization.h"
#include "kit/preferences.h"
#include "kit/text_byte_limit.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/base/preference_keys.h"
#include "orvell/views/auction_panel.h"
#include "orvell/table/commentary.h"
#include "orvell/table/deal_complete_window.h"
#include "orvell/shell/deal_road_rules.h"
#include "orvell/shell/match_road.h"
#include "orvell/table/orvell_view.h"
#include "orvell/table/review_panels.h"
#include "orvell/shell/score_sheets.h"
#include "orvell/views/score_views.h"

namespace {

// Carries the game window from the last trick of a deal to the auction of the next. OnEndOfPlay
// opens the deal-complete panel or routes the deal elsewhere, the panel's command comes back to
// mDealCompleteEnded, and OnScoreDeal scores the deal and shows its sheet. mDealTheNextDeal then
// puts down the next deal, or starts the duplicate replay, according to the state of the table
// supervisor. The steps are mostly linked by posted events and timers rather than direct calls, so
// each one checks the table state or the supervisor again on entry. The session's m_chicagoDeal
// holds the place in a four-deal game, with 0 for no game.
QString Text(int id) { return OrvellStringTable::GetString(id).ToQString(); }

// A panel of the review placed over the middle of the table and brought to the front.
void ShowOverTable(QWidget* panel, QRect const& table) {
    // The size is settled first because the centring uses it. The rectangle is the table view's
    // geometry, in its parent's coordinates, so the panel needs the same parent to land over the
    // table.
    panel->adjustSize();
    QRect frame(QPoint(0, 0), panel->size());
    frame.moveCenter(table.center());
    panel->setGeometry(frame);
    panel->show();
    panel->raise();
}

}  // namespace

// ---------------------------------------------------------------- the next deal of the game

unsigned CMainWindow::mScoringTypePreference() const {
    // Read from the preferences at each use. In this file 2 selects title 8142 instead of 8141,
    // and 3 makes the Chicago redeal carry the part scores.
    return m_preferences->GetValueUInt32(QString::fromLatin1(kPrefScoringTypeKey));
}

// Returns true when the table has reached an auction that can be bid. False covers a failed step,
// the end of a Chicago game and a duplicate replay already played through out of sight.
bool CMainWindow::mDealTheNextDeal() {
    COrvellState& s = *m_session;
    // A match deals its own boards.
    if (OrvellUtils::uInBridgeMatch(s)) return uRunMatchRoad(*this, TableEvents::kStartDeal);
    // Tested before the skip below, which would otherwise take this state too and pass over the
    // replay.
    if (s.m_tableState == READY_FOR_DUPLICATE_REPLAY) return mStartDuplicateReplay();
    if (s.m_tableState != READY_FOR_ANY_DEAL && s.m_tableState != READY_FOR_SPECIFIED_DEAL) {
        mStepNow(CV_SKIP_TO_NEXT_DEAL);
    }
    unsigned const scoring = mScoringTypePreference();
    if (uChicagoScoring(s.m_gameMode, scoring)) {
        // Counts 1 to 4 through a game. The call after the fourth deal makes it 5, which ends the
        // game: the count returns to 0 and no deal is put down.
        ++s.m_chicagoDeal;
        if (s.m_chicagoDeal > 4) {
            s.m_chicagoDeal = 0;
            MessageBox(8140, kMessageBoxOK);
            // The session is closed half a second later, after this call has returned. With the
            // window as context, the timer is dropped if the window goes first.
            QTimer::singleShot(500, GetWindow(), [this] { AbortDeal(); });
            return false;
        }
        s.m_topLeftTexts[0] = OrvellStringTable::GetString(scoring == 2 ? 8142 : 8141);
        s.m_topLeftTexts[1] = NString(uBoardOfText(s.m_chicagoDeal, 4).toStdString());
        UpdateTopLeftTextView();
        // Deals are numbered here for a table that waits for any deal and a source that is not
        // given. Otherwise the deal is left to the steps after this block.
        if (s.m_guiDealSource != GUI_DEAL_SOURCE_GIVEN && s.m_tableState == READY_FOR_ANY_DEAL) {
            CTableSupervisor const& table = *s.m_tableSupervisor;
            if (s.m_chicagoDeal == 1) {
                if (!mStepNow(CV_NEXT_DEAL_NORMAL)) return false;
                // The first deal is drawn freely, and its number is kept as the base from which
                // the rest of the game counts.
                s.m_dealNumber = table.m_dealNumber;
                s.m_longDealNumber = table.mGetNewDealNumber();
            } else {
                // The game's deals follow each other by number.
                if (s.GetOptions().GetUsingNewDealNumbers()) {
                    // One numbering is filled and the other blanked, so the command names a single
                    // deal: here the long number counts up and the ordinary one is 0.
                    s.m_longDealNumber.mAdd(1);
                    s.m_command.m_newDealNumber = s.m_longDealNumber;
                    s.m_command.m_dealNumber = 0;
                } else {
                    // A game that began with deal 500 goes on with 501, 502 and 503.
                    ++s.m_dealNumber;
                    s.m_command.m_dealNumber = s.m_dealNumber;
                    s.m_command.m_newDealNumber = CVectorOfDigits();
                }
                if (!mStepNow(CV_NEXT_DEAL_SPECIFIED)) return false;
            }
        }
    }
    // Serves a table that still waits for any deal after the Chicago block, as in games with other
    // scoring.
    if (s.m_tableState == READY_FOR_ANY_DEAL && !mStepNow(CV_NEXT_DEAL_NORMAL)) return false;
    if (!mDealOfTheDealSource()) return false;
    // Comes last because it takes the cards already on the table and deals them again.
    if (s.m_chicagoDeal != 0 && !mChicagoRedeal(scoring == 3)) return false;
    return s.m_tableState == START_OF_AUCTION || s.m_tableState == DURING_AUCTION;
}

// Needs a dealt table and a Chicago place of 1 to 4. False means that one of the steps failed, and
// the table may then be left between two deals.
bool CMainWindow::mChicagoRedeal(bool rubber) {
    COrvellState& s = *m_session;
    CTableSupervisor const& table = *s.m_tableSupervisor;
    // The same cards, dealt by the seat and at the vulnerability of the deal's place in the game.
    CDeal const hands = table.m_hands;
    // The numbers are kept before the redeal, which goes by cards and sends 0 as its number. The
    // next deal of the game counts on from them.
    s.m_dealNumber = table.m_dealNumber;
    s.m_longDealNumber = table.mGetNewDealNumber();
    // The part scores are read before the skip and the redeal change the supervisor that holds
    // them.
    int const nsPart = table.m_partScores[NORTH_SOUTH];
    int const ewPart = table.m_partScores[EAST_WEST];
    if (!mStepNow(CV_SKIP_TO_NEXT_DEAL)) return false;
    sChicagoBoard const board = uChicagoBoard(s.m_chicagoDeal);
    s.m_command.m_deal = hands;
    s.m_command.m_dealNumber = 0;
    s.m_command.m_newDealNumber = CVectorOfDigits();
    s.m_command.m_player = board.dealer;
    s.m_command.m_nsVulnerable = board.nsVulnerable;
    s.m_command.m_ewVulnerable = board.ewVulnerable;
    if (!mStepNow(CV_NEXT_DEAL_SPECIFIED)) return false;
    // This step must follow the redeal, so that it has the last word on the vulnerability.
    if (rubber) {
        // The rubber sheet would set its own vulnerability: the game's stands, with the part scores carried.
        s.m_command.m_nsVulnerable = board.nsVulnerable;
        s.m_command.m_ewVulnerable = board.ewVulnerable;
        s.m_command.m_nsPartScore = nsPart;
        s.m_command.m_ewPartScore = ewPart;
        if (!mStepNow(CV_FORCE_ON_VUL_SCORE_METHOD)) return false;
    }
    return true;
}

// Returns true when the replay is to be seen and its auction can start. False means that the step
// failed or that the replay has already been played to its end here.
bool CMainWindow::mStartDuplicateReplay() {
    COrvellState& s = *m_session;
    COrvellOptions const& options = s.GetOptions();
    if (options.GetDRImmediate()) {
        // The computer replays at once: rules only, no search, for both sides.
        for (ePartnership side : {NORTH_SOUTH, EAST_WEST}) {
            sPairProfile& profile = s.m_pairProfiles[side];
            // Saved before the zeros below are written. OnScoreDeal puts these levels back once
            // the replay is over.
            s.m_savedLevels[side] = profile.m_playingLevel;
            profile.m_playingLevel.m_biddingLevel = 0;
            profile.m_playingLevel.m_openingLeadLevel = 0;
            for (int i = 0; i < 12; ++i) profile.m_playingLevel.m_aTrickLevels[i] = 0;
            // The change is also sent to the supervisor, and as the command carries one
            // partnership, it takes one step a side.
            s.m_command.m_profile = profile;
            s.m_command.m_partnership = side;
            mStepNow(CV_CHANGE_PAIR_PROFILE);
        }
    }
    if (!mStepNow(CV_DUPLICATE_REPLAY)) return false;
    if (options.GetDRInvisible()) {
        // Played through without showing the auction or the play.
        m_replayingInvisibly = true;
        // Stops when scoring is the next command or a step reports an error. The limit of 200
        // steps keeps the window from hanging on a table that reaches neither.
        for (int steps = 0; steps < 200 && s.m_lastErrorCode == TS_NO_ERROR && s.m_nextCommandVariety != CV_SCORE_THIS_DEAL;
             ++steps) {
            // Naming the dummy has its own command; the other steps are plain steps forward.
            s.m_command.m_variety = s.m_nextCommandVariety == CV_SPECIFY_DUMMY ? CV_SPECIFY_DUMMY : CV_STEP_FORWARD;
            s.mStep(false);
        }
        // Cleared before the hands are redrawn, so that the update no longer counts as part of the
        // hidden replay.
        m_replayingInvisibly = false;
        UpdateAllHands();
        UpdateVisibility();
        PostCustomEvent(TableEvents::kEndOfPlay);
        // False although the replay went well: there is no auction left to start, and the posted
        // event takes the deal on to its end.
        return false;
    }
    if (!options.GetAlwaysAutoPlayQuick()) {
        // The stored text holds a backslash and an n as two characters, which become a line break
        // here.
        QString const question = Text(8126).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        // No asks for a pause after each trick, and mTrickEndsByItself then returns false.
        if (MessageBox(question, kMessageBoxButtonsYesNo) == kMessageBoxSecondButton) s.m_pauseAfterEachTrick = true;
    }
    m_orvellView->update();
    return true;
}

// The pause wins over both modes: autoplay or a duplicate replay clears its own tricks as long as
// no pause was asked for.
bool CMainWindow::mTrickEndsByItself() const {
    COrvellState const& s = *m_session;
    return (OrvellUtils::uInAutoPlay(s) || OrvellUtils::uInDuplicateReplay(s)) && !s.m_pauseAfterEachTrick;
}

void CMainWindow::mResetDealOfGame() {
    COrvellState& s = *m_session;
    s.m_pauseAfterEachTrick = false;
    s.m_seatsSwapped = false;
    s.m_swappedSeat = NO_PLAYER;
    s.m_forcePlayPending = false;
    s.m_forceBidPending = false;
    m_replayingInvisibly = false;
}

// Setting the place to 0 lets the next Chicago game begin at deal 1.
void CMainWindow::mEndGameOfDeals() {
    COrvellState& s = *m_session;
    s.m_chicagoDeal = 0;
    for (int line = 0; line < 4; ++line) s.m_topLeftTexts[line] = NString();
    UpdateTopLeftTextView();
    mResetDealOfGame();
}

// ---------------------------------------------------------------- end of the play

void CMainWindow::OnEndOfPlay() {
    COrvellState& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    // The event can arrive late or twice. A panel already open, or a table that has moved on from
    // the end of the play, makes it do nothing.
    if (table == nullptr || m_dealCompletePanel || s.m_tableState != END_OF_CARDPLAY) return;
    if (m_auctionPanel != nullptr) m_auctionPanel->hide();
    if (CLastTrickPanel* last = CLastTrickPanel::GetExisting()) last->hide();
    switch (uEndOfPlayRoute(s.m_gameMode, s.m_pplReplayMode)) {
        case END_OF_PLAY_SCORE:
            PostCustomEvent(TableEvents::kScoreDeal);
            return;
        case END_OF_PLAY_DEAL_COMPLETE:
            break;
        case END_OF_PLAY_LIBRARY_EDIT:
            mCallOnHandlePpl();
            return;
        case END_OF_PLAY_CHALLENGE:
            mEndOfChallengeDeal();
            return;
        default:
            return;
    }
    unsigned const scoring = mScoringTypePreference();
    // Title 0 stands for no Chicago game; within one, the title is chosen as in mDealTheNextDeal.
    int const chicagoTitle = s.m_chicagoDeal == 0 ? 0 : scoring == 2 ? 8142 : 8141;
    auto* window = new CDealCompleteWindow(*this, uDealResultText(*table), uScoreViewText(*table, s.m_chicagoDeal, chicagoTitle),
                                           [this](tFourCharCode command) { mDealCompleteEnded(command); }, m_content);
    // Remembered before it is shown, so that another end-of-play event finds it and opens no
    // second panel.
    m_dealCompletePanel = window;
    window->InitializeSelf();
    ShowOverTable(window, m_orvellView->geometry());
}

void CMainWindow::mDealCompleteEnded(tFourCharCode command) {
    // The panel itself calls this, so it is deleted later, once its own code has returned. The
    // cleared pointer lets OnEndOfPlay open a new one.
    if (m_dealCompletePanel) m_dealCompletePanel->deleteLater();
    m_dealCompletePanel = nullptr;
    switch (uDealCompleteAction(command, m_session->m_pplReplayMode)) {
        case DEAL_COMPLETE_NEXT_DEAL: PostCommand(FourCharCode("Deal")); break;
        case DEAL_COMPLETE_COMMENTARY: mLeaveStoredDeal(); break;
        case DEAL_COMPLETE_REPLAY: PostCustomEvent(TableEvents::kReplayDeal); break;
        case DEAL_COMPLETE_SCORE: PostCustomEvent(TableEvents::kScoreDeal); break;
        case DEAL_COMPLETE_STORE: mCallOnHandlePpl(); break;
        // The zero timer lets the panel's callback finish before the session is taken down.
        case DEAL_COMPLETE_END_SESSION: QTimer::singleShot(0, GetWindow(), [this] { AbortDeal(); }); break;
        default: break;
    }
}

// ---------------------------------------------------------------- scoring

void CMainWindow::OnScoreDeal() {
    if (m_dealCompletePanel) m_dealCompletePanel->deleteLater();
    m_dealCompletePanel = nullptr;
    mRestoreSwappedSeat();
    COrvellState& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    if (table == nullptr) return;
    // Only a deal at the end of its play is scored. One already past that state goes on to its
    // sheet without being scored twice.
    if (s.m_tableState == END_OF_CARDPLAY && !mStepNow(CV_SCORE_THIS_DEAL)) return;
    if (OrvellUtils::uInBridgeMatch(s)) {
        uRunMatchRoad(*this, TableEvents::kScoreDeal);
        return;
    }
    if (s.m_gameMode == GAME_MODE_TOURNAMENT) {
        mScoreTournamentBoard();
        return;
    }
    switch (uScoreSheet(table->m_scoreType)) {
        case SCORE_SHEET_DUPLICATE: {
            if (s.GetOptions().GetDRImmediate() && !OrvellUtils::uInDuplicateReplay(s)) {
                // The replay at level 0 is over: both sides play at their own levels again.
                for (ePartnership side : {NORTH_SOUTH, EAST_WEST}) {
                    s.m_pairProfiles[side].m_playingLevel = s.m_savedLevels[side];
                    s.m_command.m_profile = s.m_pairProfiles[side];
                    s.m_command.m_partnership = side;
                    mStepNow(CV_CHANGE_PAIR_PROFILE);
                }
            }
            tFourCharCode const answer = uRunScoreSheet(SCORE_SHEET_DUPLICATE, *this);
            // The answer given on the sheet selects the table's next step, which has to be made
            // before the next deal is started.
            mStepNow(uStepAfterScoreSheet(SCORE_SHEET_DUPLICATE, answer));
            PostCustomEvent(TableEvents::kStartDeal);
            return;
        }
        case SCORE_SHEET_RUBBER: {
            // The sheet's answer is not used: closing it in whatever way counts as OK.
            uRunScoreSheet(SCORE_SHEET_RUBBER, *this);
            mStepNow(uStepAfterScoreSheet(SCORE_SHEET_RUBBER, kCommandOK));
            PostCustomEvent(TableEvents::kStartDeal);
            return;
        }
        case SCORE_SHEET_NOTE:
            MessageBox(NBundleString(QStringLiteral("Your score for this deal is: %d"))
                           .replace(QStringLiteral("%d"), QString::number(table->m_rawScore)),
                       kMessageBoxOK);
            // This scoring has no next deal. The session ends after the note is closed, once this
            // handler has returned.
            QTimer::singleShot(0, GetWindow(), [this] { AbortDeal(); });
            return;
    }
}

// ---------------------------------------------------------------- replay and skip

void CMainWindow::OnReplayDeal() {
    // Refused while the worker thread is still joinable, since the deal would be restarted under
    // it.
    if (m_session->m_tableSupervisor == nullptr || m_worker.joinable()) return;
    mLeaveDealSounds();
    // Nothing on screen or in the deal data is reset until the table has accepted the restart.
    if (!mStepNow(CV_START_DEAL_OVER)) return;
    mRestoreSwappedSeat();
    mResetDealData();
    UpdateAllHands();
    UpdateVisibility();
    UpdateTextView();
    // The auction starts as a deal's does: the start-bidding dialog first, where the deal asks for it.
    mStartAuction();
}

void CMainWindow::OnNextDeal() {
    COrvellState& s = *m_session;
    // A match whose end was closed takes the next deal back to that end.
    if (uRunMatchRoad(*this, FourCharCode("Deal"))) return;
    if (MessageBox(2545, kMessageBoxButtonsYesNo) != kMessageBoxFirstButton) {
        // Read while the deal is still untouched. With the table state it decides whether a
        // refusal starts a deal, goes back to the end of the play or does nothing.
        bool const panelHidden = m_auctionPanel != nullptr && m_auctionPanel->isHidden();
        switch (uNextDealRefused(s.m_tableState, panelHidden)) {
            case NEXT_DEAL_REFUSED_START_DEAL: PostCustomEvent(TableEvents::kStartDeal); break;
            case NEXT_DEAL_REFUSED_BACK_TO_DEAL: PostCustomEvent(TableEvents::kEndOfPlay); break;
            default: break;
        }
        return;
    }
    // From here the deal is being left. Its panels, the search, the wait for a click and the seat
    // swap are all ended before the table is stepped.
    if (m_playNowPanel) m_playNowPanel->deleteLater();
    m_playNowPanel = nullptr;
    DoRequestStopThinking(true);
    if (m_dealCompletePanel) m_dealCompletePanel->deleteLater();
    m_dealCompletePanel = nullptr;
    if (m_auctionOverPanel) m_auctionOverPanel->deleteLater();
    m_auctionOverPanel = nullptr;
    mFinishWaitingForClick();
    uUndoSeatSwap(s);
    if (m_auctionPanel != nullptr) m_auctionPanel->hide();
    // Tested after the clean-up, so the panels are closed even when there is no table.
    if (s.m_tableSupervisor == nullptr) return;
    mLeaveDealSounds();
    // Modes 5 and 6 count as stored deals. A challenge is one of them too, but it has a next deal
    // and so takes the last branch below.
    bool const storedDeal = s.m_pplReplayMode == 5 || s.m_pplReplayMode == 6;
    if (storedDeal && s.m_gameMode != GAME_MODE_CHALLENGES) {
        // A stored deal has no next one: it is left as at its end.
        mLeaveStoredDeal();
        return;
    }
    mStepNow(CV_SKIP_TO_NEXT_DEAL);
    if (!storedDeal) {
        PostCustomEvent(TableEvents::kStartDeal);
    } else {
        // A challenge deal left: the set's list offers the next one, once this question has gone.
        QTimer::singleShot(0, GetWindow(), [this] { mNextChallenge(); });
    }
}

// ---------------------------------------------------------------- review panels

int CMainWindow::mDoReviewCommand(tFourCharCode code) {
    // An unknown code returns kEventNotHandled, so that the caller can try it elsewhere.
    switch (code) {
        case FourCharCode("Deal"): OnNextDeal(); return kCommandHandled;
        case FourCharCode("RvBd"):
            ShowOverTable(CReviewBiddingPanel::GetInstance(*this), m_orvellView->geometry());
            return kCommandHandled;
        case FourCharCode("RvPl"):
            ShowOverTable(CReviewPlayPanel::GetInstance(*this), m_orvellView->geometry());
            return kCommandHandled;
        case FourCharCode("LTrk"): OnShowLastTrick(); return kCommandHandled;
        case FourCharCode("DsSc"): mDisplayScore(); return kCommandHandled;
        case FourCharCode("RCom"): OnActionsDisplayComment(); return kCommandHandled;
        default: return kEventNotHandled;
    }
}

void CMainWindow::mDisplayScore() {
    CTableSupervisor const* table = m_session->m_tableSupervisor.get();
    if (table == nullptr) return;
    switch (uScoreSheet(table->m_scoreType)) {
        case SCORE_SHEET_DUPLICATE:
        // Shows the sheet for reading: unlike OnScoreDeal it ignores the answer and does not step
        // the table.
        case SCORE_SHEET_RUBBER: uRunScoreSheet(uScoreSheet(table->m_scoreType), *this); return;
        default: return;  // no sheet for the other scorings
    }
}

void CMainWindow::OnShowLastTrick() {
    CLastTrickPanel* panel = CLastTrickPanel::GetInstance(*this);
    // The trick is filled in before the size is adjusted, so that the panel is placed by its new
    // width.
    panel->UpdateDisplay();
    // Over the top right of the table, clear of the trick in the middle.
    panel->adjustSize();
    QRect const table = m_orvellView->geometry();
    // QRect's right() is the last pixel inside. A table 800 wide from x 0 gives 799, and a panel
    // 200 wide is put at 799 - 200 - 8 = 591.
    panel->move(table.right() - panel->width() - 8, table.top() + 8);
    panel->show();
    panel->raise();
}

void CMainWindow::mRefreshLastTrick() {
    CLastTrickPanel* panel = CLastTrickPanel::GetExisting();
    // A hidden panel is left as it is, since OnShowLastTrick refreshes it before showing it.
    if (panel != nullptr && panel->isVisible()) panel->UpdateDisplay();
}

void CMainWindow::mLeaveStoredDeal() {
    // Its commentary, when it has one, is the stored deal's last word.
    if (!m_session->m_dealRecord.m_commentary.empty()) OnActionsDisplayComment();
    // The commentary has been closed by the time this timer is set, so the session does not end
    // under it.
    QTimer::singleShot(0, GetWindow(), [this] { AbortDeal(); });
}

void CMainWindow::OnActionsDisplayComment() {
    CCommentary commentary(GetWindow());
    commentary.SetReadOnly(true);
    // The record holds the text as Windows Latin-1 bytes, which must be converted for accented
    // letters to show correctly.
    commentary.SetCommentary(FromWindowsLatin1(m_session->m_dealRecord.m_commentary));
    commentary.WaitForCommand();
}
