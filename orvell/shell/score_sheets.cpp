/*
 * Holds one runner for the whole program; while it is empty, uRunScoreSheet answers kCommandOK
 * without showing a sheet.
 */
#include "orvell/shell/score_sheets.h"

#include "kit/window_controller.h"

namespace {
tScoreSheetRunner& Runner() {
    static tScoreSheetRunner runner;
    return runner;
}
}  // namespace

void uSetScoreSheetRunner(tScoreSheetRunner runner) { Runner() = std::move(runner); }

tFourCharCode uRunScoreSheet(eScoreSheet sheet, CTableWindow& window) {
    return Runner() ? Runner()(sheet, window) : kCommandOK;
}
