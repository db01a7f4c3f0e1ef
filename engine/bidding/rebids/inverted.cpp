// The Inverted charts, the suitability test, the intros and the penalty-double
// judgement that the opener's rebid after the raise shares.
#include "engine/bidding/rebids/inverted.h"

#include "engine/bidding/constructive/slam.h"
#include "engine/bidding/rebids/open_rbd_nodes.h"

using namespace open_rbd;

// The chart keeps no auction state of its own: the methods below build a fresh situation object
// for each question and drop it afterwards. The name comes from the interpretation chart, so
// bidding and explaining go under one name.
CInvertedComputeChart::CInvertedComputeChart()
    : CComputeChart(35000, 14000, CInvertedInterpChart::m_name, "Inverted Minor Raise Auctions")
{
}

// Suitability is decided by the interpretation side for both charts, so the chart that chooses a
// call and the one that explains it accept the same auctions.
bool CInvertedComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    return CInvertedInterpSituation(situation).mSuitable(marks);
}

int CInvertedComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                    std::string& path) const
{
    mTraceFlowchart(situation);
    return CInvertedComputeSituation(situation).mCompute(marks, recordPath, path);
}

CInvertedInterpChart::CInvertedInterpChart() : CInterpChart(35000) {}

bool CInvertedInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CInvertedInterpSituation(situation).mSuitable(marks);
}

CCallInfo CInvertedInterpChart::mInterpret(CInterpSituation const& situation, int const& call,
                                           CTestMarks& marks) const
{
    return CInvertedInterpSituation(situation).mInterpret(call, marks);
}

// ---- Holdings ------------------------------------------------------------------------------

bool InvertedStopper(int holding, int length)
{
    // The holding is compared as a number in which a higher card outweighs all lower ones, so ">=
    // kKing" means the top card is a king or better. Each lower honour needs one more card beside
    // it: K2, Q32 and J432 stop the suit, while Q2 and J32 do not.
    return Has(holding, kAce) || (holding >= kKing && length >= 2) || (holding >= kQueen && length >= 3) ||
           (holding >= kJack && length >= 4);
}

bool InvertedGuarded(int holding, int length)
{
    // Up to four cards this agrees with InvertedStopper. They differ from five cards on, where
    // length alone is enough: T9876 is guarded here but is no stopper there. A void has no ace and
    // so is unguarded.
    if (length <= 1) return Has(holding, kAce);
    if (length == 2) return holding >= kKing;
    if (length == 3) return holding >= kQueen;
    if (length == 4) return holding >= kJack;
    return true;
}

// ---- The view ------------------------------------------------------------------------------

int CInvertedInterpSituation::mOpeningIndex() const
{
    CInterpSituation const& s = m_situation;
    // An opening can come no later than the fourth call, and the second bound covers shorter
    // auctions.
    for (int i = 0; i < 4 && i < s.m_numCalls; ++i)
        if (s.m_callInfos[i].m_type == TYPE_OPENING_BID) return i;
    // Zero also comes back when no opening is found, so the result alone does not prove there was
    // one. mSuitable checks the opening bid separately.
    return 0;
}

bool CInvertedInterpSituation::mSuitable(CTestMarks&) const
{
    CInterpSituation const& s = m_situation;
    if (s.m_numCalls <= 1) return false;
    // When partner's last call is one of these types, the turn is refused here before the
    // auction's shape is examined.
    for (int ask : {int(TYPE_ACE_ASK), int(TYPE_GERBER), int(TYPE_GRAND_SLAM_FORCE), 19})
        if (s.m_typeBack2 == ask) return false;
    if (s.m_numCalls < 6) return false;
    const int d = mOpeningIndex();
    if (s.m_openingBid != ONE_CLUB && s.m_openingBid != ONE_DIAMOND) return false;
    // Six calls from the opening on are the opening, their call, the raise, their call, the
    // opener's rebid and their call. The earliest turn taken is therefore the raiser's second. The
    // check also makes the indexes d + 1 and d + 2 valid below.
    if (s.m_numCalls - d < 6) return false;
    const int raise = s.m_auction[d + 2];
    // One step of 16 is the raise to the two level, two steps the jump to three, in the opened
    // minor. The dispatch nodes later tell the strong from the weak raise by the same offsets.
    if (raise != s.m_openingBid + 16 && raise != s.m_openingBid + 32) return false;
    // A low overcall does not end the chart's interest: after 1C (1S) 2C the turn can still be
    // taken, but 1NT or higher over the opening rules it out.
    if (s.m_auction[d + 1] >= ONE_NOTRUMP) return false;
    // Partners sit two seats apart, so equal parity means the same side. The player to act must be
    // the opener or the raiser.
    if (s.m_player % 2 != (s.m_dealer + d) % 2) return false;
    return s.m_ourCard[ONE_MINOR_THREE_MINOR] == INVERTED_RAISES;
}

// Fills the fields that the rest of the view and the compute nodes read, so it has to run before
// any of them.
void CInvertedInterpSituation::mInterpIntro(CTestMarks&)
{
    CInterpSituation const& s = m_situation;
    m_openerRebidStrain = NO_SUIT;
    m_openingIndex = mOpeningIndex();
    m_openedMinor = static_cast<eSuit>(StrainOf(s.m_openingBid));
    // The same six-call limit as in mSuitable. The raise and the rebid are stored only when the
    // auction is long enough to hold both.
    if (s.m_numCalls - m_openingIndex > 5) {
        m_raiseCall = s.m_auction[m_openingIndex + 2];
        m_openerRebidCall = s.m_auction[m_openingIndex + 4];
        // A pass, double or redouble by the opener has no strain, and the field then keeps the
        // NO_SUIT set above.
        if (mIsBid(m_openerRebidCall)) m_openerRebidStrain = static_cast<eSuit>(StrainOf(m_openerRebidCall));
    }
    m_partnerLastStrain = NO_SUIT;
    if (s.m_numCalls > 1 && mIsBid(s.m_callBack2)) m_partnerLastStrain = static_cast<eSuit>(StrainOf(s.m_callBack2));
}

CCallInfo CInvertedInterpSituation::mInterpret(int const& call, CTestMarks& marks)
{
    mInterpIntro(marks);
    return mDoInterp(call, marks);
}

bool CInvertedInterpSituation::mOurSideHoldsLastBid() const
{
    CInterpSituation const& s = m_situation;
    // The declarer's side is the side that made the last bid. With no bid yet there is no
    // declarer, and the answer is false.
    return s.m_declarer != NO_PLAYER && s.m_declarer % 2 == s.m_player % 2;
}

bool CInvertedInterpSituation::mPassedBefore() const
{
    CInterpSituation const& s = m_situation;
    // Finds the player's own first turn, then steps a full round at a time. With dealer 3 and
    // player 1, (1 - 3 + 4) % 4 = 2, so calls 2, 6, 10 are looked at. Adding 4 keeps the remainder
    // from going negative.
    for (int i = (s.m_player - s.m_dealer + 4) % 4; i < s.m_numCalls; i += 4)
        if (s.m_auction[i] == PASS) return true;
    return false;
}

// ---- The compute situation -----------------------------------------------------------------

int CInvertedComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    // The order matters: mComputeIntro starts from the opening index that this call finds, and the
    // root node reads the fields of both.
    m_view.mInterpIntro(marks);
    mComputeIntro(marks);
    return mRootNodeCall(marks, recordPath, path);
}

void CInvertedComputeSituation::mComputeIntro(CTestMarks&)
{
    CBiddingSituation const& s = mS();
    m_partnerBid2NTOrRedoubled = false;
    m_allUnbidSuitsStopped = true;
    for (int suit = CLUBS; suit <= SPADES; ++suit) m_suitsBidByUs[suit] = false;
    const int first = m_view.m_openingIndex;
    // Steps of two from the opening visit our side's calls and skip the opponents'.
    for (int a = first; a < s.m_numCalls; a += 2) {
        const int call = s.m_auction[a];
        // Both seats on this walk belong to our side, so a seat other than the player's must be
        // partner's.
        const bool byPartner = (s.m_dealer + a) % 4 != s.m_player;
        // Notrump has no slot in the array, so bids in it are filtered out before indexing.
        if (IsSuitBid(call)) m_suitsBidByUs[StrainOf(call)] = true;
        // The raise is 2 calls after the opening and the opener's first rebid 4, so a 2NT made
        // then does not count. Partner's next turns, at 6 for the raiser and 8 for the opener, do.
        // A redouble counts at any turn.
        if (call == TWO_NOTRUMPS && byPartner && a - first > 5) m_partnerBid2NTOrRedoubled = true;
        if (call == REDOUBLE && byPartner) m_partnerBid2NTOrRedoubled = true;
    }
    // Has to follow the loop above, which completes the set of suits we have bid. A suit bid only
    // by the opponents still counts as unbid by us and needs a guard.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (!m_suitsBidByUs[suit] && !InvertedGuarded(s.m_holding[suit], s.m_length[suit]))
            m_allUnbidSuitsStopped = false;
    // Adds what each hand has promised at the least, not what is actually held. mUnshownFit and
    // mLeaveDoubleIn use it to tell extra values from those already announced.
    m_shownPartnershipTP = s.m_ownTP.m_min + s.m_partnerTP.m_min;
}

bool CInvertedComputeSituation::mNotrumpStands() const
{
    const int last = mS().m_highestBid;
    // 2NT counts only when a redouble is possible, that is, when they have doubled it. 3NT counts
    // either way.
    return m_view.mOurSideHoldsLastBid() &&
           (last == THREE_NOTRUMPS || (last == TWO_NOTRUMPS && mS().m_redoubleAllowed));
}

bool CInvertedComputeSituation::mStopperBidUpTo(int bid) const
{
    // Looks for a suit we have not bid, with a stopper, that can still be shown no higher than the
    // given bid.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (!m_suitsBidByUs[suit] && mStopper(suit) && mCheapAtMost(suit, bid)) return true;
    return false;
}

// ---- Penalty doubles -----------------------------------------------------------------------

int InvertedDefensiveTricks(CBiddingSituation const& s, sInvertedDoubleFacts const& facts, bool& shortcut)
{
    // The holdings and lengths are indexed by this strain, so it must be a suit.
    // InvertedPenaltyDouble settles notrump contracts before calling.
    const int strain = StrainOf(s.m_highestBid);
    shortcut = false;
    int guard = 0;
    // An opener's redouble waives both the deduction for poor trumps and the shortcut. Otherwise
    // an unguarded trump suit costs two tricks, and at most half a quick trick with three or fewer
    // trumps tells the caller to give up the double.
    if (!facts.m_openerRedoubled) {
        if (!InvertedGuarded(s.m_holding[strain], s.m_length[strain])) guard = -2;
        if (s.m_quickTricksX2 <= 1 && s.m_length[strain] <= 3) shortcut = true;
    }
    // Each trump beyond the third counts as a trick: five trumps give 2, three give none.
    const int trumps = s.m_length[strain] >= 4 ? s.m_length[strain] - 3 : 0;
    int discount = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int combined = s.m_combinedLength[suit].m_min, quick = s.m_suitQuickTricksX2[suit];
        const bool ace = Has(s.m_holding[suit], kAce);
        // High cards in our own long suits take few tricks in defence, since an opponent is likely
        // to be short there. With 11 cards together, or 9 without the ace, the whole suit is
        // written off. With 9 or 10 and the ace, one quick trick, 2 in doubled units, is kept:
        // ace-king counts 4, so 2 are discounted.
        if (combined >= 11 || (combined >= 9 && !ace))
            discount += quick;
        else if (combined >= 9 && ace && quick >= 3)
            discount += quick - 2;
    }
    // Quick tricks are held doubled, so halving turns the sum into tricks and rounds down when it
    // is positive. Four guarded trumps, 5 in quick tricks, 2 discounted and a partner term of 4
    // give 1 + 0 + 7 / 2 = 4.
    return trumps + guard + (s.m_quickTricksX2 - discount + facts.m_partnerTerm) / 2;
}

bool InvertedPenaltyDouble(CBiddingSituation const& s, sInvertedDoubleFacts const& facts)
{
    if (!s.m_doubleAllowed) return false;
    const int last = s.m_highestBid;
    // Notrump contracts are doubled without a count of tricks.
    if (StrainOf(last) == NOTRUMP) return true;
    const int level = LevelOf(last);
    bool shortcut = false;
    const int defence = InvertedDefensiveTricks(s, facts, shortcut);
    // The declarer is expected to take the tricks we do not. Going on requires at least two down:
    // against a three-level contract, 6 defensive tricks leave 7 where 9 are needed and pass the
    // test, while 5 leave 8 and fail it.
    if (shortcut || 13 - defence > level + 4) return false;
    const int j = s.m_combinedTP.m_min;
    auto combined = [&](int suit) { return s.m_combinedLength[suit].m_min; };
    auto legal = [&](int bid) { return s.m_lowestBid <= bid; };
    auto cheap = [&](int suit) { return s.m_cheapestBid[suit]; };
    // With 32 points and an eight-card fit, a slam that can still be bid comes before any penalty.
    if (j >= 32)
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (combined(suit) >= 8 && legal(Bid(6, suit))) return false;
    bool game = j >= 26 && facts.m_notrumpPossible && legal(THREE_NOTRUMPS);
    for (int major : {HEARTS, SPADES}) game = game || (j >= 26 && combined(major) >= 8 && legal(Bid(4, major)));
    // A minor game normally wants 28 points. At 26 it is enough that the suit's cheapest bid is
    // already the five level, or that it can still be bid at four or lower. A cheapest bid of zero
    // is excluded, as it would otherwise pass as a low one.
    for (int minor : {CLUBS, DIAMONDS}) {
        if (combined(minor) < 8) continue;
        game = game || (j >= 28 && legal(Bid(5, minor))) || (j >= 26 && cheap(minor) == Bid(5, minor)) ||
               (j >= 26 && cheap(minor) != 0 && cheap(minor) <= Bid(4, minor));
    }
    // Long trumps make up for points: 9 cards need 28 points, 10 need 27.
    game = game || (combined(facts.m_minor) >= 9 && j + combined(facts.m_minor) >= 37);
    // With no game of our own to give up, the two down already established are enough.
    if (!game) return true;
    // The contract needs level + 6 tricks and the declarer is expected to take 13 - defence; the
    // difference is level + defence - 7. At the three level with 7 defensive tricks that is 3
    // down.
    const int undertricks = level + defence - 7;
    if (undertricks >= 5) return true;
    if (undertricks == 4) return s.m_weVulnerable;
    if (undertricks == 3) return !s.m_weVulnerable && s.m_theyVulnerable;
    return false;
}

sInvertedDoubleFacts CInvertedComputeSituation::mDoubleFacts() const
{
    // Partner's minimum is halved here and joins a sum in half tricks, so 12 points enter as 6 and
    // count for three tricks.
    return {mMinor(), m_view.m_openerRebidCall == REDOUBLE, mS().m_partnerTP.m_min / 2, mNotrumpPossible()};
}

bool CInvertedComputeSituation::mUnshownFit(int suit, int threshold) const
{
    // The fit counts as unshown if either the promised points fall short of the threshold or the
    // promised lengths do not reach eight. With an eight-card heart fit and only 24 points shown,
    // a threshold of 26 gives true.
    return mCombined(suit) >= 8 && !(m_shownPartnershipTP >= threshold && mShownCombined(suit) >= 8);
}

// Partner doubled and the right-hand opponent passed: leave the double in
// unless the partnership has a game or slam of its own that it has not yet shown.
bool CInvertedComputeSituation::mLeaveDoubleIn() const
{
    // Here j is what the hands are worth together and s what has been promised. Each test below
    // pulls the double when the first reaches a goal that the second has not yet told partner
    // about.
    const int j = mJ(), s = m_shownPartnershipTP, minor = mMinor();
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (j >= 32 && mUnshownFit(suit, 32) && mLegal(Bid(6, suit))) return false;
    for (int major : {HEARTS, SPADES})
        if (j >= 26 && mUnshownFit(major, 26) && mLegal(Bid(4, major))) return false;
    bool anyStopper = false;
    for (int suit = CLUBS; suit <= SPADES; ++suit) anyStopper = anyStopper || (!m_suitsBidByUs[suit] && mStopper(suit));
    // Notrump counts as already told once 26 points are shown and partner has bid 2NT or
    // redoubled, or there is no stopper left to show. Only an untold 3NT takes the double out.
    if (j >= 26 && m_allUnbidSuitsStopped && mLegal(THREE_NOTRUMPS) &&
        !(s >= 26 && (m_partnerBid2NTOrRedoubled || !anyStopper)))
        return false;
    for (int m : {CLUBS, DIAMONDS})
        if (j >= 28 && mUnshownFit(m, 28) && mLegal(Bid(5, m))) return false;
    if (mCombined(minor) >= 9 && j + mCombined(minor) >= 37 &&
        !(s + mShownCombined(minor) >= 36 && mShownCombined(minor) >= 8))
        return false;
    // At 26 points five of a minor is considered only when the bidding has pushed the suit's
    // cheapest bid up to that level.
    for (int m : {CLUBS, DIAMONDS})
        if (j >= 26 && mUnshownFit(m, 26) && mCheap(m) == Bid(5, m)) return false;
    return true;
}

// ---- Root and dispatch ---------------------------------------------------------------------

bool CInvertedComputeSituation::mRootNodeLogic(CTestMarks&) const
{
    // The two passed-out cases come before the penalty judgement because there our own side made
    // the last double or redouble. Answering true then ends in a pass, since doubleOrPass has no
    // double available.
    const int partner = mS().m_callBack2, rho = mS().m_callBack1;
    if (partner == DBL && rho == PASS) return mLeaveDoubleIn();
    if (partner == REDOUBLE && rho == PASS) return true;
    return InvertedPenaltyDouble(mS(), mDoubleFacts());
}

int CInvertedComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    return mDecide(name, mRootNodeLogic(marks), recordPath, path) ? mdoubleOrPassCall(WALK)
                                                                   : mcheckFourthBidCall(WALK);
}

int CInvertedComputeSituation::mdoubleOrPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "doubleOrPass";
    // One leaf serves both meanings of a yes at the root: double their contract if that is
    // allowed, or pass to leave partner's double or redouble in.
    return mTerminal(name, mS().m_doubleAllowed ? DBL : PASS);
}

bool CInvertedComputeSituation::mcheckFourthBidLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    // Partner's last call or the player's own, at the six level or higher, ends the auction for
    // this chart.
    if (LevelOf(s.m_callBack2) >= 6 || LevelOf(s.m_callBack4) >= 6) return true;
    // The remainder by 2 gives the parity of our side's turns, so both partners' calls are
    // scanned. With dealer 0 and partner 3, 7 % 2 = 1 and calls 1, 3, 5 are read.
    for (int i = (s.m_partner - s.m_dealer + 4) % 2; i < s.m_numCalls; i += 2) {
        const int type = s.m_callInfos[i].m_type;
        if (type == TYPE_ACE_ASK || type == TYPE_GERBER || type == TYPE_CONTROL_CUEBID) return true;
    }
    return false;
}

int CInvertedComputeSituation::mcheckFourthBidCall(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "checkFourthBid";
    return mDecide(name, mcheckFourthBidLogic(marks), recordPath, path) ? mPassCall(WALK)
                                                                         : moldCheckFourthBidCall(WALK);
}

int CInvertedComputeSituation::moldCheckFourthBidCall(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    static const std::string name = "oldCheckFourthBid";
    // Exactly six calls since the opening is the raiser's second turn. Later turns go to the
    // generic nodes, still split by the kind of raise.
    return mDecide(name, mS().m_numCalls == m_view.m_openingIndex + 6, recordPath, path) ? mfourthBidCall(WALK)
                                                                                          : mcheckGenericStrongCall(WALK);
}

int CInvertedComputeSituation::mfourthBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "fourthBid";
    // mSuitable admits just the two raises, so whatever is not the jump is the single raise and
    // goes to the strong side.
    return mDecide(name, m_view.m_raiseCall == mS().m_openingBid + 32, recordPath, path) ? mfourthBidWeakCall(WALK)
                                                                                          : mgenericStrongCall(WALK);
}

int CInvertedComputeSituation::mcheckGenericStrongCall(CTestMarks& marks, bool const& recordPath,
                                                       std::string& path) const
{
    static const std::string name = "checkGenericStrong";
    // Asks the question the other way round from fourthBid, yes for the single raise, but the
    // split between strong and weak is the same.
    return mDecide(name, m_view.m_raiseCall == mS().m_openingBid + 16, recordPath, path) ? mgenericStrongCall(WALK)
                                                                                          : mgenericWeakCall(WALK);
}

int CInvertedComputeSituation::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Pass";
    return mTerminal(name, PASS);
}

int CInvertedComputeSituation::m2NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2NT";
    // The bid is returned as it stands, without a check that it is still legal. Nodes leading to
    // this leaf or to 3NT have to settle that first.
    return mTerminal(name, TWO_NOTRUMPS);
}

int CInvertedComputeSituation::m3NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "3NT";
    return mTerminal(name, THREE_NOTRUMPS);
}

int CInvertedComputeSituation::mslamFlowchartCall(CTestMarks& marks, bool const& recordPath,
                                                  std::string& path) const
{
    static const std::string name = "slamFlowchart";
    // The node is entered under its own name before control passes to the slam flowchart, which
    // goes on with the same marks and path and supplies the final call.
    mEnterNode(name);
    return CSlamComputeSituation(mS()).mCompute(WALK);
}
