// The game window's commands that the practice, generator and library
// windows carry out, joined to the table's command table: 'LCon'
// (convention practice) and 'DGen' (the deal generator).
#pragma once

void uRegisterPracticeCommands();
