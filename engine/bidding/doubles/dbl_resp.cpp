/*
 * Chooses and explains the call of the take-out doubler's partner. The compute chart walks a tree
 * of yes/no nodes from RootNode down to a leaf, and the leaf names the call. The interpretation
 * chart goes through CDblRespInterpSituation, which the compute side also holds as m_view, so both
 * judge the auction by the same facts. After a redouble, a pass or a bid on the right the walk
 * enters separate branches, and a doubled notrump opening has nodes of its own. Later nodes rely
 * on what earlier ones have ruled out, so the order of the tests is part of the bidding rules.
 */
#include "engine/bidding/doubles/dbl_resp.h"

#include <algorithm>

#include "engine/bidding/competitive/leben.h"
#include "engine/bidding/doubles/doubles_common.h"

namespace {

// Shared by both charts, so that the one that bids and the one that explains carry the same
// priority.
constexpr int kPriority = 29000;

bool IsMajor(int suit) { return suit == HEARTS || suit == SPADES; }
bool IsMinor(int suit) { return suit == CLUBS || suit == DIAMONDS; }
int Bid(int level, int strain) { return BID(level, static_cast<eSuit>(strain)); }
// A call holds its level in steps of sixteen and its strain in the remainder, so adding 16 gives
// the same strain one level higher.
int Level(int call) { return call / 16; }

}  // namespace

// ---- The charts ----------------------------------------------------------------

CDblRespComputeChart::CDblRespComputeChart()
    : CComputeChart(kPriority, 8000, CDblRespInterpChart::m_name, "Responding to a Take-Out Double")
{
}

bool CDblRespComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    // Asks the interpretation side's own test, which keeps the two charts in step: an auction
    // accepted for bidding is accepted for explaining.
    return CDblRespInterpSituation(situation).mSuitable(marks);
}

int CDblRespComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                   std::string& path) const
{
    mTraceFlowchart(situation);
    return CDblRespComputeSituation(situation).mCompute(marks, recordPath, path);
}

CDblRespInterpChart::CDblRespInterpChart() : CInterpChart(kPriority) {}

bool CDblRespInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CDblRespInterpSituation(situation).mSuitable(marks);
}

CCallInfo CDblRespInterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    return CDblRespInterpSituation(situation).mInterpret(call, marks);
}

// ---- The shared facts --------------------------------------------------------------

bool CDblRespInterpSituation::mSuitable(CTestMarks&) const
{
    // Index 0 of the look-back arrays is the call just made on the right, so index 1 is partner's
    // last call.
    return m_typeBack[1] == TYPE_TAKEOUT_DOUBLE && mOpening() != 0;
}

// Has to run before m_openingStrain is read; mInterpret here and mCompute below both call it
// first.
void CDblRespInterpSituation::mInterpIntro(CTestMarks&) { m_openingStrain = StrainOf(mOpening()); }

CCallInfo CDblRespInterpSituation::mInterpret(int const& call, CTestMarks& marks)
{
    mInterpIntro(marks);
    return mDoInterp(call, marks);
}

// Recognises a redouble that shows support for responder's suit, as in 1C - P - 1H - X - XX. There
// m_callBack[4] is 1C, m_callBack[2] is 1H, and the player on our right both opened and redoubled.
bool CDblRespInterpSituation::mSupportRedouble() const
{
    CInterpSituation const& s = m_situation;
    const int opening = mOpening(), response = m_callBack[2];
    // The opening is looked for five calls back, so a shorter auction is turned away before
    // m_callBack[4] is read.
    if (!mTheirCardIs(SUPPORT_DOUBLES, IS_ON) || s.m_numCalls <= 4) return false;
    if (m_callBack[4] != opening || (opening != ONE_CLUB && opening != ONE_DIAMOND)) return false;
    // A Precision 1C is strong and artificial, not a natural club suit, so it is kept out of the
    // support pattern.
    if (mTheirCardIs(BIDDING_SYSTEM, PRECISION) && opening == ONE_CLUB) return false;
    if (response != ONE_HEART && response != ONE_SPADE) return false;
    const ePlayer rho = static_cast<ePlayer>((s.m_player + 3) % 4);
    // The redoubler's explained hand must promise at least one card in responder's suit; a
    // redouble that says nothing about the suit does not count.
    return s.m_meanings[rho].m_length[StrainOf(response)].m_min > 0;
}

// True only for a redouble that does not show support. A support redouble therefore leaves
// RootNode by the NTOrSuit side and skips the redouble branch.
bool CDblRespInterpSituation::mRedoubled() const
{
    return m_callBack[0] == REDOUBLE && m_typeBack[0] != TYPE_SUPPORT_DOUBLE && !mSupportRedouble();
}

bool CDblRespInterpSituation::mWeakTwoLebensohl() const
{
    const int opening = mOpening();
    if (!mCardIs(LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED, IS_ON) || !mTheirCardIs(TWO_LEVEL_OPENINGS, WEAK_TWOS))
        return false;
    if (!mDirect() || opening < TWO_DIAMONDS || opening > TWO_SPADES) return false;
    // Flannery uses the 2D opening for a hand with both majors, so 2D counts as a weak two only
    // when they do not play it; 2H and 2S are unaffected.
    return opening != TWO_DIAMONDS || !mTheirCardIs(ARTIFICIAL_TWO_LEVEL_OPENINGS, FLANNERY_CONVENTION);
}

// Wider than mWeakTwoLebensohl: it does not ask for a direct double, and it also takes Benjamin
// major openings and other openings judged by what they show.
bool CDblRespInterpSituation::mKestorWeakTwoLebensohl() const
{
    const int opening = mOpening();
    if (!mCardIs(LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED, IS_ON)) return false;
    const bool major = opening == TWO_HEARTS || opening == TWO_SPADES;
    if (mTheirCardIs(TWO_LEVEL_OPENINGS, WEAK_TWOS) &&
        (major || (opening == TWO_DIAMONDS && !mTheirCardIs(ARTIFICIAL_TWO_LEVEL_OPENINGS, FLANNERY_CONVENTION))))
        return true;
    if (mTheirCardIs(TWO_LEVEL_OPENINGS, BENJAMIN) && major) return true;
    const eSuit strain = StrainOf(opening);
    // The opener must be known before m_opener can index m_meanings. From here the level no longer
    // matters: a suit opening that may be as light as nine HCP and promises five cards qualifies.
    if (!IsSuit(strain) || m_situation.m_opener == NO_PLAYER) return false;
    CMeaning const& opener = m_situation.m_meanings[m_situation.m_opener];
    return opener.m_HCP.m_min <= 9 && opener.m_length[strain].m_min >= 5;
}

bool CDblRespInterpSituation::mOneOpponentsSuit() const
{
    int shown = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) shown += m_situation.m_opponentSuits[suit] ? 1 : 0;
    return shown == 1;
}

// True when the right-hand opponent raised the one-level suit that partner doubled. The limit of
// 4D lets 4C and 4D through but stops major raises at the three level: 1H - X - 3H qualifies, 1S -
// X - 4S does not.
bool CDblRespInterpSituation::mRaisedOneLevelSuit() const
{
    const int before = m_callBack[2], rho = m_callBack[0];
    if (before < ONE_CLUB || before > ONE_SPADE || !mIsBid(rho)) return false;
    return StrainOf(rho) == StrainOf(before) && rho <= FOUR_DIAMONDS;
}

// ---- The flowchart: root, seams, shared leaves ---------------------------------------

CDblRespComputeSituation::CDblRespComputeSituation(CBiddingSituation const& situation)
    : CResponseNodes(situation), m_view(situation)
{
}

int CDblRespComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    // The nodes read the opening strain through m_view, so the intro comes before the walk.
    m_view.mInterpIntro(marks);
    return mRootNodeCall(marks, recordPath, path);
}

// These macros expand inside functions whose parameters are called marks, recordPath and path, so
// those names must stay. Pasting "m" in front of a node name is what allows names that begin with
// a digit, such as 1NTDbl1.
#define WALK marks, recordPath, path
#define NODE(n) &CDblRespComputeSituation::m##n##Call
#define GO(...) DOUBLES_GO(CDblRespComputeSituation, __VA_ARGS__)
#define LEAF(name) DOUBLES_LEAF(CDblRespComputeSituation, name)

bool CDblRespComputeSituation::mRootNodeLogic(CTestMarks&) const { return m_view.mRedoubled(); }

// Each GO gives the node, its test, the next node when the test holds and the next when it fails.
// The redouble is tested first because it overrides the kind of opening. The
// Kestor3SuitedImmediate path needs a direct double with exactly one opponents' suit shown; other
// suit auctions go to 1XDbl1.
GO(RootNode, mRootNodeLogic(marks), Redoubled1, NTOrSuit)
GO(NTOrSuit, CResponseInterpView::IsSuit(mOpeningSuit()), KestorDbl1, 1NTDbl1)
GO(KestorDbl1, m_view.mOneOpponentsSuit(), Kestor3Suited, 1XDbl1)
GO(Kestor3Suited, m_view.mDirect(), Kestor3SuitedImmediate, 1XDbl1)
GO(Kestor3SuitedImmediate, m_view.m_callBack[0] != PASS, Kestor3SuitedInterference,
   Kestor3SuitedImmediateCheckPenaltyPass)
GO(1XDbl1, mIsBid(m_view.m_callBack[0]), Intervention1, 1XDblPass1)

LEAF(Pass) { return mTerminal("Pass", PASS); }
// Intervention1 comes here only after a bid on the right, when a double is legal.
LEAF(Dbl) { return mTerminal("Dbl", DBL); }
LEAF(1NT) { return mTerminal("1NT", ONE_NOTRUMP); }
LEAF(2NT) { return mTerminal("2NT", TWO_NOTRUMPS); }
LEAF(3NT) { return mTerminal("3NT", THREE_NOTRUMPS); }

int CDblRespComputeSituation::mLebenFlowchartCall(CTestMarks& marks, bool const& recordPath,
                                                  std::string& path) const
{
    return mHandOver<CLebenComputeSituation>("LebenFlowchart", WALK);
}

// ---- Shared hand tests ----------------------------------------------------------------

bool CDblRespComputeSituation::mOtherMajorWith(int n) const
{
    // Leaves out only the opening suit. Unlike mUnbidWith it does not ask whether the major has
    // been bid later in the auction.
    for (int suit : {HEARTS, SPADES})
        if (suit != mOpeningSuit() && mLen(suit) >= n) return true;
    return false;
}

bool CDblRespComputeSituation::mOtherMinorWith(int n) const
{
    for (int suit : {CLUBS, DIAMONDS})
        if (suit != mOpeningSuit() && mLen(suit) >= n) return true;
    return false;
}

// Weighs the stopper against a long minor, strongest claim first. A double stopper always wins; a
// six-card minor beats a single full stopper; that stopper with three or more cards in the suit
// beats a five-card minor, but with two cards it loses to one.
bool CDblRespComputeSituation::mStopperChain() const
{
    const int stopper = mStopper(mOpeningSuit());
    if (stopper == STOPPER_DOUBLE) return true;
    if (mOtherMinorWith(6)) return false;
    if (stopper >= STOPPER_FULL && mLen(mOpeningSuit()) >= 3) return true;
    if (mOtherMinorWith(5)) return false;
    return stopper >= STOPPER_FULL;
}

int CDblRespComputeSituation::mFirstUnbidOf(std::initializer_list<int> order, int length) const
{
    for (int suit : order)
        if (mUnbidWith(suit, length)) return suit;
    return NO_SUIT;
}

// Finds the cheapest sensible suit for a hand that only has to answer: a four-card major first,
// then the longest unbid suit, preferring suits that need no higher level.
int CDblRespComputeSituation::mWeakSuitWalk(bool notrumpFallback) const
{
    int longest = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mUnbid(suit)) longest = std::max(longest, mLen(suit));
    const int spadeLevel = Level(mCheapestIn(SPADES));
    // Hearts win ties with spades, but only if they can be bid at the level spades would need;
    // otherwise four spades are shown first.
    if (mUnbid(HEARTS) && Bid(spadeLevel, HEARTS) >= mLowest() && mLen(HEARTS) >= 4 && mLen(HEARTS) >= mLen(SPADES))
        return mCheapestIn(HEARTS);
    if (mUnbidWith(SPADES, 4)) return mCheapestIn(SPADES);
    const eSuit from = CResponseInterpView::StrainOf(mLowest());
    if (notrumpFallback && from == NOTRUMP) {
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (mLen(suit) == longest) return mCheapestIn(suit);
    }
    int minor = NO_SUIT;
    // Strains from that of the lowest legal bid upward can still be bid at the current level, so
    // they are searched before the cheaper-ranking suits, which cost one level more.
    for (int suit = from; suit <= SPADES && minor == NO_SUIT; ++suit) {
        if (!mUnbid(suit) || mLen(suit) != longest) continue;
        if (IsMajor(suit)) return mCheapestIn(suit);
        minor = suit;
    }
    if (minor == NO_SUIT) {
        for (int suit = CLUBS; suit < from && suit <= SPADES && minor == NO_SUIT; ++suit) {
            if (!mUnbid(suit) || mLen(suit) != longest) continue;
            if (IsMajor(suit)) return mCheapestIn(suit);
            minor = suit;
        }
        // Avoids going up a level in a minor with a fair hand. After 1D - X - P, a hand with
        // 3-3-3-4 shape and four clubs finds no four-card suit from hearts upward; with a diamond
        // stopper and 7 HCP it bids 1NT, with 6 HCP it bids 2C.
        if (minor != NO_SUIT && notrumpFallback && mStopper(mOpeningSuit()) >= STOPPER_FULL && mHCP() >= 7 &&
            mLowest() <= ONE_NOTRUMP)
            return ONE_NOTRUMP;
    }
    return minor != NO_SUIT ? mCheapestIn(minor) : mCheapestIn(NOTRUMP);
}

// ---- After a pass --------------------------------------------------------------------

bool CDblRespComputeSituation::m1XDblPass1Logic(CTestMarks&) const
{
    // Decides whether to leave the double in for penalty. From 4C upward the hand passes unless it
    // has a five-card unbid major to bid.
    const int last = mS().m_highestBid;
    if (last >= FOUR_CLUBS) return !mUnbidWith(HEARTS, 5) && !mUnbidWith(SPADES, 5);
    const eSuit s = CResponseInterpView::StrainOf(last);
    // Against notrump there must be ten HCP and no five-card suit of our own to run to.
    if (s == NOTRUMP) return mHCP() >= 10 && mS().m_longestLength <= 4;
    if (!CResponseInterpView::IsSuit(s) || mLen(s) < 5) return false;
    const int honours = mS().m_suitHonors[s];
    // Five of their trumps are enough at the three level and six at any level. At the two level
    // five need two honours and six HCP.
    if (Level(last) == 3 || mLen(s) >= 6 || (Level(last) == 2 && honours >= 2 && mHCP() >= 6)) return true;
    // The remaining five-card holdings pass only without a better bid. With KQT98 of hearts and 8
    // HCP after 1H - X - P the hand passes, but four spades in the same hand make it answer.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mUnbidWith(suit, IsMinor(suit) ? 5 : 4)) return false;
    return mS().m_suitHCP[s] >= 3 && honours >= 2 && mHCP() >= 8;
}

bool CDblRespComputeSituation::mCueBidIfLowLogic(CTestMarks&) const
{
    bool shape = false;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mUnbidWith(suit, 6)) shape = true;
    // A major that is not unbid asks for nothing here, so over 1H four spades are enough, while
    // over 1D both majors need four cards.
    if (!shape) shape = (!mUnbid(HEARTS) || mLen(HEARTS) >= 4) && (!mUnbid(SPADES) || mLen(SPADES) >= 4);
    // Above 3H the cue bid would take too much room, so the walk goes on to the natural answers.
    return shape && mCheapestIn(mOpeningSuit()) <= THREE_HEARTS;
}

bool CDblRespComputeSituation::m1XDblPass4Logic(CTestMarks&) const
{
    return mUnbidWith(HEARTS, 4) || mUnbidWith(SPADES, 4);
}

// The penalty pass comes before any system choice. In the FORUM_D branch up to 7 HCP is weak, 8-10
// goes to Strong2 and 11 or more to Strong1. In the other branch the weak limit moves with
// partner's promise: 12 points if he may hold fewer than 12, otherwise 9, so hands of 10-12 skip
// the cue bid and show a suit or notrump.
GO(1XDblPass1, m1XDblPass1Logic(marks), Pass, 1XDblPass2)
GO(1XDblPass2, m_view.mWeakTwoLebensohl(), LebenFlowchart, 1XDblPassForumD)
GO(1XDblPassForumD, m_view.mSystem(FORUM_D), 1XDblPassForumD1, Old1XDblPass2)
GO(1XDblPassForumD1, mHCP() <= 7, 1XDblPassForumDWeak, 1XDblPassForumDStrong)
GO(1XDblPassForumDStrong, mHCP() >= 11, 1XDblPassForumDStrong1, 1XDblPassForumDStrong2)
GO(Old1XDblPass2, mTP() <= (mS().m_partnerTP.m_min < 12 ? 12 : 9), WeakHand, 1XDblPass3)
GO(1XDblPass3, mTP() >= 13, CueBidIfLow, 1XDblPass4)
GO(CueBidIfLow, mCueBidIfLowLogic(marks), CueBid, 1XDblPass4)
GO(1XDblPass4, m1XDblPass4Logic(marks), Major, 1XDblPass5)

LEAF(1XDblPassForumDWeak)
{
    static const std::string name = "1XDblPassForumDWeak";
    if (mUnbidWith(HEARTS, 4) || mUnbidWith(SPADES, 4)) {
        const int h = mLen(HEARTS), s = mLen(SPADES);
        if (!mUnbid(SPADES)) return mTerminal(name, mCheapestIn(HEARTS));
        if (!mUnbid(HEARTS)) return mTerminal(name, mCheapestIn(SPADES));
        if (h != s) return mTerminal(name, mCheapestIn(h > s ? HEARTS : SPADES));
        // With equal majors at one level hearts are bid unless the spades are clearly better: AQ32
        // against K432 is 6 to 3, enough for spades; against KJ32 it is 6 to 4, and hearts are
        // bid.
        if (Level(mCheapestIn(HEARTS)) == Level(mCheapestIn(SPADES))) {
            const bool spades = mS().m_suitHCP[SPADES] >= mS().m_suitHCP[HEARTS] + 3;
            return mTerminal(name, mCheapestIn(spades ? SPADES : HEARTS));
        }
    }
    // Equal majors that need different levels also arrive here, not only hands without a four-card
    // major.
    const eSuit longest = mS().m_longestSuit;
    if (mS().m_longestLength >= 4 && mUnbid(longest)) return mTerminal(name, mCheapestIn(longest));
    int m = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mUnbid(suit)) m = std::max(m, mLen(suit));
    std::vector<int> order;
    // Majors that can be bid without going up a level lead the list. The fixed order behind them
    // may repeat a suit, which does no harm because the first match returns.
    for (int suit = std::max<int>(CResponseInterpView::StrainOf(mLowest()), HEARTS); suit <= SPADES; ++suit)
        order.push_back(suit);
    for (int suit : {HEARTS, SPADES, CLUBS, DIAMONDS}) order.push_back(suit);
    for (int suit : order)
        if (mUnbid(suit) && mLen(suit) == m) return mTerminal(name, mCheapestIn(suit));
    return mTerminal(name, PASS);
}

LEAF(1XDblPassForumDStrong1)
{
    static const std::string name = "1XDblPassForumDStrong1";
    // This leaf holds 11 HCP or more, so a five-card major goes straight to game and hands with no
    // clear contract cue-bid.
    const int h = mLen(HEARTS), s = mLen(SPADES), open = mOpeningSuit();
    if (mUnbidWith(HEARTS, 5) && mUnbidWith(SPADES, 5) && IsMinor(open)) return mTerminal(name, Bid(4, open));
    if (mUnbidWith(HEARTS, 5) && h >= s) return mTerminal(name, FOUR_HEARTS);
    if (mUnbidWith(SPADES, 5) && s >= h) return mTerminal(name, FOUR_SPADES);
    if (mUnbid(HEARTS) && mUnbid(SPADES) && h <= 3 && s <= 3 && mStopper(open) >= STOPPER_FULL) {
        // While 1NT is still available, 11-12 HCP invite with 2NT and 13-14 bid game. When it is
        // gone, up to 14 HCP bid 3NT directly. From 15 HCP the hand falls through to the cue bid.
        if (mCheapestIn(NOTRUMP) == ONE_NOTRUMP) {
            if (mHCP() <= 12) return mTerminal(name, TWO_NOTRUMPS);
            if (mHCP() <= 14) return mTerminal(name, THREE_NOTRUMPS);
        } else if (mHCP() <= 14) {
            return mTerminal(name, THREE_NOTRUMPS);
        }
    }
    return mTerminal(name, mCheapestIn(open));
}

LEAF(1XDblPassForumDStrong2)
{
    static const std::string name = "1XDblPassForumDStrong2";
    const int h = mLen(HEARTS), s = mLen(SPADES), open = mOpeningSuit();
    if (mUnbidWith(HEARTS, 5) && mUnbidWith(SPADES, 5) && IsMinor(open)) return mTerminal(name, Bid(4, open));
    // Six cards bid game even on the 8-10 HCP of this leaf; the five-card and four-card majors
    // below take the available level into account.
    if (mUnbidWith(HEARTS, 6)) return mTerminal(name, FOUR_HEARTS);
    if (mUnbidWith(SPADES, 6)) return mTerminal(name, FOUR_SPADES);
    if (mUnbid(HEARTS) && mUnbid(SPADES) && h == 4 && s == 4 && IsMinor(open))
        return mTerminal(name, mCheapestIn(open));
    // Jumps to three when the suit could be bid at the one level, otherwise to game. After 1D - X
    // - P five hearts bid 3H; after a 2D opening they bid 4H.
    if (mUnbidWith(HEARTS, 5) && (h > s || !mUnbid(SPADES)))
        return mTerminal(name, mCheapestIn(HEARTS) == ONE_HEART ? THREE_HEARTS : FOUR_HEARTS);
    if (mUnbidWith(SPADES, 5) && (s > h || !mUnbid(HEARTS)))
        return mTerminal(name, mCheapestIn(SPADES) == ONE_SPADE ? THREE_SPADES : FOUR_SPADES);
    if (mUnbid(HEARTS) && h == 4 && (h > s || !mUnbid(SPADES)))
        return mTerminal(name, mCheapestIn(HEARTS) <= TWO_HEARTS ? mJump(HEARTS) : FOUR_HEARTS);
    if (mUnbid(SPADES) && s == 4 && (s >= h || !mUnbid(HEARTS)))
        return mTerminal(name, mCheapestIn(SPADES) <= TWO_SPADES ? mJump(SPADES) : FOUR_SPADES);
    const eSuit longest = mS().m_longestSuit;
    if (mS().m_longestLength >= 5 && mUnbid(longest)) return mTerminal(name, mJump(longest));
    return mTerminal(name, mStopper(open) >= STOPPER_FULL ? mCheapestIn(NOTRUMP) : mCheapestIn(open));
}

LEAF(WeakHand) { return mTerminal("WeakHand", mWeakSuitWalk(true)); }

LEAF(CueBid) { return mTerminal("CueBid", mCheapestIn(mOpeningSuit())); }

LEAF(Major)
{
    static const std::string name = "Major";
    // Equal length picks hearts. Pass4 has already found a four-card unbid major, so the chosen
    // suit can be bid naturally.
    const bool spades = mUnbid(SPADES) && (!mUnbid(HEARTS) || mLen(SPADES) > mLen(HEARTS));
    const int major = spades ? SPADES : HEARTS;
    if (mJump(major) <= FOUR_SPADES) return mTerminal(name, mJump(major));
    return mTerminal(name, mCheapestIn(major) <= FOUR_SPADES ? mCheapestIn(major) : PASS);
}

LEAF(1XDblPass5)
{
    static const std::string name = "1XDblPass5";
    const int open = mOpeningSuit();
    // Length may stand in for a stopper here: four cards in their suit are enough for 1NT or 2NT,
    // while the 3NT below insists on a full stopper.
    if (mLen(open) >= 4 || mStopper(open) >= STOPPER_FULL) {
        if (mHCP() >= 11 && mLowest() <= TWO_NOTRUMPS) return mTerminal(name, TWO_NOTRUMPS);
        if (mLowest() <= ONE_NOTRUMP) return mTerminal(name, ONE_NOTRUMP);
    }
    if (mCheapestIn(NOTRUMP) == THREE_NOTRUMPS && mStopper(open) >= STOPPER_FULL && mHCP() >= 10)
        return mTerminal(name, THREE_NOTRUMPS);
    // The starting bids are jumps over a one-level opening. Over a major the longer minor is
    // taken, clubs on equal length, and later auctions push the bid up until it is legal.
    int candidate = open == CLUBS      ? TWO_DIAMONDS
                    : open == DIAMONDS ? THREE_CLUBS
                                       : (mLen(DIAMONDS) > mLen(CLUBS) ? THREE_DIAMONDS : THREE_CLUBS);
    while (candidate < mLowest() && Level(candidate) < 7) candidate += 16;
    const int suit = candidate % 16;
    // Six cards must land more than a level above the lowest legal bid. After 1C - X - P the
    // lowest is 1D, so 2D is not enough and 3D is bid.
    if (mLen(suit) >= 6) {
        while (candidate <= mLowest() + 16 && Level(candidate) < 7) candidate += 16;
        return mTerminal(name, candidate);
    }
    // Falls short only if the search stopped at the seven level; then the cheapest bid is tried,
    // and zero or anything above 6NT becomes a pass.
    if (candidate >= mLowest()) return mTerminal(name, candidate);
    const int cheapest = mCheapestIn(suit);
    return mTerminal(name, cheapest == 0 || cheapest > SIX_NOTRUMPS ? PASS : cheapest);
}

// ---- After an intervening bid --------------------------------------------------------------

bool CDblRespComputeSituation::mKestorInterferenceResponsiveDoubleLogic(CTestMarks&) const
{
    if (!m_view.mRaisedOneLevelSuit()) return false;
    const int raised = m_view.m_callBack[2] % 16, level = Level(m_view.m_callBack[0]);
    if (IsMinor(raised)) {
        // Over a raised minor the double offers all three other suits, so each needs three cards,
        // and equal majors leave the choice to partner. The points rise with the level: 7, 10, 13.
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != raised && mLen(suit) < 3) return false;
        if (mLen(HEARTS) != mLen(SPADES)) return false;
        return mTP() >= (level == 2 ? 7 : level == 3 ? 10 : 13);
    }
    const int otherMajor = raised == HEARTS ? SPADES : HEARTS;
    // Over a raised major the double shows both minors. A four-card other major is bid instead of
    // being hidden behind the double.
    if (mLen(CLUBS) < 4 || mLen(DIAMONDS) < 4 || mLen(otherMajor) > 3) return false;
    return mTP() >= (level == 2 ? 10 : 13);
}

bool CDblRespComputeSituation::mIntervention1Logic(CTestMarks& marks) const
{
    return m_view.mCardIs(RESPONSIVE_DOUBLES, IS_ON) && mKestorInterferenceResponsiveDoubleLogic(marks);
}

bool CDblRespComputeSituation::mIntervention2Logic(CTestMarks&) const
{
    return mTP() >= 10 && (mUnbidWith(HEARTS, 5) || mUnbidWith(SPADES, 5));
}

bool CDblRespComputeSituation::mPerrowIntervention2HalfLogic(CTestMarks&) const
{
    return mUnbidWith(HEARTS, 4) || mUnbidWith(SPADES, 4);
}

bool CDblRespComputeSituation::mIntervention3Logic(CTestMarks&) const
{
    return mUnbidWith(CLUBS, 5) || mUnbidWith(DIAMONDS, 5);
}

bool CDblRespComputeSituation::mIntervention4Logic(CTestMarks&) const
{
    // When 1NT is still possible only the opening suit has to be stopped. Higher up, every suit
    // that is no longer unbid needs a full stopper.
    if (mCheapestIn(NOTRUMP) == ONE_NOTRUMP) return mStopper(mOpeningSuit()) >= STOPPER_FULL;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (!mUnbid(suit) && mStopper(suit) < STOPPER_FULL) return false;
    return true;
}

// The responsive double comes first so that a hand fit for several suits does not pick one. Below
// 7 points only KestorCheckPass remains. Above that, a five-card major with 10 points, a four-card
// major, a five-card minor and notrump are tried in turn.
GO(Intervention1, mIntervention1Logic(marks), Dbl, OldIntervention1)
GO(OldIntervention1, m_view.mSystem(FORUM_D), InterventionForumD, OldIntervention1A)
GO(InterventionForumD, mHCP() <= 4, KestorCheckPass, InterventionForumD2)
GO(OldIntervention1A, mTP() >= 7, Intervention2, KestorCheckPass)
GO(Intervention2, mIntervention2Logic(marks), InterventionJumpMajor, PerrowIntervention2Half)
GO(PerrowIntervention2Half, mPerrowIntervention2HalfLogic(marks), PerrowInterventionMajor, Intervention3)
GO(Intervention3, mIntervention3Logic(marks), InterventionMinor, Intervention4)
GO(Intervention4, mIntervention4Logic(marks), SuitStopped, KestorIntervention5)

LEAF(KestorCheckPass)
{
    static const std::string name = "KestorCheckPass";
    if (mTP() <= 3) return mTerminal(name, PASS);
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int cheapest = mCheapestIn(suit);
        // Competes only with as many joint trumps as the tricks bid: eight at the two level, nine
        // at the three level. One-level suits are left out.
        if (mUnbid(suit) && cheapest >= TWO_CLUBS && mS().m_combinedLength[suit].m_min >= Level(cheapest) + 6)
            return mTerminal(name, cheapest);
    }
    return mTerminal(name, PASS);
}

LEAF(InterventionForumD2)
{
    static const std::string name = "InterventionForumD2";
    // The order decides, not the length: four spades are bid ahead of five hearts.
    const int suit = mUnbidWith(SPADES, 4)     ? SPADES
                     : mUnbidWith(HEARTS, 4)   ? HEARTS
                     : mUnbidWith(DIAMONDS, 5) ? DIAMONDS
                     : mUnbidWith(CLUBS, 5)    ? CLUBS
                                               : NO_SUIT;
    if (suit != NO_SUIT) return mTerminal(name, mHCP() >= 9 ? mJump(suit) : mCheapestIn(suit));
    if (mHCP() >= 8 && mHCP() <= 10 && mStopper(mOpeningSuit()) >= STOPPER_FULL)
        return mTerminal(name, mCheapestIn(NOTRUMP));
    return mTerminal(name, mHCP() <= 10 ? PASS : mCheapestIn(mOpeningSuit()));
}

eSuit CDblRespComputeSituation::mInterventionMajor() const
{
    if (!mUnbid(SPADES)) return HEARTS;
    if (!mUnbid(HEARTS)) return SPADES;
    return mLen(SPADES) > mLen(HEARTS) ? SPADES : HEARTS;
}

eSuit CDblRespComputeSituation::mInterventionMinor() const
{
    if (!mUnbid(DIAMONDS)) return CLUBS;
    if (!mUnbid(CLUBS)) return DIAMONDS;
    return mLen(DIAMONDS) > mLen(CLUBS) ? DIAMONDS : CLUBS;
}

// The level the hand can stand by itself; the callers compare it with the lowest legal bid.
int CDblRespComputeSituation::mWantedLevel() const { return mTP() >= 13 ? 4 : mTP() >= 10 ? 3 : mTP() >= 7 ? 2 : 1; }

LEAF(InterventionJumpMajor)
{
    static const std::string name = "InterventionJumpMajor";
    const eSuit m = mInterventionMajor();
    // Each trump counts as a point. After 1D - X - 2D, five hearts with 12 points are worth 17 and
    // bid 3H; with 13 points they are worth 18 and bid 4H.
    const int worth = mTP() + mLen(m);
    auto can = [&](int level) { return Bid(level, m) >= mLowest(); };
    int level = 1;
    if (can(1))
        level = 2;
    else if (can(3))
        level = worth >= 18 ? 4 : 3;
    else if (can(4))
        level = 4;
    else if (can(5) && worth > 20)
        level = 5;
    // Checked apart from the chain, so 24 or more lifts any earlier choice to six. If no step
    // applied, level is still 1, which is no longer legal, and the hand passes.
    if (can(6) && worth >= 24) level = 6;
    return mTerminal(name, can(level) ? Bid(level, m) : PASS);
}

LEAF(PerrowInterventionMajor)
{
    static const std::string name = "PerrowInterventionMajor";
    const eSuit m = mInterventionMajor();
    const int cheapest = mCheapestIn(m);
    // The points only give permission; the bid itself stays the cheapest one. InterventionMinor,
    // by contrast, bids the wanted level.
    if (Bid(mWantedLevel(), m) >= mLowest()) return mTerminal(name, cheapest);
    const bool fit = mS().m_combinedLength[m].m_min >= Level(cheapest) + 6 && mTP() >= 4;
    return mTerminal(name, fit ? cheapest : PASS);
}

LEAF(InterventionMinor)
{
    static const std::string name = "InterventionMinor";
    const eSuit m = mInterventionMinor();
    const int wanted = Bid(mWantedLevel(), m), cheapest = mCheapestIn(m);
    if (wanted >= mLowest()) return mTerminal(name, wanted);
    const bool fit = mS().m_combinedLength[m].m_min >= Level(cheapest) + 6 && mTP() >= 4;
    // Five cards opposite exactly three promised make eight trumps, accepted up to 3D even where
    // the rule of level plus six fails.
    const bool support = cheapest <= THREE_DIAMONDS && mLen(m) == 5 && mS().m_partnerLength[m].m_min == 3;
    return mTerminal(name, fit || support ? cheapest : PASS);
}

LEAF(SuitStopped)
{
    static const std::string name = "SuitStopped";
    // When the notrump level that fits the points has been passed, hands of 11 HCP or more double,
    // while weaker ones pass.
    if (mHCP() >= 14) return mTerminal(name, mLowest() <= THREE_NOTRUMPS ? THREE_NOTRUMPS : DBL);
    if (mHCP() >= 11) return mTerminal(name, mLowest() <= TWO_NOTRUMPS ? TWO_NOTRUMPS : DBL);
    return mTerminal(name, mLowest() <= ONE_NOTRUMP ? ONE_NOTRUMP : PASS);
}

LEAF(KestorIntervention5)
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mS().m_combinedLength[suit].m_min >= 8 && mUnbid(suit) && mCheapestIn(suit) != 0 &&
            mCheapestIn(suit) <= THREE_SPADES)
            return mTerminal("KestorIntervention5", mCheapestIn(suit));
    return mTerminal("KestorIntervention5", PASS);
}

// ---- A doubled notrump opening -------------------------------------------------------------

GO(1NTDbl1, mIsBid(m_view.m_callBack[0]), 1NTIntervention1, 1NTDblPass1)
GO(1NTDblPass1,
   mHCP() + doubles::PartnerHCPAsFirstRead(mS()) >=
       (mS().m_theirProfile.m_conventionCard.mLower1NTLimit() > 13 ? 20 : 19),
   Pass, 1NTDblPass2)
GO(1NTIntervention1, mTP() >= 7, 1NTIntervention2, Pass)
GO(1NTIntervention2, mIntervention2Logic(marks), InterventionJumpMajor, 1NTPerrow)
GO(1NTPerrow, mPerrowIntervention2HalfLogic(marks), PerrowInterventionMajor, 1NTIntervention3)
GO(1NTIntervention3, mIntervention3Logic(marks), InterventionMinor, 1NTIntervention4)

LEAF(1NTDblPass2) { return mTerminal("1NTDblPass2", mWeakSuitWalk(false)); }

LEAF(1NTIntervention4)
{
    static const std::string name = "1NTIntervention4";
    // Game and invitation are judged on joint HCP: 25 bids 3NT, 23-24 bids 2NT, and less passes.
    const int joint = mHCP() + doubles::PartnerHCPAsFirstRead(mS());
    if (joint >= 25) return mTerminal(name, mLowest() <= THREE_NOTRUMPS ? THREE_NOTRUMPS : DBL);
    if (joint >= 23) return mTerminal(name, mLowest() <= TWO_NOTRUMPS ? TWO_NOTRUMPS : DBL);
    return mTerminal(name, PASS);
}

// ---- After a redouble ------------------------------------------------------------------------

bool CDblRespComputeSituation::mRedoubled1ALogic(CTestMarks&) const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mUnbidWith(suit, 5)) return true;
    return false;
}

GO(Redoubled1, m_view.mSystem(FORUM_D), RedoubledForumD, Redoubled1A)
GO(Redoubled1A, mRedoubled1ALogic(marks), Redoubled2, Pass)

LEAF(Redoubled2)
{
    int s = mS().m_longestSuit;
    // If the longest suit is theirs, the longest unbid one is taken, the higher suit on equal
    // length because only a strictly longer suit replaces it. Redoubled1A has already found a
    // five-card unbid suit, so the search cannot come back empty.
    if (!mUnbid(s)) {
        s = NO_SUIT;
        for (int suit = SPADES; suit >= CLUBS && s == NO_SUIT; --suit)
            if (mUnbid(suit)) s = suit;
        for (int suit = HEARTS; suit >= CLUBS; --suit)
            if (mUnbid(suit) && mLen(suit) > mLen(s)) s = suit;
    }
    // The cheapest bid in the suit, a level higher with seven cards: after a
    // two-level opening the one-level answer is gone and the suit is bid
    // where it still can be.
    const int bid = mCheapestIn(s) + (mLen(s) >= 7 ? 16 : 0);
    // The extra level for seven cards can run past the last legal bid, in which case the hand
    // passes.
    return mTerminal("Redoubled2", mIsBid(bid) ? bid : PASS);
}

LEAF(RedoubledForumD)
{
    static const std::string name = "RedoubledForumD";
    // Length alone decides this leaf; points are not looked at. Five-card majors and six-card
    // minors jump, spades first.
    if (const int suit = mUnbidWith(SPADES, 5)     ? SPADES
                         : mUnbidWith(HEARTS, 5)   ? HEARTS
                         : mUnbidWith(DIAMONDS, 6) ? DIAMONDS
                         : mUnbidWith(CLUBS, 6)    ? CLUBS
                                                   : NO_SUIT;
        suit != NO_SUIT)
        return mTerminal(name, mJump(suit));
    // With both majors the cheaper hearts are bid if both suits are available at one level,
    // otherwise spades, which keep the bidding lower.
    if (mUnbidWith(HEARTS, 4) && mUnbidWith(SPADES, 4))
        return mTerminal(name, Level(mCheapestIn(HEARTS)) == Level(mCheapestIn(SPADES)) ? mCheapestIn(HEARTS)
                                                                                        : mCheapestIn(SPADES));
    if (mUnbidWith(HEARTS, 4)) return mTerminal(name, mCheapestIn(HEARTS));
    if (mUnbidWith(SPADES, 4)) return mTerminal(name, mCheapestIn(SPADES));
    if (mUnbidWith(CLUBS, 5) && mUnbidWith(DIAMONDS, 5))
        return mTerminal(name, Level(mCheapestIn(CLUBS)) == Level(mCheapestIn(DIAMONDS)) ? mCheapestIn(CLUBS)
                                                                                        : mCheapestIn(DIAMONDS));
    if (mUnbidWith(CLUBS, 5)) return mTerminal(name, mCheapestIn(CLUBS));
    if (mUnbidWith(DIAMONDS, 5)) return mTerminal(name, mCheapestIn(DIAMONDS));
    return mTerminal(name, PASS);
}

#undef LEAF
#undef GO
#undef NODE
#undef WALK
