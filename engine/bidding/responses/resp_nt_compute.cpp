// The RespNT decision nodes after partner's 1NT: routing, the shared
// terminals, the runouts after a penalty double, interference, and the
// uncontested strong, game-going, invitational and weak responses.
#include "engine/bidding/core/pending_chart.h"
#include "engine/bidding/core/what_if_situation.h"
#include "engine/bidding/responses/resp_nt.h"

// ---- Routing ---------------------------------------------------------------

int CRespNTComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    // mGo receives the node's test, then the handler for a true result and the handler for a false
    // one. The routing nodes here share this shape, so swapping the two member pointers silently
    // reverses a decision. Here a 1NT call by partner leads into the responses, and anything else
    // goes on to the 2NT overcall check.
    return mGo(name, mS().m_callBack2 == ONE_NOTRUMP, &CRespNTComputeSituation::m1NT1Call,
               &CRespNTComputeSituation::mCheck2NTOvercallCall, marks, recordPath, path);
}

// A double has to be split off before 1NT2 is asked, because 1NT2 treats a call other than PASS as
// an overcall and would send the double to the interference nodes.
int CRespNTComputeSituation::m1NT1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NT1";
    return mGo(name, mS().m_callBack1 == DBL, &CRespNTComputeSituation::m1NTDbl1Call,
               &CRespNTComputeSituation::m1NT2Call, marks, recordPath, path);
}

int CRespNTComputeSituation::m1NT2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NT2";
    return mGo(name, mS().m_callBack1 != PASS, &CRespNTComputeSituation::m1NTOvercall1Call,
               &CRespNTComputeSituation::m1NTCheckStrong3Call, marks, recordPath, path);
}

// A double that their card does not define as penalty is ignored: the hand continues at
// 1NTCheckStrong3, the same node used when right-hand opponent passes. A penalty double goes to
// the runout nodes.
int CRespNTComputeSituation::m1NTDbl1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTDbl1";
    return mGo(name, mS().m_theirProfile.m_conventionCard.mNTDoubleIsPenalty(), &CRespNTComputeSituation::m1NTDblSystemsCall,
               &CRespNTComputeSituation::m1NTCheckStrong3Call, marks, recordPath, path);
}

// ---- Shared terminals ------------------------------------------------------

int CRespNTComputeSituation::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Pass";
    return mTerminal(name, PASS);
}

int CRespNTComputeSituation::mDblCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Dbl";
    return mTerminal(name, DBL);
}

int CRespNTComputeSituation::mRdblCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Rdbl";
    return mTerminal(name, REDOUBLE);
}

int CRespNTComputeSituation::m2CCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2C";
    return mTerminal(name, TWO_CLUBS);
}

int CRespNTComputeSituation::m2SCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2S";
    return mTerminal(name, TWO_SPADES);
}

int CRespNTComputeSituation::m2NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2NT";
    return mTerminal(name, TWO_NOTRUMPS);
}

int CRespNTComputeSituation::m3CCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "3C";
    return mTerminal(name, THREE_CLUBS);
}

int CRespNTComputeSituation::m3SCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "3S";
    return mTerminal(name, THREE_SPADES);
}

int CRespNTComputeSituation::m3NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "3NT";
    return mTerminal(name, THREE_NOTRUMPS);
}

// Callers have already established a major of six or more cards, so a hand without six hearts must
// hold six spades. With six of each, hearts win.
int CRespNTComputeSituation::mBidTexasCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BidTexas";
    const int transfer = mLength(HEARTS) >= 6 ? FOUR_DIAMONDS : FOUR_HEARTS;
    // Over a four-level overcall the transfer may no longer be open: the
    // hand then bids its major game directly, or passes above it.
    if (transfer >= mS().m_lowestBid) return mTerminal(name, transfer);
    // Calls are numbered so that the next strain on the same level is one higher, which makes
    // transfer + 1 the major itself. After a 4D overcall a heart hand can no longer bid 4D, but 4D
    // + 1 is 4H, which is still open. After a 4H overcall the heart hand passes, while a spade
    // hand gets 4H + 1 = 4S.
    const int game = transfer + 1;
    return mTerminal(name, game >= mS().m_lowestBid ? game : PASS);
}

// Finds the call that asks for majors, which is not fixed at 2C. Nodes that route here should not
// assume 2C, and m1NTPass5Call depends on the same mapping to know when 2C is free as a natural
// bid.
int CRespNTComputeSituation::mBidStaymanCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BidStayman";
    const int opening = StrainOf(mS().m_openingBid);
    if (!mSystem(FORUM_D) || mPartnerOpened() || opening > SPADES) return mTerminal(name, TWO_CLUBS);
    // For FORUM_D after a suit opening by the other side, the ask is two of their suit when
    // systems are off, so 1H gives 2H. With systems on it becomes 2C over a minor and otherwise
    // the step below their suit: 1H gives 2D and 1S gives 2H.
    if (!mCardOn(SYSTEMS_AFTER_1NT_OVERCALL)) return mTerminal(name, Bid(2, opening));
    return mTerminal(name, opening <= DIAMONDS ? TWO_CLUBS : Bid(2, opening - 1));
}

// Shows a long minor. Clubs are shown by 2S whatever the card says, while the call for diamonds
// depends on the system and on the agreed minor responses.
int CRespNTComputeSituation::mKestor1NTFourSuitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Kestor1NTFourSuit";
    if (mS().m_longestSuit == CLUBS) return mTerminal(name, TWO_SPADES);
    if (mSystem(FORUM_D) && mCardOn(SYSTEMS_AFTER_1NT_OVERCALL) && !mPartnerOpened() &&
        mS().m_openingBid > ONE_DIAMOND)
        return mTerminal(name, TWO_CLUBS);
    // Without superacceptance diamonds are shown by 3C, which leaves 2NT free as a natural raise.
    // Otherwise 2NT itself shows diamonds, and mKestor1NT2NTCheckCall then has to send the natural
    // raise through Stayman.
    if (mCard(ONE_NT_MINOR_RESPONSES) == MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE) return mTerminal(name, THREE_CLUBS);
    return mTerminal(name, TWO_NOTRUMPS);
}

// The suits are tried from spades down, so the highest qualifying suit is bid. 1NTOvercall4 comes
// here once some qualifying suit is biddable over the overcall, and the highest one is then
// biddable too. Changing the order, or the lengths of five for majors and six for minors, in just
// one of the two places could produce an insufficient bid.
int CRespNTComputeSituation::m3LevelCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "3Level";
    if (mLength(SPADES) >= 5) return mTerminal(name, THREE_SPADES);
    if (mLength(HEARTS) >= 5) return mTerminal(name, THREE_HEARTS);
    if (mLength(DIAMONDS) >= 6) return mTerminal(name, THREE_DIAMONDS);
    if (mLength(CLUBS) >= 6) return mTerminal(name, THREE_CLUBS);
    return mTerminal(name, THREE_NOTRUMPS);
}

// The node is entered before the chart is examined, so it is visited even when the older nodes end
// up making the decision.
int CRespNTComputeSituation::mLebenFlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "LebenFlowchart";
    mEnterNode(name);
    // The reference is bound on the first call and kept for the life of the program, so a chart
    // registered later under the same name would not be picked up here. The cast below yields null
    // for a chart that is not pending, and that chart then makes the decision.
    static CComputeChart const& leben = CComputeChart::mRegistered("Leben");
    // While the Lebensohl chart is not built, the nodes that decide without
    // it answer the interference.
    if (dynamic_cast<CPendingComputeChart const*>(&leben)) return mOld1NTOvercall1Call(marks, recordPath, path);
    return leben.mCompute(mS(), marks, recordPath, path);
}

// Turns a notrump level into a call only if it outranks partner's last one. Level 3 over partner's
// 3NT gives PASS, since an equal call is not legal either.
int CRespNTComputeSituation::mNotrumpAbovePartner(int level) const
{
    const int call = Bid(level, NOTRUMP);
    return call > mS().m_callBack2 ? call : PASS;
}

// Asks which of two contracts is better if partner is known to hold one half of the shown range.
// The halves meet without overlapping: with split 16 the lower half ends at 15 and the upper
// begins at 16. The judgement runs on the hypothetical situation, not on mS(), and may come back
// as INVALID_BID.
int CRespNTComputeSituation::mJudgeHalf(CTestMarks& marks, bool upperHalf, int split, int lower, int higher) const
{
    CMeaning half;
    if (upperHalf)
        half.m_HCP.m_min = split;
    else
        half.m_HCP.m_max = split - 1;
    CWhatIfSituation whatIf(mS(), half, marks);
    const ePlayer partner = mS().m_partner;
    return whatIf.m_situation.mJudgeTwoCall(marks, lower, partner, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, higher,
                                            partner, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, INVALID_BID);
}

// Raises notrump in two stages. From 28 combined points it judges the hand opposite partner's
// minimum half and maximum half. When that gives no usable answer, or below 28, a fixed table by
// points decides.
int CRespNTComputeSituation::mNTRaiseCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "NTRaise";
    mEnterNode(name);
    const int h = mCombinedHCP();
    // The table is not monotonic: up to 30 points gives 3NT, 31 or 32 gives 4NT, 33 or 34 gives
    // 6NT, 35 or 36 gives 5NT, and 37 or more gives 7NT. The lower 5NT sits above the 6NT band on
    // purpose, so the comparisons must stay in this order.
    const int level = h <= 30 ? 3 : h <= 32 ? 4 : h <= 34 ? 6 : h <= 36 ? 5 : 7;
    if (h >= 28) {
        sRange const& partnerHCP = mS().m_partnerHCP;
        // The added 1 rounds the midpoint up: a 15 to 17 range gives 33 / 2 = 16, so the halves
        // are 15 and 16 to 17. A maximum of 37 is not averaged; the split is then two above the
        // minimum.
        const int split = partnerHCP.m_max == 37 ? partnerHCP.m_min + 2 : (partnerHCP.m_min + partnerHCP.m_max + 1) / 2;
        // The choice judged is 3NT against 6NT up to 32 points, and 6NT against 7NT from 33. If
        // partner has already bid higher than the lower contract, partner's call takes its place,
        // since stopping below it is impossible.
        int lower = level <= 4 ? THREE_NOTRUMPS : SIX_NOTRUMPS;
        const int higher = level <= 4 ? SIX_NOTRUMPS : SEVEN_NOTRUMPS;
        const int partnerCall = mS().m_callBack2;
        if (partnerCall > lower) lower = partnerCall;
        const int a = mJudgeHalf(marks, false, split, lower, higher);
        const int b = mJudgeHalf(marks, true, split, lower, higher);
        // Both judgements must exist, and the stronger half must not want less than the weaker
        // one; otherwise the result is dropped and the table is used.
        if (a != INVALID_BID && b != INVALID_BID && a <= b) {
            // When both halves agree, that contract is bid at once. When they differ, partner's
            // strength matters, so the hand invites: 4NT while the lower contract is still 3NT,
            // 5NT otherwise. An invitation that does not outrank partner's call becomes PASS.
            const int call = a == b ? a : lower == THREE_NOTRUMPS ? FOUR_NOTRUMPS : FIVE_NOTRUMPS;
            return call > partnerCall ? call : PASS;
        }
    }
    return mNotrumpAbovePartner(level);
}

// ---- After 1NT is doubled for penalty --------------------------------------

bool CRespNTComputeSituation::mDoubledTexas() const
{
    // Two kinds of hand qualify: a seven-card major below 30 combined total points, even a very
    // weak one, or a six-card major from 24 points up. At 30 or more a seven-card major still
    // qualifies through the second test. Both the Kestor and the natural runout chains use this
    // rule.
    const int major = mS().m_longerMajorLength;
    return mSystemsOn() && mCardOn(TEXAS_TRANSFERS) &&
           ((major >= 7 && mCombinedTP() < 30) || (mCombinedTP() >= 24 && major >= 6));
}

// Counts suits of four or more cards, not of exactly four. A 5-4-2-2 hand counts 2, a 4-4-4-1 hand
// counts 3 and a 4-3-3-3 hand counts 1. The comparison adds 0 or 1 for each suit.
int CRespNTComputeSituation::mFourCardSuits() const
{
    int k = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) k += mLength(suit) >= 4;
    return k;
}

// Admits just the four runout methods that the following nodes tell apart. A method added here
// without a node of its own would drop through to the Kestor chain.
bool CRespNTComputeSituation::m1NTDblSystemsLogic(CTestMarks&) const
{
    const eBiddingConventionCardValue way = mCard(NOTRUMP_RUNOUTS);
    return way == HELVIC_RUNOUTS || way == DONT_RUNOUTS || way == EXIT_TRANSFERS || way == REDOUBLE_MINOR_RUNOUTS;
}

int CRespNTComputeSituation::m1NTDblSystemsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTDblSystems";
    return mGo(name, m1NTDblSystemsLogic(marks), &CRespNTComputeSituation::m1NTDblSystemsCheckHelvicCall,
               &CRespNTComputeSituation::m1NTDbl1OldCall, marks, recordPath, path);
}

int CRespNTComputeSituation::m1NTDblSystemsCheckHelvicCall(CTestMarks& marks, bool const& recordPath,
                                                           std::string& path) const
{
    static const std::string name = "1NTDblSystemsCheckHelvic";
    return mGo(name, mCard(NOTRUMP_RUNOUTS) == HELVIC_RUNOUTS, &CRespNTComputeSituation::m1NTDblHelvicCall,
               &CRespNTComputeSituation::m1NTDblSystemsCheckDONTCall, marks, recordPath, path);
}

int CRespNTComputeSituation::m1NTDblSystemsCheckDONTCall(CTestMarks& marks, bool const& recordPath,
                                                         std::string& path) const
{
    static const std::string name = "1NTDblSystemsCheckDONT";
    return mGo(name, mCard(NOTRUMP_RUNOUTS) == DONT_RUNOUTS, &CRespNTComputeSituation::m1NTDblDONTCall,
               &CRespNTComputeSituation::m1NTDblSystemsCheckExitTransfersCall, marks, recordPath, path);
}

// Last of the three method tests. Helvic and DONT are already excluded, so a hand that fails here
// is playing REDOUBLE_MINOR_RUNOUTS, the one value left from m1NTDblSystemsLogic, and goes to the
// Kestor nodes.
int CRespNTComputeSituation::m1NTDblSystemsCheckExitTransfersCall(CTestMarks& marks, bool const& recordPath,
                                                                  std::string& path) const
{
    static const std::string name = "1NTDblSystemsCheckExitTransfers";
    return mGo(name, mCard(NOTRUMP_RUNOUTS) == EXIT_TRANSFERS, &CRespNTComputeSituation::m1NTDblExitTransfersCall,
               &CRespNTComputeSituation::mKestor1NTDbl2Call, marks, recordPath, path);
}

bool CRespNTComputeSituation::mKestor1NTDbl2Logic(CTestMarks&) const { return mDoubledTexas(); }

int CRespNTComputeSituation::mKestor1NTDbl2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Kestor1NTDbl2";
    return mGo(name, mKestor1NTDbl2Logic(marks), &CRespNTComputeSituation::mBidTexasCall,
               &CRespNTComputeSituation::mKestor1NTDbl3Call, marks, recordPath, path);
}

// Looks at length alone, without a point requirement, so a very weak hand with a five-card major
// transfers here before the Stayman and minor nodes are considered.
bool CRespNTComputeSituation::mKestor1NTDbl3Logic(CTestMarks&) const
{
    return mSystemsOn() && mCardOn(JACOBY_TRANSFERS) && mS().m_longerMajorLength >= 5;
}

int CRespNTComputeSituation::mKestor1NTDbl3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Kestor1NTDbl3";
    return mGo(name, mKestor1NTDbl3Logic(marks), &CRespNTComputeSituation::mKestor1NTDblJacobyCall,
               &CRespNTComputeSituation::mKestor1NTDbl4Call, marks, recordPath, path);
}

// Five-card majors have normally been taken by the transfer node, so with transfers in use this
// serves hands with a four-card major. They need 23 combined points to look for a fit with 2C.
int CRespNTComputeSituation::mKestor1NTDbl4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Kestor1NTDbl4";
    return mGo(name, mCombinedHCP() >= 23 && mS().m_longerMajorLength >= 4, &CRespNTComputeSituation::m2CCall,
               &CRespNTComputeSituation::mKestor1NTDbl5Call, marks, recordPath, path);
}

// Start of the natural chain, for cards without one of the listed runout methods. Strength of 24
// or more redoubles before shape is looked at, so a strong hand with a long suit does not run.
int CRespNTComputeSituation::m1NTDbl1OldCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTDbl1Old";
    return mGo(name, mCombinedHCP() >= 24, &CRespNTComputeSituation::mRdblCall,
               &CRespNTComputeSituation::m1NTDblCheckTexasCall, marks, recordPath, path);
}

bool CRespNTComputeSituation::m1NTDblCheckTexasLogic(CTestMarks&) const { return mDoubledTexas(); }

int CRespNTComputeSituation::m1NTDblCheckTexasCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTDblCheckTexas";
    return mGo(name, m1NTDblCheckTexasLogic(marks), &CRespNTComputeSituation::mBidTexasCall,
               &CRespNTComputeSituation::m1NTDbl2Call, marks, recordPath, path);
}

// A six-card suit is tested before strength, so such a hand runs even with 21 to 23 combined
// points. A hand with just five cards runs only after the next node has found 20 points or fewer.
int CRespNTComputeSituation::m1NTDbl2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTDbl2";
    return mGo(name, mS().m_longestLength >= 6, &CRespNTComputeSituation::m1NTDblBidCall,
               &CRespNTComputeSituation::m1NTDbl3Call, marks, recordPath, path);
}

int CRespNTComputeSituation::m1NTDbl3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTDbl3";
    return mGo(name, mCombinedHCP() > 20, &CRespNTComputeSituation::mPassCall,
               &CRespNTComputeSituation::m1NTDbl4Call, marks, recordPath, path);
}

int CRespNTComputeSituation::m1NTDbl4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTDbl4";
    return mGo(name, mS().m_longestLength >= 5, &CRespNTComputeSituation::m1NTDblBidCall,
               &CRespNTComputeSituation::mPassCall, marks, recordPath, path);
}

// The result has three layers: stay with more than 21 points, redouble with one long suit,
// otherwise name a pair of suits. The strength test adds partner's minimum, so 6 points opposite a
// 15 minimum make 21 and still run.
int CRespNTComputeSituation::m1NTDblHelvicCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTDblHelvic";
    if (mS().m_HCP + mS().m_partnerHCP.m_min > 21) return mTerminal(name, PASS);
    const int k = mFourCardSuits();
    const int longest = mS().m_longestLength;
    // A six-card suit counts as one-suited even beside a four-card suit. A 5-4 hand does not, and
    // goes to the pair table.
    if ((k <= 1 && longest >= 5) || longest >= 6) return mTerminal(name, REDOUBLE);
    // Two four-card suits: the first pair that holds names the call.
    static constexpr int kPairs[6][3] = {{CLUBS, HEARTS, PASS},         {CLUBS, DIAMONDS, TWO_CLUBS},
                                         {CLUBS, SPADES, TWO_SPADES},   {DIAMONDS, HEARTS, TWO_DIAMONDS},
                                         {DIAMONDS, SPADES, PASS},      {HEARTS, SPADES, TWO_HEARTS}};
    // The order of the rows decides hands with three four-card suits. With clubs, hearts and
    // spades the first row matches, so the result is PASS and the 2S and 2H rows are not reached.
    // PASS here names a pair of suits, unlike the PASS of a strong hand above.
    for (auto const& pair : kPairs)
        if (mLength(pair[0]) >= 4 && mLength(pair[1]) >= 4) return mTerminal(name, pair[2]);
    // With no pair and no five-card suit, the hand is 4-3-3-3. It bids its four-card suit at the
    // two level, except that spades redouble, because 2S already shows clubs and spades in the
    // table.
    const int suit = mS().m_longestSuit;
    return mTerminal(name, suit == SPADES ? REDOUBLE : Bid(2, suit));
}

// Spades alone among the one-suited hands are bid directly as 2S; the other long suits start with
// a redouble. Two-suited hands bid their lowest suit of four or more cards, so diamonds with
// spades gives 2D.
int CRespNTComputeSituation::m1NTDblDONTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTDblDONT";
    if (mS().m_HCP + mS().m_partnerHCP.m_min > 21) return mTerminal(name, PASS);
    const int longest = mS().m_longestLength;
    if ((mFourCardSuits() <= 1 && longest >= 5) || longest >= 6)
        return mTerminal(name, mS().m_longestSuit == SPADES ? TWO_SPADES : REDOUBLE);
    for (int suit = CLUBS; suit <= HEARTS; ++suit)
        if (mLength(suit) >= 4) return mTerminal(name, Bid(2, suit));
    // Thirteen cards always contain a suit of at least four, so passing the loop without a match
    // means that spades are the only such suit.
    return mTerminal(name, TWO_SPADES);
}

// Running needs exactly one suit of four or more cards, and it must have at least five. A 5-4 hand
// passes just as a flat hand does.
int CRespNTComputeSituation::m1NTDblExitTransfersCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTDblExitTransfers";
    if (mS().m_HCP + mS().m_partnerHCP.m_min > 21 || mFourCardSuits() > 1 || mS().m_longestLength < 5)
        return mTerminal(name, PASS);
    const int suit = mS().m_longestSuit;
    // The call is one step below the real suit: spades run through 2H, hearts through 2D and
    // diamonds through 2C. Clubs have no two-level suit beneath them, so the redouble takes that
    // place.
    return mTerminal(name, suit == CLUBS ? REDOUBLE : Bid(2, suit - 1));
}

int CRespNTComputeSituation::mKestor1NTDblJacobyCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Kestor1NTDblJacoby";
    const int h = mLength(HEARTS), s = mLength(SPADES);
    // Exactly 5-4 in the majors with 23 total points asks with 2C, so that a fit in either major
    // can be found. Weaker hands, and other shapes, transfer to the longer major. Equal length
    // goes to 2H, the call for spades.
    if (((s == 5 && h == 4) || (s == 4 && h == 5)) && mCombinedTP() >= 23) return mTerminal(name, TWO_CLUBS);
    return mTerminal(name, h > s ? TWO_DIAMONDS : TWO_HEARTS);
}

// Handles what remains after the major-suit nodes. A six-card minor redoubles, a hand without a
// five-card minor passes, and a five-card minor redoubles only with a singleton or void.
int CRespNTComputeSituation::mKestor1NTDbl5Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Kestor1NTDbl5";
    const int c = mLength(CLUBS), d = mLength(DIAMONDS);
    if (mCombinedHCP() > 21) return mTerminal(name, PASS);
    if (c >= 6 || d >= 6) return mTerminal(name, REDOUBLE);
    if (c <= 4 && d < 5) return mTerminal(name, PASS);
    return mTerminal(name, mS().m_shortestLength <= 1 ? REDOUBLE : PASS);
}

int CRespNTComputeSituation::m1NTDblBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTDblBid";
    return mTerminal(name, Bid(2, mS().m_longestSuit));
}

// ---- Interference over partner's 1NT ---------------------------------------

int CRespNTComputeSituation::m1NTOvercall1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTOvercall1";
    return mGo(name, mCardOn(LEBENSOHL_RESPONSES_TO_1NT) && mS().m_callBack1 <= THREE_SPADES,
               &CRespNTComputeSituation::mLebenFlowchartCall, &CRespNTComputeSituation::mOld1NTOvercall1Call, marks,
               recordPath, path);
}

bool CRespNTComputeSituation::mOld1NTOvercall1Logic(CTestMarks&) const
{
    const int rho = mS().m_callBack1;
    if (!mIsBid(rho)) return false;
    // Estimates how badly their contract should fare: its level, plus one for each full three
    // combined points above 16, plus our length in their suit. Over 2H with 25 points and three
    // hearts this gives 2 + 3 + 3 = 8, which is more than 7 and doubles. With two hearts the sum
    // is 7 and the hand bids on.
    const int L = LevelOf(rho) + (mCombinedHCP() - 16) / 3;
    // A notrump overcall has no suit length to add, so the limit is lower by one: against 2NT it
    // takes 31 points, 2 + 5 = 7.
    if (StrainOf(rho) == NOTRUMP) return L > 6;
    return L + mLength(StrainOf(rho)) > 7;
}

int CRespNTComputeSituation::mOld1NTOvercall1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Old1NTOvercall1";
    return mGo(name, mOld1NTOvercall1Logic(marks), &CRespNTComputeSituation::mDblCall,
               &CRespNTComputeSituation::m1NTOvercallCheckTexasCall, marks, recordPath, path);
}

// Differs from the rule after a double in two ways: mSystemsOn is not asked, and the six-card case
// needs an overcall of at most 3C. The seven-card case has no such limit, so the transfer itself
// may be blocked and mBidTexasCall has to cope with that.
int CRespNTComputeSituation::m1NTOvercallCheckTexasCall(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    static const std::string name = "1NTOvercallCheckTexas";
    const int major = mS().m_longerMajorLength;
    const bool texas = mCardOn(TEXAS_TRANSFERS) &&
                       ((major >= 7 && mCombinedTP() < 30) ||
                        (mCombinedTP() >= 24 && mS().m_callBack1 <= THREE_CLUBS && major >= 6));
    return mGo(name, texas, &CRespNTComputeSituation::mBidTexasCall, &CRespNTComputeSituation::m1NTOvercall2Call,
               marks, recordPath, path);
}

int CRespNTComputeSituation::m1NTOvercall2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTOvercall2";
    return mGo(name, mCombinedHCP() >= 24, &CRespNTComputeSituation::m1NTOvercall4Call,
               &CRespNTComputeSituation::m1NTOvercall3ACall, marks, recordPath, path);
}

int CRespNTComputeSituation::m1NTOvercall3ACall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTOvercall3A";
    return mGo(name, m_partnerBalanced, &CRespNTComputeSituation::m1NTOvercall3BCall,
               &CRespNTComputeSituation::m1NTOvercall3Call, marks, recordPath, path);
}

// Looks for a suit that can be shown at the three level: six cards in a minor or five in a major,
// and a bid above the overcall. Five spades qualify over 3H, five hearts do not.
bool CRespNTComputeSituation::m1NTOvercall4Logic(CTestMarks&) const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mLength(suit) >= (suit <= DIAMONDS ? 6 : 5) && Bid(3, suit) > mS().m_callBack1) return true;
    return false;
}

int CRespNTComputeSituation::m1NTOvercall4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTOvercall4";
    return mGo(name, m1NTOvercall4Logic(marks), &CRespNTComputeSituation::m3LevelCall,
               &CRespNTComputeSituation::m1NTOvercall5Call, marks, recordPath, path);
}

// The limits on the overcall keep the notrump bid legal: 3NT needs an overcall of at most 3S, and
// 2NT at most 2S. A hand of 24 or 25 points therefore passes over 3C, since it is not strong
// enough for 3NT.
int CRespNTComputeSituation::m1NTOvercall5Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTOvercall5";
    const int h = mCombinedHCP(), rho = mS().m_callBack1;
    if (h <= 23) return mTerminal(name, PASS);
    if (h >= 26) return mTerminal(name, rho <= THREE_SPADES ? THREE_NOTRUMPS : PASS);
    return mTerminal(name, rho <= TWO_SPADES ? TWO_NOTRUMPS : PASS);
}

// Searches from spades down for a five-card suit that can still be bid at the given level.
int CRespNTComputeSituation::mFiveCardSuitDown(int level) const
{
    for (int suit = SPADES; suit >= CLUBS; --suit) {
        // Once one suit is too low, the suits below it are as well, so the search can stop. With
        // 2H as the lowest legal bid, 2S and 2H are tried and 2D ends it with INVALID_BID.
        if (Bid(level, suit) < mS().m_lowestBid) return INVALID_BID;
        if (mLength(suit) >= 5) return Bid(level, suit);
    }
    return INVALID_BID;
}

// Competes at the two level only. The longest suit comes first, but it may rank below the
// overcall. A hand with six diamonds and five spades over 2H cannot bid 2D, and the second search
// then finds 2S.
int CRespNTComputeSituation::m1NTOvercall3Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTOvercall3";
    const int lowest = mS().m_lowestBid;
    if (lowest > TWO_SPADES) return mTerminal(name, PASS);
    const int longest = Bid(2, mS().m_longestSuit);
    if (mS().m_longestLength >= 5 && longest >= lowest) return mTerminal(name, longest);
    const int bid = mFiveCardSuitDown(2);
    return mTerminal(name, bid == INVALID_BID ? PASS : bid);
}

// Opposite a balanced partner this node uses the hand's own HCP and TP, not the combined totals of
// the sibling node, so the numbers of the two cannot be compared.
int CRespNTComputeSituation::m1NTOvercall3BCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTOvercall3B";
    CBiddingSituation const& s = mS();
    const int lowest = s.m_lowestBid;
    if (s.m_HCP >= 10 && lowest <= TWO_NOTRUMPS) return mTerminal(name, TWO_NOTRUMPS);
    // With 2NT no longer available, or fewer than 10 HCP, acting takes a five-card suit and either
    // exactly 9 HCP or at least 12 TP. A 10 HCP hand with 11 TP over an overcall above 2NT
    // therefore passes.
    if (s.m_longestLength < 5 || (s.m_HCP != 9 && s.m_TP < 12)) return mTerminal(name, PASS);
    if (Bid(2, s.m_longestSuit) >= lowest) return mTerminal(name, Bid(2, s.m_longestSuit));
    const int two = mFiveCardSuitDown(2);
    if (two != INVALID_BID) return mTerminal(name, two);
    // A hand admitted on its 9 HCP alone may compete at the two level but no higher. The three
    // level needs 12 TP.
    if (s.m_TP < 12) return mTerminal(name, PASS);
    if (Bid(3, s.m_longestSuit) >= lowest) return mTerminal(name, Bid(3, s.m_longestSuit));
    const int three = mFiveCardSuitDown(3);
    return mTerminal(name, three == INVALID_BID ? PASS : three);
}

// ---- Strong hands, Texas and Jacoby over 1NT --------------------------------

int CRespNTComputeSituation::mThreeLevelConvention() const
{
    const int c = mLength(CLUBS), d = mLength(DIAMONDS), h = mLength(HEARTS), s = mLength(SPADES);
    const int tp = mCombinedTP();
    CBiddingConventionCard const& card = mOurCard();
    // Five-five in the minors bids 3D with 26 or more points and 3C below that. The weaker 3C is
    // given up when 3C already has another use, as Puppet Stayman or as the diamond call of the
    // transfers without superacceptance.
    if (card.mThreeLevelMinors() && c >= 5 && d >= 5 &&
        (tp >= 26 ||
         !(card.mPuppetStayman3C() || mCard(ONE_NT_MINOR_RESPONSES) == MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE)))
        return tp >= 26 ? THREE_DIAMONDS : THREE_CLUBS;
    const eBiddingConventionCardValue majors = mCard(THREE_LEVEL_MAJOR_BIDS);
    // Five-five in the majors is split by strength: 23 to 25 points bid 3H and 26 to 31 bid 3S.
    // Hands outside that range continue to the later nodes.
    if (majors == FIVE_FIVE_MAJOR_BIDS && h >= 5 && s >= 5 && tp >= 23 && tp <= 31)
        return tp >= 26 ? THREE_SPADES : THREE_HEARTS;
    // The bid names the short major, not a long suit: one heart and three spades give 3H. The
    // longest suit must have exactly five cards, which here is a minor.
    if (majors == MAJOR_SUIT_SPLINTER_BIDS && ((h == 1 && s == 3) || (s == 1 && h == 3)) &&
        mS().m_longestLength == 5 && tp >= 26)
        return h == 1 ? THREE_HEARTS : THREE_SPADES;
    return INVALID_BID;
}

bool CRespNTComputeSituation::m1NTCheckStrong3Logic(CTestMarks& marks) const
{
    mTestPoint(419, marks);
    return mThreeLevelConvention() != INVALID_BID;
}

int CRespNTComputeSituation::m1NTCheckStrong3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTCheckStrong3";
    return mGo(name, m1NTCheckStrong3Logic(marks), &CRespNTComputeSituation::mConventional3levelCall,
               &CRespNTComputeSituation::m1NTCheckStrong3bCall, marks, recordPath, path);
}

int CRespNTComputeSituation::mConventional3levelCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Conventional3level";
    const int call = mThreeLevelConvention();
    return mTerminal(name, call == INVALID_BID ? PASS : call);
}

bool CRespNTComputeSituation::m1NTCheckStrong3bLogic(CTestMarks& marks) const
{
    mTestPoint(419, marks);
    CBiddingConventionCard const& card = mOurCard();
    const eBiddingConventionCardValue majors = mCard(THREE_LEVEL_MAJOR_BIDS);
    // This natural use of the three level is possible only when none of the conventional meanings
    // for those bids is on the card. Adding a new three-level convention means excluding it here
    // as well.
    return !card.mPuppetStayman3C() && !card.mThreeLevelMinors() && majors != MAJOR_SUIT_SPLINTER_BIDS &&
           majors != FIVE_FIVE_MAJOR_BIDS && mSystem(LA_MAJEURE) && mCombinedTP() >= 32 &&
           mS().m_longestLength >= 6;
}

int CRespNTComputeSituation::m1NTCheckStrong3bCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTCheckStrong3b";
    return mGo(name, m1NTCheckStrong3bLogic(marks), &CRespNTComputeSituation::m1NTBidStrong3Call,
               &CRespNTComputeSituation::m1NTCheckTexasCall, marks, recordPath, path);
}

int CRespNTComputeSituation::m1NTBidStrong3Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTBidStrong3";
    // Majors are preferred to minors, and hearts to spades, when there are two six-card suits. The
    // test before this node guarantees a six-card suit, so the loop finds a bid.
    for (int suit : {HEARTS, SPADES, CLUBS, DIAMONDS})
        if (mLength(suit) >= 6) return mTerminal(name, Bid(3, suit));
    return mTerminal(name, SIX_NOTRUMPS);
}

// Decides between the four-level transfer and slower routes. The order matters: the seven-card
// test comes first, so that a weak hand is accepted before the point limits below can turn it
// away.
bool CRespNTComputeSituation::m1NTCheckTexasLogic(CTestMarks&) const
{
    if (!mCardOn(TEXAS_TRANSFERS) || !mSystemsOn()) return false;
    const int tp = mCombinedTP(), h = mLength(HEARTS), s = mLength(SPADES);
    if (mS().m_longerMajorLength >= 7 && tp < 30) return true;
    // With 30 or more points the hand is left to the two-level transfer, which keeps more room. If
    // that transfer is not played, the check is skipped and strong hands may still use this one.
    if (mCardOn(JACOBY_TRANSFERS) && tp >= 30) return false;
    if (tp <= 23) return false;
    // A second major of four or five cards rejects the hand, since a fit might be missed by fixing
    // one major at once. Six hearts with four spades and 26 points is refused, while the same hand
    // with three spades is accepted.
    if (h >= 6) return s >= 6 || s <= 3;
    if (s >= 6) return h <= 3;
    return false;
}

int CRespNTComputeSituation::m1NTCheckTexasCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTCheckTexas";
    return mGo(name, m1NTCheckTexasLogic(marks), &CRespNTComputeSituation::mBidTexasCall,
               &CRespNTComputeSituation::m1NTCheckJacobyCall, marks, recordPath, path);
}

// Revalues the HCP by the two minors for hands with both majors: short minors add, and honours in
// them subtract. With 6 HCP, a singleton small club and king-small in diamonds, the result is 6 +
// 2 - 1 = 7. A void adds 3.
int CRespNTComputeSituation::mAdjustedMinorCount() const
{
    int count = mS().m_HCP;
    for (int suit : {CLUBS, DIAMONDS}) {
        const int holding = mS().m_holding[suit];
        const int ace = 4096, king = 2048, queen = 1024, jack = 512;
        switch (mLength(suit)) {
        case 0:
            count += 3;
            break;
        case 1:
            // A singleton ace, king or queen loses a point, a singleton jack changes nothing, and
            // a smaller card gains two. The masks are tested against the holding bits defined just
            // above.
            if (holding & (ace | king | queen))
                count -= 1;
            else if (!(holding & jack))
                count += 2;
            break;
        case 2:
            for (int honour : {ace, king, queen, jack}) count -= (holding & honour) != 0;
            break;
        default:
            break;
        }
    }
    return count;
}

// Returns true as soon as a clean transfer shape is found. Five-four hands in the majors mostly
// fall to the final test, which lets them transfer only under Extended Stayman.
bool CRespNTComputeSituation::m1NTCheckJacobyLogic(CTestMarks&) const
{
    if (!mCardOn(JACOBY_TRANSFERS)) return false;
    const int h = mLength(HEARTS), s = mLength(SPADES);
    const int opening = mS().m_openingBid;
    if (mCardOn(SYSTEMS_AFTER_1NT_OVERCALL)) {
        // When the other side opened a major in which this hand is long, and the other major is
        // shorter than five cards, no transfer is made. After a 1H opening, five hearts and three
        // spades are refused.
        if (!mPartnerOpened() && opening > ONE_DIAMOND && StrainOf(opening) <= SPADES &&
            mLength(StrainOf(opening)) >= 5 && (StrainOf(opening) == HEARTS ? s : h) < 5)
            return false;
    } else if (!mPartnerOpened()) {
        return false;
    }
    if (h < 5 && s >= 5) {
        if (h <= 3) return true;
        // Four hearts beside five spades normally hold the transfer back, as a heart fit is
        // possible. If the opponents opened 1H those hearts lose that value, and the hand simply
        // transfers to spades.
        if (h == 4 && !mPartnerOpened() && opening == ONE_HEART) return true;
    } else if (h >= 5) {
        if (!mPartnerOpened() && (opening == ONE_SPADE || (opening == ONE_HEART && s >= 5))) return true;
        if (s >= 5) {
            CBiddingConventionCard const& card = mOurCard();
            // Both majors need 23 combined points, or an adjusted count that reaches 24 with the
            // low end of our 1NT range. With a 15 minimum, an adjusted count of 9 is enough. This
            // result is final, so a weaker hand does not reach the Extended Stayman test.
            return mCombinedHCP() >= 23 || mAdjustedMinorCount() + card.mLower1NTLimit() >= 24;
        }
        if (s <= 3) return true;
    }
    // Extended Stayman: the weak five-card major with a four-card other major.
    return mCard(RESPONSE_OF_2C_TO_1NT) == EXTENDED_STAYMAN && mS().m_longerMajorLength >= 5 &&
           !(mCombinedTP() >= 24 && mS().m_longerMajorLength >= 6) && mCombinedHCP() <= 23 &&
           (mCombinedHCP() <= 22 || !mUpgradeAt23());
}

int CRespNTComputeSituation::m1NTCheckJacobyCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTCheckJacoby";
    return mGo(name, m1NTCheckJacobyLogic(marks), &CRespNTComputeSituation::m1NTJacobyCall,
               &CRespNTComputeSituation::m1NTPass1Call, marks, recordPath, path);
}

int CRespNTComputeSituation::m1NTJacobyCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTJacoby";
    const int h = mLength(HEARTS), s = mLength(SPADES);
    if (mSystem(FORUM_D) && !mCardOn(TEXAS_TRANSFERS) && h >= 5 && s >= 5) return mTerminal(name, FOUR_DIAMONDS);
    // A hand with five hearts after a 1H opening passed the earlier test only because it also has
    // five spades. It therefore makes the spade call and skips their suit.
    if (mS().m_openingBid == ONE_HEART && h >= 5) return mTerminal(name, TWO_HEARTS);
    return mTerminal(name, h >= 5 ? TWO_DIAMONDS : TWO_HEARTS);
}

// ---- Game-going responses to 1NT -------------------------------------------

bool CRespNTComputeSituation::mUpgradeAt23() const
{
    // These masks follow the same holding layout as mAdjustedMinorCount, where 512 is the jack.
    // Callers need this answer at exactly 23 combined points, to decide whether the hand is worth
    // 24.
    const int jackOrTen = 512 | 256;
    for (int suit = CLUBS; suit <= HEARTS; ++suit)
        if (mLength(suit) == 5 || (mLength(suit) >= 3 && (mS().m_holding[suit] & jackOrTen))) return true;
    return false;
}

int CRespNTComputeSituation::m1NTPass1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTPass1";
    const int tp = mCombinedTP(), major = mS().m_longerMajorLength;
    // Three ways to be worth game: 25 HCP on strength alone, 24 total points with a six-card
    // major, or 26 with a four-card major. Long majors thus lower the requirement, and the rest go
    // to the invitational test.
    const bool game = (tp >= 24 && major >= 6) || mCombinedHCP() >= 25 || (tp >= 26 && major >= 4);
    return mGo(name, game, &CRespNTComputeSituation::m1NTGame1Call, &CRespNTComputeSituation::m1NTPass2Call, marks,
               recordPath, path);
}

bool CRespNTComputeSituation::m1NTGame1Logic(CTestMarks&) const
{
    return mLength(HEARTS) >= 5 && mLength(SPADES) >= 5;
}

// Invitational hands with a long major or 5-5 join here as well, so the nodes below cannot assume
// that game values have been proved.
int CRespNTComputeSituation::m1NTGame1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTGame1";
    return mGo(name, m1NTGame1Logic(marks), &CRespNTComputeSituation::m3SCall,
               &CRespNTComputeSituation::m1NTGame1bCall, marks, recordPath, path);
}

bool CRespNTComputeSituation::m1NTGame1bLogic(CTestMarks& marks) const
{
    mTestPoint(419, marks);
    CBiddingConventionCard const& card = mOurCard();
    const int hcp = mCombinedHCP();
    if (!card.mPuppetStayman3C() || hcp > 31) return false;
    CBiddingSituation const& s = mS();
    // Puppet Stayman suits three shapes. With shortest suit three and a four-card major, the hand
    // is 4-3-3-3 and needs 27 points. Three cards in the longer major with a five-card minor
    // qualify without that minimum.
    if (s.m_shortestLength == 3 && s.m_longerMajorLength == 4 && hcp >= 27) return true;
    if (s.m_longerMajorLength == 3 && s.m_longestLength == 5) return true;
    if (s.m_longerMajorLength == 4 && s.m_shortestLength == 2 && s.m_longestLength == 4 && hcp >= 27) {
        const int doubleton = s.m_shortestSuit;
        const int kingOrQueen = 2048 | 1024;
        // A 4-4-3-2 hand needs real values in its doubleton. King-small has 3 points and passes,
        // queen-small has 2 and fails, and ace-small has 4 but fails because it holds neither king
        // nor queen.
        return s.m_suitHCP[doubleton] >= 3 && (s.m_holding[doubleton] & kingOrQueen);
    }
    return false;
}

int CRespNTComputeSituation::m1NTGame1bCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTGame1b";
    return mGo(name, m1NTGame1bLogic(marks), &CRespNTComputeSituation::m3CCall,
               &CRespNTComputeSituation::m1NTGame2Call, marks, recordPath, path);
}

// Under Puppet Stayman three cards in a major the opponents have not bid are enough to ask;
// otherwise exactly four are needed. Longer majors are meant for the nodes that follow.
bool CRespNTComputeSituation::m1NTGame2Logic(CTestMarks& marks) const
{
    if (!mStaymanPlayed()) return false;
    CBiddingSituation const& s = mS();
    const bool puppet = mCard(RESPONSE_OF_2C_TO_1NT) == PUPPET_STAYMAN_OVER_1NT;
    if (puppet && s.m_shortestLength == 3 && s.m_longestSuit <= DIAMONDS) return false;
    mTestPoint(420, marks);
    if (puppet) {
        // Long-suit hands without a four-card major are turned away first, or the three-card rule
        // on the next line would accept them.
        if (s.m_longestLength >= 6 && s.m_longerMajorLength <= 3) return false;
        if ((mLength(HEARTS) >= 3 && s.m_unbid[HEARTS]) || (mLength(SPADES) >= 3 && s.m_unbid[SPADES])) return true;
    }
    if (mSystem(LA_MAJEURE) && s.m_shortestLength == 3) return false;
    return (mLength(HEARTS) == 4 && s.m_unbid[HEARTS]) || (mLength(SPADES) == 4 && s.m_unbid[SPADES]);
}

int CRespNTComputeSituation::m1NTGame2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTGame2";
    return mGo(name, m1NTGame2Logic(marks), &CRespNTComputeSituation::mBidStaymanCall,
               &CRespNTComputeSituation::m1NTGame3Call, marks, recordPath, path);
}

bool CRespNTComputeSituation::m1NTGame3Logic(CTestMarks& marks) const
{
    mTestPoint(420, marks);
    // From 30 points the jump to four of the major is refused, except in FORUM_D, because it would
    // end the search for slam. The hand then normally shows its suit at the three level in the
    // next node.
    if (mCombinedTP() >= 30 && !mSystem(FORUM_D)) return false;
    return mS().m_longerMajorLength >= 6;
}

int CRespNTComputeSituation::m1NTGame3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTGame3";
    return mGo(name, m1NTGame3Logic(marks), &CRespNTComputeSituation::m1NT4MajorCall,
               &CRespNTComputeSituation::m1NTGame4Call, marks, recordPath, path);
}

int CRespNTComputeSituation::m1NT4MajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NT4Major";
    return mTerminal(name, mLength(SPADES) >= 6 ? FOUR_SPADES : FOUR_HEARTS);
}

bool CRespNTComputeSituation::m1NTGame4Logic(CTestMarks& marks) const
{
    mTestPoint(420, marks);
    const eBiddingConventionCardValue majors = mCard(THREE_LEVEL_MAJOR_BIDS);
    // Both conventions give 3H and 3S artificial meanings, as in mThreeLevelConvention, so the
    // natural bid must not be used with them.
    if (majors == FIVE_FIVE_MAJOR_BIDS || majors == MAJOR_SUIT_SPLINTER_BIDS) return false;
    return mS().m_longerMajorLength >= 5;
}

int CRespNTComputeSituation::m1NTGame4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTGame4";
    return mGo(name, m1NTGame4Logic(marks), &CRespNTComputeSituation::m1NT3MajorCall,
               &CRespNTComputeSituation::m1NTGameCheckMinorSuitStaymanCall, marks, recordPath, path);
}

int CRespNTComputeSituation::m1NT3MajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NT3Major";
    return mTerminal(name, mLength(SPADES) >= 5 ? THREE_SPADES : THREE_HEARTS);
}

// Four-four in the minors needs 31 points, while nine cards in the two suits need 24. A singleton
// or void is required in both cases. The game, invitational and weak branches all use this test,
// so a change here moves all three.
bool CRespNTComputeSituation::mMinorSuitStayman() const
{
    const int c = mLength(CLUBS), d = mLength(DIAMONDS), tp = mCombinedTP();
    return mCard(ONE_NT_MINOR_RESPONSES) == MINOR_SUIT_STAYMAN_CONVENTION && mCardOn(JACOBY_TRANSFERS) &&
           mSystemsOn() && tp >= 24 && c >= 4 && d >= 4 && (c + d >= 9 || tp >= 31) && mS().m_shortestLength <= 1;
}

bool CRespNTComputeSituation::m1NTGameCheckMinorSuitStaymanLogic(CTestMarks&) const { return mMinorSuitStayman(); }

int CRespNTComputeSituation::m1NTGameCheckMinorSuitStaymanCall(CTestMarks& marks, bool const& recordPath,
                                                               std::string& path) const
{
    static const std::string name = "1NTGameCheckMinorSuitStayman";
    return mGo(name, m1NTGameCheckMinorSuitStaymanLogic(marks), &CRespNTComputeSituation::m2SCall,
               &CRespNTComputeSituation::mKestor1NTGame5Call, marks, recordPath, path);
}

bool CRespNTComputeSituation::mMinorTransfersPlayed() const
{
    const eBiddingConventionCardValue way = mCard(ONE_NT_MINOR_RESPONSES);
    return mCardOn(JACOBY_TRANSFERS) && mSystemsOn() &&
           (way == MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE || way == MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE);
}

// Requires extra reason to show the minor: 30 combined HCP or a singleton or void. A balanced hand
// with less goes on toward notrump.
bool CRespNTComputeSituation::mKestor1NTGame5Logic(CTestMarks&) const
{
    return mMinorTransfersPlayed() && (mLength(CLUBS) >= 6 || mLength(DIAMONDS) >= 6) &&
           (mCombinedHCP() >= 30 || mS().m_shortestLength <= 1);
}

int CRespNTComputeSituation::mKestor1NTGame5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Kestor1NTGame5";
    return mGo(name, mKestor1NTGame5Logic(marks), &CRespNTComputeSituation::mKestor1NTFourSuitCall,
               &CRespNTComputeSituation::mKestor1NTGame5AgainCall, marks, recordPath, path);
}

// A second chance to show shape: the hand starts with Stayman even without a four-card major. The
// limit of 10 is this hand's own HCP, not the combined count.
bool CRespNTComputeSituation::mKestor1NTGame5AgainLogic(CTestMarks&) const
{
    return mStaymanPlayed() && (mLength(CLUBS) >= 6 || mLength(DIAMONDS) >= 6) && mS().m_shortestLength <= 1 &&
           mS().m_HCP >= 10;
}

int CRespNTComputeSituation::mKestor1NTGame5AgainCall(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    static const std::string name = "Kestor1NTGame5Again";
    return mGo(name, mKestor1NTGame5AgainLogic(marks), &CRespNTComputeSituation::mBidStaymanCall,
               &CRespNTComputeSituation::m1NTGame5Call, marks, recordPath, path);
}

// Up to 25 total points the hand invites, and the next node bids 3NT up to 30. Stronger hands
// reach the slam tries with a natural minor or a notrump raise.
int CRespNTComputeSituation::m1NTGame5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTGame5";
    return mGo(name, mCombinedTP() <= 25, &CRespNTComputeSituation::mKestor1NT2NTCheckCall,
               &CRespNTComputeSituation::m1NTGame6Call, marks, recordPath, path);
}

int CRespNTComputeSituation::m1NTGame6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTGame6";
    return mGo(name, mCombinedTP() <= 30, &CRespNTComputeSituation::m3NTCall, &CRespNTComputeSituation::m1NTGame7Call,
               marks, recordPath, path);
}

// A natural three-level minor needs its bid to be free. Three-level minor conventions block both
// suits, and Puppet Stayman at 3C blocks hands with six clubs, which then fall to the notrump
// raise.
bool CRespNTComputeSituation::m1NTGame7Logic(CTestMarks&) const
{
    CBiddingConventionCard const& card = mOurCard();
    if (card.mThreeLevelMinors()) return false;
    if (card.mPuppetStayman3C() && mLength(CLUBS) >= 6) return false;
    return mLength(CLUBS) >= 6 || mLength(DIAMONDS) >= 6;
}

int CRespNTComputeSituation::m1NTGame7Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTGame7";
    return mGo(name, m1NTGame7Logic(marks), &CRespNTComputeSituation::m1NT3MinorCall,
               &CRespNTComputeSituation::mNTRaiseCall, marks, recordPath, path);
}

int CRespNTComputeSituation::m1NT3MinorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NT3Minor";
    return mTerminal(name, mLength(DIAMONDS) >= 6 ? THREE_DIAMONDS : THREE_CLUBS);
}

// With superacceptance transfers 2NT shows diamonds, as in mKestor1NTFourSuitCall, so it cannot
// also be the natural invitation. The hand asks with Stayman instead.
bool CRespNTComputeSituation::mKestor1NT2NTCheckLogic(CTestMarks&) const
{
    return mStaymanPlayed() && mSystemsOn() &&
           mCard(ONE_NT_MINOR_RESPONSES) == MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE && mCardOn(JACOBY_TRANSFERS);
}

int CRespNTComputeSituation::mKestor1NT2NTCheckCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Kestor1NT2NTCheck";
    return mGo(name, mKestor1NT2NTCheckLogic(marks), &CRespNTComputeSituation::mBidStaymanCall,
               &CRespNTComputeSituation::m2NTCall, marks, recordPath, path);
}

// ---- Invitational and weak responses to 1NT --------------------------------

bool CRespNTComputeSituation::m1NTPass2Logic(CTestMarks&) const
{
    const int hcp = mCombinedHCP();
    if (hcp >= 24) return true;
    if (hcp <= 22) return false;
    // Just 23 HCP reaches this line. It is promoted by the texture test, or by 24 total points
    // with a five-card suit or both four-card majors.
    return mUpgradeAt23() || (mCombinedTP() >= 24 && (mS().m_longestLength >= 5 ||
                                                       (mLength(HEARTS) >= 4 && mLength(SPADES) >= 4)));
}

int CRespNTComputeSituation::m1NTPass2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTPass2";
    return mGo(name, m1NTPass2Logic(marks), &CRespNTComputeSituation::m1NTInvite1Call,
               &CRespNTComputeSituation::m1NTPass3Call, marks, recordPath, path);
}

bool CRespNTComputeSituation::m1NTInvite1Logic(CTestMarks&) const
{
    return mS().m_longerMajorLength >= 6 || (mLength(HEARTS) == 5 && mLength(SPADES) == 5);
}

// Long-major and 5-5 hands borrow the game branch instead of having their own invitational bids. A
// 5-5 hand that arrives there ends in 3S.
int CRespNTComputeSituation::m1NTInvite1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTInvite1";
    return mGo(name, m1NTInvite1Logic(marks), &CRespNTComputeSituation::m1NTGame1Call,
               &CRespNTComputeSituation::m1NTInvite2Call, marks, recordPath, path);
}

bool CRespNTComputeSituation::m1NTInvite2Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    return mStaymanPlayed() && !(mSystem(LA_MAJEURE) && s.m_shortestLength == 3) &&
           ((mLength(HEARTS) >= 4 && s.m_unbid[HEARTS]) || (mLength(SPADES) >= 4 && s.m_unbid[SPADES]));
}

int CRespNTComputeSituation::m1NTInvite2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTInvite2";
    return mGo(name, m1NTInvite2Logic(marks), &CRespNTComputeSituation::mBidStaymanCall,
               &CRespNTComputeSituation::m1NTInviteCheckMinorSuitStaymanCall, marks, recordPath, path);
}

bool CRespNTComputeSituation::m1NTInviteCheckMinorSuitStaymanLogic(CTestMarks&) const { return mMinorSuitStayman(); }

int CRespNTComputeSituation::m1NTInviteCheckMinorSuitStaymanCall(CTestMarks& marks, bool const& recordPath,
                                                                 std::string& path) const
{
    static const std::string name = "1NTInviteCheckMinorSuitStayman";
    return mGo(name, m1NTInviteCheckMinorSuitStaymanLogic(marks), &CRespNTComputeSituation::m2SCall,
               &CRespNTComputeSituation::mKestor1NTInviteCheckFourSuitCall, marks, recordPath, path);
}

// A balanced six-card minor is shown here only when partner can superaccept, since the answer then
// tells whether partner likes the suit. Otherwise a singleton or void is needed.
bool CRespNTComputeSituation::mKestor1NTInviteCheckFourSuitLogic(CTestMarks&) const
{
    return mMinorTransfersPlayed() && (mLength(CLUBS) >= 6 || mLength(DIAMONDS) >= 6) &&
           (mS().m_shortestLength <= 1 || mCard(ONE_NT_MINOR_RESPONSES) == MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE);
}

int CRespNTComputeSituation::mKestor1NTInviteCheckFourSuitCall(CTestMarks& marks, bool const& recordPath,
                                                               std::string& path) const
{
    static const std::string name = "Kestor1NTInviteCheckFourSuit";
    return mGo(name, mKestor1NTInviteCheckFourSuitLogic(marks), &CRespNTComputeSituation::mKestor1NTFourSuitCall,
               &CRespNTComputeSituation::mKestor1NT2NTCheckCall, marks, recordPath, path);
}

bool CRespNTComputeSituation::m1NTPass3Logic(CTestMarks& marks) const
{
    mTestPoint(523, marks);
    if (mCard(RESPONSE_OF_2C_TO_1NT) != STAYMAN_CONVENTION || mSystem(FORUM_D) || !mCardOn(GARBAGE_STAYMAN))
        return false;
    // When partner did not open, the call three places back must be no higher than 1D, so that
    // neither major has been bid by the opponents.
    if (!mPartnerOpened() && mS().m_callBack3 > ONE_DIAMOND) return false;
    const int d = mLength(DIAMONDS), h = mLength(HEARTS), s = mLength(SPADES);
    // The weak hand must be able to pass partner's reply or correct it cheaply. Accepted shapes
    // are 5-4 or better in the majors, five diamonds with at least 4-3 in the majors, and 4-4-4-1
    // with short clubs. The last one is limited to hands where partner opened.
    return (h >= 4 && s >= 4 && h + s >= 9) || (d >= 5 && h >= 3 && s >= 3 && h + s >= 7) ||
           (mPartnerOpened() && d == 4 && h == 4 && s == 4);
}

int CRespNTComputeSituation::m1NTPass3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTPass3";
    return mGo(name, m1NTPass3Logic(marks), &CRespNTComputeSituation::mBidStaymanCall,
               &CRespNTComputeSituation::m1NTPassCheckMinorSuitStaymanCall, marks, recordPath, path);
}

// The minor-suit ask alone is not enough in the weak branch. Either the top of the combined range
// exceeds 24 or both minors have five cards, so that a three-level part-score is playable.
bool CRespNTComputeSituation::m1NTPassCheckMinorSuitStaymanLogic(CTestMarks&) const
{
    return mMinorSuitStayman() &&
           (mS().m_combinedHCP.m_max > 24 || (mLength(CLUBS) >= 5 && mLength(DIAMONDS) >= 5));
}

int CRespNTComputeSituation::m1NTPassCheckMinorSuitStaymanCall(CTestMarks& marks, bool const& recordPath,
                                                               std::string& path) const
{
    static const std::string name = "1NTPassCheckMinorSuitStayman";
    return mGo(name, m1NTPassCheckMinorSuitStaymanLogic(marks), &CRespNTComputeSituation::m2SCall,
               &CRespNTComputeSituation::mKestor1NTPass4Call, marks, recordPath, path);
}

// A seven-card minor is enough by itself, while a six-card one also needs a singleton or void.
bool CRespNTComputeSituation::mLongWeakMinor() const
{
    const int c = mLength(CLUBS), d = mLength(DIAMONDS);
    return c >= 7 || d >= 7 || ((c == 6 || d == 6) && mS().m_shortestLength <= 1);
}

bool CRespNTComputeSituation::mKestor1NTPass4Logic(CTestMarks&) const
{
    CBiddingConventionCard const& card = mOurCard();
    // The relay is for hands that cannot make game even opposite a maximum. With a 15 to 17
    // notrump this means under 23 - 17 = 6 HCP and under 26 - 15 = 11 TP, both counted in this
    // hand alone.
    return mSystemsOn() && mCard(ONE_NT_MINOR_RESPONSES) == TWO_SPADES_RELAY_TO_3C && mLongWeakMinor() &&
           mS().m_HCP < 23 - card.mUpper1NTLimit() && mS().m_TP < 26 - card.mLower1NTLimit() &&
           mCardOn(JACOBY_TRANSFERS);
}

int CRespNTComputeSituation::mKestor1NTPass4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Kestor1NTPass4";
    return mGo(name, mKestor1NTPass4Logic(marks), &CRespNTComputeSituation::m2SCall,
               &CRespNTComputeSituation::mKestor1NTPass4BCall, marks, recordPath, path);
}

bool CRespNTComputeSituation::mKestor1NTPass4BLogic(CTestMarks&) const
{
    return mMinorTransfersPlayed() && mLongWeakMinor();
}

int CRespNTComputeSituation::mKestor1NTPass4BCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Kestor1NTPass4B";
    return mGo(name, mKestor1NTPass4BLogic(marks), &CRespNTComputeSituation::mKestor1NTFourSuitCall,
               &CRespNTComputeSituation::m1NTPass4Call, marks, recordPath, path);
}

int CRespNTComputeSituation::m1NTPass4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTPass4";
    return mGo(name, mS().m_longestLength >= 5, &CRespNTComputeSituation::m1NTPass5Call,
               &CRespNTComputeSituation::mPassCall, marks, recordPath, path);
}

// Weak hands take out to a natural two-level suit when that bid is not reserved by a convention.
// The convention checks must come first, because the bids below would otherwise be read as
// transfers or Stayman.
int CRespNTComputeSituation::m1NTPass5Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTPass5";
    CBiddingSituation const& s = mS();
    const bool forumOvercall = mSystem(FORUM_D) && !mPartnerOpened();
    const bool systemsAfter = mCardOn(SYSTEMS_AFTER_1NT_OVERCALL);
    if (mSystemsOn()) {
        if (forumOvercall && systemsAfter && mLength(DIAMONDS) >= 6 && s.m_openingBid > ONE_DIAMOND)
            return mTerminal(name, TWO_CLUBS);
        const eBiddingConventionCardValue minors = mCard(ONE_NT_MINOR_RESPONSES);
        // Once transfers are on, two-level bids are no longer natural, and hands worth a transfer
        // have already left the chain. What remains has nothing better than PASS.
        if (mCardOn(JACOBY_TRANSFERS) || minors == MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE ||
            minors == MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE)
            return mTerminal(name, PASS);
    }
    // Natural 2C needs Stayman to be elsewhere. That holds when it is not played, or in FORUM_D
    // with systems off, where mBidStaymanCall bids two of their suit. A 1C opening is excluded, as
    // two of their suit is then 2C itself.
    if (mLength(CLUBS) >= 6 &&
        (!mStaymanPlayed() || (forumOvercall && !systemsAfter && s.m_openingBid != ONE_CLUB)))
        return mTerminal(name, TWO_CLUBS);
    // Two of the opened suit is the Stayman call in this setting, so a hand whose longest suit is
    // theirs cannot bid it naturally and passes.
    if (forumOvercall && !systemsAfter && s.m_longestSuit == StrainOf(s.m_openingBid)) return mTerminal(name, PASS);
    if (mLength(DIAMONDS) >= 6) return mTerminal(name, TWO_DIAMONDS);
    if (mLength(HEARTS) >= 5) return mTerminal(name, TWO_HEARTS);
    if (mLength(SPADES) >= 5) return mTerminal(name, TWO_SPADES);
    return mTerminal(name, PASS);
}
