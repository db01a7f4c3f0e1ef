// The P2D module: "Responding to a Precision 2D Opening Bid".
//
// After partner's three-suited 2D opening (11-15 HCP, at most one diamond):
// responder signs off in a suit, invites in a five-card major or with long
// minors, or asks for the exact shape with the game-forcing 2NT relay. The
// opener answers the relay with one pattern and strength band per step, and
// after responder's invitations raises or passes.
#pragma once

#include <string>
#include "engine/bidding/precision/precision_types.h"

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/responses/resp_common.h"

class CP2DComputeChart : public CComputeChart {
public:
    CP2DComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CP2DInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "P2D";
    CP2DInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// The module's read-only view of an interpretation situation (which must
// have had its general and interpretation analyses).
class CP2DInterpSituation : public CResponseInterpView {
public:
    explicit CP2DInterpSituation(CInterpSituation const& situation) : CResponseInterpView(situation) {}

    // With the right-hand opponent passing: the responder after partner's
    // 2D, or the opener after responder's relay or other answer.
    bool mSuitable(CTestMarks& marks) const;
    CCallInfo mInterpret(int const& call, CTestMarks& marks) const { return mDoInterp(call, marks); }
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    // Partner's last call is the 2D opening: the responder is to call.
    bool mResponderToCall() const { return m_callBack[1] == TWO_DIAMONDS; }
    // Partner's last call is the shape relay.
    bool mAfterRelay() const { return m_typeBack[1] == TYPE_PRECISION_SHAPE_RELAY; }

private:
    void mExplainResponse(int const& call, CCallInfo& info) const;
    void mExplainShape(int const& call, CCallInfo& info) const;
};

#define P2D_NODE(node) int m##node##Call(CTestMarks& marks, bool const& recordPath, std::string& path) const

// One walk of the P2D chart for the player to call.
class CP2DComputeSituation : public CP2DInterpSituation, public CResponseNodes<CP2DComputeSituation> {
public:
    explicit CP2DComputeSituation(CBiddingSituation const& situation);

    // The intro, then the walk from "RootNode".
    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);
    void mComputeIntro(CTestMarks& marks);

    P2D_NODE(RootNode);
    P2D_NODE(2NT);
    P2D_NODE(Pass);

    // The responder.
    P2D_NODE(twoDiamondsJustOpened);
    P2D_NODE(lessThan12HCP);
    P2D_NODE(lessThan12HCPWithFiveCardMajor);
    P2D_NODE(twoLevelSignoff);
    P2D_NODE(majorSuitInvitation);
    P2D_NODE(lessThan12HCP2);
    P2D_NODE(signOff);
    P2D_NODE(invitationalValues);

    // The opener.
    P2D_NODE(twoDiamondsRespondedTo);
    P2D_NODE(twoNTResponse);
    P2D_NODE(diamondVoid);
    P2D_NODE(diamondSingleton);
    P2D_NODE(twoDiamondsRespondedTo2);
    P2D_NODE(twoDiamondsRespondedTo3);
    P2D_NODE(twoDiamondResponseInterference);
    P2D_NODE(twoDiamondResponseNoInterference);

    CBiddingSituation const& m_bidding;

    // Set by the compute intro.
    // HCP outside diamonds, plus 4 for the ace of diamonds.
    int m_usefulHCP = 0;
    // With a five-card major: 5 for a void, 3 for a singleton, 1 for a
    // doubleton in clubs, hearts and spades; 0 without one.
    int m_supportShortnessPoints = 0;
    // HCP plus the support shortness points.
    int m_supportPoints = 0;

private:
    CBiddingSituation const& mS() const { return m_bidding; }
    int mLength(int suit) const { return mS().m_length[suit]; }
    // Spades when at least as long as hearts, else hearts.
    int mMajor() const { return mLength(SPADES) >= mLength(HEARTS) ? SPADES : HEARTS; }
    int mSignOffCall() const;
    int mInvitationCall() const;
    int mRaiseOrPassCall() const;
};

#undef P2D_NODE
