/*
 * Keeps the statistics shared by all scoring types: deals by the sign of the raw score, hand
 * values for each of four positions, and three tables by contract and result. mChange applies one
 * record with a plus or minus sign, so a deal can be taken out again. Saving and loading go
 * through the same fields in the same order, which is what keeps a saved section readable.
 */
#include "engine/scoring/score_type_set_of_statistics.h"

#include "engine/model/calls.h"
#include "engine/scoring/statistics_counters.h"

using namespace orvell_statistics;

// Contract 0, a passed-out deal, is accepted. The exception is a plain string literal, so a
// handler has to catch const char*.
void CScoreTypeSetOfStatistics::mCheckContract(int const& contract)
{
    if (contract != 0 && !mIsBid(contract)) throw "BID_STRAIN";
}

int32_t CScoreTypeSetOfStatistics::mJointHighCardPoints(sSingleDealStatistic const& record)
{
    return Sum(record.m_aHighCardPoints[SELF], record.m_aHighCardPoints[PARTNER]);
}

// The record supplies the place in the table and the caller supplies the amount, so one table can
// count deals while another adds up points. Other sections use it for their own tables.
void CScoreTypeSetOfStatistics::mChangeByContract(CContractAndResultSetOfStatistics& table,
                                                  sSingleDealStatistic const& record, int32_t value, bool add)
{
    table.mChangeDealStatistic(record.m_contract, record.m_doubling, record.m_declarerPosition, record.m_tricks,
                               value, add);
}

void CScoreTypeSetOfStatistics::mChange(sSingleDealStatistic const& record, bool add)
{
    // Comes before the first change, so a bad contract leaves every counter as it was.
    mCheckContract(record.m_contract);
    const int32_t sign = add ? 1 : -1;
    Change(m_deals, sign, 1);
    CountBySign(record.m_rawScore, sign, m_plusDeals, m_minusDeals, m_zeroDeals, m_totalPlus, m_totalMinus);
    for (int position = 0; position < 4; ++position) {
        Change(m_aHighCardPoints[position], sign, record.m_aHighCardPoints[position]);
        Change(m_aVoids[position], sign, record.m_aVoids[position]);
        Change(m_aSingletons[position], sign, record.m_aSingletons[position]);
        Change(m_aLongSuits[position], sign, record.m_aLongSuits[position]);
    }
    // An amount of 1 makes this table a count of deals; the next two add up points under the same
    // keys.
    mChangeByContract(m_dealsByContract, record, 1, add);
    mChangeByContract(m_jointHighCardPoints, record, mJointHighCardPoints(record), add);
    mChangeByContract(m_rawScores, record, record.m_rawScore, add);
}

bool CScoreTypeSetOfStatistics::mWriteToFileStream(std::ostream& out) const
{
    if (!CanWrite(out)) return false;
    WriteRow(out, {m_deals, m_plusDeals, m_minusDeals, m_zeroDeals, m_totalPlus, m_totalMinus});
    for (const auto* values : {&m_aHighCardPoints, &m_aVoids, &m_aSingletons, &m_aLongSuits}) WriteValues(out, *values);
    EndRow(out);
    for (const auto* table : {&m_dealsByContract, &m_jointHighCardPoints, &m_rawScores}) table->mWriteToFileStream(out);
    // The results of the single tables are not used; a failure in any of them has to show in the
    // stream's state here.
    return CanWrite(out);
}

bool CScoreTypeSetOfStatistics::mReadFromFileStream(std::istream& in)
{
    if (!CanRead(in)) return false;
    // Values are read straight into the members, with no copy to go back to when a later part
    // fails.
    ReadValues(in, {&m_deals, &m_plusDeals, &m_minusDeals, &m_zeroDeals, &m_totalPlus, &m_totalMinus});
    for (auto* values : {&m_aHighCardPoints, &m_aVoids, &m_aSingletons, &m_aLongSuits}) ReadValues(in, *values);
    for (auto* table : {&m_dealsByContract, &m_jointHighCardPoints, &m_rawScores}) table->mReadFromFileStream(in);
    return CanRead(in);
}
