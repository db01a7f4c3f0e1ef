// The game window's ways to a deal of the user's choosing: the deal-number
// panel (the deal source that asks for a number before each deal), the
// hand-entry dialog (the deal source of entered hands) and copying the
// deal's number to the clipboard.
#include "orvell/table/main_window.h"

#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>

#include "kit/preferences.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/base/preference_keys.h"
#include "orvell/dealing/deal_number_panel.h"
#include "orvell/dealing/enter_hand.h"
#include "orvell/dealing/new_deal_number_panel.h"

// Chooses how the next deal is made, by game mode first and, for plain bridge and the deal
// library, by deal source too. False means there is no deal to go on with. A bridge deal source
// that no branch names leaves dealt true and asks the person nothing.
bool CMainWindow::mDealOfTheDealSource() {
    COrvellState& s = *m_session;
    bool dealt = true;
    if (s.m_gameMode == GAME_MODE_CONVENTIONS_PRACTICE || s.m_gameMode == GAME_MODE_DEAL_GENERATOR ||
        (s.m_gameMode == GAME_MODE_PLAY_BRIDGE && s.m_guiDealSource == GUI_DEAL_SOURCE_DEAL_LIST)) {
        dealt = mDealOfFoundDeals();
    } else if (s.m_gameMode == GAME_MODE_DEAL_LIBRARY && s.m_guiDealSource == GUI_DEAL_SOURCE_GIVEN) {
        // It ends the session itself, or goes back to the library editor.
        return mLibraryDealOfTheDealSource();
    } else if (s.m_gameMode == GAME_MODE_TOURNAMENT || s.m_gameMode == GAME_MODE_CHALLENGES) {
        dealt = mDealOfTournamentOrChallenge();
    } else if (s.m_gameMode != GAME_MODE_PLAY_BRIDGE) {
        return true;
    } else if (s.m_guiDealSource == GUI_DEAL_SOURCE_ASK_NUMBER) {
        dealt = DoDealNumberPanel() == kCommandOK;
    } else if (s.m_guiDealSource == GUI_DEAL_SOURCE_GIVEN) {
        dealt = mEnterHands();
    }
    // AbortDeal also drops the table supervisor and sets the game mode to GAME_MODE_NONE, so after
    // false a caller must not go on with the table. The library branch returns earlier because it
    // does its own ending.
    if (!dealt) AbortDeal();
    return dealt;
}

tFourCharCode CMainWindow::DoDealNumberPanel() {
    COrvellState& s = *m_session;
    bool const newStyle = m_preferences->GetValueBoolean(QString::fromLatin1(kPrefUsingNewDealNumbersKey));
    std::unique_ptr<CDealNumberPanelBase> panel;
    if (newStyle) {
        panel.reset(CNewDealNumberPanel::Create(s, GetWindow()));
    } else {
        panel.reset(CDealNumberPanel::Create(s, GetWindow()));
    }
    // A panel that could not be made counts as a cancel, so the caller aborts the deal.
    if (!panel) return kCommandCancel;
    panel->SetAllVisibleHandler([this] { ToggleAllVisible(); });
    CFixedLenVecPlayer4<bool> const& shown = m_userShowsHand;
    panel->GetAllVisibleBox()->setChecked(shown[NORTH] && shown[EAST] && shown[SOUTH] && shown[WEST]);
    // This pointer only borrows the panel, which the unique_ptr owns. It is cleared after the
    // wait, before the panel is destroyed on return, so that it never dangles.
    m_dealNumberPanel = panel.get();
    panel->adjustSize();
    CenterPanel(panel.get());
    mShowTable(true);
    UpdateAllHands();
    tFourCharCode const ending = panel->WaitForCommand();
    UpdateAllHands();
    m_dealNumberPanel = nullptr;
    return ending == kCommandOK ? kCommandOK : kCommandCancel;
}

bool CMainWindow::mEnterHands() {
    COrvellState& s = *m_session;
    std::unique_ptr<CEnterHand> dialog(CEnterHand::Create(GetWindow()));
    if (!dialog) return false;
    dialog->adjustSize();
    dialog->CenterOn(GetWindow());
    if (dialog->WaitForCommand() != kCommandOK) return false;
    sCommand& command = s.m_command;
    command.m_deal = dialog->GetDeal();
    // The session's one command is reused from step to step, so both number fields are emptied
    // lest an earlier deal's number go along with the entered hands.
    command.m_dealNumber = 0;
    command.m_newDealNumber = CVectorOfDigits();
    command.m_player = dialog->GetDealer();
    // The vulnerability is a two-bit mask: 2 is North-South and 1 is East-West, so 3 sets both
    // flags and 0 neither.
    command.m_nsVulnerable = (dialog->GetVulnerability() & 2) != 0;
    command.m_ewVulnerable = (dialog->GetVulnerability() & 1) != 0;
    return mStepNow(CV_NEXT_DEAL_SPECIFIED);
}

// Used when the contract was set without an auction. It turns the table only if the person
// permanently holds the declarer's partner's seat and not the declarer's.
void CMainWindow::mTurnTableToSpecifiedDeclarer() {
    COrvellState& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    if (table == nullptr || table->m_contract == 0 || table->m_declarer < NORTH || table->m_declarer > WEST) return;
    ePlayer const declarer = table->m_declarer;
    ePlayer const partner = static_cast<ePlayer>((declarer + 2) & 3);
    // The table's rule has already given the person who holds the dummy the declarer's cards.
    if (!table->m_permanentHumanSeats[declarer] && table->m_permanentHumanSeats[partner] &&
        !m_preferences->GetValueBoolean(QString::fromLatin1(kPrefADoNotRotateHandsKey))) {
        // The rotation brings the declarer to South's place: South gives 0, and North, two seats
        // away, gives 2. Adding 4 keeps the difference from going negative before the mask.
        s.m_handRotation = (SOUTH - declarer + 4) & 3;
    }
}

void CMainWindow::OnActionsCopyNewDealNumber() {
    CTableSupervisor const* table = m_session->m_tableSupervisor.get();
    if (table == nullptr || mSessionInUse()) return;
    QApplication::clipboard()->setText(OrvellUtils::NewDealNumberToString(table->mGetNewDealNumber(), 0).ToQString());
}
