// One bridge table: the deal with its auction, play, result and running score,
// both partnerships' pair profiles, and the state machine that commands move
// through. Every refusal is an error code, never an exception.
#pragma once

#include <string>
#include <vector>

#include "engine/bidding/core/auction_views.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/interpretation.h"
#include "engine/bidding/core/meaning.h"
#include "engine/model/deal.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/model/test_marks.h"
#include "engine/model/thread_communicator.h"
#include "engine/model/vector_of_digits.h"
#include "engine/player/bridge_ai.h"
#include "engine/profiles/pair_profile.h"
#include "engine/scoring/duplicate_score.h"
#include "engine/scoring/master_statistics.h"
#include "engine/scoring/raw_score.h"
#include "engine/scoring/rubber_score.h"
#include "engine/search/ulcisci.h"
#include "engine/supervisor/analysis_records.h"
#include "engine/supervisor/command.h"
#include "engine/supervisor/supervisor_codes.h"

// A revoke that the cards of the hidden hands brought to light.
struct sRevealedRevokeInformation {
    int m_revealTrick = 0;
    int m_revealPosition = 0;
    int m_revokingPlayer = NO_PLAYER;  // 4 when either hidden seat may have revoked
    int m_revokeSuit = 0;
    int m_revokeTrick = 0;
    int m_revokePosition = 0;

    bool operator==(const sRevealedRevokeInformation&) const = default;
};

// What a defender's carding agreements are judged on besides the table
// itself: the play of the completed tricks as the defender saw it, and the
// partnership's lead agreements. LHO, partner and RHO are the seats after the
// defender; cards are rank bits, 0 for none.
struct sDefenderPlaySummary {
    CFixedLenVecSuit4<int> m_timesLed;
    CFixedLenVecSuit4<int> m_timesLedByPlayer;
    CFixedLenVecSuit4<int> m_timesLedByPartner;
    CFixedLenVecSuit4<int> m_cardsPlayedByPlayer;
    CFixedLenVecSuit4<int> m_playerFirst;
    CFixedLenVecSuit4<int> m_lhoFirst;
    CFixedLenVecSuit4<int> m_partnerFirst;
    CFixedLenVecSuit4<int> m_partnerSecond;
    CFixedLenVecSuit4<int> m_rhoFirst;
    CFixedLenVecSuit4<int> m_played;  // every card played in the suit
    // Per seat and suit: failed to follow to a trick led in the suit.
    CFixedLenVecPlayer4<CFixedLenVecSuit4<bool>> m_showedOut;
    int m_tricksLedByDeclaringSide = 0;
    int m_playerDiscards = 0;  // cards that neither followed suit nor were trumps
    int m_trumpsLed = 0;
    // At least two of clubs, diamonds and hearts of odd length in the hand as dealt.
    bool m_oddHand = false;
    // Tricks the defenders still need to defeat the contract.
    int m_tricksToDefeat = 0;
    // Whether the partnership's chosen card is the one named, for fifteen
    // holdings (opening leads against notrump: AKJT+, AKQT+, KQT9+, AKx, KQx,
    // QJx, xxx, xxxx; against a suit: AKx, AKx+ in partner's suit and in a
    // suit both sides bid, KQx+, QJx+, xxx, xxxx), and third-and-fifth leads.
    CFixedLenVec<bool, 15> m_leadAgreements;
    bool m_thirdFifthVsNotrump = false;
    bool m_thirdFifthVsSuit = false;
};

class CTableSupervisor {
public:
    CTableSupervisor(sDealSourceSpecification const& dealSource, eDealScoreType const& scoreType,
                     CFixedLenVecPlayer4<bool> const& humanSeats, CFixedLenVecPartnership2<sPairProfile> const& profiles,
                     eDealerType const& dealerType, eBestHandType const& bestHandType, bool const& playerSupervisor,
                     CFixedLenVecPlayer4<bool> const& knownSeats, bool const& recordPath,
                     CFixedLenVecPlayer4<CMasterStatistics>& statistics);
    CTableSupervisor(const CTableSupervisor&) = delete;
    CTableSupervisor& operator=(const CTableSupervisor&) = delete;

    // Performs one command: the next suggested variety in the low 32 bits, the
    // error code in the high 32 bits.
    uint64_t mStep(sCommand const& command, CThreadCommunicator& communicator);

    // Read-only accessors; an index out of range throws the function's text.
    int mGetCallArray(int const& i) const;
    sCard mGetPlayArray(int const& trick, int const& position) const;
    CCallInfo const& mGetAuctionInterp(int const& i) const;
    sPairProfile mGetPairProfile(ePartnership const& partnership) const;
    // Plain accessors for the windows and the lesson player.
    eTableSupervisorState mGetState() const { return m_state; }
    int mGetNumCalls() const { return m_numCalls; }
    // The seat to call or play; 4 once the thirteenth trick is complete.
    ePlayer mGetPlayer() const { return m_playerToAct; }
    int mGetHintCall() const { return m_hintCall; }
    sCard mGetHintCard() const { return m_hintCard; }
    int mGetTrickNumber() const { return m_trick; }
    int mGetPositionInTrick() const { return m_cardsInTrick; }
    int mGetTricksWon(ePartnership const& partnership) const { return m_tricksWon[partnership]; }
    // The cards not yet played (m_hands), not the hands as dealt.
    CDeal mGetDeal() const { return m_hands; }
    eSuit mGetTrumpSuit() const { return m_trump; }
    ePlayer mGetDeclarer() const { return m_declarer; }
    ePlayer mGetDummy() const { return m_dummy; }

    // Auction.
    bool mValidCall(int const& call) const;
    eTableSupervisorState mStepCall(int const& call, bool const& explained, CInterpretation const& meaning);
    void mRewindCall();
    void mInterpretOneCall(int const& i);
    void mUpdateOnePlayerInterp(ePlayer const& player, int const& i);
    void mReinterpretPlayer(ePlayer const& player);
    void mBringUpToCurrentSituation(CFixedLenVecPlayer4<CMeaning> const& meanings,
                                    CFixedLenVecPartnership2<sPairProfile> const& profiles);

    // Card play.
    bool mValidPlay(sCard const& card) const;
    void mStepPlay(sCard const& card);
    void mStepPlayAndKeepSavedPlaysIfPossible(sCard const& card);
    bool mIsCardEquivalentToSavedCard(sCard const& card) const;
    void mRewindPlay();
    void mProcessClaim(int const& tricks, ePartnership const& side);
    void mAnalyzeRevealedRevokes();

    // Setting up contracts and positions.
    eTableSupervisorState mSpecifyContract(sContract const& contract, bool const& reset);
    eTableSupervisorState mBringUpToOpeningLead(tHand const* hands, sContract const& contract);
    eTableSupervisorState mBringUpToOpeningLeadWithDeal(CDeal const& deal, sContract const& contract);
    eTableSupervisorState mBringUpToAfterOpeningLead(tHand const* hands, sContract const& contract,
                                                     sCard const& lead);
    eTableSupervisorErrorCode mRespecifyPlayerHand(CDeal const& deal);
    // A contract the supervisor can take: passed out, or a real bid by a seat with a doubling.
    static bool mValidContract(sContract const& contract);

    // Deal sources.
    eTableSupervisorErrorCode mNextDealNormal();
    eTableSupervisorErrorCode mNextDealSpecified(CDeal const& deal, ePlayer const& dealer, bool const& nsVulnerable,
                                                 bool const& ewVulnerable, long const& dealNumber,
                                                 CVectorOfDigits const& newDealNumber);
    eTableSupervisorState mSkipDealNormal(eTableSupervisorErrorCode& error);
    bool mOutOfDeals() const;
    bool mValidPartialDeal(CDeal const& deal) const;
    CVectorOfDigits mGetNewDealNumber() const;

    // Scoring and the computer's choices.
    void mScoreThisDeal();
    void mHintCall(CThreadCommunicator& communicator);
    bool mHintPlay(CThreadCommunicator& communicator);
    // Replaces the hint card by a card that takes the most tricks double
    // dummy, when the partnership plays double dummy and level is above 0.
    void mTryImprovingCurrentHintPlayWithDoubleDummyCardplay(int const& level, CThreadCommunicator& communicator);

    // Analyses of the current position and of the deal (the supervisor's one
    // solver); each resets the communicator, whose stop flag ends the search.
    sCardInt mComputeDoubleDummySingleBestCard(CThreadCommunicator& communicator) const;
    CFixedLenVec13<sCardInt> mComputeDoubleDummyAllCardResults(CThreadCommunicator& communicator) const;
    sHandInt mComputeDoubleDummyAllBestCards(CThreadCommunicator& communicator) const;
    sParContractAnalysis mComputeParContract(CThreadCommunicator& communicator) const;
    sHandEvaluationData mEvaluateCurrentPlayerHand() const;

    // Claims: who of the computer's side on lead can take every remaining
    // trick (4 for nobody) with the line of play, and how many of the
    // remaining tricks a partnership takes.
    ePlayer mWhoCanClaimRestOfTricks(sClaimDescription& description) const;
    int mGetNumClaimTricks(ePartnership const& side, CThreadCommunicator& communicator) const;

    // Lifecycle.
    void mInitializeGeneral();
    void mInitializeDeal();
    void mInitializeDuplicateReplay();
    void mResetDeal();
    void mResetOnePlayerInterp(ePlayer const& player);
    void mResetPlayersInterp();
    void mZeroScore();

    static const CInterpretation m_noInterp;
    static const CDeal m_emptyDeal;
    static CFixedLenVecPlayer4<CMasterStatistics> m_unkeptStatistics;
    static CThreadCommunicator m_uncommunicativeCommunicator;
    static thread_local sClaimDescription m_unusedClaimDescription;

    // The members below are read directly by the windows (see the accessors above).
    CDeal m_hands;
    CDeal m_deal;
    bool m_noDealYet = true;
    bool m_auctionInProgress = false;
    bool m_playInProgress = false;
    ePlayer m_playerToAct = NO_PLAYER;
    ePlayer m_dealer = NO_PLAYER;
    CFixedLenVecPartnership2<bool> m_vulnerable;
    CFixedLenVecPartnership2<int> m_partScores;
    CFixedLenVec<int, kMaxCalls> m_calls;
    CFixedLenVec13By4<sCard> m_plays;
    int m_numCalls = 0;
    int m_numSavedCalls = 0;
    int m_lowestLegalBid = ONE_CLUB;
    int m_lastBid = 0;
    ePlayer m_lastBidder = NO_PLAYER;
    bool m_doubleLegal = false;
    bool m_redoubleLegal = false;
    eContractDoubling m_doubling = UNDOUBLED;
    CFixedLenVecPlayer4<CInterpretation> m_interpretations;
    CFixedLenVec<CCallInfo, kMaxCalls> m_callInfos;
    CFixedLenVecPlayer4<CMeaning> m_meanings;
    CFixedLenVec<CMeaning, kMaxCalls> m_callMeanings;
    bool m_contractFromAuction = true;
    int m_contract = 0;
    eSuit m_trump = NO_SUIT;
    ePlayer m_declarer = NO_PLAYER;
    ePlayer m_dummy = NO_PLAYER;
    int m_trick = 0;
    int m_cardsInTrick = 0;
    int m_savedTrick = 0;
    int m_savedCardsInTrick = 0;
    ePlayer m_trickWinner = NO_PLAYER;
    CFixedLenVec<ePlayer, 14> m_leaders;
    CFixedLenVecPartnership2<int> m_tricksWon;
    bool m_revokeRevealed = false;
    std::vector<sRevealedRevokeInformation> m_revealedRevokes;
    CRubberScore m_rubberScore;
    CDuplicateScore m_duplicateScore;
    int m_rawScore = 0;
    bool m_hintCallReady = false;
    bool m_hintCallInterrupted = false;
    int m_hintCall = PASS;
    std::string m_hintChartName;
    std::string m_hintPath;
    CFixedLenVec<std::string, kMaxCalls> m_callChartNames;
    CFixedLenVec<std::string, kMaxCalls> m_callChartPaths;
    bool m_hintCardReady = false;
    bool m_hintCardInterrupted = false;
    sCard m_hintCard;
    long m_dealNumber = 0;
    // Worked out from the deal when first asked for, so changed by a const accessor.
    mutable CVectorOfDigits m_newDealNumber;
    mutable bool m_newDealNumberKnown = false;
    long m_normalDealNumber = 0;
    CVectorOfDigits m_normalNewDealNumber;
    sDealSourceSpecification m_dealSource;
    eDealScoreType m_scoreType;
    CFixedLenVecPlayer4<bool> m_humanSeats;
    CFixedLenVecPlayer4<bool> m_dealHumanSeats;
    CFixedLenVecPlayer4<bool> m_permanentHumanSeats;
    CFixedLenVecPartnership2<sPairProfile> m_profiles;
    eDealerType m_dealerType;
    eBestHandType m_bestHandType;
    int m_bestHandRotation = 0;
    CTestMarks m_marks;
    eTableSupervisorState m_state = NEVER_CORRECTLY_CONSTRUCTED;
    eCommandVariety m_nextVariety = CV_STEP_BACK;
    bool m_duplicateReplay = false;
    // The user's table of the deal, kept while the computer replays it.
    CFixedLenVec<int, kMaxCalls> m_firstTableCalls;
    CFixedLenVec13By4<sCard> m_firstTablePlays;
    int m_firstTableNumCalls = 0;
    eContractDoubling m_firstTableDoubling = UNDOUBLED;
    bool m_firstTableContractFromAuction = true;
    int m_firstTableContract = 0;
    eSuit m_firstTableTrump = NO_SUIT;
    ePlayer m_firstTableDeclarer = NO_PLAYER;
    ePlayer m_firstTableDummy = NO_PLAYER;
    int m_firstTableTrick = 0;
    int m_firstTableCardsInTrick = 0;
    CFixedLenVec<ePlayer, 14> m_firstTableLeaders;
    CFixedLenVecPartnership2<int> m_firstTableTricksWon;
    CFixedLenVecPlayer4<CMasterStatistics>* m_statistics;
    CFixedLenVec<bool, kMaxCalls> m_callWasHint;
    CFixedLenVec<CFixedLenVec<bool, 4>, 13> m_playWasHint;
    bool m_playerSupervisor;
    CFixedLenVecPlayer4<bool> m_knownSeats;
    bool m_recordPath;
    CFixedLenVec4<CBridgeAI> m_ai;
    // The supervisor's one double-dummy solver; its table is kept while the
    // strain it was filled for (m_solverTrump, 5 for none) stays the same.
    CFixedLenVec<CUlcisci, 1> m_solverStore;
    CUlcisci* m_solver = &m_solverStore[0];
    mutable eSuit m_solverTrump = NO_SUIT;
    // The cards of a suit that a defender's carding agreements allow the
    // player to act; nullptr allows every card held. By default the
    // defender's own card-play rules answer.
    int (*m_defenderCardingRule)(CTableSupervisor const& table, sDefenderPlaySummary const& summary,
                                 eSuit suit) = &mAgreedDefenderCards;
    // The cards of the suit that the partnership's agreements allow the
    // defender to act, as the defender's rules see the position; every card
    // held when the agreements allow none of the cards held.
    static int mAgreedDefenderCards(CTableSupervisor const& table, sDefenderPlaySummary const& summary, eSuit suit);
    // The last hint was the fallback choice, not the computer player's own.
    bool m_hintCallFallback = false;
    bool m_hintCardFallback = false;

private:
    // The solver's view of the current position.
    struct sSolverPosition {
        tUlcisciHand m_hands[4];
        tUlcisciHand m_gone;   // cards of the completed tricks
        sCard m_trick[4];      // cards of the current trick, in order
    };
    void mFillSolverPosition(sSolverPosition& position) const;
    sCardInt mComputeDoubleDummySingleBestCardUnchecked(CThreadCommunicator& communicator) const;
    CFixedLenVec13<sCardInt> mComputeDoubleDummyAllCardResultsUnchecked(CThreadCommunicator& communicator) const;
    sHandInt mComputeDoubleDummyAllBestCardsUnchecked(CThreadCommunicator& communicator) const;
    // Clears the solver's table when it was filled for another strain.
    void mUseSolverFor(eSuit strain) const;
    // The legal cards of the player to act, suit by suit from the lowest rank.
    int mLegalCards(sCard* cards) const;
    // Does the card, played fourth, beat the card now winning the trick?
    bool mWinsCurrentTrick(sCard const& card) const;
    // Tricks of the side to play from the solver, or -1 when it was interrupted.
    int mSolve(sSolverPosition const& position, long limit, ePlayer toPlay, int completed, int cardsInTrick,
               CThreadCommunicator& communicator, int minTricks, int maxTricks) const;
    // The completed tricks as the defender to act saw them, with the
    // partnership's lead agreements; false when a lead-table row is missing.
    bool mSummariseDefenderPlay(sDefenderPlaySummary& summary) const;
    // The rest of the deal played out by the computer's card-play rules.
    int mPlayOutClaimTricks(ePartnership const& side) const;

    // A computer choice that was refused once is thought out again, and a
    // second refusal in a row falls back to a choice that is always legal.
    bool m_refusedComputerCall = false;
    bool m_refusedComputerPlay = false;

    eTableSupervisorErrorCode mRunCommand(sCommand const& command, CThreadCommunicator& communicator);
    eCommandVariety mSuggestion() const;
    eTableSupervisorErrorCode mComputerCall(CThreadCommunicator& communicator);
    eTableSupervisorErrorCode mComputerPlay(CThreadCommunicator& communicator);
    eTableSupervisorErrorCode mPlayCard(sCard const& card, bool keepSavedPlays, eTableSupervisorErrorCode invalid);
    eTableSupervisorErrorCode mSetSeat(sCommand const& command, bool human, bool permanent);
    eTableSupervisorErrorCode mStepBack();
    eTableSupervisorErrorCode mSpecifyDummy(sCommand const& command);
    eTableSupervisorErrorCode mRespecifyDummy(sCommand const& command);
    void mEndComputerConductedAuction();
    void mLeaveContract();
    void mStartNewDeal();
    void mAbandonDeal();
    bool mDummyPending() const;
    bool mKnownForHint() const;
    void mApplyHumanRule();
    void mApplyComputerRule(ePlayer const& seat);
    void mResumeSequence();
    bool mAdvanceSource(bool dealIt);
    bool mNewNumberSource() const;
    void mSetDealerAndVulnerability(bool byNewNumber);
    void mTakeVulnerabilityFromRubber();
    sCard mFallbackCard() const;
    void mApplyFixedHintExceptions();

    // Auction state after the calls before n, by the rules of making a call.
    void mRecomputeAuctionState();
    // The seats of the declaring side once declarer is known.
    void mAdjustHumanSeatsForDeclarer();
    // Declarer, dummy and the opening leader for the contract just fixed.
    void mStartPlayWithDeclarer(ePlayer const& declarer);
    // A seat whose cards the supervisor learns only as they are played.
    bool mIsHiddenSeat(int seat) const;
    // Seat of the winning card among the first `count` cards of trick t.
    ePlayer mWinnerSoFar(int trick, int count) const;
    bool mBeforeSavedEnd(int trick, int position) const;
    void mMakeSavedCardTheHint(int trick, int position);
    // The seat whose hand the user corrects in the player-supervisor mode.
    ePlayer mFirstKnownNonDummy() const;
};
