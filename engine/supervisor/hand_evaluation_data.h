// The evaluation of the hand of the seat due to call, as the bidding engine
// sees it at that point of the auction: per suit and in total the high-card,
// distribution and bidding-context points and the quick and playing tricks
// (both doubled), and the total points in the context of the auction.
#pragma once

#include "engine/model/fixed_len_vec.h"

struct sHandEvaluationData {
    CFixedLenVecSuit4<int> m_highCardPoints;
    CFixedLenVecSuit4<int> m_distributionPoints;
    CFixedLenVecSuit4<int> m_biddingPoints;
    CFixedLenVecSuit4<int> m_quickTricksX2;
    CFixedLenVecSuit4<int> m_playingTricksX2;
    int m_totalHighCardPoints = 0;
    int m_totalDistributionPoints = 0;
    int m_totalBiddingPoints = 0;
    int m_totalQuickTricksX2 = 0;
    int m_totalPlayingTricksX2 = 0;
    // High-card + distribution + bidding points.
    int m_totalPoints = 0;
};
