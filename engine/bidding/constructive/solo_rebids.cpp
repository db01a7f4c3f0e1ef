// The Solo compute chart after the player's own bid (strong 2C, preempts,
// notrump, running from a penalty double, new suits, the reopening double
// and the pass-out seat), the six-card suit branch with its simulations, and
// the delayed action over the opponents' strong club.
#include <algorithm>

#include "engine/bidding/constructive/solo.h"

namespace {

using V = CSoloInterpSituation;

bool IsMinor(int suit) { return suit == CLUBS || suit == DIAMONDS; }

}  // namespace

// Delayed action over a strong club and its negative answer.

int CSoloComputeSituation::mDelayed1C1DCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Delayed1C1D";
    CBiddingSituation const& s = mS();
    const int r0 = mRecent(0), r2 = mRecent(2);
    auto lho = [this](int suit) { return m_view.mLHOMin(suit); };
    auto rho = [this](int suit) { return m_view.mRHOMin(suit); };
    // A suit counts as free when neither opponent has promised five cards in it and their promised
    // minimums add up to no more than five. Minimums of 4 and 1 pass; 3 and 3 fail on the sum, 5
    // and 0 on the single limit.
    auto free = [&](int suit) { return lho(suit) + rho(suit) <= 5 && lho(suit) <= 4 && rho(suit) <= 4; };
    // The step's fixed level only has to be at or above the cheapest bid in the suit, so the call
    // made can be a jump.
    auto available = [&](int level, int suit) { return V::mBid(level, suit) >= mCheap(suit); };
    if (s.m_TP >= 14) {
        // The rows are tried in order, so their order is the priority. A six-card suit goes to the
        // three level when the last call was a pass; after another call that row is skipped and
        // the next one bids it at the two level. Within one row the lowest-ranking suit wins.
        struct {
            int length, level;
            bool onlyAfterPass;
        } const steps[] = {{7, 3, false}, {6, 3, true}, {6, 2, false}, {5, 1, false}, {5, 2, true}};
        for (auto const& step : steps) {
            if (step.onlyAfterPass && r0 != PASS) continue;
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                if (s.m_length[suit] >= step.length && available(step.level, suit) && free(suit))
                    return mLeaf(name, V::mBid(step.level, suit));
        }
    }
    // Once either opponent's latest call is above 2NT, only the long-suit bids above remain
    // possible; the doubles below are cut off here.
    if ((mIsBid(r0) && r0 > TWO_NOTRUMPS) || (mIsBid(r2) && r2 > TWO_NOTRUMPS)) return mLeaf(name, PASS);
    bool unshown[4];
    // Unshown means that neither opponent has promised four cards. This is looser than the free
    // test on the sum: minimums of 3 and 3 leave a suit unshown although it is not free.
    for (int suit = CLUBS; suit <= SPADES; ++suit) unshown[suit] = lho(suit) <= 3 && rho(suit) <= 3;
    if (unshown[HEARTS] && unshown[SPADES] && r0 == PASS && mRecent(1) == PASS) {
        if (s.m_length[HEARTS] < 4 || s.m_length[SPADES] < 4) return mLeaf(name, PASS);
        if (s.m_TP >= 14) return mLeaf(name, DBL);
        if (mCheap(HEARTS) >= THREE_CLUBS || mCheap(SPADES) >= THREE_CLUBS) return mLeaf(name, PASS);
        // Hands below 10 points fall through to the general count, which ends in a pass for them
        // because both doubles there need at least 10.
        if (s.m_TP >= 10) return mLeaf(name, DBL);
    } else if (r0 != PASS && s.m_HCP >= 16) {
        // With 16 or more high-card points over a call other than a pass, two cards in a suit the
        // opponents have shown are enough to pass. A hand short in their suits goes on to the
        // count below.
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (!unshown[suit] && s.m_length[suit] >= 2) return mLeaf(name, PASS);
    }
    int count = 0;
    bool highUnshown = false;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (!unshown[suit]) continue;
        // A single unshown suit with fewer than four cards rules out the double, so after the loop
        // count is the number of unshown suits, all of them held with four or more.
        if (s.m_length[suit] < 4) return mLeaf(name, PASS);
        ++count;
        if (mCheap(suit) >= THREE_CLUBS) highUnshown = true;
    }
    // The order of the last tests sets the ranges: 14 points double even when an unshown suit is
    // already at the three level, while 10 to 13 points double only when none is.
    if (count >= 2 && s.m_TP >= 14) return mLeaf(name, DBL);
    if (highUnshown) return mLeaf(name, PASS);
    return mLeaf(name, count >= 2 && s.m_TP >= 10 ? DBL : PASS);
}

// Rebids after an own bid: strong 2C, preempts, notrump and escape.

int CSoloComputeSituation::mAlreadyBid0Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "AlreadyBid0";
    return mTest(name, &CSoloComputeSituation::mAlreadyBid0Logic, &CSoloComputeSituation::mAlreadyBid2CCall,
                 &CSoloComputeSituation::mAlreadyBid0OldCall, marks, recordPath, path);
}

bool CSoloComputeSituation::mAlreadyBid0Logic(CTestMarks&) const
{
    // The count is tested first because mRecent(3), the player's own previous call, needs at least
    // four calls in the auction.
    return mS().m_numCalls > 3 && mRecent(3) == TWO_CLUBS && m_view.mRecentType(3) == TYPE_OPENING_BID &&
           mOwnCard(TWO_LEVEL_OPENINGS, WEAK_TWOS) && !mOwnCard(BIDDING_SYSTEM, PRECISION);
}

int CSoloComputeSituation::mAlreadyBid2CCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "AlreadyBid2C";
    CBiddingSituation const& s = mS();
    const int longest = s.m_longestSuit;
    const int notrump = mCheap(NOTRUMP);
    bool toStep3 = false;
    if (s.m_longestLength < 6) {
        // A hand with no suit of six cards, no singleton or void and no five-card major that can
        // be bid by 3NT answers in notrump. When notrump would cost more than 3NT it doubles
        // instead.
        if (s.m_shortestLength >= 2 && (s.m_longerMajorLength < 5 || mCheap(s.m_longerMajor) > THREE_NOTRUMPS))
            return mLeaf(name, notrump > THREE_NOTRUMPS ? DBL : notrump);
        // The remaining hands without a six-card suit skip the suit bids. They all end in a
        // double, since the only bid after that block needs six cards.
        toStep3 = true;
    }
    // The level check looks at the longer major even when the longest suit is a minor, because the
    // minor branch may bid that major instead.
    if (!toStep3 && s.m_unbid[longest] && mCheap(s.m_longerMajor) <= FOUR_SPADES) {
        if (!IsMinor(longest)) return mLeaf(name, mCheap(longest));
        // With a long minor, a five-card major goes first, then notrump while it costs no more
        // than 2NT, and only then the minor itself.
        if (s.m_longerMajorLength >= 5) return mLeaf(name, mCheap(s.m_longerMajor));
        return mLeaf(name, notrump <= TWO_NOTRUMPS ? notrump : mCheap(longest));
    }
    const int last = V::mStrainOf(s.m_highestBid);
    if (last == NOTRUMP || last == NO_SUIT) return mLeaf(name, DBL);
    if (s.m_length[last] >= 4) return mLeaf(name, DBL);
    // Here the opponents' strain is a suit held with at most three cards. Four high-card points or
    // fewer in it favour bidding the six-card suit; more of them favour the double.
    if (s.m_suitHCP[last] <= 4 && s.m_longestLength >= 6) return mLeaf(name, mCheap(longest));
    return mLeaf(name, DBL);
}

int CSoloComputeSituation::mAlreadyBid0OldCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "AlreadyBid0Old";
    mEnterNode(name);
    // The player is already declarer, partner has just given preference and the next hand passed,
    // so the chart stops with a pass. In the other cases it goes on to the preempt check.
    const bool answer =
        mS().m_declarer == mS().m_player && mRecent(0) == PASS && m_view.mRecentType(1) == TYPE_PREFERENCE;
    return mFork(answer, &CSoloComputeSituation::mPassCall, &CSoloComputeSituation::mKestorAlreadyBid1Call, marks,
                 recordPath, path);
}

int CSoloComputeSituation::mKestorAlreadyBid1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorAlreadyBid1";
    return mTest(name, &CSoloComputeSituation::mKestorAlreadyBid1Logic, &CSoloComputeSituation::mPassCall,
                 &CSoloComputeSituation::mAlreadyBid1Call, marks, recordPath, path);
}

bool CSoloComputeSituation::mKestorAlreadyBid1Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    // A true result leads to a pass: a hand that has already described itself with a preempt does
    // not bid again. An eight-card suit, or opponents holding the contract above 4D, lifts that
    // restriction and lets the later nodes decide.
    if (s.m_longestLength > 7) return false;
    if (s.m_highestBid > FOUR_DIAMONDS && !s.m_weHoldContract) return false;
    const bool weakTwos = mOwnCard(TWO_LEVEL_OPENINGS, WEAK_TWOS);
    for (int i : m_view.mOwnCallIndices()) {
        const int call = s.m_auction[i];
        const int type = s.m_callInfos[i].m_type;
        if (type == TYPE_OPENING_BID) {
            // The system card matters for two-level openings only: 2H and 2S count as preempts
            // when weak twos are played, and 2D also requires that it is not used for Flannery.
            // Three-level suit openings count under every card setting.
            if (call >= THREE_CLUBS && call <= THREE_SPADES) return true;
            if ((call == TWO_HEARTS || call == TWO_SPADES) && weakTwos) return true;
            if (call == TWO_DIAMONDS && weakTwos && !mOwnCard(ARTIFICIAL_TWO_LEVEL_OPENINGS, FLANNERY_CONVENTION))
                return true;
        }
        if (type == TYPE_WEAK_JUMP_OVERCALL && mOwnCard(WEAK_JUMP_OVERCALLS, IS_ON)) return true;
    }
    return false;
}

int CSoloComputeSituation::mAlreadyBid1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "AlreadyBid1";
    return mTest(name, &CSoloComputeSituation::mAlreadyBid1Logic, &CSoloComputeSituation::mKRMWNotrumpCall,
                 &CSoloComputeSituation::mKRMWAlreadyBid2Call, marks, recordPath, path);
}

bool CSoloComputeSituation::mAlreadyBid1Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (s.m_lowestBid > TWO_NOTRUMPS) return false;
    // With the delayed two-suiter convention on, notrump above 1NT counts as natural only if the
    // player's previous call was a bid. The call count is needed as well, because there is no such
    // call in the first round.
    if (s.m_lowestBid > ONE_NOTRUMP && mOwnCard(DELAYED_TWO_SUITER, STANDARD_DELAYED_TWO_SUITERS) &&
        (!mIsBid(mRecent(3)) || s.m_numCalls < 4))
        return false;
    if (s.m_shortestLength <= 1 || !mOpponentSuitsStopped(STOPPER_FULL)) return false;
    const int opponentsHCP = mOpponentsHCP();
    // The strength needed depends on the level and on the opponents' estimated points. 1NT takes
    // 19. Higher up, 20 points against an estimate of 15 fail, since 19 or 20 need an estimate of
    // at most 14, and 21 or 22 need at most 16 or a highest bid of 1NT.
    if (mCheap(NOTRUMP) == ONE_NOTRUMP) return s.m_HCP >= 19;
    if (s.m_HCP >= 23) return true;
    if (s.m_HCP >= 21 && (s.m_highestBid == ONE_NOTRUMP || opponentsHCP <= 16)) return true;
    return s.m_HCP >= 19 && opponentsHCP <= 14;
}

int CSoloComputeSituation::mKRMWNotrumpCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KRMWNotrump";
    // Over a 1NT contract the strong hand doubles rather than bidding 2NT.
    return mLeaf(name, mS().m_highestBid == ONE_NOTRUMP ? DBL : mCheap(NOTRUMP));
}

int CSoloComputeSituation::mKRMWAlreadyBid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KRMWAlreadyBid2";
    return mTest(name, &CSoloComputeSituation::mKRMWAlreadyBid2Logic, &CSoloComputeSituation::mKRMWDesperateCall,
                 &CSoloComputeSituation::mAlreadyBid2Call, marks, recordPath, path);
}

bool CSoloComputeSituation::mKRMWAlreadyBid2Logic(CTestMarks& marks) const
{
    CBiddingSituation const& s = mS();
    if (s.m_declarer != s.m_player || mRecent(0) != PASS) return false;
    // The judged call is kept in this member for mKRMWDesperateCall, which runs when this test
    // answers yes. Clearing it first stops a result from an earlier evaluation being used there
    // when no simulation is run this time.
    m_judgedCompeteCall = INVALID_BID;
    const int last = s.m_highestBid;
    const int lastStrain = V::mStrainOf(last);
    // The simulation needs room to run. When even 7D is no longer available, the length test at
    // the end decides alone, and mKRMWDesperateCall repeats the same limit before reading the
    // stored call.
    if (s.m_lowestBid <= V::mBid(7, DIAMONDS)) {
        // Stay in the contract or run to the cheapest bid of another strain;
        // a strain with no bid left has no candidate.
        std::vector<int> calls;
        for (int strain = CLUBS; strain <= NOTRUMP; ++strain) {
            const int call = strain == lastStrain ? last : s.m_cheapestBid[strain];
            if (call != 0) calls.push_back(call);
        }
        // Every candidate is played by this player and judged as doubled, so staying put and
        // running are compared on equal terms.
        const std::vector<ePlayer> declarers(calls.size(), s.m_player);
        const std::vector<eKnowledge> doubled(calls.size(), KNOWLEDGE_YES);
        m_judgedCompeteCall = mJudge(marks, calls, declarers, doubled);
        // Only a different call counts as a reason to run; if the current contract is judged best,
        // the chart moves on to the ordinary rebids.
        if (m_judgedCompeteCall != INVALID_BID) return m_judgedCompeteCall != last;
    }
    // Without a usable simulation, running needs a suit contract, at most five cards of the
    // player's own in it and a combined minimum below seven. A five-card suit with a combined
    // minimum of 6 runs; with 7 it stays.
    if (lastStrain == NOTRUMP || lastStrain == NO_SUIT) return false;
    if (s.m_length[lastStrain] > 5) return false;
    return s.m_combinedLength[lastStrain].m_min < 7;
}

int CSoloComputeSituation::mKRMWDesperateCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KRMWDesperate";
    CBiddingSituation const& s = mS();
    if (s.m_lowestBid <= V::mBid(7, DIAMONDS) && m_judgedCompeteCall != INVALID_BID)
        return mLeaf(name, m_judgedCompeteCall);
    // After a takeout double by the left-hand opponent the contract's own suit is left out of the
    // search. Otherwise NO_SUIT matches no suit in the loops and nothing is skipped.
    const int skip = m_view.mRecentType(2) == TYPE_TAKEOUT_DOUBLE ? V::mStrainOf(s.m_highestBid) : NO_SUIT;
    auto runTo = [&](int suit, int length, bool unbidOnly) {
        return suit != skip && s.m_length[suit] >= length && (!unbidOnly || s.m_unbid[suit]) &&
               m_view.mLHOMin(suit) <= 4 && m_view.mRHOMin(suit) <= 4;
    };
    // The suits are tried in falling order of length: six cards in any suit, five in a major, then
    // four in an unbid suit. Spades come first in each round. A five-card minor is therefore
    // reached only in the last round, and only if it is unbid.
    for (int suit = SPADES; suit >= CLUBS; --suit)
        if (runTo(suit, 6, false)) return mLeaf(name, mCheap(suit));
    for (int suit : {SPADES, HEARTS})
        if (runTo(suit, 5, false)) return mLeaf(name, mCheap(suit));
    for (int suit = SPADES; suit >= CLUBS; --suit)
        if (runTo(suit, 4, true)) return mLeaf(name, mCheap(suit));
    const int notrump = mCheap(NOTRUMP);
    // Notrump is the last resort before passing. 1NT needs no strength, while higher notrump needs
    // 20 combined points, or 15 in hand up to 2NT, or 19 in hand up to 3NT.
    if (notrump == ONE_NOTRUMP || s.m_combinedHCP.m_min >= 20 || (s.m_HCP >= 15 && notrump <= TWO_NOTRUMPS) ||
        (s.m_HCP >= 19 && notrump <= THREE_NOTRUMPS))
        return mLeaf(name, notrump);
    return mLeaf(name, PASS);
}

// Rebids after an own bid: new suits, double and the pass-out seat.

int CSoloComputeSituation::mAlreadyBid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "AlreadyBid2";
    return mTest(name, &CSoloComputeSituation::mAlreadyBid2Logic, &CSoloComputeSituation::mKestorSuitBid1Call,
                 &CSoloComputeSituation::mSuitBid2Call, marks, recordPath, path);
}

bool CSoloComputeSituation::mAlreadyBid2Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    // The hand counts as having shown a suit if the player opened with a suit at the one level,
    // even where the promised length is under four, or if any earlier call promised four cards.
    // Otherwise the new-suit nodes are skipped.
    if (s.m_opener == s.m_player && mIsBid(s.m_openingBid) && s.m_openingBid < ONE_NOTRUMP) return true;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_ownLength[suit].m_min >= 4) return true;
    return false;
}

int CSoloComputeSituation::mKestorSuitBid1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorSuitBid1";
    return mTest(name, &CSoloComputeSituation::mKestorSuitBid1Logic, &CSoloComputeSituation::mKestorFiveFiveCall,
                 &CSoloComputeSituation::mKestorCheckDoubleCall, marks, recordPath, path);
}

bool CSoloComputeSituation::mKestorSuitBid1Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    int fives = 0, higher = NO_SUIT;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_length[suit] == 5) {
            ++fives;
            // The loop runs upwards, so this ends as the higher of two five-card suits. The test
            // succeeds only if the player has already bid that one, which leaves the lower suit
            // for the next node to show.
            higher = suit;
        }
    if (fives < 2) return false;
    for (int i : m_view.mOwnCallIndices())
        if (V::mStrainOf(s.m_auction[i]) == higher) return true;
    return false;
}

namespace {

// The lowest suit of exactly five cards; NO_SUIT when none.
int LowestFiveCardSuit(CBiddingSituation const& s)
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_length[suit] == 5) return suit;
    return NO_SUIT;
}

// A bid from 1C to 2S.
bool LowBid(int call) { return mIsBid(call) && call <= TWO_SPADES; }

}  // namespace

int CSoloComputeSituation::mKestorFiveFiveCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorFiveFive";
    return mTest(name, &CSoloComputeSituation::mKestorFiveFiveLogic, &CSoloComputeSituation::mKestorFiveFiveBidCall,
                 &CSoloComputeSituation::mKRMWSuitBid1Call, marks, recordPath, path);
}

bool CSoloComputeSituation::mKestorFiveFiveLogic(CTestMarks&) const
{
    const int suit = LowestFiveCardSuit(mS());
    if (suit == NO_SUIT || !mS().m_unbid[suit]) return false;
    const int cheap = mCheap(suit);
    // The second suit is always shown up to 2NT. At the three level it needs an opponent's low bid
    // as the cause: clubs over 2D cost 3C and are bid, but diamonds over 3C cost 3D and fail,
    // because 3C is above 2S.
    if (cheap <= TWO_NOTRUMPS) return true;
    if (cheap > THREE_NOTRUMPS) return false;
    return LowBid(mRecent(0)) || (mRecent(0) == PASS && LowBid(mRecent(2)));
}

int CSoloComputeSituation::mKestorFiveFiveBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KestorFiveFiveBid";
    const int suit = LowestFiveCardSuit(mS());
    return mLeaf(name, suit == NO_SUIT ? PASS : mCheap(suit));
}

int CSoloComputeSituation::mKestorCheckDoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorCheckDouble";
    return mTest(name, &CSoloComputeSituation::mKestorCheckDoubleLogic, &CSoloComputeSituation::mDblCall,
                 &CSoloComputeSituation::mKestorFiveFourCall, marks, recordPath, path);
}

bool CSoloComputeSituation::mKestorCheckDoubleLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (s.m_weHoldContract || !s.m_doubleAllowed) return false;
    int t = NO_SUIT, shown = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (!s.m_opponentSuits[suit]) continue;
        ++shown;
        if (m_view.mLHOMin(suit) >= 5 || m_view.mRHOMin(suit) >= 5) t = suit;
    }
    // The double needs exactly one suit shown by the opponents, with at least five cards promised
    // by one of them. A second shown suit rejects the hand whatever its strength.
    if (t == NO_SUIT || shown != 1) return false;
    const int last = s.m_highestBid;
    // The limit of three cards in their suit also protects the table lookup below, which has
    // entries for lengths 0 to 3 only.
    if (last == TWO_NOTRUMPS || last > THREE_SPADES || s.m_length[t] > 3 || !mEveryUnbidAtLeast(3)) return false;
    const int major = s.m_longerMajor;
    if (s.m_longerMajorLength > 6 ||
        (s.m_longerMajorLength == 6 && s.m_suitHonors[major] >= 3 && s.m_suitHCP[major] >= 5))
        return false;
    static constexpr int kLengthAdjustment[4] = {-2, -1, 1, 3};
    // The base is 12 points, lowered for shortness in their suit and raised for length, for
    // honours there and for the level. With a singleton king over 2S it is 12 - 1 + 1 + 4 = 16; if
    // the player has already doubled, it becomes 19.
    int threshold = 12 + kLengthAdjustment[s.m_length[t]];
    for (int honour : {KING, QUEEN, JACK})
        if (s.m_holding[t] & honour) ++threshold;
    if (last == ONE_NOTRUMP) threshold += 2;
    if (mRecent(3) == DBL) threshold += 3;
    if (last == TWO_CLUBS || last == TWO_DIAMONDS) threshold += 2;
    if (last == TWO_HEARTS || last == TWO_SPADES) threshold += 4;
    if (last == THREE_CLUBS || last == THREE_DIAMONDS) threshold += 5;
    if (last == THREE_HEARTS || last == THREE_SPADES) threshold += 6;
    return s.m_HCP >= threshold;
}

int CSoloComputeSituation::mKestorFiveFourCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorFiveFour";
    return mTest(name, &CSoloComputeSituation::mKestorFiveFourLogic, &CSoloComputeSituation::mKestorFiveFourBidCall,
                 &CSoloComputeSituation::mKRMWSuitBid1Call, marks, recordPath, path);
}

bool CSoloComputeSituation::mKestorFiveFourLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int w = mSingletonHonourPoints();
    // The five-card suit must already have been bid, and the hand must be worth two points more
    // than promised on both scales, so a minimum hand does not bid again.
    if (s.m_longestLength != 5 || s.m_unbid[s.m_longestSuit] || s.m_HCP < s.m_ownHCP.m_min + 2 ||
        s.m_TP < s.m_ownTP.m_min + 2)
        return false;
    if (mRecent(2) == DBL || mRecent(0) == DBL || (mRecent(2) == ONE_NOTRUMP && m_view.mRecentType(3) == TYPE_OPENING_BID))
        return false;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (s.m_length[suit] != 4 || !s.m_unbid[suit]) continue;
        const int cheap = mCheap(suit);
        if (V::mLevel(cheap) == 1) return true;
        if (cheap > TWO_NOTRUMPS) continue;
        // At the two level a suit ranking below the five-card suit is free to bid. A higher one
        // needs extra strength: 17 high-card points after deducting singleton honours, or 19 total
        // points. Four hearts beside five diamonds need it, four clubs do not.
        if (suit < s.m_longestSuit || s.m_HCP - w >= 17 || s.m_TP >= 19) return true;
    }
    return false;
}

int CSoloComputeSituation::mKestorFiveFourBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KestorFiveFourBid";
    CBiddingSituation const& s = mS();
    int r = NOTRUMP, t = NOTRUMP;
    // Going down from spades and overwriting leaves the lowest matching suit in both variables: r
    // is a suit already shown with three or more cards, t an unbid four-card suit.
    for (int suit = SPADES; suit >= CLUBS; --suit) {
        if (!s.m_unbid[suit] && s.m_ownLength[suit].m_min >= 3) r = suit;
        if (s.m_unbid[suit] && s.m_length[suit] == 4) t = suit;
    }
    const int cheap = mCheap(t);
    const bool jumpable = V::mLevel(cheap) == 1 || (V::mLevel(cheap) == 2 && t < r);
    const bool strong = s.m_HCP - mSingletonHonourPoints() >= 19 || s.m_TP >= 21;
    // Adding 16 raises a bid by one level in the same strain, so a strong hand jumps from 2H to
    // 3H. The jump is used from the one level, or from the two level when the new suit ranks below
    // the shown one.
    return mLeaf(name, jumpable && strong ? cheap + 16 : cheap);
}

int CSoloComputeSituation::mKRMWSuitBid1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KRMWSuitBid1";
    return mTest(name, &CSoloComputeSituation::mKRMWSuitBid1Logic, &CSoloComputeSituation::mFourCardCall,
                 &CSoloComputeSituation::mSuitBid2Call, marks, recordPath, path);
}

bool CSoloComputeSituation::mKRMWSuitBid1Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int r = mOwnSuit();
    if (r == NO_SUIT) return false;
    const int pt = s.m_PTX2 / 2;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        // A long first suit rules out showing the second: more than five cards beside a minor,
        // more than six beside a major.
        if (!s.m_unbid[suit] || s.m_length[suit] < 4 || s.m_length[r] > (IsMinor(suit) ? 5 : 6)) continue;
        // The limit is the highest level the hand can afford. With m_PTX2 at 15 the half is 7; not
        // vulnerable that gives 4, and a new suit ranking above the old one costs one more,
        // leaving 3. mFourCardCall repeats this sum, so the two must be kept in step.
        int limit = pt - (mVulnerable() ? 4 : 3) - (suit > r ? 1 : 0);
        if (V::mBid(limit, suit) > FOUR_NOTRUMPS && V::mBid(limit - 1, suit) >= s.m_lowestBid) --limit;
        const int cheap = mCheap(suit);
        // A suit with no bid left is given level 8, which passes none of the level tests below.
        const int k = cheap == V::kNoBid ? 8 : V::mLevel(cheap);
        // The first suitable suit whose cheapest bid exceeds the limit ends the search with no;
        // suits ranking above it are not examined.
        if (k > limit) return false;
        if (k < 4) return true;
        const int a = s.m_length[r], b = s.m_length[suit];
        // Below the four level the limit alone is enough. The four level also asks for five cards
        // in both suits, and the five level for six and five.
        if ((k == 4 && a >= 5 && b >= 5) || (k == 5 && std::max(a, b) >= 6 && std::min(a, b) >= 5)) return true;
    }
    return false;
}

int CSoloComputeSituation::mFourCardCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FourCard";
    CBiddingSituation const& s = mS();
    const int r = mOwnSuit();
    int t = NO_SUIT;
    // The remainder by 16 is the strain of the lowest available bid. Starting there finds a
    // five-card suit that can be bid without going up a level; if that strain is notrump the first
    // loop does not run and the search starts again from clubs.
    const int from = mIsBid(s.m_lowestBid) ? s.m_lowestBid % 16 : NOTRUMP;
    for (int suit = from; suit <= SPADES && t == NO_SUIT; ++suit)
        if (s.m_unbid[suit] && s.m_length[suit] >= 5) t = suit;
    for (int suit = CLUBS; suit <= SPADES && t == NO_SUIT; ++suit)
        if (s.m_unbid[suit] && s.m_length[suit] >= 5) t = suit;
    // Four-card suits are considered only when no five-card suit was found, and here the
    // highest-ranking one is taken.
    for (int suit = SPADES; suit >= CLUBS && t == NO_SUIT; --suit)
        if (s.m_unbid[suit] && s.m_length[suit] >= 4) t = suit;
    if (t == NO_SUIT || r == NO_SUIT) return mLeaf(name, PASS);
    int level = s.m_PTX2 / 2 - (mVulnerable() ? 4 : 3) - (t > r ? 1 : 0);
    if (level < 1) return mLeaf(name, PASS);
    if (V::mBid(level, t) > FOUR_NOTRUMPS && V::mBid(level - 1, t) >= s.m_lowestBid) --level;
    const int a = s.m_length[r], b = s.m_length[t];
    // Shape caps the level: five with six cards and five, four with two five-card suits, three
    // otherwise.
    if (level > 3) level = std::min(level, std::max(a, b) >= 6 && std::min(a, b) >= 5 ? 5 : a >= 5 && b >= 5 ? 4 : 3);
    // A level other than the cheapest is lowered by one when both lengths plus high-card points
    // are at most 25. Six and four cards with 14 points make 24 and step down; with 16 points they
    // make 26 and keep the level.
    if (V::mBid(level, t) != mCheap(t) && a + b + s.m_HCP <= 25) --level;
    const int call = V::mBid(level, t);
    // The reductions above can leave a level of zero or a bid that is no longer available, and
    // both end in a pass.
    return mLeaf(name, level >= 1 && call >= s.m_lowestBid ? call : PASS);
}

int CSoloComputeSituation::mSuitBid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "SuitBid2";
    return mTest(name, &CSoloComputeSituation::mSuitBid2Logic, &CSoloComputeSituation::mSoloSixCardNewBranchCall,
                 &CSoloComputeSituation::mKestorPassoutCheckCall, marks, recordPath, path);
}

bool CSoloComputeSituation::mSuitBid2Logic(CTestMarks&) const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mS().m_length[suit] >= 6 && !mS().m_opponentSuits[suit]) return true;
    return false;
}

int CSoloComputeSituation::mKestorPassoutCheckCall(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "KestorPassoutCheck";
    mEnterNode(name);
    // Partner and the right-hand opponent have passed and the opponents hold the contract, so a
    // pass now would end the auction. In any other position the chart simply passes.
    const bool answer = mRecent(1) == PASS && mRecent(0) == PASS && !mS().m_weHoldContract;
    return mFork(answer, &CSoloComputeSituation::mKestorPassoutCall, &CSoloComputeSituation::mPassCall, marks,
                 recordPath, path);
}

int CSoloComputeSituation::mKestorPassoutCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorPassout";
    mEnterNode(name);
    return mFork(mCheap(NOTRUMP) <= TWO_NOTRUMPS, &CSoloComputeSituation::mKestorPassoutTwoLevelCall,
                 &CSoloComputeSituation::mDoubleOrPassCall, marks, recordPath, path);
}

int CSoloComputeSituation::mKestorPassoutTwoLevelCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KestorPassoutTwoLevel";
    CBiddingSituation const& s = mS();
    const int m = s.m_longestSuit, Lm = s.m_longestLength;
    const int r2 = mRecent(2);
    const int u = V::mSuitOf(r2);
    // A six-card suit is worth bidding only while earlier calls have promised fewer than six
    // cards, so the same length is not shown twice.
    if (Lm >= 6 && s.m_ownLength[m].m_min < 6) return mLeaf(name, mCheap(m));
    if (Lm == 5) {
        if (s.m_unbid[m]) return mLeaf(name, mCheap(m));
        int t = NO_SUIT;
        for (int suit = SPADES; suit >= CLUBS; --suit)
            if (s.m_unbid[suit] && s.m_length[suit] == 4) t = suit;
        if (t == NO_SUIT) return mLeaf(name, PASS);
        const int cheap = mCheap(t);
        if (V::mLevel(cheap) == 1) return mLeaf(name, cheap);
        if (t < m && V::mLevel(cheap) == 2) {
            // After the player's own opening and a notrump bid on the left, a hand with no
            // singleton or void passes instead of showing its lower four-card suit at the two
            // level.
            const bool quietNotrump =
                V::mStrainOf(r2) == NOTRUMP && m_view.mRecentType(3) == TYPE_OPENING_BID && s.m_shortestLength >= 2;
            return mLeaf(name, quietNotrump ? PASS : cheap);
        }
        // With at most one card in their suit the hand can double when the suit that is neither
        // the long one, theirs nor the four-card one is still unbid, which leaves partner two
        // unbid suits to choose from.
        if (u != NO_SUIT && s.m_length[u] <= 1) {
            int fourth = NO_SUIT;
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                if (suit != m && suit != u && suit != t) fourth = suit;
            if (fourth != NO_SUIT && s.m_unbid[fourth]) return mLeaf(name, DBL);
        }
        return mLeaf(name, PASS);
    }
    // With no five-card suit, reopening takes a double with at most two cards in their suit. Two
    // unbid suits must each have four cards, three unbid suits three each.
    if (Lm == 4 && V::mStrainOf(r2) != NOTRUMP && u != NO_SUIT && s.m_length[u] <= 2) {
        const int unbid = mUnbidCount();
        if (unbid == 2 && mEveryUnbidAtLeast(4)) return mLeaf(name, DBL);
        if (unbid == 3 && mEveryUnbidAtLeast(3)) return mLeaf(name, DBL);
    }
    return mLeaf(name, PASS);
}

int CSoloComputeSituation::mDoubleOrPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "DoubleOrPass";
    return mTest(name, &CSoloComputeSituation::mDoubleOrPassLogic, &CSoloComputeSituation::mDoubleCall,
                 &CSoloComputeSituation::mPassCall, marks, recordPath, path);
}

bool CSoloComputeSituation::mDoubleOrPassLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int last = s.m_highestBid;
    const int strain = V::mSuitOf(last);
    // mKestorPassoutCall comes here only when notrump costs more than 2NT, so on that path the
    // contract left after this test is 3C or 3D.
    if (strain == NO_SUIT || last >= THREE_HEARTS || s.m_TP < s.m_ownTP.m_min + 3 || s.m_length[strain] > 1)
        return false;
    const int unbid = mUnbidCount();
    if (unbid == 3) {
        if (strain == CLUBS) return mEveryUnbidAtLeast(3);
        if (strain == DIAMONDS) return s.m_length[SPADES] >= 4 && s.m_length[HEARTS] >= 4;
        return false;
    }
    if (unbid != 2) return false;
    int a = NO_SUIT;
    // The first own bid that showed a suit is taken as the player's suit; the upper limit at
    // spades leaves out notrump and calls without a strain.
    for (int i : m_view.mOwnCallIndices()) {
        const int shown = s.m_callMeanings[i].mGetWhichStrainShown();
        if (mIsBid(s.m_auction[i]) && shown <= SPADES) {
            a = shown;
            break;
        }
    }
    // The player's suit may not rank below theirs: after an own heart bid a 3D contract can be
    // doubled, after an own club bid it cannot.
    return a != NO_SUIT && mEveryUnbidAtLeast(3) && a >= strain;
}

// The six-card suit branch.

int CSoloComputeSituation::mSoloSixCardNewBranchCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "SoloSixCardNewBranch";
    mEnterNode(name);
    const bool theirGame = !mS().m_weHoldContract && mS().m_highestBid >= FOUR_HEARTS;
    return mFork(theirGame, &CSoloComputeSituation::mSoloSixCardNewBranchSacrificeCall,
                 &CSoloComputeSituation::mSoloSixCardNewBranch2Call, marks, recordPath, path);
}

int CSoloComputeSituation::mSoloSixCardNewBranchSacrificeCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "SoloSixCardNewBranchSacrifice";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int m = s.m_longestSuit;
    const int cheap = mCheap(m);
    const int k = cheap == V::kNoBid ? 0 : V::mLevel(cheap);
    // Vulnerability shifts the requirement by one level: up when only this side is vulnerable,
    // down when only the opponents are, and not at all when both sides are equal.
    const int c = s.m_weVulnerable == s.m_theyVulnerable ? 0 : s.m_weVulnerable ? 1 : -1;
    // This gate decides whether to run the simulation. If the cheapest bid is at the four level
    // and vulnerability is equal, m_PTX2 must reach 2 * 4 + 4 = 12, or 14 when only this side is
    // vulnerable. A value above 7 in the suit itself opens it as well.
    if (s.m_PTX2 >= 2 * (k + c) + 4 || s.m_suitPTX2[m] > 7) {
        // The same contract is entered twice, once undoubled and once doubled, with only the third
        // list telling them apart. The three lists are matched by position and must grow together.
        std::vector<int> calls = {s.m_highestBid, s.m_highestBid};
        std::vector<ePlayer> declarers = {s.m_declarer, s.m_declarer};
        std::vector<eKnowledge> doubled = {KNOWLEDGE_NO, KNOWLEDGE_YES};
        // No bid in the suit is left when the opponents are at the seven
        // level above it: only defending is judged then.
        if (cheap != V::kNoBid) {
            const ePlayer ours = s.mFindDeclarer(static_cast<eSuit>(m), static_cast<ePartnership>(s.m_player % 2));
            for (int call = cheap; call <= V::mBid(7, m); call += 16) {
                calls.push_back(call);
                declarers.push_back(ours);
                doubled.push_back(KNOWLEDGE_UNKNOWN);
            }
        }
        const int judged = mJudge(marks, calls, declarers, doubled);
        // Doubled defence takes part in the comparison, but when it wins the player passes rather
        // than doubling.
        if (judged != INVALID_BID) return judged == DBL ? PASS : judged;
    }
    // Without a judgement the bid needs two more than the gate above, so 14 instead of 12 in the
    // same example.
    return s.m_PTX2 >= 2 * (k + c) + 6 && cheap != V::kNoBid ? cheap : PASS;
}

int CSoloComputeSituation::mSoloSixCardNewBranch2Call(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    static const std::string name = "SoloSixCardNewBranch2";
    mEnterNode(name);
    const int n = mS().m_numCalls;
    // The player's previous call was a pass, either directly over the opening bid or later in an
    // auction of more than six calls. More than four calls are required before mRecent(4) is read.
    const bool answer = n > 4 && mRecent(3) == PASS && (mS().m_openingBid == mRecent(4) || n > 6);
    return mFork(answer, &CSoloComputeSituation::mSoloSixCardNewBranchFailedToOvercallCall,
                 &CSoloComputeSituation::mSoloSixCardNewBranch3Call, marks, recordPath, path);
}

int CSoloComputeSituation::mSoloSixCardNewBranchFailedToOvercallCall(CTestMarks& marks, bool const& recordPath,
                                                                     std::string& path) const
{
    static const std::string name = "SoloSixCardNewBranchFailedToOvercall";
    return mTest(name, &CSoloComputeSituation::mSoloSixCardNewBranchFailedToOvercallLogic,
                 &CSoloComputeSituation::mSoloSixCardNewBranchFailedToOvercallPassoutCall,
                 &CSoloComputeSituation::mPassCall, marks, recordPath, path);
}

bool CSoloComputeSituation::mSoloSixCardNewBranchFailedToOvercallLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int m = s.m_longestSuit;
    return mQuiet() && s.m_highestBid <= TWO_SPADES && V::mStrainOf(s.m_highestBid) != m && !s.m_opponentSuits[m];
}

int CSoloComputeSituation::mSoloSixCardNewBranchFailedToOvercallPassoutCall(CTestMarks& marks, bool const&,
                                                                            std::string&) const
{
    static const std::string name = "SoloSixCardNewBranchFailedToOvercallPassout";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int m = s.m_longestSuit;
    const int cheap = mCheap(m);
    if (mIsBid(s.m_highestBid) && cheap != V::kNoBid) {
        const int judged = mJudge(marks, {s.m_highestBid, cheap}, {s.m_declarer, s.m_player},
                                  {KNOWLEDGE_NO, KNOWLEDGE_UNKNOWN});
        if (judged != INVALID_BID) return judged;
    }
    // If the simulation gives no answer, bidding takes 8 high-card points and either a seventh
    // card or two honours in the suit.
    if (s.m_HCP < 8 || (s.m_length[m] <= 6 && s.m_suitHonors[m] < 2)) return PASS;
    return cheap;
}

int CSoloComputeSituation::mSoloSixCardNewBranch3Call(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    static const std::string name = "SoloSixCardNewBranch3";
    return mTest(name, &CSoloComputeSituation::mSoloSixCardNewBranch3Logic,
                 &CSoloComputeSituation::mSoloSixCardNewBranchStrongCall,
                 &CSoloComputeSituation::mSoloSixCardNewBranch4Call, marks, recordPath, path);
}

bool CSoloComputeSituation::mSoloSixCardNewBranch3Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int m = s.m_longestSuit;
    if (s.m_PTX2 < 16 && !(s.m_HCP >= 18 && s.m_suitHCP[m] >= 5)) return false;
    // Over notrump the suit must carry more weight: its high-card points plus its length must
    // reach 15, as with six cards headed by ace, king and queen, 9 + 6.
    return !mOverNotrump() || s.m_suitHCP[m] + s.m_length[m] >= 15;
}

int CSoloComputeSituation::mSoloSixCardNewBranchStrongCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "SoloSixCardNewBranchStrong";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int m = s.m_longestSuit;
    const int cheap = mCheap(m);
    // The first choice is a jump of one level, as long as it stays within 3S. A major that cannot
    // jump within that limit goes straight to game, so only minors reach the comparison below.
    if (cheap + 16 <= THREE_SPADES) return cheap + 16;
    if (!IsMinor(m)) return V::mBid(4, m);
    if (mIsBid(s.m_highestBid) && cheap != V::kNoBid) {
        std::vector<int> calls = {s.m_highestBid, cheap, V::mBid(5, m)};
        std::vector<ePlayer> declarers = {s.m_declarer, s.m_player, s.m_player};
        std::vector<eKnowledge> doubled = {KNOWLEDGE_NO, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN};
        // 3NT joins the candidates only with the opponents' suits stopped, and all three lists get
        // their entry together.
        if (mOpponentSuitsStopped(STOPPER_FULL)) {
            calls.push_back(THREE_NOTRUMPS);
            declarers.push_back(s.m_player);
            doubled.push_back(KNOWLEDGE_UNKNOWN);
        }
        const int judged = mJudge(marks, calls, declarers, doubled);
        if (judged != INVALID_BID) return judged;
    }
    // Hands let in on high cards rather than on m_PTX2 stop below game: from 3C they jump to 4C,
    // but from 4C the jump would pass 4D, so they bid just 4C.
    if (s.m_PTX2 < 16) return cheap + 16 > FOUR_DIAMONDS ? cheap : cheap + 16;
    return V::mBid(5, m);
}

int CSoloComputeSituation::mSoloSixCardNewBranch4Call(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    static const std::string name = "SoloSixCardNewBranch4";
    return mTest(name, &CSoloComputeSituation::mSoloSixCardNewBranch4Logic,
                 &CSoloComputeSituation::mSoloSixCardNewBranchSimulateBalancingCall,
                 &CSoloComputeSituation::mSoloSixCardNewBranch5Call, marks, recordPath, path);
}

bool CSoloComputeSituation::mSoloSixCardNewBranch4Logic(CTestMarks& marks) const
{
    CBiddingSituation const& s = mS();
    const int m = s.m_longestSuit;
    const int cheap = mCheap(m);
    if (!mQuiet() || !mIsBid(s.m_highestBid) || s.m_highestBid > TWO_SPADES ||
        V::mStrainOf(s.m_highestBid) == m || s.m_opponentSuits[m] || cheap == V::kNoBid)
        return false;
    int judged = mJudge(marks, {s.m_highestBid, s.m_highestBid, cheap}, {s.m_declarer, s.m_declarer, s.m_player},
                        {KNOWLEDGE_NO, KNOWLEDGE_YES, KNOWLEDGE_UNKNOWN});
    if (judged == DBL) judged = PASS;
    // The result is stored for the balancing leaf, which returns it unchanged, so this test has to
    // run just before that leaf. A judged pass also answers yes and ends the branch; only a
    // missing judgement sends the hand on.
    m_judgedBalanceCall = judged;
    return judged != INVALID_BID;
}

int CSoloComputeSituation::mSoloSixCardNewBranchSimulateBalancingCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "SoloSixCardNewBranchSimulateBalancing";
    return mLeaf(name, m_judgedBalanceCall);
}

int CSoloComputeSituation::mSoloSixCardNewBranch5Call(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    static const std::string name = "SoloSixCardNewBranch5";
    mEnterNode(name);
    return mFork(mCheap(mS().m_longestSuit) <= TWO_NOTRUMPS, &CSoloComputeSituation::mSoloSixCardNewBranchLowLevelCall,
                 &CSoloComputeSituation::mSoloSixCardNewBranch6Call, marks, recordPath, path);
}

int CSoloComputeSituation::mSoloSixCardNewBranchLowLevelCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "SoloSixCardNewBranchLowLevel";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int u = mLongestUnshownSuit();
    if (u == NO_SUIT) return PASS;
    const int L = s.m_length[u], shown = s.m_ownLength[u].m_min;
    const int honours = s.m_suitHonors[u], hcp = s.m_suitHCP[u];
    const int v = mVulnerable() ? 1 : 0;
    const int two = V::mBid(2, u);
    const bool overNotrump = mOverNotrump();
    // The tests run from good unshown suits to sheer strength. Three honours or 5 points in the
    // suit are enough here, provided at most four cards have been promised and the bid is not over
    // notrump.
    if (shown <= 4 && !overNotrump && (honours >= 3 || hcp >= 5)) return two;
    if (shown == 0 && s.m_TP >= 11 && honours >= 2 && hcp >= 3) return two;
    // This test has no notrump condition: m_PTX2 of at least 11, or 12 when vulnerable, with a
    // strong or seven-card suit bids over notrump too.
    if (s.m_PTX2 > 10 + v && (honours >= 3 || L >= 7 || hcp >= 6)) return two;
    if (mQuiet() && shown <= 5 && s.m_TP >= 11 && honours >= 2 && hcp >= 3) {
        if (!overNotrump) return two;
    } else if (!overNotrump && s.m_TP >= 11 && honours >= 3 && hcp >= 7 && mOpponentsTP() <= 20) {
        return two;
    }
    // The cheaper exits come last: 10 points suffice when the suit can still be bid at the one
    // level, and 17 with a fair suit for the cheapest bid at whatever level it is.
    if (V::mLevel(mCheap(u)) == 1 && s.m_TP >= 10) return V::mBid(1, u);
    if (s.m_TP >= 17 && honours >= 2 && hcp >= 3) return mCheap(u);
    return PASS;
}

int CSoloComputeSituation::mSoloSixCardNewBranch6Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "SoloSixCardNewBranch6";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int u = mLongestUnshownSuit();
    if (u == NO_SUIT || V::mStrainOf(s.m_highestBid) == NOTRUMP) return PASS;
    const int L = s.m_length[u], shown = s.m_ownLength[u].m_min;
    const int honours = s.m_suitHonors[u], hcp = s.m_suitHCP[u];
    const int v = mVulnerable() ? 1 : 0;
    const int k = V::mLevel(mCheap(u));
    const bool thin = honours <= 2 && L <= 6 && hcp < 6;
    // When the cheapest bid is not at the three level, the four-level bid needs m_PTX2 of 14, or
    // 15 when vulnerable, and a suit that is not thin. A seventh card, a third honour or 6 points
    // in the suit is enough to avoid being thin.
    if (k != 3) return s.m_PTX2 < 14 + v || thin ? PASS : V::mBid(4, u);
    const int three = V::mBid(3, u);
    if (!(s.m_PTX2 < 12 + v || thin)) return three;
    const int opponentsTP = mOpponentsTP();
    // Hands that missed the direct three-level bid get further chances below, but only while the
    // opponents' estimated total is at most 20.
    if (opponentsTP > 20) return PASS;
    // Read the other way round, this bids with at most four cards promised, three honours or 5
    // points in the suit, 13 total points and 10 high-card points.
    if (!(shown > 4 || (honours <= 2 && hcp < 5) || s.m_TP < 13 || s.m_HCP <= 9)) return three;
    if (opponentsTP <= 9 && mQuiet() && s.m_TP >= s.m_ownTP.m_min + 2 && shown <= 4 && honours >= 2 && hcp >= 2)
        return three;
    // The last chance rests on strength alone: 17 total points with two honours and 3 points in
    // the suit, whatever length was promised earlier.
    if (s.m_TP <= 16 || honours < 2 || hcp < 3) return PASS;
    return three;
}
