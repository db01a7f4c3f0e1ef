// The PRes1C1D charts, the suitability test, the intro and the decision nodes.
#include "engine/bidding/precision/p_res1c1d.h"

#include "engine/bidding/precision/precision_common.h"
#include "engine/bidding/rebids/open_rbd_nodes.h"

using namespace precision;
using open_rbd::Bid;
using open_rbd::Has;

// Chooses the second call of a hand that answered 1C with 1D. The two chart classes hold no state
// of a deal: each request builds a short-lived view or walk object around the situation and
// forwards to it. The intro has to run first, because it stores the strain and level of partner's
// rebid, which the nodes read. From the root node the walk then goes on, each node either picking
// one of two successors through mGo or ending in mTerminal with a call.
CPRes1C1DComputeChart::CPRes1C1DComputeChart()
    : CComputeChart(7000, 38000, CPRes1C1DInterpChart::m_name, "Responder's Rebid after a 1C-1D Precision Auction")
{
}

bool CPRes1C1DComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    // Both charts ask the same view, so the chart that bids and the one that explains accept the
    // same auctions.
    return CPRes1C1DInterpSituation(situation).mSuitable(marks);
}

int CPRes1C1DComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                    std::string& path) const
{
    mTraceFlowchart(situation);
    return CPRes1C1DComputeSituation(situation).mCompute(marks, recordPath, path);
}

CPRes1C1DInterpChart::CPRes1C1DInterpChart() : CInterpChart(7000) {}

bool CPRes1C1DInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CPRes1C1DInterpSituation(situation).mSuitable(marks);
}

CCallInfo CPRes1C1DInterpChart::mInterpret(CInterpSituation const& situation, int const& call,
                                           CTestMarks& marks) const
{
    // The view is built anew for each call, as mInterpret writes the rebid into its fields.
    return CPRes1C1DInterpSituation(situation).mInterpret(call, marks);
}

// ---- The view ------------------------------------------------------------------------------

bool CPRes1C1DInterpSituation::mSuitable(CTestMarks&) const
{
    CInterpSituation const& s = m_situation;
    // Calls are counted backwards: 2 is partner's rebid, 4 our own 1D and 6 partner's 1C, which is
    // why at least six calls are needed. The ceiling of 3S keeps the rebid at levels one to three,
    // the only ones the nodes handle.
    const int rebid = s.m_callBack2;
    // Partner's rebid is a suit bid: every node reads its strain.
    return s.m_numCalls > 5 && PlaysPrecision(s) && s.m_typeBack6 == TYPE_OPENING_BID && s.m_callBack6 == ONE_CLUB &&
           s.m_callBack4 == ONE_DIAMOND && SuitOf(rebid) != NO_SUIT && rebid <= THREE_SPADES &&
           s.m_callBack1 == PASS && s.m_callBack3 == PASS;
}

void CPRes1C1DInterpSituation::mInterpIntro(CTestMarks&)
{
    const int rebid = m_situation.m_callBack2;
    m_rebidStrain = StrainOf(rebid);
    // A bid holds its level in the multiples of 16, so 2H gives 2. Other calls have no level and
    // get 0.
    m_rebidLevel = mIsBid(rebid) ? rebid / 16 : 0;
}

CCallInfo CPRes1C1DInterpSituation::mInterpret(int const& call, CTestMarks& marks)
{
    // Must come before mDoInterp, which is const and can only read the two fields set here.
    mInterpIntro(marks);
    return mDoInterp(call, marks);
}

// ---- The compute situation -----------------------------------------------------------------

int CPRes1C1DComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    mInterpIntro(marks);
    return mRootNodeCall(marks, recordPath, path);
}

template <class TTest>
int CPRes1C1DComputeSituation::mFirstSuit(int from, int to, TTest test) const
{
    // Scans upwards, so the lowest matching suit wins. An empty range, such as the suits above
    // spades, skips the loop and yields NO_SUIT.
    for (int suit = from; suit <= to; ++suit)
        if (test(suit)) return suit;
    return NO_SUIT;
}

int CPRes1C1DComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    // A shortest suit of one and a longest of four leave only 4-4-4-1, since 1 + 4 + 4 + 4 = 13. A
    // 5-4-3-1 hand fails on its longest suit, and a 4-4-4-1 with 7 points takes the normal route.
    const bool fourFourFourOne = mS().m_HCP >= 8 && mS().m_shortestLength == 1 && mS().m_longestLength == 4;
    return mGo(name, fourFourFourOne, &CPRes1C1DComputeSituation::mimpossibleNegativeCall,
               &CPRes1C1DComputeSituation::mnormalResponseCall, marks, recordPath, path);
}

int CPRes1C1DComputeSituation::mimpossibleNegativeCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "impossibleNegative";
    // The reply is one level above the cheapest bid in the singleton. Over 1H, a singleton spade
    // gives 2S and a singleton club 3C; a singleton heart, partner's own suit, gives 2NT.
    const int singleton = mS().m_shortestSuit, level = m_rebidLevel;
    if (singleton == m_rebidStrain) return mTerminal(name, Bid(level + 1, NOTRUMP));
    return mTerminal(name, singleton < m_rebidStrain ? Bid(level + 2, singleton) : Bid(level + 1, singleton));
}

int CPRes1C1DComputeSituation::mnormalResponseCall(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "normalResponse";
    // The array counts from zero, so index 1 is partner's rebid, the call mSuitable reads as
    // m_callBack2. Over our 1D, 2H is the lowest jump; 1H, 1S, 2C and 2D go to the other branch.
    return mGo(name, m_callBack[1] >= TWO_HEARTS, &CPRes1C1DComputeSituation::mpartnerJumpedCall,
               &CPRes1C1DComputeSituation::mnormalResponse2Call, marks, recordPath, path);
}

int CPRes1C1DComputeSituation::mnormalResponse2Call(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const
{
    static const std::string name = "normalResponse2";
    // Only majors are raised here. Support for a minor is left to mnoSupportOverTwoMinorCall,
    // after longer suits have been tried.
    return mGo(name, IsMajor(m_rebidStrain) && mLength(m_rebidStrain) >= 3, &CPRes1C1DComputeSituation::msupportCall,
               &CPRes1C1DComputeSituation::mnoSupportCall, marks, recordPath, path);
}

int CPRes1C1DComputeSituation::msupportCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "support";
    const int hcp = mS().m_HCP;
    // The suit is a major bid at the one level, as 2H and higher have branched off. So 0 or 1
    // point passes, 2 to 4 raise to two, and 5 or more to three.
    return mTerminal(name, hcp >= 5 ? Bid(3, m_rebidStrain) : hcp >= 2 ? Bid(2, m_rebidStrain) : PASS);
}

int CPRes1C1DComputeSituation::mnoSupportCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "noSupport";
    // Reached with a minor rebid or fewer than three cards in the major. Hands up to 3 points stop
    // here, so the later nodes start at 4.
    return mGo(name, mS().m_HCP <= 3, &CPRes1C1DComputeSituation::mPassCall,
               &CPRes1C1DComputeSituation::mnoSupport2Call, marks, recordPath, path);
}

int CPRes1C1DComputeSituation::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Pass";
    return mTerminal(name, PASS);
}

int CPRes1C1DComputeSituation::mnoSupport2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "noSupport2";
    // Level one can only be 1H or 1S, and level two only 2C or 2D, because the jumps were split
    // off earlier.
    return mGo(name, m_rebidLevel == 1, &CPRes1C1DComputeSituation::mnoSupportOverOneMajorCall,
               &CPRes1C1DComputeSituation::mnoSupportOverTwoMinorCall, marks, recordPath, path);
}

int CPRes1C1DComputeSituation::mnoSupportOverOneMajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "noSupportOverOneMajor";
    CBiddingSituation const& s = mS();
    // The longest suit cannot be partner's, in which we hold at most two cards. A zero in
    // m_cheapestBid sends the hand on to the tests below.
    if (s.m_HCP >= 5 && s.m_longestLength >= 5 && s.m_cheapestBid[s.m_longestSuit] != 0)
        return mTerminal(name, s.m_cheapestBid[s.m_longestSuit]);
    // Needs no fifth card and no fifth point: over 1H, a 4-point hand with four spades bids 1S,
    // while one with five clubs and fewer spades ends in 1NT.
    if (m_rebidStrain == HEARTS && mLength(SPADES) >= 4) return mTerminal(name, ONE_SPADE);
    return mTerminal(name, ONE_NOTRUMP);
}

int CPRes1C1DComputeSituation::mnoSupportOverTwoMinorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "noSupportOverTwoMinor";
    CBiddingSituation const& s = mS();
    // A five-card major goes before everything else, then the other minor, then the choice between
    // 2NT and a raise. So over 2C a hand with five diamonds and four clubs bids 2D and does not
    // raise.
    if (s.m_longerMajorLength >= 5) return mTerminal(name, Bid(2, s.m_longerMajor));
    if (m_rebidStrain == CLUBS && mLength(DIAMONDS) >= 5) return mTerminal(name, TWO_DIAMONDS);
    if (m_rebidStrain == DIAMONDS && mLength(CLUBS) >= 5) return mTerminal(name, THREE_CLUBS);
    if (mLength(m_rebidStrain) < 4) return mTerminal(name, TWO_NOTRUMPS);
    return mTerminal(name, Bid(3, m_rebidStrain));
}

// ---- Partner jumped ------------------------------------------------------------------------

int CPRes1C1DComputeSituation::mpartnerJumpedCall(CTestMarks& marks, bool const& recordPath,
                                                  std::string& path) const
{
    static const std::string name = "partnerJumped";
    // A level of two means 2H or 2S here; any suit is possible at level three.
    return mGo(name, m_rebidLevel == 2, &CPRes1C1DComputeSituation::mtwoLevelJumpCall,
               &CPRes1C1DComputeSituation::mthreeLevelJumpCall, marks, recordPath, path);
}

int CPRes1C1DComputeSituation::mtwoLevelJumpCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "twoLevelJump";
    return mGo(name, mLength(m_rebidStrain) >= 3, &CPRes1C1DComputeSituation::msupportingForPartnersJumpCall,
               &CPRes1C1DComputeSituation::mnoSupportForPartnersJumpCall, marks, recordPath, path);
}

int CPRes1C1DComputeSituation::msupportingForPartnersJumpCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "supportingForPartnersJump";
    // The weaker hand goes straight to game, and the stronger one stays at three to leave room for
    // more bidding: over 2S, 3 total points give 4S and 6 give 3S.
    return mTerminal(name, mS().m_TP >= 5 ? Bid(3, m_rebidStrain) : Bid(4, m_rebidStrain));
}

int CPRes1C1DComputeSituation::mnoSupportForPartnersJumpCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "noSupportForPartnersJump";
    auto call = [&]() -> int {
        // The weak reply is the cheapest suit bid, whatever the hand's own suits: 2S over 2H and
        // 3C over 2S.
        if (mS().m_HCP <= 3) return m_rebidStrain == HEARTS ? TWO_SPADES : THREE_CLUBS;
        // Can only happen over 2S, since over 2H this node is reached with at most two hearts.
        if (mLength(HEARTS) >= 5) return THREE_HEARTS;
        if (mLength(DIAMONDS) >= 5) return THREE_DIAMONDS;
        // Over 2S the 3C bid is already the weak reply, so a hand with five clubs and 4 or more
        // points falls through to 2NT there.
        if (mLength(CLUBS) >= 5 && m_rebidStrain == HEARTS) return THREE_CLUBS;
        return TWO_NOTRUMPS;
    };
    return mTerminal(name, call());
}

int CPRes1C1DComputeSituation::mthreeLevelJumpCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "threeLevelJump";
    const int trump = m_rebidStrain;
    // An ace or a void stops the first round of a suit; a king or a singleton, tested next, the
    // second.
    auto ace = [&](int suit) { return Has(mS().m_holding[suit], kAce) || mLength(suit) == 0; };
    auto second = [&](int suit) { return Has(mS().m_holding[suit], kKing) || mLength(suit) == 1; };
    auto call = [&]() -> int {
        // First-round controls come before second-round ones, and within each group the suits
        // above trumps come first because they fit at the three level. Over 3H, the king of spades
        // with the ace of diamonds bids 4D, since the ace is found before kings are tried. Trumps
        // lie outside both ranges, so a control there is not shown.
        int suit = mFirstSuit(trump + 1, SPADES, ace);
        if (suit != NO_SUIT) return Bid(3, suit);
        suit = mFirstSuit(CLUBS, trump - 1, ace);
        if (suit != NO_SUIT) return Bid(4, suit);
        suit = mFirstSuit(trump + 1, SPADES, second);
        if (suit != NO_SUIT) return Bid(3, suit);
        suit = mFirstSuit(CLUBS, trump - 1, second);
        if (suit != NO_SUIT) return Bid(4, suit);
        // Without any side control the hand signs off in game: 4H over 3H, but 5C over 3C.
        return IsMajor(static_cast<eSuit>(trump)) ? Bid(4, trump) : Bid(5, trump);
    };
    return mTerminal(name, call());
}
