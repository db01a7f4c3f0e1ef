// The score sheets the table shows after a deal is scored and on 'DsSc': the
// duplicate sheet (OK goes on to the replay at the other table when one is
// due, Skip Replay 'Deal' leaves it out) and the rubber sheet (OK). They are
// windows of their own folder, which hands the table the road to them where
// the program is put together; without one no sheet shows, and the deal goes
// on as after OK.
#pragma once

#include <functional>

#include "kit/four_char_code.h"
#include "orvell/shell/deal_road_rules.h"

class CTableWindow;

// Shows the sheet modally over the window; the command that ended it.
using tScoreSheetRunner = std::function<tFourCharCode(eScoreSheet sheet, CTableWindow& window)>;
void uSetScoreSheetRunner(tScoreSheetRunner runner);
tFourCharCode uRunScoreSheet(eScoreSheet sheet, CTableWindow& window);
