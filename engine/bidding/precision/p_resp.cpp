// The PResp charts, the walk of its flowchart and what the responses show.
#include "engine/bidding/precision/p_resp.h"
#include "engine/bidding/precision/precision_types.h"

#include "engine/bidding/precision/precision_common.h"
#include "engine/model/card.h"

using namespace resp;

namespace {

// Chooses and explains responder's first call after partner's strong 1C and a pass. For a choice,
// the compute chart starts one walk at mRootNodeCall; decision nodes pass a yes or no answer and
// two successors to mGo until a terminal node returns the call through mTerminal. For an
// explanation, mDoInterp goes the other way and turns a call into the ranges it shows. Both sides
// read the card's 4-4-4-1 treatment through CPRespInterpSituation, so a change to the meaning of a
// bid has to be made in the walk and in mDoInterp together.
constexpr int kPriority = 4000;

// Convention codes of the explanation panel.
constexpr int kWeakJumpShift = 53;
constexpr int kImpossibleNegative2NT = 131;
constexpr int kUnusualPositive = 134;
constexpr int kNegative1D = 145;
constexpr int kPositive = 146;

}  // namespace

// ---- The charts ----------------------------------------------------------------

CPRespComputeChart::CPRespComputeChart()
    : CComputeChart(kPriority, 28000, CPRespInterpChart::m_name, "Responding to a Precision 1C Opening Bid")
{
}

// Delegates to the same test as the explaining chart, so that a call is chosen and explained in
// the same auctions.
bool CPRespComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    return CPRespInterpSituation(situation).mSuitable(marks);
}

int CPRespComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                 std::string& path) const
{
    mTraceFlowchart(situation);
    return CPRespComputeSituation(situation).mCompute(marks, recordPath, path);
}

CPRespInterpChart::CPRespInterpChart() : CInterpChart(kPriority) {}

bool CPRespInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CPRespInterpSituation(situation).mSuitable(marks);
}

CCallInfo CPRespInterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    return CPRespInterpSituation(situation).mInterpret(call, marks);
}

bool CPRespInterpSituation::mSuitable(CTestMarks&) const
{
    return PartnerOpenedPrecisionClub(m_situation) && mRhoPassed();
}

// ---- Decision nodes ------------------------------------------------------------

int CPRespComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    CBiddingSituation const& s = mS();
    // Seven HCP are enough when a suit of six or more is strong in playing tricks. The tests
    // describe AQJT98 as worth five tricks, which meets the limit of 10, and AKT987 as worth four,
    // which misses it and leaves the hand negative.
    const bool positive =
        s.m_HCP >= 8 || (s.m_HCP == 7 && s.m_longestLength >= 6 && s.m_suitPTX2[s.m_longestSuit] >= 10);
    return mGo(name, positive, &CPRespComputeSituation::mpositiveResponseCall,
               &CPRespComputeSituation::mnegativeResponseCall, marks, recordPath, path);
}

int CPRespComputeSituation::mpositiveResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "positiveResponse";
    return mGo(name, mS().m_longestLength >= 5, &CPRespComputeSituation::mpositiveResponseFiveCardSuitCall,
               &CPRespComputeSituation::mpositiveResponse2Call, marks, recordPath, path);
}

int CPRespComputeSituation::mpositiveResponse2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "positiveResponse2";
    // No suit is longer than four here. A shortest suit of two or more therefore means 4-3-3-3 or
    // 4-4-3-2, and anything else must be 4-4-4-1, because three suits of four leave one card.
    return mGo(name, mS().m_shortestLength >= 2, &CPRespComputeSituation::mpositiveBalancedCall,
               &CPRespComputeSituation::mimpossibleNegativeCall, marks, recordPath, path);
}

int CPRespComputeSituation::mpositiveBalancedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "positiveBalanced";
    // The card matters even for a balanced hand: under the impossible negative 2NT is reserved for
    // 4-4-4-1, so the notrump ladder has to do without it.
    return mGo(name, !m_view.mImpossibleNegative(), &CPRespComputeSituation::mstandardNTResponsesCall,
               &CPRespComputeSituation::mpositiveBalanced2Call, marks, recordPath, path);
}

int CPRespComputeSituation::mimpossibleNegativeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "impossibleNegative";
    // The no branch also receives the standard treatment, not just the impossible negative; the
    // next node tells the two apart.
    return mGo(name, m_view.mUnusualPositive(), &CPRespComputeSituation::munusualPositiveCall,
               &CPRespComputeSituation::mimpossibleNegative2Call, marks, recordPath, path);
}

int CPRespComputeSituation::mnegativeResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "negativeResponse";
    return mGo(name, mS().m_longestLength >= 7, &CPRespComputeSituation::msevenCardSuitCall,
               &CPRespComputeSituation::mnegativeResponse2Call, marks, recordPath, path);
}

// ---- Terminal nodes ------------------------------------------------------------

int CPRespComputeSituation::mpositiveResponseFiveCardSuitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "positiveResponseFiveCardSuit";
    const eSuit suit = mS().m_longestSuit;
    // A minor cannot use its cheapest bid, since 1D is the negative; five diamonds therefore start
    // with 2D. A major goes at the one level, as with 1H on 32.AQ432.K32.432.
    const int call = CResponseInterpView::IsMajor(suit) ? mS().m_cheapestBid[suit] : BID(2, suit);
    return mTerminal(name, call);
}

int CPRespComputeSituation::mstandardNTResponsesCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "standardNTResponses";
    const int hcp = mS().m_HCP;
    // The steps are 8 to 10, 11 to 13 and 14 or more. The lower end needs no test, because a 7 HCP
    // hand is positive only with a six-card suit and cannot get here.
    return mTerminal(name, hcp <= 10 ? ONE_NOTRUMP : hcp <= 13 ? TWO_NOTRUMPS : THREE_NOTRUMPS);
}

int CPRespComputeSituation::mpositiveBalanced2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "positiveBalanced2";
    // With 2NT taken, 11 to 13 HCP join the 1NT range, so 13 HCP bid 1NT here but 2NT on the
    // standard path.
    return mTerminal(name, mS().m_HCP <= 13 ? ONE_NOTRUMP : THREE_NOTRUMPS);
}

// 4-4-4-1: the bid names the singleton.
int CPRespComputeSituation::munusualPositiveCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "unusualPositive";
    CFixedLenVecSuit4<int> const& length = mS().m_length;
    // Exactly one suit is short, so the order of the tests does not matter and clubs follow by
    // elimination. The minors are shown at the three level because 2C and 2D promise five cards.
    const int call = length[SPADES] <= 1   ? TWO_SPADES
                     : length[HEARTS] <= 1 ? TWO_HEARTS
                     : length[DIAMONDS] <= 1 ? THREE_DIAMONDS
                                             : THREE_CLUBS;
    return mTerminal(name, call);
}

int CPRespComputeSituation::mimpossibleNegative2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "impossibleNegative2";
    // Under the standard treatment the hand starts with 1D in spite of its positive strength.
    return mTerminal(name, m_view.mImpossibleNegative() ? TWO_NOTRUMPS : ONE_DIAMOND);
}

int CPRespComputeSituation::msevenCardSuitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "sevenCardSuit";
    const eSuit suit = mS().m_longestSuit;
    // Under the unusual positive 3C and 3D show a singleton, so a long minor has to go through 1D
    // even when it is good. Three of a major keeps its weak meaning and passes on to the suit
    // test.
    if (CResponseInterpView::IsMinor(suit) && m_view.mUnusualPositive()) return mTerminal(name, ONE_DIAMOND);
    return mTerminal(name, mGoodSuit(suit) ? BID(3, suit) : ONE_DIAMOND);
}

int CPRespComputeSituation::mnegativeResponse2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "negativeResponse2";
    CBiddingSituation const& s = mS();
    int call = ONE_DIAMOND;
    // This comes first because the unusual positive gives 2H and 2S to singletons. It also keeps
    // such a partnership from passing with long clubs: 432.432.2.965432 passes under the standard
    // card but bids 1D here.
    if (m_view.mUnusualPositive())
        call = ONE_DIAMOND;
    else if (s.m_length[SPADES] == 6 && mGoodSuit(SPADES))
        call = TWO_SPADES;
    else if (s.m_length[HEARTS] == 6 && mGoodSuit(HEARTS))
        call = TWO_HEARTS;
    else if (s.m_length[CLUBS] >= 6 && s.m_TP <= 2)
        call = PASS;
    return mTerminal(name, call);
}

// The holding is compared as a number whose bits rise with rank. An ace or a king alone outweighs
// queen and jack together, whereas a queen without the jack, or J-10, stays below them whatever
// small cards lie underneath.
bool CPRespComputeSituation::mGoodSuit(int suit) const { return mS().m_holding[suit] >= (QUEEN | JACK); }

// ---- Explanations ----------------------------------------------------------------

namespace {

// Exactly one card in the suit bid and four in each other, a positive hand.
CMeaning SingletonPositive(eSuit singleton)
{
    CMeaning b;
    // Equal lower and upper limits fix the lengths exactly, and 1+4+4+4 accounts for all thirteen
    // cards.
    for (int suit = CLUBS; suit <= SPADES; ++suit) Between(b.m_length[suit], suit == singleton ? 1 : 4, suit == singleton ? 1 : 4);
    AtLeast(b.m_HCP, 8);
    AtLeast(b.m_TP, 10);
    return b;
}

// A weak jump: the suit of that length with two top honours and 3 HCP in it.
CMeaning WeakJump(eSuit suit, sRange length, int maxHCP)
{
    CMeaning b;
    Shows(b, suit);
    b.m_length[suit] = length;
    AtLeast(b.m_suitHCP[suit], 3);
    AtLeast(b.m_suitHonors[suit], 2);
    Between(b.m_HCP, 3, maxHCP);
    return b;
}

// Notrump with the majors 2 to 4 cards and the minors 2 to minorMost.
CMeaning NotrumpPositive(int minHCP, int maxHCP, int minorMost)
{
    CMeaning b;
    Shows(b, NOTRUMP);
    Between(b.m_HCP, minHCP, maxHCP);
    // Total points get the same range as HCP, so a caller wanting an open top has to reset this
    // maximum itself.
    Between(b.m_TP, minHCP, maxHCP);
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        Between(b.m_length[suit], 2, suit == CLUBS || suit == DIAMONDS ? minorMost : 4);
    return b;
}

}  // namespace

CCallInfo CPRespInterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    CCallInfo info;
    info.m_call = call;
    const eSuit strain = StrainOf(call);
    // Adds the meaning to the result as an alternative; no call adds more than one.
    auto only = [&info](CMeaning const& meaning) { info |= meaning; };
    auto gameForcing = [&info] {
        info.m_forcing = true;
        info.m_gameForcing = true;
        info.m_alert = true;
    };
    if (call == PASS) {
        CMeaning b;
        AtMost(b.m_TP, 2);
        AtLeast(b.m_length[CLUBS], 6);
        only(b);
    } else if (call == ONE_DIAMOND) {
        CMeaning b;
        AtMost(b.m_HCP, 7);
        AtMost(b.m_TP, 7);
        only(b);
        info.m_forcing = true;
        info.m_convention = kNegative1D;
        info.m_alert = true;
    } else if (call == ONE_HEART || call == ONE_SPADE || call == TWO_CLUBS || call == TWO_DIAMONDS) {
        CMeaning b;
        Shows(b, strain);
        AtLeast(b.m_length[strain], 5);
        AtLeast(b.m_HCP, 8);
        AtLeast(b.m_TP, 9);
        only(b);
        gameForcing();
        info.m_type = TYPE_NEW_SUIT;
        info.m_convention = kPositive;
    } else if (call == ONE_NOTRUMP) {
        // The upper end follows the walk: 13 when 2NT is reserved for 4-4-4-1, otherwise 10.
        const int most = mImpossibleNegative() ? 13 : 10;
        only(NotrumpPositive(8, most, 5));
        info.m_gameForcing = true;
        info.m_alert = true;
    } else if ((call == TWO_HEARTS || call == TWO_SPADES || call == THREE_CLUBS || call == THREE_DIAMONDS) &&
               mUnusualPositive()) {
        // Must be tried before the weak jumps, which use the same four bids; otherwise 2S on a
        // singleton would be explained as six spades.
        only(SingletonPositive(strain));
        gameForcing();
        info.m_type = TYPE_UNUSUAL_POSITIVE;
        info.m_convention = kUnusualPositive;
    } else if (call == TWO_HEARTS || call == TWO_SPADES) {
        only(WeakJump(strain, {6, 6}, 7));
        info.m_convention = kWeakJumpShift;
        info.m_alert = true;
    } else if (call == TWO_NOTRUMPS && mImpossibleNegative()) {
        CMeaning b;
        // Neither a strain nor a length is recorded, because the bid is artificial and does not
        // say where the singleton is.
        AtLeast(b.m_HCP, 8);
        AtLeast(b.m_TP, 11);
        only(b);
        gameForcing();
        info.m_type = TYPE_IMPOSSIBLE_NEGATIVE_2NT;
        info.m_convention = kImpossibleNegative2NT;
    } else if (call == TWO_NOTRUMPS) {
        only(NotrumpPositive(11, 13, 4));
        gameForcing();
    } else if (call >= THREE_CLUBS && call <= THREE_SPADES) {
        // In a partnership playing the unusual positive, just 3H and 3S get this far, as 3C and 3D
        // were taken above.
        only(WeakJump(strain, {7, 13}, 6));
        info.m_convention = kWeakJumpShift;
        info.m_alert = true;
    } else if (call == THREE_NOTRUMPS) {
        CMeaning b = NotrumpPositive(14, CMeaning().m_HCP.m_max, 4);
        // Lifts the cap the helper copied from the HCP range, so strong hands are not limited in
        // total points.
        b.m_TP.m_max = CMeaning().m_TP.m_max;
        only(b);
        gameForcing();
    }
    // A call that matched no branch, such as 4C, comes back with its number and otherwise default
    // values.
    return info;
}
