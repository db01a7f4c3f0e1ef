// The RespSuit module: "Responding to an Opening Suit Bid".
//
// The compute chart chooses the responder's first call after partner has
// opened one of a suit, whatever the right-hand opponent did: over a double
// (raises, Truscott 2NT, new suits, the redouble), over an overcall
// (negative doubles, cuebids, answers to jump overcalls and to notrump and
// two-suited overcalls, penalty doubles) and after a pass: the minor
// raises (inverted or natural), the jump shifts, the major raises (Drury,
// Bergen, Jacoby 2NT, natural single, jump and game raises, the invitational
// jump shift, the forcing 1NT), the new suits at the one and two level, the
// notrump responses and the last resorts; over openings at the two level
// and higher, whatever the right-hand opponent did, the answers to Multi and
// Benjamin twos, natural and strong twos, the strong 2C, weak twos and
// three-level preempts (four and higher are Constr1's). The
// interpretation explains the responses to one-level openings, to every
// two-level scheme and to three-level preempts; openings of four and higher
// keep Constr1's explanations.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/pending_chart.h"
#include "engine/bidding/responses/resp_common.h"

class CRespSuitComputeChart : public CComputeChart {
public:
    CRespSuitComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CRespSuitInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "RespSuit";
    CRespSuitInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// RHO's call is a weak jump overcall by their agreements, below a double
// jump: the chart answers it with its own weak-jump-overcall rules.
inline bool OverTheirWeakJumpOvercall(CInterpSituation const& s)
{
    return s.m_typeBack1 == TYPE_WEAK_JUMP_OVERCALL && s.m_theirCard[WEAK_JUMP_OVERCALLS] == IS_ON &&
           s.m_callBack1 < s.m_openingBid + 32;
}

// What the module reads of the auction: the opening and whether the chart
// applies. A read-only view of the situation, built for one question.
class CRespSuitInterpSituation : public CResponseInterpView {
public:
    explicit CRespSuitInterpSituation(CInterpSituation const& situation) : CResponseInterpView(situation) {}

    // Partner opened one of a suit (or higher) at the call before the last.
    bool mSuitOpening() const;
    // Sets the opening strain and level; the opening must be a suit bid.
    void mInterpIntro(CTestMarks& marks);
    // The intro, then the explanation of the call.
    CCallInfo mInterpret(int const& call, CTestMarks& marks);
    // The explanation of the responder's call; the intro must have run.
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;
    // A jump in a new suit over a one-level opening: true when it has
    // explained the call into info (info untouched otherwise).
    bool mInterpJumpShift(int const& call, CTestMarks& marks, CCallInfo& info) const;

    eSuit m_openingStrain = NO_SUIT;
    int m_openingLevel = 0;

private:
    // The explanations over a one-level opening, in the order they are tried;
    // each says whether it explained the call.
    bool mInterpBergen(int const& call, CCallInfo& info) const;
    void mInterpAfterDouble(int const& call, CCallInfo& info) const;
    bool mInterpConventions(int const& call, CCallInfo& info, CMeaning& working) const;
    bool mInterpInvisibleCuebid(int const& call, CCallInfo& info, CMeaning& working) const;
    bool mInterpDouble(int const& call, CCallInfo& info) const;
    void mInterpNatural(int const& call, CTestMarks& marks, CCallInfo& info, CMeaning working) const;
    void mInterpRaise(int const& call, CCallInfo& info, CMeaning& meaning) const;
    void mInterpNewSuit(int const& call, CCallInfo& info, CMeaning& meaning) const;

    // Partner's announced minimum length in a suit, total points and HCP.
    int mPL(eSuit suit) const { return m_situation.m_partnerLength[suit].m_min; }
    int mPTP() const { return m_situation.m_partnerTP.m_min; }
    int mPHCP() const { return m_situation.m_partnerHCP.m_min; }
    bool mMajorOpening() const { return IsMajor(m_openingStrain); }
    eSuit mOtherMajor() const { return m_openingStrain == HEARTS ? SPADES : HEARTS; }
    int mOpening() const { return m_situation.m_openingBid; }
    bool mBergen() const;
    // RHO's last call is a natural suit bid: its meaning shows exactly its strain.
    bool mRhoNaturalSuit() const;
    // RHO's type marks a two-suited overcall.
    bool mRhoTwoSuiter() const;
    // RHO overcalled in a suit at the two level or higher.
    bool mRhoSuitAboveOneNotrump() const { return mRhoBid() && m_callBack[0] > ONE_NOTRUMP && IsSuit(mRhoStrain()); }
    // The responses to a two-level opening under the schemes other than the
    // weak twos (Multi, Acol, La Majeure and Forum D twos, the strong 2C's
    // response schemes, Benjamin): true when one has explained the call.
    bool mInterpTwoLevel(int const& call, CCallInfo& info) const;
    void mInterpAceShowing(int const& call, CCallInfo& info) const;
    bool mInterpBenjamin(int const& call, CCallInfo& info) const;
    // Partner's two-level opening is a weak two.
    bool mWeakTwoOpening() const;
    // The responses to a weak two and to a three-level preempt: true when it
    // has explained the call into info.
    bool mInterpPreempt(int const& call, CCallInfo& info) const;
};

class CRespSuitComputeSituation : public CResponseNodes<CRespSuitComputeSituation> {
public:
    explicit CRespSuitComputeSituation(CBiddingSituation const& situation);

    // The auctions the chart answers: partner's suit opening was the call
    // before the last, whatever the right-hand opponent did.
    static bool mTaken(CBiddingSituation const& situation);

    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);

    // Navigation nodes.
    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckSplinterCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckSolowayJSCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckWDJSCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckWJSCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1X1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1X2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1X3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mNegDbl1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1X3bCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1X3cCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorCuebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1X4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1X5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckWeakMinorRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMinorInvJSCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOld1X5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1XPass3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckDruryCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTryBergenCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMajor1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int moldMajor1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMajor2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMajor3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMajor3bCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMajor4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1XPass4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1XPass5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1XPass6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1XPassNT1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mNatural2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1XPassNT2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1XPassNT3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOld1XPassNT3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1XPassNT4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1XPassNT5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1XPassNT7Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckTripleMinorRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1XPassNT8Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Tests of the navigation nodes.
    bool mCheckSplinterLogic(CTestMarks& marks) const;
    bool mCheckSolowayJSLogic(CTestMarks& marks) const;
    bool mCheckWDJSLogic(CTestMarks& marks) const;
    bool mCheckWJSLogic(CTestMarks& marks) const;
    bool mNegDbl1Logic(CTestMarks& marks) const;
    bool m1X3bLogic(CTestMarks& marks) const;
    bool m1X3cLogic(CTestMarks& marks) const;
    bool mKestorCuebidLogic(CTestMarks& marks) const;
    bool m1X5Logic(CTestMarks& marks) const;
    bool mCheckWeakMinorRaiseLogic(CTestMarks& marks) const;
    bool mMinorInvJSLogic(CTestMarks& marks) const;
    bool mOld1X5Logic(CTestMarks& marks) const;
    bool mCheckDruryLogic(CTestMarks& marks) const;
    bool mTryBergenLogic(CTestMarks& marks) const;
    bool mMajor1Logic(CTestMarks& marks) const;
    bool moldMajor1Logic(CTestMarks& marks) const;
    bool mMajor2Logic(CTestMarks& marks) const;
    bool mMajor3Logic(CTestMarks& marks) const;
    bool mMajor3bLogic(CTestMarks& marks) const;
    bool mMajor4Logic(CTestMarks& marks) const;
    bool m1XPass4Logic(CTestMarks& marks) const;
    bool m1XPass5Logic(CTestMarks& marks) const;
    bool m1XPass6Logic(CTestMarks& marks) const;
    bool m1XPassNT1Logic(CTestMarks& marks) const;
    bool m1XPassNT2Logic(CTestMarks& marks) const;
    bool m1XPassNT3Logic(CTestMarks& marks) const;
    bool mOld1XPassNT3Logic(CTestMarks& marks) const;
    bool m1XPassNT5Logic(CTestMarks& marks) const;
    bool m1XPassNT7Logic(CTestMarks& marks) const;
    bool mCheckTripleMinorRaiseLogic(CTestMarks& marks) const;
    bool m1XPassNT8Logic(CTestMarks& marks) const;

    // The branch over openings at the two level and higher.
    int mCheckMultiCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckBenjaminCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBenjamin1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBenjamin2CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBenjamin2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMultiResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBenjaminLM5e2CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBenjaminAcol2CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBenjaminAcol2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBenjaminLM5e2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mResponse1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mAcol1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2X1ForumDCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mForumD2X1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2X1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOld2X1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2X2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2X3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mAcol2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mForumD2XFitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mForumD2X2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mLM5e2X1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2X_supportCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2X4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mResponse2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2C1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2C1ACall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2CCheckControlsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2CCheckStepCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOld2C1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2CNegativeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2CWithDoubleNegativeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2C2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2C4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2C6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mForumD2CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mLM5e2C1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2CControlsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2CStepCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2C3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2C5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2HCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mResponse3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKRMWWeakTwo1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorWeakTwo2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKRMWWeakTwo2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorKRMWWeakTwo3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckMcCabeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKRMWWeakTwo3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckInterferenceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKRMWBidFourCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorWeakTwoGameStrengthCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBidMcCabeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mModWeakTwo2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mForceAfterInterferenceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKRMWWeakTwo4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorCheckForLongSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKRMWBidThreeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKRMWWeakTwo5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKRMWBidMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorWeakTwoFourthSeatCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorWeakTwoFourthSeatRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorWeakTwoFourthSeat2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorWeakTwoFourthSeatMinorBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mResponse4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m3X0Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m3XLongSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m3X1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckMultiLogic(CTestMarks& marks) const;
    bool mResponse1Logic(CTestMarks& marks) const;
    bool m2C1Logic(CTestMarks& marks) const;
    bool m2CWithDoubleNegativeLogic(CTestMarks& marks) const;
    bool m2C2Logic(CTestMarks& marks) const;
    bool m2C4Logic(CTestMarks& marks) const;
    bool mKRMWWeakTwo1Logic(CTestMarks& marks) const;
    bool mKRMWWeakTwo2Logic(CTestMarks& marks) const;
    bool mCheckMcCabeLogic(CTestMarks& marks) const;
    bool mKRMWWeakTwo3Logic(CTestMarks& marks) const;
    bool mKRMWWeakTwo4Logic(CTestMarks& marks) const;
    bool mKestorCheckForLongSuitLogic(CTestMarks& marks) const;
    bool mKRMWWeakTwo5Logic(CTestMarks& marks) const;
    bool mKestorWeakTwoFourthSeatLogic(CTestMarks& marks) const;
    bool mKestorWeakTwoFourthSeat2Logic(CTestMarks& marks) const;
    bool m3X0Logic(CTestMarks& marks) const;
    int mPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Terminal nodes.
    int mSplinterBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMakeSolowayJSCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBidWDJSCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBidWJSCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMajorRaiseOrPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // The branch over a one-level opening after a double or an overcall.
    int mDblCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRdblCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor1XDbl1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor1XDblMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor1XDbl2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor1XDblMinorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor1XDbl3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor1XDblWJSCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor1XDbl4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor1XDbl5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor1XDblNewSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor1XDbl6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor1XDbl7Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mNegDblCheckSpadesCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mNegDblSpades1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mNegDbl2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mNegDbl3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1XCheckEasternCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1XBidEasternCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1XCheckEastern3NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1XCheckWesternCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1XBidWesternCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorCuebid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorCuebid2bCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorBid3MCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorCuebid3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorCheckWJOCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorWJO1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorWJO1OldCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorWJOFitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorWJOMajorFitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorWJOMinorFitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorWJO2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorWJO5cardCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorWJO3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorWJONTBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorWJO4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mHighOvercallCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheck1NTOvercallCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckUnusualOverUnusualCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mUnusualCheckSlamCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mUnusualOverUnusualCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckInvisibleCuebidsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mInvisibleCheckSlamCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mInvisibleCuebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKestor1XDbl2Logic(CTestMarks& marks) const;
    bool mKestor1XDbl3Logic(CTestMarks& marks) const;
    bool mKestor1XDbl5Logic(CTestMarks& marks) const;
    bool mNegDblSpades1Logic(CTestMarks& marks) const;
    bool mNegDbl2Logic(CTestMarks& marks) const;
    bool m1XCheckEasternLogic(CTestMarks& marks) const;
    bool m1XCheckEastern3NTLogic(CTestMarks& marks) const;
    bool m1XCheckWesternLogic(CTestMarks& marks) const;
    bool mKestorWJO1Logic(CTestMarks& marks) const;
    bool mKestorWJO2Logic(CTestMarks& marks) const;
    bool mKestorWJO3Logic(CTestMarks& marks) const;
    bool mHighOvercallLogic(CTestMarks& marks) const;
    bool mCheckUnusualOverUnusualLogic(CTestMarks& marks) const;
    bool mCheckInvisibleCuebidsLogic(CTestMarks& marks) const;

    // Hand-overs.
    int mConstr1FlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSlamFlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mStrongMinorRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeakMinorRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mJumpShiftCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMakeDruryBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBergenRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m3NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m3CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSingleRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mDoubleRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTripleRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mInvJumpShiftCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1XPass1YCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1XPass4CardCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1XPass2YCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mInventedMinorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCueBidOpponentSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1XPassNT6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTripleMinorRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1XPassNT9Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;

private:
    eBiddingConventionCardValue mCard(eBiddingConventionCardSlot slot) const { return m_situation.m_ourCard[slot]; }
    // Facts of the branch over openings above the one level.
    bool mHonourIn(eSuit suit) const;
    // How many suits hold the card (4096 the ace, 2048 the king, ...).
    int mCount(int card) const;
    int mCheapest(int strain) const;
    // The strong hand opposite a weak two.
    bool mStrengthTest() const;
    eSuit mLongest() const;
    int mGame(eSuit suit) const;
    // Quick tricks x2, each suit counting at most 4.
    int mCappedQuickTricks() const;
    int mBenjaminAcolSuit(bool overTwoDiamonds) const;
    // The first side suit with A-K, A-Q-J or K-Q-J; NO_SUIT when none.
    eSuit mMcCabeSuit() const;
    int mForceAfterInterference() const;
    eSuit mFiveCardMajor() const;
    // The judge's choice among the candidates (INVALID_BID when it makes none).
    int mJudge(CTestMarks& marks, std::vector<int> const& calls, std::vector<ePlayer> const& declarers,
               std::vector<eKnowledge> const& doubled) const;
    bool mSystem(eBiddingConventionCardValue system) const { return mCard(BIDDING_SYSTEM) == system; }
    bool mBergen() const;
    bool mInverted() const { return mCard(ONE_MINOR_THREE_MINOR) == INVERTED_RAISES; }
    bool mTwoOverOne() const;
    bool mDrury() const;
    eSuit mOpen() const { return m_view.m_openingStrain; }
    bool mMajorOpening() const { return mOpen() == HEARTS || mOpen() == SPADES; }
    bool mRhoPassed() const { return m_situation.m_callBack1 == PASS; }
    bool mOvercall() const { return m_situation.m_callBack1 >= ONE_CLUB && m_situation.m_callBack1 != INVALID_BID; }
    // A game-forcing fit of 8 or more cards in partner's major, unopposed,
    // with Jacoby 2NT played: the natural raises leave it to 2NT.
    bool mJacobyHand() const;
    eSuit mRhoSuit() const;
    bool mPassedHand() const { return m_situation.m_numCalls >= 4; }
    bool mBergenMajor() const { return mBergen() && mMajorOpening(); }
    // The highest-ranking five-card suit other than partner's; NO_SUIT when none.
    eSuit mSolowaySideSuit() const;
    // RHO overcalled in a suit other than partner's, from 1C to 2S, and the
    // card plays this style of cuebid.
    bool mCuebidOver(eBiddingConventionCardValue style) const;
    // The bidder's cards in the opening suit are few enough for a jump in
    // another suit: at most two in a major, three in a minor.
    bool mShortInOpening() const { return mSupport() <= (mMajorOpening() ? 2 : 3); }
    int mLen(eSuit suit) const { return m_situation.m_length[suit]; }
    int mSupport() const { return mLen(mOpen()); }
    int mCombinedMin(eSuit suit) const { return m_situation.m_partnerLength[suit].m_min + mLen(suit); }
    bool mHasAce(eSuit suit) const { return (m_situation.m_holding[suit] & 4096) != 0; }
    bool mHasKing(eSuit suit) const { return (m_situation.m_holding[suit] & 2048) != 0; }
    // Four or more cards in an unbid major.
    bool mUnbidMajorOf4() const;
    // Every side suit holds 2 to 4 cards and the queen or a higher card
    // (the suit skipped needs no such card).
    bool mFlatWithHonours(eSuit skip = NO_SUIT) const;
    // The La Majeure restraint of the one-level new suits.
    bool mLaMajeureRestraint() const;
    // Three of the opening suit, or two, or four.
    int mOfOpening(int level) const { return BID(level, mOpen()); }
    int mLongerMinorByHCP(bool diamondsOnMoreHCP) const;

    // Facts of the branch over a double or an overcall of a one-level opening.
    int mRhoCall() const { return m_situation.m_callBack1; }
    int mRhoType() const { return m_situation.m_typeBack1; }
    bool mRhoTypeIn(std::initializer_list<int> types) const;
    // The overcall is at or below the limit of negative doubles and the card plays them.
    bool mNegativeDoubleOver() const;
    // The two-level raise of the opening major over a double.
    int mRaiseOverDouble() const;
    // The penalty double's test over an overcall of a high level.
    bool mPenaltyTest() const;
    // The cheapest bid in the strain of RHO's bid (the cuebid).
    int mCuebid() const { return mCheapest(mRhoSuit()); }
    // The suits in which RHO has shown four or more cards.
    bool mRhoShows(eSuit suit) const { return m_situation.m_meanings[m_situation.m_rho].m_length[suit].m_min >= 4; }
    bool mStopsTwoSuiter(eSuit suit) const;
    int mCombinedTPMin() const { return m_situation.m_partnerTP.m_min + m_TP; }

    CRespSuitInterpSituation m_view;
    int const& m_HCP;
    int const& m_TP;
};
