/*
 * Keeps matchpoint totals by adding or taking away one deal at a time, and moves them to and from
 * text. One routine serves both directions through a sign, so the two cannot drift apart. Writing
 * and reading visit the same fields in the same order, and a change to one needs the same change
 * in the other.
 */
#include "engine/scoring/matchpoint_score_type_set_of_statistics.h"

#include "engine/scoring/statistics_counters.h"

using namespace orvell_statistics;

void CMatchpointScoreTypeSetOfStatistics::mChange(sSingleDealStatistic const& record, bool add)
{
    m_basic.mChangeDealStatistic(record, add);
    const int32_t sign = add ? 1 : -1;
    Change(m_matchpointsWon, sign, record.m_score);
    Change(m_matchpointsPossible, sign, record.m_maxScore);
    CScoreTypeSetOfStatistics::mChangeByContract(m_matchpointsWonByContract, record, record.m_score, add);
    CScoreTypeSetOfStatistics::mChangeByContract(m_matchpointsPossibleByContract, record, record.m_maxScore, add);
    // Zero is tested first, so 0 out of 0 is a bottom and not a top. With a maximum of 12, a score
    // of 12 is a top and 5 is neither.
    if (record.m_score == 0) {
        Change(m_bottoms, sign, 1);
        CScoreTypeSetOfStatistics::mChangeByContract(m_bottomsByContract, record, 1, add);
    } else if (record.m_score == record.m_maxScore) {
        Change(m_tops, sign, 1);
        CScoreTypeSetOfStatistics::mChangeByContract(m_topsByContract, record, 1, add);
    }
}

bool CMatchpointScoreTypeSetOfStatistics::mWriteToFileStream(std::ostream& out) const
{
    if (!m_basic.mWriteToFileStream(out)) return false;
    WriteRow(out, {m_matchpointsWon, m_matchpointsPossible, m_bottoms, m_tops});
    for (const auto* table : {&m_matchpointsWonByContract, &m_matchpointsPossibleByContract, &m_bottomsByContract,
                              &m_topsByContract})
        table->mWriteToFileStream(out);
    return CanWrite(out);
}

bool CMatchpointScoreTypeSetOfStatistics::mReadFromFileStream(std::istream& in)
{
    if (!m_basic.mReadFromFileStream(in)) return false;
    // Fills the members directly, so a failed read can leave them partly changed;
    // CMasterStatistics reads into a separate object for this reason.
    ReadValues(in, {&m_matchpointsWon, &m_matchpointsPossible, &m_bottoms, &m_tops});
    for (auto* table : {&m_matchpointsWonByContract, &m_matchpointsPossibleByContract, &m_bottomsByContract,
                        &m_topsByContract})
        table->mReadFromFileStream(in);
    return CanRead(in);
}
