/*
 * Tests whether a guided call is due by comparing the supervisor's record of the auction with the
 * rule's own seat and count, or with its whole list of calls.
 */
#include "zurediv/rules/bidding_rule.h"

#include "engine/supervisor/table_supervisor.h"

CTimesBidRule::CTimesBidRule(int const& timesBid, ePlayer const& player, int const& call)
    : m_player(player), m_timesBid(timesBid), m_call(call)
{
}

bool CTimesBidRule::mCheck(CTableSupervisor const& supervisor) const
{
    if (supervisor.mGetState() >= START_OF_CARDPLAY) return false;
    // Needed before the division: after 6 calls, 6 / 4 = 1 is right only for the seat now due.
    if (supervisor.mGetPlayer() != m_player) return false;
    // With the seat to call being m_player, complete rounds are its own calls so far.
    return supervisor.mGetNumCalls() / 4 == m_timesBid;
}

CAuctionRule::CAuctionRule(std::vector<int> const& auction, int const& call) : m_auction(auction), m_call(call) {}

bool CAuctionRule::mCheck(CTableSupervisor const& supervisor) const
{
    const int n = supervisor.mGetNumCalls();
    // Equal lengths keep the loop within m_auction; an empty list matches before the first call.
    if (static_cast<int>(m_auction.size()) != n) return false;
    for (int i = 0; i < n; ++i)
        if (m_auction[static_cast<size_t>(i)] != supervisor.mGetCallArray(i)) return false;
    return true;
}
