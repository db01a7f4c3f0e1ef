// The score windows as the game window opens them: the score sheets the
// table shows after each scored deal and on 'DsSc', and the opening screen's
// load-score command 'LScr'.
#pragma once

#include "kit/four_char_code.h"

namespace ScoreCommands {
inline constexpr tFourCharCode kLoadScore = FourCharCode("LScr");
}  // namespace ScoreCommands

// Registers the windows with the game window; the program does it once,
// before its first window.
void uInstallScoreWindows();
