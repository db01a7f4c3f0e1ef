/*
 * Chooses a Stayman bidder's next call by walking a yes/no tree, and describes what a given call
 * would show, with one set of shared facts behind both jobs. Both charts accept an auction through
 * the same test in CStaymanInterpSituation. To choose, mCompute derives the shared facts, then
 * enters at the root node; control passes from test node to test node until a leaf names the call
 * or Constr1 takes over. To explain, mInterpret derives the same facts and dispatches on the call.
 * Many thresholds are a joint target minus p, partner's minimum total points, so a limit changed
 * in the tree usually has a matching range to change in the explanations.
 */
#include "engine/bidding/doubles/stayman.h"

#include <algorithm>

#include "engine/bidding/competitive/meaning_builder.h"
#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/doubles/doubles_common.h"

namespace {

using doubles::Bare;
using doubles::Explained;

// Shared by both charts, so choosing and explaining rank equally against other charts of their
// kind.
constexpr int kPriority = 38000;

using M = sMeaningBuilder;

// Three of a suit, and so on.
int Bid(int level, int strain) { return BID(level, static_cast<eSuit>(strain)); }

}  // namespace

// ---- The charts ----------------------------------------------------------------

CStaymanComputeChart::CStaymanComputeChart()
    : CComputeChart(kPriority, 24000, CStaymanInterpChart::m_name, "Rebidding After a Response to Stayman 2C")
{
}

bool CStaymanComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    // Asks the interpreting class, so the two charts cannot disagree about which auctions belong
    // to this module.
    return CStaymanInterpSituation(situation).mSuitable(marks);
}

int CStaymanComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                   std::string& path) const
{
    mTraceFlowchart(situation);
    // A new object for each request: the denied-major flag and the judged slam call start fresh
    // and cannot leak from one hand to the next.
    return CStaymanComputeSituation(situation).mCompute(marks, recordPath, path);
}

CStaymanInterpChart::CStaymanInterpChart() : CInterpChart(kPriority) {}

bool CStaymanInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CStaymanInterpSituation(situation).mSuitable(marks);
}

CCallInfo CStaymanInterpChart::mInterpret(CInterpSituation const& situation, int const& call,
                                          CTestMarks& marks) const
{
    return CStaymanInterpSituation(situation).mInterpret(call, marks);
}

// ---- The shared facts --------------------------------------------------------------

bool CStaymanInterpSituation::mSuitable(CTestMarks&) const
{
    // Index 0 is the latest call, so 1 is partner's answer, 2 the opponent before him and 3 this
    // player's own 2C. The count is tested first, so index 3 is read only when at least four calls
    // were made. Both the type and the call must match.
    return m_situation.m_numCalls > 3 && m_typeBack[3] == TYPE_STAYMAN && m_callBack[3] == TWO_CLUBS;
}

void CStaymanInterpSituation::mInterpIntro(CTestMarks&)
{
    // The denying answer depends on the agreement: 2NT when Extended Stayman is played, 2D
    // otherwise. Until this runs the flag is false, and mSmolenCondition then fails whatever
    // partner answered.
    m_majorDenied = mAnswer() == (mExtended() ? TWO_NOTRUMPS : TWO_DIAMONDS);
}

bool CStaymanInterpSituation::mSmolenCondition() const
{
    // Pass, double, redouble and every bid up to 3D have codes up to 3D's.
    return mCardIs(SMOLEN, IS_ON) && m_majorDenied && m_callBack[0] <= THREE_DIAMONDS;
}

CCallInfo CStaymanInterpSituation::mInterpret(int const& call, CTestMarks& marks)
{
    mInterpIntro(marks);
    return mDoInterp(call, marks);
}

// ---- The flowchart --------------------------------------------------------------------

CStaymanComputeSituation::CStaymanComputeSituation(CBiddingSituation const& situation)
    : CResponseNodes(situation), m_view(situation)
{
}

int CStaymanComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    // The view is a separate object with its own m_majorDenied, so it needs its introduction
    // before the root node asks about Smolen.
    m_view.mInterpIntro(marks);
    m_judgedCall = INVALID_BID;
    return mRootNodeCall(marks, recordPath, path);
}

// WALK bundles the three arguments that every node passes on; NODE(Weak1) becomes
// &CStaymanComputeSituation::mWeak1Call. A node's method must therefore be named m...Call to be
// reachable this way. Both macros are undefined after the last leaf.
#define WALK marks, recordPath, path
#define NODE(n) &CStaymanComputeSituation::m##n##Call

int CStaymanComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // The pattern of every test node: its name, the outcome of its test, the successor for yes,
    // the successor for no. The test is an argument, so it has finished, side effects included,
    // before mGo starts.
    return mGo("RootNode", mRootNodeLogic(marks), NODE(BidSmolen), NODE(CheckNewMinor), WALK);
}

int CStaymanComputeSituation::mCheckNewMinorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("CheckNewMinor", mCheckNewMinorLogic(marks), NODE(BidNewMinor), NODE(OldRoot), WALK);
}

int CStaymanComputeSituation::mOldRootCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // Yes means a major is settled by a four-four fit or a six-card suit. On the no side the
    // longer major therefore has at most five cards, and the later tests for "5 or more" mean
    // exactly five.
    return mGo("OldRoot", mOldRootLogic(marks), NODE(CheckPlayingSmolen), NODE(StaymanRebid1), WALK);
}

int CStaymanComputeSituation::mCheckPlayingSmolenCall(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    return mGo("CheckPlayingSmolen", m_view.mSmolenCondition(), NODE(StaymanRebidSmolen1),
               NODE(CheckExtendedStayman), WALK);
}

int CStaymanComputeSituation::mCheckExtendedStaymanCall(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    return mGo("CheckExtendedStayman", m_view.mExtended(), NODE(ExtendedStaymanFit), NODE(NewFlowchart), WALK);
}

int CStaymanComputeSituation::mStaymanRebid1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // Forum D hands bypass the weak test of StaymanRebid1B: without a five-card major they go
    // directly to the choice between medium and strong.
    return mGo("StaymanRebid1", m_view.mSystem(FORUM_D), NODE(ForumD), NODE(StaymanRebid1B), WALK);
}

int CStaymanComputeSituation::mForumDCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("ForumD", m_view.mAnswer() == TWO_DIAMONDS, NODE(ForumD2D), NODE(ForumD2M), WALK);
}

int CStaymanComputeSituation::mForumD2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("ForumD2D", mS().m_longerMajorLength >= 5, NODE(ForumD2DFiveCard), NODE(StaymanRebid2), WALK);
}

int CStaymanComputeSituation::mForumD2MCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("ForumD2M", mS().m_longerMajorLength >= 5, NODE(ForumD2MFiveCard), NODE(StaymanRebid2), WALK);
}

int CStaymanComputeSituation::mStaymanRebid1BCall(CTestMarks& marks, bool const& recordPath,
                                                  std::string& path) const
{
    return mGo("StaymanRebid1B", mStaymanRebid1BLogic(marks), NODE(Weak1), NODE(StaymanRebid2), WALK);
}

int CStaymanComputeSituation::mWeak1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("Weak1", mS().m_longerMajorLength >= 5, NODE(WeakMajor), NODE(Weak2), WALK);
}

int CStaymanComputeSituation::mStaymanRebid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("StaymanRebid2", mStaymanRebid2Logic(marks), NODE(KestorStrong), NODE(Medium), WALK);
}

int CStaymanComputeSituation::mKestorStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("KestorStrong", mKestorStrongLogic(marks), NODE(BidThreeOfAMinor), NODE(KRMWStrong), WALK);
}

int CStaymanComputeSituation::mKRMWStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // mKRMWStrongLogic may leave its verdict in m_judgedCall, which KRMWHighNotrump reads; the
    // test has to run before that leaf.
    return mGo("KRMWStrong", mKRMWStrongLogic(marks), NODE(KRMWHighNotrump), NODE(Strong), WALK);
}

// ---- The tests ---------------------------------------------------------------------

bool CStaymanComputeSituation::mRootNodeLogic(CTestMarks&) const
{
    if (!m_view.mSmolenCondition()) return false;
    const bool bothMajors = mLen(HEARTS) >= 4 && mLen(SPADES) >= 4;
    // Six-four in the majors is enough from 24 joint points, while five-four needs 26. With 25,
    // six spades and four hearts pass here, but five spades and four hearts fail both tests.
    if (bothMajors && mS().m_longerMajorLength >= 6 && mJointTP() >= 24) return true;
    return mJointTP() >= 26 && bothMajors && mLen(HEARTS) + mLen(SPADES) >= 9;
}

bool CStaymanComputeSituation::mCheckNewMinorLogic(CTestMarks&) const
{
    // This runs before OldRoot, so a La Majeure hand with 32 joint points and a suitable minor
    // shows the minor before any major fit is looked at.
    if (!m_view.mSystem(LA_MAJEURE) || mJointTP() < 32) return false;
    CFixedLenVecSuit5<int> const& cheapest = mS().m_cheapestBid;
    // The minor qualifies only if its cheapest bid is exactly at the three level; if it could
    // still be bid lower, or no longer at three, that suit does not count.
    return (mLen(CLUBS) >= 4 && cheapest[CLUBS] == THREE_CLUBS) ||
           (mLen(DIAMONDS) >= 4 && cheapest[DIAMONDS] == THREE_DIAMONDS);
}

bool CStaymanComputeSituation::mOldRootLogic(CTestMarks&) const
{
    if (mS().m_longerMajorLength >= 6) return true;
    for (int major : {HEARTS, SPADES})
        if (mPartnerMin(major) >= 4 && mLen(major) >= 4) return true;
    return false;
}

bool CStaymanComputeSituation::mUpgrade() const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        // Exactly five: a six-card suit does not qualify by its length, though it may still do so
        // by the honours tested next.
        if (mLen(suit) == 5) return true;
        if (mLen(suit) >= 3 && (mS().m_holding[suit] & (512 | 256)) != 0) return true;
    }
    return false;
}

bool CStaymanComputeSituation::mStaymanRebid1BLogic(CTestMarks&) const
{
    const int p = mP(), hcp = mS().m_HCP, tp = mS().m_TP;
    if (tp >= 24 - p && mS().m_longestLength >= 6) {
        // A long suit opposite a misfit in partner's major is no weak hand.
        if ((mPartnerMin(HEARTS) >= 4 && mLen(HEARTS) <= 2) || (mPartnerMin(SPADES) >= 4 && mLen(SPADES) <= 2))
            return false;
    }
    // With p = 15, a hand of at most 7 HCP and 10 TP is weak at once, and 9 HCP or more is not
    // weak.
    if (hcp < 23 - p && tp < 26 - p) return true;
    if (hcp >= 24 - p) return false;
    if (mUpgrade()) return false;
    // Two kinds of hand are left: exactly 23 - p HCP, which is not weak, and fewer HCP with at
    // least 26 - p TP, which is weak unless upgraded. With p = 15, 8 HCP gives false, and 7 HCP
    // with 11 TP and no upgrade gives true.
    return hcp != 23 - p;
}

int CStaymanComputeSituation::mJudgeWithPartnerHCP(CTestMarks& marks, sRange const& hcp, int const& call1,
                                                   int const& call2) const
{
    CMeaning assumed;
    // Only the HCP range is filled in; the other fields of the assumed meaning keep their
    // defaults.
    assumed.m_HCP = hcp;
    return mS().mJudgeTwoByPartner(assumed, marks, call1, call2);
}

bool CStaymanComputeSituation::mStaymanRebid2Logic(CTestMarks& marks) const
{
    // An answer at the three level has already passed 2NT, so the invitation is gone and the hand
    // takes the strong branch.
    if (m_view.mExtendedHigh()) return true;
    const int p = mP(), hcp = mS().m_HCP;
    if (mS().m_combinedHCP.m_min <= 27) {
        const int partnerMin = mS().m_partnerHCP.m_min;
        // Partner is assumed to hold no more than his promised minimum, so a verdict of 3NT means
        // game is worth bidding even opposite that. If the judge gives no verdict, the point count
        // below decides.
        const int judged =
            mJudgeWithPartnerHCP(marks, sRange{0, partnerMin}, TWO_NOTRUMPS, THREE_NOTRUMPS);
        if (judged != INVALID_BID) return judged == THREE_NOTRUMPS;
    }
    // With p = 15, 11 HCP or 12 TP is strong, 9 HCP is not, and exactly 10 HCP needs the upgrade.
    if (hcp >= 26 - p || mS().m_TP >= 27 - p) return true;
    if (hcp < 25 - p) return false;
    return mUpgrade();
}

bool CStaymanComputeSituation::mKestorStrongLogic(CTestMarks&) const
{
    const int minor = std::max(mLen(CLUBS), mLen(DIAMONDS));
    if (minor >= 5 && mS().m_longerMajorLength >= 4 && mJointTP() >= 30) return true;
    return minor >= 6;
}

bool CStaymanComputeSituation::mKRMWStrongLogic(CTestMarks& marks) const
{
    // Cleared here as well as in mCompute, so a path that ends in the plain point count leaves no
    // judged call behind.
    m_judgedCall = INVALID_BID;
    const int joint = mS().m_combinedHCP.m_min;
    if (joint > 27) {
        // A joint minimum of 28 to 32 HCP weighs game against small slam; from 33 it weighs small
        // slam against grand slam.
        int lower = joint <= 32 ? THREE_NOTRUMPS : SIX_NOTRUMPS;
        const int upper = joint <= 32 ? SIX_NOTRUMPS : SEVEN_NOTRUMPS;
        // Partner's answer may already be higher than the lower candidate, so the comparison
        // starts no lower than what he bid.
        if (m_view.mAnswer() > lower) lower = m_view.mAnswer();
        sRange const& shown = mS().m_partnerHCP;
        // Partner's range is cut at its midpoint, rounded up: 15 to 17 gives (15 + 17 + 1) / 2 =
        // 16, so the halves are up to 15 and from 16. Without an upper limit the cut is two points
        // above his minimum.
        const int split =
            shown.m_max == CMeaning::m_maxPossibleHCP ? shown.m_min + 2 : (shown.m_min + shown.m_max + 1) / 2;
        const int e = mJudgeWithPartnerHCP(marks, sRange{0, split - 1}, lower, upper);
        const int g = mJudgeWithPartnerHCP(marks, sRange{split, CMeaning::m_maxPossibleHCP}, lower, upper);
        // If either half has no verdict, or the lower half wants the higher call, the judgement is
        // dropped and the HCP count below decides.
        if (e != INVALID_BID && g != INVALID_BID && e <= g) {
            // Both halves agree, or only the upper half wants more: invite.
            m_judgedCall = e == g ? e : (lower == THREE_NOTRUMPS ? FOUR_NOTRUMPS : FIVE_NOTRUMPS);
            // If both halves settle on 3NT the answer is no, and the Strong leaf chooses without
            // reading m_judgedCall.
            return m_judgedCall > THREE_NOTRUMPS;
        }
    }
    return mS().m_HCP >= (m_view.mExtendedHigh() ? 30 : 31) - mP();
}

// ---- Leaves ------------------------------------------------------------------------------

int CStaymanComputeSituation::mBidSmolenCall(CTestMarks&, bool const&, std::string&) const
{
    // The jump is made in the four-card major, which mDoInterp reads as five cards in the other.
    // The root test guarantees four in each, so without exactly four hearts the bid is 3S;
    // five-five is thus described as five hearts.
    return mTerminal("BidSmolen", mLen(HEARTS) == 4 ? THREE_HEARTS : THREE_SPADES);
}

int CStaymanComputeSituation::mBidNewMinorCall(CTestMarks&, bool const&, std::string&) const
{
    return mTerminal("BidNewMinor", mLen(CLUBS) >= 4 ? THREE_CLUBS : THREE_DIAMONDS);
}

int CStaymanComputeSituation::mStaymanRebidSmolen1Call(CTestMarks&, bool const&, std::string&) const
{
    const int call = mLen(HEARTS) >= 6 ? TWO_HEARTS : mLen(SPADES) >= 6 ? TWO_SPADES : TWO_NOTRUMPS;
    return mTerminal("StaymanRebidSmolen1", call);
}

eSuit CStaymanComputeSituation::mBetterMajor() const
{
    // Length decides first, then high cards in the suit, then the holding compared as a number. A
    // complete tie goes to spades.
    if (mLen(HEARTS) != mLen(SPADES)) return mLen(SPADES) > mLen(HEARTS) ? SPADES : HEARTS;
    if (mS().m_suitHCP[HEARTS] != mS().m_suitHCP[SPADES])
        return mS().m_suitHCP[SPADES] > mS().m_suitHCP[HEARTS] ? SPADES : HEARTS;
    return mS().m_holding[SPADES] >= mS().m_holding[HEARTS] ? SPADES : HEARTS;
}

int CStaymanComputeSituation::mExtendedStaymanFitCall(CTestMarks&, bool const&, std::string&) const
{
    // The longer major stands unless something better is known: a double fit or two six-card
    // majors call for mBetterMajor, and a single fit overrides length.
    eSuit s = mS().m_longerMajor;
    const bool fitH = mPartnerMin(HEARTS) >= 4 && mLen(HEARTS) >= 4;
    const bool fitS = mPartnerMin(SPADES) >= 4 && mLen(SPADES) >= 4;
    if (fitH && fitS)
        s = mBetterMajor();
    else if (fitH || fitS)
        s = fitH ? HEARTS : SPADES;
    else if (mLen(HEARTS) >= 6 && mLen(SPADES) >= 6)
        s = mBetterMajor();
    const int answer = m_view.mAnswer(), twoOfS = Bid(2, s);
    int call;
    // With at most 25 joint points after an answer no higher than 2NT, stop as low as possible. If
    // the chosen suit is hearts, an answer of 2H is passed, 2D is followed by 2H and 2S by 3H.
    // Otherwise bid game, or 4C, explained as Gerber, from 32.
    if (answer <= TWO_NOTRUMPS && mJointTP() <= 25)
        call = answer == twoOfS ? PASS : answer < twoOfS ? twoOfS : Bid(3, s);
    else
        call = mJointTP() >= 32 ? FOUR_CLUBS : Bid(4, s);
    return mTerminal("ExtendedStaymanFit", call);
}

int CStaymanComputeSituation::mNewFlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mHandOver<CConstr1ComputeSituation>("NewFlowchart", WALK);
}

int CStaymanComputeSituation::mForumD2DFiveCardCall(CTestMarks&, bool const&, std::string&) const
{
    // Game values need five-four or better in the majors and 25 joint points, and are shown by the
    // three-level bid that mOtherBidInterp reads as a game-forcing jump. A five-card major without
    // four of the other stays at the two level whatever the strength.
    const bool gameValues = mLen(HEARTS) >= 4 && mLen(SPADES) >= 4 && mS().m_longerMajorLength >= 5 &&
                            mJointTP() >= 25;
    return mTerminal("ForumD2DFiveCard", Bid(gameValues ? 3 : 2, mS().m_longerMajor));
}

int CStaymanComputeSituation::mForumD2MFiveCardCall(CTestMarks&, bool const&, std::string&) const
{
    return mTerminal("ForumD2MFiveCard", mS().m_cheapestBid[mS().m_longerMajor]);
}

int CStaymanComputeSituation::mWeakMajorCall(CTestMarks&, bool const&, std::string&) const
{
    // Equal length goes to hearts, the cheaper suit. The explanation of 2S as exactly four hearts
    // after a 2D answer relies on this.
    const int major = mLen(SPADES) > mLen(HEARTS) ? TWO_SPADES : TWO_HEARTS;
    return mTerminal("WeakMajor", mS().m_lowestBid <= major ? major : PASS);
}

int CStaymanComputeSituation::mWeak2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Weak2";
    CBiddingSituation const& s = mS();
    // 2D is the lowest bid only while 2C is still the highest, so this hand moves out of 2C.
    if (s.m_lowestBid == TWO_DIAMONDS) return mTerminal(name, TWO_DIAMONDS);
    const eSuit last = CResponseInterpView::StrainOf(s.m_highestBid);
    if (!s.m_weHoldContract || !CResponseInterpView::IsSuit(last)) return mTerminal(name, PASS);
    // Runs from a suit contract of ours only when short in it. Opposite a 2S answer showing four,
    // two spades bid 2NT if it is available, while three spades pass.
    if (mLen(last) <= 2 && mPartnerMin(last) <= 4 && s.m_lowestBid <= TWO_NOTRUMPS)
        return mTerminal(name, TWO_NOTRUMPS);
    return mTerminal(name, PASS);
}

int CStaymanComputeSituation::mMediumCall(CTestMarks&, bool const&, std::string&) const
{
    CBiddingSituation const& s = mS();
    int c = TWO_NOTRUMPS;
    if (s.m_longerMajorLength >= 5) {
        if (mLen(SPADES) > mLen(HEARTS))
            c = TWO_SPADES;
        else
            c = s.m_lowestBid >= TWO_SPADES ? THREE_HEARTS : TWO_HEARTS;
    }
    // With Smolen in force 3H would be explained as four hearts and five spades, so the natural
    // heart invitation gives way to 2NT.
    if (m_view.mSmolenCondition() && c == THREE_HEARTS) c = TWO_NOTRUMPS;
    // Partner has already bid 2NT, so this choice falls below the lowest legal bid and ends in a
    // pass, unless the six-card minor below applies.
    if (m_view.mExtended() && m_view.mAnswer() == TWO_NOTRUMPS) c = TWO_NOTRUMPS;
    const eSuit longest = s.m_longestSuit;
    // A six-card minor takes the place of the 2NT invitation if the suit is unbid and three of it
    // is still available; mTableInterp lists this hand among the meanings of three of a minor.
    if (c == TWO_NOTRUMPS && s.m_longestLength >= 6 && s.m_unbid[longest] &&
        CResponseInterpView::IsMinor(longest) && Bid(3, longest) >= s.m_lowestBid)
        return mTerminal("Medium", Bid(3, longest));
    return mTerminal("Medium", s.m_lowestBid <= c ? c : PASS);
}

int CStaymanComputeSituation::mBidThreeOfAMinorCall(CTestMarks&, bool const&, std::string&) const
{
    return mTerminal("BidThreeOfAMinor", mLen(DIAMONDS) >= mLen(CLUBS) ? THREE_DIAMONDS : THREE_CLUBS);
}

int CStaymanComputeSituation::mKRMWHighNotrumpCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KRMWHighNotrump";
    if (m_judgedCall != INVALID_BID) return mTerminal(name, m_judgedCall);
    const int p = mP(), x = mS().m_HCP + (m_view.mExtendedHigh() ? 1 : 0);
    // The order is by strength, not by level: 5NT shows more than 6NT. With p = 15 and no Extended
    // adjustment, up to 17 HCP bids 4NT, 18 or 19 bids 6NT, 20 or 21 bids 5NT and 22 or more bids
    // 7NT.
    const int call = x <= 32 - p   ? FOUR_NOTRUMPS
                     : x <= 34 - p ? SIX_NOTRUMPS
                     : x <= 36 - p ? FIVE_NOTRUMPS
                                   : SEVEN_NOTRUMPS;
    return mTerminal(name, call);
}

int CStaymanComputeSituation::mStrongCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Strong";
    // While Smolen applies, three of a major carries the transfer meaning, so a natural five-card
    // major is not shown and the hand goes on to 3NT or double.
    if (!m_view.mSmolenCondition()) {
        // Spades are looked at first, so five-five bids spades. The first five-card major decides
        // the call: if three of it is no longer possible the result is a double, without trying
        // hearts or 3NT.
        for (int major : {SPADES, HEARTS}) {
            if (mLen(major) < 5) continue;
            const int bid = Bid(3, major);
            return mTerminal(name, bid >= mS().m_lowestBid ? bid : DBL);
        }
    }
    return mTerminal(name, mS().m_lowestBid <= THREE_NOTRUMPS ? THREE_NOTRUMPS : DBL);
}

#undef NODE
#undef WALK

// ---- Explanations -------------------------------------------------------------------

namespace {

}  // namespace

CCallInfo CStaymanInterpSituation::mDoInterp(int const& call, CTestMarks& marks) const
{
    const int p = mP();
    // Smolen comes before every other reading, since 3H and 3S would otherwise be taken as natural
    // majors by the branches below.
    if (mSmolenCondition() && (call == THREE_HEARTS || call == THREE_SPADES)) {
        // The jump shows four cards in the bid major and five in the other.
        const eSuit shown = call == THREE_HEARTS ? SPADES : HEARTS;
        const eSuit other = call == THREE_HEARTS ? HEARTS : SPADES;
        CCallInfo info = Explained(call, M().mShows({shown}).mLen(shown, 5).mLen(other, 4).mTP(26 - p),
                                   TYPE_SMOLEN, CONVENTION_SMOLEN_TRANSFER);
        info.m_alert = true;
        return info;
    }
    if (mExtended()) {
        const eSuit strain = StrainOf(call);
        // Extended Stayman changes only pass, redouble and the majors; notrump, minor suits and
        // double fall through to the common switch.
        if (call == REDOUBLE || call == PASS || IsMajor(strain)) return mExtendedInterp(call);
    }
    switch (call) {
    case PASS:
    case TWO_NOTRUMPS:
    case THREE_NOTRUMPS:
    case THREE_CLUBS:
    case THREE_DIAMONDS:
    case FOUR_CLUBS:
    case FOUR_NOTRUMPS:
    case FIVE_NOTRUMPS:
    case SIX_NOTRUMPS:
    case SEVEN_NOTRUMPS:
        return mTableInterp(call);
    case DBL:
    case REDOUBLE:
        return Bare(call);
    default:
        return mOtherBidInterp(call, marks);
    }
}

CCallInfo CStaymanInterpSituation::mExtendedInterp(int const& call) const
{
    const int p = mP(), answer = mAnswer();
    if (call == REDOUBLE) return Explained(call, CMeaning());
    if (call == PASS) {
        // After an intervening bid a pass promises nothing, because it no longer leaves partner's
        // answer as the final contract.
        if (mIsBid(m_callBack[0])) return Explained(call, CMeaning());
        if (answer == TWO_HEARTS || answer == TWO_SPADES) {
            const eSuit major = StrainOf(answer);
            return Explained(call, M().mShows({major}).mLen(major, 4).mTP(0, 23 - p));
        }
        return Explained(call, CMeaning());
    }
    const eSuit major = StrainOf(call);
    M m;
    m.mShows({major});
    if (call == THREE_HEARTS || call == THREE_SPADES) {
        m.mLen(major, 5).mHCP(26 - p);
    } else {
        // Enough cards to make eight with partner's shown minimum: four opposite four, six
        // opposite two.
        m.mLen(major, 8 - m_situation.m_partnerLength[major].m_min);
        if (call <= TWO_SPADES) m.mTP(0, 23 - p);
        if (call >= FOUR_HEARTS) m.mTP(24 - p);
    }
    return Explained(call, m);
}

CCallInfo CStaymanInterpSituation::mTableInterp(int const& call) const
{
    // f is the one-point allowance after a high Extended answer. mKRMWHighNotrumpCall adds the
    // same point to the hand's count, so the slam ranges below drop by one to match.
    const int p = mP(), answer = mAnswer(), f = mExtendedHigh() ? 1 : 0;
    const eSuit answered = StrainOf(answer);
    // After a major answer: at most three cards in it (the notrump bids ask
    // this after 2H or 2S only), and when asked four in the other major.
    auto majors = [&](M& m, bool twoLevelOnly, bool otherMajor) {
        if (!IsMajor(answered)) return;
        if (!twoLevelOnly || answer <= TWO_SPADES) m.mLenAtMost(answered, 3);
        if (otherMajor) m.mLen(answered == HEARTS ? SPADES : HEARTS, 4);
    };
    switch (call) {
    case PASS:
        return Explained(call, M().mHCP(0, 22 - p));
    case TWO_NOTRUMPS: {
        // The invitation: up to 25 HCP between the hands when no card
        // upgrades the count, or fewer high cards with 24 to 26 TP.
        M m, shape;
        // With p = 15 this is 8 to 10 HCP with at most 11 TP; the second shape is at most 7 HCP
        // with 9 to 11 TP. They are joined as alternatives, since one range could not link the low
        // HCP to the higher TP.
        m.mHCP(23 - p, 25 - p).mTP(0, 26 - p);
        shape.mHCP(0, 22 - p).mTP(24 - p, 26 - p);
        // When 2NT over 1NT is a minor transfer, a balanced invitation has to go through 2C, so
        // 2NT here cannot promise four cards in the other major. Index 5 is partner's call before
        // the 2C: the exception holds if it was an opening bid, or if the system is also on after
        // an overcall.
        const bool minorTransfers =
            mCardIs(ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE) &&
            (mCardIs(SYSTEMS_AFTER_1NT_OVERCALL, IS_ON) || m_typeBack[5] == TYPE_OPENING_BID);
        majors(m, true, !minorTransfers);
        majors(shape, true, !minorTransfers);
        CCallInfo info = Explained(call, m, TYPE_NOTRUMP);
        info |= shape;
        return info;
    }
    case THREE_NOTRUMPS: {
        // Game from 25 HCP between the hands, or 27 TP.
        M m, shape;
        m.mHCP(25 - p);
        shape.mTP(27 - p);
        majors(m, true, true);
        majors(shape, true, true);
        CCallInfo info = Explained(call, m, TYPE_NOTRUMP);
        info |= shape;
        return info;
    }
    case THREE_CLUBS:
    case THREE_DIAMONDS: {
        const eSuit minor = StrainOf(call);
        // Mirrors mCheckNewMinorLogic: four cards and 32 joint points, so p = 15 gives 17 TP.
        if (mSystem(LA_MAJEURE)) return Explained(call, M().mShows({minor}).mLen(minor, 4).mTP(32 - p), TYPE_NEW_SUIT);
        M m, points, invitation, shape;
        // Clubs are measured against partner's HCP minimum and diamonds against a fixed 10; the
        // two agree when that minimum is 15.
        m.mShows({minor}).mLen(minor, 5).mHCP(minor == CLUBS ? 25 - m_situation.m_partnerHCP.m_min : 10);
        // The strong hands by total points, and the six-card minor that
        // bids three of it in place of the 2NT invitation.
        points.mShows({minor}).mLen(minor, 5).mTP(27 - p);
        invitation.mShows({minor}).mLen(minor, 6).mHCP(23 - p, 25 - p).mTP(0, 26 - p);
        shape.mShows({minor}).mLen(minor, 6).mHCP(0, 22 - p).mTP(24 - p, 26 - p);
        CCallInfo info = Explained(call, m, TYPE_NEW_SUIT);
        for (M* alternative : {&points, &invitation, &shape}) {
            majors(*alternative, false, false);
            info |= *alternative;
        }
        info.m_gameForcing = true;
        return info;
    }
    case FOUR_CLUBS:
        return Explained(call, CMeaning(), TYPE_GERBER, CONVENTION_GERBER);
    case FOUR_NOTRUMPS:
        // These minimums restate the steps of mKRMWHighNotrumpCall. With p = 15 and f = 0: 4NT
        // from 16, 6NT from 18, 5NT from 20 and 7NT from 22.
        return Explained(call, M().mHCP(31 - f - p), TYPE_NOTRUMP);
    case FIVE_NOTRUMPS:
        return Explained(call, M().mHCP(35 - f - p), TYPE_NOTRUMP);
    case SIX_NOTRUMPS:
        return Explained(call, M().mHCP(33 - f - p), TYPE_NOTRUMP);
    default:  // SEVEN_NOTRUMPS
        return Explained(call, M().mHCP(37 - f - p), TYPE_NOTRUMP);
    }
}

CCallInfo CStaymanInterpSituation::mOtherBidInterp(int const& call, CTestMarks& marks) const
{
    const int p = mP();
    const eSuit strain = StrainOf(call);
    // 3NT and 4C lie inside this range but were already taken by mTableInterp, so the jumps that
    // can arrive here are suit bids such as 3S, 4D and 4H.
    if (mSystem(LA_MAJEURE) && mJump(call) && call >= THREE_SPADES && call <= FOUR_HEARTS && IsSuit(strain) &&
        m_situation.m_unbid[strain]) {
        CConstr1InterpSituation constr1(m_situation);
        return constr1.mInterpret(call, marks);
    }
    if (mSystem(FORUM_D) && IsMajor(strain)) {
        M m;
        if (mJump(call)) {
            // Exactly five cards, because the tree sends six-card majors to another branch before
            // it asks about Forum D.
            m.mTP(25 - p).mHCP(25 - p).mLen(strain, 5, 5).mLen(strain == HEARTS ? SPADES : HEARTS, 4, 4);
            CCallInfo info = Explained(call, m);
            info.m_gameForcing = true;
            return info;
        }
        return Explained(call, m.mTP(23 - p, 24 - p).mHCP(23 - p).mLen(strain, 5, 5));
    }
    if (mAnswer() == TWO_DIAMONDS && call <= TWO_SPADES) {
        M m;
        m.mShows({HEARTS, SPADES}).mHCP(0, 22 - p);
        // Equal length is bid as hearts by mWeakMajorCall, so 2S leaves exactly four hearts beside
        // the longer spades.
        if (call == TWO_HEARTS)
            m.mLen(HEARTS, 5).mLen(SPADES, 4);
        else
            m.mLen(HEARTS, 4, 4).mLen(SPADES, 5);
        CCallInfo info = Explained(call, m);
        // The invitational five-card major, up to where the strength is no
        // longer judged.
        info |= M().mShows({strain}).mLen(strain, 5).mHCP(23 - p, 27 - m_situation.m_partnerHCP.m_min);
        return info;
    }
    M m;
    if (IsMajor(strain) && mAnswer() == BID(2, static_cast<eSuit>(strain)) && call >= BID(3, static_cast<eSuit>(strain))) {
        // A raise of the major partner showed: the fit, with 22 TP between
        // the two hands to invite and 23 for game.
        const int joint = call == BID(3, static_cast<eSuit>(strain)) ? 22 : 23;
        // Opposite four shown cards and p = 15, the raise to three promises four cards and 7 TP,
        // and a higher one 8 TP.
        m.mShows({strain}).mLen(strain, 8 - m_situation.m_partnerLength[strain].m_min).mTP(joint - p);
        return Explained(call, m, TYPE_NEW_SUIT);
    }
    if (IsMajor(strain) && call > TWO_SPADES && call < FOUR_HEARTS) {
        // A five-card major at the three level is bid by every hand above the
        // weak ones, the strength judged: 23 HCP or 26 TP between the two
        // hands, or a sixth card and 24 TP opposite partner's shortage.
        CCallInfo info = Explained(call, M().mShows({strain}).mLen(strain, 5).mHCP(23 - p), TYPE_NEW_SUIT);
        info |= M().mShows({strain}).mLen(strain, 5).mTP(26 - p);
        info |= M().mShows({strain}).mLen(strain, 6).mTP(24 - p);
        return info;
    }
    // The natural remainder: five cards, with a ceiling up to 2S and a floor above it. With p = 15
    // that is at most 10 HCP and 11 TP, or at least 11 HCP.
    m.mShows({strain}).mLen(strain, 5);
    if (call <= TWO_SPADES)
        m.mHCP(0, 25 - p).mTP(0, 26 - p);
    else
        m.mHCP(26 - p);
    CCallInfo info = Explained(call, m, TYPE_NEW_SUIT);
    // Game in a six-card major the answer did not show: the constructive
    // chart bids it from 24 TP between the hands.
    if (IsMajor(strain) && call >= FOUR_HEARTS && call <= FOUR_SPADES)
        info |= M().mShows({strain}).mLen(strain, 6).mTP(24 - p);
    return info;
}
