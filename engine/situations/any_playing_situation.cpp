/*
 * Turns the contract and the auction's meanings into small tables per seat and suit, then scores a
 * suit for the lead from them. mGeneralPlayAnalysis fills the tables and mScoreAuction only reads
 * them, so the analysis has to run first.
 */
#include "engine/situations/any_playing_situation.h"

#include <algorithm>

// The meanings and the hand are kept as references, so the caller's objects must outlive the
// situation; contract, trump and seats are copied.
CAnyPlayingSituation::CAnyPlayingSituation(
    ePlayer const& player, ePlayer const& dealer, CFixedLenVecPartnership2<bool> const& vulnerability,
    CFixedLenVecPartnership2<int> const& partScores, CVectorTCallFacade const& auction, int const& numCalls,
    ePlayer const& highestBidder, eContractDoubling const& doubling, eDealScoreType const& scoreType,
    CFixedLenVecPartnership2<sPairProfile> const& profiles, tHand const& hand,
    CFixedLenVecPlayer4<CInterpretation> const& interpretations, CFixedLenVecPlayer4<CMeaning> const& meanings,
    CVectorCEngineCallInfoFacade const& callInfos, CThreadCommunicator& communicator,
    bool const& contractFromAuction, int const& contract, eSuit const& trump, ePlayer const& declarer,
    ePlayer const& dummy)
    : CAnySituation(player, dealer, vulnerability, partScores, auction, numCalls, highestBidder, doubling, scoreType,
                    profiles, interpretations, callInfos, communicator),
      m_meanings(meanings),
      m_hand(hand),
      m_contractFromAuction(contractFromAuction),
      m_contract(contract),
      m_trump(trump),
      m_declarer(declarer),
      m_dummy(dummy)
{
}

void CAnyPlayingSituation::mGeneralPlayAnalysis(CTestMarks&)
{
    // A bid code is 16 times the level plus the strain, so the division drops the strain: 4 * 16 +
    // 3 gives 4.
    m_contractLevel = m_contract / 16;
    for (int p = NORTH; p <= WEST; ++p)
        for (int s = CLUBS; s <= SPADES; ++s) {
            m_shownMinLengths[p][s] = m_meanings[p].m_length[s].m_min;
            m_suitShown[p][s] = m_shownMinLengths[p][s] > 2;
        }
}

void CAnyPlayingSituation::mScoreAuction(eSuit const& suit, int& score) const
{
    const int partnerLength = m_shownMinLengths[m_partner][suit];
    // Partner's length decides alone: four with partner adds 2, even when declarer showed six.
    if (partnerLength > 2) {
        score += partnerLength / 2;
        return;
    }
    if (!m_suitShown[m_declarer][suit] && !m_suitShown[m_dummy][suit]) return;
    const int longer = std::max(m_shownMinLengths[m_declarer][suit], m_shownMinLengths[m_dummy][suit]);
    // Half the longer length, rounded up: 5 or 6 costs 3, 7 costs 4. A length of exactly three
    // passes the check above but costs nothing.
    if (longer > 3) score -= (longer + 1) / 2;
}
