// The Forced compute walk: the root, the strong two-club sequences, Kokish,
// delayed support and the fit raises; then new suits, rebids, notrump, the
// fourth suit and the last resort.
#include <algorithm>

#include "engine/bidding/constructive/forced.h"
#include "engine/bidding/constructive/slam.h"

namespace {

// A bid packs its level above its strain, so plain integer comparison ranks bids by level first
// and strain second: level 3 with strain 2 is 50, above level 2 with strain 3 at 35. The legality
// tests below rely on this, for example Bid(4, f) >= m_lowestBid. The strain must stay below 16 or
// it would spill into the level.
int Bid(int level, int strain) { return level * 16 + strain; }
int LevelOf(int call) { return call / 16; }
// Calls that are not bids give NO_SUIT instead of a meaningless remainder. Comparing the strain of
// a pass with a real suit is therefore simply false, and callers need no separate test.
int StrainOf(int call) { return mIsBid(call) ? call % 16 : NO_SUIT; }
bool IsMajor(int suit) { return suit == HEARTS || suit == SPADES; }
bool IsMinor(int suit) { return suit == CLUBS || suit == DIAMONDS; }

// Single card bits inside m_holding. The higher card has the larger value, so a numeric comparison
// of a whole holding also ranks it by its top card; mDesperateCall depends on that.
constexpr int kAce = 4096, kKing = 2048, kQueen = 1024;

}  // namespace

CForcedComputeSituation::CForcedComputeSituation(CBiddingSituation const& situation)
    : CChartComputeSituation(situation), m_view(situation), m_biddingSituation(situation)
{
}

// The order matters. The view is filled and m_fitSuit and m_ownLongSuit are settled before the
// walk starts, because the node methods are const and only read them. From the root on, each node
// returns the call of the node it picks, so the value coming back here is the final call.
int CForcedComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    m_view.mInterpIntro(marks);
    mComputeIntro(marks);
    return mRootNodeCall(marks, recordPath, path);
}

// Takes the larger of the two opponents' promised minimums, not their sum: four shown on the left
// and three on the right give 4. The test is whether one opponent holds length in the suit.
int CForcedComputeSituation::mOpponentsShown(int suit) const
{
    return std::max(mS().m_meanings[mS().m_lho].m_length[suit].m_min, mS().m_meanings[mS().m_rho].m_length[suit].m_min);
}

// Tries the four suits in the order in which they can be bid most cheaply and returns the first
// that passes the test, or NO_SUIT. With 2H as the lowest bid the order is hearts, spades, then
// clubs and diamonds, which need the next level.
template <class Test>
int CForcedComputeSituation::mFirstFromLowest(Test test) const
{
    int start = StrainOf(mS().m_lowestBid);
    // When the lowest bid is in notrump the next suit bid is clubs one level up, so the round
    // starts there. The same start serves when there is no strain at all, and it keeps the modulo
    // below working on a real suit.
    if (start == NOTRUMP || start == NO_SUIT) start = CLUBS;
    for (int k = 0; k < 4; ++k) {
        const int suit = (start + k) % 4;
        if (test(suit)) return suit;
    }
    return NO_SUIT;
}

// Settles the two suits the rest of the walk turns on. The fit is sought in four passes, each run
// only if the earlier ones failed: majors by m_jointLength, majors by m_combinedLength, then the
// minors in the same two ways. A major found by the second measure therefore beats a minor found
// by the first.
void CForcedComputeSituation::mComputeIntro(CTestMarks&)
{
    CBiddingSituation const& s = mS();
    auto shown = [&](int suit) { return s.m_jointLength[suit].m_min; };
    auto held = [&](int suit) { return s.m_combinedLength[suit].m_min; };
    int fit = NO_SUIT;
    if (shown(SPADES) >= 8) fit = SPADES;
    // Hearts must be strictly longer to displace spades here, so 8-8 stays with spades.
    if (shown(HEARTS) >= 8 && shown(HEARTS) > shown(SPADES)) fit = HEARTS;
    if (fit == NO_SUIT) {
        if (held(SPADES) >= 8) fit = SPADES;
        // Here the tie goes the other way: with 8-8 in m_combinedLength hearts replace spades,
        // because the comparison is >= and not >.
        if (held(HEARTS) >= 8 && held(HEARTS) >= held(SPADES)) fit = HEARTS;
    }
    if (fit == NO_SUIT) {
        if (shown(DIAMONDS) >= 8) fit = DIAMONDS;
        // In both minor passes clubs need to be strictly longer, so equal minors give diamonds.
        if (shown(CLUBS) >= 8 && shown(CLUBS) > shown(DIAMONDS)) fit = CLUBS;
    }
    if (fit == NO_SUIT) {
        if (held(DIAMONDS) >= 8) fit = DIAMONDS;
        if (held(CLUBS) >= 8 && held(CLUBS) > held(DIAMONDS)) fit = CLUBS;
    }
    // An opponent with four trumps: the other suit of the rank when it is as long.
    if (fit != NO_SUIT && mOpponentsShown(fit) >= 4) {
        // Flipping the lowest bit pairs clubs with diamonds and hearts with spades, so a major is
        // never exchanged for a minor. If the partner suit is shorter, or an opponent has shown
        // four of it too, the first choice stands despite the bad break.
        const int other = fit ^ 1;
        if (held(other) >= held(fit) && mOpponentsShown(other) <= 3) fit = other;
    }
    m_fitSuit = static_cast<eSuit>(fit);

    // A suit counts as the own long suit when at least three cards have been shown in it and at
    // least six are held. Majors come first, and the first match wins, so six hearts and six
    // spades give hearts.
    m_ownLongSuit = NO_SUIT;
    for (int suit : {HEARTS, SPADES, CLUBS, DIAMONDS}) {
        const int shownMin = s.m_ownLength[suit].m_min;
        // A major must also be as long as the bidding has promised. Holding six after showing
        // seven fails for hearts but passes for diamonds.
        if (shownMin >= 3 && s.m_length[suit] >= 6 && (IsMinor(suit) || s.m_length[suit] >= shownMin)) {
            m_ownLongSuit = static_cast<eSuit>(suit);
            break;
        }
    }
}

// ---------------------------------------------------------------------------
// Root, two-club sequences, Kokish and fit raises

bool CForcedComputeSituation::mRootNodeLogic(CTestMarks&) const { return m_view.mStrongTwoClubs(); }

// The pattern of the walk: announce the node with mEnterNode, give the answer to mBranch together
// with recordPath and path, and let its result choose the next node. Nodes without a question
// return a call directly. Several nodes are reached from more than one place, so a change to one
// can affect several routes.
int CForcedComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    mEnterNode(name);
    return mBranch(mRootNodeLogic(marks), recordPath, path) ? mKestor2CSequenceCall(marks, recordPath, path)
                                                           : mKestorCheck1MWithSupportCall(marks, recordPath, path);
}

int CForcedComputeSituation::mKestor2CSequenceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Kestor2CSequence";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // Calls an even number back belong to this side: four back is this player's own, two back is
    // partner's. The test is thus that this hand answered 2D, partner rebid a major at the two
    // level, and the opponent in between did not bid.
    const bool answer = s.m_callBack4 == TWO_DIAMONDS && (s.m_callBack2 == TWO_HEARTS || s.m_callBack2 == TWO_SPADES) &&
                        !mIsBid(s.m_callBack1);
    return mBranch(answer, recordPath, path) ? mKestor2CSequenceResponderRebidCall(marks, recordPath, path)
                                             : mOldRootCall(marks, recordPath, path);
}

bool CForcedComputeSituation::mKestor2CSequenceResponderRebidLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    // This has to come before the length test. With KOKISH on, 2H is answered by the 2S relay in
    // the node without fit, and eight combined hearts would otherwise lead to a raise.
    if (mCardOn(KOKISH) && s.m_callBack2 == TWO_HEARTS) return false;
    const int t = StrainOf(s.m_callBack2);
    return IsMajor(t) && s.m_combinedLength[t].m_min >= 8;
}

int CForcedComputeSituation::mKestor2CSequenceResponderRebidCall(CTestMarks& marks, bool const& recordPath,
                                                                 std::string& path) const
{
    static const std::string name = "Kestor2CSequenceResponderRebid";
    mEnterNode(name);
    return mBranch(mKestor2CSequenceResponderRebidLogic(marks), recordPath, path)
               ? mKestor2CSequenceResponderRebidWithFitCall(marks, recordPath, path)
               : mKestor2CSequenceResponderRebidWithoutFitCall(marks, recordPath, path);
}

int CForcedComputeSituation::mKestor2CSequenceResponderRebidWithFitCall(CTestMarks&, bool const&,
                                                                        std::string&) const
{
    static const std::string name = "Kestor2CSequenceResponderRebidWithFit";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int t = StrainOf(s.m_callBack2);
    if (mJointMin() >= 32) return FOUR_NOTRUMPS;
    // A weak hand with support separates two cases: with an ace it raises to three, without one it
    // jumps to four. Stronger hands short of 32 joint points also bid three, so the jump to four
    // denies an ace and says the hand is minimum. With 5 total points, 3 high-card points and no
    // ace, a spade fit gives 4S.
    if (s.m_TP < 6 && s.m_HCP < 5) {
        bool ace = false;
        for (int suit = CLUBS; suit <= SPADES; ++suit) ace = ace || (s.m_holding[suit] & kAce) != 0;
        return Bid(ace ? 3 : 4, t);
    }
    return Bid(3, t);
}

int CForcedComputeSituation::mKestor2CSequenceResponderRebidWithoutFitCall(CTestMarks&, bool const&,
                                                                           std::string&) const
{
    static const std::string name = "Kestor2CSequenceResponderRebidWithoutFit";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // The relay comes first because it does not depend on the hand; even one with fewer than 4
    // total points must bid 2S here and not 3C.
    if (mCardOn(KOKISH) && s.m_callBack2 == TWO_HEARTS) return TWO_SPADES;
    // 3C is shared by several hands in this method: fewer than 4 total points here, 4 or 5 points
    // without a better description further down, and stronger hands with a shortage that rules out
    // notrump.
    if (s.m_TP < 4) return THREE_CLUBS;
    if (s.m_longerMajorLength >= 5 && s.m_unbid[s.m_longerMajor]) return mCheap(s.m_longerMajor);
    if (s.m_length[DIAMONDS] >= 5) return THREE_DIAMONDS;
    // Notrump on 4 or more high-card points needs a hand without singleton or void and without a
    // seven-card suit. It comes before the 3C for under 6 total points, so a flat 5-point hand
    // bids 2NT.
    if (s.m_HCP >= 4 && s.m_shortestLength >= 2 && s.m_longestLength <= 6) return TWO_NOTRUMPS;
    if (s.m_TP < 6) return THREE_CLUBS;
    if (s.m_length[CLUBS] >= 7 && s.m_shortestLength < 2) return FOUR_CLUBS;
    // At least 6 total points remain here. A singleton or void in diamonds, hearts or spades that
    // partner has not bid turns 2NT into 3C, while shortness in clubs or in partner's suit does
    // not.
    for (int suit = DIAMONDS; suit <= SPADES; ++suit)
        if (!s.m_partnerSuits[suit] && s.m_length[suit] <= 1) return THREE_CLUBS;
    return TWO_NOTRUMPS;
}

// Finds the hand that answered partner's one-of-a-major opening with a game force and still has
// three-card support to show.
bool CForcedComputeSituation::mKestorCheck1MWithSupportLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int n = s.m_numCalls;
    // The length check must stay first, since it guards the index n - 6. That call is partner's,
    // two rounds ago, and as a bid can occur only once in an auction, equality with m_openingBid
    // shows that partner made the opening.
    if (n < 6 || s.m_auction[n - 6] != s.m_openingBid || (s.m_openingBid != ONE_HEART && s.m_openingBid != ONE_SPADE))
        return false;
    const int major = StrainOf(s.m_openingBid);
    // A result of 0 from mCheap is treated as no bid available and has to be excluded on its own,
    // because 0 would also satisfy <= THREE_SPADES. The last condition, fewer than three cards
    // shown so far, stops the support from being shown twice.
    return mCheap(major) != 0 && mCheap(major) <= THREE_SPADES && s.m_ourCard[BIDDING_SYSTEM] == TWO_OVER_ONE &&
           s.m_callInfos[n - 4].m_gameForcing && s.m_length[major] >= 3 && s.m_ownLength[major].m_min < 3;
}

int CForcedComputeSituation::mKestorCheck1MWithSupportCall(CTestMarks& marks, bool const& recordPath,
                                                           std::string& path) const
{
    static const std::string name = "KestorCheck1MWithSupport";
    mEnterNode(name);
    return mBranch(mKestorCheck1MWithSupportLogic(marks), recordPath, path)
               ? mKestor1MWithSupportCall(marks, recordPath, path)
               : mOldRootCall(marks, recordPath, path);
}

int CForcedComputeSituation::mKestor1MWithSupportCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Kestor1MWithSupport";
    mEnterNode(name);
    // The question before this node has already established that the cheapest bid in the major
    // exists and is no higher than 3S.
    return mCheap(StrainOf(mS().m_openingBid));
}

int CForcedComputeSituation::mOldRootCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "OldRoot";
    mEnterNode(name);
    // IsMajor is false for NO_SUIT as well as for a minor, so both hands without any fit and hands
    // with a minor fit go on to the Kokish test.
    return mBranch(IsMajor(m_fitSuit), recordPath, path) ? mMajorFit1Call(marks, recordPath, path)
                                                         : mCheckKokishCall(marks, recordPath, path);
}

// Start of the point ladder for a major fit. A joint minimum of 26 bids game or more; failing
// that, a joint maximum below 26 signs off, and in between a minimum of 23 raises to three. A
// range of 24-27 raises, 22-27 signs off although game is possible, and 20-25 signs off as well.
int CForcedComputeSituation::mMajorFit1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MajorFit1";
    mEnterNode(name);
    return mBranch(mJointMin() >= 26, recordPath, path) ? mMajorGame1Call(marks, recordPath, path)
                                                        : mMajorFit2Call(marks, recordPath, path);
}

int CForcedComputeSituation::mMajorFit2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MajorFit2";
    mEnterNode(name);
    return mBranch(mJointMax() >= 26, recordPath, path) ? mGamePossible1Call(marks, recordPath, path)
                                                        : mSignOffCall(marks, recordPath, path);
}

// Shared by the major and the minor ladder, so the limit of 23 applies to both, even though they
// ask for different maximums (26 and 28) before coming here.
int CForcedComputeSituation::mGamePossible1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "GamePossible1";
    mEnterNode(name);
    return mBranch(mJointMin() >= 23, recordPath, path) ? mThreeLevelRaiseCall(marks, recordPath, path)
                                                        : mSignOffCall(marks, recordPath, path);
}

// Bids three of the fit even when two is still available, so it can be a jump. If the auction has
// passed that level it climbs: with a heart fit and 3S as the lowest bid, 3H is too low and 4H is
// chosen. A major stops at four and then passes, while a minor may go on to five.
int CForcedComputeSituation::mThreeLevelRaiseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ThreeLevelRaise";
    mEnterNode(name);
    const int f = m_fitSuit;
    const int lowest = mS().m_lowestBid;
    if (Bid(3, f) >= lowest) return Bid(3, f);
    if (Bid(4, f) >= lowest) return Bid(4, f);
    if (IsMajor(f)) return PASS;
    return Bid(5, f) >= lowest ? Bid(5, f) : PASS;
}

int CForcedComputeSituation::mSignOffCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "SignOff";
    mEnterNode(name);
    // Both routes here have a real suit in m_fitSuit: the major ladder starts only with a major
    // fit, the minor one only with a minor fit.
    return mCheap(m_fitSuit);
}

int CForcedComputeSituation::mMajorGame1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MajorGame1";
    mEnterNode(name);
    return mBranch(mJointMin() >= 32, recordPath, path) ? mSlamFlowchartCall(marks, recordPath, path)
                                                        : mBidMajorGameCall(marks, recordPath, path);
}

int CForcedComputeSituation::mBidMajorGameCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BidMajorGame";
    mEnterNode(name);
    const int f = m_fitSuit;
    const int last = mS().m_callBack2;
    // Two calls back is partner. If partner has already bid the fit at the four level or higher,
    // game is reached and there is nothing to add. A pass by partner has strain NO_SUIT and cannot
    // match.
    if (StrainOf(last) == f && LevelOf(last) > 3) return PASS;
    return Bid(4, f) >= mS().m_lowestBid ? Bid(4, f) : mCheap(f);
}

int CForcedComputeSituation::mSlamFlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "SlamFlowchart";
    mEnterNode(name);
    // Hands the decision to a separate walk over the same bidding situation. It receives the same
    // marks and path, and the call it returns is used unchanged.
    return CSlamComputeSituation(mS()).mCompute(marks, recordPath, path);
}

bool CForcedComputeSituation::mCheckKokishLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    // The side's own four calls, read backwards, are 2S, 2H, 2D and 2C. This player is the opener:
    // 2C and 2H are its own calls, 2D and the 2S relay are partner's.
    return mCardOn(KOKISH) && s.m_callBack2 == TWO_SPADES && s.m_callBack4 == TWO_HEARTS &&
           s.m_callBack6 == TWO_DIAMONDS && s.m_callBack8 == TWO_CLUBS;
}

int CForcedComputeSituation::mCheckKokishCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckKokish";
    mEnterNode(name);
    return mBranch(mCheckKokishLogic(marks), recordPath, path) ? mKokishRebidCall(marks, recordPath, path)
                                                               : mCheckMinorSlamC1Call(marks, recordPath, path);
}

// Opener's explanation after the relay. 25 to 27 high-card points without a singleton or void give
// 2NT; the other hands describe hearts.
int CForcedComputeSituation::mKokishRebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KokishRebid";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    if (s.m_HCP >= 25 && s.m_HCP <= 27 && s.m_shortestLength >= 2) return TWO_NOTRUMPS;
    // Exactly five hearts with a side suit shows that suit, clubs before diamonds before spades,
    // so 5-4-4 in hearts, clubs and diamonds bids 3C. With six or more hearts the side suits are
    // not looked at and the answer is 3H.
    if (s.m_length[HEARTS] == 5) {
        if (s.m_length[CLUBS] >= 4) return THREE_CLUBS;
        if (s.m_length[DIAMONDS] >= 4) return THREE_DIAMONDS;
        if (s.m_length[SPADES] == 4) return THREE_SPADES;
    }
    return THREE_HEARTS;
}

bool CForcedComputeSituation::mCheckMinorSlamC1Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    // Major fits have left the walk before this point, so a fit here is a minor one. Without a
    // fit, a seven-card minor in this hand is enough to start the slam walk, given 32 joint
    // points.
    return mJointMin() >= 32 && (s.m_length[CLUBS] >= 7 || s.m_length[DIAMONDS] >= 7 || m_fitSuit != NO_SUIT);
}

int CForcedComputeSituation::mCheckMinorSlamC1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckMinorSlamC1";
    mEnterNode(name);
    return mBranch(mCheckMinorSlamC1Logic(marks), recordPath, path) ? mSlamFlowchartCall(marks, recordPath, path)
                                                                    : mKRMWC1Call(marks, recordPath, path);
}

// Five of the minor or stopping lower: the judge's choice, else 28 points.
bool CForcedComputeSituation::mMinorFit1Logic(CTestMarks& marks) const
{
    const int f = m_fitSuit;
    const int cheap = mCheap(f);
    // The comparison is made only if the minor can still be stopped below five. When the cheapest
    // bid is already at game, or when the judge returns neither of the two contracts, the point
    // count decides.
    if (cheap != 0 && cheap < Bid(5, f)) {
        const ePlayer d = mS().mFindDeclarer(static_cast<eSuit>(f), mPartnershipOf(mS().m_player));
        const int r = mS().mJudgeTwoCall(marks, Bid(5, f), d, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, cheap, d,
                                         KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, INVALID_BID);
        if (r == Bid(5, f)) return true;
        if (r == cheap) return false;
    }
    return mJointMin() >= 28;
}

int CForcedComputeSituation::mMinorFit1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MinorFit1";
    mEnterNode(name);
    return mBranch(mMinorFit1Logic(marks), recordPath, path) ? mMinorGame1Call(marks, recordPath, path)
                                                             : mMinorFit2Call(marks, recordPath, path);
}

int CForcedComputeSituation::mMinorGame1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MinorGame1";
    mEnterNode(name);
    return mBranch(mJointMin() >= 32, recordPath, path) ? mSlamFlowchartCall(marks, recordPath, path)
                                                        : mBidMinorGameCall(marks, recordPath, path);
}

int CForcedComputeSituation::mBidMinorGameCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BidMinorGame";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int f = m_fitSuit;
    // Four of the minor is bid in place of five only when the suit is new, this hand has not shown
    // three cards in it and the opponents have been silent. The last two tests also make the bid
    // legal: if the cheapest bid is below five of the suit, four is still open.
    if (mCardOn(CAB_CONVENTION) && m_view.m_oppsSilent && s.m_unbid[f] && s.m_ownLength[f].m_min <= 2 &&
        mCheap(f) != 0 && mCheap(f) < Bid(5, f))
        return Bid(4, f);
    return Bid(5, f) < s.m_lowestBid ? PASS : Bid(5, f);
}

int CForcedComputeSituation::mMinorFit2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MinorFit2";
    mEnterNode(name);
    // The minor ladder wants a joint maximum of 28 where the major one wants 26. With a range of
    // 23-27 a minor fit signs off, while the same points in a major would raise to three.
    return mBranch(mJointMax() >= 28, recordPath, path) ? mGamePossible1Call(marks, recordPath, path)
                                                        : mSignOffCall(marks, recordPath, path);
}

// ---------------------------------------------------------------------------
// New suits, rebids, notrump and last resorts

bool CForcedComputeSituation::mKRMWC1Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (s.m_typeBack2 != TYPE_UNUSUAL_NOTRUMP || mIsBid(s.m_callBack1)) return false;
    auto partnerFiveWith = [&](int length) {
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (s.m_partnerLength[suit].m_min >= 5 && s.m_length[suit] >= length) return true;
        return false;
    };
    // Three cards opposite a five-card suit of partner's are enough at once. Two cards count only
    // after an own unbid six-card suit has been ruled out, so the order of these tests decides
    // between partner's suits and one's own.
    if (partnerFiveWith(3)) return true;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_unbid[suit] && s.m_length[suit] >= 6) return false;
    return partnerFiveWith(2);
}

int CForcedComputeSituation::mKRMWC1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KRMWC1";
    mEnterNode(name);
    return mBranch(mKRMWC1Logic(marks), recordPath, path) ? mKRMW2NTCall(marks, recordPath, path)
                                                          : mC1Call(marks, recordPath, path);
}

// Chooses among partner's suits after the unusual notrump, by length first and by honours second.
int CForcedComputeSituation::mKRMW2NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KRMW2NT";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    auto pmin = [&](int suit) { return s.m_partnerLength[suit].m_min; };
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (pmin(suit) < 5 || s.m_length[suit] < 3) continue;
        // The lowest suit with five opposite three is the starting choice. A higher suit where
        // partner has at least four replaces it if the total is greater: with partner 5-5 in clubs
        // and hearts and three clubs and four hearts here, 9 beats 8 and hearts are bid. Equal
        // totals keep the lower suit.
        int chosen = suit;
        for (int t = suit + 1; t <= SPADES; ++t)
            if (pmin(t) >= 4 && pmin(t) + s.m_length[t] > pmin(suit) + s.m_length[suit]) {
                chosen = t;
                break;
            }
        return mCheap(chosen);
    }
    // The best-filled suit of partner's (ties to the lower).
    auto bestFilled = [&](int partnerMin, int ownMin) {
        int best = NO_SUIT;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (pmin(suit) >= partnerMin && s.m_length[suit] >= ownMin &&
                (best == NO_SUIT || s.m_suitHCP[suit] > s.m_suitHCP[best]))
                best = suit;
        return best;
    };
    // Reached when no suit offers five opposite three. Four opposite three is tried before five
    // opposite two, and within each group this hand's high cards in the suit decide.
    int suit = bestFilled(4, 3);
    if (suit == NO_SUIT) suit = bestFilled(5, 2);
    return mCheap(suit == NO_SUIT ? NOTRUMP : suit);
}

bool CForcedComputeSituation::mC1Logic(CTestMarks&) const
{
    // The suit must be unbid, five cards long and not shown with five or more cards by either
    // opponent.
    for (int suit = SPADES; suit >= CLUBS; --suit)
        if (mS().m_unbid[suit] && mS().m_length[suit] >= 5 && mOpponentsShown(suit) <= 4) return true;
    return false;
}

int CForcedComputeSituation::mC1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "C1";
    mEnterNode(name);
    return mBranch(mC1Logic(marks), recordPath, path) ? mUnbidFiveCard1Call(marks, recordPath, path)
                                                      : mC2Call(marks, recordPath, path);
}

// Decides whether the five-card suit is worth showing at the current height. Up to 3C it is,
// beyond 3S it is not, and on the three level in between it depends on the suit and the stoppers.
bool CForcedComputeSituation::mUnbidFiveCard1Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (s.m_lowestBid <= THREE_CLUBS) return true;
    if (s.m_lowestBid > THREE_SPADES) return false;
    bool weakSpot = false;
    // A weak spot is a suit that is unbid, or that an opponent has shown with four cards, and
    // lacks a full stopper. It makes notrump doubtful, which is what lets a mere five-card minor
    // be shown.
    for (int t = CLUBS; t <= SPADES; ++t)
        if ((s.m_unbid[t] || mOpponentsShown(t) > 3) && s.m_stopper[t] < STOPPER_FULL) weakSpot = true;
    // The lowest bid is between 3D and 3S here, so its strain is a suit, and the loop covers the
    // suits still biddable at the three level. Five hearts pass at once; five diamonds with 3D as
    // the lowest bid pass only with a weak spot.
    for (int suit = StrainOf(s.m_lowestBid); suit <= SPADES; ++suit) {
        if (!s.m_unbid[suit] || s.m_length[suit] < 5) continue;
        if (IsMajor(suit) || s.m_length[suit] >= 6) return true;
        if (weakSpot) return true;
    }
    return false;
}

int CForcedComputeSituation::mUnbidFiveCard1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "UnbidFiveCard1";
    mEnterNode(name);
    return mBranch(mUnbidFiveCard1Logic(marks), recordPath, path) ? mUnbidFiveCard2Call(marks, recordPath, path)
                                                                  : mC2Call(marks, recordPath, path);
}

int CForcedComputeSituation::mUnbidFiveCard2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "UnbidFiveCard2";
    mEnterNode(name);
    // The highest suit goes first, so with 5-5 in the majors spades are bid before hearts.
    for (int suit = SPADES; suit >= CLUBS; --suit)
        if (mS().m_unbid[suit] && mS().m_length[suit] >= 5) return mCheap(suit);
    return THREE_NOTRUMPS;
}

// Looks for three-card major support that partner cannot yet count on: partner has shown four,
// this hand holds three, and the bidding so far limits it to three without promising them.
bool CForcedComputeSituation::mC2Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    for (int suit : {HEARTS, SPADES})
        if (mCheap(suit) != 0 && mCheap(suit) <= THREE_SPADES && s.m_length[suit] == 3 &&
            s.m_partnerLength[suit].m_min == 4 && s.m_ownLength[suit].m_max == 3 && s.m_ownLength[suit].m_min <= 2)
            return true;
    return false;
}

int CForcedComputeSituation::mC2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "C2";
    mEnterNode(name);
    return mBranch(mC2Logic(marks), recordPath, path) ? mDelayedSupportCall(marks, recordPath, path)
                                                      : mC3Call(marks, recordPath, path);
}

int CForcedComputeSituation::mDelayedSupportCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "DelayedSupport";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // The same test as in mC2Logic, repeated to find the suit; the two must be kept alike or the
    // question and the bid would disagree. Up to 26 joint points the cheapest bid is enough, with
    // more it is three of the major. That level is still open, since the cheapest bid is no higher
    // than 3S.
    for (int suit : {HEARTS, SPADES})
        if (mCheap(suit) != 0 && mCheap(suit) <= THREE_SPADES && s.m_length[suit] == 3 &&
            s.m_partnerLength[suit].m_min == 4 && s.m_ownLength[suit].m_max == 3 && s.m_ownLength[suit].m_min <= 2)
            return mJointMin() <= 26 ? mCheap(suit) : Bid(3, suit);
    return PASS;
}

bool CForcedComputeSituation::mC3Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    // A nine-card minor fit takes precedence over repeating a long major. A long minor is left for
    // mC5Call, which comes after the notrump questions.
    if (s.m_combinedLength[CLUBS].m_min >= 9 || s.m_combinedLength[DIAMONDS].m_min >= 9) return false;
    return IsMajor(m_ownLongSuit);
}

int CForcedComputeSituation::mC3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "C3";
    mEnterNode(name);
    return mBranch(mC3Logic(marks), recordPath, path) ? mRebid1Call(marks, recordPath, path)
                                                      : mC3AndAHalfCall(marks, recordPath, path);
}

// Asks whether the long suit is worth the four-level route: four of it must be legal, with 26
// joint points and at least seven cards. Both callers have checked that m_ownLongSuit is set,
// which Bid(4, L) needs.
bool CForcedComputeSituation::mRebid1Logic(CTestMarks&) const
{
    const int L = m_ownLongSuit;
    return Bid(4, L) >= mS().m_lowestBid && mJointMin() >= 26 && mS().m_length[L] >= 7;
}

int CForcedComputeSituation::mRebid1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Rebid1";
    mEnterNode(name);
    return mBranch(mRebid1Logic(marks), recordPath, path) ? mRebid2Call(marks, recordPath, path)
                                                          : mRebid3Call(marks, recordPath, path);
}

int CForcedComputeSituation::mRebid2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Rebid2";
    mEnterNode(name);
    const int L = m_ownLongSuit;
    // In a game-forcing auction there is no need to jump. If the suit can be rebid at the three
    // level or lower, the cheapest bid is taken before points and length are added up.
    if (m_view.m_gameForced && mCheap(L) != 0 && Bid(3, L) >= mCheap(L)) return mCheap(L);
    // Adds points and combined length for a minor: 27 points and nine cards make 36, inside 35 to
    // 38, so five is bid. Sums on either side of that band stay at four, 39 just like 34, and so
    // do majors.
    const int sum = mJointMin() + mS().m_combinedLength[L].m_min;
    if (IsMinor(L) && sum >= 35 && sum <= 38) return Bid(5, L);
    return Bid(4, L);
}

int CForcedComputeSituation::mRebid3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Rebid3";
    mEnterNode(name);
    // With 25 joint points and the two level still free, the rebid is a jump to three. Otherwise
    // the suit is repeated as cheaply as possible.
    const bool answer = Bid(2, m_ownLongSuit) >= mS().m_lowestBid && mJointMin() >= 25;
    return mBranch(answer, recordPath, path) ? mRebid4Call(marks, recordPath, path)
                                             : mRebid5Call(marks, recordPath, path);
}

int CForcedComputeSituation::mRebid4Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Rebid4";
    mEnterNode(name);
    return Bid(3, m_ownLongSuit);
}

int CForcedComputeSituation::mRebid5Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Rebid5";
    mEnterNode(name);
    return mCheap(m_ownLongSuit);
}

// Partner has shown notrump.
bool CForcedComputeSituation::mC3AndAHalfLogic(CTestMarks&) const
{
    // When the cheapest notrump is already 4NT, this question and mC4Logic both answer no, so
    // mSuitsStoppedCall is not reached and the suits are tried first.
    return mCheap(NOTRUMP) != FOUR_NOTRUMPS && PartnerShowedNotrump(mS());
}

int CForcedComputeSituation::mC3AndAHalfCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "C3AndAHalf";
    mEnterNode(name);
    return mBranch(mC3AndAHalfLogic(marks), recordPath, path) ? mSuitsStoppedCall(marks, recordPath, path)
                                                              : mC4Call(marks, recordPath, path);
}

// Every suit that needs a stopper for notrump has one.
bool CForcedComputeSituation::mC4Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (mCheap(NOTRUMP) == FOUR_NOTRUMPS) return false;
    bool handled[4] = {false, false, false, false};
    if (s.m_ourCard[BIDDING_SYSTEM] == LA_MAJEURE) {
        // A direct question from partner overrides the general check: only a full stopper in the
        // asked suit counts. The comparison with SPADES keeps a strain that is not a suit from
        // being used as an index.
        if (s.m_typeBack2 == TYPE_STOPPER_ASKING) {
            const int asked = StrainOf(s.m_callBack2);
            return asked <= SPADES && s.m_stopper[asked] >= STOPPER_FULL;
        }
        for (int i = (s.m_numCalls + 2) % 4; i < s.m_numCalls; ++i) {
            const eSuit shown = s.m_callMeanings[i].mGetWhichStrainShown();
            if (s.m_callInfos[i].m_type == TYPE_OPPONENTS_SUIT && shown <= SPADES) handled[shown] = true;
        }
    }
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_partnerLength[suit].m_min >= 4) handled[suit] = true;
    // Counts the suits that are a worry for notrump, unbid ones and opponents' suits not yet
    // handled. The loop runs downwards, so q ends as the lowest of them, but it is used only when
    // there is exactly one.
    int k = 0, q = NO_SUIT;
    for (int suit = SPADES; suit >= CLUBS; --suit)
        if (s.m_unbid[suit] || (s.m_opponentSuits[suit] && !handled[suit])) {
            ++k;
            q = suit;
        }
    // Nine combined cards in a minor with a singleton or void here rule out notrump. The exception
    // is a singleton in a suit where partner has four, and then only with exactly nine: with a
    // tenth card the answer is no again.
    for (int minor : {CLUBS, DIAMONDS})
        if (s.m_combinedLength[minor].m_min >= 9 && s.m_shortestLength <= 1 &&
            !(s.m_shortestLength == 1 && s.m_partnerLength[s.m_shortestSuit].m_min >= 4 &&
              s.m_combinedLength[minor].m_min == 9))
            return false;
    // A single worrying suit needs a full stopper. With two or more, an unbid suit passes with
    // anything better than none, while an unhandled opponents' suit still needs a full one. Half
    // stoppers in two unbid suits therefore pass, but a half stopper in the only one fails.
    if (k == 1) return s.m_stopper[q] >= STOPPER_FULL;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (s.m_unbid[suit] && s.m_stopper[suit] == STOPPER_NONE) return false;
        if (s.m_opponentSuits[suit] && !handled[suit] && s.m_stopper[suit] < STOPPER_FULL) return false;
    }
    return true;
}

int CForcedComputeSituation::mC4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "C4";
    mEnterNode(name);
    return mBranch(mC4Logic(marks), recordPath, path) ? mSuitsStoppedCall(marks, recordPath, path)
                                                      : mC5Call(marks, recordPath, path);
}

int CForcedComputeSituation::mSuitsStoppedCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "SuitsStopped";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // Partner is counted at the minimum shown. With 12 high-card points opposite at least 13 the
    // sum is 25, which gives 2NT.
    const int points = s.m_HCP + s.m_partnerTP.m_min;
    const int bid = points >= 33 ? FOUR_NOTRUMPS : points >= 26 ? THREE_NOTRUMPS : points >= 24 ? TWO_NOTRUMPS : ONE_NOTRUMP;
    // The level wanted may already be passed. With 2NT wanted and 3C as the lowest bid, the
    // cheapest notrump, 3NT, is used instead; with GSF_CONVENTION on, a forced 5NT becomes a pass.
    if (s.m_lowestBid <= bid) return bid;
    if (mCardOn(GSF_CONVENTION) && mCheap(NOTRUMP) == FIVE_NOTRUMPS) return PASS;
    return mCheap(NOTRUMP);
}

bool CForcedComputeSituation::mC5Logic(CTestMarks&) const
{
    const int L = m_ownLongSuit;
    if (!IsMinor(L)) return false;
    // An eight-card holding in another suit stops the rebid of the long minor only when that rebid
    // would have to go beyond 3NT.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != L && mS().m_combinedLength[suit].m_min >= 8 && mCheap(L) > THREE_NOTRUMPS) return false;
    return true;
}

int CForcedComputeSituation::mC5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "C5";
    mEnterNode(name);
    return mBranch(mC5Logic(marks), recordPath, path) ? mRebid1Call(marks, recordPath, path)
                                                      : mCheckUnbidFourCardCall(marks, recordPath, path);
}

bool CForcedComputeSituation::mCheckUnbidFourCardLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    bool candidate = false, cheapCandidate = false, fit = false;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        fit = fit || s.m_combinedLength[suit].m_min >= 8;
        if (s.m_unbid[suit] && s.m_length[suit] >= 4 && mOpponentsShown(suit) <= 4) {
            candidate = true;
            cheapCandidate = cheapCandidate || (mCheap(suit) != 0 && mCheap(suit) < THREE_NOTRUMPS);
        }
    }
    // Once the partnership has eight cards in some suit, a new four-card suit is worth showing
    // only below 3NT. Without such a fit the height does not matter here.
    return fit ? cheapCandidate : candidate;
}

int CForcedComputeSituation::mCheckUnbidFourCardCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "CheckUnbidFourCard";
    mEnterNode(name);
    return mBranch(mCheckUnbidFourCardLogic(marks), recordPath, path) ? mUnbidFourCard1Call(marks, recordPath, path)
                                                                      : mFindABidCall(marks, recordPath, path);
}

// Asks whether an unbid four-card suit can be shown at 2S or lower.
bool CForcedComputeSituation::mUnbidFourCard1Logic(CTestMarks&) const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mS().m_unbid[suit] && mS().m_length[suit] >= 4 && mCheap(suit) != 0 && mCheap(suit) <= TWO_SPADES)
            return true;
    return false;
}

int CForcedComputeSituation::mUnbidFourCard1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "UnbidFourCard1";
    mEnterNode(name);
    return mBranch(mUnbidFourCard1Logic(marks), recordPath, path) ? mUnbidFourCard2Call(marks, recordPath, path)
                                                                  : mUnbidFourCard3Call(marks, recordPath, path);
}

int CForcedComputeSituation::mUnbidFourCard2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "UnbidFourCard2";
    mEnterNode(name);
    // Takes the highest four-card suit, which may not be the one that satisfied the question. It
    // still stays within 2S, because if a lower suit can be bid at the two level, so can each suit
    // above it.
    for (int suit = SPADES; suit >= CLUBS; --suit)
        if (mS().m_unbid[suit] && mS().m_length[suit] >= 4) return mCheap(suit);
    return TWO_NOTRUMPS;
}

bool CForcedComputeSituation::mUnbidFourCard3Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (s.m_lowestBid <= THREE_CLUBS) return true;
    if (s.m_lowestBid > THREE_SPADES) return false;
    // On the three level only suits from the lowest legal strain upwards are looked at, since the
    // others would need the four level. Between 3D and 3S that strain is a real suit.
    for (int suit = StrainOf(s.m_lowestBid); suit <= SPADES; ++suit)
        if (s.m_unbid[suit] && s.m_length[suit] >= 4) return true;
    return false;
}

int CForcedComputeSituation::mUnbidFourCard3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "UnbidFourCard3";
    mEnterNode(name);
    return mBranch(mUnbidFourCard3Logic(marks), recordPath, path) ? mUnbidFourCard9Call(marks, recordPath, path)
                                                                  : mFindABidCall(marks, recordPath, path);
}

int CForcedComputeSituation::mUnbidFourCard9Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "UnbidFourCard9";
    mEnterNode(name);
    // Unlike the two-level node, suits go up the line here: with 3D as the lowest bid and four
    // cards in both majors, hearts are bid before spades.
    const int suit = mFirstFromLowest([&](int x) { return mS().m_unbid[x] && mS().m_length[x] >= 4; });
    return suit == NO_SUIT ? THREE_NOTRUMPS : mCheap(suit);
}

int CForcedComputeSituation::mFindABidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FindABid";
    mEnterNode(name);
    // A major fit has been dealt with at the top of the walk, so the alternative to a minor fit at
    // this point is no fit at all.
    return mBranch(IsMinor(m_fitSuit), recordPath, path) ? mMinorFit1Call(marks, recordPath, path)
                                                         : mC7Call(marks, recordPath, path);
}

// The fourth-suit question arises only when one suit is left unbid, the opponents have bid none,
// and no call so far was already of the fourth-suit type.
bool CForcedComputeSituation::mC7Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    int unbid = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (s.m_opponentSuits[suit]) return false;
        unbid += s.m_unbid[suit] ? 1 : 0;
    }
    if (unbid != 1) return false;
    for (int i = 0; i < s.m_numCalls; ++i)
        if (s.m_callInfos[i].m_type == TYPE_FOURTH_SUIT) return false;
    return true;
}

int CForcedComputeSituation::mC7Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "C7";
    mEnterNode(name);
    return mBranch(mC7Logic(marks), recordPath, path) ? mFourthSuit1Call(marks, recordPath, path)
                                                      : mDesperateCall(marks, recordPath, path);
}

bool CForcedComputeSituation::mFourthSuit1Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int way = s.m_ourCard[FOURTH_SUIT_FORCING];
    if ((way == FOURTH_SUIT_FORCING_GAME || way == FOURTH_SUIT_FORCING_ONE_ROUND) && s.m_typeBack4 == 168) return false;
    // Only a minor can be the suit here; if the remaining one is a major the answer is no. At
    // least some stopper in it is required too.
    const int suit = s.m_unbid[CLUBS] ? CLUBS : s.m_unbid[DIAMONDS] ? DIAMONDS : NO_SUIT;
    if (suit == NO_SUIT || s.m_stopper[suit] == STOPPER_NONE) return false;
    // Partner's minimum is subtracted from the joint target of 25 at the two level or 27 at the
    // three level. Opposite 12 points this hand needs 13 or 15; higher up the suit is not used.
    const int P = s.m_partnerTP.m_min;
    if (Bid(2, suit) >= s.m_lowestBid) return s.m_TP >= 25 - P;
    if (Bid(3, suit) >= s.m_lowestBid) return s.m_TP >= 27 - P;
    return false;
}

int CForcedComputeSituation::mFourthSuit1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FourthSuit1";
    mEnterNode(name);
    return mBranch(mFourthSuit1Logic(marks), recordPath, path) ? mFourthSuit2Call(marks, recordPath, path)
                                                               : mDesperateCall(marks, recordPath, path);
}

int CForcedComputeSituation::mFourthSuit2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FourthSuit2";
    mEnterNode(name);
    // Must pick the suit and level in the same order as mFourthSuit1Logic, which has already
    // confirmed that one of these two bids is legal.
    const int suit = mS().m_unbid[CLUBS] ? CLUBS : DIAMONDS;
    return Bid(2, suit) >= mS().m_lowestBid ? Bid(2, suit) : Bid(3, suit);
}

// Something to say when nothing else fits: a long free suit, notrump at the
// level the opponents' suits and the unbid suit allow, a long suit of the
// partnership, or the cheapest notrump.
int CForcedComputeSituation::mDesperateCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Desperate";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // Each entry pairs a suit length with the bid it must stay below: five cards under 2NT, six
    // under 3NT, seven under 4NT. Six diamonds can thus be bid at 3D but not at 4D, while six
    // hearts may go to 4H through the exception that follows.
    static constexpr struct {
        int length, below;
    } kLongSuits[] = {{5, TWO_NOTRUMPS}, {6, THREE_NOTRUMPS}, {7, FOUR_NOTRUMPS}};
    // A six-card major is bid up to game rather than notrump without a fit.
    auto below = [&](auto const& rule, int suit) {
        return rule.length == 6 && IsMajor(suit) ? FOUR_NOTRUMPS : rule.below;
    };
    // The rules are the outer loop, so a five-card suit biddable under 2NT is found before a
    // seven-card suit that needs more room. Within one rule the lowest suit wins.
    for (auto const& rule : kLongSuits)
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (mFree(suit) && s.m_length[suit] >= rule.length && mCheap(suit) != 0 &&
                mCheap(suit) < below(rule, suit))
                return mCheap(suit);

    // N is the highest notrump level that the opponents' suits permit, starting from three.
    int N = 3;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int h = s.m_holding[suit];
        // A holding above the king's bit has the ace, or the king with another card, and costs
        // nothing. A bare king equals the bit and does not pass.
        if (!s.m_opponentSuits[suit] || h > kKing) continue;
        // A guarded queen of three or more cards lowers the limit from 3 to 2, but only once; a
        // second suit like that brings it to 1. Weaker holdings, a bare king included, go straight
        // to 1.
        N = h > kQueen && s.m_length[suit] >= 3 && N == 3 ? 2 : 1;
    }
    int N2 = N, unbidCount = 0, unbid = NO_SUIT;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_unbid[suit]) {
            ++unbidCount;
            unbid = suit;
        }
    // N2 is N lowered further when exactly one suit is unbid and not fully stopped: a half stopper
    // turns 3 into 2, everything else gives 1. N2 is therefore never above N.
    if (unbidCount == 1 && s.m_stopper[unbid] < STOPPER_FULL)
        N2 = s.m_stopper[unbid] == STOPPER_HALF && N2 == 3 ? 2 : 1;
    const int cheapNT = mCheap(NOTRUMP);
    if (cheapNT != 0 && LevelOf(cheapNT) <= N2) return cheapNT;

    // Finds the lowest suit, not bid by the opponents, in which the partnership has seven cards
    // and which can be bid within the given level.
    auto longSideSuit = [&](int maxLevel) {
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (s.m_combinedLength[suit].m_min >= 7 && !s.m_opponentSuits[suit] && mCheap(suit) != 0 &&
                LevelOf(mCheap(suit)) <= maxLevel)
                return suit;
        return static_cast<int>(NO_SUIT);
    };
    // The limits differ only when the unbid suit was the obstacle. A long suit up to level N is
    // then preferred, and after that notrump up to N is accepted in spite of the unbid suit. With
    // N at 3, N2 at 1 and 2NT the cheapest notrump, seven combined diamonds at 3D come before 2NT.
    if (N != N2) {
        const int suit = longSideSuit(N);
        if (suit != NO_SUIT) return mCheap(suit);
        if (cheapNT != 0 && LevelOf(cheapNT) <= N) return cheapNT;
    }
    // Seven is the highest level there is, so this second search has no limit on height.
    const int suit = longSideSuit(7);
    if (suit != NO_SUIT) return mCheap(suit);
    // Before settling for 4NT, a free five-card suit and then a four-card one is tried, the
    // cheapest to bid first within each length.
    if (cheapNT == FOUR_NOTRUMPS)
        for (int length : {5, 4}) {
            const int free = mFirstFromLowest([&](int x) { return mFree(x) && s.m_length[x] >= length; });
            if (free != NO_SUIT) return mCheap(free);
        }
    return cheapNT;
}
