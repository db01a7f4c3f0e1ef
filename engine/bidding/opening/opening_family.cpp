/*
 * Decides which opening bids a bridge hand qualifies for and, in the other direction, turns an
 * opening call into the strength and shape it promises. Both directions work from the same
 * sOpeningFacts: seat, relative vulnerability and two riskiness settings from our profile.
 * COpeningFamilyComputeSituation tests the actual hand and refuses with false or PASS.
 * COpeningFamilyInterpSituation fills CMeaning bounds and joins alternatives into a CCallInfo.
 * Hand tests and meanings hold separate thresholds for the same bids, so a change on one side
 * needs a look at the other. m_PTX2 holds playing tricks doubled, which keeps half tricks in
 * integers.
 */
#include "engine/bidding/opening/opening_family.h"

#include <algorithm>

#include "engine/model/card.h"

namespace {

// Equal covers both sides vulnerable as well as neither. A test that must tell those two apart has
// to read the situation's own flags, as the last line of mNamyatsHand does.
eOpeningVulnerability VulnerabilityOf(CInterpSituation const& s)
{
    if (s.m_weVulnerable == s.m_theyVulnerable) return VULNERABILITY_EQUAL;
    return s.m_weVulnerable ? VULNERABILITY_UNFAVOURABLE : VULNERABILITY_FAVOURABLE;
}

// The seat is the number of calls already made, so seat 2 is the third player to call. There a
// setting of 1 or less goes up one step, for example -2 to -1 or 1 to 2, while a setting of 2
// stays put and the scale keeps its top.
int AdjustedPreemptRiskiness(int riskiness, int seat)
{
    return seat == 2 && riskiness <= 1 ? riskiness + 1 : riskiness;
}

bool IsMajor(int suit) { return suit == HEARTS || suit == SPADES; }

}  // namespace

sOpeningFacts::sOpeningFacts(CInterpSituation const& s)
    : m_seat(s.m_numCalls),
      m_vulnerability(VulnerabilityOf(s)),
      m_openingRiskiness(s.m_ourProfile.m_openingRiskiness),
      m_preemptRiskiness(AdjustedPreemptRiskiness(s.m_ourProfile.m_preemptingRiskiness, s.m_numCalls))
{
}

// A chart applies while no opening bid has been made and our card's bidding system is one of those
// listed. An empty list therefore suits no system.
bool OpeningChartSuitable(CInterpSituation const& situation,
                          std::initializer_list<eBiddingConventionCardValue> systems)
{
    if (situation.m_openingBid != 0) return false;
    const eBiddingConventionCardValue system = situation.m_ourCard[BIDDING_SYSTEM];
    return std::find(systems.begin(), systems.end(), system) != systems.end();
}

COpeningFamilyComputeSituation::COpeningFamilyComputeSituation(CBiddingSituation const& situation)
    : CChartComputeSituation(situation), m_facts(situation)
{
}

bool COpeningFamilyComputeSituation::mOtherSuitWithAtLeast(int cards) const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != mL() && m_situation.m_length[suit] >= cards) return true;
    return false;
}

bool COpeningFamilyComputeSituation::mOtherMajorWithAtLeast(int cards) const
{
    for (int suit : {HEARTS, SPADES})
        if (suit != mL() && m_situation.m_length[suit] >= cards) return true;
    return false;
}

int COpeningFamilyComputeSituation::mSuitsOfLength(int cards) const
{
    int count = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (m_situation.m_length[suit] == cards) ++count;
    return count;
}

// The shape must be exactly five hearts and four spades; 5-5 or 6-4 does not count.
// mFlanneryMeaning promises the same lengths and HCP.
bool COpeningFamilyComputeSituation::mFlanneryHand() const
{
    CBiddingSituation const& s = m_situation;
    return mCard(ARTIFICIAL_TWO_LEVEL_OPENINGS) == FLANNERY_CONVENTION && s.m_length[HEARTS] == 5 &&
           s.m_length[SPADES] == 4 && s.m_HCP >= 11 && s.m_HCP <= 15;
}

// With thirteen cards the accepted shapes come down to 4-4-4-1 and 5-4-4-0.
bool COpeningFamilyComputeSituation::mMiniRomanHand() const
{
    CBiddingSituation const& s = m_situation;
    if (mCard(ARTIFICIAL_TWO_LEVEL_OPENINGS) != MINI_ROMAN) return false;
    if (s.m_shortestLength > 1 || s.m_longestLength > 5 || s.m_HCP < 11 || s.m_HCP > 15) return false;
    // A minimum hand may not have its strength in the singleton: at 11 HCP a bare king (3) or ace
    // (4) refuses, while a bare queen (2) still passes.
    if (s.m_HCP == 11 && s.m_shortestLength == 1 && s.m_suitHCP[s.m_shortestSuit] > 2) return false;
    if (s.m_longestLength == 4 && s.m_shortestLength == 1) return true;
    // A five-card suit beside a void could also be 5-5-3-0, so the two four-card suits have to be
    // counted.
    return s.m_longestLength == 5 && s.m_shortestLength == 0 && mSuitsOfLength(4) == 2;
}

// Tests run from too strong to too weak, and the later lines rely on what the earlier ones have
// ruled out. An eight-card suit is accepted before any of the shape and vulnerability tests.
bool COpeningFamilyComputeSituation::mNamyatsHand() const
{
    CBiddingSituation const& s = m_situation;
    if (mCard(NAMYATS_BIDS) != IS_ON || (s.m_length[SPADES] < 7 && s.m_length[HEARTS] < 7)) return false;
    const int pt = s.m_PTX2;
    const eOpeningVulnerability vul = m_facts.m_vulnerability;
    // The upper limit in doubled playing tricks: ten tricks are always too many, nine and a half
    // are too many with 17 HCP, and nine are too many with 17 HCP at favourable vulnerability.
    if (pt >= 20 || (pt == 19 && s.m_HCP >= 17) || (pt >= 18 && s.m_HCP >= 17 && vul == VULNERABILITY_FAVOURABLE))
        return false;
    if (s.m_longestLength >= 8) return true;
    // The longest suit is exactly seven cards from here on, so a shortest suit of two means
    // 7-2-2-2.
    if (s.m_shortestLength == 2 || mP() <= 6) return false;
    if (vul == VULNERABILITY_UNFAVOURABLE) return pt >= 18;
    if (s.m_shortestLength == 0 || vul == VULNERABILITY_FAVOURABLE) return true;
    if (mOtherSuitWithAtLeast(4)) return true;
    if (pt >= 16) return true;
    // Vulnerability is equal by now, and this separates neither side vulnerable, where seven
    // playing tricks are enough, from both vulnerable, where the line above has already asked for
    // eight.
    return !s.m_weVulnerable && !s.m_theyVulnerable && pt >= 14;
}

// Chooses between opening four of the major directly and the transfer-like FOUR_CLUBS for hearts
// or FOUR_DIAMONDS for spades. The artificial bid needs an ace or king outside the suit and enough
// playing tricks. Any suit but hearts ends in FOUR_DIAMONDS, so mL() must be a major when this is
// called.
int COpeningFamilyComputeSituation::mNamyatsBid() const
{
    CBiddingSituation const& s = m_situation;
    const eSuit major = mL();
    bool outsideControl = false;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != major && (s.m_holding[suit] & (ACE | KING))) outsideControl = true;
    if (!outsideControl) return BID(4, major);
    // Doubled playing tricks: nine at unfavourable vulnerability, eight at equal and seven and a
    // half at favourable.
    const int needed = m_facts.m_vulnerability == VULNERABILITY_UNFAVOURABLE ? 18
                       : m_facts.m_vulnerability == VULNERABILITY_EQUAL  ? 16
                                                                          : 15;
    if (s.m_PTX2 < needed) return BID(4, major);
    return major == HEARTS ? FOUR_CLUBS : FOUR_DIAMONDS;
}

// Two separate routes: a hand with no short suit and no six-card suit reaches the caller's TP
// minimum, or nine playing tricks come with a doubled quick-trick count of at least 4 outside
// mL(). The second route ignores minTP.
bool COpeningFamilyComputeSituation::mGameForceHand(int minTP) const
{
    CBiddingSituation const& s = m_situation;
    if (s.m_TP >= minTP && s.m_shortestLength >= 2 && s.m_longestLength <= 5) return true;
    return s.m_PTX2 >= 18 && s.m_quickTricksX2 - s.m_suitQuickTricksX2[mL()] >= 4;
}

bool COpeningFamilyComputeSituation::mStrongTwoClubsOverWeakTwos() const
{
    CBiddingSituation const& s = m_situation;
    // Hands of notrump shape within the 2NT range are taken out first; otherwise one with 23 TP
    // would be accepted further down.
    if (s.m_shortestLength >= 2 && s.m_longestLength <= 5 && s.m_HCP >= mRanges().mLower2NTLimit() &&
        s.m_HCP <= mRanges().mUpper2NTLimit())
        return false;
    if (s.m_PTX2 >= 18 && s.m_TP >= 19) return true;
    if (s.m_TP >= 23) return true;
    const bool goodLongSuit = mP() >= 5 && s.m_suitPTX2[mL()] >= 7;
    // At 22 TP a hand needs a five-card major or a six-card suit, and a good long suit as well.
    // Without the good suit it falls to the last line, which asks for the same thing and so also
    // refuses.
    if (s.m_TP == 22) {
        if (s.m_longerMajorLength <= 4 && s.m_longestLength <= 5) return false;
        if (goodLongSuit) return true;
    }
    return s.m_TP >= 21 && s.m_longestLength >= 6 && mLIsMinor() && goodLongSuit;
}

// Ranks the suits by length without sorting. Equal minors put diamonds first, and a major moves up
// only when strictly longer. With four clubs, four diamonds, four hearts and a singleton spade the
// result is diamonds then clubs; hearts are not reported, but the two lengths still add up to the
// right total.
void COpeningFamilyComputeSituation::mTwoLongestSuits(eSuit& first, eSuit& second) const
{
    CFixedLenVecSuit4<int> const& length = m_situation.m_length;
    if (length[CLUBS] > length[DIAMONDS]) {
        first = CLUBS;
        second = DIAMONDS;
    } else {
        first = DIAMONDS;
        second = CLUBS;
    }
    for (eSuit suit : {HEARTS, SPADES}) {
        if (length[suit] > length[first]) {
            second = first;
            first = suit;
        } else if (length[suit] > length[second]) {
            second = suit;
        }
    }
}

// Works in three stages: firm decisions, then light openings, then the count of twenty. Riskiness
// -1 and -2 are always settled in the first stage, so the zero test below leaves the last stage to
// settings of 1 and above.
bool COpeningFamilyComputeSituation::mOpeningHand(bool fullSingletonPoints) const
{
    if (const std::optional<bool> rungs = mFirstOpeningRungs()) return *rungs;
    if (mLightOpeningRungs()) return true;
    const int o = m_facts.m_openingRiskiness;
    if (o == 0) return false;

    CBiddingSituation const& s = m_situation;
    eSuit first, second;
    if (mRuleOfTwentyCount(fullSingletonPoints, first, second) < 20) return false;
    if (o >= 2) return true;
    // Clubs come first only when strictly longer than diamonds, since a tie puts diamonds first.
    // At riskiness 1 that pairing is refused even with 20, and other hands need five cards in the
    // longer suit.
    if (first == CLUBS && second == DIAMONDS) return false;
    return s.m_length[first] >= 5;
}

// Returns true or false when the hand is settled and nullopt when mOpeningHand should go on. The
// order matters, because each riskiness cut-off closes the more daring rungs below it.
std::optional<bool> COpeningFamilyComputeSituation::mFirstOpeningRungs() const
{
    CBiddingSituation const& s = m_situation;
    const int o = m_facts.m_openingRiskiness;
    const int lower1NT = mRanges().mLower1NTLimit();
    const int hcp = s.m_HCP;
    const int tp = s.m_TP;

    // With a 1NT range that starts at 12 or lower, a hand below it with no five-card suit is
    // refused before the TP are looked at. With a lower limit of 12, an 11 HCP 4-4-4-1 is refused
    // even if it counts 14 TP.
    if (lower1NT <= 12 && hcp < lower1NT && s.m_longestLength <= 4) return false;
    if (hcp >= 13) return true;
    if (o == -2) return false;
    if (hcp == 12 && tp >= 14) return true;
    // Third seat may open 11 HCP with a five-card major at riskiness -1 or above, since -2 has
    // already been refused.
    if (mThirdSeat() && hcp >= 11 && s.m_longerMajorLength >= 5) return true;
    if (o == -1) return false;
    if (tp >= 14) return true;
    return std::nullopt;
}

// Call this only after mFirstOpeningRungs has returned nullopt: the equality tests on 13 TP and 12
// HCP depend on higher values having been accepted there.
bool COpeningFamilyComputeSituation::mLightOpeningRungs() const
{
    CBiddingSituation const& s = m_situation;
    const int hcp = s.m_HCP;
    const int tp = s.m_TP;
    const int qt = s.m_quickTricksX2;
    const int m = s.m_longerMajorLength;

    // Below the first rungs the TP are at most 13 and the HCP at most 12.
    if (qt >= 4 && (tp == 13 || hcp == 12)) return true;
    if (s.m_length[HEARTS] >= 5 && s.m_length[SPADES] >= 5 && hcp >= 10) return true;
    if (qt >= 4 && tp >= 12 && m >= 5) return true;
    if (mThirdSeat() && hcp >= 10 && (qt >= 4 || m >= 5)) return true;
    // Fourth seat adds spade length to HCP and wants 15, so ten HCP with five spades, or nine with
    // six, will open.
    return mFourthSeat() && s.m_length[SPADES] >= 5 && hcp + s.m_length[SPADES] >= 15;
}

// Adds adjusted HCP to the lengths of the two longest suits and hands those suits back through
// first and second. Take 12 HCP with a bare king and 5-4 in the longest suits: the full deduction
// gives 12 - 3 + 9 = 18, the mild one 12 - 1 + 9 = 20, so the flag can decide the opening.
int COpeningFamilyComputeSituation::mRuleOfTwentyCount(bool fullSingletonPoints, eSuit& first, eSuit& second) const
{
    CBiddingSituation const& s = m_situation;
    int adjusted = s.m_HCP;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int holding = s.m_holding[suit];
        // A singleton ace keeps its full value in both modes. In the mild mode a bare jack keeps
        // its point too, and a bare king or queen loses one.
        if (s.m_length[suit] == 1 && holding != ACE) {
            if (fullSingletonPoints)
                adjusted -= s.m_suitHCP[suit];
            else if (s.m_suitHCP[suit] > 0 && holding != JACK)
                --adjusted;
        }
        // The whole holding must equal QJ, so a suit with a further honour beside these two is not
        // marked down.
        if (holding == QJ) --adjusted;
    }
    mTwoLongestSuits(first, second);
    return adjusted + s.m_length[first] + s.m_length[second];
}

int COpeningFamilyComputeSituation::mTopHonours() const
{
    const int v = mV();
    return ((v & ACE) != 0) + ((v & KING) != 0) + ((v & QUEEN) != 0);
}

bool COpeningFamilyComputeSituation::mOtherSuitVoid() const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != mL() && m_situation.m_length[suit] == 0) return true;
    return false;
}

int COpeningFamilyComputeSituation::mOutsideAces() const
{
    int aces = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != mL() && (m_situation.m_holding[suit] & ACE)) ++aces;
    return aces;
}

// At least two cards in each suit and at most five in any leaves 4-3-3-3, 4-4-3-2, 5-3-3-2 and
// 5-4-2-2. The last has two doubletons, which is how the count tells it apart.
bool COpeningFamilyComputeSituation::mNotrumpShape(bool fiveFourTwoTwo) const
{
    CBiddingSituation const& s = m_situation;
    if (s.m_shortestLength < 2 || s.m_longestLength > 5) return false;
    return fiveFourTwoTwo || mSuitsOfLength(2) <= 1;
}

bool COpeningFamilyComputeSituation::mMajorsFitNotrump() const
{
    return m_situation.m_longerMajorLength <= 4 || mCard(ALLOW_FIVE_CARD_MAJOR_1NT) == IS_ON;
}

// Needs the gambling 3NT on the card, a minor of seven or more cards and no ace or king elsewhere.
bool COpeningFamilyComputeSituation::mGamblingMinor() const
{
    CBiddingSituation const& s = m_situation;
    if (!mRanges().mGambling3NT() || !mLIsMinor() || mN() < 7) return false;
    const int v = mV();
    // Holdings are compared as numbers here, not tested bit by bit. Eight cards lower the bar from
    // AKQ to ace, king and jack.
    if (!(v >= AKQ || (v >= (AK | JACK) && mN() >= 8))) return false;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != mL() && (s.m_holding[suit] & (ACE | KING))) return false;
    return true;
}

// Tests the three top honours as bits, unlike mGamblingMinor. Equal quick-trick totals mean the
// other suits add none. The jack matters only for exactly seven cards; eight or more pass without
// it.
bool COpeningFamilyComputeSituation::mSolidMinorOnly(bool sevenNeedsJack) const
{
    CBiddingSituation const& s = m_situation;
    if (!mLIsMinor() || mN() < 7 || (mV() & AKQ) != AKQ) return false;
    if (sevenNeedsJack && mN() == 7 && !(mV() & JACK)) return false;
    return s.m_quickTricksX2 == s.m_suitQuickTricksX2[mL()];
}

// Looks for a second suit of at least five cards to go with mL(). The early return drops hands
// whose main suit could not satisfy either pairing in the loop.
bool COpeningFamilyComputeSituation::mStrongTwoSuiter() const
{
    CBiddingSituation const& s = m_situation;
    const int n = mN();
    const int v = mV();
    if (!(v > AKQ || (n >= 6 && v > 4864))) return false;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int length = s.m_length[suit];
        if (suit == mL() || length < 5) continue;
        const int w = s.m_holding[suit];
        // Between two long suits the stronger and the weaker threshold may be met either way
        // round, so it does not matter which of them mL() picked.
        if (length >= 6 && ((v > 4864 && w > 5632) || (v > 5632 && w > 4864))) return true;
        if ((v > AKQ || (n >= 6 && v > 5632)) && (w > AKQ || (length >= 6 && w >= 5632))) return true;
    }
    return false;
}

// In fourth seat this is a constructive bid rather than a weak one: exactly six cards, 10 to 14
// HCP and two of the three top honours. Clubs are excluded, as mWeakTwosMeaning reads two clubs as
// the strong opening.
bool COpeningFamilyComputeSituation::mFourthSeatTwoBidHand() const
{
    CBiddingSituation const& s = m_situation;
    if (!mFourthSeat() || mN() != 6 || mL() == CLUBS) return false;
    if (s.m_HCP < 10 || s.m_HCP > 14 || s.m_TP < 12 || s.m_TP > 16) return false;
    return mTopHonours() >= 2 && mH() >= 3;
}

// Flannery uses two diamonds for its own hand, so a diamond suit cannot be opened this way on that
// card.
bool COpeningFamilyComputeSituation::mFourthSeatWeakTwoHand() const
{
    if (mL() == DIAMONDS && mCard(ARTIFICIAL_TWO_LEVEL_OPENINGS) == FLANNERY_CONVENTION) return false;
    return mFourthSeatTwoBidHand();
}

// Diamonds count only when neither Flannery nor mini-Roman has taken the two diamond bid; a
// six-card major counts on any card.
bool COpeningFamilyComputeSituation::mWeakTwoSuitAvailable() const
{
    const eBiddingConventionCardValue artificial = mCard(ARTIFICIAL_TWO_LEVEL_OPENINGS);
    if (m_situation.m_length[DIAMONDS] >= 6 && artificial != FLANNERY_CONVENTION && artificial != MINI_ROMAN)
        return true;
    return m_situation.m_longerMajorLength >= 6;
}

bool COpeningFamilyComputeSituation::mWeakTwoInLOnCard() const
{
    if (!mTwoLevel(WEAK_TWOS) && !mTwoLevel(BENJAMIN)) return false;
    return !(mL() == DIAMONDS && (mTwoLevel(BENJAMIN) || mArtificial(FLANNERY_CONVENTION) || mArtificial(MINI_ROMAN)));
}

// soundHCP is passed on to mWeakTwoSuit, which skips it at preempt riskiness 2. For that setting
// minHCP is the floor that still holds, together with nine HCP in fourth seat.
bool COpeningFamilyComputeSituation::mBenjaminWeakMajor(int minHCP, int soundHCP, bool otherMajorRefuses) const
{
    CBiddingSituation const& s = m_situation;
    if ((mL() != HEARTS && mL() != SPADES) || mN() != 6) return false;
    if (s.m_HCP > 10 || s.m_TP > 13 || s.m_HCP < minHCP || (mFourthSeat() && s.m_HCP < 9)) return false;
    if (otherMajorRefuses && mOtherMajorWithAtLeast(4)) return false;
    return mWeakTwoSuit(soundHCP, false);
}

// PASS stands for no weak two. The upper HCP limit and the exact suit length are not checked in
// this method.
int COpeningFamilyComputeSituation::mWeakTwoBid(bool fiveForSound) const
{
    const int hcp = m_situation.m_HCP;
    if (hcp < 3 || (mFourthSeat() && hcp < 9)) return PASS;
    return mWeakTwoSuit(4, fiveForSound) ? BID(2, mL()) : PASS;
}

bool COpeningFamilyComputeSituation::mWeakTwoSuit(int minHCP, bool fiveForSound) const
{
    if (mOtherSuitWithAtLeast(5) || mP() < 1) return false;
    const int r = m_facts.m_preemptRiskiness;
    // The boldest setting returns before the minimum, so minHCP has no effect on it.
    if (r == 2) return true;
    if (m_situation.m_HCP < minHCP) return false;
    return mWeakTwoTable(r, fiveForSound);
}

// One block for each riskiness, from bold to sound, and inside a block the demands grow from
// favourable through equal to unfavourable vulnerability. Each block returns on all its paths, so
// code after it sees only lower settings.
bool COpeningFamilyComputeSituation::mWeakTwoTable(int r, bool fiveForSound) const
{
    CBiddingSituation const& s = m_situation;
    const eOpeningVulnerability vul = m_facts.m_vulnerability;
    const int h = mH();
    const int p = mP();
    if (r >= 2) return true;
    if (r == 1) {
        if (h >= 3) return true;
        if (h != 2 && p < 3) return false;
        if (vul == VULNERABILITY_FAVOURABLE) return true;
        if (vul == VULNERABILITY_EQUAL) return h >= 2;
        return h >= 2 && p >= 2;
    }
    if (mX() >= 7) return false;
    if (r == 0) {
        if (h >= 3) return true;
        if (h <= 1) return false;
        if (p == 1) return false;
        if (vul == VULNERABILITY_FAVOURABLE) return true;
        if (vul == VULNERABILITY_EQUAL) return p >= 3;
        return p >= 5;
    }
    // From here riskiness is negative. These settings also refuse an outside void and a four-card
    // other major, matching the default case of mWeakTwoMeaning.
    if (mOtherSuitVoid() || mOtherMajorWithAtLeast(4)) return false;
    if (fiveForSound && s.m_HCP <= 4) return false;
    if (r == -1) {
        if (h >= 3) return vul != VULNERABILITY_UNFAVOURABLE || p >= 4;
        if (h == 2) {
            if (p < 3) return false;
            if (vul == VULNERABILITY_FAVOURABLE) return true;
            if (vul == VULNERABILITY_EQUAL) return p >= 5;
            return false;
        }
        return false;
    }
    // Riskiness -2 and below. With h at 2 and p at 6 the hand passes at favourable and equal
    // vulnerability and fails at unfavourable, where h must be 3.
    if (!(h >= 3 || (h == 2 && p >= 6))) return false;
    if (vul == VULNERABILITY_FAVOURABLE) return true;
    if (vul == VULNERABILITY_EQUAL) return (h >= 3 && p >= 4) || p >= 6;
    return h >= 3 && p >= 6;
}

// Starts from whole playing tricks, dropping a half: 15 doubled counts as 7. That gives raw 4 at
// unfavourable vulnerability and 5 otherwise. raw goes back unclamped because mPreemptBid rejects
// values below 2, which the clamp to 3 would hide.
int COpeningFamilyComputeSituation::mPreemptLevel(int& raw) const
{
    CBiddingSituation const& s = m_situation;
    const int tricks = s.m_PTX2 / 2;
    raw = m_facts.m_vulnerability == VULNERABILITY_UNFAVOURABLE ? tricks - 3 : tricks - 2;
    int level = std::clamp(raw, 3, 5);
    if (level == 5 && IsMajor(mL())) level = 4;
    // A minor is never opened at the four level. It drops to three, or goes up to five with a
    // strong suit of nine cards, or of eight when we are not vulnerable.
    if (level == 4 && mLIsMinor()) {
        if (mN() >= 8 && s.m_suitPTX2[mL()] >= 13)
            level = mN() >= 9 ? 5 : (s.m_weVulnerable ? 3 : 5);
        else
            level = 3;
    }
    return level;
}

// Works out the candidate bid first, then looks for reasons to return PASS. Riskiness sets how
// many refusals apply, since bold settings return early and sounder ones pass through more
// filters. Moving a filter up would tighten the bolder settings too.
int COpeningFamilyComputeSituation::mPreemptBid(int maxHCP, ePreemptOutsideRule outside) const
{
    CBiddingSituation const& s = m_situation;
    int raw = 0;
    const int bid = BID(mPreemptLevel(raw), mL());
    const eOpeningVulnerability vul = m_facts.m_vulnerability;
    const int r = m_facts.m_preemptRiskiness;
    const int h = mH();
    const int p = mP();
    const int x = mX();
    const int v = mV();
    const bool nineWithIntermediates = (v & NINE) && (v & (JACK | TEN));
    // A borderline suit is bid with h of 3, with p of 5, or with p of 3 when the nine is backed by
    // the jack or ten.
    auto intermediates = [&] { return (nineWithIntermediates && p >= 3) || h >= 3 || p >= 5 ? bid : PASS; };

    if (s.m_HCP < 3 || s.m_HCP > maxHCP) return PASS;
    if (mOtherSuitWithAtLeast(5)) return PASS;
    const int outsideAces = mOutsideAces();
    if (x >= 7 || p == 0) return PASS;

    if (r >= 2) {
        if (vul == VULNERABILITY_FAVOURABLE) return bid;
        if (h <= 1 && p <= 2) return PASS;
        if (vul == VULNERABILITY_EQUAL) return bid;
        return h >= 2 && p >= 3 ? bid : PASS;
    }
    if (h <= 1 && p <= 2) return PASS;
    if (mOtherMajorWithAtLeast(4)) return PASS;
    if (r == 1) {
        if (vul == VULNERABILITY_FAVOURABLE) return bid;
        if (h <= 1 || p <= 2) return PASS;
        if (vul == VULNERABILITY_EQUAL) return bid;
        return h == 2 && p == 4 ? bid : intermediates();
    }
    if (h <= 1 || p <= 2) return PASS;
    // The conditional binds more loosely than the logical operators, so each branch is a complete
    // refusal. One rule refuses x of 6 only beside an outside ace; the other refuses 6 outright
    // and 5 when there is no outside ace.
    if (outside == PREEMPT_OUTSIDE_SIX_WITH_ACE ? x == 6 && outsideAces > 0 : x == 6 || (x == 5 && outsideAces == 0))
        return PASS;
    // Only riskiness 0 and below get here, so a hand with exactly three HCP can preempt at the
    // bolder settings alone.
    if (s.m_HCP <= 3 || raw < 2) return PASS;
    if (r == 0) {
        if (vul == VULNERABILITY_FAVOURABLE) return bid;
        if (vul == VULNERABILITY_EQUAL) return h == 2 && p >= 4 ? bid : intermediates();
        if (h <= 2) return PASS;
        return p >= 5 ? bid : PASS;
    }
    // Negative riskiness from here on, with stricter suit and HCP demands before vulnerability is
    // considered.
    if (!(h >= 3 || p >= 5 || (h == 2 && p == 4) || (nineWithIntermediates && p >= 3))) return PASS;
    if (x >= 4 || s.m_HCP <= 4) return PASS;
    if (r == -1) {
        if (vul == VULNERABILITY_FAVOURABLE) return bid;
        if (h <= 2 || p <= 4) return PASS;
        if (vul == VULNERABILITY_EQUAL) return bid;
        return p >= 6 ? bid : PASS;
    }
    if (h <= 2 || p <= 4) return PASS;
    if (vul == VULNERABILITY_FAVOURABLE) return bid;
    return p >= 6 ? bid : PASS;
}

// Bids what the hand expects to take, with no overbid for obstruction: nine tricks open at three,
// and 21 doubled counts as ten and opens at four. The cap of seven keeps the level legal.
int COpeningFamilyComputeSituation::mFourthSeatPreempt() const
{
    const int tricks = m_situation.m_PTX2 / 2;
    if (tricks < 9) return PASS;
    return BID(std::min(tricks - 6, 7), mL());
}

// A yes or no answer built like mPreemptBid, but without HCP limits, level or the
// nine-with-intermediates exception. The two can differ: at riskiness 0 and equal vulnerability, h
// of 2 with p of 4 is enough there and is refused here.
bool COpeningFamilyComputeSituation::mPlainPreemptHand() const
{
    const eOpeningVulnerability vul = m_facts.m_vulnerability;
    const int r = m_facts.m_preemptRiskiness;
    const int h = mH();
    const int p = mP();
    const int x = mX();
    if (mOtherSuitWithAtLeast(5)) return false;
    if (x > 6 || p < 1) return false;
    if (r >= 2) {
        if (vul == VULNERABILITY_FAVOURABLE) return true;
        if (h <= 1 && p <= 2) return false;
        if (vul == VULNERABILITY_EQUAL) return true;
        return h >= 2 && p >= 3;
    }
    if (h <= 1 && p <= 2) return false;
    if (mOtherMajorWithAtLeast(4)) return false;
    if (r == 1) {
        if (vul == VULNERABILITY_FAVOURABLE) return true;
        if (h < 2 || p < 3) return false;
        if (vul == VULNERABILITY_EQUAL) return true;
        return h >= 3 || p >= 5;
    }
    if (h < 2 || p < 3) return false;
    if (x == 6 && mOutsideAces() > 0) return false;
    if (r == 0) {
        if (vul == VULNERABILITY_FAVOURABLE) return true;
        if (h < 3 && p < 5) return false;
        if (vul == VULNERABILITY_EQUAL) return true;
        return h >= 3 && p >= 5;
    }
    if ((h < 3 && p < 5) || x > 3) return false;
    if (r == -1) {
        if (vul == VULNERABILITY_FAVOURABLE) return true;
        if (h < 3 || p < 5) return false;
        if (vul == VULNERABILITY_EQUAL) return true;
        return p >= 6;
    }
    if (h < 3 || p < 5) return false;
    if (vul == VULNERABILITY_FAVOURABLE) return true;
    return p >= 6;
}

// ---- The shared explanations ----------------------------------------------------

COpeningFamilyInterpSituation::COpeningFamilyInterpSituation(CInterpSituation const& situation)
    : m_situation(situation),
      m_ourCard(situation.m_ourCard),
      m_card(situation.m_ourProfile.m_conventionCard),
      m_facts(situation)
{
}

void COpeningFamilyInterpSituation::mHonours(CMeaning& meaning, int suit, int honours, int points)
{
    mAtLeast(meaning.m_suitHonors[suit], honours);
    mAtLeast(meaning.m_suitHCP[suit], points);
}

void COpeningFamilyInterpSituation::mNoOtherFourCardMajor(CMeaning& meaning, int suit)
{
    for (int major : {HEARTS, SPADES})
        if (major != suit) mAtMost(meaning.m_length[major], 3);
}

// Wraps a single meaning with no alternatives; calls with several meanings add each with |=
// instead.
CCallInfo COpeningFamilyInterpSituation::mOnly(CMeaning const& meaning)
{
    CCallInfo info;
    info |= meaning;
    return info;
}

CMeaning COpeningFamilyInterpSituation::mPassMeaning()
{
    CMeaning b;
    mAtMost(b.m_TP, 12);
    mAtMost(b.m_HCP, 11);
    return b;
}

CCallInfo COpeningFamilyInterpSituation::mFiveNotrumpMeaning()
{
    CMeaning b;
    b.m_strainShown[NOTRUMP] = true;
    return mOnly(b);
}

// Each suit is promised at least two cards, with separate upper limits for minors and majors.
CMeaning COpeningFamilyInterpSituation::mNotrumpMeaning(int lo, int hi, int minorMost, int majorMost,
                                                        bool balanced) const
{
    CMeaning b;
    b.m_strainShown[NOTRUMP] = true;
    mBetween(b.m_HCP, lo, hi);
    mBetween(b.m_length[CLUBS], 2, minorMost);
    mBetween(b.m_length[DIAMONDS], 2, minorMost);
    mBetween(b.m_length[HEARTS], 2, majorMost);
    mBetween(b.m_length[SPADES], 2, majorMost);
    // With 5-4-2-2 allowed on the card, the hand cannot be promised as balanced, so that knowledge
    // is left unset.
    if (balanced && !mIsOn(ALLOW_FIVE_FOUR_TWO_TWO_NT)) b.m_balanced = KNOWLEDGE_YES;
    return b;
}

CCallInfo COpeningFamilyInterpSituation::mOneNotrumpMeaning(int minorMost, bool tpInRange) const
{
    const int lo = m_card.mLower1NTLimit();
    const int hi = m_card.mUpper1NTLimit();
    CMeaning b = mNotrumpMeaning(lo, hi, minorMost, mNotrumpMajorMost(), true);
    // The TP ceiling is one above the HCP ceiling: a 15 to 17 notrump shows 15 to 18 TP.
    if (tpInRange) mBetween(b.m_TP, lo, hi + 1);
    CCallInfo info = mOnly(b);
    info.m_announcement = 1;
    return info;
}

CCallInfo COpeningFamilyInterpSituation::mFlanneryMeaning(bool spadesShown) const
{
    CMeaning b;
    mBetween(b.m_length[HEARTS], 5, 5);
    mBetween(b.m_length[SPADES], 4, 4);
    mBetween(b.m_HCP, 11, 15);
    mBetween(b.m_TP, 13, 18);
    b.m_strainShown[HEARTS] = true;
    // spadesShown affects only whether spades count as a shown strain; the four-card length is
    // promised either way.
    b.m_strainShown[SPADES] = spadesShown;
    CCallInfo info = mOnly(b);
    info.m_type = TYPE_FLANNERY;
    info.m_convention = 41;
    info.m_alert = true;
    return info;
}

CCallInfo COpeningFamilyInterpSituation::mMiniRomanMeaning() const
{
    CCallInfo info;
    // One alternative for each possible short suit. Four or five cards in the other three cover
    // both 4-4-4-1 and 5-4-4-0, and a single meaning could not say which suit is short.
    for (int shortSuit = CLUBS; shortSuit <= SPADES; ++shortSuit) {
        CMeaning three;
        mBetween(three.m_HCP, 11, 15);
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            three.m_length[suit] = suit == shortSuit ? sRange{0, 1} : sRange{4, 5};
        info |= three;
    }
    info.m_type = TYPE_MINI_ROMAN;
    info.m_convention = 204;
    info.m_alert = true;
    return info;
}

// nullopt means the call is not two diamonds or the card gives it neither convention, so the
// caller must supply another meaning.
std::optional<CCallInfo> COpeningFamilyInterpSituation::mFlanneryOrMiniRomanMeaning(int call,
                                                                                  bool spadesShown) const
{
    if (call != TWO_DIAMONDS) return std::nullopt;
    const eBiddingConventionCardValue artificial = m_ourCard[ARTIFICIAL_TWO_LEVEL_OPENINGS];
    if (artificial == FLANNERY_CONVENTION) return mFlanneryMeaning(spadesShown);
    if (artificial == MINI_ROMAN) return mMiniRomanMeaning();
    return std::nullopt;
}

CCallInfo COpeningFamilyInterpSituation::mStrongTwoClubsMeaning() const
{
    // Nine playing tricks open 2C from nineteen TP; otherwise twenty-three TP,
    // twenty-two with a five-card major or twenty-one with a six-card minor
    // (or the high cards beyond 2NT).
    CMeaning tricks, points, both, plenty;
    mAtLeast(tricks.m_PTX2, 18);
    mAtLeast(tricks.m_TP, 19);
    // One point beyond the 2NT range: with an upper limit of 21 this alternative starts at 22 HCP.
    mAtLeast(points.m_HCP, m_card.mUpper2NTLimit() + 1);
    mAtLeast(both.m_TP, 22);
    mAtLeast(both.m_HCP, 20);
    mAtLeast(plenty.m_TP, 23);
    CCallInfo info;
    info |= tricks;
    info |= points;
    info |= both;
    info |= plenty;
    // Adds one alternative per suit to the four above, so any of eight descriptions can fit the
    // bid.
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        CMeaning longSuit;
        const bool minor = suit == CLUBS || suit == DIAMONDS;
        mAtLeast(longSuit.m_TP, minor ? 21 : 22);
        mAtLeast(longSuit.m_length[suit], minor ? 6 : 5);
        info |= longSuit;
    }
    info.m_gameForcing = true;
    info.m_convention = 2;
    return info;
}

// Two clubs is the limited bid, 20 to 23 TP and forcing but not to game. Any other call passed in
// gets the game-forcing meaning with nine playing tricks.
CCallInfo COpeningFamilyInterpSituation::mBenjaminStrongMeaning(int call, bool suitShown) const
{
    CMeaning b;
    if (suitShown) b.m_strainShown[call % 16] = true;
    CCallInfo info;
    if (call == TWO_CLUBS) {
        mBetween(b.m_TP, 20, 23);
        info.m_forcing = true;
    } else {
        mAtLeast(b.m_PTX2, 18);
        mAtLeast(b.m_TP, 23);
        info.m_gameForcing = true;
    }
    info |= b;
    info.m_alert = true;
    info.m_convention = 2;
    return info;
}

// Copies the common bounds in b into each alternative and then adds length. The call has to name a
// suit, because its strain indexes m_length.
CCallInfo COpeningFamilyInterpSituation::mFiveCardMajorOneBid(int call, CMeaning const& b)
{
    const int x = call % 16;
    CCallInfo info;
    CMeaning longer = b, shorter = b;
    if (x == CLUBS || x == DIAMONDS) {
        // The longer form from five clubs or four diamonds; the shorter one
        // three or four clubs, or three diamonds, with at most three cards
        // in the other minor.
        const bool clubs = x == CLUBS;
        mAtLeast(longer.m_length[x], clubs ? 5 : 4);
        mBetween(shorter.m_length[x], 3, clubs ? 4 : 3);
        // Four cards in both minors therefore do not fit one club: the short club form allows at
        // most three diamonds, while one diamond shows four.
        mAtMost(shorter.m_length[clubs ? DIAMONDS : CLUBS], 3);
        info |= longer;
        info |= shorter;
    } else {
        mAtLeast(longer.m_length[x], 5);
        info |= longer;
    }
    return info;
}

CMeaning COpeningFamilyInterpSituation::mFourthSeatTwoBidMeaning(int suit) const
{
    CMeaning b;
    b.m_strainShown[suit] = true;
    mBetween(b.m_length[suit], 6, 6);
    mBetween(b.m_HCP, 10, 14);
    mAtLeast(b.m_TP, 12);
    mHonours(b, suit, 3, 5);
    return b;
}

// Same as the ordinary fourth-seat bid, but with no other suit longer than three cards.
CMeaning COpeningFamilyInterpSituation::mFourthSeatBenjaminMeaning(int suit) const
{
    CMeaning b = mFourthSeatTwoBidMeaning(suit);
    for (int other = CLUBS; other <= SPADES; ++other)
        if (other != suit) mAtMost(b.m_length[other], 3);
    return b;
}

// Starts with bounds common to all settings, then raises the floors for HCP and suit quality as
// riskiness falls, in step with mWeakTwoSuit and mWeakTwoTable.
CMeaning COpeningFamilyInterpSituation::mWeakTwoMeaning(int x, sRange length) const
{
    CMeaning b;
    b.m_strainShown[x] = true;
    b.m_length[x] = length;
    mBetween(b.m_HCP, 3, 10);
    mAtMost(b.m_TP, 12);
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != x) mAtMost(b.m_length[suit], 4);
    mHonours(b, x, 1, 1);
    const eOpeningVulnerability vul = m_facts.m_vulnerability;
    switch (m_facts.m_preemptRiskiness) {
    case 2: break;
    case 1:
        mAtLeast(b.m_HCP, 4);
        if (vul == VULNERABILITY_EQUAL) mHonours(b, x, 2, 1);
        if (vul == VULNERABILITY_UNFAVOURABLE) mHonours(b, x, 2, 2);
        break;
    case 0:
        mAtLeast(b.m_HCP, 4);
        mHonours(b, x, 2, vul == VULNERABILITY_FAVOURABLE ? 2 : 3);
        break;
    // The sound settings, -1 and -2, also promise no outside void and no second four-card major.
    default: {
        mAtLeast(b.m_HCP, 5);
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != x) mAtLeast(b.m_length[suit], 1);
        mNoOtherFourCardMajor(b, x);
        if (m_facts.m_preemptRiskiness == -1) {
            if (vul == VULNERABILITY_UNFAVOURABLE)
                mHonours(b, x, 3, 4);
            else
                mHonours(b, x, 2, 3);
        } else if (vul == VULNERABILITY_FAVOURABLE) {
            mHonours(b, x, 2, 2);
        } else if (vul == VULNERABILITY_EQUAL) {
            mHonours(b, x, 2, 4);
        } else {
            mHonours(b, x, 3, 6);
        }
        break;
    }
    }
    return b;
}

CCallInfo COpeningFamilyInterpSituation::mWeakTwosMeaning(int call, sRange length) const
{
    // Checked before the seat, so two clubs stays strong in fourth seat too. The length argument
    // is used outside fourth seat only, as the fourth-seat meaning fixes six cards.
    if (call == TWO_CLUBS) return mStrongTwoClubsMeaning();
    const int x = call % 16;
    CCallInfo info = mOnly(mFourthSeat() ? mFourthSeatTwoBidMeaning(x) : mWeakTwoMeaning(x, length));
    info.m_convention = 42;
    return info;
}

CCallInfo COpeningFamilyInterpSituation::mGamblingMeaning(int hcpMin, int hcpMax, int suitHCP) const
{
    CCallInfo info;
    // The bid does not say which minor is held, so each gets its own alternative with at least
    // seven playing tricks.
    for (int minor : {CLUBS, DIAMONDS}) {
        CMeaning b;
        b.m_strainShown[minor] = true;
        mAtLeast(b.m_length[minor], 7);
        mAtLeast(b.m_suitHCP[minor], suitHCP);
        mBetween(b.m_HCP, hcpMin, hcpMax);
        mAtLeast(b.m_PTX2, 14);
        // Matches mGamblingMinor, which refuses any ace or king outside the long suit.
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != minor) b.m_ace[suit] = b.m_king[suit] = KNOWLEDGE_NO;
        info |= b;
    }
    info.m_type = TYPE_GAMBLING_3NT;
    info.m_convention = 1;
    info.m_alert = true;
    return info;
}

CCallInfo COpeningFamilyInterpSituation::mNamyatsMeaning(int call) const
{
    const int x = call % 16;
    CMeaning b;
    if (call == FOUR_CLUBS || call == FOUR_DIAMONDS) {
        // Undoes the mapping in mNamyatsBid: the strain shown is the major held, not the minor
        // that was bid.
        const int major = call == FOUR_CLUBS ? HEARTS : SPADES;
        b.m_strainShown[major] = true;
        mAtLeast(b.m_length[major], 7);
        mAtLeast(b.m_suitHCP[major], 7);
        mAtLeast(b.m_HCP, 11);
        mAtLeast(b.m_PTX2, 16);
        if (call == FOUR_DIAMONDS) mAtLeast(b.m_TP, 15);
        CCallInfo info = mOnly(b);
        info.m_type = TYPE_NAMYATS;
        info.m_convention = 227;
        info.m_alert = true;
        return info;
    }
    // A direct four bid shows six and a half to eight playing tricks, because stronger hands with
    // an outside ace or king go through the minors.
    b.m_strainShown[x] = true;
    mAtLeast(b.m_length[x], 7);
    mBetween(b.m_PTX2, 13, 16);
    mHonours(b, x, 2, 4);
    mAtLeast(b.m_TP, 10);
    mAtLeast(b.m_HCP, 6);
    return mOnly(b);
}

CCallInfo COpeningFamilyInterpSituation::mAceAskMeaning(bool labelled) const
{
    CMeaning b;
    mAtLeast(b.m_PTX2, 22);
    CCallInfo info = mOnly(b);
    info.m_type = TYPE_ACE_ASK;
    if (labelled) info.m_convention = 27;
    info.m_gameForcing = true;
    return info;
}

// The doubled requirement is twice the tricks contracted for: level six gives 2 * 6 + 12 = 24, or
// twelve tricks. With fourthSeatRow set, fourth seat uses a flat eleven tricks. Notrump gets no
// length bound, as it is not a suit.
CMeaning COpeningFamilyInterpSituation::mHighLevelMeaning(int call, bool fourthSeatRow) const
{
    const int level = call / 16;
    const int x = call % 16;
    CMeaning b;
    b.m_strainShown[x] = true;
    if (x != NOTRUMP) mAtLeast(b.m_length[x], 5);
    mAtLeast(b.m_PTX2, fourthSeatRow && mFourthSeat() ? 22 : 2 * level + 12);
    return b;
}

// Expects calls from four clubs upwards. The two notrump calls are answered first, so the strain
// is a suit whenever levels four and five use it to index m_length.
CCallInfo COpeningFamilyInterpSituation::mFourLevelAndAbove(int call) const
{
    const int level = call / 16;
    const int x = call % 16;
    const bool we = m_situation.m_weVulnerable;
    const bool they = m_situation.m_theyVulnerable;
    if (call == FOUR_NOTRUMPS) return mAceAskMeaning(true);
    if (call == BID(5, NOTRUMP)) return mFiveNotrumpMeaning();
    CMeaning b;
    b.m_strainShown[x] = true;
    if (level == 4) {
        // With Namyats on, the whole four level goes to mNamyatsMeaning, in fourth seat as well.
        if (mIsOn(NAMYATS_BIDS)) return mNamyatsMeaning(call);
        mAtLeast(b.m_length[x], 7);
        mAtMost(b.m_HCP, 11);
        if (mFourthSeat()) {
            // Ten playing tricks, the count at which mFourthSeatPreempt reaches the four level.
            mAtLeast(b.m_PTX2, 20);
            mAtLeast(b.m_TP, 16);
        } else {
            // The preempt's level comes from its playing tricks alone: seven
            // TP hold every hand of three HCP or more with the seven cards.
            mAtLeast(b.m_TP, 7);
            // In tricks: eight when only we are vulnerable, seven at equal vulnerability and six
            // when only they are.
            if (we)
                mAtLeast(b.m_PTX2, they ? 14 : 16);
            else
                mAtLeast(b.m_PTX2, they ? 12 : 14);
        }
        return mOnly(b);
    }
    if (level == 5) {
        const bool minor = x == CLUBS || x == DIAMONDS;
        mAtLeast(b.m_length[x], 7);
        // A major needs eleven playing tricks here, since mPreemptLevel stops major preempts at
        // four. A minor needs nine when we are vulnerable and eight when we are not.
        mAtLeast(b.m_PTX2, minor ? (we ? 18 : 16) : 22);
        // Outside fourth seat the level is the preempt's, from its playing
        // tricks: seven TP, as at the four level.
        mAtLeast(b.m_TP, mFourthSeat() ? 19 : 7);
        return mOnly(b);
    }
    return mOnly(mHighLevelMeaning(call, true));
}
