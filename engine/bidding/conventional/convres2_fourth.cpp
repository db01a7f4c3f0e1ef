// Convres2: the opener after partner's weak jump raise, the answer to fourth
// suit forcing (in the game-forcing and the one-round scheme) and the fourth
// suit bidder's continuation after the answer.
#include "engine/bidding/conventional/convres2.h"

using S = CConvres2ComputeSituation;

namespace {

// Adding this to a bid keeps the strain and goes one level up: 2H + 16 is 3H.
constexpr int kJump = 16;

}  // namespace

// Strains taken from calls can be notrump or none, so the length is 0 for these and the tests on
// it simply fail instead of indexing past the suits.
int S::mSuitLength(int strain) const { return IsSuit(static_cast<eSuit>(strain)) ? mS().m_length[strain] : 0; }

int S::mStopperValue(int strain) const
{
    return IsSuit(static_cast<eSuit>(strain)) ? static_cast<int>(mS().m_stopper[strain]) : 0;
}

int S::mCheapestIn(int strain) const
{
    return strain >= CLUBS && strain <= NOTRUMP ? mS().m_cheapestBid[strain] : 0;
}

// ---------------------------------------------------------------------------
// The weak jump raise

int S::mWeakJumpRaiseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "WeakJumpRaise";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int suit = StrainOf(mPartnerCall());
    const int raise = mIsBid(mPartnerCall()) ? mPartnerCall() + kJump : PASS;
    const int length = mSuitLength(suit);
    if (mIsBid(mRhoCall()) && mRhoCall() > ONE_CLUB) {
        if (length >= 6) return mCheapestIn(suit);
        if (s.m_TP <= 17) return PASS;
        // Game is bid only if RHO has left room for it. After 1H - Pass - 3H - 4S it has gone, and
        // 18 TP with five hearts go on to 5H only with at most one spade; against notrump they
        // pass.
        if (raise >= s.m_lowestBid) return raise;
        const int highest = StrainOf(s.m_highestBid);
        if (highest == NOTRUMP) return PASS;
        if (mSuitLength(highest) >= 2) return PASS;
        return mCheapestIn(suit);
    }
    if (s.m_TP >= 18 || (s.m_TP >= 16 && length >= 6) || length >= 7) return raise;
    return PASS;
}

// ---------------------------------------------------------------------------
// The answer to fourth suit forcing: X the opening suit, Y partner's
// response suit, Z the own rebid suit, W the fourth suit.

struct S::sFourthSuit {
    // Both suit helpers fill this by position, but the slots change meaning: the answering side
    // has its own rebid suit in z, the fourth suit bidder its own first suit.
    int x, y, z, w;
};

// After 1D - 1S - 2C - 2H the opener reads X diamonds, Y spades, Z clubs and W hearts. A notrump
// rebid would make Z notrump, which mSuitLength counts as 0 cards.
S::sFourthSuit S::mFourthSuitAnswerSuits() const
{
    return {StrainOf(mS().m_openingBid), StrainOf(mPartnerPreviousCall()), StrainOf(mOwnCall()),
            StrainOf(mPartnerCall())};
}

int S::mFourthSuitForcingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FourthSuitForcing";
    return mGo(name, mCardIs(FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_GAME), &S::mFourthSuitForcingGameCall,
               &S::mFourthSuitForcingOneRoundCall, marks, recordPath, path);
}

// The partnership is in a game force: the answer describes, never jumps.
int S::mFourthSuitForcingGameCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FourthSuitForcingGame";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const auto [x, y, z, w] = mFourthSuitAnswerSuits();
    auto len = [&](int suit) { return mSuitLength(suit); };
    const int notrump = mCheapestIn(NOTRUMP);
    const bool noSingleton = s.m_shortestLength >= 2;

    // The first match wins, so the order is the priority. After 1D - 1S - 2C - 2H a hand with two
    // spades, five diamonds, four clubs and a full heart stopper on a doubleton fails the tests on
    // long suits and a spade fit and bids 2NT.
    if (IsMajor(static_cast<eSuit>(z)) && len(z) >= 5) return mCheapestIn(z);
    if (IsMajor(static_cast<eSuit>(y)) && len(y) >= 3) return mCheapestIn(y);
    if (len(x) >= 6) return mCheapestIn(x);
    // Five cards in the rebid suit come ahead of notrump only while partner's call is no higher
    // than 2S; above that they wait until after the first notrump and raise tests.
    if (len(z) >= 5 && mPartnerCall() <= TWO_SPADES) return mCheapestIn(z);
    if (noSingleton && mStopperValue(w) >= 2) return notrump;
    if (IsMinor(static_cast<eSuit>(y)) && len(y) >= 4 && mCheapestIn(y) <= THREE_SPADES) return mCheapestIn(y);
    if (len(w) >= 4 && mCheapestIn(w) <= THREE_SPADES) return mCheapestIn(w);
    // Only a hand with a singleton or void gets here with a full stopper, since the others have
    // already bid notrump; three cards in W are then required.
    if (len(w) >= 3 && mStopperValue(w) >= 2) return notrump;
    if (len(z) >= 5) return mCheapestIn(z);
    if (len(w) >= 4) return notrump;
    if (IsMinor(static_cast<eSuit>(y)) && len(y) >= 4) return mCheapestIn(y);
    if (IsMinor(static_cast<eSuit>(x)) && len(x) >= 5) return mCheapestIn(x);
    if (IsMinor(static_cast<eSuit>(y)) && len(y) >= 3) return mCheapestIn(y);
    if (noSingleton && (mStopperValue(w) == 1 || notrump <= TWO_NOTRUMPS)) return notrump;
    if (IsMajor(static_cast<eSuit>(x))) return mCheapestIn(x);
    if (len(y) == 2 && IsSuit(static_cast<eSuit>(y)) && s.m_suitHCP[y] >= 2) return mCheapestIn(y);
    return notrump;
}

// One round forcing: extra strength shows by a jump.
int S::mFourthSuitForcingOneRoundCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FourthSuitForcingOneRound";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const auto [x, y, z, w] = mFourthSuitAnswerSuits();
    auto len = [&](int suit) { return mSuitLength(suit); };
    auto cheapest = [&](int suit) { return mCheapestIn(suit); };
    auto jump = [&](int suit) { return mCheapestIn(suit) + kJump; };
    // The cheapest bid up to the strength limit, a jump above it.
    auto byStrength = [&](int suit, int limit) { return s.m_TP <= limit ? cheapest(suit) : jump(suit); };
    const int notrump = cheapest(NOTRUMP);
    // A jump in notrump needs 14 HCP and room: 2NT becomes 3NT, but a cheapest bid of 3NT stays as
    // it is.
    const int notrumpByStrength = s.m_HCP >= 14 && notrump <= TWO_NOTRUMPS ? notrump + kJump : notrump;
    const bool noSingleton = s.m_shortestLength >= 2;
    const bool minorX = IsMinor(static_cast<eSuit>(x));
    const bool minorY = IsMinor(static_cast<eSuit>(y));

    if (IsMajor(static_cast<eSuit>(z)) && len(z) >= 5) return jump(z);
    if (IsMajor(static_cast<eSuit>(y)) && len(y) >= 3) return byStrength(y, 14);
    if (len(x) >= 6) return byStrength(x, 14);
    if (len(z) >= 5 && mPartnerCall() <= TWO_SPADES) {
        if (s.m_TP <= 14) return cheapest(z);
        // The jump here must start from 2S or lower. With 15 TP and 3C as the cheapest bid nothing
        // is returned: the notrump and raise tests get their turn, and the suit comes back further
        // down through byStrength, as a jump to 4C.
        if (cheapest(z) <= TWO_SPADES) return jump(z);
    }
    if (noSingleton && mStopperValue(w) >= 2) return notrumpByStrength;
    if (minorY && len(y) >= 4 && cheapest(y) <= THREE_SPADES) {
        if (s.m_TP <= 14) return cheapest(y);
        if (cheapest(y) <= TWO_SPADES) return jump(y);
    }
    if (len(w) >= 4 && cheapest(w) <= THREE_SPADES && s.m_TP <= 14) return cheapest(w);
    if (len(w) >= 3 && mStopperValue(w) >= 2) return notrumpByStrength;
    if (minorY && len(y) >= 4 && s.m_TP >= 15) return jump(y);
    if (len(z) >= 5) return byStrength(z, 14);
    if (len(w) >= 4) return notrumpByStrength;
    if (minorY && len(y) >= 4) return cheapest(y);
    if (minorX && len(x) >= 5) {
        if (s.m_TP <= 15) return cheapest(x);
        if (cheapest(x) <= TWO_SPADES) return jump(x);
    }
    if (minorY && len(y) >= 3) {
        if (s.m_TP <= 15) return cheapest(y);
        if (cheapest(y) <= TWO_SPADES) return jump(y);
    }
    if (noSingleton && (mStopperValue(w) == 1 || notrump <= TWO_NOTRUMPS)) return notrumpByStrength;
    // These hands missed the jump above because the cheapest bid was beyond 2S; having found no
    // notrump call either, they jump after all.
    if (s.m_TP >= 16) {
        if (minorX && len(x) >= 5) return jump(x);
        if (minorY && len(y) >= 3) return jump(y);
    }
    if (IsMajor(static_cast<eSuit>(x))) return byStrength(x, 15);
    if (len(y) == 2 && IsSuit(static_cast<eSuit>(y)) && s.m_suitHCP[y] >= 2) return byStrength(y, 15);
    return notrump;
}

// ---------------------------------------------------------------------------
// After the answer: X the opening suit, Y partner's rebid suit, W the fourth
// suit (the own previous call), F the own first suit.

S::sFourthSuit S::mFourthSuitRebidSuits() const
{
    return {StrainOf(mS().m_openingBid), StrainOf(mPartnerPreviousCall()), StrainOf(mOwnEarlierCall()),
            StrainOf(mOwnCall())};
}

// The questions run from a fit or long suit, through a real fourth suit, to an answer of 3NT or
// above 4D; what is left is split by whether the auction is forced to game.
int S::mFourthSuitForcingResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FourthSuitForcingResponse";
    return mGo(name, mFourthSuitForcingResponseLogic(marks), &S::mFourthSuitForcingRaiseCall,
               &S::mFourthSuitForcingResponse2Call, marks, recordPath, path);
}

int S::mFourthSuitForcingResponse2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FourthSuitForcingResponse2";
    return mGo(name, mFourthSuitForcingResponse2Logic(marks), &S::mFourthSuitForcingRebidSuitCall,
               &S::mFourthSuitForcingResponse3Call, marks, recordPath, path);
}

int S::mFourthSuitForcingResponse3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FourthSuitForcingResponse3";
    const int answer = mPartnerCall();
    // 4C and 4D still leave room below game in a major and go on; 3NT and any bid from 4H up are
    // handed to the pass-or-slam choice.
    return mGo(name, (mIsBid(answer) && answer > FOUR_DIAMONDS) || answer == THREE_NOTRUMPS, &S::mPassOrSlamCall,
               &S::mFourthSuitForcingResponse4Call, marks, recordPath, path);
}

int S::mFourthSuitForcingResponse4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FourthSuitForcingResponse4";
    return mGo(name, mFourthSuitForcingResponse4Logic(marks), &S::mForcedFlowchartCall, &S::mConstr1FlowchartCall,
               marks, recordPath, path);
}

// A fit, or a long suit of the own, to set.
bool S::mFourthSuitForcingResponseLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    // The own call before last lies eight calls back, so a shorter auction has no F, and F means
    // nothing unless that call was a bid.
    if (s.m_numCalls <= 7 || !mIsBid(mOwnEarlierCall())) return false;
    const auto [x, y, f, w] = mFourthSuitRebidSuits();
    (void)w;
    if (f == NOTRUMP) return false;
    const bool answerNotrump = StrainOf(mPartnerCall()) == NOTRUMP;
    if (mSuitLength(f) >= 6 && (IsMajor(static_cast<eSuit>(f)) || !answerNotrump)) return true;
    if (IsMinor(static_cast<eSuit>(x)) && mSuitLength(x) >= 5 && (!answerNotrump || s.m_combinedTP.m_min >= 28))
        return true;
    if (IsMajor(static_cast<eSuit>(x)) && s.m_combinedLength[x].m_min >= 8) return true;
    return IsMajor(static_cast<eSuit>(y)) && mSuitLength(y) >= 4;
}

int S::mFourthSuitForcingRaiseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FourthSuitForcingRaise";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const auto [x, y, f, w] = mFourthSuitRebidSuits();
    const int jointTP = s.m_combinedTP.m_min;
    // The tests follow those of mFourthSuitForcingResponseLogic in the same order and have to be
    // kept in step with it: a hand let in there for a reason not covered here would end in 3NT.
    if (mSuitLength(f) >= 6) {
        // The 4NT replaces the suit only when the cheapest bid is already 4H or higher; lower down
        // the suit is bid first even with 31.
        if (IsMajor(static_cast<eSuit>(f)) && mCheapestIn(f) >= FOUR_HEARTS && jointTP >= 31) return FOUR_NOTRUMPS;
        return mCheapestIn(f);
    }
    if (IsMinor(static_cast<eSuit>(x)) && mSuitLength(x) >= 5) {
        if (mCheapestIn(x) <= THREE_SPADES || jointTP >= 28) return mCheapestIn(x);
        return mStopperValue(w) >= 2 ? THREE_NOTRUMPS : mCheapestIn(x);
    }
    if (IsMajor(static_cast<eSuit>(x)) && s.m_combinedLength[x].m_min >= 8) {
        if (mCheapestIn(x) < Bid(4, x)) return mCheapestIn(x);
        return jointTP >= 31 ? FOUR_NOTRUMPS : mCheapestIn(x);
    }
    // Partner's rebid suit.
    if (!IsMajor(static_cast<eSuit>(y)) || mSuitLength(y) <= 3) return THREE_NOTRUMPS;
    // The one-round scheme goes straight to four of the major; under the game force the cheapest
    // bid will do, as the auction cannot stop short of game.
    if (mCardIs(FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_ONE_ROUND) && mCheapestIn(y) <= FOUR_DIAMONDS)
        return Bid(4, y);
    if (jointTP <= 30) return mCheapestIn(y);
    return mCheapestIn(y) > FOUR_DIAMONDS ? FOUR_NOTRUMPS : mCheapestIn(y);
}

// The fourth suit was a real suit of the own.
bool S::mFourthSuitForcingResponse2Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int w = StrainOf(mOwnCall());
    if (!IsSuit(static_cast<eSuit>(w))) return false;
    const int length = mSuitLength(w);
    if (length >= 6) return true;
    if (length >= 5 &&
        (mCheapestIn(w) <= THREE_SPADES || IsMajor(static_cast<eSuit>(w)) || s.m_combinedTP.m_min >= 28))
        return true;
    // Four cards count as a real suit only beside a void; five need a cheap bid, a major or 28 TP
    // together.
    return length >= 4 && s.m_shortestLength == 0;
}

int S::mFourthSuitForcingRebidSuitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FourthSuitForcingRebidSuit";
    return mTerminal(name, mCheapestIn(StrainOf(mOwnCall())));
}

// Game forcing by the card, or partner's answer forced to game.
bool S::mFourthSuitForcingResponse4Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (mCardIs(FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_GAME)) return true;
    // The last entry is RHO's call, so partner's answer is the one before it; the test on the
    // count guards the index.
    return s.m_numCalls >= 2 && s.m_callInfos[s.m_numCalls - 2].m_gameForcing;
}
