// A second double-dummy solver, written for plain correctness and used to
// check the main solver: a recursive alpha-beta search over single cards with
// no transposition table, kept affordable by sure-trick bounds at each trick
// start, a direct evaluation of the last trick, pruning of cards that cannot
// win when every trick is needed, one card per group of equivalent cards and
// a heuristic order of the candidates.
#pragma once

#include <cstdint>

#include "engine/model/card.h"
#include "engine/model/deal.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/model/seats.h"

class CZoltSolver {
public:
    CZoltSolver() = default;

    // How many of the 13 - `completed` tricks not yet completed (the current
    // one included) the side of `toPlay` takes with best play by all four.
    // `deal` holds the cards not yet played; row `completed` of `playedCards`
    // the `cardsInTrick` cards on the table in playing order; `leaders`
    // entry `completed` the current trick's leader; `goneMasks` the cards of
    // completed tricks. `limit` is the budget in clock ticks; when it runs
    // out `interrupted` is set and the count means nothing.
    int mDoubleDummyValue(long limit, CDeal const& deal, CFixedLenVec13By4<sCard> const& playedCards,
                          int const& completed, int const& cardsInTrick, CFixedLenVec<ePlayer, 14> const& leaders,
                          CFixedLenVecSuit4<int> const& goneMasks, ePlayer toPlay, eSuit trump, bool& interrupted);

    // Nodes searched by the last call.
    uint64_t mNodes() const { return m_nodes; }

private:
    struct sPlayed {
        int suit;
        int rank;
    };

    int mSearch(int alpha, int beta, bool& interrupted);
    void mGetBounds(int& lo, int& hi) const;
    int mTopTricks(int suit) const;
    int mLastTrickScore() const;
    void mPlayCard(int p, int suit, int rank);
    void mUnplayCard(int p, int suit, int rank);
    void mFindWinner();
    int mSortCards(int p, sPlayed* list) const;
    int mEquivalentCards(int p, int suit, int rank) const;
    bool mCanWinTrick(int p, sPlayed const& card) const;

    int m_trump = NOTRUMP;
    int64_t m_startTicks = 0;
    int64_t m_tickLimit = 0;
    int m_hold[4][4] = {};         // [seat][suit] cards still held
    sPlayed m_cardsPlayed[13][4] = {};
    int m_completed = 0;
    int m_cardsInTrick = 0;
    int m_trickLeaders[14] = {};
    int m_goneMasks[4] = {};       // cards out of play, the card now winning the trick excepted
    int m_suitLed = 0;
    int m_winningSuit = 0;
    int m_winningRank = 0;
    int m_winner = 0;
    uint64_t m_nodes = 0;
};
