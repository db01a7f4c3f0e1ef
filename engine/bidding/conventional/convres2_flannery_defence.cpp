// Convres2: the advancer after partner's action over an opponent's Flannery
// 2D opening (five hearts and four spades): partner's double, 2H, 2S, 3C or
// 3D.
#include "engine/bidding/conventional/convres2.h"

#include "engine/model/card.h"

using S = CConvres2ComputeSituation;

namespace {

// As a number the stopper can be tested with >=, so a threshold of kFull also accepts a double
// stopper. The constants below must follow the order of the enumeration.
int Stopper(CBiddingSituation const& s, int suit) { return static_cast<int>(s.m_stopper[suit]); }
constexpr int kHalf = 1, kFull = 2, kDouble = 3;

// Diamonds only when strictly longer than clubs.
int LongerMinor(CBiddingSituation const& s) { return s.m_length[DIAMONDS] > s.m_length[CLUBS] ? DIAMONDS : CLUBS; }

bool MajorsStopped(CBiddingSituation const& s, int spades)
{
    return Stopper(s, HEARTS) >= kFull && Stopper(s, SPADES) >= spades;
}

}  // namespace

// The four dispatchers peel off one action each: 3C, for example, fails the tests for the double,
// 2H and 2S and is taken in the fourth.
int S::mFlanneryDefenseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FlanneryDefense";
    return mGo(name, mPartnerCall() == DBL, &S::mFlanneryDoubleCall, &S::mFlanneryDefense2Call, marks, recordPath,
               path);
}

int S::mFlanneryDefense2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FlanneryDefense2";
    return mGo(name, mPartnerCall() == TWO_HEARTS, &S::mFlannery2HCall, &S::mFlanneryDefense3Call, marks, recordPath,
               path);
}

int S::mFlanneryDefense3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FlanneryDefense3";
    return mGo(name, mPartnerCall() == TWO_SPADES, &S::mFlannery2SCall, &S::mFlanneryDefense4Call, marks, recordPath,
               path);
}

// Whatever is left goes to mFlannery3DCall, so that method cannot take for granted that partner
// bid 3D.
int S::mFlanneryDefense4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FlanneryDefense4";
    return mGo(name, mPartnerCall() == THREE_CLUBS, &S::mFlannery3CCall, &S::mFlannery3DCall, marks, recordPath,
               path);
}

// Partner's take-out double of the Flannery 2D.
int S::mFlanneryDoubleCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FlanneryDouble";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int tp = s.m_TP;
    if (tp <= 9) return PASS;
    // Asked before the diamond raise: with both majors held and no singleton or void, 13 HCP bid
    // 3NT even on four or more diamonds.
    if (MajorsStopped(s, kFull) && s.m_shortestLength >= 2) return s.m_HCP <= 12 ? TWO_NOTRUMPS : THREE_NOTRUMPS;
    if (s.m_length[DIAMONDS] >= 4) {
        if (tp >= 19) return FOUR_NOTRUMPS;
        if (tp <= 12) return THREE_DIAMONDS;
        // From here TP is 13 to 18. Only an exact singleton is splintered; a void falls through to
        // 5D or the 2H cuebid.
        if (mCardOn(SPLINTERS)) {
            if (s.m_length[HEARTS] == 1) return THREE_HEARTS;
            if (s.m_length[SPADES] == 1) return THREE_SPADES;
        }
        return s.m_length[DIAMONDS] >= 5 ? FIVE_DIAMONDS : TWO_HEARTS;
    }
    if (s.m_length[SPADES] >= 5) return TWO_SPADES;
    if (s.m_length[CLUBS] >= 5) return THREE_CLUBS;
    if (tp >= 13) return TWO_HEARTS;
    return s.m_length[DIAMONDS] <= 2 ? TWO_NOTRUMPS : THREE_DIAMONDS;
}

// Partner's 2H (both minors or a strong hand): notrump with hearts held,
// else by values.
int S::mFlannery2HCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Flannery2H";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int tp = s.m_TP, minor = LongerMinor(s);
    // Tested before the 4NT at 19 TP, so a flat hand with hearts held stops in 3NT however strong
    // it is. 10 and 11 HCP bid 2NT, 12 already 3NT.
    if (s.m_longestLength <= 4 && Stopper(s, HEARTS) >= kFull && s.m_length[SPADES] <= 3 && s.m_HCP >= 10)
        return s.m_HCP <= 11 ? TWO_NOTRUMPS : THREE_NOTRUMPS;
    const bool fourSpades = s.m_length[SPADES] >= 4;
    if (tp >= 19) return FOUR_NOTRUMPS;
    if (tp >= 13) {
        if (fourSpades) return FOUR_SPADES;
        // Game in a minor needs five cards; with less, 3H keeps other contracts open. At 10 to 12
        // TP below, four cards are enough for the four level.
        return s.m_length[CLUBS] <= 4 && s.m_length[DIAMONDS] <= 4 ? THREE_HEARTS : Bid(5, minor);
    }
    if (tp >= 10) {
        if (fourSpades) return THREE_SPADES;
        return s.m_length[CLUBS] <= 3 && s.m_length[DIAMONDS] <= 3 ? TWO_NOTRUMPS : Bid(4, minor);
    }
    return fourSpades ? TWO_SPADES : Bid(3, minor);
}

// Partner's 2S (the minors): a minor by values, notrump with the majors held.
int S::mFlannery2SCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Flannery2S";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int tp = s.m_TP, minor = LongerMinor(s);
    if (tp <= 9) return Bid(3, minor);
    if (s.m_length[CLUBS] >= 5 || s.m_length[DIAMONDS] >= 5) return Bid(tp <= 12 ? 4 : 5, minor);
    // A half stopper in spades suffices here, while hearts still need a full one.
    if (s.m_HCP >= 10 && MajorsStopped(s, kHalf)) return s.m_HCP <= 12 ? TWO_NOTRUMPS : THREE_NOTRUMPS;
    const bool fourCardMinor = s.m_length[CLUBS] >= 4 || s.m_length[DIAMONDS] >= 4;
    if (tp <= 12) return fourCardMinor ? Bid(4, minor) : TWO_NOTRUMPS;
    return fourCardMinor ? Bid(5, minor) : THREE_HEARTS;
}

// Partner's natural 3C: raise, notrump with the majors held, or a new suit.
int S::mFlannery3CCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Flannery3C";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int clubs = s.m_length[CLUBS];
    if (clubs >= 5) return FIVE_CLUBS;
    int adjusted = s.m_TP;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (s.m_length[suit] > 1) continue;
        // A lone king or queen loses its points, while a lone ace keeps them. Short clubs cost a
        // further 2 for a singleton and 4 for a void: 16 TP with the bare club king count 16 - 3 -
        // 2 = 11 and pass.
        if (s.m_length[suit] == 1 && (s.m_holding[suit] & (KING | QUEEN)) != 0) adjusted -= s.m_suitHCP[suit];
        if (suit == CLUBS) adjusted -= s.m_length[suit] == 1 ? 2 : 4;
    }
    // The raise to 4C looks at the full TP, not the adjusted one: 14 TP with four clubs and a bare
    // heart king adjust to 11 and still raise.
    if (adjusted <= 12) return s.m_TP >= 11 && clubs >= 4 ? FOUR_CLUBS : PASS;
    if (MajorsStopped(s, kFull)) return THREE_NOTRUMPS;
    // Sits between the two notrump tests: with four clubs and a singleton or void, a half spade
    // stopper is not enough for 3NT and 5C comes first.
    if (clubs >= 4 && s.m_shortestLength <= 1) return FIVE_CLUBS;
    if (MajorsStopped(s, kHalf)) return THREE_NOTRUMPS;
    if (s.m_length[DIAMONDS] >= 5) return THREE_DIAMONDS;
    if (Stopper(s, HEARTS) >= kDouble || (s.m_length[HEARTS] >= 4 && Stopper(s, HEARTS) >= kFull))
        return THREE_HEARTS;
    if (Stopper(s, SPADES) >= kFull && s.m_length[SPADES] >= 4) return THREE_SPADES;
    // 3H is also the last resort with fewer than three clubs, so it does not promise heart
    // strength.
    return clubs >= 3 ? FIVE_CLUBS : THREE_HEARTS;
}

// Partner's natural 3D (or any other action): raise by values, else
// notrump with the majors held or the own long suit.
int S::mFlannery3DCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Flannery3D";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int diamonds = s.m_length[DIAMONDS];
    if (s.m_TP <= 16) return diamonds == 4 ? FOUR_DIAMONDS : diamonds <= 3 ? PASS : FIVE_DIAMONDS;
    if (diamonds >= 4) return FIVE_DIAMONDS;
    if (MajorsStopped(s, kFull)) return THREE_NOTRUMPS;
    // Diamonds are at most three here, so the long suit is clubs or spades; hearts belong to the
    // opening side. A cheapest bid of 0 counts as no bid.
    if (s.m_longestLength >= 5 && s.m_longestSuit != HEARTS && s.m_cheapestBid[s.m_longestSuit] != 0)
        return s.m_cheapestBid[s.m_longestSuit];
    return THREE_HEARTS;
}
