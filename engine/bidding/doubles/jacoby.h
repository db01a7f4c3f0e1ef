// The Jacoby module: "Rebids and continuations after a Jacoby Transfer". It
// decides and explains the calls after a 2D or 2H transfer over partner's
// notrump where the answer was no plain completion: the transfer bidder's
// call after a super-accept or after partner passed the doubled transfer, and
// the notrump bidder's call after a retransfer request or a placed contract.
#pragma once

#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/responses/resp_common.h"

class CJacobyComputeChart : public CComputeChart {
public:
    CJacobyComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CJacobyInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "Jacoby";
    CJacobyInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

class CJacobyInterpSituation : public CResponseInterpView {
public:
    explicit CJacobyInterpSituation(CInterpSituation const& situation) : CResponseInterpView(situation) {}

    bool mSuitable(CTestMarks& marks) const;
    CCallInfo mInterpret(int const& call, CTestMarks& marks);
    // Finds the transfer bid of the auction (the last call of the transfer
    // type) and the major it showed.
    void mInterpIntro(CTestMarks& marks);
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    // The major the transfer showed, and the strain of the transfer bid.
    eSuit m_transferSuit = SPADES;
    eSuit m_transferBidStrain = HEARTS;

    int mAnswer() const { return m_callBack[1]; }

private:
    // The transfer bidder's calls after partner passed the doubled transfer;
    // a notrump bid also goes on to the super-accept rules.
    CCallInfo mDoubledInterp(int const& call, CTestMarks& marks) const;
    // After a conventional super-accept other than three of the major.
    CCallInfo mSuperAcceptInterp(int const& call, CMeaning const& base) const;
    // After a raise to three of the major, or any answer without the
    // conventional super-accepts.
    CCallInfo mRaiseInterp(int const& call, CMeaning const& base) const;
    CCallInfo mAcceptedInterp(int const& call, CMeaning const& base) const;
};

class CJacobyComputeSituation : public CResponseNodes<CJacobyComputeSituation> {
public:
    explicit CJacobyComputeSituation(CBiddingSituation const& situation);

    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);

    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckPlacedContractCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckQuantitativeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mJacobyRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPartner2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPartner1NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPartner1NT2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPartner1NT3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPartner1NTSuperAcceptedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConventionalSuperAcceptCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConventionalSuperAccept2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    int mRetransferCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvRespFlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConstrFlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mDoubledTransferPassedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConventionalSuperAccept2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConventionalSuperAccept3MCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConventionalSuperAcceptDoubletonCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPartner1NTSuperAccepted2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    CJacobyInterpSituation m_view;

private:
    CBiddingSituation const& mS() const { return m_situation; }
    int mLen(int suit) const { return m_situation.m_length[suit]; }
    eSuit mM() const { return m_view.m_transferSuit; }
    int mJ() const { return m_situation.m_combinedTP.m_min; }
    int mM(int level) const { return BID(level, m_view.m_transferSuit); }
    // The cheapest bid in the first suit, from the cheapest bid's strain up
    // to spades and then from clubs up to the suit below the major, that
    // holds the ace or no card; INVALID_BID when there is none.
    int mAceOrVoid() const;
    // 4NT with no void, otherwise the ace-or-void cue bid, or `otherwise`.
    int mAskOrCue(int const& otherwise) const;
    // The judge over candidates of (call, declarer), none assumed doubled.
    std::pair<int, ePlayer> mJudge(CTestMarks& marks, std::vector<std::pair<int, ePlayer>> const& candidates) const;
    // What the judged call of a super-accept leads to when partner would
    // declare it, or nothing was judged: the retransfer, the call itself,
    // game in the major, or Pass, the first that is still legal.
    int mAfterSuperAccept(int const& judged) const;
};
