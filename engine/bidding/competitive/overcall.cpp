/*
 * Picks the first call of the player directly behind the opening bidder, and tests whether an
 * auction is of that kind. The compute chart builds a fresh situation for each request; its
 * mCompute stores the opening strain and prepares the overcall suit, which the const nodes then
 * only read. Control starts at the root, is sorted by the opening bid into one branch and runs
 * down yes-or-no nodes until a leaf returns a call. The first matching test wins, so the order of
 * the nodes is part of the logic: later tests count on earlier ones having removed their hands.
 */
#include "engine/bidding/competitive/overcall.h"

#include <algorithm>
#include <cstdlib>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/model/card.h"

namespace {

constexpr int kPriority = 25000;

// The right-hand opponent has just opened: the opening is the last call.
bool OpeningOnTheRight(CInterpSituation const& s)
{
    // The count is checked before it is used to index the last call. Comparing with the opening is
    // enough to place it: bids must rise, so once anyone has called after the opening, the last
    // call is a pass, a double, a redouble or a higher bid and no longer equals it.
    return s.m_openingBid != 0 && s.m_numCalls > 0 && s.m_auction[s.m_numCalls - 1] == s.m_openingBid;
}

}  // namespace

// ---- The charts ----------------------------------------------------------------

COvercallComputeChart::COvercallComputeChart()
    : CComputeChart(kPriority, 4000, COvercallInterpChart::m_name,
                    "Bidding or Doubling After an Opening Bid on Your Right")
{
}

// Asks the interpretation situation, so the chart that chooses calls and the chart that explains
// them accept exactly the same auctions.
bool COvercallComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    return COvercallInterpSituation(situation).mSuitable(marks);
}

int COvercallComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                    std::string& path) const
{
    mTraceFlowchart(situation);
    return COvercallComputeSituation(situation).mCompute(marks, recordPath, path);
}

COvercallInterpChart::COvercallInterpChart() : CInterpChart(kPriority) {}

bool COvercallInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return COvercallInterpSituation(situation).mSuitable(marks);
}

CCallInfo COvercallInterpChart::mInterpret(CInterpSituation const& situation, int const& call,
                                           CTestMarks& marks) const
{
    return COvercallInterpSituation(situation).mInterpret(call, marks);
}

bool COvercallInterpSituation::mSuitable(CTestMarks&) const { return OpeningOnTheRight(m_situation); }

// ---- The compute situation -----------------------------------------------------

int COvercallComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    // The strain and the overcall suit must be in place before the root runs, because the nodes
    // are const and read m_openingStrain, m_overcallSuit and m_overcallLength without setting
    // them.
    m_openingStrain = static_cast<eSuit>(BID_STRAIN(mS().m_openingBid));
    mComputeIntro();
    return mRootNodeCall(marks, recordPath, path);
}

void COvercallComputeSituation::mComputeIntro()
{
    CBiddingSituation const& s = mS();
    // Passes on the strain the opening is understood to show, which for an artificial opening can
    // differ from the strain it names. The index is valid because mSuitable accepts only auctions
    // with at least one call.
    mChooseOvercallSuit(s.m_callMeanings[s.m_numCalls - 1].mGetWhichStrainShown());
}

bool COvercallComputeSituation::mLeapingMichaelsApplies() const
{
    const int opening = mS().m_openingBid;
    return mIsOn(LEAPING_MICHAELS) && opening >= TWO_DIAMONDS && opening <= TWO_SPADES;
}

// True when a jump to four of a minor would collide with the two-suited call of
// mMakeLeapingMichaelsBidCall. mKestorSimpleOvercallCall then holds a long minor to a lower level.
bool COvercallComputeSituation::mLeapingMinorKept() const
{
    const int last = mS().m_callBack1;
    return mIsOn(LEAPING_MICHAELS) && (last == TWO_HEARTS || last == TWO_SPADES) && IsMinorSuit(mS().m_longestSuit);
}

// ---- Root and dispatch -----------------------------------------------------------

int COvercallComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // The opening is known not to be 0 here, so anything up to one spade is one of a suit. Each
    // following dispatch node takes one group of openings away and hands the rest on.
    static const std::string name = "RootNode";
    return mDecide(name, mS().m_openingBid <= ONE_SPADE, recordPath, path) ? m1X1Call(marks, recordPath, path)
                                                                            : mOvercall1Call(marks, recordPath, path);
}

int COvercallComputeSituation::mOvercall1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Overcall1";
    return mDecide(name, mS().m_openingBid == ONE_NOTRUMP, recordPath, path)
               ? m1NT1Call(marks, recordPath, path)
               : mOvercall2Call(marks, recordPath, path);
}

int COvercallComputeSituation::mOvercall2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Overcall2";
    // Tested before the weak twos, because a two-diamond opening of this kind would otherwise be
    // caught by their range, which also starts at two diamonds.
    const bool flannery = mS().m_openingBid == TWO_DIAMONDS &&
                          mS().m_theirCard[ARTIFICIAL_TWO_LEVEL_OPENINGS] == FLANNERY_CONVENTION;
    return mDecide(name, flannery, recordPath, path) ? mFlannery1Call(marks, recordPath, path)
                                                     : mOvercall2BCall(marks, recordPath, path);
}

int COvercallComputeSituation::mOvercall2BCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Overcall2B";
    const int opening = mS().m_openingBid;
    const eBiddingConventionCardValue twos = mS().m_theirCard[TWO_LEVEL_OPENINGS];
    // The opponents' card decides whether a two-bid is weak: with WEAK_TWOS it is two diamonds to
    // two spades, with BENJAMIN only the majors. Two-bids that fail here reach Overcall4 and are
    // met with m2X1Call.
    const bool weakTwo = (twos == WEAK_TWOS && opening >= TWO_DIAMONDS && opening <= TWO_SPADES) ||
                         (twos == BENJAMIN && (opening == TWO_HEARTS || opening == TWO_SPADES));
    return mDecide(name, weakTwo, recordPath, path) ? mWeakTwo1Call(marks, recordPath, path)
                                                    : mOvercall3Call(marks, recordPath, path);
}

int COvercallComputeSituation::mOvercall3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Overcall3";
    const int opening = mS().m_openingBid;
    return mDecide(name, opening >= THREE_CLUBS && opening <= THREE_SPADES, recordPath, path)
               ? mKestor3X2Call(marks, recordPath, path)
               : mOvercall4Call(marks, recordPath, path);
}

int COvercallComputeSituation::mOvercall4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Overcall4";
    const int opening = mS().m_openingBid;
    return mDecide(name, opening >= TWO_CLUBS && opening <= TWO_SPADES, recordPath, path)
               ? m2X1Call(marks, recordPath, path)
               : mOvercall5Call(marks, recordPath, path);
}

int COvercallComputeSituation::mOvercall5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Overcall5";
    const int opening = mS().m_openingBid;
    // Notrump openings enter at m2X2Call and so skip the three-suited double of m2X1Call, which
    // suits only an opening with a strain to be short in. What is left after this node goes to the
    // four-level branch.
    return mDecide(name, opening == TWO_NOTRUMPS || opening == THREE_NOTRUMPS, recordPath, path)
               ? m2X2Call(marks, recordPath, path)
               : m4Level1Call(marks, recordPath, path);
}

// ---- One of a suit: the branch nodes ---------------------------------------------

int COvercallComputeSituation::m1X1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1X1";
    // The two-suiters are tried first in this branch: Ghestem, then La Majeure, then the strong
    // Michaels and unusual notrump hands. Only after them come the powerful cue bid, the 1NT
    // overcall and the remaining nodes, so a two-suiter is not swallowed by a more general call.
    return mDecide(name, m1X1Logic(marks), recordPath, path) ? mBidGhestemCall(marks, recordPath, path)
                                                            : mCheckLM5eTwoSuitedCall(marks, recordPath, path);
}

int COvercallComputeSituation::mCheckLM5eTwoSuitedCall(CTestMarks& marks, bool const& recordPath,
                                                       std::string& path) const
{
    static const std::string name = "CheckLM5eTwoSuited";
    return mDecide(name, mCheckLM5eTwoSuitedLogic(marks), recordPath, path)
               ? mBidLM5eTwoSuitedCall(marks, recordPath, path)
               : mKestor1X1BCall(marks, recordPath, path);
}

int COvercallComputeSituation::mKestor1X1BCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Kestor1X1B";
    return mDecide(name, mKestor1X1BLogic(marks), recordPath, path) ? mCueBidCall(marks, recordPath, path)
                                                                   : mKestor1X1CCall(marks, recordPath, path);
}

int COvercallComputeSituation::mKestor1X1CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Kestor1X1C";
    return mDecide(name, mKestor1X1CLogic(marks), recordPath, path) ? m2NTCall(marks, recordPath, path)
                                                                   : m1X1BCall(marks, recordPath, path);
}

int COvercallComputeSituation::m1X1BCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1X1B";
    return mDecide(name, m1X1BLogic(marks), recordPath, path) ? mCueBidCall(marks, recordPath, path)
                                                             : mZolt1X1Call(marks, recordPath, path);
}

int COvercallComputeSituation::mZolt1X1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Zolt1X1";
    return mDecide(name, mZolt1X1Logic(marks), recordPath, path) ? m1NTCall(marks, recordPath, path)
                                                                : m1X2Call(marks, recordPath, path);
}

int COvercallComputeSituation::m1X3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1X3";
    // Hands with no five-card overcall suit have few calls left: a natural two clubs under the
    // two-suiter systems, or a double or pass on strength alone.
    return mDecide(name, m_overcallLength >= 5, recordPath, path) ? m1X5Call(marks, recordPath, path)
                                                                  : mCheckNatural2CCall(marks, recordPath, path);
}

int COvercallComputeSituation::mCheckNatural2CCall(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "CheckNatural2C";
    return mDecide(name, mCheckNatural2CLogic(marks), recordPath, path)
               ? m2CCall(marks, recordPath, path)
               : mDoubleOrPassCall(marks, recordPath, path);
}

int COvercallComputeSituation::m1X5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1X5";
    return mDecide(name, m1X5Logic(marks), recordPath, path) ? m1X4Call(marks, recordPath, path)
                                                            : m1X6Call(marks, recordPath, path);
}

int COvercallComputeSituation::m1X4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1X4";
    // The light actions form a ladder: simple overcall, four-card overcall, weak Michaels, weak
    // unusual notrump, weak jump, and finally pass. A hand good enough for a simple overcall never
    // gets to the weaker steps.
    return mDecide(name, m1X4Logic(marks), recordPath, path) ? mKestorSimpleOvercallCall(marks, recordPath, path)
                                                            : mKestor1X4Call(marks, recordPath, path);
}

int COvercallComputeSituation::mKestor1X4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Kestor1X4";
    return mDecide(name, mKestor1X4Logic(marks), recordPath, path)
               ? mKestor1X4OvercallCall(marks, recordPath, path)
               : mKestor1X4ACall(marks, recordPath, path);
}

int COvercallComputeSituation::mKestor1X4ACall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Kestor1X4A";
    return mDecide(name, mKestor1X4ALogic(marks), recordPath, path) ? mCueBidCall(marks, recordPath, path)
                                                                   : mKestor1X4BCall(marks, recordPath, path);
}

int COvercallComputeSituation::mKestor1X4BCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Kestor1X4B";
    return mDecide(name, mKestor1X4BLogic(marks), recordPath, path) ? m2NTCall(marks, recordPath, path)
                                                                   : mKestor1X4CCall(marks, recordPath, path);
}

int COvercallComputeSituation::mKestor1X4CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Kestor1X4C";
    return mDecide(name, mKestor1X4CLogic(marks), recordPath, path) ? mKestorWJOCall(marks, recordPath, path)
                                                                   : mPassCall(marks, recordPath, path);
}

int COvercallComputeSituation::m1X6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1X6";
    return mDecide(name, m1X6Logic(marks), recordPath, path) ? m1X7Call(marks, recordPath, path)
                                                            : mDblCall(marks, recordPath, path);
}

// ---- One of a suit: the tests ------------------------------------------------------

bool COvercallComputeSituation::m1X1Logic(CTestMarks&) const
{
    // Needs 5 to 11 HCP and exactly two five-card suits outside the opener's. mBidGhestemCall
    // relies on that count, as it names the pair by testing only one or two of the suits.
    if (!mGhestem() || mS().m_HCP < 5 || mS().m_HCP > 11) return false;
    int fives = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != m_openingStrain && mLen(suit) >= 5) ++fives;
    return fives == 2;
}

bool COvercallComputeSituation::mCheckLM5eTwoSuitedLogic(CTestMarks&) const
{
    if (!mLaMajeure() || mGhestem()) return false;
    // The two-suiter needs TP 15 when vulnerable and 12 when not.
    if (mS().m_TP < (mVul() ? 15 : 12)) return false;
    // Only pairs that the leaf has a bid for are accepted. Over a major the hand must hold clubs
    // with diamonds or the other major; over a minor it must hold hearts with spades or the other
    // minor. Spades and diamonds over one heart, for example, are refused.
    if (IsMajorSuit(m_openingStrain)) {
        const int otherMajor = m_openingStrain == HEARTS ? SPADES : HEARTS;
        return mLen(CLUBS) >= 5 && (mLen(DIAMONDS) >= 5 || mLen(otherMajor) >= 5);
    }
    const int otherMinor = m_openingStrain == CLUBS ? DIAMONDS : CLUBS;
    return mLen(HEARTS) >= 5 && (mLen(SPADES) >= 5 || mLen(otherMinor) >= 5);
}

bool COvercallComputeSituation::mMichaelsShape() const
{
    const bool minor = mLen(CLUBS) >= 5 || mLen(DIAMONDS) >= 5;
    bool shape = false;
    switch (m_openingStrain) {
    case CLUBS:
    case DIAMONDS: shape = mFiveFive(HEARTS, SPADES); break;
    case HEARTS: shape = minor && mLen(SPADES) >= 5; break;
    case SPADES: shape = minor && mLen(HEARTS) >= 5; break;
    default: break;
    }
    // A suit of seven or more takes the hand out of the two-suited calls, so 6-5 qualifies and 7-5
    // is left to be bid as a one-suiter.
    return shape && mS().m_longestLength <= 6;
}

bool COvercallComputeSituation::mKestor1X1BLogic(CTestMarks&) const
{
    // The strong half of the Michaels range, taken out early. The same shape with less than 16 HCP
    // gets its chance in mKestor1X4ALogic, after the simple overcall has been considered.
    return mIsOn(MICHAELS_CONVENTION) && mS().m_HCP >= 16 && mMichaelsShape();
}

bool COvercallComputeSituation::mUnusualOn() const
{
    // La Majeure uses two notrumps for its own pairs in mBidLM5eTwoSuitedCall, so the unusual
    // meaning survives beside it only when Michaels is on as well.
    return mIsOn(UNUSUAL_NT_CONVENTION) && (!mLaMajeure() || mIsOn(MICHAELS_CONVENTION));
}

// Walks up from clubs, skipping the opener's suit, and gives up at the first short one. Over one
// club the pair is diamonds and hearts; over one spade it is clubs and diamonds.
bool COvercallComputeSituation::mTwoLowestFive() const
{
    int found = 0;
    for (int suit = CLUBS; suit <= SPADES && found < 2; ++suit) {
        if (suit == m_openingStrain) continue;
        if (mLen(suit) < 5) return false;
        ++found;
    }
    return found == 2;
}

bool COvercallComputeSituation::mKestor1X1CLogic(CTestMarks&) const
{
    return mUnusualOn() && mS().m_HCP >= 16 && mTwoLowestFive();
}

bool COvercallComputeSituation::m1X1BLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    // PTX2 counts in halves, so 18 stands for nine tricks. With that many, TP 18 is enough for the
    // cue bid; without them the hand needs 22.
    if (s.m_TP < (s.m_PTX2 >= 18 ? 18 : 22)) return false;
    // Each of these agreements rules the strong cue bid out, so such a hand must travel on to the
    // later nodes.
    if (mGhestem() || mIsOn(MICHAELS_CONVENTION) || mLaMajeure() || mCard(BIDDING_SYSTEM) == FORUM_D) return false;
    if (s.m_unbid[m_overcallSuit] && m_overcallLength >= 6) return true;
    if (s.m_unbid[s.m_longerMajor] && s.m_longerMajorLength >= 5) return true;
    return !mShortUnbidMajor();
}

bool COvercallComputeSituation::mZolt1X1Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int o = m_openingStrain, lengthO = mLen(o), holdingO = mHolding(o);
    // A guard in the opener's suit.
    if (lengthO <= 1) return false;
    // Holdings compare by their highest card: KING or more means the king or ace. Two cards need
    // that, three need at least the queen, four at least the jack, and five or more need no
    // honour.
    if (lengthO == 2 && holdingO < KING) return false;
    if (lengthO == 3 && holdingO < QUEEN) return false;
    if (lengthO == 4 && holdingO < JACK) return false;
    const bool goodO = (lengthO >= 2 && holdingO >= KING) || (lengthO >= 3 && holdingO >= QUEEN);
    // The second range only adds 15 HCP, and only with the better guard. With J 7 4 2 in the
    // opener's suit the hand needs 16 to 18; with K 7 4 it may have 15.
    const bool strength = (s.m_HCP >= 16 && s.m_HCP <= 18) || (goodO && s.m_HCP >= 15 && s.m_HCP <= 17);
    if (!strength) return false;
    if (s.m_shortestLength == 0) return false;
    if (s.m_shortestLength >= 2 && s.m_longestLength > 5) return false;
    // A singleton is tolerated only outside the opener's suit and when it is worth at least two
    // points. In return the opener's suit must be well held: five cards in a minor, or three cards
    // with five points. A void has already been refused.
    if (s.m_shortestLength == 1) {
        const int single = s.m_shortestSuit;
        if (single == o || mPts(single) < 2) return false;
        if (!(IsMinorSuit(o) && lengthO >= 5) && (lengthO < 3 || mPts(o) < 5)) return false;
        if (IsMajorSuit(single) && s.m_longestLength >= 5 && s.m_longestSuit != o) return false;
        if (s.m_longestLength > 5) return false;
    }
    // A five-card major that can still be bid at the one level is shown in preference to notrump.
    // Over one spade, five hearts would cost the two level, so they do not stop the notrump call.
    if (mLen(HEARTS) == 5 && mCheapest(HEARTS) == ONE_HEART) return false;
    if (mLen(SPADES) == 5 && mCheapest(SPADES) == ONE_SPADE) return false;
    return true;
}

// Adds up the HCP that short suits make doubtful, for m1X2Logic to subtract. Outside the opener's
// suit a bare king costs its 3 points and a doubleton Q J costs 3, so 19 HCP with both count as
// 13.
int COvercallComputeSituation::mShortHonourDeduction() const
{
    const int o = m_openingStrain;
    int deduction = 0;
    // A charge for the opener's suit alone. The loop below visits that suit too, so a doubleton
    // queen there costs 2 here and 1 more in the loop.
    if (mLen(o) <= 2) {
        if ((mHolding(o) & QUEEN) && !(mHolding(o) & ACE)) deduction += 2;
        if (mHolding(o) & JACK) deduction += 1;
    }
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int holding = mHolding(suit);
        if (mLen(suit) == 1) {
            // A bare ace keeps half its value, while any other bare honour loses all of it.
            deduction += (holding & ACE) ? 2 : mPts(suit);
        } else if (mLen(suit) == 2) {
            const int top = holding & (ACE | KING | QUEEN | JACK);
            if (top == (KING | QUEEN)) deduction += 2;
            else if (top == (QUEEN | JACK)) deduction += 3;
            else if (top == (ACE | QUEEN)) deduction += 1;
            else if (mPts(suit) == 2 || mPts(suit) == 1) deduction += 1;
            else if (top == (ACE | KING)) deduction += 2;
            else if (top == (ACE | JACK) || top == (KING | JACK)) deduction += 1;
        }
    }
    return deduction;
}

bool COvercallComputeSituation::m1X2Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int o = m_openingStrain;
    // A strong one-suiter.
    const int longest = s.m_longestSuit, length = s.m_longestLength;
    // The first of the ways in: a hand too strong for a simple overcall, with a good suit of its
    // own, doubles first whatever its shape. A five-card suit counts only if it is a major.
    if (s.m_unbid[longest] && length >= 5 && s.m_HCP >= 16 && s.m_TP >= 18) {
        const bool good = length == 5 ? IsMajorSuit(longest) && (mPts(longest) >= 7 ||
                                                                  (mPts(longest) >= 5 && mHon(longest) >= 3))
                                      : mHon(longest) >= 3 || mPts(longest) >= 6;
        if (good) {
            // The fewer points remain after the deduction, the more the suit must offer. Nineteen
            // are enough alone and 17 need six cards; 16 need a six-card major, or six cards with
            // TP 20. A hand of 17 HCP with a bare king keeps 14 and fails them all.
            const int points = s.m_HCP - mShortHonourDeduction();
            if (points >= 19) return true;
            if (points >= 17 && length >= 6) return true;
            if (points == 16 && IsMajorSuit(longest) && length >= 6) return true;
            if (points >= 15 && points <= 16 && s.m_TP >= 20 && length >= 6) return true;
        }
    }
    // A strong balanced hand.
    int doubletons = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) doubletons += mLen(suit) == 2 ? 1 : 0;
    // With no suit shorter than two and at most one doubleton, the shapes are 4-3-3-3, 4-4-3-2,
    // 5-3-3-2 and 6-3-2-2 is shut out by its two doubletons, as is 5-4-2-2.
    if (s.m_stopper[o] >= STOPPER_FULL && s.m_HCP >= 19 && s.m_shortestLength >= 2 && doubletons <= 1) return true;
    if (mCard(BIDDING_SYSTEM) == FORUM_D) {
        if (s.m_TP >= 19) return true;
        // Below TP 19 this system asks for classic shape: no five-card major, no six-card suit,
        // three cards in each unbid major and two in each unbid minor.
        if (s.m_TP < 12) return false;
        if (s.m_longerMajorLength > 4 || s.m_longestLength > 5) return false;
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            if (suit == o) continue;
            if (mLen(suit) < (IsMajorSuit(suit) ? 3 : 2) || mLen(suit) > 5) return false;
        }
        if (IsMinorSuit(o)) {
            if (mLen(HEARTS) >= 4 && mLen(SPADES) >= 4) return true;
            // With at least three and at most four cards in each major, a total of seven means
            // 4-3. Four in both has just been accepted, so only 3-3 is refused here.
            if (mLen(HEARTS) + mLen(SPADES) != 7) return false;
        } else {
            const int otherMajor = o == HEARTS ? SPADES : HEARTS;
            if (m_overcallLength >= 5 && mLen(otherMajor) < 4) return false;
            if (mLen(CLUBS) + mLen(DIAMONDS) > 9) return false;
        }
        return mLen(o) <= 2;
    }
    // In the other systems a six-card overcall suit speaks for bidding it, unless one of the
    // strong hands above has already answered yes.
    if (m_overcallLength > 5) return false;
    return mThreeInEveryUnbidSuit();
}

bool COvercallComputeSituation::m1XDblLogic(CTestMarks&) const
{
    if (mCard(BIDDING_SYSTEM) == FORUM_D) return true;
    CBiddingSituation const& s = mS();
    const int o = m_openingStrain;
    // Takes out the points in the opener's suit and then returns an ace, or a king that is not
    // bare, so only the lesser honours are lost. With 13 HCP and K Q 5 there, 13 - 5 + 3 leaves
    // 11.
    int points = s.m_HCP - mPts(o);
    if (mHolding(o) & ACE) points += 4;
    if (mLen(o) >= 2 && (mHolding(o) & KING)) points += 3;
    return mTakeoutShape(points, 10, true);
}

bool COvercallComputeSituation::mCheckNatural2CLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (mLen(CLUBS) < 5 || !(mLaMajeure() || mGhestem())) return false;
    // Three separate ways to qualify: 14 HCP with 2 points in clubs, 12 HCP with six clubs, or
    // enough tricks, six when vulnerable and five when not.
    return (s.m_HCP >= 14 && mPts(CLUBS) >= 2) || (s.m_HCP >= 12 && mLen(CLUBS) >= 6) ||
           s.m_PTX2 >= (mVul() ? 12 : 10);
}

bool COvercallComputeSituation::m1X5Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    // Yes leads to the ordinary overcalls, no to the strong ones. Without weak jumps the border is
    // seven tricks; with them the hand needs both TP 18 and nine tricks to count as strong.
    if (!mIsOn(WEAK_JUMP_OVERCALLS)) return s.m_PTX2 < 14;
    if (!mLongUnbidSuit() && mShortUnbidMajor()) return true;
    return s.m_TP < 18 || s.m_PTX2 < 18;
}

bool COvercallComputeSituation::m1X4Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int r = s.m_ourProfile.m_overcallingRiskiness;
    // The riskiness setting is added to the points, so a bolder profile reaches every threshold
    // below with less.
    const int c = mAdjustedHCP() + r;
    const int h = mPts(m_overcallSuit), t = mHon(m_overcallSuit), length = m_overcallLength, tp = s.m_TP;
    // A suit above the opener's can be bid one level cheaper, and the less the hand has, the more
    // a five-card suit must supply. With riskiness 0, 11 adjusted points and TP 12, two honours in
    // the suit are enough; with 10 it needs five points there.
    if (m_overcallSuit > m_openingStrain) {
        if (r + tp >= 13 || (c >= 10 && length >= 6)) return true;
        if (length == 5) {
            if (c == 10) return h >= 5;
            if (c == 11) return t >= 2;
            if (c == 12) return true;
        }
        return false;
    }
    return mTwoLevelOvercallStrength(true);
}

bool COvercallComputeSituation::mFourCardOvercall(int suit) const
{
    CBiddingSituation const& s = mS();
    // A four-card suit is overcalled only when it is strong and the hand has a shortage outside
    // the opener's suit. With the shortage in the opener's suit itself, this call is refused.
    return (mPts(suit) >= 7 || (mPts(suit) >= 5 && mHon(suit) >= 3)) && s.m_HCP >= 10 && s.m_shortestLength <= 1 &&
           s.m_shortestSuit != m_openingStrain;
}

bool COvercallComputeSituation::mKestor1X4Logic(CTestMarks&) const
{
    if (!mIsOn(FOUR_CARD_OVERCALLS)) return false;
    const int lowest = mS().m_lowestBid;
    // Spades are tried first and need only a one-spade bid to be free; hearts need one heart to be
    // free. mKestor1X4OvercallCall repeats the spade test to tell which suit was accepted.
    if (mLen(SPADES) == 4 && lowest < ONE_NOTRUMP && mFourCardOvercall(SPADES)) return true;
    return mLen(HEARTS) == 4 && lowest <= ONE_HEART && mFourCardOvercall(HEARTS);
}

bool COvercallComputeSituation::mWeakTwoSuiterStrength() const
{
    const int hcp = mS().m_HCP;
    if (mVul()) return hcp >= 5;
    // Five HCP are needed when vulnerable and three when not, but facing vulnerable opponents a
    // side that is not vulnerable may act on shape alone.
    return hcp >= 3 || mS().m_theyVulnerable;
}

bool COvercallComputeSituation::mKestor1X4ALogic(CTestMarks&) const
{
    return mIsOn(MICHAELS_CONVENTION) && mWeakTwoSuiterStrength() && mMichaelsShape();
}

bool COvercallComputeSituation::mKestor1X4BLogic(CTestMarks&) const
{
    return mUnusualOn() && mWeakTwoSuiterStrength() && mTwoLowestFive();
}

bool COvercallComputeSituation::mKestor1X4CLogic(CTestMarks&) const
{
    const int opening = mS().m_openingBid;
    if (mCard(COMPREHENSIVE_TWO_SUITER_CONVENTION) == GHESTEM_TWO_SUITERS) {
        // The jump would be artificial here. Over one club, two diamonds shows both majors in
        // mBidGhestemCall, and over the other openings three clubs is also one of its two-suited
        // calls. The La Majeure case below guards two diamonds for the same reason.
        if (opening == ONE_CLUB && m_overcallSuit == DIAMONDS && m_overcallLength == 6) return false;
        if (opening != ONE_CLUB && m_overcallSuit == CLUBS) return false;
    } else if (mLaMajeure() && opening == ONE_CLUB && m_overcallSuit == DIAMONDS && m_overcallLength == 6) {
        return false;
    }
    return m_overcallLength >= 6 && mS().m_unbid[m_overcallSuit] && mIsOn(WEAK_JUMP_OVERCALLS) &&
           mS().m_HCP <= 11;
}

bool COvercallComputeSituation::m1X6Logic(CTestMarks&) const
{
    const int cheapest = mCheapest(m_overcallSuit);
    const bool oneDiamondOverClub = mS().m_openingBid == ONE_CLUB && cheapest == ONE_DIAMOND;
    // A strong jump would land one level above the cheapest bid, on two diamonds or three clubs,
    // and both are two-suited calls in these systems. Answering no sends the hand to the double
    // instead.
    if (mGhestem() && (oneDiamondOverClub || cheapest == TWO_CLUBS)) return false;
    if (mLaMajeure() && oneDiamondOverClub) return false;
    const bool weakJumps = mIsOn(WEAK_JUMP_OVERCALLS);
    if (weakJumps && mIsOn(MICHAELS_CONVENTION)) return false;
    if (!weakJumps) return m_overcallLength >= 6;
    return mS().m_PTX2 >= 18 && m_overcallLength >= 6;
}

bool COvercallComputeSituation::m1X7Logic(CTestMarks&) const
{
    // The same three agreements that bar the strong cue bid in m1X1BLogic apply here. After them
    // the hand needs TP 18 and nine tricks, with a six-card suit or no shortage in an unbid major.
    if (mLaMajeure() || mGhestem() || mIsOn(MICHAELS_CONVENTION)) return false;
    if (mS().m_TP < 18 || mS().m_PTX2 < 18) return false;
    if (m_overcallLength >= 6) return true;
    return !mShortUnbidMajor();
}

// ---- One of a suit: the leaves ---------------------------------------------------

int COvercallComputeSituation::mBidGhestemCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BidGhestem";
    mEnterNode(name);
    const bool h = mLen(HEARTS) >= 5, s = mLen(SPADES) >= 5, d = mLen(DIAMONDS) >= 5;
    switch (mS().m_openingBid) {
    // Exactly two five-card suits are known, so one missing suit settles the pair. Over one club,
    // no hearts means spades with diamonds and gives three clubs; both majors give two diamonds;
    // hearts with diamonds give two notrumps.
    case ONE_CLUB: return !h ? THREE_CLUBS : s ? TWO_DIAMONDS : TWO_NOTRUMPS;
    case ONE_DIAMOND: return !h ? TWO_DIAMONDS : s ? THREE_CLUBS : TWO_NOTRUMPS;
    case ONE_HEART: return !s ? TWO_NOTRUMPS : d ? THREE_CLUBS : TWO_HEARTS;
    default: return !h ? TWO_NOTRUMPS : d ? THREE_CLUBS : TWO_SPADES;
    }
}

int COvercallComputeSituation::mBidLM5eTwoSuitedCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BidLM5eTwoSuited";
    mEnterNode(name);
    switch (mS().m_openingBid) {
    case ONE_CLUB:
    // mCheckLM5eTwoSuitedLogic has already guaranteed one suit, hearts over a minor and clubs over
    // a major. Testing the other major is therefore enough to tell the two possible pairs apart.
    case ONE_DIAMOND: return mLen(SPADES) >= 5 ? TWO_DIAMONDS : TWO_NOTRUMPS;
    case ONE_HEART: return mLen(SPADES) >= 5 ? TWO_HEARTS : TWO_NOTRUMPS;
    default: return mLen(HEARTS) >= 5 ? TWO_SPADES : TWO_NOTRUMPS;
    }
}

int COvercallComputeSituation::mKestorSimpleOvercallCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KestorSimpleOvercall";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit suit = m_overcallSuit;
    const int length = m_overcallLength, cheapest = mCheapest(suit);
    if (length <= 5) return cheapest;
    // Checked before the weak jumps, because this hand may hold up to 12 HCP and bids game on
    // tricks: 17 halves is eight and a half.
    if (length >= 7 && s.m_PTX2 >= 17 && IsMajorSuit(suit) && s.m_HCP <= 12) return BID(4, suit);
    // A weak jump wants at most 10 HCP with no more than 4 of them outside the suit. Nine HCP with
    // 6 in the suit leave 3 outside and may jump; with 4 in the suit, 5 are outside and the
    // cheapest bid is made.
    if (!mIsOn(WEAK_JUMP_OVERCALLS) || s.m_HCP > 10 || s.m_HCP - mPts(suit) > 4) return cheapest;
    const bool leaping = mLeapingMinorKept();
    // From here the level follows the length: six cards jump once, seven go to three, eight to
    // four and nine or more of a minor to five. A minor of six or eight cards stays lower when its
    // jump has a two-suited meaning.
    if (length == 6) return leaping ? cheapest : cheapest + 16;
    if (length == 7) return BID(3, suit);
    if (IsMajorSuit(suit)) return BID(4, suit);
    if (length == 8) return leaping ? BID(3, suit) : BID(4, suit);
    return BID(5, suit);
}

int COvercallComputeSituation::mKestor1X4OvercallCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Kestor1X4Overcall";
    mEnterNode(name);
    const bool spades = mLen(SPADES) == 4 && mS().m_lowestBid < ONE_NOTRUMP && mFourCardOvercall(SPADES);
    // Hearts need no test of their own: the node is entered only after mKestor1X4Logic accepted
    // one of the suits, and spades have just been ruled out.
    return spades ? ONE_SPADE : ONE_HEART;
}

namespace {

enum eVulClass { kUnfavourable, kEqual, kFavourable };

// The weak jump to the two level by riskiness and vulnerability; only: the
// cell replaces the rule of three top honours.
bool TwoLevelJumpCell(int r, eVulClass vul, int t, int h, bool& only)
{
    only = false;
    switch (r) {
    case 2:
        if (vul == kUnfavourable) return t == 2 && h >= 2;
        if (vul == kEqual) return t == 2 || h >= 3;
        return t == 2 || h >= 2;
    case 1:
        if (vul == kUnfavourable) return t == 2 && h >= 4;
        if (vul == kEqual) return t == 2 && h >= 2;
        return t == 2 || h >= 3;
    case 0:
        if (vul == kUnfavourable) return t == 2 && h >= 5;
        if (vul == kEqual) return t == 2 && h >= 4;
        return t == 2 && h >= 2;
    case -1:
        // The comma sets only before the test is returned. These cells already ask for three
        // honours together with a minimum of points, so the caller must not let three honours
        // through by themselves.
        if (vul == kUnfavourable) return only = true, t >= 3 && h >= 4;
        if (vul == kEqual) return t == 2 && h >= 5;
        return t == 2 && h >= 4;
    case -2:
        if (vul == kUnfavourable) return only = true, t >= 3 && h >= 6;
        if (vul == kEqual) return only = true, t >= 3 && h >= 4;
        return t == 2 && h >= 5;
    default: return false;
    }
}

// Unlike the two-level table this one gives the final answer, with no extra rule for three
// honours. At riskiness -1 a vulnerable hand never jumps, and at -2 nobody does.
bool ThreeLevelJump(int r, bool vul, int t, int h)
{
    switch (r) {
    case 2: return vul ? t >= 3 || (t == 2 && h >= 3) : t >= 2;
    case 1: return vul ? t >= 3 && h >= 5 : t >= 3 || (t == 2 && h >= 5);
    case 0: return vul ? h >= 6 && t >= 3 : t >= 3 && h >= 5;
    case -1: return !vul && h >= 6 && t >= 3;
    default: return false;
    }
}

// The seventh card lowers the demands, and even riskiness -2 has a way in. At riskiness 0, two
// honours worth 3 points are enough when not vulnerable; vulnerable it takes 5 points or three
// honours.
bool SevenCardJump(int r, bool vul, int t, int h)
{
    switch (r) {
    case 2: return vul ? h >= 3 || (h >= 2 && t >= 2) : h >= 1;
    case 1: return vul ? h >= 3 && t >= 2 : h >= 3 || (h >= 2 && t >= 2);
    case 0: return vul ? h >= 5 || t >= 3 : h >= 3 && t >= 2;
    case -1: return vul ? h >= 5 : h >= 5 || t >= 3;
    case -2: return vul ? h >= 6 : h >= 5;
    default: return false;
    }
}

}  // namespace

int COvercallComputeSituation::mKestorWJOCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KestorWJO";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int r = s.m_ourProfile.m_preemptingRiskiness;
    const eSuit suit = m_overcallSuit;
    const int h = mPts(suit), t = mHon(suit), jump = mCheapest(suit) + 16;
    const bool above = suit > m_openingStrain;
    // Equal covers both sides vulnerable as well as neither, since the two flags are only compared
    // with each other.
    const eVulClass vul = s.m_weVulnerable == s.m_theyVulnerable ? kEqual
                          : s.m_weVulnerable                     ? kUnfavourable
                                                                 : kFavourable;
    // Lengths above nine share the case for nine, which bids game without looking at the suit's
    // quality.
    switch (std::min(s.m_longestLength, 9)) {
    case 6:
        if (above) {
            bool only = false;
            const bool cell = TwoLevelJumpCell(r, vul, t, h, only);
            // Three honours carry the jump in every cell except those that set only. At riskiness
            // 0 and equal vulnerability, two honours worth 3 points pass, worth 4 they jump, and
            // three jump at any value.
            return cell || (!only && t >= 3) ? jump : PASS;
        }
        return ThreeLevelJump(r, s.m_weVulnerable, t, h) ? jump : PASS;
    case 7:
        if (SevenCardJump(r, s.m_weVulnerable, t, h)) return BID(3, suit);
        // A second chance for riskiness 1: a seven-card suit too poor for the three level is still
        // bid at the two level when it ranks above the opener's and holds a point.
        if (r == 1 && h >= 1 && above) return BID(2, suit);
        return PASS;
    case 8:
        if (r == 2) return BID(4, suit);
        if (r == 1) {
            if (h <= 1) return BID(3, suit);
            if (IsMajorSuit(suit)) return BID(4, suit);
            return h <= 4 ? BID(3, suit) : BID(5, suit);
        }
        return h >= 3 ? BID(4, suit) : BID(3, suit);
    case 9: return IsMajorSuit(suit) ? BID(4, suit) : BID(5, suit);
    default: return PASS;
    }
}

int COvercallComputeSituation::mJumpOvercallCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "JumpOvercall";
    const int cheapest = mCheapest(m_overcallSuit);
    // A cheapest bid of 0 means the suit cannot be bid; adding 16 to it would return a number that
    // stands for no real bid, so the hand passes.
    return mTerminal(name, cheapest == 0 ? PASS : cheapest + 16);
}

int COvercallComputeSituation::mDoubleOrPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "DoubleOrPass";
    return mTerminal(name, mS().m_HCP >= 17 ? DBL : PASS);
}

// ---- 1NT ----------------------------------------------------------------------------

int COvercallComputeSituation::m1NT1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NT1";
    return mDecide(name, m1NT1Logic(marks), recordPath, path) ? mDblCall(marks, recordPath, path)
                                                             : m1NTConsiderCappellettiCall(marks, recordPath, path);
}

bool COvercallComputeSituation::m1NT1Logic(CTestMarks&) const { return mPenaltyDoubleOfNotrump(); }

// ---- Weak two-bids ------------------------------------------------------------------

int COvercallComputeSituation::mWeakTwoCheckLeapingMichaelsCall(CTestMarks& marks, bool const& recordPath,
                                                                std::string& path) const
{
    static const std::string name = "WeakTwoCheckLeapingMichaels";
    return mDecide(name, mWeakTwoCheckLeapingMichaelsLogic(marks), recordPath, path)
               ? mMakeLeapingMichaelsBidCall(marks, recordPath, path)
               : mWeakTwoSevenFourthsCall(marks, recordPath, path);
}

int COvercallComputeSituation::mWeakTwo5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "WeakTwo5";
    return mDecide(name, mWeakTwo5Logic(marks), recordPath, path)
               ? mKestorSimpleOvercallCall(marks, recordPath, path)
               : mWeakTwo6Call(marks, recordPath, path);
}

int COvercallComputeSituation::mWeakTwo6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "WeakTwo6";
    const int opening = mS().m_openingBid;
    const bool leapingMinor = mIsOn(LEAPING_MICHAELS) && (opening == TWO_HEARTS || opening == TWO_SPADES) &&
                              IsMinorSuit(mS().m_longestSuit);
    // A strong hand with a long minor cannot jump under Leaping Michaels, so it doubles first like
    // a hand without a six-card suit.
    return mDecide(name, m_overcallLength >= 6 && !leapingMinor, recordPath, path)
               ? mWeakTwo7Call(marks, recordPath, path)
               : mDblCall(marks, recordPath, path);
}

bool COvercallComputeSituation::mWeakTwo1Logic(CTestMarks&) const
{
    return mNotrumpOverWeakTwo(16, 19, 2047, 1023, 511, mS().m_longestLength);
}

bool COvercallComputeSituation::mWeakTwo1AndAHalfLogic(CTestMarks&) const
{
    // The stronger notrump range, 20 to 22. The holding bounds are one less than sums of card
    // bits: 6143 is just below ace plus king, 2559 just below king plus jack and 1535 just below
    // queen plus jack.
    return mNotrumpOverWeakTwo(20, 22, 6143, 2559, 1535, m_overcallLength);
}

bool COvercallComputeSituation::mWeakTwoCheckLeapingMichaelsLogic(CTestMarks& marks) const
{
    // The test point is marked before any return, so it is recorded even when the convention does
    // not apply.
    mTestPoint(508, marks);
    if (!mLeapingMichaelsApplies()) return false;
    CBiddingSituation const& s = mS();
    const int o = m_openingStrain;
    const int longerMinor = mLen(DIAMONDS) > mLen(CLUBS) ? DIAMONDS : CLUBS;
    // The first of two hand types: a long minor with no five-card major, which
    // mMakeLeapingMichaelsBidCall shows by bidding the opener's suit at the three level over a
    // major.
    const bool strongMinor = s.m_longestLength >= 6 && IsMinorSuit(s.m_longestSuit) && mLen(HEARTS) <= 4 &&
                             mLen(SPADES) <= 4 && !(s.m_openingBid == TWO_DIAMONDS && s.m_longestSuit == DIAMONDS);
    if (strongMinor && s.m_PTX2 >= 15) {
        const int holding = mHolding(longerMinor);
        // With a full stopper the hand has no need to ask for one, and a void makes it unsuitable.
        // Both are conditions of this route even with A K Q at the head of the suit.
        const bool unguarded = s.m_stopper[o] < STOPPER_FULL && s.m_shortestLength >= 1;
        if ((holding & AKQ) == AKQ) {
            if (unguarded) return true;
        } else if ((holding & AK) == AK) {
            // Without the queen the suit needs compensation: six cards want J 10 and an ace in a
            // third suit, seven want the jack, and eight need nothing more.
            if (s.m_longestLength == 6 && (holding & (JACK | TEN)) == (JACK | TEN)) {
                bool outsideAce = false;
                for (int suit = CLUBS; suit <= SPADES; ++suit)
                    if (suit != longerMinor && suit != o && (mHolding(suit) & ACE)) outsideAce = true;
                if (outsideAce && s.m_stopper[o] <= STOPPER_HALF && s.m_shortestLength >= 1) return true;
            } else if ((s.m_longestLength == 8 || (s.m_longestLength == 7 && (holding & JACK))) && unguarded) {
                return true;
            }
        }
    }
    // Over two diamonds only the long minor qualifies. What follows is the second type, at least
    // five cards in a minor with exactly five in the other major, both suits good, and TP 17.
    if (s.m_openingBid == TWO_DIAMONDS) return false;
    const int minor = mLen(CLUBS) >= mLen(DIAMONDS) ? CLUBS : DIAMONDS;
    const int major = s.m_openingBid == TWO_HEARTS ? SPADES : HEARTS;
    if (mLen(minor) < 5 || mLen(major) != 5 || s.m_TP < 17) return false;
    auto good = [this](int suit) { return mPts(suit) >= 5 || mHon(suit) >= 3; };
    return good(minor) && good(major);
}

bool COvercallComputeSituation::mWeakTwoDblLogic(CTestMarks&) const
{
    // Every point in the opener's suit is taken off here, aces and kings too, and the minimum
    // passed is 12. With 14 HCP and K Q in that suit only 9 count, where m1XDblLogic would count
    // 12.
    return mTakeoutShape(mS().m_HCP - mPts(m_openingStrain), 12, false);
}

bool COvercallComputeSituation::mWeakTwo4Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (m_overcallSuit > m_openingStrain) return mTwoLevelOvercallStrength(false);
    const int r = s.m_ourProfile.m_overcallingRiskiness;
    const int c = r + mAdjustedHCP(), tp = s.m_TP, length = m_overcallLength;
    const int h = mPts(m_overcallSuit), t = mHon(m_overcallSuit);
    // A suit below the opener's must be bid at the three level, so suit quality is required as
    // well as strength. Six cards need two honours, while five need three honours or 6 points and
    // one more point of strength.
    if (length >= 6) return t >= 2 && (c >= 13 || r + tp >= 15);
    return (t >= 3 || h >= 6) && (c >= 14 || r + tp >= 16);
}

bool COvercallComputeSituation::mWeakTwo5Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int opening = s.m_openingBid;
    // Such a minor cannot jump and is not strong enough to double first, so it is overcalled
    // simply whatever its trick count. All other hands are split at seven tricks.
    if (mIsOn(LEAPING_MICHAELS) && (opening == TWO_HEARTS || opening == TWO_SPADES) &&
        IsMinorSuit(s.m_longestSuit) && s.m_longestLength >= 6 && s.m_HCP <= 16 && s.m_TP <= 17)
        return true;
    return s.m_PTX2 < 14;
}

bool COvercallComputeSituation::mWeakTwo7Logic(CTestMarks&) const
{
    if (mLeapingMichaelsApplies()) return false;
    if (!mLongUnbidSuit() && mShortUnbidMajor()) return false;
    return mS().m_TP >= 20 || mS().m_PTX2 >= 18;
}

int COvercallComputeSituation::mMakeLeapingMichaelsBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MakeLeapingMichaelsBid";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    if (s.m_openingBid == TWO_DIAMONDS) return THREE_DIAMONDS;
    // The same shape test as in mWeakTwoCheckLeapingMichaelsLogic separates its two hand types. A
    // long minor alone bids the opener's suit; a hand that also has five in the other major jumps
    // to four of the minor.
    if (s.m_longestLength >= 6 && IsMinorSuit(s.m_longestSuit) && mLen(HEARTS) <= 4 && mLen(SPADES) <= 4)
        return BID(3, m_openingStrain);
    return mLen(DIAMONDS) > mLen(CLUBS) ? FOUR_DIAMONDS : FOUR_CLUBS;
}

// ---- Other openings -----------------------------------------------------------------

int COvercallComputeSituation::mFlannery1Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Flannery1";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    int points = s.m_HCP;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        // Only singletons and voids change the count. A bare king of hearts in a 12 HCP hand takes
        // off 3 and adds 2 for the major singleton, leaving 11; a void in a major adds 3.
        if (mLen(suit) > 1) continue;
        if (mHolding(suit) & (KING | QUEEN)) points -= mPts(suit);
        if (mLen(suit) == 0 && IsMajorSuit(suit)) points += 3;
        if (mLen(suit) == 1 && !(mHolding(suit) & ACE)) points += IsMajorSuit(suit) ? 2 : 1;
    }
    const int c = mLen(CLUBS), d = mLen(DIAMONDS);
    // Weak hands stop here, with the preempt in diamonds as their one way to act. Both counts must
    // be low, so 11 HCP goes on even when the adjusted count is 12 or less.
    if (points <= 12 && s.m_HCP <= 10) return d >= 6 && mHon(DIAMONDS) >= 2 && s.m_HCP >= 5 ? THREE_DIAMONDS : PASS;
    if (mLen(SPADES) >= 4 && d >= 4 && c >= 4) return TWO_HEARTS;
    // Nine or more cards in the minors with at most one card between them means 5-4, 5-5 or 6-5. A
    // 6-4 hand does not fit and, if the diamonds are the six, doubles instead.
    if (d >= 4 && c >= 4 && c + d >= 9 && std::abs(c - d) <= 1) return TWO_SPADES;
    if (d >= 5) return DBL;
    if (s.m_stopper[HEARTS] >= STOPPER_FULL && s.m_stopper[SPADES] >= STOPPER_HALF && s.m_HCP >= 16 &&
        s.m_shortestLength >= 2)
        return s.m_HCP >= 20 ? THREE_NOTRUMPS : TWO_NOTRUMPS;
    if (c >= 6 && mHon(CLUBS) >= 2) return THREE_CLUBS;
    if (c == 5 && mHon(CLUBS) >= 2 && mPts(CLUBS) >= 3) return THREE_CLUBS;
    return PASS;
}

int COvercallComputeSituation::mKestor3X2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Kestor3X2";
    const int tp = mS().m_TP;
    // Entry to the three-level branch. A six-card suit lowers the bar to 13; otherwise it is 14
    // when the opener was dealer, and 15 once somebody has passed first.
    const bool answer = (m_overcallLength >= 6 && tp >= 13) || tp >= (mS().m_numCalls == 1 ? 14 : 15);
    return mDecide(name, answer, recordPath, path) ? mKestor3X3Call(marks, recordPath, path)
                                                   : mPassCall(marks, recordPath, path);
}

int COvercallComputeSituation::mKestor3X3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Kestor3X3";
    return mDecide(name, mKestor3X3Logic(marks), recordPath, path) ? m3NTCall(marks, recordPath, path)
                                                                  : mKestor3X4Call(marks, recordPath, path);
}

int COvercallComputeSituation::mKestor3X4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Kestor3X4";
    return mDecide(name, mKestor3X4Logic(marks), recordPath, path) ? mKestor3XOvercallCall(marks, recordPath, path)
                                                                  : mKestor3X5Call(marks, recordPath, path);
}

int COvercallComputeSituation::mKestor3X5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Kestor3X5";
    return mDecide(name, mKestor3X5Logic(marks), recordPath, path) ? mDblCall(marks, recordPath, path)
                                                                  : mKestor3X6Call(marks, recordPath, path);
}

int COvercallComputeSituation::mKestor3X6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Kestor3X6";
    return mDecide(name, mKestor3X6Logic(marks), recordPath, path) ? mKestor3XCuebidCall(marks, recordPath, path)
                                                                  : mKestor3X7Call(marks, recordPath, path);
}

int COvercallComputeSituation::mKestor3X7Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Kestor3X7";
    return mDecide(name, mS().m_HCP >= 18, recordPath, path) ? mDblCall(marks, recordPath, path)
                                                             : mPassCall(marks, recordPath, path);
}

bool COvercallComputeSituation::mKestor3X3Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int o = m_openingStrain;
    // Above the takeout limit a double is for penalty, so four cards in the opener's suit are kept
    // for the double in mKestor3X5Logic.
    if (s.m_openingBid > mTakeoutLimit() && mLen(o) >= 4) return false;
    if (s.m_stopper[o] < STOPPER_FULL || s.m_shortestLength < 2 || s.m_HCP < 19 || m_overcallLength > 6)
        return false;
    if (s.m_longerMajorLength > 5) return false;
    // With a five-card major, three notrumps is chosen when that major could be bid at the three
    // level or the stopper is double. A six-card overcall suit asks for the double stopper in any
    // case.
    const bool majorOk = s.m_longerMajorLength < 5 || BID_LEVEL(mCheapest(s.m_longerMajor)) == 3 ||
                         s.m_stopper[o] == STOPPER_DOUBLE;
    return majorOk && (m_overcallLength != 6 || s.m_stopper[o] == STOPPER_DOUBLE);
}

bool COvercallComputeSituation::mKestor3X4Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int suit = m_overcallSuit, length = m_overcallLength;
    // Suit quality comes first and can refuse the overcall before the major is looked at. Five
    // cards need two honours and 3 points together; six cards need only one of the two.
    if (length == 5 && !(mHon(suit) >= 2 && mPts(suit) >= 3)) return false;
    if (length == 6 && mHon(suit) <= 1 && mPts(suit) < 3) return false;
    if (s.m_longerMajorLength >= 5 && mCheapest(s.m_longerMajor) != 0 && mCheapest(s.m_longerMajor) <= THREE_SPADES)
        return true;
    if (s.m_openingBid == THREE_CLUBS && mLen(DIAMONDS) >= 5) return true;
    return length >= 7 || (length == 6 && s.m_TP >= 15);
}

bool COvercallComputeSituation::mKestor3X5Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int o = m_openingStrain;
    if (s.m_openingBid > mTakeoutLimit())
        return s.m_HCP >= 14 && mLen(o) >= 4 && mHon(o) >= 2 && mPts(o) >= 4;
    if (!mThreeInEveryUnbidSuit()) return false;
    if (IsMajorSuit(o)) {
        const int otherMajor = o == HEARTS ? SPADES : HEARTS;
        if (mLen(otherMajor) < 4 || s.m_TP < 15) return false;
    }
    // The takeout double needs a four-card major and shortness in the opener's suit, where a
    // doubleton costs an extra demand of TP 15.
    return mLen(o) <= 2 && s.m_longerMajorLength >= 4 && (mLen(o) != 2 || s.m_TP >= 15);
}

bool COvercallComputeSituation::mKestor3X6Logic(CTestMarks&) const
{
    if (!mIsOn(MICHAELS_CONVENTION)) return false;
    switch (mS().m_openingBid) {
    case THREE_CLUBS:
    case THREE_DIAMONDS: return mFiveFive(HEARTS, SPADES);
    case THREE_HEARTS: return mLen(SPADES) >= 5 && (mLen(CLUBS) >= 5 || mLen(DIAMONDS) >= 5);
    default: return false;
    }
}

int COvercallComputeSituation::mKestor3XOvercallCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Kestor3XOvercall";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int majorBid = mCheapest(s.m_longerMajor);
    // A five-card major that fits at the three level is shown ahead of a longer minor, so five
    // spades and six clubs over three hearts bid three spades.
    if (IsMinorSuit(m_overcallSuit) && s.m_longerMajorLength >= 5 && s.m_unbid[s.m_longerMajor] && majorBid != 0 &&
        majorBid <= THREE_SPADES)
        return BID(3, s.m_longerMajor);
    return mCheapest(m_overcallSuit);
}

int COvercallComputeSituation::mKestor3XCuebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Kestor3XCuebid";
    return mTerminal(name, mS().m_openingBid + 16);
}

int COvercallComputeSituation::m2X1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2X1";
    return mDecide(name, m2X1Logic(marks), recordPath, path) ? mDoubleCall(marks, recordPath, path)
                                                            : m2X2Call(marks, recordPath, path);
}

int COvercallComputeSituation::m2X2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2X2";
    return mDecide(name, m2X2Logic(marks), recordPath, path) ? m2X3Call(marks, recordPath, path)
                                                            : mPassCall(marks, recordPath, path);
}

bool COvercallComputeSituation::m2X1Logic(CTestMarks&) const
{
    if (mS().m_HCP < 15) return false;
    // Four cards in each of the other three suits leave at most one card in the opener's, so this
    // is the double of a 4-4-4-1 or 5-4-4-0 hand.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != m_openingStrain && mLen(suit) < 4) return false;
    return true;
}

bool COvercallComputeSituation::m2X2Logic(CTestMarks&) const
{
    if (m_overcallLength < 6) return false;
    // A seventh card is enough by itself. With six, the suit must be other than the one the
    // opening shows and hold five tricks, 10 in halves.
    if (m_overcallLength > 6) return true;
    CBiddingSituation const& s = mS();
    const eSuit shown = s.m_callMeanings[s.m_numCalls - 1].mGetWhichStrainShown();
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != shown && mLen(suit) >= 6 && s.m_suitPTX2[suit] >= 10) return true;
    return false;
}

int COvercallComputeSituation::m2X3Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2X3";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit shown = s.m_callMeanings[s.m_numCalls - 1].mGetWhichStrainShown();
    eSuit chosen = s.m_longestSuit;
    // The scan starts at spades so that of two equally long suits the higher is taken. If none
    // qualifies, the longest suit stays as the choice.
    for (int suit = SPADES; suit >= CLUBS; --suit) {
        if (suit == shown || mLen(suit) != m_overcallLength) continue;
        if (mLen(suit) >= 7 || s.m_suitPTX2[suit] >= 10) {
            chosen = static_cast<eSuit>(suit);
            break;
        }
    }
    const int level = mTrickLevel(m_overcallSuit, 0);
    // At the two level only a suit above the opener's can be bid; a trick level of three or more
    // needs no such check.
    if (level >= 3 || (level == 2 && chosen > m_openingStrain)) return BID(level, chosen);
    return PASS;
}

bool COvercallComputeSituation::m4Level3Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int o = m_openingStrain, opening = s.m_openingBid;
    if (opening > mTakeoutLimit()) {
        if (o == NOTRUMP) return false;
        if (s.m_HCP >= 14 && mLen(o) >= 4 && mHon(o) >= 2 && mPts(o) >= 4) return true;
        // The second way to a penalty double is quick tricks. The halves are divided down to whole
        // tricks, so over a four-level opening more than three means four tricks, and over a
        // five-level one three.
        return s.m_quickTricksX2 / 2 > 7 - BID_LEVEL(opening);
    }
    if (s.m_HCP < 13 || (o != NOTRUMP && mLen(o) > 2)) return false;
    int shortest = 13;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != o) shortest = std::min(shortest, mLen(suit));
    if (shortest < 3) return false;
    // Three cards in each other suit are the least that is accepted, and then only with 16 HCP;
    // four in each allow 13.
    return shortest >= 4 || s.m_HCP >= 16;
}

int COvercallComputeSituation::m4Level4Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "4Level4";
    mEnterNode(name);
    const eSuit suit = mTrickSuit();
    if (suit == NO_SUIT) return PASS;
    // Bids up to three tricks beyond the hand's own when not vulnerable and two when vulnerable.
    // With PTX2 16 the hand has eight tricks, so t is 5 or 4, and five of a suit needs eleven
    // tricks.
    const int t = mS().m_PTX2 / 2 - (mVul() ? 4 : 3);
    const int level = BID_LEVEL(mS().m_openingBid);
    if (suit > m_openingStrain) return t >= level ? BID(level, suit) : PASS;
    // A suit below the opener's must go one level higher, hence the strict comparison, and the
    // check on 7 keeps the bid within the seven levels that exist.
    return t > level && level < 7 ? BID(level + 1, suit) : PASS;
}
