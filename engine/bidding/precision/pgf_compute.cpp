// The PGF decision nodes.
#include "engine/bidding/precision/p_cuebid.h"
#include "engine/bidding/precision/pgf.h"

using tSelf = CPGFComputeSituation;

// Chooses the next call in a game-forcing auction by walking a tree of yes/no questions. The
// set-up in mInterpIntro must run first, because the nodes are const and cannot prepare anything
// themselves. The routing methods pass mGo a test and two successors, the first taken on yes and
// the second on no. The questions run from unbid five-card suits through major fits, four-card and
// six-card suits to minor fits, so a node deep on the no side can rely on the earlier tests having
// failed. Leaves name one call through mTerminal, except the two strong ones, which hand over to
// CPCuebidComputeSituation.
int CPGFComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    mInterpIntro(marks);
    return mRootNodeCall(marks, recordPath, path);
}

// A singleton or void counts 2 and a doubleton 1, but a doubleton is free where partner has shown
// four cards. With 5-4-2-2 and no such help the result is 2, too much for the notrump bid in
// msupportInMinorCall.
int CPGFComputeSituation::mShortness() const
{
    int count = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (mLen(suit) <= 1)
            count += 2;
        else if (mLen(suit) == 2 && mPartnerShown(suit) < 4)
            count += 1;
    }
    return count;
}

bool CPGFComputeSituation::mOpponentsSuitHeld(bool const& stopper) const
{
    // With no suit of theirs there is nothing to hold, and the early return keeps NO_SUIT from
    // serving as an index below.
    if (m_opponentsStrain == NO_SUIT) return true;
    const int holding = mS().m_holding[m_opponentsStrain];
    // The strict form asks for a full stopper; the loose one takes either of two honour bits,
    // whatever the length. In the tests K84 passes the loose form and QJ4 does not.
    return stopper ? mStopper(m_opponentsStrain) : (holding & (4096 | 2048)) != 0;
}

// ---- Routing ---------------------------------------------------------------

bool CPGFComputeSituation::mRootNodeLogic(CTestMarks&) const
{
    // The suit must be biddable by 3S, so that showing it leaves room below game; a combined
    // minimum of 30 HCP lifts that cap.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mUnbidFiveCard(suit) && (mCheapUpTo(suit, THREE_SPADES) || mS().m_combinedHCP.m_min >= 30)) return true;
    return false;
}

int CPGFComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    return mGo(name, mRootNodeLogic(marks), &tSelf::munbidFiveCardCall, &tSelf::mnoUnbidFiveCardCall, marks,
               recordPath, path);
}

bool CPGFComputeSituation::mnoUnbidFiveCardLogic(CTestMarks&) const
{
    // Counts only length both hands have shown, so a fit known to this hand alone falls through to
    // mnoMajorFitFoundLogic.
    return mShownFit(HEARTS) >= 8 || mShownFit(SPADES) >= 8;
}

int CPGFComputeSituation::mnoUnbidFiveCardCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "noUnbidFiveCard";
    return mGo(name, mnoUnbidFiveCardLogic(marks), &tSelf::mfoundMajorFitCall, &tSelf::mnoMajorFitFoundCall, marks,
               recordPath, path);
}

int CPGFComputeSituation::mfoundMajorFitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "foundMajorFit";
    // Either test is enough. A hand that has shown 8 HCP needs 11 to count as strong, unless the
    // combined minimum already reaches 30 total points.
    const bool strong = mS().m_HCP >= mS().m_ownHCP.m_min + 3 || mS().m_combinedTP.m_min >= 30;
    return mGo(name, strong, &tSelf::mstrongWithMajorCall, &tSelf::mweakWithMajorCall, marks, recordPath, path);
}

bool CPGFComputeSituation::mnoMajorFitFoundLogic(CTestMarks&) const
{
    // Uses the cards really held, unlike the shown fit tested before. Partner must have shown
    // four, so a long suit of one's own opposite fewer cards does not count as support.
    return (mPartnerShown(HEARTS) >= 4 && mFit(HEARTS) >= 8) || (mPartnerShown(SPADES) >= 4 && mFit(SPADES) >= 8);
}

int CPGFComputeSituation::mnoMajorFitFoundCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "noMajorFitFound";
    return mGo(name, mnoMajorFitFoundLogic(marks), &tSelf::mestablishMajorFitCall, &tSelf::mnoMajorFitCall, marks,
               recordPath, path);
}

bool CPGFComputeSituation::mnoMajorFitLogic(CTestMarks&) const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const sRange partner = mS().m_partnerLength[suit];
        // Where partner is known to hold exactly three, a four-card suit makes only seven
        // together, so that suit is no reason to answer yes.
        if (mUnbidFourCard(suit) && !(partner.m_min == 3 && partner.m_max == 3)) return true;
    }
    return false;
}

int CPGFComputeSituation::mnoMajorFitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "noMajorFit";
    return mGo(name, mnoMajorFitLogic(marks), &tSelf::munbidFourCardSuitCall, &tSelf::mnoUnbidFourCardSuitCall,
               marks, recordPath, path);
}

bool CPGFComputeSituation::mnoUnbidFourCardSuitLogic(CTestMarks&) const
{
    const int longest = mS().m_longestSuit;
    int partnerSuits[2] = {NO_SUIT, NO_SUIT};
    int found = 0;
    // Stops at two suits, which keeps partnerSuits within its bounds.
    for (int suit = CLUBS; suit <= SPADES && found < 2; ++suit)
        if (mPartnerShown(suit) >= 4) partnerSuits[found++] = suit;
    // The exception for a six-card minor already shown as five: it applies when rebidding the suit
    // would go past 2NT or is impossible, and the hand has at most 21 total points.
    if (found == 2 && mOwnShown(longest) >= 5 && mLen(longest) == 6 && (longest == CLUBS || longest == DIAMONDS) &&
        (mCheap(longest) == 0 || mCheap(longest) > TWO_NOTRUMPS) && mS().m_TP <= 21) {
        // Only suits outside partner's two and the own minor need a stopper. With partner showing
        // both majors and six clubs here, that leaves diamonds alone.
        bool stopped = true;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != partnerSuits[0] && suit != partnerSuits[1] && suit != longest && !mStopper(suit))
                stopped = false;
        // Both of partner's suits and the own minor: notrump is the game.
        if (stopped) return false;
    }
    // The sixth card is news only while at most five have been shown.
    return mLen(longest) >= 6 && mOwnShown(longest) <= 5 && mCheapUpTo(longest, THREE_SPADES);
}

int CPGFComputeSituation::mnoUnbidFourCardSuitCall(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "noUnbidFourCardSuit";
    return mGo(name, mnoUnbidFourCardSuitLogic(marks), &tSelf::msixCardSuitCall, &tSelf::mnoSixCardSuitCall, marks,
               recordPath, path);
}

bool CPGFComputeSituation::mnoSixCardSuitLogic(CTestMarks&) const
{
    // Only the minors are left to ask about, since a shown major fit has already branched off in
    // mnoUnbidFiveCardLogic.
    return mShownFit(CLUBS) >= 8 || mShownFit(DIAMONDS) >= 8;
}

int CPGFComputeSituation::mnoSixCardSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "noSixCardSuit";
    return mGo(name, mnoSixCardSuitLogic(marks), &tSelf::mfoundMinorFitCall, &tSelf::mnoMinorFitFoundCall, marks,
               recordPath, path);
}

bool CPGFComputeSituation::mfoundMinorFitLogic(CTestMarks&) const
{
    // Yes means distributional. Once 3NT is out of reach, or with a void, the shape and stopper
    // checks below no longer matter.
    if (!mCheapUpTo(NOTRUMP, THREE_NOTRUMPS) || mS().m_shortestLength == 0) return true;
    int count = 0;
    // Unlike mShortness, a singleton weighs no more than an unsupported doubleton here; voids have
    // already returned.
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (mLen(suit) == 1)
            ++count;
        else if (mLen(suit) == 2 && mPartnerShown(suit) < 4)
            ++count;
    }
    // The opponents' first action; a double or redouble names no suit.
    eSuit theirs = NO_SUIT;
    // The player to act would make call number m_numCalls, so the opponents' calls have the other
    // parity. After six calls the loop visits indices 1, 3 and 5.
    for (int i = (mS().m_numCalls + 1) % 2; i < mS().m_numCalls; i += 2) {
        const int call = mS().m_auction[i];
        if (call == PASS) continue;
        theirs = StrainOf(call);
        break;
    }
    // Their suit needs both a stopper and three cards. Balanced then allows one short suit at
    // most: Q8 beside a singleton makes two and goes the distributional way.
    const bool held = !IsSuit(theirs) || (mStopper(theirs) && mLen(theirs) >= 3);
    return !(count <= 1 && held);
}

int CPGFComputeSituation::mfoundMinorFitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "foundMinorFit";
    return mGo(name, mfoundMinorFitLogic(marks), &tSelf::mdistributionalCall, &tSelf::mbalancedCall, marks,
               recordPath, path);
}

int CPGFComputeSituation::mdistributionalCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "distributional";
    // Yes leads to the weak leaf here, the reverse of mfoundMajorFitCall, and the margin is 2 HCP
    // rather than 3. After 8 shown, 9 is weak and 10 is strong.
    return mGo(name, mS().m_HCP < mS().m_ownHCP.m_min + 2, &tSelf::mweakDistributionalCall,
               &tSelf::mstrongDistributionalCall, marks, recordPath, path);
}

bool CPGFComputeSituation::mnoMinorFitFoundLogic(CTestMarks&) const
{
    return mFit(CLUBS) >= 8 || mFit(DIAMONDS) >= 8;
}

int CPGFComputeSituation::mnoMinorFitFoundCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "noMinorFitFound";
    return mGo(name, mnoMinorFitFoundLogic(marks), &tSelf::msupportInMinorCall, &tSelf::mnoMinorSupportCall, marks,
               recordPath, path);
}

// ---- Calls -----------------------------------------------------------------

int CPGFComputeSituation::munbidFiveCardCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "unbidFiveCard";
    // Runs from spades down, so of two unbid five-card suits the higher is shown first.
    for (int suit = SPADES; suit >= CLUBS; --suit)
        if (mUnbidFiveCard(suit) && mCheap(suit) != 0) return mTerminal(name, mCheap(suit));
    return mTerminal(name, PASS);
}

int CPGFComputeSituation::mweakWithMajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "weakWithMajor";
    // Equal fits go to spades.
    return mTerminal(name, mGame(mFit(SPADES) >= mFit(HEARTS) ? FOUR_SPADES : FOUR_HEARTS));
}

int CPGFComputeSituation::mstrongWithMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "strongWithMajor";
    return mHandOver<CPCuebidComputeSituation>(name, marks, recordPath, path);
}

int CPGFComputeSituation::mestablishMajorFitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "establishMajorFit";
    // Spades win when both majors fit. If they fall short of eight, the node above guarantees that
    // hearts do not.
    const int bid = mCheap(mFit(SPADES) < 8 ? HEARTS : SPADES);
    return mTerminal(name, bid != 0 ? bid : PASS);
}

int CPGFComputeSituation::munbidFourCardSuitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "unbidFourCardSuit";
    int shownSuits = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mOwnShown(suit) >= 4 || mPartnerShown(suit) >= 4) ++shownSuits;
    const int notrump = mCheap(NOTRUMP) != 0 ? mCheap(NOTRUMP) : PASS;
    // Three suits shown between the hands leave only the fourth as unbid, and notrump is preferred
    // to naming it.
    if (shownSuits == 3) return mTerminal(name, notrump);
    int candidate = NO_SUIT;
    // Starts at the strain of the lowest open bid to find the cheapest suit, and the next loop
    // wraps round to clubs. When 2S is the lowest bid, four spades are shown at 2S before four
    // clubs at 3C.
    for (int suit = m_bidding.m_lowestBid % 16; candidate == NO_SUIT && suit <= SPADES; ++suit)
        if (mUnbidFourCard(suit)) candidate = suit;
    for (int suit = CLUBS; candidate == NO_SUIT && suit <= SPADES; ++suit)
        if (mUnbidFourCard(suit)) candidate = suit;
    if (candidate == NO_SUIT) return mTerminal(name, PASS);
    // A stopped four-card holding in the opponents' suit is better used in notrump than bid as a
    // suit of one's own.
    if (mS().m_opponentSuits[candidate] && mStopper(candidate)) return mTerminal(name, notrump);
    return mTerminal(name, mCheap(candidate));
}

int CPGFComputeSituation::msixCardSuitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "sixCardSuit";
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mLen(suit) >= 6 && mOwnShown(suit) <= 5 && mCheap(suit) != 0) return mTerminal(name, mCheap(suit));
    const int bid = mCheap(mS().m_longestSuit);
    return mTerminal(name, bid != 0 ? bid : PASS);
}

int CPGFComputeSituation::mweakDistributionalCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "weakDistributional";
    return mTerminal(name, mGame(mFit(DIAMONDS) >= mFit(CLUBS) ? FIVE_DIAMONDS : FIVE_CLUBS));
}

int CPGFComputeSituation::mstrongDistributionalCall(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const
{
    static const std::string name = "strongDistributional";
    return mHandOver<CPCuebidComputeSituation>(name, marks, recordPath, path);
}

int CPGFComputeSituation::mbalancedCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "balanced";
    // Their suit itself is bid when it lacks a top honour, even though the stopper test on the way
    // here may have passed. Over a 1S overcall QJ4 gives 3S and K84 gives 3NT.
    const int strain = mOpponentsSuitHeld(false) ? NOTRUMP : m_opponentsStrain;
    return mTerminal(name, mCheap(strain) != 0 ? mCheap(strain) : PASS);
}

int CPGFComputeSituation::msupportInMinorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "supportInMinor";
    const int minor = mFit(DIAMONDS) >= mFit(CLUBS) ? DIAMONDS : CLUBS;
    const int fit = mFit(minor);
    // Ten cards or more together skip all the notrump choices and go straight to the minor.
    if (fit <= 9) {
        // The node above ensures a fit of at least eight, so this means exactly eight with no more
        // than one unsupported doubleton.
        if (mShortness() <= 1 && fit < 9 && mCheap(NOTRUMP) != 0) return mTerminal(name, mCheap(NOTRUMP));
        if (mCheap(minor) == 0 || mCheap(minor) > THREE_SPADES) {
            // Adding the suit index to 5C gives 5D for diamonds. Returning here also ensures that
            // 3NT is still open on the next line.
            if (mS().m_lowestBid > THREE_NOTRUMPS) return mTerminal(name, mGame(FIVE_CLUBS + minor));
            if (mOpponentsSuitHeld(true)) return mTerminal(name, THREE_NOTRUMPS);
            // After an action on the right a pass does not end the auction, since partner still
            // has a turn.
            if (!mRhoPassed()) return mTerminal(name, PASS);
        }
    }
    return mTerminal(name, mCheap(minor) != 0 ? mCheap(minor) : PASS);
}

int CPGFComputeSituation::mnoMinorSupportCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "noMinorSupport";
    // Takes the full stopper, not the single honour that satisfies mbalancedCall, because there is
    // no fit to fall back on.
    if (mOpponentsSuitHeld(true) && mCheap(NOTRUMP) != 0) return mTerminal(name, mCheap(NOTRUMP));
    if (!mRhoPassed()) return mTerminal(name, PASS);
    const int bid = mCheap(mS().m_longestSuit);
    return mTerminal(name, bid != 0 ? bid : PASS);
}
