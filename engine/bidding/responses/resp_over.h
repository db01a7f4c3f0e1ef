// The RespOver module: "Responding to your partner's overcall".
//
// After partner's simple suit overcall of the left-hand opponent's one-level
// suit opening, the responder's call (new suits, notrump, Snapdragon doubles,
// Rosenkranz redoubles, raises and cuebid raises, or a hand-over to Constr1),
// and the overcaller's rebid after the four responses only this module makes
// (the cuebid limit raise, the mixed raise, the splinter and the forcing new
// suit). The interpretation explains those calls with the type codes the
// module's own suitability test reads.
#pragma once

#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/responses/resp_common.h"

class CRespOverComputeChart : public CComputeChart {
public:
    CRespOverComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CRespOverInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "RespOver";
    CRespOverInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// The module's read-only view of an interpretation situation (which must
// have had its general and interpretation analyses).
class CRespOverInterpSituation : public CResponseInterpView {
public:
    explicit CRespOverInterpSituation(CInterpSituation const& situation) : CResponseInterpView(situation) {}

    // The responder after partner's simple overcall, or the overcaller after
    // one of the module's four special responses.
    bool mSuitable(CTestMarks& marks) const;
    // Sets the opener's suit and partner's suit.
    void mInterpIntro(CTestMarks& marks);
    CCallInfo mInterpret(int const& call, CTestMarks& marks);
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    // The strain of the opening bid and of partner's last call.
    eSuit m_openerSuit = NO_SUIT;
    eSuit m_partnerSuit = NO_SUIT;

    static int Bid(int level, int strain) { return level * 16 + strain; }
    static int LevelOf(int call) { return mIsBid(call) ? call / 16 : 0; }
    // Partner's last call carries one of the module's four response types.
    bool mAfterSpecialResponse() const;

protected:
    bool mCardOn(eBiddingConventionCardSlot slot) const { return mCardIs(slot, IS_ON); }
    // The cheapest legal bid in the strain; 0 when none is left.
    int mCheapestBid(int strain) const { return m_situation.m_cheapestBid[strain]; }
    // The strain of the bidder's own previous call (for the overcaller, his overcall).
    eSuit mMySuit() const { return StrainOf(m_situation.m_callBack4); }
    // After RHO's bid in a third suit (not notrump): the one suit none of
    // the opener, partner and RHO has bid; NO_SUIT otherwise.
    int mFourthSuit() const;

private:
    void mOvercallersRebid(int const& call, CCallInfo& info, CTestMarks& marks) const;
    void mResponse(int const& call, CCallInfo& info, CTestMarks& marks) const;
    // The notrump, raise, cuebid, jump and new-suit rules of the response; false when none applies.
    bool mNotrumpResponse(int const& call, CCallInfo& info) const;
    bool mRaiseResponse(int const& call, CCallInfo& info) const;
    // Adds the game raise over their 1NT to a four-level raise's explanation.
    void mCompetingGame(CCallInfo& info) const;
    bool mCuebidResponse(int const& call, CCallInfo& info) const;
    bool mJumpResponse(int const& call, CCallInfo& info) const;
    bool mNewSuitResponse(int const& call, CCallInfo& info) const;
};

// One walk of the RespOver chart for the player to call.
class CRespOverComputeSituation : public CRespOverInterpSituation,
                                  public CResponseNodes<CRespOverComputeSituation> {
public:
    explicit CRespOverComputeSituation(CBiddingSituation const& situation);

    // The intro, then the walk from "RootNode".
    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);

    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // The overcaller's rebid.
    int mOvercallersRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercallersRebid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercallersRebid3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercallersRebidNewSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercallersRebidNewSuit2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOvercallersRebidNewSuit2Logic(CTestMarks& marks) const;
    int mOvercallersRebidSplinterCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercallersRebidMixedRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercallersRebidCueBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercallersRebidMinCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercallersRebidMaxCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mForcedFlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // The responder: dispatch and hands without support.
    int mRespOvercallCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mtwoLevelOvercallCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mtwoLevelOvercallLogic(CTestMarks& marks) const;
    int moneLevelOvercallCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int moneMajorOvercallCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOneMajorOvercall1bCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOneMajorOvercallNoSupportCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOneMajorOvercallNoSupportLogic(CTestMarks& marks) const;
    int mOneMajorOvercallNoSupportTake2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOneMajorOvercallNoSupportTake2Logic(CTestMarks& marks) const;
    int mOneMajorOvercallNoSupportTake3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOneMajorOvercallNoSupportTake3Logic(CTestMarks& marks) const;
    int mOneMajorOvercallNoSupport2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOneMajorOvercallNoSupport2Logic(CTestMarks& marks) const;
    int mOneMajorOvercallNoSupport3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOneMajorOvercallNoSupport3Logic(CTestMarks& marks) const;
    int mOneMajorOvercallNoSupport4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOneMajorOvercallNoSupport4Logic(CTestMarks& marks) const;
    int mCheckPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckPassLogic(CTestMarks& marks) const;
    int mCheckRedoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckRedoubleLogic(CTestMarks& marks) const;
    int mDblCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeakJumpShiftCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mNewSuitAtOneLevelCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mNewSuitAtTwoLevelCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mNTBidsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKeepLookingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBidRedoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConstrFlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // After a one-diamond overcall.
    int mOneDiamondOvercallCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOneDiamondOvercallLogic(CTestMarks& marks) const;
    int mOneDiamondOvercallTake2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOneDiamondOvercallTake2Logic(CTestMarks& marks) const;
    int mOneDiamondOvercallTake3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOneDiamondOvercallTake3Logic(CTestMarks& marks) const;
    int mOneDiamondOvercallTake4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOneDiamondOvercallTake4Logic(CTestMarks& marks) const;
    int moneDiamondOvercall2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool moneDiamondOvercall2Logic(CTestMarks& marks) const;
    int moneDiamondOvercall3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool moneDiamondOvercall3Logic(CTestMarks& marks) const;
    int moneDiamondOvercall4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOneDiamondFitJumpCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOneDiamondOvercallBidNTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Raising partner's overcall.
    int mOneMajorOvercallWithSupportCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOneMajorOvercallWithSupportLogic(CTestMarks& marks) const;
    int mOneMajorOvercallWithSupport2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOneMajorOvercallWithSupport2Logic(CTestMarks& marks) const;
    int mOneMajorOvercallWithSupport2bCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOneMajorOvercallWithSupport3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOneMajorOvercallWithSupport3Logic(CTestMarks& marks) const;
    int mOneMajorOvercallWithSupport4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOneMajorOvercallWithSupport4Logic(CTestMarks& marks) const;
    int mOneMajorOvercallWithSupport5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOneMajorOvercallWithSupport5Logic(CTestMarks& marks) const;
    int mOneMajorOvercallWithSupport6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOneMajorOvercallWithSupport7Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOneMajorOvercallWithSupport8Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSingleRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFitJumpCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mLimitRaiseCueBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMixedRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFiveCardSupportCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPreemptiveRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mJumpToGameCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mLimitRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSingleRaise2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRaiseInCompetitionCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // After the right-hand opponent's notrump.
    int mOneMajorOvercallRHOBidNTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOneMajorOvercallRHOBid1NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOneMajorOvercallRHOBid2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOneMajorOvercallRHOBid2NTLogic(CTestMarks& marks) const;
    int mOneMajorOvercallRHOBid1NTNoSupportCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOneMajorOvercallRHOBid1NTSupportCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOneMajorOvercallRHOBid2NTNaturalCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    CBiddingSituation const& m_bidding;

private:
    CBiddingSituation const& mS() const { return m_bidding; }
    int mLength(int suit) const { return mS().m_length[suit]; }
    // The opponents' shown minimum lengths.
    int mLhoLength(int suit) const { return mS().m_meanings[mS().m_lho].m_length[suit].m_min; }
    int mRhoLength(int suit) const { return mS().m_meanings[mS().m_rho].m_length[suit].m_min; }
    bool mHasShortness() const { return mS().m_shortestLength <= 1; }
    // The overcall was at the two level.
    bool mTwoLevelOvercall() const { return mS().m_callBack4 > ONE_SPADE; }
    // From the suit after `from` (spades wraps to clubs), the suits ranking
    // below `below`: the first that passes the test; NO_SUIT when none.
    template <class TTest>
    int mScanBelow(int from, int below, TTest test) const;
    int mCheapestOrPass(int strain) const { return mCheapestBid(strain) ? mCheapestBid(strain) : PASS; }
    // The overcaller's notrump rule and raise of partner's major.
    int mNotrumpRebid() const;
    int mPartnerMajorRaise() const;
    // The Snapdragon double for the given total-point floor and lengths in partner's suit.
    bool mSnapdragon(int tpFloor, int minSupport, int maxSupport) const;
    // The weak jump shift; the six-card three-level jump is refused when the
    // own vulnerability equals refuseWhenVulnerable.
    bool mWeakJumpShift(bool refuseWhenVulnerable) const;
    // The one-level new suit: the highest unbid five-card suit biddable at the one level.
    int mOneLevelSuit() const;
    // The two-level new suit (majors, then the minors when allowed).
    int mTwoLevelSuit(bool minors) const;
    bool mOneLevelNewSuit() const;
    bool mTwoLevelNewSuit(bool minors) const;
    // Every suit the opponents have shown is stopped at least to the grade.
    bool mOpponentSuitsStopped(int grade) const;
    // The notrump bid the hand's HCP call for when the opener's suit is stopped.
    int mKeepLookingNotrump() const;
};
