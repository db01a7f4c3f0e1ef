// The game window's commands that these windows carry out, joined to the
// table's command table: 'Copy' (the deal's number to the clipboard).
#pragma once

void uRegisterDealingCommands();
