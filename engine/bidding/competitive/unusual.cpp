/*
 * Chooses and explains the calls that follow a two-suited bid by our side, either the unusual
 * notrump or a Michaels cue bid. The charts are thin: they wrap the situation in a temporary
 * object and forward to it. Computing walks a yes/no tree from mRootNodeCall, split by convention,
 * by which partner made the two-suited bid, and by RHO's action or our strength, down to leaves
 * that pick a call. Explaining goes through mDoInterp, which turns a call into suit lengths and
 * strength ranges that largely mirror those leaves. Both paths need mInterpIntro first, since it
 * derives the shown suits they read.
 */
#include "engine/bidding/competitive/unusual.h"

#include <algorithm>
#include <vector>

#include "engine/bidding/competitive/meaning_builder.h"
#include "engine/model/card.h"

namespace {

// Both charts pass this one value to their base class, so computing and interpreting carry the
// same priority.
constexpr int kPriority = 15000;

bool IsMajor(int suit) { return suit == HEARTS || suit == SPADES; }

}  // namespace

// ---- The charts ----------------------------------------------------------------

CUnusualComputeChart::CUnusualComputeChart()
    : CComputeChart(kPriority, 9000, CUnusualInterpChart::m_name,
                    "Responding to, and Rebidding after, a Two-Suited Bid")
{
}

// Borrows the interpretation view's test, so the compute chart applies to exactly the situations
// the interpretation chart can explain. Changing the condition in one place changes both.
bool CUnusualComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    return CUnusualInterpSituation(situation).mSuitable(marks);
}

int CUnusualComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                   std::string& path) const
{
    mTraceFlowchart(situation);
    return CUnusualComputeSituation(situation).mCompute(marks, recordPath, path);
}

CUnusualInterpChart::CUnusualInterpChart() : CInterpChart(kPriority) {}

bool CUnusualInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CUnusualInterpSituation(situation).mSuitable(marks);
}

CCallInfo CUnusualInterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    return CUnusualInterpSituation(situation).mInterpret(call, marks);
}

// ---- The interpretation view ------------------------------------------------------

bool CUnusualInterpSituation::mSuitable(CTestMarks&) const
{
    CInterpSituation const& s = m_situation;
    // One of the three convention card entries is enough. The card is read through m_ourCard, so
    // an agreement the other side plays does not open this chart.
    const bool played = s.m_ourCard[UNUSUAL_NT_CONVENTION] == IS_ON || s.m_ourCard[MICHAELS_CONVENTION] == IS_ON ||
                        s.m_ourCard[DELAYED_TWO_SUITER] == STANDARD_DELAYED_TWO_SUITERS;
    // The two-suited bid looked for below lies two or four calls back, so a shorter auction is
    // turned away before the type codes are read.
    if (!played || s.m_numCalls < 2) return false;
    // Two calls back is partner's last call and four back is our own, so the chart covers both the
    // answer and the rebid. Code 75 is the one mRootNodeCall sends down the Michaels branch; 22
    // goes down the unusual notrump branch.
    return s.m_typeBack2 == 22 || s.m_typeBack4 == 22 || s.m_typeBack2 == 75 || s.m_typeBack4 == 75;
}

// Works out which suits the two-suited bid promised from the opening strain alone. It must run
// before anything that reads m_firstShownSuit, m_secondShownSuit or m_openingStrain; mInterpret
// and mCompute both call it first.
void CUnusualInterpSituation::mInterpIntro(CTestMarks&)
{
    const int opening = m_situation.m_openingBid;
    // An opening that is not a bid is treated as notrump, because BID_STRAIN is meaningful for
    // bids alone.
    const int o = mIsBid(opening) ? BID_STRAIN(opening) : NOTRUMP;
    m_openingStrain = static_cast<eSuit>(o);
    if (mPartnersUnusual() || mOwnUnusual()) {
        // The unusual notrump shows the two lowest suits other than the one opened. Over clubs
        // that is diamonds and hearts, over diamonds clubs and hearts, and over a major or notrump
        // clubs and diamonds. Both fields therefore hold real suits in this branch.
        m_firstShownSuit = o == CLUBS ? DIAMONDS : CLUBS;
        m_secondShownSuit = o == CLUBS || o == DIAMONDS ? HEARTS : DIAMONDS;
        return;
    }
    // For Michaels, a minor opening gives both majors. A major opening gives the other major plus
    // an unnamed minor, recorded as NO_SUIT in m_secondShownSuit. Later code uses that NO_SUIT to
    // tell the two kinds apart, so it has to be checked before the field is used as a suit index.
    switch (o) {
    case CLUBS:
    case DIAMONDS: m_firstShownSuit = HEARTS, m_secondShownSuit = SPADES; break;
    case HEARTS: m_firstShownSuit = SPADES, m_secondShownSuit = NO_SUIT; break;
    case SPADES: m_firstShownSuit = HEARTS, m_secondShownSuit = NO_SUIT; break;
    default: m_firstShownSuit = CLUBS, m_secondShownSuit = CLUBS; break;
    }
}

CCallInfo CUnusualInterpSituation::mInterpret(int const& call, CTestMarks& marks)
{
    mInterpIntro(marks);
    return mDoInterp(call, marks);
}

// ---- The compute situation -----------------------------------------------------------

int CUnusualComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    // The tree is const and reads the shown suits from m_view, so they have to be filled in before
    // the root node is entered.
    m_view.mInterpIntro(marks);
    return mRootNodeCall(marks, recordPath, path);
}

// Gives NO_SUIT when partner passed, doubled or redoubled, and NOTRUMP for a notrump bid. Callers
// test for a value up to SPADES before using the result as a suit index.
int CUnusualComputeSituation::mPartnersStrain() const
{
    const int call = mPartnersCall();
    return mIsBid(call) ? BID_STRAIN(call) : NO_SUIT;
}

// Picks which of partner's suits to support: the longer one, then the one with more points, then
// the first. With 3-3 in the two suits and 2 points against 4, the second suit wins; with equal
// points the first does. When one suit alone is known, it is returned whatever its length.
int CUnusualComputeSituation::mSupportSuit() const
{
    const int first = m_view.m_firstShownSuit, second = m_view.m_secondShownSuit;
    if (second == NO_SUIT) return first;
    if (mLen(second) != mLen(first)) return mLen(second) > mLen(first) ? second : first;
    return mPts(second) > mPts(first) ? second : first;
}

// A fit is at least five cards promised by partner facing three of ours, so eight together. The
// search starts at fromSuit and runs up to SPADES, which lets a caller leave out the minors by
// starting at HEARTS. It relies on the recorded partner lengths, not on the shown suits in m_view.
bool CUnusualComputeSituation::mFit(int fromSuit) const
{
    for (int suit = fromSuit; suit <= SPADES; ++suit)
        if (mS().m_partnerLength[suit].m_min >= 5 && mLen(suit) >= 3) return true;
    return false;
}

// Shared by the strong rebids of both conventions when partner has passed. It tries the longest
// suit first, then a double, then gives up with PASS.
int CUnusualComputeSituation::mStrongRebidAfterPartnersPass() const
{
    CBiddingSituation const& s = mS();
    const int longestBid = mBid(s.m_longestSuit);
    // Level 0 marks that the longest suit has no bid left, and the test below then skips straight
    // to the double.
    const int level = mIsBid(longestBid) ? BID_LEVEL(longestBid) : 0;
    // Up to the three level the suit is bid freely. Higher up m_PTX2 must reach 2 * level + 10,
    // which is 18 at the four level and 20 at the five level.
    if (level != 0 && (level <= 3 || s.m_PTX2 >= 2 * level + 10)) return longestBid;
    const int rho = s.m_callBack1;
    const int rhoLevel = mIsBid(rho) ? BID_LEVEL(rho) : 0;
    // The higher RHO has bid, the fewer quick tricks the double needs: 15 - 2 * 4 = 7 against a
    // four-level bid, 5 against a five-level one. If RHO's last call was not a bid, rhoLevel is 0
    // and the threshold stays at 15.
    return s.m_quickTricksX2 >= 15 - 2 * rhoLevel ? DBL : PASS;
}

// Top of the decision tree. Inner nodes hand their condition to mDecide together with the node
// name and path, then follow the branch it returns; leaves register with mEnterNode or mTerminal
// instead.
int CUnusualComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    const bool michaels = mS().m_typeBack2 == 75 || mS().m_typeBack4 == 75;
    return mDecide(name, michaels, recordPath, path) ? mMichaelsCall(marks, recordPath, path)
                                                     : mUnusualCall(marks, recordPath, path);
}

int CUnusualComputeSituation::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Pass";
    return mTerminal(name, PASS);
}

// ---- After the unusual notrump ------------------------------------------------------------

int CUnusualComputeSituation::mUnusualCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Unusual";
    return mDecide(name, m_view.mPartnersUnusual(), recordPath, path) ? mUnusualResponseCall(marks, recordPath, path)
                                                                      : mUnusualRebidCall(marks, recordPath, path);
}

int CUnusualComputeSituation::mUnusualResponseCall(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "UnusualResponse";
    return mDecide(name, !mRhoPassed(), recordPath, path)
               ? mUnusualResponseInterferenceCall(marks, recordPath, path)
               : mUnusualResponseNoInterferenceCall(marks, recordPath, path);
}

// When RHO has acted, partner no longer needs an answer from us, so a hand without a fit simply
// passes. The branch without interference has to choose some suit instead.
int CUnusualComputeSituation::mUnusualResponseInterferenceCall(CTestMarks& marks, bool const& recordPath,
                                                               std::string& path) const
{
    static const std::string name = "UnusualResponseInterference";
    return mDecide(name, mUnusualResponseInterferenceLogic(marks), recordPath, path)
               ? mUnusualFitCall(marks, recordPath, path)
               : mPassCall(marks, recordPath, path);
}

int CUnusualComputeSituation::mUnusualResponseNoInterferenceCall(CTestMarks& marks, bool const& recordPath,
                                                                 std::string& path) const
{
    static const std::string name = "UnusualResponseNoInterference";
    return mDecide(name, mUnusualResponseNoInterferenceLogic(marks), recordPath, path)
               ? mUnusualFitCall(marks, recordPath, path)
               : mUnusualNoFitCall(marks, recordPath, path);
}

// 15 HCP still counts as weak here and 16 starts the strong rebids. The Michaels branch draws its
// line one point lower.
int CUnusualComputeSituation::mUnusualRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "UnusualRebid";
    return mDecide(name, mS().m_HCP <= 15, recordPath, path) ? mRebidWeakCall(marks, recordPath, path)
                                                             : mRebidStrongCall(marks, recordPath, path);
}

int CUnusualComputeSituation::mRebidWeakCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RebidWeak";
    return mDecide(name, !mRhoPassed(), recordPath, path) ? mRebidWeakInterferenceCall(marks, recordPath, path)
                                                          : mRebidWeakNoIntCall(marks, recordPath, path);
}

// Partner's pass is sent to the interference side even when RHO passed, because that leaf knows
// how to act opposite a pass. The other leaf is therefore reached when RHO passed and partner did
// something other than pass.
int CUnusualComputeSituation::mRebidStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RebidStrong";
    const bool answer = !mRhoPassed() || mPartnersCall() == PASS;
    return mDecide(name, answer, recordPath, path) ? mRebidStrongInterferenceCall(marks, recordPath, path)
                                                   : mRebidStrongNoInterferenceCall(marks, recordPath, path);
}

bool CUnusualComputeSituation::mUnusualResponseNoInterferenceLogic(CTestMarks&) const { return mFit(CLUBS); }

// Over interference an eight-card fit counts only while the suit can still be bid by THREE_SPADES.
// A combined minimum of nine cards, such as partner's five and our four, counts at any level.
bool CUnusualComputeSituation::mUnusualResponseInterferenceLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (s.m_partnerLength[suit].m_min >= 5 && mLen(suit) >= 3 && mBidAtMost(suit, THREE_SPADES)) return true;
        if (s.m_combinedLength[suit].m_min >= 9) return true;
    }
    return false;
}

// Chooses the suit first, then the level by our length in it. Strong hands go to game at once;
// weaker ones compete higher with more trumps, with vulnerability as the brake.
int CUnusualComputeSituation::mUnusualFitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "UnusualFit";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int first = m_view.m_firstShownSuit, second = m_view.m_secondShownSuit;
    int suit = mSupportSuit();
    // Prefers a three-card major to a longer minor as long as the first suit has at most four
    // cards. With four clubs and three hearts it plays in hearts; with five clubs it stays with
    // clubs.
    if (mLen(second) >= 3 && IsMajor(second) && mLen(first) <= 4) suit = second;
    const int other = suit == first ? second : first;
    const eSuit strain = static_cast<eSuit>(suit);
    const int length = mLen(suit);
    const bool vul = s.m_weVulnerable;
    // With 15 HCP a major goes to game on any length, while a minor needs four cards for the five
    // level. A strong hand with three cards in a minor drops through and is treated like any other
    // three-card fit.
    if (s.m_HCP >= 15) {
        if (IsMajor(suit)) return BID(4, strain);
        if (length >= 4) return BID(5, strain);
    }
    if (length == 3) return mBidAtMost(suit, THREE_SPADES) ? mBid(suit) : PASS;
    if (length == 4) {
        // A preemptive jump on four trumps: not vulnerable, at most 6 HCP, and either a singleton
        // or void or three cards in partner's other suit.
        if (!vul && (s.m_shortestLength <= 1 || mLen(other) >= 3) && s.m_HCP <= 6 && mBidAtMost(suit, FOUR_SPADES))
            return BID(4, strain);
        if (mBidAtMost(suit, THREE_SPADES)) return mBid(suit);
        // Reached when the suit can no longer be bid by THREE_SPADES: four trumps carry on above
        // that only when we are not vulnerable.
        return vul ? PASS : mBid(suit);
    }
    if (length == 5) {
        // Five trumps jump to game in a major whatever the vulnerability. In a minor the
        // vulnerable hand stops at four and the other bids five, so the order of these three tests
        // matters.
        if (IsMajor(suit) && mBidAtMost(suit, FOUR_SPADES)) return BID(4, strain);
        if (vul && mBidAtMost(suit, FOUR_SPADES)) return BID(4, strain);
        if (mBidAtMost(suit, FOUR_SPADES)) return BID(5, strain);
        // By now the suit cannot be bid by FOUR_SPADES. Passing is kept for unfavourable
        // vulnerability with a balanced, defensive hand: 7 HCP or more, no singleton, and no more
        // than two cards in the other suit.
        if (vul && !s.m_theyVulnerable && s.m_HCP >= 7 && s.m_shortestLength >= 2 && mLen(other) <= 2) return PASS;
        return mBid(suit);
    }
    if (length >= 6) {
        if (IsMajor(suit)) return mBidAtMost(suit, FOUR_SPADES) ? BID(4, strain) : mBid(suit);
        return mBidAtMost(suit, FIVE_DIAMONDS) ? BID(5, strain) : mBid(suit);
    }
    return mBid(suit);
}

// Partner has to be answered although no fit exists, so the tests run from most to least
// attractive: our own seven-card unbid suit, the longer shown suit, a choice between two
// doubletons, and last our longest suit.
int CUnusualComputeSituation::mUnusualNoFitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "UnusualNoFit";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int first = m_view.m_firstShownSuit, second = m_view.m_secondShownSuit;
    if (s.m_longestLength >= 7 && s.m_unbid[s.m_longestSuit]) return mBid(s.m_longestSuit);
    if (mLen(first) >= 2 && mLen(first) > mLen(second)) return mBid(first);
    if (mLen(second) >= 2 && mLen(second) > mLen(first)) return mBid(second);
    if (mLen(first) == 2 && mLen(second) == 2) {
        // With two doubletons, 5 HCP is enough to choose the major. After a club opening this
        // means hearts rather than diamonds; below 5 HCP the suit with more points is taken, and
        // the first on a tie.
        if (IsMajor(second) && s.m_HCP >= 5) return mBid(second);
        return mBid(mPts(second) > mPts(first) ? second : first);
    }
    // Reached with shapes such as 1-0 in the shown suits. The longest suit is bid if nobody has
    // bid it; otherwise passing is all that is left.
    return s.m_unbid[s.m_longestSuit] ? mBid(s.m_longestSuit) : PASS;
}

int CUnusualComputeSituation::mRebidWeakInterferenceCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RebidWeakInterference";
    mEnterNode(name);
    const int strain = mPartnersStrain();
    // A weak hand has already told its story, so it bids again only with a sixth card in partner's
    // suit. The range test comes first because the strain may be NO_SUIT or NOTRUMP, for which a
    // length makes no sense.
    return strain <= SPADES && mLen(strain) >= 6 ? mBid(strain) : PASS;
}

int CUnusualComputeSituation::mRebidWeakNoIntCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RebidWeakNoInt";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // The weak hand speaks again in one case: LHO doubled and partner passed, leaving the choice
    // of suit to us. Anything else partner did is accepted.
    if (s.m_callBack3 != DBL || mPartnersCall() != PASS) return PASS;
    const int first = m_view.m_firstShownSuit, second = m_view.m_secondShownSuit;
    if (mLen(first) != mLen(second)) return mBid(mLen(first) > mLen(second) ? first : second);
    // With equal length the second suit must lead by more than 2 in m_suitPTX2. Figures of 9 and 6
    // choose the second suit, 8 and 6 stay with the first.
    return mBid(s.m_suitPTX2[second] > s.m_suitPTX2[first] + 2 ? second : first);
}

int CUnusualComputeSituation::mRebidStrongInterferenceCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RebidStrongInterference";
    mEnterNode(name);
    const int partner = mPartnersCall();
    // PASS, double and redouble are dealt with before the strain is looked at, because for those
    // calls mPartnersStrain gives NO_SUIT.
    if (partner == PASS) return mStrongRebidAfterPartnersPass();
    if (partner == DBL || partner == REDOUBLE) return DBL;
    const int strain = mPartnersStrain();
    if (strain == NO_SUIT) return PASS;
    const eSuit p = static_cast<eSuit>(strain);
    if (strain == CLUBS || strain == DIAMONDS) return mBidAtMost(strain, FIVE_DIAMONDS) ? BID(5, p) : DBL;
    if (mBidAtMost(strain, FOUR_SPADES)) return BID(4, p);
    // Above FOUR_SPADES a major goes on to five only with ten trumps between the hands. NOTRUMP is
    // excluded before m_combinedLength is read, since that array is indexed by suit.
    if (strain != NOTRUMP && mBidAtMost(strain, FIVE_SPADES) && mS().m_combinedLength[strain].m_min >= 10)
        return BID(5, p);
    return DBL;
}

int CUnusualComputeSituation::mRebidStrongNoInterferenceCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RebidStrongNoInterference";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int strain = mPartnersStrain();
    // Partner's suit is kept as trumps only if we hold five cards in it. The raw strain stays
    // available, as partner may have been forced to pick a suit in which we are short.
    const int p = strain <= SPADES && mLen(strain) >= 5 ? strain : NO_SUIT;
    if (p == NO_SUIT) {
        // No agreed suit: six hearts come first, then partner's own suit with two-card support if
        // it can be bid by FIVE_DIAMONDS, then a six-card minor.
        if (mLen(HEARTS) >= 6) return mBid(HEARTS);
        if (strain <= SPADES && mLen(strain) >= 2 && mBidAtMost(strain, FIVE_DIAMONDS)) return mBid(strain);
        if (mLen(CLUBS) >= 6) return mBid(CLUBS);
        if (mLen(DIAMONDS) >= 6) return mBid(DIAMONDS);
        return PASS;
    }
    const eSuit suit = static_cast<eSuit>(p);
    // The suit is already beyond FOUR_HEARTS, so there is no room to explore. Hearts with 23 TP
    // ask for aces through FOUR_NOTRUMPS, a minor goes to game, and the rest choose between slam
    // on 26 TP and PASS.
    if (!mBidAtMost(p, FOUR_HEARTS)) {
        if (p == HEARTS && s.m_TP >= 23 && mBidAtMost(NOTRUMP, FOUR_NOTRUMPS)) return FOUR_NOTRUMPS;
        if (p != HEARTS && mBidAtMost(p, FIVE_DIAMONDS)) return BID(5, suit);
        return s.m_TP >= 26 ? BID(6, suit) : PASS;
    }
    const int first = m_view.m_firstShownSuit, second = m_view.m_secondShownSuit;
    // A sixth card in the suit partner did not choose is worth showing. mUnusualRebid explains
    // such a bid in the same way, promising six cards when the strain differs from partner's.
    if (mLen(first) >= 6 && p != first) return mBid(first);
    if (mLen(second) >= 6 && p != second) return mBid(second);
    // With 19 HCP, shows first-round control, meaning a void or the ace, in a suit outside our
    // two. The opened suit is tried first. This matches the control that mUnusualRebid attaches to
    // an unshown suit.
    if (s.m_HCP >= 19) {
        const int o = m_view.m_openingStrain;
        // After a 1NT opening there is no opened suit to cue bid: the test
        // goes on with the major.
        if (o <= SPADES && (mLen(o) == 0 || (s.m_holding[o] & ACE))) return mBid(o);
        // The major picked here is one we have not shown: hearts after a spade opening, when we
        // hold the minors, and spades after any other opening.
        const int x = o == SPADES ? HEARTS : SPADES;
        if (mLen(x) == 0 || (s.m_holding[x] & ACE)) return mBid(x);
    }
    return mBid(p);
}

// ---- After the Michaels cue bid ---------------------------------------------------------------

int CUnusualComputeSituation::mMichaelsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Michaels";
    return mDecide(name, m_view.mPartnersMichaels(), recordPath, path)
               ? mMichaelsResponseCall(marks, recordPath, path)
               : mMichaelsRebidCall(marks, recordPath, path);
}

int CUnusualComputeSituation::mMichaelsResponseCall(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const
{
    static const std::string name = "MichaelsResponse";
    return mDecide(name, !mRhoPassed(), recordPath, path) ? mMichaelsRespIntCall(marks, recordPath, path)
                                                          : mMichaelsRespNoIntCall(marks, recordPath, path);
}

int CUnusualComputeSituation::mMichaelsRespIntCall(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "MichaelsRespInt";
    return mDecide(name, mMichaelsRespIntLogic(marks), recordPath, path)
               ? mMichaelsRespIntMajorFitCall(marks, recordPath, path)
               : mMichaelsRespIntNoMajorFitCall(marks, recordPath, path);
}

int CUnusualComputeSituation::mMichaelsRespNoIntCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "MichaelsRespNoInt";
    return mDecide(name, mMichaelsRespNoIntLogic(marks), recordPath, path)
               ? mMichaelsNoIntFitCall(marks, recordPath, path)
               : mMichaelsNoIntNoFitCall(marks, recordPath, path);
}

int CUnusualComputeSituation::mMichaelsRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MichaelsRebid";
    return mDecide(name, !mRhoPassed(), recordPath, path) ? mMichaelsRebidIntCall(marks, recordPath, path)
                                                          : mMichaelsRebidNoIntCall(marks, recordPath, path);
}

// 14 HCP is the last weak hand for Michaels, both here and in the branch without interference, so
// 15 already counts as strong.
int CUnusualComputeSituation::mMichaelsRebidIntCall(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const
{
    static const std::string name = "MichaelsRebidInt";
    return mDecide(name, mS().m_HCP <= 14, recordPath, path) ? mMichaelsRebidWeakIntCall(marks, recordPath, path)
                                                             : mMichaelsRebidStrongIntCall(marks, recordPath, path);
}

int CUnusualComputeSituation::mMichaelsRebidNoIntCall(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    static const std::string name = "MichaelsRebidNoInt";
    return mDecide(name, mS().m_HCP <= 14, recordPath, path)
               ? mMichaelsRebidWeakNoIntCall(marks, recordPath, path)
               : mMichaelsRebidStrongNoIntCall(marks, recordPath, path);
}

// Over interference the fit search covers all four suits, so a minor length recorded for partner
// counts as well.
bool CUnusualComputeSituation::mMichaelsRespIntLogic(CTestMarks&) const { return mFit(CLUBS); }

// Starts at hearts, so without interference a minor fit does not qualify and the hand goes to the
// no-fit leaf, which can ask for the minor.
bool CUnusualComputeSituation::mMichaelsRespNoIntLogic(CTestMarks&) const { return mFit(HEARTS); }

// Raises a major by trump length, much like mUnusualFitCall. The suit comes straight from
// mSupportSuit, and the preemptive jump on four trumps needs real shortness; length in partner's
// other suit does not replace it here.
int CUnusualComputeSituation::mMichaelsRespIntMajorFitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MichaelsRespIntMajorFit";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int suit = mSupportSuit(), length = mLen(suit);
    const eSuit strain = static_cast<eSuit>(suit);
    const bool vul = s.m_weVulnerable;
    if (s.m_HCP >= 15) return BID(4, strain);
    if (length == 3) return mBidAtMost(suit, THREE_SPADES) ? mBid(suit) : PASS;
    if (length == 4) {
        if (!vul && s.m_shortestLength <= 1 && s.m_HCP <= 6 && mBidAtMost(suit, FOUR_SPADES)) return BID(4, strain);
        if (mBidAtMost(suit, THREE_SPADES)) return mBid(suit);
        return vul ? PASS : mBid(suit);
    }
    if (length == 5) {
        if (IsMajor(suit) && mBidAtMost(suit, FOUR_SPADES)) return BID(4, strain);
        // Reached once five trumps can no longer bid by FOUR_SPADES. Vulnerable against opponents
        // who are not, a hand with 7 HCP and no singleton prefers to defend.
        if (vul && !s.m_theyVulnerable && s.m_HCP >= 7 && s.m_shortestLength >= 2) return PASS;
        return mBid(suit);
    }
    if (length >= 6 && IsMajor(suit) && mBidAtMost(suit, FOUR_SPADES)) return BID(4, strain);
    return mBid(suit);
}

int CUnusualComputeSituation::mMichaelsRespIntNoMajorFitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MichaelsRespIntNoMajorFit";
    mEnterNode(name);
    // With both suits known there is no minor to ask about, so passing is the whole answer. The
    // notrump calls below make sense only while partner's minor is still unnamed.
    if (m_view.m_secondShownSuit != NO_SUIT) return PASS;
    const int c = mLen(CLUBS), d = mLen(DIAMONDS);
    if (mBidAtMost(NOTRUMP, TWO_NOTRUMPS) && c >= 3 && d >= 3) return TWO_NOTRUMPS;
    // Asking above TWO_NOTRUMPS forces partner to a high level, so it takes nine cards in the
    // minors with at least four in each: 5-4 qualifies, 4-4 does not.
    if (c >= 4 && d >= 4 && c + d >= 9 && mBidAtMost(NOTRUMP, FOUR_NOTRUMPS)) return mBid(NOTRUMP);
    return PASS;
}

int CUnusualComputeSituation::mMichaelsNoIntFitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MichaelsNoIntFit";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int suit = mSupportSuit(), length = mLen(suit);
    const eSuit strain = static_cast<eSuit>(suit);
    if (!mBidAtMost(suit, FOUR_SPADES)) return mBid(suit);
    if (s.m_HCP >= 15) return BID(4, strain);
    if (s.m_TP >= 14) {
        const int second = m_view.m_secondShownSuit;
        // With one major known, 14 TP and a fit go through the TWO_NOTRUMPS ask instead of raising
        // directly. mAnswerToMichaels lists this hand as the second meaning of that bid, so the
        // two must change together.
        if (second == NO_SUIT) return TWO_NOTRUMPS;
        const int other = suit == m_view.m_firstShownSuit ? second : m_view.m_firstShownSuit;
        // With both majors known, 14 TP bids game if the hands fit twice or if four trumps come
        // with a singleton or void. Otherwise the hand falls through to the raises by length.
        if (mBidAtMost(suit, TWO_SPADES) && (mLen(other) >= 3 || (length >= 4 && s.m_shortestLength <= 1)))
            return BID(4, strain);
    }
    if (length == 3) return mBid(suit);
    // Four trumps with 7 HCP or more bid at the three level; weaker hands take the cheapest bid in
    // the suit.
    if (length == 4) return s.m_HCP >= 7 ? BID(3, strain) : mBid(suit);
    if (length >= 5) return BID(4, strain);
    return mBid(suit);
}

int CUnusualComputeSituation::mMichaelsNoIntNoFitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MichaelsNoIntNoFit";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int first = m_view.m_firstShownSuit, second = m_view.m_secondShownSuit;
    if (s.m_longestLength >= 7 && s.m_unbid[s.m_longestSuit]) return mBid(s.m_longestSuit);
    if (second == NO_SUIT) {
        // Three cards in either minor are enough to ask, since partner's second suit is one of the
        // two.
        if (mLen(CLUBS) >= 3 || mLen(DIAMONDS) >= 3) return TWO_NOTRUMPS;
        if (mLen(first) == 2 && mBidAtMost(first, TWO_SPADES)) return mBid(first);
        // Passing leaves partner's cue bid as the contract, so it needs six cards in the opened
        // suit. A single known major implies a major opening, so m_openingStrain is a real suit
        // here.
        if (mLen(m_view.m_openingStrain) >= 6) return PASS;
        if (s.m_unbid[s.m_longestSuit]) return mBid(s.m_longestSuit);
        return TWO_NOTRUMPS;
    }
    if (mLen(first) >= 2 && mLen(first) > mLen(second)) return mBid(first);
    if (mLen(second) >= 2 && mLen(second) > mLen(first)) return mBid(second);
    // Two doubletons are decided by m_suitPTX2, with the first suit winning a tie.
    if (mLen(first) == 2 && mLen(second) == 2)
        return mBid(s.m_suitPTX2[second] > s.m_suitPTX2[first] ? second : first);
    return s.m_unbid[s.m_longestSuit] ? mBid(s.m_longestSuit) : PASS;
}

int CUnusualComputeSituation::mMichaelsRebidWeakIntCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MichaelsRebidWeakInt";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int strain = mPartnersStrain();
    // This test must come first. After a major opening m_secondShownSuit is NO_SUIT too, so a pass
    // or double by partner would match it below and NO_SUIT would be used as a suit.
    if (strain == NO_SUIT) return PASS;
    if ((strain == m_view.m_firstShownSuit || strain == m_view.m_secondShownSuit) && mLen(strain) >= 6)
        return mBid(strain);
    // Over interference partner's minor ask no longer has to be answered, so the weak hand names
    // its minor only with six cards.
    if (s.m_typeBack2 != TYPE_MICHAELS_MINOR_ASK) return PASS;
    for (int minor : {CLUBS, DIAMONDS}) {
        if (mLen(minor) < 6) continue;
        // The minor is not bid if either opponent's latest call was a bid in that same suit.
        auto inMinor = [minor](int call) { return mIsBid(call) && BID_STRAIN(call) == minor; };
        return inMinor(s.m_callBack1) || inMinor(s.m_callBack3) ? PASS : mBid(minor);
    }
    return PASS;
}

int CUnusualComputeSituation::mMichaelsRebidStrongIntCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MichaelsRebidStrongInt";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int partner = mPartnersCall();
    if (partner == PASS) return mStrongRebidAfterPartnersPass();
    // Partner's TWO_NOTRUMPS asked for our minor. It has to be caught before the raise further
    // down, which would otherwise treat it as a notrump bid to be raised to four.
    if (partner == TWO_NOTRUMPS && m_view.m_secondShownSuit == NO_SUIT) {
        if (mBidAtMost(DIAMONDS, FIVE_DIAMONDS)) return mLen(DIAMONDS) > mLen(CLUBS) ? FIVE_DIAMONDS : FIVE_CLUBS;
        // Too high for five of a minor: bid on only with a six-card minor as the longest suit,
        // otherwise double.
        return IsMajor(s.m_longestSuit) || s.m_longestLength < 6 ? DBL : mBid(s.m_longestSuit);
    }
    if (partner == DBL || partner == REDOUBLE) return DBL;
    const int strain = mPartnersStrain();
    if (strain == NO_SUIT) return PASS;
    if ((strain == HEARTS || strain == SPADES || strain == NOTRUMP) && mBidAtMost(strain, FOUR_SPADES))
        return BID(4, static_cast<eSuit>(strain));
    if (s.m_longestSuit == strain && s.m_longestLength >= 6) return mBid(strain);
    return DBL;
}

int CUnusualComputeSituation::mMichaelsRebidWeakNoIntCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MichaelsRebidWeakNoInt";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // Answers the minor ask with the longer minor; equal length gives clubs.
    if (s.m_typeBack2 == TYPE_MICHAELS_MINOR_ASK) return mBid(mLen(DIAMONDS) > mLen(CLUBS) ? DIAMONDS : CLUBS);
    // Partner passed over LHO's double, so we choose the suit ourselves. With both majors the
    // longer is bid, hearts on a tie. With one major it is rebid if it can be bid by TWO_SPADES
    // and is as long as any other suit; otherwise the longer minor is named, this time with
    // diamonds on a tie.
    if (s.m_callBack3 == DBL && mPartnersCall() == PASS) {
        const int first = m_view.m_firstShownSuit;
        if (m_view.m_secondShownSuit != NO_SUIT) return mBid(mLen(SPADES) > mLen(HEARTS) ? SPADES : HEARTS);
        if (mBidAtMost(first, TWO_SPADES) && mLen(first) == s.m_longestLength) return mBid(first);
        return mBid(mLen(CLUBS) > mLen(DIAMONDS) ? CLUBS : DIAMONDS);
    }
    return PASS;
}

int CUnusualComputeSituation::mMichaelsRebidStrongNoIntCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MichaelsRebidStrongNoInt";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int partner = mPartnersCall(), lho = s.m_callBack3;
    const int first = m_view.m_firstShownSuit, second = m_view.m_secondShownSuit;
    const int longerMinor = mLen(DIAMONDS) > mLen(CLUBS) ? DIAMONDS : CLUBS;
    // Tested before the general pass case, since a strong hand answers a double with REDOUBLE
    // instead of choosing a suit.
    if (lho == DBL && partner == PASS) return REDOUBLE;
    if (partner == PASS) {
        // Doubles a notrump bid or a suit in which we hold four cards. The notrump test comes
        // first, so the length is asked for real suits only.
        if (mIsBid(lho) && (BID_STRAIN(lho) == NOTRUMP || mLen(BID_STRAIN(lho)) >= 4)) return DBL;
        if (second == NO_SUIT && mBidAtMost(DIAMONDS, THREE_DIAMONDS)) return mBid(longerMinor);
        return mBidAtMost(first, TWO_HEARTS) ? mBid(first) : PASS;
    }
    if (partner == DBL || partner == REDOUBLE) return PASS;
    const int p = mPartnersStrain();
    if (p == HEARTS || p == SPADES) {
        if (mLen(p) >= 6) return mBid(p);
        // With one major shown, the minor is still unknown to partner, so a strong hand names it
        // now. The two tests after this one concern hands with both majors, where six cards in the
        // other major are worth showing.
        if (second == NO_SUIT) return mBid(longerMinor);
        if (p == first && mLen(second) >= 6) return mBid(second);
        if (p == second && mLen(first) >= 6) return mBid(first);
        return mBid(p);
    }
    if (s.m_typeBack2 == TYPE_MICHAELS_MINOR_ASK) {
        // The strong answer to the minor ask skips a level to set it apart from the weak one in
        // mMichaelsRebidWeakNoIntCall: FOUR_CLUBS while three is available, FIVE_CLUBS otherwise.
        // Equal minors choose clubs.
        if (mLen(CLUBS) >= mLen(DIAMONDS)) return mBidAtMost(CLUBS, THREE_CLUBS) ? FOUR_CLUBS : FIVE_CLUBS;
        return mBidAtMost(DIAMONDS, THREE_DIAMONDS) ? FOUR_DIAMONDS : FIVE_DIAMONDS;
    }
    if (partner == THREE_CLUBS || partner == THREE_DIAMONDS) return PASS;
    return mBid(s.m_longestSuit);
}

// ---- Explanations -----------------------------------------------------------------------

namespace {

using M = sMeaningBuilder;

}  // namespace

// The tests run in order and the first match wins. The last branch has no test of its own, so it
// also takes anything the three before it turned down.
CCallInfo CUnusualInterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    CCallInfo info;
    if (mPartnersUnusual())
        info = mAnswerToUnusual(call);
    else if (mOwnUnusual())
        info = mUnusualRebid(call);
    else if (mPartnersMichaels())
        info = mAnswerToMichaels(call);
    else
        info = mMichaelsRebid(call);
    // The helpers return early at several points and do not set the call, so it is stamped here
    // once for all of them.
    info.m_call = call;
    return info;
}

CCallInfo CUnusualInterpSituation::mAnswerToUnusual(int const& call) const
{
    CInterpSituation const& s = m_situation;
    CCallInfo info;
    M m;
    const bool rhoPassed = s.m_callBack1 == PASS;
    if (call == PASS) {
        for (int suit : {int(m_firstShownSuit), int(m_secondShownSuit)}) {
            const int cheapest = s.m_cheapestBid[suit];
            // Mirrors mUnusualResponseInterferenceLogic: with three cards we would have bid a suit
            // available by THREE_SPADES, so passing denies them. If the suit was higher, or has no
            // bid left (0), passing may still hide three cards.
            m.mLenAtMost(suit, cheapest != 0 && cheapest <= THREE_SPADES ? 2 : 3);
        }
    } else if (call == FOUR_NOTRUMPS) {
        // The ace ask is taken before the general notrump case, which would otherwise read the bid
        // as natural.
        m.mHCP(19).mTP(22);
        SetCodes(info, TYPE_ACE_ASK, CONVENTION_BLACKWOOD);
        info.m_forcing = true;
    } else if (mIsBid(call) && BID_STRAIN(call) == NOTRUMP) {
        m.mShows({NOTRUMP});
        info.m_type = TYPE_NOTRUMP;
    } else if (mIsBid(call)) {
        const int suit = BID_STRAIN(call), level = BID_LEVEL(call);
        m.mShows({suit});
        if (mShownSuit(suit)) {
            // The promised length depends on how freely we bid. With RHO silent, up to
            // THREE_SPADES shows two cards, as a forced preference may be a doubleton, and
            // anything higher shows four. Over interference the three level shows three, the four
            // level four, and the five level keeps the default five.
            int least = 5;
            if (rhoPassed && call <= THREE_SPADES)
                least = 2;
            else if (level == 3)
                least = 3;
            else if (level == 4 || rhoPassed)
                least = 4;
            m.mLen(suit, least);
            if (least > 4) {
                // Game in a minor on four cards and 15 HCP.
                M strong;
                strong.mShows({suit}).mLen(suit, 4).mHCP(15);
                SetAlternatives(info, {m, strong});
                return info;
            }
        } else {
            // Bidding a suit partner did not show means a long suit of our own and no fit, as in
            // the seven-card rule of mUnusualNoFitCall.
            m.mLen(suit, 7).mLenAtMost(m_firstShownSuit, 2).mLenAtMost(m_secondShownSuit, 2);
        }
    }
    SetAlternatives(info, {m});
    return info;
}

CCallInfo CUnusualInterpSituation::mUnusualRebid(int const& call) const
{
    CInterpSituation const& s = m_situation;
    CCallInfo info;
    M m;
    const bool bid = mIsBid(call);
    const int strain = bid ? BID_STRAIN(call) : NO_SUIT;
    if (call == DBL) {
        m.mHCP(16).mTP(18);
        info.m_type = TYPE_PENALTY_DOUBLE;
    } else if (call == FOUR_NOTRUMPS) {
        m.mHCP(19).mTP(22);
        SetCodes(info, TYPE_ACE_ASK, CONVENTION_BLACKWOOD);
        info.m_forcing = true;
    } else if (s.m_callBack1 != PASS) {
        // The weak rebids: the chart rebids so on up to 15 HCP.
        m.mHCP(0, 15);
        if (bid && strain != NOTRUMP) m.mShows({strain}).mLen(strain, 6);
    } else if (call == PASS) {
        m.mHCP(0, 15);
    } else if (s.m_callBack3 == DBL && s.m_callBack2 == PASS) {
        // Partner passed LHO's double, so this bid merely picks a suit: it keeps the weak range
        // and promises no extra length.
        m.mHCP(0, 15);
        if (bid) m.mShows({strain});
    } else if (bid && strain != NOTRUMP) {
        m.mTP(18);
        // Bids up to FOUR_DIAMONDS leave game still to be reached, so they are marked as forcing
        // to it.
        if (call <= FOUR_DIAMONDS) info.m_gameForcing = true;
        if (!mShownSuit(strain)) {
            m.mHCP(19);
            // A strong bid outside our two suits is a control bid, not an offer to play there. It
            // follows the 19 HCP branch of mRebidStrongNoInterferenceCall.
            m.m_meaning.m_firstRoundControl[strain] = KNOWLEDGE_YES;
        } else {
            m.mHCP(16).mShows({strain});
            const int partner = s.m_callBack2;
            // Overruling partner's choice takes a sixth card; raising partner's own suit adds no
            // length.
            if (mIsBid(partner) && BID_STRAIN(partner) != strain) m.mLen(strain, 6);
        }
    }
    // Calls that match no branch, such as a notrump bid below the ace ask with RHO silent, arrive
    // here with an empty meaning.
    SetAlternatives(info, {m});
    return info;
}

CCallInfo CUnusualInterpSituation::mAnswerToMichaels(int const& call) const
{
    CInterpSituation const& s = m_situation;
    CCallInfo info;
    M m;
    const bool rhoPassed = s.m_callBack1 == PASS;
    auto shortInShown = [&]() {
        // The range test skips NO_SUIT, which stands in the second place when one major alone is
        // known.
        for (int suit : {int(m_firstShownSuit), int(m_secondShownSuit)})
            if (suit <= SPADES) m.mLenAtMost(suit, 2);
    };
    if (call == PASS) {
        // Passing partner's cue bid with RHO silent means playing in the opened suit, hence six
        // cards. The strain test keeps a notrump opening out.
        if (rhoPassed && m_openingStrain <= SPADES) m.mLen(m_openingStrain, 6);
        // Above THREE_SPADES a three-card fit passes as well, so a pass over a higher call says
        // nothing about support.
        if (s.m_callBack1 <= THREE_SPADES) shortInShown();
    } else if (mIsBid(call)) {
        const int strain = BID_STRAIN(call), level = BID_LEVEL(call);
        if (strain == NOTRUMP && m_secondShownSuit == NO_SUIT) {
            info.m_type = TYPE_MICHAELS_MINOR_ASK;
            info.m_forcing = true;
            M fit;
            m.mLenAtMost(m_firstShownSuit, 2);
            // Asking at the three level or higher shows both minors, in line with the stricter
            // shape in mMichaelsRespIntNoMajorFitCall.
            if (level >= 3) m.mLen(CLUBS, 4).mLen(DIAMONDS, 4);
            // With RHO silent a fit for the major and 14 TP asks too.
            if (rhoPassed && level == 2) {
                fit.mLen(m_firstShownSuit, 3).mTP(14);
                SetAlternatives(info, {m, fit});
                return info;
            }
        } else if (strain != NOTRUMP && mShownSuit(strain)) {
            int least = rhoPassed ? 2 : 3;
            // Above the two level the bid shows as many cards as its level, plus one if the suit
            // was available by TWO_SPADES and we jumped. THREE_HEARTS shows four cards when
            // TWO_HEARTS was possible, three when it was not.
            if (level > 2) least = level + (s.m_cheapestBid[strain] <= TWO_SPADES ? 1 : 0);
            std::vector<CMeaning> alternatives;
            // Over interference four cards bid on at any level; game in a
            // major is also the fit of three with 14 TP.
            if (!rhoPassed && level >= 4) least = std::min(least, 4);
            const int other = strain == m_firstShownSuit ? m_secondShownSuit : m_firstShownSuit;
            // With one known suit the loop runs once and means that length or more. With both
            // majors it builds a separate meaning for each length up to seven, because the limit
            // on the other major depends on the length held in this one.
            const int most = m_secondShownSuit == NO_SUIT ? least : 7;
            // Both suits known: the longer is bid, so the other holds no more.
            for (int length = least; length <= most; ++length) {
                M exact;
                // The top entry is open-ended, up to 13 cards. The ones below it are exact, so
                // three hearts go with at most three spades.
                exact.mShows({strain}).mLen(strain, length, length == most ? 13 : length);
                if (m_secondShownSuit != NO_SUIT && length < most) exact.mLenAtMost(other, length);
                alternatives.push_back(exact);
            }
            if (level >= 4 && IsMajor(strain)) {
                M strong;
                strong.mShows({strain}).mLen(strain, 3).mTP(14);
                alternatives.push_back(strong);
            }
            SetAlternatives(info, alternatives);
            return info;
        } else {
            m.mShows({strain});
            shortInShown();
            if (strain != NOTRUMP) m.mLen(strain, 6);
        }
    }
    SetAlternatives(info, {m});
    return info;
}

CCallInfo CUnusualInterpSituation::mMichaelsRebid(int const& call) const
{
    CInterpSituation const& s = m_situation;
    CCallInfo info;
    M m;
    const int partner = s.m_callBack2;
    const bool rhoPassed = s.m_callBack1 == PASS;
    const bool bid = mIsBid(call);
    const int strain = bid ? BID_STRAIN(call) : NO_SUIT;
    if (call == PASS) {
        m.mHCP(0, 10);
    } else if (call == REDOUBLE) {
        m.mHCP(16).mTP(18);
        info.m_forcing = true;
    } else if (call == DBL) {
        m.mHCP(16);
        SetCodes(info, TYPE_PENALTY_DOUBLE, CONVENTION_FOR_PENALTY);
    } else if (call == FOUR_NOTRUMPS) {
        m.mHCP(16).mTP(22);
        SetCodes(info, TYPE_ACE_ASK, CONVENTION_BLACKWOOD);
        info.m_forcing = true;
    } else if (strain == NOTRUMP) {
        // nothing
    } else if (partner == PASS && rhoPassed) {
        // Everyone passed after our cue bid was doubled or overcalled, or so the pass on both
        // sides suggests, so a new bid is a weak hand looking for a place to play.
        m.mHCP(0, 10).mShows({strain}).mLen(strain, 5);
    } else if (s.m_typeBack2 == TYPE_MICHAELS_MINOR_ASK && (strain == CLUBS || strain == DIAMONDS) &&
               strain != m_openingStrain && (call <= THREE_DIAMONDS || call == s.m_cheapestBid[strain])) {
        // The minor named at the cheapest level: up to 14 HCP, six cards
        // over interference; over interference the strong hand bids five.
        m.mHCP(0, 14).mShows({strain}).mLen(strain, rhoPassed ? 5 : 6);
        // At the five level over interference both hand types bid the same minor, so two
        // alternatives are given: the weak one with six cards, and this one with five cards and 15
        // HCP.
        if (!rhoPassed && call >= FIVE_CLUBS) {
            M strong;
            strong.mShows({strain}).mLen(strain, 5).mHCP(15);
            SetAlternatives(info, {m, strong});
            return info;
        }
    } else if (s.m_typeBack2 == TYPE_MICHAELS_MINOR_ASK) {
        if (call <= THREE_DIAMONDS) {
            m.mHCP(0, 14).mShows({strain}).mLen(strain, 5);
        } else if (strain == m_openingStrain) {
            // Bidding the opened suit in answer to the minor ask cannot be natural, so it shows
            // strength and commits to game.
            m.mHCP(16).mTP(18);
            info.m_gameForcing = true;
        } else if (call == FOUR_CLUBS || call == FOUR_DIAMONDS) {
            m.mShows({strain});
            // Four of a minor above the cheapest level is strong only as a jump after an
            // undisturbed TWO_NOTRUMPS, matching mMichaelsRebidStrongNoIntCall. Over interference,
            // or after a higher ask, it is a weak hand with length.
            if (!rhoPassed)
                m.mHCP(0, 10).mLen(strain, 6);
            else if (partner != TWO_NOTRUMPS)
                m.mHCP(0, 10).mLen(strain, 5);
            else {
                m.mHCP(16).mTP(18).mLen(strain, 5);
                info.m_gameForcing = true;
            }
        } else if (call == THREE_HEARTS || call == THREE_SPADES) {
            m.mShows({strain}).mLen(strain, 6);
            // Rebidding the major after the ask shows six cards either way; RHO's silence is what
            // makes it strong and forcing to game.
            if (rhoPassed) {
                m.mHCP(16).mTP(18);
                info.m_gameForcing = true;
            } else {
                m.mHCP(0, 10);
            }
        } else {
            m.mShows({strain}).mLen(strain, 5).mHCP(16).mTP(18);
        }
    } else if (partner == PASS) {
        // Partner passed and RHO did not, so bidding on alone takes a strong hand. A minor adds a
        // five-card suit, while a major promises no extra length.
        m.mShows({strain}).mHCP(16).mTP(15);
        if (!IsMajor(strain)) m.mLen(strain, 5);
    } else if (!mIsBid(partner) || !IsMajor(BID_STRAIN(partner))) {
        // The bid test must precede the strain test, because partner may have doubled or
        // redoubled. In these cases the suit alone is shown, with no range attached.
        m.mShows({strain});
    } else if (!rhoPassed) {
        // Competing over RHO after partner chose a major shows extra length instead of strength: a
        // sixth card in a major, or five in a minor.
        m.mShows({strain}).mHCP(0, 10).mLen(strain, IsMajor(strain) ? 6 : 5);
    } else {
        m.mShows({strain}).mHCP(16).mTP(18);
        if (call <= FOUR_DIAMONDS) info.m_gameForcing = true;
        if (!IsMajor(strain)) m.mLen(strain, 5);
        // Moving from partner's major to the other one takes six cards, as in
        // mMichaelsRebidStrongNoIntCall; raising partner's major does not.
        if (IsMajor(strain) && strain != BID_STRAIN(partner)) m.mLen(strain, 6);
    }
    SetAlternatives(info, {m});
    return info;
}
