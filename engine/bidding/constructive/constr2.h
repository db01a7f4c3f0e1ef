// The Constr2 module: "Bidding When Partner Has Bid (II)".
//
// The second half of the constructive chart, entered only from the Constr1
// node "FlowchartPart2" (neither chart is ever chosen from the registry): a
// new four-card suit, a five-card suit at the four level, notrump or the
// fourth suit once three suits are bid, a penalty double of an intervening
// bid, preference to one of partner's suits, and the bid a forcing auction
// asks for. The calls it chooses are explained by the other modules.
#pragma once

#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"

class CConstr2ComputeChart : public CComputeChart {
public:
    CConstr2ComputeChart();
    // Never: the chart is reached only through the Constr1 chart.
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CConstr2InterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "Constr2";
    CConstr2InterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// Three suits bid by the side alone and none of them the fourth suit asked
// yet: the bidder names the last suit, or bids notrump by his high cards.
bool OneSuitLeftUnbid(CInterpSituation const& situation);
// Partner's last call, or a game-forcing call of the side, forces the bidder
// to bid on below game, the right-hand opponent having passed.
bool PartnerForcesABid(CInterpSituation const& situation);
// Partner's jump to three of a major after our answer to his Stayman (1NT 2C
// 2D 3H, 1NT 2C 2H 3S) shows five cards and game values: his invitation with
// the suit is its cheapest bid, so the jump is not passed.
bool PartnersJumpAfterStayman(CInterpSituation const& situation);
// The bidder's own two-over-one response (an unpassed hand's new suit at the
// two level over partner's one-level opening) promises another bid: partner's
// new suit or 2NT on the rebid is not passed, below game with the right-hand
// opponent passing.
bool OwnTwoOverOneForcesABid(CInterpSituation const& situation);
// The bidder must bid on whatever his points: partner's forcing call, partner's
// 2NT answer to his Stayman below game, his own two-over-one response, or
// partner's jump after Stayman. Short of these the forced rule bids on from a
// combined 26 below game.
bool ForcedToBidOnAtAnyStrength(CInterpSituation const& situation);
// The preference rule answers partner's bid in his second suit (the strain
// of the last bid, which none of his earlier calls showed); "second" is that
// suit as FindPartnerSuits finds it.
bool PreferenceAnswersSecondSuit(CInterpSituation const& situation, eSuit second);

// The Constr2 view of an interpretation situation: it explains nothing of its own.
class CConstr2InterpSituation {
public:
    explicit CConstr2InterpSituation(CInterpSituation const& situation) : m_situation(situation) {}
    CCallInfo mInterpret(int const& call, CTestMarks& marks) { return mDoInterp(call, marks); }
    // A call information in its default state with the call set.
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    CInterpSituation const& m_situation;
};

// One walk of the Constr2 chart; the situation must have had its general,
// interpretation and bidding analyses.
class CConstr2ComputeSituation : public CChartComputeSituation {
public:
    explicit CConstr2ComputeSituation(CBiddingSituation const& situation) : CChartComputeSituation(situation) {}

    // The intro, then the walk from "RootNode".
    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);
    void mComputeIntro(CTestMarks& marks);
    // The preference to one of partner's suits, or Pass.
    int mPassOrPreferenceCall(CTestMarks& marks) const;

    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mRootNodeLogic(CTestMarks& marks) const;
    int mUnbidFourCard1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mUnbidFourCard1Logic(CTestMarks& marks) const;
    int mUnbidFourCard2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mUnbidFourCard3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mUnbidFourCard3Logic(CTestMarks& marks) const;
    int mUnbidFourCard4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mUnbidFourCard4Logic(CTestMarks& marks) const;
    int mUnbidFourCard6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mUnbidFourCard7Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mC5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mC5Logic(CTestMarks& marks) const;
    int mUnbidFiveCard11Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mUnbidFiveCard11Logic(CTestMarks& marks) const;
    int mUnbidFiveCard12Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mC7Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mIntervention1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPreferenceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mIntervention2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mInterventionDblCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mInterventionDblLogic(CTestMarks& marks) const;
    int mDblCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPassIfRHOBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mC8Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mC8Logic(CTestMarks& marks) const;
    int mFourthSuit0Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKRMWKestorFourthSuit1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFourthSuit1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mFourthSuit1Logic(CTestMarks& marks) const;
    int mFourthSuit2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mC9Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mC9Logic(CTestMarks& marks) const;
    int mForcedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSnapdragonResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSnapdragonScrambleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mUnbidFourCard5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mUnbidFourCard5Logic(CTestMarks& marks) const;
    int mUnbidFourCard8Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mUnbidFourCard8Logic(CTestMarks& marks) const;
    int mUnbidFourCard9Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mUnbidFourCard10Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Set by the intro.
    eSuit m_partnerFirstSuit = NO_SUIT;
    eSuit m_partnerSecondSuit = NO_SUIT;
    bool m_fourthSuitForcing = false;
    int m_fourthSuitCall = 0;

private:
    CBiddingSituation const& mS() const { return m_situation; }
    eBiddingConventionCardValue mCard(eBiddingConventionCardSlot slot) const { return m_situation.m_ourCard[slot]; }
    bool mCardOn(eBiddingConventionCardSlot slot) const { return mCard(slot) == IS_ON; }
    int mOpponentLength(int opponent, int suit) const;
    // Each opponent has shown at most four cards in the suit.
    bool mOpponentsShort(int suit) const;
    // The bidder has shown at least two cards in every suit.
    bool mShownBalanced() const;
    // The bidder has shown at least three cards in some suit.
    bool mShownThree() const;
    // The first unbid suit from the one given up held with at least the length; NO_SUIT when none.
    int mUnbidHeldFrom(int suit, int length) const;
    // The strain of the lowest legal bid when it lies above the bid, else clubs.
    int mStartAbove(int bid) const;
    // The fourth suit: the highest-ranking unbid suit, clubs when none.
    int mFourthSuit() const;
    bool mFourthSuitForcingBars() const;
    ePlayer mDeclarerFor(int strain, int side) const;
};
