// The OpenRbd flowchart after partner's jump shifts, raises of the opening
// suit (game tries, preemptive reraises), conventional and jump raises,
// splinters and game bids.
#include <algorithm>

#include "engine/bidding/rebids/open_rbd.h"
#include "engine/bidding/rebids/open_rbd_nodes.h"

using namespace open_rbd;

// ---- Jump shifts -----------------------------------------------------------------------

bool COpenRbdComputeSituation::mCheckInvJumpShiftLogic(CTestMarks&) const
{
    const int opening = mOpening(), response = mResponse();
    return mLho() == PASS && mIsBid(opening) && opening < ONE_NOTRUMP && mCardOn(INVITATIONAL_THREE_LEVEL_JUMPS) &&
           response >= THREE_CLUBS && response <= THREE_HEARTS && response < Bid(3, opening % 16);
}

int COpenRbdComputeSituation::mCheckInvJumpShiftCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "CheckInvJumpShift";
    mEnterNode(name);
    return mBranch(mCheckInvJumpShiftLogic(marks), recordPath, path) ? mInvJumpShiftResponseCall(WALK)
                                                                      : mIfJumpShiftCall(WALK);
}

int COpenRbdComputeSituation::mInvJumpShiftResponseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "InvJumpShiftResponse";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int own = StrainOf(mOpening()), partner = StrainOf(mResponse());
    const int tp = mTP();
    if (tp + mLen(partner) <= 15 || tp <= 13 || (mHCP() <= 12 && tp <= 15)) return PASS;
    const bool strongOwn = mLen(own) >= 6 && s.m_suitPTX2[own] > 7;
    if (mResponse() == THREE_HEARTS) {
        if (mLen(HEARTS) <= 1) {
            if (mLen(SPADES) >= 6 && s.m_suitPTX2[SPADES] > 8) return THREE_SPADES;
            if (s.m_stopper[CLUBS] >= STOPPER_FULL && s.m_stopper[DIAMONDS] >= STOPPER_FULL) return THREE_NOTRUMPS;
            if (mLen(CLUBS) >= 5) return FOUR_CLUBS;
            if (mLen(DIAMONDS) >= 5) return FOUR_DIAMONDS;
            return FOUR_HEARTS;
        }
        return tp >= 20 ? FOUR_NOTRUMPS : FOUR_HEARTS;
    }
    const bool spadeOpeningFiveHearts = s.m_openingBid == ONE_SPADE && mLen(HEARTS) >= 5;
    if (tp >= 20) {
        if (strongOwn) return Bid(3, own);
        if (spadeOpeningFiveHearts) return THREE_HEARTS;
        return mLen(partner) >= 2 ? FOUR_NOTRUMPS : THREE_NOTRUMPS;
    }
    if (strongOwn) return Bid(3, own);
    if (spadeOpeningFiveHearts) return THREE_HEARTS;
    bool stopped = true;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != partner && suit != own && s.m_stopper[suit] < STOPPER_FULL) stopped = false;
    if (stopped) return THREE_NOTRUMPS;
    const bool voidHeld = s.m_shortestLength == 0;
    const int first = mResponse() == THREE_CLUBS ? DIAMONDS : HEARTS;
    if (mLen(partner) <= 2 || !voidHeld) {
        for (int suit = first; suit <= SPADES; ++suit)
            if (suit != own && (mLen(suit) >= 4 || s.m_stopper[suit] == STOPPER_DOUBLE)) return Bid(3, suit);
        if (mLen(partner) <= 2 || s.m_shortestLength >= 2) {
            for (int suit = first; suit <= SPADES; ++suit)
                if (suit != own && s.m_stopper[suit] >= STOPPER_FULL) return Bid(3, suit);
            if (mResponse() == THREE_DIAMONDS && mLen(CLUBS) >= 4) return FOUR_CLUBS;
            if (mLen(partner) >= 3) return Bid(5, partner);
            if (s.m_longestLength <= 5) return THREE_NOTRUMPS;
            return Bid(3, s.m_longestSuit);
        }
        return Bid(tp < 18 ? 5 : 4, partner);
    }
    return Bid(tp < 18 ? 5 : 4, partner);
}

int COpenRbdComputeSituation::mCheckWJSCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckWJS";
    mEnterNode(name);
    const bool weakTwoAnswer = mCard(TWO_LEVEL_OPENINGS) == WEAK_TWOS && mOpening() == TWO_CLUBS &&
                               mResponse() == THREE_DIAMONDS;
    return mBranch(!weakTwoAnswer && mS().m_typeBack2 == 228, recordPath, path) ? mWeakJumpShiftCall(WALK)
                                                                                 : mJumpShiftCall(WALK);
}

bool COpenRbdComputeSituation::mCheckInterferedWJSLogic(CTestMarks&) const
{
    const int opening = mOpening(), response = mResponse(), lho = mLho();
    if (!mIsBid(response)) return false;
    if (mCard(TWO_LEVEL_OPENINGS) == WEAK_TWOS && opening == TWO_CLUBS && response == THREE_DIAMONDS) return false;
    if (StrainOf(response) == NOTRUMP) return false;
    const int own = StrainOf(opening);
    if (mCardOn(SPLINTERS) && (own == HEARTS || own == SPADES || own == NOTRUMP) && StrainOf(response) != own &&
        (lho == PASS || lho == DBL) &&
        (response == THREE_SPADES || response == FOUR_CLUBS || response == FOUR_DIAMONDS || response == FOUR_HEARTS))
        return false;
    const int lhoType = mS().m_typeBack3;
    if (mCard(TWO_SUITER_DEFENSE) == INVISIBLE_CUEBIDS &&
        (lhoType == 22 || lhoType == 74 || lhoType == 75 || lhoType == 80))
        return false;
    return mS().m_typeBack2 == 228;
}

int COpenRbdComputeSituation::mCheckInterferedWJSCall(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    static const std::string name = "CheckInterferedWJS";
    mEnterNode(name);
    return mBranch(mCheckInterferedWJSLogic(marks), recordPath, path) ? mWeakJumpShiftCall(WALK)
                                                                       : mTryToForcingBidCall(WALK);
}

int COpenRbdComputeSituation::mWeakJumpShiftCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "WeakJumpShift";
    mEnterNode(name);
    return mBranch(IsMajor(StrainOf(mResponse())), recordPath, path) ? mMajorJumpShiftCall(WALK)
                                                                      : mMinorJumpShiftCall(WALK);
}

int COpenRbdComputeSituation::mJumpShiftCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "JumpShift";
    mEnterNode(name);
    const int response = mResponse(), own = StrainOf(mOpening()), partner = StrainOf(response);
    if (partner > SPADES) return response < TWO_NOTRUMPS ? TWO_NOTRUMPS : THREE_NOTRUMPS;
    if (mLen(partner) >= 3) return response + 16;
    for (int suit = partner + 1; suit <= SPADES; ++suit)
        if (mS().m_unbid[suit] && mLen(suit) >= 4) return Bid(LevelOf(response), suit);
    for (int suit = CLUBS; suit < partner; ++suit)
        if (mS().m_unbid[suit] && mLen(suit) >= 4) return Bid(LevelOf(response) + 1, suit);
    if (own <= SPADES && (mLen(own) >= 6 || (IsMinor(own) && mLen(own) >= 5))) return mOpening() + 32;
    return response < TWO_NOTRUMPS ? TWO_NOTRUMPS : THREE_NOTRUMPS;
}

// Steps 5 and 6 of the weak jump shift answers: the own long suit at its cheapest level.
int COpenRbdComputeSituation::mWeakJumpShiftOwnSuit() const
{
    CBiddingSituation const& s = mS();
    const int own = StrainOf(mOpening());
    if (own > SPADES || mCheap(own) == 0 || mCheap(own) > mResponse() + 16) return PASS;
    if (mLen(own) >= 6 && s.m_suitHCP[own] >= 5 && s.m_suitHonors[own] >= 3) return mCheap(own);
    if (mLen(own) >= 7 && s.m_suitHonors[own] >= 2 && s.m_suitHCP[own] >= 3) return mCheap(own);
    return PASS;
}

int COpenRbdComputeSituation::mMajorJumpShiftCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MajorJumpShift";
    mEnterNode(name);
    const int response = mResponse(), own = StrainOf(mOpening()), partner = StrainOf(response);
    const int tp = mTP();
    if (mLen(partner) >= 2) {
        if ((mLen(partner) >= 3 && tp >= 18) || tp >= 20) return Bid(4, partner);
        if (mCheap(NOTRUMP) != 0 && mCheap(NOTRUMP) <= TWO_NOTRUMPS && tp >= 18) return TWO_NOTRUMPS;
    }
    if (mLen(partner) >= 3) return Bid(3, partner);
    if (mLen(partner) == 2 || response > TWO_SPADES) return PASS;
    if (own <= SPADES && mLen(own) >= 5 && tp >= 17)
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != own && mLen(suit) >= 5 && mCheap(suit) != 0 && mCheap(suit) <= response + 16)
                return mCheap(suit);
    return mWeakJumpShiftOwnSuit();
}

int COpenRbdComputeSituation::mMinorJumpShiftCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "MinorJumpShift";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int response = mResponse(), own = StrainOf(mOpening()), partner = StrainOf(response);
    const int tp = mTP();
    if (mRho() == PASS && tp >= 17) {
        const ePlayer me = s.m_player, him = s.m_partner;
        const eKnowledge no = KNOWLEDGE_UNKNOWN;
        int judged;
        if (s.m_longestLength <= 5) {
            judged = s.mJudgeThreeCall(marks, s.m_highestBid, him, no, no, Bid(5, partner), him, no, no,
                                       THREE_NOTRUMPS, me, no, no, INVALID_BID);
        } else {
            const int longest = s.m_longestSuit;
            judged = s.mJudgeFiveCall(marks, s.m_highestBid, him, no, no, Bid(5, partner), him, no, no,
                                      THREE_NOTRUMPS, me, no, no, Bid(3, longest), me, no, no,
                                      Bid(IsMajor(longest) ? 4 : 5, longest), me, no, no, INVALID_BID);
        }
        if (judged != INVALID_BID) return judged;
    }
    if (mLen(partner) >= 2 && tp >= 19) {
        bool notrump = s.m_suitHCP[partner] >= 3, halfSeen = false;
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            if (s.m_unbid[suit]) {
                if (s.m_stopper[suit] == STOPPER_NONE) notrump = false;
                if (s.m_stopper[suit] == STOPPER_HALF) {
                    if (s.m_suitHCP[partner] <= 4 || halfSeen) notrump = false;
                    halfSeen = true;
                }
            }
            if (s.m_opponentSuits[suit] &&
                (s.m_stopper[suit] < STOPPER_FULL || (s.m_stopper[suit] <= STOPPER_FULL && s.m_suitHCP[partner] <= 4)))
                notrump = false;
        }
        return notrump ? THREE_NOTRUMPS : Bid(5, partner);
    }
    if (mLen(partner) >= 3) return Bid(3, partner);
    if (mLen(partner) >= 2 || response > TWO_SPADES) return PASS;
    if (own <= SPADES && ((IsMinor(own) && mLen(own) >= 5) || (IsMajor(own) && mLen(own) >= 6)) && tp >= 17)
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != own && mLen(suit) >= 5 && mCheap(suit) != 0 && mCheap(suit) <= response + 16)
                return mCheap(suit);
    return mWeakJumpShiftOwnSuit();
}

// ---- Raises, game tries and preemptive reraises -----------------------------------------

int COpenRbdComputeSituation::mDoubleAllowance(int whenOn) const
{
    return mLho() == DBL && mCardOn(ARTIFICIAL_MINORS_AFTER_DOUBLE) ? whenOn : 0;
}

int COpenRbdComputeSituation::mDelayedSplinterAfterRaise() const
{
    const int trump = StrainOf(mOpening());
    if (!mCardOn(DELAYED_SPLINTERS) || mTP() < 20 || mS().m_shortestLength > 1) return 0;
    const int call = mCheap(mS().m_shortestSuit) + 16;
    return mCheap(mS().m_shortestSuit) != 0 && call < Bid(4, trump) ? call : 0;
}

bool COpenRbdComputeSituation::mShortSuitTryTest() const
{
    CBiddingConventionCard const& card = mConventionCard();
    const int opening = mOpening();
    if (!card.mShortSuitGameTries()) return false;
    if ((opening != ONE_HEART && opening != ONE_SPADE) || mResponse() != opening + 16) return false;
    if (mS().m_lowestBid >= Bid(3, opening % 16)) return false;
    if (card.mLongSuitGameTries() && mRho() != PASS) return false;
    const int d = mDoubleAllowance(2);
    if (mTP() < 17 + d || mTP() > 18 + d) return false;
    const bool shortSuit = mS().m_shortestLength <= 1 && !Has(mS().m_holding[mS().m_shortestSuit], kAce);
    return shortSuit || !card.mLongSuitGameTries();
}

bool COpenRbdComputeSituation::mHelpSuitTryTest() const
{
    const int opening = mOpening();
    const int d = mDoubleAllowance(2);
    return mConventionCard().mLongSuitGameTries() && (opening == ONE_HEART || opening == ONE_SPADE) &&
           mResponse() == opening + 16 && mS().m_lowestBid < Bid(3, opening % 16) && mTP() >= 17 + d &&
           mTP() <= 18 + d;
}

bool COpenRbdComputeSituation::mIfPartnerRaisedLogic(CTestMarks&) const
{
    return mIsBid(mResponse()) && StrainOf(mResponse()) == StrainOf(mOpening());
}

int COpenRbdComputeSituation::mIfPartnerRaisedCall(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "IfPartnerRaised";
    mEnterNode(name);
    return mBranch(mIfPartnerRaisedLogic(marks), recordPath, path) ? mPartnerRaisedCall(WALK)
                                                                    : mIfPartnerBid2NTCall(WALK);
}

int COpenRbdComputeSituation::mPartnerRaisedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "PartnerRaised";
    mEnterNode(name);
    return mBranch(!IsMinor(StrainOf(mOpening())), recordPath, path) ? mMajorRaiseCall(WALK)
                                                                      : mCheckInvertedMinorRaiseCall(WALK);
}

int COpenRbdComputeSituation::mMajorRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MajorRaise";
    mEnterNode(name);
    return mBranch(LevelOf(mResponse()) == 2, recordPath, path) ? mCheckSingleRaiseShortSuitGameTriesCall(WALK)
                                                                : mDoubleRaiseCall(WALK);
}

bool COpenRbdComputeSituation::mCheckSingleRaiseShortSuitGameTriesLogic(CTestMarks&) const
{
    return mShortSuitTryTest();
}

int COpenRbdComputeSituation::mCheckSingleRaiseShortSuitGameTriesCall(CTestMarks& marks, bool const& recordPath,
                                                                      std::string& path) const
{
    static const std::string name = "CheckSingleRaiseShortSuitGameTries";
    mEnterNode(name);
    return mBranch(mCheckSingleRaiseShortSuitGameTriesLogic(marks), recordPath, path)
               ? mShortSuitGameTriesCall(WALK)
               : mCheckSingleRaiseHelpSuitGameTriesCall(WALK);
}

bool COpenRbdComputeSituation::mCheckSingleRaiseHelpSuitGameTriesLogic(CTestMarks&) const
{
    return mHelpSuitTryTest();
}

int COpenRbdComputeSituation::mCheckSingleRaiseHelpSuitGameTriesCall(CTestMarks& marks, bool const& recordPath,
                                                                     std::string& path) const
{
    static const std::string name = "CheckSingleRaiseHelpSuitGameTries";
    mEnterNode(name);
    return mBranch(mCheckSingleRaiseHelpSuitGameTriesLogic(marks), recordPath, path)
               ? mHelpSuitGameTryCall(WALK)
               : mCheckSingleRaisePreemptiveCall(WALK);
}

int COpenRbdComputeSituation::mCheckSingleRaisePreemptiveCall(CTestMarks& marks, bool const& recordPath,
                                                              std::string& path) const
{
    static const std::string name = "CheckSingleRaisePreemptive";
    mEnterNode(name);
    return mBranch(mCardOn(PREEMPTIVE_RERAISES), recordPath, path) ? mPreemptiveReraisesCall(WALK)
                                                                   : mSingleRaiseCall(WALK);
}

int COpenRbdComputeSituation::mSingleRaiseCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "SingleRaise";
    mEnterNode(name);
    const int trump = StrainOf(mOpening());
    const int d = mDoubleAllowance(2), tp = mTP();
    if (const int splinter = mDelayedSplinterAfterRaise()) return splinter;
    if (mSystem(LA_MAJEURE)) {
        if (tp < 16 + d) return PASS;
        if (tp >= 20) return Bid(4, trump);
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (mLen(suit) >= 4 && mCheap(suit) != 0 && mCheap(suit) < Bid(3, trump)) return mCheap(suit);
        return mS().m_lowestBid <= TWO_NOTRUMPS ? TWO_NOTRUMPS : PASS;
    }
    if (tp >= 16 + d) {
        const int judged = mJudgeCapped(marks, mS().m_partnerTP.m_min + 1, Bid(4, trump), Bid(3, trump));
        if (judged != INVALID_BID) return judged;
    }
    if (tp < 16 + d) return PASS;
    return tp < 19 + d ? Bid(3, trump) : Bid(4, trump);
}

int COpenRbdComputeSituation::mShortSuitGameTriesCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ShortSuitGameTries";
    mEnterNode(name);
    const int trump = StrainOf(mOpening());
    CBiddingSituation const& s = mS();
    if (s.m_shortestLength >= 2) return std::max(s.m_lowestBid, TWO_NOTRUMPS);
    if (mRho() != PASS && mCheap(s.m_shortestSuit) > Bid(3, trump)) return s.m_lowestBid;
    if (mConventionCard().mLongSuitGameTries()) return trump == HEARTS ? TWO_SPADES : TWO_NOTRUMPS;
    return mCheap(s.m_shortestSuit);
}

// How much help a side suit needs in a help-suit game try.
static int HelpNeed(int holding, int length)
{
    const bool a = Has(holding, kAce), k = Has(holding, kKing), q = Has(holding, kQueen);
    const bool j = Has(holding, kJack), t = Has(holding, kTen);
    const bool three = length >= 3;
    auto score = [three](int longer, int doubleton) { return three ? longer : doubleton; };
    if (a && k && q) return score(0, -2);
    if (a && k && j) return score(1, -1);
    if (a && k) return score(2, 0);
    if (a && q && j) return score(1, -1);
    if (a && q && t) return score(2, 0);
    if (a && q) return score(3, 1);
    if (a && j && t) return score(3, 1);
    if (a) return score(4, 2);
    if (k && q && j) return score(2, 0);
    if (k && q) return score(4, 2);
    if (k && j) return score(4, 3);
    if (k) return score(5, 3);
    if (q && (j || t)) return score(5, 4);
    return score(6, 4);
}

int COpenRbdComputeSituation::mHelpSuitGameTryCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "HelpSuitGameTry";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int trump = StrainOf(mOpening());
    int best = NO_SUIT, bestScore = -1;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (suit == trump) continue;
        const int length = mLen(suit);
        if (!(length >= 3 || (length == 2 && s.m_shortestLength == 2 && mLen(trump) >= 7))) continue;
        const int score = HelpNeed(s.m_holding[suit], length);
        const int bestLength = best == NO_SUIT ? 0 : mLen(best);
        if (score > bestScore || (score >= bestScore - 1 && length > bestLength)) {
            best = suit;
            bestScore = score;
        }
    }
    const int cheap = mCheap(best == NO_SUIT ? NOTRUMP : best);
    if (cheap == 0 || cheap >= Bid(3, trump)) return s.m_lowestBid;
    if (mConventionCard().mShortSuitGameTries() && best == SPADES && trump == HEARTS) return TWO_NOTRUMPS;
    return cheap;
}

int COpenRbdComputeSituation::mPreemptiveReraisesCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "PreemptiveReraises";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int trump = StrainOf(mOpening());
    const int d = mDoubleAllowance(1), tp = mTP();
    if (const int splinter = mDelayedSplinterAfterRaise()) return splinter;
    if (tp >= 19 + d) return Bid(4, trump);
    const int sixTrumps = mLen(trump) >= 6 ? Bid(3, trump) : PASS;
    if (tp < 17 + d) {
        const int rho = mRho();
        if (rho == PASS || rho == DBL || rho == REDOUBLE) return sixTrumps;
        if (StrainOf(rho) == NOTRUMP) return PASS;
        if (mLen(StrainOf(rho)) > 3 || tp < 15 + d) return sixTrumps;
        return Bid(3, trump);
    }
    CBiddingConventionCard const& card = mConventionCard();
    if (card.mLongSuitGameTries() || card.mShortSuitGameTries()) return Bid(4, trump);
    int best = NO_SUIT, bestLength = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != trump && mCheap(suit) != 0 && mCheap(suit) < Bid(3, trump) && mLen(suit) >= bestLength) {
            best = suit;
            bestLength = mLen(suit);
        }
    if (best != NO_SUIT && bestLength > 2) return mCheap(best);
    if (s.m_lowestBid <= TWO_NOTRUMPS) return TWO_NOTRUMPS;
    return best == NO_SUIT ? Bid(3, trump) : mCheap(best);
}

bool COpenRbdComputeSituation::mDoubleRaiseLogic(CTestMarks&) const
{
    return mCard(ONE_MAJOR_THREE_MAJOR) == LIMIT_RAISES || mSystem(LA_MAJEURE) || mS().m_numCalls > 5 ||
           mLho() != PASS;
}

int COpenRbdComputeSituation::mDoubleRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "DoubleRaise";
    mEnterNode(name);
    return mBranch(mDoubleRaiseLogic(marks), recordPath, path) ? mCheckMatheAskingBidCall(WALK)
                                                               : mForcingRaiseCall(WALK);
}

bool COpenRbdComputeSituation::mCheckShortSuitGameTriesLogic(CTestMarks&) const { return mShortSuitTryTest(); }

int COpenRbdComputeSituation::mCheckShortSuitGameTriesCall(CTestMarks& marks, bool const& recordPath,
                                                           std::string& path) const
{
    static const std::string name = "CheckShortSuitGameTries";
    mEnterNode(name);
    return mBranch(mCheckShortSuitGameTriesLogic(marks), recordPath, path) ? mShortSuitGameTriesCall(WALK)
                                                                            : mCheckHelpSuitGameTriesCall(WALK);
}

bool COpenRbdComputeSituation::mCheckHelpSuitGameTriesLogic(CTestMarks&) const { return mHelpSuitTryTest(); }

int COpenRbdComputeSituation::mCheckHelpSuitGameTriesCall(CTestMarks& marks, bool const& recordPath,
                                                          std::string& path) const
{
    static const std::string name = "CheckHelpSuitGameTries";
    mEnterNode(name);
    return mBranch(mCheckHelpSuitGameTriesLogic(marks), recordPath, path) ? mHelpSuitGameTryCall(WALK)
                                                                           : mCheckPreemptiveReraisesCall(WALK);
}

bool COpenRbdComputeSituation::mCheckPreemptiveReraisesLogic(CTestMarks&) const
{
    const int opening = mOpening();
    return mCardOn(PREEMPTIVE_RERAISES) && (opening == ONE_HEART || opening == ONE_SPADE) &&
           mResponse() == opening + 16;
}

int COpenRbdComputeSituation::mCheckPreemptiveReraisesCall(CTestMarks& marks, bool const& recordPath,
                                                           std::string& path) const
{
    static const std::string name = "CheckPreemptiveReraises";
    mEnterNode(name);
    return mBranch(mCheckPreemptiveReraisesLogic(marks), recordPath, path) ? mPreemptiveReraisesCall(WALK)
                                                                            : mOldTryToWhenPartnerHasBidCall(WALK);
}

// ---- Game bids, conventional and jump raises, splinters --------------------------------------

// The slam threshold of the game and jump raises.
static bool SlamThreshold(CBiddingSituation const& s)
{
    return s.m_combinedTP.m_min > 31 || (s.m_combinedTP.m_min > 30 && s.m_longerMajorLength >= 7);
}

bool COpenRbdComputeSituation::mIfPartnerBidGameLogic(CTestMarks&) const
{
    const int response = mResponse(), trump = StrainOf(mOpening());
    if (mCard(ONE_MAJOR_THREE_MAJOR) == BERGEN_RAISES && IsMajor(trump) && response == THREE_NOTRUMPS) return false;
    if (mCardOn(SPLINTERS) &&
        (response == THREE_SPADES || response == FOUR_CLUBS || response == FOUR_DIAMONDS || response == FOUR_HEARTS) &&
        IsMajor(trump) && StrainOf(response) != trump && (mLho() == PASS || mLho() == DBL))
        return false;
    return response == THREE_NOTRUMPS || response > FOUR_DIAMONDS;
}

int COpenRbdComputeSituation::mIfPartnerBidGameCall(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const
{
    static const std::string name = "IfPartnerBidGame";
    mEnterNode(name);
    return mBranch(mIfPartnerBidGameLogic(marks), recordPath, path) ? mPartnerBidGameCall(WALK)
                                                                     : mIfStrongTwoCall(WALK);
}

int COpenRbdComputeSituation::mPartnerBidGameCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "PartnerBidGame";
    mEnterNode(name);
    mBranch(false, recordPath, path);
    return mPartnerBidGame2Call(WALK);
}

int COpenRbdComputeSituation::mPartnerBidGame2Call(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "PartnerBidGame2";
    mEnterNode(name);
    return mBranch(SlamThreshold(mS()), recordPath, path) ? mSwitchToSlamCall(WALK) : mPassCall(WALK);
}

bool COpenRbdComputeSituation::mIfJacoby2NTLogic(CTestMarks&) const
{
    return mCardOn(JACOBY_2NT_CONVENTION) && mResponse() == TWO_NOTRUMPS && mLho() == PASS &&
           (mOpening() == ONE_HEART || mOpening() == ONE_SPADE);
}

int COpenRbdComputeSituation::mIfJacoby2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "IfJacoby2NT";
    mEnterNode(name);
    return mBranch(mIfJacoby2NTLogic(marks), recordPath, path) ? mJacoby2NTCall(WALK)
                                                                : mIfPartnerBergenRaiseCall(WALK);
}

int COpenRbdComputeSituation::mJacoby2NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Jacoby2NT";
    mEnterNode(name);
    const int trump = StrainOf(mOpening());
    if (mTP() >= 16) return Bid(3, trump);
    if (mTP() <= 13) return Bid(4, trump);
    for (int suit = CLUBS; suit < trump; ++suit)
        if (mLen(suit) >= 5) return Bid(4, suit);
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mLen(suit) <= 1) return Bid(3, suit);
    return THREE_NOTRUMPS;
}

int COpenRbdComputeSituation::mIfPartnerBergenRaiseCall(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    static const std::string name = "IfPartnerBergenRaise";
    mEnterNode(name);
    return mBranch(mS().m_typeBack2 == 91, recordPath, path) ? mBergenRaiseCheckSingletonCall(WALK)
                                                             : mIfPartnerRaisedCall(WALK);
}

int COpenRbdComputeSituation::mBergenRaiseCheckSingletonCall(CTestMarks& marks, bool const& recordPath,
                                                             std::string& path) const
{
    static const std::string name = "BergenRaiseCheckSingleton";
    mEnterNode(name);
    const int otherMajor = mOpening() == ONE_HEART ? THREE_SPADES : THREE_HEARTS;
    return mBranch(mResponse() == otherMajor, recordPath, path) ? mBergenRaiseShowingSingletonCall(WALK)
                                                                : mBergenRaiseCheckSlamCall(WALK);
}

int COpenRbdComputeSituation::mBergenRaiseShowingSingletonCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BergenRaiseShowingSingleton";
    mEnterNode(name);
    return mTP() <= 15 ? mOpening() + 48 : mResponse() + 1;
}

int COpenRbdComputeSituation::mBergenRaiseCheckSlamCall(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    static const std::string name = "BergenRaiseCheckSlam";
    mEnterNode(name);
    return mBranch(mS().m_combinedTP.m_min >= 32, recordPath, path) ? mSwitchToSlamCall(WALK)
                                                                    : mBergenRaiseCall(WALK);
}

int COpenRbdComputeSituation::mBergenRaiseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BergenRaise";
    mEnterNode(name);
    const int trump = StrainOf(mOpening());
    CBiddingSituation const& s = mS();
    if (mResponse() == THREE_NOTRUMPS) {
        if (s.m_longestLength == 5 && s.m_shortestLength == 2) {
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                if (mLen(suit) == 4) return Bid(4, trump);
            return PASS;
        }
        return Bid(4, trump);
    }
    if (mResponse() == Bid(3, trump)) return PASS;
    return s.m_combinedTP.m_min <= 25 ? Bid(3, trump) : Bid(4, trump);
}

int COpenRbdComputeSituation::mCheckMatheAskingBidCall(CTestMarks& marks, bool const& recordPath,
                                                       std::string& path) const
{
    static const std::string name = "CheckMatheAskingBid";
    mEnterNode(name);
    const bool ask = mCardOn(MATHE_CONVENTION) && !mIsBid(mRho()) && mTP() >= 19;
    return mBranch(ask, recordPath, path) ? mMatheAskingBidCall(WALK) : mLimitRaiseCall(WALK);
}

int COpenRbdComputeSituation::mMatheAskingBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MatheAskingBid";
    mEnterNode(name);
    return StrainOf(mOpening()) == HEARTS ? THREE_SPADES : THREE_NOTRUMPS;
}

int COpenRbdComputeSituation::mLimitRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "LimitRaise";
    mEnterNode(name);
    return mBranch(SlamThreshold(mS()), recordPath, path) ? mSwitchToSlamCall(WALK) : mOldLimitRaiseCall(WALK);
}

int COpenRbdComputeSituation::mOldLimitRaiseCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "OldLimitRaise";
    mEnterNode(name);
    const int trump = StrainOf(mOpening());
    const int fallback = mTP() > 14 ? Bid(4, trump) : Bid(3, trump);
    const ePlayer me = mS().m_player;
    const int judged = mS().mJudgeTwoCall(marks, Bid(3, trump), me, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN,
                                          Bid(4, trump), me, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, fallback);
    return judged == Bid(3, trump) ? PASS : Bid(4, trump);
}

int COpenRbdComputeSituation::mForcingRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "ForcingRaise";
    mEnterNode(name);
    return mBranch(mTP() >= 19, recordPath, path) ? mSwitchToSlamCall(WALK) : mRaiseToGameCall(WALK);
}

int COpenRbdComputeSituation::mRaiseToGameCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RaiseToGame";
    mEnterNode(name);
    return Bid(4, StrainOf(mOpening()));
}

bool COpenRbdComputeSituation::mCheckSplinterLogic(CTestMarks&) const { return mS().m_typeBack2 == TYPE_SPLINTER; }

int COpenRbdComputeSituation::mCheckSplinterCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckSplinter";
    mEnterNode(name);
    return mBranch(mCheckSplinterLogic(marks), recordPath, path) ? mPartnerSplinteredCall(WALK)
                                                                  : mCheckInvJumpShiftCall(WALK);
}

bool COpenRbdComputeSituation::mPartnerSplinteredLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int shortSuit = StrainOf(mResponse()), trump = StrainOf(mOpening());
    if (shortSuit > SPADES || trump > SPADES || shortSuit == trump) return false;
    auto holds = [&](int suit, int card) { return Has(s.m_holding[suit], card); };
    int h = mHCP();
    const bool aceKing = holds(shortSuit, kAce) && holds(shortSuit, kKing);
    if (holds(shortSuit, kAce)) h -= 1;
    if (holds(shortSuit, kKing)) h -= holds(shortSuit, kAce) ? 1 : 3;
    if (!aceKing) {
        if (holds(shortSuit, kQueen)) h -= 2;
        if (holds(shortSuit, kJack)) h -= 1;
    }
    if (holds(trump, kJack)) h -= 1;
    if (holds(trump, kQueen)) h -= 1;
    if (!holds(trump, kAce) && !holds(trump, kKing) && !holds(trump, kQueen)) h -= 1;
    const bool shortOpposite = mLen(shortSuit) < 4;
    int idle = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (suit == shortSuit || suit == trump) continue;
        const int holding = s.m_holding[suit];
        if (mLen(suit) == 1) {
            h += shortOpposite ? 2 : 1;
            if (holding == kJack) h -= 1;
            if (holding == kAce || holding == kKing || holding == kQueen) h -= 2;
        } else if (mLen(suit) == 0) {
            h += shortOpposite ? 3 : 1;
        } else if (mLen(suit) == 2) {
            if (holds(suit, kQueen) && holds(suit, kKing)) h -= 1;
            if (holds(suit, kQueen) && holds(suit, kJack)) h -= 1;
            if (holds(suit, kKing) && holds(suit, kJack)) h -= 1;
            if (holds(suit, kQueen) && s.m_suitHCP[suit] == 2) h -= 1;
        }
        if (mLen(suit) >= 2 && !holds(suit, kAce) && !holds(suit, kKing)) ++idle;
    }
    if (h <= 10) return false;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_opponentSuits[suit] && suit != shortSuit && mLen(suit) >= 2 && !holds(suit, kAce) &&
            !holds(suit, kKing))
            return false;
    if (h <= 14) {
        int losers = holds(shortSuit, kAce) ? 0 : 1;
        if (mLen(trump) == 5) losers += (s.m_suitHCP[trump] <= 4) + (s.m_suitHCP[trump] <= 1);
        if (mLen(trump) >= 6) losers += s.m_suitHCP[trump] <= 2;
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            if (suit == shortSuit || suit == trump) continue;
            losers += mLen(suit) - holds(suit, kAce) - holds(suit, kKing) - holds(suit, kQueen);
        }
        if (losers >= 6) return false;
        if (losers == 5 && h <= 12 && idle > 0) return false;
    }
    return true;
}

int COpenRbdComputeSituation::mPartnerSplinteredCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "PartnerSplintered";
    mEnterNode(name);
    return mBranch(mPartnerSplinteredLogic(marks), recordPath, path) ? mSwitchToSlamCall(WALK)
                                                                      : mPartnerSplinteredSignOffCall(WALK);
}

int COpenRbdComputeSituation::mPartnerSplinteredSignOffCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "PartnerSplinteredSignOff";
    mEnterNode(name);
    const int trump = StrainOf(mOpening());
    return trump <= SPADES ? Bid(4, trump) : PASS;
}

int COpenRbdComputeSituation::mBidSpadesCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BidSpades";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int clubs = mLen(CLUBS), hcp = mHCP(), tp = mTP();
    const eStopper hearts = s.m_stopper[HEARTS];
    if (clubs <= 4 && hcp <= 14) {
        if (hearts == STOPPER_DOUBLE) return ONE_NOTRUMP;
        if ((clubs == 3 || s.m_suitHCP[SPADES] <= 1) && hearts >= STOPPER_FULL) return ONE_NOTRUMP;
    }
    if (hcp <= 13 && clubs < 4) return PASS;
    if (tp <= 18) return ONE_SPADE;
    if (clubs > 4) return TWO_SPADES;
    if (hcp > 16 && hearts == STOPPER_DOUBLE) return TWO_NOTRUMPS;
    if (hcp > 17 && clubs >= 4) return TWO_SPADES;
    if (tp >= 20) return TWO_HEARTS;
    return ONE_SPADE;
}

int COpenRbdComputeSituation::m2DCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2D";
    mEnterNode(name);
    return TWO_DIAMONDS;
}
