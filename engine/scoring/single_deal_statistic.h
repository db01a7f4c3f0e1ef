// One played deal seen from one player's seat: the record that the statistics
// sets add up. The own side is the player's partnership.
#pragma once

#include <iosfwd>

#include "engine/model/fixed_len_vec.h"
#include "engine/model/seats.h"
#include "engine/scoring/raw_score.h"

struct sSingleDealStatistic {
    // Dealer seen from the player (0..3).
    int m_dealerPosition = 0;
    bool m_ownVulnerable = false;
    bool m_opponentsVulnerable = false;
    // Per hand, element r the seat r places clockwise from the player.
    CFixedLenVecRelativePosition4<int> m_aHighCardPoints;
    CFixedLenVecRelativePosition4<int> m_aVoids;
    CFixedLenVecRelativePosition4<int> m_aSingletons;
    CFixedLenVecRelativePosition4<int> m_aLongSuits;
    // Declarer seen from the player; NO_POSITION when passed out.
    eRelativePosition m_declarerPosition = NO_POSITION;
    // Call code of the contract; 0 when passed out.
    int m_contract = 0;
    eContractDoubling m_doubling = UNDOUBLED;
    // Tricks won by the declaring partnership.
    int m_tricks = 0;
    // Raw duplicate score from the own side's view.
    int m_rawScore = 0;
    eDealScoreType m_scoreType = NO_SCORING;
    // Rubber only: +1 own side completed a game on this deal, -1 the opponents.
    int m_gameResult = 0;
    // Rubber only, when a rubber ended here: +1 own side had more points, -1 the opponents.
    int m_rubberResult = 0;
    // Rubber only: games won in the ended rubber by the side with more points, and by the other.
    int m_winnerGames = 0;
    int m_loserGames = 0;
    // The result in the unit of the score type, own side's view, with its bounds.
    int m_score = 0;
    int m_minScore = 0;
    int m_maxScore = 0;
    // Duplicate only: the second table's result.
    eRelativePosition m_secondDeclarerPosition = NO_POSITION;
    int m_secondContract = 0;
    eContractDoubling m_secondDoubling = UNDOUBLED;
    int m_secondTricks = 0;
    int m_secondRawScore = 0;

    bool operator==(const sSingleDealStatistic&) const = default;

    // One line of the statistics file: the 37 numbers, each followed by a blank.
    void mWriteLine(std::ostream& out) const;
    // Reads the 37 numbers of a line. Out-of-range values are replaced by
    // harmless ones; returns false when any was. Stream failures are left in
    // the stream's state.
    bool mReadLine(std::istream& in);
};
