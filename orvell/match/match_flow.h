// Bridge matches at the game window: starting one (new, or a saved one
// continued), dealing each board by its number, storing each scored board,
// the score after it, and the end of the match with its next step: another
// person plays the boards, or the computer does (at the table, or all at
// once on a worker behind a progress sheet that can be cancelled).
#pragma once

#include "orvell/match/match_batch_replay.h"

class CTableWindow;

// The 'CMat' command and the match's road at the table; the program does it once.
void uInstallMatchWindows();

// 'CMat': the match options, then the first board. kCommandHandled.
int uStartMatch(CTableWindow& window);
// The computer plays the boards left to it all at once; false (said) when
// it stopped before the last, the computer's replay then taken back.
bool uMatchBatchReplay(CTableWindow& window, int maxStepsPerBoard = CMatchBatchReplay::kMaxStepsPerBoard);
