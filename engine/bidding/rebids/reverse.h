// The Reverse module: "Response and Rebid After a Reverse".
//
// Both partners' calls after the opener has reversed (one of a suit, a
// one-level answer, a new suit at the two level above the opening suit): the
// responder's call over the reverse (fits, a six-card major, notrump, new
// suits, the fourth suit and the fallbacks), and, under a relay method, the
// opener's answer to the weak relay and the responder's call after it, where
// the simulation judge or the Constr1 chart places the contract.
#pragma once

#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"

class CReverseComputeChart : public CComputeChart {
public:
    CReverseComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CReverseInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "Reverse";
    CReverseInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// The weak relay over a reverse (at most 8 HCP, alerted, "Relay After a
// Reverse"), as both charts that answer a reverse explain it.
CCallInfo WeakRelayAfterReverse(int const& call);

// The Reverse view of an interpretation situation (analysed), with the four
// suits of its intro; it owns and changes nothing.
class CReverseInterpSituation {
public:
    explicit CReverseInterpSituation(CInterpSituation const& situation) : m_situation(situation) {}

    // Six calls or more, the right-hand opponent passed, and partner has just
    // reversed (not over a forcing 1NT), or one partner has made the weak relay.
    bool mSuitable(CTestMarks& marks) const;
    void mInterpIntro(CTestMarks& marks);
    // The intro, then the explanation.
    CCallInfo mInterpret(int const& call, CTestMarks& marks);
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    // The card plays the weak relay (Lebensohl or the fourth suit).
    bool mRelayMethod() const;
    bool mLebensohl() const { return m_situation.m_ourCard[REVERSES] == LEBENSOHL_AFTER_REVERSE; }
    bool mFourthSuitMethod() const { return m_situation.m_ourCard[REVERSES] == FOURTH_SUIT_AFTER_REVERSE; }
    // The fourth-suit relay: the fourth suit's cheapest bid below 2NT, else
    // 2NT; the lowest legal bid when there is no fourth suit.
    int mCalculate4thOr2NT() const;
    // The weak relay of the card's method; INVALID_BID without a relay method.
    int mWeakRelay() const;

    CInterpSituation const& m_situation;

    // Set by the intro.
    eSuit m_openingSuit = NO_SUIT;
    eSuit m_reverseSuit = NO_SUIT;
    eSuit m_respondersSuit = NO_SUIT;
    eSuit m_fourthSuit = NO_SUIT;

private:
    CCallInfo mAnswerToRelay(int const& call) const;
    CCallInfo mAfterPuppet(int const& call) const;
    CCallInfo mAfterExtras(int const& call) const;
    CCallInfo mOverReverse(int const& call) const;
    CCallInfo mSuitBidWithRelay(int const& call) const;
    CCallInfo mSuitBidWithoutRelay(int const& call) const;
};

#define REVERSE_NODE(node) int m##node##Call(CTestMarks& marks, bool const& recordPath, std::string& path) const

// One walk of the Reverse flowchart for the player to call.
class CReverseComputeSituation : public CChartComputeSituation {
public:
    explicit CReverseComputeSituation(CBiddingSituation const& situation)
        : CChartComputeSituation(situation), m_view(situation)
    {
    }

    // The view's intro, then the walk from "RootNode".
    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);

    REVERSE_NODE(RootNode);
    REVERSE_NODE(CheckRelayRebid);

    // The responder over the reverse.
    REVERSE_NODE(ReverseResponse);
    bool mReverseResponseLogic(CTestMarks& marks) const;
    REVERSE_NODE(ReverseResponse2);
    bool mReverseResponse2Logic(CTestMarks& marks) const;
    REVERSE_NODE(ReverseResponse3);
    REVERSE_NODE(ReverseResponseMajorSuitFit);
    REVERSE_NODE(ReverseResponseMinorSuitFit);
    REVERSE_NODE(ReverseResponse6CardMajor);
    REVERSE_NODE(ReverseResponse4);
    bool mReverseResponse4Logic(CTestMarks& marks) const;
    REVERSE_NODE(ReverseResponse5);
    bool mReverseResponse5Logic(CTestMarks& marks) const;
    REVERSE_NODE(ReverseResponse5b);
    bool mReverseResponse5bLogic(CTestMarks& marks) const;
    REVERSE_NODE(ReverseResponse6);
    bool mReverseResponse6Logic(CTestMarks& marks) const;
    REVERSE_NODE(ReverseResponse7a);
    bool mReverseResponse7aLogic(CTestMarks& marks) const;
    REVERSE_NODE(ReverseResponse7b);
    bool mReverseResponse7bLogic(CTestMarks& marks) const;
    REVERSE_NODE(ReverseResponseNTRebid);
    REVERSE_NODE(ReverseResponseUnbidSuit);
    REVERSE_NODE(ReverseResponse5CardMajor);
    REVERSE_NODE(ReverseResponseBidUnbid);
    REVERSE_NODE(ReverseResponse4thSuit);
    REVERSE_NODE(ReverseResponse8);

    // The weak relay: the opener's answer, the responder's next call.
    REVERSE_NODE(RelayResponse);
    bool mRelayResponseLogic(CTestMarks& marks) const;
    REVERSE_NODE(RelayResponseWithExtras);
    REVERSE_NODE(MakePuppetBid);
    REVERSE_NODE(RelayResponseWithExtras2NT);
    REVERSE_NODE(RelayResponseWithExtras4thSuit);
    REVERSE_NODE(RelayRebid);
    REVERSE_NODE(RelayRebid3);
    REVERSE_NODE(RelayRebid2);
    REVERSE_NODE(RelayRebid4);
    REVERSE_NODE(RelayPartnerExtras);
    bool mRelayPartnerExtrasLogic(CTestMarks& marks) const;
    REVERSE_NODE(BestContractJudged);
    REVERSE_NODE(GoToConstr1);

    CReverseInterpSituation m_view;
    // The simulation's choice for "BestContractJudged"; INVALID_BID before it.
    mutable int m_judgedCall = INVALID_BID;

private:
    CBiddingSituation const& mS() const { return m_situation; }
    int mLen(int suit) const { return mS().m_length[suit]; }
    int mCheap(int strain) const { return mS().m_cheapestBid[strain]; }
    int mTP() const { return mS().m_TP; }
    int mHCP() const { return mS().m_HCP; }
    int mStop(int suit) const { return mS().m_stopper[suit]; }
    int mCombined(int suit) const { return mS().m_combinedLength[suit].m_min; }
    // The minor with a combined length of at least the length given; NO_SUIT when none.
    bool mMinorFit(int length) const;
    // Every unbid suit stopped at least `unbid`, every suit of theirs at least `theirs`.
    bool mStopped(int unbid, int theirs) const;
    // 2NT is natural: the fourth-suit relay lies below it.
    bool mTwoNotrumpFree() const;
    // The first unbid suit from clubs up that passes the test; NO_SUIT when none.
    template <class Test>
    int mFirstUnbid(Test test) const;
};

#undef REVERSE_NODE
