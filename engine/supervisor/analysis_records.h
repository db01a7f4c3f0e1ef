// The records in which the table supervisor hands its analyses to the
// windows: double-dummy answers, the par contract, the hand evaluation and
// the line of play of a claim.
#pragma once

#include <cstdint>

#include "engine/model/card.h"
#include "engine/model/claim_description.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/model/hand.h"
#include "engine/model/seats.h"
#include "engine/supervisor/hand_evaluation_data.h"

// A card and a number; suit 5, rank 0 and value 0 when there is no card.
struct sCardInt {
    eSuit suit = NO_SUIT;
    int32_t rank = 0;
    int32_t value = 0;

    bool operator==(const sCardInt&) const = default;
};

// A set of cards (holding masks and counts per suit) and a number.
struct sHandInt {
    tHand m_hand;
    int32_t m_value = 0;
};

// Double-dummy tricks of every declarer in every strain, each side's highest
// and best-scoring contracts, and the par contract. Contracts are call codes
// (0 none), seats 4 for none, scores from the declaring side's view.
struct sParContractAnalysis {
    static constexpr int32_t kNoAnalysis = 133;

    int32_t m_parContract = kNoAnalysis;
    int32_t m_parDoubling = 0;
    int32_t m_parTricks = 0;
    int32_t m_parScore = 0;
    int32_t m_parDeclarer = NO_PLAYER;
    int32_t m_parAltDeclarer = NO_PLAYER;
    int32_t m_highContract = 0, m_highScore = 0, m_highDeclarer = NO_PLAYER, m_highAltDeclarer = NO_PLAYER;
    int32_t m_bestContract = 0, m_bestScore = 0, m_bestDeclarer = NO_PLAYER, m_bestAltDeclarer = NO_PLAYER;
    int32_t m_highSideBestContract = 0, m_highSideBestScore = 0, m_highSideBestDeclarer = NO_PLAYER,
            m_highSideBestAltDeclarer = NO_PLAYER;
    int32_t m_highContractNS = 0, m_highScoreNS = 0, m_highDeclarerNS = NO_PLAYER, m_highAltDeclarerNS = NO_PLAYER;
    int32_t m_bestContractNS = 0, m_bestScoreNS = 0, m_bestDeclarerNS = NO_PLAYER, m_bestAltDeclarerNS = NO_PLAYER;
    int32_t m_highContractEW = 0, m_highScoreEW = 0, m_highDeclarerEW = NO_PLAYER, m_highAltDeclarerEW = NO_PLAYER;
    int32_t m_bestContractEW = 0, m_bestScoreEW = 0, m_bestDeclarerEW = NO_PLAYER, m_bestAltDeclarerEW = NO_PLAYER;
    // Tricks of each seat as declarer in each strain (clubs ... notrump).
    CFixedLenVecPlayer4<CFixedLenVecSuit5<int>> m_tricks;
};

