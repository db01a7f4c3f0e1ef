// The PJumps charts, the view's suitability test and the opener's walk over
// a jump response.
#include "engine/bidding/precision/p_jumps.h"

#include "engine/bidding/precision/precision_common.h"

using precision::Holds;
using precision::kAce;
using precision::kKing;
using precision::kQueen;

namespace {

// Shared by both PJumps charts, so that choosing the rebid and explaining it have equal priority.
constexpr int kPriority = 13000;

}  // namespace

CPJumpsComputeChart::CPJumpsComputeChart()
    : CComputeChart(kPriority, 36000, CPJumpsInterpChart::m_name, "Opener's Rebid after a Precision 1C Jump Response")
{
}

bool CPJumpsComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    // The view holds the one test of the auction, and both charts go through it, so they cannot
    // disagree about where PJumps applies.
    return CPJumpsInterpSituation(situation).mSuitable(marks);
}

int CPJumpsComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                  std::string& path) const
{
    mTraceFlowchart(situation);
    return CPJumpsComputeSituation(situation).mCompute(marks, recordPath, path);
}

CPJumpsInterpChart::CPJumpsInterpChart() : CInterpChart(kPriority) {}

bool CPJumpsInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CPJumpsInterpSituation(situation).mSuitable(marks);
}

CCallInfo CPJumpsInterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    return CPJumpsInterpSituation(situation).mInterpret(call, marks);
}

// ---- The view ------------------------------------------------------------------------------

bool CPJumpsInterpSituation::mSuitable(CTestMarks&) const
{
    // The count comes first because the lines below read m_callBack[3], which needs at least four
    // calls.
    if (m_situation.m_numCalls <= 3 || !precision::PlaysPrecision(m_situation)) return false;
    if (m_callBack[3] != ONE_CLUB || m_typeBack[3] != TYPE_OPENING_BID) return false;
    const int jump = m_callBack[1];
    // The calls are counted back from the latest: 0 is the right-hand opponent, 1 partner, 2 the
    // left-hand opponent and 3 the opening. The range 2H to 3S includes 2NT, and both opponents
    // must have passed.
    return jump >= TWO_HEARTS && jump <= THREE_SPADES && m_callBack[2] == PASS && m_callBack[0] == PASS;
}

// ---- The walk ------------------------------------------------------------------------------

CPJumpsComputeSituation::CPJumpsComputeSituation(CBiddingSituation const& situation)
    : CPJumpsInterpSituation(situation), CResponseNodes<CPJumpsComputeSituation>(situation),
      COpenerRebidHand(situation)
{
}

int CPJumpsComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    // The nodes read m_partnerStrain for support, side values and raises, so it has to be set
    // before the walk starts. This is why mCompute is not const while the nodes are.
    mSetPartnerStrain();
    return mRootNodeCall(marks, recordPath, path);
}

// Points for controls outside partner's suit. In a suit, AK counts 4, an ace without the king 2,
// KQ 2 and a king without the queen 1; a void counts 4 and a singleton 2. With hearts as partner's
// suit, AK32 in spades, K32 in diamonds and one small club give 4 + 1 + 2 = 7. Three side suits
// can give at most 12.
int CPJumpsComputeSituation::mSideValue() const
{
    int value = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (suit == m_partnerStrain) continue;
        const int holding = mS().m_holding[suit];
        const bool ace = Holds(holding, kAce), king = Holds(holding, kKing), queen = Holds(holding, kQueen);
        // Honours are tested before shortness, so a singleton ace scores 2 once and not again for
        // being a singleton.
        if (ace)
            value += king ? 4 : 2;
        else if (king)
            value += queen ? 2 : 1;
        else if (mLen(suit) == 0)
            value += 4;
        else if (mLen(suit) == 1)
            value += 2;
    }
    return value;
}

int CPJumpsComputeSituation::mTopHonours() const
{
    // Partner's strain may be no suit, as after 2NT; the result is then 0 and the holdings are not
    // indexed.
    return IsSuit(m_partnerStrain) ? precision::TopHonours(mS().m_holding[m_partnerStrain]) : 0;
}

// Picks one of the caller's four values by the top honours held in partner's suit: two or more,
// the ace alone, another single honour, or none. Called with 12, 11, 10 and 8, a holding of A32
// gives 11 and K2 gives 10.
int CPJumpsComputeSituation::mTrumpValue(int two, int ace, int kingOrQueen, int none) const
{
    if (mTopHonours() >= 2) return two;
    if (mTopHonours() == 0) return none;
    return Holds(mS().m_holding[m_partnerStrain], kAce) ? ace : kingOrQueen;
}

// Whatever is not a major goes to level five, so the argument has to be a suit; the callers pass
// the longest one.
int CPJumpsComputeSituation::mGame(eSuit suit) const { return IsMajor(suit) ? BID(4, suit) : BID(5, suit); }

// Bids partner's strain at the given level, or passes when that bid is not legal.
int CPJumpsComputeSituation::mP(int level) const { return mLegalOr(BID(level, m_partnerStrain), PASS); }

#define WALK marks, recordPath, path
// Pastes the node's name into a member pointer, so NODE(Pass) is the address of mPassCall. A new
// node must keep the m...Call pattern to be reachable this way.
#define NODE(n) &CPJumpsComputeSituation::m##n##Call

int CPJumpsComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("RootNode", mUnusualPositive(), NODE(unusualPositive), NODE(weakJumpShift), WALK);
}

int CPJumpsComputeSituation::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    return mTerminal("Pass", PASS);
}

// ---- After an unusual positive ---------------------------------------------------------------

bool CPJumpsComputeSituation::munusualPositiveLogic(CTestMarks&) const
{
    // The majors are tried first and need 8; the minors are looked at afterwards and need 9. A
    // hand that meets both limits ends in the major.
    return mJoint(HEARTS) >= 8 || mJoint(SPADES) >= 8;
}

int CPJumpsComputeSituation::munusualPositiveCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("unusualPositive", munusualPositiveLogic(marks), NODE(unusualPositiveMajorFit),
               NODE(unusualPositive2), WALK);
}

bool CPJumpsComputeSituation::munusualPositive2Logic(CTestMarks&) const
{
    return mJoint(CLUBS) >= 9 || mJoint(DIAMONDS) >= 9;
}

int CPJumpsComputeSituation::munusualPositive2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("unusualPositive2", munusualPositive2Logic(marks), NODE(unusualPositiveMinorFit),
               NODE(unusualPositive3), WALK);
}

int CPJumpsComputeSituation::munusualPositiveMajorFitCall(CTestMarks&, bool const&, std::string&) const
{
    // The comparison is strict, so equal values choose hearts; the minor node below settles a tie
    // in favour of clubs in the same way.
    return mTerminal("unusualPositiveMajorFit", mCheapOrPass(mJoint(SPADES) > mJoint(HEARTS) ? SPADES : HEARTS));
}

int CPJumpsComputeSituation::munusualPositiveMinorFitCall(CTestMarks&, bool const&, std::string&) const
{
    return mTerminal("unusualPositiveMinorFit",
                     mCheapOrPass(mJoint(DIAMONDS) > mJoint(CLUBS) ? DIAMONDS : CLUBS));
}

int CPJumpsComputeSituation::munusualPositive3Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "unusualPositive3";
    const eSuit s = m_partnerStrain;
    const int stopper = IsSuit(s) ? int(mS().m_stopper[s]) : 0;
    // Notrump needs a double stopper in partner's suit, or a full one with at least four cards
    // there. Otherwise a four-card minor is bid, clubs before diamonds and not partner's own suit,
    // and notrump remains as the last resort.
    if (stopper == STOPPER_DOUBLE || (stopper == STOPPER_FULL && mLen(s) >= 4))
        return mTerminal(name, mCheapOrPass(NOTRUMP));
    if (mLen(CLUBS) >= 4 && s != CLUBS) return mTerminal(name, mCheapOrPass(CLUBS));
    if (mLen(DIAMONDS) >= 4 && s != DIAMONDS) return mTerminal(name, mCheapOrPass(DIAMONDS));
    return mTerminal(name, mCheapOrPass(NOTRUMP));
}

// ---- After a weak jump -------------------------------------------------------------------------

int CPJumpsComputeSituation::mweakJumpShiftCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // mSuitable has already set the lower limit at 2H, so this branch takes 2H, 2S and 2NT and the
    // other takes 3C to 3S.
    return mGo("weakJumpShift", m_callBack[1] <= TWO_NOTRUMPS, NODE(weakJumpShiftTwoLevel),
               NODE(weakJumpShiftThreeLevel), WALK);
}

int CPJumpsComputeSituation::mweakJumpShiftTwoLevelCall(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    return mGo("weakJumpShiftTwoLevel", mLenP() >= 2, NODE(WJS_TwoLevelWithSupport),
               NODE(WJS_TwoLevelWithoutSupport), WALK);
}

int CPJumpsComputeSituation::mweakJumpShiftThreeLevelCall(CTestMarks& marks, bool const& recordPath,
                                                          std::string& path) const
{
    return mGo("weakJumpShiftThreeLevel", mLenP() >= 2, NODE(WJS_ThreeLevelWithSupport),
               NODE(WJS_ThreeLevelWithoutSupport), WALK);
}

int CPJumpsComputeSituation::mWJS_ThreeLevelWithSupportCall(CTestMarks& marks, bool const& recordPath,
                                                            std::string& path) const
{
    return mGo("WJS_ThreeLevelWithSupport", IsMajor(m_partnerStrain), NODE(WJS_ThreeMajor), NODE(WJS_ThreeMinor),
               WALK);
}

bool CPJumpsComputeSituation::mWJS_TwoLevelWithoutSupportLogic(CTestMarks&) const
{
    // A void or singleton in partner's suit counts only when it is one.
    const bool suit = IsSuit(m_partnerStrain);
    const bool voidAndSix = suit && mLenP() == 0 && mS().m_longestLength == 6;
    const bool singletonAndSeven = suit && mLenP() == 1 && mS().m_longestLength == 7;
    // True means pass. Up to 19 HCP the hand gives up unless one of the two shapes above makes its
    // own long suit worth bidding; from 20 HCP it bids on whatever the shape.
    return mS().m_HCP <= 19 && !voidAndSix && !singletonAndSeven;
}

int CPJumpsComputeSituation::mWJS_TwoLevelWithoutSupportCall(CTestMarks& marks, bool const& recordPath,
                                                             std::string& path) const
{
    return mGo("WJS_TwoLevelWithoutSupport", mWJS_TwoLevelWithoutSupportLogic(marks), NODE(Pass),
               NODE(WJS_TwoLevelWithoutSupport2), WALK);
}

int CPJumpsComputeSituation::mWJS_TwoLevelWithoutSupport2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "WJS_TwoLevelWithoutSupport2";
    const eSuit longest = mS().m_longestSuit;
    const int hcp = mS().m_HCP;
    // Hands of 19 HCP or fewer get here only through those two shapes, and they bid the long suit
    // as cheaply as possible.
    if (hcp <= 19) return mTerminal(name, mCheapOrPass(longest));
    // With a suit of at most six cards, 20 or 21 HCP bid 2NT, or 3NT when partner's 2NT has made
    // that illegal; 22 and more bid 3NT. A seven-card suit goes to its own game, so 21 HCP with
    // seven hearts bid 4H.
    if (mS().m_longestLength <= 6)
        return mTerminal(name, hcp <= 21 ? mLegalOr(TWO_NOTRUMPS, THREE_NOTRUMPS) : THREE_NOTRUMPS);
    return mTerminal(name, mLegalOr(mGame(longest), PASS));
}

int CPJumpsComputeSituation::mWJS_ThreeLevelWithoutSupportCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "WJS_ThreeLevelWithoutSupport";
    const eSuit longest = mS().m_longestSuit;
    const int hcp = mS().m_HCP, length = mS().m_longestLength;
    // 3NT needs no legality check, since the highest jump this chart accepts is 3S and the
    // opponent has passed. Below 22 HCP just one hand bids, 21 HCP with a seven-card suit; 20 HCP
    // pass even with that suit.
    if (hcp >= 22) return mTerminal(name, length <= 6 ? THREE_NOTRUMPS : mLegalOr(mGame(longest), PASS));
    if (hcp == 21 && length >= 7) return mTerminal(name, mLegalOr(mGame(longest), PASS));
    return mTerminal(name, PASS);
}

int CPJumpsComputeSituation::mWJS_TwoLevelWithSupportCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "WJS_TwoLevelWithSupport";
    // cv adds the trump honours to the side value. With A32 in partner's suit and a side value of
    // 7 it is 11 + 7 = 18, which raises to the four level even on 17 HCP.
    const int hcp = mS().m_HCP, v = mSideValue(), cv = mTrumpValue(12, 11, 10, 8) + v;
    if (hcp >= 28 || cv >= 22) return mTerminal(name, mP(6));
    if (hcp >= 22 || (hcp == 21 && mLenP() >= 3) || cv >= 18) return mTerminal(name, mP(4));
    // Passing takes both 18 HCP or fewer and a side value of at most 5. A hand with 19 HCP, or
    // with 16 HCP and a side value of 6, still raises to four.
    return mTerminal(name, hcp <= 18 && v <= 5 ? PASS : mP(4));
}

int CPJumpsComputeSituation::mWJS_ThreeMajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "WJS_ThreeMajor";
    // Each trump value is higher than at the two level while the limits of 18 and 22 stay, so the
    // same hand raises sooner. K2 in partner's suit and a side value of 5 make 17, a pass with 20
    // HCP; a side value of 6 makes 18 and raises.
    const int hcp = mS().m_HCP, cv = mTrumpValue(14, 13, 12, 11) + mSideValue();
    if (hcp >= 28 || cv >= 22) return mTerminal(name, mP(6));
    return mTerminal(name, hcp <= 20 && cv <= 17 ? PASS : mP(4));
}

int CPJumpsComputeSituation::mWJS_ThreeMinorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "WJS_ThreeMinor";
    const int hcp = mS().m_HCP, v = mSideValue(), t = mTopHonours();
    // s adds up the stoppers in the three side suits, 2 for a full one or better and 1 for a half.
    // It reaches 6 only when each of them is fully stopped.
    int s = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (suit == m_partnerStrain) continue;
        const int stopper = mS().m_stopper[suit];
        s += stopper >= STOPPER_FULL ? 2 : stopper == STOPPER_HALF ? 1 : 0;
    }
    // Without slam values the stoppers are asked first, so even 17 HCP bid 3NT when s is 6, or
    // when s is 5 with a top honour in partner's minor.
    if (v <= 9 && hcp <= 25) {
        if ((s >= 5 && t >= 1) || s == 6) return mTerminal(name, THREE_NOTRUMPS);
        if (hcp >= 19 && hcp <= 21) return mTerminal(name, mP(4));
        if (hcp <= 18) return mTerminal(name, PASS);
        // What is left here is 22 to 25 HCP: 18 and fewer have passed and 19 to 21 have raised to
        // four.
        return mTerminal(name, mP(5));
    }
    // The slam tests run from the highest contract down, each relying on the ones above having
    // failed. A side value of 12 is the maximum, an AK or a void in each side suit. With two top
    // trumps, a side value of 10 and s of 6 the answer is 6NT; with one top trump it is six of the
    // minor.
    if (t >= 2 && v >= 12) return mTerminal(name, s == 6 ? SEVEN_NOTRUMPS : mP(7));
    if (t >= 2 && v >= 10 && s == 6) return mTerminal(name, SIX_NOTRUMPS);
    if (t >= 1 && v >= 10) return mTerminal(name, mP(6));
    // Reached by hands with 26 HCP or more whose side value is at most 9, and by those with 10 or
    // more but no top honour in partner's suit.
    return mTerminal(name, mP(5));
}

#undef NODE
#undef WALK
