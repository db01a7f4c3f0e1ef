// The auction as one player sees it just before a call: what has been bid,
// what each player has shown and what may be bid now. Built to explain a call
// (the caller's view before it) and as the base of the bidding situation.
// mInterpAnalysis derives the auction facts that every chart reads.
//
// Other texts name some facts differently; the code uses the names here:
//   m_lowestLegalBid            -> m_lowestBid (the per-strain array is m_cheapestBid,
//                                  also met as m_cheapestBidInStrain)
//   m_lastBid, m_lastBidder     -> m_highestBid, m_highestBidder
//   m_calls                     -> m_auction
//   m_playerInterps, m_playerMeanings -> m_interpretations, m_meanings
//   m_recentTypes[0..5], m_lastType1..6, m_callType1..6 -> m_typeBack1..6 (1 = right-hand opponent's call)
//   m_recentCalls[0..9], m_lastCall1..10, m_call1..10   -> m_callBack1..10
//   m_ownCard, m_oppCard, m_pOurCard, m_pTheirCard      -> m_ourCard, m_theirCard
//   m_ownProfile, m_oppProfile, m_pOurProfile, m_pTheirProfile -> m_ourProfile, m_theirProfile
//   m_ownVulnerable, m_weAreVulnerable      -> m_weVulnerable
//   m_oppVulnerable, m_theyAreVulnerable    -> m_theyVulnerable
//   m_unbidSuits, m_oppSuits                -> m_unbid, m_opponentSuits
//   m_partnerShownTP, m_partnerShownHCP     -> m_partnerTP, m_partnerHCP
//   m_partnerLengths, m_partnerShownLengths -> m_partnerLength
//   m_ownShownTP, m_ownShownHCP             -> m_ownTP, m_ownHCP
//   m_ownLengths, m_ownShownLengths         -> m_ownLength
//   m_shownCombinedLengths, m_jointShownLengths, m_sideShownLengths -> m_jointLength
//   m_ourSideBidLast, m_weMadeLastBid, m_weHoldLastBid -> m_weHoldContract
//   m_partnerAgreedStrain, m_partnerStrain  -> m_partnerBestFit
//   m_prospectiveDeclarer, m_declarerOfLastBid, m_declarerToBe -> m_declarer
#pragma once

#include "engine/bidding/core/any_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/meaning.h"
#include "engine/model/calls.h"
#include "engine/profiles/bidding_convention_card.h"

class CInterpSituation : public CAnySituation {
public:
    CInterpSituation(ePlayer const& player, ePlayer const& dealer, CFixedLenVecPartnership2<bool> const& vulnerability,
                     CFixedLenVecPartnership2<int> const& partScores, CVectorTCallFacade const& auction,
                     int const& numCalls, int const& lowestBid, int const& highestBid, ePlayer const& highestBidder,
                     bool const& doubleAllowed, bool const& redoubleAllowed, eContractDoubling const& doubling,
                     eDealScoreType const& scoreType, CFixedLenVecPartnership2<sPairProfile> const& profiles,
                     CFixedLenVecPlayer4<CInterpretation> const& interpretations,
                     CFixedLenVecPlayer4<CMeaning> const& meanings, CVectorCEngineCallInfoFacade const& callInfos,
                     CVectorCMeaningFacade const& callMeanings, CThreadCommunicator& communicator);

    // Fills the auction facts below; runs after mGeneralCaseAnalysis.
    void mInterpAnalysis(CTestMarks& marks);
    // Explains the call into info: the analyses, then the first suitable
    // interpretation chart.
    void mInterpretCall(int const& call, CTestMarks& marks, CCallInfo& info);

    // What each player has shown so far, combined into one meaning.
    CFixedLenVecPlayer4<CMeaning> const& m_meanings;
    // The combined meaning of each call of the auction.
    CVectorCMeaningFacade const& m_callMeanings;
    // The cheapest legal bid now: ONE_CLUB before any bid, 128 after 7NT.
    int m_lowestBid;
    // The highest bid so far, 0 when there is none.
    int m_highestBid;
    bool m_doubleAllowed;
    bool m_redoubleAllowed;
    sPairProfile const& m_ourProfile;
    sPairProfile const& m_theirProfile;
    // Our and the opponents' convention-card slot values.
    CBiddingConventionCard::tValues const& m_ourCard;
    CBiddingConventionCard::tValues const& m_theirCard;

    // Set by mInterpAnalysis.
    bool m_weVulnerable = false;
    bool m_theyVulnerable = false;
    // The opening bid, 0 when nobody has opened, and who made it.
    int m_openingBid = 0;
    ePlayer m_opener = NO_PLAYER;
    // No call has shown the suit / a call of partner has / one of an opponent has.
    CFixedLenVecSuit4<bool> m_unbid{true, true, true, true};
    CFixedLenVecSuit4<bool> m_partnerSuits;
    CFixedLenVecSuit4<bool> m_opponentSuits;
    // The cheapest legal bid in each strain, 0 when none is left.
    CFixedLenVecSuit5<int> m_cheapestBid;
    sRange m_partnerTP{0, CMeaning::m_maxPossibleTP};
    sRange m_partnerHCP{0, CMeaning::m_maxPossibleHCP};
    CFixedLenVecSuit4<sRange> m_partnerLength{sRange{0, 13}};
    sRange m_ownTP{0, CMeaning::m_maxPossibleTP};
    sRange m_ownHCP{0, CMeaning::m_maxPossibleHCP};
    CFixedLenVecSuit4<sRange> m_ownLength{sRange{0, 13}};
    // Partner's plus own shown lengths.
    CFixedLenVecSuit4<sRange> m_jointLength{sRange{0, 13}};
    // The types of the last six calls: 1 the right-hand opponent's last,
    // 2 partner's last, 3 the left-hand opponent's, 4 the player's own
    // previous, and so on back; TYPE_NONE before the start of the auction.
    int m_typeBack1 = TYPE_NONE;
    int m_typeBack2 = TYPE_NONE;
    int m_typeBack3 = TYPE_NONE;
    int m_typeBack4 = TYPE_NONE;
    int m_typeBack5 = TYPE_NONE;
    int m_typeBack6 = TYPE_NONE;
    // The last ten calls in the same order; INVALID_BID before the start.
    int m_callBack1 = INVALID_BID;
    int m_callBack2 = INVALID_BID;
    int m_callBack3 = INVALID_BID;
    int m_callBack4 = INVALID_BID;
    int m_callBack5 = INVALID_BID;
    int m_callBack6 = INVALID_BID;
    int m_callBack7 = INVALID_BID;
    int m_callBack8 = INVALID_BID;
    int m_callBack9 = INVALID_BID;
    int m_callBack10 = INVALID_BID;
    // The highest bid belongs to the player's partnership (false while
    // nobody has bid).
    bool m_weHoldContract = false;
    eSuit m_partnerBestFit = NO_SUIT;
    // Who would declare the highest bid, NO_PLAYER when there is none.
    ePlayer m_declarer = NO_PLAYER;
};
