#include "orvell/analysis/analysis_windows.h"

#include <memory>

#include "orvell/analysis/auction_interp_panel.h"
#include "orvell/analysis/double_dummy_panel.h"
#include "orvell/analysis/hand_eval_panel.h"
#include "orvell/analysis/load_score_file.h"
#include "orvell/analysis/match_flow.h"
#include "orvell/analysis/par_contract_window.h"
#include "orvell/analysis/score_duplicate.h"
#include "orvell/analysis/score_rubber.h"
#include "orvell/table/main_window.h"
#include "orvell/table/score_sheets.h"
#include "orvell/table/table_command_rules.h"

namespace {

// A panel made (or found) over the game window; a new one is centred on it.
template <class Panel>
void OpenPanel(CMainWindow& gameWindow) {
    bool const fresh = Panel::GetExisting() == nullptr;
    Panel* panel = Panel::GetInstance(gameWindow.GetWindow());
    if (panel == nullptr) return;
    if (fresh) {
        panel->adjustSize();
        gameWindow.CenterPanel(panel);
    }
    panel->Select();
}

// The command's window, where the table's rule for the command allows it.
template <void (*Open)(CMainWindow&)>
void Register(tFourCharCode code) {
    uRegisterWindowCommand(code, [code](CMainWindow& gameWindow) {
        if (uCommandEnabled(code, gameWindow.mTableFacts())) Open(gameWindow);
        return kCommandHandled;
    });
}

void OpenParContract(CMainWindow& gameWindow) { CParContractWindow::uOpen(gameWindow); }

void OpenAuctionInterpretation(CMainWindow& gameWindow) { CAuctionInterpPanel::uOpen(gameWindow); }

void LoadScoreFile(CMainWindow& gameWindow) { uLoadScoreFile(gameWindow); }

// A score sheet over the game window, shown until a command ends its wait.
tFourCharCode RunScoreSheet(eScoreSheet kind, CMainWindow& gameWindow) {
    COrvellState& session = gameWindow.GetSession();
    std::unique_ptr<CScoreSheet> sheet;
    if (kind == SCORE_SHEET_DUPLICATE) sheet.reset(CScoreDuplicate::Create(session, gameWindow.GetWindow()));
    if (kind == SCORE_SHEET_RUBBER) sheet.reset(CScoreRubber::Create(session, gameWindow.GetWindow()));
    if (!sheet) return kCommandOK;
    sheet->adjustSize();
    gameWindow.CenterPanel(sheet.get());
    return sheet->WaitForCommand();
}

}  // namespace

void uInstallAnalysisWindows() {
    Register<&OpenParContract>(AnalysisCommands::kParContract);
    Register<&OpenPanel<CDoubleDummyPanel>>(AnalysisCommands::kDoubleDummy);
    Register<&OpenPanel<CHandEvalPanel>>(AnalysisCommands::kHandEvaluation);
    Register<&LoadScoreFile>(AnalysisCommands::kLoadScore);
    Register<&OpenAuctionInterpretation>(AnalysisCommands::kAuctionInterpretation);
    uSetScoreSheetRunner(&RunScoreSheet);
    uInstallMatchWindows();
}
