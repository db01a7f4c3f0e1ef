// The Slam module: "Bidding When a Slam is Likely".
//
// Asked before every other chart: it takes over once the partnership explores
// for slam (a cue bid or control ask by either partner, or the player's own
// ace ask). Its compute walk chooses between the slam conventions of the card
// (ace and keycard asks, Gerber, king asks, the grand slam force, the
// voluntary five of a major, control asks), control-showing cue bids and the
// final contract, partly through the simulation judge. Its explanation reads
// the same asks and cue bids back. Other modules hand over to both sides
// through CSlamComputeSituation and CSlamInterpSituation.
#pragma once

#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"

class CSlamComputeChart : public CComputeChart {
public:
    CSlamComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CSlamInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "Slam";
    CSlamInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// The slam view of an interpretation situation: the situation itself plus
// the three facts of the intro. In an explanation the player is the one whose
// call is explained; in a computation the one to call.
class CSlamInterpSituation {
public:
    explicit CSlamInterpSituation(CInterpSituation const& situation);

    // The partnership explores for slam: partner's last call shows slam
    // interest, one of the player's own calls asked for aces, or either
    // partner has cue bid or asked for a control.
    bool mSuitable(CTestMarks& marks) const;
    void mInterpIntro(CTestMarks& marks);
    // The intro, then the explanation.
    CCallInfo mInterpret(int const& call, CTestMarks& marks);
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    CInterpSituation const& m_situation;

    // Set by the intro: the suit in which the partnership still lacks a
    // shown control (NO_SUIT when none), every call of the opponents is a
    // pass, and the partnership has cue bid.
    eSuit m_uncontrolledSuit = NO_SUIT;
    bool m_oppsSilent = true;
    bool m_cuebidMade = false;

    // The agreed suit of partner's combined meaning; NO_SUIT when none (or notrump).
    eSuit mAgreed() const;
    int mOpeningSuitAgreedByJump(int call) const;
    // Call i of the auction was made by the player's partnership / its type.
    bool mOurs(int i) const { return (m_situation.m_numCalls - i) % 2 == 0; }
    int mType(int i) const { return m_situation.m_callInfos[i].m_type; }
    bool mCardOn(eBiddingConventionCardSlot slot) const { return m_situation.m_ourCard[slot] == IS_ON; }
    bool mKeycardBlackwood() const;
    // Some call of the player's own carries the type / some call of the partnership does.
    bool mOwnCallTyped(int type) const;
    bool mSideCallTyped(int type) const;

private:
    CMeaning const& mOM() const { return m_situation.m_meanings[m_situation.m_player]; }
    CMeaning const& mPM() const { return m_situation.m_meanings[m_situation.m_partner]; }
    bool mFirstCuebid(int const& call, CMeaning& meaning) const;
    // The control-denial rule for suit f of a cue bid or trump bid.
    void mDeny(int f, CMeaning& meaning) const;
};

// One walk of the Slam chart for the player to call. Built from an analysed
// bidding situation; other charts hand over by building one and returning its
// mCompute with their own marks, flag and path.
class CSlamComputeSituation : public CChartComputeSituation {
public:
    explicit CSlamComputeSituation(CBiddingSituation const& situation);

    // The view's intro, the own intro, then the walk from "RootNode".
    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    void mComputeIntro(CTestMarks& marks) const;

    // The simulation judgements of the final contract: in a given suit, and
    // with the strain still open. INVALID_BID when they decide nothing.
    int mJudgeSlamInGivenSuit(CTestMarks& marks, eSuit const& suit) const;
    int mJudgeSlamInAnySuit(CTestMarks& marks) const;

    // Root and placement before cue bids.
    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvrespFlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOldRootCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOldRootLogic(CTestMarks& marks) const;
    int mPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mUseGerberCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorCheckBlackwoodYetCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mUndoubledCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mUndoubledLogic(CTestMarks& marks) const;
    int mKnowBestCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckGrandSlamForceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckGrandSlamForceLogic(CTestMarks& marks) const;
    int mBidGrandSlamForceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckVoluntaryFiveMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckVoluntaryFiveMajorLogic(CTestMarks& marks) const;
    int mVoluntaryFiveMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckControlAskCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckControlAskLogic(CTestMarks& marks) const;
    int mControlAskCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Cue bids.
    int mCheckAlreadyCuebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTryCuebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mTryCuebidLogic(CTestMarks& marks) const;
    int mInitialCheapestCuebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckContinueCuebiddingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckContinueCuebiddingLogic(CTestMarks& marks) const;
    int mKestorCheapestCuebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheapestCuebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckTemporizeTrumpCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckTemporizeTrumpLogic(CTestMarks& marks) const;
    int mTemporizeTrumpCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckStrongCuebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckStrongCuebidLogic(CTestMarks& marks) const;
    int mBidTrumpAfterCuebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Ace, keycard and king asks and the slam level.
    int mBlackwoodYetCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mBlackwoodYetLogic(CTestMarks& marks) const;
    int mSomeBlackwoodUsedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mSomeBlackwoodUsedLogic(CTestMarks& marks) const;
    int mRKCBlackwoodUsedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mRKCBlackwoodUsedLogic(CTestMarks& marks) const;
    int mAllKeycardsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mAllKeycardsLogic(CTestMarks& marks) const;
    int mRKCBlackwoodForKingsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mRKCBlackwoodForKingsLogic(CTestMarks& marks) const;
    int mRKCKingsKnownCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mRKCKingsKnownLogic(CTestMarks& marks) const;
    int mKeycardMissingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKeycardMissingLogic(CTestMarks& marks) const;
    int mBlackwoodUsedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mBlackwoodUsedLogic(CTestMarks& marks) const;
    int mAllAcesCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mAllAcesLogic(CTestMarks& marks) const;
    int mBlackwoodForKingsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mBlackwoodForKingsLogic(CTestMarks& marks) const;
    int mKingsKnownCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKingsKnownLogic(CTestMarks& marks) const;
    int mAceMissingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mAceMissingLogic(CTestMarks& marks) const;
    int m5NTBiddableCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBlackwoodUnusedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckTrumpSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckTrumpSuitLogic(CTestMarks& marks) const;
    bool mAceAnswerCanPassFiveOfTheMinor() const;
    int mGerberYetCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mGerberYetLogic(CTestMarks& marks) const;
    int mGerberUsedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mGerberUsedLogic(CTestMarks& marks) const;
    int mGerberAllAcesCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mGerberForKingsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mGerberForKingsLogic(CTestMarks& marks) const;
    int mGerberUnusedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m4NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m4CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m5CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m5NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBidSixCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBidSevenCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSignOffCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBlackwoodImpossibleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // The view and the facts of the intros (filled by mCompute).
    mutable CSlamInterpSituation m_view;
    CBiddingSituation const& m_biddingSituation;
    // A trick estimate for a grand slam in the agreed suit, from "Undoubled"
    // or "CheckGrandSlamForce", read by "KnowBest".
    mutable int m_estimatedTricks = 0;
    mutable CFixedLenVecSuit4<bool> m_ownFirstRoundControl;
    mutable CFixedLenVecSuit4<bool> m_ownSecondRoundControl;
    // The suit treated as trumps; NO_SUIT when no suit qualifies.
    mutable eSuit m_trumpSuit = NO_SUIT;

private:
    CBiddingSituation const& mS() const { return m_biddingSituation; }
    CMeaning const& mOM() const { return mS().m_meanings[mS().m_player]; }
    CMeaning const& mPM() const { return mS().m_meanings[mS().m_partner]; }
    eSuit mA() const { return m_view.mAgreed(); }
    bool mCardOn(eBiddingConventionCardSlot slot) const { return mS().m_ourCard[slot] == IS_ON; }
    int mCheap(int strain) const { return mS().m_cheapestBid[strain]; }
    int mC(int suit) const { return mS().m_combinedLength[suit].m_min; }
    bool mHolds(int suit, int rank) const { return (mS().m_holding[suit] & rank) != 0; }
    int mJointTP() const { return mS().m_combinedTP.m_min; }
    bool mOpponentsBidLast() const;
    // The counts of the pre-cue-bid placement: quick losers, uncontrolled
    // points (one suit or all), partner's useful aces, the trick estimate and
    // no denied second-round control.
    int mQuickLosers() const;
    int mUncontrolled(int suit) const;
    int mUncontrolled() const;
    int mUsefulAces() const;
    int mEstimateTricks(bool undoubledVariant) const;
    bool mNoDeniedSecondRound(bool sideSuitsOnly) const;
    // Cue-bid facts.
    bool mCueable(int suit) const;
    bool mTrumpCue() const;
    int mShownUncontrolled() const;
    int mUnshownControls() const;
    bool mFirstCuebidSuit(int suit) const;
    bool mTryCuebidWith(int e, int U) const;
    bool mSpreadTest(int e, int U) const;
    bool mFinalCheck(int e, int U) const;
    int mSkipCount(int kSuit, int f) const;
    int mNotrumpCuebid(bool withLowerSum) const;
    // Ace and keycard counts.
    int mAces() const;
    int mKings() const;
    int mKeycards() const;
    bool mGrandSlamWorth(CTestMarks& marks, bool keycards) const;
    // The judgement's shared parts.
    ePlayer mOurDeclarer(int strain) const;
    ePlayer mTheirDeclarer(int strain) const;
    int mJudgeInStrain(CTestMarks& marks, CBiddingSituation const& judged, int strain, bool givenSuit) const;
    bool mAskBlocked(bool allCalls) const;
};
