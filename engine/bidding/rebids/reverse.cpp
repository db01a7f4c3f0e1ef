// The Reverse charts, the suitability test, the intro, the weak relay and the
// walk: the responder over the reverse, the opener's answer to the weak relay
// and the responder's call after it.
#include "engine/bidding/rebids/reverse.h"

#include <algorithm>

#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/rebids/open_rbd_nodes.h"

using namespace open_rbd;

namespace {

// Chooses and interprets calls at three points around a reverse: responder's call over it,
// opener's answer to the weak relay, and responder's call after that answer. The two charts pass
// each request to a short-lived situation object and share one suitability test, so bidding and
// interpretation cover the same auctions. mInterpIntro has to run first, because the relay and the
// decision nodes depend on the suits it works out. mCompute then walks from RootNode, each yes/no
// node handing control to one of two successors until a node returns a call. m_judgedCall carries
// a contract from the node that judges it to the node that bids it.
constexpr int kRelayAfterReverse = 268;

}  // namespace

CReverseComputeChart::CReverseComputeChart()
    : CComputeChart(33500, 13500, CReverseInterpChart::m_name, "Response and Rebid After a Reverse")
{
}

// Delegates to the interpretation side's test, so a change to the auctions covered takes effect
// for choosing a call and for explaining one together.
bool CReverseComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    return CReverseInterpSituation(situation).mSuitable(marks);
}

int CReverseComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                   std::string& path) const
{
    mTraceFlowchart(situation);
    return CReverseComputeSituation(situation).mCompute(marks, recordPath, path);
}

CReverseInterpChart::CReverseInterpChart() : CInterpChart(33500) {}

bool CReverseInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CReverseInterpSituation(situation).mSuitable(marks);
}

CCallInfo CReverseInterpChart::mInterpret(CInterpSituation const& situation, int const& call,
                                          CTestMarks& marks) const
{
    return CReverseInterpSituation(situation).mInterpret(call, marks);
}

// Describes the relay by what it denies: the single alternative caps HCP at 8 and says nothing of
// any suit. The caller supplies the call, because the relay is 2NT in one method and may be the
// fourth suit in the other.
CCallInfo WeakRelayAfterReverse(int const& call)
{
    CMeaning weak;
    weak.m_HCP.m_max = 8;
    CCallInfo info;
    info.m_call = call;
    info.m_type = TYPE_REVERSE_RELAY;
    info.m_convention = kRelayAfterReverse;
    info.m_alert = true;
    info.m_alternatives = {weak};
    return info;
}

// ---- The view ------------------------------------------------------------------------------

bool CReverseInterpSituation::mSuitable(CTestMarks&) const
{
    // Six calls are the least that can hold opening, pass, response, pass, reverse, pass. Counting
    // back from the player to act, odd positions are the opponents and even ones this partnership,
    // so the PASS test drops auctions where the last opponent to call did anything else.
    CInterpSituation const& s = m_situation;
    if (s.m_numCalls < 6 || s.m_callBack1 != PASS) return false;
    // The three cases are partner's relay just made (opener to call), partner's reverse just made
    // (responder to call), and one's own relay a round ago (responder again). A reverse that
    // followed a forcing 1NT response is left out, but only in the middle case.
    return s.m_typeBack2 == TYPE_REVERSE_RELAY ||
           (s.m_typeBack2 == TYPE_REVERSE && s.m_typeBack4 != TYPE_FORCING_1NT) ||
           s.m_typeBack4 == TYPE_REVERSE_RELAY;
}

// Recovers the suits from the auction's shape. The reverse and the response sit further back the
// later the position, so each call type reads them at different offsets. The suits must be set
// before any node or mWeakRelay() is used.
void CReverseInterpSituation::mInterpIntro(CTestMarks&)
{
    CInterpSituation const& s = m_situation;
    auto strain = [](int call) { return static_cast<eSuit>(StrainOf(call)); };
    m_openingSuit = strain(s.m_openingBid);
    // Opener is to call: the relay is two calls back, opener's own reverse four back and the
    // response six back.
    if (s.m_typeBack2 == TYPE_REVERSE_RELAY) {
        m_reverseSuit = strain(s.m_callBack4);
        m_respondersSuit = strain(s.m_callBack6);
    }
    // Responder is to call again: the extra round moves the reverse to six calls back and the
    // response to eight.
    if (s.m_typeBack4 == TYPE_REVERSE_RELAY) {
        m_reverseSuit = strain(s.m_callBack6);
        m_respondersSuit = strain(s.m_callBack8);
    }
    // Responder is to call directly over the reverse. This test comes last, so its offsets win if
    // an earlier one matched too.
    if (s.m_typeBack2 == TYPE_REVERSE) {
        m_reverseSuit = strain(s.m_callBack2);
        m_respondersSuit = strain(s.m_callBack4);
    }
    m_fourthSuit = NO_SUIT;
    // With three different suits named, exactly one suit passes the test. After 1C-1H-2D that is
    // spades.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != m_openingSuit && suit != m_reverseSuit && suit != m_respondersSuit)
            m_fourthSuit = static_cast<eSuit>(suit);
    // A 1NT response leaves two suits unnamed, so the loop above would keep the higher of them.
    // Clearing the result makes NO_SUIT mean that there is no single fourth suit, and later nodes
    // then check the unbid suits one by one.
    if (m_respondersSuit == NOTRUMP) m_fourthSuit = NO_SUIT;
}

CCallInfo CReverseInterpSituation::mInterpret(int const& call, CTestMarks& marks)
{
    mInterpIntro(marks);
    return mDoInterp(call, marks);
}

bool CReverseInterpSituation::mRelayMethod() const { return mLebensohl() || mFourthSuitMethod(); }

// Gives the relay call for the fourth-suit method: the cheaper of the fourth suit and 2NT. After
// 1C-1H-2D spades can be bid at 2S, below 2NT, so 2S is the relay; after 1D-1S-2H clubs would need
// 3C, so 2NT is. With no single fourth suit the relay is the lowest legal bid. A zero entry in the
// cheapest-bid table falls through to 2NT.
int CReverseInterpSituation::mCalculate4thOr2NT() const
{
    if (m_fourthSuit == NO_SUIT) return m_situation.m_lowestBid;
    const int cheapest = m_situation.m_cheapestBid[m_fourthSuit];
    return cheapest != 0 && cheapest < TWO_NOTRUMPS ? cheapest : TWO_NOTRUMPS;
}

// Lebensohl is tested first and so wins if both methods are on. With neither method the result is
// INVALID_BID, so callers that return it as a call must first have established that a relay method
// is in use.
int CReverseInterpSituation::mWeakRelay() const
{
    if (mLebensohl()) return TWO_NOTRUMPS;
    return mFourthSuitMethod() ? mCalculate4thOr2NT() : INVALID_BID;
}

// ---- The walk ------------------------------------------------------------------------------

int CReverseComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    // The order matters: the nodes read the suits set here. Resetting m_judgedCall keeps a
    // contract judged on an earlier walk from surviving into this one.
    m_view.mInterpIntro(marks);
    m_judgedCall = INVALID_BID;
    return mRootNodeCall(marks, recordPath, path);
}

bool CReverseComputeSituation::mMinorFit(int length) const
{
    return mCombined(CLUBS) >= length || mCombined(DIAMONDS) >= length;
}

// Checks the unbid suits against one stopper threshold and the opponents' suits against another,
// which callers set a step higher. mStopped(2, 3) therefore wants 2 in each unbid suit and 3 in
// each suit the opponents have bid. Suits the partnership has bid are not examined, and with no
// suit to check the answer is true.
bool CReverseComputeSituation::mStopped(int unbid, int theirs) const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (mS().m_unbid[suit] && mStop(suit) < unbid) return false;
        if (mS().m_opponentSuits[suit] && mStop(suit) < theirs) return false;
    }
    return true;
}

// True only when the fourth suit itself serves as the relay, which leaves 2NT available as a
// natural bid. Under Lebensohl alone, or when the fourth suit is too high, 2NT is the relay and
// this is false.
bool CReverseComputeSituation::mTwoNotrumpFree() const
{
    return m_view.mFourthSuitMethod() && m_view.mWeakRelay() != TWO_NOTRUMPS;
}

// Scans from clubs up to spades and returns the first match, so when several unbid suits qualify
// the lowest-ranking one wins.
template <class Test>
int CReverseComputeSituation::mFirstUnbid(Test test) const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mS().m_unbid[suit] && test(suit)) return suit;
    return NO_SUIT;
}

// Separates opener from responder. If partner's last call was the relay, this player is the opener
// answering it; the other branch covers both of responder's positions.
int CReverseComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    return mDecide(name, mS().m_typeBack2 == TYPE_REVERSE_RELAY, recordPath, path) ? mRelayResponseCall(WALK)
                                                                                    : mCheckRelayRebidCall(WALK);
}

int CReverseComputeSituation::mCheckRelayRebidCall(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "CheckRelayRebid";
    return mDecide(name, mS().m_typeBack4 == TYPE_REVERSE_RELAY, recordPath, path) ? mRelayRebidCall(WALK)
                                                                                    : mReverseResponseCall(WALK);
}

// ---- Fits and six-card majors ----------------------------------------------------------------

bool CReverseComputeSituation::mReverseResponseLogic(CTestMarks&) const
{
    // The second condition matters when one's own length does most of the work: eight cards
    // together are not treated as a fit unless partner has shown at least four of them. Long
    // majors facing less are left to later nodes.
    for (int major : {HEARTS, SPADES})
        if (mCombined(major) >= 8 && mS().m_partnerLength[major].m_min >= 4) return true;
    return false;
}

int CReverseComputeSituation::mReverseResponseCall(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "ReverseResponse";
    return mDecide(name, mReverseResponseLogic(marks), recordPath, path) ? mReverseResponseMajorSuitFitCall(WALK)
                                                                          : mReverseResponse2Call(WALK);
}

bool CReverseComputeSituation::mReverseResponse2Logic(CTestMarks&) const
{
    // A nine-card minor fit comes ahead of a long major when a relay method is on. Without one, a
    // hand with a six-card major skips this node so that the next can show the major.
    return mMinorFit(9) && (m_view.mRelayMethod() || mS().m_longerMajorLength <= 5);
}

int CReverseComputeSituation::mReverseResponse2Call(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const
{
    static const std::string name = "ReverseResponse2";
    return mDecide(name, mReverseResponse2Logic(marks), recordPath, path) ? mReverseResponseMinorSuitFitCall(WALK)
                                                                           : mReverseResponse3Call(WALK);
}

int CReverseComputeSituation::mReverseResponse3Call(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const
{
    static const std::string name = "ReverseResponse3";
    // A six-card major is not offered as trumps if the opponents have bid that suit.
    const bool answer = mS().m_longerMajorLength >= 6 && !mS().m_opponentSuits[mS().m_longerMajor];
    return mDecide(name, answer, recordPath, path) ? mReverseResponse6CardMajorCall(WALK)
                                                   : mReverseResponse4Call(WALK);
}

int CReverseComputeSituation::mReverseResponseMajorSuitFitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ReverseResponseMajorSuitFit";
    mEnterNode(name);
    // Spades are preferred when both majors fit. Falling back to hearts is sound only because the
    // preceding test found a fit in at least one major, so this node should not be entered without
    // that test.
    const int fit = mCombined(SPADES) >= 8 && mS().m_partnerLength[SPADES].m_min >= 4 ? SPADES : HEARTS;
    if (!m_view.mRelayMethod()) {
        if (mS().m_combinedTP.m_min > 30) return FOUR_NOTRUMPS;
        return mTP() >= 9 ? Bid(4, fit) : mCheap(fit);
    }
    // The cheapest raise is the strong action and the jump to game the limited one: 10 or more
    // points bid cheaply, 7 to 9 bid four, and 6 or fewer go through the relay. This works because
    // weak hands have the relay, so a direct minimum raise need not cover them.
    if (mTP() >= 10) return mCheap(fit);
    return mTP() >= 7 ? Bid(4, fit) : m_view.mWeakRelay();
}

// Serves two entries in the walk, one with a nine-card fit and a later one with only eight, which
// is why the natural branch tests the fit length again. Equal fits go to diamonds.
int CReverseComputeSituation::mReverseResponseMinorSuitFitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ReverseResponseMinorSuitFit";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int m = mCombined(DIAMONDS) >= mCombined(CLUBS) ? DIAMONDS : CLUBS;
    // Adding 16 to a bid raises it one level in the same strain, so a cheapest bid of 3D gives a
    // jump of 4D.
    const int cheap = mCheap(m), jump = cheap + 16, fourth = m_view.m_fourthSuit;
    const int jointTP = s.m_combinedTP.m_min, jointHCP = s.m_combinedHCP.m_min;
    const bool noVoid = s.m_shortestLength >= 1, noSingleton = s.m_shortestLength >= 2;
    if (m_view.mRelayMethod()) {
        // The slam try must precede the range tests, or a 14-point hand would end in the jump.
        // With 14 points and no void, a fit in the reverse suit gives 4NT, while a fit in the
        // opening suit falls through to the jump.
        if (mTP() >= 14 && m == m_view.m_reverseSuit && noVoid) return FOUR_NOTRUMPS;
        if (mTP() <= 8) return m_view.mWeakRelay();
        if (mTP() <= 12) return cheap;
        if (mTP() <= 14) return jump;
        return m == m_view.m_openingSuit && noVoid ? cheap : jump;
    }
    if (jointTP > 30) return FOUR_NOTRUMPS;
    if (mCombined(m) >= 9) {
        // With a nine-card fit, 3NT needs a balanced-looking hand: no suit under two cards, none
        // over four, at least 9 HCP and a stopper value of 2 in the fourth suit. Otherwise the
        // minor is raised according to combined points.
        if (fourth != NO_SUIT && noSingleton && s.m_longestLength <= 4 && mStop(fourth) >= 2 && mHCP() >= 9)
            return THREE_NOTRUMPS;
        if (fourth == NO_SUIT && mStopped(2, 3) && jointTP <= 28) return THREE_NOTRUMPS;
        if (jointTP >= 27) return Bid(5, m);
        if (jointTP >= 25 && mHCP() >= 7) return Bid(4, m);
        return cheap;
    }
    // From here the fit is just eight cards. Falling short on either combined total settles for
    // the cheapest raise; 26 total points with 23 HCP, for example, still stops there.
    if (jointTP < 26 || jointHCP < 24) return cheap;
    if (fourth != NO_SUIT) {
        if (mStop(fourth) >= 2) return THREE_NOTRUMPS;
        // A weaker stopper is enough when backed by three cards in the suit and no singleton
        // elsewhere, provided the opponents have not bid it.
        if (noSingleton && mLen(fourth) >= 3 && mStop(fourth) >= 1 && !s.m_opponentSuits[fourth])
            return THREE_NOTRUMPS;
        if (noSingleton && mHCP() >= 9) return mCheap(fourth);
    } else {
        if (mStopped(2, 3)) return THREE_NOTRUMPS;
        // The same trade of length for stopper strength when there is no single fourth suit: each
        // unbid suit needs a stopper value of 1, each suit of the opponents 2, and all of them
        // three cards.
        bool held = noSingleton;
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            if (s.m_unbid[suit] && (mStop(suit) < 1 || mLen(suit) < 3)) held = false;
            if (s.m_opponentSuits[suit] && (mStop(suit) < 2 || mLen(suit) < 3)) held = false;
        }
        if (held) return THREE_NOTRUMPS;
        if (mHCP() >= 9 && noSingleton) {
            const int suit = mFirstUnbid([&](int u) { return mLen(u) >= 5 || mStop(u) == 3; });
            if (suit != NO_SUIT) return mCheap(suit);
        }
    }
    // Combined points can only be 26 to 30 here, as the earlier returns took the rest. 27 and up
    // bid game, so the last line handles exactly 26 and lets responder's own 7 HCP decide between
    // four of the minor and the cheapest raise.
    if (jointTP >= 27) return Bid(5, m);
    return mHCP() >= 7 ? Bid(4, m) : cheap;
}

int CReverseComputeSituation::mReverseResponse6CardMajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ReverseResponse6CardMajor";
    mEnterNode(name);
    const int major = mS().m_longerMajor;
    // Both limits must hold. A hand with 8 HCP but 10 total points counts as strong, because its
    // distribution lifts it out of the weak range.
    const bool weak = mHCP() <= 8 && mTP() <= 9;
    // Without a relay the level alone shows strength, two for weak and three for the rest. With
    // one, weak hands relay, and the choice of level then depends on the quality of the suit.
    if (!m_view.mRelayMethod()) return Bid(weak ? 2 : 3, major);
    if (weak) return m_view.mWeakRelay();
    return mS().m_suitPTX2[major] < 10 ? mCheap(major) : Bid(3, major);
}

// ---- Notrump, new suits and fallbacks --------------------------------------------------------

bool CReverseComputeSituation::mReverseResponse4Logic(CTestMarks&) const
{
    // Decides whether to bid notrump now. A true result leads to ReverseResponseNTRebid, which
    // bids 2NT on 8 HCP or fewer, so the weak ranges below are tied to whether 2NT is free as a
    // natural bid. A false result lets minor fits, unbid suits and five-card majors have their
    // turn.
    const int fourth = m_view.m_fourthSuit, hcp = mHCP();
    const bool minorFit = mMinorFit(8), longMajor = mS().m_longerMajorLength >= 5, free = mTwoNotrumpFree();
    if (!m_view.mRelayMethod()) {
        // Weak hands with a five-card major or an eight-card minor fit decline notrump, since
        // later nodes can show those features.
        if (hcp <= 6 && longMajor) return false;
        if (minorFit && hcp <= 8) return false;
        if (fourth != NO_SUIT) return mStop(fourth) >= 2;
        return mStopped(1, 2);
    }
    const bool suitAnswer = m_view.m_respondersSuit != NOTRUMP;
    // The order of these tests sets the priorities: a strong minor fit refuses notrump outright,
    // very good stoppers then accept it, and only after that do a five-card major or a weak minor
    // fit refuse it. Moving the first stopper tests down would send well-stopped hands to the suit
    // nodes.
    if (minorFit && mTP() >= 12) return false;
    if (suitAnswer && mStopped(2, 3) && ((hcp >= 9 && hcp <= 12) || (hcp <= 8 && free))) return true;
    if (fourth != NO_SUIT && mStop(fourth) == 3 && ((hcp >= 9 && hcp <= 12) || (hcp <= 8 && free))) return true;
    if (longMajor && hcp >= 9) return false;
    if (minorFit && hcp <= 8) return false;
    if (suitAnswer) {
        // Thinner stoppers are accepted only after the long-major and weak-fit refusals above, and
        // in the same point ranges. The following line drops the range to a plain ceiling of 16
        // HCP but demands the firmer stoppers again.
        if (mStopped(1, 2) && ((hcp >= 9 && hcp <= 12) || (hcp <= 8 && free))) return true;
        if (mStopped(2, 3) && hcp <= 16) return true;
    }
    if (fourth == NO_SUIT) return false;
    if (mStop(fourth) >= 2 && !minorFit && mS().m_longerMajorLength <= 4 &&
        (free || m_view.mLebensohl() || (m_view.mWeakRelay() == TWO_NOTRUMPS && hcp >= 9)))
        return true;
    return mStop(fourth) == 3 && hcp <= 16;
}

int CReverseComputeSituation::mReverseResponse4Call(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const
{
    static const std::string name = "ReverseResponse4";
    return mDecide(name, mReverseResponse4Logic(marks), recordPath, path) ? mReverseResponseNTRebidCall(WALK)
                                                                           : mReverseResponse5Call(WALK);
}

bool CReverseComputeSituation::mReverseResponse5Logic(CTestMarks&) const { return mMinorFit(8); }

int CReverseComputeSituation::mReverseResponse5Call(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const
{
    static const std::string name = "ReverseResponse5";
    return mDecide(name, mReverseResponse5Logic(marks), recordPath, path) ? mReverseResponseMinorSuitFitCall(WALK)
                                                                           : mReverseResponse5bCall(WALK);
}

bool CReverseComputeSituation::mReverseResponse5bLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (mHCP() < 9) return false;
    for (int major : {HEARTS, SPADES})
        if (s.m_unbid[major] && mLen(major) >= 5 &&
            !(m_view.mFourthSuitMethod() && mCheap(major) == s.m_lowestBid))
            return true;
    for (int minor : {CLUBS, DIAMONDS})
        if (s.m_unbid[minor] && mLen(minor) >= 6) return true;
    return false;
}

int CReverseComputeSituation::mReverseResponse5bCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "ReverseResponse5b";
    return mDecide(name, mReverseResponse5bLogic(marks), recordPath, path) ? mReverseResponseUnbidSuitCall(WALK)
                                                                            : mReverseResponse6Call(WALK);
}

bool CReverseComputeSituation::mReverseResponse6Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (s.m_longerMajorLength < 5 || s.m_opponentSuits[s.m_longerMajor]) return false;
    // The strength test flips with the method. With a relay, weak hands have another route, so
    // repeating the major promises 8 or more HCP; without one, repeating it is the weak action,
    // limited to 8.
    return m_view.mRelayMethod() ? mHCP() >= 8 : mHCP() <= 8;
}

int CReverseComputeSituation::mReverseResponse6Call(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const
{
    static const std::string name = "ReverseResponse6";
    return mDecide(name, mReverseResponse6Logic(marks), recordPath, path) ? mReverseResponse5CardMajorCall(WALK)
                                                                           : mReverseResponse7aCall(WALK);
}

// The unbid suit "ReverseResponseBidUnbid" would bid; NO_SUIT when none qualifies.
static int QualifyingUnbid(CBiddingSituation const& s, CReverseInterpSituation const& view)
{
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (!s.m_unbid[suit]) continue;
        // Skips a suit whose cheapest bid is the relay, because bidding it would show a weak hand
        // instead of the suit.
        if (view.mFourthSuitMethod() && s.m_cheapestBid[suit] == view.mWeakRelay()) continue;
        const int length = s.m_length[suit], points = s.m_suitHCP[suit];
        // Shorter suits need more honour strength: any five cards, four with 2 HCP, or three with
        // 5 HCP. Qxxx and AJx qualify; Kxx, with 3, does not.
        if (length >= 5 || (length >= 4 && points >= 2) || (length >= 3 && points >= 5)) return suit;
    }
    return NO_SUIT;
}

bool CReverseComputeSituation::mReverseResponse7aLogic(CTestMarks&) const
{
    return m_view.m_fourthSuit == NO_SUIT && mHCP() >= 9 && QualifyingUnbid(mS(), m_view) != NO_SUIT;
}

int CReverseComputeSituation::mReverseResponse7aCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "ReverseResponse7a";
    return mDecide(name, mReverseResponse7aLogic(marks), recordPath, path) ? mReverseResponseBidUnbidCall(WALK)
                                                                            : mReverseResponse7bCall(WALK);
}

bool CReverseComputeSituation::mReverseResponse7bLogic(CTestMarks&) const
{
    // When the fourth suit is itself the relay, bidding it cannot show strength. mTwoNotrumpFree()
    // detects exactly that case, so the fourth-suit bid is confined to auctions where it is not
    // the relay.
    return m_view.m_fourthSuit != NO_SUIT && mHCP() >= 9 && !mTwoNotrumpFree();
}

int CReverseComputeSituation::mReverseResponse7bCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "ReverseResponse7b";
    return mDecide(name, mReverseResponse7bLogic(marks), recordPath, path) ? mReverseResponse4thSuitCall(WALK)
                                                                            : mReverseResponse8Call(WALK);
}

int CReverseComputeSituation::mReverseResponseNTRebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ReverseResponseNTRebid";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int hcp = mHCP();
    // Without a relay, notrump is bid by points alone: up to 8 gives 2NT, 9 to 13 gives 3NT and 14
    // or more gives 4NT.
    if (!m_view.mRelayMethod()) return hcp <= 8 ? TWO_NOTRUMPS : hcp <= 13 ? THREE_NOTRUMPS : FOUR_NOTRUMPS;
    if (hcp <= 8) return TWO_NOTRUMPS;
    const int answer = m_view.m_respondersSuit;
    // With 9 or more HCP, a five-card major already bid is repeated before settling on notrump.
    // Only a hand without a singleton or void, holding the top stopper value of 3 in each unbid
    // and opposing suit, goes past it.
    if ((answer == HEARTS || answer == SPADES) && mLen(answer) >= 5) {
        bool solid = s.m_shortestLength >= 2;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if ((s.m_unbid[suit] || s.m_opponentSuits[suit]) && mStop(suit) < 3) solid = false;
        if (!solid) return mCheap(answer);
    }
    if (hcp <= 12) return THREE_NOTRUMPS;
    // Under the fourth-suit method the suit of the lowest legal bid is the relay.
    auto notRelay = [&](int suit) { return !(m_view.mFourthSuitMethod() && mCheap(suit) == s.m_lowestBid); };
    int suit = mFirstUnbid([&](int u) { return mLen(u) >= 5 && notRelay(u); });
    if (suit != NO_SUIT) return mCheap(suit);
    if (mTP() >= 14 && s.m_shortestLength >= 1) return FOUR_NOTRUMPS;
    if (m_view.m_fourthSuit != NO_SUIT) return mCheap(m_view.m_fourthSuit);
    suit = mFirstUnbid([&](int u) { return (mLen(u) >= 4 || mStop(u) >= 2) && notRelay(u); });
    return suit != NO_SUIT ? mCheap(suit) : FOUR_NOTRUMPS;
}

int CReverseComputeSituation::mReverseResponseUnbidSuitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ReverseResponseUnbidSuit";
    mEnterNode(name);
    for (int major : {HEARTS, SPADES})
        if (mS().m_unbid[major] && mLen(major) >= 5) return mCheap(major);
    for (int minor : {CLUBS, DIAMONDS})
        if (mS().m_unbid[minor] && mLen(minor) >= 6) return mCheap(minor);
    return THREE_NOTRUMPS;
}

int CReverseComputeSituation::mReverseResponse5CardMajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ReverseResponse5CardMajor";
    return mTerminal(name, mCheap(mS().m_longerMajor));
}

int CReverseComputeSituation::mReverseResponseBidUnbidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ReverseResponseBidUnbid";
    // Runs the same search as the ReverseResponse7a test, so the suit bid is the one that let the
    // walk in. Keep both on this one function so that the test and the call cannot drift apart.
    const int suit = QualifyingUnbid(mS(), m_view);
    return mTerminal(name, suit == NO_SUIT ? TWO_NOTRUMPS : mCheap(suit));
}

int CReverseComputeSituation::mReverseResponse4thSuitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ReverseResponse4thSuit";
    const int suit = mFirstUnbid([](int) { return true; });
    return mTerminal(name, suit == NO_SUIT ? PASS : mCheap(suit));
}

int CReverseComputeSituation::mReverseResponse8Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ReverseResponse8";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int fourth = m_view.m_fourthSuit, reverse = m_view.m_reverseSuit, opening = m_view.m_openingSuit;
    const bool relayIs2NT = m_view.mFourthSuitMethod() && m_view.mWeakRelay() == TWO_NOTRUMPS;
    // The natural notrump exit: no relay may occupy 2NT, and a single fourth suit needs at least a
    // minimal stopper. Nine HCP still bids 2NT; ten bids game.
    if (!m_view.mLebensohl() && !relayIs2NT && (fourth == NO_SUIT || mStop(fourth) >= 1))
        return mHCP() <= 9 ? TWO_NOTRUMPS : THREE_NOTRUMPS;
    if (m_view.mLebensohl()) return TWO_NOTRUMPS;
    // Preference for one of opener's suits requires length and honours together. The reverse suit
    // needs three cards and is tried before the opening suit, where two are enough.
    const bool reverseHeld = mLen(reverse) >= 3 && s.m_suitHCP[reverse] >= 3;
    const bool openingHeld = mLen(opening) >= 2 && s.m_suitHCP[opening] >= 2;
    if (m_view.mFourthSuitMethod()) {
        // Only hands of 9 or more HCP may show preference directly under the fourth-suit method;
        // weaker ones must relay first, since a direct preference would overstate them.
        if (mHCP() >= 9 && reverseHeld) return mCheap(reverse);
        if (mHCP() >= 9 && openingHeld) return mCheap(opening);
        return m_view.mWeakRelay();
    }
    if (reverseHeld) return mCheap(reverse);
    if (openingHeld) return mCheap(opening);
    return mLen(reverse) >= 3 ? mCheap(reverse) : TWO_NOTRUMPS;
}

// ---- The weak relay --------------------------------------------------------------------------

bool CReverseComputeSituation::mRelayResponseLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (mTP() >= 20) return true;
    int l1 = 0, l2 = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        // Tracks the two greatest lengths in one pass. The strict comparison still handles ties:
        // in a 5-5 hand the second five fails the first test and lands in l2.
        if (mLen(suit) > l1) {
            l2 = l1;
            l1 = mLen(suit);
        } else if (mLen(suit) > l2) {
            l2 = mLen(suit);
        }
    }
    int adjustment = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int h = s.m_holding[suit];
        // A positive adjustment lowers the total. It counts honours in short suits that may be
        // worth less than their points: any in a singleton, and in a doubleton a queen without the
        // ace, or a jack.
        if (mLen(suit) == 1 && s.m_suitHCP[suit] >= 1) ++adjustment;
        if (mLen(suit) == 2) {
            if (Has(h, kQueen) && !Has(h, kAce)) ++adjustment;
            if (Has(h, kJack)) ++adjustment;
        }
    }
    const int shortest = s.m_shortestSuit, longest = s.m_longestSuit;
    // Shortness adds a point to the total, unless it lies in responder's suit or holds 2 or more
    // HCP. Thus a 5-4 hand with 17 HCP and a low singleton in an unbid suit counts 5+4+17+1 = 27.
    if (s.m_shortestLength <= 1 && shortest != m_view.m_respondersSuit && s.m_suitHCP[shortest] < 2) --adjustment;
    // The holding is compared as a single number, a threshold rather than a search for three named
    // cards. Reaching it adds one to the total, or two when the suit has six or more cards.
    if (s.m_holding[longest] >= kAce + kKing + kJack) adjustment -= s.m_longestLength >= 6 ? 2 : 1;
    return l1 + l2 + mHCP() - adjustment >= 27 || mHCP() >= 19;
}

int CReverseComputeSituation::mRelayResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RelayResponse";
    return mDecide(name, mRelayResponseLogic(marks), recordPath, path) ? mRelayResponseWithExtrasCall(WALK)
                                                                        : mMakePuppetBidCall(WALK);
}

int CReverseComputeSituation::mRelayResponseWithExtrasCall(CTestMarks& marks, bool const& recordPath,
                                                           std::string& path) const
{
    static const std::string name = "RelayResponseWithExtras";
    return mDecide(name, mS().m_callBack2 == TWO_NOTRUMPS, recordPath, path)
               ? mRelayResponseWithExtras2NTCall(WALK)
               : mRelayResponseWithExtras4thSuitCall(WALK);
}

int CReverseComputeSituation::mMakePuppetBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MakePuppetBid";
    // The expected answer is simply the next step, 3C over 2NT or 2NT over 2S. The nodes for hands
    // with extras avoid that step so that the two messages stay distinct.
    return mTerminal(name, mS().m_lowestBid);
}

int CReverseComputeSituation::mRelayResponseWithExtras2NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RelayResponseWithExtras2NT";
    mEnterNode(name);
    const int opening = m_view.m_openingSuit, reverse = m_view.m_reverseSuit, answer = m_view.m_respondersSuit;
    if (mLen(reverse) >= 5) return mCheap(reverse);
    // After the 2NT relay, 3C is the minimum answer, so six clubs cannot be shown at their
    // cheapest level. The club exceptions further down, including the final return, exist for the
    // same reason.
    if (mLen(opening) >= 6 && opening != CLUBS) return mCheap(opening);
    if (answer <= SPADES && mLen(answer) >= 3) return mCheap(answer);
    bool held = true;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        // Chooses which suits need a stopper for 3NT: after a 1NT response both suits opener has
        // not bid, otherwise just the fourth suit. Each needs two cards and a stopper value of 2.
        const bool counted = answer == NOTRUMP ? suit != opening && suit != reverse : suit == m_view.m_fourthSuit;
        if (counted && (mLen(suit) < 2 || mStop(suit) < 2)) held = false;
    }
    if (held) return mCheap(NOTRUMP);
    for (int suit : {DIAMONDS, HEARTS, SPADES})
        if (mS().m_unbid[suit] && mLen(suit) >= 3) return mCheap(suit);
    return opening == CLUBS ? mCheap(reverse) : mCheap(opening);
}

int CReverseComputeSituation::mRelayResponseWithExtras4thSuitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RelayResponseWithExtras4thSuit";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int opening = m_view.m_openingSuit, reverse = m_view.m_reverseSuit, answer = m_view.m_respondersSuit;
    // If 2NT is the lowest bid it is the minimum answer to the relay, so notrump with extras has
    // to be 3NT. Over a lower relay such as 2H, 2NT is free to show them.
    const int fourth = m_view.m_fourthSuit, notrump = s.m_lowestBid == TWO_NOTRUMPS ? THREE_NOTRUMPS : TWO_NOTRUMPS;
    if (mLen(reverse) >= 5) return mCheap(reverse);
    if (mLen(opening) >= 6) return mCheap(opening);
    if (answer == NOTRUMP) {
        bool held = true;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != opening && suit != reverse && (mStop(suit) < 2 || mLen(suit) < 2)) held = false;
        if (held) return notrump;
    } else if (answer <= SPADES) {
        // Support for responder jumps a level when the cheapest raise is the minimum answer. After
        // 1C-1S-2D and a 2H relay, 2S would be that answer, so three-card support bids 3S.
        if (mLen(answer) >= 3) return mCheap(answer) == s.m_lowestBid ? mCheap(answer) + 16 : mCheap(answer);
        if (fourth != NO_SUIT && mStop(fourth) >= 2 && mLen(fourth) >= 2) return notrump;
    }
    for (int suit : {DIAMONDS, HEARTS, SPADES})
        if (s.m_unbid[suit] && mLen(suit) >= 3 && mCheap(suit) != s.m_lowestBid) return mCheap(suit);
    return mCheap(opening);
}

int CReverseComputeSituation::mRelayRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RelayRebid";
    // An answer of 3C gets its own node because a hand content with clubs can pass there. Other
    // minimum answers go through RelayRebid3 to RelayRebid4, and anything else means opener has
    // shown extras.
    const bool answer = mS().m_typeBack2 == TYPE_RELAY_PUPPET && mS().m_callBack2 == THREE_CLUBS;
    return mDecide(name, answer, recordPath, path) ? mRelayRebid2Call(WALK) : mRelayRebid3Call(WALK);
}

int CReverseComputeSituation::mRelayRebid3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RelayRebid3";
    return mDecide(name, mS().m_typeBack2 == TYPE_RELAY_PUPPET, recordPath, path) ? mRelayRebid4Call(WALK)
                                                                                   : mRelayPartnerExtrasCall(WALK);
}

int CReverseComputeSituation::mRelayRebid2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RelayRebid2";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int opening = m_view.m_openingSuit, reverse = m_view.m_reverseSuit, longest = s.m_longestSuit;
    // Partner's 3C is the standing bid, so playing in clubs means passing; bidding the suit again
    // would raise the level.
    auto bidOrPass = [&](int suit) { return suit == CLUBS ? PASS : mCheap(suit); };
    // Weak hands look for the best partscore in a fixed order: three cards in the opening suit,
    // four in the reverse suit, a six-card suit of one's own, then thinner support. Notrump is the
    // last resort. Reordering these tests changes which fit is chosen when several hold.
    if (mLen(opening) >= 3) return bidOrPass(opening);
    if (mLen(reverse) >= 4) return mCheap(reverse);
    if (s.m_longestLength >= 6) return bidOrPass(longest);
    if (mLen(reverse) >= 3) return mCheap(reverse);
    if (mLen(opening) == 2) return bidOrPass(opening);
    const int suit = mFirstUnbid([&](int u) { return mLen(u) >= 5; });
    return suit != NO_SUIT ? bidOrPass(suit) : mCheap(NOTRUMP);
}

int CReverseComputeSituation::mRelayRebid4Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RelayRebid4";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int opening = m_view.m_openingSuit, reverse = m_view.m_reverseSuit, longest = s.m_longestSuit;
    const int puppet = s.m_callBack2, puppetStrain = StrainOf(puppet), answer = m_view.m_respondersSuit;
    if (mLen(opening) >= 3) return mCheap(opening);
    if (mLen(reverse) >= 4) return mCheap(reverse);
    // Here the minimum answer can be in different strains, so a long suit is passed only if
    // partner's bid already names it. With six spades over 2S the hand passes; with six hearts it
    // bids them.
    if (s.m_longestLength >= 6) return puppetStrain == longest ? PASS : mCheap(longest);
    // An answer of 2NT becomes the final contract once the stronger suit features are ruled out,
    // so the thinner preferences below apply only when the answer was in a suit.
    if (puppet == TWO_NOTRUMPS) return PASS;
    if (mLen(reverse) >= 3) return mCheap(reverse);
    if (mLen(opening) == 2) return mCheap(opening);
    const int suit = mFirstUnbid([&](int u) { return mLen(u) >= 5; });
    if (suit != NO_SUIT) return puppetStrain == suit ? PASS : mCheap(suit);
    if (answer <= SPADES && puppetStrain == answer && mLen(answer) >= 5) return PASS;
    return mCheap(NOTRUMP);
}

// Collects plausible final contracts, has them judged, and stores the winner in m_judgedCall. The
// store is a deliberate side effect of the test: BestContractJudged reads it straight afterwards,
// so the walk must run this test before that node.
bool CReverseComputeSituation::mRelayPartnerExtrasLogic(CTestMarks& marks) const
{
    CBiddingSituation const& s = mS();
    const ePlayer me = s.m_player, partner = s.m_partner;
    const int opening = m_view.m_openingSuit, reverse = m_view.m_reverseSuit, answer = m_view.m_respondersSuit;
    const int last = s.m_highestBid, lastStrain = StrainOf(last);
    std::vector<int> calls;
    std::vector<ePlayer> declarers;
    // Adds to both lists together, since calls[i] and declarers[i] describe the same contract and
    // the judge takes them as parallel arrays.
    auto add = [&](int call, ePlayer declarer) {
        calls.push_back(call);
        declarers.push_back(declarer);
    };
    auto games = [&](int suit, ePlayer declarer) {
        add(Bid(4, suit), declarer);
        // Minors are offered at the four and five levels, majors only at four, where they already
        // make game.
        if (suit == CLUBS || suit == DIAMONDS) add(Bid(5, suit), declarer);
    };
    add(THREE_NOTRUMPS, s.mFindDeclarer(NOTRUMP, mPartnershipOf(me)));
    if (mCheap(opening) != 0 && mCheap(opening) < THREE_NOTRUMPS) add(mCheap(opening), partner);
    // If partner's last bid is in the opening suit, that standing bid joins the candidates beside
    // the next higher one. The other suits get the same treatment below, without a cheapest bid of
    // their own.
    if (lastStrain == opening) add(last, partner);
    games(opening, partner);
    if (lastStrain == reverse) add(last, partner);
    games(reverse, partner);
    if (answer <= SPADES) {
        if (lastStrain == answer) add(last, me);
        games(answer, me);
    }
    // Partner may have named a suit not bid earlier. It becomes a candidate only with at least
    // seven cards between the two hands, with partner as declarer.
    if (lastStrain <= SPADES && lastStrain != opening && lastStrain != reverse && lastStrain != answer &&
        mCombined(lastStrain) >= 7) {
        add(last, partner);
        games(lastStrain, partner);
    }
    // Sized after the last add, so it matches the candidate list. The one vector of unknowns fills
    // two arguments of the judge.
    const std::vector<eKnowledge> open(calls.size(), KNOWLEDGE_UNKNOWN);
    m_judgedCall = s.mJudgeAnyCall(marks, calls, declarers, open, open, INVALID_BID, false).first;
    // INVALID_BID means that no candidate was chosen, and the walk then leaves this chart for the
    // general constructive one.
    return m_judgedCall != INVALID_BID;
}

int CReverseComputeSituation::mRelayPartnerExtrasCall(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    static const std::string name = "RelayPartnerExtras";
    return mDecide(name, mRelayPartnerExtrasLogic(marks), recordPath, path) ? mBestContractJudgedCall(WALK)
                                                                             : mGoToConstr1Call(WALK);
}

int CReverseComputeSituation::mBestContractJudgedCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BestContractJudged";
    return mTerminal(name, m_judgedCall);
}

int CReverseComputeSituation::mGoToConstr1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "GoToConstr1";
    mEnterNode(name);
    // Hands over the same situation along with the current marks and path, so the decision
    // continues there instead of ending without a call.
    return CConstr1ComputeSituation(mS()).mCompute(WALK);
}
