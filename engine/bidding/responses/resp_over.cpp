// The RespOver charts, the view's suitability test, the compute entry and
// the overcaller's rebid.
#include "engine/bidding/responses/resp_over.h"

#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/constructive/forced.h"
#include "engine/bidding/core/pending_chart.h"

// Decides when the overcall-response charts apply and picks the overcaller's second call after
// partner's special response. Both charts share one suitability test, and each builds a
// short-lived situation object for a single interpretation or computation. The intro must run
// first, because it derives the opener's and partner's suits that later steps read. A computation
// then walks from the root node: each decision node passes its condition and two successor nodes
// to mGo until a node yields a call. The response type stored for partner's last call steers that
// walk, and point count, suit quality and stoppers settle the final bid.
CRespOverComputeChart::CRespOverComputeChart()
    : CComputeChart(29500, 8500, CRespOverInterpChart::m_name, "Responding to your partner's overcall")
{
}

// Delegates to the interpretation view's test, so choosing a call and explaining one cannot
// disagree about when the module applies.
bool CRespOverComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    return CRespOverInterpSituation(situation).mSuitable(marks);
}

int CRespOverComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                    std::string& path) const
{
    mTraceFlowchart(situation);
    return CRespOverComputeSituation(situation).mCompute(marks, recordPath, path);
}

CRespOverInterpChart::CRespOverInterpChart() : CInterpChart(29500) {}

bool CRespOverInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CRespOverInterpSituation(situation).mSuitable(marks);
}

CCallInfo CRespOverInterpChart::mInterpret(CInterpSituation const& situation, int const& call,
                                           CTestMarks& marks) const
{
    return CRespOverInterpSituation(situation).mInterpret(call, marks);
}

// The range test relies on the four response types being consecutive in the enum, with the cuebid
// raise first and the forcing new suit last. A type inserted between them would be accepted here
// too.
bool CRespOverInterpSituation::mAfterSpecialResponse() const
{
    const int type = m_situation.m_typeBack2;
    return type >= TYPE_OVERCALL_CUEBID_RAISE && type <= TYPE_OVERCALL_NEW_SUIT_FORCING;
}

bool CRespOverInterpSituation::mSuitable(CTestMarks&) const
{
    CInterpSituation const& s = m_situation;
    // The upper limit opening + 16 is the same suit one level higher, so cuebids and jump
    // overcalls fail. Over 1H (18) the limit is 34: 1S (19) and 2D (33) qualify, while 2H (34) and
    // 2S (35) do not.
    const int opening = s.m_openingBid;
    const int partnerCall = s.m_callBack2;
    const bool responder = opening != 0 && s.m_numCalls >= 3 && s.m_callBack3 == opening && opening >= ONE_CLUB &&
                           opening <= ONE_SPADE &&
                           !(s.m_theirCard[BIDDING_SYSTEM] == PRECISION && opening == ONE_CLUB) &&
                           s.m_callBack1 <= TWO_NOTRUMPS && partnerCall > 15 && partnerCall < opening + 16 &&
                           StrainOf(partnerCall) != NOTRUMP;
    if (responder) return true;
    // The overcaller's turn: a real bid by the right-hand opponent over the response ranks above
    // 1C, so it makes the chart unsuitable.
    return s.m_callBack1 <= ONE_CLUB && mAfterSpecialResponse();
}

// For the overcaller, partner's suit is the strain of the response just made, so after a splinter
// it is the short suit and not a place to play.
void CRespOverInterpSituation::mInterpIntro(CTestMarks&)
{
    m_openerSuit = StrainOf(m_situation.m_openingBid);
    m_partnerSuit = StrainOf(m_situation.m_callBack2);
}

CCallInfo CRespOverInterpSituation::mInterpret(int const& call, CTestMarks& marks)
{
    mInterpIntro(marks);
    return mDoInterp(call, marks);
}

// Example: 1C opened, 1H overcalled and 1S on the right leaves diamonds. A right-hand call whose
// strain ranks above spades, or repeats a suit already bid, gives NO_SUIT.
int CRespOverInterpSituation::mFourthSuit() const
{
    const int rho = StrainOf(m_situation.m_callBack1);
    if (rho > SPADES || rho == m_openerSuit || rho == m_partnerSuit) return NO_SUIT;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != rho && suit != m_openerSuit && suit != m_partnerSuit) return suit;
    return NO_SUIT;
}

// The situation is held by reference, so it must outlive this object.
CRespOverComputeSituation::CRespOverComputeSituation(CBiddingSituation const& situation)
    : CRespOverInterpSituation(situation), CResponseNodes<CRespOverComputeSituation>(situation), m_bidding(situation)
{
}

int CRespOverComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    // Without this step both suits would still be NO_SUIT, and nodes such as the minimum and
    // maximum rebids would simply pass.
    mInterpIntro(marks);
    return mRootNodeCall(marks, recordPath, path);
}

// Only the starting suit wraps; the scan never does. From spades with hearts as the limit it tries
// clubs, then diamonds; from diamonds with hearts as the limit it tries nothing and returns
// NO_SUIT.
template <class TTest>
int CRespOverComputeSituation::mScanBelow(int from, int below, TTest test) const
{
    for (int suit = (from + 1) % 4; suit < below; ++suit)
        if (test(suit)) return suit;
    return NO_SUIT;
}

int CRespOverComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    return mGo(name, mAfterSpecialResponse(), &CRespOverComputeSituation::mOvercallersRebidCall,
               &CRespOverComputeSituation::mRespOvercallCall, marks, recordPath, path);
}

// ---- The overcaller's rebid --------------------------------------------------

int CRespOverComputeSituation::mOvercallersRebidCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "OvercallersRebid";
    return mGo(name, mS().m_typeBack2 == TYPE_OVERCALL_SPLINTER, &CRespOverComputeSituation::mOvercallersRebidSplinterCall,
               &CRespOverComputeSituation::mOvercallersRebid2Call, marks, recordPath, path);
}

int CRespOverComputeSituation::mOvercallersRebid2Call(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    static const std::string name = "OvercallersRebid2";
    return mGo(name, mS().m_typeBack2 == TYPE_OVERCALL_MIXED_RAISE,
               &CRespOverComputeSituation::mOvercallersRebidMixedRaiseCall,
               &CRespOverComputeSituation::mOvercallersRebid3Call, marks, recordPath, path);
}

int CRespOverComputeSituation::mOvercallersRebid3Call(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    static const std::string name = "OvercallersRebid3";
    // Splinter and mixed raise were taken by the two nodes before, so of the four special types
    // only the forcing new suit is left for the second branch.
    return mGo(name, mS().m_typeBack2 == TYPE_OVERCALL_CUEBID_RAISE,
               &CRespOverComputeSituation::mOvercallersRebidCueBidCall,
               &CRespOverComputeSituation::mOvercallersRebidNewSuitCall, marks, recordPath, path);
}

int CRespOverComputeSituation::mOvercallersRebidNewSuitCall(CTestMarks& marks, bool const& recordPath,
                                                            std::string& path) const
{
    static const std::string name = "OvercallersRebidNewSuit";
    // A new suit at the three level or higher leaves this chart. The minimum and maximum nodes
    // therefore see only responses below 3C.
    return mGo(name, mS().m_callBack2 >= THREE_CLUBS, &CRespOverComputeSituation::mForcedFlowchartCall,
               &CRespOverComputeSituation::mOvercallersRebidNewSuit2Call, marks, recordPath, path);
}

// True means a minimum rebid. A two-level overcall raises every threshold by 2. Example: after a
// one-level overcall, 12 total points are a maximum with three cards in partner's major (12 < 12
// fails) but a minimum with two (12 < 13).
bool CRespOverComputeSituation::mOvercallersRebidNewSuit2Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int k = mTwoLevelOvercall() ? 2 : 0;
    const int longest = s.m_longestSuit;
    // A good six-card suit makes the hand a maximum on high cards alone, before total points are
    // looked at.
    if (s.m_longestLength >= 6 && (s.m_suitHonors[longest] >= 3 || s.m_suitHCP[longest] >= 5) && s.m_HCP >= 10 + k)
        return false;
    if (m_partnerSuit > SPADES || !IsMajor(m_partnerSuit) || mLength(m_partnerSuit) < 3) return s.m_TP < 13 + k;
    return s.m_TP < 12 + k;
}

int CRespOverComputeSituation::mOvercallersRebidNewSuit2Call(CTestMarks& marks, bool const& recordPath,
                                                             std::string& path) const
{
    static const std::string name = "OvercallersRebidNewSuit2";
    return mGo(name, mOvercallersRebidNewSuit2Logic(marks), &CRespOverComputeSituation::mOvercallersRebidMinCall,
               &CRespOverComputeSituation::mOvercallersRebidMaxCall, marks, recordPath, path);
}

int CRespOverComputeSituation::mForcedFlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "ForcedFlowchart";
    mEnterNode(name);
    // Looked up once, on the first visit, and reused afterwards, so the registered chart must stay
    // alive for all later walks.
    static CComputeChart const& forced = CComputeChart::mRegistered<CForcedComputeChart>();
    // While the Forced chart is not built, Constr1 bids on after partner's forcing bid.
    if (dynamic_cast<CPendingComputeChart const*>(&forced))
        return CConstr1ComputeSituation(mS()).mCompute(marks, recordPath, path);
    return forced.mCompute(mS(), marks, recordPath, path);
}

int CRespOverComputeSituation::mOvercallersRebidSplinterCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "OvercallersRebidSplinter";
    CBiddingSituation const& s = mS();
    const int mine = mMySuit(), shortSuit = m_partnerSuit;
    if (mine > SPADES || shortSuit > SPADES) return mTerminal(name, PASS);
    const int signoff = mCheapestOrPass(mine);
    if (s.m_TP <= 12) return mTerminal(name, signoff);
    const int ace = 4096, king = 2048;
    // Points facing the shortness are discounted, though an ace gets 3 of them back. With 15 total
    // points and 5 HCP in the short suit, a holding without the ace leaves 10 and signs off; with
    // the ace only 2 are wasted, leaving 13, and the hand goes on.
    const int wasted = s.m_suitHCP[shortSuit] - (s.m_holding[shortSuit] & ace ? 3 : 0);
    if (s.m_TP - wasted <= 12) return mTerminal(name, signoff);
    // Control bids below my suit, from the suit after the splinter.
    for (auto test : {+[](CBiddingSituation const& b, int suit) { return (b.m_holding[suit] & ace) != 0; },
                      +[](CBiddingSituation const& b, int suit) { return (b.m_holding[suit] & king) != 0; },
                      +[](CBiddingSituation const& b, int suit) { return b.m_length[suit] <= 1; }}) {
        // Each test scans the whole range before the next begins, so an ace in a higher suit is
        // shown before a king in a lower one, and shortness comes last.
        const int suit = mScanBelow(shortSuit, mine, [&](int x) { return test(s, x); });
        if (suit != NO_SUIT) return mTerminal(name, mCheapestOrPass(suit));
    }
    // Also reached when the splinter was in the suit just below mine, since then there is no suit
    // to scan.
    return mTerminal(name, FOUR_NOTRUMPS);
}

int CRespOverComputeSituation::mOvercallersRebidMixedRaiseCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "OvercallersRebidMixedRaise";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int mine = mMySuit();
    if (mine > SPADES) return PASS;
    const bool oneMajor = s.m_callBack4 == ONE_HEART || s.m_callBack4 == ONE_SPADE;
    // Three candidate contracts go to the judgement: partscore, game and slam. The middle one is
    // four of the suit after a 1H or 1S overcall and five otherwise.
    const int low = Bid(3, mine), middle = Bid(oneMajor ? 4 : 5, mine), slam = Bid(6, mine);
    const int judged = s.mJudgeThreeCall(marks, low, s.m_player, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, middle,
                                         s.m_player, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, slam, s.m_player,
                                         KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, INVALID_BID);
    // Fallback when the judgement gives no answer: up to 15 total points stop at the three level,
    // 16 to 20 bid the middle contract, and 21 or more bid 4NT.
    if (judged == INVALID_BID) return s.m_TP < 16 ? low : s.m_TP > 20 ? FOUR_NOTRUMPS : middle;
    // Slam is never bid directly; a verdict for the six level becomes 4NT.
    return LevelOf(judged) > 5 ? FOUR_NOTRUMPS : judged;
}

int CRespOverComputeSituation::mOvercallersRebidCueBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "OvercallersRebidCueBid";
    CBiddingSituation const& s = mS();
    const int overcall = s.m_callBack4;
    if (overcall == ONE_HEART || overcall == ONE_SPADE) {
        const int major = StrainOf(overcall), cheapest = mCheapestOrPass(major), game = Bid(4, major);
        // Both counts must be low to sign off: 12 HCP with only 12 total points still bids game.
        if (s.m_TP < 13) return mTerminal(name, s.m_HCP < 12 ? cheapest : game);
        if (s.m_TP <= 16) return mTerminal(name, game);
        // With 17 or more, jump one level if that stays below 4H. If 2S is the cheapest spade bid,
        // this gives 3S. If the major already costs three, the next line chooses between game and
        // 4NT. The PASS test keeps a level from being added to something that is not a bid.
        if (cheapest != PASS && cheapest + 16 < FOUR_HEARTS) return mTerminal(name, cheapest + 16);
        return mTerminal(name, s.m_TP > 18 ? FOUR_NOTRUMPS : game);
    }
    if (overcall != ONE_DIAMOND) return mTerminal(name, PASS);
    if (s.m_TP <= 12 && s.m_HCP <= 11) return mTerminal(name, mCheapestOrPass(DIAMONDS));
    if (s.m_TP > 18) return mTerminal(name, FOUR_NOTRUMPS);
    // Notrump needs no singleton or void, and the loop ends at the first suit that fails. A suit
    // in which one opponent has shown three or more cards needs a full stopper, one shown by both
    // needs a double stopper, and a suit with no stopper needs three cards.
    bool stopped = s.m_shortestLength >= 2;
    for (int suit = CLUBS; suit <= SPADES && stopped; ++suit) {
        const int grade = s.m_stopper[suit];
        const bool lho = mLhoLength(suit) >= 3, rho = mRhoLength(suit) >= 3;
        stopped = (!lho || grade >= STOPPER_FULL) && (!rho || grade >= STOPPER_FULL) &&
                  (!(lho && rho) || grade >= STOPPER_DOUBLE) && (grade != STOPPER_NONE || mLength(suit) >= 3);
    }
    // Diamond length counts as tricks: 13 HCP with six diamonds make 19 and bid 3NT, while with
    // five they make 18 and bid 2NT.
    if (stopped) return mTerminal(name, s.m_HCP + mLength(DIAMONDS) > 18 ? THREE_NOTRUMPS : TWO_NOTRUMPS);
    for (int major : {HEARTS, SPADES})
        if (s.m_unbid[major] && mLhoLength(major) < 3 && mRhoLength(major) < 3 && mLength(major) >= 4)
            return mTerminal(name, mCheapestOrPass(major));
    return mTerminal(name, s.m_TP < 15 ? mCheapestOrPass(DIAMONDS) : FIVE_DIAMONDS);
}

int CRespOverComputeSituation::mOvercallersRebidMinCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "OvercallersRebidMin";
    CBiddingSituation const& s = mS();
    const eSuit partner = m_partnerSuit, mine = mMySuit(), opener = m_openerSuit;
    if (partner > SPADES || mine > SPADES || opener > SPADES) return mTerminal(name, PASS);
    // The order of these rules is the priority: three-card support for partner's major comes
    // before a six-card suit of one's own, and both come before notrump.
    if (IsMajor(partner) && mLength(partner) >= 3) return mTerminal(name, mCheapestOrPass(partner));
    if (s.m_longestLength >= 6 && s.m_longestSuit != opener) return mTerminal(name, mCheapestOrPass(s.m_longestSuit));
    const int notrump = mCheapestOrPass(NOTRUMP);
    // 1NT needs no stopper or strength. Past this line notrump costs at least 2NT, so the later
    // rules ask for 10 HCP and a stopper.
    if (notrump == ONE_NOTRUMP) return mTerminal(name, ONE_NOTRUMP);
    if (s.m_HCP >= 10 && s.m_stopper[opener] >= STOPPER_FULL) return mTerminal(name, notrump);
    if (mLength(partner) >= 3) return mTerminal(name, mCheapestOrPass(partner));
    if (s.m_TP >= (mTwoLevelOvercall() ? 13 : 11)) {
        // Only suits between partner's and mine are tried, so the new suit never costs more than
        // rebidding my own. After a 1S overcall and a 2C response these are diamonds and hearts.
        const int suit = mScanBelow(partner, mine, [&](int x) { return mLength(x) >= 4; });
        if (suit != NO_SUIT) return mTerminal(name, mCheapestOrPass(suit));
    }
    if (s.m_suitHonors[mine] >= 3 || s.m_suitHCP[mine] >= 5) return mTerminal(name, mCheapestOrPass(mine));
    if (s.m_HCP >= 10 && opener != SPADES && s.m_stopper[opener] >= STOPPER_HALF) return mTerminal(name, notrump);
    return mTerminal(name, mCheapestOrPass(mine));
}

// Never returns 1NT: if that is still available, under 15 HCP jumps to 2NT; otherwise the bid is
// 3NT.
int CRespOverComputeSituation::mNotrumpRebid() const
{
    return mCheapestBid(NOTRUMP) == ONE_NOTRUMP && mS().m_HCP < 15 ? TWO_NOTRUMPS : THREE_NOTRUMPS;
}

int CRespOverComputeSituation::mPartnerMajorRaise() const
{
    const int partner = m_partnerSuit, tp = mS().m_TP;
    // The nonzero test matters because 0, meaning no bid left, would also compare below 2NT. When
    // a two-level raise is available, 14 total points bid three, 15 to 18 bid game and 19 bid 4NT;
    // otherwise 4NT starts at 17.
    if (mCheapestBid(partner) && mCheapestBid(partner) < TWO_NOTRUMPS)
        return tp > 18 ? FOUR_NOTRUMPS : tp >= 15 ? Bid(4, partner) : Bid(3, partner);
    return tp > 16 ? FOUR_NOTRUMPS : Bid(4, partner);
}

// With no suit marked as the opponents', the result is true.
bool CRespOverComputeSituation::mOpponentSuitsStopped(int grade) const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mS().m_opponentSuits[suit] && mS().m_stopper[suit] < grade) return false;
    return true;
}

int CRespOverComputeSituation::mOvercallersRebidMaxCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "OvercallersRebidMax";
    CBiddingSituation const& s = mS();
    const eSuit partner = m_partnerSuit, opener = m_openerSuit;
    if (partner > SPADES || opener > SPADES) return mTerminal(name, PASS);
    if (IsMajor(partner) && mLength(partner) >= 3) return mTerminal(name, mPartnerMajorRaise());
    const eSuit L = s.m_longestSuit;
    const int length = s.m_longestLength;
    const int honours = s.m_suitHonors[L], hcp = s.m_suitHCP[L];
    if (IsMajor(L) && length >= 6) {
        if ((length == 6 && (honours > 3 || (hcp > 5 && honours > 2))) || (length >= 7 && (honours > 2 || hcp > 4)) ||
            mCheapestBid(L) > TWO_SPADES || mCheapestBid(L) == 0)
            return mTerminal(name, Bid(4, L));
        // The test above has already taken hands whose major costs more than 2S, so three of the
        // major is a jump here. Six cards with three honours and 5 HCP stop at three; 6 HCP would
        // have bid four.
        if ((length >= 7 && honours >= 2 && hcp >= 2) || (length == 6 && (honours >= 3 || hcp >= 5)))
            return mTerminal(name, Bid(3, L));
    }
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_unbid[suit] && mLength(suit) >= 4 && mCheapestBid(suit) && mCheapestBid(suit) < THREE_NOTRUMPS)
            return mTerminal(name, mCheapestBid(suit));
    if (IsMajor(L) && length >= 7 && mCheapestBid(L)) return mTerminal(name, mCheapestBid(L) + 16);
    if (mOpponentSuitsStopped(STOPPER_FULL)) return mTerminal(name, mNotrumpRebid());
    if (length >= 6 && mCheapestBid(L) && (mCheapestBid(L) + 16 <= THREE_SPADES || length >= 7))
        return mTerminal(name, mCheapestBid(L) + 16);
    if (!IsMajor(partner) && mCheapestBid(partner) &&
        (mLength(partner) >= 5 || (mLength(partner) >= 4 && s.m_stopper[opener] == STOPPER_NONE)))
        return mTerminal(name, mCheapestBid(partner) + 16);
    // Four-card suits biddable below 3NT were taken by the earlier loop, so this one adds
    // four-level bids and asks for a fifth card.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_unbid[suit] && mLength(suit) >= 5 && mCheapestBid(suit) && mCheapestBid(suit) < FOUR_NOTRUMPS)
            return mTerminal(name, mCheapestBid(suit));
    // With no natural bid found, bid the opener's suit while it stays below 3NT. Half stoppers and
    // two-card major support are considered only after that, and the last line repeats the bid
    // without the limit.
    if (mCheapestBid(opener) && mCheapestBid(opener) < THREE_NOTRUMPS) return mTerminal(name, mCheapestBid(opener));
    if (mOpponentSuitsStopped(STOPPER_HALF)) return mTerminal(name, mNotrumpRebid());
    if (IsMajor(partner) && mLength(partner) >= 2) return mTerminal(name, mPartnerMajorRaise());
    return mTerminal(name, mCheapestOrPass(opener));
}
