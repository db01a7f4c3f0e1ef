// The duplicate statistics section: the IMP section of the first table plus
// the second table's raw scores and contracts.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "engine/scoring/statistics_section.h"
#include "engine/scoring/any_imp_score_type_set_of_statistics.h"

class CDuplicateScoreTypeSetOfStatistics : public CStatisticsSection<CDuplicateScoreTypeSetOfStatistics> {
public:
    CAnyIMPScoreTypeSetOfStatistics m_imp;
    // By the sign of the second table's raw score.
    int32_t m_secondPlusDeals = 0;
    int32_t m_secondMinusDeals = 0;
    int32_t m_secondZeroDeals = 0;
    int32_t m_secondTotalPlus = 0;
    int32_t m_secondTotalMinus = 0;
    // By the second table's contract fields.
    CContractAndResultSetOfStatistics m_secondDealsByContract;
    CContractAndResultSetOfStatistics m_secondJointHighCardPoints;
    CContractAndResultSetOfStatistics m_secondRawScores;

    bool operator==(const CDuplicateScoreTypeSetOfStatistics&) const = default;

    bool mReadFromFileStream(std::istream& in);
    bool mWriteToFileStream(std::ostream& out) const;

private:
    friend class CStatisticsSection<CDuplicateScoreTypeSetOfStatistics>;
    void mChange(sSingleDealStatistic const& record, bool add);
};
