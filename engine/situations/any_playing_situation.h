// The common base of every card-play situation: on top of the seats, the
// auction and the agreements of any situation, the contract with its trump
// suit, declarer and dummy, the cards of the seat to play, and what the
// auction showed of every seat's suit lengths.
//
// Derived situations (the opening lead, any card after it, and the declarer's
// and defenders' rules built on that) add their members after these and call
// this constructor first; none has virtual functions. Every entry point runs
// mGeneralCaseAnalysis, then mGeneralPlayAnalysis, then its own analyses.
#pragma once

#include "engine/bidding/core/any_situation.h"
#include "engine/bidding/core/meaning.h"
#include "engine/model/hand.h"

class CAnyPlayingSituation : public CAnySituation {
public:
    CAnyPlayingSituation(ePlayer const& player, ePlayer const& dealer,
                         CFixedLenVecPartnership2<bool> const& vulnerability,
                         CFixedLenVecPartnership2<int> const& partScores, CVectorTCallFacade const& auction,
                         int const& numCalls, ePlayer const& highestBidder, eContractDoubling const& doubling,
                         eDealScoreType const& scoreType, CFixedLenVecPartnership2<sPairProfile> const& profiles,
                         tHand const& hand, CFixedLenVecPlayer4<CInterpretation> const& interpretations,
                         CFixedLenVecPlayer4<CMeaning> const& meanings, CVectorCEngineCallInfoFacade const& callInfos,
                         CThreadCommunicator& communicator, bool const& contractFromAuction, int const& contract,
                         eSuit const& trump, ePlayer const& declarer, ePlayer const& dummy);

    // The contract level and the lengths the auction showed; runs after
    // mGeneralCaseAnalysis.
    void mGeneralPlayAnalysis(CTestMarks& marks);

    // Adjusts the lead score of a suit by what the auction showed, for the
    // seat on lead against declarer and dummy: partner's length raises it,
    // a long suit of declarer or dummy lowers it.
    void mScoreAuction(eSuit const& suit, int& score) const;

    // What the whole auction showed of each seat.
    CFixedLenVecPlayer4<CMeaning> const& m_meanings;
    // The cards the seat to play holds now.
    tHand const& m_hand;
    // False when the contract was set directly, without an auction.
    bool m_contractFromAuction;
    // The contract as a bid code, its strain (NOTRUMP for notrump), declarer and dummy.
    int m_contract;
    eSuit m_trump;
    ePlayer m_declarer;
    ePlayer m_dummy;

    // Set by mGeneralPlayAnalysis.
    int m_contractLevel = 0;
    // Per seat and suit the shortest length the auction allows.
    CFixedLenVecPlayer4<CFixedLenVecSuit4<int>> m_shownMinLengths;
    // Per seat and suit, the auction showed at least three cards.
    CFixedLenVecPlayer4<CFixedLenVecSuit4<bool>> m_suitShown;
};
