// The game window's commands that the practice, generator and library
// windows carry out, joined to the table's command table: 'LCon'
// (convention practice), 'DGen' (the deal generator), 'DLib' (the deal
// library) and 'PplS' (back to the library editor).
#pragma once

void uRegisterPracticeCommands();
