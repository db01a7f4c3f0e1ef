/*
 * Joins two command codes to the table's command table, each handler forwarding to the window it
 * is given.
 */
#include "orvell/tournaments/tournament_commands.h"

#include "orvell/shell/table_window.h"
#include "orvell/shell/table_command_rules.h"

void uRegisterTournamentCommands() {
    uRegisterWindowCommand(FourCharCode("CTrn"), [](CTableWindow& window) { return window.OnButtonTournament(); });
    uRegisterWindowCommand(FourCharCode("LCha"), [](CTableWindow& window) { return window.OnButtonChallenges(); });
}
