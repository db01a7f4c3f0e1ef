// The declaring side's plan for one suit: what a lead asks of the leader's
// partner, who plays third to the same trick.
#pragma once

enum eTactic : int {
    TACTIC_NONE = 0,               // no plan: the default third-hand rules decide
    TACTIC_PLAY_LOW = 1,           // third hand plays its lowest card
    TACTIC_WIN_CHEAPLY = 2,        // third hand wins as cheaply as it can
    TACTIC_PLAY_HIGH = 3,          // third hand plays its highest card
    TACTIC_FINESSE = 4,            // third hand finesses
    TACTIC_RUFF_LOW = 5,           // third hand, void, ruffs low
    TACTIC_FINESSE_AND_WASTE = 6,  // third hand finesses even over partner's winning card
    TACTIC_CLAIM = 7,              // the card starts a claim of every remaining trick; it is never searched
};
