// The RespNT decision nodes after partner's other notrumps: his 2NT
// overcall, his 2NT and 3NT openings and rebids, and higher notrumps.
#include "engine/bidding/responses/resp_nt.h"

// ---- Helpers shared by the 2NT branches -------------------------------------

bool CRespNTComputeSituation::mPenaltyEstimate() const
{
    // The estimate needs a real suit or notrump bid on the right, so a pass, double or redouble
    // there answers no.
    const int rho = mS().m_callBack1;
    if (!mIsBid(rho)) return false;
    // L is the level of the bid plus one for each full three points above 16. The division
    // truncates toward zero, so 14 or 15 combined points subtract nothing and 13 is the first
    // count to lower L. Over 3D with 25 points, L is 3 + 9/3 = 6.
    const int L = LevelOf(rho) + (mCombinedHCP() - 16) / 3;
    // A notrump bid has no trump length to add, so strength alone must bring L to 7: over 3NT that
    // takes 28 combined points, since 12/3 adds 4.
    if (StrainOf(rho) == NOTRUMP) return L > 6;
    // Our length in their suit stands in for extra tricks. Continuing the 3D case with L at 6, two
    // diamonds give 8 and a double, while a singleton gives 7 and no double.
    return L + mLength(StrainOf(rho)) > 7;
}

// Shared by the overcall and opening branches, which test it before any Jacoby or Stayman step, so
// a hand accepted here never reaches those nodes.
bool CRespNTComputeSituation::mTwoNotrumpTexas() const
{
    if (!mCardOn(TEXAS_TRANSFERS)) return false;
    const int tp = mCombinedTP(), h = mLength(HEARTS), s = mLength(SPADES);
    // A seven-card major goes through at any strength up to 29 points, even below the 24-point
    // floor that follows, so this test has to stay ahead of that floor.
    if (mS().m_longerMajorLength >= 7 && tp <= 29) return true;
    if (tp <= 23) return false;
    // With Jacoby also on the card, hands of 30 points or more are left to the three-level
    // transfer. Texas then covers 24 to 29 points for a six-card major; without Jacoby there is no
    // upper limit.
    if (mCardOn(JACOBY_TRANSFERS) && tp >= 30) return false;
    // The other major must be either three cards or fewer, or also six long. Shapes with 6-4 or
    // 6-5 in the majors fail here and go on to the Stayman or transfer tests.
    return (h >= 6 && s >= 6) || (h >= 6 && s <= 3) || (s >= 6 && h <= 3);
}

bool CRespNTComputeSituation::mTwoNotrumpStayman(bool puppetAllowed) const
{
    // There is no card entry for 3C over 2NT as plain Stayman, so the agreement about 2C over 1NT
    // is taken to cover it. Puppet Stayman counts as well when the caller allows it: the opening
    // branch passes true, the overcall branch false.
    const eBiddingConventionCardValue way = mCard(RESPONSE_OF_2C_TO_1NT);
    const bool available = way == STAYMAN_CONVENTION || way == EXTENDED_STAYMAN ||
                           (puppetAllowed && mCard(RESPONSE_OF_3C_TO_2NT) == PUPPET_STAYMAN);
    // One major must hold exactly four cards, so 5-4 in the majors qualifies and 5-5 or 5-3 does
    // not. Under LA_MAJEURE a hand whose shortest suit has three cards, which means 4-3-3-3, is
    // kept out even with a four-card major.
    return available && !(mSystem(LA_MAJEURE) && mS().m_shortestLength == 3) &&
           (mLength(HEARTS) == 4 || mLength(SPADES) == 4);
}

bool CRespNTComputeSituation::mTwoNotrumpMinorSuitStayman() const
{
    // Slam interest is required: 31 combined points or more, at least four cards in both minors,
    // and a singleton or void. The callers turn a yes into 3S.
    return mCard(ONE_NT_MINOR_RESPONSES) == MINOR_SUIT_STAYMAN_CONVENTION && mCardOn(JACOBY_TRANSFERS) &&
           mCombinedTP() > 30 && mLength(CLUBS) >= 4 && mLength(DIAMONDS) >= 4 && mS().m_shortestLength <= 1;
}

// Tests agreement and shape but not strength. Each caller adds its own point ceiling: 21 total
// points opposite an overcall, 22 high-card points opposite the other 2NT bids.
bool CRespNTComputeSituation::mLongMinorSignoff() const
{
    CBiddingSituation const& s = mS();
    // The comparison with DIAMONDS relies on clubs and diamonds sorting below the majors. Six
    // cards are enough when the hand also has a void; otherwise the minor must be seven long.
    return mCard(ONE_NT_MINOR_RESPONSES) == TWO_SPADES_RELAY_TO_3C && mCardOn(JACOBY_TRANSFERS) &&
           s.m_longestSuit <= DIAMONDS &&
           (s.m_longestLength >= 7 || (s.m_longestLength == 6 && s.m_shortestLength == 0));
}

// A five-card major qualifies unless the other major has exactly four cards. With 5-4 the answer
// is no, so the hand runs on to the Stayman nodes, where the four-card major is what qualifies it;
// 5-5 is accepted.
bool CRespNTComputeSituation::mTransferMajor() const
{
    const int h = mLength(HEARTS), s = mLength(SPADES);
    return (h >= 5 && (s >= 5 || s <= 3)) || (s >= 5 && h <= 3);
}

// Decides whether a hand with no transfer or signoff bid on or passes 2NT. Without a four-card
// major the choice between 2NT and 3NT is first put to mJudgeTwoCall; with one, the point count
// alone decides.
bool CRespNTComputeSituation::mGoOnOverTwoNotrump(CTestMarks& marks) const
{
    if (mLength(HEARTS) != 4 && mLength(SPADES) != 4) {
        const ePlayer partner = mS().m_partner;
        const int judged = mS().mJudgeTwoCall(marks, TWO_NOTRUMPS, partner, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN,
                                              THREE_NOTRUMPS, partner, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN,
                                              INVALID_BID);
        // INVALID_BID means the judge reached no verdict, and the hand then falls through to the
        // 24-point test.
        if (judged != INVALID_BID) return judged == THREE_NOTRUMPS;
    }
    return mCombinedHCP() >= 24;
}

// Picks a natural three-level suit for a hand too weak for game after an intervening bid. It
// returns PASS when no suit of five or more cards can still be bid at that level.
int CRespNTComputeSituation::mThreeLevelFiveCardSuit() const
{
    CBiddingSituation const& s = mS();
    const int lowest = s.m_lowestBid;
    // The longest suit has first claim even if a higher-ranking five-card suit exists. When that
    // bid is no longer high enough, the loop looks for another one.
    if (s.m_longestLength >= 5 && Bid(3, s.m_longestSuit) >= lowest) return Bid(3, s.m_longestSuit);
    // Going down from spades, the loop can stop at the first bid below the minimum, because every
    // lower suit is lower still. With 3H as the lowest legal bid, six clubs and five hearts, 3C is
    // rejected above and 3H is found here.
    for (int suit = SPADES; suit >= CLUBS && Bid(3, suit) >= lowest; --suit)
        if (mLength(suit) >= 5) return Bid(3, suit);
    return PASS;
}

// ---- Partner's 2NT overcall --------------------------------------------------

bool CRespNTComputeSituation::mCheck2NTOvercallLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    // The number of calls guards the look further back: the third call back needs more than two
    // calls made, and the fifth more than four.
    const int n = s.m_numCalls;
    auto opening = [](int type) { return type == TYPE_OPENING_BID || type == TYPE_FLANNERY; };
    return s.m_callBack2 == TWO_NOTRUMPS && n > 2 &&
           (opening(s.m_typeBack3) ||
            (n > 4 && opening(s.m_typeBack5) && s.m_callBack4 == PASS && s.m_callBack3 == PASS));
}

// Entry to this half of the tree. Any auction that is not a 2NT overcall goes to mResponse2Call,
// which sorts the remaining notrump bids by level.
int CRespNTComputeSituation::mCheck2NTOvercallCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Check2NTOvercall";
    return mGo(name, mCheck2NTOvercallLogic(marks), &CRespNTComputeSituation::mOvercall2NTCheckDoubleCall,
               &CRespNTComputeSituation::mResponse2Call, marks, recordPath, path);
}

// The right-hand opponent's double has to be separated first, because
// mOvercall2NTCheckOvercallCall treats everything other than a pass as a bid over 2NT.
int CRespNTComputeSituation::mOvercall2NTCheckDoubleCall(CTestMarks& marks, bool const& recordPath,
                                                         std::string& path) const
{
    static const std::string name = "Overcall2NTCheckDouble";
    return mGo(name, mS().m_callBack1 == DBL, &CRespNTComputeSituation::mOvercall2NTDbl1Call,
               &CRespNTComputeSituation::mOvercall2NTCheckOvercallCall, marks, recordPath, path);
}

// From 24 combined points the hand redoubles. Below that it looks for a six-card suit to run to
// and otherwise passes the double.
int CRespNTComputeSituation::mOvercall2NTDbl1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Overcall2NTDbl1";
    return mGo(name, mCombinedHCP() >= 24, &CRespNTComputeSituation::mRdblCall,
               &CRespNTComputeSituation::mOvercall2NTDbl2Call, marks, recordPath, path);
}

int CRespNTComputeSituation::mOvercall2NTDbl2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Overcall2NTDbl2";
    return mGo(name, mS().m_longestLength >= 6, &CRespNTComputeSituation::mOvercall2NTDblBidCall,
               &CRespNTComputeSituation::mPassCall, marks, recordPath, path);
}

int CRespNTComputeSituation::mOvercall2NTDblBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Overcall2NTDblBid";
    // A three-level suit bid outranks 2NT, and a double does not raise the minimum, so this bid is
    // legal without a check. The preceding node has already established the six-card length.
    return mTerminal(name, Bid(3, mS().m_longestSuit));
}

int CRespNTComputeSituation::mOvercall2NTCheckOvercallCall(CTestMarks& marks, bool const& recordPath,
                                                           std::string& path) const
{
    static const std::string name = "Overcall2NTCheckOvercall";
    return mGo(name, mS().m_callBack1 != PASS, &CRespNTComputeSituation::mOvercall2NTOvercall1Call,
               &CRespNTComputeSituation::mOvercall2NTCheckTexasCall, marks, recordPath, path);
}

// Answers whether to double their bid for penalties, and as a side effect leaves its verdict in
// m_judgedCall, which mOvercall2NTOvercall5Call reads later on the same path. The order of these
// nodes therefore matters.
bool CRespNTComputeSituation::mOvercall2NTOvercall1Logic(CTestMarks& marks) const
{
    CBiddingSituation const& s = mS();
    const int rho = s.m_callBack1;
    if (mIsBid(rho)) {
        // 3NT enters the comparison only while it can still be bid. A cheapest notrump of 0 or one
        // above 3NT leaves just the two entries for their own contract.
        const int cheapestNotrump = s.m_cheapestBid[NOTRUMP];
        if (cheapestNotrump != 0 && cheapestNotrump <= THREE_NOTRUMPS)
            m_judgedCall = s.mJudgeThreeCall(marks, THREE_NOTRUMPS, s.m_partner, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN,
                                             rho, s.m_rho, KNOWLEDGE_NO, KNOWLEDGE_UNKNOWN, rho, s.m_rho,
                                             KNOWLEDGE_YES, KNOWLEDGE_UNKNOWN, INVALID_BID);
        else
            m_judgedCall = s.mJudgeTwoCall(marks, rho, s.m_rho, KNOWLEDGE_NO, KNOWLEDGE_UNKNOWN, rho, s.m_rho,
                                           KNOWLEDGE_YES, KNOWLEDGE_UNKNOWN, INVALID_BID);
    }
    // A verdict settles the matter, and any verdict but DBL answers no. The rule-of-thumb estimate
    // is used when there is none.
    if (m_judgedCall != INVALID_BID) return m_judgedCall == DBL;
    return mPenaltyEstimate();
}

int CRespNTComputeSituation::mOvercall2NTOvercall1Call(CTestMarks& marks, bool const& recordPath,
                                                       std::string& path) const
{
    static const std::string name = "Overcall2NTOvercall1";
    return mGo(name, mOvercall2NTOvercall1Logic(marks), &CRespNTComputeSituation::mDblCall,
               &CRespNTComputeSituation::mOvercall2NTOvercall2Call, marks, recordPath, path);
}

// Splits hands that will not double at 24 combined points. Those with that much look for a cuebid,
// a suit or 3NT; the rest may compete in a five-card suit or pass.
int CRespNTComputeSituation::mOvercall2NTOvercall2Call(CTestMarks& marks, bool const& recordPath,
                                                       std::string& path) const
{
    static const std::string name = "Overcall2NTOvercall2";
    return mGo(name, mCombinedHCP() >= 24, &CRespNTComputeSituation::mOvercall2NTOvercall3Point5Call,
               &CRespNTComputeSituation::mOvercall2NTOvercall3ACall, marks, recordPath, path);
}

bool CRespNTComputeSituation::mOvercall2NTOvercall3Point5Logic(CTestMarks&) const
{
    const int rho = mS().m_callBack1;
    // With at least 4-4 in the majors over a minor-suit bid, the hand cuebids to look for a major
    // fit rather than name one itself. Over 3H or higher this route is closed.
    return (rho == THREE_CLUBS || rho == THREE_DIAMONDS) && mLength(HEARTS) >= 4 && mLength(SPADES) >= 4;
}

int CRespNTComputeSituation::mOvercall2NTOvercall3Point5Call(CTestMarks& marks, bool const& recordPath,
                                                             std::string& path) const
{
    static const std::string name = "Overcall2NTOvercall3Point5";
    return mGo(name, mOvercall2NTOvercall3Point5Logic(marks), &CRespNTComputeSituation::mMakeCuebidCall,
               &CRespNTComputeSituation::mOvercall2NTOvercall4Call, marks, recordPath, path);
}

int CRespNTComputeSituation::mOvercall2NTOvercall3ACall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Overcall2NTOvercall3A";
    // Competing needs at least 22 total points and room for a three-level suit bid. The matching
    // node after partner's other 2NT bids, m2NTOvercall3ACall, has no such point floor.
    if (mS().m_lowestBid > THREE_SPADES || mCombinedTP() <= 21) return mTerminal(name, PASS);
    return mTerminal(name, mThreeLevelFiveCardSuit());
}

// One five-card suit that still ranks above their bid at the three level is enough; the suit
// itself is chosen afterwards by m3LevelAllow5Call.
bool CRespNTComputeSituation::mOvercall2NTOvercall4Logic(CTestMarks&) const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mLength(suit) >= 5 && Bid(3, suit) > mS().m_callBack1) return true;
    return false;
}

int CRespNTComputeSituation::mOvercall2NTOvercall4Call(CTestMarks& marks, bool const& recordPath,
                                                       std::string& path) const
{
    static const std::string name = "Overcall2NTOvercall4";
    return mGo(name, mOvercall2NTOvercall4Logic(marks), &CRespNTComputeSituation::m3LevelAllow5Call,
               &CRespNTComputeSituation::mOvercall2NTOvercall5Call, marks, recordPath, path);
}

int CRespNTComputeSituation::m3LevelAllow5Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "3LevelAllow5";
    // The highest five-card suit wins. That order also keeps the bid legal without looking at
    // their call: mOvercall2NTOvercall4Logic found some five-card suit that outranks it, and the
    // highest one ranks at least as high. Over 3D with five clubs and five hearts, this gives 3H.
    for (int suit = SPADES; suit >= CLUBS; --suit)
        if (mLength(suit) >= 5) return mTerminal(name, Bid(3, suit));
    return mTerminal(name, THREE_NOTRUMPS);
}

// Last stop for a 24-point hand with no cuebid and no suit to bid. The verdict stored by
// mOvercall2NTOvercall1Logic takes priority over the count; it cannot be DBL here, as that would
// have led to mDblCall.
int CRespNTComputeSituation::mOvercall2NTOvercall5Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Overcall2NTOvercall5";
    if (m_judgedCall != INVALID_BID) return mTerminal(name, m_judgedCall);
    // Without a verdict, 24 or 25 points pass and 26 bid 3NT, provided their bid is below 3NT.
    return mTerminal(name, mCombinedHCP() < 26 || mS().m_callBack1 >= THREE_NOTRUMPS ? PASS : THREE_NOTRUMPS);
}

bool CRespNTComputeSituation::mOvercall2NTCheckTexasLogic(CTestMarks&) const { return mTwoNotrumpTexas(); }

int CRespNTComputeSituation::mOvercall2NTCheckTexasCall(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    static const std::string name = "Overcall2NTCheckTexas";
    return mGo(name, mOvercall2NTCheckTexasLogic(marks), &CRespNTComputeSituation::mBidTexasCall,
               &CRespNTComputeSituation::mOvercall2NTCheckJacobyCall, marks, recordPath, path);
}

// Divides the remaining quiet auctions by method. With transfers on, majors are shown through
// mOvercall2NTJacobyMajorCall; without them, the nodes from mOvercall2NT1Call on bid majors
// naturally.
int CRespNTComputeSituation::mOvercall2NTCheckJacobyCall(CTestMarks& marks, bool const& recordPath,
                                                         std::string& path) const
{
    static const std::string name = "Overcall2NTCheckJacoby";
    return mGo(name, mCardOn(JACOBY_TRANSFERS), &CRespNTComputeSituation::mOvercall2NTJacobyMajorCall,
               &CRespNTComputeSituation::mOvercall2NT1Call, marks, recordPath, path);
}

// A six-card major is bid whatever the strength, since the point test comes one node later. Five
// cards are enough only once that test has been met.
int CRespNTComputeSituation::mOvercall2NT1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Overcall2NT1";
    return mGo(name, mS().m_longerMajorLength >= 6, &CRespNTComputeSituation::mOvercall2NTMajorCall,
               &CRespNTComputeSituation::mOvercall2NT2Call, marks, recordPath, path);
}

int CRespNTComputeSituation::mOvercall2NT2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Overcall2NT2";
    // This looks at our own high cards, not the combined count used elsewhere: 8 points opposite
    // an overcall, where the twin node m2NT2Call asks for 3.
    return mGo(name, mS().m_HCP >= 8, &CRespNTComputeSituation::mOvercall2NT3Call, &CRespNTComputeSituation::mPassCall,
               marks, recordPath, path);
}

int CRespNTComputeSituation::mOvercall2NT3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Overcall2NT3";
    return mGo(name, mS().m_longerMajorLength >= 5, &CRespNTComputeSituation::mOvercall2NTMajorCall,
               &CRespNTComputeSituation::mOvercall2NTStaymanCall, marks, recordPath, path);
}

int CRespNTComputeSituation::mOvercall2NTMajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Overcall2NTMajor";
    // Spades are looked at first, so five cards in each major produce 3S. Both nodes that lead
    // here have established a major of at least five cards, which makes hearts the right answer
    // when spades are shorter.
    return mTerminal(name, mLength(SPADES) >= 5 ? THREE_SPADES : THREE_HEARTS);
}

bool CRespNTComputeSituation::mOvercall2NTStaymanLogic(CTestMarks&) const { return mTwoNotrumpStayman(false); }

int CRespNTComputeSituation::mOvercall2NTStaymanCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "Overcall2NTStayman";
    return mGo(name, mOvercall2NTStaymanLogic(marks), &CRespNTComputeSituation::m3CCall,
               &CRespNTComputeSituation::mNTRaiseCall, marks, recordPath, path);
}

bool CRespNTComputeSituation::mOvercall2NTJacobyMajorLogic(CTestMarks&) const { return mTransferMajor(); }

int CRespNTComputeSituation::mOvercall2NTJacobyMajorCall(CTestMarks& marks, bool const& recordPath,
                                                         std::string& path) const
{
    static const std::string name = "Overcall2NTJacobyMajor";
    return mGo(name, mOvercall2NTJacobyMajorLogic(marks), &CRespNTComputeSituation::mOvercall2NTJacobyCall,
               &CRespNTComputeSituation::mOvercall2NTCheckMinorSignoffCall, marks, recordPath, path);
}

// Expects a hand that mTransferMajor accepted, so that a hand without five hearts is known to hold
// five spades.
int CRespNTComputeSituation::mJacobyOverTwoNotrump() const
{
    const int h = mLength(HEARTS), s = mLength(SPADES);
    // Under FORUM_D, 4D shows five cards in both majors, but not when Texas transfers are played.
    if (mSystem(FORUM_D) && !mCardOn(TEXAS_TRANSFERS) && h >= 5 && s >= 5) return FOUR_DIAMONDS;
    // The bid names the suit below the one held: 3D shows hearts and 3H shows spades. Outside the
    // FORUM_D case, a hand with five cards in both majors starts with 3D.
    return h >= 5 ? THREE_DIAMONDS : THREE_HEARTS;
}

int CRespNTComputeSituation::mOvercall2NTJacobyCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Overcall2NTJacoby";
    return mTerminal(name, mJacobyOverTwoNotrump());
}

bool CRespNTComputeSituation::mOvercall2NTCheckMinorSignoffLogic(CTestMarks&) const
{
    // The signoff is tried after the major transfers and before the decision to go on, so a weak
    // hand with a long minor leaves 2NT instead of passing it. At 22 total points it moves on to
    // the general test.
    return mLongMinorSignoff() && mCombinedTP() <= 21;
}

int CRespNTComputeSituation::mOvercall2NTCheckMinorSignoffCall(CTestMarks& marks, bool const& recordPath,
                                                               std::string& path) const
{
    static const std::string name = "Overcall2NTCheckMinorSignoff";
    return mGo(name, mOvercall2NTCheckMinorSignoffLogic(marks), &CRespNTComputeSituation::m3SCall,
               &CRespNTComputeSituation::mOvercall2NTJacobyPassCall, marks, recordPath, path);
}

bool CRespNTComputeSituation::mOvercall2NTJacobyPassLogic(CTestMarks& marks) const
{
    return mGoOnOverTwoNotrump(marks);
}

// Gatekeeper for the rest of the transfer branch. A hand that passes the test tries Stayman, then
// minor-suit Stayman, and ends in a notrump raise; one that fails it leaves partner in 2NT.
int CRespNTComputeSituation::mOvercall2NTJacobyPassCall(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    static const std::string name = "Overcall2NTJacobyPass";
    return mGo(name, mOvercall2NTJacobyPassLogic(marks), &CRespNTComputeSituation::mOvercall2NTJacobyStaymanCall,
               &CRespNTComputeSituation::mPassCall, marks, recordPath, path);
}

bool CRespNTComputeSituation::mOvercall2NTJacobyStaymanLogic(CTestMarks&) const { return mTwoNotrumpStayman(false); }

int CRespNTComputeSituation::mOvercall2NTJacobyStaymanCall(CTestMarks& marks, bool const& recordPath,
                                                           std::string& path) const
{
    static const std::string name = "Overcall2NTJacobyStayman";
    return mGo(name, mOvercall2NTJacobyStaymanLogic(marks), &CRespNTComputeSituation::m3CCall,
               &CRespNTComputeSituation::mOvercall2NTCheckMinorSuitStaymanCall, marks, recordPath, path);
}

bool CRespNTComputeSituation::mOvercall2NTCheckMinorSuitStaymanLogic(CTestMarks&) const
{
    return mTwoNotrumpMinorSuitStayman();
}

int CRespNTComputeSituation::mOvercall2NTCheckMinorSuitStaymanCall(CTestMarks& marks, bool const& recordPath,
                                                                   std::string& path) const
{
    static const std::string name = "Overcall2NTCheckMinorSuitStayman";
    return mGo(name, mOvercall2NTCheckMinorSuitStaymanLogic(marks), &CRespNTComputeSituation::m3SCall,
               &CRespNTComputeSituation::mNTRaiseCall, marks, recordPath, path);
}

// ---- Partner's 2NT and 3NT, and higher notrumps ------------------------------

int CRespNTComputeSituation::mResponse2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Response2";
    return mGo(name, mS().m_callBack2 == TWO_NOTRUMPS, &CRespNTComputeSituation::m2NTCheckDoubleCall,
               &CRespNTComputeSituation::mResponse3Call, marks, recordPath, path);
}

// Partner's 2NT was taken out one node earlier, so whatever is not 3NT here is passed without
// further judgment.
int CRespNTComputeSituation::mResponse3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Response3";
    return mGo(name, mS().m_callBack2 == THREE_NOTRUMPS, &CRespNTComputeSituation::mCheckGamblingCall,
               &CRespNTComputeSituation::mPassCall, marks, recordPath, path);
}

// The system alone decides how 3NT is read. Under ACOL or LA_MAJEURE it is the gambling type and
// gets its own replies; in other systems it is raised or converted to a major.
bool CRespNTComputeSituation::mCheckGamblingLogic(CTestMarks&) const
{
    return mSystem(ACOL) || mSystem(LA_MAJEURE);
}

int CRespNTComputeSituation::mCheckGamblingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckGambling";
    return mGo(name, mCheckGamblingLogic(marks), &CRespNTComputeSituation::mGambling3NTCall,
               &CRespNTComputeSituation::m3NT1Call, marks, recordPath, path);
}

int CRespNTComputeSituation::mGambling3NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Gambling3NT";
    CBiddingSituation const& s = mS();
    // This comes before the major-suit tests, so a hand with at most 9 points bids 4C even with a
    // long major. From 10 points on, a strong six-card major is bid at game, spades first, and all
    // other hands pass 3NT.
    if (s.m_HCP <= 9) return mTerminal(name, FOUR_CLUBS);
    if (mLength(SPADES) >= 6 && s.m_suitPTX2[SPADES] >= 10) return mTerminal(name, FOUR_SPADES);
    if (mLength(HEARTS) >= 6 && s.m_suitPTX2[HEARTS] >= 10) return mTerminal(name, FOUR_HEARTS);
    return mTerminal(name, PASS);
}

int CRespNTComputeSituation::m3NT1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "3NT1";
    return mGo(name, mS().m_longerMajorLength >= 6, &CRespNTComputeSituation::m3NTMajorCall,
               &CRespNTComputeSituation::mNTRaiseCall, marks, recordPath, path);
}

int CRespNTComputeSituation::m3NTMajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "3NTMajor";
    // With six cards in both majors the choice is 4S. The previous node guarantees one six-card
    // major, so hearts can be assumed when spades are shorter.
    return mTerminal(name, mLength(SPADES) >= 6 ? FOUR_SPADES : FOUR_HEARTS);
}

int CRespNTComputeSituation::m2NTCheckDoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2NTCheckDouble";
    return mGo(name, mS().m_callBack1 == DBL, &CRespNTComputeSituation::m2NTDbl1Call,
               &CRespNTComputeSituation::m2NTCheckOvercallCall, marks, recordPath, path);
}

// Mirrors the doubled-overcall path with the same two thresholds: 24 combined points to redouble,
// otherwise a six-card suit to escape the double.
int CRespNTComputeSituation::m2NTDbl1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2NTDbl1";
    return mGo(name, mCombinedHCP() >= 24, &CRespNTComputeSituation::mRdblCall, &CRespNTComputeSituation::m2NTDbl2Call,
               marks, recordPath, path);
}

int CRespNTComputeSituation::m2NTDbl2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2NTDbl2";
    return mGo(name, mS().m_longestLength >= 6, &CRespNTComputeSituation::m2NTDblBidCall,
               &CRespNTComputeSituation::mPassCall, marks, recordPath, path);
}

int CRespNTComputeSituation::m2NTDblBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2NTDblBid";
    return mTerminal(name, Bid(3, mS().m_longestSuit));
}

int CRespNTComputeSituation::m2NTCheckOvercallCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2NTCheckOvercall";
    return mGo(name, mS().m_callBack1 != PASS, &CRespNTComputeSituation::m2NTOvercall1Call,
               &CRespNTComputeSituation::m2NTCheckTexasCall, marks, recordPath, path);
}

// Unlike its overcall counterpart, this relies on the estimate alone and stores no verdict, so the
// later nodes of this branch decide by length and points.
bool CRespNTComputeSituation::m2NTOvercall1Logic(CTestMarks&) const { return mPenaltyEstimate(); }

int CRespNTComputeSituation::m2NTOvercall1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2NTOvercall1";
    return mGo(name, m2NTOvercall1Logic(marks), &CRespNTComputeSituation::mDblCall,
               &CRespNTComputeSituation::m2NTOvercall2Call, marks, recordPath, path);
}

int CRespNTComputeSituation::m2NTOvercall2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2NTOvercall2";
    return mGo(name, mCombinedHCP() >= 24, &CRespNTComputeSituation::m2NTOvercall3Point5Call,
               &CRespNTComputeSituation::m2NTOvercall3ACall, marks, recordPath, path);
}

int CRespNTComputeSituation::m2NTOvercall3ACall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2NTOvercall3A";
    // Above 3S no three-level suit bid is left. Below that, any five-card suit may be shown
    // without a minimum strength.
    if (mS().m_lowestBid > THREE_SPADES) return mTerminal(name, PASS);
    return mTerminal(name, mThreeLevelFiveCardSuit());
}

bool CRespNTComputeSituation::m2NTOvercall3Point5Logic(CTestMarks&) const
{
    // The mIsBid test keeps calls that are not bids out of the comparison with 3H. Since their bid
    // came over 2NT, what remains is 3C or 3D, both of which leave room to look for a 4-4 major
    // fit.
    return mIsBid(mS().m_callBack1) && mS().m_callBack1 < THREE_HEARTS && mLength(HEARTS) >= 4 &&
           mLength(SPADES) >= 4;
}

int CRespNTComputeSituation::m2NTOvercall3Point5Call(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "2NTOvercall3Point5";
    return mGo(name, m2NTOvercall3Point5Logic(marks), &CRespNTComputeSituation::mMakeCuebidCall,
               &CRespNTComputeSituation::m2NTOvercall4Call, marks, recordPath, path);
}

// Builds the cuebid from the right-hand opponent's last call, so it must be entered with an actual
// bid there. Both nodes that lead here check this: one requires 3C or 3D, the other calls mIsBid.
int CRespNTComputeSituation::mMakeCuebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MakeCuebid";
    return mTerminal(name, mS().m_callBack1 + 16);
}

bool CRespNTComputeSituation::m2NTOvercall4Logic(CTestMarks&) const
{
    const int rho = mS().m_callBack1;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mLength(suit) >= (suit <= DIAMONDS ? 6 : 5) && Bid(3, suit) > rho) return true;
    return false;
}

int CRespNTComputeSituation::m2NTOvercall4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2NTOvercall4";
    return mGo(name, m2NTOvercall4Logic(marks), &CRespNTComputeSituation::m3LevelCall,
               &CRespNTComputeSituation::m2NTOvercall5Call, marks, recordPath, path);
}

int CRespNTComputeSituation::m2NTOvercall5Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2NTOvercall5";
    // 3NT needs 26 combined points and a bid no higher than 3S on the right. The 24- and 25-point
    // hands that reach this node pass.
    return mTerminal(name,
                     mCombinedHCP() >= 26 && mS().m_callBack1 <= THREE_SPADES ? THREE_NOTRUMPS : PASS);
}

bool CRespNTComputeSituation::m2NTCheckTexasLogic(CTestMarks&) const { return mTwoNotrumpTexas(); }

int CRespNTComputeSituation::m2NTCheckTexasCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2NTCheckTexas";
    return mGo(name, m2NTCheckTexasLogic(marks), &CRespNTComputeSituation::mBidTexasCall,
               &CRespNTComputeSituation::m2NTCheckJacobyCall, marks, recordPath, path);
}

int CRespNTComputeSituation::m2NTCheckJacobyCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2NTCheckJacoby";
    return mGo(name, mCardOn(JACOBY_TRANSFERS), &CRespNTComputeSituation::m2NTJacobyMajorCall,
               &CRespNTComputeSituation::m2NT1Call, marks, recordPath, path);
}

// Natural branch for players without transfers. A six-card major is bid at once, below the 3-point
// minimum too, while a five-card major has to wait until that minimum is met.
int CRespNTComputeSituation::m2NT1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2NT1";
    return mGo(name, mS().m_longerMajorLength >= 6, &CRespNTComputeSituation::m2NTMajorCall,
               &CRespNTComputeSituation::m2NT2Call, marks, recordPath, path);
}

int CRespNTComputeSituation::m2NT2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2NT2";
    return mGo(name, mS().m_HCP >= 3, &CRespNTComputeSituation::m2NT3Call, &CRespNTComputeSituation::mPassCall, marks,
               recordPath, path);
}

bool CRespNTComputeSituation::m2NT3Logic(CTestMarks&) const
{
    const eBiddingConventionCardValue way = mCard(RESPONSE_OF_2C_TO_1NT);
    const bool stayman = way == STAYMAN_CONVENTION || way == EXTENDED_STAYMAN ||
                         mCard(RESPONSE_OF_3C_TO_2NT) == PUPPET_STAYMAN;
    // With four or more cards in both majors and some form of Stayman available, the hand is held
    // back from naming a major so that 3C can be tried. Five spades and four hearts therefore go
    // to m2NTStaymanCall, while five spades and three hearts bid 3S.
    if (stayman && mLength(HEARTS) >= 4 && mLength(SPADES) >= 4) return false;
    return mS().m_longerMajorLength >= 5;
}

int CRespNTComputeSituation::m2NT3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2NT3";
    return mGo(name, m2NT3Logic(marks), &CRespNTComputeSituation::m2NTMajorCall,
               &CRespNTComputeSituation::m2NTStaymanCall, marks, recordPath, path);
}

int CRespNTComputeSituation::m2NTMajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2NTMajor";
    // Under FORUM_D a six-card major goes straight to the four level. Other hands show it at the
    // three level, spades first when both majors have five cards.
    if (mSystem(FORUM_D) && mS().m_longerMajorLength >= 6) return mTerminal(name, Bid(4, mS().m_longerMajor));
    return mTerminal(name, mLength(SPADES) >= 5 ? THREE_SPADES : THREE_HEARTS);
}

bool CRespNTComputeSituation::m2NTStaymanLogic(CTestMarks&) const { return mTwoNotrumpStayman(true); }

int CRespNTComputeSituation::m2NTStaymanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2NTStayman";
    return mGo(name, m2NTStaymanLogic(marks), &CRespNTComputeSituation::m3CCall,
               &CRespNTComputeSituation::m2NTCheckPuppetCall, marks, recordPath, path);
}

// Fallback for hands that did not qualify for ordinary Stayman. Under Puppet Stayman 3C can also
// uncover a five-card major opposite, so three cards in a major are enough to ask. Hands without
// that holding raise notrump.
int CRespNTComputeSituation::m2NTCheckPuppetCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2NTCheckPuppet";
    return mGo(name, mCard(RESPONSE_OF_3C_TO_2NT) == PUPPET_STAYMAN && mS().m_longerMajorLength >= 3,
               &CRespNTComputeSituation::m3CCall, &CRespNTComputeSituation::mNTRaiseCall, marks, recordPath, path);
}

bool CRespNTComputeSituation::m2NTJacobyMajorLogic(CTestMarks&) const { return mTransferMajor(); }

int CRespNTComputeSituation::m2NTJacobyMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2NTJacobyMajor";
    return mGo(name, m2NTJacobyMajorLogic(marks), &CRespNTComputeSituation::m2NTJacobyCall,
               &CRespNTComputeSituation::m2NTCheckMinorSignoffCall, marks, recordPath, path);
}

int CRespNTComputeSituation::m2NTJacobyCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2NTJacoby";
    return mTerminal(name, mJacobyOverTwoNotrump());
}

bool CRespNTComputeSituation::m2NTCheckMinorSignoffLogic(CTestMarks&) const
{
    // 3S can serve as a signoff only if the card does not already give it another meaning, so both
    // the relay and the minor-suit Stayman settings rule it out. The ceiling here is 22 high-card
    // points, where the overcall branch counts total points.
    const eBiddingConventionCardValue threeSpades = mCard(TWO_NOTRUMP_THREE_SPADES_BIDS);
    return mLongMinorSignoff() && threeSpades != TWO_NOTRUMP_THREE_SPADES_RELAY &&
           threeSpades != TWO_NOTRUMP_THREE_SPADES_MSS && mCombinedHCP() <= 22;
}

int CRespNTComputeSituation::m2NTCheckMinorSignoffCall(CTestMarks& marks, bool const& recordPath,
                                                       std::string& path) const
{
    static const std::string name = "2NTCheckMinorSignoff";
    return mGo(name, m2NTCheckMinorSignoffLogic(marks), &CRespNTComputeSituation::m3SCall,
               &CRespNTComputeSituation::m2NTCheck3SRelayCall, marks, recordPath, path);
}

// Decides whether to start the 3S relay on a hand with minor suits. The early exits remove
// four-card majors and 4-3-3-3 shapes, so a longest suit of four or more cards is necessarily a
// minor.
bool CRespNTComputeSituation::m2NTCheck3SRelayLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (mCard(TWO_NOTRUMP_THREE_SPADES_BIDS) != TWO_NOTRUMP_THREE_SPADES_RELAY || mLength(HEARTS) > 3 ||
        mLength(SPADES) > 3 || s.m_shortestLength == 3)
        return false;
    // Without a six-card minor the hand must hold both minors and bring the side to 30 points
    // opposite partner's minimum. If partner shows at least 20, ten points of our own are needed.
    if (s.m_longestLength <= 5 &&
        (mLength(CLUBS) < 4 || mLength(DIAMONDS) < 4 || s.m_TP < 30 - s.m_partnerTP.m_min))
        return false;
    const int tp = mCombinedTP();
    // The shorter the shortest suit, the less strength is asked for, and a void needs nothing
    // more.
    switch (s.m_shortestLength) {
    case 0:
        return true;
    case 1:
        // Up to 30 points a singleton counts only if it holds at most one high-card point. A small
        // card or the jack passes, whereas a lone king needs 31.
        return tp > 30 || s.m_suitHCP[s.m_shortestSuit] <= 1;
    case 2:
        // With a doubleton as the shortest suit, 31 or 32 points suffice. From 33 on, a five-card
        // minor is required as well, so 4-4 in the minors no longer qualifies.
        return tp > 30 && (s.m_longestLength >= 5 || tp <= 32);
    // Thirteen cards in four suits cannot leave the shortest longer than three, and three was
    // rejected at the top, so this merely closes the switch.
    default:
        return false;
    }
}

int CRespNTComputeSituation::m2NTCheck3SRelayCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2NTCheck3SRelay";
    return mGo(name, m2NTCheck3SRelayLogic(marks), &CRespNTComputeSituation::m3SCall,
               &CRespNTComputeSituation::m2NTJacobyPassCall, marks, recordPath, path);
}

bool CRespNTComputeSituation::m2NTJacobyPassLogic(CTestMarks& marks) const { return mGoOnOverTwoNotrump(marks); }

// By now transfers, the long-minor signoff and the relay have been declined. A hand that should
// not go on passes 2NT; the others look for a major first, then for a minor-suit slam.
int CRespNTComputeSituation::m2NTJacobyPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2NTJacobyPass";
    return mGo(name, m2NTJacobyPassLogic(marks), &CRespNTComputeSituation::m2NTJacobyStaymanCall,
               &CRespNTComputeSituation::mPassCall, marks, recordPath, path);
}

bool CRespNTComputeSituation::m2NTJacobyStaymanLogic(CTestMarks&) const { return mTwoNotrumpStayman(true); }

int CRespNTComputeSituation::m2NTJacobyStaymanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2NTJacobyStayman";
    return mGo(name, m2NTJacobyStaymanLogic(marks), &CRespNTComputeSituation::m3CCall,
               &CRespNTComputeSituation::m2NTJacobyCheckMinorSuitStaymanCall, marks, recordPath, path);
}

bool CRespNTComputeSituation::m2NTJacobyCheckMinorSuitStaymanLogic(CTestMarks&) const
{
    return mTwoNotrumpMinorSuitStayman();
}

// Last special meaning of 3S before the hand falls back on m2NTCheckPuppetCall, where this branch
// rejoins the natural one and ends in either 3C or a notrump raise.
int CRespNTComputeSituation::m2NTJacobyCheckMinorSuitStaymanCall(CTestMarks& marks, bool const& recordPath,
                                                                 std::string& path) const
{
    static const std::string name = "2NTJacobyCheckMinorSuitStayman";
    return mGo(name, m2NTJacobyCheckMinorSuitStaymanLogic(marks), &CRespNTComputeSituation::m3SCall,
               &CRespNTComputeSituation::m2NTCheckPuppetCall, marks, recordPath, path);
}
