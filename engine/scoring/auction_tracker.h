// The rules of the auction, followed call by call: which calls are legal,
// when the auction has ended, and the contract it reached. The deal records
// use it to check auctions they read from files.
#pragma once

#include "engine/model/calls.h"
#include "engine/model/seats.h"

class CAuctionTracker {
public:
    explicit CAuctionTracker(ePlayer const& dealer) : m_playerToCall(dealer) {}

    // A legal call at this point; nothing is legal once the auction has ended.
    bool mLegal(int const& call) const;
    // Adds a legal call; false (and nothing changed) for an illegal one.
    bool mAdd(int const& call);
    // Three passes after a bid, double or redouble, or four passes from the start.
    bool mEnded() const;
    // The passes that would end the auction now.
    int mPassesToEnd() const;

    int mNumberOfCalls() const { return m_calls; }
    ePlayer mPlayerToCall() const { return m_playerToCall; }
    // The contract reached so far: the last bid (0 before any), its doubling
    // and its declarer (the first of the bidding side to name the strain; 4 before any bid).
    int mContract() const { return m_lastBid; }
    eContractDoubling mDoubling() const { return m_doubling; }
    ePlayer mDeclarer() const;

private:
    ePlayer m_playerToCall;
    int m_calls = 0;
    int m_passesInRow = 0;
    int m_lastBid = 0;
    ePlayer m_lastBidder = NO_PLAYER;
    eContractDoubling m_doubling = UNDOUBLED;
    // Per partnership and strain the seat that named the strain first; 4 for none.
    ePlayer m_firstToName[2][5] = {{NO_PLAYER, NO_PLAYER, NO_PLAYER, NO_PLAYER, NO_PLAYER},
                                   {NO_PLAYER, NO_PLAYER, NO_PLAYER, NO_PLAYER, NO_PLAYER}};
};
