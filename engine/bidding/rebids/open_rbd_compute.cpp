// The OpenRbd flowchart: the root, the competitive and uncontested chains,
// the fixed calls and hand-overs, and the rebids after notrump, one-over-one
// and two-over-one auctions.
#include <vector>

#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/constructive/forced.h"
#include "engine/bidding/constructive/slam.h"
#include "engine/bidding/constructive/solo.h"
#include "engine/bidding/rebids/open_rbd.h"
#include "engine/bidding/rebids/open_rbd_nodes.h"

using namespace open_rbd;

// ---- Shared rules -------------------------------------------------------------------

bool COpenRbdComputeSituation::mBalancedForNotrump() const
{
    int doubletons = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mLen(suit) == 2) ++doubletons;
    // A suit of six or more, a void, a singleton or a second doubleton each fails this test. What
    // remains is 4-3-3-3, 4-4-3-2 and 5-3-3-2; 5-4-2-2 is refused because it holds two doubletons.
    return mS().m_shortestLength >= 2 && mS().m_longestLength <= 5 && doubletons <= 1;
}

// Returns the splinter bid for the first short suit, counting up from clubs, or 0 when there is
// none. Callers must test for 0 before using the result. Points and trump support are not looked
// at here, so each caller sets its own strength limit.
int COpenRbdComputeSituation::mSplinterScan() const
{
    // The 3H ceiling keeps the answer a jump. A suit whose cheapest bid is 3C or lower is answered
    // at the four level, and spades pass the test only while 2S or lower is available, so 3S skips
    // at least one level.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mLen(suit) <= 1 && mCheap(suit) != 0 && mCheap(suit) <= THREE_HEARTS)
            return suit == SPADES ? THREE_SPADES : Bid(4, suit);
    return 0;
}

// Turns the high-card points into a notrump rebid, or 0 when the hand has no such rebid.
// mBrokenDown1SuitOver1SuitNode11Logic uses it as a test and m1SuitOver1SuitNTRebidCall as the
// answer, so a change here moves both together.
int COpenRbdComputeSituation::mNotrumpRebidValue() const
{
    const int lower = mConventionCard().mLower1NTLimit(), upper = mConventionCard().mUpper1NTLimit();
    const int hcp = mHCP();
    // This Acol branch returns in every case, so the general ranges below are not used for it.
    // With 14 points or fewer, or 20 or more, it gives 0.
    if (mSystem(ACOL) && lower == 12 && mCard(AFTER_1X_1M_1NT) != CROWHURST) {
        if (hcp == 15 || hcp == 16) return ONE_NOTRUMP;
        if (hcp == 17 || hcp == 18) return TWO_NOTRUMPS;
        return hcp == 19 ? THREE_NOTRUMPS : 0;
    }
    // With a range of 15 to 17, 14 points give 1NT and 18 give 2NT, while 15, 16 and 17 give 0
    // because such a hand belongs inside the opening range.
    if (lower > 12) {
        if (hcp > upper) return TWO_NOTRUMPS;
        return hcp < lower ? ONE_NOTRUMP : 0;
    }
    // With a low range such as 12 to 14, 12 to 17 points give 1NT, since 17 is below 14 + 4, and
    // 18 or more give 2NT. Fewer than 12 give 0.
    if (hcp < lower) return 0;
    return hcp < upper + 4 ? ONE_NOTRUMP : TWO_NOTRUMPS;
}

// Asks the situation to choose between two calls while partner is described by nothing but a point
// range from 0 to cap. The callers in this chart treat INVALID_BID as no verdict and keep their
// own candidate.
int COpenRbdComputeSituation::mJudgeCapped(CTestMarks& marks, int cap, int call1, int call2) const
{
    CMeaning capped;
    capped.m_TP = sRange{0, cap};
    return mS().mJudgeTwoByPartner(capped, marks, call1, call2);
}

// ---- Root and competitive chain -----------------------------------------------------

int COpenRbdComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // Each node has this shape: a static name, mEnterNode, then either a fixed answer or a branch
    // to two other nodes. WALK hands on marks, recordPath and path, so a node that uses it must
    // name those three parameters, and the nodes that leave them unnamed are end points.
    static const std::string name = "RootNode";
    mEnterNode(name);
    // One call other than PASS by either opponent is enough to enter the competitive chain. That
    // chain can still come back to mTry1NTCall later, so the nodes after it must not assume that
    // both opponents passed.
    return mBranch(mRho() != PASS || mLho() != PASS, recordPath, path) ? mTrySupportDoubleCall(WALK)
                                                                         : mTry1NTCall(WALK);
}

bool COpenRbdComputeSituation::mTrySupportDoubleLogic(CTestMarks&) const
{
    // RHO must have acted, because without that there is no call to double or redouble. Once the
    // auction is above 2H the double loses this meaning.
    if (!mCardOn(SUPPORT_DOUBLES) || mRho() == PASS || mS().m_highestBid > TWO_HEARTS) return false;
    // Partner's minimum must be exactly four and the own length exactly three. After 1D (P) 1H
    // (2C), three hearts qualify, while four hearts do not and go on down the chain towards a
    // raise.
    return (mPartnerMin(HEARTS) == 4 && mLen(HEARTS) == 3 && mResponse() == ONE_HEART) ||
           (mPartnerMin(SPADES) == 4 && mLen(SPADES) == 3 && mResponse() == ONE_SPADE);
}

int COpenRbdComputeSituation::mTrySupportDoubleCall(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const
{
    static const std::string name = "TrySupportDouble";
    mEnterNode(name);
    return mBranch(mTrySupportDoubleLogic(marks), recordPath, path) ? mMakeSupportDoubleCall(WALK)
                                                                     : mTryPenaltyDoubleCall(WALK);
}

int COpenRbdComputeSituation::mMakeSupportDoubleCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MakeSupportDouble";
    mEnterNode(name);
    // A double cannot be doubled again, so when RHO has doubled the same message of three-card
    // support is sent by a redouble.
    return mRho() == DBL ? REDOUBLE : DBL;
}

int COpenRbdComputeSituation::mTryPenaltyDoubleCall(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const
{
    static const std::string name = "TryPenaltyDouble";
    mEnterNode(name);
    // With RHO passing, partner's penalty double or redouble is still in force, and a pass here
    // leaves it in. If RHO has bid, there is nothing left to leave in and the chain goes on.
    const bool leaveIn = (mS().m_typeBack2 == TYPE_PENALTY_DOUBLE || mResponse() == REDOUBLE) && mRho() == PASS;
    return mBranch(leaveIn, recordPath, path) ? mPassCall(WALK) : mTryToWhenPartnerHasPassedCall(WALK);
}

int COpenRbdComputeSituation::mTryToWhenPartnerHasPassedCall(CTestMarks& marks, bool const& recordPath,
                                                             std::string& path) const
{
    static const std::string name = "TryToWhenPartnerHasPassed";
    mEnterNode(name);
    // A passing partner has shown no suit or strength to answer, so the hand goes to the solo
    // chart before any node that reads the response as a bid.
    return mBranch(mResponse() == PASS, recordPath, path) ? mSwitchToWhenPartnerHasPassedCall(WALK)
                                                           : mCheckInterferedWJSCall(WALK);
}

bool COpenRbdComputeSituation::mTryToForcingBidLogic(CTestMarks&) const
{
    // A call by RHO gives partner another turn, so the duty to keep the auction open is gone and
    // the other tests are skipped.
    if (mRho() != PASS) return false;
    if (mS().m_typeBack2 == TYPE_NEGATIVE_DOUBLE) return true;
    // The entry two calls back is partner's last call, so at least two calls must have been made
    // before this is read. A forcing call counts here only if partner was also disturbed; a
    // negative double has already been accepted without that condition.
    return mS().m_callInfos[mS().m_numCalls - 2].m_forcing && m_view.mPartnerDisturbed();
}

int COpenRbdComputeSituation::mTryToForcingBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "TryToForcingBid";
    mEnterNode(name);
    return mBranch(mTryToForcingBidLogic(marks), recordPath, path) ? mSwitchToForcingBidCall(WALK)
                                                                    : mTryToWhenPartnerHasBidCall(WALK);
}

bool COpenRbdComputeSituation::mTryToWhenPartnerHasBidLogic(CTestMarks&) const
{
    // Adding 16 to a bid keeps the strain and raises the level by one. For a 1C opening the two
    // accepted responses are therefore 2C (+16) and 3C (+32), the single and the double raise.
    const int opening = mOpening();
    return mCard(ONE_MINOR_THREE_MINOR) == INVERTED_RAISES && (opening == ONE_CLUB || opening == ONE_DIAMOND) &&
           mLho() < ONE_NOTRUMP && (mResponse() == opening + 16 || mResponse() == opening + 32);
}

int COpenRbdComputeSituation::mTryToWhenPartnerHasBidCall(CTestMarks& marks, bool const& recordPath,
                                                          std::string& path) const
{
    static const std::string name = "TryToWhenPartnerHasBid";
    mEnterNode(name);
    return mBranch(mTryToWhenPartnerHasBidLogic(marks), recordPath, path) ? mInvertedMinorRaiseCall(WALK)
                                                                           : mTryNegativeDoubleCall(WALK);
}

bool COpenRbdComputeSituation::mTryNegativeDoubleLogic(CTestMarks&) const
{
    // RHO's call must lie strictly between the response and the same suit one level higher. After
    // a 1H response that means 1S, 1NT, 2C or 2D, so 2H is still available and the double can show
    // three-card support with 17 or more points.
    const int response = mResponse();
    return mSystem(LA_MAJEURE) && (response == ONE_HEART || response == ONE_SPADE) && mRho() > response &&
           mRho() < response + 16 && mTP() >= 17 && mLen(response % 16) == 3;
}

int COpenRbdComputeSituation::mTryNegativeDoubleCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "TryNegativeDouble";
    mEnterNode(name);
    return mBranch(mTryNegativeDoubleLogic(marks), recordPath, path) ? mDblCall(WALK)
                                                                      : mCheckMaximalOvercallDoubleCall(WALK);
}

bool COpenRbdComputeSituation::mCheckMaximalOvercallDoubleLogic(CTestMarks&) const
{
    // The value opening + 31 is three of the suit just below the opened major: 3D after 1H, 3H
    // after 1S. No suit bid is left between that overcall and three of the major, so the double
    // has to carry the game try.
    const int opening = mOpening();
    return mCardOn(MAXIMAL_OVERCALL_DOUBLES) && (opening == ONE_HEART || opening == ONE_SPADE) && mLho() != PASS &&
           mResponse() == opening + 16 && mRho() == opening + 31 && mTP() >= 15 && mTP() <= 18;
}

int COpenRbdComputeSituation::mCheckMaximalOvercallDoubleCall(CTestMarks& marks, bool const& recordPath,
                                                              std::string& path) const
{
    static const std::string name = "CheckMaximalOvercallDouble";
    mEnterNode(name);
    return mBranch(mCheckMaximalOvercallDoubleLogic(marks), recordPath, path) ? mMaximalOvercallDoubleCall(WALK)
                                                                               : mCheckShortSuitGameTriesCall(WALK);
}

int COpenRbdComputeSituation::mMaximalOvercallDoubleCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MaximalOvercallDouble";
    mEnterNode(name);
    // The test that leads here admits 15 to 18 points. Of these, 17 and 18 invite game with the
    // double, while 15 and 16 compete with three of the major, which is opening + 32.
    return mTP() >= 17 ? DBL : mOpening() + 32;
}

// After 1C (P) 1D (1H) with four spades.
static bool SpadeCase(CBiddingSituation const& s)
{
    // The count guards the look back over four calls. The call three back is not compared, so what
    // LHO did makes no difference to this test.
    return s.m_numCalls > 3 && s.m_callBack4 == ONE_CLUB && s.m_callBack2 == ONE_DIAMOND &&
           s.m_callBack1 == ONE_HEART && s.m_length[SPADES] >= 4;
}

bool COpenRbdComputeSituation::mOldTryToWhenPartnerHasBidLogic(CTestMarks&) const
{
    // Three ways lead into the competitive rebids. If none holds, for example when only LHO acted
    // and partner was not disturbed, the auction is handled as an uncontested one from mTry1NTCall
    // on.
    return SpadeCase(mS()) || mIsBid(mRho()) || m_view.mPartnerDisturbed();
}

int COpenRbdComputeSituation::mOldTryToWhenPartnerHasBidCall(CTestMarks& marks, bool const& recordPath,
                                                             std::string& path) const
{
    static const std::string name = "OldTryToWhenPartnerHasBid";
    mEnterNode(name);
    return mBranch(mOldTryToWhenPartnerHasBidLogic(marks), recordPath, path) ? mVeryCheapBidInCompCall(WALK)
                                                                              : mTry1NTCall(WALK);
}

// Repeats one of the three conditions of mOldTryToWhenPartnerHasBidLogic on its own, so that the
// four-spade hand is split off before all others go to CConstr1ComputeSituation.
bool COpenRbdComputeSituation::mVeryCheapBidInCompLogic(CTestMarks&) const { return SpadeCase(mS()); }

int COpenRbdComputeSituation::mVeryCheapBidInCompCall(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    static const std::string name = "VeryCheapBidInComp";
    mEnterNode(name);
    return mBranch(mVeryCheapBidInCompLogic(marks), recordPath, path) ? mBidSpadesCall(WALK)
                                                                       : mSwitchToWhenPartnerHasBidCall(WALK);
}

// ---- Uncontested chain ----------------------------------------------------------------

int COpenRbdComputeSituation::mTry1NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Try1NT";
    mEnterNode(name);
    // The notrump openings are sorted out first, in the order 1NT, 2NT, 3NT, because the nodes for
    // suit openings read the strain of the opening as a suit.
    return mBranch(mOpening() == ONE_NOTRUMP, recordPath, path) ? mRebid1NTCall(WALK) : mTry2NTCall(WALK);
}

int COpenRbdComputeSituation::mTry2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Try2NT";
    mEnterNode(name);
    return mBranch(mOpening() == TWO_NOTRUMPS, recordPath, path) ? mRebid2NTCall(WALK) : mTry3NTCall(WALK);
}

int COpenRbdComputeSituation::mTry3NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Try3NT";
    mEnterNode(name);
    return mBranch(mOpening() == THREE_NOTRUMPS, recordPath, path) ? mCheckGamblingCall(WALK)
                                                                    : mCheckBenjaminCall(WALK);
}

int COpenRbdComputeSituation::mIfPartnerBid2NTCall(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "IfPartnerBid2NT";
    mEnterNode(name);
    return mBranch(mResponse() == TWO_NOTRUMPS, recordPath, path) ? mPartnerBid2NTCall(WALK)
                                                                   : mCheckSplinterCall(WALK);
}

int COpenRbdComputeSituation::mIfJumpShiftCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "IfJumpShift";
    mEnterNode(name);
    // Anything above a single raise goes this way: after 1H that starts at 2S, after 1C at 2D. The
    // comparison is purely by rank, so a 2NT response satisfies it as well as a jump in a suit.
    return mBranch(mResponse() > mOpening() + 16, recordPath, path) ? mCheckWJSCall(WALK)
                                                                     : mIfPartnerBid1NTCall(WALK);
}

int COpenRbdComputeSituation::mIfPartnerBid1NTCall(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "IfPartnerBid1NT";
    mEnterNode(name);
    return mBranch(mResponse() == ONE_NOTRUMP, recordPath, path) ? mPartnerBid1NTCall(WALK)
                                                                  : mIf1SuitOver1SuitCall(WALK);
}

bool COpenRbdComputeSituation::mIf1SuitOver1SuitLogic(CTestMarks&) const
{
    // The 1NT response is also at level one, so the suit test is what keeps it out of the
    // one-over-one rebids.
    return LevelOf(mOpening()) == 1 && LevelOf(mResponse()) == 1 && IsSuitBid(mResponse());
}

int COpenRbdComputeSituation::mIf1SuitOver1SuitCall(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const
{
    static const std::string name = "If1SuitOver1Suit";
    mEnterNode(name);
    return mBranch(mIf1SuitOver1SuitLogic(marks), recordPath, path) ? m1SuitOver1SuitCall(WALK)
                                                                     : mIf2SuitOver1SuitCall(WALK);
}

bool COpenRbdComputeSituation::mIf2SuitOver1SuitLogic(CTestMarks&) const
{
    // mIsBid is asked first because the comparison with 1NT is meant for real bids. Together they
    // restrict the opening to one of a suit.
    return mIsBid(mOpening()) && mOpening() < ONE_NOTRUMP && LevelOf(mResponse()) == 2 && IsSuitBid(mResponse());
}

int COpenRbdComputeSituation::mIf2SuitOver1SuitCall(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const
{
    static const std::string name = "If2SuitOver1Suit";
    mEnterNode(name);
    // End of the uncontested chain: a response that matched no earlier node is passed.
    return mBranch(mIf2SuitOver1SuitLogic(marks), recordPath, path) ? m2SuitOver1SuitCall(WALK) : mPassCall(WALK);
}

// ---- Fixed calls and hand-overs -------------------------------------------------------

int COpenRbdComputeSituation::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Pass";
    mEnterNode(name);
    return PASS;
}

int COpenRbdComputeSituation::mDblCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Dbl";
    mEnterNode(name);
    return DBL;
}

int COpenRbdComputeSituation::mRdblCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Rdbl";
    mEnterNode(name);
    return REDOUBLE;
}

int COpenRbdComputeSituation::m2NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2NT";
    mEnterNode(name);
    return TWO_NOTRUMPS;
}

int COpenRbdComputeSituation::m3NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "3NT";
    mEnterNode(name);
    return THREE_NOTRUMPS;
}

int COpenRbdComputeSituation::mSwitchToWhenPartnerHasBidCall(CTestMarks& marks, bool const& recordPath,
                                                             std::string& path) const
{
    static const std::string name = "SwitchToWhenPartnerHasBid";
    mEnterNode(name);
    // The module gets the same situation and the same trace arguments, and its answer is returned
    // unchanged. No legality test is applied on the way back.
    return CConstr1ComputeSituation(mS()).mCompute(WALK);
}

int COpenRbdComputeSituation::mSwitchToForcingBidCall(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    static const std::string name = "SwitchToForcingBid";
    mEnterNode(name);
    // The registered chart is looked up on the first call and the reference is kept for the rest
    // of the run. The chart must therefore be registered before this node is first reached and
    // must stay alive afterwards.
    static CForcedComputeChart const& forced = CComputeChart::mRegistered<CForcedComputeChart>();
    return HandOverToModule(forced, mS(), WALK);
}

int COpenRbdComputeSituation::mSwitchToSlamCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "SwitchToSlam";
    mEnterNode(name);
    return CSlamComputeSituation(mS()).mCompute(WALK);
}

int COpenRbdComputeSituation::mSwitchToWhenPartnerHasPassedCall(CTestMarks& marks, bool const& recordPath,
                                                                std::string& path) const
{
    static const std::string name = "SwitchToWhenPartnerHasPassed";
    mEnterNode(name);
    // Looked up once, as for the forcing chart, with the same demand on the chart's lifetime.
    static CSoloComputeChart const& solo = CComputeChart::mRegistered<CSoloComputeChart>();
    return HandOverToModule(solo, mS(), WALK);
}

// ---- Notrump openings and responses ----------------------------------------------------

int COpenRbdComputeSituation::mRebid1NTCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "Rebid1NT";
    mEnterNode(name);
    const int lower = mConventionCard().mLower1NTLimit();
    const int response = mResponse();
    // An invitation to game. The choice is put to mJudgeTwoCall as 2NT against 3NT, with a
    // fallback from the points: when the range starts at 15, a 15-count falls back to 2NT and a
    // 16-count to 3NT.
    if (response == TWO_NOTRUMPS) {
        const int fallback = mHCP() <= lower ? TWO_NOTRUMPS : THREE_NOTRUMPS;
        const int judged = mS().mJudgeTwoCall(marks, TWO_NOTRUMPS, mS().m_player, KNOWLEDGE_UNKNOWN,
                                              KNOWLEDGE_UNKNOWN, THREE_NOTRUMPS, mS().m_player, KNOWLEDGE_UNKNOWN,
                                              KNOWLEDGE_UNKNOWN, fallback);
        // Partner already bid 2NT, so that verdict means staying there and becomes PASS. Any other
        // verdict is taken as accepting.
        return judged == TWO_NOTRUMPS ? PASS : THREE_NOTRUMPS;
    }
    // Response modulo 16 is the strain of the bid. With three or more cards in it the suit is
    // raised to the four level, in a minor as well as in a major; with at most two the answer is
    // 3NT.
    if (response >= THREE_CLUBS && response <= THREE_SPADES)
        return mLen(response % 16) <= 2 ? THREE_NOTRUMPS : Bid(4, response % 16);
    // 4NT may be passed, and it is with a bare minimum. One point above the lower limit is enough
    // for 6NT.
    if (response == FOUR_NOTRUMPS) return mHCP() > lower ? SIX_NOTRUMPS : PASS;
    // 5NT is not passed: the minimum hand bids 6NT and anything stronger 7NT.
    if (response == FIVE_NOTRUMPS) return mHCP() > lower ? SEVEN_NOTRUMPS : SIX_NOTRUMPS;
    // Every response not named above is passed, the suit responses at the two level included.
    return PASS;
}

int COpenRbdComputeSituation::mRebid2NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Rebid2NT";
    mEnterNode(name);
    const int response = mResponse();
    if (response >= THREE_CLUBS && response <= THREE_SPADES)
        return mLen(response % 16) <= 2 ? THREE_NOTRUMPS : Bid(4, response % 16);
    // The dividing line is the constant 22, not a limit from the convention card as in
    // mRebid1NTCall. A change to the 2NT range on the card does not move it.
    if (response == FOUR_NOTRUMPS) return mHCP() <= 22 ? PASS : SIX_NOTRUMPS;
    if (response == FIVE_NOTRUMPS) return mHCP() > 22 ? SEVEN_NOTRUMPS : SIX_NOTRUMPS;
    return PASS;
}

bool COpenRbdComputeSituation::mRebid3NTLogic(CTestMarks&) const
{
    const int response = mResponse();
    if (response < FOUR_CLUBS || response > FOUR_SPADES) return false;
    const int length = mLen(response % 16);
    // Own length in partner's suit is added to the combined minimum as a measure of fit. With a
    // minimum of 31, three cards give 34 and go to the slam module, while two cards give 33 and do
    // not.
    return length >= 2 && mS().m_combinedTP.m_min + length > 33;
}

int COpenRbdComputeSituation::mRebid3NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Rebid3NT";
    mEnterNode(name);
    return mBranch(mRebid3NTLogic(marks), recordPath, path) ? mSwitchToSlamCall(WALK) : mRebid3NTACall(WALK);
}

int COpenRbdComputeSituation::mRebid3NTACall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Rebid3NTA";
    mEnterNode(name);
    // Same scheme as after the lower notrump openings, with 26 as the limit. Four-level suit
    // responses that failed the slam test reach this node too and end in the final pass.
    if (mResponse() == FOUR_NOTRUMPS) return mHCP() <= 26 ? PASS : SIX_NOTRUMPS;
    if (mResponse() == FIVE_NOTRUMPS) return mHCP() > 26 ? SEVEN_NOTRUMPS : SIX_NOTRUMPS;
    return PASS;
}

int COpenRbdComputeSituation::mPartnerBid1NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "PartnerBid1NT";
    mEnterNode(name);
    const int own = StrainOf(mOpening());
    // Leaves at once for a notrump opening. The code below uses own as an index into the suit
    // tables and in suit comparisons, so it must be a real suit.
    if (own > SPADES) return PASS;
    const int hcp = mHCP(), tp = mTP();
    // The own suit is excluded explicitly, and m_unbid drops suits already bid at the table, so a
    // second suit shown here is new.
    auto newSuit = [&](int suit) { return suit != own && mLen(suit) >= 4 && mS().m_unbid[suit]; };
    // This shape test is wider than mBalancedForNotrump, since 5-4-2-2 passes as well. It returns
    // for every point count, so all hands below this block have a six-card suit, a singleton or a
    // void.
    if (mS().m_longestLength <= 5 && mS().m_shortestLength >= 2) {
        if (hcp <= 15) return PASS;
        return hcp <= 18 ? TWO_NOTRUMPS : THREE_NOTRUMPS;
    }
    // Strong hands must force or bid game: 20 or more total points, or 18 and 19 when m_PTX2 is
    // above 16.
    if (tp > 19 || ((tp == 18 || tp == 19) && mS().m_PTX2 > 16)) {
        // A suit above the opened one is strong enough at its cheapest level, but a lower one
        // needs a jump to show the extra values. After 1H and 1NT, spades are bid as 2S, while
        // clubs go from 2C up to 3C.
        for (int suit = SPADES; suit >= CLUBS; --suit)
            if (newSuit(suit)) return suit > own ? mCheap(suit) : mCheap(suit) + 16;
        if (IsMajor(own) && (mLen(own) >= 7 || (mLen(own) == 6 && mS().m_suitHonors[own] >= 3)))
            return Bid(4, own);
        if (mS().m_longestLength == 6 && mS().m_shortestLength >= 2 && hcp >= 20) return THREE_NOTRUMPS;
    }
    // A reverse with slightly less strength. Spades are looked at first, and just the suits above
    // the opened one count; lower suits wait until the six-card suit and the notrump rebids have
    // been tried.
    if ((tp >= 18 || hcp >= 16) && mLen(own) >= 5)
        for (int suit = SPADES; suit > own; --suit)
            if (newSuit(suit)) return mCheap(suit);
    // A six-card suit is rebid before any lower four-card suit is shown. From 17 total points it
    // is a jump to the three level.
    if (mLen(own) >= 6) return tp > 16 ? Bid(3, own) : Bid(2, own);
    if (hcp == 18 || hcp == 19) return TWO_NOTRUMPS;
    if (hcp >= 20) return THREE_NOTRUMPS;
    // Counting up from clubs prefers the cheaper of two lower suits, which leaves partner the most
    // room.
    for (int suit = CLUBS; suit < own; ++suit)
        if (newSuit(suit)) return mCheap(suit);
    // Hands with 18 or more points have already returned, so the 2NT here is the answer for
    // exactly 17.
    return hcp > 16 ? TWO_NOTRUMPS : PASS;
}

int COpenRbdComputeSituation::mPartnerBid2NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "PartnerBid2NT";
    mEnterNode(name);
    const int own = StrainOf(mOpening());
    if (own > SPADES) return PASS;
    auto unbid = [&](int suit) { return mS().m_unbid[suit]; };
    // The first unbid suit below the own suit, downwards, with the length given.
    auto lowerSuit = [&](int length, bool fourCardMajor) {
        // The flag admits a major with four cards instead of the given length. As the search runs
        // below the own suit, this can matter for hearts under a spade opening and nothing else.
        for (int suit = own - 1; suit >= CLUBS; --suit)
            if (unbid(suit) && (mLen(suit) >= length || (fourCardMajor && IsMajor(suit) && mLen(suit) >= 4)))
                return suit;
        return static_cast<int>(NO_SUIT);
    };
    // Opposite at least 12 points the partnership is going to game, so this branch has no pass: it
    // describes a six-card suit, then a second suit, and otherwise settles for 3NT.
    if (mS().m_partnerTP.m_min > 11) {
        if (mLen(own) >= 6) return Bid(3, own);
        const int suit = lowerSuit(5, true);
        return suit != NO_SUIT ? Bid(3, suit) : THREE_NOTRUMPS;
    }
    int longest = NO_SUIT, longestLength = 0;
    // The comparison with >= lets the higher suit win a tie: with four clubs and four diamonds,
    // both unbid, the result is diamonds. Suits above the opened one take part as well, which is
    // why later tests also ask whether longest is below own.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (unbid(suit) && mLen(suit) >= longestLength) {
            longest = suit;
            longestLength = mLen(suit);
        }
    const int tp = mTP(), hcp = mHCP();
    // The minimum hand, which may stop short of game. 13 high-card points count as minimum just
    // when no suit is longer than four.
    if (tp <= 13 && (hcp <= 12 || (hcp == 13 && mS().m_longestLength <= 4))) {
        // With six cards in the own suit, a five-card suit below it is still shown first. Without
        // either, a hand with fewer than six cards passes 2NT.
        if (mLen(own) < 6 || (longestLength > 4 && longest < own)) {
            const int suit = lowerSuit(5, false);
            return suit != NO_SUIT ? Bid(3, suit) : PASS;
        }
        return Bid(3, own);
    }
    if (mLen(own) >= 6 && IsMajor(own) && longestLength <= 4) return Bid(4, own);
    // Majors of six or more cards beside a short second suit were answered with four of the major
    // one line up, so game in the own suit here means five of a minor.
    if (mLen(own) >= 7 && longestLength <= 4) return Bid(5, own);
    // For the same reason this concerns a diamond opening with four unbid clubs, and the bid is
    // 5D.
    if (mLen(own) == 6 && longestLength == 4 && longest < own) return Bid(5, own);
    if (mS().m_shortestLength >= 2) return THREE_NOTRUMPS;
    // The hand is now unbalanced and above minimum. A lower five-card suit is worth going past 3NT
    // for; without one, 3NT is the answer in spite of the shortage.
    const int suit = lowerSuit(5, false);
    return suit != NO_SUIT ? Bid(4, suit) : THREE_NOTRUMPS;
}

// ---- One-over-one responses ------------------------------------------------------------

int COpenRbdComputeSituation::m1SuitOver1SuitCall(CTestMarks& marks, bool const& recordPath,
                                                  std::string& path) const
{
    static const std::string name = "1SuitOver1Suit";
    mEnterNode(name);
    return mBranch(mSystem(LA_MAJEURE), recordPath, path) ? m1SuitOver1SuitLMCCall(WALK)
                                                          : mBrokenDown1SuitOver1SuitCall(WALK);
}

int COpenRbdComputeSituation::m1SuitOver1SuitLMCCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1SuitOver1SuitLMC";
    mEnterNode(name);
    // The rules of this method are tried from 1 to 12, and the first one with a legal bid wins. A
    // bid that turns out illegal falls through to the next rule, so their order is their priority.
    const int own = StrainOf(mOpening()), partner = StrainOf(mResponse());
    const int tp = mTP(), hcp = mHCP();
    const int lower = mConventionCard().mLower1NTLimit(), upper = mConventionCard().mUpper1NTLimit();
    // mIsBid stands in front because several rules hand in 0 to say that they have no bid.
    auto legal = [&](int bid) { return mIsBid(bid) && mLegal(bid); };
    auto aceKing = [&](int suit) { return mS().m_holding[suit] >= kAce + kKing; };
    // A new suit ranking below the own suit, or above it with 18 points.
    auto acceptable = [&](int suit) {
        // With opening 1H and clubs or diamonds, 19 points bid at the two level and 20 jump to the
        // three level. Spades would be a reverse, which takes 18 points and stays at the two
        // level.
        if (suit < own) return Bid(tp >= 20 ? 3 : 2, suit);
        return tp >= 18 ? Bid(2, suit) : 0;
    };
    auto firstSuit = [&](std::initializer_list<int> suits, int minLength, int ceiling) {
        // The order of the list decides between suits of sufficient length, not which is longer.
        // The ceiling limits how high the cheapest bid in the suit may be.
        for (int suit : suits)
            if (mS().m_unbid[suit] && mLen(suit) >= minLength && mCheap(suit) != 0 && mCheap(suit) <= ceiling)
                return suit;
        return static_cast<int>(NO_SUIT);
    };
    // 1. Delayed splinter.
    if (mCardOn(DELAYED_SPLINTERS) && IsMajor(partner) && mLen(partner) >= 4 && tp >= 20 &&
        mS().m_shortestLength <= 1) {
        // Adding 32 makes a double jump in the short suit. After 1D and 1S with short clubs, the
        // cheapest bid 2C becomes 4C.
        const int call = mCheap(mS().m_shortestSuit) + 32;
        // The splinter must stay below game in partner's major, so that partner can still sign off
        // there.
        if (call < Bid(4, partner) && legal(call)) return call;
    }
    // 2. Raise of partner's major.
    if (IsMajor(partner) && mLen(partner) >= 4 && tp < 23) {
        // The raise grows in steps: two up to 16 points, three from 17 to 19, and from 20 a
        // splinter if mSplinterScan finds one, else game. Hands of 23 or more skip this raise and
        // use the later rules.
        int call = Bid(2, partner);
        if (tp >= 17) call = Bid(3, partner);
        if (tp >= 20) call = mSplinterScan() != 0 ? mSplinterScan() : Bid(4, partner);
        if (legal(call)) return call;
    }
    // 3. and 4. A new major.
    int suit = firstSuit({HEARTS, SPADES}, 4, ONE_NOTRUMP);
    // The 1NT ceiling means that the suit can still be shown at the one level; with 20 points it
    // is shown one level higher.
    if (suit != NO_SUIT && legal(Bid(tp >= 20 ? 2 : 1, suit))) return Bid(tp >= 20 ? 2 : 1, suit);
    // The same search with a higher ceiling picks up majors that can be bid at the two level.
    // There the reverse requirement in acceptable applies.
    suit = firstSuit({HEARTS, SPADES}, 4, TWO_NOTRUMPS);
    if (suit != NO_SUIT && legal(acceptable(suit))) return acceptable(suit);
    // 5. Balanced notrump.
    int doubletons = 0;
    for (int s = CLUBS; s <= SPADES; ++s) doubletons += mLen(s) == 2;
    if (mS().m_shortestLength >= 2 && doubletons <= 1 && mS().m_longestLength <= 5) {
        // 0 stands for no notrump rebid. With a range of 15 to 17 those three counts leave it at
        // 0, and the hand goes on to the suit rules.
        int call = 0;
        if (lower > 12)
            call = hcp < lower ? ONE_NOTRUMP : hcp > upper ? TWO_NOTRUMPS : 0;
        else if (hcp >= lower)
            call = hcp < upper + 4 ? ONE_NOTRUMP : TWO_NOTRUMPS;
        if (legal(call)) return call;
    }
    // 6. Jump in the own major.
    if (IsMajor(own) && mCheap(own) != 0 && mCheap(own) <= TWO_NOTRUMPS && tp >= 18 && mLen(own) >= 6 &&
        aceKing(own) && legal(Bid(3, own)))
        return Bid(3, own);
    // 7. Support for partner's minor.
    if (IsMinor(partner) && mLen(partner) >= 4) {
        // From 20 to 22 points a splinter is the one way to support the minor here. From 23 on, or
        // without a splinter, nothing is bid and the next rules are asked.
        int call = 0;
        if (tp >= 20)
            call = tp < 23 ? mSplinterScan() : 0;
        else
            call = Bid(tp >= 17 ? 3 : 2, partner);
        if (legal(call)) return call;
    }
    // 8. A new minor.
    suit = firstSuit({CLUBS, DIAMONDS}, 4, TWO_NOTRUMPS);
    if (suit != NO_SUIT && legal(acceptable(suit))) return acceptable(suit);
    // 9. Jump in the own minor.
    if (IsMinor(own) && mCheap(own) != 0 && mCheap(own) <= TWO_NOTRUMPS && tp >= 18 && mLen(own) >= 6 &&
        aceKing(own) && legal(Bid(3, own)))
        return Bid(3, own);
    // 10. Own-suit rebid.
    const bool ownCheap = mCheap(own) != 0 && mCheap(own) <= TWO_NOTRUMPS;
    // The 14-point floor and the 17-point cap belong to this rule alone. The last rule of the
    // method rebids a five-card suit outside these limits when nothing else has fitted.
    if (ownCheap && tp >= 14 && tp <= 17 && mLen(own) >= 5 && legal(Bid(2, own))) return Bid(2, own);
    // 11. A three-card suit.
    suit = firstSuit({CLUBS, DIAMONDS, HEARTS, SPADES}, 3, TWO_NOTRUMPS);
    // A three-card suit is a stopgap for hands without a better description, with the suits taken
    // from clubs upwards.
    if (suit != NO_SUIT && legal(acceptable(suit))) return acceptable(suit);
    // 12. The own suit, or Pass.
    return ownCheap && mLen(own) >= 5 ? mLegalOrPass(Bid(2, own)) : PASS;
}

bool COpenRbdComputeSituation::mBrokenDown1SuitOver1SuitLogic(CTestMarks&) const
{
    // Four-card support for a major comes ahead of everything else in this chain, so the nodes
    // that follow may take it that no such fit exists.
    const int partner = StrainOf(mResponse());
    return IsMajor(partner) && mLen(partner) >= 4;
}

int COpenRbdComputeSituation::mBrokenDown1SuitOver1SuitCall(CTestMarks& marks, bool const& recordPath,
                                                            std::string& path) const
{
    static const std::string name = "BrokenDown1SuitOver1Suit";
    mEnterNode(name);
    // Without a major fit, nodes 2 to 13 are asked in number order. Each one relies on the
    // refusals before it, so moving a node changes which hands the later ones see.
    return mBranch(mBrokenDown1SuitOver1SuitLogic(marks), recordPath, path)
               ? m1SuitOver1SuitMajorFitCall(WALK)
               : mBrokenDown1SuitOver1SuitNode2Call(WALK);
}

int COpenRbdComputeSituation::m1SuitOver1SuitMajorFitCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "1SuitOver1SuitMajorFit";
    mEnterNode(name);
    const int trump = StrainOf(mResponse());
    const int tp = mTP();
    // Up to 16 points raise to two, 17 to 19 to three, and 20 or more to game.
    int call = Bid(tp <= 16 ? 2 : tp <= 19 ? 3 : 4, trump);
    if (mCardOn(DELAYED_SPLINTERS) && tp >= 20 && mS().m_shortestLength < 2) {
        const int jump = mCheap(mS().m_shortestSuit) + 32;
        // The jump is used just while it stays below game: with hearts as trumps, short clubs and
        // 2C as the cheapest bid, 4C is below 4H and is returned.
        if (jump < Bid(4, trump)) return jump;
    }
    if (!mLegal(call)) return PASS;
    if (call >= Bid(3, trump)) {
        // Partner is capped at the minimum already promised, so the judgement between game and
        // three is made opposite the weakest hand the response allows. It can lower a game raise
        // or lift an invitation.
        const int judged = mJudgeCapped(marks, mS().m_partnerTP.m_min, Bid(4, trump), Bid(3, trump));
        if (judged != INVALID_BID) call = judged;
    }
    // Runs after the judgement on purpose: a splinter commits to game, so it may replace a raise
    // to four but not one that was judged down to three.
    if (call == Bid(4, trump) && mCardOn(SPLINTERS) && !mCardOn(DELAYED_SPLINTERS) && mSplinterScan() != 0)
        call = mSplinterScan();
    return call;
}

bool COpenRbdComputeSituation::mBrokenDown1SuitOver1SuitNode2Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    // Six-card suits and voids rule out the notrump jump at once. A five-card suit is allowed, but
    // not with a second suit of four or more cards beside it.
    if (s.m_longestLength > 5 || s.m_shortestLength == 0) return false;
    if (s.m_longestLength == 5)
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != s.m_longestSuit && mLen(suit) >= 4) return false;
    // A singleton needs at least three high-card points unless the suit has been bid, so a small
    // singleton in partner's suit does not stop the notrump bid.
    if (s.m_shortestLength == 1 && s.m_suitHCP[s.m_shortestSuit] <= 2 && s.m_unbid[s.m_shortestSuit]) return false;
    // Each suit shown by the opponents needs a stopper value of 2, or of 3 when there are at most
    // two cards to protect it.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_opponentSuits[suit] && (s.m_stopper[suit] < 2 || (mLen(suit) <= 2 && s.m_stopper[suit] < 3)))
            return false;
    const int lower = mConventionCard().mLower1NTLimit();
    // The direct 2NT is for cards whose 1NT starts at 14 or more. Both ends of the point range in
    // the next statement are included.
    if (lower <= 13 || mSystem(PRECISION)) return false;
    return mHCP() >= mConventionCard().mUpper1NTLimit() && mHCP() <= mConventionCard().mLower2NTLimit();
}

int COpenRbdComputeSituation::mBrokenDown1SuitOver1SuitNode2Call(CTestMarks& marks, bool const& recordPath,
                                                                 std::string& path) const
{
    static const std::string name = "BrokenDown1SuitOver1SuitNode2";
    mEnterNode(name);
    return mBranch(mBrokenDown1SuitOver1SuitNode2Logic(marks), recordPath, path)
               ? m2NTCall(WALK)
               : mBrokenDown1SuitOver1SuitNode3Call(WALK);
}

bool COpenRbdComputeSituation::mBrokenDown1SuitOver1SuitNode3Logic(CTestMarks&) const
{
    // m1SuitOver1Suit4CardMajorCall repeats this search to find the suit. The two must agree on
    // length, order and legality, or the call node ends in its final PASS.
    for (int suit : {HEARTS, SPADES})
        if (mS().m_unbid[suit] && mLen(suit) >= 4 && mLegal(Bid(1, suit))) return true;
    return false;
}

int COpenRbdComputeSituation::mBrokenDown1SuitOver1SuitNode3Call(CTestMarks& marks, bool const& recordPath,
                                                                 std::string& path) const
{
    static const std::string name = "BrokenDown1SuitOver1SuitNode3";
    mEnterNode(name);
    return mBranch(mBrokenDown1SuitOver1SuitNode3Logic(marks), recordPath, path)
               ? m1SuitOver1Suit4CardMajorCall(WALK)
               : mBrokenDown1SuitOver1SuitNode4Call(WALK);
}

bool COpenRbdComputeSituation::mBrokenDown1SuitOver1SuitNode4Logic(CTestMarks&) const
{
    if (mTP() < 17) return false;
    const int own = StrainOf(mOpening());
    // A reverse: the major ranks above the opened suit and can no longer be bid at the one level.
    // After 1C and 1S, four hearts qualify, since 1H is gone and 2H is still legal.
    for (int suit : {HEARTS, SPADES})
        if (suit > own && mS().m_unbid[suit] && mLen(suit) >= 4 && !mLegal(Bid(1, suit)) && mLegal(Bid(2, suit)))
            return true;
    return false;
}

int COpenRbdComputeSituation::mBrokenDown1SuitOver1SuitNode4Call(CTestMarks& marks, bool const& recordPath,
                                                                 std::string& path) const
{
    static const std::string name = "BrokenDown1SuitOver1SuitNode4";
    mEnterNode(name);
    return mBranch(mBrokenDown1SuitOver1SuitNode4Logic(marks), recordPath, path)
               ? m1SuitOver1SuitReverseCall(WALK)
               : mBrokenDown1SuitOver1SuitNode5Call(WALK);
}

bool COpenRbdComputeSituation::mBrokenDown1SuitOver1SuitNode5Logic(CTestMarks&) const
{
    // Limited to majors, so a six-card minor is held back until node 9, after the notrump, raise
    // and jump-shift nodes.
    const int own = StrainOf(mOpening());
    return IsMajor(own) && mLen(own) >= 6;
}

int COpenRbdComputeSituation::mBrokenDown1SuitOver1SuitNode5Call(CTestMarks& marks, bool const& recordPath,
                                                                 std::string& path) const
{
    static const std::string name = "BrokenDown1SuitOver1SuitNode5";
    mEnterNode(name);
    return mBranch(mBrokenDown1SuitOver1SuitNode5Logic(marks), recordPath, path)
               ? m1SuitOver1SuitRebidHeartsCall(WALK)
               : mBrokenDown1SuitOver1SuitNode6Call(WALK);
}

bool COpenRbdComputeSituation::mBrokenDown1SuitOver1SuitNode6Logic(CTestMarks&) const
{
    // Balanced and too strong for a 1NT opening. Hands below the range get their notrump rebid
    // from node 11 instead.
    return mBalancedForNotrump() && mConventionCard().mLower1NTLimit() > 12 &&
           mHCP() > mConventionCard().mUpper1NTLimit();
}

int COpenRbdComputeSituation::mBrokenDown1SuitOver1SuitNode6Call(CTestMarks& marks, bool const& recordPath,
                                                                 std::string& path) const
{
    static const std::string name = "BrokenDown1SuitOver1SuitNode6";
    mEnterNode(name);
    return mBranch(mBrokenDown1SuitOver1SuitNode6Logic(marks), recordPath, path)
               ? m2NTCall(WALK)
               : mBrokenDown1SuitOver1SuitNode7Call(WALK);
}

bool COpenRbdComputeSituation::mBrokenDown1SuitOver1SuitNode7Logic(CTestMarks&) const
{
    // Four-card support for a major was taken at the start of the chain, so a response that gets
    // through here is in a minor.
    return mLen(StrainOf(mResponse())) >= 4;
}

int COpenRbdComputeSituation::mBrokenDown1SuitOver1SuitNode7Call(CTestMarks& marks, bool const& recordPath,
                                                                 std::string& path) const
{
    static const std::string name = "BrokenDown1SuitOver1SuitNode7";
    mEnterNode(name);
    return mBranch(mBrokenDown1SuitOver1SuitNode7Logic(marks), recordPath, path)
               ? m1SuitOver1SuitDiamondRaiseCall(WALK)
               : mBrokenDown1SuitOver1SuitNode8Call(WALK);
}

bool COpenRbdComputeSituation::mBrokenDown1SuitOver1SuitNode8Logic(CTestMarks&) const
{
    // The jump in a new minor needs 19 points. Weaker hands with the same shape are picked up by
    // node 12, which ends at 18.
    if (mTP() < 19) return false;
    for (int suit : {CLUBS, DIAMONDS})
        if (mS().m_unbid[suit] && mLen(suit) >= 4 && mLegal(Bid(3, suit))) return true;
    return false;
}

int COpenRbdComputeSituation::mBrokenDown1SuitOver1SuitNode8Call(CTestMarks& marks, bool const& recordPath,
                                                                 std::string& path) const
{
    static const std::string name = "BrokenDown1SuitOver1SuitNode8";
    mEnterNode(name);
    return mBranch(mBrokenDown1SuitOver1SuitNode8Logic(marks), recordPath, path)
               ? m1SuitOver1SuitMinorJSCall(WALK)
               : mBrokenDown1SuitOver1SuitNode9Call(WALK);
}

bool COpenRbdComputeSituation::mBrokenDown1SuitOver1SuitNode9Logic(CTestMarks&) const
{
    // Six-card majors left the chain at node 5, which makes the own suit a minor here.
    return mLen(StrainOf(mOpening())) >= 6;
}

int COpenRbdComputeSituation::mBrokenDown1SuitOver1SuitNode9Call(CTestMarks& marks, bool const& recordPath,
                                                                 std::string& path) const
{
    static const std::string name = "BrokenDown1SuitOver1SuitNode9";
    mEnterNode(name);
    return mBranch(mBrokenDown1SuitOver1SuitNode9Logic(marks), recordPath, path)
               ? m1SuitOver1SuitSixCardMinorCall(WALK)
               : mBrokenDown1SuitOver1SuitNode10Call(WALK);
}

bool COpenRbdComputeSituation::mBrokenDown1SuitOver1SuitNode10Logic(CTestMarks&) const
{
    // A reverse into diamonds after 1C. The limit on the lowest bid makes sure that the auction
    // has not yet passed the point where 2D can be bid.
    return mTP() >= 17 && mOpening() == ONE_CLUB && mS().m_unbid[DIAMONDS] && mLen(DIAMONDS) >= 4 &&
           mS().m_lowestBid < TWO_HEARTS;
}

int COpenRbdComputeSituation::mBrokenDown1SuitOver1SuitNode10Call(CTestMarks& marks, bool const& recordPath,
                                                                  std::string& path) const
{
    static const std::string name = "BrokenDown1SuitOver1SuitNode10";
    mEnterNode(name);
    return mBranch(mBrokenDown1SuitOver1SuitNode10Logic(marks), recordPath, path)
               ? m2DCall(WALK)
               : mBrokenDown1SuitOver1SuitNode11Call(WALK);
}

bool COpenRbdComputeSituation::mBrokenDown1SuitOver1SuitNode11Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    bool shape = mBalancedForNotrump();
    // An exception for a weak hand with four diamonds and five clubs: the four remaining cards
    // must be split 2-2, and 1NT is then preferred to bidding the clubs.
    if (!shape && mOpening() == ONE_DIAMOND && mLen(DIAMONDS) == 4 && mLen(CLUBS) == 5 &&
        mHCP() < mConventionCard().mLower1NTLimit()) {
        int doubletons = 0;
        for (int suit = CLUBS; suit <= SPADES; ++suit) doubletons += mLen(suit) == 2;
        shape = doubletons == 2;
    }
    // A singleton is accepted when partner has promised at least four cards in that suit. The rest
    // must be 4-4-4, or five clubs with four diamonds.
    if (!shape && s.m_shortestLength == 1 && mPartnerMin(s.m_shortestSuit) > 3)
        shape = s.m_longestLength == 4 || (mLen(CLUBS) == 5 && mLen(DIAMONDS) == 4);
    const int value = mNotrumpRebidValue();
    // Shape alone is not enough. A value of 0 or a notrump bid that is no longer legal sends the
    // hand on to the unbid minors.
    return shape && value != 0 && mLegal(value);
}

int COpenRbdComputeSituation::mBrokenDown1SuitOver1SuitNode11Call(CTestMarks& marks, bool const& recordPath,
                                                                  std::string& path) const
{
    static const std::string name = "BrokenDown1SuitOver1SuitNode11";
    mEnterNode(name);
    return mBranch(mBrokenDown1SuitOver1SuitNode11Logic(marks), recordPath, path)
               ? m1SuitOver1SuitNTRebidCall(WALK)
               : mBrokenDown1SuitOver1SuitNode12Call(WALK);
}

bool COpenRbdComputeSituation::mBrokenDown1SuitOver1SuitNode12Logic(CTestMarks&) const
{
    if (mTP() > 18) return false;
    const int own = StrainOf(mOpening());
    // Only a minor below the opened suit is a cheap rebid. The extra condition bars 2C after a 1D
    // opening on three diamonds, where two clubs would promise a diamond suit that is not there.
    for (int suit : {CLUBS, DIAMONDS})
        if (suit < own && mS().m_unbid[suit] && mLen(suit) >= 4 && mLegal(Bid(2, suit)) &&
            !(suit == CLUBS && mOpening() == ONE_DIAMOND && mLen(DIAMONDS) < 4))
            return true;
    return false;
}

int COpenRbdComputeSituation::mBrokenDown1SuitOver1SuitNode12Call(CTestMarks& marks, bool const& recordPath,
                                                                  std::string& path) const
{
    static const std::string name = "BrokenDown1SuitOver1SuitNode12";
    mEnterNode(name);
    return mBranch(mBrokenDown1SuitOver1SuitNode12Logic(marks), recordPath, path)
               ? m1SuitOver1SuitUnbidMinorCall(WALK)
               : mBrokenDown1SuitOver1SuitNode13Call(WALK);
}

int COpenRbdComputeSituation::mBrokenDown1SuitOver1SuitNode13Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BrokenDown1SuitOver1SuitNode13";
    mEnterNode(name);
    // The catch-all at the end of the chain, for hands that no earlier node could describe. It
    // looks for a notrump bid by range first and comes down to the own suit or a pass.
    const int lower = mConventionCard().mLower1NTLimit(), upper = mConventionCard().mUpper1NTLimit();
    const int hcp = mHCP();
    const int own = StrainOf(mOpening()), partner = StrainOf(mResponse());
    if (lower > 12) {
        if (hcp <= lower && mLegal(ONE_NOTRUMP)) return ONE_NOTRUMP;
        if (hcp > lower && mLegal(TWO_NOTRUMPS)) {
            // Below 16 points the cheapest notrump bid is enough, and 2NT is used just when 1NT is
            // gone. From 16 points, a four-card unbid suit that fits under 2NT is shown first.
            if (hcp < 16) return mCheap(NOTRUMP) <= ONE_NOTRUMP ? ONE_NOTRUMP : TWO_NOTRUMPS;
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                if (mS().m_unbid[suit] && mLen(suit) >= 4 && mCheap(suit) < TWO_NOTRUMPS) return mCheap(suit);
            return TWO_NOTRUMPS;
        }
    } else {
        if (mSystem(ACOL) && lower == 12 && mCard(AFTER_1X_1M_1NT) != CROWHURST) {
            if (hcp == 15 || hcp == 16) return ONE_NOTRUMP;
            if (hcp == 17 || hcp == 18) return TWO_NOTRUMPS;
            if (hcp == 19) return THREE_NOTRUMPS;
            // Light Acol hands look for an unbid four-card minor, but not for diamonds after 1C,
            // because that would be a reverse. Failing that, three cards in partner's suit are
            // enough to raise. Hands with 12 to 14 points match none of these tests and use the
            // general ranges below.
            if (hcp <= 11) {
                if (mS().m_unbid[CLUBS] && mLen(CLUBS) >= 4) return TWO_CLUBS;
                if (mS().m_unbid[DIAMONDS] && mLen(DIAMONDS) >= 4 && mS().m_openingBid != ONE_CLUB)
                    return TWO_DIAMONDS;
                return mLen(partner) >= 3 ? Bid(2, partner) : Bid(2, own);
            }
        }
        if (hcp >= lower) {
            // Up to 16 points 1NT is preferred, and 2NT serves when 1NT is gone and the points
            // reach the upper limit. 17 and 18 points bid 2NT and 19 or more 3NT, each if legal.
            if (hcp <= 16) {
                if (mLegal(ONE_NOTRUMP)) return ONE_NOTRUMP;
                if (mLegal(TWO_NOTRUMPS) && hcp >= upper) return TWO_NOTRUMPS;
            } else if (hcp <= 18) {
                if (mLegal(TWO_NOTRUMPS) && hcp >= upper) return TWO_NOTRUMPS;
            } else if (mLegal(THREE_NOTRUMPS)) {
                return THREE_NOTRUMPS;
            }
        }
    }
    // The last resort: five cards are enough to repeat the suit at the two level, and with four or
    // fewer the hand passes.
    return mLen(own) <= 4 || !mLegal(Bid(2, own)) ? PASS : Bid(2, own);
}

int COpenRbdComputeSituation::m1SuitOver1Suit4CardMajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1SuitOver1Suit4CardMajor";
    mEnterNode(name);
    // Hearts come before spades, so with both majors four long the cheaper one is bid and spades
    // can still be found later.
    for (int suit : {HEARTS, SPADES}) {
        if (!mS().m_unbid[suit] || mLen(suit) < 4 || !mLegal(Bid(1, suit))) continue;
        // The jump shows 19 or more points and is decided before the Walsh treatment, so a strong
        // hand does not hide its major.
        if (mTP() >= 19) return Bid(2, suit);
        // With Walsh a balanced hand rebids notrump and conceals a four-card major. A minor of
        // five or more cards, or a fifth card in the major, makes the hand show the suit.
        if (mCardOn(WALSH) && mLen(suit) == 4 && mLen(CLUBS) <= 4 && mLen(DIAMONDS) <= 4) {
            // A singleton beside a four-card minor is too unbalanced for notrump, so such a hand
            // bids its major as usual.
            const bool fourCardMinorAndSingleton =
                (mLen(CLUBS) == 4 || mLen(DIAMONDS) == 4) && mS().m_shortestLength == 1;
            if (!fourCardMinorAndSingleton) {
                const int lower = mConventionCard().mLower1NTLimit();
                if (mHCP() < lower) return ONE_NOTRUMP;
                if (!mSystem(PRECISION) && lower > 13 && mHCP() > mConventionCard().mUpper1NTLimit())
                    return TWO_NOTRUMPS;
            }
        }
        return Bid(1, suit);
    }
    // Not reached after a positive node 3, whose conditions guarantee that the loop finds a suit.
    return PASS;
}

int COpenRbdComputeSituation::m1SuitOver1SuitReverseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1SuitOver1SuitReverse";
    mEnterNode(name);
    const int own = StrainOf(mOpening());
    // The same search as in node 4, without the point test made there. Keep the two in step, since
    // the node decides that a suit exists and this loop decides which.
    for (int suit : {HEARTS, SPADES})
        if (suit > own && mS().m_unbid[suit] && mLen(suit) >= 4 && !mLegal(Bid(1, suit)) && mLegal(Bid(2, suit)))
            return Bid(2, suit);
    return PASS;
}

int COpenRbdComputeSituation::m1SuitOver1SuitRebidHeartsCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1SuitOver1SuitRebidHearts";
    mEnterNode(name);
    const int own = StrainOf(mOpening());
    // Used for spades as well as hearts. The steps are two up to 16 points, three with 17 or 18,
    // and game from 19.
    if (mTP() >= 19) return Bid(4, own);
    return mTP() <= 16 ? Bid(2, own) : Bid(3, own);
}

int COpenRbdComputeSituation::m1SuitOver1SuitDiamondRaiseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1SuitOver1SuitDiamondRaise";
    mEnterNode(name);
    return Bid(mTP() <= 16 ? 2 : 3, StrainOf(mResponse()));
}

int COpenRbdComputeSituation::m1SuitOver1SuitMinorJSCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1SuitOver1SuitMinorJS";
    mEnterNode(name);
    // After 1C a bid of 2D already passes 2C and so shows the strength without a jump. After the
    // other openings the new minor has to be bid at the three level.
    if (mOpening() == ONE_CLUB && mLen(DIAMONDS) >= 4) return TWO_DIAMONDS;
    for (int suit : {CLUBS, DIAMONDS})
        if (mS().m_unbid[suit] && mLen(suit) >= 4 && mLegal(Bid(3, suit))) return Bid(3, suit);
    return PASS;
}

int COpenRbdComputeSituation::m1SuitOver1SuitSixCardMinorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1SuitOver1SuitSixCardMinor";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int own = StrainOf(mOpening()), partner = StrainOf(mResponse());
    if (mTP() <= 16) return Bid(2, own);
    // 3NT with a good suit from 18 HCP, with any suit from 19: the jump to
    // three of the minor is an invitation that a minimum responder passes.
    if (mHCP() > 17 && ((s.m_suitHCP[own] > 5 && s.m_suitHonors[own] > 2) || mHCP() >= 19)) {
        // Starts from true and is knocked down by the first suit that fails, which also ends the
        // loop.
        bool held = true;
        for (int suit = CLUBS; suit <= SPADES && held; ++suit) {
            // An opponents' suit must have exactly the STOPPER_DOUBLE rating. This is checked
            // before partner's suit is skipped, so it holds for that suit too.
            if (s.m_opponentSuits[suit] && s.m_stopper[suit] != STOPPER_DOUBLE) held = false;
            if (suit == partner) continue;
            if (mLen(suit) == 0) held = false;
            // A singleton outside partner's suit must be an ace or king, the cards worth three
            // points or more; a doubleton needs at least one point. A void rules 3NT out.
            if (mLen(suit) == 1 && s.m_suitHCP[suit] < 3) held = false;
            if (mLen(suit) == 2 && s.m_suitHCP[suit] == 0) held = false;
        }
        if (held) return THREE_NOTRUMPS;
    }
    // A jump shift on three clubs, made because the hand is too strong for the 3D invitation
    // below. 2C must still be the cheapest club bid, so that 3C is a jump.
    if (mTP() >= 20 && mOpening() == ONE_DIAMOND && mLen(CLUBS) >= 3 && mCheap(CLUBS) == TWO_CLUBS)
        return THREE_CLUBS;
    return Bid(3, own);
}

int COpenRbdComputeSituation::m1SuitOver1SuitNTRebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1SuitOver1SuitNTRebid";
    mEnterNode(name);
    // Node 11 has already rejected 0 and illegal bids with the same function, so the value can be
    // returned as it is.
    return mNotrumpRebidValue();
}

int COpenRbdComputeSituation::m1SuitOver1SuitUnbidMinorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1SuitOver1SuitUnbidMinor";
    mEnterNode(name);
    const int own = StrainOf(mOpening());
    for (int suit : {CLUBS, DIAMONDS})
        if (suit < own && mS().m_unbid[suit] && mLen(suit) >= 4) return Bid(2, suit);
    return PASS;
}

// ---- Two-over-one responses -------------------------------------------------------------

int COpenRbdComputeSituation::m2SuitOver1SuitCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "2SuitOver1Suit";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int own = StrainOf(mOpening()), partner = StrainOf(mResponse());
    const int tp = mTP(), hcp = mHCP();
    const int lower = mConventionCard().mLower1NTLimit(), upper = mConventionCard().mUpper1NTLimit();
    auto legal = [&](int bid) { return mIsBid(bid) && mLegal(bid); };
    auto acceptable = [&](int suit) {
        if (suit < own) return Bid(tp >= 20 ? 3 : 2, suit);
        return tp >= 18 ? Bid(2, suit) : 0;
    };
    auto firstUnbid = [&](std::initializer_list<int> suits, int minLength) {
        for (int suit : suits)
            if (s.m_unbid[suit] && mLen(suit) >= minLength && mCheap(suit) != 0 && mCheap(suit) <= TWO_NOTRUMPS)
                return suit;
        return static_cast<int>(NO_SUIT);
    };
    // Candidates are collected in order of priority, and the first legal one is returned. A rule
    // may therefore add a bid that is impossible, or even 0, without blocking the rules after it.
    std::vector<int> rules;
    auto add = [&](int call) { rules.push_back(call); };
    // 0. Delayed splinter after 2H.
    if (mCardOn(DELAYED_SPLINTERS) && mResponse() == TWO_HEARTS && mLen(HEARTS) >= 4 && s.m_shortestLength <= 1 &&
        tp >= 15 && s.m_combinedTP.m_min >= 27 && mCheap(s.m_shortestSuit) + 16 <= FOUR_DIAMONDS)
        add(mCheap(s.m_shortestSuit) + 16);
    // Counts kept for the Acol test further down, where a singleton or void weighs three and a
    // doubleton one. A total of at most 1 means no shortage and no more than one doubleton.
    int doubletons = 0, shortness = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        doubletons += mLen(suit) == 2;
        shortness += mLen(suit) <= 1;
    }
    // This block returns on every path, so the numbered rules after it serve the other systems
    // only. A delayed splinter added above is still first in its list.
    if (mSystem(LA_MAJEURE)) {
        const int splinter = mSplinterScan();
        if (IsMajor(partner) && mLen(partner) >= 3)
            add(tp >= 18 && splinter != 0 ? splinter : Bid(tp <= 16 ? 3 : 4, partner));
        int suit = firstUnbid({HEARTS, SPADES}, 4);
        if (suit != NO_SUIT) add(acceptable(suit));
        // Three point scales apply. After 1D and 2C the meaning depends on the 1NT range: with 15
        // to 17, 12 to 14 points bid 2NT and 18 or more 3NT; with 12 to 14, 15 to 17 bid 2NT and
        // 18 or more 3NT. In other auctions 2NT shows the opening range itself and 3NT more.
        if (mBalancedForNotrump()) {
            if (!(mOpening() == ONE_DIAMOND && mResponse() == TWO_CLUBS)) {
                if (hcp >= lower && hcp <= upper) add(TWO_NOTRUMPS);
                if (hcp > upper) add(THREE_NOTRUMPS);
            } else if (lower > 13) {
                if (hcp >= 12 && hcp <= lower - 1) add(TWO_NOTRUMPS);
                if (hcp > upper) add(THREE_NOTRUMPS);
            } else {
                if (hcp >= upper + 1 && hcp <= upper + 3) add(TWO_NOTRUMPS);
                if (hcp >= upper + 4) add(THREE_NOTRUMPS);
            }
        }
        const bool ownCheap = mCheap(own) != 0 && mCheap(own) <= TWO_NOTRUMPS;
        const bool aceKing = s.m_holding[own] >= kAce + kKing;
        if (IsMajor(own) && ownCheap && tp >= 18 && mLen(own) >= 6 && aceKing) add(Bid(3, own));
        // The raise is added twice. Here it is capped at 19 points and stands before a new minor;
        // the second time it has no cap and comes after it, so a hand of 20 or more shows its own
        // second suit first.
        if (mLen(partner) >= 4 && tp <= 19) add(tp >= 18 && splinter != 0 ? splinter : Bid(3, partner));
        suit = firstUnbid({CLUBS, DIAMONDS}, 4);
        if (suit != NO_SUIT) add(acceptable(suit));
        if (mLen(partner) >= 4) add(tp >= 18 && splinter != 0 ? splinter : Bid(3, partner));
        if (IsMinor(own) && ownCheap && tp >= 18 && mLen(own) >= 6 && aceKing) add(Bid(3, own));
        if (ownCheap && tp >= 14 && tp <= 17 && mLen(own) >= 5) add(Bid(2, own));
        // As in the one-over-one rules, a three-card suit is offered when longer suits give no
        // bid. The suits are tried from clubs upwards.
        suit = firstUnbid({CLUBS, DIAMONDS, HEARTS, SPADES}, 3);
        if (suit != NO_SUIT) add(acceptable(suit));
        for (int call : rules)
            if (legal(call)) return call;
        // With nothing legal on the list, the own suit is repeated just with five or more cards
        // and while it is cheap. After an LHO double of a major opening, the hand passes instead.
        if ((IsMajor(own) && mLho() == DBL) || !ownCheap || mLen(own) <= 4) return PASS;
        return mLegalOrPass(Bid(2, own));
    }
    // 1. Acol weak notrump.
    if (mSystem(ACOL) && lower == 12 && s.m_longestLength <= 5 && doubletons + 3 * shortness <= 1) {
        if (hcp == 15 || hcp == 16) add(TWO_NOTRUMPS);
        if (hcp >= 17 && hcp <= 19) add(THREE_NOTRUMPS);
        // With up to 14 points the balanced Acol hand avoids notrump: it repeats a five-card suit,
        // or else bids the lowest unbid four-card suit.
        if (hcp <= 14) {
            if (mLen(own) >= 5) {
                add(mCheap(own));
            } else {
                for (int suit = CLUBS; suit <= SPADES; ++suit)
                    if (s.m_unbid[suit] && mLen(suit) >= 4) {
                        add(mCheap(suit));
                        break;
                    }
            }
        }
    }
    for (int call : rules)
        if (legal(call)) return call;
    // The first list is tried and emptied here, so the splinter and the Acol notrump bids have
    // priority over everything below and are not offered a second time.
    rules.clear();
    // 2. The raise of 2H, judged.
    if (mResponse() == TWO_HEARTS && mLen(HEARTS) >= 3) {
        // The candidate serves as the legality test and as the fallback. When the judgement gives
        // a verdict, that verdict is returned even if the points suggested the other level.
        const int candidate = tp <= 16 ? THREE_HEARTS : FOUR_HEARTS;
        if (legal(candidate)) {
            const int judged = mJudgeCapped(marks, s.m_partnerTP.m_min, FOUR_HEARTS, THREE_HEARTS);
            return judged != INVALID_BID ? judged : candidate;
        }
    }
    // 3. Hearts after 1S.
    if (mOpening() == ONE_SPADE && mLen(HEARTS) >= 4) add(tp <= 19 ? TWO_HEARTS : THREE_HEARTS);
    // 4. A major after 1D with 16 points.
    if (mOpening() == ONE_DIAMOND && tp >= 16)
        for (int suit : {HEARTS, SPADES})
            if (mLen(suit) >= 4 && mLen(suit) + 1 >= mLen(DIAMONDS)) {
                // The major may be at most one card shorter than the diamonds: four hearts beside
                // five diamonds are shown, beside six they are not. Hearts win over spades when
                // both qualify.
                add(Bid(tp <= 19 ? 2 : 3, suit));
                break;
            }
    // 5. and 6. A six-card own suit.
    const int ownRebid = Bid(tp <= 16 ? 2 : 3, own);
    if (hcp <= 14 && mLen(own) >= 6) add(ownRebid);
    // Extends the rule above from 14 to 16 points when the 1NT range starts at 12. Where both
    // apply, the same bid is added twice, which does no harm because the first legal entry is
    // taken.
    if (hcp <= 16 && lower == 12 && mLen(own) >= 6) add(ownRebid);
    // 7. Notrump with the side suits held.
    if (!(mSystem(ACOL) && lower == 12) && mLen(partner) >= (hcp <= 14 ? 1 : 2)) {
        // Every suit apart from partner's needs a full stopper or at least three cards. In
        // partner's suit one card is enough up to 14 points and two are needed above that.
        bool held = true;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != partner && s.m_stopper[suit] < STOPPER_FULL && mLen(suit) < 3) held = false;
        if (held) {
            if (lower <= 12) {
                if (hcp >= upper + 1 && hcp <= upper + 3) add(TWO_NOTRUMPS);
                if (hcp > upper + 3) add(THREE_NOTRUMPS);
            } else {
                // With a range that starts above 12, the line is fixed at 15 points and does not
                // follow the upper limit as the other branch does.
                add(hcp >= 15 ? THREE_NOTRUMPS : TWO_NOTRUMPS);
            }
        }
    }
    // 8. A second suit between the response and the opening.
    for (int suit = own - 1; suit > partner; --suit)
        if (mLen(suit) >= 5 || (mLen(suit) >= 4 && mLen(own) <= 6)) {
            // The search runs down from the suit under the opening, so after 1S and 2C hearts are
            // tried before diamonds. From 20 points the suit is shown at the three level.
            add(Bid(tp <= 19 ? 2 : 3, suit));
            break;
        }
    // 9. A new suit with values.
    if (tp >= 18 || s.m_combinedTP.m_min >= 26) {
        // Suits above the response can be bid at the two level and are added first. The next loop
        // adds a suit below the opening at the three level, so both may be listed and the cheaper
        // one is tried first.
        for (int suit = partner + 1; suit <= SPADES; ++suit)
            if (suit != own && s.m_unbid[suit] && mLen(suit) >= 4) {
                add(Bid(2, suit));
                break;
            }
        for (int suit = CLUBS; suit < own; ++suit)
            if (s.m_unbid[suit] && mLen(suit) >= 4) {
                add(Bid(3, suit));
                break;
            }
    }
    // 10. A six-card major.
    if (IsMajor(own) && mLen(own) >= 6) add(Bid(tp <= 16 ? 2 : tp <= 19 ? 3 : 4, own));
    // 11. A raise.
    if (mLen(partner) >= 4) add(Bid(tp <= 16 ? 3 : 4, partner));
    // 12. The own suit.
    if (mLen(own) >= 6) add(Bid(tp >= 17 ? 3 : 2, own));
    // A five-card suit is repeated just up to 16 points; a stronger hand goes on to the notrump
    // candidates.
    if (mLen(own) == 5 && tp <= 16) add(Bid(2, own));
    // 13. and 14. Notrump.
    if (hcp >= 17) add(THREE_NOTRUMPS);
    // With a range from 12, the candidate needs 15 or 16 points. With any other range it is open
    // to every hand of 15 or fewer.
    if (lower == 12 ? (hcp == 15 || hcp == 16) : hcp <= 15) add(TWO_NOTRUMPS);
    for (int call : rules)
        if (legal(call)) return call;
    // 15. The first four-card unbid suit, else the cheapest notrump.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_unbid[suit] && mLen(suit) >= 4) return mCheap(suit);
    // Reached when no listed bid was legal and no unbid suit has four cards. The node then ends in
    // a notrump bid instead of a pass, because a two-over-one response shows enough strength to go
    // on.
    return mCheap(NOTRUMP);
}
