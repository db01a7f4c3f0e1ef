// The PTrAsk module: "Precision Asking Bids".
//
// The asking-bid dialogues of the strong club once another chart has started
// them: the trump ask (how many of the ace, king and queen of the agreed suit
// partner holds, and whether he has five or six cards of it) and the control
// ask in a side suit, each answered by steps and each repeatable once. The
// chart serves both partners: it answers an ask, and it continues for the
// asker after an answer by signing off, asking again, asking in another suit,
// or handing the auction to the constructive chart. The dialogue is carried
// by the type codes of the calls (TYPE_GAMMA_TRUMP_ASK .. TYPE_REPEATED_ASK),
// so the chart reads no convention card to know it applies.
#pragma once

#include <string>
#include "engine/bidding/precision/precision_types.h"

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/responses/resp_common.h"

class CPTrAskComputeChart : public CComputeChart {
public:
    CPTrAskComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CPTrAskInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "PTrAsk";
    CPTrAskInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// The module's view of an interpretation situation (analysed). Both charts
// build one to test whether the dialogue is on: partner's last call asked or
// answered, and the right-hand opponent passed.
class CPTrAskInterpSituation : public CResponseInterpView {
public:
    explicit CPTrAskInterpSituation(CInterpSituation const& situation) : CResponseInterpView(situation) {}

    // Partner asked or answered (type 106 to 110) and the right-hand opponent passed.
    bool mDialogueOn() const;
    CCallInfo mInterpret(int const& call, CTestMarks& marks);
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;
    void mSetPartnerStrain();

    // The strain of partner's last call (the asked suit, or the strain of his
    // answer); NO_SUIT when it was not a bid.
    eSuit m_partnerStrain = NO_SUIT;

    // The type of the call `back` calls before the player's turn (1 the
    // right-hand opponent's last); TYPE_NONE before the start.
    int mTypeBack(int const& back) const;
    bool mEpsilonOn() const { return mCardIs(EPSILON_CONTROL_ASK, IS_ON); }

private:
    CCallInfo mAnswerToTrumpAsk(int const& call) const;
    CCallInfo mAfterTrumpAnswer(int const& call, CTestMarks& marks) const;
    CCallInfo mAnswerToControlAsk(int const& call) const;
    CCallInfo mAfterControlAnswer(int const& call) const;
    CCallInfo mAnswerToRepeatedAsk(int const& call) const;
};

// One walk of the PTrAsk chart for the player to call.
class CPTrAskComputeSituation : public CPTrAskInterpSituation, public CResponseNodes<CPTrAskComputeSituation> {
public:
    explicit CPTrAskComputeSituation(CBiddingSituation const& situation);

    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);

    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mgammaAskCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mcheckGammaResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mgammaResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mconstructiveBiddingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mgammaResponse2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mcheckEpsilonAskCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mepsilonAskCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mcheckRepeatAskCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mrepeatAskCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mgammaRepeatCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mepsilonRepeatCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mcheckNewAskCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mnoEpsilonRepeatAskCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int malreadyEpsilonRepeatAskCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int msignOffCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m4NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    CBiddingSituation const& m_bidding;

private:
    CBiddingSituation const& mS() const { return m_bidding; }
    int mLen(int suit) const { return IsSuit(static_cast<eSuit>(suit)) ? mS().m_length[suit] : 0; }
    int mHolding(int suit) const { return IsSuit(static_cast<eSuit>(suit)) ? mS().m_holding[suit] : 0; }
    // Step k above partner's ask: the k-th legal bid; Pass when the steps run past 7NT.
    int mStep(int const& k) const;
    // The asker's sign-off in the agreed suit after a weak answer to his trump ask.
    int mTrumpSignOff(eSuit const& trumps) const;
    // The call of "signOff": the cheapest bid in the suit of the longest shown fit.
    int mSignOff() const;
};
