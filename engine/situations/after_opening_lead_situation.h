// The view of a deal that a computer player has when it plays a card after
// the opening lead: the auction and agreements of any playing situation, the
// cards played trick by trick, its own hand and the one other hand it sees.
// The declarer's and defenders' rules derive from it.
//
// Two analyses turn the play so far into facts the card-play rules and the
// search read: mAfterOpeningLeadAnalysis (tricks, played cards, known voids,
// the current trick, translated holdings), which a rule's entry point runs
// after mGeneralCaseAnalysis and mGeneralPlayAnalysis, and
// mSetUpStructuresForNewSignals (both partnerships' lead agreements and the
// state of the play before every card of the deal), which the card choice
// runs once per decision. Everything they fill belongs to the object, so any
// number of situations may exist and be analysed at once; a copy (the
// declarer's rules copy their situation) is independent of its source.
//
// A translated holding (CUt::mTranslatedHolding) renumbers a suit's cards
// with the played cards squeezed out, so that cards that have become equal
// are adjacent: with the ace played, K 4 is worth what A 5 would be.
#pragma once

#include <cstdint>

#include "engine/model/card.h"
#include "engine/situations/any_playing_situation.h"
#include "engine/situations/signaling_arguments.h"

// The random numbers of the play search: the state x becomes
// x * 214013 + 2531011 (modulo 2^32), and each draw is (x >> 16) & 0x7fff.
struct sPlayRandom {
    uint32_t m_state = 1;

    static constexpr uint32_t mNextState(uint32_t state) { return state * 214013u + 2531011u; }
    static constexpr int mDrawOf(uint32_t state) { return static_cast<int>((state >> 16) & 0x7fffu); }
    int mDraw()
    {
        m_state = mNextState(m_state);
        return mDrawOf(m_state);
    }
};

class CAfterOpeningLeadSituation : public CAnyPlayingSituation {
public:
    // Tables indexed by trick (0-12), then by position in the trick (0-3).
    template <typename T>
    using tByCard = CFixedLenVec13<CFixedLenVec4<T>>;
    using tBySeatAndSuit = CFixedLenVecPlayer4<CFixedLenVecSuit4<int>>;

    static constexpr int SPECIAL_SIGNAL_LOW_ENCOURAGES = 129;
    static constexpr int SPECIAL_SIGNAL_HIGH_ENCOURAGES = 130;

    CAfterOpeningLeadSituation(
        ePlayer const& player, ePlayer const& dealer, CFixedLenVecPartnership2<bool> const& vulnerability,
        CFixedLenVecPartnership2<int> const& partScores, CVectorTCallFacade const& auction, int const& numCalls,
        ePlayer const& highestBidder, eContractDoubling const& doubling, eDealScoreType const& scoreType,
        CFixedLenVecPartnership2<sPairProfile> const& profiles, tHand const& hand,
        CFixedLenVecPlayer4<CInterpretation> const& interpretations, CFixedLenVecPlayer4<CMeaning> const& meanings,
        CVectorCEngineCallInfoFacade const& callInfos, CThreadCommunicator& communicator,
        bool const& contractFromAuction, int const& contract, eSuit const& trump, ePlayer const& declarer,
        ePlayer const& dummy, CFixedLenVec13By4<sCard> const& playRecord, int const& trickIndex,
        int const& cardsInTrick, CFixedLenVec<ePlayer, 14> const& trickLeaders,
        CFixedLenVecPartnership2<int> const& tricksWon, tHand const& otherVisibleHand,
        tHand const& ownOriginalHand, tHand const& otherVisibleOriginalHand);

    // Three suits of odd length, judged from clubs, diamonds and hearts: at
    // least two of them are odd.
    static bool mHasOddHandForVinje(tHand const& hand);

    // A random legal card for the seat to play, from the one random-play
    // generator of the program run (it starts at 1 and is never reset).
    sCard mRandomPlay() const;
    // The card mRandomPlay gives for one draw of the generator: following
    // suit, the (draw mod n)-th lowest of the n cards of the suit led;
    // otherwise the (draw mod cards held)-th card counted from the lowest
    // club up through the suits.
    sCard mRandomPlayForDraw(int const& draw) const;

    // Fills the analysis members below from the play record; runs after
    // mGeneralCaseAnalysis and mGeneralPlayAnalysis. It also turns the shown
    // minimum lengths into lengths still to come: dummy's become its current
    // lengths, every other seat's go down by the cards it played.
    void mAfterOpeningLeadAnalysis(CTestMarks& marks);
    // Fills the lead-agreement flags, the play-history tables up to the card
    // about to be played, and the Vinje flag. A lead agreement missing from
    // its lead-convention table throws.
    void mSetUpStructuresForNewSignals();

    // The play so far, bound by the constructor.
    CFixedLenVec13By4<sCard> const& m_playRecord;
    // Completed tricks, which is also the index of the current trick.
    int m_trickIndex;
    // Cards already on the table in the current trick (0-3).
    int m_cardsInTrick;
    CFixedLenVec<ePlayer, 14> const& m_trickLeaders;
    CFixedLenVecPartnership2<int> const& m_tricksWon;
    // Dummy's cards now, or declarer's when dummy is to play.
    tHand const& m_otherVisibleHand;
    tHand const& m_ownOriginalHand;
    tHand const& m_otherVisibleOriginalHand;

    // The signalling rules' arguments for card `position` of trick `trick`
    // (at most the card about to be played): the seat that plays it, holding
    // `hand` just before it and seeing `visibleHand`, in `suit`. Reads the
    // tables mSetUpStructuresForNewSignals fills and the auction's length
    // ranges; allocates nothing, so the layout checks may call it for every
    // card of every sampled layout. `flag` goes unchanged to the lead rules.
    void mFillSignalingArguments(sSignalingArguments& arguments, eSuit const& suit, int const& trick,
                                 int const& position, tHand const& hand, tHand const& visibleHand,
                                 bool const& flag) const;
    // The same for the seat to play now, from its hand and the hand it sees.
    void mFillSignalingArguments(sSignalingArguments& arguments, eSuit const& suit, bool const& flag) const;

    // Set by mAfterOpeningLeadAnalysis.
    int m_declarerSideTricks = 0;
    int m_defenderTricks = 0;
    // Defenders' tricks + contract level - 7: negative while the contract can be made.
    int m_undertricks = 0;
    tHand m_translatedOwnHand;
    tHand m_translatedVisibleHand;
    // The cards of the two hidden hands together; its lengths are their counts.
    tHand m_translatedUnseenCards;
    ePlayer m_declarerRho = NO_PLAYER;
    ePlayer m_declarerLho = NO_PLAYER;
    // Per suit, led to some completed trick.
    CFixedLenVecSuit4<bool> m_suitLedBefore;
    // Per suit the cards played, except the card now winning the current trick.
    CFixedLenVecSuit4<int> m_playedCards;
    // Per seat and suit, the seat has shown out.
    CFixedLenVecPlayer4<CFixedLenVecSuit4<bool>> m_knownVoid;
    // The current trick; meaningful only with a card on the table.
    ePlayer m_currentWinner = NO_PLAYER;
    eSuit m_currentWinningSuit = NO_SUIT;
    int m_currentWinningRank = 0;
    int m_translatedWinningRank = 0;
    eSuit m_suitLed = NO_SUIT;
    // Set by the declarer's rules; NOTRUMP for none.
    eSuit m_holdUpSuit = NOTRUMP;
    eSuit m_openingLeadSuit = NO_SUIT;
    // Trumps not yet played; 0 at notrump.
    int m_trumpsOutstanding = 0;

    // Set by mSetUpStructuresForNewSignals. Per partnership, whether each
    // opening-lead agreement is in force.
    CFixedLenVecPartnership2<bool> m_aInSecondFromxxxxLeadsAgainstSuit;
    CFixedLenVecPartnership2<bool> m_aInMUDLeadsAgainstSuit;
    CFixedLenVecPartnership2<bool> m_aInThirdFifthLeadsAgainstSuit;
    CFixedLenVecPartnership2<bool> m_aInQueenFromQJxAgainstSuit;
    CFixedLenVecPartnership2<bool> m_aInKingFromKQxAgainstSuit;
    CFixedLenVecPartnership2<bool> m_aInBothSuitAceFromAKxAgainstSuit;
    CFixedLenVecPartnership2<bool> m_aInPdSuitAceFromAKxAgainstSuit;
    CFixedLenVecPartnership2<bool> m_aInUnbidAceFromAKxAgainstSuit;
    CFixedLenVecPartnership2<bool> m_aInSecondFromxxxxLeadsAgainstNT;
    CFixedLenVecPartnership2<bool> m_aInMUDLeadsAgainstNT;
    CFixedLenVecPartnership2<bool> m_aInThirdFifthLeadsAgainstNT;
    CFixedLenVecPartnership2<bool> m_aInQueenFromQJxAgainstNT;
    CFixedLenVecPartnership2<bool> m_aInKingFromKQxAgainstNT;
    CFixedLenVecPartnership2<bool> m_aInAceFromAKxAgainstNT;
    CFixedLenVecPartnership2<bool> m_aInQueenFromKQT9AgainstNTToDropJack;
    CFixedLenVecPartnership2<bool> m_aInAceFromAKQTAgainstNTToDropJack;
    CFixedLenVecPartnership2<bool> m_aInAceFromAKJTAgainstNTToDropQueen;

    // The play just before card (t, p): entries after the card about to be
    // played are left as they were.
    // Defenders' tricks still needed to defeat the contract.
    tByCard<int> m_aTricksToSetContract;
    // Completed tricks led with a trump.
    tByCard<int> m_aTimesTrumpLed;
    // The card winning trick t after its first p cards (seat 4, suit 5 and rank 0 before the lead).
    tByCard<int> m_aWinningRank;
    tByCard<eSuit> m_aWinningSuit;
    tByCard<ePlayer> m_aWinningSeat;
    // Per seat and suit, the seat has failed to follow to the suit.
    tByCard<CFixedLenVecPlayer4<CFixedLenVecSuit4<bool>>> m_aShownOut;
    // Per suit the cards of completed tricks, and the completed tricks led in it.
    tByCard<CFixedLenVecSuit4<int>> m_aCardsInThisSuitPreviousTricks;
    tByCard<CFixedLenVecSuit4<int>> m_aTimesSuitLed;
    // Per seat and suit the rank of its first and second card (0 for none),
    // its cards played and the completed tricks it led.
    tByCard<tBySeatAndSuit> m_aSecondRankPlayed;
    tByCard<tBySeatAndSuit> m_aFirstRankPlayed;
    tByCard<tBySeatAndSuit> m_aTimesSuitPlayed;
    tByCard<tBySeatAndSuit> m_aTimesSuitLedByPlayer;
    // Per seat the cards it played without following suit.
    tByCard<CFixedLenVecPlayer4<int>> m_aTimesPlayerDiscardedPreviously;
    // Per trick, the completed tricks before it that declarer or dummy led.
    CFixedLenVec13<int> m_aTimesDeclarerOrDummyLedAnySuitPreviously;
    // The seat to play was dealt three suits of odd length.
    bool m_currentPlayerHasOddHandForVinje = false;

private:
    void mSetUpLeadAgreements();
    void mSetUpPlayHistory();
    // Copies every per-card table entry (t, p) from (fromT, fromP).
    void mCopyPlayHistory(int t, int p, int fromT, int fromP);
    // A card played at position p of trick t joins the per-seat records.
    void mRecordCardPlayed(int t, int p, ePlayer seat, sCard const& card);
};
