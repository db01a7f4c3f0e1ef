// The texts of the running score: what the finished deal does to the score
// of the scoring method in use (shown in the deal-complete window before the
// deal is scored), and the entries above the line of a rubber. The engine's
// own score sheets do the scoring; these texts only show them.
#pragma once

#include <QString>

#include "engine/scoring/duplicate_score.h"
#include "engine/scoring/rubber_score.h"

class CTableSupervisor;

// One deal of the table entered into a copy of a sheet, as scoring will enter it.
CRubberScore uRubberAfterDeal(CTableSupervisor const& table);
CDuplicateScore uDuplicateAfterDeal(CTableSupervisor const& table);

// The score view of the deal-complete window by the supervisor's score type
// (rubber, duplicate; empty for the others); chicagoDeal (1-4) names the deal
// of a four-deal game, chicagoTitle its game ("Chicago Rubber", 0 none).
QString uScoreViewText(CTableSupervisor const& table, int chicagoDeal, int chicagoTitle);

// "Board 2 of 4".
QString uBoardOfText(int board, int boards);

// What an entry above the line of a rubber is: "1 Overtrick", "Slam bonus", ...
QString uAboveLineText(sAboveLineEntry const& entry);
