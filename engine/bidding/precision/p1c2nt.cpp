// The P1C2NT charts, the suitability test and the decision nodes.
#include "engine/bidding/precision/p1c2nt.h"

#include "engine/bidding/precision/precision_common.h"
#include "engine/bidding/rebids/open_rbd_nodes.h"

using namespace precision;

// Picks the call for opener after a 2NT or 3NT positive, and for responder after the 3C relay, by
// walking a tree of yes/no nodes. Each inner node hands mGo a condition and two successors, yes
// first, and a leaf ends the walk through mTerminal with its call. The seat is read from partner's
// last call and the scheme from the partnership's card. The nodes do not recheck the auction, so
// mSuitable must have accepted it first; the explaining chart uses that same test, which keeps
// both charts on the same auctions.
CP1C2NTComputeChart::CP1C2NTComputeChart()
    : CComputeChart(9000, 35000, CP1C2NTInterpChart::m_name, "Precision 1C-2NT and 1C-3NT Auctions")
{
}

bool CP1C2NTComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    return CP1C2NTInterpSituation(situation).mSuitable(marks);
}

int CP1C2NTComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                  std::string& path) const
{
    // The walk object holds a reference to the situation, so it is built afresh for this call and
    // not kept.
    mTraceFlowchart(situation);
    return CP1C2NTComputeSituation(situation).mCompute(marks, recordPath, path);
}

CP1C2NTInterpChart::CP1C2NTInterpChart() : CInterpChart(9000) {}

bool CP1C2NTInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CP1C2NTInterpSituation(situation).mSuitable(marks);
}

CCallInfo CP1C2NTInterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    return CP1C2NTInterpSituation(situation).mInterpret(call, marks);
}

bool CP1C2NTInterpSituation::mSuitable(CTestMarks&) const
{
    CInterpSituation const& s = m_situation;
    // The count is tested before looking four calls back. These members count every player's
    // calls, so m_callBack1 is the right-hand opponent's last call.
    if (!PlaysPrecision(s) || s.m_numCalls <= 3 || s.m_callBack1 != PASS) return false;
    // For 1C - P - 2NT - P, 1C is four back, 2NT two back. Counting from the end lets passes
    // before the opening go unnoticed.
    const bool opened = s.m_typeBack4 == TYPE_OPENING_BID && s.m_callBack4 == ONE_CLUB && s.m_callBack3 == PASS;
    if (opened && (s.m_callBack2 == TWO_NOTRUMPS || s.m_callBack2 == THREE_NOTRUMPS)) return true;
    // Responder's turn after the relay shifts everything by two calls, so at least six calls must
    // exist before 1C is looked up.
    return s.m_numCalls > 5 && s.m_typeBack6 == TYPE_OPENING_BID && s.m_callBack6 == ONE_CLUB &&
           s.m_callBack5 == PASS && s.m_callBack4 == TWO_NOTRUMPS && s.m_callBack2 == THREE_CLUBS;
}

// ---- After 1C - 3NT ------------------------------------------------------------------------

int CP1C2NTComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    // m_callBack[1] is partner's last call, the one two back in the auction.
    return mGo(name, m_callBack[1] == THREE_NOTRUMPS, &CP1C2NTComputeSituation::mpartner3NTCall,
               &CP1C2NTComputeSituation::mpartner2NTCall, marks, recordPath, path);
}

int CP1C2NTComputeSituation::mpartner3NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "partner3NT";
    CBiddingSituation const& s = mS();
    auto call = [&]() -> int {
        // Strength comes before shape: with 17 or fewer even a hand with a singleton bids 4NT.
        if (s.m_HCP <= 17) return FOUR_NOTRUMPS;
        // No singleton or void: 18-20 bids 6NT, 21 or more 5NT. Short hands fall through to their
        // longest suit.
        if (s.m_shortestLength >= 2) return s.m_HCP <= 20 ? SIX_NOTRUMPS : FIVE_NOTRUMPS;
        // Four clubs would be Gerber.
        return s.m_longestSuit == CLUBS ? FIVE_CLUBS : s.m_cheapestBid[s.m_longestSuit];
    };
    return mTerminal(name, call());
}

// ---- After 1C - 2NT ------------------------------------------------------------------------

int CP1C2NTComputeSituation::mpartner2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "partner2NT";
    return mGo(name, mImpossibleNegative(), &CP1C2NTComputeSituation::mimpossibleNegative2NTCall,
               &CP1C2NTComputeSituation::mstandard1C_2NTCall, marks, recordPath, path);
}

int CP1C2NTComputeSituation::mimpossibleNegative2NTCall(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    static const std::string name = "impossibleNegative2NT";
    return mGo(name, m_callBack[1] == TWO_NOTRUMPS, &CP1C2NTComputeSituation::m3CCall,
               &CP1C2NTComputeSituation::mshortnessCall, marks, recordPath, path);
}

int CP1C2NTComputeSituation::m3CCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "3C";
    return mTerminal(name, THREE_CLUBS);
}

int CP1C2NTComputeSituation::mshortnessCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "shortness";
    auto call = [&]() -> int {
        // A 4-4-4-1 hand has one short suit, so the order of tests cannot change the answer, and
        // 3NT is left to mean diamonds. mSingletonAnswer decodes the same table; change both
        // together.
        if (mLength(HEARTS) <= 1) return THREE_DIAMONDS;
        if (mLength(SPADES) <= 1) return THREE_HEARTS;
        if (mLength(CLUBS) <= 1) return THREE_SPADES;
        return THREE_NOTRUMPS;
    };
    return mTerminal(name, call());
}

int CP1C2NTComputeSituation::mstandard1C_2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "standard1C_2NT";
    return mGo(name, m_callBack[1] == TWO_NOTRUMPS, &CP1C2NTComputeSituation::m1C_2NTCall,
               &CP1C2NTComputeSituation::m1C_2NT_3CCall, marks, recordPath, path);
}

bool CP1C2NTComputeSituation::m1C_2NTLogic(CTestMarks&) const { return RelayShape(mS()); }

int CP1C2NTComputeSituation::m1C_2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1C_2NT";
    // m3CCall is shared with the impossible-negative branch. By shape, a 5-3-3-2 relays while a
    // 5-4-2-2 names its long suit.
    return mGo(name, m1C_2NTLogic(marks), &CP1C2NTComputeSituation::m3CCall, &CP1C2NTComputeSituation::mnoRelayCall,
               marks, recordPath, path);
}

int CP1C2NTComputeSituation::mnoRelayCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "noRelay";
    CBiddingSituation const& s = mS();
    // Three clubs is the relay, so clubs go through 3NT.
    return mTerminal(name, s.m_longestSuit == CLUBS ? THREE_NOTRUMPS : s.m_cheapestBid[s.m_longestSuit]);
}

int CP1C2NTComputeSituation::m1C_2NT_3CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1C_2NT_3C";
    return mGo(name, mOrvell(), &CP1C2NTComputeSituation::m1C_2NT_3COrvellCall,
               &CP1C2NTComputeSituation::m1C_2NT_3CStaymanCall, marks, recordPath, path);
}

int CP1C2NTComputeSituation::m1C_2NT_3COrvellCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1C_2NT_3COrvell";
    auto call = [&]() -> int {
        // The lowest four-card suit wins, so four diamonds and four spades answer 3D. Reaching 3NT
        // means at most 3 + 3 + 3 cards outside clubs, hence at least four clubs.
        if (mLength(DIAMONDS) >= 4) return THREE_DIAMONDS;
        if (mLength(HEARTS) >= 4) return THREE_HEARTS;
        if (mLength(SPADES) >= 4) return THREE_SPADES;
        return THREE_NOTRUMPS;
    };
    return mTerminal(name, call());
}

int CP1C2NTComputeSituation::m1C_2NT_3CStaymanCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1C_2NT_3CStayman";
    // With 4-4 in the majors hearts go first; five spades beside four hearts skip this line and
    // bid 3S.
    if (mLength(HEARTS) >= 4 && mLength(SPADES) <= 4) return mTerminal(name, THREE_HEARTS);
    // With three spades or fewer, four hearts would have returned above, so 3D denies both majors.
    return mTerminal(name, mLength(SPADES) <= 3 ? THREE_DIAMONDS : THREE_SPADES);
}
