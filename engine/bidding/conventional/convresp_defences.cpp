// Convresp: the continuations of the Landy and DONT defences to 1NT: the
// advancer's answer, the defender's rebid and the advancer's rebid.
#include "engine/bidding/conventional/convresp.h"

using S = CConvrespComputeSituation;

// Hearts when longer, spades when longer; equal lengths go to the suit with
// more points, hearts on equal points.
int S::mMajorPreference() const
{
    CBiddingSituation const& s = mS();
    if (mLength(HEARTS) != mLength(SPADES)) return mLength(HEARTS) > mLength(SPADES) ? HEARTS : SPADES;
    return s.m_suitHCP[HEARTS] >= s.m_suitHCP[SPADES] ? HEARTS : SPADES;
}

// ---------------------------------------------------------------------------
// Landy

int S::mLandyResponseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "LandyResponse";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int tp = mJointTP();
    const int major = s.m_longerMajorLength;
    if (tp >= 22 && major >= 3) {
        if (mLength(HEARTS) == mLength(SPADES) || major == 3) return THREE_CLUBS;
        return Bid(tp >= 26 ? 4 : 3, s.m_longerMajor);
    }
    if (tp >= 22 && major <= 2 && mLength(DIAMONDS) >= 5) return THREE_DIAMONDS;
    if (mJointHCP() >= 23) return THREE_NOTRUMPS;
    if (major >= 3) return Bid(2, mMajorPreference());
    if (mLength(DIAMONDS) >= 6) return TWO_DIAMONDS;
    if (mLength(CLUBS) >= 6) return PASS;
    return Bid(2, mMajorPreference());
}

int S::mLandyRebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "LandyRebid";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int tp = mJointTP();
    if (tp >= 26 && s.m_longerMajorLength >= 6) return Bid(4, mMajorPreference());
    if (tp >= 26 && mLength(HEARTS) >= 5 && mLength(SPADES) >= 5) return FOUR_CLUBS;
    if (mJointHCP() >= 25) return THREE_NOTRUMPS;
    if (s.m_longerMajorLength <= 4) return THREE_DIAMONDS;
    return Bid(3, mMajorPreference());
}

int S::mLandyResponderRebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "LandyResponderRebid";
    CBiddingSituation const& s = mS();
    int major = HEARTS;
    if (mLength(SPADES) > mLength(HEARTS) ||
        (mLength(SPADES) == mLength(HEARTS) && s.m_suitHCP[SPADES] > s.m_suitHCP[HEARTS]))
        major = SPADES;
    return mTerminal(name, s.m_cheapestBid[major]);
}

// ---------------------------------------------------------------------------
// DONT

int S::mDONTResponseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "DONTResponse";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const bool strong = s.m_HCP >= 14;
    switch (mPartnerCall()) {
    case DBL: {
        if (strong) return PASS;
        const int longest = s.m_longestSuit;
        if (s.m_longestLength < 7 || s.m_suitHCP[longest] <= 4) return TWO_CLUBS;
        return longest == CLUBS ? THREE_CLUBS : Bid(2, longest);
    }
    case TWO_CLUBS: return strong ? TWO_NOTRUMPS : mLength(CLUBS) <= 2 ? TWO_DIAMONDS : PASS;
    case TWO_DIAMONDS: return strong ? TWO_NOTRUMPS : mLength(DIAMONDS) <= 2 ? TWO_HEARTS : PASS;
    case TWO_HEARTS: return strong ? TWO_NOTRUMPS : mLength(SPADES) > mLength(HEARTS) ? TWO_SPADES : PASS;
    default: return PASS;
    }
}

int S::mDONTRebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "DONTRebid";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int longest = s.m_longestSuit;
    switch (mPartnerCall()) {
    case TWO_NOTRUMPS:
        if (s.m_TP >= 13) {
            if (mOwnCall() == TWO_HEARTS) return Bid(3, mMajorPreference());
            return mLength(SPADES) >= 4 ? THREE_SPADES : mLength(HEARTS) >= 4 ? THREE_HEARTS : THREE_DIAMONDS;
        }
        if (mOwnCall() == TWO_CLUBS) return THREE_CLUBS;
        return mMajorPreference() == HEARTS ? THREE_CLUBS : THREE_DIAMONDS;
    case TWO_CLUBS:
        if (s.m_TP >= 18) return Bid(3, longest);
        return longest == CLUBS ? PASS : Bid(2, longest);
    case TWO_DIAMONDS:
        return mLength(DIAMONDS) >= 4 ? PASS : mLength(HEARTS) >= 4 ? TWO_HEARTS : TWO_SPADES;
    case TWO_HEARTS: return mLength(HEARTS) >= 4 ? PASS : TWO_SPADES;
    default: return PASS;
    }
}

int S::mDONTResponderRebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "DONTResponderRebid";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int tp = mJointTP();
    auto joint = [&](int suit) { return s.m_combinedLength[suit].m_min; };
    if (joint(HEARTS) >= 8 && tp >= 26) return FOUR_HEARTS;
    if (joint(SPADES) >= 8 && tp >= 26) return FOUR_SPADES;
    if (mJointHCP() >= 25) return THREE_NOTRUMPS;
    if (joint(HEARTS) >= 7 && tp >= 26) return FOUR_HEARTS;
    if (joint(SPADES) >= 7 && tp >= 26) return FOUR_SPADES;
    int strain = NOTRUMP, best = 5;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (joint(suit) > best) {
            best = joint(suit);
            strain = suit;
        }
    if (StrainOf(s.m_highestBid) == strain) return PASS;
    return s.m_cheapestBid[strain];
}
