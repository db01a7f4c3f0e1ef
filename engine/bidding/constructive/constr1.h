// The Constr1 module: "Bidding When Partner Has Bid (I)".
//
// Its interpretation explains a call of a player whose partner has already
// bid: CConstr1InterpSituation gives every call the player could make a type
// code (its intro) and then explains the call from that code. The same view
// serves other modules that hand an explanation over to Constr1 (they build it
// over their own interpretation situation and return its mInterpret), and the
// compute chart reads its facts. The compute chart bids on after partner has
// called: it finds the fit, judges part score, game and slam, bids new suits
// and the conventional continuations, and hands over to the Slam chart and,
// where none of its own branches decides, to the Constr2 chart.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"

class CConstr1ComputeChart : public CComputeChart {
public:
    CConstr1ComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CConstr1InterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "Constr1";
    CConstr1InterpChart();

    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// A view of an interpretation situation (which must have had its general and
// interpretation analyses) with the Constr1 facts. It neither owns nor
// changes the situation.
class CConstr1InterpSituation {
public:
    explicit CConstr1InterpSituation(CInterpSituation const& situation);

    // Whether Constr1 applies to the auction: partner has made a call other
    // than pass, and no convention of partner's calls for another module.
    bool mSuitable(CTestMarks& marks) const;
    // The intro, then the explanation of the call.
    CCallInfo mInterpret(int const& call, CTestMarks& marks);
    // Fills the own members below; runs before any of them is read.
    void mInterpIntro(CTestMarks& marks);
    // The explanation of the call; the intro must have run.
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    CInterpSituation const& m_situation;

    // The auction facts read here, under the situation's names.
    ePlayer const& m_player;
    ePlayer const& m_partner;
    ePlayer const& m_dealer;
    int const& m_numCalls;
    CVectorTCallFacade const& m_auction;
    CVectorCEngineCallInfoFacade const& m_callInfos;
    CVectorCMeaningFacade const& m_callMeanings;
    int const& m_lowestBid;
    int const& m_highestBid;
    int const& m_openingBid;
    ePlayer const& m_opener;
    CFixedLenVecSuit4<bool> const& m_unbid;
    CFixedLenVecSuit4<bool> const& m_opponentSuits;
    CFixedLenVecSuit5<int> const& m_cheapestBid;
    sRange const& m_partnerTP;
    sRange const& m_partnerHCP;
    CFixedLenVecSuit4<sRange> const& m_partnerLength;
    sRange const& m_ownTP;
    sRange const& m_ownHCP;
    CFixedLenVecSuit4<sRange> const& m_ownLength;
    CFixedLenVecSuit4<sRange> const& m_jointLength;
    CBiddingConventionCard::tValues const& m_ourCard;

    // Taken as they are when the view is built.
    const int m_typeBack1, m_typeBack2, m_typeBack3, m_typeBack4, m_typeBack5, m_typeBack6;
    const int m_callBack1, m_callBack2, m_callBack3, m_callBack4, m_callBack5;
    const int m_callBack6, m_callBack7, m_callBack8, m_callBack9, m_callBack10;
    const bool m_weHoldContract;
    const eSuit m_partnerBestFit;
    const ePlayer m_declarer;

    // Set by the intro.
    // Every call either opponent has made is a pass (true when they have made none).
    bool m_opponentsSilent = true;
    // The type each call of the player would carry.
    CFixedLenVecCall<eType> m_callTypes;
    // The first and the next different suit shown by partner's calls; NO_SUIT when none.
    eSuit m_partnerFirstSuit = NO_SUIT;
    eSuit m_partnerSecondSuit = NO_SUIT;
    // The suits in which one of the player's own earlier calls gave preference.
    CFixedLenVecSuit4<bool> m_preferenceSuits;

private:
    // The suit (not notrump) that call i of the auction shows; NO_SUIT when none.
    eSuit mSuitShown(int i) const;
    // Some call of the player's side is a bid whose meaning shows one strain
    // below the strain given; with oneLevel only one-level bids count.
    bool mSideShowedLowerStrain(int strain, bool oneLevel) const;
    // Some call of the player's side was game forcing.
    bool mSideGameForcing() const;
    // The bidder passed before anyone bid and has made no call but Pass since.
    bool mPassedHandsFirstBid() const;
    bool mLaMajeure() const;
    bool mCardIsOn(int slot) const;

    CCallInfo mSlamExplanation(int const& call, CTestMarks& marks) const;
    bool mSnapdragon(int const& call, CCallInfo& info) const;
    bool mWolffRelay(int const& call, CCallInfo& info) const;
    bool mCompetitive(int const& call, CCallInfo& info) const;
    void mFitBidsOverTheirBid(int call, CMeaning const& base, CCallInfo& info) const;
    bool mPartnerAsksForMajorGame(int x) const;
    bool mNegativeDouble(int const& call, CCallInfo& info) const;
    bool mNaturalByType(int const& call, CCallInfo& info) const;
    void mRaise(int const& call, CMeaning& meaning, CCallInfo& info) const;
    bool mMajorOverMinor(eSuit x, eSuit second) const;
    std::vector<CMeaning> mPreferenceAlternatives(eSuit x, eSuit second, CMeaning const& base, bool answer) const;
    void mPreferenceOverPartnersRaise(int const& call, CCallInfo& info) const;
    void mFitRaise(int const& call, CMeaning& meaning, CCallInfo& info) const;
    void mForcedSupport(int const& call, CCallInfo& info) const;
    void mOwnSuitRebid(int const& call, CMeaning& meaning, CCallInfo& info) const;
    void mNewSuit(int const& call, CMeaning& meaning, CCallInfo& info) const;
    void mNaturalFourthSuit(int const& call, CCallInfo& info) const;
    void mFiveCardJumpToThree(int const& call, CCallInfo& info, bool showsSuit) const;
    void mFiveFourAlternative(int const& call, CCallInfo& info, int hcp) const;
};

// Partner's first suit and the next different suit his calls have shown
// (the strain each call's meaning shows); NO_SUIT when none.
void FindPartnerSuits(CInterpSituation const& situation, eSuit& first, eSuit& second);

// The fourth-suit-forcing bid open to the bidder: after his side opened and
// bid three different suits at its turns since the opening (partner's
// previous call 1C to 1H, the bidder's last call 1C to 1S), the cheapest bid
// in the fourth suit when it is 3S or lower (2S in place of 1S); 0 when there
// is none or the card does not play fourth suit forcing.
int FourthSuitForcingCall(CInterpSituation const& situation);

// Some call of partner's is a notrump bid or of the notrump type, leaving out
// the calls of types 22 and 29; for the notrump-game question also those of
// type 23, while his last call counts even when it is of type 29.
bool PartnerShowedNotrump(CInterpSituation const& situation, bool notrumpGame);

// The bid after partner's two-suiter (types 74 and 80): the cheapest bid in
// the higher of his two five-card suits, or in the lower when the bidder holds
// as many there; in his one five-card suit; 3NT when he has shown none.
int TwoSuiterPreference(CBiddingSituation const& situation);

// One walk of the Constr1 chart for the player to call. The situation must
// have had its general, interpretation and bidding analyses; other charts
// hand over by building one and calling mCompute.
class CConstr1ComputeSituation : public CChartComputeSituation {
public:
    explicit CConstr1ComputeSituation(CBiddingSituation const& situation);

    // The view's intro, the own intro, then the walk from "RootNode".
    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);
    void mComputeIntro(CTestMarks& marks);
    // Pass or the notrump bid the partnership's values call for.
    int mComputeNotrumpCall(CTestMarks& marks) const;

    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mRootNodeLogic(CTestMarks& marks) const;
    int mPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mDblCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m6NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorCheckSacrificeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKestorCheckSacrificeLogic(CTestMarks& marks) const;
    int mKestorSacrificeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorSacrificePassoutCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKestorSacrificePassoutLogic(CTestMarks& marks) const;
    int mKestorSacrificePassout2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorSacrificeDirectCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKestorSacrificeDirectLogic(CTestMarks& marks) const;
    int mKestorSacrificeDirect2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorCheckSacrifice2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKestorCheckSacrifice2Logic(CTestMarks& marks) const;
    int mKestorOurSacrificeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKestorOurSacrificeLogic(CTestMarks& marks) const;
    int mKestorOurSacrificeMakeBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckJudgmentCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckJudgmentLogic(CTestMarks& marks) const;
    int mBidJudgmentCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckFourthSuitForcingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckFourthSuitForcingLogic(CTestMarks& marks) const;
    int mFourthSuitForcingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckWolffCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckWolffLogic(CTestMarks& marks) const;
    int mBidWolffCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mBidWolffLogic(CTestMarks& marks) const;
    int mBidNTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBidWolff2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMajorFitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mMajorFitLogic(CTestMarks& marks) const;
    int mCheckMatheAskingBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckMatheAskingBidLogic(CTestMarks& marks) const;
    int mMatheAskingBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMajorFit1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mMajorFit1Logic(CTestMarks& marks) const;
    int mCheckSplinterCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckSplinterLogic(CTestMarks& marks) const;
    int mSplinterBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMajorGame1ACall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSlamFlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBidMajorGameCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMajorFit2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMajorGamePoss1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMajorGamePoss2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMajorGamePoss3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mThreeLevelRaiseACall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMajorSignOffCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMinorFitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mMinorFitLogic(CTestMarks& marks) const;
    int mC1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mC1Logic(CTestMarks& marks) const;
    int mOldC1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOldC1Logic(CTestMarks& marks) const;
    int mUnbidFiveCard1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mUnbidFiveCard1Logic(CTestMarks& marks) const;
    int mUnbidFiveCard2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mUnbidFiveCard3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mUnbidFiveCard3Logic(CTestMarks& marks) const;
    int mUnbidFiveCard4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mUnbidFiveCard4Logic(CTestMarks& marks) const;
    int mUnbidFiveCard6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mUnbidFiveCard7Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckCheckbackStaymanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckCheckbackStaymanLogic(CTestMarks& marks) const;
    int mCheckNewMinorForcingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckNewMinorForcingLogic(CTestMarks& marks) const;
    int mBidNewMinorForcingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckRelaisTransferCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRelaisTransferCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mRelaisTransferLogic(CTestMarks& marks) const;
    int mC2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mC2Logic(CTestMarks& marks) const;
    int mRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mC3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mC3Logic(CTestMarks& marks) const;
    int mOldC3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOldC3Logic(CTestMarks& marks) const;
    int mDelayedSupportCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKRMWInNTGameCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mThinkAboutSixCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mThinkAboutSixLogic(CTestMarks& marks) const;
    int mPassOrMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKRMWCheckForFiveFourCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKRMWCheckForFiveFourLogic(CTestMarks& marks) const;
    int mFiveFourCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mGameForcingJumpInNewSuit(int cheap) const;
    int mKRMWC5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mKRMWC5Logic(CTestMarks& marks) const;
    int mSuitsStoppedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mSuitsStoppedLogic(CTestMarks& marks) const;
    int mMinorRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mMinorRebidLogic(CTestMarks& marks) const;
    int mNewDelayedSupportCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOldC5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mOldC5Logic(CTestMarks& marks) const;
    int mLM5eStopperCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckLM5eCuebidStopperCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckLM5eCuebidStopperLogic(CTestMarks& marks) const;
    int mLM5eCuebidStopperCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOlderC5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMinorFit1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mMinorFit1Logic(CTestMarks& marks) const;
    int mPureBidThreeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOldMinorFit1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMinorGame1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBidMinorGameCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMinorFit2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMinorGamePoss1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckThreeLevelMinorRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckThreeLevelMinorRaiseLogic(CTestMarks& marks) const;
    int mThreeLevelMinorRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckFourLevelMinorRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFourLevelMinorRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMinorSignOffCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMinorRebid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mMinorRebid2Logic(CTestMarks& marks) const;
    int mFlowchartPart2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mC4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mC4Logic(CTestMarks& marks) const;
    int mCheckCrowhurstCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCheckCrowhurstLogic(CTestMarks& marks) const;
    int mCrowhurstCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mCrowhurstLogic(CTestMarks& marks) const;
    int mUnbidFiveCard5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mReverseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mUnbidFiveCard8Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mUnbidFiveCard8Logic(CTestMarks& marks) const;
    int mUnbidFiveCard9Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mUnbidFiveCard10Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    CConstr1InterpSituation m_view;

    // Set by the intro.
    // The partnership's trump suit, NO_SUIT when none.
    eSuit m_fitSuit = NO_SUIT;
    bool m_fourthSuitForcing = false;
    int m_fourthSuitCall = 0;
    // Chosen by a predicate for the node after it.
    mutable eSuit m_rebidSuit = NO_SUIT;
    mutable int m_judgmentCall = INVALID_BID;
    mutable int m_sacrificeCall = INVALID_BID;
    mutable bool m_sacrificeDone = false;

private:
    CBiddingSituation const& mS() const { return m_situation; }
    eBiddingConventionCardValue mCard(eBiddingConventionCardSlot slot) const { return m_situation.m_ourCard[slot]; }
    bool mLaMajeure() const { return mCard(BIDDING_SYSTEM) == LA_MAJEURE; }
    bool mCardOn(eBiddingConventionCardSlot slot) const { return mCard(slot) == IS_ON; }
    // Call i of the auction and its type code.
    int mCall(int i) const { return mS().m_auction[i]; }
    int mType(int i) const { return mS().m_callInfos[i].m_type; }
    // Some call of partner's carries one of the type codes.
    bool mPartnerCallTyped(std::initializer_list<int> types) const;
    // The lowest bid at the level in the suit, or Pass when it is below the lowest legal bid.
    int mLegalOrPass(int bid) const { return bid >= mS().m_lowestBid ? bid : PASS; }
    // An opponent's shown minimum length in a suit.
    int mOpponentLength(int opponent, int suit) const;
    // Partner opened (type 1) at most the bid given, the bidder answered 1H or
    // 1S, partner rebid 1NT and the right-hand opponent passed; clean: the
    // opponents passed throughout.
    bool mOneNotrumpRebid(int openingLimit, bool clean) const;
    // The La Majeure auction in which partner rebid above his opening raised one level.
    bool mLaMajeureRebidAuction() const;
    // An unbid suit in which the bidder holds at least five cards.
    bool mUnbidFive(int suit) const { return mS().m_unbid[suit] && mS().m_length[suit] >= 5; }
    bool mUnbidFiveFrom(int suit) const;
    int mHighestUnbidFiveDownTo(int suit) const;
    // The strain of the lowest legal bid when it lies above the bid, else clubs.
    int mStartAbove(int bid) const;
    // Opponents' suits and unbid suits, each with its stopper, pass the test.
    bool mStoppersHeld(eStopper opponentsBound) const;
    // Passed over under the 1x-1M-1NT conventions (the rules several nodes share).
    bool mCheckbackExcludes(int suit, bool fiveFourRule) const;
    // Judgement helpers.
    ePlayer mOurDeclarer(int strain) const;
    ePlayer mTheirDeclarer(int strain) const;
    int mSacrificeSuit(bool minorRule) const;
    int mDefence(int sacrificeSuit, bool aceOfSacrificeSuit) const;
    int mTrumpDefence(bool ourSacrifice) const;
    int mVulnerabilityOffset() const;
    void mAddSacrificeBids(int suit, std::vector<int>& calls, std::vector<ePlayer>& declarers,
                           std::vector<eKnowledge>& doubled, std::vector<eKnowledge>& redoubled) const;
    int mPenaltyDoubleCheck(int call) const;
    int mJudge(CTestMarks& marks, std::vector<int> const& calls, std::vector<ePlayer> const& declarers,
               std::vector<eKnowledge> const& doubled, std::vector<eKnowledge> const& redoubled,
               bool severePenalty) const;
    int mJudgeFitCandidates(CTestMarks& marks, int fit, bool stopperCondition) const;
    bool mJudgeDoubling(CTestMarks& marks, int sacrificeSuit, bool fallback) const;
    int mSacrificePassout2(CTestMarks& marks, bool direct) const;
    // Rebid rules shared by "C2" (major) and "MinorRebid2" (minor) for m_rebidSuit.
    bool mRebidSuitLogic(bool major) const;
    // A major R good enough to rebid at four with game values: seven cards, or six
    // with nine playing tricks x2 in it or partner's raise above 3NT of a suit the
    // bidder has shown four of.
    bool mMajorRebidAtFour(int R) const;
    bool mDelayedSupportSuit(int suit) const;
    int mTwoSuiterPreference() const;
    // The first minor the bidder can raise late; NO_SUIT when none.
    int mSupportableMinor() const;
    int mStopperBidSuit() const;
};

// Partner's high cards as the notrump rules count them when they choose the
// level: his least HCP shown, an opening partner at twelve at least, a strong
// partner short of high cards at three fewer.
int PartnersNotrumpHighCards(CInterpSituation const& situation);
