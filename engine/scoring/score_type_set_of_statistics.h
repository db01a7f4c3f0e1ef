// The basic statistics section: deal counts, score sums, hand features and
// the by-contract tables of deal counts, joint high-card points and raw scores.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "engine/model/fixed_len_vec.h"
#include "engine/scoring/contract_and_result_set_of_statistics.h"
#include "engine/scoring/single_deal_statistic.h"
#include "engine/scoring/statistics_section.h"

class CScoreTypeSetOfStatistics : public CStatisticsSection<CScoreTypeSetOfStatistics> {
public:
    int32_t m_deals = 0;
    // By the sign of the raw score.
    int32_t m_plusDeals = 0;
    int32_t m_minusDeals = 0;
    int32_t m_zeroDeals = 0;
    int32_t m_totalPlus = 0;
    int32_t m_totalMinus = 0;
    CFixedLenVecRelativePosition4<int32_t> m_aHighCardPoints;
    CFixedLenVecRelativePosition4<int32_t> m_aVoids;
    CFixedLenVecRelativePosition4<int32_t> m_aSingletons;
    CFixedLenVecRelativePosition4<int32_t> m_aLongSuits;
    CContractAndResultSetOfStatistics m_dealsByContract;
    CContractAndResultSetOfStatistics m_jointHighCardPoints;
    CContractAndResultSetOfStatistics m_rawScores;

    bool operator==(const CScoreTypeSetOfStatistics&) const = default;

    bool mReadFromFileStream(std::istream& in);
    bool mWriteToFileStream(std::ostream& out) const;

    // Adds (or with add false takes away) a value to a by-contract table
    // under the record's first-table contract fields.
    static void mChangeByContract(CContractAndResultSetOfStatistics& table, sSingleDealStatistic const& record,
                                  int32_t value, bool add);
    // Throws "BID_STRAIN" when the record's contract is neither 0 nor a bid,
    // so that a bad record is refused before any counter changes.
    static void mCheckContract(int const& contract);
    // The player's plus the partner's high-card points.
    static int32_t mJointHighCardPoints(sSingleDealStatistic const& record);

private:
    friend class CStatisticsSection<CScoreTypeSetOfStatistics>;
    void mChange(sSingleDealStatistic const& record, bool add);
};
