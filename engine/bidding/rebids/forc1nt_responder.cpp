// The Forc1NT walk for the responder: after 2NT, the reverse, a jump shift,
// 3NT, with support for the major, after 2H with hearts, after the jump
// rebid; then after the simple rebids (Bart, sign-offs, minor fits, the
// stronger hands), handing the rest to Constr1.
#include <algorithm>

#include "engine/bidding/rebids/forc1nt.h"
#include "engine/bidding/rebids/open_rbd_nodes.h"

using namespace open_rbd;

namespace {

constexpr eKnowledge kYes = KNOWLEDGE_YES, kNo = KNOWLEDGE_NO;

}  // namespace

bool CForc1NTComputeSituation::mSoftDoubleton() const
{
    CBiddingSituation const& s = mS();
    if (s.m_shortestLength == 3) return true;
    if (s.m_shortestLength != 2) return false;
    int doubletons = 0, doubleton = CLUBS;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mLen(suit) == 2) {
            ++doubletons;
            doubleton = suit;
        }
    if (doubletons != 1) return false;
    const int points = s.m_suitHCP[doubleton];
    return points > 4 || (points >= 2 && !Has(s.m_holding[doubleton], kAce));
}

bool CForc1NTComputeSituation::mShortOutsideMajor() const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != mM() && mLen(suit) <= 1) return true;
    return false;
}

// ---- Dispatch ------------------------------------------------------------------------------

int CForc1NTComputeSituation::mRebidKestor2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RebidKestor2";
    return mDecide(name, mRebid() == TWO_NOTRUMPS, recordPath, path) ? mRebidKestorAfter2NTCall(WALK)
                                                                      : mRebidKestor3Call(WALK);
}

int CForc1NTComputeSituation::mRebidKestor3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RebidKestor3";
    const bool answer = mS().m_openingBid == ONE_HEART && mRebid() == TWO_SPADES;
    return mDecide(name, answer, recordPath, path) ? mRebidKestorReverseCall(WALK) : mRebidKestor4Call(WALK);
}

int CForc1NTComputeSituation::mRebidKestor4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RebidKestor4";
    const bool answer = mRebid() > TWO_NOTRUMPS && mRebid() < Bid(3, mM());
    return mDecide(name, answer, recordPath, path) ? mRebidKestorJumpShiftCall(WALK) : mRebidKestor5Call(WALK);
}

int CForc1NTComputeSituation::mRebidKestor5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RebidKestor5";
    return mDecide(name, mRebid() == THREE_NOTRUMPS, recordPath, path) ? mRebidKestor3NTCall(WALK)
                                                                        : mRebidKestor6Call(WALK);
}

int CForc1NTComputeSituation::mRebidKestor6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RebidKestor6";
    return mDecide(name, mLen(mM()) >= 3, recordPath, path) ? mRebidKestorMajorSuitSupportCall(WALK)
                                                            : mRebidKestor7Call(WALK);
}

int CForc1NTComputeSituation::mRebidKestor7Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RebidKestor7";
    return mDecide(name, mRebid() == mS().m_openingBid + 32, recordPath, path) ? mRebidKestor3MajorCall(WALK)
                                                                                : mRebidKestor8Call(WALK);
}

int CForc1NTComputeSituation::mRebidKestor8Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RebidKestor8";
    const bool answer = mS().m_openingBid == ONE_SPADE && mRebid() == TWO_HEARTS && mLen(HEARTS) >= 4;
    return mDecide(name, answer, recordPath, path) ? mRebidKestor2HWithFitCall(WALK) : mRebid1Call(WALK);
}

// ---- After strong rebids -------------------------------------------------------------------

int CForc1NTComputeSituation::mRebidKestorAfter2NTCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "RebidKestorAfter2NT";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const ePlayer me = s.m_player, partner = s.m_partner, rho = s.m_rho;
    const int m = mM(), opponent = mRho();
    // The opponent's bid doubled counts as a double.
    auto answer = [&](int judged) { return judged == opponent ? DBL : judged; };
    if (mIsBid(opponent)) {
        if (mLen(m) >= 3) {
            const int judged = mJudge(marks, {{opponent, rho, kYes}, {Bid(3, m), partner}, {Bid(4, m), partner}});
            if (judged != INVALID_BID) return answer(judged);
        }
        if (mLen(HEARTS) >= 6) {
            if (opponent == THREE_HEARTS) return DBL;
            const int judged = mJudge(marks, {{opponent, rho, kYes}, {THREE_HEARTS, me}, {FOUR_HEARTS, me}});
            if (judged != INVALID_BID) return answer(judged);
            return mTP() <= 7 ? THREE_HEARTS : FOUR_HEARTS;
        }
        // Their strain, when it is a suit: a trump stack doubles.
        const int theirs = StrainOf(opponent);
        if (theirs <= SPADES && (mLen(theirs) >= 4 || (mLen(theirs) == 3 && s.m_suitHCP[theirs] >= 1))) {
            const int judged =
                mJudge(marks, {{opponent, rho, kYes}, {opponent, rho, kNo}, {THREE_NOTRUMPS, me}});
            return judged == INVALID_BID ? DBL : judged;
        }
    }
    if (mLen(m) >= 3) {
        if (mHCP() >= 8 && mSoftDoubleton()) {
            const int judged = mJudge(marks, {{THREE_NOTRUMPS, me}, {Bid(4, m), partner}});
            return judged == INVALID_BID ? THREE_NOTRUMPS : judged;
        }
        return Bid(mTP() <= 9 ? 3 : 4, m);
    }
    if (mLen(HEARTS) >= 6) return mTP() <= 7 ? THREE_HEARTS : FOUR_HEARTS;
    if (mTP() <= 7 && mLen(CLUBS) >= 6) return THREE_CLUBS;
    if (mTP() <= 7 && mLen(DIAMONDS) >= 6) {
        const int judged = mJudge(marks, {{TWO_NOTRUMPS, me}, {THREE_NOTRUMPS, me}});
        if (judged != INVALID_BID) return judged;
    }
    return mHCP() >= 7 ? THREE_NOTRUMPS : PASS;
}

int CForc1NTComputeSituation::mRebidKestorReverseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RebidKestorReverse";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int clubs = mLen(CLUBS), diamonds = mLen(DIAMONDS), stopC = mStop(CLUBS), stopD = mStop(DIAMONDS);
    const int method = s.m_ourCard[REVERSES];
    if (method == LEBENSOHL_AFTER_REVERSE || method == FOURTH_SUIT_AFTER_REVERSE) {
        if (mLen(HEARTS) >= 3) return mTP() <= 6 ? TWO_NOTRUMPS : mTP() <= 8 ? FOUR_HEARTS : THREE_HEARTS;
        if (clubs >= 6 || diamonds >= 6) return mTP() <= 8 ? TWO_NOTRUMPS : clubs >= 6 ? THREE_CLUBS : THREE_DIAMONDS;
        if (mHCP() <= 8) return TWO_NOTRUMPS;
        if (stopC >= 2 && stopD >= 2) return THREE_NOTRUMPS;
        if (clubs >= 5) return THREE_CLUBS;
        if (diamonds >= 5) return THREE_DIAMONDS;
        if (s.m_suitHCP[CLUBS] >= 6 && stopD == 0) return THREE_CLUBS;
        if (s.m_suitHCP[DIAMONDS] >= 6 && stopC == 0) return THREE_DIAMONDS;
        return mLen(SPADES) >= 3 ? THREE_SPADES : TWO_NOTRUMPS;
    }
    if (mLen(HEARTS) >= 3) return mTP() >= 8 ? FOUR_HEARTS : THREE_HEARTS;
    if (clubs >= 6) return THREE_CLUBS;
    if (diamonds >= 6) return THREE_DIAMONDS;
    const bool weak = mHCP() <= 8;
    if (weak && stopC >= 1 && stopD >= 1) return TWO_NOTRUMPS;
    if (!weak && stopC >= 2 && stopD >= 2) return THREE_NOTRUMPS;
    if (clubs >= 5) return THREE_CLUBS;
    if (diamonds >= 5) return THREE_DIAMONDS;
    if (!weak) {
        if (stopC >= 1 && stopD >= 1) return THREE_NOTRUMPS;
        if (s.m_suitHCP[CLUBS] >= 6 && stopD == 0) return THREE_CLUBS;
        if (s.m_suitHCP[DIAMONDS] >= 6 && stopC == 0) return THREE_DIAMONDS;
    }
    if (mLen(SPADES) >= 3) return THREE_SPADES;
    if (s.m_suitHCP[HEARTS] >= 3) return THREE_HEARTS;
    return weak ? TWO_NOTRUMPS : THREE_NOTRUMPS;
}

int CForc1NTComputeSituation::mRebidKestorJumpShiftCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RebidKestorJumpShift";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int m = mM(), suit = m_view.m_partnerStrain, longest = s.m_longestSuit;
    if (mRebid() == THREE_HEARTS && mLen(HEARTS) >= 4) return mTP() <= 9 ? FOUR_HEARTS : FOUR_NOTRUMPS;
    if (mLen(m) >= 3) return Bid(mTP() <= 9 ? 3 : 4, m);
    if (mTP() >= 10 && mLen(suit) >= 5) return Bid(4, suit);
    if (s.m_longestLength >= 6 && mCheap(longest) != 0 && mCheap(longest) <= THREE_SPADES) return Bid(3, longest);
    bool allTwo = true, allOne = true, softDoubleton = false, heartsWeak = false;
    int shortestUnbid = 13;
    for (int u = CLUBS; u <= SPADES; ++u) {
        if (!s.m_unbid[u]) continue;
        allTwo = allTwo && mStop(u) >= 2;
        allOne = allOne && mStop(u) >= 1;
        softDoubleton = softDoubleton || (mLen(u) == 2 && s.m_suitHCP[u] <= 1);
        heartsWeak = heartsWeak || (u != HEARTS && mStop(u) < 3);
        shortestUnbid = std::min(shortestUnbid, mLen(u));
    }
    if (mLen(HEARTS) >= 5 && heartsWeak) return THREE_HEARTS;
    if (shortestUnbid <= 1 && mLen(suit) >= 4) return Bid(mTP() <= 10 ? 5 : 4, suit);
    if (allTwo) return THREE_NOTRUMPS;
    if (mLen(suit) >= 5) return Bid(5, suit);
    if (s.m_unbid[DIAMONDS] && mCheap(DIAMONDS) != 0 && mCheap(DIAMONDS) <= THREE_SPADES && mLen(DIAMONDS) >= 5)
        return THREE_DIAMONDS;
    if (s.m_unbid[SPADES] && mStop(SPADES) >= 2 && mLen(SPADES) >= 3) return THREE_SPADES;
    if (mLen(m) >= 2 && s.m_suitHCP[m] >= 2) return Bid(3, m);
    if (mLen(suit) >= 4 && softDoubleton) return Bid(5, suit);
    if (s.m_longestLength >= 6) return mCheap(longest);
    if (mLen(m) >= 2) return Bid(3, m);
    if (s.m_unbid[DIAMONDS] && mLen(DIAMONDS) >= 3 && mStop(DIAMONDS) >= 2) return THREE_DIAMONDS;
    return allOne || mLen(suit) <= 3 ? THREE_NOTRUMPS : Bid(5, suit);
}

int CForc1NTComputeSituation::mRebidKestor3NTCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "RebidKestor3NT";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int m = mM();
    if (mLen(m) >= 3) {
        if (mTP() >= 11) return FOUR_NOTRUMPS;
        if (mSoftDoubleton()) {
            const int judged = mJudge(marks, {{THREE_NOTRUMPS, s.m_player}, {Bid(4, m), s.m_partner}});
            return judged == INVALID_BID ? Bid(4, m) : judged;
        }
    }
    if (mLen(HEARTS) >= 6 && s.m_suitPTX2[HEARTS] >= 8) return FOUR_HEARTS;
    if (mLen(CLUBS) < 7 && mLen(DIAMONDS) < 7) return PASS;
    return mShortOutsideMajor() ? Bid(5, s.m_longestSuit) : PASS;
}

int CForc1NTComputeSituation::mRebidKestorMajorSuitSupportCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RebidKestorMajorSuitSupport";
    mEnterNode(name);
    const int m = mM();
    if (mTP() <= 9) return mCheap(m);
    if (m_view.m_partnerStrain == m && mRebid() <= Bid(3, m)) return Bid(4, m);
    if (mIsBid(mRho()) && mRho() >= Bid(2, m)) return Bid(4, m);
    return mRebid() == Bid(4, m) ? FOUR_NOTRUMPS : Bid(3, m);
}

int CForc1NTComputeSituation::mRebidKestor2HWithFitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RebidKestor2HWithFit";
    mEnterNode(name);
    if (mLen(HEARTS) >= 5) return mTP() <= 8 ? THREE_HEARTS : FOUR_HEARTS;
    if (mTP() <= 6) return PASS;
    return mTP() <= 10 ? THREE_HEARTS : FOUR_HEARTS;
}

int CForc1NTComputeSituation::mRebidKestor3MajorCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "RebidKestor3Major";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const ePlayer me = s.m_player, partner = s.m_partner;
    const int m = mM(), three = Bid(3, m), four = Bid(4, m), longest = s.m_longestSuit;
    if (mLen(m) == 2) {
        const int judged =
            mRho() == DBL && s.m_typeBack1 == TYPE_PENALTY_DOUBLE
                ? mJudge(marks, {{three, partner, kYes, kYes}, {three, partner, kYes, kNo}, {THREE_NOTRUMPS, me}})
                : mJudge(marks, {{three, partner}, {THREE_NOTRUMPS, me}, {four, partner}});
        if (judged != INVALID_BID) return judged;
        return mTP() + mLen(m) <= 10 && mHCP() + mLen(m) <= 9 ? PASS : four;
    }
    if ((s.m_longestLength <= 6 && mLen(HEARTS) <= 5) || s.m_suitPTX2[longest] <= 9) {
        const int judged = mJudge(marks, {{three, partner}, {THREE_NOTRUMPS, me}, {four, partner}});
        if (judged != INVALID_BID) return judged;
        if (mHCP() <= 8) return PASS;
        bool stopped = true;
        for (int suit = CLUBS; suit <= SPADES; ++suit) stopped = stopped && (suit == m || mStop(suit) >= 1);
        if (stopped) return THREE_NOTRUMPS;
        return mLen(m) == 0 || mHCP() <= 9 ? PASS : four;
    }
    if (longest == HEARTS) {
        const int judged =
            mJudge(marks, {{three, partner}, {THREE_NOTRUMPS, me}, {FOUR_HEARTS, me}, {four, partner}});
        return judged == INVALID_BID ? FOUR_HEARTS : judged;
    }
    const int judged = mJudge(marks, {{three, partner},
                                      {THREE_NOTRUMPS, me},
                                      {Bid(4, longest), me},
                                      {Bid(5, longest), me},
                                      {four, partner}});
    if (judged != INVALID_BID) return judged;
    return Bid(s.m_combinedTP.m_min >= 27 ? 5 : 4, longest);
}

// ---- After simple rebids -------------------------------------------------------------------

int CForc1NTComputeSituation::mRebid1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Rebid1";
    const bool answer = mTP() <= 10 && mLen(mM()) <= 2 && mHCP() <= 9;
    return mDecide(name, answer, recordPath, path) ? mCheckBartCall(WALK) : mRebidStrongCall(WALK);
}

bool CForc1NTComputeSituation::mCheckBartLogic(CTestMarks&) const
{
    return m_view.mCardOn(BART) && (mLen(HEARTS) >= 5 || mLen(DIAMONDS) >= 6);
}

int CForc1NTComputeSituation::mCheckBartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckBart";
    return mDecide(name, mCheckBartLogic(marks), recordPath, path) ? mBidBartCall(WALK) : mRebid2Call(WALK);
}

int CForc1NTComputeSituation::mRebid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Rebid2";
    const bool answer = mRebid() == TWO_CLUBS || mRebid() == TWO_DIAMONDS;
    return mDecide(name, answer, recordPath, path) ? mKestorRebid3Call(WALK) : mNewFlowchartCall(WALK);
}

int CForc1NTComputeSituation::mKestorRebid3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorRebid3";
    const bool answer = mS().m_combinedLength[m_view.m_partnerStrain].m_min >= 8;
    return mDecide(name, answer, recordPath, path) ? mKestorMinorFitCall(WALK) : mKestorRebid4Call(WALK);
}

bool CForc1NTComputeSituation::mKestorRebid4Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int longest = s.m_longestSuit, cheap = mCheap(longest);
    const bool sixCard = s.m_longestLength >= 6 && s.m_unbid[longest] && cheap != 0 && cheap <= TWO_SPADES;
    const bool sevenCard = s.m_longestLength >= 7 && s.m_unbid[longest];
    const bool preference = mLen(mM()) >= 2 && mCheap(mM()) != 0 && mCheap(mM()) <= TWO_SPADES;
    return !sixCard && !sevenCard && !preference && mIsBid(mRho());
}

int CForc1NTComputeSituation::mKestorRebid4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorRebid4";
    return mDecide(name, mKestorRebid4Logic(marks), recordPath, path) ? mPassCall(WALK) : mKestorRebid5Call(WALK);
}

int CForc1NTComputeSituation::mRebidStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RebidStrong";
    const int rebid = mRebid();
    const bool answer =
        !mIsBid(rebid) || StrainOf(rebid) > mM() || rebid > TWO_SPADES || (mIsBid(mRho()) && mRho() >= TWO_NOTRUMPS);
    return mDecide(name, answer, recordPath, path) ? mNewFlowchartCall(WALK) : mRebidStrong1ACall(WALK);
}

bool CForc1NTComputeSituation::mRebidStrong1ALogic(CTestMarks&) const
{
    return mS().m_combinedLength[HEARTS].m_min >= 8 || mS().m_combinedLength[SPADES].m_min >= 8;
}

int CForc1NTComputeSituation::mRebidStrong1ACall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RebidStrong1A";
    return mDecide(name, mRebidStrong1ALogic(marks), recordPath, path) ? mRebidStrongMajorFitCall(WALK)
                                                                        : mRebidStrong1BCall(WALK);
}

bool CForc1NTComputeSituation::mRebidStrong1BLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (!s.m_doubleAllowed) return false;
    const int shown = m_view.m_lastCallStrain;
    if (shown > SPADES) return true;
    if (mLen(shown) >= 5 && s.m_suitHonors[shown] >= 1) return true;
    return LevelOf(mRho()) >= 3 && mLen(shown) >= 4 && s.m_suitHonors[shown] >= 2;
}

int CForc1NTComputeSituation::mRebidStrong1BCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RebidStrong1B";
    return mDecide(name, mRebidStrong1BLogic(marks), recordPath, path) ? mDblCall(WALK) : mRebidStrong1CCall(WALK);
}

bool CForc1NTComputeSituation::mRebidStrong1CLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int longest = s.m_longestSuit, cheap = mCheap(longest);
    return cheap != 0 && cheap + 16 <= THREE_HEARTS && s.m_longestLength >= 6 &&
           (s.m_unbid[longest] || longest == m_view.m_partnerStrain);
}

int CForc1NTComputeSituation::mRebidStrong1CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RebidStrong1C";
    return mDecide(name, mRebidStrong1CLogic(marks), recordPath, path) ? mJumpBidCall(WALK) : mRebidStrong2Call(WALK);
}

bool CForc1NTComputeSituation::mRebidStrong2Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (s.m_shortestLength == 0 || s.m_longestLength > 5) return false;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_unbid[suit] && mStop(suit) < 1) return false;
    const int shown = m_view.m_lastCallStrain;
    return shown > SPADES || mStop(shown) >= 2;
}

int CForc1NTComputeSituation::mRebidStrong2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RebidStrong2";
    return mDecide(name, mRebidStrong2Logic(marks), recordPath, path) ? m2NTCall(WALK) : mRebidStrong3Call(WALK);
}

bool CForc1NTComputeSituation::mRebidStrong3Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int longest = s.m_longestSuit, cheap = mCheap(longest);
    return cheap != 0 && cheap + 16 <= THREE_HEARTS && s.m_unbid[longest] && s.m_longestLength >= 5 &&
           s.m_suitHCP[longest] >= 5 && s.m_suitHonors[longest] >= 3;
}

int CForc1NTComputeSituation::mRebidStrong3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RebidStrong3";
    return mDecide(name, mRebidStrong3Logic(marks), recordPath, path) ? mJumpBidCall(WALK)
                                                                       : mRebidStrong4Call(WALK);
}

int CForc1NTComputeSituation::mBidBartCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BidBart";
    mEnterNode(name);
    if (mLen(HEARTS) >= 6) return TWO_HEARTS;
    return mLen(HEARTS) == 5 ? TWO_DIAMONDS : THREE_DIAMONDS;
}

int CForc1NTComputeSituation::mKestorMinorFitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KestorMinorFit";
    mEnterNode(name);
    const int suit = m_view.m_partnerStrain, cheap = mCheap(suit);
    if (mIsBid(mRho()) && mS().m_combinedLength[suit].m_min >= LevelOf(cheap) + 5) return cheap;
    if (mTP() >= 8 && !mIsBid(mRho())) return cheap;
    return PASS;
}

int CForc1NTComputeSituation::mKestorRebid5Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KestorRebid5";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int longest = s.m_longestSuit, length = s.m_longestLength, cheap = mCheap(longest), m = mM();
    const bool unbid = s.m_unbid[longest], bart = m_view.mCardOn(BART);
    const int partnerLength = mLen(m_view.m_partnerStrain);
    if (length >= 6 && unbid && cheap != 0 && cheap <= TWO_SPADES)
        return bart && longest == DIAMONDS ? THREE_DIAMONDS : Bid(2, longest);
    if (length >= 7 && unbid) return cheap;
    if (mLen(m) == 2) return Bid(2, m);
    if (partnerLength >= 4) return PASS;
    if (length >= 6 && unbid && cheap >= THREE_CLUBS && cheap <= THREE_SPADES) return Bid(3, longest);
    if (length >= 5 && unbid && cheap != 0 && cheap <= TWO_SPADES && !(bart && longest == DIAMONDS))
        return Bid(2, longest);
    return partnerLength <= 2 ? mCheap(m) : PASS;
}

int CForc1NTComputeSituation::mRebidStrongMajorFitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RebidStrongMajorFit";
    mEnterNode(name);
    const int m = mM();
    if (mTP() <= 9 && mLen(m) >= 3 && mCheap(m) != 0 && mCheap(m) <= THREE_SPADES) return mCheap(m);
    if (m_view.m_partnerStrain == m && mLen(m) >= 3 && mTP() >= 11) return Bid(4, m);
    for (int major : {SPADES, HEARTS})
        if (mS().m_combinedLength[major].m_min >= 8) return Bid(mTP() <= 12 ? 3 : 4, major);
    return mCheap(m);
}

int CForc1NTComputeSituation::mJumpBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "JumpBid";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int longest = s.m_longestSuit, cheap = mCheap(longest);
    if (longest == m_view.m_partnerStrain) return Bid(mTP() <= 11 ? 4 : 5, longest);
    if (LevelOf(cheap) == 2) return Bid(3, longest);
    if (mIsBid(mRho()) && LevelOf(cheap) == 3) return cheap;
    return s.m_longestLength <= 6 ? TWO_NOTRUMPS : cheap + 16;
}

int CForc1NTComputeSituation::mRebidStrong4Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RebidStrong4";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const bool theyBid = mIsBid(mRho());
    const int shown = m_view.m_lastCallStrain, longest = s.m_longestSuit, cheap = mCheap(longest);
    if (s.m_shortestLength >= 2 && !theyBid) return TWO_NOTRUMPS;
    if (theyBid && shown <= SPADES) {
        if (mLen(shown) >= 4 && s.m_suitHonors[shown] >= 2 && s.m_suitHCP[shown] >= 3) return DBL;
        if (s.m_shortestLength >= 2 && mStop(shown) >= 2) return TWO_NOTRUMPS;
    }
    if (s.m_longestLength >= 6 && s.m_unbid[longest]) return cheap;
    const int partner = m_view.m_partnerStrain;
    if (!theyBid) {
        if (partner > SPADES) return TWO_NOTRUMPS;
        return mLen(partner) >= 4 ? mCheap(partner) : TWO_NOTRUMPS;
    }
    if (s.m_longestLength <= 4) return PASS;
    if (s.m_unbid[longest] && cheap != 0 && cheap <= TWO_SPADES) return cheap + 16;
    if (s.m_unbid[longest] && cheap != 0 && cheap <= THREE_SPADES) return cheap;
    return PASS;
}
