/*
 * Maps two command codes to handlers of the main window; each lambda passes its handler's result
 * back unchanged.
 */
#include "orvell/analysis/tournament_commands.h"

#include "orvell/table/main_window.h"
#include "orvell/table/table_command_rules.h"

void uRegisterTournamentCommands() {
    uRegisterWindowCommand(FourCharCode("CTrn"), [](CMainWindow& window) { return window.OnButtonTournament(); });
    uRegisterWindowCommand(FourCharCode("LCha"), [](CMainWindow& window) { return window.OnButtonChallenges(); });
}
