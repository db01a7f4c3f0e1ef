// The P1C1NT charts, the suitability test and the decision nodes.
#include "engine/bidding/precision/p1c1nt.h"
#include "engine/bidding/precision/precision_types.h"

#include "engine/bidding/precision/precision_common.h"
#include "engine/bidding/rebids/open_rbd_nodes.h"

using namespace precision;
using open_rbd::Bid;

// Chooses calls for two turns after 1C - 1NT, the opener's rebid and responder's answer to the 2C
// relay. The compute and interpretation charts share one suitability test, so both apply to the
// same auctions. A walk starts in RootNode, where partner's last call separates the two turns;
// branching nodes give mGo a condition and two member pointers, handing on marks, recordPath and
// path, until a node settles the call. The walk keeps only a reference to the situation, which
// must therefore outlive it.
CP1C1NTComputeChart::CP1C1NTComputeChart()
    : CComputeChart(8000, 34000, CP1C1NTInterpChart::m_name, "Continuations in a Precision 1C-1NT Auction")
{
}

bool CP1C1NTComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    return CP1C1NTInterpSituation(situation).mSuitable(marks);
}

int CP1C1NTComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                  std::string& path) const
{
    // Comes before the walk so that the chart's name precedes its nodes in the trace.
    mTraceFlowchart(situation);
    return CP1C1NTComputeSituation(situation).mCompute(marks, recordPath, path);
}

CP1C1NTInterpChart::CP1C1NTInterpChart() : CInterpChart(8000) {}

bool CP1C1NTInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CP1C1NTInterpSituation(situation).mSuitable(marks);
}

CCallInfo CP1C1NTInterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    return CP1C1NTInterpSituation(situation).mInterpret(call, marks);
}

bool CP1C1NTInterpSituation::mSuitable(CTestMarks&) const
{
    CInterpSituation const& s = m_situation;
    if (!PlaysPrecision(s) || s.m_callBack1 != PASS) return false;
    // The count guards the look back over four calls: 1C, pass, 1NT, pass is the shortest auction
    // that fits. m_callBack4 is the opener's own 1C and m_callBack2 partner's 1NT.
    const bool openersRebid = s.m_numCalls > 3 && s.m_typeBack4 == TYPE_OPENING_BID && s.m_callBack4 == ONE_CLUB &&
                              s.m_callBack2 == ONE_NOTRUMP;
    // Responder's turn is recognised by the type recorded for partner's call, not by the 2C bid
    // itself, so the relay must have been typed as such.
    return openersRebid || s.m_typeBack2 == TYPE_PRECISION_1NT_RELAY;
}

// ---- The opener's rebid --------------------------------------------------------------------

int CP1C1NTComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    // mSuitable admits only these two situations, so if partner's last call was not 1NT it was the
    // relay.
    return mGo(name, m_callBack[1] == ONE_NOTRUMP, &CP1C1NTComputeSituation::m1NTJustBidCall,
               &CP1C1NTComputeSituation::m2CRelayCall, marks, recordPath, path);
}

bool CP1C1NTComputeSituation::m1NTJustBidLogic(CTestMarks&) const { return RelayShape(mS()); }

int CP1C1NTComputeSituation::m1NTJustBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTJustBid";
    return mGo(name, m1NTJustBidLogic(marks), &CP1C1NTComputeSituation::m2CCall,
               &CP1C1NTComputeSituation::m1NTNoRelayCall, marks, recordPath, path);
}

int CP1C1NTComputeSituation::m2CCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2C";
    return mTerminal(name, TWO_CLUBS);
}

int CP1C1NTComputeSituation::m1NTNoRelayCall(CTestMarks&, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTNoRelay";
    CBiddingSituation const& s = mS();
    const int longest = s.m_longestSuit;
    // All three parts are needed: six cards, 8 in the suit, and either 20 HCP or 18 PTX2. Six
    // spades worth 8 with 19 HCP and PTX2 18 bid 3S; with PTX2 17 they bid spades at the cheapest
    // level. A strong club hand bids 3C directly.
    const bool strong = s.m_longestLength >= 6 && s.m_suitPTX2[longest] >= 8 && (s.m_HCP >= 20 || s.m_PTX2 >= 18);
    if (mDecide(name, strong, recordPath, path)) return Bid(3, longest);
    // Two clubs is the relay, so clubs go through 2NT.
    return longest == CLUBS ? TWO_NOTRUMPS : s.m_cheapestBid[longest];
}

// ---- Responder's answer to the relay --------------------------------------------------------

int CP1C1NTComputeSituation::m2CRelayCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2CRelay";
    return mGo(name, mTransferStayman(), &CP1C1NTComputeSituation::m2CRelayWithTrasnferStaymanCall,
               &CP1C1NTComputeSituation::m2CRelay2Call, marks, recordPath, path);
}

int CP1C1NTComputeSituation::m2CRelayWithTrasnferStaymanCall(CTestMarks& marks, bool const& recordPath,
                                                             std::string& path) const
{
    static const std::string name = "2CRelayWithTrasnferStayman";
    // If responder's earlier calls already cap the hand at 10 points, the weaker answers follow at
    // once; otherwise the next node looks at the actual count. Both routes can end in the same
    // node, but with different paths.
    return mGo(name, mS().m_ownHCP.m_max <= 10, &CP1C1NTComputeSituation::meightToTenPointsCall,
               &CP1C1NTComputeSituation::munlimitedHandCall, marks, recordPath, path);
}

int CP1C1NTComputeSituation::munlimitedHandCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "unlimitedHand";
    return mGo(name, mS().m_HCP <= 10, &CP1C1NTComputeSituation::meightToTenPointsCall,
               &CP1C1NTComputeSituation::melevenPlusPointsCall, marks, recordPath, path);
}

int CP1C1NTComputeSituation::meightToTenPointsCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "eightToTenPoints";
    // The answers are transfers, one step below the major. Hearts are tested first, so a hand with
    // four cards in both majors bids 2D, and 2S denies a four-card major.
    return mTerminal(name, mLength(HEARTS) >= 4 ? TWO_DIAMONDS : mLength(SPADES) >= 4 ? TWO_HEARTS : TWO_SPADES);
}

int CP1C1NTComputeSituation::melevenPlusPointsCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "elevenPlusPoints";
    auto call = [&]() -> int {
        // Tested before the four-card suits are counted, so a 5-4-2-2 hand bids 2NT and does not
        // show its four-card suit.
        if (mS().m_longestLength == 5) return TWO_NOTRUMPS;
        int fours = 0;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (mLength(suit) == 4) ++fours;
        // A 4-3-3-3 hand names its major at the three level; with a four-card minor it bids 2NT.
        if (fours == 1) {
            if (mLength(HEARTS) == 4) return THREE_HEARTS;
            if (mLength(SPADES) == 4) return THREE_SPADES;
            return TWO_NOTRUMPS;
        }
        // The lower minor is named first: clubs and diamonds give 3C, diamonds and spades 3D. Four
        // cards in both majors match neither line and fall through to 3H, as does a 4-4-4-1 hand.
        if (fours == 2) {
            if (mLength(CLUBS) == 4) return THREE_CLUBS;
            if (mLength(DIAMONDS) == 4) return THREE_DIAMONDS;
        }
        return THREE_HEARTS;
    };
    return mTerminal(name, call());
}

int CP1C1NTComputeSituation::m2CRelay2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2CRelay2";
    // Four cards in each major bid 2H. Five spades with four hearts fail this test and bid 2S
    // below, while 2D denies both majors.
    if (mLength(HEARTS) >= 4 && mLength(SPADES) <= 4) return mTerminal(name, TWO_HEARTS);
    return mTerminal(name, mLength(SPADES) <= 3 ? TWO_DIAMONDS : TWO_SPADES);
}
