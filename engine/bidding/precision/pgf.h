// The PGF module: "Continuations in Game Forcing Precision Auctions".
//
// The partnership's later calls once one of them has made a game-forcing
// call after a Precision 1C, while partner's last call is below game. The
// chart looks for an unshown five-card suit, a major fit, a four-card suit,
// a six-card suit and a minor fit, and settles in notrump or game; a strong
// hand with a fit goes on to the cue bids of PCuebid.
#pragma once

#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/responses/resp_common.h"

class CPGFComputeChart : public CComputeChart {
public:
    CPGFComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CPGFInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "PGF";
    CPGFInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// The module's read-only view of an interpretation situation (analysed).
class CPGFInterpSituation : public CResponseInterpView {
public:
    explicit CPGFInterpSituation(CInterpSituation const& situation) : CResponseInterpView(situation) {}

    // The side has made a game-forcing call after a Precision 1C (not
    // followed by the opener's notrump rebid) and partner is below game.
    bool mSuitable(CTestMarks& marks) const;
    // Finds the opponents' latest suit.
    void mInterpIntro(CTestMarks& marks);
    CCallInfo mInterpret(int const& call, CTestMarks& marks);
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    // The strain of the opponents' latest suit bid, NO_SUIT when they bid none.
    eSuit m_opponentsStrain = NO_SUIT;

protected:
    int mCheap(int strain) const { return m_situation.m_cheapestBid[strain]; }
    // Some bid in the strain is left and the cheapest is at most the bid given.
    bool mCheapUpTo(int strain, int bid) const { return mCheap(strain) != 0 && mCheap(strain) <= bid; }
    // The side's shown length in the suit (partner's and own minimum).
    int mShownFit(int suit) const { return m_situation.m_jointLength[suit].m_min; }
    int mOwnShown(int suit) const { return m_situation.m_ownLength[suit].m_min; }
    int mPartnerShown(int suit) const { return m_situation.m_partnerLength[suit].m_min; }
};

#define PGF_NODE(node) int m##node##Call(CTestMarks& marks, bool const& recordPath, std::string& path) const

// One walk of the PGF chart for the player to call.
class CPGFComputeSituation : public CPGFInterpSituation, public CResponseNodes<CPGFComputeSituation> {
public:
    explicit CPGFComputeSituation(CBiddingSituation const& situation)
        : CPGFInterpSituation(situation), CResponseNodes<CPGFComputeSituation>(situation), m_bidding(situation)
    {
    }

    // The intro, then the walk from "RootNode".
    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);

    PGF_NODE(RootNode);
    bool mRootNodeLogic(CTestMarks& marks) const;
    PGF_NODE(noUnbidFiveCard);
    bool mnoUnbidFiveCardLogic(CTestMarks& marks) const;
    PGF_NODE(foundMajorFit);
    PGF_NODE(noMajorFitFound);
    bool mnoMajorFitFoundLogic(CTestMarks& marks) const;
    PGF_NODE(noMajorFit);
    bool mnoMajorFitLogic(CTestMarks& marks) const;
    PGF_NODE(noUnbidFourCardSuit);
    bool mnoUnbidFourCardSuitLogic(CTestMarks& marks) const;
    PGF_NODE(noSixCardSuit);
    bool mnoSixCardSuitLogic(CTestMarks& marks) const;
    PGF_NODE(foundMinorFit);
    bool mfoundMinorFitLogic(CTestMarks& marks) const;
    PGF_NODE(distributional);
    PGF_NODE(noMinorFitFound);
    bool mnoMinorFitFoundLogic(CTestMarks& marks) const;

    PGF_NODE(unbidFiveCard);
    PGF_NODE(weakWithMajor);
    PGF_NODE(strongWithMajor);
    PGF_NODE(establishMajorFit);
    PGF_NODE(unbidFourCardSuit);
    PGF_NODE(sixCardSuit);
    PGF_NODE(weakDistributional);
    PGF_NODE(strongDistributional);
    PGF_NODE(balanced);
    PGF_NODE(supportInMinor);
    PGF_NODE(noMinorSupport);

private:
    CBiddingSituation const& m_bidding;
    CBiddingSituation const& mS() const { return m_bidding; }
    int mLen(int suit) const { return mS().m_length[suit]; }
    // Own length plus partner's shown minimum.
    int mFit(int suit) const { return mS().m_combinedLength[suit].m_min; }
    bool mStopper(int suit) const { return mS().m_stopper[suit] >= STOPPER_FULL; }
    // A suit of five or more cards the player has not shown as four or more.
    bool mUnbidFiveCard(int suit) const { return mLen(suit) >= 5 && mOwnShown(suit) <= 3; }
    // A four-card suit the player has not shown, biddable at the three level.
    bool mUnbidFourCard(int suit) const
    {
        return mLen(suit) == 4 && mOwnShown(suit) <= 2 && mCheapUpTo(suit, THREE_NOTRUMPS);
    }
    // 2 for each void or singleton, 1 for each doubleton in a suit partner has
    // not shown as four or more.
    int mShortness() const;
    // No opponents' suit, or the holding the rule asks for in it.
    bool mOpponentsSuitHeld(bool const& stopper) const;
    // Game in the suit when it is still legal, otherwise Pass.
    int mGame(int const& bid) const { return mLegalOr(bid, PASS); }
};

#undef PGF_NODE
