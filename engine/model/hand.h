// One player's cards: a 13-bit holding mask per suit and its length.
#pragma once

#include "engine/model/fixed_len_vec.h"

struct tHand {
    // Per suit the rank mask held (ace 4096 ... two 1); 0 is a void.
    CFixedLenVecSuit4<int> m_holdings;
    // Per suit the number of cards held; kept in step with the mask.
    CFixedLenVecSuit4<int> m_lengths;

    bool operator==(const tHand&) const = default;

    // Ace 4, king 3, queen 2, jack 1.
    int mCountHighCardPoints() const;
    // High-card points plus shortness points per suit.
    int mCountTotalPoints() const;
    int mCountTotalLength() const;
};
