#include "orvell/analysis/analysis_windows.h"

#include "orvell/analysis/auction_interp_panel.h"
#include "orvell/analysis/double_dummy_panel.h"
#include "orvell/analysis/hand_eval_panel.h"
#include "orvell/analysis/par_analysis_thread.h"
#include "orvell/analysis/par_contract_window.h"
#include "orvell/shell/table_window.h"

namespace {

// A panel made (or found) over the game window; a new one is centred on it.
template <class Panel>
void OpenPanel(CTableWindow& gameWindow) {
    bool const fresh = Panel::GetExisting() == nullptr;
    Panel* panel = Panel::GetInstance(gameWindow.GetWindow());
    if (panel == nullptr) return;
    if (fresh) {
        panel->adjustSize();
        gameWindow.CenterPanel(panel);
    }
    panel->Select();
}

void OpenParContract(CTableWindow& gameWindow) { CParContractWindow::uOpen(gameWindow); }

// The par contract is of the deal it analysed: it goes at once (not later,
// as a close would have it), so that the next 'ParC' analyses the deal then on the table.
void CloseParContract() { delete CParContractWindow::GetExisting(); }

void OpenAuctionInterpretation(CTableWindow& gameWindow) { CAuctionInterpPanel::uOpen(gameWindow); }

}  // namespace

void uInstallAnalysisWindows() {
    uRegisterAllowedWindowCommand(AnalysisCommands::kParContract, &OpenParContract);
    uRegisterDealWindowCloser(&CloseParContract);
    uRegisterAllowedWindowCommand(AnalysisCommands::kDoubleDummy, &OpenPanel<CDoubleDummyPanel>);
    uRegisterAllowedWindowCommand(AnalysisCommands::kHandEvaluation, &OpenPanel<CHandEvalPanel>);
    uRegisterAllowedWindowCommand(AnalysisCommands::kAuctionInterpretation, &OpenAuctionInterpretation);
}
