// How the simulation judges learn the tricks of a contract on a sampled deal.
//
// CPlayOut plays a deal out in a contract and counts the declaring side's
// tricks; the table's computer players play it by rule when a table supplies
// one. CLeadSearch is the double-dummy search the lead judge runs after each
// candidate lead under a time limit. CDoubleDummyPlayOut serves as both with
// the double-dummy solver: every play-out is then the double-dummy result.
// Each owns its solver, so judges on different threads share nothing.
#pragma once

#include "engine/bidding/core/meaning.h"
#include "engine/model/card.h"
#include "engine/model/hand.h"
#include "engine/search/ulcisci.h"

class CThreadCommunicator;
struct sPairProfile;

class CPlayOut {
public:
    virtual ~CPlayOut() = default;
    // Once per bidding situation, before its first play-out: what each seat
    // has shown and both partnerships' agreements.
    virtual void mBringUpToCurrentSituation(CFixedLenVecPlayer4<CMeaning> const&,
                                            CFixedLenVecPartnership2<sPairProfile> const&)
    {
    }
    // Tricks of the declaring side when the four hands are played out in
    // the contract from the opening lead; a lead card (suit not NO_SUIT) is
    // the opening lead already made.
    virtual int mPlayOut(tHand const* hands, ePlayer const& declarer, int const& call,
                         eContractDoubling const& doubling, sCard const& lead, CThreadCommunicator& communicator) = 0;
};

class CLeadSearch {
public:
    virtual ~CLeadSearch() = default;
    // A new series of searches of one deal family and trump strain.
    virtual void mPrepare(eSuit const& trump) = 0;
    // Tricks of the side of toPlay, the lead's left-hand neighbour, after the
    // opening lead (already taken out of the leader's hand). interrupted is
    // set, and the answer is worthless, when the limit (clock ticks) or a
    // stop request ended the search.
    virtual int mSearch(long const& limit, tUlcisciHand const* hands, ePlayer const& toPlay, eSuit const& trump,
                        sCard const& lead, bool& interrupted, CThreadCommunicator& communicator) = 0;
};

class CDoubleDummyPlayOut : public CPlayOut, public CLeadSearch {
public:
    int mPlayOut(tHand const* hands, ePlayer const& declarer, int const& call, eContractDoubling const& doubling,
                 sCard const& lead, CThreadCommunicator& communicator) override;
    void mPrepare(eSuit const& trump) override;
    int mSearch(long const& limit, tUlcisciHand const* hands, ePlayer const& toPlay, eSuit const& trump,
                sCard const& lead, bool& interrupted, CThreadCommunicator& communicator) override;

private:
    CUlcisci m_solver;
    // The tricks of the last deal by strain and declarer (-1: not solved):
    // contracts of one strain and declarer at other levels or doublings
    // take the same tricks double dummy.
    tHand m_lastHands[4];
    int m_lastTricks[5][4];
    bool m_haveLast = false;
};
