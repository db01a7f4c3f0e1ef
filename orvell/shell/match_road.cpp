/*
 * Holds one replaceable callback for a match's events and answers false while none is set.
 */
#include "orvell/shell/match_road.h"

namespace {
tMatchRoad& Road() {
    static tMatchRoad road;
    return road;
}
}  // namespace

void uSetMatchRoad(tMatchRoad road) { Road() = std::move(road); }

bool uRunMatchRoad(CTableWindow& window, tFourCharCode event) { return Road() ? Road()(window, event) : false; }
