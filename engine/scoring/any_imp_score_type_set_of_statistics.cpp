/*
 * Keeps win, tie and loss counts and IMP sums for a set of deals, in total and by contract, on top
 * of the basic statistics in m_basic. mChange updates them all from one record, and the stream
 * methods save and restore them in one fixed order.
 */
#include "engine/scoring/any_imp_score_type_set_of_statistics.h"

#include "engine/scoring/statistics_counters.h"

using namespace orvell_statistics;

// With add false the same record is taken out again, so it must carry the score it was added with.
void CAnyIMPScoreTypeSetOfStatistics::mChange(sSingleDealStatistic const& record, bool add)
{
    m_basic.mChangeDealStatistic(record, add);
    CountBySign(record.m_score, add ? 1 : -1, m_winBoards, m_lossBoards, m_tieBoards, m_impsWon, m_impsLost);
    const int32_t score = record.m_score;
    if (score > 0) {
        CScoreTypeSetOfStatistics::mChangeByContract(m_winsByContract, record, 1, add);
        CScoreTypeSetOfStatistics::mChangeByContract(m_impsWonByContract, record, score, add);
    } else if (score < 0) {
        // A score of -5 counts one board here and passes Negate(-5) to the table of lost IMPs.
        CScoreTypeSetOfStatistics::mChangeByContract(m_lossesByContract, record, 1, add);
        CScoreTypeSetOfStatistics::mChangeByContract(m_impsLostByContract, record, Negate(score), add);
    } else {
        CScoreTypeSetOfStatistics::mChangeByContract(m_tiesByContract, record, 1, add);
    }
}

bool CAnyIMPScoreTypeSetOfStatistics::mWriteToFileStream(std::ostream& out) const
{
    if (!m_basic.mWriteToFileStream(out)) return false;
    WriteRow(out, {m_winBoards, m_tieBoards, m_lossBoards, m_impsWon, m_impsLost});
    for (const auto* table :
         {&m_winsByContract, &m_tiesByContract, &m_lossesByContract, &m_impsWonByContract, &m_impsLostByContract})
        table->mWriteToFileStream(out);
    return CanWrite(out);
}

// Must follow the writer's order exactly. Values go straight into the members, so a failed read
// can leave some already changed.
bool CAnyIMPScoreTypeSetOfStatistics::mReadFromFileStream(std::istream& in)
{
    if (!m_basic.mReadFromFileStream(in)) return false;
    ReadValues(in, {&m_winBoards, &m_tieBoards, &m_lossBoards, &m_impsWon, &m_impsLost});
    for (auto* table : {&m_winsByContract, &m_tiesByContract, &m_lossesByContract, &m_impsWonByContract,
                        &m_impsLostByContract})
        table->mReadFromFileStream(in);
    return CanRead(in);
}
