// Convres2: the Hello defence to 1NT (the answers and the Hello bidder's
// rebid), relay transfers, and the Forum D two-suited overcalls.
#include "engine/bidding/conventional/convres2.h"

using S = CConvres2ComputeSituation;

// ---------------------------------------------------------------------------
// Hello

// The answer to partner's Hello call over 1NT.
int S::mHelloBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "HelloBid";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int hearts = s.m_length[HEARTS], spades = s.m_length[SPADES];
    // Each case reads its tests from the top and returns at the first that fits, so stronger hands
    // have to be tested before weaker ones. An answer to a call not listed here is a pass.
    switch (mPartnerCall()) {
    case TWO_CLUBS:
        // The relay, unless a long suit of the own plays better.
        if (s.m_longestLength <= 6) return TWO_DIAMONDS;
        // Reached with a suit of seven or more. Clubs are already bid and can be passed; another
        // suit is bid at the two level, and for diamonds that gives the same 2D as the relay.
        return s.m_longestSuit == CLUBS ? PASS : Bid(2, s.m_longestSuit);
    case TWO_DIAMONDS:
        // Hearts shown: raise by values, 2NT asks, else 2H.
        if (s.m_longestLength >= 7 && hearts <= 1) {
            // Seven clubs match neither line and fall through. With at most one heart the raises
            // below fail too, so such a hand bids 2NT with 10 HCP or more and 2H otherwise.
            if (s.m_longestSuit == DIAMONDS) return PASS;
            if (s.m_longestSuit == SPADES) return TWO_SPADES;
        }
        // The order carries the ranges: 14 TP or more goes to game, so the next line really covers
        // 11-13. Three hearts with 12 TP bid 3H, and with 10 TP they end at 2H.
        if (s.m_TP >= 14 && hearts >= 3) return FOUR_HEARTS;
        if (s.m_TP >= 11 && hearts >= 3) return THREE_HEARTS;
        // Uses HCP instead of TP, as no heart fit is there to add value. Two hearts and 10 HCP, as
        // in K432.32.A432.K32, bid 2NT.
        if (s.m_HCP >= 10 && hearts <= 2) return TWO_NOTRUMPS;
        return TWO_HEARTS;
    case TWO_HEARTS: {
        // Both majors: the better one at the level the values reach.
        const int better = hearts >= spades ? HEARTS : SPADES;
        // The longer major has at least three cards here, and equal lengths go to hearts through
        // the comparison above.
        if (s.m_TP >= 14 && s.m_longerMajorLength >= 3) return Bid(4, better);
        if (s.m_TP >= 11 && s.m_longerMajorLength >= 3) return Bid(3, better);
        // Needs at most one card in both majors. With a doubleton in either, even a strong hand
        // goes on to choose a major.
        if (s.m_HCP >= 10 && s.m_longerMajorLength <= 1) return TWO_NOTRUMPS;
        if (hearts != spades) return hearts > spades ? PASS : TWO_SPADES;
        // Equal majors from here on. With three or more each, 2H is good enough; with two or fewer
        // the honours decide, and a tie again passes 2H.
        if (hearts >= 3) return PASS;
        return s.m_suitHCP[HEARTS] >= s.m_suitHCP[SPADES] ? PASS : TWO_SPADES;
    }
    // Both conditions are needed to stay in 2NT. A hand with 12 HCP and three clubs still goes to
    // 3C.
    case TWO_NOTRUMPS: return s.m_HCP >= 10 && s.m_length[CLUBS] <= 2 ? PASS : THREE_CLUBS;
    case THREE_CLUBS: {
        const int clubs = s.m_length[CLUBS], diamonds = s.m_length[DIAMONDS];
        // The longer minor wins, and equal lengths of three or more pass. On shorter equal
        // holdings only strictly better diamonds are worth the correction to 3D.
        if (clubs != diamonds) return clubs > diamonds ? PASS : THREE_DIAMONDS;
        if (clubs >= 3) return PASS;
        return s.m_suitHCP[CLUBS] < s.m_suitHCP[DIAMONDS] ? THREE_DIAMONDS : PASS;
    }
    default: return PASS;
    }
}

// The Hello bidder after partner's answer.
int S::mHelloResponseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "HelloResponse";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    if (mOwnCall() == TWO_CLUBS) {
        // Partner's relay has landed in the real suit, so the bidder stays there, or goes on to 3D
        // with 17 TP. A five-card major takes precedence: 5-2 in spades and diamonds bids 2S.
        if (s.m_length[DIAMONDS] >= 5 && s.m_length[HEARTS] <= 4 && s.m_length[SPADES] <= 4)
            return s.m_TP >= 17 ? THREE_DIAMONDS : PASS;
        return Bid(2, s.m_longerMajor);
    }
    if (mOwnCall() == TWO_DIAMONDS) return s.m_TP >= 17 ? THREE_HEARTS : PASS;
    return PASS;
}

// Partner showed the major d and a minor.
int S::mHelloMajorMinorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "HelloMajorMinor";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit d = StrainOf(mPartnerCall());
    // Must come before the length lookups, which use d as an index into the suit arrays.
    if (!IsSuit(d)) return PASS;
    const int clubs = s.m_length[CLUBS], diamonds = s.m_length[DIAMONDS];
    const bool shortMinor = clubs <= 2 || diamonds <= 2;
    if (s.m_length[d] >= 3 && s.m_TP >= 14) return Bid(4, d);
    if (s.m_length[d] >= 3 && s.m_TP >= 11) return Bid(3, d);
    // Two-card support is enough when one minor is short, because asking for the minor could then
    // end in a poor fit.
    if (s.m_length[d] >= 2 && shortMinor) return PASS;
    // Three hearts pass even when the shown major is spades: 2.432.Q5432.5432 passes 2S.
    if (s.m_length[HEARTS] >= 3) return PASS;
    if (s.m_length[HEARTS] == 2 && shortMinor) return PASS;
    // Asking needs two cards in either minor, since partner may name either. Over 2S,
    // 2.32.Q5432.J5432 has one spade, two hearts and no short minor, so it passes each test above
    // and bids 2NT.
    return clubs >= 2 && diamonds >= 2 ? TWO_NOTRUMPS : PASS;
}

// Partner's 2NT asks for the minor.
int S::mHelloMinorAskCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "HelloMinorAsk";
    CBiddingSituation const& s = mS();
    // The comparison is strict, so equal minors answer 3C, the cheaper bid.
    return mTerminal(name, s.m_length[DIAMONDS] > s.m_length[CLUBS] ? THREE_DIAMONDS : THREE_CLUBS);
}

// ---------------------------------------------------------------------------
// Relay transfers

int S::mRelaisTransferCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RelaisTransfer";
    // Type 144 marks partner's 2D as already given, so the transfer bidder describes its hand;
    // otherwise the caller is the partner who still has to give that 2D.
    return mGo(name, mType() == 144, &S::mRelaisTransferRebidCall, &S::mRelaisTransferResponseCall, marks,
               recordPath, path);
}

int S::mRelaisTransferResponseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RelaisTransferResponse";
    // The hand is not looked at: the relay asks for 2D whatever it holds, and the description
    // comes in the next round.
    return mTerminal(name, TWO_DIAMONDS);
}

// The relay-transfer bidder after partner's 2D describes the major.
int S::mRelaisTransferRebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RelaisTransferRebid";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // The calls are counted back from 0 for the latest. In 1D-P-1H-P-1NT-P-2C-P-2D-P, index 7 is
    // the 1H, the bidder's own first call, and index 9 is partner's opening.
    const int first = m_callBack[7];
    const eSuit major = StrainOf(first);
    if (s.m_numCalls <= 7 || !IsMajor(major)) return PASS;
    // Three-card support for partner's opened hearts comes first, unless the bidder's spades are
    // six or longer.
    if (m_callBack[9] == ONE_HEART && s.m_length[HEARTS] == 3 && s.m_length[SPADES] <= 5) return TWO_HEARTS;
    const int length = s.m_length[major];
    // Exactly five cards look for a second suit of four, from clubs upwards. 32.KQ432.32.AQ32
    // finds the clubs and bids 3C. Without one the points decide: up to 12 TP bids 2NT, 13-17 bids
    // 3NT, and 18 or more jumps in the major.
    if (length == 5) {
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != major && s.m_length[suit] >= 4 && s.m_cheapestBid[suit] != 0) return s.m_cheapestBid[suit];
        return s.m_TP <= 12 ? TWO_NOTRUMPS : s.m_TP <= 17 ? THREE_NOTRUMPS : Bid(3, major);
    }
    return length <= 4 ? TWO_NOTRUMPS : Bid(2, major);
}

// ---------------------------------------------------------------------------
// Forum D two-suiters

// The advancer picks one of partner's two suits, or asks for the unknown one.
int S::mForumDTwoSuiterCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ForumDTwoSuiter";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const auto [a, b] = mPartnersTwoSuits();
    if (a == NO_SUIT) return PASS;
    // A cheapest bid of 0 means the suit cannot be bid, and the lambda turns that into a pass, so
    // the choices below need not test for it.
    auto cheapest = [&](int suit) { return s.m_cheapestBid[suit] != 0 ? s.m_cheapestBid[suit] : PASS; };
    // Counts on the minimum length partner has shown, so the sum is the fit that is certain, not
    // the likely one.
    auto joint = [&](int suit) { return s.m_partnerLength[suit].m_min + s.m_length[suit]; };
    if (b == NO_SUIT) {
        const int ja = joint(a);
        if (ja >= 8) return cheapest(a);
        // Only one suit is known here. Eight together is a fit and six or fewer asks at once;
        // seven is the close case that the rest of this block settles.
        if (ja != 7) return TWO_NOTRUMPS;
        int c1 = NO_SUIT, c2 = NO_SUIT;
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            // Keeps the suits that can still be partner's second one: unbid, and with no length
            // shown. The lowest ends up in c1 and the highest of the others in c2.
            if (!s.m_unbid[suit] || s.m_partnerLength[suit].m_min != 0) continue;
            if (c1 == NO_SUIT) c1 = suit;
            else c2 = suit;
        }
        if (c1 == NO_SUIT) return PASS;
        // One candidate means the second suit is known without asking, so it is bid directly with
        // three cards. With two candidates asking is right only when three cards are held in both,
        // as either reply must be playable.
        if (c2 == NO_SUIT) return cheapest(s.m_length[c1] >= 3 ? c1 : a);
        return s.m_length[c1] >= 3 && s.m_length[c2] >= 3 ? TWO_NOTRUMPS : cheapest(a);
    }
    const int ja = joint(a), jb = joint(b);
    const bool majorOverMinor = IsMajor(static_cast<eSuit>(b)) && IsMinor(static_cast<eSuit>(a));
    const bool aHigher = LevelOf(s.m_cheapestBid[a]) > LevelOf(s.m_cheapestBid[b]);
    // The longer fit wins, except that an eight-card fit in b is enough when b is a major against
    // a minor or can be bid a level lower. Nine clubs and eight hearts together bid the hearts.
    if (ja > jb) return cheapest(((majorOverMinor || aHigher) && jb >= 8) ? b : a);
    if (jb > ja || aHigher || majorOverMinor) return cheapest(b);
    // Equal fits that differ neither in kind nor in level come down to honours, with one point of
    // leeway for a: 3 against 4 stays with a, 3 against 5 goes to b.
    return cheapest(s.m_suitHCP[a] + 1 >= s.m_suitHCP[b] ? a : b);
}

// The two-suiter names its unknown suit: an unbid, unshown five-card suit,
// else a four-card one.
int S::mForumDUnknownSuitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ForumDUnknownSuit";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // The length loop is the outer one, so a five-card suit is found before any four-card one.
    // Four diamonds and five hearts name the hearts, although diamonds come first in the inner
    // loop.
    for (int length : {5, 4})
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (s.m_unbid[suit] && s.m_ownLength[suit].m_min == 0 && s.m_length[suit] >= length &&
                s.m_cheapestBid[suit] != 0)
                return s.m_cheapestBid[suit];
    return PASS;
}
