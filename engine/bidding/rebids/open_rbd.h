// The OpenRbd module: "Opener's Rebid".
//
// The opening bidder's second call, in uncontested and competitive auctions.
// The compute chart walks a flowchart from "RootNode": a competitive chain
// when an opponent has acted since the opening, then the uncontested chain
// that sorts the auction by opening and response (notrump, strong and weak
// twos, raises, jumps, one-over-one and two-over-one responses). Where
// another module owns the continuation it hands over to it (Constr1, Forced,
// Slam, Solo). The interpretation explains every call of the opener's
// second turn and hands the calls of other modules' conventions over.
#pragma once

#include <string>
#include <vector>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"

// The chart holds no data of its own. Each query builds a fresh situation object, so nothing from
// one auction can leak into the next; keep it that way and put state of a walk into
// COpenRbdComputeSituation.
class COpenRbdComputeChart : public CComputeChart {
public:
    COpenRbdComputeChart();
    // Goes through COpenRbdInterpSituation, so a change to that test moves the compute and the
    // interpretation side together.
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    // Traces the flowchart first and then walks it. It does not repeat mSuitable, so the caller
    // has to know already that the auction belongs here; the walk takes the call four back as the
    // opening without asking again.
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

// Stateless like the compute chart: both methods wrap the situation in a short-lived
// COpenRbdInterpSituation and pass the question on. It is registered with the same priority as the
// compute chart.
class COpenRbdInterpChart : public CInterpChart {
public:
    // The compute chart's constructor passes this constant to its base too, so both charts carry
    // one name. Being constexpr, it can be read while static objects are still being set up.
    static constexpr const char* m_name = "OpenRbd";
    COpenRbdInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    // Explains the given call without checking mSuitable first, so the caller must have asked it.
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// The OpenRbd view of an interpretation situation (analysed); it owns and
// changes nothing.
class COpenRbdInterpSituation {
public:
    // Keeps a reference and no copy, so the situation must outlive the view. A view built on a
    // temporary situation and kept past that statement would dangle.
    explicit COpenRbdInterpSituation(CInterpSituation const& situation) : m_situation(situation) {}

    // The player opened (or overcalled 1NT over the right-hand opponent's
    // opening) and this is his second turn, unless partner's last call is a
    // convention another module answers.
    bool mSuitable(CTestMarks& marks) const;
    // Only forwards to mDoInterp; the charts enter here.
    CCallInfo mInterpret(int const& call, CTestMarks& marks) const { return mDoInterp(call, marks); }
    // Picks the branch for the auction. The private branches come in three shapes: bool ones that
    // may decline, ones that return a finished CCallInfo, and void ones that write into the info
    // the caller passes in.
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;
    // The left-hand opponent's call changed what partner's response means.
    bool mPartnerDisturbed() const;

    // The reference member makes the class impossible to assign to. A copy can be constructed, and
    // it looks at the same situation as the original.
    CInterpSituation const& m_situation;

private:
    // The explanation's branches. Those returning bool leave the call to the
    // later steps when they return false.
    bool mSupportDouble(int const& call, CCallInfo& info) const;
    // In common bridge usage this double is a game try when the overcall leaves no other bid below
    // three of the agreed suit. After 1S (2H) 2S (3H), 3S merely competes, so double is the
    // remaining way to invite.
    bool mMaximalOvercallDouble(int const& call, CCallInfo& info) const;
    // The result travels in info and the return value says whether to use it. A caller that
    // ignored a false would go on with an explanation this branch did not claim.
    bool mInvitationalJumpResponse(int const& call, CCallInfo& info) const;
    bool mAfterSingleRaise(int const& call, CCallInfo& info) const;
    // From here on most branches return the explanation itself and have no flag with which to
    // decline. The choice of branch therefore has to be settled before the call, by looking at the
    // opening and the response.
    CCallInfo mAfterWeakJumpShift(int const& call) const;
    // In the usual Benjamin scheme 2C and 2D are both artificial strong openings, so the strain
    // opened is not the opener's suit, and his second call is the first to name one.
    CCallInfo mAfterBenjamin(int const& call) const;
    // A Multi 2D does not name the opener's suit, so in common usage it is the second call that
    // tells which major he holds.
    CCallInfo mAfterMulti(int const& call, CTestMarks& marks) const;
    // Inverted raises swap the usual strengths: the single raise of a minor is the strong one and
    // the jump raise the weak one. Reading the level as for a major would turn the meaning round.
    CCallInfo mAfterInvertedRaise(int const& call) const;
    // Returns a flag like the first branches, so a false here leaves the call to the uncontested
    // explanations.
    bool mInCompetition(int const& call, CCallInfo& info, CTestMarks& marks) const;
    CCallInfo mAfterNotrumpOpening(int const& call, CTestMarks& marks) const;
    // La Majeure has branches of its own here and in mAfterOneOverOneLaMajeure, so a change to the
    // general branch should be checked against that system as well.
    CCallInfo mAfterLaMajeureTwoClubs(int const& call) const;
    // Kept apart from mAfterStrongTwo: a strong 2C is commonly artificial and says nothing about
    // clubs, whereas a natural strong two names its suit.
    CCallInfo mAfterStrongTwoClubs(int const& call) const;
    CCallInfo mAfterWeakTwo(int const& call) const;
    CCallInfo mAfterBergenRaise(int const& call, CTestMarks& marks) const;
    // Jacoby 2NT is by common agreement a forcing raise of the major. The response is no offer to
    // play in notrump, so it must not reach mAfterResponse2NT.
    CCallInfo mAfterJacoby2NT(int const& call) const;
    CCallInfo mAfterRaise(int const& call, CTestMarks& marks) const;
    CCallInfo mAfterResponse2NT(int const& call) const;
    CCallInfo mAfterResponse1NT(int const& call) const;
    CCallInfo mAfterTwoLevel(int const& call, CTestMarks& marks) const;
    CCallInfo mAfterStrongTwo(int const& call, CTestMarks& marks) const;
    // Returns nothing and has no way to decline; the caller supplies the info to be filled and
    // owns it.
    void mAfterOneOverOne(int const& call, CCallInfo& info) const;
    // Takes the meaning as a separate non-const reference besides info, so both objects are the
    // caller's and both can be changed here.
    void mAfterOneOverOneLaMajeure(int const& call, CMeaning& m, CCallInfo& info) const;
    void mAfterJumpResponse(int const& call, CCallInfo& info) const;
    // Another module's explanation of the call.
    CCallInfo mSlamExplanation(int const& call, CTestMarks& marks) const;
    // The module hand-overs take the marks along, so the tests of the other module are noted in
    // the same set as those made here.
    CCallInfo mConstr1Explanation(int const& call, CTestMarks& marks) const;
    CCallInfo mForcedExplanation(int const& call, CTestMarks& marks) const;
    CCallInfo mSoloExplanation(int const& call, CTestMarks& marks) const;
};

// One walk of the OpenRbd flowchart for the player to call (the situation
// analysed). Other charts hand over by building one and calling mCompute.
class COpenRbdComputeSituation : public CChartComputeSituation {
public:
    // The same situation goes to the base class and to m_view, so the walk and the interpretation
    // tests look at one auction. Since m_view holds a reference, the situation must live as long
    // as this object.
    explicit COpenRbdComputeSituation(CBiddingSituation const& situation)
        : CChartComputeSituation(situation), m_view(situation)
    {
    }

    // The way in for a walk, and the one walk method that is not const. It sets m_chosenCall back
    // to Pass and then starts at the root node; entering at mRootNodeCall directly would skip that
    // reset.
    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);

    // Root and competitive chain.
    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // The nodes follow one pattern. A Call method returns the call that mCompute finally hands
    // back, and gets recordPath and path to note the route. A Logic method of the same stem
    // returns a yes or no and gets the marks alone, so it can neither bid nor write to the path.
    int mTrySupportDoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mTrySupportDoubleLogic(CTestMarks& marks) const;
    // By common agreement a support double shows exactly three cards in partner's suit, so that a
    // direct raise can promise four.
    int mMakeSupportDoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // No Logic method goes with this node, unlike the negative and maximal overcall doubles below.
    // A Try or Check in a name does not mean that a separate test method exists.
    int mTryPenaltyDoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTryToWhenPartnerHasPassedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTryToForcingBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Being const, the tests cannot change the object apart from the mutable m_chosenCall. What
    // they leave behind otherwise goes through the marks.
    bool mTryToForcingBidLogic(CTestMarks& marks) const;
    int mTryToWhenPartnerHasBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mTryToWhenPartnerHasBidLogic(CTestMarks& marks) const;
    int mTryNegativeDoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mTryNegativeDoubleLogic(CTestMarks& marks) const;
    int mCheckMaximalOvercallDoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckMaximalOvercallDoubleLogic(CTestMarks& marks) const;
    // The node that makes the double, kept apart from the check above it, so the conditions are
    // found in mCheckMaximalOvercallDoubleLogic.
    int mMaximalOvercallDoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOldTryToWhenPartnerHasBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOldTryToWhenPartnerHasBidLogic(CTestMarks& marks) const;
    int mVeryCheapBidInCompCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mVeryCheapBidInCompLogic(CTestMarks& marks) const;

    // Uncontested chain.
    int mTry1NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Three methods have 2NT at the end of their stem: this one tries the branch, mRebid2NTCall
    // belongs to the notrump openings and responses, and m2NTCall is the fixed call.
    int mTry2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTry3NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mIfPartnerBid2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mIfJumpShiftCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mIfPartnerBid1NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mIf1SuitOver1SuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // One-over-one and two-over-one each have a Logic method, whereas the neighbouring jump-shift
    // and notrump response nodes have none.
    bool mIf1SuitOver1SuitLogic(CTestMarks& marks) const;
    int mIf2SuitOver1SuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mIf2SuitOver1SuitLogic(CTestMarks& marks) const;

    // Fixed calls and hand-overs.
    int mPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Double and redouble are not bids, so mLegal, which compares bid numbers, cannot vet them.
    // The tests on the way here have to establish that they are allowed.
    int mDblCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRdblCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m3NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // HandOverToModule does not run the suitability test of the module it enters, so for a
    // hand-over made through it the flowchart tests before this node are the only gate.
    int mSwitchToWhenPartnerHasBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSwitchToForcingBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Slam is entered from several kinds of auction, after raises as well as strong openings, so
    // check the branches that lead here before changing what is handed over.
    int mSwitchToSlamCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSwitchToWhenPartnerHasPassedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Notrump openings and responses.
    int mRebid1NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRebid2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRebid3NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Of the three notrump rebid nodes this is the one with a test of its own.
    bool mRebid3NTLogic(CTestMarks& marks) const;
    int mRebid3NTACall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPartnerBid1NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPartnerBid2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // One-over-one responses.
    int m1SuitOver1SuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // A separate entry for one system, beside the general node above. mSystem tells which system
    // our side plays.
    int m1SuitOver1SuitLMCCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Start of a numbered run of nodes that takes the one-over-one rebid apart into single
    // decisions. It has a Logic method, as do nodes 2 to 12.
    int mBrokenDown1SuitOver1SuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mBrokenDown1SuitOver1SuitLogic(CTestMarks& marks) const;
    int m1SuitOver1SuitMajorFitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // The numbering starts at 2 because the unnumbered node above is the first of the run.
    int mBrokenDown1SuitOver1SuitNode2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mBrokenDown1SuitOver1SuitNode2Logic(CTestMarks& marks) const;
    int mBrokenDown1SuitOver1SuitNode3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mBrokenDown1SuitOver1SuitNode3Logic(CTestMarks& marks) const;
    int mBrokenDown1SuitOver1SuitNode4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mBrokenDown1SuitOver1SuitNode4Logic(CTestMarks& marks) const;
    int mBrokenDown1SuitOver1SuitNode5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mBrokenDown1SuitOver1SuitNode5Logic(CTestMarks& marks) const;
    int mBrokenDown1SuitOver1SuitNode6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mBrokenDown1SuitOver1SuitNode6Logic(CTestMarks& marks) const;
    int mBrokenDown1SuitOver1SuitNode7Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mBrokenDown1SuitOver1SuitNode7Logic(CTestMarks& marks) const;
    int mBrokenDown1SuitOver1SuitNode8Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mBrokenDown1SuitOver1SuitNode8Logic(CTestMarks& marks) const;
    int mBrokenDown1SuitOver1SuitNode9Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mBrokenDown1SuitOver1SuitNode9Logic(CTestMarks& marks) const;
    int mBrokenDown1SuitOver1SuitNode10Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mBrokenDown1SuitOver1SuitNode10Logic(CTestMarks& marks) const;
    int mBrokenDown1SuitOver1SuitNode11Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mBrokenDown1SuitOver1SuitNode11Logic(CTestMarks& marks) const;
    int mBrokenDown1SuitOver1SuitNode12Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mBrokenDown1SuitOver1SuitNode12Logic(CTestMarks& marks) const;
    // The one node of the run without a Logic method, so there is no yes or no to fail here and no
    // node 14 to fall through to.
    int mBrokenDown1SuitOver1SuitNode13Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1SuitOver1Suit4CardMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // A reverse is a second suit ranking above the first, bid at the two level, as in 1D 1S 2H.
    // Partner must go to the three level to return to the first suit, which is why it commonly
    // needs extra strength.
    int m1SuitOver1SuitReverseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1SuitOver1SuitRebidHeartsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1SuitOver1SuitDiamondRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1SuitOver1SuitMinorJSCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1SuitOver1SuitSixCardMinorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1SuitOver1SuitNTRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1SuitOver1SuitUnbidMinorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Two-over-one responses.
    int m2SuitOver1SuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Jump shifts.
    int mCheckInvJumpShiftCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // The invitational jump shift has a test method, while the weak one is checked in
    // mCheckWJSCall without one.
    bool mCheckInvJumpShiftLogic(CTestMarks& marks) const;
    int mInvJumpShiftResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckWJSCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckInterferedWJSCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // A separate test for the weak jump shift after interference, because an opponent's call can
    // change what partner's jump means.
    bool mCheckInterferedWJSLogic(CTestMarks& marks) const;
    int mWeakJumpShiftCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mJumpShiftCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Majors and minors part here, as game in a major takes one trick fewer than in a minor.
    int mMajorJumpShiftCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMinorJumpShiftCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Raises, game tries and preemptive reraises.
    int mIfPartnerRaisedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mIfPartnerRaisedLogic(CTestMarks& marks) const;
    int mPartnerRaisedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMajorRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // The game tries after a single raise have check nodes of their own, apart from the general
    // ones further down. Look at both sets when a rule for game tries changes.
    int mCheckSingleRaiseShortSuitGameTriesCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckSingleRaiseShortSuitGameTriesLogic(CTestMarks& marks) const;
    int mCheckSingleRaiseHelpSuitGameTriesCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckSingleRaiseHelpSuitGameTriesLogic(CTestMarks& marks) const;
    // Has no Logic method, although the corresponding check for the other raises,
    // mCheckPreemptiveReraisesCall, has one.
    int mCheckSingleRaisePreemptiveCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSingleRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // In common usage a short-suit try names a singleton or void and a help-suit try a suit with
    // losers. Partner values his cards in that suit in opposite ways, so the two must not be mixed
    // up.
    int mShortSuitGameTriesCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mHelpSuitGameTryCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPreemptiveReraisesCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mDoubleRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mDoubleRaiseLogic(CTestMarks& marks) const;
    int mCheckShortSuitGameTriesCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckShortSuitGameTriesLogic(CTestMarks& marks) const;
    int mCheckHelpSuitGameTriesCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckHelpSuitGameTriesLogic(CTestMarks& marks) const;
    int mCheckPreemptiveReraisesCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckPreemptiveReraisesLogic(CTestMarks& marks) const;

    // Game bids, conventional and jump raises, splinters.
    int mIfPartnerBidGameCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mIfPartnerBidGameLogic(CTestMarks& marks) const;
    int mPartnerBidGameCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPartnerBidGame2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mIfJacoby2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mIfJacoby2NTLogic(CTestMarks& marks) const;
    // Opener's answer describes his hand to a partner who has already agreed the trump suit; by
    // common agreement the auction is forced to game.
    int mJacoby2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Bergen raises are artificial bids of 3C and 3D in the usual scheme, so the strain of the
    // response is not partner's suit and the trump suit has to be taken from the opening.
    int mIfPartnerBergenRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBergenRaiseCheckSingletonCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBergenRaiseShowingSingletonCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBergenRaiseCheckSlamCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBergenRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckMatheAskingBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMatheAskingBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // A limit raise invites game and may be passed, unlike the forcing raise below, after which
    // the opener has to bid again.
    int mLimitRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOldLimitRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mForcingRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRaiseToGameCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckSplinterCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // A splinter is commonly an unusual jump that shows shortness in the suit bid and support for
    // the opener. It must be recognised before the jump is taken for a natural suit.
    bool mCheckSplinterLogic(CTestMarks& marks) const;
    int mPartnerSplinteredCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mPartnerSplinteredLogic(CTestMarks& marks) const;
    int mPartnerSplinteredSignOffCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBidSpadesCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Strong twos, Benjamin twos and the strong 2C.
    int mCheckBenjaminCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Benjamin has its own chain down to mBenjaminAcolCall, with different nodes for the 2C and
    // the 2D opening.
    int mBenjamin1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBenjaminLM5eCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBenjaminLM5e2CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBenjaminLM5e2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBenjaminAcolCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTry2CStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mTry2CStrongLogic(CTestMarks& marks) const;
    int mKestorRebid2CStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorRebid2CArtificialCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorRebid2CArtificial2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorRebid2CArtificial3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorRebid2CBalancedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRebid2CStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mIfStrongTwoCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mIfStrongTwoLogic(CTestMarks& marks) const;
    // With its Logic method this is a test node that chooses as well as tests: the call it finds
    // is left in m_chosenCall for a later node.
    int mStrongTwoCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mStrongTwoLogic(CTestMarks& marks) const;
    // Bids what the StrongTwo test left in m_chosenCall. Reached without that test it would find
    // the Pass set at the start of the walk.
    int mRebidStrongTwoCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Weak twos, Multi 2D and the gambling 3NT.
    int mCheckGamblingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckGamblingLogic(CTestMarks& marks) const;
    // A gambling 3NT commonly rests on a long solid minor, so the opener has little left to tell
    // and partner's response carries the decision.
    int mGambling3NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTry2MultiCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mTry2MultiLogic(CTestMarks& marks) const;
    int mMultiRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // The Multi nodes are declared with the odd numbers first and then the even ones, so the order
    // of declaration is not the numerical one. None of the numbered nodes has a Logic method.
    int mMultiRebid3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMultiRebid5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMultiRebid7Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMultiRebid9Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMultiRebid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMultiRebid4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMultiRebid6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMultiRebid8Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMultiRebid10Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTry2WeakCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mTry2WeakLogic(CTestMarks& marks) const;
    // Opener has already described a narrow range of strength and length with a weak two, so the
    // response decides how much more he has to show.
    int mRebid2WeakCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorRebidWeak2FourthSeatCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorRebidWeak2FourthSeatInvitationalRaiseCall(CTestMarks& marks, bool const& recordPath,
                                                         std::string& path) const;
    int mKestorRebidWeak2FourthSeat2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorRebidWeak2FourthSeatInviationalCall(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const;
    int mCheckMcCabeRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMcCabeRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRebid2Weak2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Inverted minor raises.
    int mCheckInvertedMinorRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckInvertedMinorRaiseLogic(CTestMarks& marks) const;
    int mInvertedMinorRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Strong and weak inverted raises have separate sets of nodes. Equal numbers do not mean equal
    // roles: StrongIMR2 has a Logic method and WeakIMR2 has none.
    int mStrongIMRCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mStrongIMR1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mStrongIMR2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mStrongIMR2Logic(CTestMarks& marks) const;
    int mStrongIMR3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mStrongIMR3Logic(CTestMarks& marks) const;
    int mStrongIMRWeakCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mStrongIMRNewSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // The Over nodes are numbered separately from the plain ones, so mStrongIMROver1Call is not a
    // successor of mStrongIMR1Call by its number.
    int mStrongIMROver1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mStrongIMROver2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mStrongIMRDoubledCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mStrongIMRDoubledLogic(CTestMarks& marks) const;
    int mStrongIMROver3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mStrongIMROver3Logic(CTestMarks& marks) const;
    int mStrongIMROver4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // In the strong set Over3 to Over5 have tests; in the weak set it is Over2, Over3 and Over5.
    // Compare the declarations before carrying a change from one set to the other.
    bool mStrongIMROver4Logic(CTestMarks& marks) const;
    int mStrongIMROver5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mStrongIMROver5Logic(CTestMarks& marks) const;
    int mStrongIMROver6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeakIMRCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeakIMR1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mWeakIMR1Logic(CTestMarks& marks) const;
    int mWeakIMR2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeakIMR3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mWeakIMR3Logic(CTestMarks& marks) const;
    int mWeakIMRNewSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeakIMRPreemptCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeakIMROver1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeakIMRDoubledCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mWeakIMRDoubledLogic(CTestMarks& marks) const;
    int mWeakIMROver2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mWeakIMROver2Logic(CTestMarks& marks) const;
    int mWeakIMROver3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mWeakIMROver3Logic(CTestMarks& marks) const;
    int mWeakIMROver4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeakIMROver5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mWeakIMROver5Logic(CTestMarks& marks) const;
    int mWeakIMROverStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Gives the walk the interpretation side's tests, such as mPartnerDisturbed, on the same
    // auction, so that what is bid and how it is explained rest on the same reading.
    COpenRbdInterpSituation m_view;
    // A call chosen by a test node for the call node after it ("StrongTwo"
    // for "RebidStrongTwo"); Pass before the walk.
    mutable int m_chosenCall = PASS;

private:
    // Returns the bidding situation with the player's own hand, whereas m_view sees the same
    // object as an interpretation situation.
    CBiddingSituation const& mS() const { return m_situation; }
    eBiddingConventionCardValue mCard(eBiddingConventionCardSlot slot) const { return mS().m_ourCard[slot]; }
    // True only for the value IS_ON. A slot that holds a choice, such as BIDDING_SYSTEM, has to be
    // read with mCard or mSystem instead.
    bool mCardOn(eBiddingConventionCardSlot slot) const { return mCard(slot) == IS_ON; }
    CBiddingConventionCard const& mConventionCard() const { return mS().m_ourProfile.m_conventionCard; }
    bool mSystem(eBiddingConventionCardValue system) const { return mCard(BIDDING_SYSTEM) == system; }
    // The opening (own last call), the response (partner's last call) and the
    // opponents' last calls.
    int mOpening() const { return mS().m_callBack4; }
    // The numbers count back from the player to call. In 1H (Pass) 1S (2C) mRho is 2C, mResponse
    // 1S, mLho Pass and mOpening 1H. This holds at the opener's second turn, which mSuitable
    // establishes.
    int mResponse() const { return mS().m_callBack2; }
    int mLho() const { return mS().m_callBack3; }
    int mRho() const { return mS().m_callBack1; }
    // Indexed by a suit. A strain taken from a call can be notrump or NO_SUIT, so rule those out
    // before asking for a length.
    int mLen(int suit) const { return mS().m_length[suit]; }
    int mCheap(int strain) const { return mS().m_cheapestBid[strain]; }
    // Works as a plain comparison because bids are numbered by level first and strain second:
    // every one-level bid is below 2C. It is meant for bids; mLegalOrPass tests mIsBid first for
    // values that may be none.
    bool mLegal(int bid) const { return bid >= mS().m_lowestBid; }
    // Total points, not high-card points; mHCP gives those. A threshold written for one does not
    // fit the other.
    int mTP() const { return mS().m_TP; }
    int mHCP() const { return mS().m_HCP; }
    // A bid that is not legal (or none at all) becomes Pass.
    int mLegalOrPass(int bid) const { return mIsBid(bid) && mLegal(bid) ? bid : PASS; }
    // Balanced for the notrump rebids: no singleton, at most five cards in a
    // suit, at most one doubleton.
    bool mBalancedForNotrump() const;
    // The splinter scan: four of the first short suit still cheap enough
    // (3S in place of 4S); 0 when none.
    int mSplinterScan() const;
    // The notrump rebid value after a one-over-one response; 0 when none.
    int mNotrumpRebidValue() const;
    // The delayed splinter after a single major raise; 0 when it does not apply.
    int mDelayedSplinterAfterRaise() const;
    // The double allowance of the game tries after LHO's double.
    int mDoubleAllowance(int whenOn) const;
    // Takes no marks, like the help-suit test below, so it answers the question without noting
    // anything; the node that asks has to do that.
    bool mShortSuitTryTest() const;
    bool mHelpSuitTryTest() const;
    // The judge with partner's total points capped; INVALID_BID when it has no answer.
    int mJudgeCapped(CTestMarks& marks, int cap, int call1, int call2) const;
    // Shared rules of the La Majeure game-force rebid, of the Multi answers
    // and of the inverted raise branch.
    int mLaMajeureGameForceRebid() const;
    int mMultiStrongOption(int level) const;
    // The parameter is a reference to an array of exactly four answers, so a table of another size
    // does not compile.
    int mMultiRomanOption(int const (&answers)[4]) const;
    bool mGuarded(int suit) const;
    // A separate rule from mBalancedForNotrump, so check which of the two a node asks before
    // changing either.
    bool mBalancedForInvertedNotrump() const;
    int mInvertedSideLength() const;
    int mInvertedNewSuit(int fallback) const;
    int mInvertedScan(int minLength, int below, bool threeLevelOnly) const;
    bool mInvertedPenaltyDouble() const;
    // A weak or help suit for the jump-shift rules.
    int mWeakJumpShiftOwnSuit() const;
    // Partner's shown minimum length in the suit.
    int mPartnerMin(int suit) const { return mS().m_partnerLength[suit].m_min; }
};

// Hands the walk over to a module through its registered compute chart, without
// its suitability test. While the module's own flowchart is not built, the
// charts after the opener's rebid are asked in turn, as the chooser would ask
// them, and Pass is the call when none applies.
int HandOverToModule(CComputeChart const& chart, CBiddingSituation const& situation, CTestMarks& marks,
                     bool const& recordPath, std::string& path);
// The same for a module's explanation.
CCallInfo ExplainThroughModule(CInterpChart const& chart, CInterpSituation const& situation, int const& call,
                               CTestMarks& marks);
