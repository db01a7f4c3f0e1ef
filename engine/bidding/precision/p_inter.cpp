// The PInter charts, the walk of its flowchart and what the responses show.
#include "engine/bidding/precision/p_inter.h"

#include "engine/bidding/precision/precision_common.h"

using namespace resp;

namespace {

// Both constructors pass this one value to their base classes, so the chart that picks a call and
// the chart that explains it keep the same priority.
constexpr int kPriority = 3000;

}  // namespace

// ---- The charts ----------------------------------------------------------------

CPInterComputeChart::CPInterComputeChart()
    : CComputeChart(kPriority, 29000, CPInterInterpChart::m_name,
                    "Responding to a Precision 1C Opening after Interference")
{
}

bool CPInterComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    // Reuses the interpretation chart's test, so a call can be computed here exactly in the
    // auctions where it can also be explained.
    return CPInterInterpSituation(situation).mSuitable(marks);
}

int CPInterComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                  std::string& path) const
{
    mTraceFlowchart(situation);
    return CPInterComputeSituation(situation).mCompute(marks, recordPath, path);
}

CPInterInterpChart::CPInterInterpChart() : CInterpChart(kPriority) {}

bool CPInterInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CPInterInterpSituation(situation).mSuitable(marks);
}

CCallInfo CPInterInterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    return CPInterInterpSituation(situation).mInterpret(call, marks);
}

bool CPInterInterpSituation::mSuitable(CTestMarks&) const
{
    // Everything below relies on the second condition: once a pass on the right is ruled out, the
    // last call is a double or a bid, and the nodes only have to tell those two apart.
    return PartnerOpenedPrecisionClub(m_situation) && !mRhoPassed();
}

// ---- Decision nodes ------------------------------------------------------------

int CPInterComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    // mGo takes the first node when the condition holds and the second when it does not, and the
    // path gains a y or an n. With 6 HCP over a double the walk answers n here, y at
    // notGameForcing and y at fiveToEight, which gives "nyy".
    return mGo(name, mS().m_HCP >= 9, &CPInterComputeSituation::mgameForcingCall,
               &CPInterComputeSituation::mnotGameForcingCall, marks, recordPath, path);
}

int CPInterComputeSituation::mnotGameForcingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "notGameForcing";
    // The root has already sent 9 HCP and more elsewhere, so this test separates 5 to 8 from 0 to
    // 4.
    return mGo(name, mS().m_HCP >= 5, &CPInterComputeSituation::mfiveToEightCall, &CPInterComputeSituation::mPassCall,
               marks, recordPath, path);
}

int CPInterComputeSituation::mfiveToEightCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "fiveToEight";
    return mGo(name, m_view.mRhoDoubled(), &CPInterComputeSituation::mfiveToEightWithRHODoubleCall,
               &CPInterComputeSituation::mfiveToEightWithoutRHODoubleCall, marks, recordPath, path);
}

int CPInterComputeSituation::mgameForcingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "gameForcing";
    // With 13 cards these two limits admit just 4-3-3-3 and 4-4-3-2. A 5-3-3-2 hand counts as
    // unbalanced here and goes on to look for a suit bid.
    const bool balanced = mS().m_shortestLength >= 2 && mS().m_longestLength <= 4;
    return mGo(name, balanced, &CPInterComputeSituation::mgameForcingBalancedCall,
               &CPInterComputeSituation::mgameForcingUnbalancedCall, marks, recordPath, path);
}

// ---- Terminal nodes ------------------------------------------------------------

int CPInterComputeSituation::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Pass";
    return mTerminal(name, PASS);
}

int CPInterComputeSituation::mfiveToEightWithRHODoubleCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "fiveToEightWithRHODouble";
    // The split at three clubs has to match mDoInterp, which reads 1D as at most two clubs and
    // Redouble as at least three.
    return mTerminal(name, mS().m_length[CLUBS] < 3 ? ONE_DIAMOND : REDOUBLE);
}

// Over a bid: Double shows the values; with 8 HCP and a long suit other than
// the opponent's, the suit (the highest of equal long suits).
int CPInterComputeSituation::mfiveToEightWithoutRHODoubleCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "fiveToEightWithoutRHODouble";
    CBiddingSituation const& s = mS();
    // The node is reached with 5 to 8 HCP, so passing this line means exactly 8 HCP and a suit of
    // five cards or more.
    if (s.m_longestLength <= 4 || s.m_HCP <= 7) return mTerminal(name, DBL);
    const eSuit theirs = m_view.mRhoStrain();
    // A cheapest bid of 0 means that the suit can no longer be bid. With 8 HCP and six spades over
    // 1H this gives 1S; with six hearts over 1H the suit is theirs, the loop finds nothing and the
    // hand doubles.
    for (int suit = SPADES; suit >= CLUBS; --suit)
        if (suit != theirs && s.m_length[suit] == s.m_longestLength && mCheapest(suit) != 0)
            return mTerminal(name, mCheapest(suit));
    return mTerminal(name, DBL);
}

// Notrump with the opponent's suit stopped, else a cue bid, or Double when
// notrump or the cue bid would go past game.
int CPInterComputeSituation::mgameForcingBalancedCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "gameForcingBalanced";
    const int notrump = mCheapest(NOTRUMP);
    const int rho = m_view.m_callBack[0];
    const eSuit theirs = m_view.mRhoStrain();
    // Over 3NT the cheapest notrump would be 4NT, so the hand doubles. Later returns of notrump
    // depend on this check having come first.
    if (notrump == 0 || notrump > THREE_NOTRUMPS) return mTerminal(name, DBL);
    // After a double or a notrump bid there is no suit to stop. Returning here leaves theirs as a
    // real suit for the stopper lookup that follows.
    if (m_view.mRhoDoubled() || theirs == NOTRUMP) return mTerminal(name, notrump);
    if (mS().m_stopper[theirs] >= STOPPER_FULL) return mTerminal(name, notrump);
    // A suit bid above 2NT is at the three level, so the cue bid would be at the four level.
    // Without a stopper, 1S is cue-bid with 2S but 3S is doubled.
    if (rho > TWO_NOTRUMPS) return mTerminal(name, DBL);
    return mTerminal(name, mCheapest(theirs));
}

// A five-card suit the opponents have not shown, cheap enough; else Double
// of notrump or with length in their suit; else notrump or the long suit.
int CPInterComputeSituation::mgameForcingUnbalancedCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "gameForcingUnbalanced";
    CBiddingSituation const& s = mS();
    for (int suit = SPADES; suit >= CLUBS; --suit) {
        const int bid = mCheapest(suit);
        if (bid == 0 || bid > THREE_NOTRUMPS || s.m_length[suit] < 5 || s.m_opponentSuits[suit]) continue;
        // Only a longest suit qualifies, and since the loop runs down from spades, the higher of
        // two equal suits wins.
        if (s.m_length[suit] != s.m_longestLength) continue;
        // 1D can be the cheapest diamond bid only over a double, where it already means 5 to 8
        // HCP. A game-forcing hand with diamonds therefore jumps to 2D.
        return mTerminal(name, bid == ONE_DIAMOND ? TWO_DIAMONDS : bid);
    }
    const eSuit theirs = m_view.mRhoStrain();
    if (theirs == NOTRUMP) return mTerminal(name, DBL);
    // IsSuit guards the length lookup when the opponent's last call named no suit.
    if (CResponseInterpView::IsSuit(theirs) && s.m_length[theirs] >= 4) return mTerminal(name, DBL);
    if (s.m_longestLength <= 5) return mTerminal(name, mLegalOr(mCheapest(NOTRUMP), PASS));
    // A long suit that was too dear for the loop gets its chance here: six spades over 4H bid 4S.
    // Over 7S a hand with six hearts has no bid left and passes.
    return mTerminal(name, mLegalOr(mCheapest(s.m_longestSuit), PASS));
}

// ---- Explanations ----------------------------------------------------------------

CCallInfo CPInterInterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    CCallInfo info;
    info.m_call = call;
    info.m_alert = true;
    const eSuit theirs = mRhoStrain();
    const eSuit strain = StrainOf(call);
    CMeaning b;
    // The 5-8 HCP calls.
    auto values = [&b] {
        Between(b.m_HCP, 4, 8);
        Between(b.m_TP, 5, 9);
    };
    auto gameForce = [&b, &info] {
        // The floor is 8 rather than the 9 of the root node, which also takes in the 8 HCP hands
        // that bid a long suit over a bid.
        AtLeast(b.m_HCP, 8);
        AtLeast(b.m_TP, 9);
        info.m_gameForcing = true;
    };
    if (call == PASS) {
        AtMost(b.m_HCP, 4);
        AtMost(b.m_TP, 4);
    } else if (call == ONE_DIAMOND && mRhoDoubled()) {
        values();
        AtMost(b.m_length[CLUBS], 2);
    } else if (call == REDOUBLE && mRhoDoubled()) {
        values();
        AtLeast(b.m_length[CLUBS], 3);
    } else if (call == DBL) {
        // No suit length is set, because the walk doubles with hands of very different shapes.
        values();
    } else if (strain == NOTRUMP || (IsSuit(strain) && strain == theirs)) {
        // This branch must stand before the general suit branch, or a cue bid would promise five
        // cards in the opponent's suit. Both calls show 2 to 4 cards in each suit, but only
        // notrump is marked as a strain shown.
        for (int suit = CLUBS; suit <= SPADES; ++suit) Between(b.m_length[suit], 2, 4);
        gameForce();
        if (strain == NOTRUMP) Shows(b, NOTRUMP);
    } else if (IsSuit(strain)) {
        Shows(b, strain);
        AtLeast(b.m_length[strain], 5);
        gameForce();
    } else {
        // The meaning is not merged in for a call outside the branches above, so the caller gets
        // just the call and the alert.
        return info;
    }
    info |= b;
    return info;
}
