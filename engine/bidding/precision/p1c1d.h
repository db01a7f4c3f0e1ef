// The P1C1D module: "Continuations in a Precision 1C-1D Auction".
//
// The strong-club opener's second call when partner gave the negative 1D or,
// after an opponent's intervention, passed, doubled or redoubled: a one-suiter
// at the three level, the balanced ranges in notrump by the card's 1NT
// opening, the strong two-level major, a natural rebid, and the competitive
// answers (cue bids, takeout doubles, notrump with stoppers). It hands over to
// no other chart.
#pragma once

#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/responses/resp_common.h"

class CP1C1DComputeChart : public CComputeChart {
public:
    CP1C1DComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CP1C1DInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "P1C1D";
    CP1C1DInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// The module's read-only view of an interpretation situation.
class CP1C1DInterpSituation : public CResponseInterpView {
public:
    explicit CP1C1DInterpSituation(CInterpSituation const& situation) : CResponseInterpView(situation) {}

    // The player opened 1C and partner answered with Pass, Double, Redouble
    // or 1D, in a Precision partnership.
    bool mSuitable(CTestMarks& marks) const;
    // Counts the unbid suits.
    void mInterpIntro(CTestMarks& marks);
    CCallInfo mInterpret(int const& call, CTestMarks& marks);
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    // Suits (of four) that nobody has shown.
    int m_unbidSuitCount = 0;

protected:
    int mCheap(int strain) const { return m_situation.m_cheapestBid[strain]; }
    // The strain of a cue bid in an opponent's call: the strain of his bid,
    // otherwise that of the other opponent's bid; NO_SUIT when neither bid (a
    // pass, double or redouble names no strain).
    static eSuit CueStrain(int const& call, int const& otherCall);
    // The lower limit of the card's 1NT opening.
    int mLower1NT() const { return m_situation.m_ourProfile.m_conventionCard.mLower1NTLimit(); }

private:
    CCallInfo mAfterNegative(int const& call) const;
    CCallInfo mAfterNegativeAndInterference(int const& call) const;
    CCallInfo mAfterPartnerDoubled(int const& call) const;
    CCallInfo mAfterPartnerPassed(int const& call) const;
    // The high-card ranges of the notrump rebids, by the card's 1NT opening.
    void mOneNotrumpRange(CMeaning& m, int const& a, int const& b) const;
    void mTwoNotrumpRange(CMeaning& m) const;
};

#define P1C1D_NODE(node) int m##node##Call(CTestMarks& marks, bool const& recordPath, std::string& path) const

// One walk of the P1C1D chart for the opener.
class CP1C1DComputeSituation : public CP1C1DInterpSituation, public CResponseNodes<CP1C1DComputeSituation> {
public:
    explicit CP1C1DComputeSituation(CBiddingSituation const& situation)
        : CP1C1DInterpSituation(situation), CResponseNodes<CP1C1DComputeSituation>(situation), m_bidding(situation)
    {
    }

    // The view's intro, the own intro, then the walk from "RootNode".
    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);
    void mComputeIntro(CTestMarks& marks);

    P1C1D_NODE(RootNode);
    P1C1D_NODE(partner1D);
    P1C1D_NODE(partner1DNoInterference);
    P1C1D_NODE(oneSuiter);
    P1C1D_NODE(notOneSuited);
    P1C1D_NODE(balancedHand);
    P1C1D_NODE(unbalancedHand);
    bool munbalancedHandLogic(CTestMarks& marks) const;
    P1C1D_NODE(strongTwoOpener);
    P1C1D_NODE(normalRebid);
    P1C1D_NODE(partner1DInterference);
    P1C1D_NODE(interferenceAtOnelevel);
    P1C1D_NODE(interferenceAtHighLevel);
    P1C1D_NODE(partnerPassOrDouble);
    P1C1D_NODE(partnerPassed);
    P1C1D_NODE(partnerDoubled);

    // Over the four suits: 2 for a void or singleton, 1 for a doubleton.
    int m_shortnessPoints = 0;
    // Unbid suits held with 4+ cards when two are unbid, 3+ when three are.
    int m_supportedUnbidSuits = 0;

    CBiddingSituation const& m_bidding;

private:
    CBiddingSituation const& mS() const { return m_bidding; }
    int mLength(int suit) const { return mS().m_length[suit]; }
    // A stopper (grade 2 or better) / a strong one (grade 3) in a suit; false
    // for NO_SUIT.
    bool mStopper(int suit) const;
    bool mStrongStopper(int suit) const;
    // The takeout double: support for every unbid suit, a double allowed, and
    // notrump still available at the two level.
    bool mDoubleTest() const;
    // The strong hand's first rule after partner passed or doubled; INVALID_BID
    // when it has no call.
    int mStrongHand() const;
};

#undef P1C1D_NODE
