// The rules of a guided auction: each tests the auction so far and names the
// call to make when the test holds.
#pragma once

#include <vector>

#include "engine/model/seats.h"

class CTableSupervisor;

class CBiddingRule {
public:
    // True when the rule applies to the call now due.
    virtual bool mCheck(CTableSupervisor const& supervisor) const = 0;
    virtual int mGetCall() const = 0;
    virtual ~CBiddingRule() = default;
};

// A seat's call after it has made m_timesBid calls in this auction.
class CTimesBidRule : public CBiddingRule {
public:
    CTimesBidRule(int const& timesBid, ePlayer const& player, int const& call);
    bool mCheck(CTableSupervisor const& supervisor) const override;
    int mGetCall() const override { return m_call; }

    ePlayer m_player;
    int m_timesBid;
    int m_call;
};

// The call after exactly this auction, from the dealer's first call.
class CAuctionRule : public CBiddingRule {
public:
    CAuctionRule(std::vector<int> const& auction, int const& call);
    bool mCheck(CTableSupervisor const& supervisor) const override;
    int mGetCall() const override { return m_call; }

    std::vector<int> m_auction;
    int m_call;
};
