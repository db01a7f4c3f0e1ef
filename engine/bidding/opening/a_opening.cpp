/*
 * Chooses the opening call for a hand under Acol and, from the other side, says what an opening
 * call shows. Choosing is a walk through yes/no nodes: a decision node puts its question through
 * mDecide, which takes the path along, and hands over to the next node until a terminal node
 * returns the call. The walk splits by two-level agreement into Benjamin, weak twos and the rest,
 * and the branches meet again at mTry1OfSuitCall. Explaining is one chain of tests on the call in
 * mDoInterp. Some limits, such as the 25 to 27 points of 3NT, stand on both sides and have to
 * change together.
 */
#include "engine/bidding/opening/a_opening.h"

#include <algorithm>

#include "engine/model/card.h"

namespace {

// Both chart constructors pass this value, so the bidding side and the explaining side keep one
// priority.
constexpr int kPriority = 22000;

}  // namespace

// ---- The charts ----------------------------------------------------------------

CAOpeningComputeChart::CAOpeningComputeChart()
    : CComputeChart(kPriority, 1000, CAOpeningInterpChart::m_name, "Deciding on an Opening Bid (Acol)")
{
}

// Asks the interpretation side, so the chart is open for bidding under exactly the condition under
// which it explains calls.
bool CAOpeningComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    return CAOpeningInterpSituation(situation).mSuitable(marks);
}

int CAOpeningComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                    std::string& path) const
{
    mTraceFlowchart(situation);
    // The situation object is a temporary that lives for this one question; nothing of the walk is
    // kept between calls except what lands in path.
    return CAOpeningComputeSituation(situation).mCompute(marks, recordPath, path);
}

CAOpeningInterpChart::CAOpeningInterpChart() : CInterpChart(kPriority) {}

bool CAOpeningInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CAOpeningInterpSituation(situation).mSuitable(marks);
}

CCallInfo CAOpeningInterpChart::mInterpret(CInterpSituation const& situation, int const& call,
                                           CTestMarks& marks) const
{
    return CAOpeningInterpSituation(situation).mInterpret(call, marks);
}

// ---- The compute situation ---------------------------------------------------

CAOpeningComputeSituation::CAOpeningComputeSituation(CBiddingSituation const& situation)
    : COpeningFamilyComputeSituation(situation), m_view(situation)
{
}

// The walk starts at the root and runs as nested calls: the value returned by the terminal node
// comes back unchanged through every decision node.
int CAOpeningComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mRootNodeCall(marks, recordPath, path);
}

// ---- Decision nodes ------------------------------------------------------------

int CAOpeningComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // Static, so the string is built on the first visit and reused on later walks. The other nodes
    // do the same.
    static const std::string name = "RootNode";
    // 1NT is asked first, so a balanced hand in range opens 1NT even when it holds a four-card
    // major or would qualify for one of a suit.
    return mDecide(name, mRootNodeLogic(marks), recordPath, path) ? m1NTCall(marks, recordPath, path)
                                                    : mTry2NTCall(marks, recordPath, path);
}

int CAOpeningComputeSituation::mTry2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Try2NT";
    return mDecide(name, mTry2NTLogic(marks), recordPath, path) ? m2NTCall(marks, recordPath, path)
                                                    : mTry3NTCall(marks, recordPath, path);
}

int CAOpeningComputeSituation::mTry3NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Try3NT";
    return mDecide(name, mTry3NTLogic(marks), recordPath, path) ? m3NTCall(marks, recordPath, path)
                                                    : mCheckRomanMulti2DCall(marks, recordPath, path);
}

// Asked before the two-level agreement is looked at, so a 4-4-4-1 hand in range opens 2D whether
// the card plays strong twos, weak twos or Benjamin.
int CAOpeningComputeSituation::mCheckRomanMulti2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckRomanMulti2D";
    return mDecide(name, mCheckRomanMulti2DLogic(marks), recordPath, path) ? m2DCall(marks, recordPath, path)
                                                    : mCheckNamyatsCall(marks, recordPath, path);
}

int CAOpeningComputeSituation::mCheckNamyatsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckNamyats";
    return mDecide(name, mCheckNamyatsLogic(marks), recordPath, path) ? mNamyatsBidCall(marks, recordPath, path)
                                                    : mCheckBenjaminCall(marks, recordPath, path);
}

// First of the two nodes that split the walk by two-level agreement. A yes leads through the
// Benjamin nodes, which skip mTry2CCall and the weak-two checks, and rejoins at mTry1OfSuitCall.
int CAOpeningComputeSituation::mCheckBenjaminCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckBenjamin";
    return mDecide(name, mTwoLevel(BENJAMIN), recordPath, path) ? mTry2H2SCall(marks, recordPath, path)
                                                    : mCheckWeakTwosCall(marks, recordPath, path);
}

int CAOpeningComputeSituation::mTry2H2SCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Try2H2S";
    return mDecide(name, mTry2H2SLogic(marks), recordPath, path) ? mOpen2H2SCall(marks, recordPath, path)
                                                    : mTryGameForceCall(marks, recordPath, path);
}

// In the Benjamin branch the game-forcing hand opens 2D and the lesser strong two opens 2C. The
// game force has to be asked first, or a hand meeting both tests would open 2C.
int CAOpeningComputeSituation::mTryGameForceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "TryGameForce";
    return mDecide(name, mTryGameForceLogic(marks), recordPath, path) ? m2DCall(marks, recordPath, path)
                                                    : mTryStrongTwoCall(marks, recordPath, path);
}

int CAOpeningComputeSituation::mTryStrongTwoCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "TryStrongTwo";
    return mDecide(name, mTryStrongTwoLogic(marks), recordPath, path) ? m2CCall(marks, recordPath, path)
                                                    : mTry1OfSuitCall(marks, recordPath, path);
}

// A no here means neither Benjamin nor weak twos, which leaves the strong twos: 2C by mTry2CCall,
// then a natural two-bid by mTry2D2H2SCall.
int CAOpeningComputeSituation::mCheckWeakTwosCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckWeakTwos";
    return mDecide(name, mTwoLevel(WEAK_TWOS), recordPath, path) ? mWeakTwosCall(marks, recordPath, path)
                                                    : mTry2CCall(marks, recordPath, path);
}

int CAOpeningComputeSituation::mWeakTwosCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "WeakTwos";
    return mDecide(name, mWeakTwosLogic(marks), recordPath, path) ? m2CCall(marks, recordPath, path)
                                                    : mWeakTwos2Call(marks, recordPath, path);
}

// The fourth-seat weak two is settled ahead of mTry1OfSuitCall. It is explained as up to 14 HCP in
// the tests, so the one-of-a-suit node could otherwise claim the same hand.
int CAOpeningComputeSituation::mWeakTwos2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "WeakTwos2";
    return mDecide(name, mWeakTwos2Logic(marks), recordPath, path) ? mFourthSeatWeakTwoCall(marks, recordPath, path)
                                                    : mCheckFlanneryCall(marks, recordPath, path);
}

// Flannery and then Mini Roman are tried before one of a suit for the same reason: both describe
// hands that might also pass the ordinary opening test.
int CAOpeningComputeSituation::mCheckFlanneryCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckFlannery";
    return mDecide(name, mCheckFlanneryLogic(marks), recordPath, path) ? m2DCall(marks, recordPath, path)
                                                    : mCheckMiniRomanCall(marks, recordPath, path);
}

int CAOpeningComputeSituation::mCheckMiniRomanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckMiniRoman";
    return mDecide(name, mCheckMiniRomanLogic(marks), recordPath, path) ? m2DCall(marks, recordPath, path)
                                                    : mTry1OfSuitCall(marks, recordPath, path);
}

int CAOpeningComputeSituation::mTry2CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Try2C";
    return mDecide(name, mTry2CLogic(marks), recordPath, path) ? m2CCall(marks, recordPath, path)
                                                    : mTry2D2H2SCall(marks, recordPath, path);
}

int CAOpeningComputeSituation::mTry2D2H2SCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Try2D2H2S";
    return mDecide(name, mTry2D2H2SLogic(marks), recordPath, path) ? mOpen2D2H2SCall(marks, recordPath, path)
                                                    : mTry1OfSuitCall(marks, recordPath, path);
}

// The meeting point of the walk: mTryStrongTwoCall, mCheckMiniRomanCall and mTry2D2H2SCall all
// lead here on a no. What follows is for hands not worth an opening of one.
int CAOpeningComputeSituation::mTry1OfSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Try1OfSuit";
    return mDecide(name, mTry1OfSuitLogic(marks), recordPath, path) ? mOpen1OfSuitCall(marks, recordPath, path)
                                                    : mTryPreemptiveCall(marks, recordPath, path);
}

int CAOpeningComputeSituation::mTryPreemptiveCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "TryPreemptive";
    // A yes is final for the weak two-bids: both preempt nodes end the walk, so a hand they pass
    // on is not offered to the Multi or a weak two.
    return mDecide(name, mN() >= 7, recordPath, path) ? mPreempt2Call(marks, recordPath, path)
                                                    : mTryWeakMultiCall(marks, recordPath, path);
}

int CAOpeningComputeSituation::mPreempt2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Preempt2";
    return mDecide(name, mFourthSeat(), recordPath, path) ? mPreempt3Call(marks, recordPath, path)
                                                    : mPreempt4Call(marks, recordPath, path);
}

// The Multi is asked before the natural weak two, so where the card has both, a suitable six-card
// major opens 2D.
int CAOpeningComputeSituation::mTryWeakMultiCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "TryWeakMulti";
    return mDecide(name, mTryWeakMultiLogic(marks), recordPath, path) ? m2DCall(marks, recordPath, path)
                                                    : mTryWeakTwoCall(marks, recordPath, path);
}

int CAOpeningComputeSituation::mTryWeakTwoCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "TryWeakTwo";
    // The card is asked about weak twos a second time because the branches have merged at
    // mTry1OfSuitCall and the walk carries no memory of the one it came by.
    return mDecide(name, mTwoLevel(WEAK_TWOS), recordPath, path) ? mTryWeak2D2H2SCall(marks, recordPath, path)
                                                    : mPassCall(marks, recordPath, path);
}

int CAOpeningComputeSituation::mTryWeak2D2H2SCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "TryWeak2D2H2S";
    return mDecide(name, mTryWeak2D2H2SLogic(marks), recordPath, path) ? mTryWeak2D2H2S2Call(marks, recordPath, path)
                                                    : mPassCall(marks, recordPath, path);
}

// ---- Terminal nodes ------------------------------------------------------------

int CAOpeningComputeSituation::m1NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NT";
    // A terminal node ends the walk and adds no letter to the path: a 1NT opening has the path
    // "y", which is the root's answer alone.
    return mTerminal(name, ONE_NOTRUMP);
}

int CAOpeningComputeSituation::m2NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2NT";
    return mTerminal(name, TWO_NOTRUMPS);
}

int CAOpeningComputeSituation::m3NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "3NT";
    return mTerminal(name, THREE_NOTRUMPS);
}

int CAOpeningComputeSituation::m2CCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2C";
    return mTerminal(name, TWO_CLUBS);
}

int CAOpeningComputeSituation::m2DCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2D";
    return mTerminal(name, TWO_DIAMONDS);
}

int CAOpeningComputeSituation::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Pass";
    return mTerminal(name, PASS);
}

int CAOpeningComputeSituation::mNamyatsBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "NamyatsBid";
    // The node fixes only that a Namyats bid is made; which one comes from mNamyatsBid, so the
    // call is worked out here and not a constant.
    return mTerminal(name, mNamyatsBid());
}

int CAOpeningComputeSituation::mFourthSeatWeakTwoCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FourthSeatWeakTwo";
    return mTerminal(name, BID(2, mL()));
}

int CAOpeningComputeSituation::mOpen2H2SCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Open2H2S";
    // Hearts are tested first: with six cards in both majors the call is 2H, and 2S is the answer
    // for whatever else mTry2H2SLogic let through.
    return mTerminal(name, mS().m_length[HEARTS] >= 6 ? TWO_HEARTS : TWO_SPADES);
}

int CAOpeningComputeSituation::mOpen2D2H2SCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Open2D2H2S";
    // 2C is taken by the game-forcing hand, so a strong two in clubs moves up to 2D.
    // mTry2D2H2SLogic lets clubs this far only under MULTI.
    return mTerminal(name, mL() == CLUBS ? TWO_DIAMONDS : BID(2, mL()));
}
int CAOpeningComputeSituation::mOpen1OfSuitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Open1OfSuit";
    CBiddingSituation const& s = mS();
    const int n = mN();
    int equals = 0;
    // Counts the other suits that are as long as the one about to be bid. Zero means no choice of
    // suit, one a two-suited tie, two a 4-4-4-1 hand.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != mL() && s.m_length[suit] == n) ++equals;
    // The default, kept when no suit ties and for most two-suited ties. With 4-4 in the majors
    // beside five diamonds nothing ties, so the correction to 1H below is not reached.
    int call = BID(1, mL());
    if (equals == 1) {
        // Two suits of four: 1H with both majors, else the higher one (1D
        // with the minors, 1S with five-five in the majors).
        if (s.m_length[HEARTS] == 4 && s.m_length[SPADES] == 4) call = ONE_HEART;
    } else if (equals == 2) {
        // 4-4-4-1: the suit below the singleton, 1H with a club singleton.
        call = s.m_shortestSuit == CLUBS ? ONE_HEART : BID(1, static_cast<eSuit>(s.m_shortestSuit - 1));
    }
    // Traced for AQ32.2.KJ32.K432: two other suits of four make equals 2, the short suit is
    // hearts, and the suit below it gives 1D. A club singleton needs its own case because no suit
    // lies below clubs.
    return mTerminal(name, call);
}

// Reaching this node does not promise a bid: mWeakTwoBid has the last word and may still return a
// pass, as for a six-card heart suit beside five clubs.
int CAOpeningComputeSituation::mTryWeak2D2H2S2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "TryWeak2D2H2S2";
    // mEnterNode marks the visit without a call, since the call is not known until the shared
    // method below returns it.
    mEnterNode(name);
    return mWeakTwoBid();
}

int CAOpeningComputeSituation::mPreempt3Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Preempt3";
    mEnterNode(name);
    // Fourth seat has its own rule. Seven solid clubs that open 5C in first seat with neither side
    // vulnerable are passed here.
    return mFourthSeatPreempt();
}

int CAOpeningComputeSituation::mPreempt4Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Preempt4";
    mEnterNode(name);
    // Filled in by mPreemptLevel through the reference. Both numbers are needed: the returned
    // level is the one to bid, the raw one tells whether the hand was worth a preempt before the
    // level was raised.
    int raw = 0;
    const int level = mPreemptLevel(raw);
    // The shared level never goes below three; a raw level of one or less is
    // too few playing tricks to preempt at all (a raw two is raised to three).
    if (mS().m_HCP > 10 || raw < 2) return PASS;
    // Reached with at most 10 HCP and a raw level of two or more; the shared shape test can still
    // turn the preempt into a pass.
    return mPlainPreemptHand() ? BID(level, mL()) : PASS;
}

// ---- Predicates ------------------------------------------------------------------

bool CAOpeningComputeSituation::mRootNodeLogic(CTestMarks&) const
{
    // Both ends of the range belong to it. On a 12-14 card AQ32.K32.Q32.J32 counts 6+3+2+1 = 12
    // and opens 1NT, while the same hand with a jack for the diamond queen has 11 and walks on.
    const int hcp = mS().m_HCP;
    // The shape test takes the card's 5-4-2-2 agreement, and a five-card major is judged
    // separately: AQ432.K2.Q432.J2 needs both agreements switched on before it opens 1NT.
    return hcp >= mRanges().mLower1NTLimit() && hcp <= mRanges().mUpper1NTLimit() &&
           mNotrumpShape(mFiveFourTwoTwo()) && mMajorsFitNotrump();
}

bool CAOpeningComputeSituation::mTry2NTLogic(CTestMarks&) const
{
    // Unlike the 1NT test this one does not call mMajorsFitNotrump, so the five-card major
    // agreement for 1NT has no say in 2NT.
    const int hcp = mS().m_HCP;
    return mNotrumpShape(mFiveFourTwoTwo()) && hcp >= mRanges().mLower2NTLimit() &&
           hcp <= mRanges().mUpper2NTLimit();
}

bool CAOpeningComputeSituation::mTry3NTLogic(CTestMarks&) const
{
    // The two meanings of 3NT exclude each other. With the gambling agreement a balanced 25 to 27
    // gets a no here and is left to the later strong openings.
    if (mRanges().mGambling3NT()) return mSolidMinorOnly(false);
    // The shape test gets false instead of the card's agreement, so 5-4-2-2 is not admitted here
    // even when the card allows it for 1NT and 2NT.
    return mNotrumpShape(false) && mS().m_HCP >= 25 && mS().m_HCP <= 27;
}

bool CAOpeningComputeSituation::mCheckRomanMulti2DLogic(CTestMarks&) const
{
    // A longest suit of four and a shortest of one leave only 4-4-4-1 among thirteen cards; a void
    // would force a suit of five or more. AKQ2.AQ32.KJ32.2 has 9+6+4 = 19 HCP and qualifies.
    CBiddingSituation const& s = mS();
    return mArtificial(MULTI_ROMAN) && s.m_HCP >= 17 && s.m_HCP <= 24 && s.m_longestLength == 4 &&
           s.m_shortestLength == 1;
}

bool CAOpeningComputeSituation::mCheckNamyatsLogic(CTestMarks&) const { return mNamyatsHand(); }

bool CAOpeningComputeSituation::mTry2H2SLogic(CTestMarks&) const { return mBenjaminWeakMajor(3, 4, false); }

// Uses a fixed 23, whereas mTry2CLogic passes the card's upper 2NT limit to the same test. A
// change of the 2NT range therefore moves the 2C opening but not the Benjamin 2D.
bool CAOpeningComputeSituation::mTryGameForceLogic(CTestMarks&) const { return mGameForceHand(23); }

// Shared by the Benjamin 2C and by the natural strong twos, so a change here alters both
// agreements. The tests go from a powerful long suit through two-suiters to sheer high cards.
bool CAOpeningComputeSituation::mStrongTwoBidHand() const
{
    CBiddingSituation const& s = mS();
    const int n = mN();
    // Also shuts out 4-4-4-1 hands, which would otherwise pass the last test with 22 HCP and a
    // singleton although they have no suit to bid at the two level.
    if (n <= 4) return false;
    // m_PTX2 counts playing tricks in halves, so 16 is eight tricks. A suit of six needs the
    // higher holding and one of seven gets by with less, the extra card making up for the jack.
    if (s.m_PTX2 >= 16 && ((n >= 6 && mV() > AKQJ) || (n >= 7 && mV() > AKQ))) return true;
    if (mStrongTwoSuiter()) return true;
    // Short means a singleton or a void; a hand with 22 HCP and a doubleton as its shortest suit
    // does not pass by this line.
    return s.m_HCP >= 22 && s.m_shortestLength <= 1;
}

bool CAOpeningComputeSituation::mTryStrongTwoLogic(CTestMarks&) const { return mStrongTwoBidHand(); }

bool CAOpeningComputeSituation::mWeakTwosLogic(CTestMarks&) const { return mStrongTwoClubsOverWeakTwos(); }

bool CAOpeningComputeSituation::mWeakTwos2Logic(CTestMarks&) const { return mFourthSeatWeakTwoHand(); }

bool CAOpeningComputeSituation::mCheckFlanneryLogic(CTestMarks&) const { return mFlanneryHand(); }

bool CAOpeningComputeSituation::mCheckMiniRomanLogic(CTestMarks&) const { return mMiniRomanHand(); }

bool CAOpeningComputeSituation::mTry2CLogic(CTestMarks&) const { return mGameForceHand(mRanges().mUpper2NTLimit()); }

bool CAOpeningComputeSituation::mTry2D2H2SLogic(CTestMarks&) const
{
    // Under these agreements 2D has another meaning, so a strong two in diamonds is refused and
    // the walk goes on to one of a suit. Plain MULTI is not in the list, which leaves strong
    // diamonds opening 2D there.
    if (mL() == DIAMONDS && (mArtificial(MINI_MULTI) || mArtificial(MULTI_ROMAN) || mArtificial(MINI_ROMAN) ||
                             mArtificial(FLANNERY_CONVENTION)))
        return false;
    // A strong club two-bid opens 2D under the Multi.
    if (mL() == CLUBS && !mArtificial(MULTI)) return false;
    return mStrongTwoBidHand();
}

bool CAOpeningComputeSituation::mTry1OfSuitLogic(CTestMarks&) const { return mOpeningHand(true); }

bool CAOpeningComputeSituation::mTryWeakMultiLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (!mArtificial(MULTI) && !mArtificial(MINI_MULTI) && !mArtificial(MULTI_ROMAN)) return false;
    // No upper limit on points is tested: hands worth one of a suit were taken earlier in the
    // walk, and so were those sent to the preempt branch.
    if (s.m_longerMajorLength < 6 || s.m_HCP < 5) return false;
    // The two later seats return before the checks on side suits and controls, which therefore
    // apply to first and second seat only. Third seat takes any hand with the six-card major and 5
    // HCP; fourth seat asks for 9.
    if (mFourthSeat()) return s.m_HCP >= 9;
    if (mThirdSeat()) return true;
    // In first and second seat partner has yet to speak, so a hand that might play better in
    // another suit is kept out of the Multi.
    if (mOtherSuitWithAtLeast(5)) return false;
    int controls = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        // High cards in the long suit itself are welcome, so only controls outside it are counted
        // against the bid.
        if (suit == mL()) continue;
        if ((suit == HEARTS || suit == SPADES) && s.m_length[suit] == 4) return false;
        // An ace counts two and a king one. A2.QJ9432.K32.32 has 2+1 = 3 outside hearts and is
        // refused; 32.KQJ432.32.432 has none and opens 2D.
        controls += (s.m_holding[suit] & ACE ? 2 : 0) + (s.m_holding[suit] & KING ? 1 : 0);
    }
    return controls <= 2;
}

bool CAOpeningComputeSituation::mTryWeak2D2H2SLogic(CTestMarks&) const { return mWeakTwoSuitAvailable(); }

// ---- The interpretation --------------------------------------------------------

bool CAOpeningInterpSituation::mSuitable(CTestMarks&) const { return OpeningChartSuitable(m_situation, {ACOL}); }

// The order of the tests matters: notrump calls are picked out before the general test of their
// level, and whatever no branch claims ends as a preempt. Those are three of a suit, 5C and 5D,
// and four of a suit without Namyats. A double or redouble matches nothing and returns an empty
// meaning that carries just the call.
CCallInfo CAOpeningInterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    CCallInfo info;
    if (call == PASS) {
        info = mOnly(mPassMeaning());
    } else if (mIsBid(call)) {
        // A bid is coded as sixteen times its level plus its strain, so the quotient is the level
        // and the remainder indexes the strain.
        const int level = call / 16;
        const int x = call % 16;
        if (call == ONE_NOTRUMP) {
            info = mOneNotrumpMeaning(5, false);
        } else if (level == 1) {
            CMeaning b;
            b.m_strainShown[x] = true;
            mBetween(b.m_HCP, 12, 21);
            // First and second seat promise one point more than third and fourth. m_seat counts
            // from zero, so 0 and 1 are the first two seats.
            mAtLeast(b.m_TP, m_facts.m_seat <= 1 ? 13 : 12);
            mAtLeast(b.m_length[x], 4);
            info = mOnly(b);
        } else if (call == TWO_NOTRUMPS) {
            info = mOnly(mNotrumpMeaning(m_card.mLower2NTLimit(), m_card.mUpper2NTLimit(), 5, 5, true));
        } else if (level == 2) {
            info = mTwoLevel(call);
        } else if (call == THREE_NOTRUMPS) {
            if (m_card.mGambling3NT()) {
                info = mGamblingMeaning(9, 19, 9);
            } else {
                // The same 25 to 27 HCP as in mTry3NTLogic, which opens this hand only when the
                // gambling agreement is off.
                CMeaning b = mNotrumpMeaning(25, 27, 5, 5, false);
                info = mOnly(b);
            }
        } else if (call == FOUR_NOTRUMPS) {
            info = mAceAskMeaning(false);
        } else if (call == BID(5, NOTRUMP)) {
            info = mFiveNotrumpMeaning();
        } else if (level >= 6 || call == FIVE_HEARTS || call == FIVE_SPADES) {
            info = mOnly(mHighLevelMeaning(call, true));
        } else if (level == 4 && mIsOn(NAMYATS_BIDS)) {
            // With Namyats on, every suit bid at the four level goes this way, including 4H and
            // 4S, and not to mPreempt.
            info = mNamyatsMeaning(call);
        } else {
            info = mPreempt(call);
        }
        // Conventional openings carry a type of their own.
        if (info.m_type == TYPE_NONE) info.m_type = TYPE_OPENING_BID;
    }
    // Set for passes and bids alike, after the branches, because each of them assigns info as a
    // whole and would overwrite it.
    info.m_call = call;
    return info;
}

// Explains a two-level suit bid; 2NT never gets here, as mDoInterp handles it first. Each
// agreement that applies returns at once, so the order of the tests decides which meaning wins.
CCallInfo CAOpeningInterpSituation::mTwoLevel(int const& call) const
{
    const int x = call % 16;
    const eBiddingConventionCardValue twoLevel = m_ourCard[TWO_LEVEL_OPENINGS];
    const eBiddingConventionCardValue artificial = m_ourCard[ARTIFICIAL_TWO_LEVEL_OPENINGS];
    if (const std::optional<CCallInfo> twoDiamonds = mFlanneryOrMiniRomanMeaning(call, true)) return *twoDiamonds;
    // Covers all four suits, 2C included, so the code below runs only for cards without weak twos.
    if (twoLevel == WEAK_TWOS) return mWeakTwosMeaning(call, sRange{6, 6});
    CCallInfo info;
    if (call == TWO_DIAMONDS && artificial == MULTI) return mMulti(90, false);
    if (call == TWO_DIAMONDS && artificial == MINI_MULTI) return mMulti(91, true);
    if (call == TWO_DIAMONDS && artificial == MULTI_ROMAN) return mMulti(92, false);
    // Only the two minors are artificial in Benjamin. The branch further down therefore deals with
    // 2H and 2S alone.
    if (twoLevel == BENJAMIN && (call == TWO_CLUBS || call == TWO_DIAMONDS)) return mBenjaminStrongMeaning(call, false);
    CMeaning b;
    if (call == TWO_CLUBS) {
        mAtLeast(b.m_TP, 23);
        // Eighteen halves are nine playing tricks, one more than the natural strong two below asks
        // for.
        mAtLeast(b.m_PTX2, 18);
        info = mOnly(b);
        info.m_gameForcing = true;
        info.m_convention = 2;
        return info;
    }
    if (twoLevel == BENJAMIN) {
        if (mFourthSeat()) {
            b = mFourthSeatBenjaminMeaning(x);
        } else {
            b = mWeakTwoMeaning(x, sRange{6, 6});
            // The floor in total points is taken from the HCP range that mWeakTwoMeaning has just
            // set, so this must follow it. A minimum of 4 HCP in first seat gives 6.
            mAtLeast(b.m_TP, b.m_HCP.m_min + 2);
        }
        info = mOnly(b);
        info.m_convention = 42;
        return info;
    }
    // Strong two-bids.
    b.m_strainShown[x] = true;
    // Length five and sixteen halves mirror the entry conditions of mStrongTwoBidHand, which needs
    // more than four cards and tests the same sixteen for its long suits.
    mAtLeast(b.m_length[x], 5);
    mAtLeast(b.m_TP, 21);
    mAtLeast(b.m_PTX2, 16);
    info = mOnly(b);
    info.m_gameForcing = true;
    info.m_alert = true;
    info.m_convention = 3;
    return info;
}

// The meaning names no strain and no length, since 2D does not tell which suit is held. Without
// mini the ranges have no top, which leaves room for the strong hands that also open 2D under
// MULTI and MULTI_ROMAN.
CCallInfo CAOpeningInterpSituation::mMulti(int const& convention, bool const& mini) const
{
    CMeaning b;
    // The same floors as in mTryWeakMultiLogic: 9 in fourth seat and 5 elsewhere. Total points are
    // set two higher, which gives 11 and 7.
    const int least = mFourthSeat() ? 9 : 5;
    mAtLeast(b.m_HCP, least);
    if (mini) mAtMost(b.m_HCP, 11);
    mAtLeast(b.m_TP, least + 2);
    if (mini) mAtMost(b.m_TP, 13);
    CCallInfo info = mOnly(b);
    info.m_convention = convention;
    info.m_alert = true;
    return info;
}

// Turns the level of the bid back into what it promises. A higher level asks for more tricks, and
// the constants shift with seat and vulnerability, the boldest case being favourable
// vulnerability.
CCallInfo CAOpeningInterpSituation::mPreempt(int const& call) const
{
    const int level = call / 16;
    const int x = call % 16;
    const bool we = m_situation.m_weVulnerable;
    const bool they = m_situation.m_theyVulnerable;
    CMeaning b;
    b.m_strainShown[x] = true;
    mAtLeast(b.m_length[x], 7);
    mAtMost(b.m_HCP, 10);
    int tricks, points;
    if (mFourthSeat()) {
        // No opponent is left to shut out in fourth seat, so the tricks must nearly make the
        // contract: 4S needs 2*4+12 = 20 halves, ten tricks, whatever the vulnerability.
        tricks = 2 * level + 12;
        points = 3 * level + 4;
    } else if (we) {
        // 3C vulnerable against vulnerable needs 2*3+6 = 12 halves, six tricks; against opponents
        // who are not vulnerable it needs 14, seven tricks.
        tricks = 2 * level + (they ? 6 : 8);
        points = 3 * level + 1;
    } else {
        // 4S against vulnerable opponents needs only 2*4+4 = 12 halves, so it may be three or four
        // tricks short or more.
        tricks = 2 * level + (they ? 4 : 6);
        points = 3 * level - 2;
    }
    mAtLeast(b.m_PTX2, tricks);
    // The floor in total points is cut off at 10, the figure that also caps the HCP. For 4S in
    // fourth seat 3*4+4 = 16 becomes 10.
    mAtLeast(b.m_TP, std::min(points, 10));
    return mOnly(b);
}
