// The rubber statistics section: the basic section plus the sheet's points,
// games and rubbers won and lost by their game counts.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "engine/scoring/statistics_section.h"
#include "engine/scoring/score_type_set_of_statistics.h"

class CRubberScoreTypeSetOfStatistics : public CStatisticsSection<CRubberScoreTypeSetOfStatistics> {
public:
    CScoreTypeSetOfStatistics m_basic;
    // By the sign of the deal's sheet points.
    int32_t m_plusScoreDeals = 0;
    int32_t m_minusScoreDeals = 0;
    int32_t m_zeroScoreDeals = 0;
    int32_t m_totalPlusScore = 0;
    int32_t m_totalMinusScore = 0;
    int32_t m_gamesWon = 0;
    int32_t m_gamesLost = 0;
    int32_t m_rubbersWon = 0;
    int32_t m_rubbersLost = 0;
    // Rubbers by the games of the winner and the loser.
    int32_t m_won2to0 = 0;
    int32_t m_won2to1 = 0;
    int32_t m_won1to2 = 0;
    int32_t m_won0to2 = 0;
    int32_t m_lost2to0 = 0;
    int32_t m_lost2to1 = 0;
    int32_t m_lost1to2 = 0;
    int32_t m_lost0to2 = 0;
    CContractAndResultSetOfStatistics m_scoresByContract;

    bool operator==(const CRubberScoreTypeSetOfStatistics&) const = default;

    bool mReadFromFileStream(std::istream& in);
    bool mWriteToFileStream(std::ostream& out) const;

private:
    friend class CStatisticsSection<CRubberScoreTypeSetOfStatistics>;
    void mChange(sSingleDealStatistic const& record, bool add);
};
