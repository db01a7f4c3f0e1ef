// The call-type codes that only the responses to two-level openings write:
// the answers to Multi, to the La Majeure and Benjamin twos and to a strong 2C.
#pragma once

#include "engine/bidding/core/type.h"

// A response to partner's Acol Multi 2D: the weak 2H, the 2S that shows
// hearts, the forcing 2NT, the 4C and 4D with both majors (RespSuit).
constexpr eType TYPE_MULTI_RESPONSE = static_cast<eType>(70);
// An ace-showing response to partner's La Majeure 2C or Benjamin 2D (RespSuit).
constexpr eType TYPE_ACE_SHOWING = static_cast<eType>(79);
// The double-negative 2H over partner's strong 2C: at most 3 HCP (RespSuit).
constexpr eType TYPE_DOUBLE_NEGATIVE = static_cast<eType>(120);
// A step response to partner's strong 2C: HCP by steps (RespSuit).
constexpr eType TYPE_STEP_RESPONSE = static_cast<eType>(155);
// A control response to partner's strong 2C: aces and kings (RespSuit).
constexpr eType TYPE_CONTROL_RESPONSE = static_cast<eType>(156);
