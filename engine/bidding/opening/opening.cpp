/*
 * Chooses an opening call by walking a tree of yes/no questions about the hand, and explains what
 * an opening call or a first pass shows. The chart classes hold no logic of their own: they build
 * a situation object for one question and hand the work to it. In the walk a decision node enters
 * its name, asks one question through mBranch and calls the next node, until a terminal node
 * returns the call; the order of the nodes is the order of preference. The explaining half builds
 * a meaning from alternative hand shapes, then subtracts hands that would have chosen another
 * call. Thresholds and shapes appear in both halves, so a change to one usually needs its
 * counterpart in the other.
 */
#include "engine/bidding/opening/opening.h"

#include <vector>

#include "engine/model/card.h"

namespace {

// The compute chart and the interpretation chart both pass this value to their base class, which
// keeps the two at the same rank.
constexpr int kPriority = 21000;

bool IsMinor(int suit) { return suit == CLUBS || suit == DIAMONDS; }

}  // namespace

// ---- The charts ----------------------------------------------------------------

COpeningComputeChart::COpeningComputeChart()
    : CComputeChart(kPriority, 0, COpeningInterpChart::m_name, "Deciding on an Opening Bid")
{
}

// The question goes to the interpretation side, so one test decides for both charts and they
// cannot disagree on when they apply.
bool COpeningComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    return COpeningInterpSituation(situation).mSuitable(marks);
}

int COpeningComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                   std::string& path) const
{
    // The flowchart line has to be written before the walk starts, otherwise the node names would
    // come out ahead of their heading.
    mTraceFlowchart(situation);
    return COpeningComputeSituation(situation).mCompute(marks, recordPath, path);
}

COpeningInterpChart::COpeningInterpChart() : CInterpChart(kPriority) {}

bool COpeningInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return COpeningInterpSituation(situation).mSuitable(marks);
}

CCallInfo COpeningInterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    return COpeningInterpSituation(situation).mInterpret(call, marks);
}

// ---- The compute situation ---------------------------------------------------

COpeningComputeSituation::COpeningComputeSituation(CBiddingSituation const& situation)
    : COpeningFamilyComputeSituation(situation), m_view(situation)
{
}

// The walk needs no preparation: the hand, the card and the facts are fixed by the constructor,
// and the nodes are const.
int COpeningComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mRootNodeCall(marks, recordPath, path);
}

// Compares HCP only, with both limits included. Shape is left to the callers: mOpening2Logic uses
// it to keep balanced hands for 2NT, and m2NT3NTCall to choose the notrump level.
bool COpeningComputeSituation::mIn2NTRange() const
{
    const int hcp = mS().m_HCP;
    return hcp >= m_view.m_card.mLower2NTLimit() && hcp <= m_view.m_card.mUpper2NTLimit();
}

// ---- Decision nodes ------------------------------------------------------------

int COpeningComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // The names are function-local statics, built at the first visit and reused by later walks.
    static const std::string name = "RootNode";
    mEnterNode(name);
    // The notrump question comes first, so a hand that fits 1NT opens it even if a later node,
    // such as the one for a five-card major, would have said yes as well.
    return mBranch(mRootNodeLogic(marks), recordPath, path) ? m1NTCall(marks, recordPath, path)
                                                            : mCheckFlanneryCall(marks, recordPath, path);
}

int COpeningComputeSituation::mCheckFlanneryCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckFlannery";
    mEnterNode(name);
    return mBranch(mCheckFlanneryLogic(marks), recordPath, path) ? m2DCall(marks, recordPath, path)
                                                                 : mCheckGamblingCall(marks, recordPath, path);
}

// Asked before the strength test in mOldRootCall, so a solid minor opens 3NT whether or not the
// hand would count as an opening of one.
int COpeningComputeSituation::mCheckGamblingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckGambling";
    mEnterNode(name);
    return mBranch(mCheckGamblingLogic(marks), recordPath, path) ? m3NTCall(marks, recordPath, path)
                                                                 : mCheckMiniRomanCall(marks, recordPath, path);
}

int COpeningComputeSituation::mCheckMiniRomanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckMiniRoman";
    mEnterNode(name);
    return mBranch(mCheckMiniRomanLogic(marks), recordPath, path) ? m2DCall(marks, recordPath, path)
                                                                  : mCheckNamyatsCall(marks, recordPath, path);
}

int COpeningComputeSituation::mCheckNamyatsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckNamyats";
    mEnterNode(name);
    return mBranch(mCheckNamyatsLogic(marks), recordPath, path) ? mNamyatsBidCall(marks, recordPath, path)
                                                                : mOldRootCall(marks, recordPath, path);
}

// The tree divides here. Hands strong enough for an opening go on to strong twos, 2NT and one of a
// suit; the others can only preempt, open a weak two or pass. The conventional openings above are
// settled before this, since they have strength tests of their own.
int COpeningComputeSituation::mOldRootCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "OldRoot";
    mEnterNode(name);
    return mBranch(mOldRootLogic(marks), recordPath, path) ? mCheckBenjaminCall(marks, recordPath, path)
                                                           : mPreempt1Call(marks, recordPath, path);
}

int COpeningComputeSituation::mCheckBenjaminCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckBenjamin";
    mEnterNode(name);
    return mBranch(mTwoLevel(BENJAMIN), recordPath, path) ? mTryGameForceCall(marks, recordPath, path)
                                                          : mOpening2Call(marks, recordPath, path);
}

// The game force is asked before the strong two, so that 2D wins over 2C when both predicates
// hold. A hand that fits neither rejoins the common path at Opening3.
int COpeningComputeSituation::mTryGameForceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "TryGameForce";
    mEnterNode(name);
    return mBranch(mTryGameForceLogic(marks), recordPath, path) ? m2DCall(marks, recordPath, path)
                                                                : mTryStrongTwoCall(marks, recordPath, path);
}

int COpeningComputeSituation::mTryStrongTwoCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "TryStrongTwo";
    mEnterNode(name);
    return mBranch(mTryStrongTwoLogic(marks), recordPath, path) ? m2CCall(marks, recordPath, path)
                                                                : mOpening3Call(marks, recordPath, path);
}

int COpeningComputeSituation::mOpening2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Opening2";
    mEnterNode(name);
    return mBranch(mOpening2Logic(marks), recordPath, path) ? mStrongTwo1Call(marks, recordPath, path)
                                                            : mOpening3Call(marks, recordPath, path);
}

// Strong hands part by shape. A suit of five or more goes to StrongTwo3; with no suit longer than
// four, StrongTwo4 looks for a singleton.
int COpeningComputeSituation::mStrongTwo1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "StrongTwo1";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    return mBranch(s.m_longestLength >= 5, recordPath, path) ? mStrongTwo3Call(marks, recordPath, path)
                                                             : mStrongTwo4Call(marks, recordPath, path);
}

int COpeningComputeSituation::mStrongTwo4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "StrongTwo4";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // These two conditions admit 4-4-4-1 alone: one card in the short suit leaves twelve for three
    // suits of at most four. The other shapes without a five-card suit, 4-3-3-3 and 4-4-3-2, go on
    // to the 2NT test.
    const bool answer = s.m_shortestLength == 1 && s.m_longestLength == 4;
    return mBranch(answer, recordPath, path) ? mStrongTwo5Call(marks, recordPath, path)
                                             : mOpening3Call(marks, recordPath, path);
}

int COpeningComputeSituation::mStrongTwo5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "StrongTwo5";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // The short suit holds exactly one card here, so the mask asks whether that card is the ace or
    // the king. Such a singleton is treated as good enough for notrump; with a lower one the hand
    // opens a strong minor two.
    const bool answer = (s.m_holding[s.m_shortestSuit] & (ACE | KING)) != 0;
    return mBranch(answer, recordPath, path) ? m2NT3NTCall(marks, recordPath, path)
                                             : mStrongTwo6Call(marks, recordPath, path);
}

int COpeningComputeSituation::mOpening3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Opening3";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // There is only a lower limit on HCP, because m2NT3NTCall deals with hands above the range.
    // Two to five cards in each suit include 5-4-2-2 and a five-card major, so a hand this strong
    // with a five-card major opens in notrump instead of reaching Opening5.
    const bool answer = s.m_shortestLength >= 2 && s.m_longestLength <= 5 && s.m_HCP >= m_view.m_card.mLower2NTLimit();
    return mBranch(answer, recordPath, path) ? m2NT3NTCall(marks, recordPath, path)
                                             : mOpening4Call(marks, recordPath, path);
}

// Stands ahead of the openings of one, because the hands arriving here are already strong enough
// for those. Placed later, the fourth-seat two bid would never be reached.
int COpeningComputeSituation::mOpening4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Opening4";
    mEnterNode(name);
    return mBranch(mOpening4Logic(marks), recordPath, path) ? mFourthSeatWeakTwoCall(marks, recordPath, path)
                                                            : mOpening5Call(marks, recordPath, path);
}

int COpeningComputeSituation::mOpening5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Opening5";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // Five-card majors go first, whatever the minors hold: five spades and six clubs still open
    // 1S. The minor nodes can therefore rely on at most four cards in each major.
    return mBranch(s.m_longerMajorLength >= 5, recordPath, path) ? m5CardMajor1Call(marks, recordPath, path)
                                                                 : mMinor1Call(marks, recordPath, path);
}

int COpeningComputeSituation::m5CardMajor1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "5CardMajor1";
    mEnterNode(name);
    return mBranch(m5CardMajor1Logic(marks), recordPath, path) ? m5CardMajor3Call(marks, recordPath, path)
                                                               : m5CardMajor2Call(marks, recordPath, path);
}

// Reached only with five or more cards in both majors. A yes opens 1S even when the hearts are
// longer, while a no leaves the longer major to 5CardMajor4.
int COpeningComputeSituation::m5CardMajor3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "5CardMajor3";
    mEnterNode(name);
    return mBranch(m5CardMajor3Logic(marks), recordPath, path) ? m1SCall(marks, recordPath, path)
                                                               : m5CardMajor4Call(marks, recordPath, path);
}

int COpeningComputeSituation::mMinor1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Minor1";
    mEnterNode(name);
    return mBranch(mMinor1Logic(marks), recordPath, path) ? mMinor3Call(marks, recordPath, path)
                                                          : mMinor2Call(marks, recordPath, path);
}

int COpeningComputeSituation::mMinor3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Minor3";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // With equal minors and no five-card major, each minor has at least three cards: 2-2 would
    // leave nine for the majors. So a yes means 4-4 or longer and opens 1D, and a no leaves
    // exactly 3-3 for Minor4.
    return mBranch(s.m_length[CLUBS] >= 4, recordPath, path) ? m1DCall(marks, recordPath, path)
                                                             : mMinor4Call(marks, recordPath, path);
}

int COpeningComputeSituation::mPreempt1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Preempt1";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // Suits of seven or more leave for the preempts here, so the weak-two nodes see nothing longer
    // than six cards.
    return mBranch(s.m_longestLength >= 7, recordPath, path) ? mPreempt2Call(marks, recordPath, path)
                                                             : mWeakTwo1Call(marks, recordPath, path);
}

int COpeningComputeSituation::mPreempt2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Preempt2";
    mEnterNode(name);
    // In fourth seat three players have already passed, so there is nobody left to shut out and a
    // pass ends the deal.
    return mBranch(mFourthSeat(), recordPath, path) ? mPassCall(marks, recordPath, path)
                                                    : mPreempt4Call(marks, recordPath, path);
}

int COpeningComputeSituation::mWeakTwo1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "WeakTwo1";
    mEnterNode(name);
    return mBranch(mWeakTwo1Logic(marks), recordPath, path) ? mWeakTwo2Call(marks, recordPath, path)
                                                            : mPassCall(marks, recordPath, path);
}


// ---- Terminal nodes ------------------------------------------------------------

int COpeningComputeSituation::m1NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NT";
    return mTerminal(name, ONE_NOTRUMP);
}

int COpeningComputeSituation::m1DCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1D";
    return mTerminal(name, ONE_DIAMOND);
}

int COpeningComputeSituation::m1SCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1S";
    return mTerminal(name, ONE_SPADE);
}

int COpeningComputeSituation::m2CCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2C";
    return mTerminal(name, TWO_CLUBS);
}

int COpeningComputeSituation::m2DCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2D";
    return mTerminal(name, TWO_DIAMONDS);
}

int COpeningComputeSituation::m3NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "3NT";
    return mTerminal(name, THREE_NOTRUMPS);
}

int COpeningComputeSituation::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Pass";
    return mTerminal(name, PASS);
}

int COpeningComputeSituation::m5CardMajor2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "5CardMajor2";
    // Exactly one major has five cards or more on this branch, so the longer major is that suit.
    return mTerminal(name, BID(1, mS().m_longerMajor));
}

int COpeningComputeSituation::m5CardMajor4Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "5CardMajor4";
    // On this branch the majors are unequal and the hand has at least 17 TP, enough to bid the
    // longer one first. Six hearts and five spades with 17 TP open 1H, but with 16 TP they open 1S
    // at the node before.
    return mTerminal(name, BID(1, mS().m_longerMajor));
}

// The minors are of unequal length here, as Minor1 sends equal ones elsewhere. Under SHORT_CLUB,
// diamonds also need four cards: 4-4 in the majors with three diamonds and two clubs opens 1C,
// while otherwise the same hand opens 1D.
int COpeningComputeSituation::mMinor2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Minor2";
    CBiddingSituation const& s = mS();
    const int clubs = s.m_length[CLUBS];
    const int diamonds = s.m_length[DIAMONDS];
    int call;
    // Nine cards in the minors and three in the longer major leave a singleton, so this is exactly
    // 5-4-3-1. At 16 TP the hand opens its longer clubs again. The matching meaning is fiveFour in
    // mOneOfASuit.
    if (clubs == 5 && diamonds == 4 && s.m_longerMajorLength == 3 && s.m_TP <= 15)
        call = ONE_DIAMOND;
    else if (mCard(MINOR_SUIT_OPENINGS) == SHORT_CLUB)
        call = diamonds > clubs && diamonds >= 4 ? ONE_DIAMOND : ONE_CLUB;
    else
        call = diamonds > clubs ? ONE_DIAMOND : ONE_CLUB;
    return mTerminal(name, call);
}

int COpeningComputeSituation::mMinor4Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Minor4";
    CBiddingSituation const& s = mS();
    int call = ONE_CLUB;
    // Both minors have three cards here, so strength decides: K32 in diamonds against Q32 in clubs
    // is 3 HCP to 2 and opens 1D. Equal strength opens 1C, as does SHORT_CLUB in any case.
    if (mCard(MINOR_SUIT_OPENINGS) != SHORT_CLUB && s.m_suitHCP[DIAMONDS] > s.m_suitHCP[CLUBS]) call = ONE_DIAMOND;
    return mTerminal(name, call);
}

int COpeningComputeSituation::mStrongTwo3Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "StrongTwo3";
    // With weak twos on the card the suit bids at the two level are taken, so a strong hand has to
    // go through 2C.
    return mTerminal(name, mTwoLevel(WEAK_TWOS) ? TWO_CLUBS : mTwoOfL());
}

// Handles a strong 4-4-4-1 whose singleton is neither ace nor king. A singleton diamond forces 2C
// and a singleton club forces 2D; with four cards in both minors the one with more HCP is bid, and
// clubs win a tie. Weak twos leave only 2C.
int COpeningComputeSituation::mStrongTwo6Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "StrongTwo6";
    CBiddingSituation const& s = mS();
    int call;
    if (mTwoLevel(WEAK_TWOS) || s.m_shortestSuit == DIAMONDS)
        call = TWO_CLUBS;
    else if (s.m_length[CLUBS] != 4)
        call = TWO_DIAMONDS;
    else
        call = s.m_suitHCP[CLUBS] >= s.m_suitHCP[DIAMONDS] ? TWO_CLUBS : TWO_DIAMONDS;
    return mTerminal(name, call);
}

// The order of the tests matters, as 25 HCP must be caught before the range check. If 2NT is 20 to
// 21, a hand of 26 HCP opens 3NT unless 3NT is the gambling bid; 21 opens 2NT; 23 opens 2C with
// weak twos on the card and 2NT without them.
int COpeningComputeSituation::m2NT3NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2NT3NT";
    int call;
    if (mS().m_HCP >= 25 && !m_view.m_card.mGambling3NT())
        call = THREE_NOTRUMPS;
    else if (mIn2NTRange())
        call = TWO_NOTRUMPS;
    else
        call = mTwoLevel(WEAK_TWOS) ? TWO_CLUBS : TWO_NOTRUMPS;
    return mTerminal(name, call);
}

int COpeningComputeSituation::mFourthSeatWeakTwoCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FourthSeatWeakTwo";
    return mTerminal(name, mTwoOfL());
}

int COpeningComputeSituation::mNamyatsBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "NamyatsBid";
    return mTerminal(name, mNamyatsBid());
}

// Ends the walk, but makes several decisions of its own, so it enters its node directly instead of
// going through mTerminal. These inner tests add no letters to the path.
int COpeningComputeSituation::mWeakTwo2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "WeakTwo2";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // The floor depends on the seat: in fourth seat 9 HCP are the least that go on, elsewhere 3.
    if ((mFourthSeat() && s.m_HCP <= 8) || s.m_HCP <= 2) return PASS;
    // A second suit of five cards makes the hand too good for another strain to describe it as a
    // one-suiter.
    if (mOtherSuitWithAtLeast(5)) return PASS;
    // Worked on as a copy, because the next step may lower it for this hand only.
    int r = m_facts.m_preemptRiskiness;
    if (mCard(WEAK_TWO_LENGTH) != ALWAYS_SIX_CARDS && mN() == 5) {
        // A five-card weak two without a singleton or void is kept for third seat. One that
        // remains is judged a step more carefully, but never below -2: a riskiness of 2 counts as
        // 1.
        if (s.m_shortestLength == 2 && !mThirdSeat()) return PASS;
        if (r > -2) --r;
    }
    if (mP() == 0) return PASS;
    // At riskiness 2 the bid is made without consulting the table, even on 3 HCP. The test must
    // precede the next one, which passes 3 HCP for the lower settings.
    if (r == 2) return mTwoOfL();
    if (s.m_HCP <= 3) return PASS;
    // From here the hand has at least 4 HCP, and the table decides with the lowered riskiness.
    return mWeakTwoTable(r, true) ? mTwoOfL() : PASS;
}

int COpeningComputeSituation::mPreempt4Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Preempt4";
    mEnterNode(name);
    // Fourth seat has been sent to a pass by Preempt2, so this is reached in the first three seats
    // with a suit of at least seven cards.
    return mPreemptBid();
}

// ---- Predicates ------------------------------------------------------------------

bool COpeningComputeSituation::mRootNodeLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    CBiddingConventionCard const& card = m_view.m_card;
    const int lo = card.mLower1NTLimit();
    const int hi = card.mUpper1NTLimit();
    const int hcp = s.m_HCP;
    // Six cards in a minor and no suit under two leave seven cards for three suits, so the shape
    // is exactly 6-3-2-2.
    const bool sixCardMinor = mCard(ONE_NT_WITH_SIX_CARD_MINOR) == IS_ON && s.m_longestLength == 6 &&
                              IsMinor(s.m_longestSuit) && s.m_shortestLength == 2;
    if (hcp < lo || hcp > hi) {
        // A six-card minor counts as one point more: with a 15-17 notrump it opens on 14, the
        // single value accepted outside the range.
        if (!(sixCardMinor && hcp == lo - 1)) return false;
    } else if (s.m_shortestLength >= 2 && s.m_longestLength <= 5) {
        // With no suit over five cards, two doubletons leave nine cards for the other suits, which
        // means 5-4-2-2. That shape needs the card's consent.
        if (mCard(ALLOW_FIVE_FOUR_TWO_TWO_NT) != IS_ON && mSuitsOfLength(2) >= 2) return false;
    } else if (!(sixCardMinor && hcp < hi)) {
        // Other hands in range get in only through a singleton. A six-card minor at the top of the
        // range also lands here and fails, since its shortest suit has two cards; with 15-17 its
        // values are thus 14 to 16.
        if (mCard(ONE_NT_WITH_STIFF_HONOR) != IS_ON || s.m_shortestLength != 1 || s.m_longestLength > 6 ||
            !IsMinor(s.m_longestSuit))
            return false;
        if (hcp == hi && s.m_longestLength == 6) return false;
        // The singleton must be the only suit under three cards, so 5-4-3-1 is accepted and
        // 6-4-2-1 is not.
        if (mSuitsOfLength(0) + mSuitsOfLength(1) + mSuitsOfLength(2) > 1) return false;
        // The suit holds a single card, so comparing the whole holding with KING is exact; a
        // singleton ace does not qualify.
        if (s.m_holding[s.m_shortestSuit] != KING) return false;
    }
    // The last word goes to the major: a five-card major in an otherwise fitting hand is refused
    // unless the card allows it.
    return s.m_longerMajorLength <= 4 || mCard(ALLOW_FIVE_CARD_MAJOR_1NT) == IS_ON;
}

bool COpeningComputeSituation::mCheckFlanneryLogic(CTestMarks&) const { return mFlanneryHand(); }

bool COpeningComputeSituation::mCheckGamblingLogic(CTestMarks&) const { return mGamblingMinor(); }

bool COpeningComputeSituation::mCheckMiniRomanLogic(CTestMarks&) const { return mMiniRomanHand(); }

bool COpeningComputeSituation::mCheckNamyatsLogic(CTestMarks&) const { return mNamyatsHand(); }

bool COpeningComputeSituation::mOldRootLogic(CTestMarks&) const { return mOpeningHand(false); }

bool COpeningComputeSituation::mTryGameForceLogic(CTestMarks&) const { return mGameForceHand(23); }

bool COpeningComputeSituation::mTryStrongTwoLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int n = mN();
    const int v = mV();
    // Rules out hands without a long enough suit before the strength tests, which would otherwise
    // admit some of them on 22 HCP.
    if (n <= 4) return false;
    if (s.m_HCP >= 22 && s.m_shortestLength <= 1) return true;
    // Playing tricks are doubled, so 18 means nine tricks. Hands with 22 HCP and a singleton or
    // void have been accepted above without this check.
    if (s.m_PTX2 <= 17) return false;
    if (n != 5 && v > AKQJ) return true;
    // A longer suit needs less: the bar for mV() drops from AKQJ to AKQ once mN() is at least 7.
    // Whatever fails both can still qualify as a strong two-suiter.
    if (n >= 7 && v > AKQ) return true;
    return mStrongTwoSuiter();
}

// Separates hands for a strong two from those that open 2NT or one of a suit. Weak-two cards have
// their own test, since 2C is then the only strong opening in a suit.
bool COpeningComputeSituation::mOpening2Logic(CTestMarks&) const
{
    if (mTwoLevel(WEAK_TWOS)) return mStrongTwoClubsOverWeakTwos();
    CBiddingSituation const& s = mS();
    if (s.m_PTX2 >= 18 && s.m_TP >= 19) return true;
    // Read the other way round, 23 TP always go on, and 20 or fewer never do. With 21 or 22 the
    // hand needs a six-card suit or a five-card major, mP() of at least 5, and 6 in the doubled
    // playing tricks of suit mL().
    if (s.m_TP <= 22 && (s.m_TP <= 20 || (s.m_longestLength <= 5 && s.m_longerMajorLength <= 4) || mP() <= 4 ||
                         s.m_suitPTX2[mL()] <= 5))
        return false;
    if (s.m_shortestLength <= 1 || s.m_longestLength >= 6) return true;
    // Only hands without a singleton, void or six-card suit get here. Those within the 2NT range
    // are turned away, so that Opening3 can open them 2NT.
    return !mIn2NTRange();
}

bool COpeningComputeSituation::mOpening4Logic(CTestMarks&) const
{
    return mWeakTwoInLOnCard() && mFourthSeatTwoBidHand();
}

bool COpeningComputeSituation::m5CardMajor1Logic(CTestMarks&) const
{
    return mS().m_length[HEARTS] >= 5 && mS().m_length[SPADES] >= 5;
}

bool COpeningComputeSituation::m5CardMajor3Logic(CTestMarks&) const
{
    // Called once both majors are known to have five cards. Equal length opens the higher suit at
    // any strength; with unequal length a hand of up to 16 TP starts with spades, since it may not
    // be strong enough to show them later.
    return mS().m_TP <= 16 || mS().m_length[SPADES] == mS().m_length[HEARTS];
}

bool COpeningComputeSituation::mMinor1Logic(CTestMarks&) const
{
    return mS().m_length[CLUBS] == mS().m_length[DIAMONDS];
}

bool COpeningComputeSituation::mWeakTwo1Logic(CTestMarks&) const
{
    if (!mTwoLevel(WEAK_TWOS) && !mTwoLevel(BENJAMIN)) return false;
    const eBiddingConventionCardValue length = mCard(WEAK_TWO_LENGTH);
    const bool fiveCards = length == ALWAYS_FIVE_CARDS || (length == FIVE_CARDS_IN_THIRD_SEAT && mThirdSeat());
    const int k = fiveCards ? 5 : 6;
    const eBiddingConventionCardValue artificial = mCard(ARTIFICIAL_TWO_LEVEL_OPENINGS);
    // A weak 2D exists only under WEAK_TWOS and only while neither Flannery nor Mini Roman uses
    // the bid. Benjamin players can reach the weak two solely through the majors below.
    if (mS().m_length[DIAMONDS] >= k && mTwoLevel(WEAK_TWOS) && artificial != FLANNERY_CONVENTION &&
        artificial != MINI_ROMAN)
        return true;
    // The required length is a minimum, but seven-card suits have already gone to the preempts, so
    // k of 6 means exactly six cards.
    return mS().m_longerMajorLength >= k;
}

// ---- The interpretation --------------------------------------------------------

namespace {

// Two-level agreements that take 2D away from the weak twos.
bool ArtificialTwoDiamonds(eBiddingConventionCardValue artificial)
{
    for (eBiddingConventionCardValue v : {FLANNERY_CONVENTION, MULTI, MINI_MULTI, MULTI_ROMAN, MINI_ROMAN})
        if (v == artificial) return true;
    return false;
}

}  // namespace

bool COpeningInterpSituation::mSuitable(CTestMarks&) const
{
    return OpeningChartSuitable(m_situation, {STANDARD_AMERICAN, TWO_OVER_ONE, MOSCITO, SAYC});
}

CCallInfo COpeningInterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    CCallInfo info;
    if (call == PASS) {
        info = mPass();
    } else if (mIsBid(call)) {
        // A bid packs its level and strain as level times 16 plus strain. For example 2 * 16 + 3 =
        // 35, where 35 / 16 gives level 2 and 35 % 16 gives strain 3.
        const int level = call / 16;
        // Notrump has to be picked out before the level test, or mOneOfASuit would index its suit
        // tables with the notrump strain.
        if (call == ONE_NOTRUMP)
            info = mOneNotrumpMeaning(mIsOn(ONE_NT_WITH_SIX_CARD_MINOR) ? 6 : 5, true);
        else if (level == 1)
            info = mOneOfASuit(call);
        else if (level == 2)
            info = mTwoLevel(call);
        else if (level == 3)
            info = mThreeLevel(call);
        else
            info = mFourLevelAndAbove(call);
        // Conventional openings carry a type of their own.
        if (info.m_type == TYPE_NONE) info.m_type = TYPE_OPENING_BID;
    }
    // Set last, since the branches above assign the whole of info and would wipe it out. A call
    // that is neither a pass nor a bid comes back with nothing but this field filled.
    info.m_call = call;
    return info;
}

// Builds the meaning in three steps: the limits common to the opening in b, the shapes that choose
// this suit, and the 1NT hands it denies. Afterwards, from an opening riskiness of 0, the shapes
// are repeated with lower limits for the seats that open lighter.
CCallInfo COpeningInterpSituation::mOneOfASuit(int const& call) const
{
    const int x = call % 16;
    const bool minor = IsMinor(x);
    CMeaning b;
    b.m_strainShown[x] = true;
    mAtMost(b.m_HCP, 21);
    // From an opening riskiness of 0 on, thirteen TP open on as little as
    // seven HCP with long suits, and ten HCP open in third and fourth seat
    // with two quick tricks or a five-card major.
    const bool light = m_facts.m_openingRiskiness >= 0;
    // Seats count from 0, so this covers first and second seat, and 2 and 3 are the third and
    // fourth.
    if (m_facts.m_seat <= 1) {
        mAtLeast(b.m_HCP, light ? 7 : 12);
        mAtLeast(b.m_TP, 13);
    } else {
        // Without light openings a minor still needs 12 HCP in the later seats, but a major only
        // 10, matched by 12 and 11 TP.
        mAtLeast(b.m_HCP, light ? 10 : minor ? 12 : 10);
        mAtLeast(b.m_TP, minor ? 12 : 11);
    }
    // b with lengths (least, most) for clubs, diamonds, hearts, spades.
    auto with = [&b](std::initializer_list<sRange> lengths) {
        // Copies b at the moment of the call, so the limits on b must be complete before the first
        // shape is made.
        CMeaning meaning = b;
        int suit = CLUBS;
        for (sRange const& r : lengths) meaning.m_length[suit++] = r;
        return meaning;
    };
    constexpr sRange any{0, 13};
    auto upTo = [](int most) { return sRange{0, most}; };
    auto from = [](int least) { return sRange{least, 13}; };
    auto exactly = [](int cards) { return sRange{cards, cards}; };

    // The notrump hands the call denies.
    CMeaning n1;
    // The denials carry the HCP limits of 1NT. A 5-3-3-2 hand outside that range is therefore not
    // excluded from the suit opening.
    mBetween(n1.m_HCP, m_card.mLower1NTLimit(), m_card.mUpper1NTLimit());
    auto denial = [&n1](std::initializer_list<sRange> lengths) {
        CMeaning meaning = n1;
        int suit = CLUBS;
        for (sRange const& r : lengths) meaning.m_length[suit++] = r;
        return meaning;
    };
    constexpr sRange twoToThree{2, 3};
    constexpr sRange twoToFour{2, 4};
    const bool shortClub = m_ourCard[MINOR_SUIT_OPENINGS] == SHORT_CLUB;
    const bool fiveFourTwoTwo = m_ourCard[ALLOW_FIVE_FOUR_TWO_TWO_NT] == IS_ON;
    const bool fiveCardMajor1NT = m_ourCard[ALLOW_FIVE_CARD_MAJOR_1NT] == IS_ON;

    CCallInfo info;
    switch (x) {
    case CLUBS:
        // Four diamonds at most, because 5-5 in the minors opens 1D, just as 4-4 does. This is why
        // the four-club shape below allows no more than three diamonds.
        info |= with({exactly(5), upTo(4), upTo(4), upTo(4)});
        info |= with({from(6), any, any, any});
        info |= with({sRange{shortClub ? 2 : 3, 4}, upTo(3), upTo(4), upTo(4)});
        if (shortClub) info.m_announcement = 3;
        info -= denial({exactly(5), twoToThree, twoToThree, twoToThree});
        info -= denial({twoToFour, twoToFour, twoToFour, twoToFour});
        // The three denials place the four-card suit in each of the remaining suits in turn; they
        // apply only if the card lets such hands open 1NT.
        if (fiveFourTwoTwo) {
            info -= denial({exactly(5), exactly(4), twoToFour, twoToFour});
            info -= denial({exactly(5), twoToFour, exactly(4), twoToFour});
            info -= denial({exactly(5), twoToFour, twoToFour, exactly(4)});
        }
        break;
    case DIAMONDS:
        info |= with({any, from(6), any, any});
        info |= with({upTo(5), exactly(5), upTo(4), upTo(4)});
        info |= with({upTo(4), exactly(4), upTo(4), upTo(4)});
        {
            // Five clubs, four diamonds and three cards in the longer major
            // open 1D with a minimum, for an easy rebid.
            CMeaning fiveFour = with({exactly(5), exactly(4), upTo(3), upTo(3)});
            // The same limit as in mMinor2Call; with 16 TP the hand shows its clubs first and
            // belongs to the 1C meaning.
            mAtMost(fiveFour.m_TP, 15);
            info |= fiveFour;
        }
        // Three diamonds are possible only when 1C is not the short club, which takes over the 3-3
        // minors and the hands with two clubs.
        if (!shortClub) info |= with({upTo(3), exactly(3), upTo(4), upTo(4)});
        info -= denial({twoToThree, exactly(5), twoToThree, twoToThree});
        info -= denial({twoToFour, twoToFour, twoToFour, twoToFour});
        if (fiveFourTwoTwo) {
            info -= denial({exactly(4), exactly(5), twoToFour, twoToFour});
            info -= denial({twoToFour, exactly(5), exactly(4), twoToFour});
            info -= denial({twoToFour, exactly(5), twoToFour, exactly(4)});
        }
        break;
    case HEARTS:
        // A five-card major opens before any longer minor.
        info |= with({any, any, exactly(5), upTo(4)});
        info |= with({any, any, from(6), any});
        // Denied only if 1NT may hold a five-card major. Otherwise a balanced hand with five
        // hearts has no other opening, and the denial would remove real 1H hands.
        if (fiveCardMajor1NT) info -= denial({twoToThree, twoToThree, exactly(5), twoToThree});
        break;
    default: {
        info |= with({any, any, upTo(5), exactly(5)});
        info |= with({any, any, any, from(6)});
        CMeaning twoSuiter = with({any, any, from(6), exactly(5)});
        // Mirrors m5CardMajor3Logic: with longer hearts, 1S is opened up to 16 TP, and from 17 on
        // the hand opens 1H.
        mAtMost(twoSuiter.m_TP, 16);
        info |= twoSuiter;
        if (fiveCardMajor1NT) info -= denial({twoToThree, twoToThree, twoToThree, exactly(5)});
        break;
    }
    }
    if (light && m_facts.m_seat <= 1 && (x == SPADES || x == HEARTS)) {
        // In first and second seat a five-card major opens on twelve TP with
        // two quick tricks: the same shapes on twelve TP.
        const std::vector<CMeaning> shapes = info.m_alternatives;
        // The loop runs over a copy of the shapes, since info |= adds to the very list that is
        // being read.
        for (CMeaning lighter : shapes) {
            mBetween(lighter.m_TP, 12, 12);
            info |= lighter;
        }
    }
    if (light && m_facts.m_seat == 2 && minor) {
        // In third seat ten HCP and two quick tricks open a minor whatever
        // the total points: the same shapes on ten and eleven TP.
        const std::vector<CMeaning> shapes = info.m_alternatives;
        for (CMeaning lighter : shapes) {
            // The minor shapes start at 12 TP in third seat, so 10 and 11 join them without
            // overlap.
            mBetween(lighter.m_TP, 10, 11);
            info |= lighter;
        }
    }
    if (light && m_facts.m_seat <= 1 && minor) {
        // In first and second seat twelve HCP and two quick tricks open a
        // minor on twelve TP (a 4-3-3-3 hand): the same shapes on twelve HCP
        // and TP.
        const std::vector<CMeaning> shapes = info.m_alternatives;
        for (CMeaning lighter : shapes) {
            mBetween(lighter.m_TP, 12, 12);
            mBetween(lighter.m_HCP, 12, 12);
            info |= lighter;
        }
    }
    if (light && m_facts.m_seat >= 2 && !minor) {
        // In third and fourth seat a five-card major opens on ten HCP
        // whatever the total points, and on fewer HCP with two quick tricks
        // and twelve TP or with long spades in fourth seat: the same shapes
        // from ten TP, and from seven HCP.
        const std::vector<CMeaning> shapes = info.m_alternatives;
        for (CMeaning lighter : shapes) {
            mAtLeast(lighter.m_TP, 10);
            info |= lighter;
            // The same copy is used twice: first with the HCP limits it came with, then with 7 to
            // 9. The least total of 10 TP set above stays in force for both.
            mBetween(lighter.m_HCP, 7, 9);
            info |= lighter;
        }
    }
    return info;
}

CCallInfo COpeningInterpSituation::mTwoLevel(int const& call) const
{
    const int x = call % 16;
    const eBiddingConventionCardValue twoLevel = m_ourCard[TWO_LEVEL_OPENINGS];
    CCallInfo info;
    CMeaning b;
    // Has to come before the agreement tests below, because an artificial 2D replaces the meaning
    // they would give it. An empty result means the call is not one of these conventions.
    if (const std::optional<CCallInfo> twoDiamonds = mFlanneryOrMiniRomanMeaning(call, true)) return *twoDiamonds;
    if (call == TWO_NOTRUMPS) {
        const int lo = m_card.mLower2NTLimit();
        const int hi = m_card.mUpper2NTLimit();
        CMeaning nt = mNotrumpMeaning(lo, hi, 5, 5, false);
        // Two doubletons add two TP to the high cards.
        mBetween(nt.m_TP, lo, hi + 2);
        info = mOnly(nt);
        // A strong 4-4-4-1 with the ace or king singleton opens 2NT too,
        // unless the twos are Benjamin's.
        for (int single = CLUBS; single <= SPADES && twoLevel != BENJAMIN; ++single) {
            // One alternative is added for each possible singleton, with four cards in the other
            // suits. Under Benjamin the loop does not run, as that walk never visits StrongTwo5.
            CMeaning fourFourFourOne = nt;
            for (int suit = CLUBS; suit <= SPADES; ++suit) {
                const int cards = suit == single ? 1 : 4;
                mBetween(fourFourFourOne.m_length[suit], cards, cards);
            }
            mBetween(fourFourFourOne.m_TP, lo, hi + 2);
            info |= fourFourFourOne;
        }
        return info;
    }
    if (twoLevel == BENJAMIN) {
        if (call == TWO_CLUBS || call == TWO_DIAMONDS) return mBenjaminStrongMeaning(call, true);
        b.m_strainShown[x] = true;
        mAtLeast(b.m_length[x], 6);
        // The fourth-seat floor of 9 matches mWeakTwo2Call, which passes up to 8 HCP there. The
        // totals follow two points higher, so fourth seat shows 9-13 HCP with 11-15 TP.
        const int least = m_facts.m_seat == 3 ? 9 : 5;
        mBetween(b.m_HCP, least, 13);
        mBetween(b.m_TP, least + 2, 15);
        info.m_convention = 42;
        info |= b;
        return info;
    }
    if (twoLevel == WEAK_TWOS) {
        // Stays wide open if the card names none of the three length agreements.
        sRange length{0, 13};
        switch (m_ourCard[WEAK_TWO_LENGTH]) {
        case ALWAYS_SIX_CARDS: length = sRange{6, 6}; break;
        case ALWAYS_FIVE_CARDS: length = sRange{5, 6}; break;
        case FIVE_CARDS_IN_THIRD_SEAT: length = sRange{mThirdSeat() ? 5 : 6, 6}; break;
        default: break;
        }
        CCallInfo weak = mWeakTwosMeaning(call, length);
        // 2C is left alone because it is the strong bid on these cards, and fourth seat because
        // its two bids have limits of their own.
        if (call != TWO_CLUBS && !mFourthSeat()) {
            // A hand short of an opening of one goes on to the weak two
            // whatever its strength: up to twelve HCP and thirteen TP.
            for (CMeaning& m : weak.m_alternatives) {
                mAtMost(m.m_HCP, 12);
                mAtMost(m.m_TP, 13);
            }
        }
        return weak;
    }
    b.m_strainShown[x] = true;
    mAtLeast(b.m_length[x], 5);
    // Nine playing tricks open a strong two from nineteen TP.
    CMeaning nine = b;
    mAtLeast(nine.m_PTX2, 18);
    mAtLeast(nine.m_TP, 19);
    // The second way in is eight tricks, doubled to 16, with at least 21 TP: fewer tricks are made
    // up for by more strength.
    mAtLeast(b.m_PTX2, 16);
    mAtLeast(b.m_TP, 21);
    info |= b;
    info |= nine;
    info.m_gameForcing = true;
    info.m_alert = true;
    info.m_convention = 43;
    return info;
}

CCallInfo COpeningInterpSituation::mThreeLevel(int const& call) const
{
    CCallInfo info;
    if (call != THREE_NOTRUMPS) return mPreempt(static_cast<eSuit>(call % 16));
    // On a card with the gambling agreement 3NT tells of a long minor. The strong balanced meaning
    // below applies only without it, and its 25 HCP are the same threshold as in m2NT3NTCall.
    if (m_card.mGambling3NT()) return mGamblingMeaning(8, 17, 8);
    CMeaning b;
    b.m_strainShown[NOTRUMP] = true;
    mAtLeast(b.m_HCP, 25);
    for (int suit = CLUBS; suit <= SPADES; ++suit) mBetween(b.m_length[suit], 2, 5);
    info |= b;
    return info;
}

// Starts from the loosest limits and tightens them by riskiness and vulnerability. The upper limit
// of 11 HCP holds throughout; only the least HCP and the honours in the suit change.
CCallInfo COpeningInterpSituation::mPreempt(eSuit const& x) const
{
    CMeaning b;
    b.m_strainShown[x] = true;
    // Eight cards whose tricks fall short of a higher level open at three.
    // The preempt takes up to eleven HCP, and every hand short of an opening
    // of one: with an opening riskiness from 0 up, thirteen TP at most.
    mBetween(b.m_length[x], 7, 8);
    mHonours(b, x, 1, 1);
    mBetween(b.m_HCP, 3, 11);
    if (m_facts.m_openingRiskiness >= 0) mAtMost(b.m_TP, 13);
    const eOpeningVulnerability vul = m_facts.m_vulnerability;
    const int r = m_facts.m_preemptRiskiness;
    // Only the boldest setting, 2, may preempt with four cards in the other major.
    if (r <= 1) mNoOtherFourCardMajor(b, x);
    // The lower the riskiness, the more is promised. Favourable vulnerability asks for 2 and 3 in
    // mHonours at -1, while equal vulnerability asks for 3 and 5 and unfavourable for 3 and 6.
    switch (r) {
    case 2:
        mAtLeast(b.m_HCP, 3);
        if (vul == VULNERABILITY_UNFAVOURABLE) mHonours(b, x, 2, 3);
        break;
    case 1:
        mAtLeast(b.m_HCP, 3);
        if (vul != VULNERABILITY_FAVOURABLE) mHonours(b, x, 2, 3);
        break;
    case 0:
        mAtLeast(b.m_HCP, 4);
        mHonours(b, x, 2, 3);
        break;
    case -1:
        mAtLeast(b.m_HCP, 5);
        if (vul == VULNERABILITY_FAVOURABLE)
            mHonours(b, x, 2, 3);
        else
            mHonours(b, x, 3, vul == VULNERABILITY_EQUAL ? 5 : 6);
        break;
    // Takes -2 and any value outside the listed ones, so an unexpected setting gets the most
    // careful meaning.
    default:
        mAtLeast(b.m_HCP, 5);
        mHonours(b, x, 3, vul == VULNERABILITY_FAVOURABLE ? 5 : 6);
        break;
    }
    CCallInfo info;
    info |= b;
    return info;
}

// Describes a pass by what it denies. It begins with the general limits, then subtracts hand types
// that would have opened: weak twos, preempts, five-card majors, a weak notrump, and finally
// ordinary opening strength.
CCallInfo COpeningInterpSituation::mPass() const
{
    const bool vulnerable = m_situation.m_weVulnerable;
    const bool thirdSeat = m_facts.m_seat == 2;
    const eBiddingConventionCardValue twoLevel = m_ourCard[TWO_LEVEL_OPENINGS];
    const eBiddingConventionCardValue artificial = m_ourCard[ARTIFICIAL_TWO_LEVEL_OPENINGS];
    // When true, six diamonds cannot open a weak two, so the loops below start at hearts and a
    // good diamond suit is treated like a club suit instead.
    const bool diamondsNotWeak = twoLevel == BENJAMIN || ArtificialTwoDiamonds(artificial);
    // A denial with at least these points.
    auto some = [](int tp, int hcp) {
        CMeaning meaning;
        mAtLeast(meaning.m_TP, tp);
        mAtLeast(meaning.m_HCP, hcp);
        return meaning;
    };

    CCallInfo info;
    info |= mPassMeaning();

    if (twoLevel == WEAK_TWOS || twoLevel == BENJAMIN) {
        const int first = diamondsNotWeak ? HEARTS : DIAMONDS;
        for (int suit = first; suit <= SPADES; ++suit) {
            // The denial is limited to hands with at least 5 TP and 4 HCP. A weaker hand with the
            // same suit may well have passed and must stay possible.
            CMeaning d = some(5, 4);
            mBetween(d.m_length[suit], 6, 6);
            // A vulnerable player needs a better suit to open, so the pass denies less: 5 instead
            // of 3 as the last value.
            mHonours(d, suit, 2, vulnerable ? 5 : 3);
            info -= d;
        }
        const eBiddingConventionCardValue length = m_ourCard[WEAK_TWO_LENGTH];
        if (length == ALWAYS_FIVE_CARDS || (length == FIVE_CARDS_IN_THIRD_SEAT && thirdSeat)) {
            for (int suit = first; suit <= SPADES; ++suit) {
                CMeaning d = some(5, 4);
                mBetween(d.m_length[suit], 5, 5);
                // The suit must be stronger than with six cards, 5 instead of 3 and 6 instead of
                // 5, since five-card weak twos are opened with more care.
                mHonours(d, suit, 2, vulnerable ? 6 : 5);
                info -= d;
            }
        }
    }
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        CMeaning d = some(5, 4);
        mBetween(d.m_length[suit], 7, 7);
        mAtLeast(d.m_suitHCP[suit], 2);
        if (vulnerable) mHonours(d, suit, 2, 3);
        info -= d;
    }
    // A six-card minor with a short suit.
    auto shortSuited = [&info, &some](int minor) {
        // A denial joins its conditions with "and", so a shortage in one suit or another takes a
        // separate denial for each of the three other suits.
        for (int other = CLUBS; other <= SPADES; ++other) {
            if (other == minor) continue;
            CMeaning g = some(5, 4);
            mBetween(g.m_length[minor], 6, 6);
            mHonours(g, minor, 3, 5);
            mAtMost(g.m_length[other], 1);
            info -= g;
        }
    };
    shortSuited(CLUBS);
    // Six diamonds are added only if 2D is not available as a weak two. Clubs need no such
    // condition, for 2C is never weak.
    if (diamondsNotWeak) shortSuited(DIAMONDS);
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        // With eight cards the length makes up for strength, so the floor falls to 3 HCP, with a
        // single point in the suit.
        CMeaning d = some(5, 3);
        mAtLeast(d.m_length[suit], 8);
        mAtLeast(d.m_suitHCP[suit], 1);
        info -= d;
    }
    for (int major : {HEARTS, SPADES}) {
        CMeaning d;
        mAtLeast(d.m_length[major], 5);
        // A passed five-card major denies 12 HCP. In third seat the limit is 11, but only together
        // with 12 TP, so a flat 11 count remains possible.
        mAtLeast(d.m_HCP, thirdSeat ? 11 : 12);
        if (thirdSeat) mAtLeast(d.m_TP, 12);
        info -= d;
    }
    const int lo = m_card.mLower1NTLimit();
    // A balanced hand of 12 HCP can have just 12 TP and escape the general denial at the end, so a
    // notrump starting at 12 or lower needs its own. With a limit of 12 it removes 12 to 14 HCP; a
    // range starting at 15 has no need of it.
    if (lo <= 12) {
        CMeaning d;
        const int majors = m_ourCard[ALLOW_FIVE_CARD_MAJOR_1NT] == IS_ON ? 5 : 4;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            mBetween(d.m_length[suit], 2, suit == HEARTS || suit == SPADES ? majors : 5);
        mBetween(d.m_HCP, lo, lo + 2);
        info -= d;
    }
    // The general case: a hand with both 13 TP and 11 HCP would have opened something, whatever
    // its shape.
    info -= some(13, 11);
    return info;
}
