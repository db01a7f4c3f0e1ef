// What several Precision charts share.
#pragma once

#include "engine/bidding/core/interp_situation.h"

// The player's partnership plays Precision and partner's last call is the
// strong 1C opening (an opening bid, by its explanation).
inline bool PartnerOpenedPrecisionClub(CInterpSituation const& situation)
{
    return situation.m_numCalls >= 2 && situation.m_ourCard[BIDDING_SYSTEM] == PRECISION &&
           situation.m_callBack2 == ONE_CLUB && situation.m_typeBack2 == TYPE_OPENING_BID;
}
