// The OpenRbd flowchart after two-level openings (Benjamin twos, the strong
// 2C, strong twos, weak twos and the Multi 2D), the gambling 3NT and the
// inverted minor raises.
#include <algorithm>

#include "engine/bidding/rebids/inverted.h"
#include "engine/bidding/rebids/open_rbd.h"
#include "engine/bidding/rebids/open_rbd_nodes.h"

using namespace open_rbd;

// ---- Benjamin twos, strong 2C, strong twos -------------------------------------------------

int COpenRbdComputeSituation::mCheckBenjaminCall(CTestMarks& marks, bool const& recordPath,
                                                 std::string& path) const
{
    static const std::string name = "CheckBenjamin";
    mEnterNode(name);
    // Benjamin is read only into 2C and 2D here. A Benjamin 2H or 2S fails this test, then the
    // strong 2C and Multi tests, and is caught by mTry2WeakLogic, which accepts those two openings
    // under the same card setting. This test must come before mTry2CStrongCall, because under La
    // Majeure or Acol a Benjamin 2C would also pass the strong 2C test.
    const bool benjamin =
        (mOpening() == TWO_CLUBS || mOpening() == TWO_DIAMONDS) && mCard(TWO_LEVEL_OPENINGS) == BENJAMIN;
    return mBranch(benjamin, recordPath, path) ? mBenjamin1Call(WALK) : mTry2CStrongCall(WALK);
}

int COpenRbdComputeSituation::mBenjamin1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Benjamin1";
    mEnterNode(name);
    return mBranch(mSystem(LA_MAJEURE), recordPath, path) ? mBenjaminLM5eCall(WALK) : mBenjaminAcolCall(WALK);
}

int COpenRbdComputeSituation::mBenjaminLM5eCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "BenjaminLM5e";
    mEnterNode(name);
    return mBranch(mOpening() == TWO_CLUBS, recordPath, path) ? mBenjaminLM5e2CCall(WALK)
                                                              : mBenjaminLM5e2DCall(WALK);
}

// Shared by the Benjamin 2D and the strong 2C when La Majeure is played. It first looks for hands
// that should place the contract at once for lack of controls, then falls back to describing the
// longest suit as cheaply as possible. Partner's response does not enter into the choice; only
// partner's shown maximum of aces does.
int COpenRbdComputeSituation::mLaMajeureGameForceRebid() const
{
    CBiddingSituation const& s = mS();
    int controls = 0;
    // A void counts like an ace, since either one stops the first round of the suit. A suit adds
    // at most one control.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (Has(s.m_holding[suit], kAce) || mLen(suit) == 0) ++controls;
    // The side can hold at most two first-round controls when own controls plus partner's largest
    // possible ace count stay within two. Example: one ace, one void and a partner who can have no
    // ace give 2, so the hand stops at game; if partner may hold one ace the sum is 3 and this
    // block is skipped.
    if (controls + s.m_meanings[s.m_partner].m_aces.m_max <= 2) {
        for (int suit : {HEARTS, SPADES})
            if (mLen(suit) >= 7) return Bid(4, suit);
        bool allHeld = true;
        // A void holds neither ace nor king, so it rules out the direct 3NT even though it was
        // counted as a control above.
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (!Has(s.m_holding[suit], kAce) && !Has(s.m_holding[suit], kKing)) allHeld = false;
        if (allHeld) return THREE_NOTRUMPS;
    }
    // A five-card major comes before a longer minor, and equal majors go to hearts, which leaves
    // room for spades later. In the next line equal minors go to clubs for the same reason.
    if (s.m_longerMajorLength >= 5) return mLen(HEARTS) >= mLen(SPADES) ? mCheap(HEARTS) : mCheap(SPADES);
    if (s.m_longestLength >= 5) return mLen(CLUBS) >= mLen(DIAMONDS) ? mCheap(CLUBS) : mCheap(DIAMONDS);
    return mCheap(NOTRUMP);
}

int COpenRbdComputeSituation::mBenjaminLM5e2CCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BenjaminLM5e2C";
    mEnterNode(name);
    const int response = mResponse();
    // The 2D response names no real suit, so it is left out of the support test. After a real
    // suit, three-card support is shown before any suit of opener's own.
    if (mIsBid(response) && response != TWO_DIAMONDS && StrainOf(response) != NOTRUMP &&
        mLen(StrainOf(response)) >= 3)
        return mCheap(StrainOf(response));
    // The loop order decides, not the length: the first suit that qualifies is bid. With five
    // hearts holding 7 points and six spades, hearts are returned, because five cards with more
    // than 6 points qualify and hearts are tried first.
    for (int suit : {HEARTS, SPADES, CLUBS, DIAMONDS})
        if (mLen(suit) > 5 || (mLen(suit) == 5 && mS().m_suitHCP[suit] > 6)) return mCheap(suit);
    return mCheap(NOTRUMP);
}

// The response is not consulted here; the game-force rule shared with the strong 2C makes the
// whole decision.
int COpenRbdComputeSituation::mBenjaminLM5e2DCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BenjaminLM5e2D";
    mEnterNode(name);
    return mLaMajeureGameForceRebid();
}

int COpenRbdComputeSituation::mBenjaminAcolCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BenjaminAcol";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int response = mResponse();
    // Five cards promised by partner and three held here make the eight-card fit that justifies
    // support before own suits.
    if (IsSuitBid(response) && mPartnerMin(StrainOf(response)) >= 5 && mLen(StrainOf(response)) >= 3)
        return mCheap(StrainOf(response));
    if (s.m_longestLength >= 5) {
        // With a minor just one card longer than a five-card or longer major, the major is shown
        // first. Six clubs and five spades bid spades; seven clubs and five spades bid clubs.
        if (IsMinor(s.m_longestSuit) && s.m_longerMajorLength >= 5 &&
            s.m_longestLength == s.m_longerMajorLength + 1)
            return mCheap(s.m_longerMajor);
        return mCheap(s.m_longestSuit);
    }
    // From here on no suit has five cards, so strength alone decides. Own high cards plus
    // partner's promised minimum must reach 32 for the slam: 26 opposite 6 bids 6NT, while 26
    // opposite 5 stops in 3NT.
    if (mHCP() + s.m_partnerTP.m_min > 31) return SIX_NOTRUMPS;
    return mHCP() > 24 ? THREE_NOTRUMPS : mCheap(NOTRUMP);
}

// A 2C opening is taken as strong either by the card setting for weak twos or by the system in
// use; one of the four is enough. Benjamin 2C has already been taken out by mCheckBenjaminCall on
// the route that passes through it.
bool COpenRbdComputeSituation::mTry2CStrongLogic(CTestMarks&) const
{
    return mOpening() == TWO_CLUBS && (mCard(TWO_LEVEL_OPENINGS) == WEAK_TWOS || mSystem(ACOL) ||
                                       mSystem(LA_MAJEURE) || mSystem(FORUM_D));
}

int COpenRbdComputeSituation::mTry2CStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Try2CStrong";
    mEnterNode(name);
    return mBranch(mTry2CStrongLogic(marks), recordPath, path) ? mKestorRebid2CStrongCall(WALK)
                                                                : mTry2MultiCall(WALK);
}

// The type of partner's response picks the route. The artificial branch rebids on own shape and
// strength without looking at the response again, while mRebid2CStrongCall reads the response for
// support, notrump values and conventional meanings.
int COpenRbdComputeSituation::mKestorRebid2CStrongCall(CTestMarks& marks, bool const& recordPath,
                                                       std::string& path) const
{
    static const std::string name = "KestorRebid2CStrong";
    mEnterNode(name);
    const int type = mS().m_typeBack2;
    return mBranch(type == 155 || type == 156 || type == 120, recordPath, path) ? mKestorRebid2CArtificialCall(WALK)
                                                                                : mRebid2CStrongCall(WALK);
}

int COpenRbdComputeSituation::mKestorRebid2CArtificialCall(CTestMarks& marks, bool const& recordPath,
                                                           std::string& path) const
{
    static const std::string name = "KestorRebid2CArtificial";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // A five-card minor is allowed in a balanced hand, a five-card major is not: 5-3-3-2 with five
    // diamonds counts as balanced, with five spades it goes on to the suit rebid.
    const bool balanced = s.m_shortestLength >= 2 && s.m_longestLength <= 5 && s.m_longerMajorLength <= 4;
    return mBranch(balanced, recordPath, path) ? mKestorRebid2CBalancedCall(WALK)
                                               : mKestorRebid2CArtificial2Call(WALK);
}

int COpenRbdComputeSituation::mKestorRebid2CArtificial2Call(CTestMarks& marks, bool const& recordPath,
                                                            std::string& path) const
{
    static const std::string name = "KestorRebid2CArtificial2";
    mEnterNode(name);
    // The condition is the constant false and the result is dropped, so the walk goes on to the
    // third node whatever the hand. The call still passes through the branch step like the other
    // nodes of the chart.
    mBranch(false, recordPath, path);
    return mKestorRebid2CArtificial3Call(WALK);
}

int COpenRbdComputeSituation::mKestorRebid2CArtificial3Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KestorRebid2CArtificial3";
    mEnterNode(name);
    return mS().m_longestLength >= 5 ? mCheap(mS().m_longestSuit) : mCheap(NOTRUMP);
}

int COpenRbdComputeSituation::mKestorRebid2CBalancedCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KestorRebid2CBalanced";
    mEnterNode(name);
    if (mHCP() <= 24) return mCheap(NOTRUMP);
    // The jump to 3NT shows 25 to 27 only while 2NT is still open, since otherwise 3NT would not
    // stand apart from the cheapest notrump. With 26 points and 2NT passed by, the longest suit is
    // bid instead, as it is with 28 or more.
    if (mHCP() <= 27 && mS().m_lowestBid <= TWO_NOTRUMPS) return THREE_NOTRUMPS;
    return mCheap(mS().m_longestSuit);
}

// The systems are peeled off in order: La Majeure returns at once, and the Forum D block returns
// on each of its paths. What follows serves the remaining systems and is a priority list, where a
// case that finds no bid falls through to the next one.
int COpenRbdComputeSituation::mRebid2CStrongCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "Rebid2CStrong";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // The mark is set ahead of the system branches, because those return early and would skip it.
    if (s.m_ourProfile.mTestKind(512)) marks.mMark(512);
    if (mSystem(LA_MAJEURE)) return mLaMajeureGameForceRebid();
    const int response = mResponse(), hcp = mHCP();
    if (mSystem(FORUM_D)) {
        const int longest = s.m_longestSuit;
        // The hand is at the bottom when it holds little beyond what has been promised. With a
        // promised minimum of 22 total points, 23 still qualifies and 24 does not; the second
        // limit must hold as well and is one higher when the longest suit is a minor.
        const bool bottom =
            mTP() <= s.m_ownTP.m_min + 1 && s.m_PTX2 <= (IsMinor(longest) ? 20 : 19);
        if (bottom) {
            // A bottom hand with a long or strong suit goes straight to game, four in a major or
            // five in a minor, which tells partner that nothing is held in reserve.
            if (s.m_longestLength >= 7 || (s.m_longestLength == 6 && s.m_suitPTX2[longest] >= 9))
                return Bid(IsMajor(longest) ? 4 : 5, longest);
            if (s.m_longerMajorLength >= 5) return mCheap(s.m_longerMajor);
            // One level is worth 16 in the bid code, so this is a jump in notrump: if 2NT is the
            // cheapest, 3NT is bid. The jump marks the bottom hand, as stronger balanced hands
            // take the cheapest notrump below.
            if (s.m_shortestLength >= 2) return mCheap(NOTRUMP) + 16;
            return mCheap(longest);
        }
        // Hands above the bottom bid as cheaply as they can, which keeps room to look for a slam.
        // The test is on the major's length but the bid is the longest suit, so a longer minor
        // beside a five-card major is bid first.
        if (s.m_longerMajorLength >= 5 || s.m_shortestLength <= 1) return mCheap(longest);
        return mCheap(NOTRUMP);
    }
    const bool doubleNegative = mCard(RESPONSE_TO_STRONG_TWO_CLUBS) == DOUBLE_NEGATIVE_CONVENTION;
    const bool kokish = mCardOn(KOKISH);
    // Under the double negative convention 2NT has another meaning, handled further down where it
    // stands for hearts. Here it shows general values, so partner's points can be added to
    // opener's.
    if (response == TWO_NOTRUMPS && !doubleNegative) {
        // With a singleton or void a suit is bid in each case: a suit longer than five first, then
        // a five-card major, and otherwise the longest suit.
        if (s.m_shortestLength <= 1) {
            if (s.m_longestLength > 5) return mCheap(s.m_longestSuit);
            if (s.m_longerMajorLength == 5) return mCheap(s.m_longerMajor);
            return mCheap(s.m_longestSuit);
        }
        if (s.m_longestLength > 5) return mCheap(s.m_longestSuit);
        // Own high cards plus partner's promised minimum place the contract: 24 opposite 7 gives
        // 31 and 3NT, opposite 8 gives 32 and 4NT, 33 to 35 bids the small slam and 36 or more the
        // grand slam. A suit longer than five has already been bid above.
        const int joint = hcp + s.m_partnerTP.m_min;
        if (joint <= 31) return THREE_NOTRUMPS;
        if (joint == 32) return FOUR_NOTRUMPS;
        return joint <= 35 ? SIX_NOTRUMPS : SEVEN_NOTRUMPS;
    }
    // b. The strong balanced hand over the waiting 2D.
    if (s.m_longestLength <= 5 && s.m_shortestLength >= 2 && hcp > mConventionCard().mUpper2NTLimit() &&
        mCheap(NOTRUMP) != 0 && mCheap(NOTRUMP) <= THREE_NOTRUMPS && response == TWO_DIAMONDS) {
        // The cheapest notrump is either 2NT or 3NT at this point. When it is 3NT the jump that
        // shows 25 or more no longer exists, so without Kokish those hands fall through to the
        // support and suit rules below.
        const bool twoNotrumpCheap = mCheap(NOTRUMP) == TWO_NOTRUMPS;
        if (s.m_longerMajorLength <= 4) {
            if (hcp <= 24) return mCheap(NOTRUMP);
            // Kokish splits the big balanced hands: 25 to 27 goes by way of 2H, 28 or more bids
            // 3NT directly. Up to 24 the cheapest notrump has already been returned.
            if (kokish) return hcp <= 27 ? TWO_HEARTS : THREE_NOTRUMPS;
            if (twoNotrumpCheap) return THREE_NOTRUMPS;
        } else {
            // A balanced hand with a five-card major is treated as notrump only under stricter
            // conditions, because hiding the major could lose a fit.
            bool stopped = true;
            int doubletons = 0, doubletonHCP = 0;
            for (int suit = CLUBS; suit <= SPADES; ++suit) {
                if (s.m_stopper[suit] < STOPPER_FULL) stopped = false;
                if (mLen(suit) == 2) {
                    ++doubletons;
                    doubletonHCP += s.m_suitHCP[suit];
                }
            }
            // Each suit must be fully stopped, and two doubletons must hold more than 6 points
            // between them. In a 5-4-2-2 hand, doubletons headed by an ace and a king hold 7 and
            // pass; two kings hold 6 and fail. A 5-3-3-2 hand has one doubleton, so the points are
            // not tested.
            if (stopped && (doubletons <= 1 || doubletonHCP > 6)) {
                if (hcp <= 24) return mCheap(NOTRUMP);
                if (twoNotrumpCheap) return kokish && hcp <= 27 ? TWO_HEARTS : THREE_NOTRUMPS;
            } else if (kokish && mLen(HEARTS) == 5) {
                if (hcp <= 24) return mCheap(NOTRUMP);
                return hcp <= 27 ? TWO_HEARTS : THREE_NOTRUMPS;
            }
        }
    }
    // c. Support, the long suit, or notrump by strength.
    int partnerSuit = NO_SUIT;
    // This finds the suit partner has shown, if there is one. 2D is the waiting answer and shows
    // none, and under the double negative convention 2NT stands for hearts, so three hearts in
    // opener's hand then count as support.
    if (mIsBid(response) && response != TWO_DIAMONDS && StrainOf(response) != NOTRUMP)
        partnerSuit = StrainOf(response);
    else if (response == TWO_NOTRUMPS && doubleNegative)
        partnerSuit = HEARTS;
    if (partnerSuit != NO_SUIT && mLen(partnerSuit) >= 3) return mCheap(partnerSuit);
    if (s.m_longestLength >= 5) {
        if (IsMinor(s.m_longestSuit) && s.m_longerMajorLength >= 5 &&
            s.m_longestLength == s.m_longerMajorLength + 1)
            return mCheap(s.m_longerMajor);
        return mCheap(s.m_longestSuit);
    }
    // No five-card suit is left at this point, so the hand has 4-4-4-1, 4-4-3-2 or 4-3-3-3 shape.
    // The slam needs 32 points jointly and is tested before the Kokish split, which would
    // otherwise take a hand of 25 to 27 first.
    if (hcp + s.m_partnerTP.m_min >= 32) return SIX_NOTRUMPS;
    if (hcp > 24) return kokish && hcp < 28 ? TWO_HEARTS : THREE_NOTRUMPS;
    return mCheap(NOTRUMP);
}

// The range test relies on bid codes rising with rank, so it covers the four suit openings at the
// two level and leaves out 2NT. Precision is excluded because its two-level openings are not
// strong.
bool COpenRbdComputeSituation::mIfStrongTwoLogic(CTestMarks&) const
{
    const int opening = mOpening();
    return mCard(TWO_LEVEL_OPENINGS) != WEAK_TWOS && opening >= TWO_CLUBS && opening <= TWO_SPADES &&
           !mSystem(PRECISION);
}

int COpenRbdComputeSituation::mIfStrongTwoCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "IfStrongTwo";
    mEnterNode(name);
    return mBranch(mIfStrongTwoLogic(marks), recordPath, path) ? mStrongTwoCall(WALK) : mIfJacoby2NTCall(WALK);
}

// Besides answering yes or no, this test leaves the rebid in m_chosenCall, which
// mRebidStrongTwoCall then returns. The order of the tests is the order of preference: a nine-card
// major fit, a second major, a six-card suit, an eight-card major fit, notrump, then minors and
// repeats of the own suit.
bool COpenRbdComputeSituation::mStrongTwoLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    // The member outlives the call, so it is reset first; otherwise a false result would leave the
    // choice of an earlier evaluation behind.
    m_chosenCall = PASS;
    const int response = mResponse(), trump = StrainOf(mOpening());
    auto legal = [&](int bid) { return mIsBid(bid) && mLegal(bid); };
    auto choose = [&](int call) {
        m_chosenCall = call;
        return true;
    };
    const int partner = StrainOf(response);
    // When partner has made no bid there is nothing to raise and the value stays 0; the legal
    // helper asks whether the value is a bid before asking whether it is allowed.
    const int raise = mIsBid(response) ? Bid(LevelOf(response) + 1, partner) : 0;
    auto combined = [&](int suit) { return s.m_combinedLength[suit].m_min; };
    // The length is partner's and opener's minimum together. Nine cards are enough to raise ahead
    // of everything else; a fit of eight waits until a second major and a six-card suit have been
    // tried.
    if (IsMajor(partner) && combined(partner) >= 9 && legal(raise)) return choose(raise);
    for (int suit : {SPADES, HEARTS})
        if (suit != trump && mLen(suit) >= 4 && mLen(suit) + 1 >= mLen(trump) && legal(Bid(3, suit)))
            return choose(Bid(3, suit));
    if (mLen(trump) >= 6 && legal(Bid(3, trump))) return choose(Bid(3, trump));
    if (IsMajor(partner) && combined(partner) >= 8 && legal(raise)) return choose(raise);
    // A singleton or void in partner's suit rules out notrump. Otherwise each suit apart from
    // partner's needs a full stopper or at least three cards.
    if (!(IsSuitBid(response) && mLen(partner) <= 1)) {
        bool held = true;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != partner && s.m_stopper[suit] < STOPPER_FULL && mLen(suit) < 3) held = false;
        if (held) {
            // The cheapest notrump is taken. If the bidding has gone past 3NT neither bid is made
            // and the search goes on below.
            if (s.m_lowestBid <= TWO_NOTRUMPS) return choose(TWO_NOTRUMPS);
            if (s.m_lowestBid <= THREE_NOTRUMPS) return choose(THREE_NOTRUMPS);
        }
    }
    if (IsSuitBid(response) && combined(partner) >= 8 && legal(raise)) return choose(raise);
    for (int suit : {DIAMONDS, CLUBS})
        if (mLen(suit) >= 4 && mLen(suit) + 1 >= mLen(trump) && legal(Bid(3, suit))) return choose(Bid(3, suit));
    // A six-card suit gets here when its three-level bid was not legal, so the four level is
    // tried. The next line repeats a five-card suit, which comes last because it promises nothing
    // new.
    if (mLen(trump) >= 6 && legal(Bid(4, trump))) return choose(Bid(4, trump));
    if (mLen(trump) >= 5 && legal(Bid(3, trump))) return choose(Bid(3, trump));
    return false;
}

// The logic must run before either branch is entered, since it stores the call. When it finds
// nothing, the walk moves to the slam part of the chart.
int COpenRbdComputeSituation::mStrongTwoCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "StrongTwo";
    mEnterNode(name);
    return mBranch(mStrongTwoLogic(marks), recordPath, path) ? mRebidStrongTwoCall(WALK) : mSwitchToSlamCall(WALK);
}

// Valid only directly after mStrongTwoLogic has returned true for the same situation, because the
// call is read from the shared member and not worked out again.
int COpenRbdComputeSituation::mRebidStrongTwoCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RebidStrongTwo";
    mEnterNode(name);
    return m_chosenCall;
}

// ---- Gambling 3NT, Multi 2D, weak twos ------------------------------------------------------

bool COpenRbdComputeSituation::mCheckGamblingLogic(CTestMarks&) const
{
    return mSystem(ACOL) || mSystem(LA_MAJEURE);
}

int COpenRbdComputeSituation::mCheckGamblingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckGambling";
    mEnterNode(name);
    return mBranch(mCheckGamblingLogic(marks), recordPath, path) ? mGambling3NTCall(WALK) : mRebid3NTCall(WALK);
}

int COpenRbdComputeSituation::mGambling3NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Gambling3NT";
    mEnterNode(name);
    // Partner's 4C asks opener to pass with clubs or correct to diamonds. Fewer than seven clubs
    // means the long solid minor is diamonds. If the right-hand opponent has bid, partner gets
    // another turn and opener passes; other responses are passed too.
    return mResponse() == FOUR_CLUBS && !mIsBid(mRho()) && mLen(CLUBS) < 7 ? FOUR_DIAMONDS : PASS;
}

// The Multi must be tested before the weak twos: the two conventions sit in separate entries of
// the card, and a 2D opening with weak twos also set would otherwise be taken for a natural weak
// 2D.
bool COpenRbdComputeSituation::mTry2MultiLogic(CTestMarks&) const
{
    const eBiddingConventionCardValue multi = mCard(ARTIFICIAL_TWO_LEVEL_OPENINGS);
    return mOpening() == TWO_DIAMONDS && (multi == MULTI || multi == MINI_MULTI || multi == MULTI_ROMAN);
}

int COpenRbdComputeSituation::mTry2MultiCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Try2Multi";
    mEnterNode(name);
    return mBranch(mTry2MultiLogic(marks), recordPath, path) ? mMultiRebidCall(WALK) : mTry2WeakCall(WALK);
}

// The Multi rebids are a chain of tests on partner's response: 4C, 4D, 2NT, 2S and 2H in turn.
// Each match ends in a node that looks for the strong options first and then shows the major. A
// response that matches none leaves for the general rules after a bid by partner.
int COpenRbdComputeSituation::mMultiRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MultiRebid";
    mEnterNode(name);
    return mBranch(mResponse() == FOUR_CLUBS, recordPath, path) ? mMultiRebid2Call(WALK) : mMultiRebid3Call(WALK);
}

int COpenRbdComputeSituation::mMultiRebid3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MultiRebid3";
    mEnterNode(name);
    return mBranch(mResponse() == FOUR_DIAMONDS, recordPath, path) ? mMultiRebid4Call(WALK)
                                                                   : mMultiRebid5Call(WALK);
}

int COpenRbdComputeSituation::mMultiRebid5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MultiRebid5";
    mEnterNode(name);
    return mBranch(mResponse() == TWO_NOTRUMPS, recordPath, path) ? mMultiRebid6Call(WALK) : mMultiRebid7Call(WALK);
}

int COpenRbdComputeSituation::mMultiRebid7Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MultiRebid7";
    mEnterNode(name);
    return mBranch(mResponse() == TWO_SPADES, recordPath, path) ? mMultiRebid8Call(WALK) : mMultiRebid9Call(WALK);
}

int COpenRbdComputeSituation::mMultiRebid9Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MultiRebid9";
    mEnterNode(name);
    return mBranch(mResponse() == TWO_HEARTS, recordPath, path) ? mMultiRebid10Call(WALK)
                                                                : mSwitchToWhenPartnerHasBidCall(WALK);
}

// The strong-minor option of the Multi: the minor at the level; 0 when it does not apply.
int COpenRbdComputeSituation::mMultiStrongOption(int level) const
{
    // The strong minor belongs to the plain Multi alone, with at least 14 total points. Callers
    // choose a level that fits above partner's response: 5 after 4C or 4D, 4 after 2NT, 3 after 2H
    // or 2S. They rely on 0 to mean that the next option should be tried.
    if (mCard(ARTIFICIAL_TWO_LEVEL_OPENINGS) == MULTI && IsMinor(mS().m_longestSuit) && mTP() > 13)
        return Bid(level, mS().m_longestSuit);
    return 0;
}

// The strong three-suited option of Multi-Roman: the answer by the singleton; 0 when it does not apply.
int COpenRbdComputeSituation::mMultiRomanOption(int const (&answers)[4]) const
{
    if (mCard(ARTIFICIAL_TWO_LEVEL_OPENINGS) != MULTI_ROMAN || mHCP() <= 16) return 0;
    // The strong option is taken to be a three-suiter, so if clubs, diamonds and hearts are not
    // singletons the short suit is spades, the last entry. The two strong options need different
    // card settings, so at most one of them can apply.
    for (int suit : {CLUBS, DIAMONDS, HEARTS})
        if (mLen(suit) == 1) return answers[suit];
    return answers[3];
}

int COpenRbdComputeSituation::mMultiRebid2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MultiRebid2";
    mEnterNode(name);
    // Indexed by the singleton from clubs to spades. Each answer is the strain just below the
    // singleton: 4NT for clubs, 5C for diamonds, 5D for hearts, 5H for spades.
    static constexpr int kAnswers[4] = {FOUR_NOTRUMPS, FIVE_CLUBS, FIVE_DIAMONDS, FIVE_HEARTS};
    if (const int call = mMultiStrongOption(5)) return call;
    if (const int call = mMultiRomanOption(kAnswers)) return call;
    // After 4C opener bids the strain just below the major, 4H with spades and 4D with hearts, so
    // that partner can bid the major first and become declarer. After 4D, in mMultiRebid4Call,
    // opener bids the major itself.
    return mS().m_longestSuit == SPADES ? FOUR_HEARTS : FOUR_DIAMONDS;
}

int COpenRbdComputeSituation::mMultiRebid4Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MultiRebid4";
    mEnterNode(name);
    static constexpr int kAnswers[4] = {FOUR_NOTRUMPS, FIVE_CLUBS, FIVE_DIAMONDS, FIVE_HEARTS};
    if (const int call = mMultiStrongOption(5)) return call;
    if (const int call = mMultiRomanOption(kAnswers)) return call;
    return mS().m_longestSuit == SPADES ? FOUR_SPADES : FOUR_HEARTS;
}

int COpenRbdComputeSituation::mMultiRebid6Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MultiRebid6";
    mEnterNode(name);
    static constexpr int kAnswers[4] = {THREE_NOTRUMPS, FOUR_CLUBS, FOUR_DIAMONDS, FOUR_HEARTS};
    if (const int call = mMultiStrongOption(4)) return call;
    if (const int call = mMultiRomanOption(kAnswers)) return call;
    const bool spades = mLen(SPADES) > mLen(HEARTS);
    // After 2NT the better weak hands, 10 points or more, bid a minor: 3C with hearts and 3D with
    // spades. Weaker hands bid the major itself, so strength and suit are both clear from one bid.
    // Equal majors are treated as hearts.
    if (mTP() > 9) return spades ? THREE_DIAMONDS : THREE_CLUBS;
    return spades ? THREE_SPADES : THREE_HEARTS;
}

int COpenRbdComputeSituation::mMultiRebid8Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MultiRebid8";
    mEnterNode(name);
    static constexpr int kAnswers[4] = {THREE_NOTRUMPS, FOUR_CLUBS, FOUR_DIAMONDS, FOUR_HEARTS};
    if (const int call = mMultiStrongOption(3)) return call;
    if (const int call = mMultiRomanOption(kAnswers)) return call;
    // Partner's 2S is to be passed with spades and corrected with hearts. Hearts cannot be shown
    // below the three level any more, whereas after 2H, in mMultiRebid10Call, spades can still be
    // bid at the two level.
    return mLen(SPADES) > mLen(HEARTS) ? PASS : THREE_HEARTS;
}

int COpenRbdComputeSituation::mMultiRebid10Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MultiRebid10";
    mEnterNode(name);
    static constexpr int kAnswers[4] = {TWO_NOTRUMPS, THREE_CLUBS, THREE_DIAMONDS, THREE_HEARTS};
    if (const int call = mMultiStrongOption(3)) return call;
    if (const int call = mMultiRomanOption(kAnswers)) return call;
    return mLen(SPADES) > mLen(HEARTS) ? TWO_SPADES : PASS;
}

bool COpenRbdComputeSituation::mTry2WeakLogic(CTestMarks&) const
{
    const int opening = mOpening(), first = mS().m_openingBid;
    const eBiddingConventionCardValue twos = mCard(TWO_LEVEL_OPENINGS);
    // Under Benjamin only the majors are weak, as 2C and 2D are strong there. With plain weak twos
    // 2D joins them, and 2C is left out.
    return ((first == TWO_HEARTS || first == TWO_SPADES) && twos == BENJAMIN) ||
           ((opening == TWO_DIAMONDS || opening == TWO_HEARTS || opening == TWO_SPADES) && twos == WEAK_TWOS);
}

int COpenRbdComputeSituation::mTry2WeakCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Try2Weak";
    mEnterNode(name);
    return mBranch(mTry2WeakLogic(marks), recordPath, path) ? mRebid2WeakCall(WALK) : mIfPartnerBidGameCall(WALK);
}

int COpenRbdComputeSituation::mRebid2WeakCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Rebid2Weak";
    mEnterNode(name);
    // Seven calls have been made when a fourth-seat opener bids again: three passes, the opening
    // and one call from each of the other players. A first-seat opener would see four. Fourth-seat
    // twos are stronger and get their own rules.
    return mBranch(mS().m_numCalls == 7, recordPath, path) ? mKestorRebidWeak2FourthSeatCall(WALK)
                                                           : mCheckMcCabeRebidCall(WALK);
}

int COpenRbdComputeSituation::mKestorRebidWeak2FourthSeatCall(CTestMarks& marks, bool const& recordPath,
                                                              std::string& path) const
{
    static const std::string name = "KestorRebidWeak2FourthSeat";
    mEnterNode(name);
    // Adding 16 to the opening gives the same suit one level up, so this is the single raise, for
    // example 2H to 3H. It counts as an invitation only when the left-hand opponent passed; over
    // interference it goes to the other node.
    return mBranch(mResponse() == mOpening() + 16 && mLho() == PASS, recordPath, path)
               ? mKestorRebidWeak2FourthSeatInvitationalRaiseCall(WALK)
               : mKestorRebidWeak2FourthSeat2Call(WALK);
}

int COpenRbdComputeSituation::mKestorRebidWeak2FourthSeatInvitationalRaiseCall(CTestMarks&, bool const&,
                                                                               std::string&) const
{
    static const std::string name = "KestorRebidWeak2FourthSeatInvitationalRaise";
    mEnterNode(name);
    const int suit = StrainOf(mS().m_openingBid);
    // Up to 13 total points declines the invitation. With 14 or more a major goes to four, and the
    // choice between 3NT and 5D is left for a diamond opening, the one minor that the weak-two
    // test lets through.
    if (mTP() <= 13) return PASS;
    if (IsMajor(suit)) return Bid(4, suit);
    if (mS().m_shortestLength >= 2) return THREE_NOTRUMPS;
    // With a singleton or void, 3NT needs at least some stopper in every suit. One suit without
    // any sends the hand to 5D instead.
    for (int s = CLUBS; s <= SPADES; ++s)
        if (mS().m_stopper[s] == STOPPER_NONE) return FIVE_DIAMONDS;
    return THREE_NOTRUMPS;
}

int COpenRbdComputeSituation::mKestorRebidWeak2FourthSeat2Call(CTestMarks& marks, bool const& recordPath,
                                                               std::string& path) const
{
    static const std::string name = "KestorRebidWeak2FourthSeat2";
    mEnterNode(name);
    const int response = mResponse();
    const bool answered = mOpening() == TWO_DIAMONDS &&
                          (response == TWO_HEARTS || response == TWO_SPADES || response == TWO_NOTRUMPS);
    return mBranch(answered, recordPath, path) ? mKestorRebidWeak2FourthSeatInviationalCall(WALK)
                                               : mSwitchToWhenPartnerHasBidCall(WALK);
}

int COpenRbdComputeSituation::mKestorRebidWeak2FourthSeatInviationalCall(CTestMarks&, bool const&,
                                                                         std::string&) const
{
    static const std::string name = "KestorRebidWeak2FourthSeatInviational";
    mEnterNode(name);
    const int response = mResponse();
    // The invitation in notrump is accepted for a good diamond suit, at least 8 points in it, or
    // for 13 or more high-card points overall.
    if (response == TWO_NOTRUMPS)
        return mS().m_suitHCP[DIAMONDS] > 7 || mHCP() > 12 ? THREE_NOTRUMPS : PASS;
    const int partner = StrainOf(response);
    if (mLen(partner) >= 3) return Bid(4, partner);
    // Without support for partner's major, a short suit of at most two cards with no more than 2
    // points is a danger in notrump, so opener retreats to 3D. Without such a hole, more than 13
    // total points decides between 2NT and 3NT.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != partner && mLen(suit) <= 2 && mS().m_suitHCP[suit] <= 2) return THREE_DIAMONDS;
    return mTP() <= 13 ? TWO_NOTRUMPS : THREE_NOTRUMPS;
}

int COpenRbdComputeSituation::mCheckMcCabeRebidCall(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const
{
    static const std::string name = "CheckMcCabeRebid";
    mEnterNode(name);
    const int response = mResponse(), first = mS().m_openingBid;
    bool mcCabe = false;
    // The puppet only where the partnership plays it: partner's 2NT over the
    // double is otherwise the usual ask, answered as such.
    if (mLho() == DBL && mCardOn(MCCABE)) {
        // 2NT counts whatever the right-hand opponent did, but the suit bids count only if that
        // opponent passed. The suits listed are those that can be bid below three of opener's
        // major, so opener can still return to the major at the three level.
        mcCabe = response == TWO_NOTRUMPS ||
                 (mRho() == PASS &&
                  ((first == TWO_HEARTS &&
                    (response == TWO_SPADES || response == THREE_CLUBS || response == THREE_DIAMONDS)) ||
                   (first == TWO_SPADES &&
                    (response == THREE_CLUBS || response == THREE_DIAMONDS || response == THREE_HEARTS))));
    }
    return mBranch(mcCabe, recordPath, path) ? mMcCabeRebidCall(WALK) : mRebid2Weak2Call(WALK);
}

int COpenRbdComputeSituation::mMcCabeRebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "McCabeRebid";
    mEnterNode(name);
    // Once the right-hand opponent has acted the relay is no longer needed, and partner can still
    // bid. Otherwise 2NT is answered by the forced 3C, and a suit bid by going back to the opened
    // major.
    if (mRho() != PASS) return PASS;
    if (mResponse() == TWO_NOTRUMPS) return THREE_CLUBS;
    return mCheap(StrainOf(mS().m_openingBid));
}

int COpenRbdComputeSituation::mRebid2Weak2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Rebid2Weak2";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int response = mResponse(), own = StrainOf(mOpening()), hcp = mHCP();
    // The last call is the right-hand opponent's, so the one two back is partner's. If it is not
    // forcing, the weak hand has said its all and passes.
    if (!s.m_callInfos[s.m_numCalls - 2].m_forcing) return PASS;
    if (IsSuitBid(response) && mLen(StrainOf(response)) >= 3) {
        const int partner = StrainOf(response);
        // With up to 7 points the raise is the cheapest one. Above that a major goes to game and a
        // minor is raised with a jump: over 3C the cheapest raise is 4C, and adding 16 makes it
        // 5C.
        if (hcp <= 7) return mCheap(partner);
        return IsMajor(partner) ? Bid(4, partner) : mCheap(partner) + 16;
    }
    auto holds = [&](int suit, int card) { return Has(s.m_holding[suit], card); };
    if (mSystem(LA_MAJEURE) && response != TWO_NOTRUMPS) {
        // Partner's new suit: rebid the own suit. Partner's notrump, pass, or
        // (a case the rule leaves open) double or redouble: describe the hand.
        if (IsSuitBid(response)) return mCheap(own);
        if (hcp <= 7) return mCheap(own);
        // Scanning upward from clubs shows the cheapest-ranking outside suit that holds an ace, or
        // a king with at least one more card.
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != own && (holds(suit, kAce) || (holds(suit, kKing) && mLen(suit) >= 2))) return mCheap(suit);
        if (s.m_shortestLength >= 2) return THREE_NOTRUMPS;
        // Shortness is shown at the four level in the short suit, with 4H standing in for spades.
        // After a 2H opening this causes no clash, as hearts are then the long suit.
        return s.m_shortestSuit == SPADES ? FOUR_HEARTS : Bid(4, s.m_shortestSuit);
    }
    const int topThree = holds(own, kAce) + holds(own, kKing) + holds(own, kQueen);
    // Ace, king and queen at the head of six cards is shown by 3NT whichever 2NT convention is
    // played, so it must be tested before the Ogust answers.
    if (topThree == 3 && mLen(own) > 5) return THREE_NOTRUMPS;
    const eBiddingConventionCardValue ask = mCard(WEAK_TWO_TWO_NOTRUMPS);
    if (ask == GRADED_OGUST && response == TWO_NOTRUMPS) {
        // In graded Ogust 3C is kept for a five-card suit, and the higher steps grade six or more
        // cards. With a suit value of 6, up to 7 points bids 3D, 8 or 9 bids 3H and 10 bids 3S;
        // with a suit value of 8 the answer is 3H up to 7 points and 3S above.
        if (mLen(own) <= 5) return THREE_CLUBS;
        const int tricks = s.m_suitPTX2[own];
        if (tricks <= 7 && hcp <= 7) return THREE_DIAMONDS;
        if (tricks > 7) return hcp > 7 ? THREE_SPADES : THREE_HEARTS;
        return hcp > 9 ? THREE_SPADES : THREE_HEARTS;
    }
    if (ask == OGUST && response == TWO_NOTRUMPS) {
        // Ogust answers in four steps. Up to 8 points uses the minors, more uses the majors, and
        // the higher one of the pair shows two of the top three honours. King and queen with 9
        // points bid 3S; the same suit with 8 points bids 3D.
        if (hcp <= 8) return topThree >= 2 ? THREE_DIAMONDS : THREE_CLUBS;
        return topThree >= 2 ? THREE_SPADES : THREE_HEARTS;
    }
    if (response == TWO_NOTRUMPS) {
        // Without Ogust 2NT asks for a feature. At exactly 7 points an outside ace or king is
        // shown but, lacking one, the own suit is repeated. From 8 points the search goes on to a
        // queen with another card, then a four-card side suit, then 3NT.
        if (hcp > 6)
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                if (suit != own && (holds(suit, kAce) || holds(suit, kKing))) return mCheap(suit);
        if (hcp <= 7) return mCheap(own);
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != own && holds(suit, kQueen) && mLen(suit) >= 2) return mCheap(suit);
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != own && mLen(suit) >= 4) return mCheap(suit);
        return THREE_NOTRUMPS;
    }
    if (hcp <= 8) return mCheap(own);
    // A minimum has repeated its suit above, so a seven-card suit here is shown with a jump of one
    // level.
    if (s.m_longestLength >= 7) return mCheap(s.m_longestSuit) + 16;
    // This scan runs from spades down, unlike the feature scans above. A suit qualifies with an
    // ace, a king and one more card, or a lone queen honour with two more cards.
    for (int suit = SPADES; suit >= CLUBS; --suit) {
        if (suit == own) continue;
        const bool queenOnly = holds(suit, kQueen) && !holds(suit, kAce) && !holds(suit, kKing) && mLen(suit) >= 3;
        if (holds(suit, kAce) || (holds(suit, kKing) && mLen(suit) >= 2) || queenOnly) return mCheap(suit);
    }
    return mCheap(own);
}

// ---- Inverted minor raises --------------------------------------------------------------------

bool COpenRbdComputeSituation::mCheckInvertedMinorRaiseLogic(CTestMarks& marks) const
{
    return mTryToWhenPartnerHasBidLogic(marks);
}

int COpenRbdComputeSituation::mCheckInvertedMinorRaiseCall(CTestMarks& marks, bool const& recordPath,
                                                           std::string& path) const
{
    static const std::string name = "CheckInvertedMinorRaise";
    mEnterNode(name);
    return mBranch(mCheckInvertedMinorRaiseLogic(marks), recordPath, path) ? mInvertedMinorRaiseCall(WALK)
                                                                            : mSwitchToWhenPartnerHasBidCall(WALK);
}

bool COpenRbdComputeSituation::mGuarded(int suit) const { return InvertedGuarded(mS().m_holding[suit], mLen(suit)); }

// Guards are required only in suits the opponents have bid. An unbid weak suit does not stop the
// hand from counting as balanced, and with no opposing suits the shape alone decides.
bool COpenRbdComputeSituation::mBalancedForInvertedNotrump() const
{
    if (mS().m_shortestLength < 2 || mS().m_longestLength > 5) return false;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mS().m_opponentSuits[suit] && !mGuarded(suit)) return false;
    return true;
}

int COpenRbdComputeSituation::mInvertedSideLength() const
{
    const int minor = StrainOf(mOpening());
    int longest = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != minor && !mS().m_opponentSuits[suit]) longest = std::max(longest, mLen(suit));
    return longest;
}

// Looks at the three side suits in rising order from the minor, wrapping past spades: after 1D the
// order is hearts, spades, clubs. Of suits with equal length the first is bid. The fallback is
// reached only when the opponents have bid all three side suits.
int COpenRbdComputeSituation::mInvertedNewSuit(int fallback) const
{
    const int minor = StrainOf(mOpening()), longest = mInvertedSideLength();
    for (int step = 1; step < 4; ++step) {
        const int suit = (minor + step) % 4;
        if (!mS().m_opponentSuits[suit] && mLen(suit) == longest) return mCheap(suit);
    }
    return fallback;
}

// The first side suit (not the opponents') from the strain of the lowest legal
// bid with the length given whose cheapest bid is below the bid given (at most
// its three-level bid, when asked); NO_SUIT when none.
int COpenRbdComputeSituation::mInvertedScan(int minLength, int below, bool threeLevelOnly) const
{
    const int minor = StrainOf(mOpening());
    // The remainder by 16 is the strain of the lowest legal bid. Starting there makes the scan
    // follow the order in which suits can be bid: from 2H it goes hearts, spades, clubs, diamonds.
    // Notrump has no suit of its own and wraps round to clubs at the next level.
    int start = mS().m_lowestBid % 16;
    if (start > SPADES) start = CLUBS;
    for (int step = 0; step < 4; ++step) {
        const int suit = (start + step) % 4;
        const int cheap = mCheap(suit);
        // A cheapest bid of 0 means that the suit can no longer be bid, so it has to be skipped
        // before the comparison, where 0 would pass as below the limit.
        if (suit == minor || mS().m_opponentSuits[suit] || mLen(suit) < minLength || cheap == 0) continue;
        if (cheap < below && (!threeLevelOnly || cheap <= Bid(3, suit))) return suit;
    }
    return NO_SUIT;
}

// The Inverted chart's penalty judgement of the opponents' bid over the raise,
// with partner's share of the defence taken as five (2.5 quick tricks) and
// notrump possible when every suit but the minor is guarded.
bool COpenRbdComputeSituation::mInvertedPenaltyDouble() const
{
    const int minor = StrainOf(mOpening());
    bool guarded = true;
    for (int suit = CLUBS; suit <= SPADES; ++suit) guarded = guarded && (suit == minor || mGuarded(suit));
    return InvertedPenaltyDouble(mS(), {minor, false, 5, guarded});
}

int COpenRbdComputeSituation::mInvertedMinorRaiseCall(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    static const std::string name = "InvertedMinorRaise";
    mEnterNode(name);
    // With inverted raises the single raise, one level up, is the strong one. Any other response
    // that gets here is treated as the weak raise.
    return mBranch(mResponse() == mOpening() + 16, recordPath, path) ? mStrongIMRCall(WALK) : mWeakIMRCall(WALK);
}

int COpenRbdComputeSituation::mStrongIMRCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "StrongIMR";
    mEnterNode(name);
    return mBranch(mRho() != PASS, recordPath, path) ? mStrongIMROver1Call(WALK) : mStrongIMR1Call(WALK);
}

int COpenRbdComputeSituation::mStrongIMR1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "StrongIMR1";
    mEnterNode(name);
    // Opener needs two points more than already promised to move on. With a promised minimum of
    // 13, 14 stays in the weak branch and 15 goes on to look for 3NT or a new suit.
    return mBranch(mTP() < mS().m_ownTP.m_min + 2, recordPath, path) ? mStrongIMRWeakCall(WALK)
                                                                     : mStrongIMR2Call(WALK);
}

bool COpenRbdComputeSituation::mStrongIMR2Logic(CTestMarks&) const
{
    return mHCP() >= 16 && mBalancedForInvertedNotrump();
}

int COpenRbdComputeSituation::mStrongIMR2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "StrongIMR2";
    mEnterNode(name);
    return mBranch(mStrongIMR2Logic(marks), recordPath, path) ? m3NTCall(WALK) : mStrongIMR3Call(WALK);
}

bool COpenRbdComputeSituation::mStrongIMR3Logic(CTestMarks&) const { return mLen(StrainOf(mOpening())) <= 3; }

int COpenRbdComputeSituation::mStrongIMR3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "StrongIMR3";
    mEnterNode(name);
    return mBranch(mStrongIMR3Logic(marks), recordPath, path) ? m2NTCall(WALK) : mStrongIMRNewSuitCall(WALK);
}

int COpenRbdComputeSituation::mStrongIMRWeakCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "StrongIMRWeak";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int minor = StrainOf(mOpening());
    // A hand without a doubleton or shorter suit, or with just three cards in the minor, prefers
    // notrump to repeating the minor, whatever its side suits hold.
    if (s.m_shortestLength == 3 || mLen(minor) <= 3) return TWO_NOTRUMPS;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (suit == minor) continue;
        const int length = mLen(suit), hcp = s.m_suitHCP[suit];
        // These are the holes that argue against notrump: a singleton or void, a doubleton no
        // better than a queen, three cards with at most a jack, or four cards without a point. The
        // first one found settles the rebid in the minor.
        if (length <= 1 || (length == 2 && hcp <= 2) || (length == 3 && hcp <= 1) || (length == 4 && hcp == 0)) {
            // Counting back, the call two ago is partner's raise and the one six ago partner's
            // turn before it. The count is checked first because that earlier turn exists only
            // after at least six calls. A partner who has passed before is limited, so a minimum
            // opener may drop the raise.
            const bool partnerPassedBefore = s.m_numCalls > 5 && s.m_callBack6 == PASS;
            return mTP() <= s.m_ownTP.m_min && partnerPassedBefore ? PASS : Bid(3, minor);
        }
    }
    return TWO_NOTRUMPS;
}

int COpenRbdComputeSituation::mStrongIMRNewSuitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "StrongIMRNewSuit";
    mEnterNode(name);
    return mInvertedNewSuit(Bid(3, StrainOf(mOpening())));
}

// When the opponents act, a hand below the promised minimum plus two simply passes, since partner
// still has a turn. Only better hands go on to the redouble, double or further bids.
int COpenRbdComputeSituation::mStrongIMROver1Call(CTestMarks& marks, bool const& recordPath,
                                                  std::string& path) const
{
    static const std::string name = "StrongIMROver1";
    mEnterNode(name);
    return mBranch(mTP() < mS().m_ownTP.m_min + 2, recordPath, path) ? mPassCall(WALK) : mStrongIMROver2Call(WALK);
}

int COpenRbdComputeSituation::mStrongIMROver2Call(CTestMarks& marks, bool const& recordPath,
                                                  std::string& path) const
{
    static const std::string name = "StrongIMROver2";
    mEnterNode(name);
    // A double can be answered with a redouble, a bid with a penalty double. If the hand fits
    // neither, both routes meet again at mStrongIMROver4Call.
    return mBranch(mRho() == DBL, recordPath, path) ? mStrongIMRDoubledCall(WALK) : mStrongIMROver3Call(WALK);
}

bool COpenRbdComputeSituation::mStrongIMRDoubledLogic(CTestMarks&) const
{
    const int minor = StrainOf(mOpening());
    // The redouble shows a hand that would rather defend or play notrump: 14 to 17 total points,
    // at most 15 in high cards, three cards in the minor and a guard in each other suit.
    if (mTP() < 14 || mTP() > 17 || mHCP() > 15 || mLen(minor) > 3) return false;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != minor && !mGuarded(suit)) return false;
    return true;
}

int COpenRbdComputeSituation::mStrongIMRDoubledCall(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const
{
    static const std::string name = "StrongIMRDoubled";
    mEnterNode(name);
    return mBranch(mStrongIMRDoubledLogic(marks), recordPath, path) ? mRdblCall(WALK) : mStrongIMROver4Call(WALK);
}

bool COpenRbdComputeSituation::mStrongIMROver3Logic(CTestMarks&) const { return mInvertedPenaltyDouble(); }

int COpenRbdComputeSituation::mStrongIMROver3Call(CTestMarks& marks, bool const& recordPath,
                                                  std::string& path) const
{
    static const std::string name = "StrongIMROver3";
    mEnterNode(name);
    return mBranch(mStrongIMROver3Logic(marks), recordPath, path) ? mDblCall(WALK) : mStrongIMROver4Call(WALK);
}

bool COpenRbdComputeSituation::mStrongIMROver4Logic(CTestMarks&) const
{
    // The same hand as in the undisturbed auction, with the added demand that notrump is still
    // available no higher than 3NT. A cheapest bid of 0 means no notrump bid is left and has to be
    // excluded, as it would satisfy the upper limit.
    return mCheap(NOTRUMP) != 0 && mCheap(NOTRUMP) <= THREE_NOTRUMPS && mHCP() >= 16 &&
           mBalancedForInvertedNotrump();
}

int COpenRbdComputeSituation::mStrongIMROver4Call(CTestMarks& marks, bool const& recordPath,
                                                  std::string& path) const
{
    static const std::string name = "StrongIMROver4";
    mEnterNode(name);
    return mBranch(mStrongIMROver4Logic(marks), recordPath, path) ? m3NTCall(WALK) : mStrongIMROver5Call(WALK);
}

bool COpenRbdComputeSituation::mStrongIMROver5Logic(CTestMarks&) const
{
    return mCheap(NOTRUMP) != 0 && mCheap(NOTRUMP) <= TWO_NOTRUMPS && mLen(StrainOf(mOpening())) <= 3;
}

int COpenRbdComputeSituation::mStrongIMROver5Call(CTestMarks& marks, bool const& recordPath,
                                                  std::string& path) const
{
    static const std::string name = "StrongIMROver5";
    mEnterNode(name);
    return mBranch(mStrongIMROver5Logic(marks), recordPath, path) ? m2NTCall(WALK) : mStrongIMROver6Call(WALK);
}

int COpenRbdComputeSituation::mStrongIMROver6Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "StrongIMROver6";
    mEnterNode(name);
    const int minor = StrainOf(mOpening()), tp = mTP();
    if (mLen(minor) <= 3) return PASS;
    const int longest = mInvertedSideLength();
    if (tp >= 18) {
        // The longest side suit is tried first, then any side suit of three or more cards. Both
        // scans must find a bid below five of the minor, so that the side can still return to that
        // contract.
        int suit = mInvertedScan(longest, Bid(5, minor), false);
        if (suit == NO_SUIT) suit = mInvertedScan(3, Bid(5, minor), false);
        if (suit != NO_SUIT) {
            const int cheap = mCheap(suit);
            if (cheap > THREE_NOTRUMPS) return cheap;
            // A strong hand bids its suit beyond 3NT. From a cheapest bid of 3H one extra level
            // gives 4H; from 2S one level gives 3S, still below 3NT, so two levels are added to
            // reach 4S.
            return cheap + 16 > THREE_NOTRUMPS ? cheap + 16 : cheap + 32;
        }
        return mLegalOrPass(Bid(tp >= 22 ? 6 : 5, minor));
    }
    if (tp >= 16) {
        // With 16 or 17 points the suit must be biddable at the three level at most. That test
        // does the limiting, and 128 merely keeps the other bound out of the way.
        int suit = mInvertedScan(longest, 128, true);
        if (suit == NO_SUIT) suit = mInvertedScan(3, 128, true);
        if (suit != NO_SUIT) return mCheap(suit);
        // Without a suit to show, the minor is bid at the four level if the auction still allows
        // it, then at five, and the hand passes when that is shut out too.
        if (mLegal(Bid(4, minor))) return Bid(4, minor);
        return mLegalOrPass(Bid(5, minor));
    }
    return mLegalOrPass(Bid(3, minor));
}

int COpenRbdComputeSituation::mWeakIMRCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "WeakIMR";
    mEnterNode(name);
    return mBranch(mRho() != PASS, recordPath, path) ? mWeakIMROver1Call(WALK) : mWeakIMR1Call(WALK);
}

// Partner's raise is weak here, so 3NT takes 18 points instead of the 16 that suffice opposite the
// strong raise.
bool COpenRbdComputeSituation::mWeakIMR1Logic(CTestMarks&) const
{
    return mHCP() >= 18 && mBalancedForInvertedNotrump();
}

int COpenRbdComputeSituation::mWeakIMR1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "WeakIMR1";
    mEnterNode(name);
    return mBranch(mWeakIMR1Logic(marks), recordPath, path) ? m3NTCall(WALK) : mWeakIMR2Call(WALK);
}

int COpenRbdComputeSituation::mWeakIMR2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "WeakIMR2";
    mEnterNode(name);
    return mBranch(mTP() >= 20, recordPath, path) ? mWeakIMRNewSuitCall(WALK) : mWeakIMR3Call(WALK);
}

bool COpenRbdComputeSituation::mWeakIMR3Logic(CTestMarks&) const { return mLen(StrainOf(mOpening())) >= 5; }

int COpenRbdComputeSituation::mWeakIMR3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "WeakIMR3";
    mEnterNode(name);
    return mBranch(mWeakIMR3Logic(marks), recordPath, path) ? mWeakIMRPreemptCall(WALK) : mPassCall(WALK);
}

// A new suit opposite the weak raise shows 20 or more total points, so if no side suit is free the
// hand bids game in the minor rather than the three level used after a strong raise.
int COpenRbdComputeSituation::mWeakIMRNewSuitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "WeakIMRNewSuit";
    mEnterNode(name);
    return mInvertedNewSuit(Bid(5, StrainOf(mOpening())));
}

// Both nodes that lead here have checked for at least five cards in the minor, so the four level
// means exactly five and the five level six or more.
int COpenRbdComputeSituation::mWeakIMRPreemptCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "WeakIMRPreempt";
    mEnterNode(name);
    const int minor = StrainOf(mOpening());
    return Bid(mLen(minor) >= 6 ? 5 : 4, minor);
}

// Unlike after a strong raise, a minimum is not passed at once over interference: a weak hand with
// five cards in the minor may still raise the preempt further down, and the pass comes at the end
// of the chain.
int COpenRbdComputeSituation::mWeakIMROver1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "WeakIMROver1";
    mEnterNode(name);
    return mBranch(mRho() == DBL, recordPath, path) ? mWeakIMRDoubledCall(WALK) : mWeakIMROver2Call(WALK);
}

bool COpenRbdComputeSituation::mWeakIMRDoubledLogic(CTestMarks&) const
{
    const int minor = StrainOf(mOpening());
    // The point limits lie two above those of the redouble after a strong raise, to make up for
    // partner's weaker hand. The length of the minor is not tested here.
    if (mTP() < 16 || mTP() > 19 || mHCP() > 17) return false;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != minor && !mGuarded(suit)) return false;
    return true;
}

int COpenRbdComputeSituation::mWeakIMRDoubledCall(CTestMarks& marks, bool const& recordPath,
                                                  std::string& path) const
{
    static const std::string name = "WeakIMRDoubled";
    mEnterNode(name);
    return mBranch(mWeakIMRDoubledLogic(marks), recordPath, path) ? mRdblCall(WALK) : mWeakIMROver3Call(WALK);
}

bool COpenRbdComputeSituation::mWeakIMROver2Logic(CTestMarks&) const { return mInvertedPenaltyDouble(); }

int COpenRbdComputeSituation::mWeakIMROver2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "WeakIMROver2";
    mEnterNode(name);
    return mBranch(mWeakIMROver2Logic(marks), recordPath, path) ? mDblCall(WALK) : mWeakIMROver3Call(WALK);
}

// Combines the 18-point notrump test of the undisturbed auction with the check that a notrump bid
// up to 3NT is still possible.
bool COpenRbdComputeSituation::mWeakIMROver3Logic(CTestMarks&) const
{
    return mCheap(NOTRUMP) != 0 && mCheap(NOTRUMP) <= THREE_NOTRUMPS && mHCP() >= 18 &&
           mBalancedForInvertedNotrump();
}

int COpenRbdComputeSituation::mWeakIMROver3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "WeakIMROver3";
    mEnterNode(name);
    return mBranch(mWeakIMROver3Logic(marks), recordPath, path) ? m3NTCall(WALK) : mWeakIMROver4Call(WALK);
}

int COpenRbdComputeSituation::mWeakIMROver4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "WeakIMROver4";
    mEnterNode(name);
    return mBranch(mTP() >= 20, recordPath, path) ? mWeakIMROverStrongCall(WALK) : mWeakIMROver5Call(WALK);
}

bool COpenRbdComputeSituation::mWeakIMROver5Logic(CTestMarks&) const { return mLen(StrainOf(mOpening())) >= 5; }

int COpenRbdComputeSituation::mWeakIMROver5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "WeakIMROver5";
    mEnterNode(name);
    return mBranch(mWeakIMROver5Logic(marks), recordPath, path) ? mWeakIMRPreemptCall(WALK) : mPassCall(WALK);
}

int COpenRbdComputeSituation::mWeakIMROverStrongCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "WeakIMROverStrong";
    mEnterNode(name);
    const int minor = StrainOf(mOpening());
    // The new suit must be biddable below four of the minor and is bid at its cheapest level,
    // without the jump past 3NT used after a strong raise. The longest side suit is tried before
    // others of three cards or more, and failing both the hand bids game in the minor.
    int suit = mInvertedScan(mInvertedSideLength(), Bid(4, minor), false);
    if (suit == NO_SUIT) suit = mInvertedScan(3, Bid(4, minor), false);
    return suit != NO_SUIT ? mCheap(suit) : Bid(5, minor);
}
