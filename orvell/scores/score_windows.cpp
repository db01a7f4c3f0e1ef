/*
 * Hooks the score sheets and the score file loader into the game window through two registered
 * callbacks. The runner builds the sheet for the requested kind, waits on it and hands back the
 * command that ended the wait.
 */
#include "orvell/scores/score_windows.h"

#include <memory>

#include "orvell/analysis/par_contract_window.h"
#include "orvell/shell/score_sheets.h"
#include "orvell/shell/table_window.h"
#include "orvell/scores/load_score_file.h"
#include "orvell/scores/score_duplicate.h"
#include "orvell/scores/score_rubber.h"

namespace {

void LoadScoreFile(CTableWindow& gameWindow) { uLoadScoreFile(gameWindow); }

// A score sheet over the game window, shown until a command ends its wait.
tFourCharCode RunScoreSheet(eScoreSheet kind, CTableWindow& gameWindow) {
    COrvellState& session = gameWindow.GetSession();
    std::unique_ptr<CScoreSheet> sheet;
    if (kind == SCORE_SHEET_DUPLICATE) sheet.reset(CScoreDuplicate::Create(session, gameWindow.GetWindow()));
    if (kind == SCORE_SHEET_RUBBER) sheet.reset(CScoreRubber::Create(session, gameWindow.GetWindow()));
    // A kind without a sheet, or a failed Create, answers as the OK button would.
    if (!sheet) return kCommandOK;
    sheet->adjustSize();
    // Centring comes after adjustSize because it depends on the final size.
    gameWindow.CenterPanel(sheet.get());
    return sheet->WaitForCommand();
}

}  // namespace

void uInstallScoreWindows() {
    uRegisterAllowedWindowCommand(ScoreCommands::kLoadScore, &LoadScoreFile);
    uSetScoreSheetRunner(&RunScoreSheet);
}
