#include "orvell/analysis/analysis_windows.h"

#include "orvell/analysis/double_dummy_panel.h"
#include "orvell/analysis/hand_eval_panel.h"
#include "orvell/analysis/par_contract_window.h"
#include "orvell/table/main_window.h"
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

}  // namespace

void uInstallAnalysisWindows() {
    Register<&OpenParContract>(AnalysisCommands::kParContract);
    Register<&OpenPanel<CDoubleDummyPanel>>(AnalysisCommands::kDoubleDummy);
    Register<&OpenPanel<CHandEvalPanel>>(AnalysisCommands::kHandEvaluation);
}
