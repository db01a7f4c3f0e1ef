// Sums of one value over deals, broken down by contract and doubling.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "engine/model/fixed_len_vec.h"
#include "engine/model/seats.h"

class CContractSetOfStatistics {
public:
    int32_t m_total = 0;
    // 1 club to 3 spades, 4 clubs and 4 diamonds.
    int32_t m_partScore = 0;
    // 3 notrump to 5 notrump but 4 clubs and 4 diamonds.
    int32_t m_game = 0;
    // Six and seven level.
    int32_t m_slam = 0;
    int32_t m_minor = 0;
    int32_t m_major = 0;
    int32_t m_notrump = 0;
    int32_t m_undoubled = 0;
    int32_t m_doubled = 0;
    int32_t m_redoubled = 0;
    CFixedLenVecBid<int32_t> m_aByContract;
    CFixedLenVecBid<int32_t> m_aUndoubledByContract;
    CFixedLenVecBid<int32_t> m_aDoubledByContract;
    CFixedLenVecBid<int32_t> m_aRedoubledByContract;

    bool operator==(const CContractSetOfStatistics&) const = default;

    // The contract must be a bid; any other code throws "BID_STRAIN" and changes nothing.
    void mAddDealStatistic(int const& contract, eContractDoubling const& doubling, int const& value);
    void mDeleteDealStatistic(int const& contract, eContractDoubling const& doubling, int const& value);

    bool mReadFromFileStream(std::istream& in);
    bool mWriteToFileStream(std::ostream& out) const;

private:
    void mChange(int contract, int doubling, int32_t value, int32_t sign);
};
