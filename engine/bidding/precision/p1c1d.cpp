// The P1C1D charts, the suitability test, the intros and the decision nodes.
#include "engine/bidding/precision/p1c1d.h"

#include "engine/bidding/precision/precision_common.h"
#include "engine/bidding/rebids/open_rbd_nodes.h"

using namespace precision;
using open_rbd::Bid;

// Picks the strong-club opener's second call after partner's 1D, pass, double or redouble, and
// offers these rules to the engine as a compute chart and an interpretation chart. Both charts are
// thin: they build a temporary situation object for the call at hand, so no counts carry over. A
// walk first counts the unbid suits, then the opener's shortness and support, and then descends
// const nodes that split on partner's call, the right-hand opponent's action and the hand's shape.
// Where a node has several rules, they are tried in order and the first that fits decides.
CP1C1DComputeChart::CP1C1DComputeChart()
    : CComputeChart(10000, 32000, CP1C1DInterpChart::m_name, "Continuations in a Precision 1C-1D Auction")
{
}

bool CP1C1DComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    return CP1C1DInterpSituation(situation).mSuitable(marks);
}

int CP1C1DComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                 std::string& path) const
{
    mTraceFlowchart(situation);
    return CP1C1DComputeSituation(situation).mCompute(marks, recordPath, path);
}

CP1C1DInterpChart::CP1C1DInterpChart() : CInterpChart(10000) {}

bool CP1C1DInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CP1C1DInterpSituation(situation).mSuitable(marks);
}

CCallInfo CP1C1DInterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    return CP1C1DInterpSituation(situation).mInterpret(call, marks);
}

// ---- The view ------------------------------------------------------------------------------

bool CP1C1DInterpSituation::mSuitable(CTestMarks&) const
{
    CInterpSituation const& s = m_situation;
    // Four calls must have been made before m_callBack4 can hold the player's own opening, so the
    // count is tested first. The bound of 1D on partner's call also lets in pass, double and
    // redouble; 1C cannot turn up there because the opening has used it.
    return s.m_numCalls > 3 && PlaysPrecision(s) && s.m_typeBack4 == TYPE_OPENING_BID && s.m_callBack4 == ONE_CLUB &&
           s.m_callBack2 <= ONE_DIAMOND;
}

void CP1C1DInterpSituation::mInterpIntro(CTestMarks&)
{
    // Reset before counting, so that a second run on the same object does not add to the old
    // count.
    m_unbidSuitCount = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (m_situation.m_unbid[suit]) ++m_unbidSuitCount;
}

CCallInfo CP1C1DInterpSituation::mInterpret(int const& call, CTestMarks& marks)
{
    // The count must be filled here, because mDoInterp is const and cannot do it itself.
    mInterpIntro(marks);
    return mDoInterp(call, marks);
}

// The order of the arguments is the order of preference: when both opponents bid, the first call's
// strain wins. With 1S and 2H passed in that order the result is spades. The result can also be
// notrump, so callers must not take it for a suit.
eSuit CP1C1DInterpSituation::CueStrain(int const& call, int const& otherCall)
{
    if (mIsBid(call)) return StrainOf(call);
    return StrainOf(otherCall);
}

// ---- The compute situation -----------------------------------------------------------------

int CP1C1DComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    // The order matters: mComputeIntro reads the unbid-suit count that mInterpIntro sets, and the
    // nodes are const and rely on both being done.
    mInterpIntro(marks);
    mComputeIntro(marks);
    return mRootNodeCall(marks, recordPath, path);
}

void CP1C1DComputeSituation::mComputeIntro(CTestMarks&)
{
    // A total of 0 or 1 means a balanced hand: 4-3-3-3 gives 0, 4-4-3-2 and 5-3-3-2 give 1.
    // Anything wilder reaches at least 2, as 5-4-2-2 (1+1) and 4-4-4-1 (2) do. The nodes test for
    // <= 1 throughout.
    m_shortnessPoints = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        m_shortnessPoints += mLength(suit) <= 1 ? 2 : mLength(suit) == 2 ? 1 : 0;
    // Stays 0 unless two or three suits are unbid, so with one or four unbid suits mDoubleTest
    // finds no match and fails. With hearts and spades unbid, four hearts and three spades count
    // as 1 of the 2 needed.
    m_supportedUnbidSuits = 0;
    if (m_unbidSuitCount == 2 || m_unbidSuitCount == 3) {
        const int needed = m_unbidSuitCount == 2 ? 4 : 3;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (mS().m_unbid[suit] && mLength(suit) >= needed) ++m_supportedUnbidSuits;
    }
}

bool CP1C1DComputeSituation::mStopper(int suit) const
{
    // IsSuit comes first so that notrump or NO_SUIT never becomes an index into m_stopper.
    return IsSuit(static_cast<eSuit>(suit)) && mS().m_stopper[suit] >= STOPPER_FULL;
}

bool CP1C1DComputeSituation::mStrongStopper(int suit) const
{
    return IsSuit(static_cast<eSuit>(suit)) && mS().m_stopper[suit] >= STOPPER_DOUBLE;
}

bool CP1C1DComputeSituation::mDoubleTest() const
{
    // Equality means that no unbid suit lacks support. The notrump limit keeps the double low:
    // once the opponents have reached 2NT it fails.
    return m_supportedUnbidSuits == m_unbidSuitCount && mS().m_doubleAllowed &&
           CheapestAtMost(mS(), NOTRUMP, TWO_NOTRUMPS);
}

// ---- Partner's negative 1D -----------------------------------------------------------------

int CP1C1DComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    // mGo takes the first node when the condition holds and the second otherwise. mSuitable has
    // limited partner's call, so anything but 1D here is a pass, double or redouble.
    return mGo(name, mS().m_callBack2 == ONE_DIAMOND, &CP1C1DComputeSituation::mpartner1DCall,
               &CP1C1DComputeSituation::mpartnerPassOrDoubleCall, marks, recordPath, path);
}

int CP1C1DComputeSituation::mpartner1DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "partner1D";
    return mGo(name, !mRhoPassed(), &CP1C1DComputeSituation::mpartner1DInterferenceCall,
               &CP1C1DComputeSituation::mpartner1DNoInterferenceCall, marks, recordPath, path);
}

int CP1C1DComputeSituation::mpartner1DNoInterferenceCall(CTestMarks& marks, bool const& recordPath,
                                                         std::string& path) const
{
    static const std::string name = "partner1DNoInterference";
    CBiddingSituation const& s = mS();
    const int longest = s.m_longestSuit;
    // Both the whole hand and the long suit must be strong enough, and a six-card suit counts only
    // if it is a major. Six hearts can therefore lead to 3H, while six diamonds go on to the next
    // node however strong they are.
    const bool oneSuiter = s.m_PTX2 > 18 && s.m_suitPTX2[longest] > 11 &&
                           (s.m_longestLength >= 7 || (s.m_longestLength == 6 && IsMajor(s.m_longestSuit)));
    return mGo(name, oneSuiter, &CP1C1DComputeSituation::moneSuiterCall,
               &CP1C1DComputeSituation::mnotOneSuitedCall, marks, recordPath, path);
}

int CP1C1DComputeSituation::moneSuiterCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "oneSuiter";
    // Needs no check that the bid is available: after 1D and a pass, any three-level suit bid is
    // legal.
    return mTerminal(name, Bid(3, mS().m_longestSuit));
}

int CP1C1DComputeSituation::mnotOneSuitedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "notOneSuited";
    return mGo(name, m_shortnessPoints <= 1, &CP1C1DComputeSituation::mbalancedHandCall,
               &CP1C1DComputeSituation::munbalancedHandCall, marks, recordPath, path);
}

// The 1NT rebid's upper end moves with the lower limit l of the card's 1NT opening. With l = 10 it
// goes up to 18, with l = 12 up to 19, and with l = 15 up to 20, where 21 gives 2NT. From l = 16
// on, the cap of 20 takes over from l + 5.
int CP1C1DComputeSituation::mbalancedHandCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "balancedHand";
    const int l = mLower1NT(), hcp = mS().m_HCP;
    int call = hcp >= 25 ? THREE_NOTRUMPS : TWO_NOTRUMPS;
    if (l == 12)
        call = hcp <= 19 ? ONE_NOTRUMP : TWO_NOTRUMPS;
    else if (l < 12 && hcp <= l + 8)
        call = ONE_NOTRUMP;
    else if (l >= 13 && hcp <= l + 5 && hcp <= 20)
        call = ONE_NOTRUMP;
    return mTerminal(name, call);
}

bool CP1C1DComputeSituation::munbalancedHandLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    // A hand with 20 or 21 high-card points gets in only with enough m_PTX2; from 22 on the points
    // suffice. Either way a five-card major is required.
    const bool strong = s.m_HCP >= 22 || (s.m_HCP >= 20 && s.m_PTX2 >= 17);
    return strong && (mLength(SPADES) >= 5 || mLength(HEARTS) >= 5);
}

int CP1C1DComputeSituation::munbalancedHandCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "unbalancedHand";
    return mGo(name, munbalancedHandLogic(marks), &CP1C1DComputeSituation::mstrongTwoOpenerCall,
               &CP1C1DComputeSituation::mnormalRebidCall, marks, recordPath, path);
}

int CP1C1DComputeSituation::mstrongTwoOpenerCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "strongTwoOpener";
    // The longer major is bid, and equal length goes to spades. The parent node has made sure of
    // five cards in one major, so the one chosen has at least five.
    return mTerminal(name, mLength(SPADES) >= mLength(HEARTS) ? TWO_SPADES : TWO_HEARTS);
}

int CP1C1DComputeSituation::mnormalRebidCall(CTestMarks&, bool const& recordPath, std::string& path) const
{
    static const std::string name = "normalRebid";
    CBiddingSituation const& s = mS();
    // A longest suit of four in an unbalanced hand can only be 4-4-4-1. If hearts are not four
    // cards long they are the singleton, so the 1S below always shows four spades.
    if (mDecide(name, s.m_longestLength != 4, recordPath, path)) return mCheap(s.m_longestSuit);
    return mLength(HEARTS) == 4 ? ONE_HEART : ONE_SPADE;
}

// ---- An opponent acted over the negative ----------------------------------------------------

int CP1C1DComputeSituation::mpartner1DInterferenceCall(CTestMarks& marks, bool const& recordPath,
                                                       std::string& path) const
{
    static const std::string name = "partner1DInterference";
    // A double sorts below 1NT, so it goes to the one-level node together with 1H and 1S.
    return mGo(name, m_callBack[0] < ONE_NOTRUMP, &CP1C1DComputeSituation::minterferenceAtOnelevelCall,
               &CP1C1DComputeSituation::minterferenceAtHighLevelCall, marks, recordPath, path);
}

int CP1C1DComputeSituation::minterferenceAtOnelevelCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "interferenceAtOnelevel";
    CBiddingSituation const& s = mS();
    // NO_SUIT after a double, which turns off the cue bid and the notrump rule and leaves both
    // majors open.
    const eSuit rho = SuitOf(m_callBack[0]);
    auto call = [&]() -> int {
        if (s.m_PTX2 >= 20 && s.m_longestLength >= 7) return Bid(3, s.m_longestSuit);
        // Strong hands are taken out before the natural bids, so a five-card major below is
        // limited to 21 points. Over 1H the cue bid is 2H.
        if (s.m_HCP >= 22) {
            if (mRhoDoubled()) return REDOUBLE;
            if (rho != NO_SUIT) return Bid(2, rho);
        }
        // Spades are tried before hearts, so a 5-5 hand in the majors starts with spades.
        if (mLength(SPADES) >= 5 && rho != SPADES) return mCheap(SPADES);
        if (mLength(HEARTS) >= 5 && rho != HEARTS) return mCheap(HEARTS);
        // Placed ahead of the minors, so a balanced hand with five diamonds and a stopper bids
        // notrump. As 22 and more has already left through the cue bid, 2NT here means 20 or 21.
        if (m_shortnessPoints <= 1 && rho != NO_SUIT && mStopper(rho))
            return s.m_HCP >= 20 ? TWO_NOTRUMPS : ONE_NOTRUMP;
        if (mLength(DIAMONDS) >= 5) return mCheap(DIAMONDS);
        if (mLength(CLUBS) >= 5) return mCheap(CLUBS);
        return mDoubleTest() ? DBL : PASS;
    };
    return mTerminal(name, call());
}

int CP1C1DComputeSituation::minterferenceAtHighLevelCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "interferenceAtHighLevel";
    CBiddingSituation const& s = mS();
    const int rhoBid = m_callBack[0];
    const eSuit rhoStrain = StrainOf(rhoBid), rhoSuit = SuitOf(rhoBid);
    const int longest = s.m_longestSuit;
    auto call = [&]() -> int {
        // The next bid in the opponent's own suit, so 2H is answered with 3H. Overcalls above 2S
        // are left to the later rules.
        if (s.m_HCP >= 22 && rhoSuit != NO_SUIT && rhoBid <= TWO_SPADES) return mCheap(rhoSuit);
        // Needs no test that the suit is not the opponent's: over his 2C the cheapest club bid is
        // 3C, which is beyond the limit of 2S.
        if (s.m_longestLength >= 5 && CheapestAtMost(s, longest, TWO_SPADES)) return mCheap(longest);
        if (m_shortnessPoints <= 1) {
            if (rhoStrain == NOTRUMP && s.m_doubleAllowed) return DBL;
            // The stopper needed grows with the overcall: up to 2D a full one is enough, over 2H
            // or 2S it must be a double one. A balanced 19 with a single spade stopper over 2S
            // falls through to the rules below.
            if (rhoSuit != NO_SUIT && s.m_HCP >= 19 && mCheap(NOTRUMP) != 0 &&
                ((rhoBid <= TWO_DIAMONDS && mStopper(rhoSuit)) || (rhoBid <= TWO_SPADES && mStrongStopper(rhoSuit))))
                return mCheap(NOTRUMP);
        }
        // Comes before the six-card suit, so a hand with support for the unbid suits doubles
        // rather than bid at the three level.
        if (mDoubleTest()) return DBL;
        if (s.m_longestLength >= 6 && CheapestAtMost(s, longest, THREE_SPADES)) return mCheap(longest);
        return s.m_HCP >= 20 && rhoBid > TWO_NOTRUMPS && s.m_doubleAllowed ? DBL : PASS;
    };
    return mTerminal(name, call());
}

// ---- Partner passed, doubled or redoubled ---------------------------------------------------

int CP1C1DComputeSituation::mpartnerPassOrDoubleCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "partnerPassOrDouble";
    // The second node also receives a redouble by partner.
    return mGo(name, m_callBack[1] == PASS, &CP1C1DComputeSituation::mpartnerPassedCall,
               &CP1C1DComputeSituation::mpartnerDoubledCall, marks, recordPath, path);
}

int CP1C1DComputeSituation::mStrongHand() const
{
    CBiddingSituation const& s = mS();
    // INVALID_BID tells the caller to go on with its own rules; it is never a call to make.
    if (s.m_TP < 22) return INVALID_BID;
    if (s.m_redoubleAllowed) return REDOUBLE;
    const int longest = s.m_longestSuit;
    // Jumps one level above a one-level bid, otherwise goes to the three level: spades available
    // at 1S become 2S, while clubs available at 2C become 3C.
    if (s.m_longestLength >= 5 && CheapestAtMost(s, longest, TWO_SPADES))
        return mCheap(longest) < TWO_CLUBS ? Bid(2, longest) : Bid(3, longest);
    const int lho = m_callBack[2], rho = m_callBack[0];
    // The cue bid in the opponents' strain; nothing to cue when neither bid.
    const eSuit cue = lho == DBL ? CueStrain(rho, lho) : CueStrain(lho, rho);
    if (cue == NO_SUIT || mCheap(cue) == 0) return INVALID_BID;
    return mCheap(cue);
}

int CP1C1DComputeSituation::mpartnerPassedCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "partnerPassed";
    CBiddingSituation const& s = mS();
    const int lhoCall = m_callBack[2], rhoCall = m_callBack[0];
    const eSuit lho = StrainOf(lhoCall), rho = StrainOf(rhoCall);
    const eSuit longest = s.m_longestSuit;
    auto call = [&]() -> int {
        // Must come first, since the natural bids below would otherwise hide a strong hand in a
        // minimum bid.
        const int strong = mStrongHand();
        if (strong != INVALID_BID) return strong;
        // True when neither opponent has bid the longest suit. The two rules below let a six-card
        // suit go as high as 3S but a five-card suit no higher than 2S.
        const bool unopposed = longest != lho && (mRhoPassed() || longest != rho);
        if (s.m_longestLength >= 6 && unopposed && CheapestAtMost(s, longest, THREE_SPADES)) return mCheap(longest);
        if (s.m_longestLength == 5 && unopposed && CheapestAtMost(s, longest, TWO_SPADES)) return mCheap(longest);
        // A suit the opponents did not bid needs no stopper.
        const bool lhoStopped = SuitOf(lhoCall) == NO_SUIT || mStopper(lho);
        const bool rhoStopped = mRhoPassed() || SuitOf(rhoCall) == NO_SUIT || mStopper(rho);
        const int nt = mCheap(NOTRUMP);
        // The price sets the strength: 18 points are enough if 1NT is available, 20 are needed for
        // 2NT. The cheapest bid is made, so 20 points also bid 1NT when they can.
        if (lho != NOTRUMP && rho != NOTRUMP && lhoStopped && rhoStopped && m_shortnessPoints <= 1 &&
            ((nt == ONE_NOTRUMP && s.m_HCP >= 18) || (nt != 0 && nt <= TWO_NOTRUMPS && s.m_HCP >= 20)))
            return nt;
        // If the right-hand opponent has passed, a pass here is the third in a row and ends the
        // auction.
        return mDoubleTest() ? DBL : PASS;
    };
    return mTerminal(name, call());
}

int CP1C1DComputeSituation::mpartnerDoubledCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "partnerDoubled";
    CBiddingSituation const& s = mS();
    const int lhoCall = m_callBack[2], rhoCall = m_callBack[0];
    const eSuit longest = s.m_longestSuit;
    const bool unbid = s.m_unbid[longest];
    auto call = [&]() -> int {
        const int strong = mStrongHand();
        if (strong != INVALID_BID) return strong;
        if (s.m_longestLength >= 6 && unbid && CheapestAtMost(s, longest, THREE_SPADES)) return mCheap(longest);
        // Five-card majors go ahead of notrump; five-card minors wait until the notrump rule has
        // failed.
        if (s.m_longestLength == 5 && IsMajor(longest) && unbid && CheapestAtMost(s, longest, THREE_SPADES))
            return mCheap(longest);
        // A double by this opponent names no suit to stop. A notrump bid names none either, but
        // here that makes the test fail.
        const bool lhoOk = lhoCall == DBL || (SuitOf(lhoCall) != NO_SUIT && mStopper(SuitOf(lhoCall)));
        const bool rhoOk = rhoCall == REDOUBLE || (SuitOf(rhoCall) != NO_SUIT && mStopper(SuitOf(rhoCall)));
        const int nt = mCheap(NOTRUMP);
        // Up to 20 points take the cheapest notrump; more points raise it, but never past 3NT, so
        // a cheapest bid of 3NT stays as it is.
        if (m_shortnessPoints <= 1 && lhoOk && rhoOk && nt != 0 && nt <= THREE_NOTRUMPS)
            return s.m_HCP <= 20 ? nt : nt + 16 > THREE_NOTRUMPS ? THREE_NOTRUMPS : nt + 16;
        if (s.m_longestLength == 5 && unbid && CheapestAtMost(s, longest, THREE_SPADES)) return mCheap(longest);
        // Looser than mDoubleTest in asking three cards per unbid suit even when just two are
        // unbid, but stricter in level: 1NT must still be available.
        bool support = true;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (s.m_unbid[suit] && mLength(suit) < 3) support = false;
        if (s.m_doubleAllowed && support && nt == ONE_NOTRUMP) return DBL;
        // The cue bid in the opponents' strain; pass when neither bid.
        const eSuit cue = CueStrain(lhoCall, rhoCall);
        return cue == NO_SUIT ? PASS : mCheap(cue);
    };
    return mTerminal(name, call());
}
