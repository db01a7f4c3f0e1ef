// The situation of the seat to make the opening lead: the playing situation
// of the contract just reached, with the meanings of the auction's calls.
// mHintOpeningLead returns the lead by the partnership's lead rules.
#pragma once

#include "engine/model/card.h"
#include "engine/search/any_playing_situation.h"

class COpeningLeadSituation : public CAnyPlayingSituation {
public:
    COpeningLeadSituation(ePlayer const& player, ePlayer const& dealer,
                          CFixedLenVecPartnership2<bool> const& vulnerability,
                          CFixedLenVecPartnership2<int> const& partScores, CVectorTCallFacade const& auction,
                          int const& numCalls, ePlayer const& highestBidder, eContractDoubling const& doubling,
                          eDealScoreType const& scoreType, CFixedLenVecPartnership2<sPairProfile> const& profiles,
                          tHand const& hand, CFixedLenVecPlayer4<CInterpretation> const& interpretations,
                          CFixedLenVecPlayer4<CMeaning> const& meanings,
                          CVectorCEngineCallInfoFacade const& callInfos, CVectorCMeaningFacade const& callMeanings,
                          CThreadCommunicator& communicator, bool const& contractFromAuction, int const& contract,
                          eSuit const& trump, ePlayer const& declarer, ePlayer const& dummy);

    // The opening lead, a card the seat holds.
    sCard mHintOpeningLead(CTestMarks& marks);

    // The meaning of each call of the auction, for the simulated lead.
    CVectorCMeaningFacade const& m_callMeanings;
};
