// The Leben module: "Lebensohl". Two families of contested auctions:
//  - partner (or the bidder) opened 1NT and an opponent interfered: responder's
//    first call (the 2NT relay, cue bids, doubles, Texas), the opener's rebid,
//    responder's rebid and the opener's second rebid;
//  - an opponent opened a weak two-bid and partner doubled it: the advancer's
//    first call (the 2NT relay and direct bids), the doubler's rebid and the
//    advancer's rebid.
// The first call of either family is handed over by the responders to 1NT and
// the advancers of a take-out double (through the entry points below); later
// calls reach the chart through the chart lists by the type codes 53 to 57 its
// own explanations put on partner's call.
#pragma once

#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/responses/resp_common.h"

class CLebenComputeChart : public CComputeChart {
public:
    CLebenComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CLebenInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "Leben";
    CLebenInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// The module's view of an auction: the situation and what the interfering
// opponent has shown. Entry point of the explanations for other charts:
// build one over their situation and return mInterpret.
class CLebenInterpSituation {
public:
    explicit CLebenInterpSituation(CInterpSituation const& situation) : m_situation(situation) {}

    // Partner's last call (or the bidder's own earlier one) carries one of
    // the module's type codes. Reads only the common facts.
    bool mSuitable(CTestMarks& marks) const;
    // The interference analysis: which call interfered over the 1NT opening
    // and what its maker has shown.
    void mInterpIntro(CTestMarks& marks);
    // The analysis, then the explanation.
    CCallInfo mInterpret(int const& call, CTestMarks& marks);
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    CInterpSituation const& m_situation;
    // The opponents' call over the 1NT opening; 0 when none was found.
    int m_interference = 0;
    // The right-hand opponent's last call; 0 with fewer than two calls.
    int m_rhoCall = 0;
    CMeaning m_interfererMeaning;
    // The interferer has shown four or more cards in the suit.
    CFixedLenVecSuit4<bool> m_interfererSuits{false, false, false, false};
    // Exactly one suit shown, with five or more / with exactly four.
    bool m_interfererOneSuited = false;
    bool m_interfererFourCardSuit = false;
    // The highest suit shown; else the interference's strain (notrump too);
    // NO_SUIT when the interference is no bid above 1NT.
    eSuit m_interfererSuit = NO_SUIT;
    bool m_interfererTwoSuited = false;

    // The interferer's shown minimum length in the suit.
    int mInterfererMin(int suit) const { return m_interfererMeaning.m_length[suit].m_min; }
    // The interferer's partner's shown minimum length in the suit.
    int mLhoMin(int suit) const;
    // The interference is a suit bid, one-suited, and the suit is its strain.
    bool mNaturalInterference() const;
    // The suits from the strain of the lowest legal bid upwards, wrapping from
    // spades to clubs (from clubs when that strain is notrump).
    int mCyclicSuit(int i) const;
    // The first / second shown suit in that order; NO_SUIT when there is none.
    eSuit mCyclicShown(int which) const;

private:
    CCallInfo mResponderFirstCall(int const& call) const;
    CCallInfo mOpenerRebid(int const& call) const;
    CCallInfo mResponderRebid(int const& call) const;
    CCallInfo mOpenerSecondRebid(int const& call) const;
    CCallInfo mAdvance(int const& call) const;
    CCallInfo mDoublerRebid(int const& call) const;
    CCallInfo mAdvancerRebid(int const& call, CTestMarks& marks) const;
};

// One decision of the module. Entry point of the decisions for other charts:
// build one over their bidding situation and return mCompute (no
// "flowchart" line; the path goes on).
class CLebenComputeSituation : public CResponseNodes<CLebenComputeSituation> {
public:
    explicit CLebenComputeSituation(CBiddingSituation const& situation)
        : CResponseNodes<CLebenComputeSituation>(situation), m_view(situation)
    {
    }

    // The interference analysis, the penalty estimate, then "RootNode".
    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);
    // Sets m_penaltyDouble.
    void mComputeIntro(CTestMarks& marks);

    CLebenInterpSituation m_view;
    // The right-hand opponent's last call is expected to go down far enough
    // for a penalty double to pay.
    bool m_penaltyDouble = false;

    // Root and dispatch.
    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mcheck1NTRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mcheck1NTResponderRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mcheck1NTOpenerSecondRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mcheckWeakTwoResponderCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mcheckWeakTwoOpenerRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mcheckWeakTwoResponderRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Shared leaves and the hand-over to the Slam chart.
    int mdummyCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mDblCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m3NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mslamFlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Responder's first call over the interference.
    int m1NTResponseCheckTexasCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponse2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponse3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponse4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseTwoLevelCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseTwoLevelStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseTwoLevelStrong2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseTwoLevelStrong3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseTwoLevelStrongAfterSingleSuitCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const;
    int m1NTResponseTwoLevelStrongNoStopperCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseTwoLevelStrong4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseTwoLevelStrong5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseTwoLevel2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseTwoLevel3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseTwoLevel4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseTwoLevel5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseTwoLevelWeakCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseTwoLevelWeak2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseTwoLevelInvitationalCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseTwoLevelInvitationalSimpleCall(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const;
    int m1NTResponseTwoLevelInvitationalUnstoppedCall(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const;
    int m1NTResponseTwoLevelInvitationalTryPenaltyCall(CTestMarks& marks, bool const& recordPath,
                                                       std::string& path) const;
    int m1NTResponseTwoLevelInvitationalTryDoubleCall(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const;
    int m1NTResponseOver2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseOver2NTStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseOver2NTStrong2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseOver2NTStrong3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseOver2NT2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseOver2NT3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseThreeLevelCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseThreeLevelStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseThreeLevelStrong2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseThreeLevelStrong3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseThreeLevelStrong4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseThreeLevelStrong5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseThreeLevel2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseThreeLevel3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseThreeLevelArtificialCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseThreeLevelArtificial2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseThreeLevelArtificialStrongCall(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const;
    int m1NTResponseThreeLevelArtificialStrong2Call(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const;
    int m1NTResponseThreeLevelArtificialStrong3Call(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const;
    int mbidTexasCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseBidMajorGameCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseBidThreeSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseOver2NTStrongWithSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseTwoLevelStrongMakeCueBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseCheapCueBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseHigherCueBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTResponseTwoLevelWeakWithSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mNTRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m1NTResponseCheckTexasLogic(CTestMarks& marks) const;
    bool m1NTResponseTwoLevelLogic(CTestMarks& marks) const;
    bool m1NTResponseTwoLevelStrongLogic(CTestMarks& marks) const;
    bool m1NTResponseTwoLevelStrongNoStopperLogic(CTestMarks& marks) const;
    bool m1NTResponseTwoLevelStrong4Logic(CTestMarks& marks) const;
    bool m1NTResponseTwoLevelStrong5Logic(CTestMarks& marks) const;
    bool m1NTResponseTwoLevel2Logic(CTestMarks& marks) const;
    bool m1NTResponseTwoLevel3Logic(CTestMarks& marks) const;
    bool m1NTResponseTwoLevel4Logic(CTestMarks& marks) const;
    bool m1NTResponseTwoLevelWeak2Logic(CTestMarks& marks) const;
    bool m1NTResponseOver2NTLogic(CTestMarks& marks) const;
    bool m1NTResponseOver2NTStrongLogic(CTestMarks& marks) const;
    bool m1NTResponseOver2NTStrong3Logic(CTestMarks& marks) const;
    bool m1NTResponseThreeLevelLogic(CTestMarks& marks) const;
    bool m1NTResponseThreeLevelStrongLogic(CTestMarks& marks) const;
    bool m1NTResponseThreeLevelStrong5Logic(CTestMarks& marks) const;
    bool m1NTResponseThreeLevel3Logic(CTestMarks& marks) const;
    bool m1NTResponseThreeLevelArtificial2Logic(CTestMarks& marks) const;
    bool m1NTResponseThreeLevelArtificialStrong3Logic(CTestMarks& marks) const;

    // The notrump opener's rebids.
    int m1NTOpenersRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTOpenersRebidTwoLevelCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTOpenersRebidTwoLevel2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTOpenersRebidTwoLevel3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTOpenersRebidTwoLevel4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTOpenersRebidTwoLevelPartnerDoubleCall(CTestMarks& marks, bool const& recordPath,
                                                  std::string& path) const;
    int m1NTOpenersRebidTwoLevel5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTOpenersRebidTwoLevel6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTOpenersRebidTwoLevel7Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTOpenersRebid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTOpenersRebidAfter2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTOpenersRebidAfter2NT2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTOpenersRebidAfter2NT3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTOpenersRebid3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTOpenersRebidTwoLevelPassOr3CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTOpenersRebidTwoLevelPartner3NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTOpenersRebidTwoLevelPartnerCueBidCall(CTestMarks& marks, bool const& recordPath,
                                                  std::string& path) const;
    int m1NTOpenersRebidAfterSingleSuitedDoubleCall(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const;
    int m1NTOpenersRebidAfterTwoSuitedDoubleCall(CTestMarks& marks, bool const& recordPath,
                                                 std::string& path) const;
    int m1NTOpenersRebidTwoLevelAfterCheapCueBidCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const;
    int m1NTOpenersRebidTwoLevelAfterHigherCueBidCall(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const;
    int m1NTOpenersRebidTwoLevelAfterThreeSuitCall(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const;
    int m1NTOpenersRebidAfterThreeLevelDoubleCall(CTestMarks& marks, bool const& recordPath,
                                                  std::string& path) const;
    int m1NTOpenersSecondRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m1NTOpenersRebidTwoLevel5Logic(CTestMarks& marks) const;
    bool m1NTOpenersRebidTwoLevel6Logic(CTestMarks& marks) const;

    // Responder's rebid.
    int m1NTRespondersRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTRespondersRebid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTRespondersRebid3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTRespondersRebidWithInterferenceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTRespondersRebidStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTRespondersRebidInvitationalCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTRespondersRebidWeakCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m1NTRespondersRebid2Logic(CTestMarks& marks) const;
    bool m1NTRespondersRebid3Logic(CTestMarks& marks) const;

    // The weak-two family.
    int mweakTwoResponderCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoResponderHigherCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoResponderHigher2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoResponderHigher3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoResponderHigher3bCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoResponderHigher4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoResponderLowerCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoResponderLower2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoResponderLower3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoResponderHigherCheapestCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoResponderHigherJumpCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoResponder4MajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoResponderHigher5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoResponderLowerCheapestCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoResponderLower4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoOpenersRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoOpenersRebid2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoOpenersRebid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoOpenersRebid2NTPassOr3CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoOpenersRebid2NTStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoOpenersRebidCueBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoResponderRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoResponderRebid2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoResponderRebid2NT_3CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoResponderRebid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoResponderRebidCueBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoResponderRebid2NT_3C_2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoResponderRebid2NT_3C_OvercallCall(CTestMarks& marks, bool const& recordPath,
                                                  std::string& path) const;
    int mweakTwoResponderRebid2NTStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mweakTwoResponderRebidCueBid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mweakTwoResponderLogic(CTestMarks& marks) const;
    bool mweakTwoResponderHigher3Logic(CTestMarks& marks) const;
    bool mweakTwoResponderLower2Logic(CTestMarks& marks) const;
    bool mweakTwoOpenersRebid2NTLogic(CTestMarks& marks) const;
    bool mweakTwoResponderRebidCueBidLogic(CTestMarks& marks) const;

private:
    CBiddingSituation const& mS() const { return m_situation; }
    int mLen(int suit) const { return m_situation.m_length[suit]; }
    int mPts(int suit) const { return m_situation.m_suitHCP[suit]; }
    int mJointHCP() const { return m_situation.m_combinedHCP.m_min; }
    int mJointTP() const { return m_situation.m_combinedTP.m_min; }
    int mJointLen(int suit) const { return m_situation.m_combinedLength[suit].m_min; }
    int mPartnerHCP() const { return m_situation.m_partnerHCP.m_min; }
    bool mShown(int suit) const { return m_view.m_interfererSuits[suit]; }
    int mIntMin(int suit) const { return m_view.mInterfererMin(suit); }
    int mLhoMin(int suit) const { return m_view.mLhoMin(suit); }
    // The cheapest legal bid in the strain; 0 when none is left.
    int mBid(int strain) const { return m_situation.m_cheapestBid[strain]; }
    // A bid in the strain is left and the cheapest is no higher than the limit.
    bool mBidAtMost(int strain, int limit) const { return mBid(strain) != 0 && mBid(strain) <= limit; }
    bool mRhoBid() const { return mIsBid(m_situation.m_callBack1); }
    // The holding is a stopper by its honours alone (a bare ace is none).
    bool mHonourStopper(int suit) const;
    // The interferer's suit when it is a suit (not notrump or none).
    bool mInterfererSuitIsSuit() const { return m_view.m_interfererSuit <= SPADES; }
    // Every unshown major has four cards (and every unshown minor three when
    // minorsToo).
    bool mTakeoutShape(bool minorsToo) const;
    // The majors the interferer has not shown have four cards each, and there
    // is one at least.
    bool mMajorsCue() const;
    // The level of notrump that joint high-card points call for: 3 up to 30,
    // 4 for 31-32, 6 for 33-34, 5 for 35-36, 7 from 37.
    static int NotrumpLevel(int jointHCP);
    // Common leaves of the opener's rebids: Double after a bid in notrump or
    // with a penalty in view, else Pass; the cue-bid penalty test; the major
    // fit at four; the minor fit at five; the four-level runout.
    int mCompetitiveDouble() const;
    int mCueBidPenaltyTest() const;
    int mMajorFitAtFour() const;
    int mMinorFitAtFive() const;
    int mFourLevelRunout() const;
    // The weak two's strain, from the call the given number of calls back.
    int mWeakTwoStrain(int back) const;
    int mWeakTwoCall(int back) const;
    // Double when the right-hand opponent bid and a penalty pays, else Pass.
    int mPenaltyDoubleAnswer() const { return mRhoBid() && m_penaltyDouble ? DBL : PASS; }
    // A stopper by the top cards.
    bool mTopCardStopper(int suit) const;
    // The suit above the weak two's strain chosen for a cheap or jump advance.
    int mHigherSuit(int weakStrain) const;
    // The suit below it: the greatest length, hearts (after 2S) first, then
    // the minors; NO_SUIT when there is none.
    int mLowerSuit(int weakStrain) const;
    // Over the interferer's one- or two-suited bid: the first five-card suit
    // from spades down that the opponents have not shown much of.
    int mThreeSuitBid() const;
};
