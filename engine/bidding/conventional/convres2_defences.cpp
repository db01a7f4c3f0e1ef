// Convres2: the continuations of two defensive conventions: the Meckwell
// defence to 1NT (the answers to the double, to a minor and a major, to both
// majors, and the correction of the pass-or-correct ask) and Leaping
// Michaels (the answer and the Leaping Michaels bidder's rebid).
#include "engine/bidding/conventional/convres2.h"

#include "engine/model/card.h"

using S = CConvres2ComputeSituation;

// ---------------------------------------------------------------------------
// Meckwell

// Partner's double shows a single long suit or a major and a minor: 2C to
// let him name it, unless a long strong suit of the own is better played.
int S::mMeckwellDoubleCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MeckwellDouble";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int longest = s.m_longestSuit, length = s.m_longestLength;
    if (length <= 5 || longest == CLUBS || s.m_shortestLength >= 2 || s.m_suitHonors[longest] + length <= 8)
        return TWO_CLUBS;
    return Bid(2, longest);
}

// Partner's minor and a major: raise the minor, or ask for the major.
int S::mMeckwellMinorMajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MeckwellMinorMajor";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit minor = StrainOf(mPartnerCall());
    if (!IsSuit(minor)) return PASS;
    auto len = [&](int suit) { return s.m_length[suit]; };
    const bool bothMajors = len(HEARTS) >= 3 && len(SPADES) >= 3;
    if (len(minor) >= 3) return (len(minor) >= 4 && s.m_TP >= 7) || s.m_TP >= 10 ? Bid(3, minor) : PASS;
    if (len(minor) <= 1) {
        if (bothMajors) return TWO_HEARTS;
        if (len(SPADES) >= 6) return TWO_SPADES;
        if (minor != CLUBS) return TWO_HEARTS;
        return len(DIAMONDS) >= 6 ? TWO_DIAMONDS : TWO_HEARTS;
    }
    if (bothMajors) return TWO_HEARTS;
    if (len(SPADES) >= 6 && s.m_TP >= 9) return TWO_SPADES;
    if (minor != CLUBS) return PASS;
    return len(DIAMONDS) >= 6 && s.m_TP >= 9 ? TWO_DIAMONDS : PASS;
}

// Partner's pass-or-correct: correct to spades without a heart fit.
int S::mMeckwellMajorAskCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MeckwellMajorAsk";
    return mTerminal(name, mS().m_length[HEARTS] <= 3 ? TWO_SPADES : PASS);
}

int S::mMeckwellBothMajorsCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "MeckwellBothMajors";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int major = s.m_longerMajor;
    if (s.m_longerMajorLength >= 4 && s.m_TP >= 10) {
        // Hearts are played by partner, spades by the bidder.
        const ePlayer declarer = major == HEARTS ? s.m_partner : s.m_player;
        const int judged = s.mJudgeTwoCall(marks, Bid(2, major), declarer, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN,
                                           Bid(4, major), declarer, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, INVALID_BID);
        if (judged == FOUR_HEARTS || judged == FOUR_SPADES) return judged;
        if (judged == INVALID_BID && s.m_TP >= 13) return Bid(4, major);
        return Bid(3, major);
    }
    const int hearts = s.m_length[HEARTS], spades = s.m_length[SPADES];
    if (hearts != spades) return hearts > spades ? PASS : TWO_SPADES;
    return s.m_suitHCP[HEARTS] + 2 >= s.m_suitHCP[SPADES] ? PASS : TWO_SPADES;
}

// ---------------------------------------------------------------------------
// Leaping Michaels: partner's jump shows the suit bid and a major.

int S::mLeapingMichaelsCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "LeapingMichaels";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit partners = StrainOf(mPartnerCall());
    if (!IsSuit(partners)) return PASS;
    auto len = [&](int suit) { return s.m_length[suit]; };
    auto holds = [&](int suit, int card) { return (s.m_holding[suit] & card) != 0; };

    // The opponents' suit: RHO's opening, else LHO's.
    eSuit theirs = NO_SUIT;
    if (mRhoOpenedLast()) {
        theirs = StrainOf(s.m_openingBid);
    } else {
        theirs = mLhoSuit();
        // Partner's jump cuebid asks for a stopper.
        if (IsSuit(theirs) && mPartnerCall() == Bid(3, theirs)) {
            if (s.m_stopper[theirs] == STOPPER_FULL) return THREE_NOTRUMPS;
            return s.m_TP <= 7 ? FOUR_CLUBS : FIVE_CLUBS;
        }
    }

    int fit = NO_SUIT;
    for (int major : {HEARTS, SPADES})
        if (s.m_combinedLength[major].m_min >= 8) fit = major;
    if (fit != NO_SUIT) {
        if (s.m_TP <= 12) return mCheapestIn(fit);
        // Honours in the opponents' suit are worth little.
        int working = s.m_TP;
        if (IsSuit(theirs)) {
            if (holds(theirs, KING) && !holds(theirs, ACE)) working -= 2;
            if (holds(theirs, QUEEN)) working -= holds(theirs, ACE) || holds(theirs, KING) ? 1 : 2;
            if (holds(theirs, JACK)) working -= 1;
        }
        if (working + (len(fit) >= 5 ? 1 : 0) >= 13) return mCheapestIn(StrainOf(s.m_openingBid));
        return mCheapestIn(fit);
    }

    const int major = s.m_openingBid == TWO_HEARTS ? SPADES : HEARTS;
    const int tp = s.m_TP;
    if (len(partners) >= 3 && tp >= 13) return FOUR_NOTRUMPS;
    if (len(major) == 2 && s.m_suitHCP[major] >= 2 && len(partners) <= 3 && tp >= 6) return mCheapestIn(major);
    if (len(partners) >= 3 && tp >= 6) return Bid(5, partners);
    if (len(major) == 2 && tp >= 6) return mCheapestIn(major);
    return PASS;
}

int S::mLeapingMichaelsRebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "LeapingMichaelsRebid";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int partner = mPartnerCall();
    if (partner == THREE_NOTRUMPS) return PASS;
    const bool clubs = StrainOf(partner) == CLUBS;
    if (!clubs) {
        const int cheapest = s.m_cheapestBid[s.m_longestSuit];
        return cheapest != 0 && cheapest <= FIVE_DIAMONDS ? cheapest : PASS;
    }
    return s.m_longestSuit != CLUBS ? s.m_cheapestBid[DIAMONDS] : PASS;
}
