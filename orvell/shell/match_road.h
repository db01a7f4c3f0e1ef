// A bridge match's road at the game window. The match windows live in a
// folder of their own, which hands the window their road where the program
// is put together; without one a match has no road, and its board is left
// as the table stands.
#pragma once

#include <functional>

#include "kit/four_char_code.h"

class CTableWindow;

// The window's events of a match: 'StDl' (a board is to start: true when it
// is dealt and ready for its auction), 'ScDl' (the board was just scored)
// 'MShS' (the score after a board, and what follows it) and 'Deal' (the
// person asked for the next deal: true when the match took it).
using tMatchRoad = std::function<bool(CTableWindow& window, tFourCharCode event)>;
void uSetMatchRoad(tMatchRoad road);
bool uRunMatchRoad(CTableWindow& window, tFourCharCode event);
