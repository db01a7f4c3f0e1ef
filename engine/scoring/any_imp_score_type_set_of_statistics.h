// The IMP statistics section (Butler and cross-IMPs, and the first part of
// the duplicate section): boards won, tied and lost and the IMPs of each.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "engine/scoring/statistics_section.h"
#include "engine/scoring/score_type_set_of_statistics.h"

class CAnyIMPScoreTypeSetOfStatistics : public CStatisticsSection<CAnyIMPScoreTypeSetOfStatistics> {
public:
    CScoreTypeSetOfStatistics m_basic;
    int32_t m_winBoards = 0;
    int32_t m_tieBoards = 0;
    int32_t m_lossBoards = 0;
    int32_t m_impsWon = 0;
    int32_t m_impsLost = 0;
    CContractAndResultSetOfStatistics m_winsByContract;
    CContractAndResultSetOfStatistics m_tiesByContract;
    CContractAndResultSetOfStatistics m_lossesByContract;
    CContractAndResultSetOfStatistics m_impsWonByContract;
    CContractAndResultSetOfStatistics m_impsLostByContract;

    bool operator==(const CAnyIMPScoreTypeSetOfStatistics&) const = default;

    bool mReadFromFileStream(std::istream& in);
    bool mWriteToFileStream(std::ostream& out) const;

private:
    friend class CStatisticsSection<CAnyIMPScoreTypeSetOfStatistics>;
    void mChange(sSingleDealStatistic const& record, bool add);
};
