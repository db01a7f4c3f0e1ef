#include "engine/bidding/opening/opening_family.h"

#include <algorithm>

#include "engine/model/card.h"

namespace {

eOpeningVulnerability VulnerabilityOf(CInterpSituation const& s)
{
    if (s.m_weVulnerable == s.m_theyVulnerable) return VULNERABILITY_EQUAL;
    return s.m_weVulnerable ? VULNERABILITY_UNFAVOURABLE : VULNERABILITY_FAVOURABLE;
}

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

bool COpeningFamilyComputeSituation::mFlanneryHand() const
{
    CBiddingSituation const& s = m_situation;
    return mCard(ARTIFICIAL_TWO_LEVEL_OPENINGS) == FLANNERY_CONVENTION && s.m_length[HEARTS] == 5 &&
           s.m_length[SPADES] == 4 && s.m_HCP >= 11 && s.m_HCP <= 15;
}

bool COpeningFamilyComputeSituation::mMiniRomanHand() const
{
    CBiddingSituation const& s = m_situation;
    if (mCard(ARTIFICIAL_TWO_LEVEL_OPENINGS) != MINI_ROMAN) return false;
    if (s.m_shortestLength > 1 || s.m_longestLength > 5 || s.m_HCP < 11 || s.m_HCP > 15) return false;
    if (s.m_HCP == 11 && s.m_shortestLength == 1 && s.m_suitHCP[s.m_shortestSuit] > 2) return false;
    if (s.m_longestLength == 4 && s.m_shortestLength == 1) return true;
    return s.m_longestLength == 5 && s.m_shortestLength == 0 && mSuitsOfLength(4) == 2;
}

bool COpeningFamilyComputeSituation::mNamyatsHand() const
{
    CBiddingSituation const& s = m_situation;
    if (mCard(NAMYATS_BIDS) != IS_ON || (s.m_length[SPADES] < 7 && s.m_length[HEARTS] < 7)) return false;
    const int pt = s.m_PTX2;
    const eOpeningVulnerability vul = m_facts.m_vulnerability;
    if (pt >= 20 || (pt == 19 && s.m_HCP >= 17) || (pt >= 18 && s.m_HCP >= 17 && vul == VULNERABILITY_FAVOURABLE))
        return false;
    if (s.m_longestLength >= 8) return true;
    if (s.m_shortestLength == 2 || mP() <= 6) return false;
    if (vul == VULNERABILITY_UNFAVOURABLE) return pt >= 18;
    if (s.m_shortestLength == 0 || vul == VULNERABILITY_FAVOURABLE) return true;
    if (mOtherSuitWithAtLeast(4)) return true;
    if (pt >= 16) return true;
    return !s.m_weVulnerable && !s.m_theyVulnerable && pt >= 14;
}

int COpeningFamilyComputeSituation::mNamyatsBid() const
{
    CBiddingSituation const& s = m_situation;
    const eSuit major = mL();
    bool outsideControl = false;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != major && (s.m_holding[suit] & (ACE | KING))) outsideControl = true;
    if (!outsideControl) return BID(4, major);
    const int needed = m_facts.m_vulnerability == VULNERABILITY_UNFAVOURABLE ? 18
                       : m_facts.m_vulnerability == VULNERABILITY_EQUAL  ? 16
                                                                          : 15;
    if (s.m_PTX2 < needed) return BID(4, major);
    return major == HEARTS ? FOUR_CLUBS : FOUR_DIAMONDS;
}

bool COpeningFamilyComputeSituation::mBenjaminGameForceHand() const
{
    CBiddingSituation const& s = m_situation;
    if (s.m_TP >= 23 && s.m_shortestLength >= 2 && s.m_longestLength <= 5) return true;
    return s.m_PTX2 >= 18 && s.m_quickTricksX2 - s.m_suitQuickTricksX2[mL()] >= 4;
}

bool COpeningFamilyComputeSituation::mStrongTwoClubsOverWeakTwos() const
{
    CBiddingSituation const& s = m_situation;
    CBiddingConventionCard const& card = s.m_ourProfile.m_conventionCard;
    if (s.m_shortestLength >= 2 && s.m_longestLength <= 5 && s.m_HCP >= card.mLower2NTLimit() &&
        s.m_HCP <= card.mUpper2NTLimit())
        return false;
    if (s.m_PTX2 >= 18 && s.m_TP >= 19) return true;
    if (s.m_TP >= 23) return true;
    const bool goodLongSuit = mP() >= 5 && s.m_suitPTX2[mL()] >= 7;
    if (s.m_TP == 22) {
        if (s.m_longerMajorLength <= 4 && s.m_longestLength <= 5) return false;
        if (goodLongSuit) return true;
    }
    return s.m_TP >= 21 && s.m_longestLength >= 6 && mLIsMinor() && goodLongSuit;
}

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

bool COpeningFamilyComputeSituation::mOpeningHand() const
{
    CBiddingSituation const& s = m_situation;
    const int o = m_facts.m_openingRiskiness;
    const int lower1NT = s.m_ourProfile.m_conventionCard.mLower1NTLimit();
    const int hcp = s.m_HCP;
    const int tp = s.m_TP;
    const int qt = s.m_quickTricksX2;
    const int m = s.m_longerMajorLength;

    if (lower1NT <= 12 && hcp < lower1NT && s.m_longestLength <= 4) return false;
    if (hcp >= 13) return true;
    if (o == -2) return false;
    if (hcp == 12 && tp >= 14) return true;
    if (mThirdSeat() && hcp >= 11 && m >= 5) return true;
    if (o == -1) return false;
    if (tp >= 14) return true;
    if (qt >= 4 && (tp == 13 || hcp == 12)) return true;
    if (s.m_length[HEARTS] >= 5 && s.m_length[SPADES] >= 5 && hcp >= 10) return true;
    if (qt >= 4 && tp >= 12 && m >= 5) return true;
    if (mThirdSeat() && hcp >= 10 && (qt >= 4 || m >= 5)) return true;
    if (mFourthSeat() && s.m_length[SPADES] >= 5 && hcp + s.m_length[SPADES] >= 15) return true;
    if (o == 0) return false;

    // The rule of twenty.
    int adjusted = hcp;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int holding = s.m_holding[suit];
        if (s.m_length[suit] == 1 && s.m_suitHCP[suit] > 0 && holding != ACE && holding != JACK) --adjusted;
        if (holding == QJ) --adjusted;
    }
    eSuit first, second;
    mTwoLongestSuits(first, second);
    if (s.m_length[first] + s.m_length[second] + adjusted < 20) return false;
    if (o >= 2) return true;
    if (first == CLUBS && second == DIAMONDS) return false;
    return s.m_length[first] >= 5;
}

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
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != mL() && s.m_length[suit] == 0) return false;
    if (mOtherMajorWithAtLeast(4)) return false;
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
    if (!(h >= 3 || (h == 2 && p >= 6))) return false;
    if (vul == VULNERABILITY_FAVOURABLE) return true;
    if (vul == VULNERABILITY_EQUAL) return (h >= 3 && p >= 4) || p >= 6;
    return h >= 3 && p >= 6;
}

int COpeningFamilyComputeSituation::mPreemptLevel(int& raw) const
{
    CBiddingSituation const& s = m_situation;
    const int tricks = s.m_PTX2 / 2;
    raw = m_facts.m_vulnerability == VULNERABILITY_UNFAVOURABLE ? tricks - 3 : tricks - 2;
    int level = std::clamp(raw, 3, 5);
    if (level == 5 && IsMajor(mL())) level = 4;
    if (level == 4 && mLIsMinor()) {
        if (mN() >= 8 && s.m_suitPTX2[mL()] >= 13)
            level = mN() >= 9 ? 5 : (s.m_weVulnerable ? 3 : 5);
        else
            level = 3;
    }
    return level;
}
