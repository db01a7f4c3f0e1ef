// The Solo compute chart: the walk's entry, the root dispatch (lead-directing
// double, Flannery defence), the two-suiters in competition, the first action
// over an opening and the passed hand's actions. The rebids after an own bid,
// the six-card suit branch and the delayed action over a strong club live in
// solo_rebids.cpp.
#include <algorithm>
#include <cstdlib>

#include "engine/bidding/constructive/solo.h"
#include "engine/bidding/core/what_if_situation.h"

namespace {

using V = CSoloInterpSituation;

bool IsMinor(int suit) { return suit == CLUBS || suit == DIAMONDS; }
// Hearts for spades and spades for hearts; clubs for diamonds and back.
int OtherOf(int suit) { return suit ^ 1; }

}  // namespace

// Runs the tree once from the root. Each test node calls its successor directly, so the call
// returned here is the one the final leaf handed back through the whole chain.
int CSoloComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    // Both fields are reset before the walk starts, so a value left by an earlier run of mCompute
    // cannot be taken for one from this run.
    m_judgedCompeteCall = INVALID_BID;
    m_judgedBalanceCall = INVALID_BID;
    const int call = mRootNodeCall(marks, recordPath, path);
    // The caller gets a pass, a double, a redouble or a real bid. Anything else a leaf may return,
    // INVALID_BID for instance, becomes a pass.
    return call == PASS || call == DBL || call == REDOUBLE || mIsBid(call) ? call : PASS;
}

// One yes/no node of the tree. The node is entered under its name before its logic runs, and the
// answer then goes to mFork, which calls the chosen successor and returns that node's call.
int CSoloComputeSituation::mTest(std::string const& name, tLogic logic, tNode yes, tNode no, CTestMarks& marks,
                                 bool const& recordPath, std::string& path) const
{
    mEnterNode(name);
    return mFork((this->*logic)(marks), yes, no, marks, recordPath, path);
}

// Nodes whose condition is a plain expression enter themselves and come here directly, while mTest
// brings the answer of a logic method. The answer passes through mBranch together with the path
// arguments, and it is mBranch's result that picks the successor, so a node that bypassed this
// step would bypass mBranch too.
int CSoloComputeSituation::mFork(bool answer, tNode yes, tNode no, CTestMarks& marks, bool const& recordPath,
                                 std::string& path) const
{
    return (this->*(mBranch(answer, recordPath, path) ? yes : no))(marks, recordPath, path);
}

// End of a walk: enters the node and hands the call back unchanged. No legality check is made
// here, so the node that picks the call must see that it fits the auction.
int CSoloComputeSituation::mLeaf(std::string const& name, int call) const
{
    mEnterNode(name);
    return call;
}

// Shared facts of the hand and the auction.

int CSoloComputeSituation::mUnbidCount() const
{
    int count = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) count += mS().m_unbid[suit] ? 1 : 0;
    return count;
}

// True when no suit is unbid, since the loop then finds nothing to reject. Callers that need real
// suits to show add a test on mUnbidCount, as mKestorPassed4Logic does.
bool CSoloComputeSituation::mEveryUnbidAtLeast(int length) const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mS().m_unbid[suit] && mS().m_length[suit] < length) return false;
    return true;
}

// Counts from zero, lowest suit first. The counter drops only on unbid suits because the && stops
// before it otherwise: with clubs and hearts unbid, n = 1 skips clubs, passes over diamonds and
// returns hearts. NO_SUIT means fewer than n + 1 suits are unbid, so test for it before using the
// result as an index.
int CSoloComputeSituation::mLowestUnbid(int n) const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mS().m_unbid[suit] && n-- == 0) return suit;
    return NO_SUIT;
}

// Points in singletons other than the ace, which the overcall tests subtract from the high-card
// points. A singleton king gives 3 to take off; a singleton ace keeps its full value.
int CSoloComputeSituation::mSingletonHonourPoints() const
{
    int w = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mS().m_length[suit] == 1 && mS().m_holding[suit] != ACE) w += mS().m_suitHCP[suit];
    return w;
}

// A single opponents' suit below the grade makes the answer false. With no opponents' suit marked
// the answer is true.
bool CSoloComputeSituation::mOpponentSuitsStopped(int grade) const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mS().m_opponentSuits[suit] && mS().m_stopper[suit] < grade) return false;
    return true;
}

// Adds the minimums of the two hands, so this is a floor for their combined strength and not an
// estimate of it.
int CSoloComputeSituation::mOpponentsTP() const
{
    return mS().m_meanings[mS().m_lho].m_TP.m_min + mS().m_meanings[mS().m_rho].m_TP.m_min;
}

int CSoloComputeSituation::mOpponentsHCP() const
{
    return mS().m_meanings[mS().m_lho].m_HCP.m_min + mS().m_meanings[mS().m_rho].m_HCP.m_min;
}

// The suits come back in rising order, s1 below s2. Thirteen cards cannot hold three five-card
// suits, so two slots are enough. On false, s1 may already be set while s2 is NO_SUIT, so the
// outputs are a usable pair only when the result is true.
bool CSoloComputeSituation::mTwoFiveCardSuits(int& s1, int& s2) const
{
    s1 = s2 = NO_SUIT;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mS().m_length[suit] >= 5) {
            if (s1 == NO_SUIT)
                s1 = suit;
            else if (s2 == NO_SUIT)
                s2 = suit;
        }
    return s2 != NO_SUIT;
}

// Quality bar for a suit in a two-suiter: two honours, or 3 points in the suit. A king alone
// reaches it, a queen alone does not.
bool CSoloComputeSituation::mSound(int suit) const
{
    return mS().m_suitHonors[suit] >= 2 || mS().m_suitHCP[suit] >= 3;
}

// Wraps the judge for callers that have nothing to say about redoubles: every candidate gets an
// unknown redouble state, in a list sized to match calls. Only the first member of the judge's
// result is kept.
int CSoloComputeSituation::mJudge(CTestMarks& marks, std::vector<int> const& calls,
                                  std::vector<ePlayer> const& declarers, std::vector<eKnowledge> const& doubled) const
{
    const std::vector<eKnowledge> redoubled(calls.size(), KNOWLEDGE_UNKNOWN);
    return mS().mJudgeAnyCall(marks, calls, declarers, doubled, redoubled, INVALID_BID, false).first;
}

// Scans from spades down and replaces the best suit only for a strictly longer one, so equal
// lengths go to the higher suit: four spades and four hearts give spades. NO_SUIT comes back when
// the opponents have all four suits.
int CSoloComputeSituation::mLongestUnshownSuit() const
{
    int best = NO_SUIT;
    for (int suit = SPADES; suit >= CLUBS; --suit)
        if (!mS().m_opponentSuits[suit] && (best == NO_SUIT || mS().m_length[suit] > mS().m_length[best])) best = suit;
    return best;
}

// Index 0 is the call just before ours and index 2 the one two places earlier, so these are the
// latest calls of the right-hand and left-hand opponents. An older 1NT is not noticed.
bool CSoloComputeSituation::mOverNotrump() const
{
    return mRecent(0) == ONE_NOTRUMP || mRecent(2) == ONE_NOTRUMP;
}

// The last two calls were passes and the one before them was neither a double nor a redouble. That
// earlier call may itself be a pass.
bool CSoloComputeSituation::mQuiet() const
{
    return mRecent(0) == PASS && mRecent(1) == PASS && mRecent(2) != DBL && mRecent(2) != REDOUBLE;
}

// Takes the lowest suit whose minimum in m_ownLength is three or more, not the longest one, and
// gives NO_SUIT when there is none.
int CSoloComputeSituation::mOwnSuit() const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mS().m_ownLength[suit].m_min >= 3) return suit;
    return NO_SUIT;
}

// Plain call nodes.

int CSoloComputeSituation::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Pass";
    return mLeaf(name, PASS);
}

int CSoloComputeSituation::mDblCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Dbl";
    return mLeaf(name, DBL);
}

// Makes the same call as mDblCall but enters a node with another name, so merging the two would
// change the node names that a walk goes through.
int CSoloComputeSituation::mDoubleCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Double";
    return mLeaf(name, DBL);
}

int CSoloComputeSituation::m1NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NT";
    return mLeaf(name, ONE_NOTRUMP);
}

int CSoloComputeSituation::m2NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2NT";
    return mLeaf(name, TWO_NOTRUMPS);
}

// Root dispatch.

int CSoloComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    return mTest(name, &CSoloComputeSituation::mRootNodeLogic, &CSoloComputeSituation::mDelayed1C1DCall,
                 &CSoloComputeSituation::mLeadDirectorCheckCall, marks, recordPath, path);
}

// Recognises 1C - pass - 1D - pass against opponents whose card names one of the two systems,
// either one round or one and a half rounds back. The 1D bid is tested by its place in the
// auction, and our side must have stayed silent.
bool CSoloComputeSituation::mRootNodeLogic(CTestMarks&) const
{
    if (!m_view.mTheirCard(BIDDING_SYSTEM, MOSCITO) && !m_view.mTheirCard(BIDDING_SYSTEM, PRECISION)) return false;
    const int n = mS().m_numCalls;
    // The pattern reads back to index 4, so at least five calls must exist. The longer pattern
    // below reads index 6 and has its own n > 6 guard.
    if (n <= 4) return false;
    // Here the right-hand opponent opened: 1C, our pass, 1D, partner's pass, then that opponent's
    // second call at index 0, which may be anything.
    if (mRecent(4) == ONE_CLUB && mRecent(3) == PASS && mRecent(2) == ONE_DIAMOND && mRecent(1) == PASS) return true;
    // The same start by the left-hand opponent, one call earlier in the rotation: index 6 is 1C, 4
    // is 1D, and 5, 3 and 1 are our side's passes. The opponents' calls at 2 and 0 are left open.
    return n > 6 && mRecent(6) == ONE_CLUB && mRecent(5) == PASS && mRecent(4) == ONE_DIAMOND &&
           mRecent(3) == PASS && mRecent(1) == PASS;
}

int CSoloComputeSituation::mLeadDirectorCheckCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "LeadDirectorCheck";
    return mTest(name, &CSoloComputeSituation::mLeadDirectorCheckLogic,
                 &CSoloComputeSituation::mLeadDirectingDoubleCall, &CSoloComputeSituation::mFlanneryCheckCall, marks,
                 recordPath, path);
}

bool CSoloComputeSituation::mLeadDirectorCheckLogic(CTestMarks&) const { return m_view.mLeadDirectingAuction(); }

// A hand that fails the double is not passed out here. It goes on to the same node as an auction
// that offers no such double, so the rest of the tree can still find it a call.
int CSoloComputeSituation::mLeadDirectingDoubleCall(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const
{
    static const std::string name = "LeadDirectingDouble";
    return mTest(name, &CSoloComputeSituation::mLeadDirectingDoubleLogic, &CSoloComputeSituation::mDblCall,
                 &CSoloComputeSituation::mFlanneryCheckCall, marks, recordPath, path);
}

// Looks at the suit named by the last call, and asks for less length but better top cards as the
// level rises. A last call that names no suit gives false, which also protects the suit-indexed
// reads below.
bool CSoloComputeSituation::mLeadDirectingDoubleLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int r0 = mRecent(0);
    const int x = V::mSuitOf(r0);
    if (x == NO_SUIT) return false;
    const int level = V::mLevel(r0);
    const int holding = s.m_holding[x];
    const int topThree = ((holding & ACE) ? 1 : 0) + ((holding & KING) ? 1 : 0) + ((holding & QUEEN) ? 1 : 0);
    // At the two level three honours can stand in for 6 points, but five cards are needed either
    // way.
    if (level == 2) return s.m_length[x] >= 5 && (s.m_suitHCP[x] >= 6 || s.m_suitHonors[x] >= 3);
    // Level two has already returned, so this covers levels one and three. KQxx passes with 5
    // points and two of the top three; AJxx has the same 5 points but one top card, and fails.
    if (level <= 3) return s.m_length[x] >= 4 && s.m_suitHCP[x] >= 5 && topThree >= 2;
    // From the four level up our own length no longer counts. What matters is a top holding, the
    // ace or king-queen, and that the opponents' minimum lengths in the suit add up to no more
    // than five.
    return m_view.mLHOMin(x) + m_view.mRHOMin(x) <= 5 && ((holding & ACE) || ((holding & KING) && (holding & QUEEN)));
}

int CSoloComputeSituation::mFlanneryCheckCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FlanneryCheck";
    return mTest(name, &CSoloComputeSituation::mFlanneryCheckLogic, &CSoloComputeSituation::mFlannery1Call,
                 &CSoloComputeSituation::mOldRootNodeCall, marks, recordPath, path);
}

bool CSoloComputeSituation::mFlanneryCheckLogic(CTestMarks&) const { return m_view.mFlanneryAuction(); }

// Once the auction is recognised as Flannery this branch decides alone: a hand without the values
// passes and does not see the ordinary first-action nodes.
int CSoloComputeSituation::mFlannery1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Flannery1";
    return mTest(name, &CSoloComputeSituation::mFlannery1Logic, &CSoloComputeSituation::mFlanneryBidCall,
                 &CSoloComputeSituation::mPassCall, marks, recordPath, path);
}

// Three shapes qualify from 12 total points: a five-card minor with two honours and 3 points, a
// longer minor with two honours, or both minors with at least nine cards between them.
bool CSoloComputeSituation::mFlannery1Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (s.m_TP < 12) return false;
    for (int suit : {CLUBS, DIAMONDS}) {
        const int length = s.m_length[suit], honours = s.m_suitHonors[suit];
        if ((length == 5 && honours >= 2 && s.m_suitHCP[suit] >= 3) || (length >= 6 && honours >= 2)) return true;
    }
    return s.m_length[CLUBS] >= 4 && s.m_length[DIAMONDS] >= 4 && s.m_length[CLUBS] + s.m_length[DIAMONDS] >= 9;
}

int CSoloComputeSituation::mFlanneryBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FlanneryBid";
    CBiddingSituation const& s = mS();
    const int c = s.m_length[CLUBS], d = s.m_length[DIAMONDS];
    // Nine or more minor cards split evenly are doubled, so 5-4 and 5-5 double even when one minor
    // would qualify by itself. A 6-4 split differs by two and falls through to a bid: six clubs
    // and four diamonds give 3C, the reverse 3D.
    if (c >= 4 && d >= 4 && c + d >= 9 && std::abs(c - d) <= 1) return mLeaf(name, DBL);
    return mLeaf(name, d >= 5 ? THREE_DIAMONDS : THREE_CLUBS);
}

// Splits the tree between rebids and first actions. Everything from the no branch on can therefore
// count on mHasBid being false.
int CSoloComputeSituation::mOldRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "OldRootNode";
    return mTest(name, &CSoloComputeSituation::mOldRootNodeLogic, &CSoloComputeSituation::mAlreadyBid0Call,
                 &CSoloComputeSituation::mCheckTwoSuitedInCompCall, marks, recordPath, path);
}

bool CSoloComputeSituation::mOldRootNodeLogic(CTestMarks&) const { return m_view.mHasBid(); }

// Two-suited actions in competition.

int CSoloComputeSituation::mCheckTwoSuitedInCompCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "CheckTwoSuitedInComp";
    return mTest(name, &CSoloComputeSituation::mCheckTwoSuitedInCompLogic,
                 &CSoloComputeSituation::mTwoSuitedMichaelsCall, &CSoloComputeSituation::mCheckTwoSuitedInComp2Call,
                 marks, recordPath, path);
}

// Covers an opening on our left, then 1NT on our right, with a hand holding two five-card suits
// that fit that opening. A failure leads to the second two-suiter check, not to a pass.
bool CSoloComputeSituation::mCheckTwoSuitedInCompLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (!mOwnCard(DELAYED_TWO_SUITER, STANDARD_DELAYED_TWO_SUITERS) || s.m_TP < 7) return false;
    // With a six-card major and 12 or more points the hand is kept out of this convention and left
    // to later nodes.
    if ((s.m_length[SPADES] >= 6 || s.m_length[HEARTS] >= 6) && s.m_TP >= 12) return false;
    const int r2 = mRecent(2);
    // Index 2 must be the opening bid itself. The mIsBid test keeps the equality from counting
    // when neither value is a bid.
    if (mRecent(0) != ONE_NOTRUMP || r2 != s.m_openingBid || !mIsBid(r2)) return false;
    const bool minor = s.m_length[CLUBS] >= 5 || s.m_length[DIAMONDS] >= 5;
    if (r2 <= ONE_DIAMOND) return s.m_length[HEARTS] >= 5 && s.m_length[SPADES] >= 5;
    if (r2 == ONE_HEART) return s.m_length[SPADES] >= 5 && minor;
    // Since 1NT was bid over the opening, 1S is the one opening left at this point, so hearts with
    // a minor is the pair to look for.
    return s.m_length[HEARTS] >= 5 && minor;
}

int CSoloComputeSituation::mTwoSuitedMichaelsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "TwoSuitedMichaels";
    return mTest(name, &CSoloComputeSituation::mTwoSuitedMichaelsLogic,
                 &CSoloComputeSituation::mBidTwoSuitedMichaelsCall, &CSoloComputeSituation::mSolo1Call, marks,
                 recordPath, path);
}

namespace {

// What the two-suiters ask more of the player's side when it is vulnerable.
int VulnerabilityAllowance(CBiddingSituation const& s)
{
    if (!s.m_weVulnerable) return 0;
    return s.m_theyVulnerable ? 2 : 3;
}

}  // namespace

// Takes the allowance off the points, which sets the bar at 7 when not vulnerable, 9 when both
// sides are and 10 when we alone are. Both suits must be sound as well, and a hand that fails goes
// on to the ordinary first actions.
bool CSoloComputeSituation::mTwoSuitedMichaelsLogic(CTestMarks&) const
{
    int s1, s2;
    return mS().m_TP - VulnerabilityAllowance(mS()) >= 7 && mTwoFiveCardSuits(s1, s2) && mSound(s1) && mSound(s2);
}

int CSoloComputeSituation::mBidTwoSuitedMichaelsCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BidTwoSuitedMichaels";
    const int r2 = mRecent(2);
    if (r2 <= ONE_DIAMOND && (mS().m_length[HEARTS] < 5 || mS().m_length[SPADES] < 5))
        return mLeaf(name, TWO_NOTRUMPS);
    // Bids two of the opened strain: 1H - pass - 1NT gives 2H on spades and a minor.
    return mLeaf(name, V::mBid(2, V::mStrainOf(r2)));
}

int CSoloComputeSituation::mCheckTwoSuitedInComp2Call(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    static const std::string name = "CheckTwoSuitedInComp2";
    return mTest(name, &CSoloComputeSituation::mCheckTwoSuitedInComp2Logic,
                 &CSoloComputeSituation::mTwoSuitedMinorsCall, &CSoloComputeSituation::mSolo1Call, marks, recordPath,
                 path);
}

// Two regimes divided at 4D. Up to there the hand must hold both minors and the opponents must not
// have shown length in them; above it, two unbid five-card suits are enough. From 4NT up the
// answer is false, because 4NT is the highest call the yes branch can make.
bool CSoloComputeSituation::mCheckTwoSuitedInComp2Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int last = s.m_highestBid;
    if (!mOwnCard(DELAYED_TWO_SUITER, STANDARD_DELAYED_TWO_SUITERS) || s.m_TP < 7 || last < ONE_NOTRUMP) return false;
    if (last > FOUR_DIAMONDS) {
        int below = 0;
        // Looks only at suits ranking below their strain: over 4H that means clubs and diamonds,
        // over 4S hearts can be one of the two.
        for (int suit = CLUBS; suit < V::mStrainOf(last); ++suit)
            if (s.m_unbid[suit] && s.m_length[suit] >= 5) ++below;
        if (below < 2) return false;
    } else {
        if (s.m_length[CLUBS] < 5 || s.m_length[DIAMONDS] < 5) return false;
        // Neither opponent may have promised three cards in a minor, one hand at a time; their
        // minimums are not added together.
        for (int suit : {CLUBS, DIAMONDS})
            if (m_view.mLHOMin(suit) > 2 || m_view.mRHOMin(suit) > 2) return false;
        int shownSuits = 0;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (m_view.mLHOMin(suit) >= 3 || m_view.mRHOMin(suit) >= 3) ++shownSuits;
        if (shownSuits >= 3) return false;
    }
    return last < FOUR_NOTRUMPS;
}

int CSoloComputeSituation::mTwoSuitedMinorsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "TwoSuitedMinors";
    return mTest(name, &CSoloComputeSituation::mTwoSuitedMinorsLogic,
                 &CSoloComputeSituation::mBidTwoSuitedMinorsCall, &CSoloComputeSituation::mSolo1Call, marks,
                 recordPath, path);
}

// Asks what the judge prefers if partner favours s1, pictured as at least three cards in s1 and at
// most three in s2. The caller runs it twice with the suits swapped, so each suit gets its turn as
// the contract.
int CSoloComputeSituation::mJudgeMinorsFor(CTestMarks& marks, int s1, int s2) const
{
    CBiddingSituation const& s = mS();
    const ePlayer partner = s.m_partner;
    CMeaning preference;
    preference.m_length[s1].m_min = 3;
    preference.m_length[s2].m_max = 3;
    // Three candidates are compared in the hypothetical situation: five of s1 played by partner,
    // and the opponents' contract twice, the two entries differing in the first knowledge flag.
    // The highest bid must be a real bid here, which the caller checks first.
    return s.mAssumingPartner(preference, marks, [&](CBiddingSituation const& hypothetical) {
        const int last = s.m_highestBid;
        // Partnerships follow seat parity, so the next seat's parity names the other side: for
        // player 2, (2 + 1) % 2 is 1.
        const ePartnership theirs = static_cast<ePartnership>((s.m_player + 1) % 2);
        const ePlayer d = hypothetical.mFindDeclarer(static_cast<eSuit>(V::mStrainOf(last)), theirs);
        return hypothetical.mJudgeThreeCall(marks, V::mBid(5, s1), partner, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN,
                                            last, d, KNOWLEDGE_YES, KNOWLEDGE_UNKNOWN, last, d, KNOWLEDGE_NO,
                                            KNOWLEDGE_UNKNOWN, INVALID_BID);
    });
}

// Despite the name, the two suits may be any pair of five-card suits. While 2NT is still
// available, points decide. Higher up the judge is asked first, and hand evaluation is used only
// when it has no opinion for either suit.
bool CSoloComputeSituation::mTwoSuitedMinorsLogic(CTestMarks& marks) const
{
    CBiddingSituation const& s = mS();
    int s1, s2;
    if (!mTwoFiveCardSuits(s1, s2) || !mSound(s1) || !mSound(s2)) return false;
    const int allowance = VulnerabilityAllowance(s);
    if (mCheap(NOTRUMP) <= TWO_NOTRUMPS) return s.m_TP - allowance >= 7;
    if (!mIsBid(s.m_highestBid)) return false;
    const int a = mJudgeMinorsFor(marks, s1, s2);
    const int b = mJudgeMinorsFor(marks, s2, s1);
    // One favourable verdict is enough, as partner will choose between the suits.
    if (a == V::mBid(5, s1) || b == V::mBid(5, s2)) return true;
    // At this point neither answer chose our suit. If even one of them named some other call, that
    // settles it against bidding; only two INVALID_BID results reach the count below.
    if (a != INVALID_BID || b != INVALID_BID) return false;
    if (s.m_TP >= 17) return true;
    int defence = 0, tricks = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int h = s.m_holding[suit];
        const bool ace = h & ACE, king = h & KING, queen = h & QUEEN;
        if (suit == s1 || suit == s2) {
            // In our own long suits just the ace and king count toward defence, so ace-king is
            // worth 3 here against 4 in a side suit.
            defence += (ace ? 2 : 0) + (king ? 1 : 0);
            tricks += s.m_suitPTX2[suit];
        } else {
            // Twice the usual quick-trick count: ace-king 4, ace-queen 3, ace or king-queen 2,
            // king 1. The order of the tests matters, since a bare ace test placed first would
            // hide the two better holdings.
            defence += ace && king ? 4 : ace && queen ? 3 : ace || (king && queen) ? 2 : king ? 1 : 0;
            tricks += s.m_suitQuickTricksX2[suit];
        }
    }
    // Too much defence means no sacrifice. An ace in a long suit and ace-queen outside make 2 + 3
    // = 5 and stop the hand here, whatever its playing strength.
    if (defence > 4) return false;
    // Vulnerability moves the bar by two each way: 15 when equal, 17 when we alone are vulnerable,
    // 13 when they alone are.
    const int needed = s.m_weVulnerable && !s.m_theyVulnerable ? 17 : !s.m_weVulnerable && s.m_theyVulnerable ? 13 : 15;
    return tricks >= needed;
}

int CSoloComputeSituation::mBidTwoSuitedMinorsCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BidTwoSuitedMinors";
    CBiddingSituation const& s = mS();
    // Over anything higher than 2S a 2NT bid is no longer available, so the two suits must be
    // shown with 4NT.
    if (s.m_highestBid > TWO_SPADES) return mLeaf(name, FOUR_NOTRUMPS);
    int length = 0, tricks = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_length[suit] >= 5) {
            length += s.m_length[suit];
            tricks += s.m_suitPTX2[suit];
        }
    // The logic before this node guarantees two five-card suits, so length is at least 10. A 5-5
    // hand bids 2NT, a 6-5 hand does so up to 16 in tricks and bids 4NT from 17, and a 6-6 hand
    // always bids 4NT.
    return mLeaf(name, length <= 10 || (length <= 11 && tricks <= 16) ? TWO_NOTRUMPS : FOUR_NOTRUMPS);
}

// First action: La Majeure and Forum D two-suiters.

int CSoloComputeSituation::mSolo1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Solo1";
    mEnterNode(name);
    // With four or more calls made, every player has had a turn, and hands that have bid were
    // already sent away by mOldRootNodeCall.
    return mFork(mS().m_numCalls >= 4, &CSoloComputeSituation::mPassed1Call,
                 &CSoloComputeSituation::mCheckLM5eCuebidOr2NTCall, marks, recordPath, path);
}

int CSoloComputeSituation::mCheckLM5eCuebidOr2NTCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "CheckLM5eCuebidOr2NT";
    return mTest(name, &CSoloComputeSituation::mCheckLM5eCuebidOr2NTLogic,
                 &CSoloComputeSituation::mBidLM5eCuebidOr2NTCall, &CSoloComputeSituation::mSolo2Call, marks,
                 recordPath, path);
}

// Two kinds of hand qualify over a one-level suit bid on our right: a strong six-card holding in
// that very suit, or five cards in every unbid suit. The second needs at most two unbid suits,
// because three would take 15 cards.
bool CSoloComputeSituation::mCheckLM5eCuebidOr2NTLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int r0 = mRecent(0);
    if (!mOwnCard(BIDDING_SYSTEM, LA_MAJEURE) || s.m_TP < 14 || !V::mIsSuitBid(r0) || V::mLevel(r0) != 1)
        return false;
    const int x = V::mSuitOf(r0);
    return (s.m_length[x] >= 6 && s.m_suitHCP[x] >= 6) || mEveryUnbidAtLeast(5);
}

int CSoloComputeSituation::mBidLM5eCuebidOr2NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BidLM5eCuebidOr2NT";
    CBiddingSituation const& s = mS();
    const int r0 = mRecent(0), r2 = mRecent(2);
    const int x = V::mSuitOf(r0);
    // The walk does not pass on which of the two conditions held, so the long-suit one is tested
    // again with the same numbers. Change the two places together, or a hand can end up with the
    // call of the other type.
    if (x != NO_SUIT && s.m_length[x] >= 6 && s.m_suitHCP[x] >= 6) return mLeaf(name, r0 + 16);
    // Separates 5-5 from longer shapes: without a six-card suit the call is built on the left-hand
    // opponent's suit bid, while 6-5, or no suit bid on the left, goes to 2NT.
    if (s.m_longestLength < 6 && V::mIsSuitBid(r2)) return mLeaf(name, r2 + 16);
    return mLeaf(name, TWO_NOTRUMPS);
}

int CSoloComputeSituation::mSolo2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Solo2";
    mEnterNode(name);
    return mFork(mOwnCard(DELAYED_TWO_SUITER, FORUM_D_TWO_SUITERS), &CSoloComputeSituation::mSoloForumDTwoSuiterCall,
                 &CSoloComputeSituation::mSolo2BCall, marks, recordPath, path);
}

int CSoloComputeSituation::mSoloForumDTwoSuiterCall(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const
{
    static const std::string name = "SoloForumDTwoSuiter";
    return mTest(name, &CSoloComputeSituation::mSoloForumDTwoSuiterLogic,
                 &CSoloComputeSituation::mAnyForumDTwoSuiterBidCall, &CSoloComputeSituation::mSolo2BCall, marks,
                 recordPath, path);
}

bool CSoloComputeSituation::mSoloForumDTwoSuiterLogic(CTestMarks&) const { return mForumDTwoSuiter(false); }

// 1D lies below the range on purpose of the later tests: mForumDTwoSuiter and
// mAnyForumDTwoSuiterBidCall treat 1C - 1D in a branch of their own.
bool CSoloComputeSituation::mNewSuitResponse() const
{
    const int r0 = mRecent(0);
    return mIsBid(r0) && r0 >= ONE_HEART && r0 <= TWO_SPADES && r0 != ONE_NOTRUMP &&
           V::mStrainOf(r0) != V::mStrainOf(mRecent(2));
}

// Decides whether the hand fits a two-suiter for this auction; the passed flag admits one extra
// shape. The arms are tried in order of the response: a new suit, 1D over 1C, a raise, then 1NT.
// mAnyForumDTwoSuiterBidCall works out the arm again, so a shape added here needs a call there.
bool CSoloComputeSituation::mForumDTwoSuiter(bool passed) const
{
    CBiddingSituation const& s = mS();
    if (m_view.mRecentType(2) != TYPE_OPENING_BID) return false;
    const int r0 = mRecent(0);
    auto len = [&s](int suit) { return s.m_length[suit]; };
    // Length in the suit just bid on our right. A miss does not end the search, because the hand
    // may still be a two-suiter.
    if (V::mIsSuitBid(r0) && V::mLevel(r0) == 1) {
        const int x = V::mSuitOf(r0);
        if (len(x) >= 6 && s.m_suitHCP[x] >= 5 && s.m_suitHonors[x] >= 3 && s.m_TP >= 11) return true;
    }
    if (s.m_TP < 3 || (s.m_weVulnerable && s.m_TP < 5)) return false;
    if (mNewSuitResponse()) {
        const int u1 = mLowestUnbid(0), u2 = mLowestUnbid(1);
        if (u2 == NO_SUIT) return false;
        // The 6-4 shape is for a passed hand and works one way round, with six cards in the lower
        // suit. After 1C - 1S that is six diamonds and four hearts, not the reverse.
        return (len(u1) >= 5 && len(u2) >= 5) || (passed && len(u1) == 6 && len(u2) == 4);
    }
    if (s.m_openingBid == ONE_CLUB && r0 == ONE_DIAMOND) return s.m_TP <= 9 && len(HEARTS) >= 5 && len(SPADES) >= 5;
    if (m_view.mRecentType(0) == TYPE_RAISE && mCheap(NOTRUMP) <= TWO_NOTRUMPS && V::mIsSuitBid(r0)) {
        const int x = V::mSuitOf(r0);
        // Over a raised minor the accepted pairs are both majors, or hearts with the other minor.
        // Spades with the other minor is not accepted.
        if (IsMinor(x))
            return (len(HEARTS) >= 5 && len(SPADES) >= 5) || (len(OtherOf(x)) >= 5 && len(HEARTS) >= 5);
        return (len(OtherOf(x)) >= 5 && (len(CLUBS) >= 5 || len(DIAMONDS) >= 5)) ||
               (len(CLUBS) >= 5 && len(DIAMONDS) >= 5);
    }
    if (r0 != ONE_NOTRUMP) return false;
    const int opening = mRecent(2);
    if (mIsBid(opening) && opening >= ONE_HEART) {
        // 1NT over a major: the other major is required, and either minor can go with it. Over a
        // minor opening the hand must have both majors.
        const int other = opening == ONE_HEART ? SPADES : HEARTS;
        return len(other) >= 5 && (len(CLUBS) >= 5 || len(DIAMONDS) >= 5);
    }
    return len(SPADES) >= 5 && len(HEARTS) >= 5;
}

// Picks the call for a hand that mForumDTwoSuiter accepted. It repeats the length tests to find
// out which pair is held, and a combination that matches none of them ends in a pass.
int CSoloComputeSituation::mAnyForumDTwoSuiterBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "AnyForumDTwoSuiterBid";
    CBiddingSituation const& s = mS();
    auto len = [&s](int suit) { return s.m_length[suit]; };
    const int r0 = mRecent(0);
    const int openingStrain = V::mStrainOf(s.m_openingBid);
    // A missing opening strain turns this into a pass, so no bid is built from NO_SUIT.
    const int twoOfOpening = openingStrain == NO_SUIT ? PASS : V::mBid(2, openingStrain);
    if (s.m_longestLength >= 6 && V::mSuitOf(r0) == s.m_longestSuit && mCheap(NOTRUMP) == ONE_NOTRUMP)
        return mLeaf(name, V::mBid(2, s.m_longestSuit));
    if (mNewSuitResponse()) {
        const int u1 = mLowestUnbid(0), u2 = mLowestUnbid(1);
        if (u2 == NO_SUIT) return mLeaf(name, PASS);
        if (len(u1) == 6 && len(u2) == 4) return mLeaf(name, ONE_NOTRUMP);
        // Eleven or more cards in the two suits choose 2NT; an exact 5-5 falls through to two of
        // the opened strain, so partner can tell the shapes apart.
        if (len(u1) >= 5 && len(u2) >= 5 && len(u1) + len(u2) >= 11) return mLeaf(name, TWO_NOTRUMPS);
        if (len(u1) < 5 || len(u2) < 5) return mLeaf(name, PASS);
        return mLeaf(name, twoOfOpening);
    }
    if (s.m_openingBid == ONE_CLUB && r0 == ONE_DIAMOND)
        return mLeaf(name, len(HEARTS) >= 5 && len(SPADES) >= 5 ? TWO_NOTRUMPS : PASS);
    // What is left here besides a usable raise is the 1NT response. Other strains pass; otherwise
    // the opened suit decides whether both majors or the other major is needed for the cue bid.
    if (m_view.mRecentType(0) != TYPE_RAISE || mCheap(NOTRUMP) > TWO_NOTRUMPS || !V::mIsSuitBid(r0)) {
        if (V::mStrainOf(r0) != NOTRUMP) return mLeaf(name, PASS);
        if (IsMinor(openingStrain)) return mLeaf(name, len(HEARTS) >= 5 && len(SPADES) >= 5 ? twoOfOpening : PASS);
        return mLeaf(name, len(openingStrain == HEARTS ? SPADES : HEARTS) >= 5 ? twoOfOpening : PASS);
    }
    const int x = V::mSuitOf(r0);
    if (IsMinor(x)) {
        // Both majors are tested first and use three of their minor; hearts with the other minor
        // use 2NT.
        if (len(HEARTS) >= 5 && len(SPADES) >= 5) return mLeaf(name, V::mBid(3, x));
        return mLeaf(name, len(OtherOf(x)) >= 5 && len(HEARTS) >= 5 ? TWO_NOTRUMPS : PASS);
    }
    if (len(OtherOf(x)) >= 5) {
        // With the other major, the second suit selects the call: clubs give three of their suit,
        // diamonds without clubs give 4C.
        if (len(CLUBS) < 5 && len(DIAMONDS) >= 5) return mLeaf(name, FOUR_CLUBS);
        if (len(CLUBS) < 5) return mLeaf(name, PASS);
        return mLeaf(name, V::mBid(3, x));
    }
    return mLeaf(name, len(CLUBS) >= 5 && len(DIAMONDS) >= 5 ? TWO_NOTRUMPS : PASS);
}

// Passed-hand and balancing actions.

int CSoloComputeSituation::mPassed1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Passed1";
    mEnterNode(name);
    const int last = mS().m_highestBid;
    // The balancing nodes take a pass on our right with the bidding no higher than 2H. 1NT and
    // anything above 2H go to the stricter passed-hand nodes.
    return mFork(mRecent(0) == PASS && last != ONE_NOTRUMP && last <= TWO_HEARTS,
                 &CSoloComputeSituation::mBalancing1Call, &CSoloComputeSituation::mPassed2Call, marks, recordPath,
                 path);
}

// The yes branch is the pass here: four or more cards in the suit of the highest bid are a reason
// to defend.
int CSoloComputeSituation::mBalancing1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Balancing1";
    return mTest(name, &CSoloComputeSituation::mBalancing1Logic, &CSoloComputeSituation::mPassCall,
                 &CSoloComputeSituation::mBalancing2Call, marks, recordPath, path);
}

bool CSoloComputeSituation::mBalancing1Logic(CTestMarks&) const
{
    const int suit = V::mSuitOf(mS().m_highestBid);
    return suit != NO_SUIT && mS().m_length[suit] >= 4;
}

int CSoloComputeSituation::mBalancing2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Balancing2";
    mEnterNode(name);
    return mFork(mS().m_TP >= 9, &CSoloComputeSituation::mBalancing3Call, &CSoloComputeSituation::mPassCall, marks,
                 recordPath, path);
}

int CSoloComputeSituation::mBalancing3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Balancing3";
    return mTest(name, &CSoloComputeSituation::mBalancing3Logic, &CSoloComputeSituation::mFiveCardBalanceCall,
                 &CSoloComputeSituation::mBalancing4Call, marks, recordPath, path);
}

bool CSoloComputeSituation::mBalancing3Logic(CTestMarks&) const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mS().m_unbid[suit] && mS().m_length[suit] >= 5 && mCheap(suit) <= TWO_SPADES) return true;
    return false;
}

// Bids the first match from clubs up, so with two five-card suits the lower is named. For suit
// bids the limit below 2NT equals the 2S limit in mBalancing3Logic, so a hand accepted there finds
// a bid here.
int CSoloComputeSituation::mFiveCardBalanceCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FiveCardBalance";
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mS().m_unbid[suit] && mS().m_length[suit] >= 5 && mCheap(suit) < TWO_NOTRUMPS)
            return mLeaf(name, mCheap(suit));
    return mLeaf(name, PASS);
}

int CSoloComputeSituation::mBalancing4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Balancing4";
    return mTest(name, &CSoloComputeSituation::mBalancing4Logic, &CSoloComputeSituation::mDoubleCall,
                 &CSoloComputeSituation::mBalancingCheckUnusual2NTCall, marks, recordPath, path);
}

// Takeout shape: four cards in each unbid major, three in each unbid minor, and at least two unbid
// suits, without which the loop could accept a hand with nothing to offer.
bool CSoloComputeSituation::mBalancing4Logic(CTestMarks&) const
{
    if (mUnbidCount() < 2) return false;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mS().m_unbid[suit] && mS().m_length[suit] < (IsMinor(suit) ? 3 : 4)) return false;
    return true;
}

int CSoloComputeSituation::mBalancingCheckUnusual2NTCall(CTestMarks& marks, bool const& recordPath,
                                                         std::string& path) const
{
    static const std::string name = "BalancingCheckUnusual2NT";
    return mTest(name, &CSoloComputeSituation::mBalancingCheckUnusual2NTLogic, &CSoloComputeSituation::m2NTCall,
                 &CSoloComputeSituation::mPassCall, marks, recordPath, path);
}

// Hands with a five-card suit biddable up to 2S were taken by mBalancing3Call, so the suits that
// remain are dearer ones. Over 2H, for example, five clubs and five diamonds would each need the
// three level, and 2NT shows both.
bool CSoloComputeSituation::mBalancingCheckUnusual2NTLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (!mOwnCard(BIDDING_SYSTEM, LA_MAJEURE) || s.m_TP < (mVulnerable() ? 12 : 9) || mCheap(NOTRUMP) > TWO_NOTRUMPS)
        return false;
    const int u1 = mLowestUnbid(0), u2 = mLowestUnbid(1);
    return u2 != NO_SUIT && s.m_length[u1] >= 5 && s.m_length[u2] >= 5;
}

int CSoloComputeSituation::mPassed2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Passed2";
    return mTest(name, &CSoloComputeSituation::mPassed2Logic, &CSoloComputeSituation::mDoubleCall,
                 &CSoloComputeSituation::mPassed3Call, marks, recordPath, path);
}

// With both majors unbid and two passes just made, four cards in each major and 10 points suffice
// and the minors are ignored. In other auctions every unbid suit needs four cards, there must be
// two of them, and the bar is 11. Either way the suits must be biddable below 3C.
bool CSoloComputeSituation::mPassed2Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (s.m_unbid[HEARTS] && s.m_unbid[SPADES] && mRecent(0) == PASS && mRecent(1) == PASS) {
        if (s.m_length[HEARTS] < 4 || s.m_length[SPADES] < 4 || mCheap(HEARTS) >= THREE_CLUBS ||
            mCheap(SPADES) >= THREE_CLUBS)
            return false;
        return s.m_TP >= 10;
    }
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_unbid[suit] && (s.m_length[suit] < 4 || mCheap(suit) >= THREE_CLUBS)) return false;
    return mUnbidCount() >= 2 && s.m_TP >= 11;
}

int CSoloComputeSituation::mPassed3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Passed3";
    return mTest(name, &CSoloComputeSituation::mPassed3Logic, &CSoloComputeSituation::mSoloSixCardNewBranchCall,
                 &CSoloComputeSituation::mKestorPassed4Call, marks, recordPath, path);
}

bool CSoloComputeSituation::mPassed3Logic(CTestMarks&) const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mS().m_unbid[suit] && mS().m_length[suit] >= 6) return true;
    return false;
}

int CSoloComputeSituation::mKestorPassed4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorPassed4";
    return mTest(name, &CSoloComputeSituation::mKestorPassed4Logic, &CSoloComputeSituation::m1NTCall,
                 &CSoloComputeSituation::mKestorPassed5Call, marks, recordPath, path);
}

// 1NT here shows shape, not strength: 3 points are enough, but it takes four cards in each of two
// or more unbid suits and a singleton or void.
bool CSoloComputeSituation::mKestorPassed4Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    return mOwnCard(SANDWICH_NOTRUMP, IS_ON) && s.m_lowestBid <= ONE_NOTRUMP && mEveryUnbidAtLeast(4) &&
           mUnbidCount() >= 2 && s.m_TP >= 3 && s.m_shortestLength <= 1;
}

int CSoloComputeSituation::mKestorPassed5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorPassed5";
    return mTest(name, &CSoloComputeSituation::mKestorPassed5Logic,
                 &CSoloComputeSituation::mAnyForumDTwoSuiterBidCall, &CSoloComputeSituation::mPassCall, marks,
                 recordPath, path);
}

// mForumDTwoSuiter does not look at the convention card, so the check belongs here, as it does in
// mSolo2Call for an unpassed hand.
bool CSoloComputeSituation::mKestorPassed5Logic(CTestMarks&) const
{
    return mOwnCard(DELAYED_TWO_SUITER, FORUM_D_TWO_SUITERS) && mForumDTwoSuiter(true);
}

// First action: overcalls, 1NT and takeout double.

int CSoloComputeSituation::mSolo2BCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Solo2B";
    return mTest(name, &CSoloComputeSituation::mSolo2BLogic, &CSoloComputeSituation::mKestorSoloSixCardCall,
                 &CSoloComputeSituation::mSolo3Call, marks, recordPath, path);
}

// A coarse filter over all unbid suits. The nodes behind it work on the longest suit alone, so a
// hand let in by a shorter suit can still be refused there and move on to mSolo4Call.
bool CSoloComputeSituation::mSolo2BLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (!s.m_unbid[suit]) continue;
        const int length = s.m_length[suit], cheap = mCheap(suit);
        if (length >= 6 || (length >= 5 && cheap <= TWO_SPADES) ||
            (s.m_HCP >= 18 && length >= 5 && cheap <= THREE_SPADES))
            return true;
    }
    return false;
}

int CSoloComputeSituation::mKestorSoloSixCardCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorSoloSixCard";
    return mTest(name, &CSoloComputeSituation::mKestorSoloSixCardLogic,
                 &CSoloComputeSituation::mKestorMakeSimpleOvercallCall, &CSoloComputeSituation::mKestorSoloBidding2Call,
                 marks, recordPath, path);
}

// Judges a bid in the longest suit by the level it would need. Most bars use high-card points less
// singleton honours plus the profile's risk setting; a few use total points or the PTX2 fields. A
// longest suit the opponents have bid is refused at once.
bool CSoloComputeSituation::mKestorSoloSixCardLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int m = s.m_longestSuit, Lm = s.m_longestLength;
    if (!s.m_unbid[m]) return false;
    const int last = s.m_highestBid;
    // This arm accepts a takeout double, not an overcall: the points needed grow with the level,
    // 10 over a one-level bid and 11 over a two-level one. mKestorMakeSimpleOvercallCall
    // recognises the same shape and turns it into DBL.
    if (mEveryUnbidAtLeast(4) && last <= TWO_SPADES && s.m_longerMajorLength <= 4 && s.m_HCP >= V::mLevel(last) + 9 &&
        Lm < 6)
        return true;
    // A cheapest bid with no level becomes 8, which matches none of the level branches and so ends
    // in false. Left at 0 it would enter the k <= 2 branch with the lowest bars of all.
    const int k = V::mLevel(mCheap(m)) == 0 ? 8 : V::mLevel(mCheap(m));
    // Clamped so that the profile moves a bar by no more than two points in either direction.
    const int r = std::clamp(static_cast<int>(s.m_ourProfile.m_overcallingRiskiness), -2, 2);
    const int w = mSingletonHonourPoints();
    const int honours = s.m_suitHonors[m], sPT = s.m_suitPTX2[m], H = s.m_HCP;
    const bool vulnerable = mVulnerable();
    if (k <= 2) {
        bool notrumpBid = false;
        for (int i = 0; i < s.m_numCalls; ++i)
            if (V::mStrainOf(s.m_auction[i]) == NOTRUMP) notrumpBid = true;
        const bool f = s.m_openingBid != TWO_CLUBS || m_view.mTheirCard(BIDDING_SYSTEM, PRECISION) || sPT >= 10;
        // A five-card suit is held back when somebody has bid notrump and we have no singleton or
        // void. Such a hand can still bid through the 15-point test at the end of this branch.
        const bool f2 = f && !(s.m_shortestLength >= 2 && notrumpBid);
        if (Lm >= 6 && ((sPT >= 8 && H - w >= k + 7) ||
                        (s.m_holding[m] >= QUEEN && honours >= 2 && H + r - w >= 2 * k + 8)))
            return true;
        // The bar is 11 at the one level and 13 at the two level. With k = 2, 14 points including
        // a singleton queen count as 14 - 2 = 12 and fall short; a risk setting of 1 brings them
        // to 13.
        if (Lm == 5 && honours >= 2 && H + r - w >= 2 * k + 9 && f2) return true;
        return s.m_TP + r >= 15;
    }
    if (k == 3) {
        // At the three level playing strength alone can justify a six-card suit, with a lower PTX2
        // bar when not vulnerable. The point-based tests below catch hands that miss it.
        if (Lm >= 6 && (s.m_PTX2 > 12 || sPT >= 10 || (!vulnerable && s.m_PTX2 > 10))) return true;
        if (Lm >= 7 && honours >= 2 && H + r - w > 10) return true;
        if (Lm >= 6 && (honours >= 3 || s.m_suitHCP[m] >= 5) && H + r - w > 11) return true;
        if (Lm >= 6) return s.m_TP + r >= 16;
        if (Lm == 5 && honours >= 3) return s.m_TP + r >= 18;
        return false;
    }
    if (k == 4) {
        if (Lm >= 7 && sPT > 8 && (s.m_PTX2 > 14 || (!vulnerable && s.m_PTX2 > 12))) return true;
        // Five-card suits are finished at the four level. Six cards still need three honours with
        // more than 16 adjusted points, or 20 in total points and risk combined.
        if (Lm < 6) return false;
        if (honours >= 3 && H + r - w > 16) return true;
        return s.m_TP + r >= 20;
    }
    return false;
}

// Chooses the call for a hand accepted by mKestorSoloSixCardLogic. The takeout shape is tested
// first without its point bar, so a five-card hand of that shape that qualified on other grounds
// doubles as well.
int CSoloComputeSituation::mKestorMakeSimpleOvercallCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KestorMakeSimpleOvercall";
    CBiddingSituation const& s = mS();
    const int m = s.m_longestSuit, Lm = s.m_longestLength;
    if (mEveryUnbidAtLeast(4) && s.m_highestBid <= TWO_SPADES && s.m_longerMajorLength <= 4 && Lm <= 5)
        return mLeaf(name, DBL);
    // A seven-card suit with enough PTX2 goes straight to game, 16 for a major and 18 for a minor.
    // The accepting logic stops at a cheapest bid on the four level, so these bids are not below
    // it.
    if (Lm >= 7 && !IsMinor(m) && s.m_PTX2 >= 16) return mLeaf(name, V::mBid(4, m));
    if (Lm >= 7 && IsMinor(m) && s.m_PTX2 >= 18) return mLeaf(name, V::mBid(5, m));
    return mLeaf(name, mCheap(m));
}

int CSoloComputeSituation::mKestorSoloBidding2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorSoloBidding2";
    return mTest(name, &CSoloComputeSituation::mKestorSoloBidding2Logic,
                 &CSoloComputeSituation::mKestorMakeWeakJumpOvercallCall, &CSoloComputeSituation::mSolo4Call, marks,
                 recordPath, path);
}

bool CSoloComputeSituation::mKestorSoloBidding2Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int m = s.m_longestSuit;
    const int cheap = mCheap(m);
    if (!mOwnCard(WEAK_JUMP_OVERCALLS, IS_ON) || cheap == V::kNoBid || !s.m_unbid[m]) return false;
    const int honours = s.m_suitHonors[m], hcp = s.m_suitHCP[m];
    // Required length grows with the level: six cards when the cheapest bid is at the one level,
    // seven when it is at the two level.
    if (s.m_longestLength < V::mLevel(cheap) + 5 || honours < 2 || s.m_TP < 7) return false;
    // With exactly two honours the suit needs 4 points: king-jack passes, queen-jack does not.
    // Vulnerable, the next line raises that to 6, which ace-queen meets and king-queen misses.
    if (honours == 2 && hcp < 4) return false;
    return !mVulnerable() || honours >= 3 || hcp >= 6;
}

int CSoloComputeSituation::mKestorMakeWeakJumpOvercallCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KestorMakeWeakJumpOvercall";
    CBiddingSituation const& s = mS();
    const int cheap = mCheap(s.m_longestSuit);
    const int k = V::mLevel(cheap);
    // Above 10 high-card points the jump would misdescribe the hand, so it makes the cheapest bid.
    if (s.m_HCP > 10) return mLeaf(name, cheap);
    // The larger step needs one card more than the logic asked for, and must not go past 4S. With
    // k = 1 that is seven cards and a PTX2 of 10, or 12 when vulnerable; other hands take the
    // smaller step.
    if (s.m_longestLength >= k + 6 && cheap + 32 <= FOUR_SPADES &&
        s.m_PTX2 >= (mVulnerable() ? 2 * k + 10 : 2 * k + 8))
        return mLeaf(name, cheap + 32);
    return mLeaf(name, cheap + 16);
}

int CSoloComputeSituation::mSolo3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Solo3";
    return mTest(name, &CSoloComputeSituation::mSolo3Logic, &CSoloComputeSituation::mKRMWNotrumpCall,
                 &CSoloComputeSituation::mSolo4Call, marks, recordPath, path);
}

// Natural 1NT: no singleton or void, a full stopper in each opponents' suit and 16 points. The
// sandwich card must be off, since with it on mSolo5Call uses 1NT for a weak, shapely hand.
bool CSoloComputeSituation::mSolo3Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    return s.m_lowestBid <= ONE_NOTRUMP && !mOwnCard(SANDWICH_NOTRUMP, IS_ON) && s.m_shortestLength >= 2 &&
           mOpponentSuitsStopped(STOPPER_FULL) && s.m_HCP >= 16;
}

int CSoloComputeSituation::mSolo4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Solo4";
    return mTest(name, &CSoloComputeSituation::mSolo4Logic, &CSoloComputeSituation::mSolo5Call,
                 &CSoloComputeSituation::mPassCall, marks, recordPath, path);
}

// Three unbid suits need three cards each, fewer need four each. With none unbid this is true, and
// mSolo5Call then has to cope with having no suit.
bool CSoloComputeSituation::mSolo4Logic(CTestMarks&) const
{
    return mEveryUnbidAtLeast(mUnbidCount() == 3 ? 3 : 4);
}

int CSoloComputeSituation::mSolo5Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Solo5";
    CBiddingSituation const& s = mS();
    // The sandwich 1NT comes before the doubles, limited to 3 to 10 points, so from 11 points a
    // shapely hand goes on to the double.
    if (mOwnCard(SANDWICH_NOTRUMP, IS_ON) && s.m_TP >= 3 && s.m_TP <= 10 && s.m_lowestBid <= ONE_NOTRUMP &&
        s.m_shortestLength <= 1)
        return mLeaf(name, ONE_NOTRUMP);
    const int u = mLowestUnbid(0);
    if (u != NO_SUIT) {
        const int low = s.m_lowestBid;
        // The price of a double is set by where the lowest unbid suit can still be bid: 11 points
        // up to the two level, 15 at the three level, 20 at the four level. With clubs unbid and
        // 2S the lowest legal bid, 2C is too low and 3C is not, so 15 are needed.
        if (V::mBid(2, u) >= low) return mLeaf(name, s.m_TP >= 11 ? DBL : PASS);
        if (V::mBid(3, u) >= low) return mLeaf(name, s.m_TP >= 15 ? DBL : PASS);
        if (V::mBid(4, u) >= low) return mLeaf(name, s.m_TP >= 20 ? DBL : PASS);
    }
    return mLeaf(name, PASS);
}
