// Convres2: the answers to game tries after a raise of a major (long-suit,
// short-suit with its relay, and the game try after Drury) and to the
// Western and Eastern cuebids that ask about or show a stopper for notrump.
#include "engine/bidding/conventional/convres2.h"

#include "engine/model/card.h"

using S = CConvres2ComputeSituation;

namespace {

bool Holds(CBiddingSituation const& s, int suit, int card) { return (s.m_holding[suit] & card) != 0; }

// A suit of the hand has exactly one card, with at least two HCP in one such
// suit when asked.
bool Singleton(CBiddingSituation const& s, bool withValues)
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_length[suit] == 1 && (!withValues || s.m_suitHCP[suit] >= 2)) return true;
    return false;
}

bool Void(CBiddingSituation const& s) { return s.m_shortestLength == 0; }

}  // namespace

// ---------------------------------------------------------------------------
// Game tries

// The answer to a long-suit try in t with m agreed; the Drury bidder needs
// four trumps to accept at its shown maximum and knows no 2NT try.
int S::mAnswerLongSuitTry(int m, bool drury) const
{
    CBiddingSituation const& s = mS();
    if (!IsSuit(static_cast<eSuit>(m))) return PASS;
    const int jointTP = s.m_combinedTP.m_min, maximum = s.m_ownHCP.m_max;
    const int game = Bid(4, m), invite = Bid(3, m);
    if (jointTP >= 26) return game;
    if (s.m_HCP == maximum && (!drury || s.m_length[m] >= 4)) return game;
    eSuit t = StrainOf(mPartnerCall());
    if (!drury && mBothGameTries() && mOwnCall() == TWO_HEARTS && mPartnerCall() == TWO_NOTRUMPS) t = SPADES;
    if (!IsSuit(t)) return invite;
    if (Holds(s, t, ACE) || Holds(s, t, KING) || s.m_length[t] <= 1) return game;
    if (s.m_HCP <= maximum - 3 && jointTP <= 24) return invite;
    if (s.m_length[t] == 2 || (s.m_length[t] >= 3 && Holds(s, t, QUEEN))) return game;
    return invite;
}

bool S::mBothGameTries() const
{
    CBiddingConventionCard const& card = mOurCard();
    return card.mLongSuitGameTries() && card.mShortSuitGameTries();
}

int S::mLongSuitGameTryCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "LongSuitGameTry";
    mEnterNode(name);
    return mAnswerLongSuitTry(StrainOf(mOwnCall()), false);
}

int S::mDruryGameTryCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "DruryGameTry";
    mEnterNode(name);
    return mAnswerLongSuitTry(StrainOf(mPartnerPreviousCall()), true);
}

// Partner's short-suit try, or partner's relay asking for the bidder's short
// suit (type 166), in the major o of the opening.
int S::mShortSuitGameTryCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ShortSuitGameTry";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit o = StrainOf(s.m_openingBid);
    if (!IsSuit(o)) return PASS;
    const bool rhoBid = mRhoBid();

    // The bidder names its short suit: clubs by 3S when 3C is gone, a short
    // major by 3H (the other major from the opening's point of view).
    if (mType() == 166) {
        const eSuit shortest = s.m_shortestSuit;
        if (!rhoBid) {
            if (shortest == CLUBS) return s.m_lowestBid > THREE_CLUBS ? THREE_SPADES : THREE_CLUBS;
            return shortest == DIAMONDS ? THREE_DIAMONDS : THREE_HEARTS;
        }
        const int named = Bid(3, shortest);
        if (named >= s.m_lowestBid && shortest < o) return named;
        return mRhoStrain() == shortest ? Bid(4, o) : PASS;
    }

    const int jointTP = s.m_combinedTP.m_min, maximum = s.m_ownHCP.m_max;
    const bool atMaximum = s.m_HCP == maximum;
    if (mBothGameTries()) {
        if (rhoBid) return jointTP >= 26 || atMaximum ? Bid(4, o) : PASS;
        if (mOwnCall() == TWO_HEARTS && mPartnerCall() == TWO_SPADES) return TWO_NOTRUMPS;
        if (mOwnCall() == TWO_SPADES && mPartnerCall() == TWO_NOTRUMPS) return THREE_CLUBS;
    }
    eSuit t = StrainOf(mPartnerCall());
    if (mOwnType() == 166) {
        // Partner's answer to the relay in the opening major names the suit
        // the relay's step skipped.
        if (mOwnCall() == THREE_CLUBS && mPartnerCall() == THREE_SPADES && o == SPADES) t = CLUBS;
        if (mOwnCall() == TWO_NOTRUMPS && mPartnerCall() == THREE_HEARTS && o == HEARTS) t = SPADES;
    }
    if (jointTP >= 26 || atMaximum) return Bid(4, o);
    if (s.m_HCP >= maximum - 2 || jointTP == 25) {
        if (!IsSuit(t)) return Bid(4, o);
        if (!Holds(s, t, ACE) && !Holds(s, t, KING) && !Holds(s, t, QUEEN)) return Bid(4, o);
    }
    return Bid(3, o) >= s.m_lowestBid ? Bid(3, o) : PASS;
}

// ---------------------------------------------------------------------------
// Western and Eastern cuebids

// A stopper, at least a double one, in the suit partner cue-bid.
bool S::mWesternCueLogic(CTestMarks&) const
{
    const eSuit cue = StrainOf(mPartnerCall());
    return IsSuit(cue) && static_cast<int>(mS().m_stopper[cue]) >= 2;
}

// The shape is fit for notrump after a Western cuebid.
bool S::mWesternCueStopperLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (s.m_longestLength >= 7) return false;
    if (s.m_longerMajorLength == 6 &&
        (s.m_shortestLength <= 1 || (s.m_cheapestBid[s.m_longerMajor] != 0 &&
                                     s.m_cheapestBid[s.m_longerMajor] <= THREE_SPADES)))
        return false;
    if (Void(s)) return false;
    if (!Singleton(s, false)) return true;
    if (Singleton(s, true)) return true;
    const eSuit cue = StrainOf(mPartnerCall());
    if (s.m_longestLength == 5 && IsSuit(cue) && s.m_length[cue] <= 3) return true;
    return s.m_longestLength == 4;
}

// The shape is fit for notrump after an Eastern cuebid.
bool S::mEasternCueLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (s.m_longestLength >= 7 || s.m_longerMajorLength >= 6 || Void(s)) return false;
    if (!Singleton(s, false)) return true;
    if (s.m_longerMajorLength == 5) return false;
    return Singleton(s, true);
}

int S::mWesternCueCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "WesternCue";
    return mGo(name, mWesternCueLogic(marks), &S::mWesternCueStopperCall, &S::mWesternCueNoStopperCall, marks,
               recordPath, path);
}

int S::mWesternCueStopperCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "WesternCueStopper";
    return mGo(name, mWesternCueStopperLogic(marks), &S::mWesternCueStopperBalancedCall,
               &S::mWesternCueStopperUnbalancedCall, marks, recordPath, path);
}

int S::mEasternCueCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "EasternCue";
    return mGo(name, mEasternCueLogic(marks), &S::mEasternCueBalancedCall, &S::mEasternCueUnbalancedCall, marks,
               recordPath, path);
}

// Notrump by strength; with 15-17 when 2NT is gone, partner's cue again one
// level higher.
int S::mBalancedCueAnswer() const
{
    CBiddingSituation const& s = mS();
    if (s.m_HCP >= 20) return SIX_NOTRUMPS;
    if (s.m_HCP >= 18) return FOUR_NOTRUMPS;
    const int cheapestNotrump = s.m_cheapestBid[NOTRUMP];
    if (s.m_HCP >= 15) {
        const bool twoNotrumpLegal = (cheapestNotrump != 0 && cheapestNotrump <= TWO_NOTRUMPS) ||
                                     s.m_lowestBid <= TWO_NOTRUMPS;
        if (twoNotrumpLegal) return THREE_NOTRUMPS;
        return mIsBid(mPartnerCall()) ? mPartnerCall() + 16 : PASS;
    }
    return cheapestNotrump != 0 ? cheapestNotrump : PASS;
}

int S::mWesternCueStopperBalancedCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "WesternCueStopperBalanced";
    mEnterNode(name);
    return mBalancedCueAnswer();
}

int S::mEasternCueBalancedCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "EasternCueBalanced";
    mEnterNode(name);
    return mBalancedCueAnswer();
}

// A stopper but a shape for a suit: the long suit, slam in it with a good
// six-card suit, or an unbid four-card suit on the way.
int S::mWesternCueStopperUnbalancedCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "WesternCueStopperUnbalanced";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit L = s.m_longestSuit;
    const int cheapest = s.m_cheapestBid[L];
    if (cheapest == 0) return PASS;
    if (cheapest > Bid(4, L) && IsMajor(L)) return PASS;
    if (cheapest > Bid(5, L)) return PASS;
    if (s.m_longestLength >= 6) return s.m_TP >= 19 ? Bid(6, L) : cheapest;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_unbid[suit] && s.m_length[suit] >= 4 && s.m_cheapestBid[suit] != 0) return s.m_cheapestBid[suit];
    return cheapest;
}

// No stopper (or a shape unfit for notrump): an unbid major, else an unbid
// minor, else the own suit again.
int S::mCueUnbalancedAnswer() const
{
    CBiddingSituation const& s = mS();
    for (int major : {HEARTS, SPADES}) {
        const int bid = s.m_cheapestBid[major];
        if (s.m_unbid[major] && s.m_length[major] >= 4 && bid != 0 && bid <= FOUR_HEARTS) return bid;
    }
    if (mRhoBid()) return PASS;
    // Without an own suit bid before, the longest suit stands for it.
    const eSuit own = StrainOf(mOwnCall());
    const eSuit c = IsSuit(own) ? own : s.m_longestSuit;
    if (s.m_length[c] <= 5)
        for (int minor : {CLUBS, DIAMONDS})
            if (s.m_unbid[minor] && s.m_length[minor] >= 4 && s.m_cheapestBid[minor] != 0)
                return s.m_cheapestBid[minor];
    return s.m_cheapestBid[c] != 0 ? s.m_cheapestBid[c] : PASS;
}

int S::mWesternCueNoStopperCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "WesternCueNoStopper";
    mEnterNode(name);
    return mCueUnbalancedAnswer();
}

int S::mEasternCueUnbalancedCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "EasternCueUnbalanced";
    mEnterNode(name);
    return mCueUnbalancedAnswer();
}

// Partner's cue again showed 15-17 balanced with the stopper: 4NT invites,
// 6NT with 16 or more; the judge weighs the two first.
int S::mEastWestRecueCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "EastWestRecue";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const ePlayer declarer = s.mFindDeclarer(NOTRUMP, mPartnershipOf(s.m_player));
    const int judged = s.mJudgeTwoCall(marks, FOUR_NOTRUMPS, declarer, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN,
                                       SIX_NOTRUMPS, declarer, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, INVALID_BID);
    return Judged(judged, s.m_HCP <= 15 ? FOUR_NOTRUMPS : SIX_NOTRUMPS);
}
