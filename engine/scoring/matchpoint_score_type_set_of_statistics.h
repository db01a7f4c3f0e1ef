// The matchpoint statistics section: matchpoints won and possible, tops and bottoms.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "engine/scoring/statistics_section.h"
#include "engine/scoring/score_type_set_of_statistics.h"

// The base template takes this class as its argument and, being a friend, may reach the private
// mChange, which handles both adding and removing.
class CMatchpointScoreTypeSetOfStatistics : public CStatisticsSection<CMatchpointScoreTypeSetOfStatistics> {
public:
    CScoreTypeSetOfStatistics m_basic;
    int32_t m_matchpointsWon = 0;
    int32_t m_matchpointsPossible = 0;
    // A score of 0.
    int32_t m_bottoms = 0;
    // The highest possible score, when not 0.
    int32_t m_tops = 0;
    // The four tables split the totals above by contract; mChange hands each table the same amount
    // as its total.
    CContractAndResultSetOfStatistics m_matchpointsWonByContract;
    CContractAndResultSetOfStatistics m_matchpointsPossibleByContract;
    CContractAndResultSetOfStatistics m_bottomsByContract;
    CContractAndResultSetOfStatistics m_topsByContract;

    // Compares every counter and table, so a member added later takes part without further code.
    bool operator==(const CMatchpointScoreTypeSetOfStatistics&) const = default;

    bool mReadFromFileStream(std::istream& in);
    bool mWriteToFileStream(std::ostream& out) const;

private:
    friend class CStatisticsSection<CMatchpointScoreTypeSetOfStatistics>;
    void mChange(sSingleDealStatistic const& record, bool add);
};
