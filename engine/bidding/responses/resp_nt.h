// The RespNT module: "Responding to an Opening No Trump Bid".
//
// The responder's call after partner's notrump: his 1NT opening, 1NT overcall
// (direct or in the pass-out seat), notrump openings at higher levels, his
// 2NT overcall of an opposing weak two or Flannery 2D, and a few notrump
// rebids after a strong opening (strong 2C, Kokish, Precision 1C-1D). The
// compute chart walks the decision nodes below; the interpretation explains
// the responder's call, with the type codes that the continuation charts read.
#pragma once

#include <string>
#include <vector>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/responses/resp_common.h"

class CRespNTComputeChart : public CComputeChart {
public:
    CRespNTComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CRespNTInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "RespNT";
    CRespNTInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// The module's read-only view of an interpretation situation (which must
// have had its general and interpretation analyses).
class CRespNTInterpSituation : public CResponseInterpView {
public:
    explicit CRespNTInterpSituation(CInterpSituation const& situation) : CResponseInterpView(situation) {}

    // Whether the module answers partner's last call.
    bool mSuitable(CTestMarks& marks) const;
    // Sets the partner-balanced flag, then explains the call.
    CCallInfo mInterpret(int const& call, CTestMarks& marks);
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    // Partner's 1NT came in the pass-out seat after the right-hand opponent's
    // opening; set before anything reads it.
    bool m_partnerBalanced = false;

protected:
    void mSetPartnerBalanced();
    bool mCardOn(eBiddingConventionCardSlot slot) const { return mCardIs(slot, IS_ON); }
    CBiddingConventionCard const& mOurCard() const { return m_situation.m_ourProfile.m_conventionCard; }
    // Partner's last call was an opening.
    bool mPartnerOpened() const { return m_situation.m_typeBack2 == TYPE_OPENING_BID; }
    // Systems are on: after partner's opening, or after his overcall when the card says so.
    bool mSystemsOn() const { return mCardOn(SYSTEMS_AFTER_1NT_OVERCALL) || mPartnerOpened(); }
    // Stayman is the 2C response of the card.
    bool mStaymanPlayed() const;

    static int Bid(int level, int strain) { return level * 16 + strain; }
    static int LevelOf(int call) { return mIsBid(call) ? call / 16 : 0; }

private:
    // The rules of the explanation, each true when it has explained the call.
    bool mConventions(int const& call, CCallInfo& info) const;
    bool mAfterOneNotrump(int const& call, CCallInfo& info, CTestMarks& marks) const;
    bool mRunouts(int const& call, CCallInfo& info) const;
    bool mLeftoverOverDouble(int const& call, CCallInfo& info) const;
    bool mForumDOvercall(int const& call, CCallInfo& info) const;
    std::vector<CMeaning> mPlainStayman() const;
    void mUncontested(int const& call, CCallInfo& info) const;
    void mAfterTwoNotrump(int const& call, CCallInfo& info) const;
    void mAfterThreeNotrump(int const& call, CCallInfo& info) const;
    // The transfers over 2NT (Texas with the total-point floor given); true when the call is one.
    bool mTwoNotrumpTransfer(int const& call, int const& texasFloor, CCallInfo& info) const;
    // Texas: the next suit up, six cards, total points from the floor.
    void mTexas(int const& call, int const& floor, CCallInfo& info) const;
};

// One walk of the RespNT chart for the player to call.
class CRespNTComputeSituation : public CRespNTInterpSituation,
                                public CResponseNodes<CRespNTComputeSituation> {
public:
    explicit CRespNTComputeSituation(CBiddingSituation const& situation);

    // Sets the partner-balanced flag and the remembered judged call, then
    // walks the tree from "RootNode".
    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);

    // Routing.
    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NT1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NT2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTDbl1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Shared terminals.
    int mPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mDblCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRdblCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2SCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m3CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m3SCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m3NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBidTexasCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBidStaymanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor1NTFourSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m3LevelCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mLebenFlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mNTRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // After 1NT is doubled for penalty.
    int m1NTDblSystemsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m1NTDblSystemsLogic(CTestMarks& marks) const;
    int m1NTDblSystemsCheckHelvicCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTDblSystemsCheckDONTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTDblSystemsCheckExitTransfersCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor1NTDbl2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKestor1NTDbl2Logic(CTestMarks& marks) const;
    int mKestor1NTDbl3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKestor1NTDbl3Logic(CTestMarks& marks) const;
    int mKestor1NTDbl4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTDbl1OldCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTDblCheckTexasCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m1NTDblCheckTexasLogic(CTestMarks& marks) const;
    int m1NTDbl2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTDbl3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTDbl4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTDblHelvicCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTDblDONTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTDblExitTransfersCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor1NTDblJacobyCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor1NTDbl5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTDblBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Interference over partner's 1NT.
    int m1NTOvercall1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOld1NTOvercall1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOld1NTOvercall1Logic(CTestMarks& marks) const;
    int m1NTOvercallCheckTexasCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTOvercall2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTOvercall3ACall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTOvercall4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m1NTOvercall4Logic(CTestMarks& marks) const;
    int m1NTOvercall5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTOvercall3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTOvercall3BCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Strong hands, Texas and Jacoby over 1NT.
    int m1NTCheckStrong3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m1NTCheckStrong3Logic(CTestMarks& marks) const;
    int mConventional3levelCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTCheckStrong3bCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m1NTCheckStrong3bLogic(CTestMarks& marks) const;
    int m1NTBidStrong3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTCheckTexasCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m1NTCheckTexasLogic(CTestMarks& marks) const;
    int m1NTCheckJacobyCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m1NTCheckJacobyLogic(CTestMarks& marks) const;
    int m1NTJacobyCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Game-going responses to 1NT.
    int m1NTPass1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTGame1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m1NTGame1Logic(CTestMarks& marks) const;
    int m1NTGame1bCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m1NTGame1bLogic(CTestMarks& marks) const;
    int m1NTGame2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m1NTGame2Logic(CTestMarks& marks) const;
    int m1NTGame3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m1NTGame3Logic(CTestMarks& marks) const;
    int m1NT4MajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTGame4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m1NTGame4Logic(CTestMarks& marks) const;
    int m1NT3MajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTGameCheckMinorSuitStaymanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m1NTGameCheckMinorSuitStaymanLogic(CTestMarks& marks) const;
    int mKestor1NTGame5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKestor1NTGame5Logic(CTestMarks& marks) const;
    int mKestor1NTGame5AgainCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKestor1NTGame5AgainLogic(CTestMarks& marks) const;
    int m1NTGame5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTGame6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTGame7Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m1NTGame7Logic(CTestMarks& marks) const;
    int m1NT3MinorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor1NT2NTCheckCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKestor1NT2NTCheckLogic(CTestMarks& marks) const;

    // Invitational and weak responses to 1NT.
    int m1NTPass2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m1NTPass2Logic(CTestMarks& marks) const;
    int m1NTInvite1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m1NTInvite1Logic(CTestMarks& marks) const;
    int m1NTInvite2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m1NTInvite2Logic(CTestMarks& marks) const;
    int m1NTInviteCheckMinorSuitStaymanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m1NTInviteCheckMinorSuitStaymanLogic(CTestMarks& marks) const;
    int mKestor1NTInviteCheckFourSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKestor1NTInviteCheckFourSuitLogic(CTestMarks& marks) const;
    int m1NTPass3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m1NTPass3Logic(CTestMarks& marks) const;
    int m1NTPassCheckMinorSuitStaymanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m1NTPassCheckMinorSuitStaymanLogic(CTestMarks& marks) const;
    int mKestor1NTPass4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKestor1NTPass4Logic(CTestMarks& marks) const;
    int mKestor1NTPass4BCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKestor1NTPass4BLogic(CTestMarks& marks) const;
    int m1NTPass4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTPass5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Partner's 2NT overcall.
    int mCheck2NTOvercallCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheck2NTOvercallLogic(CTestMarks& marks) const;
    int mOvercall2NTCheckDoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercall2NTDbl1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercall2NTDbl2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercall2NTDblBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercall2NTCheckOvercallCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercall2NTOvercall1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOvercall2NTOvercall1Logic(CTestMarks& marks) const;
    int mOvercall2NTOvercall2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercall2NTOvercall3Point5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOvercall2NTOvercall3Point5Logic(CTestMarks& marks) const;
    int mOvercall2NTOvercall3ACall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercall2NTOvercall4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOvercall2NTOvercall4Logic(CTestMarks& marks) const;
    int m3LevelAllow5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercall2NTOvercall5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercall2NTCheckTexasCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOvercall2NTCheckTexasLogic(CTestMarks& marks) const;
    int mOvercall2NTCheckJacobyCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercall2NT1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercall2NT2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercall2NT3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercall2NTMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercall2NTStaymanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOvercall2NTStaymanLogic(CTestMarks& marks) const;
    int mOvercall2NTJacobyMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOvercall2NTJacobyMajorLogic(CTestMarks& marks) const;
    int mOvercall2NTJacobyCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercall2NTCheckMinorSignoffCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOvercall2NTCheckMinorSignoffLogic(CTestMarks& marks) const;
    int mOvercall2NTJacobyPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOvercall2NTJacobyPassLogic(CTestMarks& marks) const;
    int mOvercall2NTJacobyStaymanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOvercall2NTJacobyStaymanLogic(CTestMarks& marks) const;
    int mOvercall2NTCheckMinorSuitStaymanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOvercall2NTCheckMinorSuitStaymanLogic(CTestMarks& marks) const;

    // Partner's 2NT and 3NT openings and rebids, and higher notrumps.
    int mResponse2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mResponse3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckGamblingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckGamblingLogic(CTestMarks& marks) const;
    int mGambling3NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m3NT1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m3NTMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NTCheckDoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NTDbl1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NTDbl2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NTDblBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NTCheckOvercallCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NTOvercall1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m2NTOvercall1Logic(CTestMarks& marks) const;
    int m2NTOvercall2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NTOvercall3ACall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NTOvercall3Point5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m2NTOvercall3Point5Logic(CTestMarks& marks) const;
    int mMakeCuebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NTOvercall4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m2NTOvercall4Logic(CTestMarks& marks) const;
    int m2NTOvercall5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NTCheckTexasCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m2NTCheckTexasLogic(CTestMarks& marks) const;
    int m2NTCheckJacobyCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NT1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NT2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NT3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m2NT3Logic(CTestMarks& marks) const;
    int m2NTMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NTStaymanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m2NTStaymanLogic(CTestMarks& marks) const;
    int m2NTCheckPuppetCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NTJacobyMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m2NTJacobyMajorLogic(CTestMarks& marks) const;
    int m2NTJacobyCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NTCheckMinorSignoffCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m2NTCheckMinorSignoffLogic(CTestMarks& marks) const;
    int m2NTCheck3SRelayCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m2NTCheck3SRelayLogic(CTestMarks& marks) const;
    int m2NTJacobyPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m2NTJacobyPassLogic(CTestMarks& marks) const;
    int m2NTJacobyStaymanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m2NTJacobyStaymanLogic(CTestMarks& marks) const;
    int m2NTJacobyCheckMinorSuitStaymanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m2NTJacobyCheckMinorSuitStaymanLogic(CTestMarks& marks) const;

    CBiddingSituation const& m_bidding;
    // A call judged earlier in the same walk; INVALID_BID when none.
    mutable int m_judgedCall = INVALID_BID;

private:
    CBiddingSituation const& mS() const { return m_bidding; }
    // The lower ends of the partnership's combined HCP and total points.
    int mCombinedHCP() const { return mS().m_combinedHCP.m_min; }
    int mCombinedTP() const { return mS().m_combinedTP.m_min; }
    int mLength(int suit) const { return mS().m_length[suit]; }
    // A suit of exactly five cards among clubs, diamonds and hearts, or one of
    // three or more holding its jack or ten.
    bool mUpgradeAt23() const;
    // Both runout-scheme predicates and the Texas test over a penalty double.
    bool mDoubledTexas() const;
    // The call of the three-level convention the hand fits; INVALID_BID when none.
    int mThreeLevelConvention() const;
    // The HCP corrected for short clubs and diamonds (the weak 5-5 majors test).
    int mAdjustedMinorCount() const;
    // The minor-suit Stayman hand (the same for game and invitational values).
    bool mMinorSuitStayman() const;
    // Minor-suit transfers are on and systems apply.
    bool mMinorTransfersPlayed() const;
    // Seven cards in a minor, or six with a singleton or void.
    bool mLongWeakMinor() const;
    // From spades down at the level: the first suit of five or more cards,
    // INVALID_BID when a bid below the lowest legal bid comes first.
    int mFiveCardSuitDown(int level) const;
    // The penalty estimate over RHO's bid: its level plus the combined HCP
    // above 16 in steps of three, plus the length in his suit.
    bool mPenaltyEstimate() const;
    // Texas over partner's 2NT (opening, rebid or overcall).
    bool mTwoNotrumpTexas() const;
    // Stayman over 2NT: 3C is Stayman (with the 3C card when puppetAllowed),
    // no 4-3-3-3 in La Majeure, and a four-card major.
    bool mTwoNotrumpStayman(bool puppetAllowed) const;
    // 3S as Minor-Suit Stayman over 2NT with slam values and a shortage.
    bool mTwoNotrumpMinorSuitStayman() const;
    // A long minor for the 3S sign-off over 2NT: the longest suit a minor of
    // seven cards, or six with a void.
    bool mLongMinorSignoff() const;
    // A five-card major whose other major is not exactly four cards.
    bool mTransferMajor() const;
    // The judge between 2NT and 3NT, partner declaring: true for 3NT, the
    // HCP rule when there is a four-card major or no judgement.
    bool mGoOnOverTwoNotrump(CTestMarks& marks) const;
    // The Jacoby transfer over 2NT (or Forum D's 4D with both majors).
    int mJacobyOverTwoNotrump() const;
    // From spades down, the first five-card suit whose three-level bid is legal.
    int mThreeLevelFiveCardSuit() const;
    // How many suits hold four or more cards.
    int mFourCardSuits() const;
    // The notrump bid at the level, or Pass when it is not above partner's last call.
    int mNotrumpAbovePartner(int level) const;
    // The judged raise of "NTRaise" with partner in the lower or upper half of his range.
    int mJudgeHalf(CTestMarks& marks, bool upperHalf, int split, int lower, int higher) const;
};
