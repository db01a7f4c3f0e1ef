// The Forced module: "Bidding After Partner Has Made a Forcing Bid".
//
// It bids when partner's last call was forcing and the right-hand opponent
// passed: the responder's rebid after a strong 2C - 2D, the Kokish relay,
// delayed support in a two-over-one game force, raises of a found fit (with
// the hand-over to the Slam chart on slam values), new suits, rebids of a long
// suit, notrump with the suits stopped, the fourth suit and a last resort.
// Its explanation gives every call a type from a table of the auction and
// explains it from that type, handing the slam conventions to the Slam
// explanation. Other modules hand over through CForcedComputeSituation and
// CForcedInterpSituation.
#pragma once

#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"

class CForcedComputeChart : public CComputeChart {
public:
    CForcedComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CForcedInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "Forced";
    CForcedInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// Partner's calls have shown a notrump hand (not by a conventional 2NT).
bool PartnerShowedNotrump(CInterpSituation const& situation);

// The Forced view of an interpretation situation, with the facts of its intro.
class CForcedInterpSituation {
public:
    explicit CForcedInterpSituation(CInterpSituation const& situation);

    // Partner's last call was forcing (or the partnership is forced to game
    // below it) and the right-hand opponent passed, and no other chart
    // answers partner's convention.
    bool mSuitable(CTestMarks& marks) const;
    void mInterpIntro(CTestMarks& marks);
    // The intro, then the explanation.
    CCallInfo mInterpret(int const& call, CTestMarks& marks);
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    CInterpSituation const& m_situation;

    // Set by the intro.
    bool m_oppsSilent = true;
    // A game force of the partnership still holds below partner's last call.
    bool m_gameForced = false;
    // The type each call of the player would carry.
    CFixedLenVecCall<eType> m_callTypes;
    eSuit m_partnerFirstSuit = NO_SUIT;

    bool mCardOn(eBiddingConventionCardSlot slot) const { return m_situation.m_ourCard[slot] == IS_ON; }
    // The auction started with a strong 2C answered by 2D, under weak twos.
    bool mStrongTwoClubs() const;
    // Some call of the partnership carries the lasting game force.
    bool mSideGameForcing() const;

private:
    void mMark(int level, int strain, int type) { m_callTypes[level * 16 + strain] = static_cast<eType>(type); }
    bool mTwoClubsResponderRebid(int const& call, CCallInfo& info) const;
    bool mKokishRebid(int const& call, CCallInfo& info) const;
    bool mDelayedSupport(int const& call, CCallInfo& info) const;
};

// One walk of the Forced chart for the player to call.
class CForcedComputeSituation : public CChartComputeSituation {
public:
    explicit CForcedComputeSituation(CBiddingSituation const& situation);

    // The view's intro, the own intro, then the walk from "RootNode".
    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);
    void mComputeIntro(CTestMarks& marks);

    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mRootNodeLogic(CTestMarks& marks) const;
    int mKestor2CSequenceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor2CSequenceResponderRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKestor2CSequenceResponderRebidLogic(CTestMarks& marks) const;
    int mKestor2CSequenceResponderRebidWithFitCall(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const;
    int mKestor2CSequenceResponderRebidWithoutFitCall(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const;
    int mKestorCheck1MWithSupportCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKestorCheck1MWithSupportLogic(CTestMarks& marks) const;
    int mKestor1MWithSupportCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOldRootCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMajorFit1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMajorFit2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mGamePossible1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mThreeLevelRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSignOffCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMajorGame1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBidMajorGameCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSlamFlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckKokishCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckKokishLogic(CTestMarks& marks) const;
    int mKokishRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckMinorSlamC1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckMinorSlamC1Logic(CTestMarks& marks) const;
    int mMinorFit1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mMinorFit1Logic(CTestMarks& marks) const;
    int mMinorGame1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBidMinorGameCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMinorFit2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKRMWC1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKRMWC1Logic(CTestMarks& marks) const;
    int mKRMW2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mC1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mC1Logic(CTestMarks& marks) const;
    int mUnbidFiveCard1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mUnbidFiveCard1Logic(CTestMarks& marks) const;
    int mUnbidFiveCard2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mC2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mC2Logic(CTestMarks& marks) const;
    int mDelayedSupportCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mC3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mC3Logic(CTestMarks& marks) const;
    int mRebid1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mRebid1Logic(CTestMarks& marks) const;
    int mRebid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRebid3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRebid4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRebid5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mC3AndAHalfCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mC3AndAHalfLogic(CTestMarks& marks) const;
    int mC4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mC4Logic(CTestMarks& marks) const;
    int mSuitsStoppedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mC5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mC5Logic(CTestMarks& marks) const;
    int mCheckUnbidFourCardCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckUnbidFourCardLogic(CTestMarks& marks) const;
    int mUnbidFourCard1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mUnbidFourCard1Logic(CTestMarks& marks) const;
    int mUnbidFourCard2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mUnbidFourCard3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mUnbidFourCard3Logic(CTestMarks& marks) const;
    int mUnbidFourCard9Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFindABidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mC7Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mC7Logic(CTestMarks& marks) const;
    int mFourthSuit1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mFourthSuit1Logic(CTestMarks& marks) const;
    int mFourthSuit2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mDesperateCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    CForcedInterpSituation m_view;
    CBiddingSituation const& m_biddingSituation;
    // Set by the intro: the partnership's fit of eight cards or more, and a
    // six-card suit of the player's that he has shown with three or more.
    eSuit m_fitSuit = NO_SUIT;
    eSuit m_ownLongSuit = NO_SUIT;

private:
    CBiddingSituation const& mS() const { return m_biddingSituation; }
    bool mCardOn(eBiddingConventionCardSlot slot) const { return m_view.mCardOn(slot); }
    int mCheap(int strain) const { return mS().m_cheapestBid[strain]; }
    int mJointMin() const { return mS().m_combinedTP.m_min; }
    int mJointMax() const { return mS().m_combinedTP.m_max; }
    // The longer of the opponents' shown minimum lengths in the suit.
    int mOpponentsShown(int suit) const;
    // Neither opponent has shown four cards in the suit.
    bool mFree(int suit) const { return mOpponentsShown(suit) < 4; }
    // The first suit from the strain of the lowest legal bid up to spades,
    // then from clubs, that passes the test; NO_SUIT when none.
    template <class Test>
    int mFirstFromLowest(Test test) const;
};
