// For tests that run whole deals between four computers: a table on
// consecutive deal numbers from firstDeal, both partnerships playing the
// bidding system.
#pragma once

#include <memory>

#include "engine/supervisor/table_supervisor.h"

inline std::unique_ptr<CTableSupervisor> MakeComputerTable(eBiddingConventionCardValue system, long firstDeal)
{
    sDealSourceSpecification source(DS_CONSECUTIVE);
    source.m_firstDealNumber = firstDeal;
    CFixedLenVecPartnership2<sPairProfile> profiles;
    for (sPairProfile& profile : profiles) profile.m_conventionCard.mSet(BIDDING_SYSTEM, system, false);
    return std::make_unique<CTableSupervisor>(
        source, static_cast<eDealScoreType>(4), CFixedLenVecPlayer4<bool>(false, false, false, false), profiles,
        DEALER_FROM_DEAL_NUMBER, BEST_HAND_AS_DEALT, false, CFixedLenVecPlayer4<bool>(false, false, false, false),
        false, CTableSupervisor::m_unkeptStatistics);
}
