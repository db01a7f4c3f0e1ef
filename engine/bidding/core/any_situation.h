// The common base of every situation: who is who at the table, the auction
// context, the scoring context, both partnerships' agreements and the
// communicator of the engine step. Everything passed in by reference belongs
// to the caller (normally the table supervisor), which keeps it unchanged
// while the situation exists.
//
// Situations are short-lived views built per request, without virtual
// functions: a derived situation (the interpretation and bidding situations,
// the card-play situations) adds its members after its base's and calls the
// base constructor first. Every entry point runs mGeneralCaseAnalysis first,
// then the analyses of each class from the base down.
//
// Other texts name some members differently: m_vulnerable -> m_vulnerability,
// m_lastBidder -> m_highestBidder, m_pairProfiles -> m_profiles.
#pragma once

#include "engine/bidding/core/auction_views.h"
#include "engine/bidding/core/interpretation.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/model/seats.h"
#include "engine/model/test_marks.h"
#include "engine/model/thread_communicator.h"
#include "engine/profiles/pair_profile.h"
#include "engine/scoring/raw_score.h"

class CAnySituation {
public:
    CAnySituation(ePlayer const& player, ePlayer const& dealer, CFixedLenVecPartnership2<bool> const& vulnerability,
                  CFixedLenVecPartnership2<int> const& partScores, CVectorTCallFacade const& auction,
                  int const& numCalls, ePlayer const& highestBidder, eContractDoubling const& doubling,
                  eDealScoreType const& scoreType, CFixedLenVecPartnership2<sPairProfile> const& profiles,
                  CFixedLenVecPlayer4<CInterpretation> const& interpretations,
                  CVectorCEngineCallInfoFacade const& callInfos, CThreadCommunicator& communicator);

    // The first analysis step of every situation: the seats around the player.
    void mGeneralCaseAnalysis(CTestMarks& marks);

    // The seat the situation is about: to call, to lead or to play, or whose
    // call is being explained.
    ePlayer m_player;
    ePlayer m_dealer;
    CFixedLenVecPartnership2<bool> const& m_vulnerability;
    CFixedLenVecPartnership2<int> const& m_partScores;
    // The calls made so far, the dealer's first.
    CVectorTCallFacade const& m_auction;
    int m_numCalls;
    // Who made the highest bid so far; NO_PLAYER while nobody has bid.
    ePlayer m_highestBidder;
    eContractDoubling const& m_doubling;
    eDealScoreType const& m_scoreType;
    CFixedLenVecPartnership2<sPairProfile> const& m_profiles;
    // What each seat's calls may mean.
    CFixedLenVecPlayer4<CInterpretation> const& m_interpretations;
    CVectorCEngineCallInfoFacade const& m_callInfos;
    // Set by mGeneralCaseAnalysis.
    ePlayer m_lho = NO_PLAYER;
    ePlayer m_rho = NO_PLAYER;
    ePlayer m_partner = NO_PLAYER;
    CThreadCommunicator& m_communicator;
};
