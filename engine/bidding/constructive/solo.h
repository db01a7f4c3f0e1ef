// The Solo module: "Bidding When Partner Has Passed Throughout".
//
// It chooses and explains the calls of a player whose partner has made no
// call but Pass: his first action over the opponents' opening (overcalls,
// weak jumps, notrump, takeout doubles, two-suiters), his later actions after
// passing (balancing, a late entry with a long suit), his rebids after his own
// bid (new suits, reopening doubles, running from a penalty double), the
// lead-directing double, the defence to Flannery 2D and the delayed action
// over a strong club. Other charts hand over to it by building its compute
// situation or its interpretation view over their own situation.
#pragma once

#include <string>
#include <vector>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"

class CSoloComputeChart : public CComputeChart {
public:
    CSoloComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CSoloInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "Solo";
    CSoloInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// The Solo view of an interpretation situation: the auction facts every Solo
// rule reads, and the explanation of a call. It neither owns nor changes the
// situation.
class CSoloInterpSituation {
public:
    explicit CSoloInterpSituation(CInterpSituation const& situation) : m_situation(situation) {}

    // Partner has made no call other than Pass (true before his first turn).
    bool mSuitable(CTestMarks& marks) const;
    CCallInfo mInterpret(int const& call, CTestMarks& marks) const { return mDoInterp(call, marks); }
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    // Entry k of the recent calls: 0 the right-hand opponent's last call, 1
    // partner's, 2 the left-hand opponent's, 3 the player's own, and so on
    // back (INVALID_BID before the start of the auction); and their types.
    int mRecent(int k) const;
    int mRecentType(int k) const;
    // Some earlier call of the player is not Pass.
    bool mHasBid() const;
    // The player's earlier calls, oldest first (indices of the auction).
    std::vector<int> mOwnCallIndices() const;
    // The cheapest legal bid in the strain; kNoBid when none is left.
    int mCheap(int strain) const;
    // What the opponent on the left / right has shown of the suit, at least.
    int mLHOMin(int suit) const;
    int mRHOMin(int suit) const;
    bool mOwnCard(int slot, int value) const;
    bool mTheirCard(int slot, int value) const;
    // Lead-directing double of the right-hand opponent's artificial bid: the
    // auction and the card allow it (the hand is not looked at).
    bool mLeadDirectingAuction() const;
    // The opponents opened Flannery 2D and its responder signed off in 2H or 2S.
    bool mFlanneryAuction() const;

    // Call helpers: the level (0 for a call that is not a bid), the strain
    // of a bid and the suit of a suit bid (NO_SUIT otherwise).
    static int mLevel(int call) { return mIsBid(call) ? call / 16 : 0; }
    static int mStrainOf(int call) { return mIsBid(call) ? call % 16 : NO_SUIT; }
    static int mSuitOf(int call) { return mIsBid(call) && call % 16 <= SPADES ? call % 16 : NO_SUIT; }
    static bool mIsSuitBid(int call) { return mSuitOf(call) != NO_SUIT; }
    static int mBid(int level, int strain) { return level * 16 + strain; }
    // Beyond 7NT: what mCheap gives for a strain with no legal bid left.
    static constexpr int kNoBid = 128;

    CInterpSituation const& m_situation;

private:
    bool mLeadDirectingDouble(int const& call, CCallInfo& info) const;
    bool mFlanneryDefence(int const& call, CCallInfo& info) const;
    bool mAfterOwnTwoClubs(int const& call, CCallInfo& info) const;
    bool mEscape(int const& call, CCallInfo& info) const;
    bool mStandardTwoSuiter(int const& call, CCallInfo& info) const;
    bool mForumDTwoSuiter(int const& call, CCallInfo& info) const;
    void mFirstTurn(int const& call, CCallInfo& info) const;
    void mLaterTurnWithoutBid(int const& call, CCallInfo& info) const;
    void mAfterBid(int const& call, CCallInfo& info) const;
    // The takeout double's shape and strength on the first turn.
    void mTakeoutDouble(CMeaning& meaning) const;
    void mSandwichNotrump(CCallInfo& info, CMeaning& meaning) const;
    // The minimum of a vulnerability-dependent value.
    int mTPV(int notVulnerable, int vulnerable) const;
};

// One walk of the Solo chart for the player to call. The situation must have
// had its general, interpretation and bidding analyses; other charts hand
// over by building one and calling mCompute (no suitability test then).
class CSoloComputeSituation : public CChartComputeSituation {
public:
    explicit CSoloComputeSituation(CBiddingSituation const& situation)
        : CChartComputeSituation(situation), m_view(situation)
    {
    }

    // Resets the judged calls and walks from "RootNode"; a call that is no
    // call code at all comes back as Pass.
    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);

    // Plain call nodes.
    int mPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mDblCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mDoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Root dispatch, lead-directing double and Flannery defence.
    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mRootNodeLogic(CTestMarks& marks) const;
    int mLeadDirectorCheckCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mLeadDirectorCheckLogic(CTestMarks& marks) const;
    int mLeadDirectingDoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mLeadDirectingDoubleLogic(CTestMarks& marks) const;
    int mFlanneryCheckCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mFlanneryCheckLogic(CTestMarks& marks) const;
    int mFlannery1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mFlannery1Logic(CTestMarks& marks) const;
    int mFlanneryBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOldRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOldRootNodeLogic(CTestMarks& marks) const;

    // Delayed action over a strong club and its negative answer.
    int mDelayed1C1DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Rebids after an own bid: strong 2C, preempts, notrump and escape.
    int mAlreadyBid0Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mAlreadyBid0Logic(CTestMarks& marks) const;
    int mAlreadyBid2CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mAlreadyBid0OldCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorAlreadyBid1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKestorAlreadyBid1Logic(CTestMarks& marks) const;
    int mAlreadyBid1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mAlreadyBid1Logic(CTestMarks& marks) const;
    int mKRMWNotrumpCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKRMWAlreadyBid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKRMWAlreadyBid2Logic(CTestMarks& marks) const;
    int mKRMWDesperateCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Rebids after an own bid: new suits, double and the pass-out seat.
    int mAlreadyBid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mAlreadyBid2Logic(CTestMarks& marks) const;
    int mKestorSuitBid1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKestorSuitBid1Logic(CTestMarks& marks) const;
    int mKestorFiveFiveCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKestorFiveFiveLogic(CTestMarks& marks) const;
    int mKestorFiveFiveBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorCheckDoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKestorCheckDoubleLogic(CTestMarks& marks) const;
    int mKestorFiveFourCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKestorFiveFourLogic(CTestMarks& marks) const;
    int mKestorFiveFourBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKRMWSuitBid1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKRMWSuitBid1Logic(CTestMarks& marks) const;
    int mFourCardCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSuitBid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mSuitBid2Logic(CTestMarks& marks) const;
    int mKestorPassoutCheckCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorPassoutCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorPassoutTwoLevelCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mDoubleOrPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mDoubleOrPassLogic(CTestMarks& marks) const;

    // The six-card suit branch.
    int mSoloSixCardNewBranchCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSoloSixCardNewBranchSacrificeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSoloSixCardNewBranch2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSoloSixCardNewBranchFailedToOvercallCall(CTestMarks& marks, bool const& recordPath,
                                                  std::string& path) const;
    bool mSoloSixCardNewBranchFailedToOvercallLogic(CTestMarks& marks) const;
    int mSoloSixCardNewBranchFailedToOvercallPassoutCall(CTestMarks& marks, bool const& recordPath,
                                                         std::string& path) const;
    int mSoloSixCardNewBranch3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mSoloSixCardNewBranch3Logic(CTestMarks& marks) const;
    int mSoloSixCardNewBranchStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSoloSixCardNewBranch4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mSoloSixCardNewBranch4Logic(CTestMarks& marks) const;
    int mSoloSixCardNewBranchSimulateBalancingCall(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const;
    int mSoloSixCardNewBranch5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSoloSixCardNewBranchLowLevelCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSoloSixCardNewBranch6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Two-suited actions in competition.
    int mCheckTwoSuitedInCompCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckTwoSuitedInCompLogic(CTestMarks& marks) const;
    int mTwoSuitedMichaelsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mTwoSuitedMichaelsLogic(CTestMarks& marks) const;
    int mBidTwoSuitedMichaelsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckTwoSuitedInComp2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckTwoSuitedInComp2Logic(CTestMarks& marks) const;
    int mTwoSuitedMinorsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mTwoSuitedMinorsLogic(CTestMarks& marks) const;
    int mBidTwoSuitedMinorsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // First action: La Majeure and Forum D two-suiters.
    int mSolo1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckLM5eCuebidOr2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckLM5eCuebidOr2NTLogic(CTestMarks& marks) const;
    int mBidLM5eCuebidOr2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSolo2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSoloForumDTwoSuiterCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mSoloForumDTwoSuiterLogic(CTestMarks& marks) const;
    int mAnyForumDTwoSuiterBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Passed-hand and balancing actions.
    int mPassed1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBalancing1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mBalancing1Logic(CTestMarks& marks) const;
    int mBalancing2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBalancing3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mBalancing3Logic(CTestMarks& marks) const;
    int mFiveCardBalanceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBalancing4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mBalancing4Logic(CTestMarks& marks) const;
    int mBalancingCheckUnusual2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mBalancingCheckUnusual2NTLogic(CTestMarks& marks) const;
    int mPassed2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mPassed2Logic(CTestMarks& marks) const;
    int mPassed3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mPassed3Logic(CTestMarks& marks) const;
    int mKestorPassed4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKestorPassed4Logic(CTestMarks& marks) const;
    int mKestorPassed5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKestorPassed5Logic(CTestMarks& marks) const;

    // First action: overcalls, 1NT and takeout double.
    int mSolo2BCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mSolo2BLogic(CTestMarks& marks) const;
    int mKestorSoloSixCardCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKestorSoloSixCardLogic(CTestMarks& marks) const;
    int mKestorMakeSimpleOvercallCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorSoloBidding2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKestorSoloBidding2Logic(CTestMarks& marks) const;
    int mKestorMakeWeakJumpOvercallCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSolo3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mSolo3Logic(CTestMarks& marks) const;
    int mSolo4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mSolo4Logic(CTestMarks& marks) const;
    int mSolo5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    CSoloInterpSituation m_view;
    // The call the escape simulation of "KRMWAlreadyBid2" chose, for
    // "KRMWDesperate"; INVALID_BID when none.
    mutable int m_judgedCompeteCall = INVALID_BID;
    // The call the balancing simulation of "SoloSixCardNewBranch4" chose,
    // for "SoloSixCardNewBranchSimulateBalancing"; INVALID_BID when none.
    mutable int m_judgedBalanceCall = INVALID_BID;

private:
    using tNode = int (CSoloComputeSituation::*)(CTestMarks&, bool const&, std::string&) const;
    using tLogic = bool (CSoloComputeSituation::*)(CTestMarks&) const;
    // A test node: announces itself, asks its predicate, records the answer
    // and walks on; mFork is the same for a condition the node computes itself.
    int mTest(std::string const& name, tLogic logic, tNode yes, tNode no, CTestMarks& marks,
              bool const& recordPath, std::string& path) const;
    int mFork(bool answer, tNode yes, tNode no, CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // A call node: announces itself and returns the call.
    int mLeaf(std::string const& name, int call) const;

    CBiddingSituation const& mS() const { return m_situation; }
    int mRecent(int k) const { return m_view.mRecent(k); }
    int mCheap(int strain) const { return m_view.mCheap(strain); }
    bool mOwnCard(int slot, int value) const { return m_view.mOwnCard(slot, value); }
    // The player's side alone is vulnerable, both sides are, and so on.
    bool mVulnerable() const { return mS().m_weVulnerable; }
    // Unbid suits, counted and tested.
    int mUnbidCount() const;
    bool mEveryUnbidAtLeast(int length) const;
    // The n-th lowest unbid suit (n from 0); NO_SUIT when there is none.
    int mLowestUnbid(int n) const;
    // The HCP of singleton kings, queens and jacks.
    int mSingletonHonourPoints() const;
    // Every suit the opponents have shown is stopped at least this well.
    bool mOpponentSuitsStopped(int grade) const;
    // The sum of the two opponents' shown minimum total points / HCP.
    int mOpponentsTP() const;
    int mOpponentsHCP() const;
    // The lowest two suits of at least five cards; false when there are not two.
    bool mTwoFiveCardSuits(int& s1, int& s2) const;
    // At least two of A K Q J 10 or 3 HCP.
    bool mSound(int suit) const;
    // The two-suiter tests of the Forum D methods; passed adds the six-four
    // shape after a new-suit response.
    bool mForumDTwoSuiter(bool passed) const;
    // The right-hand opponent's last call is a suit bid from 1H to 2S other
    // than a bid in the left-hand opponent's strain.
    bool mNewSuitResponse() const;
    // Judge the candidates with the default INVALID_BID.
    int mJudge(CTestMarks& marks, std::vector<int> const& calls, std::vector<ePlayer> const& declarers,
               std::vector<eKnowledge> const& doubled) const;
    // The longest suit the opponents have not shown, ties to the higher; NO_SUIT when none.
    int mLongestUnshownSuit() const;
    // The right-hand or left-hand opponent's last call is 1NT.
    bool mOverNotrump() const;
    // Right-hand opponent and partner passed, and the left-hand opponent's
    // last call was no double or redouble.
    bool mQuiet() const;
    // The lowest suit the player has shown at least three cards of; NO_SUIT when none.
    int mOwnSuit() const;
    // Hypothetical situations with partner preferring s1 over s2.
    int mJudgeMinorsFor(CTestMarks& marks, int s1, int s2) const;
};
