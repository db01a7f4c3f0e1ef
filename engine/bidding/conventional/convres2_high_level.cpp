// Convres2: the high-level conventions: the answer to partner's Namyats
// opening and the opener's completion of the relay, the answer to a 4NT
// takeout and the 4NT bidder's rebid, and the answer to 4NT to play.
#include "engine/bidding/conventional/convres2.h"

using S = CConvres2ComputeSituation;

// Slam values measured by quick tricks against a penalty count of what the
// hand lacks in partner's major.
int S::mNamyatsCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Namyats";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int partner = mPartnerCall();
    // Any call but 4C is read as spades, though only 4C and 4D bring in the length adjustments
    // below.
    const int major = partner == FOUR_CLUBS ? HEARTS : SPADES;
    int penalty = 0;
    if (partner == FOUR_CLUBS || partner == FOUR_DIAMONDS) {
        const int length = s.m_length[major], points = s.m_suitHCP[major];
        if (length == 0) penalty += 3;
        if (length == 1 && points <= 1) penalty += 1;
        if (length >= 3) penalty -= 1;
        if (length == 2 && points >= 2) penalty -= 1;
    }
    if (s.m_HCP >= 16 || s.m_PTX2 >= 12) penalty -= 1;
    if (s.m_weVulnerable && !s.m_theyVulnerable) penalty -= 1;
    if (!s.m_weVulnerable && s.m_theyVulnerable) penalty += 1;
    const int quick = s.m_quickTricksX2;
    // The higher bar comes first, since clearing it clears the slam bar too. With three-card
    // support alone the count is -1: a quick value of 8 asks with 4NT, 6 or 7 bids six, and 5
    // stops in game.
    if (quick > penalty + 8) return FOUR_NOTRUMPS;
    if (quick > penalty + 6) return Bid(6, major);
    return Bid(4, major);
}

int S::mNamyatsRelayCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "NamyatsRelay";
    // The suit comes from this player's own opening, not from partner's relay or the hand: 4C is
    // completed to 4H, otherwise 4S is bid.
    return mTerminal(name, mOwnCall() == FOUR_CLUBS ? FOUR_HEARTS : FOUR_SPADES);
}

int S::mFourNTTakeoutCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FourNTTakeout";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    auto len = [&](int suit) { return s.m_length[suit]; };
    // The two shown minimums are added, so eight spades promised by one opponent are enough, as
    // are four from each.
    const bool theirSpades = s.m_meanings[s.m_lho].m_length[SPADES].m_min +
                                 s.m_meanings[s.m_rho].m_length[SPADES].m_min >=
                             8;
    int candidate = CLUBS;
    // Only against eight shown spades can hearts replace clubs as the suit weighed against
    // diamonds. Five clubs need at most two diamonds for this, six clubs at most four.
    if (theirSpades && len(CLUBS) >= 5 && len(DIAMONDS) <= 4 && (len(CLUBS) >= 6 || len(DIAMONDS) <= 2))
        candidate = HEARTS;
    // This must precede the comparison below: it settles on clubs even where hearts is the
    // candidate or diamonds are longer.
    if (theirSpades && len(HEARTS) <= 2 && s.m_partnerLength[DIAMONDS].m_min <= 4 && len(CLUBS) >= 3)
        return s.m_cheapestBid[CLUBS];
    int chosen = candidate;
    // Diamonds must be strictly longer or, at equal length, strictly stronger: KQ32 beats J432,
    // but K432 against K432 keeps clubs.
    if (len(DIAMONDS) > len(candidate) ||
        (len(DIAMONDS) == len(candidate) && s.m_suitHCP[DIAMONDS] > s.m_suitHCP[candidate]))
        chosen = DIAMONDS;
    return s.m_cheapestBid[chosen];
}

int S::mFourNTTakeoutRebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FourNTTakeoutRebid";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit suit = StrainOf(mPartnerCall());
    // Partner's preference names no suit (a pass or a double): nothing to raise.
    if (!IsSuit(suit)) return PASS;
    if (s.m_length[suit] <= 4) return s.m_lowestBid;
    // The value counts in halves: 22, or eleven tricks, is the first that raises to six.
    if (s.m_PTX2 <= 21) return PASS;
    return Bid(6, suit);
}

int S::mFourNTToPlayCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "FourNTToPlay";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const ePlayer partner = s.m_partner, self = s.m_player;
    constexpr eKnowledge none = KNOWLEDGE_UNKNOWN;
    const int judged = s.mJudgeSixCall(marks, FOUR_NOTRUMPS, partner, none, none, FIVE_CLUBS, self, none, none,
                                       FIVE_DIAMONDS, self, none, none, SIX_CLUBS, self, none, none, SIX_DIAMONDS,
                                       self, none, none, SIX_NOTRUMPS, partner, none, none, INVALID_BID);
    // 4NT is already partner's bid, so choosing it means passing, as does having no judgement.
    return judged == INVALID_BID || judged == FOUR_NOTRUMPS ? PASS : judged;
}
