// The Forc1NT charts, the suitability test, the intro, the short-honour
// deduction and the opener's rebid over the forcing 1NT.
#include "engine/bidding/rebids/forc1nt.h"

#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/rebids/open_rbd.h"
#include "engine/bidding/rebids/open_rbd_nodes.h"
#include "engine/bidding/core/what_if_situation.h"

using namespace open_rbd;

// Chooses and explains calls in the turns that follow a forcing or semi-forcing 1NT response to a
// major. Both charts delegate to one view of the auction, so the call chooser and the explainer
// accept the same auctions. To choose a call, the view's intro records the strains, then the walk
// runs from the root node through yes/no nodes, each handing on to another until one returns a
// call. The opener's rebid nodes test in a fixed order: pass, six-card major, strong balanced
// hand, both majors, then a minor. Later nodes rely on the earlier ones having taken their hands.
CForc1NTComputeChart::CForc1NTComputeChart()
    : CComputeChart(33000, 13000, CForc1NTInterpChart::m_name, "Response and Rebid After a Forcing 1NT")
{
}

bool CForc1NTComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    return CForc1NTInterpSituation(situation).mSuitable(marks);
}

int CForc1NTComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                   std::string& path) const
{
    mTraceFlowchart(situation);
    return CForc1NTComputeSituation(situation).mCompute(marks, recordPath, path);
}

CForc1NTInterpChart::CForc1NTInterpChart() : CInterpChart(33000) {}

bool CForc1NTInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CForc1NTInterpSituation(situation).mSuitable(marks);
}

CCallInfo CForc1NTInterpChart::mInterpret(CInterpSituation const& situation, int const& call,
                                          CTestMarks& marks) const
{
    return CForc1NTInterpSituation(situation).mInterpret(call, marks);
}

// Works suit by suit on the exact length; voids and suits of three or more cards cost nothing. A
// singleton king with a doubleton QJ elsewhere gives 2 + 2 = 4.
int ShortHonourDeduction(CFixedLenVecSuit4<int> const& holdings, CFixedLenVecSuit4<int> const& lengths)
{
    int deduction = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int h = holdings[suit];
        if (lengths[suit] == 1) {
            if (Has(h, kKing))
                deduction += 2;
            else if (Has(h, kAce) || Has(h, kQueen) || Has(h, kJack))
                deduction += 1;
        } else if (lengths[suit] == 2) {
            // The king is tested first so that a king with a small card costs nothing. The queen
            // branch therefore sees only queens without the king: QJ loses 2, while AQ and Qx lose
            // 1.
            if (Has(h, kKing)) {
                if (Has(h, kQueen))
                    deduction += 2;
                else if (Has(h, kJack) || Has(h, kAce))
                    deduction += 1;
            } else if (Has(h, kQueen)) {
                deduction += Has(h, kJack) ? 2 : 1;
            }
        }
    }
    return deduction;
}

// ---- The view ------------------------------------------------------------------------------

bool CForc1NTInterpSituation::mSuitable(CTestMarks&) const
{
    CInterpSituation const& s = m_situation;
    // The shortest auction that qualifies has four calls, such as 1S, Pass, 1NT, Pass with the
    // opener to act.
    if (s.m_numCalls < 4) return false;
    if (s.m_typeBack2 == TYPE_FORCING_1NT && s.m_callBack1 == PASS) return true;
    // The limit is compared by rank: after a 1S opening an overcall of 3H still belongs here,
    // while 3S or anything higher does not.
    const int threeOfMajor = mIsBid(s.m_openingBid) ? Bid(3, StrainOf(s.m_openingBid)) : 0;
    if (s.m_typeBack4 == TYPE_FORCING_1NT && s.m_callBack3 == PASS && s.m_callBack1 < threeOfMajor) return true;
    return s.m_typeBack2 == TYPE_BART_2D && s.m_callBack1 == PASS;
}

void CForc1NTInterpSituation::mInterpIntro(CTestMarks&)
{
    CInterpSituation const& s = m_situation;
    m_openingStrain = static_cast<eSuit>(StrainOf(s.m_openingBid));
    m_lastCallStrain = NO_SUIT;
    // The strain comes from the explained meaning of the call, not from its denomination, so an
    // artificial bid counts for what it shows. It stays NO_SUIT when the last call was no bid.
    if (mIsBid(s.m_callBack1)) m_lastCallStrain = s.m_callMeanings[s.m_numCalls - 1].mGetWhichStrainShown();
    m_partnerStrain = static_cast<eSuit>(StrainOf(s.m_callBack2));
}

CCallInfo CForc1NTInterpSituation::mInterpret(int const& call, CTestMarks& marks)
{
    mInterpIntro(marks);
    return mDoInterp(call, marks);
}

// At the opener's rebid, the 1NT is two calls back, his opening four and partner's earlier turn
// six. The length check comes first because with five calls or fewer partner had no turn before
// the opening.
bool CForc1NTInterpSituation::mMayPass() const
{
    CInterpSituation const& s = m_situation;
    return s.m_ourCard[ONE_MAJOR_ONE_NOTRUMP] == SEMIFORCING_1NT || (s.m_numCalls > 5 && s.m_callBack6 == PASS);
}

// ---- The walk ------------------------------------------------------------------------------

int CForc1NTComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    // The intro must come before any node: until it runs the opening strain is NO_SUIT, and the
    // nodes use that strain as an index for suit lengths.
    m_view.mInterpIntro(marks);
    return mRootNodeCall(marks, recordPath, path);
}

int CForc1NTComputeSituation::mJudge(CTestMarks& marks, std::vector<sCandidate> const& candidates) const
{
    // The four lists run in parallel, so entry i of each must describe the same candidate.
    std::vector<int> calls;
    std::vector<ePlayer> declarers;
    std::vector<eKnowledge> doubled, redoubled;
    for (sCandidate const& c : candidates) {
        calls.push_back(c.call);
        declarers.push_back(c.declarer);
        doubled.push_back(c.doubled);
        redoubled.push_back(c.redoubled);
    }
    return mS().mJudgeAnyCall(marks, calls, declarers, doubled, redoubled, INVALID_BID, false).first;
}

int CForc1NTComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    // The no branch takes in both the opener's answer to the Bart 2D and the responder's rebids;
    // the next node tells them apart.
    return mDecide(name, mS().m_typeBack2 == TYPE_FORCING_1NT, recordPath, path) ? mResponseCheckSemiForcingCall(WALK)
                                                                                  : mBartOpenerRebid2DCall(WALK);
}

int CForc1NTComputeSituation::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Pass";
    return mTerminal(name, PASS);
}

int CForc1NTComputeSituation::mDblCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Dbl";
    return mTerminal(name, DBL);
}

int CForc1NTComputeSituation::m2NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2NT";
    return mTerminal(name, TWO_NOTRUMPS);
}

int CForc1NTComputeSituation::mNewFlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "NewFlowchart";
    mEnterNode(name);
    return CConstr1ComputeSituation(mS()).mCompute(WALK);
}

// ---- The opener's rebid --------------------------------------------------------------------

int CForc1NTComputeSituation::mResponseCheckSemiForcingCall(CTestMarks& marks, bool const& recordPath,
                                                            std::string& path) const
{
    static const std::string name = "ResponseCheckSemiForcing";
    return mDecide(name, m_view.mMayPass(), recordPath, path) ? mResponseCheckPassCall(WALK)
                                                              : mResponse1Call(WALK);
}

// With no four-card suit, none shorter than two and none longer than five, the only shape left is
// 5-3-3-2. Points are counted here without the short-honour deduction.
bool CForc1NTComputeSituation::mResponseCheckPassLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mLen(suit) == 4) return false;
    return s.m_shortestLength >= 2 && s.m_longestLength <= 5 && mHCP() <= 13 && mTP() <= 14;
}

int CForc1NTComputeSituation::mResponseCheckPassCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "ResponseCheckPass";
    return mDecide(name, mResponseCheckPassLogic(marks), recordPath, path) ? mPassCall(WALK) : mResponse1Call(WALK);
}

int CForc1NTComputeSituation::mResponse1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Response1";
    return mDecide(name, mLen(mM()) >= 6, recordPath, path) ? mSixCardMajorCall(WALK) : mResponse2Call(WALK);
}

// Response1 has already taken majors of six cards or more, so the hands accepted are those with no
// singleton or void and no five-card minor, such as 5-3-3-2 or 5-2-4-2.
bool CForc1NTComputeSituation::mResponse2Logic(CTestMarks&) const
{
    return mHCP() >= 17 && mLen(CLUBS) <= 4 && mLen(DIAMONDS) <= 4 && !(mLen(HEARTS) >= 4 && mLen(SPADES) >= 4) &&
           mS().m_shortestLength >= 2;
}

int CForc1NTComputeSituation::mResponse2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Response2";
    return mDecide(name, mResponse2Logic(marks), recordPath, path) ? mNTResponseCall(WALK) : mResponse3Call(WALK);
}

bool CForc1NTComputeSituation::mResponse3Logic(CTestMarks&) const
{
    // Over 1S, four hearts are enough, since 2H ranks below 2S. Over 1H, the 2S rebid goes past
    // two of the opened suit, so it needs extra strength after the short-honour deduction; a
    // weaker 4-5 hand goes on to LongerMinor.
    if (mM() == SPADES) return mLen(HEARTS) >= 4;
    return mLen(SPADES) >= 4 && mTP() - mD() >= 17 && mHCP() - mD() >= 15;
}

int CForc1NTComputeSituation::mResponse3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Response3";
    return mDecide(name, mResponse3Logic(marks), recordPath, path) ? mFiveFourMajorsCall(WALK)
                                                                    : mLongerMinorCall(WALK);
}

int CForc1NTComputeSituation::mBartOpenerRebid2DCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "BartOpenerRebid2D";
    // Two calls back is partner's 2D and four back the opener's own 2C. When the responder is to
    // act over a 2D rebid, four calls back is his 1NT, so the test fails and his own walk begins.
    const bool answer = m_view.mCardOn(BART) && mRebid() == TWO_DIAMONDS && mS().m_callBack4 == TWO_CLUBS;
    return mDecide(name, answer, recordPath, path) ? mMakeBartOpenerRebidCall(WALK) : mRebidKestor2Call(WALK);
}

// Partner held to at most 6 HCP and two cards in the major: 2NT or 3NT.
int CForc1NTComputeSituation::mNTResponseCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "NTResponse";
    mEnterNode(name);
    // Given to the judge as the call to fall back on: 18 HCP with 19 total points gives 2NT, while
    // 20 HCP gives 3NT.
    const int fallback = mHCP() >= 20 || mTP() >= 21 ? THREE_NOTRUMPS : TWO_NOTRUMPS;
    CMeaning weak;
    weak.m_HCP = sRange{0, 6};
    weak.m_length[mM()] = sRange{0, 2};
    CTestMarks analysis;
    CWhatIfSituation narrowed(mS(), weak, analysis);
    // Partner named notrump first, so he would declare either contract.
    const ePlayer partner = mS().m_partner;
    return narrowed.m_situation.mJudgeTwoCall(marks, TWO_NOTRUMPS, partner, KNOWLEDGE_NO, KNOWLEDGE_NO,
                                              THREE_NOTRUMPS, partner, KNOWLEDGE_NO, KNOWLEDGE_NO, fallback);
}

int CForc1NTComputeSituation::mSixCardMajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "SixCardMajor";
    mEnterNode(name);
    const int m = mM(), tp = mTP() - mD(), hcp = mHCP() - mD();
    if (m == SPADES && mLen(HEARTS) >= 4 && mLen(SPADES) == 6) {
        const int l = mLen(HEARTS) + mLen(SPADES);
        // Length and strength add up: with 6-4 in the majors, 3H needs 18 total points and 17 HCP
        // after the deduction. The 14-point test on the next line uses undeducted points.
        if (l + tp > 27 && l + hcp > 26) return THREE_HEARTS;
        return mLen(HEARTS) >= 5 || mTP() >= 14 ? TWO_HEARTS : TWO_SPADES;
    }
    if (m == HEARTS && tp > 16 && hcp > 14 && mLen(SPADES) >= 4 && mLen(HEARTS) <= 6) return TWO_SPADES;
    if ((mLen(CLUBS) >= 5 || mLen(DIAMONDS) >= 5) && mLen(m) == 6) {
        // With six cards in the major at most one minor can have five, so testing clubs first
        // loses nothing.
        const int minor = mLen(CLUBS) >= 5 ? CLUBS : DIAMONDS;
        return Bid(tp > 18 && hcp > 16 ? 3 : 2, minor);
    }
    if (mLen(m) == 6 && mS().m_suitPTX2[m] <= 8) {
        // Beside a six-card major only one other suit can have four cards, so the direction of the
        // loop does not affect the result. After the deduction, 19 points bid that suit at the
        // three level, 17 or 18 at the two level, and fewer repeat the major.
        for (int suit = SPADES; suit >= CLUBS; --suit) {
            if (suit == m || mLen(suit) < 4) continue;
            if (tp > 18) return Bid(3, suit);
            return tp >= 17 ? Bid(2, suit) : Bid(2, m);
        }
    }
    // Each card beyond the sixth adds a point, and short honours are not deducted. A seven-card
    // major with 16 points counts 17 and jumps to three; with 19 it counts 20 and bids game.
    const int points = mTP() + mLen(m) - 6;
    return Bid(points >= 20 ? 4 : points >= 17 ? 3 : 2, m);
}

int CForc1NTComputeSituation::mFiveFourMajorsCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FiveFourMajors";
    mEnterNode(name);
    // Hearts with four spades arrive here only after Response3 has checked the strength, so 2S
    // needs no further test.
    if (mM() == HEARTS) return TWO_SPADES;
    const int l = mLen(SPADES) + mLen(HEARTS);
    return l + mTP() - mD() > 27 && l + mHCP() - mD() > 26 ? THREE_HEARTS : TWO_HEARTS;
}

int CForc1NTComputeSituation::mLongerMinorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "LongerMinor";
    mEnterNode(name);
    // Equal minors go to clubs.
    const int longer = mLen(DIAMONDS) > mLen(CLUBS) ? DIAMONDS : CLUBS;
    const int l = mLen(mM()) + mLen(longer);
    const bool strong = l + mTP() - mD() > 27 && l + mHCP() - mD() > 26;
    // Playing Bart, 2D promises four cards and 2C takes the rest. The 2C bid may be a doubleton:
    // 5-3-3-2 with two clubs bids it, and with at most five spades, three hearts and three
    // diamonds there are never fewer than two.
    if (m_view.mCardOn(BART) && mM() == SPADES && !strong) return mLen(DIAMONDS) >= 4 ? TWO_DIAMONDS : TWO_CLUBS;
    // Reached with hearts opened and spades held but too little strength for 2S, as with 4-5-2-2,
    // which repeats the five-card major.
    if (mLen(CLUBS) <= 2 && mLen(DIAMONDS) <= 2) return Bid(2, mM());
    return Bid(strong ? 3 : 2, longer);
}

int CForc1NTComputeSituation::mMakeBartOpenerRebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MakeBartOpenerRebid";
    mEnterNode(name);
    // Four hearts would have been bid over 1NT, so the hands left after this line are short in
    // hearts: 5-1-3-4 returns to 2S and 5-1-2-5 shows the fifth club with 3C.
    if (mLen(HEARTS) == 2 || mLen(HEARTS) == 3) return TWO_HEARTS;
    return mLen(CLUBS) <= 4 ? TWO_SPADES : THREE_CLUBS;
}
