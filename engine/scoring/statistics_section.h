// The add/delete pair every statistics section offers: both run the
// section's one mChange, so a deletion takes away exactly what the addition added.
#pragma once

#include "engine/scoring/single_deal_statistic.h"

template <typename Section>
class CStatisticsSection {
public:
    void mAddDealStatistic(sSingleDealStatistic const& record) { mChangeDealStatistic(record, true); }
    void mDeleteDealStatistic(sSingleDealStatistic const& record) { mChangeDealStatistic(record, false); }
    void mChangeDealStatistic(sSingleDealStatistic const& record, bool add)
    {
        static_cast<Section*>(this)->mChange(record, add);
    }

    bool operator==(const CStatisticsSection&) const = default;
};
