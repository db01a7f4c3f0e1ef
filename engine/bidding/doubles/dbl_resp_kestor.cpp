// The Kestor answers to partner's direct double of a one-suited opening:
// after the right-hand opponent's pass, over one-level and higher openings,
// and after his call over the double.
#include <algorithm>

#include "engine/bidding/doubles/dbl_resp.h"
#include "engine/bidding/doubles/doubles_common.h"

namespace {

// Picks one call by walking a decision graph: a GO entry tests the hand or the auction and hands
// control to the first named node if the test holds, otherwise to the second, while a LEAF ends
// the walk by returning a call through mTerminal. Tests run roughly from strong hands to weak
// ones, so a node relies on what earlier nodes ruled out, and reordering them changes what later
// ones may assume. Calls are compared as integers that grow by 16 per level and keep the strain in
// the remainder modulo 16. The one-level and three-level branches share the leaves for the cue bid
// and the major game.
bool IsMajor(int suit) { return suit == HEARTS || suit == SPADES; }
bool IsMinor(int suit) { return suit == CLUBS || suit == DIAMONDS; }
int Bid(int level, int strain) { return BID(level, static_cast<eSuit>(strain)); }

}  // namespace

#define WALK marks, recordPath, path
// Pasting a prefix and suffix around the node name lets names such as 3NT or 1XDbl1, which are not
// identifiers by themselves, become valid ones: 3NT gives m3NTCall.
#define NODE(n) &CDblRespComputeSituation::m##n##Call
#define GO(...) DOUBLES_GO(CDblRespComputeSituation, __VA_ARGS__)
#define LEAF(name) DOUBLES_LEAF(CDblRespComputeSituation, name)

// ---- After a one-level opening --------------------------------------------------------

bool CDblRespComputeSituation::mKestor3SuitedImmediateCheckPenaltyPassLogic(CTestMarks& marks) const
{
    return m1XDblPass1Logic(marks);
}

namespace {

// The pre-empt test of a weak hand.
bool Preempt(CBiddingSituation const& s, int opening, int openingSuit)
{
    // Length alone is enough here; the later tests deal with six-card suits, which also need rank
    // or shape.
    if (s.m_longestLength >= 7) return true;
    if (s.m_longestLength == 6 && s.m_longestSuit > openingSuit) return true;
    // Six hearts do not outrank a spade opening, so the previous test misses them. They qualify
    // only with a singleton or void somewhere, or with exactly two cards in the opened suit.
    return s.m_length[HEARTS] >= 6 && opening > ONE_HEART &&
           (s.m_shortestLength <= 1 || s.m_length[openingSuit] == 2);
}

}  // namespace

GO(Kestor3SuitedImmediateCheckPenaltyPass, mKestor3SuitedImmediateCheckPenaltyPassLogic(marks), Pass,
   Kestor3SuitedImmediate2)
GO(Kestor3SuitedImmediate2,
   m_view.mOpening() < ONE_NOTRUMP ||
       (m_view.mOpening() == TWO_CLUBS && m_view.mTheirCardIs(BIDDING_SYSTEM, PRECISION)),
   Kestor1X3SuitedImmediate, Kestor3SuitedImmediate3)
GO(Kestor1X3SuitedImmediate, mTP() >= 13 && (mOtherMajorWith(4) || mOtherMinorWith(5) || mHCP() >= 13),
   Kestor1X3SuitedGF, Kestor1X3SuitedImmediate2)
GO(Kestor1X3SuitedGF, mTP() >= 17, KestorCueBid, Kestor1X3SuitedGF2)
GO(Kestor1X3SuitedGF2,
   ([this] {
       // The parentheses around the whole lambda keep the comma in this brace list from splitting
       // the macro argument. Length is not enough: a five-card major also needs two honours or 3
       // points in the suit, or the walk goes on towards 3NT or the cue bid.
       for (int suit : {HEARTS, SPADES})
           if (suit != mOpeningSuit() && mLen(suit) >= 5 &&
               (mS().m_suitHonors[suit] >= 2 || mS().m_suitHCP[suit] >= 3))
               return true;
       return false;
   }()),
   KestorBid4MajorOverOpening, Kestor1X3SuitedGF3)
GO(Kestor1X3SuitedGF3, mHCP() >= 12 && !mOtherMajorWith(4) && mStopperChain(), 3NT, KestorCueBid)
GO(Kestor1X3SuitedImmediate2, mTP() >= 10 && (mOtherMajorWith(4) || mOtherMinorWith(5) || mHCP() >= 10),
   Kestor1X3SuitedInvitational, Kestor1X3suitedWeak)
GO(Kestor1X3SuitedInvitational, mOtherMajorWith(4), Kestor1XJumpMajor, Kestor1X3SuitedInvitational2)
GO(Kestor1X3SuitedInvitational2, mHCP() >= 10 && mStopperChain(), 2NT, Kestor1X3SuitedInvitational3)
GO(Kestor1X3SuitedInvitational3, mOtherMinorWith(5), Kestor1XMinorJump, Kestor1X3SuitedInvitationalDesperate)
GO(Kestor1X3SuitedInvitationalDesperate, mS().m_longestLength <= 4 && mTP() <= 11, Kestor1X3suitedWeak,
   Kestor1X3SuitedInvitationalDesperate2)
GO(Kestor1X3suitedWeak, Preempt(mS(), m_view.mOpening(), mOpeningSuit()), Kestor1XPreemptiveJump,
   Kestor1X3SuitedWeak2)
GO(Kestor1X3SuitedWeak2,
   ([this] {
       // Decides between 1NT and the weak suit bids. The first return rejects hands that have a
       // suit to show, too few points or no full stopper.
       const int open = mOpeningSuit();
       if (mHCP() < 6 || mStopper(open) < STOPPER_FULL || mOtherMinorWith(5) || mOtherMajorWith(4)) return false;
       const int honours = mS().m_suitHonors[open];
       // Five cards in the opened suit, or four with two honours, accept notrump even with a
       // singleton elsewhere, because this return comes before the shortness test.
       if (mLen(open) >= 5 || (mLen(open) >= 4 && honours >= 2)) return true;
       if (mS().m_shortestLength <= 1) return false;
       // Only hands without a singleton or void get here. A minor opening needs nothing more,
       // while a major opening needs extra length or strength in that suit.
       return IsMinor(open) || honours >= 2 || mLen(open) >= 4 || (mS().m_holding[open] & 4096) != 0;
   }()),
   1NT, WeakHand)

LEAF(KestorCueBid) { return mTerminal("KestorCueBid", m_view.mOpening() + 16); }

// Only the choice of suit is made here; the nodes leading here have already decided on game. It
// serves both one-level and three-level openings, so the cue bid is computed from the opening
// rather than fixed.
LEAF(KestorBid4MajorOverOpening)
{
    static const std::string name = "KestorBid4MajorOverOpening";
    const int open = mOpeningSuit();
    // Both majors after a minor opening: the cue bid asks for the better one.
    if (IsMinor(open) && mLen(HEARTS) >= 5 && mLen(SPADES) >= 5) return mTerminal(name, m_view.mOpening() + 16);
    if (open == HEARTS) return mTerminal(name, FOUR_SPADES);
    if (open == SPADES) return mTerminal(name, FOUR_HEARTS);
    // Only a minor opening reaches this line. Length decides first, and since 5-5 has already gone
    // to the cue bid, equal lengths here are shorter holdings such as 4-4, settled by points in
    // the suit, with hearts winning an exact tie.
    if (mLen(SPADES) != mLen(HEARTS)) return mTerminal(name, mLen(SPADES) > mLen(HEARTS) ? FOUR_SPADES : FOUR_HEARTS);
    return mTerminal(name, mS().m_suitHCP[SPADES] > mS().m_suitHCP[HEARTS] ? FOUR_SPADES : FOUR_HEARTS);
}

// A major opening leaves one candidate. Otherwise the longer major wins, then the one with more
// points: with 4-4, 3 points in spades and 4 in hearts, the jump is in hearts.
LEAF(Kestor1XJumpMajor)
{
    const int open = mOpeningSuit();
    int major;
    if (IsMajor(open))
        major = open == HEARTS ? SPADES : HEARTS;
    else if (mLen(SPADES) != mLen(HEARTS))
        major = mLen(SPADES) > mLen(HEARTS) ? SPADES : HEARTS;
    else
        major = mS().m_suitHCP[SPADES] > mS().m_suitHCP[HEARTS] ? SPADES : HEARTS;
    return mTerminal("Kestor1XJumpMajor", mJump(major));
}

// Reached only after the tests for a four-card major and for a notrump invitation have failed, so
// a minor never hides either of them. Equal length and equal points give clubs.
LEAF(Kestor1XMinorJump)
{
    const int open = mOpeningSuit();
    int minor;
    if (IsMinor(open))
        minor = open == CLUBS ? DIAMONDS : CLUBS;
    else if (mLen(DIAMONDS) != mLen(CLUBS))
        minor = mLen(DIAMONDS) > mLen(CLUBS) ? DIAMONDS : CLUBS;
    else
        minor = mS().m_suitHCP[DIAMONDS] > mS().m_suitHCP[CLUBS] ? DIAMONDS : CLUBS;
    return mTerminal("Kestor1XMinorJump", mJump(minor));
}

LEAF(Kestor1XPreemptiveJump)
{
    static const std::string name = "Kestor1XPreemptiveJump";
    const eSuit longest = mS().m_longestSuit;
    // With seven cards the jump goes straight to game, which is level five for a minor and level
    // four for a major.
    if (mS().m_longestLength >= 7) return mTerminal(name, Bid(IsMinor(longest) ? 5 : 4, longest));
    if (mLen(HEARTS) >= 6 &&
        (mS().m_shortestLength <= 1 || (m_view.mOpening() > ONE_HEART && mLen(SPADES) == 2)))
        return mTerminal(name, FOUR_HEARTS);
    // Adding 32 raises the cheapest bid by two levels: over a one-diamond opening, six spades make
    // the cheapest bid 1S and the result 3S.
    return mTerminal(name, mCheapestIn(longest) + 32);
}

// Takes hands with invitational points but no unopened four-card major, no five-card other minor
// and no stopper good enough for the earlier 2NT. They hold a five-card suit or at least 12 total
// points, so the weak branch has not taken them.
LEAF(Kestor1X3SuitedInvitationalDesperate2)
{
    static const std::string name = "Kestor1X3SuitedInvitationalDesperate2";
    const int open = mOpeningSuit();
    // Passing leaves partner's double in, so it is kept for real length in the opened suit.
    if (mLen(open) >= 5) return mTerminal(name, PASS);
    if (mLen(open) == 4 && mStopper(open) >= STOPPER_HALF) return mTerminal(name, TWO_NOTRUMPS);
    // Clubs are tried first, so 4-4 in the minors gives clubs. After a diamond opening, a hand
    // with four diamonds, three clubs, three hearts and three spades finds nothing here and ends
    // in 2NT.
    for (int minor : {CLUBS, DIAMONDS})
        if (minor != open && mLen(minor) >= 4) return mTerminal(name, mJump(minor));
    return mTerminal(name, TWO_NOTRUMPS);
}

// ---- After higher openings --------------------------------------------------------------

namespace {

bool Between(int call, int low, int high) { return call >= low && call <= high; }

}  // namespace

// Both ranges stop at spades, so openings of 1NT, 2NT, 3NT and above fall through both tests to
// 1XDbl1.
GO(Kestor3SuitedImmediate3, Between(m_view.mOpening(), TWO_CLUBS, TWO_SPADES), Kestor2X3SuitedImmediate,
   Kestor3SuitedImmediate4)
GO(Kestor3SuitedImmediate4, Between(m_view.mOpening(), THREE_CLUBS, THREE_SPADES), Kestor3X3SuitedImmediate,
   1XDbl1)
GO(Kestor2X3SuitedImmediate, m_view.mKestorWeakTwoLebensohl(), LebenFlowchart, 1XDbl1)
GO(Kestor3X3SuitedImmediate, mHCP() >= 10 || (mTP() >= 10 && (mOtherMinorWith(5) || mOtherMajorWith(4))),
   Kestor3XSuitedImmediateGF, Kestor3XSuitedImmediate2)
GO(Kestor3XSuitedImmediateGF, mTP() >= 17, KestorCueBid, Kestor3XSuitedImmediateGF2)
GO(Kestor3XSuitedImmediateGF2,
   ([this] {
       // The order sets the priority: a five-card major always goes to game. A four-card major
       // does so only if the hand has neither a double stopper without shortness nor a six-card
       // suit; those hands look at 3NT first.
       if (mOtherMajorWith(5)) return true;
       if ((mStopper(mOpeningSuit()) == STOPPER_DOUBLE && mS().m_shortestLength >= 2) || mS().m_longestLength >= 6)
           return false;
       return mOtherMajorWith(4);
   }()),
   KestorBid4MajorOverOpening, Kestor3XSuitedImmediateGF3)
GO(Kestor3XSuitedImmediateGF3, mStopperChain(), 3NT, Kestor3XSuitedImmediateGF4)
GO(Kestor3XSuitedImmediateGF4, mOtherMinorWith(5), KestorBidFiveMinorOverOpening, KestorCueBid)
GO(Kestor3XSuitedImmediate2,
   ([this] {
       const int open = mOpeningSuit(), stopper = mStopper(open);
       // The stronger hands have already left, so this is a 3NT on 8 or 9 points. A five-card
       // major is sent on to the suit-game test instead.
       if (mHCP() < 8 || mOtherMajorWith(5)) return false;
       return stopper == STOPPER_DOUBLE ||
              (stopper == STOPPER_FULL && (mLen(open) >= 4 || mS().m_holding[open] >= 2048));
   }()),
   3NT, Kestor3XSuitedImmediate3)
GO(Kestor3XSuitedImmediate3,
   mOtherMinorWith(7) || mOtherMajorWith(7) || (mOtherMinorWith(6) && mHCP() >= 8) || mOtherMajorWith(6) ||
       (mOtherMajorWith(5) && mHCP() >= 8),
   KestorBidGame, WeakHand)
GO(KestorBidGame,
   ([this] {
       // Scanning down from spades makes the first qualifying suit decide, so majors come before
       // minors: six spades and seven clubs return true at spades and lead to the major game. The
       // length and point limits mirror those of the node before, and must change together with
       // them.
       for (int suit = SPADES; suit >= CLUBS; --suit) {
           if (suit == mOpeningSuit()) continue;
           if (mLen(suit) >= 7) return IsMajor(suit);
           if (IsMinor(suit) && mLen(suit) >= 6 && mHCP() >= 8) return false;
           if (IsMajor(suit) && (mLen(suit) >= 6 || (mLen(suit) >= 5 && mHCP() >= 8))) return true;
       }
       return true;
   }()),
   KestorBid4MajorOverOpening, KestorBidFiveMinorOverOpening)

LEAF(KestorBidFiveMinorOverOpening)
{
    static const std::string name = "KestorBidFiveMinorOverOpening";
    const int open = mOpeningSuit();
    if (open == CLUBS) return mTerminal(name, FIVE_DIAMONDS);
    if (open == DIAMONDS) return mTerminal(name, FIVE_CLUBS);
    // After a major opening both minors are open: the longer is chosen, then the one with more
    // points, and clubs when both are equal.
    if (mLen(DIAMONDS) != mLen(CLUBS))
        return mTerminal(name, mLen(DIAMONDS) > mLen(CLUBS) ? FIVE_DIAMONDS : FIVE_CLUBS);
    return mTerminal(name, mS().m_suitHCP[DIAMONDS] > mS().m_suitHCP[CLUBS] ? FIVE_DIAMONDS : FIVE_CLUBS);
}

// ---- After interference --------------------------------------------------------------------

int CDblRespComputeSituation::mShapeCount(bool bothSteps) const
{
    // Adds distribution to high cards for the interference nodes. Majors count each card past the
    // fourth, and best keeps the longest, with hearts staying on a tie.
    int count = 0, best = NO_SUIT;
    for (int major : {HEARTS, SPADES}) {
        if (!mUnbidWith(major, 4)) continue;
        count += mLen(major) - 4;
        if (best == NO_SUIT || mLen(major) > mLen(best)) best = major;
    }
    auto shortness = [&](bool doubletons) {
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            if (mLen(suit) == 0) count += 4;
            if (mLen(suit) == 1) count += 2;
            if (doubletons && mLen(suit) == 2) count += 1;
        }
    };
    // Shortness counts only with an unbid four-card major, and doubletons only when that major has
    // five cards.
    if (best != NO_SUIT) shortness(mLen(best) >= 5);
    const eSuit longest = mS().m_longestSuit;
    // With bothSteps a long minor counts on top of a major, so shortness is added twice. Five
    // spades, one heart, one diamond and six clubs, with spades and clubs unbid, give 1 + 4 = 5
    // from the major step and another 1 + 4 from the minor step: 10 in all, against 5 without
    // bothSteps.
    if ((bothSteps || best == NO_SUIT) && IsMinor(longest) && mUnbid(longest) && mS().m_longestLength >= 6) {
        count += 1;
        shortness(false);
    }
    return count;
}

bool CDblRespComputeSituation::mKestorInterference5Logic(CTestMarks& marks) const
{
    const int sum = mShapeCount(true) + mHCP();
    // The two variants differ only at a sum of exactly 10 with fewer than 9 high-card points: the
    // marked test rejects that hand and the other accepts it.
    if (mTestPoint(25, marks)) return sum > 10 || (mHCP() >= 9 && sum == 10);
    return sum >= 10;
}

GO(Kestor3SuitedInterference, m_view.m_callBack[0] == REDOUBLE, KestorRedoubled, KestorInterference2)
GO(KestorInterference2, m_view.mCardIs(RESPONSIVE_DOUBLES, IS_ON), KestorInterferenceResponsiveDouble,
   KestorInterference3)
GO(KestorInterferenceResponsiveDouble, mKestorInterferenceResponsiveDoubleLogic(marks), Dbl, KestorInterference3)
GO(KestorInterference3,
   ([this] {
       // Chooses hands that double the opponent's new bid on strength or length in his strain. A
       // raise of the opened suit is excluded, and calls that are not bids leave before the strain
       // is taken from the remainder.
       const int rho = m_view.m_callBack[0];
       if (!mIsBid(rho)) return false;
       const int strain = rho % 16;
       if (strain == NOTRUMP) return mHCP() >= 9;
       if (strain == mOpeningSuit()) return false;
       return mLen(strain) >= 5 || (mLen(strain) >= 4 && mHCP() >= 8);
   }()),
   Dbl, KestorInterference4)
GO(KestorInterference4, mShapeCount(false) + mHCP() >= 13, KestorInterferenceGF, KestorInterference5)
GO(KestorInterference5, mKestorInterference5Logic(marks), KestorInterferenceInvitational, KestorInterference6)

LEAF(KestorRedoubled)
{
    // Rank goes before length here: five spades are bid even with six hearts.
    for (int suit = SPADES; suit >= CLUBS; --suit)
        if (mUnbidWith(suit, 5)) return mTerminal("KestorRedoubled", mCheapestIn(suit));
    return mTerminal("KestorRedoubled", PASS);
}

eSuit CDblRespComputeSituation::mInterferenceMajor() const
{
    // When the opponents hold one major, only the other can qualify. When both are unbid, length
    // decides, then points, then hearts. NO_SUIT means no usable four-card major, so callers must
    // test for it before asking for a bid.
    CFixedLenVecSuit4<bool> const& theirs = mS().m_opponentSuits;
    if (mUnbidWith(HEARTS, 4) && theirs[SPADES]) return HEARTS;
    if (mUnbidWith(SPADES, 4) && theirs[HEARTS]) return SPADES;
    if (mUnbid(HEARTS) && mUnbid(SPADES) && mS().m_longerMajorLength >= 4) {
        if (mLen(HEARTS) != mLen(SPADES)) return mLen(SPADES) > mLen(HEARTS) ? SPADES : HEARTS;
        return mS().m_suitHCP[SPADES] > mS().m_suitHCP[HEARTS] ? SPADES : HEARTS;
    }
    return NO_SUIT;
}

eSuit CDblRespComputeSituation::mInterferenceMinor() const
{
    // Works like the major choice but asks for five cards, with clubs winning an exact tie.
    CFixedLenVecSuit4<bool> const& theirs = mS().m_opponentSuits;
    if (mUnbidWith(CLUBS, 5) && theirs[DIAMONDS]) return CLUBS;
    if (mUnbidWith(DIAMONDS, 5) && theirs[CLUBS]) return DIAMONDS;
    if (mUnbid(CLUBS) && mUnbid(DIAMONDS) && std::max(mLen(CLUBS), mLen(DIAMONDS)) >= 5) {
        if (mLen(CLUBS) != mLen(DIAMONDS)) return mLen(DIAMONDS) > mLen(CLUBS) ? DIAMONDS : CLUBS;
        return mS().m_suitHCP[DIAMONDS] > mS().m_suitHCP[CLUBS] ? DIAMONDS : CLUBS;
    }
    return NO_SUIT;
}

bool CDblRespComputeSituation::mOpponentsStopped() const
{
    const int rho = m_view.m_callBack[0];
    const bool raised = mIsBid(rho) && rho % 16 == mOpeningSuit();
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (!mS().m_opponentSuits[suit]) continue;
        // A suit the opponent has raised needs a double stopper; any other suit of theirs needs a
        // full one. After a heart opening raised to 2H, a single full heart stopper is not enough.
        const int needed = raised && suit == mOpeningSuit() ? STOPPER_DOUBLE : STOPPER_FULL;
        if (mStopper(suit) < needed) return false;
    }
    return true;
}

LEAF(KestorInterferenceGF)
{
    static const std::string name = "KestorInterferenceGF";
    // Zero stands for no available cue bid. It would pass any upper-limit comparison, so each use
    // tests for it first.
    const int cue = mCheapestIn(mOpeningSuit());
    const int rho = m_view.m_callBack[0];
    const bool rhoNewStrain = mIsBid(rho) && rho % 16 != mOpeningSuit();
    // Game in a five-card major, or in a six-card minor: where game itself
    // is no longer available, the cheapest bid in the suit.
    if (const int major = mFirstUnbidOf({HEARTS, SPADES}, 5); major != NO_SUIT)
        return mTerminal(name, std::max(Bid(4, major), mCheapestIn(major)));
    // A cue bid no higher than 3S still leaves room for 3NT and for game in either major, so a
    // four-card major is explored this way before a long minor is bid.
    if (cue != 0 && cue <= THREE_SPADES)
        for (int major : {HEARTS, SPADES})
            if (mUnbid(major) && mLen(major) == 4) return mTerminal(name, cue);
    if (const int minor = mFirstUnbidOf({CLUBS, DIAMONDS}, 6); minor != NO_SUIT)
        return mTerminal(name, std::max(Bid(5, minor), mCheapestIn(minor)));
    // 3NT only while it can still be bid.
    if (mOpponentsStopped() && mLowest() <= THREE_NOTRUMPS) return mTerminal(name, THREE_NOTRUMPS);
    if (cue != 0 && cue <= THREE_SPADES) return mTerminal(name, cue);
    if (rhoNewStrain) return mTerminal(name, DBL);
    // One limit of FOUR_SPADES serves both majors, as the cheapest heart bid is either 4H or
    // lower, or at least 5H. After a diamond opening raised to 4D, four hearts give 4H; after a
    // raise to 5D the result is a double.
    if (const eSuit m = mInterferenceMajor(); m != NO_SUIT)
        return mTerminal(name, mCheapestIn(m) <= FOUR_SPADES ? Bid(4, m) : DBL);
    if (const eSuit m = mInterferenceMinor(); m != NO_SUIT)
        return mTerminal(name, mCheapestIn(m) <= FIVE_DIAMONDS ? Bid(5, m) : DBL);
    return mTerminal(name, DBL);
}

LEAF(KestorInterferenceInvitational)
{
    static const std::string name = "KestorInterferenceInvitational";
    const int cue = mCheapestIn(mOpeningSuit());
    const int rho = m_view.m_callBack[0];
    // For a major, a limit of FOUR_DIAMONDS means 3S at most, so the jump stays below game.
    for (int major : {HEARTS, SPADES})
        if (mUnbidWith(major, 5) && mJump(major) <= FOUR_DIAMONDS) return mTerminal(name, mJump(major));
    for (int minor : {CLUBS, DIAMONDS})
        if (mUnbidWith(minor, 6) && mJump(minor) <= THREE_SPADES) return mTerminal(name, mJump(minor));
    const eSuit major = mInterferenceMajor(), minor = mInterferenceMinor();
    // Once a major is found the minor jump is not tried, even if the major's own jump is too high;
    // such a hand goes on to the tests below.
    if (major != NO_SUIT) {
        if (mJump(major) <= FOUR_DIAMONDS) return mTerminal(name, mJump(major));
    } else if (minor != NO_SUIT && mJump(minor) <= THREE_SPADES) {
        return mTerminal(name, mJump(minor));
    }
    // These majors had no jump below game. They bid game directly if a three-level bid or lower is
    // still available; a suit whose cheapest bid is already at game level waits until after the
    // notrump, cue-bid and double choices.
    for (int suit : {HEARTS, SPADES})
        if (mUnbidWith(suit, 5) && mCheapestIn(suit) < FOUR_HEARTS) return mTerminal(name, Bid(4, suit));
    if (mHCP() >= 7) {
        if (mOpponentsStopped() && mLowest() <= TWO_NOTRUMPS) return mTerminal(name, TWO_NOTRUMPS);
        if (cue != 0 && cue <= THREE_SPADES) return mTerminal(name, cue);
    }
    for (int suit : {CLUBS, DIAMONDS})
        if (mUnbidWith(suit, 6) && mCheapestIn(suit) < FOUR_HEARTS) return mTerminal(name, Bid(5, suit));
    if (mIsBid(rho) && rho % 16 != mOpeningSuit()) return mTerminal(name, DBL);
    // Last resort for a suit not bid above: game is bid only if its level is still open, and the
    // hand passes otherwise.
    if (major != NO_SUIT && mCheapestIn(major) <= FOUR_SPADES) return mTerminal(name, Bid(4, major));
    if (minor != NO_SUIT && mCheapestIn(minor) <= FIVE_DIAMONDS) return mTerminal(name, Bid(5, minor));
    return mTerminal(name, PASS);
}

LEAF(KestorInterference6)
{
    static const std::string name = "KestorInterference6";
    int s = NO_SUIT;
    // Finds the longest unbid suit; the strict comparison while scanning down from spades leaves
    // ties with the higher suit.
    for (int suit = SPADES; suit >= CLUBS; --suit)
        if (mUnbid(suit) && (s == NO_SUIT || mLen(suit) > mLen(s))) s = suit;
    const int b = s == NO_SUIT ? 0 : mLen(s);
    const int cheapest = s == NO_SUIT ? 0 : mCheapestIn(s);
    // A five-card suit may be bid up to 2S, and up to 3S with 5 points or a sixth card. Five
    // hearts and 4 points therefore bid 2H but not 3H.
    if (b >= 5 && cheapest != 0 &&
        (cheapest <= TWO_SPADES || (cheapest <= THREE_SPADES && (mHCP() >= 5 || b >= 6))))
        return mTerminal(name, cheapest);
    if (b <= 4 && mHCP() <= 5) return mTerminal(name, PASS);
    // The length test comes first so that s is a real suit when it is checked for being a major.
    // Four-card majors stop at 2S whatever the strength.
    if (b >= 4 && IsMajor(s) && cheapest != 0 && cheapest <= TWO_SPADES) return mTerminal(name, cheapest);
    // Comparing the cheapest notrump bid with 1NT makes sure the level is still free; a higher
    // intervening call leads to the final pass.
    if (mStopper(mOpeningSuit()) >= STOPPER_FULL && mCheapestIn(NOTRUMP) == ONE_NOTRUMP)
        return mTerminal(name, ONE_NOTRUMP);
    return mTerminal(name, PASS);
}

#undef LEAF
#undef GO
#undef NODE
#undef WALK
