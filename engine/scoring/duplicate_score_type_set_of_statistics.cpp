/*
 * Keeps statistics for deals with two results: m_imp handles the record's first result, and the
 * members here add the second one's score totals and three tables by contract. Adding and removing
 * a deal share one path, and the text form puts the m_imp part first.
 */
#include "engine/scoring/duplicate_score_type_set_of_statistics.h"

#include "engine/scoring/statistics_counters.h"

using namespace orvell_statistics;

void CDuplicateScoreTypeSetOfStatistics::mChange(sSingleDealStatistic const& record, bool add)
{
    // Both contracts are checked before anything changes.
    CScoreTypeSetOfStatistics::mCheckContract(record.m_contract);
    // Checked up front because m_imp changes next, and a refusal after that would leave the two
    // results out of step.
    CScoreTypeSetOfStatistics::mCheckContract(record.m_secondContract);
    m_imp.mChangeDealStatistic(record, add);
    // The step of -1 takes a deal out again through the same sign-based choice of counter.
    CountBySign(record.m_secondRawScore, add ? 1 : -1, m_secondPlusDeals, m_secondMinusDeals, m_secondZeroDeals,
                m_secondTotalPlus, m_secondTotalMinus);
    // Paired by index with the tables below: the constant 1 makes the first table a count of
    // deals, while the others sum points and scores.
    const int32_t values[] = {1, CScoreTypeSetOfStatistics::mJointHighCardPoints(record), record.m_secondRawScore};
    CContractAndResultSetOfStatistics* const tables[] = {&m_secondDealsByContract, &m_secondJointHighCardPoints,
                                                         &m_secondRawScores};
    for (int i = 0; i < 3; ++i)
        tables[i]->mChangeDealStatistic(record.m_secondContract, record.m_secondDoubling,
                                        record.m_secondDeclarerPosition, record.m_secondTricks, values[i], add);
}

bool CDuplicateScoreTypeSetOfStatistics::mWriteToFileStream(std::ostream& out) const
{
    if (!m_imp.mWriteToFileStream(out)) return false;
    WriteRow(out, {m_secondPlusDeals, m_secondMinusDeals, m_secondZeroDeals, m_secondTotalPlus, m_secondTotalMinus});
    for (const auto* table : {&m_secondDealsByContract, &m_secondJointHighCardPoints, &m_secondRawScores})
        table->mWriteToFileStream(out);
    return CanWrite(out);
}

bool CDuplicateScoreTypeSetOfStatistics::mReadFromFileStream(std::istream& in)
{
    if (!m_imp.mReadFromFileStream(in)) return false;
    // Must follow the order of WriteRow above, since the values carry no names.
    ReadValues(in, {&m_secondPlusDeals, &m_secondMinusDeals, &m_secondZeroDeals, &m_secondTotalPlus,
                    &m_secondTotalMinus});
    for (auto* table : {&m_secondDealsByContract, &m_secondJointHighCardPoints, &m_secondRawScores})
        table->mReadFromFileStream(in);
    return CanRead(in);
}
