// The Stayman module: "Rebidding After a Response to Stayman 2C". It chooses
// and explains the second call of a player who asked with 2C (Stayman) over
// partner's 1NT: Smolen, the new-minor slam try, the Forum D and Extended
// Stayman continuations, weak, invitational and game-forcing rebids and the
// notrump slam bids, handing known major fits to Constr1.
#pragma once

#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/responses/resp_common.h"

class CStaymanComputeChart : public CComputeChart {
public:
    CStaymanComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CStaymanInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "Stayman";
    CStaymanInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

class CStaymanInterpSituation : public CResponseInterpView {
public:
    explicit CStaymanInterpSituation(CInterpSituation const& situation) : CResponseInterpView(situation) {}

    // The player's previous call was a 2C Stayman enquiry.
    bool mSuitable(CTestMarks& marks) const;
    CCallInfo mInterpret(int const& call, CTestMarks& marks);
    // Sets m_majorDenied; runs before any node or explanation.
    void mInterpIntro(CTestMarks& marks);
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    // Partner's answer to Stayman denied a four-card major.
    bool m_majorDenied = false;

    // Partner's answer (to the enquiry) and partner's shown minimum total points.
    int mAnswer() const { return m_callBack[1]; }
    int mP() const { return m_situation.m_partnerTP.m_min; }
    bool mExtended() const { return mCardIs(RESPONSE_OF_2C_TO_1NT, EXTENDED_STAYMAN); }
    // Extended Stayman and an answer at the three level or higher.
    bool mExtendedHigh() const { return mExtended() && mIsBid(mAnswer()) && mAnswer() >= THREE_CLUBS; }
    // Smolen is played, the answer denied a major and the right-hand
    // opponent left room (his call is at most 3D).
    bool mSmolenCondition() const;

private:
    CCallInfo mExtendedInterp(int const& call) const;
    CCallInfo mTableInterp(int const& call) const;
    CCallInfo mOtherBidInterp(int const& call, CTestMarks& marks) const;
};

class CStaymanComputeSituation : public CResponseNodes<CStaymanComputeSituation> {
public:
    explicit CStaymanComputeSituation(CBiddingSituation const& situation);

    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);

    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckNewMinorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOldRootCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckPlayingSmolenCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckExtendedStaymanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mStaymanRebid1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mForumDCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mForumD2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mForumD2MCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mStaymanRebid1BCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeak1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mStaymanRebid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKRMWStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    bool mRootNodeLogic(CTestMarks& marks) const;
    bool mCheckNewMinorLogic(CTestMarks& marks) const;
    bool mOldRootLogic(CTestMarks& marks) const;
    bool mStaymanRebid1BLogic(CTestMarks& marks) const;
    bool mStaymanRebid2Logic(CTestMarks& marks) const;
    bool mKestorStrongLogic(CTestMarks& marks) const;
    bool mKRMWStrongLogic(CTestMarks& marks) const;

    int mBidSmolenCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBidNewMinorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mStaymanRebidSmolen1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mExtendedStaymanFitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mNewFlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mForumD2DFiveCardCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mForumD2MFiveCardCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeakMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeak2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMediumCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBidThreeOfAMinorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKRMWHighNotrumpCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    CStaymanInterpSituation m_view;
    // The notrump slam call settled by the judgement of "KRMWStrong", read
    // again by "KRMWHighNotrump"; INVALID_BID until set. The walk's tests are
    // const, and this is the one result they carry forward.
    mutable int m_judgedCall = INVALID_BID;

private:
    CBiddingSituation const& mS() const { return m_situation; }
    int mLen(int suit) const { return m_situation.m_length[suit]; }
    int mPartnerMin(int suit) const { return m_situation.m_partnerLength[suit].m_min; }
    int mJointTP() const { return m_situation.m_combinedTP.m_min; }
    int mP() const { return m_view.mP(); }
    // Some suit has exactly five cards, or some suit of three or more holds
    // the jack or the ten: the hand is worth a point more than its count.
    bool mUpgrade() const;
    // Partner's HCP limited to the range, and the judge between two calls he
    // would declare; INVALID_BID when it gives none.
    int mJudgeWithPartnerHCP(CTestMarks& marks, sRange const& hcp, int const& call1, int const& call2) const;
    // The major chosen between hearts and spades by length, suit points and
    // the holding.
    eSuit mBetterMajor() const;
};
