// The RespOver decision nodes of the responder: the dispatch by partner's
// overcall, the hands without support, the one-diamond overcall, the raises
// and the answers to the right-hand opponent's notrump.
#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/responses/resp_over.h"

// ---- Dispatch and hands without support -------------------------------------

int CRespOverComputeSituation::mRespOvercallCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // Calls are compared as plain numbers, so "below 1NT" means any one-level suit overcall.
    // Partner's 1NT overcall is not below it and therefore takes the second branch together with
    // the two-level overcalls.
    static const std::string name = "RespOvercall";
    return mGo(name, mS().m_callBack2 < ONE_NOTRUMP, &CRespOverComputeSituation::moneLevelOvercallCall,
               &CRespOverComputeSituation::mtwoLevelOvercallCall, marks, recordPath, path);
}

// Shared test for the double that shows the fourth suit. Callers set the m_TP floor and the
// accepted range of support: 8 with 2-2 after a major overcall, 8 with 2-3 after one diamond, 10
// with 2-3 at the two level. Both ends of the support range are inclusive.
bool CRespOverComputeSituation::mSnapdragon(int tpFloor, int minSupport, int maxSupport) const
{
    const int rho = mS().m_callBack1;
    const int fourth = mFourthSuit();
    const int support = mLength(m_partnerSuit);
    // Adding 16 to a bid keeps the strain and raises the level by one, so the right-hand
    // opponent's bid may go no higher than partner's strain one level up. After a 1H overcall, 2H
    // still passes this test and 2S does not. The NO_SUIT check must stay ahead of
    // mLength(fourth), which would otherwise be asked about a suit that does not exist.
    return mCardOn(SNAPDRAGON_DOUBLES) && fourth != NO_SUIT && rho <= mS().m_callBack2 + 16 && mLength(fourth) >= 5 &&
           mS().m_TP >= tpFloor && support >= minSupport && support <= maxSupport;
}

bool CRespOverComputeSituation::mtwoLevelOvercallLogic(CTestMarks&) const
{
    // Two auctions are excluded whatever the hand: partner's overcall was 2H, or the right-hand
    // opponent bid 2S.
    return mSnapdragon(10, 2, 3) && mS().m_callBack2 != TWO_HEARTS && mS().m_callBack1 != TWO_SPADES;
}

// After a two-level overcall the double is the only call decided in this class. Every other hand
// goes on to the constructive flowchart.
int CRespOverComputeSituation::mtwoLevelOvercallCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "twoLevelOvercall";
    return mGo(name, mtwoLevelOvercallLogic(marks), &CRespOverComputeSituation::mDblCall,
               &CRespOverComputeSituation::mConstrFlowchartCall, marks, recordPath, path);
}

int CRespOverComputeSituation::moneLevelOvercallCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "oneLevelOvercall";
    // Whatever lies below 1H goes to the diamond branch, whose nodes read DIAMONDS directly
    // instead of m_partnerSuit.
    return mGo(name, mS().m_callBack2 >= ONE_HEART, &CRespOverComputeSituation::moneMajorOvercallCall,
               &CRespOverComputeSituation::mOneDiamondOvercallCall, marks, recordPath, path);
}

int CRespOverComputeSituation::moneMajorOvercallCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "oneMajorOvercall";
    const int rho = mS().m_callBack1;
    // Both natural notrump levels are split off before support is looked at, because those nodes
    // weigh support with their own thresholds.
    return mGo(name, rho == ONE_NOTRUMP || rho == TWO_NOTRUMPS,
               &CRespOverComputeSituation::mOneMajorOvercallRHOBidNTCall,
               &CRespOverComputeSituation::mOneMajorOvercall1bCall, marks, recordPath, path);
}

int CRespOverComputeSituation::mOneMajorOvercall1bCall(CTestMarks& marks, bool const& recordPath,
                                                       std::string& path) const
{
    static const std::string name = "OneMajorOvercall1b";
    // Three cards in partner's suit is the dividing line. The nodes on the no-support side may
    // thus count on a doubleton at most when they are entered from this node.
    return mGo(name, mLength(m_partnerSuit) >= 3, &CRespOverComputeSituation::mOneMajorOvercallWithSupportCall,
               &CRespOverComputeSituation::mOneMajorOvercallNoSupportCall, marks, recordPath, path);
}

// Three-card support never gets this far, so the range is exactly two cards. A singleton in
// partner's suit rules the double out.
bool CRespOverComputeSituation::mOneMajorOvercallNoSupportLogic(CTestMarks&) const { return mSnapdragon(8, 2, 2); }

int CRespOverComputeSituation::mOneMajorOvercallNoSupportCall(CTestMarks& marks, bool const& recordPath,
                                                              std::string& path) const
{
    static const std::string name = "OneMajorOvercallNoSupport";
    return mGo(name, mOneMajorOvercallNoSupportLogic(marks), &CRespOverComputeSituation::mDblCall,
               &CRespOverComputeSituation::mOneMajorOvercallNoSupportTake2Call, marks, recordPath, path);
}

// Decides whether the longest suit is worth a weak jump. It does not depend on the auction having
// been passed round: only the six-card case looks at the right-hand opponent's call. The bid
// itself is built later by mWeakJumpShiftCall from the same longest suit.
bool CRespOverComputeSituation::mWeakJumpShift(bool refuseWhenVulnerable) const
{
    CBiddingSituation const& s = mS();
    const int L = s.m_longestSuit, length = s.m_longestLength;
    const int cheapest = mCheapestBid(L);
    // A cheapest bid of 0 means that no bid in the suit is available, and it has to be caught
    // before 16 is added, or the sum would look like a real bid. The jump itself may not go beyond
    // 3NT.
    if (mCard(JUMP_SHIFT_RESPONSE_TO_OVERCALL) != WEAK_JUMP_SHIFTS || cheapest == 0 || cheapest + 16 > THREE_NOTRUMPS)
        return false;
    // The hand must be weak on both counts, at most 7 in m_HCP and at most 8 in m_TP. Stronger
    // hands fall through to the new-suit nodes further down the chain.
    if (length < 6 || L == m_openerSuit || !s.m_unbid[L] || mRhoLength(L) >= 4 || s.m_HCP >= 8 || s.m_TP >= 9)
        return false;
    if (length == 6) {
        if (cheapest + 16 > TWO_NOTRUMPS && s.m_callBack1 != PASS && s.m_weVulnerable == refuseWhenVulnerable)
            return false;
        // Six cards need two honours and at least 3 HCP in the suit. A seventh card makes up for
        // the HCP: from there on two honours are enough, and vulnerability no longer matters.
        return s.m_suitHonors[L] >= 2 && s.m_suitHCP[L] >= 3;
    }
    return s.m_suitHonors[L] >= 2;
}

bool CRespOverComputeSituation::mOneMajorOvercallNoSupportTake2Logic(CTestMarks&) const
{
    return mWeakJumpShift(true);
}

int CRespOverComputeSituation::mOneMajorOvercallNoSupportTake2Call(CTestMarks& marks, bool const& recordPath,
                                                                   std::string& path) const
{
    static const std::string name = "OneMajorOvercallNoSupportTake2";
    return mGo(name, mOneMajorOvercallNoSupportTake2Logic(marks), &CRespOverComputeSituation::mWeakJumpShiftCall,
               &CRespOverComputeSituation::mOneMajorOvercallNoSupportTake3Call, marks, recordPath, path);
}

// Finds a suit of five or more cards that can still be bid at the one level. The scan starts at
// partner's suit, because a cheaper suit cannot be bid at that level over the overcall, and a
// later hit replaces an earlier one. With five hearts and five spades over 1D the answer is
// spades.
int CRespOverComputeSituation::mOneLevelSuit() const
{
    int found = NO_SUIT;
    for (int suit = m_partnerSuit; suit <= SPADES; ++suit)
        if (mLength(suit) >= 5 && mS().m_unbid[suit] && mCheapestBid(suit) && mCheapestBid(suit) < ONE_NOTRUMP) found = suit;
    return found;
}

// Sets the strength needed for a one-level suit by the agreement on the convention card. The suit
// comes from mOneLevelSuit, and mNewSuitAtOneLevelCall asks that function again, so test and bid
// agree on the suit.
bool CRespOverComputeSituation::mOneLevelNewSuit() const
{
    CBiddingSituation const& s = mS();
    const int suit = mOneLevelSuit();
    if (suit == NO_SUIT) return false;
    const bool constructive = s.m_TP >= 9 && s.m_HCP >= 7;
    const bool quality = s.m_suitHCP[suit] >= 3 || s.m_suitHonors[suit] >= 2;
    // Once the right-hand opponent has acted, the agreement on the card no longer counts and the
    // constructive standard applies: 9 in m_TP, 7 in m_HCP and a decent suit.
    if (s.m_callBack1 != PASS) return constructive && quality;
    switch (mCard(NEW_SUIT_RESPONSE_TO_OVERCALL)) {
    case NEW_SUIT_FORCING:
        // A passed hand is held to the lower constructive standard even when new suits are
        // forcing, since it cannot hold much more than that.
        if (mPassedHand()) return constructive && quality;
        return s.m_TP >= 11 && s.m_HCP >= 8 && quality;
    case NEW_SUIT_NON_FORCING_CONSTRUCTIVE:
        return constructive && quality;
    default:
        // With neither agreement on the card, weaker hands may bid as well, but the suit has to
        // make up for it. A five-card suit with three honours and 6 HCP in a hand of 7 in m_TP is
        // bid here, whereas the constructive standard of 9 would turn it down.
        if (s.m_TP < 6 || s.m_HCP < 4) return false;
        if (s.m_TP >= 11 && quality) return true;
        // Five cards need three honours and 5 HCP in the suit, six or more need only two honours
        // and 3 HCP.
        if (mLength(suit) == 5) return s.m_suitHonors[suit] >= 3 && s.m_suitHCP[suit] >= 5;
        return s.m_suitHonors[suit] >= 2 && s.m_suitHCP[suit] >= 3;
    }
}

bool CRespOverComputeSituation::mOneMajorOvercallNoSupportTake3Logic(CTestMarks&) const { return mOneLevelNewSuit(); }

int CRespOverComputeSituation::mOneMajorOvercallNoSupportTake3Call(CTestMarks& marks, bool const& recordPath,
                                                                   std::string& path) const
{
    static const std::string name = "OneMajorOvercallNoSupportTake3";
    return mGo(name, mOneMajorOvercallNoSupportTake3Logic(marks), &CRespOverComputeSituation::mNewSuitAtOneLevelCall,
               &CRespOverComputeSituation::mOneMajorOvercallNoSupport2Call, marks, recordPath, path);
}

// Picks the suit for a new-suit bid above 1NT. Spades come before hearts, and a major that
// qualifies ends the search, so the minors are looked at only when no major fits. Callers that
// pass false get a major or NO_SUIT.
int CRespOverComputeSituation::mTwoLevelSuit(bool minors) const
{
    CBiddingSituation const& s = mS();
    for (int major : {SPADES, HEARTS})
        if (mCheapestBid(major) > ONE_NOTRUMP && s.m_unbid[major] && mLength(major) >= 5 &&
            (s.m_suitHCP[major] >= 3 || s.m_suitHonors[major] >= 2))
            return major;
    if (!minors) return NO_SUIT;
    int found = NO_SUIT;
    for (int minor : {CLUBS, DIAMONDS}) {
        // A six-card minor meets the same quality test as a major. A five-card minor needs three
        // honours and 5 HCP in the suit.
        const bool good = (mLength(minor) >= 6 && (s.m_suitHCP[minor] >= 3 || s.m_suitHonors[minor] >= 2)) ||
                          (mLength(minor) == 5 && s.m_suitHonors[minor] >= 3 && s.m_suitHCP[minor] >= 5);
        // The later hit wins, so with both minors good enough the answer is diamonds.
        if (s.m_unbid[minor] && mCheapestBid(minor) && mCheapestBid(minor) < THREE_NOTRUMPS && good) found = minor;
    }
    return found;
}

// Counterpart of mOneLevelNewSuit for the two level, with higher floors. There is no separate
// quality test, since mTwoLevelSuit returns only suits that have already met one.
bool CRespOverComputeSituation::mTwoLevelNewSuit(bool minors) const
{
    CBiddingSituation const& s = mS();
    const int suit = mTwoLevelSuit(minors);
    if (suit == NO_SUIT) return false;
    // A suit that can be shown only above 2NT must have six cards to count as constructive. Five
    // are enough while the bid stays below that.
    const bool level = mCheapestBid(suit) < TWO_NOTRUMPS || mLength(suit) >= 6;
    const bool constructive = s.m_TP >= 10 && s.m_HCP >= 8 && level;
    if (s.m_callBack1 != PASS) return constructive;
    switch (mCard(NEW_SUIT_RESPONSE_TO_OVERCALL)) {
    case NEW_SUIT_FORCING:
        if (mPassedHand()) return constructive;
        return s.m_TP >= 12 && s.m_HCP >= 10;
    case NEW_SUIT_NON_FORCING_CONSTRUCTIVE:
        return constructive;
    default:
        if (s.m_TP < 7 || s.m_HCP < 5) return false;
        // Below 11 in m_TP only a six-card suit with two honours and 3 HCP is bid. Five cards have
        // to wait for 11.
        return s.m_TP >= 11 || (mLength(suit) >= 6 && s.m_suitHonors[suit] >= 2 && s.m_suitHCP[suit] >= 3);
    }
}

bool CRespOverComputeSituation::mOneMajorOvercallNoSupport2Logic(CTestMarks&) const { return mTwoLevelNewSuit(true); }

int CRespOverComputeSituation::mOneMajorOvercallNoSupport2Call(CTestMarks& marks, bool const& recordPath,
                                                               std::string& path) const
{
    static const std::string name = "OneMajorOvercallNoSupport2";
    return mGo(name, mOneMajorOvercallNoSupport2Logic(marks), &CRespOverComputeSituation::mNewSuitAtTwoLevelCall,
               &CRespOverComputeSituation::mOneMajorOvercallNoSupport3Call, marks, recordPath, path);
}

// Test for a strong notrump hand. It holds only after the right-hand opponent has passed, so over
// a one-level overcall the 2NT and 3NT that mNTBidsCall chooses between are both still available.
bool CRespOverComputeSituation::mOneMajorOvercallNoSupport3Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const eSuit opener = m_openerSuit;
    if (s.m_HCP < 12 || s.m_callBack1 != PASS || s.m_stopper[opener] < STOPPER_FULL) return false;
    // A single full stopper counts only with length behind it: three cards in a minor that was
    // opened, four in a major. A double stopper is accepted with any length.
    if (s.m_stopper[opener] < STOPPER_DOUBLE && mLength(opener) < 3) return false;
    if (IsMajor(opener) && s.m_stopper[opener] < STOPPER_DOUBLE && mLength(opener) < 4) return false;
    // No void is allowed, and a singleton only in partner's suit, where partner's own length
    // covers the shortness.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mLength(suit) == 0 || (mLength(suit) == 1 && suit != m_partnerSuit)) return false;
    return true;
}

int CRespOverComputeSituation::mOneMajorOvercallNoSupport3Call(CTestMarks& marks, bool const& recordPath,
                                                               std::string& path) const
{
    static const std::string name = "OneMajorOvercallNoSupport3";
    return mGo(name, mOneMajorOvercallNoSupport3Logic(marks), &CRespOverComputeSituation::mNTBidsCall,
               &CRespOverComputeSituation::mOneMajorOvercallNoSupport4Call, marks, recordPath, path);
}

// Test for a natural 1NT with 7 to 11 HCP. It requires that 1NT is the cheapest notrump bid, so
// any intervening call of 1NT or higher ends it at once.
bool CRespOverComputeSituation::mOneMajorOvercallNoSupport4Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const eSuit opener = m_openerSuit;
    if (mCheapestBid(NOTRUMP) != ONE_NOTRUMP) return false;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mLength(suit) == 0 || (mLength(suit) == 1 && suit != m_partnerSuit)) return false;
    // With no stopper at all the bid is still possible, but only when a minor was opened, the hand
    // holds four cards in it, and it has 9 HCP, or 8 with at most one card in partner's suit.
    if (s.m_stopper[opener] == STOPPER_NONE &&
        (s.m_HCP < 8 || (s.m_HCP == 8 && mLength(m_partnerSuit) >= 2) || IsMajor(opener) || mLength(opener) < 4))
        return false;
    // A major that was opened asks for more: a full stopper with three or more cards, or a double
    // stopper with a doubleton.
    if (IsMajor(opener) &&
        (s.m_stopper[opener] < STOPPER_FULL || (mLength(opener) <= 2 && s.m_stopper[opener] < STOPPER_DOUBLE)))
        return false;
    // When the right-hand opponent has acted and the hand has only 7 or 8 HCP, each suit in which
    // that player is credited with four or more cards must be fully stopped. From 9 HCP on this is
    // waived.
    if (s.m_callBack1 != PASS && s.m_HCP < 9)
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (mRhoLength(suit) >= 4 && s.m_stopper[suit] < STOPPER_FULL) return false;
    return s.m_HCP >= 7 && s.m_HCP <= 11;
}

int CRespOverComputeSituation::mOneMajorOvercallNoSupport4Call(CTestMarks& marks, bool const& recordPath,
                                                               std::string& path) const
{
    static const std::string name = "OneMajorOvercallNoSupport4";
    return mGo(name, mOneMajorOvercallNoSupport4Logic(marks), &CRespOverComputeSituation::m1NTCall,
               &CRespOverComputeSituation::mCheckPassCall, marks, recordPath, path);
}

// Separates hands that are too good to pass although no earlier node found a bid for them. The
// usual bar is 13 in m_TP or 11 in m_HCP.
bool CRespOverComputeSituation::mCheckPassLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int L = s.m_longestSuit;
    // In a contested auction a fair unbid five-card suit replaces the usual bar with 10 and 9, but
    // both must then be met. A hand with 10 in m_TP and 11 in m_HCP passes either way, one with 14
    // and 8 is turned down here although its m_TP would meet the usual bar.
    if (s.m_callBack1 != PASS && s.m_unbid[L] && s.m_longestLength >= 5 && s.m_suitHonors[L] >= 2 &&
        s.m_suitHCP[L] >= 2)
        return s.m_TP >= 10 && s.m_HCP >= 9;
    return s.m_TP >= 13 || s.m_HCP >= 11;
}

int CRespOverComputeSituation::mCheckPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckPass";
    return mGo(name, mCheckPassLogic(marks), &CRespOverComputeSituation::mKeepLookingCall,
               &CRespOverComputeSituation::mCheckRedoubleCall, marks, recordPath, path);
}

bool CRespOverComputeSituation::mCheckRedoubleLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    // The redouble describes exactly a doubleton in partner's suit with at least 2 HCP in it.
    // Three-card holdings have gone to the raising nodes by then.
    return s.m_redoubleAllowed && mCardOn(ROSENKRANZ) && s.m_HCP >= 6 && mLength(m_partnerSuit) == 2 &&
           s.m_suitHCP[m_partnerSuit] >= 2;
}

int CRespOverComputeSituation::mCheckRedoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckRedouble";
    return mGo(name, mCheckRedoubleLogic(marks), &CRespOverComputeSituation::mBidRedoubleCall,
               &CRespOverComputeSituation::mPassCall, marks, recordPath, path);
}

int CRespOverComputeSituation::mDblCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Dbl";
    return mTerminal(name, DBL);
}

int CRespOverComputeSituation::mWeakJumpShiftCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "WeakJumpShift";
    // The test that leads to this node has already made sure that the cheapest bid exists, so
    // adding one level gives a real bid.
    return mTerminal(name, mCheapestBid(mS().m_longestSuit) + 16);
}

int CRespOverComputeSituation::mNewSuitAtOneLevelCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "NewSuitAtOneLevel";
    // The suit is worked out a second time because nodes pass no results to one another. The
    // methods are const, so the same situation gives the same suit as in the test.
    const int suit = mOneLevelSuit();
    return mTerminal(name, suit == NO_SUIT ? PASS : mCheapestBid(suit));
}

int CRespOverComputeSituation::mNewSuitAtTwoLevelCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "NewSuitAtTwoLevel";
    // Passing true is right for the one-diamond chain as well, although its test asked with false.
    // A suit found with false is a major, and majors are searched first, so the same one comes
    // back.
    const int suit = mTwoLevelSuit(true);
    return mTerminal(name, suit == NO_SUIT ? PASS : mCheapestBid(suit));
}

int CRespOverComputeSituation::mNTBidsCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "NTBids";
    // The test before this node guarantees 12 HCP, so 2NT shows 12 to 14 and 3NT shows 15 or more.
    return mTerminal(name, mS().m_HCP <= 14 ? TWO_NOTRUMPS : THREE_NOTRUMPS);
}

int CRespOverComputeSituation::m1NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NT";
    return mTerminal(name, ONE_NOTRUMP);
}

// Chooses the notrump bid for mKeepLookingCall, which checks the stopper first. INVALID_BID tells
// the caller to go on searching. Any other result, including a pass from mCheapestOrPass, is taken
// as the final call.
int CRespOverComputeSituation::mKeepLookingNotrump() const
{
    CBiddingSituation const& s = mS();
    if (s.m_HCP >= 12) {
        const int bid = s.m_HCP < 15 ? TWO_NOTRUMPS : THREE_NOTRUMPS;
        // Over the right-hand opponent's 2NT the invitational 2NT is gone:
        // the notrump values are shown by the cheapest notrump bid left.
        return bid >= s.m_lowestBid ? bid : mCheapestOrPass(NOTRUMP);
    }
    // Below 12 HCP only 1NT is acceptable. If the auction has gone past it, the search goes on
    // instead of overbidding.
    return mCheapestBid(NOTRUMP) == ONE_NOTRUMP ? ONE_NOTRUMP : INVALID_BID;
}

// Last search for a hand that mCheckPassLogic found too good to pass. The order of the steps is
// the order of preference: a five-card unbid suit, notrump with a full stopper, a strong four-card
// suit, notrump with half a stopper, and finally a pass or a bid in opener's suit.
int CRespOverComputeSituation::mKeepLookingCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KeepLooking";
    CBiddingSituation const& s = mS();
    // The first hit ends the loop, so among several five-card suits the lowest-ranking one is bid,
    // the reverse of mOneLevelSuit.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_unbid[suit] && mLength(suit) >= 5 && mCheapestBid(suit)) return mTerminal(name, mCheapestBid(suit));
    const eSuit opener = m_openerSuit;
    if (s.m_stopper[opener] >= STOPPER_FULL) {
        const int notrump = mKeepLookingNotrump();
        if (notrump != INVALID_BID) return mTerminal(name, notrump);
    }
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_unbid[suit] && mLength(suit) == 4 && s.m_suitHCP[suit] >= 5 && mCheapestBid(suit))
            return mTerminal(name, mCheapestBid(suit));
    // Half a stopper is accepted only after the four-card suits have failed. With a full stopper
    // the same notrump choice was already tried above and gave INVALID_BID, so it does so again.
    if (s.m_stopper[opener] >= STOPPER_HALF) {
        const int notrump = mKeepLookingNotrump();
        if (notrump != INVALID_BID) return mTerminal(name, notrump);
    }
    // Bidding opener's suit takes both 13 HCP and 15 in m_TP. Falling short in either one means a
    // pass.
    if (s.m_HCP < 13 || s.m_TP < 15) return mTerminal(name, PASS);
    return mTerminal(name, mCheapestOrPass(opener));
}

int CRespOverComputeSituation::mBidRedoubleCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BidRedouble";
    return mTerminal(name, REDOUBLE);
}

int CRespOverComputeSituation::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Pass";
    return mTerminal(name, PASS);
}

int CRespOverComputeSituation::mConstrFlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "ConstrFlowchart";
    // This node does not end in mTerminal, so it has to enter its own name before the constructive
    // flowchart takes over with the same marks and path.
    mEnterNode(name);
    return CConstr1ComputeSituation(mS()).mCompute(marks, recordPath, path);
}

// ---- After a one-diamond overcall ---------------------------------------------

bool CRespOverComputeSituation::mOneDiamondOvercallLogic(CTestMarks&) const { return mSnapdragon(8, 2, 3); }

// Head of the one-diamond chain. The tests run in a fixed order: double, weak jump, fit jump,
// one-level suit, two-level major, notrump. Then diamond length decides between the raises and the
// no-support nodes shared with the major overcalls.
int CRespOverComputeSituation::mOneDiamondOvercallCall(CTestMarks& marks, bool const& recordPath,
                                                       std::string& path) const
{
    static const std::string name = "OneDiamondOvercall";
    return mGo(name, mOneDiamondOvercallLogic(marks), &CRespOverComputeSituation::mDblCall,
               &CRespOverComputeSituation::mOneDiamondOvercallTake2Call, marks, recordPath, path);
}

bool CRespOverComputeSituation::mOneDiamondOvercallTake2Logic(CTestMarks&) const { return mWeakJumpShift(false); }

int CRespOverComputeSituation::mOneDiamondOvercallTake2Call(CTestMarks& marks, bool const& recordPath,
                                                            std::string& path) const
{
    static const std::string name = "OneDiamondOvercallTake2";
    return mGo(name, mOneDiamondOvercallTake2Logic(marks), &CRespOverComputeSituation::mWeakJumpShiftCall,
               &CRespOverComputeSituation::mOneDiamondOvercallTake3Call, marks, recordPath, path);
}

// Fit jump in a five-card major with three or four diamonds and 8 to 11 in m_TP. It needs the
// fit-showing agreement, while mWeakJumpShift needs the weak one, so the two tests cannot both
// hold for one card.
bool CRespOverComputeSituation::mOneDiamondOvercallTake3Logic(CTestMarks&) const
{
    const int d = mLength(DIAMONDS), tp = mS().m_TP;
    return mCard(JUMP_SHIFT_RESPONSE_TO_OVERCALL) == FIT_SHOWING_JUMP_SHIFT && (d == 3 || d == 4) &&
           (mLength(HEARTS) == 5 || mLength(SPADES) == 5) && tp >= 8 && tp <= 11;
}

int CRespOverComputeSituation::mOneDiamondOvercallTake3Call(CTestMarks& marks, bool const& recordPath,
                                                            std::string& path) const
{
    static const std::string name = "OneDiamondOvercallTake3";
    return mGo(name, mOneDiamondOvercallTake3Logic(marks), &CRespOverComputeSituation::mOneDiamondFitJumpCall,
               &CRespOverComputeSituation::mOneDiamondOvercallTake4Call, marks, recordPath, path);
}

bool CRespOverComputeSituation::mOneDiamondOvercallTake4Logic(CTestMarks&) const { return mOneLevelNewSuit(); }

int CRespOverComputeSituation::mOneDiamondOvercallTake4Call(CTestMarks& marks, bool const& recordPath,
                                                            std::string& path) const
{
    static const std::string name = "OneDiamondOvercallTake4";
    return mGo(name, mOneDiamondOvercallTake4Logic(marks), &CRespOverComputeSituation::mNewSuitAtOneLevelCall,
               &CRespOverComputeSituation::moneDiamondOvercall2Call, marks, recordPath, path);
}

// Only majors are asked for at this point. A good minor waits until the notrump test has failed
// and mOneMajorOvercallNoSupport2Call looks again with the minors included.
bool CRespOverComputeSituation::moneDiamondOvercall2Logic(CTestMarks&) const { return mTwoLevelNewSuit(false); }

int CRespOverComputeSituation::moneDiamondOvercall2Call(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    static const std::string name = "oneDiamondOvercall2";
    return mGo(name, moneDiamondOvercall2Logic(marks), &CRespOverComputeSituation::mNewSuitAtTwoLevelCall,
               &CRespOverComputeSituation::moneDiamondOvercall3Call, marks, recordPath, path);
}

// Test for notrump with a diamond fit. The hand must be balanced without a six-card suit, hold
// three or four diamonds with at least 2 HCP in them, and have every other suit stopped.
bool CRespOverComputeSituation::moneDiamondOvercall3Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int d = mLength(DIAMONDS);
    // Four diamonds are accepted only when the shortest suit has three cards, that is with
    // 4-3-3-3. With a doubleton and four diamonds the hand goes on to the raises.
    if (s.m_shortestLength <= 1 || d < 3 || d > 4 || (d == 4 && s.m_shortestLength != 3) ||
        s.m_suitHCP[DIAMONDS] < 2 || s.m_longestLength >= 6)
        return false;
    // Bit of the ace in the m_holding mask of a suit.
    const int ace = 4096;
    for (int suit : {CLUBS, HEARTS, SPADES}) {
        const int grade = s.m_stopper[suit];
        const bool lho = mLhoLength(suit) >= 3, rho = mRhoLength(suit) >= 3;
        // The stopper needed grows with the danger: half as a minimum, full when the suit is a
        // doubleton or either opponent is credited with three cards in it, double when both
        // opponents are.
        if (grade < STOPPER_HALF || ((lho || rho || mLength(suit) == 2) && grade < STOPPER_FULL) ||
            (lho && rho && grade < STOPPER_DOUBLE) ||
            (mLength(suit) == 2 && (s.m_holding[suit] & ace) && s.m_suitHCP[suit] < 6))
            return false;
    }
    const int notrump = mCheapestBid(NOTRUMP);
    // The cheapest notrump bid sets the floor, 8 HCP for 1NT and 12 for 2NT. Any other value,
    // including 0, fails the test.
    return (notrump == ONE_NOTRUMP && s.m_HCP >= 8) || (notrump == TWO_NOTRUMPS && s.m_HCP >= 12);
}

int CRespOverComputeSituation::moneDiamondOvercall3Call(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    static const std::string name = "oneDiamondOvercall3";
    return mGo(name, moneDiamondOvercall3Logic(marks), &CRespOverComputeSituation::mOneDiamondOvercallBidNTCall,
               &CRespOverComputeSituation::moneDiamondOvercall4Call, marks, recordPath, path);
}

int CRespOverComputeSituation::moneDiamondOvercall4Call(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    static const std::string name = "oneDiamondOvercall4";
    // Hands with a diamond fit join the raising chain at its cue-bid node, because the fit jump
    // has already been tested in this chain. The others join the no-support chain at the two-level
    // suits.
    return mGo(name, mLength(DIAMONDS) >= 3, &CRespOverComputeSituation::mOneMajorOvercallWithSupport2bCall,
               &CRespOverComputeSituation::mOneMajorOvercallNoSupport2Call, marks, recordPath, path);
}

int CRespOverComputeSituation::mOneDiamondFitJumpCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "OneDiamondFitJump";
    return mTerminal(name, Bid(2, mS().m_longerMajor));
}

int CRespOverComputeSituation::mOneDiamondOvercallBidNTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "OneDiamondOvercallBidNT";
    const int hcp = mS().m_HCP, notrump = mCheapestOrPass(NOTRUMP);
    // With 1NT available the ranges are 8 to 11, 12 to 14 and 15 or more.
    if (notrump == ONE_NOTRUMP)
        return mTerminal(name, hcp < 12 ? ONE_NOTRUMP : hcp <= 14 ? TWO_NOTRUMPS : THREE_NOTRUMPS);
    // When 2NT is the cheapest bid, the test has already required 12 HCP, so 2NT shows 12 or 13
    // and game starts at 14, one point earlier than over 1NT.
    return mTerminal(name, hcp < 14 ? notrump : THREE_NOTRUMPS);
}

// ---- Raising partner's overcall -----------------------------------------------

bool CRespOverComputeSituation::mOneMajorOvercallWithSupportLogic(CTestMarks&) const { return false; }

int CRespOverComputeSituation::mOneMajorOvercallWithSupportCall(CTestMarks& marks, bool const& recordPath,
                                                                std::string& path) const
{
    static const std::string name = "OneMajorOvercallWithSupport";
    // Its yes branch leads nowhere: the test never holds.
    return mGo(name, mOneMajorOvercallWithSupportLogic(marks), &CRespOverComputeSituation::mOneMajorOvercallWithSupport2Call,
               &CRespOverComputeSituation::mOneMajorOvercallWithSupport2Call, marks, recordPath, path);
}

// Fit jump with exactly three-card support and a six-card suit. As support is fixed at three, the
// long suit cannot be partner's, and opener's suit is ruled out separately.
bool CRespOverComputeSituation::mOneMajorOvercallWithSupport2Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    return mCard(JUMP_SHIFT_RESPONSE_TO_OVERCALL) == FIT_SHOWING_JUMP_SHIFT && mLength(m_partnerSuit) == 3 &&
           s.m_TP >= 8 && s.m_TP <= 11 && s.m_longestLength >= 6 && s.m_longestSuit != m_openerSuit;
}

int CRespOverComputeSituation::mOneMajorOvercallWithSupport2Call(CTestMarks& marks, bool const& recordPath,
                                                                 std::string& path) const
{
    static const std::string name = "OneMajorOvercallWithSupport2";
    return mGo(name, mOneMajorOvercallWithSupport2Logic(marks), &CRespOverComputeSituation::mFitJumpCall,
               &CRespOverComputeSituation::mOneMajorOvercallWithSupport2bCall, marks, recordPath, path);
}

int CRespOverComputeSituation::mOneMajorOvercallWithSupport2bCall(CTestMarks& marks, bool const& recordPath,
                                                                  std::string& path) const
{
    static const std::string name = "OneMajorOvercallWithSupport2b";
    // Both floors must be met. A shapely hand with 12 in m_TP but 7 in m_HCP does not cue-bid and
    // is left to the raises below.
    const bool cuebid =
        mCard(CUE_BID_RESPONSE_TO_OVERCALL) == LIMIT_RAISE_OR_BETTER && mS().m_TP >= 11 && mS().m_HCP >= 8;
    return mGo(name, cuebid, &CRespOverComputeSituation::mLimitRaiseCueBidCall,
               &CRespOverComputeSituation::mOneMajorOvercallWithSupport3Call, marks, recordPath, path);
}

// Test for the jump in opener's suit that shows a mixed raise with four or five trumps. A 4-3-3-3
// hand is excluded, as is one below 8 in m_TP.
bool CRespOverComputeSituation::mOneMajorOvercallWithSupport3Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int support = mLength(m_partnerSuit);
    const bool limitCuebid = mCard(CUE_BID_RESPONSE_TO_OVERCALL) == LIMIT_RAISE_OR_BETTER;
    if (mCard(JUMP_CUE_RESPONSE_TO_OVERCALL) != MIXED_RAISE || mCheapestBid(m_openerSuit) == 0 ||
        mCheapestBid(m_openerSuit) > TWO_NOTRUMPS || support < 4 || support > 5 || s.m_shortestLength == 3 ||
        s.m_TP < 8 || (s.m_TP > 10 && !limitCuebid))
        return false;
    if (support == 4 || s.m_shortestLength == 0) return true;
    // With five trumps and no void, a singleton at favourable vulnerability or an m_quickTricksX2
    // above 1 is kept out. With the limit-raise cue-bid on the card such a hand goes on to
    // mFiveCardSupportCall, which answers a singleton of either kind with game in a major.
    const bool favourableSingleton = !s.m_weVulnerable && s.m_theyVulnerable && s.m_shortestLength == 1;
    return s.m_quickTricksX2 <= 1 && !favourableSingleton;
}

int CRespOverComputeSituation::mOneMajorOvercallWithSupport3Call(CTestMarks& marks, bool const& recordPath,
                                                                 std::string& path) const
{
    static const std::string name = "OneMajorOvercallWithSupport3";
    return mGo(name, mOneMajorOvercallWithSupport3Logic(marks), &CRespOverComputeSituation::mMixedRaiseCall,
               &CRespOverComputeSituation::mOneMajorOvercallWithSupport4Call, marks, recordPath, path);
}

// Takes every remaining hand with five or more trumps, however weak. The decision whether to pass
// is left to mFiveCardSupportCall.
bool CRespOverComputeSituation::mOneMajorOvercallWithSupport4Logic(CTestMarks&) const
{
    return mCard(CUE_BID_RESPONSE_TO_OVERCALL) == LIMIT_RAISE_OR_BETTER && mLength(m_partnerSuit) >= 5;
}

int CRespOverComputeSituation::mOneMajorOvercallWithSupport4Call(CTestMarks& marks, bool const& recordPath,
                                                                 std::string& path) const
{
    static const std::string name = "OneMajorOvercallWithSupport4";
    return mGo(name, mOneMajorOvercallWithSupport4Logic(marks), &CRespOverComputeSituation::mFiveCardSupportCall,
               &CRespOverComputeSituation::mOneMajorOvercallWithSupport5Call, marks, recordPath, path);
}

bool CRespOverComputeSituation::mOneMajorOvercallWithSupport5Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int support = mLength(m_partnerSuit);
    // Four trumps without a singleton or void are not enough to preempt when only our side is
    // vulnerable.
    const bool flatFour = s.m_weVulnerable && !s.m_theyVulnerable && s.m_shortestLength >= 2 && support == 4;
    // Hands with five trumps have already left the chain under the same agreement, so in practice
    // this is about four. The upper limit of 7 in m_TP meets the floor of 8 for the mixed raise,
    // and the 2NT limit on the cheapest bid keeps three of partner's suit legal.
    return mCard(CUE_BID_RESPONSE_TO_OVERCALL) == LIMIT_RAISE_OR_BETTER && mCheapestBid(m_partnerSuit) &&
           mCheapestBid(m_partnerSuit) <= TWO_NOTRUMPS && s.m_TP >= 3 && s.m_TP <= 7 && support >= 4 &&
           s.m_shortestLength != 3 && !flatFour;
}

int CRespOverComputeSituation::mOneMajorOvercallWithSupport5Call(CTestMarks& marks, bool const& recordPath,
                                                                 std::string& path) const
{
    static const std::string name = "OneMajorOvercallWithSupport5";
    return mGo(name, mOneMajorOvercallWithSupport5Logic(marks), &CRespOverComputeSituation::mPreemptiveRaiseCall,
               &CRespOverComputeSituation::mOneMajorOvercallWithSupport6Call, marks, recordPath, path);
}

int CRespOverComputeSituation::mOneMajorOvercallWithSupport6Call(CTestMarks& marks, bool const& recordPath,
                                                                 std::string& path) const
{
    static const std::string name = "OneMajorOvercallWithSupport6";
    // This node and the next serve partnerships whose cue-bid does not show a limit raise, and
    // they put strong raises into direct bids: game from 14 in m_TP, an invitation from 11 to 13.
    // The higher floor has to be tested first.
    return mGo(name, mCard(CUE_BID_RESPONSE_TO_OVERCALL) != LIMIT_RAISE_OR_BETTER && mS().m_TP >= 14,
               &CRespOverComputeSituation::mJumpToGameCall,
               &CRespOverComputeSituation::mOneMajorOvercallWithSupport7Call, marks, recordPath, path);
}

int CRespOverComputeSituation::mOneMajorOvercallWithSupport7Call(CTestMarks& marks, bool const& recordPath,
                                                                 std::string& path) const
{
    static const std::string name = "OneMajorOvercallWithSupport7";
    return mGo(name, mCard(CUE_BID_RESPONSE_TO_OVERCALL) != LIMIT_RAISE_OR_BETTER && mS().m_TP >= 11,
               &CRespOverComputeSituation::mLimitRaiseCall,
               &CRespOverComputeSituation::mOneMajorOvercallWithSupport8Call, marks, recordPath, path);
}

int CRespOverComputeSituation::mOneMajorOvercallWithSupport8Call(CTestMarks& marks, bool const& recordPath,
                                                                 std::string& path) const
{
    static const std::string name = "OneMajorOvercallWithSupport8";
    const int tp = mS().m_TP;
    // A raise needs 4 in m_TP, or only 2 when the fourth trump is there.
    return mGo(name, tp >= 4 || (tp >= 2 && mLength(m_partnerSuit) >= 4), &CRespOverComputeSituation::mSingleRaiseCall,
               &CRespOverComputeSituation::mPassCall, marks, recordPath, path);
}

int CRespOverComputeSituation::mSingleRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "SingleRaise";
    const int cheapest = mCheapestBid(m_partnerSuit);
    // The simple raise is possible only while two of partner's suit can still be bid. A higher
    // cheapest bid, or none at all, leads to the judgement about competing.
    return mGo(name, cheapest && cheapest <= TWO_SPADES, &CRespOverComputeSituation::mSingleRaise2Call,
               &CRespOverComputeSituation::mRaiseInCompetitionCall, marks, recordPath, path);
}

int CRespOverComputeSituation::mFitJumpCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FitJump";
    const int cheapest = mCheapestBid(mS().m_longestSuit);
    return mTerminal(name, cheapest ? cheapest + 16 : PASS);
}

int CRespOverComputeSituation::mLimitRaiseCueBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "LimitRaiseCueBid";
    return mTerminal(name, mCheapestOrPass(m_openerSuit));
}

int CRespOverComputeSituation::mMixedRaiseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MixedRaise";
    const int cheapest = mCheapestBid(m_openerSuit);
    // The jump is one level above the cheapest bid in opener's suit, which leaves the cheapest one
    // for the limit raise.
    return mTerminal(name, cheapest ? cheapest + 16 : PASS);
}

// Picks the level with five or more trumps. Diamonds are handled on their own because game there
// is at the five level.
int CRespOverComputeSituation::mFiveCardSupportCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FiveCardSupport";
    CBiddingSituation const& s = mS();
    const eSuit P = m_partnerSuit;
    if (P == DIAMONDS) {
        if (s.m_TP < 5) return mTerminal(name, PASS);
        // Six diamonds are enough for game. Five need shortness as well, and then not when only
        // our side is vulnerable.
        if (mLength(DIAMONDS) >= 6 || (mHasShortness() && (!s.m_weVulnerable || s.m_theyVulnerable)))
            return mTerminal(name, FIVE_DIAMONDS);
        return mTerminal(name, FOUR_DIAMONDS);
    }
    const int game = Bid(4, P), two = Bid(2, P);
    // A void or a sixth trump goes to game before any strength is checked, so even a hand with 2
    // in m_TP does it. The pass below 3 comes after this on purpose.
    if (s.m_shortestLength == 0 || mLength(P) >= 6) return mTerminal(name, game);
    if (s.m_TP < 3) return mTerminal(name, PASS);
    // A singleton goes to game with an m_quickTricksX2 above 1, or when only the opponents are
    // vulnerable.
    if (s.m_shortestLength == 1 && (s.m_quickTricksX2 > 1 || (!s.m_weVulnerable && s.m_theyVulnerable)))
        return mTerminal(name, game);
    // The weak range jumps and the stronger one does not: while two is still free, 3 to 6 in m_TP
    // bids three and 7 or more bids two. If two is gone, both ranges make the cheapest raise.
    if (s.m_TP < 7 && s.m_lowestBid <= two) return mTerminal(name, Bid(3, P));
    if (s.m_lowestBid > two) return mTerminal(name, mCheapestOrPass(P));
    return mTerminal(name, two);
}

int CRespOverComputeSituation::mPreemptiveRaiseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "PreemptiveRaise";
    return mTerminal(name, Bid(3, m_partnerSuit));
}

int CRespOverComputeSituation::mJumpToGameCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "JumpToGame";
    return mTerminal(name, m_partnerSuit == DIAMONDS ? FIVE_DIAMONDS : Bid(4, m_partnerSuit));
}

int CRespOverComputeSituation::mLimitRaiseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "LimitRaise";
    const int cheapest = mCheapestBid(m_partnerSuit);
    // Three is an invitation only while a lower raise was possible. When the opponents have taken
    // the two level away, or no cheapest bid exists, the hand bids four.
    return mTerminal(name, cheapest && cheapest < TWO_NOTRUMPS ? Bid(3, m_partnerSuit) : Bid(4, m_partnerSuit));
}

int CRespOverComputeSituation::mSingleRaise2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "SingleRaise2";
    return mTerminal(name, Bid(2, m_partnerSuit));
}

// Decides whether to go to the three level over the opponents. The judgement from the marks comes
// first, and the shape rules apply only when it gives no answer. The method returns its call
// directly, so it has to enter the node by itself.
int CRespOverComputeSituation::mRaiseInCompetitionCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "RaiseInCompetition";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit P = m_partnerSuit;
    if (s.m_TP <= 5) return PASS;
    const int three = Bid(3, P), contract = s.m_highestBid;
    // The opponents' contract is judged from the hand that would play it: opener on the left if
    // the strain is opener's suit, otherwise the right-hand opponent.
    const ePlayer declarer = StrainOf(contract) == m_openerSuit ? s.m_lho : s.m_rho;
    const int judged = s.mJudgeThreeCall(marks, three, s.m_partner, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, contract,
                                         declarer, KNOWLEDGE_YES, KNOWLEDGE_UNKNOWN, contract, declarer, KNOWLEDGE_NO,
                                         KNOWLEDGE_NO, INVALID_BID);
    // There are three outcomes. The three-level bid is accepted, any other real answer means
    // defending and so a pass, and INVALID_BID means undecided and continues with the rules below.
    if (judged == three) return three;
    if (judged != INVALID_BID) return PASS;
    const int support = mLength(P), shortest = s.m_shortestLength;
    const bool values = s.m_suitHCP[P] >= 2 && s.m_TP >= 8;
    bool raise;
    // With three trumps a singleton is enough by itself, while a doubleton needs 2 HCP in the suit
    // and 8 in m_TP. A fourth trump lets a doubleton raise without those values when not
    // vulnerable, and lets even a 4-3-3-3 hand raise if it has them and is not vulnerable.
    if (support == 3)
        raise = shortest <= 1 || (shortest == 2 && values);
    else
        raise = shortest <= 1 || (shortest == 2 && (!s.m_weVulnerable || values)) ||
                (shortest == 3 && values && !s.m_weVulnerable);
    return raise ? mCheapestOrPass(P) : PASS;
}

// ---- After the right-hand opponent's notrump ----------------------------------

int CRespOverComputeSituation::mOneMajorOvercallRHOBidNTCall(CTestMarks& marks, bool const& recordPath,
                                                             std::string& path) const
{
    static const std::string name = "OneMajorOvercallRHOBidNT";
    return mGo(name, mS().m_callBack1 == ONE_NOTRUMP, &CRespOverComputeSituation::mOneMajorOvercallRHOBid1NTCall,
               &CRespOverComputeSituation::mOneMajorOvercallRHOBid2NTCall, marks, recordPath, path);
}

int CRespOverComputeSituation::mOneMajorOvercallRHOBid1NTCall(CTestMarks& marks, bool const& recordPath,
                                                              std::string& path) const
{
    static const std::string name = "OneMajorOvercallRHOBid1NT";
    return mGo(name, mLength(m_partnerSuit) >= 3, &CRespOverComputeSituation::mOneMajorOvercallRHOBid1NTSupportCall,
               &CRespOverComputeSituation::mOneMajorOvercallRHOBid1NTNoSupportCall, marks, recordPath, path);
}

// False only when the meaning recorded for the right-hand opponent promises both at least 9 HCP
// and more than half a stopper in partner's suit. Then 2NT is answered as natural. In all other
// cases the constructive flowchart takes over.
bool CRespOverComputeSituation::mOneMajorOvercallRHOBid2NTLogic(CTestMarks&) const
{
    CMeaning const& rho = mS().m_meanings[mS().m_rho];
    return !(rho.m_HCP.m_min > 8 && rho.m_stoppers[m_partnerSuit].m_min > STOPPER_HALF);
}

int CRespOverComputeSituation::mOneMajorOvercallRHOBid2NTCall(CTestMarks& marks, bool const& recordPath,
                                                              std::string& path) const
{
    static const std::string name = "OneMajorOvercallRHOBid2NT";
    return mGo(name, mOneMajorOvercallRHOBid2NTLogic(marks), &CRespOverComputeSituation::mConstrFlowchartCall,
               &CRespOverComputeSituation::mOneMajorOvercallRHOBid2NTNaturalCall, marks, recordPath, path);
}

int CRespOverComputeSituation::mOneMajorOvercallRHOBid2NTNaturalCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "OneMajorOvercallRHOBid2NTNatural";
    CBiddingSituation const& s = mS();
    const eSuit P = m_partnerSuit;
    const int support = mLength(P), suitHCP = s.m_suitHCP[P];
    // A fit with shortness raises first. Three is enough only with exactly four trumps and 12 to
    // 14 in m_TP. A fifth trump or 15 goes straight to four.
    if (s.m_TP >= 12 && support >= 4 && mHasShortness() && suitHCP >= 2)
        return mTerminal(name, s.m_TP < 15 && support < 5 ? Bid(3, P) : Bid(4, P));
    // Length and HCP in partner's suit are added together: a doubleton queen gives 2 + 2 = 4 and
    // doubles, a doubleton jack gives 3 and passes, and three cards to the jack give 4 again.
    if (s.m_HCP >= 10 && support >= 2 && suitHCP >= 1 && support + suitHCP >= 4) return mTerminal(name, DBL);
    return mTerminal(name, PASS);
}

int CRespOverComputeSituation::mOneMajorOvercallRHOBid1NTNoSupportCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "OneMajorOvercallRHOBid1NTNoSupport";
    CBiddingSituation const& s = mS();
    if (s.m_TP < 8) return mTerminal(name, PASS);
    const int L = s.m_longestSuit;
    // Honours and length are added up. Six cards with two honours make 8, which is enough when not
    // vulnerable. Vulnerable hands need 9 and 5 HCP in the suit.
    const int strength = s.m_suitHonors[L] + s.m_longestLength;
    if (s.m_longestLength >= 6 && s.m_unbid[L] && strength >= 8 &&
        (!s.m_weVulnerable || (strength >= 9 && s.m_suitHCP[L] >= 5)))
        return mTerminal(name, Bid(2, L));
    if (s.m_HCP >= 11 && s.m_suitHCP[m_partnerSuit] >= 2 && mLength(m_partnerSuit) >= 2) return mTerminal(name, DBL);
    return mTerminal(name, PASS);
}

// Ordered rules for a fit over 1NT, where the first match wins: strong raise, game on
// distribution, mixed raise, then two or pass. Results are returned directly, which is why the
// node is entered by hand.
int CRespOverComputeSituation::mOneMajorOvercallRHOBid1NTSupportCall(CTestMarks& marks, bool const&,
                                                                     std::string&) const
{
    static const std::string name = "OneMajorOvercallRHOBid1NTSupport";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit P = m_partnerSuit;
    const int support = mLength(P), suitHCP = s.m_suitHCP[P];
    const int four = Bid(4, P), two = Bid(2, P);
    // Compares four and two of partner's suit, both played by partner. Only the verdict for four
    // is used. Anything else, including no verdict, merely leaves judgedGame false.
    const int judged = s.mJudgeTwoCall(marks, four, s.m_partner, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, two,
                                       s.m_partner, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, INVALID_BID);
    const bool judgedGame = judged == four;
    // A favourable verdict on game lowers the floor from 13 to 10 in m_TP and drops the demands on
    // the trump suit. Without it, three trumps need two honours and 4 HCP in the suit, four need
    // only 2 HCP.
    if ((support >= 4 && suitHCP >= 2 && s.m_TP >= 13) || (judgedGame && s.m_TP >= 10) ||
        (support == 3 && suitHCP >= 4 && s.m_suitHonors[P] >= 2 && s.m_TP >= 13))
        return mCard(CUE_BID_RESPONSE_TO_OVERCALL) == LIMIT_RAISE_OR_BETTER ? mCheapestOrPass(m_openerSuit)
                                                                            : Bid(3, P);
    // Hands with both a favourable verdict and 10 in m_TP have already left through the rule
    // above, so exactly one of the two brings a hand to game here. Five trumps, shortness and 11
    // in m_TP without a verdict bid four, unless only our side is vulnerable.
    if (support >= 5 && mHasShortness() && (!s.m_weVulnerable || s.m_theyVulnerable) && (judgedGame || s.m_TP >= 10))
        return four;
    bool toRule5 = false;
    if (!s.m_weVulnerable && support >= 4 && mHasShortness() && s.m_TP >= 8) {
        if (s.m_HCP < 7)
            toRule5 = true;
        else if (mCard(JUMP_CUE_RESPONSE_TO_OVERCALL) == MIXED_RAISE && mCheapestBid(m_openerSuit))
            return mCheapestBid(m_openerSuit) + 16;
    }
    if (!toRule5) {
        if (s.m_TP <= 6) return PASS;
        if (s.m_HCP >= 8 && s.m_TP >= 10 && suitHCP >= 2) return two;
    }
    // Without a singleton or void, and with three or more cards in opener's suit, the raise is
    // made only from 8 in m_TP and not with 4-3-3-3. Any other hand that gets this far bids two.
    if (s.m_shortestLength >= 2 && mLength(m_openerSuit) >= 3)
        return s.m_TP < 8 || s.m_shortestLength == 3 ? PASS : two;
    return two;
}
