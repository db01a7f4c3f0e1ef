/*
 * Books each deal's value in two sets at once: the overall set for the side, declaring or
 * defending, and that side's set for the result, made or down. Adding and deleting go through one
 * shared routine, so a delete reaches the sets its add used only if side, contract and tricks lead
 * to the same choice. Saving and loading walk the six sets in one fixed order, and that order is
 * the stream layout.
 */
#include "engine/scoring/contract_and_result_set_of_statistics.h"

#include "engine/model/calls.h"

void CContractAndResultSetOfStatistics::mAddDealStatistic(int const& contract, eContractDoubling const& doubling,
                                                          eRelativePosition const& declarerPosition,
                                                          int const& tricks, int const& value)
{
    mChangeDealStatistic(contract, doubling, declarerPosition, tricks, value, true);
}

void CContractAndResultSetOfStatistics::mDeleteDealStatistic(int const& contract,
                                                             eContractDoubling const& doubling,
                                                             eRelativePosition const& declarerPosition,
                                                             int const& tricks, int const& value)
{
    mChangeDealStatistic(contract, doubling, declarerPosition, tricks, value, false);
}

void CContractAndResultSetOfStatistics::mChangeDealStatistic(int contract, eContractDoubling doubling,
                                                             eRelativePosition declarerPosition, int tricks,
                                                             int value, bool add)
{
    if (contract == 0) return;
    const bool declared = declarerPosition == SELF || declarerPosition == PARTNER;
    // The first set throws on a bad contract before anything changes.
    CContractSetOfStatistics& all = declared ? m_declared : m_defended;
    // The contract needs its level plus six tricks: at level 4 that is 10, so 9 tricks count as
    // down and 10 as made.
    const bool down = tricks < BID_LEVEL(contract) + 6;
    CContractSetOfStatistics& result = declared ? (down ? m_declaredDown : m_declaredMade)
                                                : (down ? m_defendedSet : m_defendedMade);
    for (CContractSetOfStatistics* set : {&all, &result}) {
        if (add)
            set->mAddDealStatistic(contract, doubling, value);
        else
            set->mDeleteDealStatistic(contract, doubling, value);
    }
}

bool CContractAndResultSetOfStatistics::mWriteToFileStream(std::ostream& out) const
{
    bool written = true;
    // The call stands left of && so that a failed set does not skip the ones after it.
    for (const auto* set : {&m_declared, &m_declaredMade, &m_declaredDown, &m_defended, &m_defendedSet, &m_defendedMade})
        written = set->mWriteToFileStream(out) && written;
    return written;
}

bool CContractAndResultSetOfStatistics::mReadFromFileStream(std::istream& in)
{
    bool read = true;
    // Keep this order equal to the writer's, or values land in the wrong set. Nothing is rolled
    // back on failure, so after false some sets may already hold loaded values.
    for (auto* set : {&m_declared, &m_declaredMade, &m_declaredDown, &m_defended, &m_defendedSet, &m_defendedMade})
        read = set->mReadFromFileStream(in) && read;
    return read;
}
