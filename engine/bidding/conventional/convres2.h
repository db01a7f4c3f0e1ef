// The Convres2 module: "Responding to, and Rebidding after, Conventions (II)".
//
// The second half of the conventional continuations: its flowchart goes on
// with Convresp's dispatch for the type codes Convresp's chain does not take
// (the walk enters it only from Convresp's last dispatch node), and ends in
// Pass when no family takes the auction. Its charts are never suitable and
// its explanation gives only the call.
#pragma once

#include <string>
#include <vector>

#include "engine/bidding/conventional/conventional_view.h"
#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/responses/resp_common.h"

// Declares two thin charts and the situation classes that do their work. A chart keeps no auction:
// each request builds a situation object from the one passed in and asks it.
// CConvres2InterpSituation adds a minimal explanation to the conventional view of the auction, and
// CConvres2ComputeSituation derives from it and adds the flowchart walk. There, dispatch nodes
// compare type codes and lead to the first node of a family, whose further nodes lean on yes/no
// tests and private helpers. The running data of a walk is in marks and path, owned by the caller,
// while the auction is read through the view and m_bidding.
class CConvres2ComputeChart : public CComputeChart {
public:
    CConvres2ComputeChart();
    // False for any situation, so this chart does not volunteer for an auction; the walk is run by
    // constructing the compute situation directly.
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    // A bid comes back as level * 16 + strain, so a three-level bid is 48 plus its strain.
    // recordPath is only an input; path is the string the walk can write to.
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

// The explaining counterpart of the compute chart. It has no data members of its own, so one
// object can serve any number of auctions.
class CConvres2InterpChart : public CInterpChart {
public:
    // The compute chart's constructor passes this same name to its base. Being a compile-time
    // constant, it is ready even if a chart is built during static initialisation.
    static constexpr const char* m_name = "Convres2";
    CConvres2InterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    // Forwards to a temporary CConvres2InterpSituation; the call info is returned by value and
    // does not depend on that object.
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// Adds no data to the view. It is the base of the compute situation too, so the walk and the
// explanation read the recent calls and types through the same accessors.
class CConvres2InterpSituation : public CConventionalView {
public:
    explicit CConvres2InterpSituation(CInterpSituation const& situation) : CConventionalView(situation) {}

    // A constant, asked by both charts. Returning true here would offer both of them for every
    // auction at once.
    bool mSuitable(CTestMarks&) const { return false; }
    // The public name the chart calls; the work is in mDoInterp, which ignores marks.
    CCallInfo mInterpret(int const& call, CTestMarks& marks) const { return mDoInterp(call, marks); }
    // The call alone: nothing known, no type, no flag.
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;
};

// One walk of the Convres2 flowchart, entered from Convresp's dispatch.
class CConvres2ComputeSituation : public CConvres2InterpSituation,
                                  public CResponseNodes<CConvres2ComputeSituation> {
public:
    // Keeps a reference to the situation, so do not build it from a temporary that ends before the
    // walk does.
    explicit CConvres2ComputeSituation(CBiddingSituation const& situation);

    // Enters at mRootNodeCall and returns whatever call the last node produced. The nodes are
    // const, so what they pass along travels in the arguments.
    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // The dispatch chain.
    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Tests partner's type for 124. This signature is shared by all the nodes because mGo takes
    // them as member pointers of one type; a node with other parameters could not be named as a
    // successor.
    int mConvresp42Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Reached when the type is none of 123, 142 and 124; tests for 125.
    int mConvresp43Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp44Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp45Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp46Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp47Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Tests for 121, out of numeric order after 129. Since a type has one value, the place of such
    // a test in the chain does not change its outcome.
    int mConvresp48Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Follows Convresp48 directly; no node is numbered 49 or 50. Tests for 132.
    int mConvresp51Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp52Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp53Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp54Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp55Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp56Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp57Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp58Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Accepts two codes, 143 and 144, and so is written out and not made by the macro.
    int mConvresp59Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Type 145 is answered at once by the shared 2D leaf.
    int mConvresp60Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp61Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp62Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp63Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp64Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Accepts 154 and 166 for one family.
    int mConvresp65Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Tests for 152, and the next node for 151; a type of 151 simply falls through this one.
    int mConvresp66Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp67Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp68Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp69Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Has no test of its own: both of its exits lead to Convresp71. Cutting it out would need a
    // new exit for Convresp69.
    int mConvresp70Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp71Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // The spelling changes to a capital R here. The macro builds member names from the text, so
    // declaration and table row must agree letter for letter.
    int mConvResp72Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Tests for 180; the two nodes after it, with the related families, test for 169 and 170.
    int mConvResp73Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp74Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp75Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // The first node that can also match on the bidder's own type: 171, with a redouble by
    // partner. A node above it that matches partner's type still wins.
    int mConvResp76Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp77Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Matches partner's type 173, or the bidder's own 173 when partner has bid 2C.
    int mConvResp78Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Tests for 176, then come 177, 174, 175 and 167 on the following nodes.
    int mConvResp79Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp80Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp81Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp82Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp83Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp84Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp85Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp86Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp87Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp88Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp89Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp90Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp91Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp92Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp93Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp94Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp95Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp96Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp97Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp98Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp99Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp100Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp101Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Tests partner's type for 202; the next node looks for the same code on the bidder's own
    // previous call.
    int mConvResp102Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Needs the bidder's own type 202 and a pass by RHO. Partner's type plays no part beyond
    // having failed the earlier tests.
    int mConvResp103Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Needs type 206 and a pass by RHO; a double is not accepted here, unlike at the next two
    // nodes.
    int mConvResp104Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Needs type 212 with RHO passing or doubling.
    int mConvResp105Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // The same condition on RHO as for 212, with type 213.
    int mConvResp106Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // From here to ConvResp123 the nodes test a single code again, with no condition on RHO, so an
    // overcall does not keep a family from being entered.
    int mConvResp107Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp108Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp109Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp110Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp111Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp112Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp113Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp114Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp115Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp116Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp117Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp118Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp119Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp120Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp121Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvResp122Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // The last of the plain type tests, for 239. A type that gets past it can still match the two
    // rescue nodes.
    int mConvResp123Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // The rescue redouble of partner's doubled 1NT: the relay, then the
    // rescuer's minor.
    int mConvResp124Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // The end of the chain: its no branch is the Dummy leaf, so a new family has to be linked in
    // before it or take over that branch.
    int mConvResp125Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Answers partner's redouble: 2C if RHO passed, otherwise Pass.
    int mRescueRelayCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Chooses between the minors after partner's 2C. It passes when partner did something else,
    // and with equal length it stays in clubs.
    int mRescueRunoutCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Shared leaves and hand-overs.
    int mDummyCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Tests neither hand nor auction. It is a dispatch target for type 145 as well as a leaf.
    int m2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // A fixed 2NT; the node that leads here has to have made the decision.
    int m2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Gives the same call as mDummyCall under another name, so a trace tells a chosen pass from a
    // chain that ran out.
    int mPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // A fixed double; whether one fits the auction must be settled by the node that leads here.
    int mDoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Bids 4NT, not a slam itself, when the sure joint values reach 31, and passes at 30.
    int mPassOrSlamCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Goes to the Slam flowchart unless mSlamHandsBack holds, in which case it passes. Lead to
    // Slam through this node and not through a direct hand-over, or two flowcharts could call each
    // other without end.
    int mSlamFlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Returns the other flowchart's call unchanged. Unlike the Slam hand-over it has no guard
    // against coming back.
    int mConstr1FlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mForcedFlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Passes the auction to the module for opener's rebids and returns its call.
    int mSwitchToOpenersRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // The first node of each family.
    int mTwoSpadesSignOffCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Entered from the dispatch on partner's type 124; type 125 goes to the node declared next.
    int mPuppetStaymanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPuppetStaymanResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Entered on partner's type 126, and its Response counterpart on 127.
    int mGambling3NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mGambling3NTResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Entered on type 128, without a check on what RHO did.
    int mTruscottCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSandwichCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Entered on type 121, the lowest code this chain tests.
    int mLimitRaiseCuebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFlanneryDefenseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Entered on 135. The codes 136 and 137 have first nodes of their own, so a later round starts
    // there and does not pass through this one.
    int mFourSuitedTransferCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFourSuitedSuperAcceptRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFourSuitedTransferCompletedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // First of four neighbouring families: types 138, 139, 140 and 141 enter them in the order
    // declared.
    int mHelloBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mHelloResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mHelloMajorMinorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mHelloMinorAskCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Serves both 143 and 144; what tells them apart is mType(), as no argument carries the code.
    int mRelaisTransferCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mForumDTwoSuiterCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mForumDUnknownSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Entered on type 150, while its companion for the repeated ask is entered on 159.
    int mSpecificKingRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mLongSuitGameTryCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Serves both 154 and 166; type 153 goes to mLongSuitGameTryCall instead.
    int mShortSuitGameTryCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Entered on type 152; 151 and 160 lead to the two nodes after it.
    int mWesternCueCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mEasternCueCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mEastWestRecueCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSpecificKingReaskCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeakJumpRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Entered on type 168. The answering family has the code 178 and is tested several nodes
    // later.
    int mFourthSuitForcingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Entered on type 180, whereas the two nodes declared next take the lower codes 169 and 170.
    int mMiniRomanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMiniRomanResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMiniRomanRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Entered from both sides of the exchange: on partner's type 171, and on the bidder's own 171
    // after partner's redouble. Code changed here must hold for either position.
    int mForcedRedoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Entered on partner's type 172, unless the own-type test for 171 has taken the auction first.
    int mExitTransfersCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Also entered from two positions: on partner's 173, or on the bidder's own 173 followed by
    // partner's 2C.
    int mSingleSuitedRunoutCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mHelvicRunoutCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mDONTRunoutCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Entered on 174, and the Response node on 175.
    int mRobinsonCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRobinsonResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCrowhurstCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFourthSuitForcingResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPuppet1NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Entered on type 182, but its Response node only on 190, after the tests for 184, 185 and
    // 181.
    int mWolffRelayCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mNamyatsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mNamyatsRelayCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mLeadDirectingDoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWolffResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Types 191 to 194 enter this node and the three after it, one code each, in the order
    // declared.
    int mFiveFiveMinorsForcingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFiveFiveMinorsWeakCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFiveFiveMajorsInvCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFiveFiveMajorsForcingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Entered on 195; the two nodes that handle 200 and 201 are reached by their own dispatch
    // tests.
    int mThreeClubsPuppetStaymanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMajorSuitSplinterCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMajorSuitSplinterPickMinorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Entered on type 198, and the node after it on 199.
    int mFiveFiveMinorsSuitSetCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFiveFiveMinorsOpenerRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPuppet3CResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPuppet3CRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Entered on partner's type 202; RHO's action is not tested on the way in.
    int mLeapingMichaelsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Entered when 202 was the bidder's own type and RHO has passed, so there is no overcall to
    // deal with at this point.
    int mLeapingMichaelsRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Entered on type 206 with RHO passing.
    int mMcCabeRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // RHO may have doubled when this node is entered, so partner's call need not have been passed
    // round undisturbed.
    int mTwoNT3SRelayCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Entered on type 213, likewise after a pass or a double by RHO.
    int mTwoNT3S3NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Entered on type 220, ahead of 218, 217 and 216, which lead to the three nodes below.
    int mPickAMinorSlamCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBothMinorsSlamInviteCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBothMinorsSlamInviteShortMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSlamInv4MinorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Entered on 214, and the game-try node after it on 215.
    int mTwoWayDruryCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mDruryGameTryCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFourNTTakeoutCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFourNTTakeoutRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Entered on 219, tested after 221 and 222.
    int mFourNTToPlayCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mDelayedSplinterCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSplinterRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Entered on 234. The others of this group follow on 240, 236, 237, 238 and 239.
    int mMeckwellDoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMeckwellMinorMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMeckwellBothMinorsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMeckwellDblPuppetCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMeckwellMajorAskCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMeckwellBothMajorsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // The 2S relay and Puppet Stayman over 2NT.
    int mTwoSpadesSignOffCompleteCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTwoSpadesResponderCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPuppet3DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPuppetResponse2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // The Gambling 3NT.
    int mGambling3NTResponse2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mGambling3NTClubsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mGambling3NT5NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Game tries and the Western and Eastern cuebids.
    bool mWesternCueLogic(CTestMarks& marks) const;
    // Returns a yes or no and not a call. It gets marks but no path, so recording the step is left
    // to the node that asks.
    bool mWesternCueStopperLogic(CTestMarks& marks) const;
    bool mEasternCueLogic(CTestMarks& marks) const;
    int mWesternCueStopperCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWesternCueStopperBalancedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWesternCueStopperUnbalancedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWesternCueNoStopperCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mEasternCueBalancedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mEasternCueUnbalancedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Truscott and the limit-raise cuebid.
    int mTruscott2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTruscott3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mLimitRaiseCuebidWeakCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mLimitRaiseCuebidStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mLimitRaiseCuebidStrong2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // 5-5 hands and splinters over 1NT, the relay over 2NT and its slam tries.
    int mFiveFiveMinorsOpenerRebidQuantitativeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFiveFiveMinorsOpenerRebidVoidShownCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Puppet Stayman over 1NT and the Wolff relay.
    int mPuppet1NT2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPuppet1NT2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPuppet3CResponse2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPuppet3CResponse3MCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPuppet3CResponse3DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPuppet3CRebid1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPuppet3CRebid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWolffRelay3CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWolffRelay3DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Specific-king asks.
    bool mSpecificKingRebid2bLogic(CTestMarks& marks) const;
    // Another yes/no test: its result must go into a branch and must not be returned as a call,
    // though a bool would silently convert to int.
    bool mSpecificKingRebid3Logic(CTestMarks& marks) const;
    int mSpecificKingRebid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSpecificKingRebid2bCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSpecificKingRebid3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSpecificKingRebid4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSpecificKingRebidSimulateCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSpecificKingRebidBidGrandCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // The defence to Flannery.
    int mFlanneryDefense2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFlanneryDefense3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFlanneryDefense4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFlanneryDoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFlannery2HCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFlannery2SCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFlannery3CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFlannery3DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Relay transfers.
    int mRelaisTransferRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRelaisTransferResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Four-suited minor transfers.
    bool mFourSuitedTransferLogic(CTestMarks& marks) const;
    int mFourSuitedSuperAcceptCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFourSuitedNoSuperAcceptCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFourSuitedSuperAcceptStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFourSuitedSuperAcceptStrong2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFourSuitedSuperAcceptWeakCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFourSuitedSuperAcceptGameCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFourSuitedForumDCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Fourth suit forcing.
    int mFourthSuitForcingGameCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFourthSuitForcingOneRoundCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mFourthSuitForcingResponseLogic(CTestMarks& marks) const;
    int mFourthSuitForcingResponse2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mFourthSuitForcingResponse2Logic(CTestMarks& marks) const;
    int mFourthSuitForcingResponse3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFourthSuitForcingResponse4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mFourthSuitForcingResponse4Logic(CTestMarks& marks) const;
    int mFourthSuitForcingRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFourthSuitForcingRebidSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Runouts after a doubled 1NT.
    int mForcedRedoubleOpenerCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mForcedRedoubleResponderCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mForcedRedoubleResponderExitTransferCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mForcedRedoubleResponderHelvicCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSingleSuitedRunoutOpenerCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSingleSuitedRunoutResponderCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Mini Roman.
    int mMiniRoman2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mMiniRoman2Logic(CTestMarks& marks) const;
    int mMiniRoman3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMiniRomanInterferenceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mMiniRomanInterferenceLogic(CTestMarks& marks) const;
    int mMRInt2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMRIntLowLevelCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mMRIntLowLevelLogic(CTestMarks& marks) const;
    int mMRIntLowLevel2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMRIntHighLevelCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMiniRomanResponse2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMiniRomanResponse2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMiniRomanResponseDoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMiniRomanResponse3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Robinson.
    int mRobinson2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRobinson3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRobinson4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRobinson2CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRobinson2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRobinsonDoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRobinson2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRobinsonMajorMinorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

private:
    // Typed access to the full bidding situation, used for values such as the joint point ranges
    // in mPassOrSlamCall.
    CBiddingSituation const& mS() const { return m_bidding; }
    // Not owned. It refers to the object given to the constructor, and being a reference it cannot
    // be rebound, so each auction needs a new compute situation.
    CBiddingSituation const& m_bidding;
    // Game tries and the Western and Eastern cuebids.
    bool mBothGameTries() const;
    int mAnswerLongSuitTry(int m, bool drury) const;
    int mBalancedCueAnswer() const;
    int mCueUnbalancedAnswer() const;
    // Returns a strain, not a call; it has to be combined with a level before it can be bid.
    eSuit mOwnShownStrain() const;
    // The judge among the candidate calls, each with its declarer and
    // nothing assumed of doubles; INVALID_BID when it does not judge.
    int mJudge(CTestMarks& marks, std::vector<int> const& calls, std::vector<ePlayer> const& declarers) const;
    int mChosenMinor() const;
    int mMinorValue() const;
    eSuit mKingAskStrain() const;
    // Has two results and therefore returns them through its reference arguments; the caller
    // supplies both variables.
    void mKingsNeeded(int& needed, int& covered) const;
    // A family whose nodes this module does not have: the walk ends in Pass
    // at the family's first node.
    int mUnbuilt(std::string const& name) const { return mTerminal(name, PASS); }

    // The bidder's length, stopper value and cheapest bid in a strain; 0 for
    // a strain that has none (notrump, or the strain of a call that is not
    // a bid), so that no rule indexes a suit table by a non-suit.
    int mSuitLength(int strain) const;
    // A 0 can therefore mean that the strain is not a suit, as well as no stopper value.
    int mStopperValue(int strain) const;
    // The 0 for a non-suit is not a bid, and LevelOf gives 0 for it, so a level test like the one
    // in mRescueRunoutCall fails and the 0 is not returned as a call.
    int mCheapestIn(int strain) const;

    // The suits the fourth-suit nodes name: the opening suit, partner's
    // suit, the own suit and the fourth suit (NO_SUIT for a non-bid).
    struct sFourthSuit;
    // For the answer: opening, partner's response, own rebid, partner's fourth suit.
    sFourthSuit mFourthSuitAnswerSuits() const;
    // For the continuation: opening, partner's rebid, own first suit, own fourth suit.
    sFourthSuit mFourthSuitRebidSuits() const;
    // The judge between four and six of the suit.
    int mJudgeGameOrSlam(CTestMarks& marks, int suit) const;
    // The lowest legal bid when it is in a suit, else the cheapest club bid.
    int mCheapestSuitBid() const;
    // Values for 2NT opposite partner's Robinson call.
    bool mRobinsonStrongEnough() const;
};
