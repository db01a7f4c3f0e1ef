// Convresp: the continuations of the Landy, DONT, Astro and Brozel defences
// to 1NT: the advancer's answer, the defender's rebid and the advancer's
// rebid.
#include "engine/bidding/conventional/convresp.h"

#include <algorithm>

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
    // The tests run from strong to weak, and later lines rely on what earlier ones ruled out: when
    // the two-level bid with a three-card major is reached, the joint total is at most 21.
    const int tp = mJointTP();
    const int major = s.m_longerMajorLength;
    if (tp >= 22 && major >= 3) {
        // Only a major of four or more cards that is strictly the longer one is bid directly. With
        // 25 joint points, 5-3 in the majors gives three of the major, while 4-4 or 3-2 gives 3C.
        if (mLength(HEARTS) == mLength(SPADES) || major == 3) return THREE_CLUBS;
        return Bid(tp >= 26 ? 4 : 3, s.m_longerMajor);
    }
    if (tp >= 22 && major <= 2 && mLength(DIAMONDS) >= 5) return THREE_DIAMONDS;
    if (mJointHCP() >= 23) return THREE_NOTRUMPS;
    if (major >= 3) return Bid(2, mMajorPreference());
    if (mLength(DIAMONDS) >= 6) return TWO_DIAMONDS;
    // Passing leaves partner's 2C in as the contract, so it takes six clubs.
    if (mLength(CLUBS) >= 6) return PASS;
    // Neither major has three cards and neither minor has six here, as with 2-2-5-4, so even a
    // doubleton major is preferred to leaving 2C in.
    return Bid(2, mMajorPreference());
}

int S::mLandyRebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "LandyRebid";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int tp = mJointTP();
    // A six-card major is tested before 5-5, so a 6-5 hand names its major and only an exact 5-5
    // reaches 4C. With 25 or fewer joint points both shapes fall through to 3NT or the three
    // level.
    if (tp >= 26 && s.m_longerMajorLength >= 6) return Bid(4, mMajorPreference());
    if (tp >= 26 && mLength(HEARTS) >= 5 && mLength(SPADES) >= 5) return FOUR_CLUBS;
    if (mJointHCP() >= 25) return THREE_NOTRUMPS;
    if (s.m_longerMajorLength <= 4) return THREE_DIAMONDS;
    // Reached with a five-card or longer major and too little for game, so a 5-5 hand also names
    // just one major here.
    return Bid(3, mMajorPreference());
}

int S::mLandyResponderRebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "LandyResponderRebid";
    CBiddingSituation const& s = mS();
    int major = HEARTS;
    // Gives the same choice as mMajorPreference: spades must be longer, or equally long with more
    // points, so a complete tie stays with hearts.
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
    // Strength is judged on this hand's own high-card points, not on the joint totals used in the
    // Landy answers.
    const bool strong = s.m_HCP >= 14;
    switch (mPartnerCall()) {
    case DBL: {
        if (strong) return PASS;
        const int longest = s.m_longestSuit;
        // The 2C relay is skipped only for a seven-card suit with at least 5 points in it: seven
        // spades with 4 points still answer 2C, with 5 points they bid 2S.
        if (s.m_longestLength < 7 || s.m_suitHCP[longest] <= 4) return TWO_CLUBS;
        // 2C already serves as the relay, so long clubs have to be shown at the three level.
        return longest == CLUBS ? THREE_CLUBS : Bid(2, longest);
    }
    // With two cards or fewer in partner's suit, the next suit up asks for the second one.
    // mDONTRebidCall replies by passing with four cards there or by bidding higher.
    case TWO_CLUBS: return strong ? TWO_NOTRUMPS : mLength(CLUBS) <= 2 ? TWO_DIAMONDS : PASS;
    case TWO_DIAMONDS: return strong ? TWO_NOTRUMPS : mLength(DIAMONDS) <= 2 ? TWO_HEARTS : PASS;
    // Over 2H only spades are left as the second suit, so the two lengths are compared directly
    // and a tie stays in hearts.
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
        // From 13 points a major is named naturally. Below that, a hand that bid 2D or 2H answers
        // in steps: 3C when it prefers hearts, 3D when it prefers spades.
        if (s.m_TP >= 13) {
            if (mOwnCall() == TWO_HEARTS) return Bid(3, mMajorPreference());
            return mLength(SPADES) >= 4 ? THREE_SPADES : mLength(HEARTS) >= 4 ? THREE_HEARTS : THREE_DIAMONDS;
        }
        if (mOwnCall() == TWO_CLUBS) return THREE_CLUBS;
        return mMajorPreference() == HEARTS ? THREE_CLUBS : THREE_DIAMONDS;
    // This answers the relay over the double, so the long suit is named now. With 17 points and
    // six hearts the bid is 2H, with 18 it is 3H; long clubs pass below 18 because 2C is already
    // the right contract.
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
    // The lower bound of the partnership's combined length, so a fit counts only as far as it is
    // assured.
    auto joint = [&](int suit) { return s.m_combinedLength[suit].m_min; };
    if (joint(HEARTS) >= 8 && tp >= 26) return FOUR_HEARTS;
    if (joint(SPADES) >= 8 && tp >= 26) return FOUR_SPADES;
    if (mJointHCP() >= 25) return THREE_NOTRUMPS;
    // A seven-card major fit is tried only after 3NT has been turned down: 27 total points with 24
    // in high cards reach 4H, while 25 in high cards stop in 3NT.
    if (joint(HEARTS) >= 7 && tp >= 26) return FOUR_HEARTS;
    if (joint(SPADES) >= 7 && tp >= 26) return FOUR_SPADES;
    // Starting at 5 means a suit needs six joint cards to displace notrump. The strict comparison
    // keeps the lower suit on a tie, so 7 clubs and 7 hearts give clubs.
    int strain = NOTRUMP, best = 5;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (joint(suit) > best) {
            best = joint(suit);
            strain = suit;
        }
    // When the highest bid is already in the chosen strain, bidding it again would only raise the
    // level.
    if (StrainOf(s.m_highestBid) == strain) return PASS;
    return s.m_cheapestBid[strain];
}

// ---------------------------------------------------------------------------
// Astro

int S::mAstroResponseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "AstroResponse";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int tp = mJointTP();
    // Hearts are checked first and win when both majors have an eight-card fit. Below 23 joint
    // points nothing is returned here, and the fit is left to the two-level bid of the anchor
    // further down.
    for (int major : {HEARTS, SPADES}) {
        if (s.m_combinedLength[major].m_min < 8) continue;
        if (tp >= 26) return Bid(4, major);
        if (tp >= 23) return Bid(3, major);
    }
    if (mJointHCP() >= 25) return THREE_NOTRUMPS;
    const int astro = mPartnerCall();
    // Over 2C, three cards in each minor are enough; over 2D, three hearts are required as well.
    if (s.m_HCP >= 11 && mLength(CLUBS) >= 3 && mLength(DIAMONDS) >= 3 &&
        (astro == TWO_CLUBS || mLength(HEARTS) >= 3))
        return TWO_NOTRUMPS;
    // Adding 2 to a call moves up two strains at the same level: 2C gives hearts as the anchor
    // major and 2D gives spades.
    const eSuit anchor = StrainOf(astro + 2);
    if (IsSuit(anchor) && s.m_combinedLength[anchor].m_min >= 7) return Bid(2, anchor);
    if (mLength(SPADES) >= 6) return TWO_SPADES;
    // The relay is the next strain up, 2D over 2C and 2H over 2D. It denies seven assured cards in
    // the anchor, and mAstroRebidCall replies to it.
    return astro + 1;
}

int S::mAstroRebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "AstroRebid";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit anchor = StrainOf(mOwnCall() + 2);
    // The anchor promised by the first bid is repeated with five cards, before partner's answer is
    // considered.
    if (IsSuit(anchor) && mLength(anchor) >= 5) return s.m_cheapestBid[anchor];
    const eSuit answer = StrainOf(mPartnerCall());
    if (answer == NOTRUMP || (IsSuit(answer) && mLength(answer) >= 4)) return PASS;
    // The first four-card suit from clubs upwards is bid, not the longest. Spades are left out of
    // the search.
    for (int suit = CLUBS; suit <= HEARTS; ++suit)
        if (mLength(suit) >= 4) return s.m_cheapestBid[suit];
    return PASS;
}

// ---------------------------------------------------------------------------
// Brozel

int S::mBrozelResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "BrozelResponse";
    return mGo(name, mPartnerCall() == DBL, &S::mBrozelDoubleResponseCall, &S::mBrozelResponse2Call, marks,
               recordPath, path);
}

// The double was split off before this node, so bids up to 2NT go to the two-suiter branch and
// higher ones to the three-suiter branch.
int S::mBrozelResponse2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "BrozelResponse2";
    return mGo(name, mPartnerCall() <= TWO_NOTRUMPS, &S::mBrozelTwoSuiterResponseCall,
               &S::mBrozelThreeSuiterResponseCall, marks, recordPath, path);
}

// Decides between raising and mere preference. It takes 24 joint points plus an eight-card fit,
// or, over 2S, three cards in each minor.
bool S::mBrozelTwoSuiterResponseLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (mJointTP() < 24) return false;
    if (mPartnerCall() == TWO_SPADES && mLength(CLUBS) >= 3 && mLength(DIAMONDS) >= 3) return true;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_combinedLength[suit].m_min >= 8) return true;
    return false;
}

int S::mBrozelTwoSuiterResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "BrozelTwoSuiterResponse";
    return mGo(name, mBrozelTwoSuiterResponseLogic(marks), &S::mBrozelTwoSuiterFitCall,
               &S::mBrozelTwoSuiterPreferenceCall, marks, recordPath, path);
}

// Measured on this hand alone: 9 points run to 2C, which mBrozelRebidCall passes or corrects, and
// 10 points leave the double in.
int S::mBrozelDoubleResponseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BrozelDoubleResponse";
    return mTerminal(name, mS().m_HCP <= 9 ? TWO_CLUBS : PASS);
}

// The level of the fit by the partnership's joint points (the bidder's own
// points alone would almost never reach game).
int S::mBrozelTwoSuiterFitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BrozelTwoSuiterFit";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int tp = mJointTP();
    // The gate has already required 24 joint points, so the three level here means 24 or 25.
    // Majors come before minors because their game needs 26 points rather than 28.
    for (int major : {HEARTS, SPADES})
        if (s.m_combinedLength[major].m_min >= 8) return Bid(tp >= 26 ? 4 : 3, major);
    for (int minor : {CLUBS, DIAMONDS})
        if (s.m_combinedLength[minor].m_min >= 8) return Bid(tp >= 28 ? 5 : tp >= 26 ? 4 : 3, minor);
    // No suit has eight assured cards, so the gate was passed by 2S with three cards in each
    // minor; 2NT asks for the minor, which mBrozelRebidCall names.
    return TWO_NOTRUMPS;
}

int S::mBrozelTwoSuiterPreferenceCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BrozelTwoSuiterPreference";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int call = mPartnerCall();
    if (call == TWO_CLUBS || call == TWO_DIAMONDS || call == TWO_HEARTS) {
        // The low four bits of a call hold its strain, so this is the suit partner bid. The
        // alternative is hearts over a minor and spades over 2H; equal length and equal points
        // move to the alternative.
        const int bid = call % 16, other = call == TWO_HEARTS ? SPADES : HEARTS;
        const bool stay = mLength(bid) > mLength(other) ||
                          (mLength(bid) == mLength(other) && s.m_suitHCP[bid] > s.m_suitHCP[other]);
        return stay ? PASS : Bid(2, other);
    }
    if (call == TWO_SPADES)
        return mLength(SPADES) < mLength(CLUBS) && mLength(SPADES) < mLength(DIAMONDS) ? TWO_NOTRUMPS : PASS;
    if (mLength(CLUBS) > mLength(DIAMONDS)) return THREE_CLUBS;
    return s.m_suitHCP[CLUBS] > s.m_suitHCP[DIAMONDS] ? THREE_CLUBS : THREE_DIAMONDS;
}

int S::mBrozelThreeSuiterResponseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BrozelThreeSuiterResponse";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int tp = mJointTP();
    auto joint = [&](int suit) { return s.m_combinedLength[suit].m_min; };
    if (tp >= 26)
        for (int major : {HEARTS, SPADES})
            if (joint(major) >= 8) return Bid(4, major);
    if (tp >= 28)
        for (int minor : {CLUBS, DIAMONDS})
            if (joint(minor) >= 8) return Bid(5, minor);
    if (mRhoCall() > mPartnerCall()) {
        if (tp >= 26)
            for (int minor : {CLUBS, DIAMONDS})
                if (joint(minor) >= 8 && s.m_cheapestBid[minor] != 0 && s.m_cheapestBid[minor] <= FOUR_DIAMONDS)
                    return Bid(4, minor);
        if (tp >= 23)
            for (int major : {HEARTS, SPADES})
                if (joint(major) >= 8 && s.m_cheapestBid[major] != 0 && s.m_cheapestBid[major] <= THREE_SPADES)
                    return Bid(3, major);
        return PASS;
    }
    const eSuit shortSuit = StrainOf(mPartnerCall());
    if (!IsSuit(shortSuit)) return PASS;
    int longest = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != shortSuit) longest = std::max(longest, mLength(suit));
    // Passing in partner's short suit takes five cards more than any other suit: 7-2-2-2 passes,
    // while 7-3-2-1 bids the three-card suit.
    if (mLength(shortSuit) >= longest + 5) return PASS;
    // The search runs downwards, so equal lengths go to the higher-ranking suit.
    for (int suit = SPADES; suit >= CLUBS; --suit)
        if (suit != shortSuit && mLength(suit) == longest) return s.m_cheapestBid[suit];
    return PASS;
}

int S::mBrozelRebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BrozelRebid";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    if (mPartnerCall() == TWO_CLUBS) return s.m_longestSuit == CLUBS ? PASS : Bid(2, s.m_longestSuit);
    return mLength(CLUBS) >= mLength(DIAMONDS) ? THREE_CLUBS : THREE_DIAMONDS;
}
