/*
 * Counts the declaring side's tricks on a full deal or on one whose opening lead is already made.
 * Without a lead the answer comes from a cache that is emptied whenever the hands change; with a
 * lead each request runs a new search.
 */
#include "engine/bidding/core/play_out.h"

#include "engine/model/calls.h"
#include "engine/search/double_dummy_table.h"

namespace {
// A play-out has no budget of its own; the communicator's stop flag still ends it.
constexpr long kUnlimited = 1000000;
}  // namespace

int CDoubleDummyPlayOut::mPlayOut(tHand const* hands, ePlayer const& declarer, int const& call,
                                  eContractDoubling const&, sCard const& lead, CThreadCommunicator& communicator)
{
    const eSuit strain = static_cast<eSuit>(BID_STRAIN(call));
    const ePlayer leader = mOpeningLeaderOf(declarer);
    tUlcisciHand h[4];
    for (int p = 0; p < 4; ++p)
        for (int s = 0; s < 4; ++s) h[p].m_cards[s] = hands[p].m_holdings[s];
    if (lead.suit == NO_SUIT) {
        bool same = m_haveLast;
        for (int p = 0; p < 4 && same; ++p) same = hands[p] == m_lastHands[p];
        if (!same) {
            for (int p = 0; p < 4; ++p) m_lastHands[p] = hands[p];
            for (auto& row : m_lastTricks)
                for (int& tricks : row) tricks = -1;
            m_haveLast = true;
        }
        int& tricks = m_lastTricks[strain][declarer];
        if (tricks < 0) {
            CUlcisci::mSetThirteenLengths(h);
            // The solver counts for the leader's side, so the declaring side gets the rest: 4
            // tricks for the leader leave 13 - 4 = 9.
            tricks = 13 - SolveLeaderTricks(m_solver, h, leader, strain);
        }
        return tricks;
    }
    // mSearch wants the lead already out of the hand. The player after the leader is dummy, so its
    // result needs no subtraction from 13.
    h[leader].m_cards[lead.suit] &= ~lead.rank;
    bool interrupted = false;
    return mSearch(kUnlimited, h, mNextPlayer(leader), strain, lead, interrupted, communicator);
}

void CDoubleDummyPlayOut::mPrepare(eSuit const&) { m_solver.mClearHashTable(); }

int CDoubleDummyPlayOut::mSearch(long const& limit, tUlcisciHand const* hands, ePlayer const& toPlay,
                                 eSuit const& trump, sCard const& lead, bool& interrupted,
                                 CThreadCommunicator& communicator)
{
    const tUlcisciHand gone;
    const sUlcisciResult result =
        m_solver.mDoubleDummyCard(limit, hands, gone, toPlay, trump, 0, 1, &lead, communicator, 0, 13);
    interrupted = result.m_interrupted;
    return result.m_tricks;
}
