// Sums of one value by contract, split by who declared and whether the contract made.
#pragma once

#include <iosfwd>

#include "engine/scoring/contract_set_of_statistics.h"

class CContractAndResultSetOfStatistics {
public:
    // The player or the partner declared (position 0 or 2).
    CContractSetOfStatistics m_declared;
    CContractSetOfStatistics m_declaredMade;
    CContractSetOfStatistics m_declaredDown;
    // Any other position.
    CContractSetOfStatistics m_defended;
    CContractSetOfStatistics m_defendedSet;
    CContractSetOfStatistics m_defendedMade;

    bool operator==(const CContractAndResultSetOfStatistics&) const = default;

    // A contract of 0 (passed out) adds nothing.
    void mAddDealStatistic(int const& contract, eContractDoubling const& doubling,
                           eRelativePosition const& declarerPosition, int const& tricks, int const& value);
    void mDeleteDealStatistic(int const& contract, eContractDoubling const& doubling,
                              eRelativePosition const& declarerPosition, int const& tricks, int const& value);

    // Add (add true) or delete.
    void mChangeDealStatistic(int contract, eContractDoubling doubling, eRelativePosition declarerPosition,
                              int tricks, int value, bool add);

    bool mReadFromFileStream(std::istream& in);
    bool mWriteToFileStream(std::ostream& out) const;
};
