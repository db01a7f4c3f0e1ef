// The situation of the seat to make the opening lead: the playing situation
// of the contract just reached, with the meanings of the auction's calls.
// mHintOpeningLead returns the lead by rule: every suit is scored and the
// best chosen, a card is chosen in it from the holding alone, and that card
// is moved onto the cards the partnership's lead agreements allow.
#pragma once

#include "engine/model/card.h"
#include "engine/situations/any_playing_situation.h"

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

    // The opening lead, a card the seat holds; a random card when the
    // partnership plays at random.
    sCard mHintOpeningLead(CTestMarks& marks);
    // The best suit and its card by rule, before the agreements move it.
    // The analyses of the bases must have run.
    sCard mComputeOpeningLead(CTestMarks& marks) const;
    // Parts of a suit's score: length, honours; the trump suit's score.
    void mScoreLength(eSuit const& suit, int& score) const;
    void mScoreHonors(eSuit const& suit, int& score) const;
    void mScoreTrumpLead(int& score) const;
    // The rule card of a suit, as a rank mask.
    int mGetCardToLead(eSuit const& suit) const;
    // A random card of the hand from the one generator of the program run.
    sCard mRandomOpeningLead() const;
    // The card that the draw r (0 .. 32767) picks: the card with r mod 13
    // cards below it, counting from the lowest club upward.
    sCard mRandomOpeningLeadForDraw(int const& draw) const;

    // Moves the rule card onto the allowed set of its suit: unchanged when
    // the set is empty, holds a card not in the holding, or holds the card;
    // else the set's single card, its highest (the card is above it all, or
    // equal to the highest), or its lowest.
    static int mMoveOntoAllowed(int const& card, int const& allowed, int const& holding);

    // The meaning of each call of the auction, for the simulated lead.
    CVectorCMeaningFacade const& m_callMeanings;
};
