// The PPos charts, the view's suitability test and the opener's rebid walk.
#include "engine/bidding/precision/p_pos.h"

#include "engine/bidding/precision/precision_common.h"

namespace {

// Shared by both charts, so choosing and explaining rank the module alike.
constexpr int kPriority = 11000;

}  // namespace

// The name is taken from the interpretation chart, so the two cannot drift apart.
CPPosComputeChart::CPPosComputeChart()
    : CComputeChart(kPriority, 33000, CPPosInterpChart::m_name,
                    "Opener's Rebid after a Precision 1C Positive Response")
{
}

// Both charts ask the same view, so they accept exactly the same auctions.
bool CPPosComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    return CPPosInterpSituation(situation).mSuitable(marks);
}

// The chart heading goes out before the walk starts, so that it precedes the node names. A new
// situation object is built for each call, and what mCompute stores in it lasts for one walk.
int CPPosComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                std::string& path) const
{
    mTraceFlowchart(situation);
    return CPPosComputeSituation(situation).mCompute(marks, recordPath, path);
}

CPPosInterpChart::CPPosInterpChart() : CInterpChart(kPriority) {}

bool CPPosInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CPPosInterpSituation(situation).mSuitable(marks);
}

CCallInfo CPPosInterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    return CPPosInterpSituation(situation).mInterpret(call, marks);
}

// ---- The view ------------------------------------------------------------------------------

bool CPPosInterpSituation::mSuitable(CTestMarks&) const
{
    // Calls are indexed backwards: 0 is the right-hand opponent, 1 partner, 2 the left-hand
    // opponent, 3 the opener himself. After 1C, Pass, 1H, Pass, index 3 holds 1C and index 1 holds
    // 1H. The count is checked first because index 3 needs at least four calls.
    if (!precision::PlaysPrecision(m_situation) || m_situation.m_numCalls <= 3) return false;
    // The type check matters as well as the call: a 1C bid read as something other than an opening
    // does not qualify.
    if (m_callBack[3] != ONE_CLUB || m_typeBack[3] != TYPE_OPENING_BID) return false;
    const int response = m_callBack[1];
    return response == ONE_HEART || response == ONE_SPADE || response == TWO_CLUBS || response == TWO_DIAMONDS;
}

// ---- The walk ------------------------------------------------------------------------------

CPPosComputeSituation::CPPosComputeSituation(CBiddingSituation const& situation)
    : CPPosInterpSituation(situation), CResponseNodes<CPPosComputeSituation>(situation),
      COpenerRebidHand(situation)
{
}

// Partner's strain must be set before the first node runs, since mLenP and mPMajor read it. The
// nodes are const and do not set it themselves.
int CPPosComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    mSetPartnerStrain();
    return mRootNodeCall(marks, recordPath, path);
}

// With no suit under two cards and at most one doubleton, just 4-3-3-3, 4-4-3-2 and 5-3-3-2 pass,
// the last only with a five-card minor. A 5-4-2-2 hand fails on its second doubleton.
bool CPPosComputeSituation::mNotrumpShape() const
{
    if (mS().m_longerMajorLength > 4 || mS().m_shortestLength < 2) return false;
    int doubletons = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) doubletons += mLen(suit) == 2;
    return doubletons <= 1;
}

#define WALK marks, recordPath, path
// Pastes the node's name between "m" and "Call", so a node method has to keep that naming pattern
// to be used in mGo.
#define NODE(n) &CPPosComputeSituation::m##n##Call

// The first node is taken when the question is answered yes, the second when it is no. All nodes
// below that call mGo follow this order, and swapping the two would reverse the branch.
int CPPosComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("RootNode", mInCompetition(), NODE(competition), NODE(noCompetition), WALK);
}

// ---- Without interference -------------------------------------------------------------------

bool CPPosComputeSituation::mnoCompetitionLogic(CTestMarks&) const { return mNotrumpShape(); }

// Shape is asked before support, so a 4-3-3-3 hand with four spades opposite 1S bids notrump and
// does not raise.
int CPPosComputeSituation::mnoCompetitionCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("noCompetition", mnoCompetitionLogic(marks), NODE(noCompetitionBalanced),
               NODE(noCompetitionUnbalanced), WALK);
}

// Four cards in partner's major go ahead of an own suit, even a longer one; a minor has to wait
// until the own suit has been considered.
int CPPosComputeSituation::mnoCompetitionUnbalancedCall(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    return mGo("noCompetitionUnbalanced", mPMajor() && mLenP() >= 4, NODE(trumpSupport),
               NODE(noCompetitionUnbalanced2), WALK);
}

int CPPosComputeSituation::mnoCompetitionUnbalanced2Call(CTestMarks& marks, bool const& recordPath,
                                                         std::string& path) const
{
    // Partner's suit is excluded, so five diamonds opposite 2D fall through to the raise. With
    // five spades and four clubs opposite 2C, the spades are bid first.
    const bool ownSuit = mS().m_longestLength >= 5 && mS().m_longestSuit != m_partnerStrain;
    return mGo("noCompetitionUnbalanced2", ownSuit, NODE(unbidFiveCardSuit), NODE(noCompetitionUnbalanced3), WALK);
}

bool CPPosComputeSituation::mnoCompetitionUnbalanced3Logic(CTestMarks&) const
{
    return mLenP() >= 4 || (mPMajor() && mLenP() == 3 && !mGammaOn());
}

// A second way into trumpSupport, this time for hands whose four cards in partner's minor were
// passed over earlier.
int CPPosComputeSituation::mnoCompetitionUnbalanced3Call(CTestMarks& marks, bool const& recordPath,
                                                         std::string& path) const
{
    return mGo("noCompetitionUnbalanced3", mnoCompetitionUnbalanced3Logic(marks), NODE(trumpSupport),
               NODE(noCompetitionUnbalanced4), WALK);
}

int CPPosComputeSituation::mtrumpSupportCall(CTestMarks&, bool const&, std::string&) const
{
    // Partner's response raised one level: the auction is still uncontested.
    return mTerminal("trumpSupport", mLegalOr(m_callBack[1] + 16, PASS));
}

int CPPosComputeSituation::munbidFiveCardSuitCall(CTestMarks&, bool const&, std::string&) const
{
    return mTerminal("unbidFiveCardSuit", mCheapOrPass(mS().m_longestSuit));
}

// Only a 4-4-4-1 hand with its singleton in partner's suit gets here: notrump shapes, own
// five-card suits and four-card support have all left the walk before.
int CPPosComputeSituation::mnoCompetitionUnbalanced4Call(CTestMarks&, bool const&, std::string&) const
{
    return mTerminal("noCompetitionUnbalanced4", mCheapOrPass(mS().m_longestSuit));
}

int CPPosComputeSituation::mnoCompetitionBalancedCall(CTestMarks&, bool const&, std::string&) const
{
    // The cheapest notrump up to a threshold set by the card's 1NT range,
    // then 2NT up to 24 HCP and 3NT from 25.
    int threshold = 0;
    // With a 15-17 card the threshold is 20: opposite 1S, 19 HCP bids 1NT, 22 bids 2NT and 25 bids
    // 3NT. A lower limit not listed leaves the threshold at 0, which switches the cheapest-notrump
    // step off.
    switch (mS().m_ourProfile.m_conventionCard.mLower1NTLimit()) {
    case 10:
    case 13: threshold = 18; break;
    case 11:
    case 14: threshold = 19; break;
    case 12:
    case 15:
    case 16: threshold = 20; break;
    default: break;
    }
    const int hcp = mS().m_HCP;
    // 3NT is the starting value and survives when neither test below applies, that is from 25 HCP.
    int call = THREE_NOTRUMPS;
    if (threshold != 0 && hcp <= threshold)
        call = mCheapOrPass(NOTRUMP);
    else if (hcp <= 24)
        call = TWO_NOTRUMPS;
    return mTerminal("noCompetitionBalanced", mLegalOr(call, PASS));
}

// ---- After interference --------------------------------------------------------------------

bool CPPosComputeSituation::mcompetitionLogic(CTestMarks&) const { return mNotrumpShape(); }

int CPPosComputeSituation::mcompetitionCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("competition", mcompetitionLogic(marks), NODE(balancedInCompetition), NODE(unbalancedInCompetition),
               WALK);
}

bool CPPosComputeSituation::mbalancedInCompetitionLogic(CTestMarks&) const
{
    // When the opponents have shown no suit, for instance after a lone double, nothing is rejected
    // and the answer is yes.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mS().m_opponentSuits[suit] && mS().m_stopper[suit] < STOPPER_FULL) return false;
    return true;
}

int CPPosComputeSituation::mbalancedInCompetitionCall(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    return mGo("balancedInCompetition", mbalancedInCompetitionLogic(marks), NODE(balancedWithStopper),
               NODE(balancedInCompetition2), WALK);
}

int CPPosComputeSituation::mbalancedWithStopperCall(CTestMarks&, bool const&, std::string&) const
{
    // Three cards in partner's major take precedence over notrump even though their suits are
    // stopped; a minor never does here.
    const int strain = mLenP() >= 3 && mPMajor() ? int(m_partnerStrain) : int(NOTRUMP);
    return mTerminal("balancedWithStopper", mCheapOrPass(strain));
}

int CPPosComputeSituation::mbalancedInCompetition2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "balancedInCompetition2";
    // A major needs three cards, a minor four, because this hand lacks a stopper and has no
    // notrump bid to fall back on.
    if ((mLenP() >= 3 && mPMajor()) || mLenP() >= 4) return mTerminal(name, mCheapOrPass(m_partnerStrain));
    int unbidFours = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        // The shape test has ruled out a five-card major, so this can only be a minor. mCheap
        // gives 0 when no bid is left, hence the check before its result is used.
        if (mLen(suit) >= 5 && mCheapAtMost(suit, THREE_SPADES)) return mTerminal(name, mCheap(suit));
        if (mLen(suit) == 4 && mS().m_unbid[suit]) ++unbidFours;
    }
    const int rho = m_callBack[0];
    // A double of a low bid with both unbid suits; after the right-hand
    // opponent's own double, where no double is allowed, a pass.
    if (rho != PASS) return mTerminal(name, unbidFours == 2 && rho <= TWO_SPADES ? mDoubleOrPass() : PASS);
    // The right-hand opponent passed, so the interference came from the left. Clubs are bid here
    // whatever their length.
    return mTerminal(name, mCheapOrPass(CLUBS));
}

int CPPosComputeSituation::munbalancedInCompetitionCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "unbalancedInCompetition";
    const eSuit p = m_partnerStrain, longest = mS().m_longestSuit;
    const int longestLength = mS().m_longestLength;
    auto free = [&](int suit) { return !mS().m_opponentSuits[suit]; };
    // The tests run from best fit downwards and the first match ends the walk. Minor support needs
    // five cards at this point; three or four are considered again after the majors.
    if ((mLenP() >= 3 && mPMajor()) || mLenP() >= 5) return mTerminal(name, mCheapOrPass(p));
    for (int major : {SPADES, HEARTS}) {
        // The major must tie for longest, so six diamonds and five spades do not bid spades here.
        // With five of each major, spades win because they are tried first.
        const bool ownMajor = mLen(major) == longestLength && mLen(major) >= 5 && free(major) &&
                              mCheapAtMost(major, major == SPADES ? THREE_SPADES : THREE_HEARTS);
        if (ownMajor) return mTerminal(name, mCheap(major));
    }
    // Support for a major has already returned above, so this is three or four cards in partner's
    // minor, bid only while it stays at or below 3S.
    if (mLenP() >= 3 && mCheapAtMost(p, THREE_SPADES)) return mTerminal(name, mCheap(p));
    if (mLen(DIAMONDS) >= 5 && free(DIAMONDS) && mCheapAtMost(DIAMONDS, THREE_DIAMONDS))
        return mTerminal(name, mCheap(DIAMONDS));
    if (mLen(CLUBS) >= 5 && free(CLUBS) && mCheapAtMost(CLUBS, THREE_CLUBS)) return mTerminal(name, mCheap(CLUBS));
    // No ceiling applies to a six-card suit, which catches those the limits above turned away.
    if (longestLength >= 6) return mTerminal(name, mCheapOrPass(longest));
    if (m_callBack[0] != PASS) return mTerminal(name, mDoubleOrPass());
    // Only the left-hand opponent called: cue-bid his suit (diamonds after his double).
    const int lho = m_callBack[2];
    // Since the walk is on the competition side and the right-hand opponent passed, the left-hand
    // opponent's call cannot be a pass.
    if (lho == DBL) return mTerminal(name, mCheapOrPass(DIAMONDS));
    const eSuit lhoStrain = StrainOf(lho);
    return mTerminal(name, lhoStrain == NO_SUIT ? PASS : mCheapOrPass(lhoStrain));
}

#undef NODE
#undef WALK
