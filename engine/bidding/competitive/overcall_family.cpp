/*
 * Chooses a bridge call over an opponent's opening by walking a decision tree. A question node
 * asks one yes/no test and hands control to one of two further nodes, until a leaf returns the
 * call; the artificial defences to 1NT rank their bids inside one node. The nodes share the
 * opening strain, the overcall suit and the suit's length, so mChooseOvercallSuit has to run
 * before a node that reads them. Strength is measured in points and in playing tricks counted in
 * halves, which is why trick totals are divided by two. Several tests and branches are virtual and
 * come from the derived situation.
 */
#include "engine/bidding/competitive/overcall_family.h"

#include <algorithm>

#include "engine/model/card.h"

bool IsMajorSuit(int suit) { return suit == HEARTS || suit == SPADES; }
bool IsMinorSuit(int suit) { return suit == CLUBS || suit == DIAMONDS; }

COvercallFamilyComputeSituation::COvercallFamilyComputeSituation(CBiddingSituation const& situation)
    : CChartComputeSituation(situation)
{
}

// Both variants of the convention count as Ghestem here; a caller that must tell them apart has to
// read the card value itself.
bool COvercallFamilyComputeSituation::mGhestem() const
{
    const eBiddingConventionCardValue value = mCard(COMPREHENSIVE_TWO_SUITER_CONVENTION);
    return value == GHESTEM_TWO_SUITERS || value == JACK_GHESTEM_TWO_SUITERS;
}

// High-card points with a discount for bare honours. A singleton king, queen or jack loses its
// points, so 13 HCP with a bare king count as 10, while a bare ace keeps its full value.
int COvercallFamilyComputeSituation::mAdjustedHCP() const
{
    int hcp = mS().m_HCP;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mLen(suit) == 1 && (mHolding(suit) & ACE) == 0) hcp -= mPts(suit);
    return hcp;
}

// Returns the highest-ranking suit worth at least five playing tricks (10 halves), not the
// strongest one: the scan starts at spades and stops at the first hit. The opening suit is
// skipped, and callers must handle NO_SUIT.
eSuit COvercallFamilyComputeSituation::mTrickSuit() const
{
    for (int suit = SPADES; suit >= CLUBS; --suit)
        if (suit != m_openingStrain && mS().m_suitPTX2[suit] >= 10) return static_cast<eSuit>(suit);
    return NO_SUIT;
}

int COvercallFamilyComputeSituation::mTrickLevel(int suit, int extraHalfTricks) const
{
    // The contract may exceed the hand's own tricks by two when not vulnerable and by one when
    // vulnerable. With 13 halves that is 6 tricks, giving level 2 or level 1. A weak hand yields
    // zero or less, so the caller must check the result before making a bid from it.
    int level = (mS().m_PTX2 + extraHalfTricks) / 2 - (mVul() ? 5 : 4);
    level = std::min(level, 5);
    // The five-level is kept for the minors; a major stops at game on the four-level.
    if (level >= 5 && IsMajorSuit(suit)) level = 4;
    return level;
}

// Sets the suit and length that the later nodes read. The longest suit is the starting point; it
// is replaced if the opponents have shown it, and over notrump a tie in length is settled by
// playing tricks.
void COvercallFamilyComputeSituation::mChooseOvercallSuit(int shownStrain)
{
    CBiddingSituation const& s = mS();
    m_overcallSuit = s.m_longestSuit;
    m_overcallLength = s.m_longestLength;
    if (shownStrain == m_overcallSuit) {
        // The length is reset so that the search among the other suits starts from nothing. The
        // strict comparison on the way down from spades gives ties to the higher suit: with five
        // hearts opened on the right and four cards in both spades and clubs, spades are chosen.
        m_overcallLength = 0;
        for (int suit = SPADES; suit >= CLUBS; --suit)
            if (suit != shownStrain && mLen(suit) > m_overcallLength) {
                m_overcallSuit = static_cast<eSuit>(suit);
                m_overcallLength = mLen(suit);
            }
    } else if (shownStrain == NOTRUMP) {
        // Only suits as long as the current choice compete, and each winner becomes the new
        // standard, so the best trick suit among equals remains. An exact tie in tricks keeps the
        // earlier choice.
        for (int suit = SPADES; suit >= CLUBS; --suit)
            if (mLen(suit) == m_overcallLength && s.m_suitPTX2[suit] > s.m_suitPTX2[m_overcallSuit])
                m_overcallSuit = static_cast<eSuit>(suit);
    }
}

// A minor needs six cards to count as long, a major five.
bool COvercallFamilyComputeSituation::mLongUnbidSuit() const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mS().m_unbid[suit] && (mLen(suit) >= 6 || (IsMajorSuit(suit) && mLen(suit) >= 5))) return true;
    return false;
}

// False when neither major is unbid, so a no does not prove that the hand holds four cards in a
// major.
bool COvercallFamilyComputeSituation::mShortUnbidMajor() const
{
    for (int major : {HEARTS, SPADES})
        if (mS().m_unbid[major] && mLen(major) <= 3) return true;
    return false;
}

// The opponents' suits are ignored, so a void there does no harm. With no unbid suit left the
// answer is true.
bool COvercallFamilyComputeSituation::mThreeInEveryUnbidSuit() const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mS().m_unbid[suit] && mLen(suit) < 3) return false;
    return true;
}

// Judges a take-out double by shape, demanding less shape as the points rise above base. Example
// with base 11 over 1C: 4-4-4-1 with a singleton club doubles on 11, four cards in both majors
// with three diamonds needs 13, and 4-3-4-2 with three hearts needs 14, or 13 if oneThreeWillDo is
// set.
bool COvercallFamilyComputeSituation::mTakeoutShape(int points, int base, bool oneThreeWillDo) const
{
    if (points < base) return false;
    const int o = m_openingStrain;
    int shortest = 13, threes = 0, belowFour = 0;
    bool majorsFour = true;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        // The opening suit is left out of the counts, so over a major opening majorsFour depends
        // on the other major alone.
        if (suit == o) continue;
        shortest = std::min(shortest, mLen(suit));
        threes += mLen(suit) == 3 ? 1 : 0;
        belowFour += mLen(suit) < 4 ? 1 : 0;
        if (IsMajorSuit(suit) && mLen(suit) < 4) majorsFour = false;
    }
    // Four cards or more in each suit outside the opening is ideal support, so the bare minimum is
    // enough.
    if (shortest >= 4) return true;
    if (points < base + 2) return false;
    // Two points above base buy a three-card suit, provided the majors are four long or the caller
    // accepts a single three-card suit.
    if (shortest >= 3 && (majorsFour || (oneThreeWillDo && threes <= 1))) return true;
    if (points == base + 2) return false;
    // From three points above base, one suit may be short, even a doubleton or less. Six HCP above
    // base makes shape irrelevant, because such a hand is too strong for a simple overcall.
    return belowFour <= 1 || mS().m_HCP >= base + 6;
}

// Decides whether the chosen suit is worth bidding at the two level. The profile's riskiness
// selects the table: 2 has its own loose limits, other values from -1 upwards shift the limits
// point for point, and lower values use fixed strict ones. It relies on the overcall suit and
// length being set already.
bool COvercallFamilyComputeSituation::mTwoLevelOvercallStrength(bool longGoodSuitWillDo) const
{
    CBiddingSituation const& s = mS();
    const int r = s.m_ourProfile.m_overcallingRiskiness;
    const int b = mAdjustedHCP(), c = b + r;
    const int h = mPts(m_overcallSuit), t = mHon(m_overcallSuit), length = m_overcallLength, tp = s.m_TP;
    if (r == 2) {
        if (tp >= 13) return true;
        if (b <= 9) return false;
        if (length >= 6) return true;
        return length == 5 && h >= 1;
    }
    if (r >= -1) {
        // Riskiness is added to the points, so plain strength needs 15 total points at 0, 14 at 1
        // and 16 at -1. The lines below accept less when the suit is longer or holds better
        // honours.
        if (r + tp >= 15) return true;
        if (r + tp == 14 && h >= 2 && t >= 2) return true;
        if (c >= 11 && length >= 6 && h >= 2) return true;
        if (c >= 12 && length == 5 && h >= 2 && t >= 2) return true;
        if (c >= 13 && length == 5 && h >= 1) return true;
        // The lightest route, open only if the caller allows it: ten adjusted points with six
        // cards and at least six points inside the suit.
        return longGoodSuitWillDo && c >= 10 && length >= 6 && h >= 6;
    }
    // Riskiness no longer enters the sums from here on, so a profile below -1 gets the same limits
    // however low it goes.
    if (tp >= 16) return true;
    if (tp == 15 && h >= 2 && t >= 2) return true;
    if (b >= 13 && length >= 6 && h >= 2) return true;
    return b >= 14 && length == 5 && h >= 1;
}

// A natural notrump bid needs the point range, a stopper in the opening suit, no singleton or void
// and no long suit. The caller supplies the HCP limits, the stopper limits for two, three and four
// cards, and the longest length to be judged.
bool COvercallFamilyComputeSituation::mNotrumpOverWeakTwo(int lowHCP, int highHCP, int two, int three, int four,
                                                          int longest) const
{
    CBiddingSituation const& s = mS();
    const int o = m_openingStrain;
    if (s.m_HCP < lowHCP || s.m_HCP > highHCP || !mHonourGuard(mLen(o), mHolding(o), two, three, four)) return false;
    if (s.m_shortestLength < 2 || longest > 5) return false;
    // A five-card major is hidden in notrump only if it can't be shown at the two level. Over 2H,
    // five spades rule notrump out because 2S is available; over 2S, five hearts do not, since
    // they would have to be bid at the three level.
    return s.m_longerMajorLength <= 4 || mCheapest(s.m_longerMajor) > TWO_SPADES;
}

// The holding is compared as a number with the limit for its length, and must be strictly greater.
// A singleton or void is no guard at all, whatever the honour.
bool COvercallFamilyComputeSituation::mHonourGuard(int length, int holding, int two, int three, int four)
{
    if (length < 2) return false;
    if (length == 2) return holding > two;
    if (length == 3) return holding > three;
    if (length == 4) return holding > four;
    // Five or more cards in the opponents' suit stop it by length, without any honour.
    return true;
}

// ---- Shared leaves ---------------------------------------------------------------

int COvercallFamilyComputeSituation::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    // The name is a function static, built on first use and reused by later calls. The leaves take
    // the same arguments as the other nodes, though they need none, so that both branches of a
    // question can be called alike.
    static const std::string name = "Pass";
    return mTerminal(name, PASS);
}

int COvercallFamilyComputeSituation::mDblCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Dbl";
    return mTerminal(name, DBL);
}

// Makes the same call as mDblCall but under a different node name. m4Level3Call ends in mDblCall;
// m1XDblCall, m1NTBrozel3Call and mWeakTwoDblCall end here.
int COvercallFamilyComputeSituation::mDoubleCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Double";
    return mTerminal(name, DBL);
}

int COvercallFamilyComputeSituation::m1NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NT";
    return mTerminal(name, ONE_NOTRUMP);
}

int COvercallFamilyComputeSituation::m2CCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2C";
    return mTerminal(name, TWO_CLUBS);
}

int COvercallFamilyComputeSituation::m2NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2NT";
    return mTerminal(name, TWO_NOTRUMPS);
}

int COvercallFamilyComputeSituation::m3NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "3NT";
    return mTerminal(name, THREE_NOTRUMPS);
}

int COvercallFamilyComputeSituation::mCueBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "CueBid";
    // Bids the opening strain at its cheapest level. A strain above NOTRUMP means there is nothing
    // to cue-bid, and the result is a pass.
    return mTerminal(name, m_openingStrain <= NOTRUMP ? mCheapest(m_openingStrain) : PASS);
}

// ---- The take-out double after one of a suit -----------------------------------

int COvercallFamilyComputeSituation::m1X2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // A double needs a yes here and another from m1XDblCall. A no at either step leads to the same
    // next node, m1X3Call, so failing the second test costs the hand none of its other options.
    static const std::string name = "1X2";
    return mDecide(name, m1X2Logic(marks), recordPath, path) ? m1XDblCall(marks, recordPath, path)
                                                            : m1X3Call(marks, recordPath, path);
}

int COvercallFamilyComputeSituation::m1XDblCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1XDbl";
    return mDecide(name, m1XDblLogic(marks), recordPath, path) ? mDoubleCall(marks, recordPath, path)
                                                              : m1X3Call(marks, recordPath, path);
}

int COvercallFamilyComputeSituation::m1X7Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // Reached for strong or shapely hands that have left the simple overcall behind: the cue bid
    // is tried first, and a jump overcall is what remains.
    static const std::string name = "1X7";
    return mDecide(name, m1X7Logic(marks), recordPath, path) ? mCueBidCall(marks, recordPath, path)
                                                            : mJumpOvercallCall(marks, recordPath, path);
}

// ---- The defences against 1NT ------------------------------------------------------

int COvercallFamilyComputeSituation::m1NTConsiderCappellettiCall(CTestMarks& marks, bool const& recordPath,
                                                                 std::string& path) const
{
    // Start of the chain over 1NT, which looks for the defence in use: Cappelletti, DONT,
    // Multi-Landy, Astro, Brozel, Landy, Hello, Robinson, Meckwell, then natural bids. Once a
    // defence other than Landy is found, its nodes give the final answer, pass included, and
    // natural overcalls are not considered.
    static const std::string name = "1NTConsiderCappelletti";
    return mDecide(name, mDefence(CAPPELLETTI), recordPath, path) ? m1NTCappellettiCall(marks, recordPath, path)
                                                                  : m1NTCheckDONTCall(marks, recordPath, path);
}

int COvercallFamilyComputeSituation::m1NTCappellettiCall(CTestMarks& marks, bool const& recordPath,
                                                         std::string& path) const
{
    // A hand that fits no Cappelletti bid still gets a look at a natural three-level bid on a
    // seven-card suit.
    static const std::string name = "1NTCappelletti";
    return mDecide(name, m1NTCappellettiLogic(marks), recordPath, path)
               ? m1NTBidCappellettiCall(marks, recordPath, path)
               : m1NTCappelletti2Call(marks, recordPath, path);
}

int COvercallFamilyComputeSituation::m1NTCheckDONTCall(CTestMarks& marks, bool const& recordPath,
                                                       std::string& path) const
{
    static const std::string name = "1NTCheckDONT";
    return mDecide(name, mDefence(DONT), recordPath, path) ? m1NTDONTCall(marks, recordPath, path)
                                                           : m1NTCheckMultiLandyCall(marks, recordPath, path);
}

int COvercallFamilyComputeSituation::m1NTCheckMultiLandyCall(CTestMarks& marks, bool const& recordPath,
                                                             std::string& path) const
{
    static const std::string name = "1NTCheckMultiLandy";
    return mDecide(name, mDefence(MULTI_LANDY), recordPath, path) ? m1NTMultiLandyCall(marks, recordPath, path)
                                                                  : m1NTCheckAstroCall(marks, recordPath, path);
}

int COvercallFamilyComputeSituation::m1NTCheckAstroCall(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    static const std::string name = "1NTCheckAstro";
    return mDecide(name, mDefence(ASTRO), recordPath, path) ? m1NTAstroCall(marks, recordPath, path)
                                                            : m1NTCheckBrozelCall(marks, recordPath, path);
}

int COvercallFamilyComputeSituation::m1NTCheckBrozelCall(CTestMarks& marks, bool const& recordPath,
                                                         std::string& path) const
{
    static const std::string name = "1NTCheckBrozel";
    return mDecide(name, mDefence(BROZEL), recordPath, path) ? m1NTBrozelCall(marks, recordPath, path)
                                                             : m1NTCheckLandyCall(marks, recordPath, path);
}

int COvercallFamilyComputeSituation::m1NTBrozelCall(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const
{
    // The Brozel questions run from two-suiter to one-suiter to three-suiter, and a hand that is
    // none of these passes.
    static const std::string name = "1NTBrozel";
    return mDecide(name, m1NTBrozelLogic(marks), recordPath, path) ? m1NTBrozel2Call(marks, recordPath, path)
                                                                   : m1NTBrozel3Call(marks, recordPath, path);
}

int COvercallFamilyComputeSituation::m1NTBrozel3Call(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "1NTBrozel3";
    // The double shows an unspecified one-suiter, so it needs six cards but asks nothing about
    // honours.
    const bool answer = mS().m_TP >= 13 && m_overcallLength >= 6;
    return mDecide(name, answer, recordPath, path) ? mDoubleCall(marks, recordPath, path)
                                                   : m1NTBrozel4Call(marks, recordPath, path);
}

int COvercallFamilyComputeSituation::m1NTBrozel4Call(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "1NTBrozel4";
    return mDecide(name, m1NTBrozel4Logic(marks), recordPath, path) ? m1NTBrozel5Call(marks, recordPath, path)
                                                                    : mPassCall(marks, recordPath, path);
}

int COvercallFamilyComputeSituation::m1NTCheckLandyCall(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    // This test includes the hand as well as the convention. A Landy player without both majors
    // therefore goes on down the chain and can reach the natural overcalls in m1NT2Call.
    static const std::string name = "1NTCheckLandy";
    return mDecide(name, m1NTCheckLandyLogic(marks), recordPath, path) ? m2CCall(marks, recordPath, path)
                                                                       : m1NTCheckHelloCall(marks, recordPath, path);
}

int COvercallFamilyComputeSituation::m1NTCheckHelloCall(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    static const std::string name = "1NTCheckHello";
    return mDecide(name, mDefence(HELLO), recordPath, path) ? m1NTHelloCall(marks, recordPath, path)
                                                            : m1NTCheckRobinsonCall(marks, recordPath, path);
}

int COvercallFamilyComputeSituation::m1NTCheckRobinsonCall(CTestMarks& marks, bool const& recordPath,
                                                           std::string& path) const
{
    static const std::string name = "1NTCheckRobinson";
    return mDecide(name, mDefence(ROBINSON), recordPath, path) ? m1NTRobinsonCall(marks, recordPath, path)
                                                               : m1NTCheckMeckwellCall(marks, recordPath, path);
}

int COvercallFamilyComputeSituation::m1NTCheckMeckwellCall(CTestMarks& marks, bool const& recordPath,
                                                           std::string& path) const
{
    static const std::string name = "1NTCheckMeckwell";
    return mDecide(name, mDefence(MECKWELL), recordPath, path) ? m1NTMeckwellCall(marks, recordPath, path)
                                                               : m1NT2Call(marks, recordPath, path);
}

int COvercallFamilyComputeSituation::m1NT2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NT2";
    return mDecide(name, m1NT2Logic(marks), recordPath, path) ? m1NT3Call(marks, recordPath, path)
                                                              : mPassCall(marks, recordPath, path);
}

bool COvercallFamilyComputeSituation::m1NTCappellettiLogic(CTestMarks&) const
{
    const int tp = mS().m_TP;
    // Twelve total points are enough only against a notrump that can hold 13 HCP or fewer. Over a
    // range starting at 15 the hand needs 13.
    if (tp < 12 || (tp == 12 && mTheirLower1NT() > 13)) return false;
    if (mFiveFive(HEARTS, SPADES)) return true;
    for (int major : {HEARTS, SPADES})
        if (mLen(major) >= 5 && (mLen(CLUBS) >= 4 || mLen(DIAMONDS) >= 4)) return true;
    if (mFourFourNine(HEARTS, SPADES) || mFiveFive(CLUBS, DIAMONDS)) return true;
    // One-suiters come last. A six-card suit needs two honours and three points in it; with seven
    // cards either of the two will do. mLen is tested with == 6 so that the longer suits get the
    // milder rule.
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (mLen(suit) == 6 && mHon(suit) >= 2 && mPts(suit) >= 3) return true;
        if (mLen(suit) >= 7 && (mHon(suit) >= 2 || mPts(suit) >= 3)) return true;
    }
    return false;
}

// Accepts two suits of at least five cards, with six HCP and three playing tricks, or four tricks
// when vulnerable against opponents who are not.
bool COvercallFamilyComputeSituation::m1NTBrozelLogic(CTestMarks&) const
{
    if (mS().m_HCP < 6 || mS().m_PTX2 < (mUnfavourable() ? 8 : 6)) return false;
    for (int lower = CLUBS; lower <= HEARTS; ++lower) {
        if (mLen(lower) < 5) continue;
        for (int higher = lower + 1; higher <= SPADES; ++higher)
            if (mLen(higher) >= 5) return true;
        // The lowest five-card suit has found no partner above it, so no pair exists and a search
        // from a higher suit would be pointless.
        return false;
    }
    return false;
}

bool COvercallFamilyComputeSituation::m1NTBrozel4Logic(CTestMarks&) const
{
    if (mS().m_TP < 16) return false;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int length = mLen(suit);
        // Four lengths drawn from 0, 1, 4 and 5 can add up to 13 only as 4-4-4-1 or 5-4-4-0, so
        // this picks out exactly the three-suiters.
        if (length != 0 && length != 1 && length != 4 && length != 5) return false;
    }
    return true;
}

bool COvercallFamilyComputeSituation::m1NTCheckLandyLogic(CTestMarks&) const
{
    return mS().m_TP >= 13 && mDefence(LANDY) && mLen(HEARTS) >= 4 && mLen(SPADES) >= 4;
}

bool COvercallFamilyComputeSituation::m1NT2Logic(CTestMarks&) const
{
    if (m_overcallLength < 5) return false;
    // With Landy, 2C promises both majors, so a natural club overcall is not available.
    if (mDefence(LANDY) && m_overcallSuit == CLUBS) return false;
    const int tricks = mS().m_suitPTX2[m_overcallSuit];
    if (m_overcallLength >= 6 || tricks > 7) return true;
    // A five-card suit below four tricks is measured against the notrump's strength. A range from
    // 15 asks for 7 halves, one from 12 for 6, so a weak notrump is overcalled more lightly.
    return tricks >= mTheirLower1NT() / 2;
}

int COvercallFamilyComputeSituation::m1NT3Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NT3";
    mEnterNode(name);
    int level = mTrickLevel(m_overcallSuit, 0);
    if (level < 2) {
        // When the tricks alone do not reach the two level, a weak notrump earns extra halves.
        // With 10 halves and not vulnerable, a minimum of 12 adds 2 and gives 12 / 2 - 4 = 2, a
        // bid; a minimum of 15 adds 1 and gives 5 - 4 = 1, a pass.
        const int extra = (17 - mTheirLower1NT()) / 2;
        if ((extra + mS().m_PTX2) / 2 - (mVul() ? 5 : 4) < 2) return PASS;
        level = 2;
    }
    return BID(level, m_overcallSuit);
}

// Turns a hand accepted by m1NTCappellettiLogic into its bid. The order matters because many hands
// fit several lines: 2NT shows the minors, 2D the majors, 2C a one-suiter, and 2H or 2S that major
// with a minor.
int COvercallFamilyComputeSituation::m1NTBidCappellettiCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTBidCappelletti";
    mEnterNode(name);
    const int c = mLen(CLUBS), d = mLen(DIAMONDS), h = mLen(HEARTS), s = mLen(SPADES);
    if (c >= 5 && d >= 5) return TWO_NOTRUMPS;
    // A major longer than five is kept out here so that 6-4 in the majors is shown as a one-suiter
    // by 2C; 6-5 is caught by the next line.
    if (mFourFourNine(HEARTS, SPADES) && h <= 5 && s <= 5) return TWO_DIAMONDS;
    if (h >= 5 && s >= 5) return TWO_DIAMONDS;
    // Must stand before the major-minor lines. Six spades with four clubs is treated as a
    // one-suiter and bids 2C, whereas six spades with five clubs passes this line and bids 2S.
    if (s >= 6 && d <= 4 && c <= 4) return TWO_CLUBS;
    if (h >= 6 && d <= 4 && c <= 4) return TWO_CLUBS;
    if (s >= 5 && (d >= 4 || c >= 4)) return TWO_SPADES;
    if (h >= 5 && (d >= 4 || c >= 4)) return TWO_HEARTS;
    if (s >= 6 || h >= 6 || d >= 6 || c >= 6) return TWO_CLUBS;
    return PASS;
}

int COvercallFamilyComputeSituation::m1NTCappelletti2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTCappelletti2";
    mEnterNode(name);
    // A preempt: seven cards and five playing tricks, six if vulnerable, but no more than 12 total
    // points.
    const bool bid = mS().m_longestLength >= 7 && mS().m_suitPTX2[m_overcallSuit] >= (mVul() ? 12 : 10) &&
                     mS().m_TP <= 12;
    return bid ? BID(3, m_overcallSuit) : PASS;
}

namespace {

// Two suits and the call that shows them together; the position in a list sets the priority when a
// hand holds more than one pair.
struct sPairBid {
    int m_first;
    int m_second;
    int m_call;
};

}  // namespace

// The call of the first pair of suits in the list that the test accepts, or 0.
template <class Test>
static int FirstPair(std::initializer_list<sPairBid> pairs, Test const& test)
{
    for (sPairBid const& pair : pairs)
        if (test(pair.m_first, pair.m_second)) return pair.m_call;
    // Zero means that no pair matched, so a list must not contain a call whose value is 0.
    return 0;
}

int COvercallFamilyComputeSituation::m1NTDONTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTDONT";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int u = mU();
    if (s.m_HCP <= 5) return PASS;
    // One-suiters are settled before two-suiters. Strong tricks with at most 14 HCP jump to the
    // three level; otherwise the double shows the long suit, but not if a second five-card suit is
    // present, since that hand belongs in the pair lists.
    if (m_overcallLength >= 6 && mHon(m_overcallSuit) >= 2) {
        if (s.m_HCP <= 14 && s.m_suitPTX2[m_overcallSuit] >= u + 10) return BID(3, m_overcallSuit);
        int fiveCardSuits = 0;
        for (int suit = CLUBS; suit <= SPADES; ++suit) fiveCardSuits += mLen(suit) >= 5 ? 1 : 0;
        if (s.m_PTX2 >= u + 8 && fiveCardSuits <= 1 && s.m_TP >= 10) return DBL;
    }
    if (s.m_TP <= 9) return PASS;
    // A bid names the lower suit of the pair and leaves the higher one open, except that 2H
    // promises both majors. The majors come first, so a hand with several pairs prefers to show
    // them.
    const std::initializer_list<sPairBid> pairs = {{HEARTS, SPADES, TWO_HEARTS}, {DIAMONDS, SPADES, TWO_DIAMONDS},
                                                   {DIAMONDS, HEARTS, TWO_DIAMONDS}, {CLUBS, SPADES, TWO_CLUBS},
                                                   {CLUBS, HEARTS, TWO_CLUBS},       {CLUBS, DIAMONDS, TWO_CLUBS}};
    if (s.m_PTX2 >= u + 8 || s.m_HCP >= 14) {
        const int call = FirstPair(pairs, [this](int a, int b) { return mFourFourNine(a, b); });
        if (call != 0) return call;
    }
    // The 5-5 shape compensates for strength: it needs one playing trick less, or 11 HCP in place
    // of 14, compared with the shorter pairs above.
    if (s.m_PTX2 >= u + 6 || s.m_HCP >= 11) {
        const int call = FirstPair(pairs, [this](int a, int b) { return mFiveFive(a, b); });
        if (call != 0) return call;
    }
    // 2S is not used for any pair, so it is free to show spades naturally.
    if (s.m_PTX2 >= u + 8 && mLen(SPADES) >= 5) return TWO_SPADES;
    return PASS;
}

int COvercallFamilyComputeSituation::m1NTMultiLandyCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTMultiLandy";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // The double is for penalties and comes first, so that a strong hand isn't described as a mere
    // two-suiter. Over a notrump from 15 it takes 16 HCP.
    if (s.m_HCP >= mTheirLower1NT() + 1) return DBL;
    if (s.m_HCP <= (mVul() ? 9 : 7)) return PASS;
    // Placed ahead of the total-point test, so a good six-card major may be shown as 2D on HCP
    // alone.
    if (m_overcallLength >= 6 && mHon(m_overcallSuit) >= 2 && IsMajorSuit(m_overcallSuit)) return TWO_DIAMONDS;
    if (s.m_TP <= (mVul() ? 11 : 9)) return PASS;
    const bool minorFour = mLen(CLUBS) >= 4 || mLen(DIAMONDS) >= 4;
    // Both majors take precedence; 2H and 2S below then mean five cards in that major with at
    // least four in a minor.
    if (mFourFourNine(HEARTS, SPADES)) return TWO_CLUBS;
    if (mLen(HEARTS) >= 5 && minorFour) return TWO_HEARTS;
    if (mLen(SPADES) >= 5 && minorFour) return TWO_SPADES;
    if (mFiveFive(CLUBS, DIAMONDS)) return TWO_NOTRUMPS;
    return PASS;
}

int COvercallFamilyComputeSituation::m1NTAstroCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTAstro";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int u = mU();
    if (s.m_HCP <= 5) return PASS;
    // Unlike the DONT node, this jump asks for neither honours nor an HCP ceiling.
    if (m_overcallLength >= 6 && s.m_suitPTX2[m_overcallSuit] >= u + 10) return BID(3, m_overcallSuit);
    // 2C shows hearts and a minor, 2D spades and another suit. The heart pairs are listed first,
    // so a hand fitting both bids 2C.
    const std::initializer_list<sPairBid> pairs = {{CLUBS, HEARTS, TWO_CLUBS},
                                                   {DIAMONDS, HEARTS, TWO_CLUBS},
                                                   {CLUBS, SPADES, TWO_DIAMONDS},
                                                   {DIAMONDS, SPADES, TWO_DIAMONDS},
                                                   {HEARTS, SPADES, TWO_DIAMONDS}};
    if (s.m_PTX2 >= u + 8) {
        const int call = FirstPair(pairs, [this](int a, int b) { return mFourFourNine(a, b); });
        if (call != 0) return call;
    }
    if (s.m_PTX2 >= u + 6) {
        const int call = FirstPair(pairs, [this](int a, int b) { return mFiveFive(a, b); });
        if (call != 0) return call;
    }
    // Without a pair, 2H and 2S are natural on a five-card major, and they need the higher trick
    // count since there is no second suit to fall back on.
    if (s.m_PTX2 < u + 8) return PASS;
    if (mLen(HEARTS) >= 5) return TWO_HEARTS;
    if (mLen(SPADES) >= 5) return TWO_SPADES;
    return PASS;
}

// Relies on m1NTBrozelLogic having found two five-card suits; the loops stop at the last possible
// suit without checking it. Clubs and spades, or diamonds and spades, fall through to 2S, while
// hearts and spades bid 2H.
int COvercallFamilyComputeSituation::m1NTBrozel2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTBrozel2";
    mEnterNode(name);
    int lower = CLUBS;
    while (lower < HEARTS && mLen(lower) < 5) ++lower;
    int higher = lower + 1;
    while (higher < SPADES && mLen(higher) < 5) ++higher;
    if (lower == CLUBS && higher == DIAMONDS) return TWO_NOTRUMPS;
    if (lower == CLUBS && higher == HEARTS) return TWO_CLUBS;
    if (lower == DIAMONDS && higher == HEARTS) return TWO_DIAMONDS;
    if (lower == HEARTS) return TWO_HEARTS;
    return TWO_SPADES;
}

int COvercallFamilyComputeSituation::m1NTBrozel5Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTBrozel5";
    // The jump names the short suit, and m1NTBrozel4Logic has ensured that it is a singleton or
    // void with support for the other three.
    return mTerminal(name, BID(3, mS().m_shortestSuit));
}

int COvercallFamilyComputeSituation::m1NTHelloCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTHello";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    if (s.m_TP <= 11 || s.m_HCP <= 7) return PASS;
    int fives = 0, fours = 0, sixes = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        fives += mLen(suit) == 5 ? 1 : 0;
        fours += mLen(suit) == 4 ? 1 : 0;
        sixes += mLen(suit) >= 6 ? 1 : 0;
    }
    if (fives + sixes <= 1) {
        if (sixes > 0) {
            // Points and length are added: a six-card suit needs 10 HCP, a seven-card suit 9. Six
            // cards without a singleton or void need 12 HCP.
            if (s.m_HCP + s.m_longestLength <= 15 ||
                (s.m_longestLength == 6 && s.m_shortestLength >= 2 && s.m_HCP <= 11))
                return PASS;
            // Hearts are shown by the bid below them, 2D, and diamonds by 2C, while spades are bid
            // directly.
            if (m_overcallSuit == HEARTS) return TWO_DIAMONDS;
            if (m_overcallSuit == SPADES) return TWO_SPADES;
            if (m_overcallSuit == DIAMONDS) return TWO_CLUBS;
            // Clubs must be played at the three level, so they need shortness and 12 HCP. A club
            // hand that fails here ends in the pass below, because six clubs leave no room for two
            // four-card suits.
            if (s.m_shortestLength <= 1 && s.m_HCP >= 12) return TWO_NOTRUMPS;
        }
        // One five-card major with at least one four-card suit. Both majors bid 2H; a major with a
        // minor bids 2C, which therefore also covers the diamond one-suiter above.
        if (fives + fours >= 2 && s.m_longerMajorLength >= 5 && s.m_HCP >= 10) {
            if (mLen(HEARTS) >= 4 && mLen(SPADES) >= 4) return TWO_HEARTS;
            if (s.m_HCP >= 12 || s.m_shortestLength <= 1) return TWO_CLUBS;
        }
        return PASS;
    }
    if (mFiveFive(HEARTS, SPADES)) return TWO_HEARTS;
    if (mFiveFive(CLUBS, DIAMONDS) && s.m_HCP >= 10) return THREE_CLUBS;
    if (s.m_longerMajorLength >= 5 && s.m_HCP >= 10) return TWO_CLUBS;
    return PASS;
}

int COvercallFamilyComputeSituation::m1NTRobinsonCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTRobinson";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int tp = s.m_TP;
    // A hand with no suit longer than four cards passes whatever its strength.
    if (tp <= 9 || s.m_HCP <= 7 || s.m_longestLength == 4) return PASS;
    // Five cards in one major and four good ones in the other.
    auto fiveFourMajors = [&]() {
        return (mLen(HEARTS) == 5 && mLen(SPADES) == 4 && mHon(SPADES) >= 2 && mPts(SPADES) >= 3) ||
               (mLen(SPADES) == 5 && mLen(HEARTS) == 4 && mHon(HEARTS) >= 2 && mPts(HEARTS) >= 3);
    };
    if (mFiveFive(HEARTS, SPADES) || (!mVul() && fiveFourMajors() && tp >= 12)) return TWO_CLUBS;
    for (int major : {HEARTS, SPADES}) {
        const int call = BID(2, static_cast<eSuit>(major));
        if (mLen(major) >= 5 && (mLen(CLUBS) >= 5 || mLen(DIAMONDS) >= 5)) return call;
        // With a four-card minor the bid is limited to non-vulnerable hands with exactly five in
        // the major, 13 total points and honours in both suits. A five-card minor on the line
        // above needs none of this.
        if (!mVul() && mLen(major) == 5) {
            const int minor = mLen(CLUBS) == 4 ? CLUBS : mLen(DIAMONDS) == 4 ? DIAMONDS : NO_SUIT;
            if (minor != NO_SUIT && tp >= 13 && mHon(major) >= 2 && mHon(minor) >= 2 && mPts(minor) >= 4)
                return call;
        }
    }
    const int major = mLen(HEARTS) >= 6 ? HEARTS : mLen(SPADES) >= 6 ? SPADES : NO_SUIT;
    if (major != NO_SUIT) {
        // Vulnerable, the six-card major needs extra total points or a solid honour holding; not
        // vulnerable, two honours in the suit are enough.
        const bool good = mVul() ? tp >= 13 || mHon(major) >= 3 || (mHon(major) >= 2 && mPts(major) >= 5)
                                 : mHon(major) >= 2 && mPts(major) >= 2;
        if (good) return TWO_DIAMONDS;
    }
    // In this defence the double shows a long minor with a four-card major. When vulnerable it
    // takes a six-card minor, 14 total points, or 12 with two honours and three points in the
    // major.
    if ((mLen(CLUBS) >= 5 || mLen(DIAMONDS) >= 5) && (mLen(HEARTS) == 4 || mLen(SPADES) == 4)) {
        if (!mVul() && (IsMinorSuit(s.m_shortestSuit) || tp >= 12)) return DBL;
        if (mLen(CLUBS) >= 6 || mLen(DIAMONDS) >= 6 || tp >= 14) return DBL;
        if (tp >= 12) {
            const int four = mLen(HEARTS) == 4 ? HEARTS : SPADES;
            if (mHon(four) >= 2 && mPts(four) >= 3) return DBL;
        }
    }
    if (mFiveFive(CLUBS, DIAMONDS) && tp >= 13) return TWO_NOTRUMPS;
    return PASS;
}

int COvercallFamilyComputeSituation::m1NTMeckwellCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTMeckwell";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int tp = s.m_TP;
    if (tp <= 10 || s.m_HCP <= 7 || s.m_longestLength == 4) return PASS;
    const bool fiveFourMajors =
        (mLen(HEARTS) == 5 && mLen(SPADES) == 4 && mHon(SPADES) >= 2 && mPts(SPADES) >= 3) ||
        (mLen(SPADES) == 5 && mLen(HEARTS) == 4 && mHon(HEARTS) >= 2 && mPts(HEARTS) >= 3);
    // Here the double shows both majors, and further down it is also used for a single long minor.
    if (mFiveFive(HEARTS, SPADES) || (!mVul() && fiveFourMajors && tp >= 12)) return DBL;
    // A six-card suit good enough to stand on its own.
    auto goodSuit = [&](int suit) {
        return mVul() ? tp >= 13 || mHon(suit) >= 3 || (mHon(suit) >= 2 && mPts(suit) >= 5)
                      : mHon(suit) >= 2 && mPts(suit) >= 2;
    };
    const int major = mLen(HEARTS) >= 6 ? HEARTS : mLen(SPADES) >= 6 ? SPADES : NO_SUIT;
    // A good six-card major is bid at once, ahead of the minor loop, even if the hand also holds a
    // five-card minor.
    if (major != NO_SUIT && goodSuit(major)) return BID(2, static_cast<eSuit>(major));
    if (mFiveFive(CLUBS, DIAMONDS) && tp >= 13 && mHon(CLUBS) >= 2 && mHon(DIAMONDS) >= 2) return TWO_NOTRUMPS;
    const int longerMajor = s.m_longerMajor;
    for (int minor : {CLUBS, DIAMONDS}) {
        if (mLen(minor) < 5 || s.m_longerMajorLength < 4) continue;
        // Ten cards in the two suits are enough by themselves. With 5-4 the hand needs 13 total
        // points and two honours in each suit.
        if (mLen(minor) + s.m_longerMajorLength >= 10 || (tp >= 13 && mHon(minor) >= 2 && mHon(longerMajor) >= 2))
            return BID(2, static_cast<eSuit>(minor));
    }
    for (int minor : {CLUBS, DIAMONDS})
        if (mLen(minor) >= 6 && goodSuit(minor)) return DBL;
    if (s.m_longerMajorLength == 5 && (mHon(longerMajor) >= 3 || mPts(longerMajor) >= 5)) {
        const int longerMinor = std::max(mLen(CLUBS), mLen(DIAMONDS));
        // A five-card minor would have made ten cards and been bid in the first minor loop, so the
        // longer minor has at most four cards here; without even four, 14 total points are
        // required.
        if (longerMinor == 4 || tp >= 14) return BID(2, s.m_longerMajor);
    }
    return PASS;
}

bool COvercallFamilyComputeSituation::mPenaltyDoubleOfNotrump() const
{
    // In these defences the double is artificial, so it can't be used to show strength.
    if (mDefence(DONT) || mDefence(BROZEL) || mDefence(ROBINSON) || mDefence(MECKWELL)) return false;
    CBiddingSituation const& s = mS();
    // The base lies between the opponents' minimum and 16: a minimum of 15 gives 15, a minimum of
    // 12 gives 14. Three points more double on any shape; the base itself needs a hand without a
    // long or short suit, or one with tricks.
    const int lo = mTheirLower1NT(), b = (lo + 16) / 2, hcp = s.m_HCP;
    if (hcp >= b + 3) return true;
    if (hcp >= b && s.m_longestLength <= 5 && s.m_shortestLength >= 2) return true;
    // Up to two points below the base, a long suit that can be run on defence makes up the
    // difference.
    if (hcp >= b - 2) {
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            if (s.m_suitPTX2[suit] >= 10 && hcp >= b) return true;
            if (mLen(suit) < 6) continue;
            if (mHon(suit) >= 4) return true;
            if (mHon(suit) >= 3 && mPts(suit) >= 7) return true;
            // Six points without the ace in three honours means a holding such as king, queen,
            // jack, which is set up by driving out one card.
            if (mHon(suit) >= 3 && mPts(suit) >= 6 && !(mHolding(suit) & ACE)) return true;
        }
    }
    return hcp >= b && s.m_PTX2 > (lo < 14 ? 10 : 12);
}

// ---- The weak-two defence ------------------------------------------------------------

int COvercallFamilyComputeSituation::mWeakTwo1Call(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    // Start of the defence to weak two-bids: notrump at the two level, then at the three level,
    // then Leaping Michaels. These specific descriptions are tried before the general doubles and
    // overcalls.
    static const std::string name = "WeakTwo1";
    return mDecide(name, mWeakTwo1Logic(marks), recordPath, path) ? m2NTCall(marks, recordPath, path)
                                                                  : mWeakTwo1AndAHalfCall(marks, recordPath, path);
}

int COvercallFamilyComputeSituation::mWeakTwo1AndAHalfCall(CTestMarks& marks, bool const& recordPath,
                                                           std::string& path) const
{
    static const std::string name = "WeakTwo1AndAHalf";
    return mDecide(name, mWeakTwo1AndAHalfLogic(marks), recordPath, path)
               ? m3NTCall(marks, recordPath, path)
               : mWeakTwoCheckLeapingMichaelsCall(marks, recordPath, path);
}

int COvercallFamilyComputeSituation::mWeakTwoSevenFourthsCall(CTestMarks& marks, bool const& recordPath,
                                                              std::string& path) const
{
    static const std::string name = "WeakTwoSevenFourths";
    return mDecide(name, mWeakTwoSevenFourthsLogic(marks), recordPath, path) ? mCueBidCall(marks, recordPath, path)
                                                                             : mWeakTwo2Call(marks, recordPath, path);
}

int COvercallFamilyComputeSituation::mWeakTwo2Call(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    // The double asks for shape here and for strength in mWeakTwoDblCall. Failing either leads to
    // the overcall question, so a shapely but unsuitable hand may still bid its suit.
    static const std::string name = "WeakTwo2";
    return mDecide(name, mWeakTwo2Logic(marks), recordPath, path) ? mWeakTwoDblCall(marks, recordPath, path)
                                                                  : mWeakTwo3Call(marks, recordPath, path);
}

int COvercallFamilyComputeSituation::mWeakTwoDblCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "WeakTwoDbl";
    return mDecide(name, mWeakTwoDblLogic(marks), recordPath, path) ? mDoubleCall(marks, recordPath, path)
                                                                    : mWeakTwo3Call(marks, recordPath, path);
}

int COvercallFamilyComputeSituation::mWeakTwo3Call(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    // With a five-card suit the choice is between overcalling and passing; without one it is
    // between doubling and passing.
    static const std::string name = "WeakTwo3";
    return mDecide(name, m_overcallLength >= 5, recordPath, path) ? mWeakTwo4Call(marks, recordPath, path)
                                                                  : mDoubleOrPassCall(marks, recordPath, path);
}

int COvercallFamilyComputeSituation::mWeakTwo4Call(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "WeakTwo4";
    return mDecide(name, mWeakTwo4Logic(marks), recordPath, path) ? mWeakTwo5Call(marks, recordPath, path)
                                                                  : mPassCall(marks, recordPath, path);
}

int COvercallFamilyComputeSituation::mWeakTwo7Call(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "WeakTwo7";
    return mDecide(name, mWeakTwo7Logic(marks), recordPath, path) ? mCueBidCall(marks, recordPath, path)
                                                                  : mJumpOvercallCall(marks, recordPath, path);
}

bool COvercallFamilyComputeSituation::mWeakTwoSevenFourthsLogic(CTestMarks&) const
{
    const int opening = mS().m_openingBid;
    const bool leaping = mIsOn(LEAPING_MICHAELS) && opening >= TWO_DIAMONDS && opening <= TWO_SPADES;
    // With Leaping Michaels in force over 2D, 2H or 2S this strong cue bid is switched off.
    // Otherwise it needs four cards in both majors and 20 total points.
    return !leaping && mLen(HEARTS) >= 4 && mLen(SPADES) >= 4 && mS().m_TP >= 20;
}

bool COvercallFamilyComputeSituation::mWeakTwo2Logic(CTestMarks&) const
{
    // A six-card suit is better overcalled than hidden behind a take-out double.
    if (mS().m_longestLength > 5) return false;
    return mThreeInEveryUnbidSuit();
}

// ---- Openings at the four level and higher -------------------------------------------

int COvercallFamilyComputeSituation::m4Level1Call(CTestMarks& marks, bool const& recordPath,
                                                  std::string& path) const
{
    // First asks whether the hand can make a contract on its own tricks, then whether to double,
    // and leaves the rest to m4Level4Call.
    static const std::string name = "4Level1";
    return mDecide(name, m4Level1Logic(marks), recordPath, path) ? m4Level2Call(marks, recordPath, path)
                                                                 : m4Level3Call(marks, recordPath, path);
}

int COvercallFamilyComputeSituation::m4Level3Call(CTestMarks& marks, bool const& recordPath,
                                                  std::string& path) const
{
    static const std::string name = "4Level3";
    return mDecide(name, m4Level3Logic(marks), recordPath, path) ? mDblCall(marks, recordPath, path)
                                                                 : m4Level4Call(marks, recordPath, path);
}

int COvercallFamilyComputeSituation::m4Level2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "4Level2";
    mEnterNode(name);
    const eSuit suit = mTrickSuit();
    // Despite its name this is the number of whole playing tricks. Subtracting six gives the level
    // the hand can make without help from partner, with no overbid as in mTrickLevel.
    const int halfTricks = mS().m_PTX2 / 2;
    int level = halfTricks - 6;
    if (suit == NO_SUIT) return PASS;
    // Eleven tricks would give the five level, but in a major game is already reached at four, so
    // 4S is bid over 4H. The comparison keeps the lower level only if it still outranks the
    // opening.
    if (halfTricks == 11 && IsMajorSuit(suit) && BID(4, suit) > mS().m_openingBid) level = 4;
    // Too few tricks for any bid: a level below one would name a pass or a
    // double, not a bid.
    if (level < 1) return PASS;
    return BID(std::min(level, 7), suit);
}

// True if some suit with five playing tricks can be bid at its cheapest legal level on the hand's
// own tricks. Over 4H, spades need 10 tricks for 4S (20 halves), clubs 11 for 5C (22 halves).
bool COvercallFamilyComputeSituation::m4Level1Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (suit == m_openingStrain || s.m_suitPTX2[suit] < 10) continue;
        // A legal bid in the suit must exist: over a seven-level opening
        // there is none, and no bid can be made at all.
        const int cheapest = mCheapest(suit);
        if (cheapest != 0 && s.m_PTX2 / 2 >= BID_LEVEL(cheapest) + 6) return true;
    }
    return false;
}
