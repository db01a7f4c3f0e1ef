/*
 * Follows an auction by keeping the last bid, its doubling and the run of passes. mAdd changes
 * this state only after mLegal agrees, and the other methods derive the end and the declarer from
 * it.
 */
#include "engine/scoring/auction_tracker.h"

bool CAuctionTracker::mLegal(int const& call) const
{
    if (mEnded() || m_calls >= kMaxCalls) return false;
    const bool opponentsHold = m_lastBidder != NO_PLAYER && mPartnershipOf(m_lastBidder) != mPartnershipOf(m_playerToCall);
    switch (call) {
    case PASS: return true;
    case DBL: return opponentsHold && m_doubling == UNDOUBLED;
    case REDOUBLE: return m_lastBidder != NO_PLAYER && !opponentsHold && m_doubling == DOUBLED;
    // Bids compare as numbers, and m_lastBid is 0 before the first.
    default: return mIsBid(call) && call > m_lastBid;
    }
}

bool CAuctionTracker::mAdd(int const& call)
{
    if (!mLegal(call)) return false;
    if (call == PASS) {
        ++m_passesInRow;
    } else {
        m_passesInRow = 0;
        if (call == DBL) {
            m_doubling = DOUBLED;
        } else if (call == REDOUBLE) {
            m_doubling = REDOUBLED;
        } else {
            m_lastBid = call;
            m_lastBidder = m_playerToCall;
            m_doubling = UNDOUBLED;
            // The low four bits of a bid index its strain. Only the first seat to name it is kept,
            // since mDeclarer looks it up here.
            ePlayer& first = m_firstToName[mPartnershipOf(m_playerToCall)][call & 15];
            if (first == NO_PLAYER) first = m_playerToCall;
        }
    }
    ++m_calls;
    m_playerToCall = mNextPlayer(m_playerToCall);
    return true;
}

bool CAuctionTracker::mEnded() const
{
    // Equal counts mean nothing but passes so far, which takes four.
    return m_passesInRow >= (m_calls == m_passesInRow ? 4 : 3);
}

int CAuctionTracker::mPassesToEnd() const
{
    const int needed = (m_calls == m_passesInRow ? 4 : 3) - m_passesInRow;
    return needed > 0 ? needed : 0;
}

ePlayer CAuctionTracker::mDeclarer() const
{
    if (m_lastBidder == NO_PLAYER) return NO_PLAYER;
    return m_firstToName[mPartnershipOf(m_lastBidder)][m_lastBid & 15];
}
