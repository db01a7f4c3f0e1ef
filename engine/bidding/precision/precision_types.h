// The call-type codes that only the strong-club charts write and read:
// the asking-bid dialogue, the relays and the special positive responses.
#pragma once

#include "engine/bidding/core/type.h"

// The strong-club asking-bid dialogue. A raise of partner's positive
// response that asks for his top trump honours and length (PPos).
constexpr eType TYPE_GAMMA_TRUMP_ASK = static_cast<eType>(106);
// The answer to a trump ask, by steps (PTrAsk).
constexpr eType TYPE_GAMMA_TRUMP_RESPONSE = static_cast<eType>(107);
// A new suit after the answer to a trump ask, asking for control of it (PTrAsk).
constexpr eType TYPE_EPSILON_ASK = static_cast<eType>(108);
// The answer to a control ask, by steps (PTrAsk).
constexpr eType TYPE_EPSILON_RESPONSE = static_cast<eType>(109);
// A trump or control ask repeated in the same suit (PTrAsk).
constexpr eType TYPE_REPEATED_ASK = static_cast<eType>(110);
// The Precision opener's 2C relay over partner's 1NT positive, asking for
// the majors (P1C1NT; its answer is the chart's second turn).
constexpr eType TYPE_PRECISION_1NT_RELAY = static_cast<eType>(111);
// The Precision 2D relay: responder's artificial 2D over partner's 2C opening (or the double of
// the right-hand opponent's 2D overcall), 10 or more HCP, asking the opener to describe (P2C).
constexpr eType TYPE_PRECISION_2D_RELAY = static_cast<eType>(112);
// The 2NT shape relay over partner's Precision 2D opening: game forcing, asks for the exact
// pattern (P2D).
constexpr eType TYPE_PRECISION_SHAPE_RELAY = static_cast<eType>(113);
// The impossible negative 2NT: a positive 4-4-4-1 response to the
// strong 1C (PResp).
constexpr eType TYPE_IMPOSSIBLE_NEGATIVE_2NT = static_cast<eType>(114);
// The Orvell 3C over partner's natural 2NT positive to a Precision 1C:
// four-card suits asked for up the line (P1C2NT).
constexpr eType TYPE_ORVELL_3C = static_cast<eType>(116);
// An unusual positive response to a strong 1C: a 4-4-4-1 hand naming
// its singleton (PResp).
constexpr eType TYPE_UNUSUAL_POSITIVE = static_cast<eType>(117);
