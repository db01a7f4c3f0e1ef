// The analysis panels as the game window opens them: 'ParC' the par
// contract (with its processing sheet), 'DblD' the double-dummy panel and
// 'Eval' the hand-evaluation panel, each over the game window and selected;
// and 'AInt' the auction interpretation beside the bidding panel.
#pragma once

#include "kit/four_char_code.h"

namespace AnalysisCommands {
inline constexpr tFourCharCode kParContract = FourCharCode("ParC");
inline constexpr tFourCharCode kDoubleDummy = FourCharCode("DblD");
inline constexpr tFourCharCode kHandEvaluation = FourCharCode("Eval");
inline constexpr tFourCharCode kAuctionInterpretation = FourCharCode("AInt");
}  // namespace AnalysisCommands

// Registers the windows with the game window (the par contract also closes
// with the table's per-deal reset); the program does it once, before its first window.
void uInstallAnalysisWindows();
