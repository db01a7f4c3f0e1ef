/*
 * Keeps running statistics of one value, grouped by contract type, strain, doubling and exact
 * contract. Add and delete both end in one routine, which gets a sign of 1 or -1 and passes the
 * value itself unchanged. Each accepted deal changes six counters, so the groupings stay in step
 * with the total. The stream holds one row of ten summary counters followed by four per-contract
 * tables.
 */
#include "engine/scoring/contract_set_of_statistics.h"

#include <istream>
#include <ostream>

#include "engine/model/calls.h"
#include "engine/scoring/statistics_counters.h"

using namespace orvell_statistics;

void CContractSetOfStatistics::mAddDealStatistic(int const& contract, eContractDoubling const& doubling,
                                                 int const& value)
{
    mChange(contract, doubling, value, 1);
}

void CContractSetOfStatistics::mDeleteDealStatistic(int const& contract, eContractDoubling const& doubling,
                                                    int const& value)
{
    mChange(contract, doubling, value, -1);
}

void CContractSetOfStatistics::mChange(int contract, int doubling, int32_t value, int32_t sign)
{
    // Must come before the first Change: a rejected contract then leaves the counters untouched
    // and never indexes the tables.
    if (!mIsBid(contract)) throw "BID_STRAIN";
    const int strain = BID_STRAIN(contract);
    Change(m_total, sign, value);
    // Four clubs and four diamonds are named because they rank above three notrumps, which is
    // already a game. Four hearts falls through to m_game, and anything above five notrumps to
    // m_slam.
    if (contract <= THREE_SPADES || contract == FOUR_CLUBS || contract == FOUR_DIAMONDS)
        Change(m_partScore, sign, value);
    else if (contract <= FIVE_NOTRUMPS)
        Change(m_game, sign, value);
    else
        Change(m_slam, sign, value);
    Change(strain <= DIAMONDS ? m_minor : strain <= SPADES ? m_major : m_notrump, sign, value);
    // Any doubling value other than UNDOUBLED or DOUBLED is counted as redoubled.
    if (doubling == UNDOUBLED) {
        Change(m_undoubled, sign, value);
        Change(m_aUndoubledByContract[contract], sign, value);
    } else if (doubling == DOUBLED) {
        Change(m_doubled, sign, value);
        Change(m_aDoubledByContract[contract], sign, value);
    } else {
        Change(m_redoubled, sign, value);
        Change(m_aRedoubledByContract[contract], sign, value);
    }
    Change(m_aByContract[contract], sign, value);
}

bool CContractSetOfStatistics::mWriteToFileStream(std::ostream& out) const
{
    if (!CanWrite(out)) return false;
    WriteRow(out, {m_total, m_partScore, m_game, m_slam, m_minor, m_major, m_notrump, m_undoubled, m_doubled,
                   m_redoubled});
    for (const auto* table : {&m_aByContract, &m_aUndoubledByContract, &m_aDoubledByContract, &m_aRedoubledByContract})
        WriteRow(out, *table);
    // Checked again after the rows, so a stream that failed during writing is reported too.
    return CanWrite(out);
}

bool CContractSetOfStatistics::mReadFromFileStream(std::istream& in)
{
    if (!CanRead(in)) return false;
    // Same sequence as in the writer; a counter added to one list must be added to the other at
    // the same place.
    ReadValues(in, {&m_total, &m_partScore, &m_game, &m_slam, &m_minor, &m_major, &m_notrump, &m_undoubled,
                    &m_doubled, &m_redoubled});
    for (auto* table : {&m_aByContract, &m_aUndoubledByContract, &m_aDoubledByContract, &m_aRedoubledByContract})
        ReadValues(in, *table);
    return CanRead(in);
}
