/*
 * Chooses the call of the player who may end the auction after an opening and two passes. Both
 * charts accept the same auctions through CBalanceInterpSituation::mSuitable. The compute chart
 * then builds a CBalanceComputeSituation, which stores the opening strain, picks a candidate suit
 * and walks a decision tree from mRootNodeCall. Call nodes ask one yes or no question and hand
 * over to another node until a terminal one returns a bid, double or pass; Logic methods hold the
 * longer tests. The tree splits by opening: one of a suit, 1NT, weak two-bids, three-level suit
 * bids, and four clubs or higher.
 */
#include "engine/bidding/competitive/balance.h"

#include <algorithm>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/model/card.h"

namespace {

// Shared by both charts, so choosing and explaining a call in this seat rank alike among the other
// charts.
constexpr int kPriority = 32000;

}  // namespace

// ---- The charts ----------------------------------------------------------------

CBalanceComputeChart::CBalanceComputeChart()
    : CComputeChart(kPriority, 10000, CBalanceInterpChart::m_name, "Balancing After an Opening Bid and Two Passes")
{
}

bool CBalanceComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    // The test reads only the auction and call types, not the hand, so the compute side can borrow
    // the explaining side's version. The two charts therefore cannot drift apart on which auctions
    // they accept.
    return CBalanceInterpSituation(situation).mSuitable(marks);
}

int CBalanceComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                   std::string& path) const
{
    // The trace comes first, so it is made before any node of the tree is entered.
    mTraceFlowchart(situation);
    // A fresh situation object is built for each request, so the strain and suit chosen for one
    // hand cannot leak into the next.
    return CBalanceComputeSituation(situation).mCompute(marks, recordPath, path);
}

CBalanceInterpChart::CBalanceInterpChart() : CInterpChart(kPriority) {}

bool CBalanceInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CBalanceInterpSituation(situation).mSuitable(marks);
}

CCallInfo CBalanceInterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    return CBalanceInterpSituation(situation).mInterpret(call, marks);
}

bool CBalanceInterpSituation::mSuitable(CTestMarks&) const
{
    CInterpSituation const& s = m_situation;
    // Two calls back is partner. A pass that carries one of these types has a meaning of its own,
    // so the auction is not treated as passed out to this player.
    const int partnerType = s.m_typeBack2;
    if (partnerType == TYPE_STAYMAN || partnerType == TYPE_ACE_ASK || partnerType == TYPE_GERBER ||
        partnerType == 32 || partnerType == 33)
        return false;
    // This guard must precede the array access below: with fewer than three calls the index
    // m_numCalls - 3 would be negative. A zero opening bid means nobody has opened.
    if (s.m_numCalls < 3 || s.m_openingBid == 0) return false;
    // Bids in an auction only rise, so an equal value three calls back is the opening itself.
    // Leading passes do no harm: after pass, pass, one heart, pass, pass there are five calls and
    // index 2 holds the opening.
    return s.m_auction[s.m_numCalls - 3] == s.m_openingBid && s.m_callBack1 == PASS && s.m_callBack2 == PASS;
}

// ---- The compute situation -----------------------------------------------------

int CBalanceComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    // The strain must be stored before mComputeIntro, which passes it on when choosing the suit,
    // and before any node, since most tests compare suits with it.
    m_openingStrain = static_cast<eSuit>(BID_STRAIN(mS().m_openingBid));
    mComputeIntro(marks);
    return mRootNodeCall(marks, recordPath, path);
}

void CBalanceComputeSituation::mComputeIntro(CTestMarks&) { mChooseOvercallSuit(m_openingStrain); }

bool CBalanceComputeSituation::mEnoughTricks() const
{
    // Strains are compared by rank. A suit below the opening has to be bid one level higher, which
    // is why it needs 2 more here.
    const bool above = m_overcallSuit > m_openingStrain;
    // For example, hearts over a spade opening when vulnerable needs 12 + 2 = 14, while spades
    // over hearts when not vulnerable needs 10.
    const int needed = (mVul() ? 12 : 10) + (above ? 0 : 2);
    return mS().m_PTX2 >= needed;
}

int CBalanceComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    // Bids are ordered numbers, so anything below 1NT is one of a suit. Zero cannot arrive here if
    // mSuitable was asked first.
    return mDecide(name, mS().m_openingBid < ONE_NOTRUMP, recordPath, path) ? m1X1Call(marks, recordPath, path)
                                                                             : mOvercall1Call(marks, recordPath, path);
}

// ---- One of a suit --------------------------------------------------------------

int CBalanceComputeSituation::m1X1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1X1";
    // The weaker notrump range is tried first, then the stronger one in m1X8Call, and only a hand
    // that fits neither goes on to doubles and suit bids.
    return mDecide(name, m1X1Logic(marks), recordPath, path) ? m1NTCall(marks, recordPath, path)
                                                            : m1X8Call(marks, recordPath, path);
}

int CBalanceComputeSituation::m1X8Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1X8";
    return mDecide(name, m1X8Logic(marks), recordPath, path) ? m2NTCall(marks, recordPath, path)
                                                            : m1X2Call(marks, recordPath, path);
}

int CBalanceComputeSituation::m1X3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1X3";
    // A suit shorter than five cards is not considered for an overcall on this path; such a hand
    // doubles or passes on high cards alone.
    return mDecide(name, m_overcallLength >= 5, recordPath, path) ? m1X4Call(marks, recordPath, path)
                                                                  : mDoubleOrPassCall(marks, recordPath, path);
}

int CBalanceComputeSituation::m1X4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1X4";
    return mDecide(name, m1X4Logic(marks), recordPath, path) ? m1X5Call(marks, recordPath, path)
                                                            : mPassCall(marks, recordPath, path);
}

int CBalanceComputeSituation::m1X5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1X5";
    // Up to 11 the hand makes a minimum overcall. From 12 it is too strong for that: with six
    // cards or more it goes on to m1X7Call, and with exactly five it doubles.
    return mDecide(name, mS().m_PTX2 <= 11, recordPath, path) ? mSimpleOvercallCall(marks, recordPath, path)
                                                              : m1X6Call(marks, recordPath, path);
}

int CBalanceComputeSituation::m1X6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1X6";
    return mDecide(name, m_overcallLength >= 6, recordPath, path) ? m1X7Call(marks, recordPath, path)
                                                                  : mDblCall(marks, recordPath, path);
}

int CBalanceComputeSituation::mSimpleOvercallCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "SimpleOvercall";
    return mTerminal(name, mCheapest(m_overcallSuit));
}

int CBalanceComputeSituation::mJumpOvercallCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "JumpOvercall";
    // One level above the cheapest bid, given a one-level opening: over one diamond, spades jump
    // to two because one spade was available, and clubs jump to three because two clubs was the
    // minimum.
    return mTerminal(name, BID(m_overcallSuit > m_openingStrain ? 2 : 3, m_overcallSuit));
}

int CBalanceComputeSituation::mDoubleOrPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "DoubleOrPass";
    return mTerminal(name, mS().m_HCP >= 13 ? DBL : PASS);
}

bool CBalanceComputeSituation::m1X1Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int o = m_openingStrain, length = mLen(o), holding = mHolding(o);
    // The range is 10 to 15 high card points, or 10 to 12 when mLaMajeure holds.
    if (s.m_HCP < 10 || s.m_HCP > (mLaMajeure() ? 12 : 15)) return false;
    if (length < 2 || length > 4) return false;
    // No singleton or void and no suit beyond five cards, so the hand is reasonably balanced.
    if (s.m_shortestLength < 2 || s.m_longestLength > 5) return false;
    // A five-card major that nobody has bid is worth showing, so it rules out notrump here.
    if (s.m_longerMajorLength >= 5 && s.m_unbid[s.m_longerMajor]) return false;
    // The fewer cards held in the opened suit, the better they must be: a double stopper with two,
    // at least the queen with three, at least the jack with four.
    if (length == 2) return s.m_stopper[o] == STOPPER_DOUBLE;
    return holding >= (length == 3 ? QUEEN : JACK);
}

bool CBalanceComputeSituation::m1X8Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int o = m_openingStrain, length = mLen(o), holding = mHolding(o);
    // The range is three points wide: 20 to 22, or 17 to 19 when mLaMajeure holds. Hands between
    // the top of m1X1Logic and this range fall through to the later nodes.
    const int low = mLaMajeure() ? 17 : 20;
    if (s.m_HCP < low || s.m_HCP > low + 2) return false;
    if (s.m_shortestLength < 2 || s.m_longestLength > 5) return false;
    if (length == 2) return holding >= KING;
    if (length == 3) return holding >= QUEEN;
    if (length == 4) return holding >= JACK;
    // The shape test above limits every suit to two to five cards, so this is reached with exactly
    // five cards in the opened suit, where length alone is enough of a guard.
    return true;
}

bool CBalanceComputeSituation::m1X2Logic(CTestMarks&) const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != m_openingStrain && mLen(suit) < 3) return false;
    return true;
}

bool CBalanceComputeSituation::m1XDblLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int o = m_openingStrain;
    // Shortness in the opened suit raises the value and length lowers it, with three cards
    // neutral. With 8 high card points and a doubleton the start is 8 - 2 + 3 = 9, one short of
    // the 10 needed; four cards in both unbid majors lift it to 10.
    int points = s.m_HCP - mLen(o) + 3;
    const bool majorsUnbid = s.m_unbid[HEARTS] && s.m_unbid[SPADES];
    // When a major was opened neither adjustment applies. When both are unbid, four cards in each
    // gains a point and fewer than four in each loses one.
    if (majorsUnbid && mLen(HEARTS) >= 4 && mLen(SPADES) >= 4) points += 1;
    if (majorsUnbid && mLen(HEARTS) <= 3 && mLen(SPADES) <= 3) points -= 1;
    // A shortest suit of three cards means 4-3-3-3 shape, which offers no ruffs.
    if (s.m_shortestLength == 3) points -= 1;
    // Points in the opened suit are worth less for a takeout double: 3 or 4 there cost one point,
    // more than 4 cost two.
    if (mPts(o) > 4)
        points -= 2;
    else if (mPts(o) >= 3)
        points -= 1;
    // The floor of 8 high card points stands apart from the adjusted total, so good shape cannot
    // carry a weaker hand. Long suits, or more than three cards in the opened suit, also rule the
    // double out.
    if (s.m_longestLength > 5 || mLen(o) > 3 || points < 10 || s.m_HCP < 8) return false;
    // With five cards or more in an unbid suit the hand prefers to overcall, unless it is so short
    // in the opened suit that doubling still suits it.
    return m_overcallLength <= 4 || !s.m_unbid[m_overcallSuit] || mLen(o) <= 1;
}

bool CBalanceComputeSituation::m1X4Logic(CTestMarks&) const
{
    const int suit = m_overcallSuit;
    const bool goodSuit = mPts(suit) >= 4 && mHon(suit) >= 2;
    // A good suit is worth one point more. With m_TP of 8 and five cards, an ordinary suit gives 8
    // + 5 - 5 = 8, enough at the one level but not for the 10 wanted higher up; a good suit gives
    // 9.
    const int q = mS().m_TP + m_overcallLength - (goodSuit ? 4 : 5);
    return q >= (BID_LEVEL(mCheapest(suit)) == 1 ? 8 : 10);
}

bool CBalanceComputeSituation::m1X7Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    // A six-card unbid suit skips the check for a short unbid major. The answer does not depend on
    // which suit was found, so returning at the first one is enough.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_unbid[suit] && mLen(suit) >= 6) return s.m_PTX2 >= 16;
    return !mShortUnbidMajor() && s.m_PTX2 >= 16;
}

// ---- 1NT ------------------------------------------------------------------------------

int CBalanceComputeSituation::mOvercall1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Overcall1";
    return mDecide(name, mS().m_openingBid == ONE_NOTRUMP, recordPath, path)
               ? m1NT1NewCall(marks, recordPath, path)
               : mOvercall2Call(marks, recordPath, path);
}

int CBalanceComputeSituation::m1NT1NewCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NT1New";
    // With the convention on, the hand goes to the penalty double test and the artificial
    // defences; with it off, only a natural two-level suit bid, a double or a pass remain.
    return mDecide(name, mIsOn(NT_DEFENSE_IN_BALANCING_SEAT), recordPath, path)
               ? m1NT1KestorCall(marks, recordPath, path)
               : m1NT1Call(marks, recordPath, path);
}

int CBalanceComputeSituation::m1NT1KestorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NT1Kestor";
    return mDecide(name, m1NT1KestorLogic(marks), recordPath, path)
               ? mDblCall(marks, recordPath, path)
               : m1NTConsiderCappellettiCall(marks, recordPath, path);
}

int CBalanceComputeSituation::m1NT1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NT1";
    return mDecide(name, mS().m_TP >= 12 && m_overcallLength >= 5, recordPath, path)
               ? m1NTSuitCall(marks, recordPath, path)
               : m1NT2PerrowCall(marks, recordPath, path);
}

int CBalanceComputeSituation::m1NT2PerrowCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NT2Perrow";
    return mDecide(name, mS().m_HCP >= 12, recordPath, path) ? mDblCall(marks, recordPath, path)
                                                             : mPassCall(marks, recordPath, path);
}

int CBalanceComputeSituation::m1NTSuitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTSuit";
    // Two of any suit outranks 1NT, so no legality check is needed.
    return mTerminal(name, BID(2, m_overcallSuit));
}

bool CBalanceComputeSituation::m1NT1KestorLogic(CTestMarks&) const { return mPenaltyDoubleOfNotrump(); }

// ---- Weak two-bids and higher openings -------------------------------------------------

int CBalanceComputeSituation::mOvercall2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Overcall2";
    const int opening = mS().m_openingBid;
    // Two clubs is never treated as weak, and two-level suit openings count only if the opponents'
    // card says they are weak. Openings left over here and in the next two nodes, such as 2NT and
    // 3NT, end in a pass.
    const bool weakTwo = mS().m_theirCard[TWO_LEVEL_OPENINGS] == WEAK_TWOS && opening >= TWO_DIAMONDS &&
                         opening <= TWO_SPADES;
    return mDecide(name, weakTwo, recordPath, path) ? mWeakTwo1Call(marks, recordPath, path)
                                                    : mOvercall3Call(marks, recordPath, path);
}

int CBalanceComputeSituation::mOvercall3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Overcall3";
    const int opening = mS().m_openingBid;
    return mDecide(name, opening >= THREE_CLUBS && opening <= THREE_SPADES, recordPath, path)
               ? m3X1Call(marks, recordPath, path)
               : mOvercall4Call(marks, recordPath, path);
}

int CBalanceComputeSituation::mOvercall4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Overcall4";
    return mDecide(name, mS().m_openingBid >= FOUR_CLUBS, recordPath, path) ? m4Level1Call(marks, recordPath, path)
                                                                            : mPassCall(marks, recordPath, path);
}

int CBalanceComputeSituation::mWeakTwoCheckLeapingMichaelsCall(CTestMarks& marks, bool const& recordPath,
                                                               std::string& path) const
{
    static const std::string name = "WeakTwoCheckLeapingMichaels";
    return mDecide(name, mWeakTwoCheckLeapingMichaelsLogic(marks), recordPath, path)
               ? mMakeLeapingMichaelsBidCall(marks, recordPath, path)
               : mWeakTwo2Call(marks, recordPath, path);
}

int CBalanceComputeSituation::mWeakTwo5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "WeakTwo5";
    // The limit for a minimum overcall is 13 here against 11 over a one-level opening, because the
    // bidding already starts higher.
    return mDecide(name, mS().m_PTX2 <= 13, recordPath, path) ? mSimpleOvercallCall(marks, recordPath, path)
                                                              : mWeakTwo6Call(marks, recordPath, path);
}

int CBalanceComputeSituation::mWeakTwo6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "WeakTwo6";
    return mDecide(name, m_overcallLength >= 6, recordPath, path) ? mWeakTwo7Call(marks, recordPath, path)
                                                                  : mDblCall(marks, recordPath, path);
}

int CBalanceComputeSituation::mMakeLeapingMichaelsBidCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "MakeLeapingMichaelsBid";
    mEnterNode(name);
    sPairProfile const& profile = mS().m_ourProfile;
    // The mark only records that the tested convention came up; it has no effect on the call
    // returned.
    if (profile.mTestKind(514) && profile.m_testSwitch) marks.mMark(514);
    // Equal length bids clubs. This must agree with the choice of minor in
    // mWeakTwoCheckLeapingMichaelsLogic, or the suit bid would not be the suit whose quality was
    // tested.
    return mLen(CLUBS) >= mLen(DIAMONDS) ? FOUR_CLUBS : FOUR_DIAMONDS;
}

bool CBalanceComputeSituation::mWeakTwo1Logic(CTestMarks&) const
{
    return mNotrumpOverWeakTwo(15, 18, 2047, 1023, 511, mS().m_longestLength);
}

bool CBalanceComputeSituation::mWeakTwo1AndAHalfLogic(CTestMarks&) const
{
    return mNotrumpOverWeakTwo(20, 22, 6143, 2559, 1535, mS().m_longestLength);
}

bool CBalanceComputeSituation::mWeakTwoCheckLeapingMichaelsLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    // mSuitable has established that the call three back is the opening, so this equals
    // m_openingBid.
    const int opening = s.m_callBack3;
    if (!mIsOn(LEAPING_MICHAELS) || (opening != TWO_HEARTS && opening != TWO_SPADES)) return false;
    if (mLen(DIAMONDS) < 5 && mLen(CLUBS) < 5) return false;
    const int major = opening == TWO_HEARTS ? SPADES : HEARTS;
    // Exactly five cards in the other major, not at least five, along with five or more in a
    // minor.
    if (mLen(major) != 5 || s.m_TP < 17) return false;
    const int minor = mLen(DIAMONDS) > mLen(CLUBS) ? DIAMONDS : CLUBS;
    auto good = [this](int suit) { return mPts(suit) > 4 || mHon(suit) >= 3; };
    return good(minor) && good(major);
}

bool CBalanceComputeSituation::mWeakTwoDblLogic(CTestMarks&) const
{
    // Points in the opened suit are taken off before the comparison, so 13 high card points with 3
    // of them there count as 10.
    return mTakeoutShape(mS().m_HCP - mPts(m_openingStrain), 10, false);
}

bool CBalanceComputeSituation::mWeakTwo4Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (m_overcallSuit > m_openingStrain) {
        // Here the suit can be bid at the two level, so 11 points suffice, or 10 with a sixth
        // card. The lower-ranking branch asks for more because the bid is a level higher.
        if (s.m_HCP >= 11 || (s.m_HCP == 10 && m_overcallLength >= 6)) return true;
    } else if ((s.m_HCP >= 14 && mPts(m_overcallSuit) > 5) || (s.m_HCP >= 13 && m_overcallLength >= 6)) {
        return true;
    }
    // A hand short of the point limits may still bid on playing strength.
    return mEnoughTricks();
}

bool CBalanceComputeSituation::mWeakTwo7Logic(CTestMarks&) const
{
    // Same shape rule as m1X7Logic, but the limit is 18 rather than 16 over the higher opening.
    return (mLongUnbidSuit() || !mShortUnbidMajor()) && mS().m_PTX2 >= 18;
}

int CBalanceComputeSituation::m3X1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "3X1";
    return mDecide(name, mS().m_HCP >= 9, recordPath, path) ? m3X2Call(marks, recordPath, path)
                                                            : mPassCall(marks, recordPath, path);
}

int CBalanceComputeSituation::m3X2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "3X2";
    return mDecide(name, m3X2Logic(marks), recordPath, path) ? m3X3Call(marks, recordPath, path)
                                                            : m3XDblCall(marks, recordPath, path);
}

int CBalanceComputeSituation::m3X3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "3X3";
    return mDecide(name, m3X3Logic(marks), recordPath, path) ? m3X4Call(marks, recordPath, path)
                                                            : m3XDblCall(marks, recordPath, path);
}

int CBalanceComputeSituation::m3XDblCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "3XDbl";
    return mDecide(name, m3XDblLogic(marks), recordPath, path) ? mDblCall(marks, recordPath, path)
                                                              : mPassCall(marks, recordPath, path);
}

bool CBalanceComputeSituation::m3X2Logic(CTestMarks&) const
{
    if (m_overcallLength >= 6) return true;
    if (m_overcallLength <= 4) return false;
    CBiddingSituation const& s = mS();
    // With exactly five cards, every five-card suit outside the opened one is looked at, not just
    // m_overcallSuit, and one that qualifies is enough.
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (suit == m_openingStrain || mLen(suit) != 5) continue;
        // Quality, rank above the opening and total points must all hold together; otherwise the
        // suit needs 8 in m_suitPTX2.
        const bool strong = (mHon(suit) >= 3 || mPts(suit) > 4) && suit > m_openingStrain && s.m_TP >= 13;
        if (strong || s.m_suitPTX2[suit] >= 8) return true;
    }
    return false;
}

bool CBalanceComputeSituation::m3X3Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const bool above = m_overcallSuit > m_openingStrain;
    if (m_overcallLength >= 6) return true;
    // Strong hands answer no here because m3XDblCall comes next and can double first. A suit of
    // six cards or more has already been accepted above.
    if (s.m_HCP >= 18 || (s.m_HCP >= 16 && mLen(m_openingStrain) <= 2)) return false;
    if (s.m_TP >= 13 && above) return true;
    if (s.m_TP <= 13 && !above) return false;
    // What remains is a higher suit with m_TP under 13, or a lower suit with m_TP over 13. Both
    // are close decisions, settled by tricks.
    return mEnoughTricks();
}

bool CBalanceComputeSituation::m3XDblLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int o = m_openingStrain;
    // Above the takeout limit a double is for penalties, so it asks for length and honours in the
    // opened suit instead of shortness.
    if (s.m_highestBid > mTakeoutLimit()) return s.m_HCP >= 17 && mLen(o) >= 4 && mHon(o) >= 2;
    if (s.m_TP < 13) return false;
    // With this much strength the distribution tests below are skipped.
    if (s.m_HCP >= 18 || (s.m_HCP >= 16 && mLen(o) <= 3)) return true;
    if (mLen(o) >= 3) return false;
    for (int major : {HEARTS, SPADES}) {
        if (major == o) continue;
        // Three cards in an unopened major are tolerated only from 15 total points; with 13 or 14
        // each such major needs four.
        if (!(mLen(major) >= 4 || (mLen(major) == 3 && s.m_TP >= 15))) return false;
    }
    return true;
}

int CBalanceComputeSituation::m3X4Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "3X4";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    eSuit suit = m_overcallSuit;
    // A five-card unbid major with two honours replaces the chosen suit, even if that suit is
    // longer.
    if (s.m_longerMajor != suit && s.m_longerMajorLength >= 5 && mHon(s.m_longerMajor) >= 2 &&
        s.m_unbid[s.m_longerMajor])
        suit = s.m_longerMajor;
    const int p = s.m_PTX2, t = p / 2;
    int level;
    // From 24 upward the level is t - 6: 24 gives six and 26 gives seven. Below that the hand bids
    // two levels more than t - 5 would suggest, or t - 3 when vulnerable, so p of 12 gives four,
    // or three when vulnerable.
    if (p >= 24) {
        level = t - 6;
    } else {
        level = std::min(t - (mVul() ? 3 : 2), 5);
        // Game in a major is complete at four, so a fifth level gains nothing there.
        if (level == 5 && IsMajorSuit(suit)) level = 4;
    }
    const int call = BID(std::min(level, 7), suit);
    // The computed level can be too low to be legal. Over three spades, a vulnerable heart hand
    // with p of 12 gets three hearts, which is below the lowest bid allowed, so the cheapest heart
    // bid is used instead.
    return call < s.m_lowestBid ? mCheapest(suit) : call;
}

bool CBalanceComputeSituation::m4Level3Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int o = m_openingStrain;
    // The higher the opening, the fewer quick tricks are needed to beat it: four against a
    // four-level bid, three against a five-level one. The stored count is doubled, and halving it
    // drops any odd half.
    if (s.m_openingBid > mTakeoutLimit()) return s.m_quickTricksX2 / 2 >= 8 - BID_LEVEL(s.m_openingBid);
    if (s.m_HCP < 14) return false;
    for (int major : {HEARTS, SPADES}) {
        if (major == o) continue;
        // A three-card major must hold at least 3 points to be acceptable as support.
        if (mLen(major) < 3 || (mLen(major) == 3 && mPts(major) < 3)) return false;
    }
    return true;
}

int CBalanceComputeSituation::m4Level4Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "4Level4";
    mEnterNode(name);
    const eSuit suit = mTrickSuit();
    if (suit == NO_SUIT) return PASS;
    const int cheapest = mCheapest(suit);
    // One level more cautious than m3X4Call. With m_PTX2 of 16 the limit is 8 - 3 = 5, or 4 when
    // vulnerable, so a suit whose cheapest bid is at the five level is bid only when not
    // vulnerable.
    const int level = mS().m_PTX2 / 2 - (mVul() ? 4 : 3);
    // A zero from mCheapest means there is no bid to make, and it must be tested before its level
    // is read.
    return cheapest != 0 && level >= BID_LEVEL(cheapest) ? cheapest : PASS;
}
