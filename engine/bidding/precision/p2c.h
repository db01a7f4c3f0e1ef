// The P2C module: "Responding to a Precision 2C Opening Bid".
//
// Two moments of an auction a Precision partnership opened 2C (11-15 HCP, a
// long club suit): responder's first call, whatever the right-hand opponent
// did, and the opener's rebid after responder's answer when both opponents
// passed. Responder signs off, invites in a major or notrump, relays with 2D
// (10+ HCP, asking the opener to describe), jumps in a six-card suit or
// splinters with game values; over interference he doubles for take-out,
// bids his suit or notrump. The opener answers the relay with a four-card
// major, 2NT, 3C or 3D, and otherwise raises, passes or shows a stopper.
#pragma once

#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/responses/resp_common.h"

class CP2CComputeChart : public CComputeChart {
public:
    CP2CComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CP2CInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "P2C";
    CP2CInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// The module's read-only view of an interpretation situation (which must
// have had its general and interpretation analyses).
class CP2CInterpSituation : public CResponseInterpView {
public:
    explicit CP2CInterpSituation(CInterpSituation const& situation) : CResponseInterpView(situation) {}

    // Responder's first call after partner's 2C opening, or the opener's
    // rebid after responder's answer with both opponents passing.
    bool mSuitable(CTestMarks& marks) const;
    // Sets the strain of partner's last call.
    void mInterpIntro(CTestMarks& marks);
    CCallInfo mInterpret(int const& call, CTestMarks& marks);
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    // Partner's call two back is the 2C opening: the responder is to call.
    bool mResponderToCall() const { return m_callBack[1] == TWO_CLUBS; }

    // The strain of partner's last call when it is a bid; NO_SUIT otherwise.
    eSuit m_partnerStrain = NO_SUIT;

private:
    // The right-hand opponent passed, doubled or bid 2D: the responder
    // answers as without interference.
    bool mQuietContext() const;
    void mExplainResponse(int const& call, CCallInfo& info) const;
    void mExplainQuietResponse(int const& call, CCallInfo& info) const;
    void mExplainContestedResponse(int const& call, CCallInfo& info) const;
    void mExplainRebid(int const& call, CCallInfo& info) const;
    void mExplainRebidAfterRelay(int const& call, CCallInfo& info) const;
    void mExplainRebidAfterTwoMajor(int const& call, CCallInfo& info) const;
    void mExplainRebidAfterTwoNotrump(int const& call, CCallInfo& info) const;
    void mExplainRebidAfterThreeSuit(int const& call, CCallInfo& info) const;
};

#define P2C_NODE(node) int m##node##Call(CTestMarks& marks, bool const& recordPath, std::string& path) const

// One walk of the P2C chart for the player to call.
class CP2CComputeSituation : public CP2CInterpSituation, public CResponseNodes<CP2CComputeSituation> {
public:
    explicit CP2CComputeSituation(CBiddingSituation const& situation);

    // The intros, then the walk from "RootNode".
    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);
    void mComputeIntro(CTestMarks& marks);

    P2C_NODE(RootNode);
    P2C_NODE(Pass);
    P2C_NODE(3C);

    // The responder.
    P2C_NODE(respondersBid);
    P2C_NODE(responderBidWithInterference);
    P2C_NODE(responderBidLowInterference);
    P2C_NODE(responderBidLowInterference2);
    P2C_NODE(responderBidLowInterference3);
    P2C_NODE(responderBidHighINterference);
    P2C_NODE(responderBidOverDouble);
    bool mresponderBidOverDoubleLogic(CTestMarks& marks) const;
    P2C_NODE(Rdbl);
    P2C_NODE(responderBidNoInterference);
    P2C_NODE(respondersBidWeak);
    P2C_NODE(respondersBidStrong);
    P2C_NODE(respondersBidNoGF);
    P2C_NODE(respondersBidGF);
    P2C_NODE(respondersBidGFSixCard);
    P2C_NODE(respondersBidGF2);
    bool mrespondersBidGF2Logic(CTestMarks& marks) const;
    P2C_NODE(respondersBidGF3);
    bool mrespondersBidGF3Logic(CTestMarks& marks) const;
    P2C_NODE(respondersBidGF4);
    P2C_NODE(splinter);
    P2C_NODE(bid2D);
    P2C_NODE(responderInvitational);
    bool mresponderInvitationalLogic(CTestMarks& marks) const;
    P2C_NODE(responderInvitationalMajor);
    P2C_NODE(responderInvitational2);
    P2C_NODE(responderInvitational3);
    P2C_NODE(responderInvitational4);
    bool mresponderInvitational4Logic(CTestMarks& marks) const;
    P2C_NODE(responderInvitational5);

    // The opener.
    P2C_NODE(openersRebid);
    P2C_NODE(openerAfter2DResponse);
    bool mopenerAfter2DResponseLogic(CTestMarks& marks) const;
    P2C_NODE(openerAfter2DWithMajor);
    P2C_NODE(openerAfter2DResponse2);
    P2C_NODE(openersRebid2);
    P2C_NODE(openersRebidWithoutInterference);
    P2C_NODE(openerRebidAfter2M);
    P2C_NODE(openersRebidWithoutInterference2);
    P2C_NODE(openersRebidWithoutInterference3);
    P2C_NODE(openersRebidAfter2NT);
    P2C_NODE(openersRebidWithoutInterference4);
    P2C_NODE(supportForPartners3M);
    P2C_NODE(openersRebidWithoutInterference5);

    CBiddingSituation const& m_bidding;

    // Set by the compute intro: 2 for each void or singleton, 1 for each doubleton.
    int m_shortnessPoints = 0;

private:
    CBiddingSituation const& mS() const { return m_bidding; }
    int mLength(int suit) const { return mS().m_length[suit]; }
    // The cheapest legal bid in the strain; 0 when none is left.
    int mCheapestIn(int strain) const { return mS().m_cheapestBid[strain]; }
    // The cheapest bid in the strain is left and is at most the bid given.
    bool mCheapestUpTo(int strain, int bid) const { return mCheapestIn(strain) != 0 && mCheapestIn(strain) <= bid; }
    bool mOpponentsShown(int suit) const { return mS().m_opponentSuits[suit]; }
    bool mStopped(int suit) const { return mS().m_stopper[suit] >= STOPPER_FULL; }
    // The relay: Double over the right-hand opponent's 2D, else 2D.
    int mRelay() const { return mS().m_callBack1 == TWO_DIAMONDS ? DBL : TWO_DIAMONDS; }
    // The responder's calls over 2H or 2S, and over 2NT or higher.
    int mLowInterferenceCall() const;
    int mHighInterferenceCall() const;
    // The opener's call after a one-of-two-suits answer, and his raise.
    int mAfterTwoMajorCall() const;
    int mAfterTwoNotrumpCall() const;
    int mSupportCall() const;
    int mOtherAnswerCall() const;
    // A rule's call that the auction no longer allows (only after an answer
    // at the four level) becomes the club game while partner's answer is
    // below game, and Pass once it is a game or higher.
    int mLegalRebid(int const& call) const;
};

#undef P2C_NODE
