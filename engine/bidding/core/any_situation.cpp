/*
 * Ties a situation to the caller's auction and scoring state and works out the three seats around
 * its player.
 */
#include "engine/bidding/core/any_situation.h"

// Player, dealer, number of calls and highest bidder are copied and stay as they were at
// construction. The other arguments are held by reference, so the caller's objects must outlive
// the situation.
CAnySituation::CAnySituation(ePlayer const& player, ePlayer const& dealer,
                             CFixedLenVecPartnership2<bool> const& vulnerability,
                             CFixedLenVecPartnership2<int> const& partScores, CVectorTCallFacade const& auction,
                             int const& numCalls, ePlayer const& highestBidder, eContractDoubling const& doubling,
                             eDealScoreType const& scoreType, CFixedLenVecPartnership2<sPairProfile> const& profiles,
                             CFixedLenVecPlayer4<CInterpretation> const& interpretations,
                             CVectorCEngineCallInfoFacade const& callInfos, CThreadCommunicator& communicator)
    : m_player(player),
      m_dealer(dealer),
      m_vulnerability(vulnerability),
      m_partScores(partScores),
      m_auction(auction),
      m_numCalls(numCalls),
      m_highestBidder(highestBidder),
      m_doubling(doubling),
      m_scoreType(scoreType),
      m_profiles(profiles),
      m_interpretations(interpretations),
      m_callInfos(callInfos),
      m_communicator(communicator)
{
}

// RHO is taken as the seat after partner, so partner must be set first.
void CAnySituation::mGeneralCaseAnalysis(CTestMarks&)
{
    m_lho = mNextPlayer(m_player);
    m_partner = mPartnerOf(m_player);
    m_rho = mNextPlayer(m_partner);
}
