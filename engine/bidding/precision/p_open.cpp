// The POpen charts and the walk of its flowchart.
#include "engine/bidding/precision/p_open.h"

#include <algorithm>

#include "engine/model/card.h"

namespace {

// One constant feeds both constructors, so the chart that bids and the chart that explains keep
// the same rank when it is changed.
constexpr int kPriority = 500;

}  // namespace

// ---- The charts ----------------------------------------------------------------

CPOpenComputeChart::CPOpenComputeChart()
    : CComputeChart(kPriority, 26000, CPOpenInterpChart::m_name, "Deciding on an Opening Bid (Precision)")
{
}

// Both charts put this question to the same view, so an auction accepted for bidding is also
// accepted for explaining. A change to the test belongs in the view, not in one chart.
bool CPOpenComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    return CPOpenInterpSituation(situation).mSuitable(marks);
}

int CPOpenComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                 std::string& path) const
{
    mTraceFlowchart(situation);
    // The walk object lives for this call only, and its nodes are const: each returns the result
    // of the next node down to a terminal, which names the call.
    return CPOpenComputeSituation(situation).mCompute(marks, recordPath, path);
}

CPOpenInterpChart::CPOpenInterpChart() : CInterpChart(kPriority) {}

bool CPOpenInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CPOpenInterpSituation(situation).mSuitable(marks);
}

CCallInfo CPOpenInterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    return CPOpenInterpSituation(situation).mInterpret(call, marks);
}

bool CPOpenInterpSituation::mSuitable(CTestMarks&) const { return OpeningChartSuitable(m_situation, {PRECISION}); }

// ---- Tests -------------------------------------------------------------------

bool CPOpenComputeSituation::mRootNodeLogic(CTestMarks&) const { return mGamblingMinor(); }

bool CPOpenComputeSituation::mCheckNamyatsLogic(CTestMarks&) const { return mNamyatsHand(); }

bool CPOpenComputeSituation::moldRootLogic(CTestMarks&) const
{
    // mNotrumpShape is asked twice. With true it is the outer gate for all hands. A hand that
    // passes it and is mFiveFourTwoTwo counts as balanced at once, without a look at the majors;
    // others must also pass with false and satisfy mMajorsFitNotrump.
    if (!mNotrumpShape(true)) return false;
    if (mFiveFourTwoTwo()) return true;
    return mNotrumpShape(false) && mMajorsFitNotrump();
}

// Values for a one-level opening below 16 HCP, by the profile's opening
// riskiness; third seat counts one point more.
bool CPOpenComputeSituation::mlessThan16HCPLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    // After the clamp the switch below has just five cases, and its default is exactly -2, the
    // most cautious setting.
    const int r = std::clamp(m_facts.m_openingRiskiness, -2, 2);
    // Only h carries the third-seat point. The notrump test and the total points below use the
    // unadjusted values, so 9 HCP in third seat gets past the floor but is still 9 against the
    // notrump limit.
    const int h = s.m_HCP + (mThirdSeat() ? 1 : 0);
    // The points of short honours that count for little: a singleton other than the ace.
    int shortPoints = 0;
    // A singleton king adds 3, a queen 2, a jack 1. A lone ace is left out because it takes its
    // trick whatever the length.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_length[suit] == 1 && s.m_holding[suit] != ACE) shortPoints += s.m_suitHCP[suit];
    const int lower1NT = mRanges().mLower1NTLimit();

    // This floor comes before the total points, so a shapely 9 HCP outside third seat is refused
    // even at 15 total points.
    if (h <= 9) return false;
    // With a weak notrump, a hand without a five-card suit must reach the notrump minimum itself:
    // at a lower limit of 12, a 4-4-4-1 hand with 11 HCP is refused. Hands with at most one
    // diamond are let through, since they may still open 2D.
    if (lower1NT <= 12 && s.m_HCP < lower1NT && s.m_longestLength <= 4 && s.m_length[DIAMONDS] >= 2) return false;
    // From here shape can outweigh riskiness: 15 total points open at every setting, 14 at all but
    // -2.
    if (s.m_TP >= 15 || (s.m_TP == 14 && r != -2)) return true;
    // Long suits that rescue a borderline hand: one of six cards or more, or two of five.
    auto shapely = [&] { return s.m_longestLength >= 6 || mSuitsOfLength(5) >= 2; };
    switch (r) {
    // The floor above has already refused 9 and less, so this accepts any h of 10 or more.
    case 2: return true;
    case 1: return h >= 11 || shapely();
    case 0:
        // At the neutral setting 11 is enough unless 2 or more points sit in a short honour. An
        // 11-count with a singleton king therefore needs a long suit, and so does any 10.
        if (h >= 12 || (h == 11 && shortPoints <= 1)) return true;
        // Must come before the shape test: a 10-count with wasted points is refused even with a
        // six-card suit.
        if (h == 10 && shortPoints >= 2) return false;
        return shapely();
    case -1:
        if (h >= 12) return true;
        // What remains for the shape test is just an 11-count with at most one wasted point.
        if (h == 10 || (h == 11 && shortPoints >= 2)) return false;
        return shapely();
    default:
        if (h >= 13 || (h == 12 && shortPoints <= 1)) return true;
        // Leaves only a 12-count with 2 or more wasted points to be judged by shape.
        if (h <= 11) return false;
        return shapely();
    }
}

bool CPOpenComputeSituation::mnormalOpeningLogic(CTestMarks&) const
{
    return mS().m_length[HEARTS] >= 5 || mS().m_length[SPADES] >= 5;
}

bool CPOpenComputeSituation::mtryPrecision2DLogic(CTestMarks&) const
{
    // Hands with a five-card major have already left, so with at most one diamond the clubs number
    // at least four. The shapes that pass are 4-4-1-4, 4-3-1-5 or 3-4-1-5 and 4-4-0-5, in the
    // order spades to clubs; six clubs go on to the 2C test.
    return mS().m_length[DIAMONDS] <= 1 && mS().m_length[CLUBS] <= 5;
}

bool CPOpenComputeSituation::mweakTwo1Logic(CTestMarks&) const
{
    return mCard(TWO_LEVEL_OPENINGS) == WEAK_TWOS && mS().m_longerMajorLength >= 6;
}

// ---- Decision nodes ------------------------------------------------------------

int CPOpenComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // The special hands are tried first, before balance or strength is looked at, so a hand that
    // fits 3NT or Namyats never reaches the notrump or 1C nodes.
    static const std::string name = "RootNode";
    return mDecide(name, mRootNodeLogic(marks), recordPath, path) ? m3NTCall(marks, recordPath, path)
                                                                   : mCheckNamyatsCall(marks, recordPath, path);
}

int CPOpenComputeSituation::mCheckNamyatsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckNamyats";
    return mDecide(name, mCheckNamyatsLogic(marks), recordPath, path) ? mNamyatsBidCall(marks, recordPath, path)
                                                                       : moldRootCall(marks, recordPath, path);
}

int CPOpenComputeSituation::moldRootCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "oldRoot";
    return mDecide(name, moldRootLogic(marks), recordPath, path) ? mbalancedHandCall(marks, recordPath, path)
                                                                  : munbalancedHandCall(marks, recordPath, path);
}

int CPOpenComputeSituation::mbalancedHandCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "balancedHand";
    const int hcp = mS().m_HCP;
    // Two floors, because the notrump range varies: with a minimum of 15 a hand of 11 still goes
    // on and may open one of a suit, while a minimum of 10 lets a 10-count in. Balanced hands are
    // not measured by opening riskiness, and those below both floors pass without trying a
    // preempt.
    return mDecide(name, hcp >= 11 || hcp >= mRanges().mLower1NTLimit(), recordPath, path)
               ? mopeningBalancedHandCall(marks, recordPath, path)
               : mPassCall(marks, recordPath, path);
}

int CPOpenComputeSituation::munbalancedHandCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "unbalancedHand";
    // Plain HCP decide, without the third-seat point or total points, so a long suit does not lift
    // 15 HCP to 1C.
    return mDecide(name, mS().m_HCP >= 16, recordPath, path) ? m1CCall(marks, recordPath, path)
                                                             : mlessThan16HCPCall(marks, recordPath, path);
}

int CPOpenComputeSituation::mlessThan16HCPCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "lessThan16HCP";
    // A hand short of opening values is not passed yet; it goes on to the preempts and weak twos.
    return mDecide(name, mlessThan16HCPLogic(marks), recordPath, path) ? mnormalOpeningCall(marks, recordPath, path)
                                                                        : mpreempt1Call(marks, recordPath, path);
}

int CPOpenComputeSituation::mnormalOpeningCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "normalOpening";
    // The major is asked before the minors, so five spades with six clubs open 1S.
    return mDecide(name, mnormalOpeningLogic(marks), recordPath, path)
               ? mprecisionOpeningOneOfAMajorCall(marks, recordPath, path)
               : mtryPrecision2DCall(marks, recordPath, path);
}

int CPOpenComputeSituation::mtryPrecision2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "tryPrecision2D";
    return mDecide(name, mtryPrecision2DLogic(marks), recordPath, path)
               ? mprecisionTwoDiamondsCall(marks, recordPath, path)
               : mtryPrecision2CCall(marks, recordPath, path);
}

int CPOpenComputeSituation::mpreempt1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "preempt1";
    return mDecide(name, mN() >= 7, recordPath, path) ? mpreempt2Call(marks, recordPath, path)
                                                       : mweakTwo1Call(marks, recordPath, path);
}

int CPOpenComputeSituation::mpreempt2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "preempt2";
    // Fourth seat has its own rule, since three passes have gone before and there is no one left
    // to shut out cheaply.
    return mDecide(name, mFourthSeat(), recordPath, path) ? mpreempt3Call(marks, recordPath, path)
                                                           : mpreempt4Call(marks, recordPath, path);
}

int CPOpenComputeSituation::mweakTwo1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "weakTwo1";
    return mDecide(name, mweakTwo1Logic(marks), recordPath, path) ? mweakTwo2Call(marks, recordPath, path)
                                                                   : mPassCall(marks, recordPath, path);
}

// ---- Terminal nodes ------------------------------------------------------------

int CPOpenComputeSituation::m3NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "3NT";
    return mTerminal(name, THREE_NOTRUMPS);
}

int CPOpenComputeSituation::m1CCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1C";
    return mTerminal(name, ONE_CLUB);
}

int CPOpenComputeSituation::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    // Reached from balancedHand and weakTwo1. A pass may also come out of the 2D terminal or
    // mBalancedOpening, so a pass does not prove that the walk ended at this node.
    static const std::string name = "Pass";
    return mTerminal(name, PASS);
}

int CPOpenComputeSituation::mprecisionOpeningOneOfAMajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "precisionOpeningOneOfAMajor";
    // Equal length goes to spades: 5-5 opens 1S, while five spades and six hearts open 1H.
    return mTerminal(name, mS().m_length[SPADES] >= mS().m_length[HEARTS] ? ONE_SPADE : ONE_HEART);
}

// 2D needs its values outside the short suit, unless the singleton is the ace.
int CPOpenComputeSituation::mprecisionTwoDiamondsCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "precisionTwoDiamonds";
    CBiddingSituation const& s = mS();
    // With 11 HCP and the singleton king of diamonds only 8 count, so the hand passes; with the
    // singleton ace it opens although only 7 lie outside. The holding is a set of card bits, hence
    // the mask. A hand refused here does not go back to the preempts.
    const bool values = s.m_HCP - s.m_suitHCP[DIAMONDS] >= 10 || (s.m_holding[DIAMONDS] & ACE);
    return mTerminal(name, values ? TWO_DIAMONDS : PASS);
}

int CPOpenComputeSituation::mtryPrecision2CCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "tryPrecision2C";
    CBiddingSituation const& s = mS();
    const int clubs = s.m_length[CLUBS];
    // Testing for exactly four is enough, as five-card majors were opened earlier in the walk.
    const bool fourCardMajor = s.m_length[HEARTS] == 4 || s.m_length[SPADES] == 4;
    // The conditional applies to the whole test: six clubs, or five with a four-card major, open
    // 2C. A 3-1-4-5 hand, spades to clubs, falls through to 1D although its clubs are longer.
    return mTerminal(name, clubs >= 6 || (clubs == 5 && fourCardMajor) ? TWO_CLUBS : ONE_DIAMOND);
}

int CPOpenComputeSituation::mopeningBalancedHandCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "openingBalancedHand";
    return mTerminal(name, mBalancedOpening());
}

int CPOpenComputeSituation::mNamyatsBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "NamyatsBid";
    return mTerminal(name, mNamyatsBid());
}

int CPOpenComputeSituation::mpreempt3Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "preempt3";
    return mTerminal(name, mFourthSeatPreempt());
}

int CPOpenComputeSituation::mpreempt4Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "preempt4";
    return mTerminal(name, mPreemptBid(10, PREEMPT_OUTSIDE_SIX_WITH_ACE));
}

int CPOpenComputeSituation::mweakTwo2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "weakTwo2";
    return mTerminal(name, mWeakTwoBid(false));
}

// By HCP alone: the game range, the strong 1C, the card's notrump ranges; a
// hand between the ranges opens one of a suit, or 1C when it is well above a
// weak notrump.
int CPOpenComputeSituation::mBalancedOpening() const
{
    CBiddingSituation const& s = mS();
    CBiddingConventionCard const& card = mRanges();
    const int hcp = s.m_HCP;
    const int lower1NT = card.mLower1NTLimit();
    // When the card gives 3NT its gambling meaning, the bid is not free for a strong balanced
    // hand, so 25 to 27 HCP start with 1C.
    if (hcp >= 25 && hcp <= 27) return card.mGambling3NT() ? ONE_CLUB : THREE_NOTRUMPS;
    if (hcp > 27) return ONE_CLUB;
    // The card's ranges are tried before the rules for hands between them, so the code below may
    // assume that the count fits neither notrump opening.
    if (hcp >= lower1NT && hcp <= card.mUpper1NTLimit()) return ONE_NOTRUMP;
    if (hcp >= card.mLower2NTLimit() && hcp <= card.mUpper2NTLimit()) return TWO_NOTRUMPS;
    if (lower1NT <= 12) {
        // Needed because balancedHand admits any 11-count: with a minimum of 12, a hand of 11 gets
        // this far and passes here.
        if (hcp < lower1NT) return PASS;
        // With a 12 to 14 notrump, 15 to 17 open one of a suit and 18 or more open 1C, unless the
        // count lies in the 2NT range.
        if (hcp > lower1NT + 5) return ONE_CLUB;
    } else if (hcp >= lower1NT) {
        // With a stronger notrump, a count at or above its minimum that reached this point lies
        // beyond the 1NT range and outside 2NT, such as 18 when the card plays 15 to 17.
        return ONE_CLUB;
    }
    if (s.m_length[HEARTS] >= 5) return ONE_HEART;
    if (s.m_length[SPADES] >= 5) return ONE_SPADE;
    // No diamond length is asked: a 4-4-2-3 hand, spades to clubs, with 12 HCP opposite a 15 to 17
    // notrump opens 1D on a doubleton.
    return ONE_DIAMOND;
}
