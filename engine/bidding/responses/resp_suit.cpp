/*
 * Chooses the response to partner's opening bid in a suit by walking a chart of yes/no nodes. The
 * chart object checks that the auction fits and builds a situation for one computation, which
 * fills its view and starts at the root node. A navigation node hands mGo the result of its test
 * and two member pointers, the first followed on yes and the second on no, until a terminal node
 * returns a bid. The tests are const and read the same analysed hand and auction. Order matters: a
 * test relies on the hands that earlier nodes have taken, and a terminal node relies on the test
 * that led to it.
 */
#include "engine/bidding/responses/resp_suit.h"

#include <algorithm>

#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/constructive/slam.h"
#include "engine/model/calls.h"

namespace {

// Shared by the compute chart and the interpretation chart, so the two keep the same rank among
// the other charts.
constexpr int kPriority = 26000;
// A holding is a bit mask with the higher cards in the higher bits, so one comparison is enough:
// any holding with the queen, king or ace reaches 1024, and one headed by the jack stays below it.
constexpr int kQueenOrHigher = 1024;

// Lowest to highest. Loops that keep the first match prefer the cheaper suit, and loops that keep
// the last match prefer the higher one, so the order is part of their result.
constexpr eSuit kSuits[] = {CLUBS, DIAMONDS, HEARTS, SPADES};

}  // namespace

// ---- The charts ------------------------------------------------------------------

CRespSuitComputeChart::CRespSuitComputeChart()
    : CComputeChart(kPriority, 5000, CRespSuitInterpChart::m_name, "Responding to an Opening Suit Bid")
{
}

bool CRespSuitComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks&) const
{
    // The first test looks for an opening in a suit two calls back, the second that the call two
    // back is that very opening.
    return CRespSuitInterpSituation(situation).mSuitOpening() && CRespSuitComputeSituation::mTaken(situation);
}

int CRespSuitComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                    std::string& path) const
{
    mTraceFlowchart(situation);
    // The situation lives for this one call, so the chart itself keeps nothing between
    // computations.
    return CRespSuitComputeSituation(situation).mCompute(marks, recordPath, path);
}

CRespSuitInterpChart::CRespSuitInterpChart() : CInterpChart(kPriority) {}

// ---- The view ----------------------------------------------------------------------

bool CRespSuitInterpSituation::mSuitOpening() const
{
    // A call two back exists once there have been two calls. The strain test drops notrump
    // openings, and the bounds drop an opening that is not a real bid.
    const int opening = m_situation.m_openingBid;
    return m_situation.m_numCalls > 1 && m_situation.m_typeBack2 == TYPE_OPENING_BID && opening >= ONE_CLUB &&
           opening < INVALID_BID && BID_STRAIN(opening) <= SPADES;
}

void CRespSuitInterpSituation::mInterpIntro(CTestMarks&)
{
    m_openingStrain = static_cast<eSuit>(BID_STRAIN(m_situation.m_openingBid));
    m_openingLevel = BID_LEVEL(m_situation.m_openingBid);
}

// ---- The compute situation -----------------------------------------------------------

CRespSuitComputeSituation::CRespSuitComputeSituation(CBiddingSituation const& situation)
    : CResponseNodes(situation), m_view(situation), m_HCP(situation.m_HCP), m_TP(situation.m_TP)
{
}

bool CRespSuitComputeSituation::mTaken(CBiddingSituation const& situation)
{
    // The opening is partner's call (the one before the last), whatever the
    // right-hand opponent did.
    return situation.m_callBack2 == situation.m_openingBid;
}

int CRespSuitComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    // Fills the view's opening strain and level before the first node runs.
    m_view.mInterpIntro(marks);
    return mRootNodeCall(marks, recordPath, path);
}

// ---- Facts --------------------------------------------------------------------------------

bool CRespSuitComputeSituation::mBergen() const
{
    // Both forms use the same raises with the meanings of 3C and 3D exchanged; mBergenRaiseCall
    // tells them apart.
    return mCard(ONE_MAJOR_THREE_MAJOR) == BERGEN_RAISES || mCard(ONE_MAJOR_THREE_MAJOR) == INVERTED_BERGEN_RAISES;
}

bool CRespSuitComputeSituation::mTwoOverOne() const
{
    // Two-over-one can come from the system itself or from the separate switch for Precision.
    return mSystem(TWO_OVER_ONE) || mCard(PRECISION_TWO_OVER_ONE) == IS_ON;
}

bool CRespSuitComputeSituation::mDrury() const
{
    // Reads the card once and accepts any of the three forms. Callers add the conditions of a
    // passed hand and a major opening themselves.
    const eBiddingConventionCardValue value = mCard(PASSED_HAND_RESPONSES);
    return value == DRURY_CONVENTION || value == REVERSE_DRURY_CONVENTION || value == TWO_WAY_REVERSE_DRURY;
}

bool CRespSuitComputeSituation::mJacobyHand() const
{
    // Counts trumps by the combined minimum and not by own length. If partner promises five,
    // three-card support already gives 5 + 3 = 8, so such a hand is kept out of the direct raises
    // even though the 2NT node asks for four trumps.
    return mCard(JACOBY_2NT_CONVENTION) == IS_ON && m_TP >= 13 && mMajorOpening() && mCombinedMin(mOpen()) >= 8 &&
           mRhoPassed();
}

eSuit CRespSuitComputeSituation::mRhoSuit() const
{
    // A notrump overcall would give NOTRUMP here. Node 1X4 sends overcalls from 1NT up down
    // another branch, so the notrump tests that follow it index their tables with a real suit.
    return mOvercall() ? static_cast<eSuit>(BID_STRAIN(m_situation.m_callBack1)) : NO_SUIT;
}

bool CRespSuitComputeSituation::mUnbidMajorOf4() const
{
    // A major the opponents have bid does not count, however long it is.
    return (mLen(HEARTS) >= 4 && m_situation.m_unbid[HEARTS]) || (mLen(SPADES) >= 4 && m_situation.m_unbid[SPADES]);
}

bool CRespSuitComputeSituation::mFlatWithHonours(eSuit skip) const
{
    // Partner's suit is left out altogether, for both length and honours. A side suit must have
    // two to four cards and the queen or better; the skipped suit is excused the honour but not
    // the length.
    for (eSuit suit : kSuits) {
        if (suit == mOpen()) continue;
        if (mLen(suit) < 2 || mLen(suit) > 4) return false;
        if (suit != skip && m_situation.m_holding[suit] < kQueenOrHigher) return false;
    }
    return true;
}

bool CRespSuitComputeSituation::mLaMajeureRestraint() const
{
    // Names the hands that must not respond in a new suit at the one level under this system.
    // Nodes 1XPass4 and 1XPass5 both ask it, so these hands go on to the later tests.
    if (!mSystem(LA_MAJEURE)) return false;
    const CBiddingSituation& s = m_situation;
    // A long suit ranking below the opening with 12 HCP or more: starting with a shorter suit at
    // the one level would hide it.
    if (s.m_longestSuit < mOpen() && s.m_longestLength >= 5 && m_HCP >= 12) return true;
    // After 1C, 8 to 10 HCP without a four-card major or five diamonds. The later 1NT test accepts
    // much the same hands.
    if (s.m_openingBid == ONE_CLUB && mLen(HEARTS) <= 3 && mLen(SPADES) <= 3 && mLen(DIAMONDS) <= 4 && m_HCP >= 8 &&
        m_HCP <= 10)
        return true;
    // Together with the lengths tested in the loop, a length other than four leaves two or three
    // cards in both majors.
    if (m_HCP >= 11 && m_HCP <= 15 && mLen(HEARTS) != 4 && mLen(SPADES) != 4) {
        bool flat = true;
        for (eSuit suit : kSuits) {
            // Unlike mFlatWithHonours, this checks the length of partner's suit too; the honour is
            // still asked of the side suits alone.
            if (mLen(suit) < 2 || mLen(suit) > 4) flat = false;
            if (suit != mOpen() && s.m_holding[suit] < kQueenOrHigher) flat = false;
        }
        if (flat) return true;
    }
    return false;
}

int CRespSuitComputeSituation::mLongerMinorByHCP(bool diamondsOnMoreHCP) const
{
    // Length decides first. On equal length clubs win, unless the caller lets points decide and
    // diamonds hold strictly more: 4-4 with 5 HCP in diamonds and 3 in clubs gives diamonds, 4 and
    // 4 gives clubs.
    if (mLen(CLUBS) != mLen(DIAMONDS)) return mLen(DIAMONDS) > mLen(CLUBS) ? DIAMONDS : CLUBS;
    if (!diamondsOnMoreHCP) return CLUBS;
    return m_situation.m_suitHCP[DIAMONDS] > m_situation.m_suitHCP[CLUBS] ? DIAMONDS : CLUBS;
}

// ---- Navigation ------------------------------------------------------------------------------

using C = CRespSuitComputeSituation;

// Openings up to 1S take the long one-level branch; higher suit openings go to the branch that
// begins with the Multi test.
int C::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    return mGo(name, m_situation.m_openingBid <= ONE_SPADE, &C::mCheckSplinterCall, &C::mCheckMultiCall, marks,
               recordPath, path);
}

// ---- The one-level branch: splinters, jump shifts, very weak hands, interference ------------------

int C::mCheckSplinterCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckSplinter";
    return mGo(name, mCheckSplinterLogic(marks), &C::mSplinterBidCall, &C::mCheckSolowayJSCall, marks, recordPath,
               path);
}

int C::mCheckSolowayJSCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckSolowayJS";
    return mGo(name, mCheckSolowayJSLogic(marks), &C::mMakeSolowayJSCall, &C::mCheckWDJSCall, marks, recordPath,
               path);
}

int C::mCheckWDJSCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckWDJS";
    return mGo(name, mCheckWDJSLogic(marks), &C::mBidWDJSCall, &C::mCheckWJSCall, marks, recordPath, path);
}

int C::mCheckWJSCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckWJS";
    return mGo(name, mCheckWJSLogic(marks), &C::mBidWJSCall, &C::m1X1Call, marks, recordPath, path);
}

// The dividing line of 5 total points. Below it the hand has one node left, which raises or
// passes; the nodes from 1X2 on can count on at least 5.
int C::m1X1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1X1";
    return mGo(name, m_TP >= 5, &C::m1X2Call, &C::mMajorRaiseOrPassCall, marks, recordPath, path);
}

// A double leaves here, so the nodes after it deal with a pass or a real bid.
int C::m1X2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1X2";
    return mGo(name, m_situation.m_callBack1 == DBL, &C::mKestor1XDbl1Call, &C::m1X3Call, marks, recordPath, path);
}

int C::m1X3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1X3";
    return mGo(name, mCard(NEGATIVE_DOUBLES) == IS_ON, &C::mNegDbl1Call, &C::m1X3bCall, marks, recordPath, path);
}

// A hand that fails here joins the route taken when negative doubles are not played, so both
// continue with 1X3b.
int C::mNegDbl1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "NegDbl1";
    return mGo(name, mNegDbl1Logic(marks), &C::mNegDblCheckSpadesCall, &C::m1X3bCall, marks, recordPath, path);
}

int C::m1X3bCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1X3b";
    return mGo(name, m1X3bLogic(marks), &C::m1XCheckEasternCall, &C::m1X3cCall, marks, recordPath, path);
}

int C::m1X3cCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1X3c";
    return mGo(name, m1X3cLogic(marks), &C::m1XCheckWesternCall, &C::mKestorCuebidCall, marks, recordPath, path);
}

// Comes before the ordinary raises: with the limit raise cuebid agreed, hands with support are
// taken out here, and mMajor2Logic relies on that.
int C::mKestorCuebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorCuebid";
    return mGo(name, mKestorCuebidLogic(marks), &C::mKestorCuebid2Call, &C::m1X4Call, marks, recordPath, path);
}

// The check for a real bid comes first because a pass or a double is also a number and should not
// be compared with 1NT. What goes on to 1X5 is a pass or an overcall below 1NT.
int C::m1X4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1X4";
    const int rho = m_situation.m_callBack1;
    return mGo(name, mIsBid(rho) && rho >= ONE_NOTRUMP, &C::mCheck1NTOvercallCall, &C::m1X5Call, marks, recordPath,
               path);
}

// Continues in the constructive chart on the same situation, and the call comes from there. The
// slam node below works the same way.
int C::mConstr1FlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Constr1Flowchart";
    return mHandOver<CConstr1ComputeSituation>(name, marks, recordPath, path);
}

int C::mSlamFlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "SlamFlowchart";
    return mHandOver<CSlamComputeSituation>(name, marks, recordPath, path);
}

// Accepts a major raise of 13 to 17 total points with four trumps and a singleton or void,
// provided there is room for a jump below game.
bool C::mCheckSplinterLogic(CTestMarks&) const
{
    const CBiddingSituation& s = m_situation;
    if (mCard(SPLINTERS) != IS_ON || !mMajorOpening() || m_TP < 13 || m_TP > 17) return false;
    // Light hands are checked for wasted honours. A singleton with points costs one, and a king,
    // queen or jack in a doubleton costs one apiece. At least 10 must remain: 11 HCP with a
    // singleton king leaves 10 and passes, 10 HCP leaves 9 and fails.
    if (m_HCP <= 11) {
        // The king of trumps counts as a control like an ace, so a hand without an ace can still
        // qualify.
        int wasted = 0, aces = mHasKing(mOpen()) ? 1 : 0;
        for (eSuit suit : kSuits) {
            const int holding = s.m_holding[suit];
            if (mLen(suit) == 1 && s.m_suitHCP[suit] > 0) ++wasted;
            if (mLen(suit) == 2) wasted += ((holding & 2048) != 0) + ((holding & 1024) != 0) + ((holding & 512) != 0);
            if (mLen(suit) != 1 && mHasAce(suit)) ++aces;
        }
        if (m_HCP - wasted < 10 || aces < 1) return false;
    }
    if (mSupport() < 4 || (mSystem(LA_MAJEURE) && m_TP > 15) || s.m_shortestLength > 1) return false;
    // Adding 16 raises a bid by one level in the same strain. The short suit must be biddable one
    // level above its cheapest bid and still below four of the major.
    return s.m_cheapestBid[s.m_shortestSuit] + 16 < mOfOpening(4);
}

int C::mSplinterBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "SplinterBid";
    const CBiddingSituation& s = m_situation;
    // Looks above the opening suit first, then from clubs upwards, and keeps the first short suit
    // found.
    eSuit shortSuit = NO_SUIT;
    for (int strain = mOpen() + 1; strain <= SPADES && shortSuit == NO_SUIT; ++strain)
        if (mLen(static_cast<eSuit>(strain)) <= 1) shortSuit = static_cast<eSuit>(strain);
    for (int strain = CLUBS; strain < mOpen() && shortSuit == NO_SUIT; ++strain)
        if (mLen(static_cast<eSuit>(strain)) <= 1) shortSuit = static_cast<eSuit>(strain);
    // The test before this node requires a short suit; without one the node passes.
    if (shortSuit == NO_SUIT) return mTerminal(name, PASS);
    const int cheapest = s.m_cheapestBid[shortSuit];
    // Prefers the double jump. After 1H, short spades give 1S + 2 levels = 3S. If the opponents
    // overcalled 2C, short clubs start at 3C, two levels more would be 5C, past 4H, so the single
    // jump to 4C is used.
    return mTerminal(name, cheapest + 32 < mOfOpening(4) ? cheapest + 32 : cheapest + 16);
}

bool C::mCheckSolowayJSLogic(CTestMarks&) const
{
    const CBiddingSituation& s = m_situation;
    const eSuit longest = s.m_longestSuit;
    // More than three calls means the responder has already passed: with partner opening third in
    // hand there have been two passes, the opening and a pass, which makes four.
    if (!mRhoPassed() || s.m_numCalls > 3 || mCard(JUMP_SHIFTS) != SOLOWAY_JUMP_SHIFTS) return false;
    if (mCard(INVITATIONAL_THREE_LEVEL_JUMPS) == IS_ON && longest < mOpen()) return false;
    // Partner must show at least two cards in the opening suit. With Bergen raises over a major, a
    // lower suit is refused because jumps in the minors are raises there.
    if (s.m_partnerLength[mOpen()].m_min < 2 || (mBergenMajor() && longest < mOpen())) return false;
    // The balanced strong type: one five-card suit, stoppers in the side suits.
    if (m_HCP >= 18 && m_HCP <= 19 && s.m_longestLength == 5 && longest != mOpen() &&
        s.m_suitHCP[longest] >= 5) {
        bool balanced = mSupport() != 1;
        int fives = 0;
        for (eSuit suit : kSuits) {
            if (mLen(suit) == 5) ++fives;
            // The long suit itself is included, so it needs a full stopper as well as its 5 HCP.
            if (suit != mOpen() && (mLen(suit) < 2 || s.m_stopper[suit] < STOPPER_FULL)) balanced = false;
        }
        if (balanced && fives == 1) return true;
    }
    if (m_TP < 17) return false;
    if (s.m_longestLength >= 6)
        return mShortInOpening() && s.m_suitHCP[longest] >= 6 && s.m_suitHonors[longest] >= 3;
    if (s.m_longestLength != 5) return false;
    const eSuit side = mSolowaySideSuit();
    if (side == NO_SUIT) return false;
    // Support counts differently by opening: three cards for a major, four for a minor. The side
    // suit must carry 6 HCP and three honours.
    return mSupport() >= (mMajorOpening() ? 3 : 4) && s.m_suitHCP[side] >= 6 && s.m_suitHonors[side] >= 3;
}

// Runs downwards from spades, so with two five-card suits the higher one is returned. Partner's
// suit is skipped even when it is the longest.
eSuit C::mSolowaySideSuit() const
{
    for (int strain = SPADES; strain >= CLUBS; --strain)
        if (strain != mOpen() && mLen(static_cast<eSuit>(strain)) == 5) return static_cast<eSuit>(strain);
    return NO_SUIT;
}

int C::mMakeSolowayJSCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MakeSolowayJS";
    const CBiddingSituation& s = m_situation;
    // With five cards in partner's suit as well, the jump is in the side suit,
    // not a raise.
    const eSuit suit = s.m_longestSuit == mOpen() ? mSolowaySideSuit() : s.m_longestSuit;
    // One level above the cheapest bid: spades over 1H go from 1S to 2S, clubs from 2C to 3C.
    return mTerminal(name, s.m_cheapestBid[suit] + 16);
}

bool C::mCheckWDJSLogic(CTestMarks&) const
{
    const CBiddingSituation& s = m_situation;
    // With splinters agreed over a major, a double jump shows shortness, so it cannot be used as a
    // weak bid.
    if (mCard(SPLINTERS) == IS_ON && mMajorOpening()) return false;
    int singletonHCP = 0;
    for (eSuit suit : kSuits)
        if (mLen(suit) == 1 && !mHasAce(suit)) singletonHCP += s.m_suitHCP[suit];
    // Points in a singleton other than the ace are discounted for the limit of 6, but the full
    // count must still lie between 2 and 7.
    if (m_HCP - singletonHCP > 6 || !mShortInOpening() || m_HCP < 2 || m_HCP > 7 || s.m_longestLength < 7)
        return false;
    const int level = BID_LEVEL(s.m_cheapestBid[s.m_longestSuit]);
    if (level == 1 && s.m_openingBid == ONE_HEART && s.m_longestSuit == SPADES && mBergen()) return false;
    // The level decides how much playing strength is needed, and the halving rounds down. From
    // level 1 the value must be at least 10 (5 + 4 >= 9), from level 2 at least 12 (6 + 4 >= 10).
    return s.m_PTX2 / 2 + 4 >= level + 8;
}

int C::mBidWDJSCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BidWDJS";
    const CBiddingSituation& s = m_situation;
    const eSuit longest = s.m_longestSuit;
    // From a one-level start, 10 or 11 gives the double jump to three and 12 or more goes straight
    // to four. From the two level the test already asks for 12, so the bid is four either way.
    return mTerminal(name, s.m_PTX2 >= 12 ? BID(4, longest) : s.m_cheapestBid[longest] + 32);
}

bool C::mCheckWJSLogic(CTestMarks&) const
{
    const CBiddingSituation& s = m_situation;
    const eSuit longest = s.m_longestSuit;
    const int rho = s.m_callBack1;
    if (longest < mOpen() && mCard(INVITATIONAL_THREE_LEVEL_JUMPS) == IS_ON && mRhoPassed()) return false;
    // With 6 points and four or five cards in a major that can be bid at the one level, the hand
    // looks for a fit there first.
    if (m_TP >= 6 && ((mLen(HEARTS) >= 4 && mLen(HEARTS) <= 5 && s.m_cheapestBid[HEARTS] == ONE_HEART) ||
                      (mLen(SPADES) >= 4 && mLen(SPADES) <= 5 && s.m_cheapestBid[SPADES] == ONE_SPADE)))
        return false;
    // Needs a six-card suit. Also stops after 1NT or once the right-hand opponent has bid at least
    // two of the opening suit.
    if (s.m_longestLength <= 5 || rho == ONE_NOTRUMP || (mIsBid(rho) && rho >= s.m_openingBid + 16)) return false;
    // Without weak jump shifts agreed, the jump is still weak after interference or by a passed
    // hand.
    if (mCard(JUMP_SHIFTS) != WEAK_JUMP_SHIFTS && mRhoPassed() && s.m_numCalls <= 3) return false;
    if (mBergen() && (rho == DBL || rho == ONE_SPADE) && longest < mOpen()) return false;
    if (!mShortInOpening() || s.m_cheapestBid[longest] + 16 > THREE_SPADES) return false;
    if (s.m_partnerLength[longest].m_min > 2) return false;
    // A suit in which either opponent has shown four cards is no suit to jump in.
    if (s.m_meanings[s.m_rho].m_length[longest].m_min > 3 || s.m_meanings[s.m_lho].m_length[longest].m_min > 3)
        return false;
    const int sideHCP = m_HCP - s.m_suitHCP[longest];
    const int honours = s.m_suitHonors[longest];
    // A jump that stays at 2S or lower has the looser suit test; higher jumps go on to the limits
    // below.
    if (s.m_cheapestBid[longest] + 16 <= TWO_SPADES) {
        const bool strength = mRhoPassed() ? m_HCP <= 6 && sideHCP <= 2 : m_HCP <= 7 && sideHCP <= 3;
        // Length and honours make up for each other: a six-card suit needs two honours, a
        // seven-card suit one. The value 767 is just below 512 + 256, so the holding needs a bit
        // from 1024 up or both of those two.
        return m_HCP >= 2 && strength && honours + s.m_longestLength >= 8 && s.m_holding[longest] > 767;
    }
    // Six cards at the three level need three honours or 5 HCP in the suit; seven or more need two
    // honours and at least 3 HCP in all.
    if (s.m_longestLength == 6) {
        if (m_HCP > 7 || m_TP > 9 || sideHCP > 2) return false;
        return honours >= 3 || s.m_suitHCP[longest] >= 5;
    }
    return m_HCP >= 3 && m_HCP <= 7 && m_TP <= 9 && sideHCP <= 2 && honours >= 2;
}

int C::mBidWJSCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BidWJS";
    const eSuit longest = m_situation.m_longestSuit;
    return mTerminal(name, BID(BID_LEVEL(m_situation.m_cheapestBid[longest]) + 1, longest));
}

// Reached with at most 4 total points. A cheapest bid of 0 means no legal bid in partner's suit,
// so it is tested before the bid is compared with a limit.
int C::mMajorRaiseOrPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MajorRaiseOrPass";
    const CBiddingSituation& s = m_situation;
    const int rho = s.m_callBack1;
    const int cheapest = s.m_cheapestBid[mOpen()];
    // With Bergen raises, four trumps jump to three of the major however weak the hand is, and
    // fewer pass.
    if (mBergenMajor() && rho != DBL && rho <= ONE_SPADE)
        return mTerminal(name, mSupport() >= 4 ? s.m_openingBid + 32 : PASS);
    // Points and trumps are added: three trumps need 4 points, four need 3, five need 2. The last
    // condition drops the 4-3-3-3 shape, and with four trumps the raise may go to the three level.
    if (mMajorOpening() && mSupport() >= 3 && m_TP + mSupport() >= 7 && rho != ONE_NOTRUMP && cheapest != 0 &&
        (cheapest <= TWO_SPADES || (mSupport() >= 4 && cheapest <= THREE_SPADES)) && s.m_shortestLength <= 2)
        return mTerminal(name, cheapest);
    // Over 1NT the raise is narrower: four trumps with exactly 4 points.
    if (mMajorOpening() && mSupport() >= 4 && m_TP == 4 && cheapest != 0 && cheapest <= TWO_SPADES &&
        rho == ONE_NOTRUMP)
        return mTerminal(name, cheapest);
    // For a minor the sum must be 9: five trumps with 4 points or six with 3.
    if (!mMajorOpening() && mSupport() >= 5 && m_TP + mSupport() >= 9 && cheapest != 0 &&
        (cheapest <= TWO_DIAMONDS || (mSupport() >= 6 && cheapest <= THREE_DIAMONDS))) {
        const bool lowRho = rho == PASS || rho == DBL || (mIsBid(rho) && rho <= ONE_NOTRUMP);
        // With inverted raises two of the minor would promise a strong hand, so the weak raise
        // jumps to three, or passes over 1NT. Doubles arrive here too, since the double test 1X2
        // lies on the other branch.
        if (mInverted() && lowRho && cheapest <= TWO_DIAMONDS)
            return mTerminal(name, rho == ONE_NOTRUMP ? PASS : mOfOpening(3));
        return mTerminal(name, cheapest);
    }
    return mTerminal(name, PASS);
}

bool C::mNegDbl1Logic(CTestMarks&) const
{
    // The highest overcall a negative double covers comes from our own convention card; a notrump
    // overcall is excluded.
    const int rho = m_situation.m_callBack1;
    return mIsBid(rho) && rho <= m_situation.m_ourProfile.m_conventionCard.mNegativeDoubleLimit() &&
           BID_STRAIN(rho) != NOTRUMP;
}

bool C::m1X3bLogic(CTestMarks&) const { return mCuebidOver(EASTERN_CUEBIDS); }

bool C::m1X3cLogic(CTestMarks&) const { return mCuebidOver(WESTERN_CUEBIDS); }

bool C::mCuebidOver(eBiddingConventionCardValue style) const
{
    // Shared by the Eastern and Western nodes, which differ only in the agreement they ask for.
    // The overcall must be a suit other than partner's, no higher than 2S.
    const int rho = m_situation.m_callBack1;
    return mIsBid(rho) && rho <= TWO_SPADES && BID_STRAIN(rho) != NOTRUMP && BID_STRAIN(rho) != mOpen() &&
           mCard(OPPONENTS_SUIT_CUEBIDDING) == style;
}

bool C::mKestorCuebidLogic(CTestMarks&) const
{
    const CBiddingSituation& s = m_situation;
    const int rho = s.m_callBack1;
    // The overcall must be below two of the major.
    if (!mMajorOpening() || !mIsBid(rho) || rho >= mOfOpening(2) || BID_STRAIN(rho) == NOTRUMP) return false;
    // The overcall must show the suit it names. An artificial overcall has no such suit to cuebid.
    if (s.m_callMeanings[s.m_numCalls - 1].mGetWhichStrainShown() != BID_STRAIN(rho)) return false;
    return mSupport() >= 3 && mCard(OPPONENTS_SUIT_CUEBIDDING) == LIMIT_RAISE_PLUS;
}

// Strong minor raises are tried first, then weak ones, then the invitational 3C, then the strong
// jump shift.
int C::m1X5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1X5";
    return mGo(name, m1X5Logic(marks), &C::mStrongMinorRaiseCall, &C::mCheckWeakMinorRaiseCall, marks, recordPath, path);
}

int C::mCheckWeakMinorRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckWeakMinorRaise";
    return mGo(name, mCheckWeakMinorRaiseLogic(marks), &C::mWeakMinorRaiseCall, &C::mMinorInvJSCall, marks,
               recordPath, path);
}

int C::mMinorInvJSCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MinorInvJS";
    return mGo(name, mMinorInvJSLogic(marks), &C::m3CCall, &C::mOld1X5Call, marks, recordPath, path);
}

int C::mOld1X5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Old1X5";
    return mGo(name, mOld1X5Logic(marks), &C::mJumpShiftCall, &C::m1XPass3Call, marks, recordPath, path);
}

// Majors go through the raise nodes first; minors go directly to 1XPass4. A major hand that no
// raise node accepts joins the same route after Major4.
int C::m1XPass3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1XPass3";
    return mGo(name, mMajorOpening(), &C::mCheckDruryCall, &C::m1XPass4Call, marks, recordPath, path);
}

// Drury precedes Bergen, so a passed hand with three trumps and 10 points bids 2C or 2D and does
// not reach the Bergen raises.
int C::mCheckDruryCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckDrury";
    return mGo(name, mCheckDruryLogic(marks), &C::mMakeDruryBidCall, &C::mTryBergenCall, marks, recordPath, path);
}

// Once Bergen accepts, the nodes from Major1 on are skipped: mBergenRaiseCall covers all strengths
// with three or more trumps.
int C::mTryBergenCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "TryBergen";
    return mGo(name, mTryBergenLogic(marks), &C::mBergenRaiseCall, &C::mMajor1Call, marks, recordPath, path);
}

int C::mMajor1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Major1";
    return mGo(name, mMajor1Logic(marks), &C::m2NTCall, &C::moldMajor1Call, marks, recordPath, path);
}

int C::moldMajor1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "oldMajor1";
    return mGo(name, moldMajor1Logic(marks), &C::mTripleRaiseCall, &C::mMajor2Call, marks, recordPath, path);
}

int C::mMajor2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Major2";
    return mGo(name, mMajor2Logic(marks), &C::mDoubleRaiseCall, &C::mMajor3Call, marks, recordPath, path);
}

int C::mMajor3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Major3";
    return mGo(name, mMajor3Logic(marks), &C::mSingleRaiseCall, &C::mMajor3bCall, marks, recordPath, path);
}

int C::mMajor3bCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Major3b";
    return mGo(name, mMajor3bLogic(marks), &C::mInvJumpShiftCall, &C::mMajor4Call, marks, recordPath, path);
}

int C::mMajor4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Major4";
    return mGo(name, mMajor4Logic(marks), &C::m1NTCall, &C::m1XPass4Call, marks, recordPath, path);
}

// The first of three looks at a new suit: the longest suit if it fits at the one level, then any
// four-card suit that does, then a five-card suit at the two level.
int C::m1XPass4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1XPass4";
    return mGo(name, m1XPass4Logic(marks), &C::m1XPass1YCall, &C::m1XPass5Call, marks, recordPath, path);
}

int C::m1XPass5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1XPass5";
    return mGo(name, m1XPass5Logic(marks), &C::m1XPass4CardCall, &C::m1XPass6Call, marks, recordPath, path);
}

int C::m1XPass6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1XPass6";
    return mGo(name, m1XPass6Logic(marks), &C::m1XPass2YCall, &C::m1XPassNT1Call, marks, recordPath, path);
}

int C::m1XPassNT1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1XPassNT1";
    return mGo(name, m1XPassNT1Logic(marks), &C::mNatural2NTCall, &C::m1XPassNT2Call, marks, recordPath, path);
}

int C::mNatural2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Natural2NT";
    // With Jacoby agreed, 2NT is the strong raise that node Major1 bids. A natural notrump hand
    // therefore names a minor and waits.
    const bool jacoby = (mRhoPassed() || m_situation.m_callBack1 == DBL) && mMajorOpening() &&
                        mCard(JACOBY_2NT_CONVENTION) == IS_ON;
    return mGo(name, jacoby, &C::mInventedMinorCall, &C::m2NTCall, marks, recordPath, path);
}

int C::m1XPassNT2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1XPassNT2";
    return mGo(name, m1XPassNT2Logic(marks), &C::m3NTCall, &C::m1XPassNT3Call, marks, recordPath, path);
}

int C::m1XPassNT3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1XPassNT3";
    return mGo(name, m1XPassNT3Logic(marks), &C::mCueBidOpponentSuitCall, &C::mOld1XPassNT3Call, marks, recordPath,
               path);
}

int C::mOld1XPassNT3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Old1XPassNT3";
    return mGo(name, mOld1XPassNT3Logic(marks), &C::m1NTCall, &C::m1XPassNT4Call, marks, recordPath, path);
}

int C::m1XPassNT4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1XPassNT4";
    // Splits the remaining hands at 10 total points, or 9 in Acol: the weaker raise, bid 1NT or
    // pass, the stronger look for a double raise or a forcing bid.
    const bool weak = m_TP <= (mSystem(ACOL) ? 9 : 10);
    return mGo(name, weak, &C::m1XPassNT5Call, &C::m1XPassNT7Call, marks, recordPath, path);
}

int C::m1XPassNT5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1XPassNT5";
    return mGo(name, m1XPassNT5Logic(marks), &C::mSingleRaiseCall, &C::m1XPassNT6Call, marks, recordPath, path);
}

int C::m1XPassNT7Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1XPassNT7";
    return mGo(name, m1XPassNT7Logic(marks), &C::mDoubleRaiseCall, &C::mCheckTripleMinorRaiseCall, marks, recordPath,
               path);
}

int C::mCheckTripleMinorRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckTripleMinorRaise";
    return mGo(name, mCheckTripleMinorRaiseLogic(marks), &C::mTripleMinorRaiseCall, &C::m1XPassNT8Call, marks,
               recordPath, path);
}

int C::m1XPassNT8Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1XPassNT8";
    return mGo(name, m1XPassNT8Logic(marks), &C::m1NTCall, &C::m1XPassNT9Call, marks, recordPath, path);
}

// ---- Tests: minor raises and jump shifts -------------------------------------------------------

bool C::m1X5Logic(CTestMarks&) const
{
    // With more cards in the other minor the hand should show that suit first, so the raise is
    // refused. Equal length still raises.
    if (m_situation.m_openingBid == ONE_DIAMOND && mLen(CLUBS) > mLen(DIAMONDS)) return false;
    if (m_situation.m_openingBid == ONE_CLUB && mLen(DIAMONDS) > mLen(CLUBS)) return false;
    // Together with the weak test below, this makes the raises inverted: 10 points or more raise
    // to two, 6 to 9 to three. An unbid four-card major goes before both.
    return mInverted() && mSupport() >= 4 && !mMajorOpening() && m_TP >= 10 && m_situation.m_callBack1 < ONE_NOTRUMP &&
           !mUnbidMajorOf4();
}

bool C::mCheckWeakMinorRaiseLogic(CTestMarks&) const
{
    // Four trumps are enough if they hold 5 HCP; otherwise five are needed.
    const bool support = mSupport() >= 5 || (mSupport() == 4 && m_situation.m_suitHCP[mOpen()] >= 5);
    return mInverted() && support && !mMajorOpening() && m_TP >= 6 && m_TP <= 9 &&
           m_situation.m_callBack1 < ONE_NOTRUMP && !mUnbidMajorOf4();
}

bool C::mMinorInvJSLogic(CTestMarks&) const
{
    const CBiddingSituation& s = m_situation;
    // Handles just 1D with long clubs, the case that mMajor3bLogic covers for the majors. A hand
    // of 9 HCP must have 6 of them and three honours in clubs.
    return mCard(INVITATIONAL_THREE_LEVEL_JUMPS) == IS_ON && mRhoPassed() && s.m_openingBid == ONE_DIAMOND &&
           m_TP >= 11 && m_TP <= 13 && m_HCP >= 9 && m_HCP <= 11 && s.m_longestLength >= 6 && s.m_longestSuit == CLUBS &&
           mLen(HEARTS) <= 3 && mLen(SPADES) <= 3 && s.m_suitPTX2[CLUBS] >= 9 &&
           (m_HCP >= 10 || (s.m_suitHCP[CLUBS] >= 6 && s.m_suitHonors[CLUBS] >= 3));
}

bool C::mOld1X5Logic(CTestMarks&) const
{
    const CBiddingSituation& s = m_situation;
    // When jump shifts are weak, a strong hand starts with a simple bid in a later node.
    if (mCard(JUMP_SHIFTS) == WEAK_JUMP_SHIFTS) return false;
    if (mCard(INVITATIONAL_THREE_LEVEL_JUMPS) == IS_ON && s.m_longestSuit < mOpen() && mRhoPassed()) return false;
    // With Bergen raises the jumps over 1S are not available, and over 1H the jump can only be in
    // spades. mJumpShiftCall relies on this and jumps in spades without looking further.
    if (mBergen() && s.m_openingBid == ONE_SPADE) return false;
    const bool bergenHearts = mBergen() && s.m_openingBid == ONE_HEART;
    if (!mPassedHand()) {
        if (mSystem(LA_MAJEURE)) {
            for (eSuit suit : kSuits) {
                if (suit == mOpen() || (bergenHearts && suit != SPADES)) continue;
                // The sum 4096 + 2048 is 6144, so the comparison asks for both the ace and the
                // king.
                if (s.m_holding[suit] >= 6144 && mLen(suit) >= 5 && m_HCP >= 16) return true;
                if (mSupport() >= 4 && mLen(suit) >= 5 && m_TP >= 18) return true;
                if (s.m_PTX2 >= 16 && s.m_suitPTX2[suit] >= 14) return true;
            }
            return false;
        }
        if (mSystem(FORUM_D)) {
            if (bergenHearts && s.m_longestSuit != SPADES) return false;
            const int top = s.m_holding[s.m_longestSuit];
            // Counts the ace, king and queen; two of the three are needed.
            const int topHonours = ((top & 4096) != 0) + ((top & 2048) != 0) + ((top & 1024) != 0);
            return m_TP >= 18 && s.m_longestLength >= 6 && topHonours >= 2;
        }
        // From here one strong feature is enough once the hand has 19 total points: four trumps
        // for a major, six of partner's suit, a suit of its own that takes tricks, or 18 HCP in an
        // even shape.
        if (m_TP < 19) return false;
        if (bergenHearts && mLen(SPADES) <= 3) return false;
        if (mMajorOpening() && mSupport() >= 4) return true;
        if (mSupport() >= 6) return true;
        for (eSuit suit : kSuits)
            if (s.m_suitPTX2[suit] >= 10) return true;
        if (m_HCP >= 18) {
            bool flat = true;
            for (eSuit suit : kSuits)
                if (mLen(suit) < 2 || mLen(suit) > 5) flat = false;
            if (flat) return true;
        }
        return false;
    }
    if (mSystem(LA_MAJEURE)) {
        if (m_TP < 12 || (mMajorOpening() && mSupport() < 3)) return false;
        for (eSuit suit : kSuits) {
            if (!s.m_unbid[suit] || (bergenHearts && suit != SPADES)) continue;
            // A passed hand shows length: a minor from three cards, a major from five, and a suit
            // the opponents bid does not count.
            if (mLen(suit) >= ((suit == CLUBS || suit == DIAMONDS) ? 3 : 5)) return true;
        }
        return false;
    }
    // The passed hand jumps in its five-card major; one the opponents bid is
    // not a suit to show, and four of partner's hearts raise them.
    if (m_TP < 13 || s.m_openingBid == ONE_SPADE) return false;
    if (s.m_openingBid == ONE_HEART) return mLen(SPADES) >= 5 && s.m_unbid[SPADES] && mSupport() <= 3;
    return s.m_longerMajorLength >= 5 && s.m_unbid[s.m_longerMajor];
}

// ---- Tests: major raises -------------------------------------------------------------------------

bool C::mCheckDruryLogic(CTestMarks&) const
{
    // Restricted to a passed hand facing a major with no interference; in any other auction 2C
    // keeps its natural meaning.
    if (!mDrury() || !mPassedHand() || !mMajorOpening() || !mRhoPassed()) return false;
    if (mSupport() >= 3 && m_TP >= 10) return true;
    // Long clubs also use the 2C bid, as m1XPass6Logic refuses clubs to a passed hand when Drury
    // is played. Two-way Drury leaves these hands out.
    return mCard(PASSED_HAND_RESPONSES) != TWO_WAY_REVERSE_DRURY && mLen(CLUBS) >= 6 && m_HCP >= 9;
}

// No strength limit, and no test for a major is needed: 1XPass3 has already sent the minors
// elsewhere.
bool C::mTryBergenLogic(CTestMarks&) const { return mBergen() && mSupport() >= 3; }

bool C::mMajor1Logic(CTestMarks&) const
{
    return m_TP >= 13 && mMajorOpening() && mRhoPassed() && mCard(JACOBY_2NT_CONVENTION) == IS_ON && mSupport() >= 4;
}

bool C::moldMajor1Logic(CTestMarks&) const
{
    // Hands meant for the strong raise must not be limited by a jump to game.
    if (mJacobyHand()) return false;
    if (mSystem(LA_MAJEURE)) return mSupport() >= 4 && m_TP >= 13 && m_TP <= 15;
    if (mSystem(ACOL) || mSystem(FORUM_D)) return mSupport() >= 4 && m_TP >= 13 && m_TP <= 14;
    // Without interference the jump to game is a weak bid with five trumps: at most 10 HCP and 12
    // total points. After an overcall four trumps with 10 points or three with 12 are enough as
    // well.
    if (mRhoPassed()) return mSupport() >= 5 && m_HCP <= 10 && m_TP <= 12;
    return (mSupport() >= 5 && m_TP <= 12 && m_HCP <= 10) || (mSupport() >= 4 && m_TP >= 10) ||
           (mSupport() >= 3 && m_TP >= 12);
}

bool C::mMajor2Logic(CTestMarks&) const
{
    // With the cuebid as limit raise, the direct double raise stays free after a low overcall.
    if (mOvercall() && m_situation.m_callBack1 < mOfOpening(2) && mCard(OPPONENTS_SUIT_CUEBIDDING) == LIMIT_RAISE_PLUS)
        return false;
    if (mJacobyHand()) return false;
    if (mSystem(LA_MAJEURE) || mSystem(FORUM_D)) return mSupport() >= 4 && m_TP >= 11 && m_TP <= 12;
    if (mSystem(ACOL)) return mSupport() >= 4 && m_TP >= 10 && m_TP <= 12;
    // Three trumps need more than a jack in the suit to count as support here.
    if (mSupport() <= 2 || (mSupport() == 3 && m_situation.m_suitHCP[mOpen()] <= 1)) return false;
    // Unless limit raises are agreed, the double raise by an unpassed hand shows 13 to 16 points;
    // in the other cases it shows 10 to 12.
    if (!mPassedHand() && mRhoPassed() && mCard(ONE_MAJOR_THREE_MAJOR) != LIMIT_RAISES)
        return m_TP >= 13 && m_TP <= 16;
    return m_TP >= 10 && m_TP <= 12;
}

bool C::mMajor3Logic(CTestMarks&) const
{
    if (mSystem(ACOL)) return mSupport() >= 4 && m_TP >= 6 && m_TP <= 9;
    // The double raise has already taken many hands of 10, so this range overlaps it and the order
    // of the two nodes decides.
    return mSupport() >= 3 && m_TP >= 6 && m_TP <= 10;
}

bool C::mMajor3bLogic(CTestMarks&) const
{
    const CBiddingSituation& s = m_situation;
    const eSuit longest = s.m_longestSuit;
    // Needs an undisturbed auction, a six-card suit below partner's major and at most a doubleton
    // in support. With Bergen raises these jumps are already raises.
    return !mBergen() && mRhoPassed() && mCard(INVITATIONAL_THREE_LEVEL_JUMPS) == IS_ON && m_TP >= 11 && m_TP <= 13 &&
           m_HCP >= 9 && m_HCP <= 11 && s.m_longestLength >= 6 && mSupport() <= 2 && longest < mOpen() &&
           mLen(HEARTS) <= 3 && mLen(SPADES) <= 3 && s.m_suitPTX2[longest] >= 9 &&
           (m_HCP >= 10 || (s.m_suitHCP[longest] >= 6 && s.m_suitHonors[longest] >= 3));
}

bool C::mMajor4Logic(CTestMarks&) const
{
    const CBiddingSituation& s = m_situation;
    if (mSystem(ACOL)) return false;
    if (mCard(ONE_MAJOR_ONE_NOTRUMP) != FORCING_1NT && mCard(ONE_MAJOR_ONE_NOTRUMP) != SEMIFORCING_1NT) return false;
    if (!mRhoPassed()) return false;
    // Hands of 6 to 9 respond 1NT with a doubleton in support, or with a long side suit that is
    // too weak for the two level. Four spades or three-card support rule it out.
    if (m_TP >= 6 && m_TP <= 9) {
        if (mLen(SPADES) >= 4 || mSupport() >= 3) return false;
        if (mSupport() == 2) return true;
        return mLen(HEARTS) >= 5 || mLen(DIAMONDS) >= 5 || mLen(CLUBS) >= 6;
    }
    if (s.m_openingBid == ONE_HEART && mLen(SPADES) >= 4) return false;
    if (m_TP < 10 || m_TP > 12) return false;
    // With 10 to 12 points, two-over-one makes this the catch-all bid, and three-card support uses
    // it before raising later. In other systems the hand must be balanced, with at most one
    // unstopped suit.
    if (mTwoOverOne() || mSupport() == 3) return true;
    if (m_HCP < 10 || m_HCP > 11 || mSupport() != 2 || s.m_shortestLength < 2 || s.m_longestLength > 4) return false;
    int unstopped = 0;
    for (eSuit suit : kSuits)
        if (suit != mOpen() && s.m_stopper[suit] == STOPPER_NONE) ++unstopped;
    return unstopped <= 1;
}

// ---- Tests: new suits --------------------------------------------------------------------------

bool C::m1XPass4Logic(CTestMarks&) const
{
    if (mLaMajeureRestraint()) return false;
    eSuit best = NO_SUIT;
    // The comparison with >= gives equal length to the higher suit. With four hearts and four
    // spades the test is made on 1S, though m1XPass1YCall then bids 1H.
    for (eSuit suit : kSuits)
        if (m_situation.m_unbid[suit] && mLen(suit) >= 4 && (best == NO_SUIT || mLen(suit) >= mLen(best))) best = suit;
    // Fails when the longest unbid suit ranks too low: five clubs over 1D would need 1C, which is
    // below the lowest legal bid.
    return best != NO_SUIT && BID(1, best) >= m_situation.m_lowestBid;
}

bool C::m1XPass5Logic(CTestMarks&) const
{
    const int lowest = m_situation.m_lowestBid;
    if (lowest > ONE_SPADE || mLaMajeureRestraint()) return false;
    // Catches what the node before missed. Over 1D with five clubs and four spades, the lowest bid
    // is 1H, the loop finds spades, and m1XPass4CardCall bids 1S.
    for (int strain = BID_STRAIN(lowest); strain <= SPADES; ++strain)
        if (mLen(static_cast<eSuit>(strain)) >= 4) return true;
    return false;
}

bool C::m1XPass6Logic(CTestMarks&) const
{
    const CBiddingSituation& s = m_situation;
    if (m_TP <= 9) return false;
    // An unpassed hand needs at least 9 HCP without interference, even when its distribution
    // brings it to 10 total points.
    if (m_HCP <= 8 && !mPassedHand() && mRhoPassed()) return false;
    // A two-level suit over a major is stronger in two-over-one: it is refused when the hand has
    // at most 11 HCP and at most 12 total points.
    if (m_HCP <= 11 && m_TP <= 12 && mTwoOverOne() && mRhoPassed() && mMajorOpening()) return false;
    if (mSystem(LA_MAJEURE) && m_HCP <= 9 && !mPassedHand()) {
        const eSuit longest = s.m_longestSuit;
        // The exception for 8 or 9 HCP is a six-card suit headed by the ace and king.
        if (!(m_HCP >= 8 && s.m_longestLength >= 6 && mHasAce(longest) && mHasKing(longest))) return false;
    }
    const bool druryHand = mPassedHand() && mMajorOpening() && mRhoPassed();
    for (eSuit suit : kSuits) {
        if (!s.m_unbid[suit] || mLen(suit) < 5) continue;
        // Leaves out the suits whose two-level bid has a conventional meaning for a passed hand:
        // clubs in Drury, and diamonds too in the two-way form.
        if (druryHand && suit == CLUBS && mDrury()) continue;
        if (druryHand && suit == DIAMONDS && mCard(PASSED_HAND_RESPONSES) == TWO_WAY_REVERSE_DRURY) continue;
        return true;
    }
    return false;
}

// ---- Tests: notrump and the last resorts ----------------------------------------------------------

bool C::m1XPassNT1Logic(CTestMarks&) const
{
    const CBiddingSituation& s = m_situation;
    if (m_HCP <= 9) return false;
    if (mMajorOpening() && mCombinedMin(mOpen()) >= 8) return false;
    if (mSystem(LA_MAJEURE)) return mFlatWithHonours() && m_HCP >= 11 && m_HCP <= 12;
    // A full stopper in the overcalled suit is required before any of the natural ranges below
    // applies.
    if (mOvercall() && s.m_stopper[mRhoSuit()] < STOPPER_FULL) return false;
    if (s.m_shortestLength <= 1 || s.m_longestLength > 5) return false;
    // The only five-card suit that may stay hidden is partner's minor; a five-card major or other
    // side suit refuses notrump.
    for (eSuit suit : kSuits)
        if (mLen(suit) >= 5 && (suit == HEARTS || suit == SPADES || suit != mOpen())) return false;
    if (mSystem(FORUM_D)) {
        if (s.m_longerMajorLength >= 4 && s.m_unbid[s.m_longerMajor]) return false;
        return m_HCP >= 11 && m_HCP <= 12;
    }
    if (mSystem(ACOL)) return m_HCP >= 11 && m_HCP <= 12;
    if (mCard(ONE_MINOR_TWO_NOTRUMP) == INVITATIONAL_JUMP_TO_2NT) {
        if (s.m_shortestLength <= 1 || s.m_longestLength > 4) return false;
        if (mMajorOpening() && mRhoPassed() && mCard(JACOBY_2NT_CONVENTION) == IS_ON) return false;
        // A four-card major that can still be shown at the one level comes first.
        for (eSuit major : {HEARTS, SPADES})
            if (mLen(major) == 4 && s.m_cheapestBid[major] != 0 && s.m_cheapestBid[major] <= ONE_SPADE) return false;
        if (mMajorOpening() && mSupport() >= 3) return false;
        // The lower limit is the first test of the method, so the range is 10 to 12 HCP.
        return m_HCP <= 12;
    }
    // Without the invitational agreement, 2NT shows 11 or 12 when the hand is limited or the
    // opponents bid, and 13 to 15 in an undisturbed auction. The 3NT range in mRhoPassed below
    // then starts at 16.
    if (m_HCP >= 11 && m_HCP <= 12) return mPassedHand() || mOvercall();
    if (m_HCP >= 13 && m_HCP <= 15) return !mPassedHand() && mRhoPassed();
    return false;
}

bool C::m1XPassNT2Logic(CTestMarks&) const
{
    const CBiddingSituation& s = m_situation;
    if (mMajorOpening() && mCombinedMin(mOpen()) >= 8) return false;
    if (mBergen() && mMajorOpening()) return false;
    const bool rhoStopped = !mOvercall() || s.m_stopper[mRhoSuit()] >= STOPPER_FULL;
    if (mSystem(LA_MAJEURE)) {
        // Three-card support for a major is held back, so partner can learn of the fit.
        if (!mFlatWithHonours() || (mMajorOpening() && mSupport() >= 3)) return false;
        return m_HCP >= 13 && m_HCP <= 15;
    }
    if (mSystem(ACOL)) return m_HCP >= 13 && m_HCP <= 15 && rhoStopped && s.m_shortestLength >= 2;
    if (mSystem(FORUM_D))
        return m_HCP >= 13 && m_HCP <= 14 && rhoStopped && s.m_shortestLength >= 2 && s.m_longerMajorLength <= 3;
    if (mRhoPassed()) {
        // The balanced 16 to 18. A doubleton is allowed only where partner has shown five cards,
        // so over 1S two spades are fine and two hearts are not.
        if (m_HCP < 16 || m_HCP > 18 || s.m_shortestLength < 2 || s.m_longestLength > 4) return false;
        for (eSuit suit : kSuits)
            if (mLen(suit) == 2 && s.m_partnerLength[suit].m_min < 5) return false;
        return true;
    }
    // After interference the range drops to 13 to 16, and a stopper replaces the strict shape.
    return m_HCP >= 13 && m_HCP <= 16 && rhoStopped && s.m_shortestLength >= 2;
}

bool C::m1XPassNT3Logic(CTestMarks&) const
{
    // The same flat shape as the notrump bids, except that the honour in the opponent's suit is
    // not required; the cuebid goes one level up, from 1S to 2S.
    return mSystem(LA_MAJEURE) && mOvercall() && m_situation.m_callBack1 <= ONE_SPADE && mFlatWithHonours(mRhoSuit()) &&
           m_HCP >= 11 && m_HCP <= 15;
}

bool C::mOld1XPassNT3Logic(CTestMarks&) const
{
    const CBiddingSituation& s = m_situation;
    if (mSystem(LA_MAJEURE) && mLen(HEARTS) >= 2 && mLen(HEARTS) <= 3 && mLen(SPADES) >= 2 && mLen(SPADES) <= 3 &&
        mLen(CLUBS) >= 3 && mLen(CLUBS) <= 4 && mLen(DIAMONDS) >= 3 && mLen(DIAMONDS) <= 4 &&
        s.m_openingBid == ONE_CLUB && m_HCP >= 8 && m_HCP <= 10)
        return true;
    // After 1C in this system 1NT is a narrow 8 to 10, so hands outside it are turned away before
    // the general range of 6 to 10.
    if (mSystem(FORUM_D) && s.m_openingBid == ONE_CLUB && (m_HCP < 8 || m_HCP > 10)) return false;
    if (m_HCP < 6 || m_HCP > (mSystem(ACOL) ? 9 : 10)) return false;
    if (mMajorOpening() && mSupport() >= 3) return false;
    if (mOvercall() && s.m_stopper[mRhoSuit()] < STOPPER_FULL) return false;
    if (!mRhoPassed()) {
        // Interference gives partner another chance to bid, so a hand of 6 no longer needs to
        // respond.
        if (m_HCP == 6) return false;
        // With 7 HCP over an overcall the stopper must be better than usual: with a doubleton or
        // less a double stopper, with three cards the ace, the king or a double stopper.
        if (m_HCP == 7 && mOvercall()) {
            const eSuit rho = mRhoSuit();
            if (mLen(rho) <= 2 && s.m_stopper[rho] < STOPPER_DOUBLE) return false;
            if (mLen(rho) >= 3 && !mHasAce(rho) && !mHasKing(rho) && s.m_stopper[rho] < STOPPER_DOUBLE) return false;
        }
    }
    // Shortness in partner's suit is allowed; a singleton in another suit is not.
    for (eSuit suit : kSuits)
        if (suit != mOpen() && mLen(suit) < 2) return false;
    return true;
}

bool C::m1XPassNT5Logic(CTestMarks&) const
{
    // Bergen and inverted raises give two of the suit another home, so the natural single raise is
    // closed to those hands.
    if (mBergen() && mMajorOpening()) return false;
    if (mInverted() && !mMajorOpening()) return false;
    if (!mMajorOpening()) return mSupport() >= 4;
    return mSupport() >= (mSystem(ACOL) ? 4 : 3);
}

bool C::m1XPassNT7Logic(CTestMarks&) const
{
    // The strength needed for three of a minor depends on the system: 11 or 12 in two of them, 10
    // or more with four trumps in Acol, 13 or more in the rest.
    if (mMajorOpening() || mInverted()) return false;
    if (mSystem(LA_MAJEURE) || mSystem(FORUM_D)) return mSupport() >= 5 && m_TP >= 11 && m_TP <= 12;
    if (mSystem(ACOL)) return mSupport() >= 4 && m_TP >= 10;
    return mSupport() >= 5 && m_TP >= 13;
}

bool C::mCheckTripleMinorRaiseLogic(CTestMarks&) const
{
    // Strength from shape: a void and seven trumps lift at most 12 HCP to 13 total points or more.
    return mSystem(LA_MAJEURE) && mSupport() >= 7 && m_TP >= 13 && m_HCP <= 12 && !mMajorOpening() &&
           m_situation.m_shortestLength == 0;
}

bool C::m1XPassNT8Logic(CTestMarks&) const
{
    const CBiddingSituation& s = m_situation;
    // Comes before the limits, so after 1C (1D) these hands bid 1NT whatever their HCP.
    if (mInverted() && s.m_openingBid == ONE_CLUB && m_TP <= 12 && s.m_callBack1 == ONE_DIAMOND) return true;
    // Five cards in partner's minor are better told by a suit bid, which the last node makes.
    if (m_TP >= 11 && ((s.m_openingBid == ONE_CLUB && mLen(CLUBS) >= 5) ||
                       (s.m_openingBid == ONE_DIAMOND && mLen(DIAMONDS) >= 5)))
        return false;
    if (m_HCP > (mSystem(ACOL) ? 9 : 10)) return false;
    if (mMajorOpening() && mSupport() >= 3) return false;
    if (s.m_openingBid != ONE_CLUB) return true;
    return !(mSystem(FORUM_D) && m_TP >= 8);
}

// ---- Terminal nodes ------------------------------------------------------------------------------

int C::mStrongMinorRaiseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "StrongMinorRaise";
    // The one shape that avoids the raise: 10 points, just four trumps and no singleton.
    const bool flat = m_TP == 10 && mSupport() == 4 && m_situation.m_shortestLength >= 2;
    return mTerminal(name, flat ? ONE_NOTRUMP : mOfOpening(2));
}

int C::mWeakMinorRaiseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "WeakMinorRaise";
    const CBiddingSituation& s = m_situation;
    // A shortest suit of three cards means 4-3-3-3, which bids 1NT. With a doubleton, 1NT needs a
    // point in all three side suits; with a singleton the raise to three stands.
    bool notrump = s.m_shortestLength == 3;
    if (s.m_shortestLength == 2) {
        notrump = true;
        for (eSuit suit : kSuits)
            if (suit != mOpen() && s.m_suitHCP[suit] < 1) notrump = false;
    }
    return mTerminal(name, notrump ? ONE_NOTRUMP : mOfOpening(3));
}

int C::mJumpShiftCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "JumpShift";
    const CBiddingSituation& s = m_situation;
    auto jump = [&](eSuit suit) { return s.m_cheapestBid[suit] + 16; };
    // Safe to assume spades here because the test refused the other suits over 1H.
    if (mBergen() && s.m_openingBid == ONE_HEART) return mTerminal(name, jump(SPADES));
    if (mSystem(LA_MAJEURE)) {
        for (eSuit suit : {HEARTS, SPADES})
            if (s.m_unbid[suit] && mLen(suit) >= 5) return mTerminal(name, jump(suit));
        // Tries five cards, then four, then three, with clubs first at each length, so a longer
        // diamond suit still beats shorter clubs.
        for (int length : {5, 4, 3})
            for (eSuit suit : {CLUBS, DIAMONDS})
                if (s.m_unbid[suit] && mLen(suit) >= length) return mTerminal(name, jump(suit));
        return mTerminal(name, s.m_cheapestBid[mOpen()]);
    }
    const eSuit longest = s.m_longestSuit;
    eSuit chosen = NO_SUIT;
    if (s.m_unbid[longest] && longest > mOpen()) {
        chosen = longest;
    } else if (s.m_unbid[longest]) {
        chosen = longest;
        // Four hearts are too few to bid over 1S, so a minor is named: a four-card one with clubs
        // first, else the longer. On equal length diamonds need 2 HCP more than clubs.
        if (s.m_openingBid == ONE_SPADE && longest == HEARTS && mLen(HEARTS) <= 4) {
            if (mLen(CLUBS) >= 4)
                chosen = CLUBS;
            else if (mLen(DIAMONDS) >= 4)
                chosen = DIAMONDS;
            else if (mLen(CLUBS) != mLen(DIAMONDS))
                chosen = mLen(DIAMONDS) > mLen(CLUBS) ? DIAMONDS : CLUBS;
            else
                chosen = s.m_suitHCP[DIAMONDS] >= s.m_suitHCP[CLUBS] + 2 ? DIAMONDS : CLUBS;
        }
    } else {
        // The longest suit has been bid already. The cheapest unbid four-card suit is taken, and
        // failing that a minor, even on three cards.
        for (eSuit suit : kSuits)
            if (chosen == NO_SUIT && s.m_unbid[suit] && mLen(suit) >= 4) chosen = suit;
        if (chosen == NO_SUIT) {
            if (s.m_unbid[CLUBS] && s.m_unbid[DIAMONDS])
                chosen = static_cast<eSuit>(mLongerMinorByHCP(true));
            else if (s.m_unbid[CLUBS])
                chosen = CLUBS;
            else if (s.m_unbid[DIAMONDS])
                chosen = DIAMONDS;
            else
                return mTerminal(name, TWO_DIAMONDS);
        }
    }
    // Only a suit of five or more is worth the jump; a shorter one is bid at its cheapest level
    // and the strength is shown later.
    return mTerminal(name, mLen(chosen) >= 5 ? jump(chosen) : s.m_cheapestBid[chosen]);
}

int C::mMakeDruryBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MakeDruryBid";
    // The two-way form splits by trumps: 2D promises four, 2C three.
    const bool twoWay = mCard(PASSED_HAND_RESPONSES) == TWO_WAY_REVERSE_DRURY && mSupport() >= 4;
    return mTerminal(name, twoWay ? TWO_DIAMONDS : TWO_CLUBS);
}

int C::mBergenRaiseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BergenRaise";
    const CBiddingSituation& s = m_situation;
    const bool inverted = mCard(ONE_MAJOR_THREE_MAJOR) == INVERTED_BERGEN_RAISES;
    const int constructive = inverted ? THREE_DIAMONDS : THREE_CLUBS;
    const int limit = inverted ? THREE_CLUBS : THREE_DIAMONDS;
    const int support = mSupport();
    // Four spades over 1H are shown before a three-card raise, as long as 1S is still a legal bid.
    const bool spadesFirst = s.m_openingBid == ONE_HEART && mLen(SPADES) >= 4;
    const int betterMinor = mLen(CLUBS) >= mLen(DIAMONDS) ? TWO_CLUBS : TWO_DIAMONDS;
    int call = PASS;
    // Three trumps have no direct jump raise. By points: up to 5 passes, 6 to 9 raises to two, 10
    // to 12 goes through 1NT or a minor, 13 to 16 looks for 3NT or a suit, and 17 or more names
    // the longest side suit.
    if (support == 3) {
        if (m_TP <= 5) {
            call = PASS;
        } else if (m_TP <= 9) {
            call = spadesFirst && s.m_lowestBid <= ONE_SPADE ? ONE_SPADE : mOfOpening(2);
        } else if (m_TP <= 12) {
            const bool forcing =
                mCard(ONE_MAJOR_ONE_NOTRUMP) == FORCING_1NT || mCard(ONE_MAJOR_ONE_NOTRUMP) == SEMIFORCING_1NT;
            call = forcing ? ONE_NOTRUMP : betterMinor;
        } else if (m_TP <= 16) {
            bool stopped = true;
            for (eSuit suit : kSuits)
                if (suit != mOpen() && s.m_stopper[suit] == STOPPER_NONE) stopped = false;
            const eSuit otherMajor = mOpen() == HEARTS ? SPADES : HEARTS;
            // Jumping to 3NT hides the support, so it needs a balanced hand with stoppers in the
            // side suits and no five-card major.
            if (s.m_shortestLength >= 2 && s.m_longestLength <= 5 && s.m_longerMajorLength <= 4 && stopped)
                call = THREE_NOTRUMPS;
            else if (spadesFirst && s.m_cheapestBid[SPADES] == ONE_SPADE)
                call = ONE_SPADE;
            else if (s.m_unbid[otherMajor] && mLen(otherMajor) >= 5)
                call = s.m_cheapestBid[otherMajor];
            else
                call = betterMinor;
        } else {
            eSuit side = NO_SUIT;
            for (eSuit suit : kSuits)
                if (suit != mOpen() && (side == NO_SUIT || mLen(suit) > mLen(side))) side = suit;
            call = s.m_cheapestBid[side];
        }
    } else if (support == 4) {
        // Four trumps climb by points: 2 of the major up to 6, constructive 7 to 9, limit 10 to
        // 12, then 2NT or a short-suit bid up to 16, and 2NT above that.
        if (m_TP <= 6) {
            call = mOfOpening(2);
        } else if (m_TP <= 9) {
            call = constructive;
        } else if (m_TP <= 12) {
            call = limit;
        } else if (m_TP <= 16) {
            call = TWO_NOTRUMPS;
            if (mCard(SPLINTERS) == IS_ON) {
                if (mRhoPassed())
                    for (eSuit suit : kSuits)
                        if (suit != mOpen() && mLen(suit) <= 1) {
                            // The double jump names the short suit itself, and the break keeps the
                            // lowest one. Without splinters agreed, the branch below bids three of
                            // the other major for any shortness.
                            call = s.m_cheapestBid[suit] + 32;
                            break;
                        }
            } else {
                for (eSuit suit : kSuits)
                    if (suit != mOpen() && mLen(suit) <= 1) call = mOpen() == HEARTS ? BID(3, SPADES) : BID(3, HEARTS);
            }
        } else {
            call = TWO_NOTRUMPS;
        }
    } else {
        // Five or more trumps: game as a weak bid up to 9 points, the limit bid to 12, and 2NT
        // from 13.
        call = m_TP <= 9 ? mOfOpening(4) : m_TP <= 12 ? limit : TWO_NOTRUMPS;
    }
    return mTerminal(name, call);
}

int C::m1NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NT";
    return mTerminal(name, ONE_NOTRUMP);
}

int C::m2NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2NT";
    return mTerminal(name, TWO_NOTRUMPS);
}

int C::m3NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "3NT";
    return mTerminal(name, THREE_NOTRUMPS);
}

int C::m3CCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "3C";
    return mTerminal(name, THREE_CLUBS);
}

int C::mSingleRaiseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "SingleRaise";
    const CBiddingSituation& s = m_situation;
    // With three hearts and four spades over 1H the hand shows spades first, if 1S can still be
    // bid. Four hearts raise at once.
    const bool spadesFirst = s.m_openingBid == ONE_HEART && mLen(SPADES) >= 4 && mLen(HEARTS) <= 3 &&
                             !mSystem(LA_MAJEURE) && s.m_lowestBid <= ONE_SPADE;
    return mTerminal(name, spadesFirst ? ONE_SPADE : mOfOpening(2));
}

int C::mDoubleRaiseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "DoubleRaise";
    // The node is also reached without an upper limit on strength, so 17 points or more ask for
    // slam with 4NT.
    return mTerminal(name, m_TP >= 17 ? FOUR_NOTRUMPS : mOfOpening(3));
}

int C::mTripleRaiseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "TripleRaise";
    return mTerminal(name, mOfOpening(4));
}

int C::mInvJumpShiftCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "InvJumpShift";
    // The test before it required a suit below the major and a pass on the right, so the three
    // level is a jump.
    return mTerminal(name, BID(3, m_situation.m_longestSuit));
}

int C::m1XPass1YCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1XPass1Y";
    const CBiddingSituation& s = m_situation;
    // With two five-card majors the higher is bid first, leaving hearts for the next round.
    if (mLen(HEARTS) >= 5 && mLen(SPADES) >= 5) return mTerminal(name, ONE_SPADE);
    const int longerMajor = std::max(mLen(HEARTS), mLen(SPADES));
    // Walsh applies after 1C while 1D is still free: diamonds are bid with no four-card major, or
    // with five of them and 13 points; otherwise the major goes first.
    const bool walsh = mCard(WALSH) == IS_ON && s.m_openingBid == ONE_CLUB && s.m_lowestBid <= ONE_DIAMOND;
    if (walsh) {
        if (mLen(DIAMONDS) >= 5 && longerMajor <= 4 && m_TP >= 13) return mTerminal(name, ONE_DIAMOND);
        if (longerMajor <= 3) return mTerminal(name, ONE_DIAMOND);
        return mTerminal(name, mLen(SPADES) > mLen(HEARTS) ? ONE_SPADE : ONE_HEART);
    }
    if (mLen(DIAMONDS) == s.m_longestLength && s.m_lowestBid <= ONE_DIAMOND && mSystem(LA_MAJEURE)) {
        // A four-card major without a point does not count as one here.
        const bool noMajor = (mLen(HEARTS) <= 3 || s.m_suitHCP[HEARTS] == 0) && (mLen(SPADES) <= 3 || s.m_suitHCP[SPADES] == 0);
        if (noMajor && s.m_suitHCP[DIAMONDS] >= 6) return mTerminal(name, ONE_DIAMOND);
        if (m_HCP >= 18) return mTerminal(name, ONE_DIAMOND);
        if (mLen(SPADES) == 4 && mLen(DIAMONDS) == 5 && m_TP <= 9) return mTerminal(name, ONE_SPADE);
    }
    // Starts at four and looks at unbid suits, so partner's and the opponents' suits cannot set
    // the length to match. Four cards in both majors give 1H, as hearts are tried first.
    int widest = 4;
    for (eSuit suit : kSuits)
        if (s.m_unbid[suit]) widest = std::max(widest, mLen(suit));
    if (mLen(HEARTS) == widest && s.m_lowestBid <= ONE_HEART) return mTerminal(name, ONE_HEART);
    if (mLen(SPADES) == widest) return mTerminal(name, ONE_SPADE);
    return mTerminal(name, ONE_DIAMOND);
}

int C::m1XPass4CardCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1XPass4Card";
    if (mLen(HEARTS) >= 4 && m_situation.m_lowestBid <= ONE_HEART) return mTerminal(name, ONE_HEART);
    // Diamonds remain only when 1XPass5 found no major, which needs 1D to be a legal bid.
    return mTerminal(name, mLen(SPADES) >= 4 ? ONE_SPADE : ONE_DIAMOND);
}

int C::m1XPass2YCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1XPass2Y";
    const CBiddingSituation& s = m_situation;
    // If the longest suit can be bid, a suit must match its length; if it has been bid already,
    // any five cards will do. The loop keeps the last match, so 5-5 in diamonds and hearts bids
    // 2H.
    const int wanted = s.m_unbid[s.m_longestSuit] ? s.m_longestLength : 5;
    eSuit chosen = NO_SUIT;
    for (eSuit suit : kSuits)
        if (s.m_unbid[suit] && (s.m_unbid[s.m_longestSuit] ? mLen(suit) == wanted : mLen(suit) >= wanted))
            chosen = suit;
    // The test of the node before guarantees a suit; the guard keeps the call legal.
    return mTerminal(name, chosen == NO_SUIT ? PASS : BID(2, chosen));
}

int C::mInventedMinorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "InventedMinor";
    // May be a three-card suit: the bid keeps the auction open while 2NT is reserved for the
    // raise.
    return mTerminal(name, m_situation.m_cheapestBid[mLongerMinorByHCP(true)]);
}

int C::mCueBidOpponentSuitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "CueBidOpponentSuit";
    return mTerminal(name, m_situation.m_callBack1 + 16);
}

int C::m1XPassNT6Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1XPassNT6";
    const CBiddingSituation& s = m_situation;
    // The last stop for weak hands that could not raise or show a suit, with the special cases
    // after 1C first.
    if (mSystem(LA_MAJEURE) && s.m_openingBid == ONE_CLUB && m_HCP <= 7) return mTerminal(name, PASS);
    if (mSystem(FORUM_D) && s.m_openingBid == ONE_CLUB && m_TP <= 7 && s.m_lowestBid <= ONE_DIAMOND)
        return mTerminal(name, ONE_DIAMOND);
    // After interference 1NT needs 8 HCP, without it 6.
    if (!mRhoPassed()) return mTerminal(name, m_HCP <= 7 ? PASS : ONE_NOTRUMP);
    return mTerminal(name, m_HCP >= 6 ? ONE_NOTRUMP : PASS);
}

int C::mTripleMinorRaiseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "TripleMinorRaise";
    return mTerminal(name, mOfOpening(4));
}

int C::m1XPassNT9Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1XPassNT9";
    const CBiddingSituation& s = m_situation;
    int strain = mLongerMinorByHCP(true);
    if (mPassedHand() && mMajorOpening()) {
        const eBiddingConventionCardValue value = mCard(PASSED_HAND_RESPONSES);
        // A passed hand must not land in a Drury bid by accident, so clubs give way to diamonds,
        // and in the two-way form both give way to notrump.
        if ((value == DRURY_CONVENTION || value == REVERSE_DRURY_CONVENTION) && strain == CLUBS) strain = DIAMONDS;
        if (value == TWO_WAY_REVERSE_DRURY &&
            (s.m_cheapestBid[strain] == TWO_CLUBS || s.m_cheapestBid[strain] == TWO_DIAMONDS))
            strain = NOTRUMP;
    }
    // Bidding the opponent's minor would be a cuebid, so up to 12 points the other minor is used;
    // stronger hands may make it.
    if (strain != NOTRUMP && mOvercall() && mRhoSuit() == strain && m_TP <= 12)
        strain = mRhoSuit() == CLUBS ? DIAMONDS : CLUBS;
    // Without inverted raises the cheapest bid in partner's minor is the
    // single raise, which partner passes: the stronger hand names the other
    // minor, a new suit that forces.
    if (strain == mOpen() && (mOpen() == CLUBS || mOpen() == DIAMONDS) && !mInverted() && mRhoPassed()) {
        const eSuit other = mOpen() == CLUBS ? DIAMONDS : CLUBS;
        if (mLen(other) >= 4) strain = other;
    }
    // The strain can be notrump by now, so the table of cheapest bids is indexed with it as well
    // as with the four suits.
    return mTerminal(name, s.m_cheapestBid[static_cast<eSuit>(strain)]);
}
