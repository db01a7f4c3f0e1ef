// The Convresp module: "Responding to, and Rebidding after, Conventions (I)".
//
// The call after partner's step of a conventional sequence: the answer to
// Stayman, the completion of a transfer, the answer to an ace, king, queen or
// control ask, and the rebids after them. Which sequence it is comes from the
// type codes of the recent calls, partner's last first. The compute chart
// walks the dispatch chain below into the family that continues the
// sequence; a type code no family of this module takes goes on into the
// Convres2 module's chain. The interpretation explains those calls with the
// type codes the next charts read.
//
// The Slam chart enters the flowchart and the explanation directly (the
// answers to its asks), without the suitability test.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/conventional/conventional_view.h"
#include "engine/bidding/responses/resp_common.h"

// Adds two overrides and no data members, so nothing about a particular hand is kept in the chart.
// The situation comes in as const, and results leave through the return value and the references
// marks and path. The walk needs a CConvrespComputeSituation because the open control suit has to
// be stored somewhere before the first node runs, and a const chart method has no place for it.
class CConvrespComputeChart : public CComputeChart {
public:
    CConvrespComputeChart();
    // The answer holds for the ordinary way in. Since the Slam chart comes in without this test, a
    // node that answers an ask has to check for itself whatever it relies on, instead of counting
    // on a condition tested here.
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    // Returns the chosen call as an int. The nodes of the flowchart take the same three trailing
    // arguments, so one set of marks and one path string serve the whole walk, and whatever a node
    // writes there is seen by the nodes after it.
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

// The explaining counterpart of the compute chart. The two have to agree call by call: a player
// picks a call through the flowchart, and the chart for the next call is found from the type codes
// this explanation attaches to it. A changed meaning in one therefore needs the matching change in
// the other.
class CConvrespInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "Convresp";
    CConvrespInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    // Const here and working on a const situation, while mInterpret of CConvrespInterpSituation is
    // not const, because it records the open control suit. That suit therefore lives in a view
    // object that can be modified, not in the chart.
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// The module's read-only view of an interpretation situation (which must have
// had its general and interpretation analyses); only mInterpIntro writes,
// the open control suit.
class CConvrespInterpSituation : public CConventionalView {
public:
    // Explicit, so that a situation is not silently converted to a view in a function call.
    // Construction does not run mInterpIntro: a fresh view holds NO_SUIT as its open control suit
    // until that step is taken.
    explicit CConvrespInterpSituation(CInterpSituation const& situation) : CConventionalView(situation) {}

    // Whether the module continues the sequence of partner's last call (the
    // conventions' rules, in order).
    bool mSuitable(CTestMarks& marks) const;
    // Sets the open control suit.
    void mInterpIntro(CTestMarks& marks);
    // mInterpIntro, then the explanation.
    CCallInfo mInterpret(int const& call, CTestMarks& marks);
    // Const, so it cannot set the open control suit itself. Called without mInterpIntro before it,
    // it sees NO_SUIT as the suit a five-level bid asks about; mInterpret is the entry that keeps
    // the two steps in order.
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    // The suit a voluntary five-level bid asks about: NO_SUIT until
    // mInterpIntro has run, and when no suit qualifies.
    eSuit m_openControlSuit = NO_SUIT;

private:
    // The explanation's cases, each by partner's last type code.
    void mStayman(int const& call, CCallInfo& info) const;
    // In Smolen the suit bid is the shorter major. After 1NT 2C 2D, a jump to 3H shows four hearts
    // and five spades, so the answer turns on the spade holding: spades accept, 3NT denies three
    // of them. Reading partner's call as a heart suit would turn the explanation round.
    void mSmolen(int const& call, CCallInfo& info) const;
    // Cases are chosen by partner's last type code, so successive steps of one sequence belong to
    // alternating players. Where mSmolen explains the notrump bidder's answer, this one explains
    // the Smolen bidder's next call, which reads the type code given to that answer.
    void mSmolenRebid(int const& call, CCallInfo& info) const;
    void mMinorSuitStayman(int const& call, CCallInfo& info) const;
    // Takes marks as well, like mDruryAnswer, mLimitRaiseCuebidAnswer and mFourthSuitRebid. The
    // other cases in this section do not receive it, so a case that comes to need marks must have
    // both its signature and its caller changed.
    void mMinorSuitStaymanRebid(int const& call, CCallInfo& info, CTestMarks& marks) const;
    void mBothMinors(int const& call, CCallInfo& info) const;
    void mCheckback(int const& call, CCallInfo& info) const;
    // New minor forcing bids the unbid minor after a 1NT rebid, as in 1C 1H 1NT 2D. The minor is
    // artificial, and the answer is about the majors: three-card support for responder's suit, or
    // four cards in the other one.
    void mNewMinorForcing(int const& call, CCallInfo& info) const;
    void mMinorSignOff(int const& call, CCallInfo& info) const;
    // Pass carries information here. Partner's bid names a suit that need not be his, so Pass
    // accepts that suit as the contract if it is the real one, and a bid asks him to play in the
    // next possibility. The length shown in the suit bid may therefore be small.
    void mPassOrCorrect(int const& call, CCallInfo& info) const;
    void mPuppetStaymanOverTwoNotrump(int const& call, CCallInfo& info) const;
    // In Puppet Stayman over 2NT, 3C asks for a five-card major, and 3D denies one while showing a
    // four-card major. Responder then bids the major he does not hold: 3H shows four spades, 3S
    // four hearts, which leaves the strong hand as declarer. The suit of the call and the suit
    // shown differ.
    void mPuppetStaymanRebid(int const& call, CCallInfo& info) const;
    // A gambling 3NT shows a long solid minor without saying which. An answer of 4C is therefore
    // to play in partner's minor, whichever it is, and does not promise clubs.
    void mGambling(int const& call, CCallInfo& info) const;
    void mGamblingRebid(int const& call, CCallInfo& info) const;
    void mMinorTransfer(int const& call, CCallInfo& info) const;
    void mMinorTransferRebid(int const& call, CCallInfo& info) const;
    // One method explains both forms of the convention, with reverse choosing between them. In
    // Drury the 2D answer denies a full opening and a return to the major shows one; in reverse
    // Drury the two meanings change places. A wrong flag would thus give an opener's strength the
    // opposite reading, with nothing else to show the error.
    void mDruryAnswer(int const& call, CCallInfo& info, bool reverse, CTestMarks& marks) const;
    // The flag has to match the one used for the answer before it. Responder's rebid rests on
    // whether opener has shown a full opening, and the same 2D answer says opposite things in the
    // two forms.
    void mDruryRebid(int const& call, CCallInfo& info, bool reverse) const;
    // The Flannery 2D opening shows four spades and five hearts in a hand of limited strength.
    // Answers in a major are thus choices between known suits, while 2NT asks for the distribution
    // of the remaining four cards.
    void mFlannery(int const& call, CCallInfo& info) const;
    void mFlanneryRebid(int const& call, CCallInfo& info) const;
    void mLandy(int const& call, CCallInfo& info) const;
    void mLandyRebid(int const& call, CCallInfo& info) const;
    void mLandyResponderRebid(int const& call, CCallInfo& info) const;
    // What an answer means depends on the form of partner's DONT call. After the double, which
    // shows one long suit, 2C is a relay asking for that suit and says nothing about clubs; after
    // a suit bid showing two suits, Pass is a choice of the suit bid.
    void mDONT(int const& call, CCallInfo& info) const;
    void mDONTRebid(int const& call, CCallInfo& info) const;
    void mDONTResponderRebid(int const& call, CCallInfo& info) const;
    void mAstro(int const& call, CCallInfo& info) const;
    void mAstroRebid(int const& call, CCallInfo& info) const;
    void mBrozel(int const& call, CCallInfo& info) const;
    void mBrozelRebid(int const& call, CCallInfo& info) const;
    void mAceAsk(int const& call, CCallInfo& info) const;
    // Gerber asks with 4C, so its steps start lower than those over 4NT. The basic scale is 4D for
    // no aces or four, 4H for one, 4S for two and 4NT for three; over Blackwood the same four
    // counts run from 5C to 5S. Reading one scale as the other would misstate the aces.
    void mGerber(int const& call, CCallInfo& info) const;
    // The grand slam force is a 5NT bid asking about trump quality, not kings: two of the ace,
    // king and queen of trumps call for the grand slam. The same 5NT after an ace ask has another
    // meaning, so the type code and not the call must separate them.
    void mGrandSlamForce(int const& call, CCallInfo& info) const;
    void mJacobyTransfer(int const& call, CCallInfo& info) const;
    void mJacobyCompleted(int const& call, CCallInfo& info) const;
    // A Texas transfer is made at the four level, 4D for hearts and 4H for spades. After the
    // completion the partnership is already in game, so a further bid by the transferring hand
    // looks towards slam and is not an invitation to game.
    void mTexasCompleted(int const& call, CCallInfo& info) const;
    // The suit asked about is taken from m_openControlSuit. NO_SUIT is a regular value for it,
    // when no suit qualifies, and has to be told apart from a suit before it is used as one.
    void mVoluntary(int const& call, CCallInfo& info) const;
    void mMathe(int const& call, CCallInfo& info) const;
    void mControlAsk(int const& call, CCallInfo& info) const;
    void mBergenAsk(int const& call, CCallInfo& info) const;
    // The queen ask follows a keycard answer that left the trump queen open. What is shown here
    // adds to the keycards already explained, so the number known from the earlier answer must be
    // kept.
    void mQueenAsk(int const& call, CCallInfo& info) const;
    // Game tries and the Western and Eastern cuebids.
    void mCuebidAnswer(int const& call, CCallInfo& info) const;
    void mRecue(int const& call, CCallInfo& info) const;
    void mGameTryAnswer(int const& call, CCallInfo& info) const;
    void mShortSuitNamed(int const& call, CCallInfo& info) const;
    void mDruryGameTryAnswer(int const& call, CCallInfo& info) const;
    // Continuations in competition.
    void mLimitRaiseCuebidAnswer(int const& call, CCallInfo& info, CTestMarks& marks) const;
    // The Truscott 2NT over an opponent's takeout double of a major is a raise with support and
    // limit values. Opener's answer is about accepting game in the agreed major, and notrump in
    // partner's call is not an offer to play there.
    void mTruscottAnswer(int const& call, CCallInfo& info) const;
    void mSandwichAdvance(int const& call, CCallInfo& info) const;
    // 5-5 hands and splinters over 1NT, the relay over 2NT and its slam tries.
    void mFiveFiveMinors(int const& call, CCallInfo& info) const;
    void mFiveFiveMajors(int const& call, CCallInfo& info) const;
    void mNotrumpSplinterAnswer(int const& call, CCallInfo& info) const;
    void mPickAMinor(int const& call, CCallInfo& info) const;
    void mMinorSuitSet(int const& call, CCallInfo& info) const;
    void mMinorSuitSetRebid(int const& call, CCallInfo& info) const;
    void mTwoNotrumpRelay(int const& call, CCallInfo& info) const;
    void mSingleSuitedSlamTry(int const& call, CCallInfo& info) const;
    void mPickASlam(int const& call, CCallInfo& info) const;
    void mBothMinorsSlamTry(int const& call, CCallInfo& info) const;
    void mAfterToPlay(int const& call, CCallInfo& info) const;
    // Puppet Stayman over 1NT.
    void mPuppetStaymanOverOneNotrump(int const& call, CCallInfo& info) const;
    void mThreeClubsPuppetAnswer(int const& call, CCallInfo& info) const;
    void mThreeClubsPuppetRebid(int const& call, CCallInfo& info) const;
    // The third step after the 3C puppet ask: mThreeClubsPuppetAnswer, mThreeClubsPuppetRebid and
    // this method explain calls by alternating partners. A new meaning in one step needs a type
    // code that the following step recognizes, or the sequence is lost there.
    void mThreeClubsPuppetSecondAnswer(int const& call, CCallInfo& info) const;
    // Specific-king asks, two-way Drury, the defence to Flannery.
    void mKingShown(int const& call, CCallInfo& info) const;
    void mKingFollowUpAnswer(int const& call, CCallInfo& info) const;
    void mTwoWayDruryAnswer(int const& call, CCallInfo& info) const;
    void mFlanneryDefenceAnswer(int const& call, CCallInfo& info) const;
    // Hello, relay transfers, Forum D two-suiters, the lead-directing double.
    void mHelloAnswer(int const& call, CCallInfo& info) const;
    void mHelloRebid(int const& call, CCallInfo& info) const;
    void mHelloMajorAndMinor(int const& call, CCallInfo& info) const;
    void mHelloMinorNamed(int const& call, CCallInfo& info) const;
    void mTransferToDiamonds(int const& call, CCallInfo& info) const;
    void mRelayTransferAnswer(int const& call, CCallInfo& info) const;
    void mNamedStrain(int const& call, CCallInfo& info) const;
    void mRelayTransferRebid(int const& call, CCallInfo& info) const;
    void mForumDTwoSuiterAnswer(int const& call, CCallInfo& info) const;
    void mForumDUnknownSuitNamed(int const& call, CCallInfo& info) const;
    void mLeadDirectingAdvance(int const& call, CCallInfo& info) const;
    void mMeckwellMinorsPreference(int const& call, CCallInfo& info) const;
    void mMeckwellRelayAnswer(int const& call, CCallInfo& info) const;
    // Robinson, Leaping Michaels, 4NT for takeout and the Meckwell sequences.
    void mRobinsonAnswer(int const& call, CCallInfo& info) const;
    void mRobinsonRebid(int const& call, CCallInfo& info) const;
    // Leaping Michaels jumps to four of a minor to show that minor together with a major, usually
    // five cards in each. The answer chooses among the suits, and when the major is not known it
    // has to leave partner room to name it.
    void mLeapingMichaelsAnswer(int const& call, CCallInfo& info) const;
    // Here 4NT asks for a suit and not for aces. The same call reaches mAceAsk in other sequences,
    // so it is the type code given to partner's 4NT that keeps the two apart.
    void mFourNotrumpTakeoutAnswer(int const& call, CCallInfo& info) const;
    void mFourNotrumpTakeoutRebid(int const& call, CCallInfo& info) const;
    void mMeckwellDoubleAnswer(int const& call, CCallInfo& info) const;
    void mMeckwellMinorMajorAnswer(int const& call, CCallInfo& info) const;
    void mMeckwellMajorNamed(int const& call, CCallInfo& info) const;
    void mMeckwellBothMajorsAnswer(int const& call, CCallInfo& info) const;
    void mFourthSuitAnswer(int const& call, CCallInfo& info) const;
    void mFourthSuitRebid(int const& call, CCallInfo& info, CTestMarks& marks) const;
    void mRunoutRelay(int const& call, CCallInfo& info) const;
    void mHelvicRunout(int const& call, CCallInfo& info) const;
    void mTwoSuitedRunout(int const& call, CCallInfo& info) const;
    // Namyats opens 4C with a good heart suit and 4D with a good spade suit. The suit agreed by
    // the answer is therefore the major two steps above the minor bid, and the minor itself
    // promises no length.
    void mNamyats(int const& call, CCallInfo& info) const;
    void mMiniRomanResponse(int const& call, CCallInfo& info) const;
    // A Mini-Roman opening shows a three-suited hand with at least four cards in the long suits.
    // What partner still needs to learn is the short suit, so the answer concerns shortness and
    // not length.
    void mMiniRomanAnswer(int const& call, CCallInfo& info) const;
    void mMiniRomanPlacement(int const& call, CCallInfo& info) const;
    void mCrowhurstAnswer(int const& call, CCallInfo& info) const;
    // After a 2NT jump rebid, the Wolff 3C asks opener for 3D so that responder can stop at the
    // three level. That 3D is a forced step and does not show a diamond suit.
    void mWolffAnswer(int const& call, CCallInfo& info) const;
    void mWolffRebid(int const& call, CCallInfo& info) const;
    void mMcCabeRebid(int const& call, CCallInfo& info) const;
    // A splinter shows support for partner's suit and at most a singleton in the suit jumped in.
    // The trump suit is thus partner's earlier suit, and strength opposite the shortness loses
    // value, apart from the ace.
    void mSplinterAnswer(int const& call, CCallInfo& info) const;
    void mSplinterRebid(int const& call, CCallInfo& info) const;
    void mFallback(int const& call, CCallInfo& info) const;
    // The keycards a Pass shows when RHO's bid took the answers' room.
    int mKeycardsOverInterference(bool r1430) const;
};

// One walk of the Convresp flowchart for the player to call.
class CConvrespComputeSituation : public CConvrespInterpSituation,
                                  public CResponseNodes<CConvrespComputeSituation> {
public:
    // Supplies the view that is the first base and the reference m_bidding. Bases are constructed
    // before members, so a base constructor must not reach for the situation through mS(), since
    // the reference is not yet bound at that point.
    explicit CConvrespComputeSituation(CBiddingSituation const& situation);

    // Sets the open control suit, then walks the flowchart from "RootNode".
    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);

    // The dispatch chain: partner's last type code (and call) picks the family.
    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // The first links of a chain in which a type code passes along until a family takes it. Order
    // matters where two links could match the same code, because the earlier one hides the later.
    // The links are const and keep nothing in the object, so a test made in one must be repeated
    // or carried in marks for another.
    int mConvresp1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp7Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp8Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp9Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp10Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp11Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp12Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp13Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp14Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp15Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp16Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp17Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp18Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp19Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp20Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp21Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp22Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp23Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp24Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp25Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp26Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp27Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp28Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp29Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp30Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp31Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp32Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp33Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp34Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp35Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp36Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp37Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp38Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mConvresp39Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // The last link ahead of the hand-over in mConvresp41Call. A family added to this module has
    // to be tested before that hand-over, because beyond it the walk is in the Convres2 flowchart.
    int mConvresp40Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Hands the walk over to the Convres2 flowchart.
    int mConvresp41Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Shared leaves and hand-overs.
    int m2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // These leaves serve several families at once. A change in when or how one of them bids
    // reaches every family that ends there, so a condition that belongs to one family should be
    // tested before its walk gets here.
    int m2HCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m3CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m3HCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m4NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSwitchToOpenersRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Control can cross this border in both directions, since the Slam chart enters the present
    // flowchart for the answers to its asks. Two hand-overs that both fire on the same unchanged
    // situation would call each other without end, so their conditions have to exclude one
    // another.
    int mSlamFlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Stayman, Smolen and checkback.
    int mStayman1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mStayman2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // The yes-or-no half of a node, split from the Call half that returns a bid. A Logic method
    // receives marks but neither recordPath nor path, so recording the step is left to the Call.
    // The same split is used by the other Logic and Call pairs below.
    bool mStayman2Logic(CTestMarks& marks) const;
    int mStayman2aCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mStaymanForumDOvercallCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mStayman3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOldStayman3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mExtendedStaymanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPuppetStaymanOver1NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOlderStayman3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSmolenResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSmolenRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckbackResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Minor-suit Stayman and new minor forcing.
    int mMinorSuitStaymanResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMinorSuitStaymanRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Responder's turn, one step after mMinorSuitStaymanRebidCall. By now the own previous call is
    // part of the sequence, so what that call promised limits what can be shown again.
    int mMinorSuitStaymanResponderRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mNewMinorForcingResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMinorSuitStayman2SResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMinorSuitStayman3SResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mMinorSuitStaymanRebidLogic(CTestMarks& marks) const;
    int mMinorSuitStaymanRebid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Jacoby and Texas.
    int mJacobyPuppetCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTexasPuppetCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTexasRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mJacobyRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // The major is found from this hand's own transfer bid and not from partner's completion.
    // mTransferMajor gives spades when the own call was in hearts, so 2H leads to spades, and
    // hearts after any other own call, so 2D leads to hearts. It is meaningful only once the own
    // call is known to be a transfer.
    int mResponderRebidAfterJacobyResponseTo1NTCall(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const;
    // A superaccept jumps past the simple completion, as in 1NT 2D 3H, and tells more about fit
    // and strength. The continuation starts one level higher than after 2H, so invitations that
    // were still possible there are gone.
    int mJacobySuperacceptCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOldResponderRebidAfterJacobyResponseTo1NTCall(CTestMarks& marks, bool const& recordPath,
                                                       std::string& path) const;
    bool mOldResponderRebidAfterJacobyResponseTo1NTLogic(CTestMarks& marks) const;
    int mResponderRebidAfterJacobyResponseTo1NT_lengthCall(CTestMarks& marks, bool const& recordPath,
                                                           std::string& path) const;
    bool mResponderRebidAfterJacobyResponseTo1NT_lengthLogic(CTestMarks& marks) const;
    int mResponderRebidAfterJacobyResponseTo1NTSix1Call(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const;
    int mResponderRebidAfterJacobyResponseTo1NTSix2Call(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const;
    bool mResponderRebidAfterJacobyResponseTo1NTSix2Logic(CTestMarks& marks) const;
    int mResponderRebidAfterJacobyResponseTo1NTFive1Call(CTestMarks& marks, bool const& recordPath,
                                                         std::string& path) const;
    int mResponderRebidAfterJacobyResponseTo1NTFive2Call(CTestMarks& marks, bool const& recordPath,
                                                         std::string& path) const;
    bool mResponderRebidAfterJacobyResponseTo1NTFive2Logic(CTestMarks& marks) const;
    int mCheckNewMinorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckNewMinorLogic(CTestMarks& marks) const;
    int mJacobySixSlamCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mResponderRebidAfterJacobyResponseTo2NTCall(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const;
    bool mResponderRebidAfterJacobyResponseTo2NTLogic(CTestMarks& marks) const;
    // After 2NT a completed transfer stands at 3H or 3S, against 2H or 2S after 1NT. With a level
    // less of room before game, the two openings need separate length and strength decisions, and
    // a limit moved in one family should not be copied to the other unexamined.
    int mResponderRebidAfterJacobyResponseTo2NTLengthCall(CTestMarks& marks, bool const& recordPath,
                                                          std::string& path) const;
    bool mResponderRebidAfterJacobyResponseTo2NTLengthLogic(CTestMarks& marks) const;
    int mResponderRebidAfterJacobyResponseTo2NTSix1Call(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const;
    bool mResponderRebidAfterJacobyResponseTo2NTSix1Logic(CTestMarks& marks) const;
    int mResponderRebidAfterJacobyResponseTo2NTFive1Call(CTestMarks& marks, bool const& recordPath,
                                                         std::string& path) const;
    bool mResponderRebidAfterJacobyResponseTo2NTFive1Logic(CTestMarks& marks) const;
    int mResponderRebidAfterJacobyResponseTo1NTBothCall(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const;
    // An invitational step for the long major exists in the 1NT family but has no counterpart
    // among the 2NT nodes, where the completion already stands at the three level and a raise is
    // game.
    int mResponderRebidAfterJacobyResponseTo1NTSixInviteCall(CTestMarks& marks, bool const& recordPath,
                                                             std::string& path) const;
    int mJacobySixGameCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mJacobySixGerberCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBidNewMinorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mResponderRebidAfterJacobyResponseTo2NTBothCall(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const;
    int mResponderRebidAfterJacobyResponseTo2NTFive2Call(CTestMarks& marks, bool const& recordPath,
                                                         std::string& path) const;
    int mCheckJacobySlamCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // The defences to 1NT.
    int mLandyResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mLandyRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mLandyResponderRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mDONTResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mDONTRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mDONTResponderRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mAstroResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mAstroRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBrozelResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBrozelRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // The Brozel double shows a one-suited hand, so the doubler's suit is still unknown here. The
    // two-suiter and three-suiter nodes below start from suits that partner's bid has already
    // described, which is why the double has a node of its own.
    int mBrozelDoubleResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBrozelResponse2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBrozelTwoSuiterResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mBrozelTwoSuiterResponseLogic(CTestMarks& marks) const;
    int mBrozelTwoSuiterFitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBrozelTwoSuiterPreferenceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBrozelThreeSuiterResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Voluntary five of a major and the Bergen ask.
    int mVoluntaryResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mVoluntaryRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBergenAskCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Flannery, Drury and reverse Drury.
    int mFlanneryResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFlanneryRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mFlanneryResponseLogic(CTestMarks& marks) const;
    int mFlanneryCheckFitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mFlanneryCheckFitLogic(CTestMarks& marks) const;
    int mFlanneryCheckStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFlanneryNotrumpCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFlanneryMajorFitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFlanneryPreferenceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // The 2NT answer to Flannery asks opener for his minor-suit pattern. With nine cards fixed in
    // the majors, four remain: 4=5=3=1, 4=5=1=3, 4=5=2=2 and the hands with a four-card minor are
    // the patterns to be told apart.
    int mFlanneryRebid2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mFlanneryRebid2NTLogic(CTestMarks& marks) const;
    int mFlanneryRebid2NT2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mFlanneryRebid2NT2Logic(CTestMarks& marks) const;
    int mFlanneryRebid2NT3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFlanneryRebidCheckNotrumpCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFlanneryRebidCheckSignOffCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFlanneryRebidCheckTransferCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFlanneryRebidCheckThreeMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFlanneryThreeMinorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFlanneryFourMinorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFlanneryRebid2NTStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFlanneryRebidNotrumpCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFlanneryRebidPuppetCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFlanneryRebidInviteCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mDruryResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mDruryRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mReverseDruryResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mReverseDruryRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Takes Drury sequences in which the opponents have come in. The plain step answers rely on
    // free room above 2C, so they cannot be carried over to this case unchanged.
    int mDruryResponseDisturbedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPureDruryResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPureReverseDruryResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSuitDruryResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSuitDruryRebidMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mDruryRebid2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mDruryRebid2DLogic(CTestMarks& marks) const;
    int mDruryRebidMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Partner has shown both majors, as when 1S is followed by 2H. A preference between them is
    // then possible where a single major would allow just support or retreat.
    // mShortInMajorsLongClubs is the hand test for this case and mShortInMajorLongClubs the one
    // for a single major.
    int mDruryRebidPartnerBothMajorsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mDruryRebidPartnerBothMajorsLogic(CTestMarks& marks) const;
    int mDruryRebidPartnerOneMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mDruryRebidPartnerOneMajorLogic(CTestMarks& marks) const;
    int mReverseDruryRebid2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mReverseDruryRebid2DLogic(CTestMarks& marks) const;
    int mReverseDruryRebidMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // The flowchart keeps separate nodes for reverse Drury, while the explanation handles both
    // forms in mDruryAnswer and mDruryRebid through a flag. An adjustment made in these nodes must
    // be matched in the reverse branch there, and not in the ordinary one.
    int mReverseDruryRebidPartnerBothMajorsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mReverseDruryRebidPartnerBothMajorsLogic(CTestMarks& marks) const;
    int mReverseDruryRebidPartnerOneMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mReverseDruryRebidPartnerOneMajorLogic(CTestMarks& marks) const;
    int mDruryRebid2DSupportCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mDruryRebidSupportEitherMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mDruryRebidSupportOneMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mReverseDruryRebid2DSupportCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mReverseDruryRebidSupportEitherMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mReverseDruryRebidSupportOneMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Slam asks and their answers.
    int mCheckRKCCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckRKCLogic(CTestMarks& marks) const;
    int mRKC1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // RHO's bid changes how an answer is expressed, and mOverInterference does this by rank. If
    // RHO bids 5D over 4NT, an answer of 5C lies below it and becomes Pass, 5D is equal and
    // becomes Double, and 5H lies above it and is bid. Partner reads the Pass back through
    // mKeycardsOverInterference, so the two must use the same order of steps.
    int mRKCInterventionCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRKC2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRKCInterventionDOPICall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRKCIntervention2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // These nodes choose the answers that mAceAsk explains. The scale of steps has to be the same
    // in both places, or partner will count a different number of aces from the one held.
    int m4NT1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m4NT2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m5NT1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m5NT2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m5NT3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // A specific-king answer names the suit of a king, whereas a number answer climbs by steps.
    // The bids overlap, so 6D may mean one king on one scale and the diamond king on the other;
    // mKingShown explains the naming kind.
    int m5NTSpecificKingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m4C1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m4C2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m5C1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m5C2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mInterventionCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // In DOPI, Double shows no aces and Pass shows one, with the cheapest bid showing two. This
    // order differs from mOverInterference, where Pass stands for the lower answer and Double for
    // the equal one.
    int mBlackwoodDOPICall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mIntervention2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // The hand judged here answers about the top honours of the agreed suit. mAgreedSuit gives
    // NO_SUIT when notrump or nothing is agreed, and there are then no trump honours to count.
    int mGrandSlamForceResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mGrandSlamForceRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mControlAskingBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRKCQueenAskCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMatheAskingResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

private:
    // The full bidding situation, which offers the player's own cards beside the auction. The
    // inherited view serves the explanation of calls, while choosing one needs the lengths,
    // holdings and combined ranges read through this accessor.
    CBiddingSituation const& mS() const { return m_bidding; }
    // A reference, not a copy: the situation must outlive this object. It also rules out assigning
    // one compute situation to another, as a reference member cannot be bound again.
    CBiddingSituation const& m_bidding;

    // An index without a range check, so suit must be a real suit. SuitOfCall and mAgreedSuit can
    // return NO_SUIT, which has to be sorted out before the value is passed here.
    int mLength(int suit) const { return mS().m_length[suit]; }
    // card is a bit mask in the coding of m_holding, not a rank. With several bits set the result
    // is true when at least one is held: a holding of binary 1010 and a mask of 0110 share the bit
    // 0010, giving true. The parentheses are required, because != binds tighter than &.
    bool mHolds(int suit, int card) const { return (mS().m_holding[suit] & card) != 0; }
    // The lower ends of the partnership's combined HCP and total points.
    int mJointHCP() const { return mS().m_combinedHCP.m_min; }
    // The cautious end of the range: a combined range of 24 to 26 counts as 24. A test that
    // reaches its limit here holds even if partner is minimum.
    int mJointTP() const { return mS().m_combinedTP.m_min; }
    // A family whose nodes this module does not have: the walk ends in Pass
    // at the family's first node.
    int mUnbuilt(std::string const& name) const { return mTerminal(name, PASS); }

    // The judge's choice with partner as declarer of every candidate;
    // INVALID_BID when it does not judge.
    int mJudge(CTestMarks& marks, CBiddingSituation const& on, std::initializer_list<int> calls) const;
    // The same on a what-if copy of the situation in which partner's
    // interpretation is narrowed by the meaning.
    int mJudgeWhatIf(CTestMarks& marks, CMeaning const& narrowing, std::initializer_list<int> calls) const;

    // Jacoby: the transfer major of the bidder's own transfer, and the suit
    // of a call as the transfer continuations read it (Pass clubs, Double
    // diamonds, Redouble hearts; NO_SUIT for notrump).
    int mTransferMajor() const { return StrainOf(mOwnCall()) == HEARTS ? SPADES : HEARTS; }
    // Static, so the result depends on the call alone and on nothing in the auction. Pass, Double
    // and Redouble yield suits by convention of the transfer nodes, so this is no general
    // replacement for StrainOf, and NO_SUIT must be handled by the user of the result.
    static int SuitOfCall(int call);

    // The slam answers: aces, kings and keycards of the hand, and whether it
    // holds the queen of partner's agreed suit.
    int mAces() const;
    int mKings() const;
    // Keycards are the four aces and the king of trumps, so unlike mAces this count depends on the
    // suit agreed. Two aces with the trump king make three keycards, while two aces with another
    // king make two.
    int mKeycardCount() const;
    // Kept apart from the count because the queen is not a keycard. In the usual answers it
    // separates 5H from 5S: both show two keycards, the first without the queen and the second
    // with it.
    bool mTrumpQueen() const;
    // The keycard answer to 4NT by the card's Blackwood type.
    int mKeycardAnswer() const;
    // The answer compared with RHO's bid: the answer above it, Double when
    // equal, Pass below.
    int mOverInterference(int answer) const;
    // Drury: at most two cards in partner's major and six clubs; after 1S
    // and 2H, short in both majors and six clubs.
    bool mShortInMajorLongClubs() const;
    bool mShortInMajorsLongClubs() const;
    // The major with more cards, or with more points in them (hearts on
    // equal points).
    int mMajorPreference() const;
    // The longer minor at the level; with equal lengths diamonds only with
    // more points in them.
    int mLongerMinor(int level) const;
    // The suit is held for notrump (its ace, or a guarded king, queen or jack).
    bool mStopped(int suit) const;
    // Partner's agreed suit for the answers that name it; NO_SUIT when
    // there is none or notrump is agreed (those answers then pass).
    int mAgreedSuit() const { return IsSuit(mAgreed()) ? mAgreed() : NO_SUIT; }
};
