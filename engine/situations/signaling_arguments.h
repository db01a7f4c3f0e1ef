// Everything the signalling rules after the opening lead read, as one
// record: the suit asked about, the play so far, the player's and the
// visible hand, the partnership's agreements, what the auction and the
// earlier tricks showed in the suit, and what the partnership's own lead
// tables say about a few reference holdings. The caller fills it from its
// situation; the rules only read it.
//
// Notation of the rules: H and n are the player's holding and length in the
// suit, D and nD the visible hand's (for a defender, the dummy's); the led
// card and the second card are the first two cards of the current trick;
// Left means the player sits on declarer's left, so that the dummy plays
// after the player whenever it does not lead.
#pragma once

#include "engine/model/calls.h"
#include "engine/model/card.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/model/hand.h"
#include "engine/model/test_marks.h"
#include "engine/profiles/signal_agreements.h"
#include "engine/profiles/signal_flag_names.h"

struct sSignalingArguments {
    CTestMarks* m_marks = nullptr;  // passed on, never read
    bool m_flag = false;            // passed unchanged to the lead-card selectors
    eSuit m_suit = NO_SUIT;
    CFixedLenVec13By4<sCard> m_play;        // by trick and position in the trick
    CFixedLenVec<ePlayer, 14> m_leaders;    // the leader of each trick
    int m_trickIndex = 0;                   // 0 the first trick
    int m_position = 0;                     // 0 leading .. 3 fourth
    tHand m_hand;
    tHand m_visibleHand;
    // The partnership's agreements.
    CFixedLenVec92<int> m_aChosenUnbidOpeningLeadsAgainstNotrump;
    CFixedLenVec7<int> m_aChosenPdSuitOpeningLeadsAgainstNotrump;
    CFixedLenVec4<int> m_aChosenBothSuitOpeningLeadsAgainstNotrump;
    CFixedLenVec28<int> m_aChosenOppSuitOpeningLeadsAgainstNotrump;
    CFixedLenVec66<int> m_aChosenUnbidOpeningLeadsAgainstSuit;
    CFixedLenVec5<int> m_aChosenPdSuitOpeningLeadsAgainstSuit;
    CFixedLenVec5<int> m_aChosenBothSuitOpeningLeadsAgainstSuit;
    CFixedLenVec4<bool> m_aSpecialOpeningLeads;
    CFixedLenVec10<int> m_aChosenUnbidLaterLeadsAgainstNotrump;
    CFixedLenVec3<int> m_aChosenUnbidLaterLeadsAgainstSuit;
    CFixedLenVec6<bool> m_aSpecialLaterLeads;
    CFixedLenVec26<bool> m_aThirdHandAgreements;
    CFixedLenVec14<bool> m_aSuitPreferenceAgreements;
    CFixedLenVec20<bool> m_aDiscardingAgreements;
    CFixedLenVec9<bool> m_aGeneralCaseAgreements;
    sGeneralCaseEnumerationAgreements m_general;
    ePlayer m_player = NO_PLAYER;
    ePlayer m_declarer = NO_PLAYER;
    int m_contract = 0;  // the contract call
    // Suit lengths the auction showed (minimum or maximum).
    int m_playerMinShown = 0;
    int m_lhoMinShown = 0;
    int m_partnerMinShown = 0;
    int m_rhoMinShown = 0;
    int m_declarerMinShown = 0;
    int m_playerMaxShown = 13;  // not read by the rules
    int m_partnerMaxShown = 13;
    int m_declarerMaxShown = 13;
    // Declarer's shown range in the suit is exact, or else the player's is.
    bool m_lengthKnown = false;
    // Earlier tricks: led in the suit, by the player, by partner; cards of
    // the suit the player played (follows and discards); trump leads.
    int m_ledBefore = 0;
    int m_ledBeforeByPlayer = 0;
    int m_ledBeforeByPartner = 0;
    int m_playedBefore = 0;
    int m_trumpLeadsBefore = 0;
    // First cards of the suit each seat played (rank value, 0 none).
    int m_playerFirstCard = 0;
    int m_lhoFirstCard = 0;      // not read
    int m_partnerFirstCard = 0;
    int m_rhoFirstCard = 0;      // not read
    int m_partnerSecondCard = 0; // not read
    int m_suitPlayedBefore = 0;  // every card of the suit in earlier tricks
    CFixedLenVecPlayer4<CFixedLenVecSuit4<bool>> m_shownOut;
    // The card now winning the trick.
    ePlayer m_winner = NO_PLAYER;
    eSuit m_winningSuit = NO_SUIT;
    int m_winningRank = 0;
    int m_needed = 0;  // further tricks the defence needs to beat the contract
    bool m_oddHandForVinje = false;
    int m_declarerSideLeads = 0;
    int m_discards = 0;
    int m_openingLeadSuitPlayed = 0;  // cards of the opening lead's suit in earlier tricks
    // What the partnership leads from reference holdings (true: the card named).
    bool m_aceFromAKJTAgainstNT = false;
    bool m_aceFromAKQTAgainstNT = false;
    bool m_queenFromKQT9AgainstNT = false;
    bool m_aceFromAKxAgainstNT = false;
    bool m_kingFromKQxAgainstNT = false;
    bool m_queenFromQJxAgainstNT = false;
    bool m_thirdFifthAgainstNT = false;
    bool m_middleFromThreeSmallAgainstNT = false;
    bool m_secondFromFourSmallAgainstNT = false;
    bool m_aceFromAKxUnbidAgainstSuit = false;
    bool m_aceFromAKPdSuitAgainstSuit = false;
    bool m_aceFromAKBothSuitAgainstSuit = false;
    bool m_kingFromKQxAgainstSuit = false;
    bool m_queenFromQJxAgainstSuit = false;
    bool m_thirdFifthAgainstSuit = false;
    bool m_middleFromThreeSmallAgainstSuit = false;
    bool m_secondFromFourSmallAgainstSuit = false;
    int m_testKind = 0;
    bool m_testFlag = false;

    // The notation.
    int mH() const { return m_hand.m_holdings[m_suit]; }
    int mN() const { return m_hand.m_lengths[m_suit]; }
    int mD() const { return m_visibleHand.m_holdings[m_suit]; }
    int mND() const { return m_visibleHand.m_lengths[m_suit]; }
    sCard mLedCard() const { return m_play(m_trickIndex, 0); }
    sCard mSecondCard() const { return m_play(m_trickIndex, 1); }
    bool mLeft() const { return mNextPlayer(m_declarer) == m_player; }
    int mStrain() const { return BID_STRAIN(m_contract); }
    int mStyle() const { return m_general.m_computerOpponent; }
    // Styles 0 and 1 are the generic style.
    bool mGenericStyle() const { return mStyle() <= 1; }
    // The older signalling rules are asked for.
    bool mOldCodeMode() const { return m_aGeneralCaseAgreements[kGeneralCaseForceConformationToOldSignalingCode]; }
    // The lead agreements of the contract's kind (notrump or suit).
    bool mThirdFifthLeads() const { return mStrain() == NOTRUMP ? m_thirdFifthAgainstNT : m_thirdFifthAgainstSuit; }
    bool mMiddleFromThreeSmall() const
    {
        return mStrain() == NOTRUMP ? m_middleFromThreeSmallAgainstNT : m_middleFromThreeSmallAgainstSuit;
    }
    bool mSecondFromFourSmall() const
    {
        return mStrain() == NOTRUMP ? m_secondFromFourSmallAgainstNT : m_secondFromFourSmallAgainstSuit;
    }
};
