// The signal a defender's own cards have given in one suit.
#pragma once

enum ePrimitiveSignal : int {
    NO_PRIMITIVE_SIGNAL = 0,      // no card of the suit has carried a signal yet
    LEAD_SIGNAL = 1,              // the defender has led the suit
    COUNT_SIGNAL = 2,             // followed with a count card (also when no signal fitted)
    ATTITUDE_SIGNAL = 3,          // followed with an attitude card
    THREE_SMALL_LEAD_SIGNAL = 4,  // led the suit from three cards below the jack, not ten-nine
};
