// The Leben charts, the module's view with its interference analysis, the root
// of the flowchart, the shared leaves and responder's first call over the
// interference after partner's 1NT.
#include "engine/bidding/competitive/leben.h"

#include <algorithm>

#include "engine/bidding/constructive/slam.h"

namespace {

// Chooses calls around Lebensohl by walking a yes/no flowchart, and works out what the opponents'
// interference showed. CLebenComputeSituation::mCompute first fills the view's interference
// fields, then the penalty flag, and only then enters the root node, since the nodes read both.
// The root finds the bidder's role from how far back the 1NT or the double lies. Each node gives
// mGo a condition and two successors, until a leaf names the call. Explanations use the same
// interference analysis, and both charts register with this one priority.
constexpr int kPriority = 28000;

eSuit Strain(int call) { return CResponseInterpView::StrainOf(call); }

}  // namespace

// ---- The charts ------------------------------------------------------------------

CLebenComputeChart::CLebenComputeChart()
    : CComputeChart(kPriority, 7000, CLebenInterpChart::m_name, "Lebensohl")
{
}

bool CLebenComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    // The compute chart borrows the explaining view's test, so both charts accept exactly the same
    // auctions.
    return CLebenInterpSituation(situation).mSuitable(marks);
}

int CLebenComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                 std::string& path) const
{
    mTraceFlowchart(situation);
    // A new situation object is built for each query, so the interference analysis of one auction
    // cannot leak into the next.
    return CLebenComputeSituation(situation).mCompute(marks, recordPath, path);
}

CLebenInterpChart::CLebenInterpChart() : CInterpChart(kPriority) {}

bool CLebenInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CLebenInterpSituation(situation).mSuitable(marks);
}

CCallInfo CLebenInterpChart::mInterpret(CInterpSituation const& situation, int const& call,
                                        CTestMarks& marks) const
{
    // The view is a temporary that lives just for this statement, which is enough because the
    // result is returned by value.
    return CLebenInterpSituation(situation).mInterpret(call, marks);
}

// ---- The view ---------------------------------------------------------------------

bool CLebenInterpSituation::mSuitable(CTestMarks&) const
{
    // The test looks at the type attached to partner's last call, not at the cards or the call
    // itself. Each type is paired with the least number of calls its place in the sequence needs:
    // two for a first Lebensohl call, four for the reply to one, six for a cue-bid later on.
    CInterpSituation const& s = m_situation;
    const int partner = s.m_typeBack2;
    return (s.m_numCalls >= 2 && (partner == TYPE_LEBENSOHL || partner == TYPE_LEBENSOHL_ADVANCE)) ||
           (s.m_numCalls >= 4 &&
            (partner == TYPE_LEBENSOHL_RELAY_COMPLETION || partner == TYPE_LEBENSOHL_DOUBLER_REBID)) ||
           (s.m_numCalls >= 6 && partner == TYPE_LEBENSOHL_STOPPER_CUEBID);
}

// Finds the interfering call and its bidder, then sorts the bidder's hand into one-suited,
// two-suited or a lone four-card suit. It has to run before anything reads the m_interferer
// fields.
void CLebenInterpSituation::mInterpIntro(CTestMarks&)
{
    CInterpSituation const& s = m_situation;
    // Zero stands for no interference found and is caught by the bid test below.
    m_interference = 0;
    // Later matches override earlier ones: the 1NT just opened, then the
    // interference over it as partner's or the bidder's own Lebensohl call
    // answered it.
    if (s.m_numCalls >= 2) {
        // Recorded whatever partner's call was, because mComputeIntro judges the penalty double by
        // the right-hand opponent's last call.
        m_rhoCall = s.m_callBack1;
        // Partner's 1NT is two calls back, so whatever lies between was made on our right.
        if (s.m_callBack2 == ONE_NOTRUMP) {
            m_interference = s.m_callBack1;
            m_interfererMeaning = s.m_meanings[s.m_rho];
        }
        // Partner answered the interference with Lebensohl. In 1NT, 2H, 2NT, Pass the 2H is three
        // calls back and came from the left-hand opponent.
        if (s.m_typeBack2 == TYPE_LEBENSOHL) {
            m_interference = s.m_callBack3;
            m_interfererMeaning = s.m_meanings[s.m_lho];
        }
    }
    // One round later our own Lebensohl call is four back. In 1NT, 2H, 2NT, Pass, 3C, Pass the 2H
    // is five back, and the same opponent now sits on our right.
    if (s.m_numCalls >= 4 && s.m_typeBack4 == TYPE_LEBENSOHL) {
        m_interference = s.m_callBack5;
        m_interfererMeaning = s.m_meanings[s.m_rho];
    }
    // Another round on, partner's Lebensohl call is six back and the interference seven back, on
    // the left again. The side alternates with each round, so call index and player must be
    // changed together.
    if (s.m_numCalls >= 6 && s.m_typeBack6 == TYPE_LEBENSOHL) {
        m_interference = s.m_callBack7;
        m_interfererMeaning = s.m_meanings[s.m_lho];
    }
    // A pass, a double or anything not above 1NT leaves here, and the suit flags keep the values
    // they already had.
    if (!mIsBid(m_interference) || m_interference <= ONE_NOTRUMP) return;
    // Cleared so that a second run over the same object does not keep an old classification.
    m_interfererOneSuited = m_interfererTwoSuited = m_interfererFourCardSuit = false;
    // The bid strain is only a default. It stands when the meaning promises no suit of four cards,
    // and it may be notrump.
    m_interfererSuit = Strain(m_interference);
    int marked = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        // Four promised cards count as showing a suit, whatever strain was bid. A 2D overcall that
        // promises both majors marks hearts and spades and leaves diamonds unmarked.
        m_interfererSuits[suit] = mInterfererMin(suit) >= 4;
        if (!m_interfererSuits[suit]) continue;
        ++marked;
        // The loop climbs, so with several marked suits the highest one stays: spades for an
        // overcall showing both majors.
        m_interfererSuit = static_cast<eSuit>(suit);
    }
    // The three flags exclude one another. With no marked suit, or with three or more, none of
    // them is set, and code that tests one flag must allow for that.
    if (marked == 2) m_interfererTwoSuited = true;
    if (marked == 1) {
        // A single suit promised at five or more makes a one-suiter. Promised at exactly four it
        // gives the weaker four-card flag, which the two-level nodes treat differently.
        if (mInterfererMin(m_interfererSuit) >= 5)
            m_interfererOneSuited = true;
        else
            m_interfererFourCardSuit = true;
    }
}

CCallInfo CLebenInterpSituation::mInterpret(int const& call, CTestMarks& marks)
{
    // Refreshes the interference fields first, which is why this method cannot be const.
    mInterpIntro(marks);
    return mDoInterp(call, marks);
}

int CLebenInterpSituation::mLhoMin(int suit) const
{
    CInterpSituation const& s = m_situation;
    // Without a left-hand opponent there is no entry to index, and 0 then reads as no length
    // shown.
    return s.m_lho == NO_PLAYER ? 0 : s.m_meanings[s.m_lho].m_length[suit].m_min;
}

// True only for a one-suiter who bid the suit he holds. A 3D bid promising five hearts fails
// because the strains differ, and a natural bid promising just four cards fails because the
// one-suited flag is not set.
bool CLebenInterpSituation::mNaturalInterference() const
{
    const eSuit strain = Strain(m_interference);
    return strain <= SPADES && m_interfererOneSuited && m_interfererSuit == strain;
}

// Lists the suits in the order in which they can next be bid. Over 2H the lowest bid is 2S, so i
// from 0 to 3 gives spades, clubs, diamonds, hearts.
int CLebenInterpSituation::mCyclicSuit(int i) const
{
    const int lowest = m_situation.m_lowestBid;
    // When notrump is the lowest bid, or no bid is left, the order starts at clubs, the first suit
    // after notrump on the next level.
    const eSuit start = mIsBid(lowest) && Strain(lowest) <= SPADES ? Strain(lowest) : CLUBS;
    return (start + i) % 4;
}

// Returns the shown suit at position which, counted from 0 in bidding order, or NO_SUIT when the
// interferer showed fewer. After 2D for the majors the lowest bid is 2H, so 0 gives hearts and 1
// gives spades.
eSuit CLebenInterpSituation::mCyclicShown(int which) const
{
    for (int i = 0; i < 4; ++i) {
        const int suit = mCyclicSuit(i);
        // The decrement sits behind the test for a shown suit, so unshown suits are passed over
        // without being counted.
        if (m_interfererSuits[suit] && which-- == 0) return static_cast<eSuit>(suit);
    }
    return NO_SUIT;
}

// ---- Compute situation --------------------------------------------------------------

int CLebenComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    // The order matters: mComputeIntro reads m_rhoCall from the view, and the const nodes after it
    // can no longer set anything.
    m_view.mInterpIntro(marks);
    mComputeIntro(marks);
    return mRootNodeCall(marks, recordPath, path);
}

// Estimates whether the last opposing bid can be beaten in tricks, by setting the tricks it needs
// against those our points and trumps leave over.
void CLebenComputeSituation::mComputeIntro(CTestMarks&)
{
    m_penaltyDouble = false;
    // One trick is counted for every three joint points above 16, and integer division drops the
    // rest: 22 and 24 points both give 2.
    const int k = (mJointHCP() - 16) / 3;
    const int rho = m_view.m_rhoCall;
    if (mIsBid(rho) && Strain(rho) == NOTRUMP) {
        // In notrump there is no trump length to add. With 34 joint points k is 6, so 2NT needs 8
        // tricks against the 7 left and the flag is set. With 33 points k is 5, and 8 against 8
        // does not set it.
        m_penaltyDouble = BID_LEVEL(rho) + 6 > 13 - k;
        return;
    }
    const int length = mLen(mIsBid(rho) ? Strain(rho) : CLUBS);
    const int tricks = mIsBid(rho) ? BID_LEVEL(rho) + 6 : 6;
    // Each trump we hold takes a trick away from them. Over 2H with 22 joint points and four
    // hearts, 8 exceeds 13 - 2 - 4 = 7 and the flag is set. With three hearts it is 8 against 8,
    // and the strict comparison refuses.
    m_penaltyDouble = tricks > 13 - k - length;
}

// The bar on the holding halves at each step while the length needed grows by one card. A holding
// of 1100 passes with three cards but not with two. This is a separate measure from m_stopper,
// which other nodes compare with STOPPER_FULL.
bool CLebenComputeSituation::mHonourStopper(int suit) const
{
    const int holding = mS().m_holding[suit], length = mLen(suit);
    return holding > 4096 || (holding > 2048 && length >= 2) || (holding > 1024 && length >= 3) ||
           (holding > 512 && length >= 4);
}

// Checks support for the suits the interferer did not show: four cards in a major and, when
// minorsToo is set, three in a minor. Over hearts with minorsToo, four spades and three cards in
// each minor are enough. Shown suits are skipped, so shortness in them does no harm.
bool CLebenComputeSituation::mTakeoutShape(bool minorsToo) const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const bool major = suit >= HEARTS;
        if (!major && !minorsToo) continue;
        if (!mShown(suit) && mLen(suit) < (major ? 4 : 3)) return false;
    }
    return true;
}

bool CLebenComputeSituation::mMajorsCue() const
{
    // With both majors shown, the shape test has nothing left to check and would pass every hand.
    // The second clause requires at least one major still open.
    return mTakeoutShape(false) && (!mShown(HEARTS) || !mShown(SPADES));
}

// More points do not always give a higher level. Up to 30 gives 3, 31 to 32 gives 4, 33 to 34
// gives 6, 35 to 36 gives 5, and 37 upwards gives 7. Five is thus the stronger try beyond a plain
// small slam, and callers must not treat the result as rising.
int CLebenComputeSituation::NotrumpLevel(int jointHCP)
{
    if (jointHCP <= 30) return 3;
    if (jointHCP <= 32) return 4;
    if (jointHCP <= 34) return 6;
    return jointHCP <= 36 ? 5 : 7;
}

// ---- Root and dispatch -------------------------------------------------------------------

int CLebenComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    // Even distances back are our own side: 2 and 6 are partner's calls, 4 and 8 the bidder's own.
    // The chain tests 1NT at each distance before it turns to doubles, and the first match wins.
    // The length test comes first so that a call that was not made is not consulted.
    return mGo(name, mS().m_numCalls >= 2 && mS().m_callBack2 == ONE_NOTRUMP,
               &CLebenComputeSituation::m1NTResponseCheckTexasCall, &CLebenComputeSituation::mcheck1NTRebidCall, marks,
               recordPath, path);
}

int CLebenComputeSituation::mcheck1NTRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "check1NTRebid";
    // Our own 1NT four calls back makes the bidder the opener at his first rebid.
    return mGo(name, mS().m_numCalls >= 4 && mS().m_callBack4 == ONE_NOTRUMP,
               &CLebenComputeSituation::m1NTOpenersRebidCall, &CLebenComputeSituation::mcheck1NTResponderRebidCall,
               marks, recordPath, path);
}

int CLebenComputeSituation::mcheck1NTResponderRebidCall(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    static const std::string name = "check1NTResponderRebid";
    // Partner's 1NT six calls back makes the bidder the responder acting for the second time.
    return mGo(name, mS().m_numCalls >= 6 && mS().m_callBack6 == ONE_NOTRUMP,
               &CLebenComputeSituation::m1NTRespondersRebidCall,
               &CLebenComputeSituation::mcheck1NTOpenerSecondRebidCall, marks, recordPath, path);
}

int CLebenComputeSituation::mcheck1NTOpenerSecondRebidCall(CTestMarks& marks, bool const& recordPath,
                                                           std::string& path) const
{
    static const std::string name = "check1NTOpenerSecondRebid";
    // This is the last of the notrump roles. A no here means that no 1NT was found at any of the
    // four places.
    return mGo(name, mS().m_numCalls >= 8 && mS().m_callBack8 == ONE_NOTRUMP,
               &CLebenComputeSituation::m1NTOpenersSecondRebidCall,
               &CLebenComputeSituation::mcheckWeakTwoResponderCall, marks, recordPath, path);
}

int CLebenComputeSituation::mcheckWeakTwoResponderCall(CTestMarks& marks, bool const& recordPath,
                                                       std::string& path) const
{
    static const std::string name = "checkWeakTwoResponder";
    // The same ladder starts again with a double in place of 1NT, and partner's double two back
    // means we are the one answering it.
    return mGo(name, mS().m_numCalls >= 2 && mS().m_callBack2 == DBL, &CLebenComputeSituation::mweakTwoResponderCall,
               &CLebenComputeSituation::mcheckWeakTwoOpenerRebidCall, marks, recordPath, path);
}

int CLebenComputeSituation::mcheckWeakTwoOpenerRebidCall(CTestMarks& marks, bool const& recordPath,
                                                         std::string& path) const
{
    static const std::string name = "checkWeakTwoOpenerRebid";
    // The bidder made the double himself and now hears partner's answer to it.
    return mGo(name, mS().m_numCalls >= 4 && mS().m_callBack4 == DBL,
               &CLebenComputeSituation::mweakTwoOpenersRebidCall,
               &CLebenComputeSituation::mcheckWeakTwoResponderRebidCall, marks, recordPath, path);
}

int CLebenComputeSituation::mcheckWeakTwoResponderRebidCall(CTestMarks& marks, bool const& recordPath,
                                                            std::string& path) const
{
    static const std::string name = "checkWeakTwoResponderRebid";
    // When this fails too, no role fits the auction and the dummy leaf passes.
    return mGo(name, mS().m_numCalls >= 6 && mS().m_callBack6 == DBL,
               &CLebenComputeSituation::mweakTwoResponderRebidCall, &CLebenComputeSituation::mdummyCall, marks,
               recordPath, path);
}

// ---- Shared leaves ---------------------------------------------------------------------

int CLebenComputeSituation::mdummyCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "dummy";
    // Makes the same call as the Pass leaf but under its own name, so a trace can tell an auction
    // that fitted no branch from a deliberate pass.
    return mTerminal(name, PASS);
}

int CLebenComputeSituation::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Pass";
    return mTerminal(name, PASS);
}

int CLebenComputeSituation::mDblCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Dbl";
    return mTerminal(name, DBL);
}

int CLebenComputeSituation::m2NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2NT";
    // In this chart 2NT is usually the Lebensohl relay and not a natural raise, so nodes reach it
    // with weak, invitational and strong hands alike.
    return mTerminal(name, TWO_NOTRUMPS);
}

int CLebenComputeSituation::m3NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "3NT";
    return mTerminal(name, THREE_NOTRUMPS);
}

int CLebenComputeSituation::mslamFlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "slamFlowchart";
    // Leaves this flowchart altogether, and the slam situation's answer becomes the result.
    return mHandOver<CSlamComputeSituation>(name, marks, recordPath, path);
}

// ---- Responder's first call: entry and Texas --------------------------------------------

bool CLebenComputeSituation::m1NTResponseCheckTexasLogic(CTestMarks&) const
{
    // Texas is a matter of agreement, and without it even a seven-card major goes through the
    // ordinary nodes.
    if (mS().m_ourCard[TEXAS_TRANSFERS] != IS_ON) return false;
    const int major = mS().m_longerMajorLength;
    // Seven cards qualify on length alone, whatever the points or the interference. Six need 24
    // points, counted as own total points plus partner's high cards, and interference no higher
    // than 3S.
    return major >= 7 ||
           (major == 6 && mS().m_TP + mPartnerHCP() >= 24 && m_view.m_interference <= THREE_SPADES);
}

int CLebenComputeSituation::m1NTResponseCheckTexasCall(CTestMarks& marks, bool const& recordPath,
                                                       std::string& path) const
{
    static const std::string name = "1NTResponseCheckTexas";
    // Tested ahead of the level of interference, so a long major is dealt with before any notrump
    // or cue-bid question.
    return mGo(name, m1NTResponseCheckTexasLogic(marks), &CLebenComputeSituation::mbidTexasCall,
               &CLebenComputeSituation::m1NTResponseCall, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTResponse";
    // Bids compare as numbers, so these nodes split the interference by height: up to 2S, exactly
    // 2NT, then the three level.
    return mGo(name, m_view.m_interference <= TWO_SPADES, &CLebenComputeSituation::m1NTResponseTwoLevelCall,
               &CLebenComputeSituation::m1NTResponse2Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponse2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTResponse2";
    return mGo(name, m_view.m_interference == TWO_NOTRUMPS, &CLebenComputeSituation::m1NTResponseOver2NTCall,
               &CLebenComputeSituation::m1NTResponse3Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponse3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTResponse3";
    const int interference = m_view.m_interference;
    // Within 3C to 3S only a bid in the one long suit counts as natural, which lets the next nodes
    // rely on m_interfererSuit being the suit bid.
    const bool natural = interference >= THREE_CLUBS && interference <= THREE_SPADES && m_view.mNaturalInterference();
    return mGo(name, natural, &CLebenComputeSituation::m1NTResponseThreeLevelCall,
               &CLebenComputeSituation::m1NTResponse4Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponse4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTResponse4";
    const int interference = m_view.m_interference;
    // What remains here in the same range is artificial or not one-suited. Interference of 3NT or
    // higher, when no Texas bid was made, ends in the dummy pass.
    return mGo(name, interference >= THREE_CLUBS && interference <= THREE_SPADES,
               &CLebenComputeSituation::m1NTResponseThreeLevelArtificialCall, &CLebenComputeSituation::mdummyCall,
               marks, recordPath, path);
}

// ---- Interference up to 2S ----------------------------------------------------------------

bool CLebenComputeSituation::m1NTResponseTwoLevelLogic(CTestMarks&) const
{
    // 25 joint high-card points are enough for game without looking at shape.
    if (mJointHCP() >= 25) return true;
    if (mJointTP() < 26) return false;
    // With 26 total points a major can make up for fewer high cards, provided the interferer is
    // not long in it: six cards against fewer than five shown, or five against fewer than four.
    // Five hearts facing a promised three qualify, but facing a promised four they do not.
    for (int suit : {HEARTS, SPADES})
        if ((mLen(suit) >= 6 && mIntMin(suit) < 5) || (mLen(suit) >= 5 && mIntMin(suit) < 4)) return true;
    return false;
}

bool CLebenComputeSituation::m1NTResponseTwoLevelStrongLogic(CTestMarks&) const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        // A five-card minor is worth showing only with a singleton or void somewhere. A 5-3-3-2
        // hand with five clubs goes on towards notrump, while a five-card major is not held to
        // this.
        if (suit <= DIAMONDS && mS().m_shortestLength > 1) continue;
        // The same limits, at most three cards shown by the interferer and under three by the
        // left-hand opponent, are applied by mThreeSuitBid, which picks the suit afterwards.
        if (mLen(suit) >= 5 && mIntMin(suit) <= 3 && mLhoMin(suit) < 3) return true;
    }
    return false;
}

bool CLebenComputeSituation::m1NTResponseTwoLevelStrongNoStopperLogic(CTestMarks&) const { return mMajorsCue(); }

bool CLebenComputeSituation::m1NTResponseTwoLevelStrong4Logic(CTestMarks&) const
{
    if (!m_view.m_interfererTwoSuited) return false;
    const eSuit strain = Strain(m_view.m_interference);
    // Looks for a shown suit ranking above the one bid. 2H promising both majors qualifies through
    // spades, whereas 2S promising spades and a minor has nothing above it.
    for (int suit = strain + 1; suit <= SPADES; ++suit)
        if (mShown(suit)) return true;
    return false;
}

bool CLebenComputeSituation::m1NTResponseTwoLevelStrong5Logic(CTestMarks&) const
{
    // Four cards in every unshown suit. Against a two-suiter that means at least 4-4 in the other
    // two.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (!mShown(suit) && mLen(suit) < 4) return false;
    return true;
}

namespace {

// The suits from the strain of the lowest legal bid up to spades (none when
// that strain is notrump or no bid is left).
int FirstSuitFromLowest(CInterpSituation const& s)
{
    const int lowest = s.m_lowestBid;
    return mIsBid(lowest) ? Strain(lowest) : NOTRUMP;
}

}  // namespace

// Finds an invitational hand with a suit that could still be bid at the two level. Such a hand
// goes through 2NT, because in Lebensohl a suit bid at the three level after the relay invites
// when two of it was available directly.
bool CLebenComputeSituation::m1NTResponseTwoLevel2Logic(CTestMarks&) const
{
    if (mJointTP() < 23) return false;
    // The start may be notrump, as it is over 2S, and then the loop has no suits to try.
    for (int suit = FirstSuitFromLowest(mS()); suit <= SPADES; ++suit)
        if (mLen(suit) >= 5 && !mShown(suit) && mLhoMin(suit) <= 2) return true;
    return false;
}

bool CLebenComputeSituation::m1NTResponseTwoLevel3Logic(CTestMarks& marks) const
{
    // Over a two-suiter the hand needs both other suits, so the cue-bid can offer a choice between
    // them.
    if (mJointTP() < 22 || !m_view.m_interfererTwoSuited || !m1NTResponseTwoLevelStrong5Logic(marks)) return false;
    // Asks whether a shown suit can be cue-bid below notrump at the current level. After 2D for
    // the majors the lowest bid is 2H, so hearts qualify.
    for (int suit = FirstSuitFromLowest(mS()); suit <= SPADES; ++suit)
        if (mShown(suit)) return true;
    return false;
}

bool CLebenComputeSituation::m1NTResponseTwoLevel4Logic(CTestMarks&) const
{
    // The counterpart for an interferer with one known suit, with takeout shape in place of 4-4.
    // After 2D promising only hearts, a hand with four spades and three cards in each minor can
    // cue-bid 2H. After a natural 2H the lowest bid is 2S, and the loop below finds no shown suit.
    if (mJointTP() < 22 || !(m_view.m_interfererFourCardSuit || m_view.m_interfererOneSuited) || !mTakeoutShape(true))
        return false;
    for (int suit = FirstSuitFromLowest(mS()); suit <= SPADES; ++suit)
        if (mShown(suit)) return true;
    return false;
}

bool CLebenComputeSituation::m1NTResponseTwoLevelWeak2Logic(CTestMarks&) const
{
    if (mJointTP() < 21) return false;
    // Unlike the invitational test, this runs over all four suits, because a suit that cannot be
    // bid at the two level can still be reached through 2NT.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mLen(suit) >= 5 && !mShown(suit) && mLhoMin(suit) <= 2) return true;
    return false;
}

int CLebenComputeSituation::m1NTResponseTwoLevelCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "1NTResponseTwoLevel";
    // The nodes behind a no run from stronger to weaker: 23 total points with a suit, then 22 with
    // support for the unshown suits, then the rest split at 23 high-card points.
    return mGo(name, m1NTResponseTwoLevelLogic(marks), &CLebenComputeSituation::m1NTResponseTwoLevelStrongCall,
               &CLebenComputeSituation::m1NTResponseTwoLevel2Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseTwoLevelStrongCall(CTestMarks& marks, bool const& recordPath,
                                                           std::string& path) const
{
    static const std::string name = "1NTResponseTwoLevelStrong";
    // A suit comes before the slam and stopper questions, so even a very strong hand with a
    // biddable suit shows it first.
    return mGo(name, m1NTResponseTwoLevelStrongLogic(marks), &CLebenComputeSituation::m1NTResponseBidThreeSuitCall,
               &CLebenComputeSituation::m1NTResponseTwoLevelStrong2Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseTwoLevelStrong2Call(CTestMarks& marks, bool const& recordPath,
                                                            std::string& path) const
{
    static const std::string name = "1NTResponseTwoLevelStrong2";
    // 31 joint high-card points suggest a slam, and NTRaise picks the level.
    return mGo(name, mJointHCP() >= 31, &CLebenComputeSituation::mNTRaiseCall,
               &CLebenComputeSituation::m1NTResponseTwoLevelStrong3Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseTwoLevelStrong3Call(CTestMarks& marks, bool const& recordPath,
                                                            std::string& path) const
{
    static const std::string name = "1NTResponseTwoLevelStrong3";
    // m_interfererSuit names a definite five-card suit only when this flag is set, and the stopper
    // nodes behind the yes branch depend on that.
    return mGo(name, m_view.m_interfererOneSuited, &CLebenComputeSituation::m1NTResponseTwoLevelStrongAfterSingleSuitCall,
               &CLebenComputeSituation::m1NTResponseTwoLevelStrong4Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseTwoLevelStrongAfterSingleSuitCall(CTestMarks& marks, bool const& recordPath,
                                                                          std::string& path) const
{
    static const std::string name = "1NTResponseTwoLevelStrongAfterSingleSuit";
    // Follows the Lebensohl scheme in which the slow route through 2NT shows a stopper and direct
    // action denies one.
    return mGo(name, mS().m_stopper[m_view.m_interfererSuit] >= STOPPER_FULL, &CLebenComputeSituation::m2NTCall,
               &CLebenComputeSituation::m1NTResponseTwoLevelStrongNoStopperCall, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseTwoLevelStrongNoStopperCall(CTestMarks& marks, bool const& recordPath,
                                                                    std::string& path) const
{
    static const std::string name = "1NTResponseTwoLevelStrongNoStopper";
    // The cue-bid looks for a fit in an unshown major. Without the shape for it the hand bids 3NT
    // at once, and in this scheme the direct bid tells partner that the stopper is missing.
    return mGo(name, m1NTResponseTwoLevelStrongNoStopperLogic(marks),
               &CLebenComputeSituation::m1NTResponseTwoLevelStrongMakeCueBidCall, &CLebenComputeSituation::m3NTCall,
               marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseTwoLevelStrong4Call(CTestMarks& marks, bool const& recordPath,
                                                            std::string& path) const
{
    static const std::string name = "1NTResponseTwoLevelStrong4";
    // Reached when the interferer is not a one-suiter. The strong cue-bid uses the second shown
    // suit, so a shown suit must be available above the bid.
    return mGo(name, m1NTResponseTwoLevelStrong4Logic(marks), &CLebenComputeSituation::m1NTResponseTwoLevelStrong5Call,
               &CLebenComputeSituation::m3NTCall, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseTwoLevelStrong5Call(CTestMarks& marks, bool const& recordPath,
                                                            std::string& path) const
{
    static const std::string name = "1NTResponseTwoLevelStrong5";
    // Without 4-4 in the unshown suits the cue-bid would promise support that is not there, so 3NT
    // is bid instead.
    return mGo(name, m1NTResponseTwoLevelStrong5Logic(marks), &CLebenComputeSituation::m1NTResponseHigherCueBidCall,
               &CLebenComputeSituation::m3NTCall, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseTwoLevel2Call(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    static const std::string name = "1NTResponseTwoLevel2";
    // A yes leads to 2NT and not to the suit itself, which follows after the relay.
    return mGo(name, m1NTResponseTwoLevel2Logic(marks), &CLebenComputeSituation::m2NTCall,
               &CLebenComputeSituation::m1NTResponseTwoLevel3Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseTwoLevel3Call(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    static const std::string name = "1NTResponseTwoLevel3";
    // The cheaper of the two cue-bids marks the invitational hand, and the strong nodes use the
    // higher one.
    return mGo(name, m1NTResponseTwoLevel3Logic(marks), &CLebenComputeSituation::m1NTResponseCheapCueBidCall,
               &CLebenComputeSituation::m1NTResponseTwoLevel4Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseTwoLevel4Call(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    static const std::string name = "1NTResponseTwoLevel4";
    return mGo(name, m1NTResponseTwoLevel4Logic(marks), &CLebenComputeSituation::m1NTResponseCheapCueBidCall,
               &CLebenComputeSituation::m1NTResponseTwoLevel5Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseTwoLevel5Call(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    static const std::string name = "1NTResponseTwoLevel5";
    // From here on high cards decide and not total points, as no suit or fit was found that would
    // make shape count.
    return mGo(name, mJointHCP() >= 23, &CLebenComputeSituation::m1NTResponseTwoLevelInvitationalCall,
               &CLebenComputeSituation::m1NTResponseTwoLevelWeakCall, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseTwoLevelWeakCall(CTestMarks& marks, bool const& recordPath,
                                                         std::string& path) const
{
    static const std::string name = "1NTResponseTwoLevelWeak";
    // Both conditions are needed: the double is aimed at one known suit, and the flag from
    // mComputeIntro says that our points and trumps should beat it.
    return mGo(name, m_view.m_interfererOneSuited && m_penaltyDouble, &CLebenComputeSituation::mDblCall,
               &CLebenComputeSituation::m1NTResponseTwoLevelWeak2Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseTwoLevelWeak2Call(CTestMarks& marks, bool const& recordPath,
                                                          std::string& path) const
{
    static const std::string name = "1NTResponseTwoLevelWeak2";
    // The leaf repeats this same suit test to find its suit, so the two must be changed together.
    return mGo(name, m1NTResponseTwoLevelWeak2Logic(marks), &CLebenComputeSituation::m1NTResponseTwoLevelWeakWithSuitCall,
               &CLebenComputeSituation::mPassCall, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseTwoLevelInvitationalCall(CTestMarks& marks, bool const& recordPath,
                                                                 std::string& path) const
{
    static const std::string name = "1NTResponseTwoLevelInvitational";
    // Each route below this node ends in a double, 2NT, a cue-bid or 3NT, so a hand with 23 joint
    // high-card points does not pass here.
    return mGo(name, m_view.m_interfererOneSuited, &CLebenComputeSituation::m1NTResponseTwoLevelInvitationalSimpleCall,
               &CLebenComputeSituation::mDblCall, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseTwoLevelInvitationalSimpleCall(CTestMarks& marks, bool const& recordPath,
                                                                       std::string& path) const
{
    static const std::string name = "1NTResponseTwoLevelInvitationalSimple";
    // Uses the same relay as the game-forcing hand with a stopper, and the two are told apart by
    // the next call.
    return mGo(name, mS().m_stopper[m_view.m_interfererSuit] >= STOPPER_FULL, &CLebenComputeSituation::m2NTCall,
               &CLebenComputeSituation::m1NTResponseTwoLevelInvitationalUnstoppedCall, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseTwoLevelInvitationalUnstoppedCall(CTestMarks& marks, bool const& recordPath,
                                                                          std::string& path) const
{
    static const std::string name = "1NTResponseTwoLevelInvitationalUnstopped";
    // Shares the strong branch's three-level cue-bid, so the shape test must be equally strict
    // about the unshown majors.
    return mGo(name, mMajorsCue(), &CLebenComputeSituation::m1NTResponseTwoLevelStrongMakeCueBidCall,
               &CLebenComputeSituation::m1NTResponseTwoLevelInvitationalTryPenaltyCall, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseTwoLevelInvitationalTryPenaltyCall(CTestMarks& marks, bool const& recordPath,
                                                                           std::string& path) const
{
    static const std::string name = "1NTResponseTwoLevelInvitationalTryPenalty";
    // A penalty double comes before the looser double of the next node, although both end in the
    // same leaf. Only the recorded path shows which reason applied.
    return mGo(name, m_penaltyDouble, &CLebenComputeSituation::mDblCall,
               &CLebenComputeSituation::m1NTResponseTwoLevelInvitationalTryDoubleCall, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseTwoLevelInvitationalTryDoubleCall(CTestMarks& marks, bool const& recordPath,
                                                                          std::string& path) const
{
    static const std::string name = "1NTResponseTwoLevelInvitationalTryDouble";
    // Three cards in their suit make defending reasonable even when the trick count did not reach
    // a penalty double. With two or fewer the hand goes on to 3NT.
    return mGo(name, mLen(m_view.m_interfererSuit) >= 3, &CLebenComputeSituation::mDblCall,
               &CLebenComputeSituation::m3NTCall, marks, recordPath, path);
}

// ---- Interference of 2NT ------------------------------------------------------------------

bool CLebenComputeSituation::m1NTResponseOver2NTLogic(CTestMarks&) const
{
    // The total-points route asks for a five-card major, since over 2NT a suit has to be shown at
    // the three level.
    if (mJointHCP() >= 25) return true;
    if (mJointTP() < 26) return false;
    for (int suit : {HEARTS, SPADES})
        if (mLen(suit) >= 5 && mIntMin(suit) <= 3 && mLhoMin(suit) < 3) return true;
    return false;
}

bool CLebenComputeSituation::m1NTResponseOver2NTStrongLogic(CTestMarks&) const
{
    // Here minors count as well, and no short suit is asked for as it is after two-level
    // interference.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mLen(suit) >= 5 && mIntMin(suit) <= 3 && mLhoMin(suit) <= 2) return true;
    return false;
}

bool CLebenComputeSituation::m1NTResponseOver2NTStrong3Logic(CTestMarks&) const
{
    // Covers just the case where 2NT promised the two minors and nothing else, with at least 4-4
    // in the majors opposite.
    return m_view.m_interfererTwoSuited && mShown(CLUBS) && mShown(DIAMONDS) && !mShown(HEARTS) && !mShown(SPADES) &&
           mLen(HEARTS) >= 4 && mLen(SPADES) >= 4;
}

int CLebenComputeSituation::m1NTResponseOver2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTResponseOver2NT";
    return mGo(name, m1NTResponseOver2NTLogic(marks), &CLebenComputeSituation::m1NTResponseOver2NTStrongCall,
               &CLebenComputeSituation::m1NTResponseOver2NT2Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseOver2NTStrongCall(CTestMarks& marks, bool const& recordPath,
                                                          std::string& path) const
{
    static const std::string name = "1NTResponseOver2NTStrong";
    // The suit leaf behind the yes has its own name but uses the same suit choice as the two-level
    // branch.
    return mGo(name, m1NTResponseOver2NTStrongLogic(marks), &CLebenComputeSituation::m1NTResponseOver2NTStrongWithSuitCall,
               &CLebenComputeSituation::m1NTResponseOver2NTStrong2Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseOver2NTStrong2Call(CTestMarks& marks, bool const& recordPath,
                                                           std::string& path) const
{
    static const std::string name = "1NTResponseOver2NTStrong2";
    // Asked after the suit test, so NTRaise gets the strong hands without a five-card suit to
    // show.
    return mGo(name, mJointHCP() >= 31, &CLebenComputeSituation::mNTRaiseCall,
               &CLebenComputeSituation::m1NTResponseOver2NTStrong3Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseOver2NTStrong3Call(CTestMarks& marks, bool const& recordPath,
                                                           std::string& path) const
{
    static const std::string name = "1NTResponseOver2NTStrong3";
    // Over 2NT for the minors the lowest bid is 3C, so the shown suits in bidding order are clubs,
    // then diamonds, and the strong hand cue-bids 3D.
    return mGo(name, m1NTResponseOver2NTStrong3Logic(marks), &CLebenComputeSituation::m1NTResponseHigherCueBidCall,
               &CLebenComputeSituation::m3NTCall, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseOver2NT2Call(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "1NTResponseOver2NT2";
    // The same shape with 22 to 25 joint total points takes the cheaper cue-bid, 3C, which keeps
    // the two strengths apart.
    return mGo(name, mJointTP() >= 22 && m1NTResponseOver2NTStrong3Logic(marks),
               &CLebenComputeSituation::m1NTResponseCheapCueBidCall, &CLebenComputeSituation::m1NTResponseOver2NT3Call,
               marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseOver2NT3Call(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "1NTResponseOver2NT3";
    // With no special shape, a double says only that our side holds the balance of points, and
    // anything weaker passes.
    return mGo(name, mJointHCP() >= 23, &CLebenComputeSituation::mDblCall, &CLebenComputeSituation::mPassCall, marks,
               recordPath, path);
}

// ---- Three-level interference ---------------------------------------------------------------

bool CLebenComputeSituation::m1NTResponseThreeLevelLogic(CTestMarks&) const
{
    if (mJointHCP() >= 25) return true;
    if (mJointTP() < 26) return false;
    // The major must also be biddable no higher than 3S. Over 3H only spades pass that limit, and
    // over 3S neither major does, so 25 high-card points are then the only way in.
    for (int suit : {HEARTS, SPADES})
        if (mLen(suit) >= 5 && mIntMin(suit) <= 3 && mLhoMin(suit) <= 2 && mBidAtMost(suit, THREE_SPADES))
            return true;
    return false;
}

bool CLebenComputeSituation::m1NTResponseThreeLevelStrongLogic(CTestMarks&) const
{
    // Accepts six cards against four shown, or five against three. mThreeSuitBid has its own
    // limits and answers 3NT when none of its suits passes.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (((mLen(suit) >= 6 && mIntMin(suit) < 5) || (mLen(suit) >= 5 && mIntMin(suit) <= 3)) &&
            mBidAtMost(suit, THREE_SPADES))
            return true;
    return false;
}

bool CLebenComputeSituation::m1NTResponseThreeLevelStrong5Logic(CTestMarks&) const { return mTakeoutShape(true); }

bool CLebenComputeSituation::m1NTResponseThreeLevel3Logic(CTestMarks&) const
{
    // One total point can decide here: 24 with takeout shape doubles, 23 passes.
    return mJointTP() >= 24 && mTakeoutShape(true);
}

bool CLebenComputeSituation::m1NTResponseThreeLevelArtificial2Logic(CTestMarks&) const
{
    if (mJointHCP() >= 25) return true;
    if (mJointTP() < 26) return false;
    // The same two routes to game as over a natural bid, except that a six-card major is accepted
    // against four shown cards and the left-hand opponent's length is not examined.
    for (int suit : {HEARTS, SPADES})
        if (((mLen(suit) >= 6 && mIntMin(suit) < 5) || (mLen(suit) >= 5 && mIntMin(suit) <= 3)) &&
            mBidAtMost(suit, THREE_SPADES))
            return true;
    return false;
}

bool CLebenComputeSituation::m1NTResponseThreeLevelArtificialStrong3Logic(CTestMarks&) const
{
    // Against anything other than a one-suiter there is no single suit to stop, so the hand goes
    // straight to 3NT. Against a one-suiter a double replaces 3NT when the suit is open.
    return !m_view.m_interfererOneSuited || mHonourStopper(m_view.m_interfererSuit);
}

int CLebenComputeSituation::m1NTResponseThreeLevelCall(CTestMarks& marks, bool const& recordPath,
                                                       std::string& path) const
{
    static const std::string name = "1NTResponseThreeLevel";
    return mGo(name, m1NTResponseThreeLevelLogic(marks), &CLebenComputeSituation::m1NTResponseThreeLevelStrongCall,
               &CLebenComputeSituation::m1NTResponseThreeLevel2Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseThreeLevelStrongCall(CTestMarks& marks, bool const& recordPath,
                                                             std::string& path) const
{
    static const std::string name = "1NTResponseThreeLevelStrong";
    // There is no room for 2NT as a relay over a three-level bid, so a suit is bid directly.
    return mGo(name, m1NTResponseThreeLevelStrongLogic(marks), &CLebenComputeSituation::m1NTResponseBidThreeSuitCall,
               &CLebenComputeSituation::m1NTResponseThreeLevelStrong2Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseThreeLevelStrong2Call(CTestMarks& marks, bool const& recordPath,
                                                              std::string& path) const
{
    static const std::string name = "1NTResponseThreeLevelStrong2";
    return mGo(name, mJointHCP() >= 31, &CLebenComputeSituation::mNTRaiseCall,
               &CLebenComputeSituation::m1NTResponseThreeLevelStrong3Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseThreeLevelStrong3Call(CTestMarks& marks, bool const& recordPath,
                                                              std::string& path) const
{
    static const std::string name = "1NTResponseThreeLevelStrong3";
    // The stopper question comes before the six-card major, so with a full stopper 3NT is
    // preferred to four of the major.
    return mGo(name, mS().m_stopper[m_view.m_interfererSuit] >= STOPPER_FULL, &CLebenComputeSituation::m3NTCall,
               &CLebenComputeSituation::m1NTResponseThreeLevelStrong4Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseThreeLevelStrong4Call(CTestMarks& marks, bool const& recordPath,
                                                              std::string& path) const
{
    static const std::string name = "1NTResponseThreeLevelStrong4";
    // The leaf takes it for granted that one major has six cards, and this condition guarantees
    // it.
    return mGo(name, mS().m_longerMajorLength >= 6, &CLebenComputeSituation::m1NTResponseBidMajorGameCall,
               &CLebenComputeSituation::m1NTResponseThreeLevelStrong5Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseThreeLevelStrong5Call(CTestMarks& marks, bool const& recordPath,
                                                              std::string& path) const
{
    static const std::string name = "1NTResponseThreeLevelStrong5";
    // Reached without a full stopper or a six-card major. Takeout shape lets partner choose, and
    // without it 3NT is what remains.
    return mGo(name, m1NTResponseThreeLevelStrong5Logic(marks), &CLebenComputeSituation::mDblCall,
               &CLebenComputeSituation::m3NTCall, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseThreeLevel2Call(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    static const std::string name = "1NTResponseThreeLevel2";
    // The hand missed the strong test, but a six-card major with 24 points still bids game. The
    // count is the hand's own total points plus partner's high cards, not mJointTP.
    return mGo(name, mS().m_TP + mPartnerHCP() >= 24 && mS().m_longerMajorLength >= 6,
               &CLebenComputeSituation::m1NTResponseBidMajorGameCall, &CLebenComputeSituation::m1NTResponseThreeLevel3Call,
               marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseThreeLevel3Call(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    static const std::string name = "1NTResponseThreeLevel3";
    return mGo(name, m1NTResponseThreeLevel3Logic(marks), &CLebenComputeSituation::mDblCall,
               &CLebenComputeSituation::mPassCall, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseThreeLevelArtificialCall(CTestMarks& marks, bool const& recordPath,
                                                                 std::string& path) const
{
    static const std::string name = "1NTResponseThreeLevelArtificial";
    // The long major is tested before overall strength here, the reverse of the order over a
    // natural bid, so a strong hand with six cards also goes straight to game.
    return mGo(name, mS().m_TP + mPartnerHCP() >= 24 && mS().m_longerMajorLength >= 6,
               &CLebenComputeSituation::m1NTResponseBidMajorGameCall,
               &CLebenComputeSituation::m1NTResponseThreeLevelArtificial2Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseThreeLevelArtificial2Call(CTestMarks& marks, bool const& recordPath,
                                                                  std::string& path) const
{
    static const std::string name = "1NTResponseThreeLevelArtificial2";
    // Below game strength nothing is doubled over artificial interference, and the hand passes.
    return mGo(name, m1NTResponseThreeLevelArtificial2Logic(marks),
               &CLebenComputeSituation::m1NTResponseThreeLevelArtificialStrongCall, &CLebenComputeSituation::mPassCall,
               marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseThreeLevelArtificialStrongCall(CTestMarks& marks, bool const& recordPath,
                                                                       std::string& path) const
{
    static const std::string name = "1NTResponseThreeLevelArtificialStrong";
    // Reuses the suit test from the natural branch, so a change there moves both branches.
    return mGo(name, m1NTResponseThreeLevelStrongLogic(marks), &CLebenComputeSituation::m1NTResponseBidThreeSuitCall,
               &CLebenComputeSituation::m1NTResponseThreeLevelArtificialStrong2Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseThreeLevelArtificialStrong2Call(CTestMarks& marks, bool const& recordPath,
                                                                        std::string& path) const
{
    static const std::string name = "1NTResponseThreeLevelArtificialStrong2";
    // At this point no long major or biddable suit was found, so slam strength is expressed in
    // notrump.
    return mGo(name, mJointHCP() >= 31, &CLebenComputeSituation::mNTRaiseCall,
               &CLebenComputeSituation::m1NTResponseThreeLevelArtificialStrong3Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTResponseThreeLevelArtificialStrong3Call(CTestMarks& marks, bool const& recordPath,
                                                                        std::string& path) const
{
    static const std::string name = "1NTResponseThreeLevelArtificialStrong3";
    // Double takes the place of 3NT only against a one-suiter whose suit lacks an honour stopper.
    return mGo(name, m1NTResponseThreeLevelArtificialStrong3Logic(marks), &CLebenComputeSituation::m3NTCall,
               &CLebenComputeSituation::mDblCall, marks, recordPath, path);
}

// ---- Leaves of responder's first call ------------------------------------------------------

int CLebenComputeSituation::mbidTexasCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "bidTexas";
    // Hearts win when both majors have six cards. Otherwise the Texas test guarantees that the
    // long major is spades.
    const bool hearts = mLen(HEARTS) >= 6;
    // Over interference at 4D or higher the transfer is gone: the game itself.
    const int game = hearts ? FOUR_HEARTS : FOUR_SPADES;
    // The first legal choice is taken. With hearts, 3S is followed by 4D, 4D by 4H, and 4H by a
    // pass. With spades the transfer is 4H, so it still stands over 4D, 4H is followed by 4S, and
    // 4S by a pass.
    return mTerminal(name, mLegalOr(hearts ? FOUR_DIAMONDS : FOUR_HEARTS, mLegalOr(game, PASS)));
}

int CLebenComputeSituation::m1NTResponseBidMajorGameCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTResponseBidMajorGame";
    // No legality test is needed because the branches leading here have interference of at most
    // 3S. The caller must have checked for a six-card major, since the answer is 4S whenever
    // hearts are shorter than six.
    return mTerminal(name, mLen(HEARTS) >= 6 ? FOUR_HEARTS : FOUR_SPADES);
}

// Scans from spades down, so with five spades and five hearts the answer is 3S. A suit is refused
// when the interferer promised four cards in it or the left-hand opponent three.
int CLebenComputeSituation::mThreeSuitBid() const
{
    // A suit whose three-level bid is gone (below the interference) is
    // skipped: the forcing bid has to be a legal one.
    for (int suit = SPADES; suit >= CLUBS; --suit)
        if (mLen(suit) >= 5 && mIntMin(suit) <= 3 && mLhoMin(suit) < 3 && mLegal(BID(3, static_cast<eSuit>(suit))))
            return BID(3, static_cast<eSuit>(suit));
    // Also the answer when a suit passed the calling node's test but not the limits here, so the
    // strong hand still reaches game.
    return THREE_NOTRUMPS;
}

int CLebenComputeSituation::m1NTResponseBidThreeSuitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTResponseBidThreeSuit";
    return mTerminal(name, mThreeSuitBid());
}

int CLebenComputeSituation::m1NTResponseOver2NTStrongWithSuitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTResponseOver2NTStrongWithSuit";
    // The bid equals that of the two-level leaf, and only the node name in the trace differs.
    return mTerminal(name, mThreeSuitBid());
}

int CLebenComputeSituation::m1NTResponseTwoLevelStrongMakeCueBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTResponseTwoLevelStrongMakeCueBid";
    // Both nodes leading here have established a one-suiter and interference of at most 2S, so the
    // three-level bid in that suit is legal.
    return mTerminal(name, BID(3, m_view.m_interfererSuit));
}

int CLebenComputeSituation::m1NTResponseCheapCueBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTResponseCheapCueBid";
    // Takes the shown suit that can be bid soonest. After 2D for the majors this is 2H.
    const eSuit suit = m_view.mCyclicShown(0);
    return mTerminal(name, suit == NO_SUIT ? THREE_NOTRUMPS : mBid(suit));
}

int CLebenComputeSituation::m1NTResponseHigherCueBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTResponseHigherCueBid";
    // Takes the second shown suit in bidding order, 2S after 2D for the majors. With fewer than
    // two shown suits there is none, and 3NT keeps the game.
    const eSuit suit = m_view.mCyclicShown(1);
    return mTerminal(name, suit == NO_SUIT ? THREE_NOTRUMPS : mBid(suit));
}

int CLebenComputeSituation::m1NTResponseTwoLevelWeakWithSuitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTResponseTwoLevelWeakWithSuit";
    for (int suit = SPADES; suit >= CLUBS; --suit) {
        // The exact opposite of the weak-hand suit test, so a hand sent here by that node finds a
        // suit before the final pass.
        if (mLen(suit) < 5 || mShown(suit) || mLhoMin(suit) >= 3) continue;
        // Five spades over 2D are bid as 2S. Five diamonds over 2H would need the three level, so
        // the hand starts with the 2NT relay and can name the suit later.
        return mTerminal(name, mBidAtMost(suit, TWO_NOTRUMPS) ? mBid(suit) : TWO_NOTRUMPS);
    }
    return mTerminal(name, PASS);
}

int CLebenComputeSituation::mNTRaiseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "NTRaise";
    // Enters the node by hand because the method returns from several places without mTerminal.
    mEnterNode(name);
    // While 2NT is still available against a one-suiter, a stopper is shown first through the
    // relay and the slam try waits.
    if (m_view.m_interfererOneSuited && mBid(NOTRUMP) == TWO_NOTRUMPS && mHonourStopper(m_view.m_interfererSuit))
        return TWO_NOTRUMPS;
    // The floor of four keeps the bid above a plain 3NT. 31 joint points give 4NT, 33 give 6NT and
    // 35 give 5NT.
    const int bid = BID(std::max(4, NotrumpLevel(mJointHCP())), NOTRUMP);
    // High interference can take the chosen bid away. Over 4S the lowest bid is 4NT, which stands,
    // but over 5C a 4NT would be too low, so the hand doubles if it may and passes otherwise.
    if (bid < mS().m_lowestBid) return mS().m_doubleAllowed ? DBL : PASS;
    return bid;
}
