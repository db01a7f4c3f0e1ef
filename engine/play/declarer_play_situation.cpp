#include "engine/play/declarer_play_situation.h"

CDeclarerPlaySituation::CDeclarerPlaySituation(
    ePlayer const& player, ePlayer const& dealer, CFixedLenVecPartnership2<bool> const& vulnerability,
    CFixedLenVecPartnership2<int> const& partScores, CVectorTCallFacade const& auction, int const& numCalls,
    ePlayer const& highestBidder, eContractDoubling const& doubling, eDealScoreType const& scoreType,
    CFixedLenVecPartnership2<sPairProfile> const& profiles, tHand const& hand,
    CFixedLenVecPlayer4<CInterpretation> const& interpretations, CFixedLenVecPlayer4<CMeaning> const& meanings,
    CVectorCEngineCallInfoFacade const& callInfos, CThreadCommunicator& communicator,
    bool const& contractFromAuction, int const& contract, eSuit const& trump, ePlayer const& declarer,
    ePlayer const& dummy, CFixedLenVec13By4<sCard> const& playRecord, int const& trickIndex, int const& cardsInTrick,
    CFixedLenVec<ePlayer, 14> const& trickLeaders, CFixedLenVecPartnership2<int> const& tricksWon,
    tHand const& otherVisibleHand, tHand const& ownOriginalHand, tHand const& otherVisibleOriginalHand)
    : CAfterOpeningLeadSituation(player, dealer, vulnerability, partScores, auction, numCalls, highestBidder,
                                 doubling, scoreType, profiles, hand, interpretations, meanings, callInfos,
                                 communicator, contractFromAuction, contract, trump, declarer, dummy, playRecord,
                                 trickIndex, cardsInTrick, trickLeaders, tricksWon, otherVisibleHand,
                                 ownOriginalHand, otherVisibleOriginalHand),
      m_partnerHand(m_translatedVisibleHand)
{
    for (int s = CLUBS; s <= SPADES; ++s) {
        m_finesseWorked[s] = false;
        m_finesseLeader[s] = NO_PLAYER;
    }
}

CDeclarerPlaySituation::CDeclarerPlaySituation(CDeclarerPlaySituation const& other)
    : CAfterOpeningLeadSituation(other),
      m_ownFlags(other.m_ownFlags),
      m_partnerFlags(other.m_partnerFlags),
      m_suitParams(other.m_suitParams),
      m_finesseWorked(other.m_finesseWorked),
      m_finesseLeader(other.m_finesseLeader),
      m_partnerHand(m_translatedVisibleHand),
      m_projectedUndertricks(other.m_projectedUndertricks),
      m_crossruff(other.m_crossruff),
      m_crossruffTakesAll(other.m_crossruffTakesAll),
      m_crossruffTrumpsToSpare(other.m_crossruffTrumpsToSpare),
      m_ownEntriesX2(other.m_ownEntriesX2),
      m_partnerEntriesX2(other.m_partnerEntriesX2),
      m_ruffPlanX2(other.m_ruffPlanX2),
      m_voidRuffRisk(other.m_voidRuffRisk),
      m_missingX2(other.m_missingX2)
{
}
