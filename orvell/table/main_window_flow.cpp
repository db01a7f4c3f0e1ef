// The game window's deal flow and game modes: the road of a deal from its
// start through the auction and the play to the score, the workers that
// think for the computer, and leaving a game.
#include "orvell/table/main_window.h"

#include <QApplication>

#include "kit/preferences.h"
#include "orvell/app/orvell_state.h"
#include "orvell/app/preference_keys.h"
#include "orvell/app/start_view.h"
#include "orvell/table/click_view.h"

void CMainWindow::OnStartDeal() {}
void CMainWindow::mStartPlay() { mFinishWaitingForClick(); }
void CMainWindow::OnEndOfPlay() {}
void CMainWindow::OnScoreDeal() {}
void CMainWindow::OnReplayDeal() {}
void CMainWindow::mMatchShowScore() {}
void CMainWindow::OnThreadDone() {}
void CMainWindow::DoAuctionOver() {}
void CMainWindow::mKillPlayTimer() {}
void CMainWindow::DoRequestStopThinking(bool) {}
bool CMainWindow::IsCalculatingCall() const { return false; }

bool CMainWindow::IsShowingSheet() const {
    QWidget* const modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != GetWindow() && modal->parentWidget() == GetWindow();
}

void CMainWindow::AbortDeal() {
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
    // The table's own commands are consumed here; anything else goes on to the application.
    return uFindCommandRule(code) != nullptr && code != FourCharCode("clos") && code != FourCharCode("quit")
               ? kCommandHandled
               : kEventNotHandled;
}
