/*
 * Sends each deal record to the all-deals section and to the section that matches its score type,
 * and stores the sections together as one text. Adding and deleting run through the same mChange
 * and differ only in the flag. Reading visits the sections in the order in which writing put them,
 * so the two lists must change together.
 */
#include "engine/scoring/set_of_statistics.h"

#include "engine/scoring/statistics_counters.h"

void CSetOfStatistics::mCheckRecord(sSingleDealStatistic const& record)
{
    CScoreTypeSetOfStatistics::mCheckContract(record.m_contract);
    if (record.m_scoreType == DUPLICATE_SCORING) CScoreTypeSetOfStatistics::mCheckContract(record.m_secondContract);
}

void CSetOfStatistics::mChange(sSingleDealStatistic const& record, bool add)
{
    // Must run before the first section changes: a throw after m_all was updated would leave the
    // set half changed.
    mCheckRecord(record);
    m_all.mChangeDealStatistic(record, add);
    switch (record.m_scoreType) {
    case RUBBER_SCORING:
        m_rubber.mChangeDealStatistic(record, add);
        break;
    case DUPLICATE_SCORING:
        m_duplicate.mChangeDealStatistic(record, add);
        break;
    case MATCHPOINT_SCORING:
        m_matchpoint.mChangeDealStatistic(record, add);
        break;
    case RAW_SCORING:
        m_raw.mChangeDealStatistic(record, add);
        break;
    case BUTLER_IMP_SCORING:
        m_butlerImp.mChangeDealStatistic(record, add);
        break;
    case CROSS_IMP_SCORING:
        m_crossImp.mChangeDealStatistic(record, add);
        break;
    // A NO_SCORING record has no section of its own and counts in m_all alone.
    default:
        break;
    }
}

bool CSetOfStatistics::mWriteToFileStream(std::ostream& out) const
{
    if (!orvell_statistics::CanWrite(out)) return false;
    m_all.mWriteToFileStream(out);
    m_rubber.mWriteToFileStream(out);
    m_duplicate.mWriteToFileStream(out);
    m_matchpoint.mWriteToFileStream(out);
    m_raw.mWriteToFileStream(out);
    m_butlerImp.mWriteToFileStream(out);
    m_crossImp.mWriteToFileStream(out);
    return orvell_statistics::CanWrite(out);
}

bool CSetOfStatistics::mReadFromFileStream(std::istream& in)
{
    if (!orvell_statistics::CanRead(in)) return false;
    m_all.mReadFromFileStream(in);
    m_rubber.mReadFromFileStream(in);
    m_duplicate.mReadFromFileStream(in);
    m_matchpoint.mReadFromFileStream(in);
    m_raw.mReadFromFileStream(in);
    m_butlerImp.mReadFromFileStream(in);
    m_crossImp.mReadFromFileStream(in);
    return orvell_statistics::CanRead(in);
}
