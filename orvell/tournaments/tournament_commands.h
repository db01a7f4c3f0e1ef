// The game window's commands that the tournament and challenge windows carry
// out, joined to the table's command table: 'CTrn' (a tournament) and 'LCha'
// (the challenges).
#pragma once

void uRegisterTournamentCommands();
