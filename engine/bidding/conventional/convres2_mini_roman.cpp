// Convres2: the Mini-Roman 2D (a three-suited hand): the response, with and
// without an overcall, the opener's answer (the short suit) and the
// responder's placing of the contract after it.
#include "engine/bidding/conventional/convres2.h"

using S = CConvres2ComputeSituation;

// The lowest legal bid when it is in a suit, else the cheapest club bid.
int S::mCheapestSuitBid() const
{
    CBiddingSituation const& s = mS();
    // Notrump is the last strain of a level, so the next suit bid is clubs one level up: over 2S
    // the lowest bid is 2NT and the result is 3C.
    return StrainOf(s.m_lowestBid) == NOTRUMP ? s.m_cheapestBid[CLUBS] : s.m_lowestBid;
}

// ---------------------------------------------------------------------------
// The response

int S::mMiniRomanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MiniRoman";
    return mGo(name, mRhoBid(), &S::mMiniRomanInterferenceCall, &S::mMiniRoman2Call, marks, recordPath, path);
}

int S::mMiniRoman2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MiniRoman2";
    return mGo(name, mMiniRoman2Logic(marks), &S::m2NTCall, &S::mMiniRoman3Call, marks, recordPath, path);
}

// The 2NT ask for the short suit: game interest opposite a fitting shape.
bool S::mMiniRoman2Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    // 13 or more ask with any shape and 9 or fewer never do; shape decides for 10 to 12 only.
    if (s.m_HCP >= 13) return true;
    if (s.m_HCP <= 9) return false;
    int fours = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) fours += s.m_length[suit] >= 4 ? 1 : 0;
    // Partner is short in one suit, so of two four-card suits at least one meets length opposite.
    // With 11 points AK32.Q432.32.Q32 asks, AK32.Q32.432.Q32 does not.
    return fours >= 2;
}

// A change to the quiet rule also changes the ask over overcalls up to 2S.
bool S::mMRIntLowLevelLogic(CTestMarks& marks) const { return mMiniRoman2Logic(marks); }

// The weak response: the best fit among partner's three suits.
int S::mMiniRoman3Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MiniRoman3";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int c = s.m_length[CLUBS], d = s.m_length[DIAMONDS], h = s.m_length[HEARTS], sp = s.m_length[SPADES];
    // The order of these tests is the rule. Four-card majors come first, hearts before spades, so
    // 4-4 in the majors bids 2H. With three hearts, two spades give somewhere to land, since an
    // opener short in hearts corrects 2H to 2S.
    if (h >= 4) return TWO_HEARTS;
    if (sp >= 4) return TWO_SPADES;
    if (h >= 3 && sp >= 2) return TWO_HEARTS;
    if (sp >= 3 && h == 2) return TWO_SPADES;
    // A three-card major gets this far only when the other major has at most one card: 1-3-4-5
    // bids 3C, while 1-3-3-6 falls through to 2H.
    if (c >= 4 && d >= 4 && c + d >= 9) return THREE_CLUBS;
    if (h >= 3) return TWO_HEARTS;
    if (sp >= 3) return TWO_SPADES;
    if (d >= 6) return PASS;
    if (c >= 6 || (c >= 3 && d >= 3)) return THREE_CLUBS;
    return h >= 2 ? TWO_HEARTS : TWO_SPADES;
}

int S::mMiniRomanInterferenceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MiniRomanInterference";
    return mGo(name, mMiniRomanInterferenceLogic(marks), &S::mDoubleCall, &S::mMRInt2Call, marks, recordPath, path);
}

// A penalty double of the overcall.
bool S::mMiniRomanInterferenceLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int rho = mRhoCall();
    const eSuit strain = StrainOf(rho);
    // Suit bids from 3H up are left to mMRIntHighLevelCall, which has its own double. A notrump
    // overcall has no upper limit here.
    if (!mIsBid(rho) || s.m_HCP <= 5 || (IsSuit(strain) && rho > THREE_DIAMONDS)) return false;
    if (strain == NOTRUMP) return true;
    // Notrump has returned already, so the strain is a valid index. Exactly three or four cards
    // double; with five, as KJ432 over 2H, the hand moves on to mMRInt2Call.
    return s.m_length[strain] == 3 || s.m_length[strain] == 4;
}

int S::mMRInt2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MRInt2";
    return mGo(name, mRhoCall() <= TWO_SPADES, &S::mMRIntLowLevelCall, &S::mMRIntHighLevelCall, marks, recordPath,
               path);
}

int S::mMRIntLowLevelCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MRIntLowLevel";
    // 2NT is still legal over anything up to 2S, so the ask keeps its place in this branch.
    return mGo(name, mMRIntLowLevelLogic(marks), &S::m2NTCall, &S::mMRIntLowLevel2Call, marks, recordPath, path);
}

int S::mMRIntLowLevel2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MRIntLowLevel2";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    if (s.m_HCP <= 5) return PASS;
    int fours = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) fours += s.m_unbid[suit] && s.m_length[suit] >= 4 ? 1 : 0;
    if (fours < 2) return PASS;
    if (s.m_cheapestBid[SPADES] == TWO_SPADES && s.m_length[SPADES] >= 4) return TWO_SPADES;
    for (int suit : {CLUBS, DIAMONDS, HEARTS})
        if (s.m_length[suit] >= 4) return Bid(3, suit);
    return PASS;
}

int S::mMRIntHighLevelCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MRIntHighLevel";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int rho = mRhoCall();
    const eSuit theirs = StrainOf(rho);
    if (!IsSuit(theirs) || s.m_HCP <= 5) return PASS;
    // Four cards double from 6 HCP. This stands before the 10 HCP test below, which would
    // otherwise make the weaker hands pass.
    if (s.m_length[theirs] >= 4 && rho >= THREE_HEARTS) return DBL;
    if (s.m_HCP <= 9 || s.m_length[theirs] >= 2) return PASS;
    int fours = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) fours += suit != theirs && s.m_length[suit] >= 4 ? 1 : 0;
    if (fours < 2) return PASS;
    // The suits above the overcall first, round to the suits below it.
    for (int step = 1; step < 4; ++step) {
        // Over hearts the order is spades, clubs, diamonds, so suits at the overcall's own level
        // come before those a level higher. AQ32.2.5432.KJ32 over 3H finds 3S at the first step.
        const int suit = (theirs + step) % 4;
        const int cheapest = s.m_cheapestBid[suit];
        // Zero counts as no bid, and a suit that would go past 4S is skipped while the search goes
        // on.
        if (s.m_length[suit] >= 4 && cheapest != 0 && cheapest <= FOUR_SPADES) return cheapest;
    }
    return PASS;
}

// ---------------------------------------------------------------------------
// The opener's answer

int S::mMiniRomanResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MiniRomanResponse";
    return mGo(name, mPartnerCall() == TWO_NOTRUMPS, &S::mMiniRomanResponse2NTCall, &S::mMiniRomanResponse2Call,
               marks, recordPath, path);
}

int S::mMiniRomanResponse2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MiniRomanResponse2";
    return mGo(name, mPartnerCall() == DBL, &S::mMiniRomanResponseDoubleCall, &S::mMiniRomanResponse3Call, marks,
               recordPath, path);
}

int S::mMiniRomanResponse2NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MiniRomanResponse2NT";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit shortSuit = s.m_shortestSuit;
    if (!mRhoBid()) return s.m_cheapestBid[shortSuit];
    // A bid outside the short suit, notrump included, is doubled. A bid in it gets the cheapest
    // suit bid: with a single diamond, 4D is answered by 4H.
    if (StrainOf(mRhoCall()) != shortSuit) return DBL;
    // Without this bound a 4S bid by RHO would lead to 5C, as mCheapestSuitBid steps over 4NT.
    return s.m_lowestBid > FOUR_SPADES ? PASS : mCheapestSuitBid();
}

int S::mMiniRomanResponseDoubleCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MiniRomanResponseDouble";
    mEnterNode(name);
    const eSuit shortSuit = mS().m_shortestSuit;
    if (mRhoBid()) return StrainOf(mRhoCall()) != shortSuit ? DBL : PASS;
    // RHO has not bid, so the bid partner doubled is LHO's. An opener short in that suit runs,
    // from 2H to 2S; otherwise the double stands.
    const int lho = m_callBack[2];
    return mIsBid(lho) && StrainOf(lho) == shortSuit ? mCheapestSuitBid() : PASS;
}

int S::mMiniRomanResponse3Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MiniRomanResponse3";
    mEnterNode(name);
    const int partner = mPartnerCall();
    if (mRhoBid() || !mIsBid(partner) || StrainOf(partner) == NOTRUMP) return PASS;
    // Only a response in the short suit is corrected: 2H goes to 2S, and 2S to 3C because notrump
    // is stepped over.
    return StrainOf(partner) == mS().m_shortestSuit ? mCheapestSuitBid() : PASS;
}

// ---------------------------------------------------------------------------
// The responder places the contract once the opener's short suit is known.

int S::mMiniRomanRebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MiniRomanRebid";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    bool gameForcing = false;
    // Both partners' calls share the parity of the player to speak: with six calls made this reads
    // 0, 2 and 4. A single game-forcing one is enough.
    for (int i = s.m_numCalls % 2; i < s.m_numCalls; i += 2)
        if (s.m_callInfos[i].m_gameForcing) gameForcing = true;

    int shortSuit = NO_SUIT;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_partnerLength[suit].m_max <= 1) shortSuit = suit;
    if (shortSuit == NO_SUIT) return PASS;

    auto joint = [&](int suit) { return s.m_combinedLength[suit].m_min; };
    const int stopper = static_cast<int>(s.m_stopper[shortSuit]);
    int trumps = NOTRUMP;
    if (shortSuit != SPADES && joint(SPADES) >= 8) trumps = SPADES;
    // Equal lengths go to hearts, so eight of each gives hearts, while nine spades and eight
    // hearts stay in spades. The minors are weighed only when no major fits.
    if (shortSuit != HEARTS && joint(HEARTS) >= 8) {
        if (!(trumps == SPADES && joint(HEARTS) < joint(SPADES))) trumps = HEARTS;
    } else if (trumps == NOTRUMP && shortSuit != DIAMONDS && joint(DIAMONDS) >= 9 && stopper <= 2) {
        trumps = DIAMONDS;
    } else if (trumps == NOTRUMP && shortSuit != CLUBS && joint(CLUBS) >= 9 && stopper <= 2) {
        trumps = CLUBS;
    } else if (trumps == NOTRUMP && (stopper <= 1 || (stopper == 2 && s.m_length[shortSuit] <= 2))) {
        trumps = joint(CLUBS) >= 8 ? CLUBS : joint(DIAMONDS) >= 8 ? DIAMONDS : NOTRUMP;
    }

    const int cheapest = s.m_cheapestBid[trumps];
    const bool minor = trumps == CLUBS || trumps == DIAMONDS, major = trumps == HEARTS || trumps == SPADES;
    if (gameForcing) {
        // Slam interest is judged on the joint maximum, the unforced games further down on the
        // minimum.
        if (s.m_combinedTP.m_max >= 33) {
            // 3NT and anything beyond 4D is already game or higher, so slam interest goes through
            // 4NT, or straight to six once 4NT is no longer legal. With hearts over 3S the
            // cheapest bid is 4H, and 4NT is bid.
            if (cheapest > FOUR_DIAMONDS || cheapest == THREE_NOTRUMPS)
                return s.m_lowestBid <= FOUR_NOTRUMPS ? FOUR_NOTRUMPS : Bid(6, trumps);
            return cheapest;
        }
        return trumps == NOTRUMP ? THREE_NOTRUMPS : Bid(minor ? 5 : 4, trumps);
    }
    const int jointTP = s.m_combinedTP.m_min;
    if (jointTP >= 23 && major) return Bid(4, trumps);
    if (s.m_combinedHCP.m_min >= 24 && trumps == NOTRUMP && stopper >= 2) return THREE_NOTRUMPS;
    // A shorter fit needs more: 25 with nine trumps bids game, 25 with eight stops at the cheapest
    // bid.
    if (minor && ((jointTP >= 25 && joint(trumps) >= 9) || (jointTP >= 26 && joint(trumps) >= 8)))
        return Bid(5, trumps);
    return cheapest;
}
