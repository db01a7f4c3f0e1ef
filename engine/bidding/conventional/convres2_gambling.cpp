// Convres2: the Gambling 3NT: the responder's choice of contract and the
// opener's pass or correction.
#include "engine/bidding/conventional/convres2.h"

#include "engine/model/card.h"

using S = CConvres2ComputeSituation;

// The responder weighs the hand against partner's long minor (guessed from
// the own minors): slam by aces and controls, 3NT with the other suits held,
// a self-sufficient major, else clubs to be passed or corrected.
int S::mGambling3NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Gambling3NT";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    auto holds = [&](int suit, int card) { return (s.m_holding[suit] & card) != 0; };
    auto length = [&](int suit) { return s.m_length[suit]; };
    int minor = NO_SUIT;
    // An ace or king in one minor places partner's suit in the other; then length, queens and
    // shortness decide. Clubs are tested first, so honours in both minors give diamonds. With two
    // small clubs and three small diamonds minor stays NO_SUIT, and all four suits count as
    // outside.
    if (holds(CLUBS, ACE) || holds(CLUBS, KING)) minor = DIAMONDS;
    else if (holds(DIAMONDS, ACE) || holds(DIAMONDS, KING)) minor = CLUBS;
    else if (length(CLUBS) >= 4) minor = DIAMONDS;
    else if (length(DIAMONDS) >= 4) minor = CLUBS;
    else if (holds(CLUBS, QUEEN) && length(CLUBS) == 3) minor = DIAMONDS;
    else if (holds(DIAMONDS, QUEEN) && length(DIAMONDS) == 3) minor = CLUBS;
    else if (length(DIAMONDS) <= 1) minor = DIAMONDS;
    else if (length(CLUBS) <= 1) minor = CLUBS;

    // Each counter includes the one before it, from aces to controls. Two aces with an outside
    // singleton give first 2 and second 3; a void instead lifts first to 3.
    int aces = 0, first = 0, second = 0, controls = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const bool ace = holds(suit, ACE), outside = suit != minor;
        aces += ace ? 1 : 0;
        first += ace || (outside && length(suit) == 0) ? 1 : 0;
        second += ace || (outside && length(suit) <= 1) ? 1 : 0;
        controls += ace || holds(suit, KING) || (outside && length(suit) <= 1) ? 1 : 0;
    }
    const int quick = s.m_quickTricksX2;
    // Quick tricks are doubled, so 8 means four. A hand that meets no test in this block falls
    // through to the ones below.
    if (quick >= 8) {
        if (quick >= 12 && aces == 3) return SEVEN_NOTRUMPS;
        if (quick >= 10 && first == 3) return SEVEN_CLUBS;
        // Three aces reach this line only with an outside void as well, since first would
        // otherwise be 3 and have returned 7C.
        if (quick >= 10 && aces == 3) return s.m_longestLength <= 5 ? FIVE_NOTRUMPS : SEVEN_CLUBS;
        if ((quick >= 10 && second == 3) || (second == 3 && aces == 2) ||
            (controls == 3 && s.m_longestLength >= 5) || (first >= 2 && second == 3))
            return SIX_CLUBS;
        int honoured = 0;
        for (int suit = CLUBS; suit <= SPADES; ++suit) honoured += holds(suit, ACE) || holds(suit, KING) ? 1 : 0;
        if (honoured >= 3) return PASS;
    }
    if (second >= 3 && aces >= 2 && s.m_PTX2 >= 12) return first == 3 ? SEVEN_CLUBS : SIX_CLUBS;
    int stopped = 0, doubleStopped = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (suit == minor) continue;
        stopped += static_cast<int>(s.m_stopper[suit]) >= 1 ? 1 : 0;
        doubleStopped += static_cast<int>(s.m_stopper[suit]) >= 2 ? 1 : 0;
    }
    // After a double by the right-hand opponent, single stoppers are not enough to stay in 3NT.
    if (stopped >= 3 && (mRhoCall() != DBL || doubleStopped >= 3)) return PASS;
    for (int major : {HEARTS, SPADES})
        if (s.m_suitPTX2[major] >= 12) return Bid(4, major);
    // Either club bid leaves the final minor to partner, so a wrong guess above is put right by
    // mGambling3NTClubsCall.
    return s.m_HCP >= 12 || quick >= 6 ? FIVE_CLUBS : FOUR_CLUBS;
}

int S::mGambling3NTResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Gambling3NTResponse";
    // A club bid at any level goes to the correction; of the rest only 5NT gets an answer, so 4H,
    // 4S and 7NT are passed.
    return mGo(name, StrainOf(mPartnerCall()) == CLUBS, &S::mGambling3NTClubsCall, &S::mGambling3NTResponse2Call,
               marks, recordPath, path);
}

int S::mGambling3NTResponse2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Gambling3NTResponse2";
    return mGo(name, mPartnerCall() == FIVE_NOTRUMPS, &S::mGambling3NT5NTCall, &S::mPassCall, marks, recordPath,
               path);
}

// Partner's clubs ask to pass or correct to diamonds.
int S::mGambling3NTClubsCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Gambling3NTClubs";
    CBiddingSituation const& s = mS();
    // Diamonds rank just above clubs, so an uncontested 5C is corrected to 5D at the same level.
    return mTerminal(name, s.m_longestSuit == CLUBS ? PASS : s.m_cheapestBid[DIAMONDS]);
}

int S::mGambling3NT5NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Gambling3NT5NT";
    // Partner's 5NT is answered by length: seven cards settle for 6NT, an eighth is the extra
    // trick for 7NT.
    return mTerminal(name, mS().m_longestLength <= 7 ? SIX_NOTRUMPS : SEVEN_NOTRUMPS);
}
