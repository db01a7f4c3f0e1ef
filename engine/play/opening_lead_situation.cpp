#include "engine/play/opening_lead_situation.h"

COpeningLeadSituation::COpeningLeadSituation(
    ePlayer const& player, ePlayer const& dealer, CFixedLenVecPartnership2<bool> const& vulnerability,
    CFixedLenVecPartnership2<int> const& partScores, CVectorTCallFacade const& auction, int const& numCalls,
    ePlayer const& highestBidder, eContractDoubling const& doubling, eDealScoreType const& scoreType,
    CFixedLenVecPartnership2<sPairProfile> const& profiles, tHand const& hand,
    CFixedLenVecPlayer4<CInterpretation> const& interpretations, CFixedLenVecPlayer4<CMeaning> const& meanings,
    CVectorCEngineCallInfoFacade const& callInfos, CVectorCMeaningFacade const& callMeanings,
    CThreadCommunicator& communicator, bool const& contractFromAuction, int const& contract, eSuit const& trump,
    ePlayer const& declarer, ePlayer const& dummy)
    : CAnyPlayingSituation(player, dealer, vulnerability, partScores, auction, numCalls, highestBidder, doubling,
                           scoreType, profiles, hand, interpretations, meanings, callInfos, communicator,
                           contractFromAuction, contract, trump, declarer, dummy),
      m_callMeanings(callMeanings)
{
}
