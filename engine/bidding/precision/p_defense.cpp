/*
 * Chooses calls for a side defending against a Precision 1C, 2C or 2D opening, and the reply when
 * partner has made a conventional defensive call. mSuitable limits the charts to these auctions,
 * and the walk starts at mRootNodeCall, which separates answering partner from acting directly
 * over the opening. Inner nodes give mGo a condition and the nodes for yes and no; leaf nodes
 * return their call through mTerminal. The nodes change no state and read hand and auction from
 * the situation, so a later node can rely on what the path to it has already tested.
 */
#include "engine/bidding/precision/p_defense.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int kPriority = 1000;

using S = CPDefenseComputeSituation;

// The holding holds every one of the cards (13-bit masks, ace 4096).
bool Holds(int holding, std::initializer_list<int> cards)
{
    // Other cards in the holding do not matter: {Q, J} is met by AQJ as well as by QJ alone. An
    // empty list would be met by any holding.
    return std::all_of(cards.begin(), cards.end(), [&](int card) { return (holding & card) != 0; });
}

// The bits fall with the rank, so a holding can also be compared by size: holding < K means that
// it has neither the ace nor the king.
constexpr int A = 4096, K = 2048, Q = 1024, J = 512, T = 256, N9 = 128;

}  // namespace

// ---- The charts ----------------------------------------------------------------

CPDefenseComputeChart::CPDefenseComputeChart()
    : CComputeChart(kPriority, 27000, CPDefenseInterpChart::m_name, "Defending against a Precision Opening")
{
}

bool CPDefenseComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    return CPDefenseInterpSituation(situation).mSuitable(marks);
}

int CPDefenseComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                    std::string& path) const
{
    mTraceFlowchart(situation);
    return CPDefenseComputeSituation(situation).mCompute(marks, recordPath, path);
}

CPDefenseInterpChart::CPDefenseInterpChart() : CInterpChart(kPriority) {}

bool CPDefenseInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CPDefenseInterpSituation(situation).mSuitable(marks);
}

CCallInfo CPDefenseInterpChart::mInterpret(CInterpSituation const& situation, int const& call,
                                           CTestMarks& marks) const
{
    return CPDefenseInterpSituation(situation).mInterpret(call, marks);
}

bool CPDefenseInterpSituation::mAdvancing() const
{
    // m_typeBack2 describes partner's last call, which can answer an opponent's opening only once
    // three calls have been made. mRootNodeCall repeats this condition and must keep to it, or a
    // hand accepted as an advance would be walked as an overcall.
    return m_situation.m_numCalls > 2 && m_situation.m_typeBack2 == TYPE_PRECISION_DEFENCE;
}

bool CPDefenseInterpSituation::mSuitable(CTestMarks&) const
{
    CInterpSituation const& s = m_situation;
    if (s.m_theirCard[BIDDING_SYSTEM] != PRECISION || s.m_numCalls < 1) return false;
    const int opening = s.m_openingBid;
    // The last call has to be the opening itself, so the chart acts only directly over the opener.
    // After 1C and two passes, m_callBack1 is a pass and this test fails.
    const bool justOpened = mIsBid(opening) && s.m_callBack1 == opening &&
                            (opening == ONE_CLUB || opening == TWO_CLUBS || opening == TWO_DIAMONDS);
    return justOpened || mAdvancing();
}

// ---- The overcall ----------------------------------------------------------------

int S::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    const bool advancing = mS().m_numCalls > 2 && mS().m_typeBack2 == TYPE_PRECISION_DEFENCE;
    return mGo("RootNode", advancing, &S::mdefenseCall, &S::mRHO_just_bidCall, marks, recordPath, path);
}

int S::mRHO_just_bidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("RHO_just_bid", mS().m_callBack1 == ONE_CLUB, &S::mRHO_1CCall, &S::mRHO_2C_or_2DCall, marks,
               recordPath, path);
}

int S::mRHO_1CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("RHO_1C", mRHO_1CLogic(marks), &S::m1C_conventionCall, &S::mstandard_1CCall, marks, recordPath,
               path);
}

bool S::mRHO_1CLogic(CTestMarks&) const
{
    return mS().m_HCP >= 8 &&
           ((mLen(CLUBS) >= 5 && mLen(DIAMONDS) >= 5) || (mLen(HEARTS) >= 5 && mLen(SPADES) >= 5));
}

int S::m1C_conventionCall(CTestMarks&, bool const&, std::string&) const
{
    // mRHO_1CLogic has already found five-five in the minors or in the majors. Thirteen cards
    // cannot hold five hearts beside five-five minors, so the heart length alone tells the two
    // hands apart. m1C_defenseCall reads the answer back the same way: double for the majors,
    // otherwise the minors.
    return mTerminal("1C_convention", mLen(HEARTS) >= 5 ? DBL : ONE_NOTRUMP);
}

int S::mstandard_1CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    const bool preempt = mS().m_HCP <= 8 && mCardOn(WEAK_JUMP_OVERCALLS) && mS().m_longestLength >= 6;
    return mGo("standard_1C", preempt, &S::m1C_preemptCall, &S::mno_1C_preemptCall, marks, recordPath, path);
}

int S::m1C_preemptCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // A six-card suit must still pass a quality test, while a longer one goes straight to the
    // choice of level.
    return mGo("1C_preempt", mS().m_longestLength == 6, &S::m1C_preempt_6cardCall, &S::m1C_preempt_7plusCall,
               marks, recordPath, path);
}

int S::m1C_preempt_6cardCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("1C_preempt_6card", m1C_preempt_6cardLogic(marks), &S::mhave_6card_1C_preemptCall,
               &S::mno_1C_preemptCall, marks, recordPath, path);
}

bool S::m1C_preempt_6cardLogic(CTestMarks&) const
{
    const int suit = mS().m_longestSuit;
    const int holding = mS().m_holding[suit];
    const int hcp = mS().m_suitHCP[suit];
    const bool we = mS().m_weVulnerable, they = mS().m_theyVulnerable;
    // These holdings are good enough at any vulnerability. Past this line, a side that alone is
    // vulnerable gives up the preempt. K9 with four small cards, worth 3 points, is therefore
    // refused when only we are vulnerable and accepted otherwise.
    if (hcp >= 4 || Holds(holding, {Q, J}) || Holds(holding, {K, T})) return true;
    if (we && !they) return false;
    if (Holds(holding, {K, N9}) || Holds(holding, {Q, T}) || Holds(holding, {J, T, N9})) return true;
    if ((Holds(holding, {K}) && hcp >= 5) || (Holds(holding, {Q, N9}) && hcp >= 5) ||
        (Holds(holding, {J, T}) && hcp >= 4))
        return true;
    // When only the opponents are vulnerable any six-card suit will do; at equal vulnerability a
    // suit that met none of the tests above is refused.
    return !we && they;
}

int S::mhave_6card_1C_preemptCall(CTestMarks&, bool const&, std::string&) const
{
    return mTerminal("have_6card_1C_preempt", BID(2, mS().m_longestSuit));
}

int S::m1C_preempt_7plusCall(CTestMarks&, bool const&, std::string&) const
{
    // The integer division drops a half. With m_PTX2 at 13 the level is 6 - 2 = 4, or 6 - 3 = 3
    // when only we are vulnerable.
    int level = mS().m_PTX2 / 2 - ((mS().m_weVulnerable && !mS().m_theyVulnerable) ? 3 : 2);
    const eSuit suit = mS().m_longestSuit;
    // A result of two is raised to three, so the suit is preempted at the three level or higher,
    // or not at all.
    if (level == 2) level = 3;
    if (level <= 1) return mTerminal("1C_preempt_7plus", PASS);
    level = std::min(level, 5);
    // The cap of five is lowered to game in a major: a level of 5 gives 4S with spades but 5D with
    // diamonds.
    if (level == 5 && CResponseInterpView::IsMajor(suit)) level = 4;
    return mTerminal("1C_preempt_7plus", BID(level, suit));
}

int S::mno_1C_preemptCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // Hands arrive here from two places: those that never qualified for a preempt, and weak
    // six-card hands whose suit failed the quality test. The latter cannot reach 18 by high cards
    // alone, and normally go on to the simple overcall check.
    const bool strong = mS().m_longestLength >= 6 && mS().m_TP >= 18;
    return mGo("no_1C_preempt", strong, &S::m1C_strong_jumpCall, &S::m1C_check_simpleCall, marks, recordPath,
               path);
}

// A jump is weak when the partnership plays weak jump overcalls, and partner
// reads it so: the strong hand then overcalls at the cheapest level.
int S::m1C_strong_jumpCall(CTestMarks&, bool const&, std::string&) const
{
    const int cheapest = mCheap(mS().m_longestSuit);
    // Adding 16 keeps the strain and raises the bid one level, so a cheapest bid of 1H becomes 2H.
    return mTerminal("1C_strong_jump", mCardOn(WEAK_JUMP_OVERCALLS) ? cheapest : cheapest + 16);
}

int S::m1C_check_simpleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("1C_check_simple", m1C_check_simpleLogic(marks), &S::msimple_overcallCall,
               &S::mno_simple_overcallCall, marks, recordPath, path);
}

bool S::m1C_check_simpleLogic(CTestMarks&) const
{
    const int hcp = mS().m_HCP, length = mS().m_longestLength;
    if (hcp <= 6 || length <= 4) return false;
    // With a five-card or longer suit, 11 points are enough whatever its quality. From 7 to 10 the
    // suit decides, and a sixth card lowers the demand: Q9 with small cards, worth 2 points, fails
    // at five cards and passes at six.
    if (hcp >= 11) return true;
    const int holding = mS().m_holding[mS().m_longestSuit];
    const int suitHcp = mS().m_suitHCP[mS().m_longestSuit];
    if (length == 5) return suitHcp >= 4 || Holds(holding, {Q, J}) || Holds(holding, {K, T});
    return suitHcp >= 2 || Holds(holding, {J, T});
}

int S::msimple_overcallCall(CTestMarks&, bool const&, std::string&) const
{
    const eSuit suit = mS().m_longestSuit;
    // Clubs cannot be overcalled at the one level over 1C, so they need 10 points where the other
    // suits make do with the 7 already tested.
    if (suit == CLUBS) return mTerminal("simple_overcall", mS().m_HCP >= 10 ? mCheap(CLUBS) : PASS);
    return mTerminal("simple_overcall", mCheap(suit));
}

int S::mno_simple_overcallCall(CTestMarks&, bool const&, std::string&) const
{
    return mTerminal("no_simple_overcall", PASS);
}

int S::mRHO_2C_or_2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("RHO_2C_or_2D", mS().m_callBack1 == TWO_CLUBS, &S::mRHO_2CCall, &S::mRHO_2DCall, marks, recordPath,
               path);
}

int S::mRHO_2CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("RHO_2C", mRHO_2CLogic(marks), &S::m3CCall, &S::mprecision_2C_2Call, marks, recordPath, path);
}

bool S::mRHO_2CLogic(CTestMarks&) const
{
    // The upper limit leaves five-five majors with 12 or more points to the nodes that follow,
    // where they can double or overcall. Without Michaels on the card, 3C is not used for the
    // majors at all.
    return mCardOn(MICHAELS_CONVENTION) && mS().m_HCP >= 5 && mS().m_HCP <= 11 && mLen(SPADES) >= 5 &&
           mLen(HEARTS) >= 5;
}

int S::m3CCall(CTestMarks&, bool const&, std::string&) const { return mTerminal("3C", THREE_CLUBS); }

int S::mprecision_2C_2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("precision_2C_2", mprecision_2C_2Logic(marks), &S::m2NTCall, &S::m1X_2Call, marks, recordPath,
               path);
}

bool S::mprecision_2C_2Logic(CTestMarks&) const
{
    const int clubs = mLen(CLUBS), holding = mS().m_holding[CLUBS];
    if (clubs < 2) return false;
    // This asks for a club stopper by length: ace or king when doubleton, queen or better with
    // three, jack or better with four. Five clubs are accepted without an honour.
    if ((clubs == 2 && holding < K) || (clubs == 3 && holding < Q) || (clubs == 4 && holding < J)) return false;
    // The ace or king, or the queen with three or more clubs, adds one point. A 15-point hand with
    // Kx therefore reaches 16 and qualifies, while J and three small clubs earns no bonus and
    // needs a full 16. The later limit of 18 keeps the bonus from admitting a 19-point hand.
    const int bonus = (clubs >= 2 && holding >= K) || (clubs >= 3 && holding >= Q) ? 1 : 0;
    const int hcp = mS().m_HCP;
    return hcp + bonus >= 16 && hcp + bonus <= 19 && hcp <= 18 && mS().m_shortestLength >= 2 &&
           mS().m_longestLength <= 5 && mS().m_longerMajorLength <= 4;
}

int S::m2NTCall(CTestMarks&, bool const&, std::string&) const { return mTerminal("2NT", TWO_NOTRUMPS); }

int S::m1X_2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("1X_2", m1X_2Logic(marks), &S::m1X_DblCall, &S::m1X_3Call, marks, recordPath, path);
}

bool S::m1X_2Logic(CTestMarks&) const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        // A six-card suit is bid rather than hidden behind a double, and partner may choose any
        // unbid suit, so each of those needs three cards.
        if (mLen(suit) > 5) return false;
        if (mS().m_unbid[suit] && mLen(suit) < 3) return false;
    }
    return true;
}

int S::m1X_DblCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("1X_Dbl", m1X_DblLogic(marks), &S::mDoubleCall, &S::m1X_3Call, marks, recordPath, path);
}

bool S::m1X_DblLogic(CTestMarks&) const
{
    const eSuit r = CResponseInterpView::StrainOf(mS().m_callBack1);
    // The strain is used as a suit index just below, so a call without a suit must be turned away
    // first.
    if (!CResponseInterpView::IsSuit(r)) return false;
    const int holding = mS().m_holding[r];
    // Points in the opponents' suit are taken out, and only the ace and a king with at least one
    // more card are put back. With 14 points including a doubleton KQ of clubs over 2C, c is 14 -
    // 5 + 3 = 12.
    int c = mS().m_HCP - mS().m_suitHCP[r];
    if (holding & A) c += 4;
    if ((holding & K) && mLen(r) >= 2) c += 3;
    if (c <= 9) return false;
    int shortOthers = 0;
    bool allFour = true, shape = true;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (suit == r) continue;
        allFour = allFour && mLen(suit) >= 4;
        shape = shape && mLen(suit) >= (CResponseInterpView::IsMinor(static_cast<eSuit>(suit)) ? 3 : 4);
        if (mLen(suit) <= 3) ++shortOthers;
    }
    // The demands on shape ease as c grows. Ten is enough with four cards in each other suit; from
    // 12, four in each other major and three in each other minor will do; from 13, one suit may be
    // shorter, or more if the hand has 16 points in all.
    if (allFour) return true;
    if (c <= 11) return false;
    if (shape) return true;
    if (c == 12) return false;
    return shortOthers <= 1 || mS().m_HCP >= 16;
}

int S::mDoubleCall(CTestMarks&, bool const&, std::string&) const { return mTerminal("Double", DBL); }

int S::m1X_3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("1X_3", mS().m_longestLength >= 5, &S::m1X_4Call, &S::mdouble_or_passCall, marks, recordPath, path);
}

// With Michaels played, 3C over the opponents' 2C shows the majors: a hand
// whose long suit is clubs does not bid it.
int S::m1X_4Call(CTestMarks&, bool const&, std::string&) const
{
    const eSuit suit = mS().m_longestSuit;
    const int length = mS().m_longestLength, hcp = mS().m_HCP;
    int call = PASS;
    // The mixed test lets a sixth card replace suit quality: a five-card suit needs 12 points with
    // at least 2 of them in the suit, a six-card suit only 10 points.
    if ((hcp >= 12 && length >= 5 && mS().m_suitHCP[suit] >= 2) || (hcp >= 10 && length >= 6)) call = mCheap(suit);
    if (call == THREE_CLUBS && mCardOn(MICHAELS_CONVENTION)) call = PASS;
    return mTerminal("1X_4", call);
}

int S::mdouble_or_passCall(CTestMarks&, bool const&, std::string&) const
{
    return mTerminal("double_or_pass", mS().m_HCP >= 16 ? DBL : PASS);
}

int S::mRHO_2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("RHO_2D", mS().m_HCP >= 16, &S::mDblCall, &S::munder_16Call, marks, recordPath, path);
}

int S::mDblCall(CTestMarks&, bool const&, std::string&) const { return mTerminal("Dbl", DBL); }

int S::munder_16Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("under_16", mS().m_HCP >= 10, &S::mover_10Call, &S::munder_10Call, marks, recordPath, path);
}

int S::mover_10Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("over_10", mover_10Logic(marks), &S::mm_longerMajor_10plusCall, &S::mno_m_longerMajorCall, marks,
               recordPath, path);
}

bool S::mover_10Logic(CTestMarks&) const
{
    return mLen(HEARTS) >= 6 || mLen(SPADES) >= 6 ||
           ((mLen(HEARTS) >= 5 || mLen(SPADES) >= 5) && mLen(DIAMONDS) >= 4);
}

int S::mm_longerMajor_10plusCall(CTestMarks&, bool const&, std::string&) const
{
    // Equal length favours spades, so five-five in the majors bids 2S.
    return mTerminal("m_longerMajor_10plus", mLen(SPADES) >= mLen(HEARTS) ? TWO_SPADES : TWO_HEARTS);
}

int S::mno_m_longerMajorCall(CTestMarks&, bool const&, std::string&) const
{
    return mTerminal("no_m_longerMajor", mLen(DIAMONDS) >= 5 ? THREE_DIAMONDS : PASS);
}

int S::munder_10Call(CTestMarks&, bool const&, std::string&) const
{
    const int d = mLen(DIAMONDS), hcp = mS().m_HCP;
    // 3C here is a bid based on diamonds, not clubs, for hands too weak for the direct 3D that
    // no_m_longerMajor makes from 10 points. Partner's 2D_3C nodes answer it in diamonds, so both
    // ends have to change together.
    return mTerminal("under_10", (d >= 6 && hcp >= 5) || (d >= 5 && hcp >= 8) ? THREE_CLUBS : PASS);
}

// ---- The advance -----------------------------------------------------------------

int S::mdefenseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // Counting back from the player to act, 1 is the right-hand opponent's call, 2 is partner's
    // and 3 is the opening.
    return mGo("defense", mS().m_callBack3 == ONE_CLUB, &S::m1C_defenseCall, &S::m2D_defenseCall, marks,
               recordPath, path);
}

int S::m1C_defenseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("1C_defense", mS().m_callBack2 == DBL, &S::mmajorsCall, &S::mminorsCall, marks, recordPath, path);
}

int S::mTwoSuiterAnswer(int low, int high) const
{
    // Partner's minimum in the lower suit serves for both suits, since the two-suited overcall is
    // made on at least five cards in each. With d at 5, four hearts and three spades make nine and
    // give 3H; five hearts make ten and give 4H.
    const int d = mS().m_partnerLength[low].m_min;
    const int lowLength = mLen(low), highLength = mLen(high);
    // The fit rules, each only while its bid is still legal.
    const int fits[4][2] = {{d + lowLength == 9 && lowLength >= highLength, BID(3, static_cast<eSuit>(low))},
                            {d + lowLength == 10, BID(4, static_cast<eSuit>(low))},
                            {d + highLength == 9, BID(3, static_cast<eSuit>(high))},
                            {d + highLength == 10, BID(4, static_cast<eSuit>(high))}};
    // The first row that fits and is legal wins, so the lower suit is tried before the higher one.
    for (auto const& [holds, bid] : fits)
        if (holds && mLegal(bid)) return bid;
    // Partner's double or 1NT is artificial, so after a pass a suit is named however short: with
    // two hearts and one spade the answer is the cheapest heart bid. Equal lengths take the lower
    // suit.
    if (mS().m_callBack1 == PASS) return lowLength >= highLength ? mCheap(low) : mCheap(high);
    int call = PASS;
    // Once the right-hand opponent has acted, passing is possible, so a suit is bid only with
    // three cards in it. A cheapest bid of 0, meaning none is left, also ends as a pass below.
    if (lowLength >= highLength && lowLength >= 3)
        call = mCheap(low);
    else if (highLength >= 3)
        call = mCheap(high);
    return call == 0 ? PASS : call;
}

int S::mmajorsCall(CTestMarks&, bool const&, std::string&) const
{
    return mTerminal("majors", mTwoSuiterAnswer(HEARTS, SPADES));
}

int S::mminorsCall(CTestMarks&, bool const&, std::string&) const
{
    return mTerminal("minors", mTwoSuiterAnswer(CLUBS, DIAMONDS));
}

int S::m2D_defenseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("2D_defense", mS().m_callBack2 == DBL, &S::m2D_defense_doubleCall, &S::m2D_defense_3CCall, marks,
               recordPath, path);
}

int S::m2D_defense_doubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("2D_defense_double", mS().m_callBack1 != PASS, &S::m2D_defense_interferenceCall,
               &S::m2D_defense_no_interferenceCall, marks, recordPath, path);
}

int S::m2D_defense_interferenceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("2D_defense_interference", mS().m_HCP >= 8, &S::minterference_8plusCall,
               &S::minterference_lt8Call, marks, recordPath, path);
}

// After a redouble the opponents have no strain: with diamonds the pass
// leaves them in their redoubled contract, and no stopper is looked for.
int S::minterference_8plusCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "interference_8plus";
    const int rho = mS().m_callBack1;
    const eSuit rhoStrain = CResponseInterpView::StrainOf(rho);
    // The order sets the priority: hearts are named before spades when both are five long, and a
    // major comes before doubling on length in diamonds.
    if (mLen(HEARTS) >= 5 && mCheapAtMost(HEARTS, THREE_HEARTS)) return mTerminal(name, mCheap(HEARTS));
    if (mLen(SPADES) >= 5 && mCheapAtMost(SPADES, THREE_SPADES)) return mTerminal(name, mCheap(SPADES));
    if (mLen(DIAMONDS) >= 5 && rho <= THREE_DIAMONDS) return mTerminal(name, mLegalOr(DBL, PASS));
    // Over a 2D opening clubs cannot be bid below 3C, so once the limit holds, the cheapest club
    // bid is exactly 3C.
    if (mLen(CLUBS) >= 5 && mCheapAtMost(CLUBS, THREE_CLUBS)) return mTerminal(name, THREE_CLUBS);
    // The suit test also protects the stopper lookup, since after a redouble rhoStrain is no suit
    // index.
    if (mS().m_shortestLength >= 2 && CResponseInterpView::IsSuit(rhoStrain) &&
        mS().m_stopper[rhoStrain] >= STOPPER_FULL && mCheapAtMost(NOTRUMP, THREE_NOTRUMPS))
        return mTerminal(name, mCheap(NOTRUMP));
    return mTerminal(name, mIsBid(rho) && rho > THREE_DIAMONDS ? DBL : PASS);
}

int S::minterference_lt8Call(CTestMarks&, bool const&, std::string&) const
{
    const bool diamonds = mLen(DIAMONDS) >= 5 && mCheapAtMost(DIAMONDS, THREE_DIAMONDS);
    return mTerminal("interference_lt8", diamonds ? THREE_DIAMONDS : PASS);
}

int S::m2D_defense_no_interferenceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("2D_defense_no_interference", mS().m_HCP >= 9, &S::mno_interference_9plusCall,
               &S::mno_interference_lt9Call, marks, recordPath, path);
}

int S::mno_interference_9plusCall(CTestMarks&, bool const&, std::string&) const
{
    // The three level sets these hands apart in the majors from the weaker ones, which answer with
    // 2H or 2S.
    return mTerminal("no_interference_9plus", BID(3, mS().m_longestSuit));
}

int S::mno_interference_lt9Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "no_interference_lt9";
    if (mLen(DIAMONDS) >= 5) return mTerminal(name, PASS);
    if (mLen(HEARTS) >= 5) return mTerminal(name, TWO_HEARTS);
    if (mLen(SPADES) >= 5) return mTerminal(name, TWO_SPADES);
    // A hand without a five-card suit outside clubs ends here. Four diamonds are enough to leave
    // the double in; with three or fewer, 2NT needs at least 4 points.
    return mTerminal(name, mLen(DIAMONDS) <= 3 && mS().m_HCP >= 4 ? TWO_NOTRUMPS : PASS);
}

int S::m2D_defense_3CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("2D_defense_3C", mS().m_TP >= 15, &S::m2D_3C_goodCall, &S::m2D_3C_badCall, marks, recordPath, path);
}

int S::m2D_3C_goodCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2D_3C_good";
    const int tp = mS().m_TP, diamonds = mLen(DIAMONDS), rho = mS().m_callBack1;
    const int longest = mCheap(mS().m_longestSuit);
    if ((diamonds >= 4 && tp <= 17 && rho == PASS) || rho == DBL) return mTerminal(name, FOUR_DIAMONDS);
    // Four diamonds reach this line with 18 or more points, or after an opposing bid; only 15 to
    // 17 after a pass stops at 4D.
    if (diamonds >= 4) return mTerminal(name, mLegalOr(FIVE_DIAMONDS, PASS));
    if (tp <= 17) return mTerminal(name, PASS);
    // At this point the hand has 18 or more and at most three diamonds. The zero test is needed
    // because a suit that cannot be bid would otherwise pass the limit.
    if (longest != 0 && longest <= THREE_NOTRUMPS) return mTerminal(name, longest);
    if (diamonds >= 3) return mTerminal(name, mLegalOr(FIVE_DIAMONDS, PASS));
    if (mS().m_longestLength <= 5 || longest == 0 || longest > FOUR_SPADES) return mTerminal(name, PASS);
    return mTerminal(name, longest);
}

int S::m2D_3C_badCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2D_3C_bad";
    // Since 3C rests on diamonds, a weak hand goes back to 3D whatever its own length there. If
    // the opponent has acted, it bids only with five diamonds of its own.
    if (mS().m_callBack1 == PASS) return mTerminal(name, THREE_DIAMONDS);
    if (mLen(DIAMONDS) < 5 || mCheap(DIAMONDS) == 0) return mTerminal(name, PASS);
    return mTerminal(name, mCheap(DIAMONDS));
}
