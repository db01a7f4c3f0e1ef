/*
 * Picks an opening call by walking a yes/no flowchart, and explains opening calls by building
 * their meanings. The walk tries the notrump openings and Namyats, splits in three by the
 * two-level agreement, and joins again at four of a major, after which come preempts, one of a
 * suit, weak twos and pass. The first node that accepts the hand settles the call, so each later
 * test may rely on the earlier ones having refused it. The interpretation does not use the walk:
 * its ranges are written out separately, so a changed threshold in a predicate has to be carried
 * over by hand.
 */
#include "engine/bidding/opening/l_opening.h"

#include "engine/model/card.h"

namespace {

// Both charts are constructed with this value, so changing it moves the pair together.
constexpr int kPriority = 23000;

}  // namespace

// ---- The charts ----------------------------------------------------------------

// The description is Latin-1 text: its e grave is the single byte 0xE8.
CLOpeningComputeChart::CLOpeningComputeChart()
    : CComputeChart(kPriority, 2000, CLOpeningInterpChart::m_name,
                    "Deciding on an Opening Bid (La Majeure Cinqui\xE8me)")
{
}

// Asks the interpretation's own test, so the two charts cannot disagree about which auctions
// belong to them.
bool CLOpeningComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    return CLOpeningInterpSituation(situation).mSuitable(marks);
}

int CLOpeningComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                    std::string& path) const
{
    mTraceFlowchart(situation);
    // The walk is a local object made for one question. It is not const, because mCompute stores
    // the notrump bonus in it before the const nodes run.
    CLOpeningComputeSituation walk(situation);
    return walk.mCompute(marks, recordPath, path);
}

CLOpeningInterpChart::CLOpeningInterpChart() : CInterpChart(kPriority) {}

bool CLOpeningInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CLOpeningInterpSituation(situation).mSuitable(marks);
}

CCallInfo CLOpeningInterpChart::mInterpret(CInterpSituation const& situation, int const& call,
                                           CTestMarks& marks) const
{
    // The situation is a temporary built for this call alone, so nothing carries over from one
    // explanation to the next.
    return CLOpeningInterpSituation(situation).mInterpret(call, marks);
}

// ---- The compute situation ---------------------------------------------------

CLOpeningComputeSituation::CLOpeningComputeSituation(CBiddingSituation const& situation)
    : COpeningFamilyComputeSituation(situation), m_view(situation)
{
}

int CLOpeningComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    // Has to come before the root node: it sets m_notrumpBonus, and the nodes are const and cannot
    // set it later.
    mComputeIntro(marks);
    return mRootNodeCall(marks, recordPath, path);
}

// Works out the notrump bonus from good tens and strong long minors. The result is assigned afresh
// before the minors add to it, so a second run does not pile up.
void CLOpeningComputeSituation::mComputeIntro(CTestMarks&)
{
    CBiddingSituation const& s = mS();
    int withTen = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int v = s.m_holding[suit];
        // A ten counts only beside the jack or queen of its own suit, and a suit counts once even
        // with both. Q-10 in two suits gives withTen 2 and a bonus of 1; it takes all four suits
        // to give 2.
        if ((v & TEN) && (v & (JACK | QUEEN))) ++withTen;
    }
    m_notrumpBonus = withTen == 4 ? 2 : withTen >= 2 ? 1 : 0;
    // Each minor of five or more cards with 6+ HCP adds a point. A-K-x-x-x in clubs has 7 HCP and
    // qualifies; A-x-x-x-x has 4 and does not.
    for (int minor : {CLUBS, DIAMONDS})
        if (s.m_length[minor] >= 5 && s.m_suitHCP[minor] >= 6) ++m_notrumpBonus;
}

// Accepts a hand strong in one suit by either of two routes: 20 total points with mN() of 6 or
// more, or 22 total points with 20 HCP where mN() of 5 is enough if both ace and king are in mV().
bool CLOpeningComputeSituation::mStrongOneSuiter() const
{
    CBiddingSituation const& s = mS();
    // Another suit within one card of mN() spoils the hand: with mN() of 6 a second suit of five
    // is refused and one of four is accepted.
    if (mOtherSuitWithAtLeast(mN() - 1)) return false;
    if (s.m_TP >= 20 && mN() >= 6 && mP() >= 6) return true;
    return s.m_TP >= 22 && s.m_HCP >= 20 && mN() >= 5 && (mV() & AK) == AK;
}

// ---- Decision nodes ------------------------------------------------------------

int CLOpeningComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // The name is a function-local static, so the string is built once and not on each walk. The
    // conditional enters just one branch after mDecide has dealt with this node, which keeps the
    // path letters in walking order. The nodes below share this pattern.
    static const std::string name = "RootNode";
    return mDecide(name, mRootNodeLogic(marks), recordPath, path) ? m1NTCall(marks, recordPath, path)
                                                    : mTry2NTCall(marks, recordPath, path);
}

int CLOpeningComputeSituation::mTry2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Try2NT";
    return mDecide(name, mTry2NTLogic(marks), recordPath, path) ? m2NTCall(marks, recordPath, path)
                                                    : mTry3NTCall(marks, recordPath, path);
}

int CLOpeningComputeSituation::mTry3NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Try3NT";
    return mDecide(name, mTry3NTLogic(marks), recordPath, path) ? m3NTCall(marks, recordPath, path)
                                                    : mCheckNamyatsCall(marks, recordPath, path);
}

int CLOpeningComputeSituation::mCheckNamyatsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckNamyats";
    return mDecide(name, mCheckNamyatsLogic(marks), recordPath, path) ? mNamyatsBidCall(marks, recordPath, path)
                                                    : mCheckBenjaminCall(marks, recordPath, path);
}

int CLOpeningComputeSituation::mCheckBenjaminCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckBenjamin";
    // First half of the three-way split by agreement. Benjamin leaves here, weak twos leave at the
    // next node, and any other agreement goes on to Try2C as strong two-bids.
    return mDecide(name, mTwoLevel(BENJAMIN), recordPath, path) ? mTry2H2SCall(marks, recordPath, path)
                                                    : mCheckWeakTwosCall(marks, recordPath, path);
}

int CLOpeningComputeSituation::mCheckWeakTwosCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckWeakTwos";
    return mDecide(name, mTwoLevel(WEAK_TWOS), recordPath, path) ? mWeakTwosCall(marks, recordPath, path)
                                                    : mTry2CCall(marks, recordPath, path);
}

int CLOpeningComputeSituation::mWeakTwosCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "WeakTwos";
    // The strong 2C is tried first, so a powerful hand is gone before the fourth-seat, Flannery
    // and Mini Roman tests look at it.
    return mDecide(name, mWeakTwosLogic(marks), recordPath, path) ? m2CCall(marks, recordPath, path)
                                                    : mWeakTwos2Call(marks, recordPath, path);
}

int CLOpeningComputeSituation::mWeakTwos2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "WeakTwos2";
    return mDecide(name, mWeakTwos2Logic(marks), recordPath, path) ? mFourthSeatWeakTwoCall(marks, recordPath, path)
                                                    : mCheckFlanneryCall(marks, recordPath, path);
}

int CLOpeningComputeSituation::mCheckFlanneryCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckFlannery";
    // Flannery and Mini Roman both open 2D, so only the recorded path tells which of them accepted
    // the hand. In this walk they are reached only under weak twos.
    return mDecide(name, mCheckFlanneryLogic(marks), recordPath, path) ? m2DCall(marks, recordPath, path)
                                                    : mCheckMiniRomanCall(marks, recordPath, path);
}

int CLOpeningComputeSituation::mCheckMiniRomanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckMiniRoman";
    return mDecide(name, mCheckMiniRomanLogic(marks), recordPath, path) ? m2DCall(marks, recordPath, path)
                                                    : mTry4OfMajorCall(marks, recordPath, path);
}

int CLOpeningComputeSituation::mTry2H2SCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Try2H2S";
    return mDecide(name, mTry2H2SLogic(marks), recordPath, path) ? mOpen2H2SCall(marks, recordPath, path)
                                                    : mTryGameForceCall(marks, recordPath, path);
}

int CLOpeningComputeSituation::mTryGameForceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "TryGameForce";
    // Either count is enough. This must stay ahead of TryStrongTwo, whose one-suiter test has no
    // upper limit: a one-suiter with 25 total points would otherwise open 2C instead of the
    // game-forcing 2D.
    return mDecide(name, mS().m_HCP >= 24 || mS().m_TP >= 24, recordPath, path) ? m2DCall(marks, recordPath, path)
                                                    : mTryStrongTwoCall(marks, recordPath, path);
}

int CLOpeningComputeSituation::mTryStrongTwoCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "TryStrongTwo";
    return mDecide(name, mTryStrongTwoLogic(marks), recordPath, path) ? m2CCall(marks, recordPath, path)
                                                    : mTry4OfMajorCall(marks, recordPath, path);
}

int CLOpeningComputeSituation::mTry2CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Try2C";
    // The HCP threshold is one lower than the total-point one: 23 HCP opens 2C whatever the total,
    // while 22 HCP with 23 total points goes on to the strong two-bids.
    return mDecide(name, mS().m_TP >= 24 || mS().m_HCP >= 23, recordPath, path) ? m2CCall(marks, recordPath, path)
                                                    : mTry2D2H2SCall(marks, recordPath, path);
}

int CLOpeningComputeSituation::mTry2D2H2SCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Try2D2H2S";
    return mDecide(name, mTry2D2H2SLogic(marks), recordPath, path) ? mOpen2D2H2SCall(marks, recordPath, path)
                                                    : mTry4OfMajorCall(marks, recordPath, path);
}

// The three two-level branches meet again here, so from this node on a hand may come from any
// agreement.
int CLOpeningComputeSituation::mTry4OfMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Try4OfMajor";
    return mDecide(name, mTry4OfMajorLogic(marks), recordPath, path) ? mOpen4H4SCall(marks, recordPath, path)
                                                    : mTryPreemptCall(marks, recordPath, path);
}

int CLOpeningComputeSituation::mTryPreemptCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "TryPreempt";
    // A hand that is long enough but fails Preempt2 is not passed out; it goes to Try1OfSuit like
    // the shorter ones.
    return mDecide(name, mN() >= 7, recordPath, path) ? mPreempt2Call(marks, recordPath, path)
                                                    : mTry1OfSuitCall(marks, recordPath, path);
}

int CLOpeningComputeSituation::mPreempt2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Preempt2";
    return mDecide(name, mPreempt2Logic(marks), recordPath, path) ? mDoPreemptCall(marks, recordPath, path)
                                                    : mTry1OfSuitCall(marks, recordPath, path);
}

int CLOpeningComputeSituation::mTry1OfSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Try1OfSuit";
    return mDecide(name, mTry1OfSuitLogic(marks), recordPath, path) ? mOpen1OfSuitCall(marks, recordPath, path)
                                                    : mTryWeakTwoCall(marks, recordPath, path);
}

int CLOpeningComputeSituation::mTryWeakTwoCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "TryWeakTwo";
    // Asked after the one-level test, so a hand worth one of a suit does not open a weak two. A
    // Benjamin hand goes straight to pass, since its weak majors were already tried at Try2H2S.
    return mDecide(name, mTwoLevel(WEAK_TWOS), recordPath, path) ? mTryWeak2D2H2SCall(marks, recordPath, path)
                                                    : mPassCall(marks, recordPath, path);
}

int CLOpeningComputeSituation::mTryWeak2D2H2SCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "TryWeak2D2H2S";
    return mDecide(name, mTryWeak2D2H2SLogic(marks), recordPath, path) ? mTryWeak2D2H2S2Call(marks, recordPath, path)
                                                    : mPassCall(marks, recordPath, path);
}

// ---- Terminal nodes ------------------------------------------------------------

int CLOpeningComputeSituation::m1NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NT";
    return mTerminal(name, ONE_NOTRUMP);
}

int CLOpeningComputeSituation::m2NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2NT";
    return mTerminal(name, TWO_NOTRUMPS);
}

int CLOpeningComputeSituation::m3NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "3NT";
    return mTerminal(name, THREE_NOTRUMPS);
}

int CLOpeningComputeSituation::m2CCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2C";
    return mTerminal(name, TWO_CLUBS);
}

int CLOpeningComputeSituation::m2DCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2D";
    return mTerminal(name, TWO_DIAMONDS);
}

int CLOpeningComputeSituation::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Pass";
    return mTerminal(name, PASS);
}

int CLOpeningComputeSituation::mNamyatsBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "NamyatsBid";
    return mTerminal(name, mNamyatsBid());
}

int CLOpeningComputeSituation::mFourthSeatWeakTwoCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FourthSeatWeakTwo";
    return mTerminal(name, BID(2, mL()));
}

int CLOpeningComputeSituation::mOpen2H2SCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Open2H2S";
    // Exactly six hearts gives 2H and any other heart length gives 2S, so this node depends on
    // mTry2H2SLogic having accepted the hand first.
    return mTerminal(name, mS().m_length[HEARTS] == 6 ? TWO_HEARTS : TWO_SPADES);
}

int CLOpeningComputeSituation::mOpen2D2H2SCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Open2D2H2S";
    // Cannot come out as 2C, because mTry2D2H2SLogic refuses clubs before the walk gets here.
    return mTerminal(name, BID(2, mL()));
}

int CLOpeningComputeSituation::mOpen4H4SCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Open4H4S";
    // The predicate tests the longer major but the bid names mL(). A suit of seven cards leaves
    // six for the other three, so no other suit can match it.
    return mTerminal(name, BID(4, mL()));
}

int CLOpeningComputeSituation::mDoPreemptCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "DoPreempt";
    return mTerminal(name, BID(3, mL()));
}
// Chooses the suit once the hand is known to be worth a one-level opening: a minor without a
// five-card major, the longer major with two of them, and otherwise the major unless a strong hand
// prefers a minor.
int CLOpeningComputeSituation::mOpen1OfSuitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Open1OfSuit";
    CBiddingSituation const& s = mS();
    const int clubs = s.m_length[CLUBS];
    const int diamonds = s.m_length[DIAMONDS];
    const int hearts = s.m_length[HEARTS];
    const int spades = s.m_length[SPADES];
    // Each comparison adds 0 or 1, so the sum is 0, 1 or 2.
    const int fiveCardMajors = (hearts >= 5) + (spades >= 5);
    int call;
    if (fiveCardMajors == 0) {
        // The longer minor wins. With no five-card major the minors hold at least five cards
        // between them, so equal lengths start at three: 3-3 opens 1C, while 4-4 and 5-5 open 1D.
        if (clubs != diamonds)
            call = diamonds > clubs ? ONE_DIAMOND : ONE_CLUB;
        else
            call = clubs == 3 ? ONE_CLUB : ONE_DIAMOND;
    } else if (fiveCardMajors == 2) {
        // Equal length goes to spades: 5-5 opens 1S, while five spades and six hearts open 1H.
        call = spades >= hearts ? ONE_SPADE : ONE_HEART;
    } else {
        // A strong hand shows a longer minor first.
        const int major = hearts >= 5 ? hearts : spades;
        // The major is the default, and the tests below may replace it.
        call = hearts >= 5 ? ONE_HEART : ONE_SPADE;
        // With six clubs and five hearts, 18 total points open 1C and 17 open 1H. Equal length is
        // not enough here; only clubs level with spades get a further chance, at 20 total points
        // with 7 HCP in clubs.
        if (s.m_TP >= 18 && clubs > major)
            call = ONE_CLUB;
        else if (s.m_TP >= 18 && diamonds > major)
            call = ONE_DIAMOND;
        else if (s.m_TP >= 20 && clubs == spades && clubs >= 5 && s.m_suitHCP[CLUBS] >= 7)
            call = ONE_CLUB;
    }
    return mTerminal(name, call);
}

int CLOpeningComputeSituation::mTryWeak2D2H2S2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "TryWeak2D2H2S2";
    // This node does not end through mTerminal like the others; it enters itself and hands back
    // the bid that mWeakTwoBid() chooses.
    mEnterNode(name);
    return mWeakTwoBid();
}

// ---- Predicates ------------------------------------------------------------------

bool CLOpeningComputeSituation::mRootNodeLogic(CTestMarks&) const
{
    const int strength = mNotrumpStrength();
    // Both limits are inclusive. Strength is mNotrumpStrength() and not plain HCP, so the edges of
    // the range need not match a count of honours.
    return mNotrumpShape(mFiveFourTwoTwo()) && mMajorsFitNotrump() && strength >= mRanges().mLower1NTLimit() &&
           strength <= mRanges().mUpper1NTLimit();
}

bool CLOpeningComputeSituation::mTry2NTLogic(CTestMarks&) const
{
    const int strength = mNotrumpStrength();
    // Any five-card major is kept out of 2NT, whereas the 1NT test leaves that question to
    // mMajorsFitNotrump().
    return mNotrumpShape(mFiveFourTwoTwo()) && mS().m_longerMajorLength <= 4 &&
           strength >= mRanges().mLower2NTLimit() && strength <= mRanges().mUpper2NTLimit();
}

bool CLOpeningComputeSituation::mTry3NTLogic(CTestMarks&) const { return mSolidMinorOnly(true); }

bool CLOpeningComputeSituation::mCheckNamyatsLogic(CTestMarks&) const { return mNamyatsHand(); }

bool CLOpeningComputeSituation::mWeakTwosLogic(CTestMarks&) const { return mStrongTwoClubsOverWeakTwos(); }

bool CLOpeningComputeSituation::mWeakTwos2Logic(CTestMarks&) const { return mFourthSeatWeakTwoHand(); }

bool CLOpeningComputeSituation::mCheckFlanneryLogic(CTestMarks&) const { return mFlanneryHand(); }

bool CLOpeningComputeSituation::mCheckMiniRomanLogic(CTestMarks&) const { return mMiniRomanHand(); }

bool CLOpeningComputeSituation::mTry2H2SLogic(CTestMarks&) const { return mBenjaminWeakMajor(4, 5, true); }

// Benjamin's 2C: a strong one-suiter, or a balanced hand just above the 2NT range.
bool CLOpeningComputeSituation::mTryStrongTwoLogic(CTestMarks&) const
{
    if (mStrongOneSuiter()) return true;
    // False is passed where the 1NT and 2NT tests pass mFiveFourTwoTwo(), so that setting has no
    // say in this shape test.
    if (!mNotrumpShape(false) || mS().m_longerMajorLength > 4) return false;
    // With a 2NT range of 20-21 this leaves strengths 22 and 23. Hands of 24 HCP or total points
    // have already gone to 2D. If the 2NT range itself reaches 23, nothing is left here.
    return mNotrumpStrength() > mRanges().mUpper2NTLimit() && mNotrumpStrength() <= 23;
}

bool CLOpeningComputeSituation::mTry2D2H2SLogic(CTestMarks&) const
{
    // Clubs have no strong two-bid of their own because 2C is the artificial strong opening;
    // diamonds lose theirs when the card plays the mini multi.
    if (mL() == CLUBS || (mL() == DIAMONDS && mArtificial(MINI_MULTI))) return false;
    return mStrongOneSuiter();
}

bool CLOpeningComputeSituation::mTry4OfMajorLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int m = s.m_longerMajorLength;
    // With Namyats on, this node refuses every hand, whatever its major.
    if (mCard(NAMYATS_BIDS) == IS_ON || m < 7) return false;
    // Limits what is left of the total points once mP() and the distribution points of mL() are
    // taken off. With 5 and 3 to take off, 16 total points leave 8 and stay in; 17 leave 9 and
    // drop out.
    if (s.m_TP - mP() - s.m_suitDistributionPoints[mL()] > 8) return false;
    const int p = mP();
    // Eight cards need p of at least 5 and one further merit: p of 7, the ten, or king, queen and
    // jack together. The masked comparison requires all three honours, where a plain bit test
    // would accept any one. A seven-card major has to reach 10 instead.
    if (m >= 8) return p >= 5 && (p >= 7 || (mV() & TEN) || (mV() & (KING | QUEEN | JACK)) == (KING | QUEEN | JACK));
    return p >= 10;
}

bool CLOpeningComputeSituation::mPreempt2Logic(CTestMarks&) const
{
    // The caps send stronger long hands to the one-level test, which comes after this one: a
    // seven-card suit with 10 HCP is refused here whatever its quality.
    return mS().m_HCP <= 9 && mS().m_TP <= 14 && mPlainPreemptHand();
}

// A ladder of tests in which the first clear answer wins; the opening riskiness decides how far
// down a hand may go.
bool CLOpeningComputeSituation::mTry1OfSuitLogic(CTestMarks&) const
{
    // The condition asks whether there is an answer at all, not whether it is yes. A definite no
    // therefore returns false here, and only an empty result falls through to the tests below.
    if (const std::optional<bool> rungs = mFirstOpeningRungs()) return *rungs;
    CBiddingSituation const& s = mS();
    const int o = m_facts.m_openingRiskiness;
    if (s.m_HCP == 12) {
        // Suits with good intermediates, read suit by suit as the notrump
        // bonus reads them: jack and ten, or failing that queen, ten and nine.
        int withIntermediates = 0;
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            const int v = s.m_holding[suit];
            // Returns from inside the loop: one five-card suit headed by the ace or king is enough
            // for 12 HCP, whatever the count of intermediates stands at.
            if (s.m_length[suit] >= 5 && (v & (ACE | KING))) return true;
            if ((v & (JACK | TEN)) == (JACK | TEN) || (v & (QUEEN | TEN | NINE)) == (QUEEN | TEN | NINE))
                ++withIntermediates;
        }
        // One suit with good intermediates is not enough, and a suit that meets both patterns
        // still counts once.
        if (withIntermediates >= 2) return true;
        // Accepts shapes such as 4-4 in the majors with 3-2 in the minors, or four spades, three
        // hearts, four diamonds and two clubs. A 4-4-4-1 hand fails for want of a doubleton minor.
        if (s.m_longestLength == 4 && s.m_length[HEARTS] + s.m_length[SPADES] >= 7 &&
            (s.m_length[CLUBS] == 2 || s.m_length[DIAMONDS] == 2))
            return true;
    }
    // Riskiness 0 ends the ladder here and riskiness 1 ends it after the light-opening rungs, so
    // at 2 the hand also gets the count of twenty.
    if (o == 0) return false;
    if (mLightOpeningRungs()) return true;
    if (o == 1) return false;
    eSuit first, second;
    // The order matters: the call fills first and second, which start uninitialised, and only then
    // may first be used as an index. A count of 20 still fails if the first suit has fewer than
    // five cards.
    if (mRuleOfTwentyCount(true, first, second) < 20 || s.m_length[first] < 5) return false;
    return !(first == CLUBS && second == DIAMONDS);
}

bool CLOpeningComputeSituation::mTryWeak2D2H2SLogic(CTestMarks&) const { return mWeakTwoSuitAvailable(); }

// ---- The interpretation --------------------------------------------------------

bool CLOpeningInterpSituation::mSuitable(CTestMarks&) const
{
    return OpeningChartSuitable(m_situation, {LA_MAJEURE});
}

// Explains a call by matching it from the special cases to the general ones. Each notrump call is
// tested ahead of the suit rule for its level, so moving a level test up would read 1NT, 2NT or
// 3NT as a suit bid.
CCallInfo CLOpeningInterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    CCallInfo info;
    if (call == PASS) {
        info = mOnly(mPassMeaning());
    } else if (mIsBid(call)) {
        // A bid is coded as sixteen times the level plus the strain, so division gives the level
        // and the remainder the strain.
        const int level = call / 16;
        const int x = call % 16;
        if (call == ONE_NOTRUMP) {
            info = mOneNotrumpMeaning(5, false);
        } else if (level == 1) {
            info = mOneOfASuit(call);
        } else if (call == TWO_NOTRUMPS) {
            // Under Benjamin 2NT is read as 20-21 whatever limits the card holds; the other
            // agreements use the card's own.
            const bool benjamin = m_ourCard[TWO_LEVEL_OPENINGS] == BENJAMIN;
            info = mOnly(mNotrumpMeaning(benjamin ? 20 : m_card.mLower2NTLimit(),
                                         benjamin ? 21 : m_card.mUpper2NTLimit(), 5, 4, true));
        } else if (level == 2) {
            info = mTwoLevel(call);
        } else if (call == THREE_NOTRUMPS) {
            info = mGamblingMeaning(8, 17, 8);
        } else if (call == FOUR_NOTRUMPS) {
            info = mAceAskMeaning(false);
        } else if (call == BID(5, NOTRUMP)) {
            info = mFiveNotrumpMeaning();
        } else if (level == 4 && mIsOn(NAMYATS_BIDS)) {
            // With Namyats on, every four-level suit bid is read here, 4H and 4S included; 4NT was
            // taken out above.
            info = mNamyatsMeaning(call);
        } else if (call == FOUR_HEARTS || call == FOUR_SPADES) {
            CMeaning b;
            b.m_strainShown[x] = true;
            mAtLeast(b.m_length[x], 7);
            mBetween(b.m_HCP, 6, 18);
            mBetween(b.m_TP, 12, 20);
            // Counted in half tricks, so 14 promises at least seven playing tricks.
            mAtLeast(b.m_PTX2, 14);
            info = mOnly(b);
        } else if (level == 3) {
            info = mPreempt(call);
        } else {
            info = mOnly(mHighLevelMeaning(call, false));
        }
        // Conventional openings carry a type of their own.
        if (info.m_type == TYPE_NONE) info.m_type = TYPE_OPENING_BID;
    }
    // Set last and outside the branches, because the helpers return whole new records that would
    // overwrite it. A call that is neither a pass nor a bid comes back with only this field filled
    // in.
    info.m_call = call;
    return info;
}

CCallInfo CLOpeningInterpSituation::mOneOfASuit(int const& call) const
{
    const int x = call % 16;
    CMeaning b;
    b.m_strainShown[x] = true;
    // These starting ranges are the same for every seat and riskiness; mFiveCardMajorOneBid() then
    // turns them into the meaning of the call.
    mBetween(b.m_HCP, 13, 22);
    mBetween(b.m_TP, 14, 23);
    return mFiveCardMajorOneBid(call, b);
}

CCallInfo CLOpeningInterpSituation::mTwoLevel(int const& call) const
{
    const int x = call % 16;
    const eBiddingConventionCardValue twoLevel = m_ourCard[TWO_LEVEL_OPENINGS];
    // Asked before any agreement, so a conventional 2D is not read as a weak, Benjamin or strong
    // one. An empty result means that neither convention applies to the call.
    if (const std::optional<CCallInfo> twoDiamonds = mFlanneryOrMiniRomanMeaning(call, true)) return *twoDiamonds;
    // Takes every remaining two-level suit call under weak twos, 2C included. The range 6 to 6
    // fixes the suit at exactly six cards.
    if (twoLevel == WEAK_TWOS) return mWeakTwosMeaning(call, sRange{6, 6});
    CCallInfo info;
    const bool benjamin = twoLevel == BENJAMIN;
    if (benjamin && (call == TWO_CLUBS || call == TWO_DIAMONDS)) return mBenjaminStrongMeaning(call, false);
    CMeaning b;
    // Reached only when the agreement is neither weak twos nor Benjamin, since both have returned
    // by now for this call.
    if (call == TWO_CLUBS) {
        mAtLeast(b.m_HCP, 23);
        mAtLeast(b.m_TP, 24);
        info = mOnly(b);
        info.m_gameForcing = true;
        info.m_convention = 2;
        return info;
    }
    // Only 2H and 2S can arrive here, as Benjamin's two minor-suit openings were answered above.
    if (benjamin) {
        if (mFourthSeat()) {
            b = mFourthSeatBenjaminMeaning(x);
        } else {
            b = mWeakTwoMeaning(x, sRange{6, 6});
            mNoOtherFourCardMajor(b, x);
            // The least HCP also moves the least total points: preempt riskiness 2 gives 4+ HCP
            // and 6-12 total points, any other value 5+ and 7-12.
            const int least = m_facts.m_preemptRiskiness == 2 ? 4 : 5;
            mAtLeast(b.m_HCP, least);
            mBetween(b.m_TP, least + 2, 12);
        }
        info = mOnly(b);
        info.m_convention = 42;
        return info;
    }
    // Strong two-bids.
    b.m_strainShown[x] = true;
    mAtLeast(b.m_length[x], 5);
    // The top of 23 sits just under the 24 total points at which the walk opens 2C instead.
    mBetween(b.m_TP, 20, 23);
    info = mOnly(b);
    info.m_alert = true;
    info.m_forcing = true;
    info.m_convention = 3;
    return info;
}

CCallInfo CLOpeningInterpSituation::mPreempt(int const& call) const
{
    const int x = call % 16;
    const bool minor = x == CLUBS || x == DIAMONDS;
    CMeaning b;
    b.m_strainShown[x] = true;
    mAtLeast(b.m_length[x], 7);
    // Three cases. A minor has its own range whenever our side is vulnerable, whatever the
    // opponents are; a major has one only at favourable vulnerability. Everything else, including
    // a vulnerable major and a minor at favourable, takes the last branch.
    if (minor && m_situation.m_weVulnerable) {
        mBetween(b.m_HCP, 8, 10);
        mBetween(b.m_TP, 13, 14);
        // In half tricks 13 is six and a half, against four and a half for a favourable major and
        // five in the remaining cases.
        mAtLeast(b.m_PTX2, 13);
    } else if (!minor && m_facts.m_vulnerability == VULNERABILITY_FAVOURABLE) {
        mBetween(b.m_HCP, 4, 10);
        mBetween(b.m_TP, 9, 14);
        mAtLeast(b.m_PTX2, 9);
    } else {
        mBetween(b.m_HCP, 5, 10);
        mBetween(b.m_TP, 10, 14);
        mAtLeast(b.m_PTX2, 10);
    }
    return mOnly(b);
}
