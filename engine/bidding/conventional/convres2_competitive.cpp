// Convres2: continuations of conventional calls made in competition: the
// opener after a Truscott 2NT or a limit-raise cuebid, the advancer of a
// sandwich 1NT, the answer to Crowhurst, the McCabe bidder's rebid and the
// partner of a lead-directing double.
#include "engine/bidding/conventional/convres2.h"

#include "engine/model/card.h"

using S = CConvres2ComputeSituation;

// ---------------------------------------------------------------------------
// Truscott 2NT

int S::mTruscottCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Truscott";
    const int rho = mRhoCall();
    return mGo(name, mIsBid(rho) && rho >= THREE_NOTRUMPS, &S::mSwitchToOpenersRebidCall, &S::mTruscott2Call, marks,
               recordPath, path);
}

int S::mTruscott2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Truscott2";
    CBiddingSituation const& s = mS();
    return mGo(name, s.m_TP >= 22 && s.m_HCP >= 17, &S::mSlamFlowchartCall, &S::mTruscott3Call, marks, recordPath,
               path);
}

// The strain the own previous call showed (the opening), else its strain.
eSuit S::mOwnShownStrain() const
{
    CBiddingSituation const& s = mS();
    if (s.m_numCalls >= 4) {
        const eSuit shown = s.m_callMeanings[s.m_numCalls - 4].mGetWhichStrainShown();
        if (IsSuit(shown)) return shown;
    }
    return StrainOf(mOwnCall());
}

// Three or four of the opening: the judge first, else the high cards, else
// points with bare honours discounted, shortness and trump length counted.
int S::mTruscott3Call(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "Truscott3";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit x = mOwnShownStrain();
    if (!IsSuit(x)) return PASS;
    const int judged = s.mJudgeTwoCall(marks, Bid(3, x), s.m_player, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, Bid(4, x),
                                       s.m_player, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, INVALID_BID);
    if (judged != INVALID_BID) return judged;
    int adjusted = s.m_HCP;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int length = s.m_length[suit];
        if (length == 1 && (s.m_holding[suit] & (KING | QUEEN)) != 0) adjusted -= s.m_suitHCP[suit];
        adjusted += length == 2 ? 1 : length == 1 ? 2 : length == 0 ? 4 : 0;
    }
    adjusted += s.m_length[x];
    return s.m_HCP >= 14 || adjusted >= 19 ? Bid(4, x) : Bid(3, x);
}

// ---------------------------------------------------------------------------
// The cuebid showing a limit raise

int S::mLimitRaiseCuebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "LimitRaiseCuebid";
    return mGo(name, mS().m_TP <= 14, &S::mLimitRaiseCuebidWeakCall, &S::mLimitRaiseCuebidStrongCall, marks,
               recordPath, path);
}

int S::mLimitRaiseCuebidStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "LimitRaiseCuebidStrong";
    return mGo(name, mS().m_combinedTP.m_min >= 30, &S::mSlamFlowchartCall, &S::mLimitRaiseCuebidStrong2Call, marks,
               recordPath, path);
}

int S::mLimitRaiseCuebidStrong2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "LimitRaiseCuebidStrong2";
    const eSuit own = StrainOf(mOwnCall());
    return mTerminal(name, IsSuit(own) ? Bid(4, own) : PASS);
}

// A minimum signs off in three of its suit; over a higher cue the cheapest
// bid in it; after RHO's bid only with a card more than the opening showed.
int S::mLimitRaiseCuebidWeakCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "LimitRaiseCuebidWeak";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit own = StrainOf(mOwnCall());
    if (!IsSuit(own)) return PASS;
    const int three = Bid(3, own), cheapest = s.m_cheapestBid[own];
    if (mIsBid(mPartnerCall()) && mPartnerCall() > three && cheapest != 0 && cheapest <= FOUR_SPADES) return cheapest;
    if (three < s.m_lowestBid) return PASS;
    if (mRhoBid() && s.m_length[own] <= s.m_ownLength[own].m_min) return PASS;
    return three;
}

// ---------------------------------------------------------------------------
// The sandwich 1NT

int S::mSandwichCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Sandwich";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const auto [a, b] = mPartnersTwoSuits();
    if (b == NO_SUIT) return PASS;
    const int longer = s.m_length[b] > s.m_length[a] ? b : a;
    if (s.m_TP >= 15 && (s.m_length[a] >= 4 || s.m_length[b] >= 4)) return Bid(3, longer);
    if (s.m_length[a] >= 3 || s.m_length[b] >= 3) return Bid(2, longer);
    if (s.m_HCP >= 10) return PASS;
    if (s.m_HCP >= 8 && !mRhoDoubled()) return PASS;
    return Bid(2, longer);
}

// ---------------------------------------------------------------------------
// Crowhurst

// The 1NT rebidder's answer: 2NT with a maximum, three cards in partner's
// major, a five-card major, an unbid four-card major, else 2D.
int S::mCrowhurstCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Crowhurst";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    if (s.m_HCP >= 15) return TWO_NOTRUMPS;
    const int response = mPartnerPreviousCall();
    if ((response == ONE_HEART || response == ONE_SPADE) && s.m_length[StrainOf(response)] == 3)
        return Bid(2, StrainOf(response));
    if (s.m_longerMajorLength >= 5) return Bid(2, s.m_longerMajor);
    if (s.m_length[HEARTS] >= 4 && s.m_unbid[HEARTS]) return TWO_HEARTS;
    if (s.m_length[SPADES] >= 4 && s.m_unbid[SPADES]) return TWO_SPADES;
    return TWO_DIAMONDS;
}

// ---------------------------------------------------------------------------
// McCabe

// After the opener's answer to the McCabe 2NT: the weak two's suit with a
// fit for it and values, else the own long suit (clubs stands).
int S::mMcCabeRebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "McCabeRebid";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit opening = StrainOf(s.m_openingBid);
    if (!IsSuit(opening)) return PASS;
    const int l = s.m_length[opening];
    const int cheapest = s.m_cheapestBid[opening];
    if (cheapest != 0 && ((s.m_TP + l >= 18 && l <= 2) || (s.m_TP >= 14 && l >= 3 && s.m_HCP >= 13)))
        return cheapest;
    if (s.m_longestSuit == CLUBS) return PASS;
    return s.m_cheapestBid[s.m_longestSuit] != 0 ? s.m_cheapestBid[s.m_longestSuit] : PASS;
}

// ---------------------------------------------------------------------------
// The lead-directing double

// Partner doubled LHO's artificial bid to ask for its suit: compete in that
// suit with values or a long fit, else pass.
int S::mLeadDirectingDoubleCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "LeadDirectingDouble";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit suit = StrainOf(m_callBack[2]);
    if (!IsSuit(suit)) return PASS;
    const int cheapest = s.m_cheapestBid[suit], level = LevelOf(cheapest);
    if (s.m_length[suit] <= 2 || cheapest == 0 || level >= 6) return PASS;
    if (level <= 3 && s.m_TP >= 10) return cheapest;
    if (s.m_length[suit] >= 5) {
        if (s.m_partnerLength[suit].m_min + s.m_length[suit] >= 10)
            return s.m_weVulnerable && !s.m_theyVulnerable ? Bid(4, suit) : Bid(5, suit);
        if (m_typeBack[2] == 50) return cheapest;
    }
    if (s.m_length[suit] <= 3) return PASS;
    return s.m_TP >= 10 && level <= 4 ? cheapest : PASS;
}
