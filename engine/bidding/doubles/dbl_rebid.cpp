#include "engine/bidding/doubles/dbl_rebid.h"

#include <set>
#include <vector>

#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/constructive/forced.h"
#include "engine/bidding/constructive/solo.h"
#include "engine/bidding/doubles/doubles_common.h"

namespace {

constexpr int kPriority = 31000;
constexpr int kTestKindSolo = 63;

int Bid(int level, int strain) { return BID(level, static_cast<eSuit>(strain)); }
int Level(int call) { return call / 16; }
eSuit StrainOf(int call) { return CResponseInterpView::StrainOf(call); }
bool IsSuitStrain(int strain) { return strain >= CLUBS && strain <= SPADES; }

}  // namespace

// ---- The charts ----------------------------------------------------------------

CDblRebidComputeChart::CDblRebidComputeChart()
    : CComputeChart(kPriority, 15000, CDblRebidInterpChart::m_name, "Rebidding After a Take-Out Double")
{
}

bool CDblRebidComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    return CDblRebidInterpSituation(situation).mSuitable(marks);
}

int CDblRebidComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                    std::string& path) const
{
    mTraceFlowchart(situation);
    return CDblRebidComputeSituation(situation).mCompute(marks, recordPath, path);
}

CDblRebidInterpChart::CDblRebidInterpChart() : CInterpChart(kPriority) {}

bool CDblRebidInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CDblRebidInterpSituation(situation).mSuitable(marks);
}

CCallInfo CDblRebidInterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    return CDblRebidInterpSituation(situation).mInterpret(call, marks);
}

// ---- The shared facts --------------------------------------------------------------

bool CDblRebidInterpSituation::mSuitable(CTestMarks&) const
{
    return m_situation.m_numCalls >= 5 && m_typeBack[3] == TYPE_TAKEOUT_DOUBLE;
}

void CDblRebidInterpSituation::mInterpIntro(CTestMarks&)
{
    CInterpSituation const& s = m_situation;
    const int n = s.m_numCalls;
    m_doubledStrain = NO_SUIT;
    if (n >= 5 && mIsBid(m_callBack[4]))
        m_doubledStrain = StrainOf(m_callBack[4]);
    else if (n >= 7 && mIsBid(m_callBack[6]))
        m_doubledStrain = StrainOf(m_callBack[6]);
    if (m_doubledStrain == NOTRUMP)
        for (int suit = SPADES; suit >= CLUBS; --suit)
            if (s.m_opponentSuits[suit]) {
                m_doubledStrain = static_cast<eSuit>(suit);
                break;
            }
    std::set<int> shown;
    for (int i = (n + 1) % 2; i < n - 4; i += 2) {
        const int strain = s.m_callMeanings[i].mGetWhichStrainShown();
        if (strain >= CLUBS && strain <= SPADES) shown.insert(strain);
    }
    m_oneSuitBeforeDouble = shown.size() < 2;
}

CCallInfo CDblRebidInterpSituation::mInterpret(int const& call, CTestMarks& marks)
{
    mInterpIntro(marks);
    return mDoInterp(call, marks);
}

bool CDblRebidInterpSituation::mPartnerJumped() const
{
    const int d = mDoubledBid(), partner = m_callBack[1];
    return mIsBid(d) && mIsBid(partner) && partner > d + 16 && partner < d + 32;
}

bool CDblRebidInterpSituation::mDirectOneSuit() const
{
    return m_oneSuitBeforeDouble && m_callBack[4] != PASS &&
           !(mCardIs(RESPONSIVE_DOUBLES, IS_ON) && m_callBack[1] == DBL);
}

// ---- The flowchart: routing, hand-overs, shared leaves ------------------------------

CDblRebidComputeSituation::CDblRebidComputeSituation(CBiddingSituation const& situation)
    : CResponseNodes(situation), m_view(situation)
{
}

int CDblRebidComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    m_view.mInterpIntro(marks);
    m_judgedCall = INVALID_BID;
    return mRootNodeCall(marks, recordPath, path);
}

#define WALK marks, recordPath, path
#define NODE(n) &CDblRebidComputeSituation::m##n##Call
#define GO(...) DOUBLES_GO(CDblRebidComputeSituation, __VA_ARGS__)
#define LEAF(name) DOUBLES_LEAF(CDblRebidComputeSituation, name)

bool CDblRebidComputeSituation::mKestorRootLogic(CTestMarks& marks) const
{
    sPairProfile const& profile = mS().m_ourProfile;
    const bool theirs = !m_view.mPartnersStrain();
    if (profile.mTestKind(kTestKindSolo) && mS().m_highestBid > FOUR_DIAMONDS && theirs) marks.mMark(kTestKindSolo);
    bool partnerShownLength = false;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mS().m_partnerLength[suit].m_min > 0) partnerShownLength = true;
    const bool high = mS().m_highestBid >= FOUR_HEARTS && theirs;
    if (partnerShownLength) return high;
    return high && !(profile.mTestKind(kTestKindSolo) && profile.m_testSwitch);
}

GO(RootNode, m_view.m_callBack[4] != PASS, KestorRoot, oldRoot)
GO(KestorRoot, mKestorRootLogic(marks), Constr1Flowchart, KestorRoot1b)
GO(KestorRoot1b,
   m_view.mHighAndTheirs() && mS().m_ourProfile.mTestKind(kTestKindSolo) && mS().m_ourProfile.m_testSwitch,
   SoloFlowchart, KestorRoot2)
GO(KestorRoot2,
   m_view.m_doubledStrain == NOTRUMP || !m_view.m_oneSuitBeforeDouble ||
       (m_view.mCardIs(RESPONSIVE_DOUBLES, IS_ON) && mPartner() == DBL),
   oldRoot, KestorRoot3)
GO(KestorRoot3,
   m_view.m_typeBack[1] == TYPE_TAKEOUT_JUMP_ANSWER || m_view.m_typeBack[1] == TYPE_OPPONENTS_SUIT ||
       m_view.m_typeBack[1] == TYPE_PENALTY_PASS ||
       (mLho() == PASS && (mPartner() == PASS || m_view.mPartnerJumped())),
   KestorSystematic, Kestor2)
GO(oldRoot, mS().m_callInfos[mS().m_numCalls - 2].m_forcing, ForcingRedirect, NonForcing)
GO(ForcingRedirect, mRho() != PASS, Constr1Flowchart, ForcingFlowchart)
GO(NonForcing,
   (mLho() != PASS && mLho() != REDOUBLE && mPartner() != PASS) || mS().m_partnerTP.m_min > 0, Constr1Flowchart,
   DblRebid0)

int CDblRebidComputeSituation::mConstr1FlowchartCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    return mHandOver<CConstr1ComputeSituation>("Constr1Flowchart", WALK);
}

int CDblRebidComputeSituation::mForcingFlowchartCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    return mHandOver<CForcedComputeSituation>("ForcingFlowchart", WALK);
}

int CDblRebidComputeSituation::mSoloFlowchartCall(CTestMarks& marks, bool const& recordPath,
                                                  std::string& path) const
{
    return mHandOver<CSoloComputeSituation>("SoloFlowchart", WALK);
}

LEAF(Pass) { return mTerminal("Pass", PASS); }
LEAF(Dbl) { return mTerminal("Dbl", DBL); }

LEAF(Redoubled)
{
    int longest = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mUnbid(suit)) longest = std::max(longest, mLen(suit));
    const int from = StrainOf(mLowest());
    std::vector<int> order;
    for (int suit = from; suit <= SPADES; ++suit) order.push_back(suit);
    for (int suit = CLUBS; suit < from && suit <= SPADES; ++suit) order.push_back(suit);
    for (int suit : order)
        if (mLen(suit) == longest && mCheapestIn(suit) != 0) return mTerminal("Redoubled", mCheapestIn(suit));
    return mTerminal("Redoubled", mCheapestIn(NOTRUMP));
}

bool CDblRebidComputeSituation::mTheirSuitsStopped(int grade) const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mS().m_opponentSuits[suit] && mS().m_stopper[suit] < grade) return false;
    return true;
}

// ---- After partner's answer -----------------------------------------------------------

bool CDblRebidComputeSituation::mDblRebid1Logic(CTestMarks&) const
{
    const eSuit s = mPartnerStrain();
    return (s == HEARTS || s == SPADES) && mLen(s) >= 4;
}

bool CDblRebidComputeSituation::mDblRebid2Logic(CTestMarks&) const
{
    const eSuit opened = StrainOf(mS().m_openingBid);
    return mS().m_longestLength <= 5 && mS().m_shortestLength >= 2 && IsSuitStrain(opened) &&
           mS().m_stopper[opened] >= STOPPER_FULL;
}

bool CDblRebidComputeSituation::mKestor19OrMore2Logic(CTestMarks&) const
{
    const eSuit longest = mS().m_longestSuit;
    return mS().m_longestLength >= 5 && mUnbid(longest) && mCheapestIn(longest) != 0 &&
           mCheapestIn(longest) <= THREE_SPADES;
}

bool CDblRebidComputeSituation::mKestor19OrMore3Logic(CTestMarks&) const
{
    const eSuit s = mPartnerStrain();
    return IsSuitStrain(s) && mLen(s) >= 4 && mCheapestIn(s) != 0 && mCheapestIn(s) <= FOUR_SPADES;
}

bool CDblRebidComputeSituation::mKestor19OrMore4Logic(CTestMarks&) const
{
    if (!mS().m_doubleAllowed || mPartner() != PASS) return false;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mUnbid(suit) && mLen(suit) < 4) return false;
    // The opponents stayed in the strain that was doubled (after a double in
    // the passing seat, the bid two calls before it).
    if (mIsBid(mLho()) && mIsBid(m_view.mDoubledBid()) && StrainOf(mLho()) != StrainOf(m_view.mDoubledBid()))
        return false;
    return StrainOf(mS().m_highestBid) != NOTRUMP;
}

bool CDblRebidComputeSituation::mKestor19OrMore5Logic(CTestMarks&) const { return false; }

bool CDblRebidComputeSituation::mKRMW1Logic(CTestMarks& marks) const
{
    m_judgedCall = INVALID_BID;
    if (mIsBid(mRho()) || mTP() <= 14) return false;
    CBiddingSituation const& s = mS();
    const int partner = mPartner();
    const eSuit partnerStrain = mPartnerStrain();
    std::vector<int> calls;
    std::vector<ePlayer> declarers;
    std::vector<eKnowledge> doubled, redoubled;
    auto add = [&](int call, ePlayer declarer, eKnowledge dbl) {
        calls.push_back(call);
        declarers.push_back(declarer);
        doubled.push_back(dbl);
        redoubled.push_back(KNOWLEDGE_UNKNOWN);
    };
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != partnerStrain && !s.m_opponentSuits[suit] && mCheapestIn(suit) != 0)
            add(mCheapestIn(suit), s.m_player, KNOWLEDGE_UNKNOWN);
    if (calls.size() < 4 && mIsBid(partner)) {
        add(partner, s.m_partner, mRho() == DBL ? KNOWLEDGE_YES : KNOWLEDGE_UNKNOWN);
        if (calls.size() <= 3 && mCheapestIn(NOTRUMP) != 0) add(mCheapestIn(NOTRUMP), s.m_player, KNOWLEDGE_UNKNOWN);
        const int judged = s.mJudgeAnyCall(marks, calls, declarers, doubled, redoubled, INVALID_BID, false).first;
        m_judgedCall = judged == partner ? PASS : judged;
    }
    if (m_judgedCall != INVALID_BID) return m_judgedCall != PASS;
    const eSuit last = StrainOf(s.m_highestBid);
    if (IsSuitStrain(last) && s.m_opponentSuits[last]) return true;
    if (!IsSuitStrain(partnerStrain)) return false;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (!mUnbid(suit) || mLen(suit) < mLen(partnerStrain) + 3) continue;
        if (suit == HEARTS || suit == SPADES) {
            const bool enough = mRho() == DBL || mLen(suit) > Level(mCheapestIn(suit)) + 1 || mLen(suit) > 5;
            if (!enough) continue;
        }
        return true;
    }
    return false;
}

GO(DblRebid0, mRedoubledAndPassed(), Redoubled, DblRebid1)
GO(DblRebid1, mDblRebid1Logic(marks), MajorFit, DblRebid2)
GO(DblRebid2, mDblRebid2Logic(marks), NoTrump1, DblRebid3)
GO(NoTrump1, mS().m_opener == mS().m_lho, NoTrumpBalancing, NoTrump2)
GO(DblRebid3, mTP() >= 19, Kestor19OrMore2, CheckOurContract)
GO(Kestor19OrMore2, mKestor19OrMore2Logic(marks), KestorBidFiveCardSuit, Kestor19OrMore3)
GO(Kestor19OrMore3, mKestor19OrMore3Logic(marks), Kestor19OrMoreMinorFit, Kestor19OrMore4)
GO(Kestor19OrMore4, mKestor19OrMore4Logic(marks), Dbl, Kestor19OrMore5)
GO(Kestor19OrMore5, mKestor19OrMore5Logic(marks), Dbl, Pass)
GO(CheckOurContract, mS().m_weHoldContract, KRMW1, TryNewSuitInCompetition)
GO(KRMW1, mKRMW1Logic(marks), KRMW2, Pass)

LEAF(MajorFit)
{
    static const std::string name = "MajorFit";
    const eSuit s = mPartnerStrain();
    const int cheapest = mCheapestIn(s);
    if (mIsBid(mRho()) && cheapest != 0 && Level(cheapest) <= 2) {
        if (mTP() <= 17) return mTerminal(name, cheapest);
        return mTerminal(name, mTP() <= 21 ? cheapest + 16 : Bid(4, s));
    }
    const int callBefore = m_view.m_callBack[4];
    const bool weakTwo = mIsBid(callBefore) && callBefore > TWO_CLUBS &&
                         mS().m_theirCard[TWO_LEVEL_OPENINGS] == WEAK_TWOS;
    const int v = mTP() + (weakTwo ? 3 : 0) + 2 * (mLen(s) - 4);
    const int level = v >= 22 ? 4 : v >= 19 ? 3 : v >= 16 ? 2 : 0;
    if (level == 0 || Bid(level, s) < mLowest()) return mTerminal(name, PASS);
    return mTerminal(name, Bid(level, s));
}

namespace {

// The notrump rebid for the high-card points, by ranges after partner's
// answer of 1NT or higher (high) and below it (low); Pass below the cheapest
// bid.
int NotrumpRebid(int hcp, int lowest, bool high, int twoHigh, int threeHigh, int one, int two, int three)
{
    int call = PASS;
    if (high)
        call = hcp >= threeHigh ? THREE_NOTRUMPS : hcp >= twoHigh ? TWO_NOTRUMPS : PASS;
    else
        call = hcp >= three ? THREE_NOTRUMPS : hcp >= two ? TWO_NOTRUMPS : hcp >= one ? ONE_NOTRUMP : PASS;
    return call != PASS && call < lowest ? PASS : call;
}

}  // namespace

LEAF(NoTrump2)
{
    const bool high = mIsBid(mPartner()) && mPartner() >= ONE_NOTRUMP;
    return mTerminal("NoTrump2", NotrumpRebid(mHCP(), mLowest(), high, 19, 23, 19, 22, 25));
}

LEAF(NoTrumpBalancing)
{
    const bool high = mIsBid(mPartner()) && mPartner() >= ONE_NOTRUMP;
    return mTerminal("NoTrumpBalancing", NotrumpRebid(mHCP(), mLowest(), high, 17, 22, 16, 19, 22));
}

LEAF(KestorBidFiveCardSuit)
{
    const eSuit s = mS().m_longestSuit;
    const int cheapest = mCheapestIn(s);
    const bool jump = (mIsBid(mRho()) && mLen(s) >= 6 && mS().m_suitHonors[s] >= 3 && mS().m_suitHCP[s] >= 5) ||
                      (!mIsBid(mRho()) && cheapest < ONE_NOTRUMP);
    return mTerminal("KestorBidFiveCardSuit", jump ? cheapest + 16 : cheapest);
}

LEAF(Kestor19OrMoreMinorFit)
{
    const eSuit s = mPartnerStrain();
    const int cheapest = mCheapestIn(s);
    if (mRho() == PASS || mTP() <= 20) return mTerminal("Kestor19OrMoreMinorFit", cheapest);
    return mTerminal("Kestor19OrMoreMinorFit", cheapest + 16 > FIVE_DIAMONDS ? Bid(5, s) : cheapest + 16);
}

LEAF(KRMW2)
{
    static const std::string name = "KRMW2";
    if (m_judgedCall != INVALID_BID) return mTerminal(name, m_judgedCall);
    int best = NO_SUIT;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mUnbid(suit) && (best == NO_SUIT || mLen(suit) > mLen(best))) best = suit;
    if (best == NO_SUIT)
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (best == NO_SUIT || mLen(suit) > mLen(best)) best = suit;
    return mTerminal(name, mCheapestIn(best));
}

LEAF(TryNewSuitInCompetition)
{
    static const std::string name = "TryNewSuitInCompetition";
    if (mTP() <= 14) return mTerminal(name, PASS);
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mUnbid(suit) && mLen(suit) >= 5 && mCheapestIn(suit) != 0 && mCheapestIn(suit) <= THREE_SPADES)
            return mTerminal(name, mCheapestIn(suit));
    const eSuit longest = mS().m_longestSuit;
    const int c = mCheapestIn(longest);
    const int tricks = mS().m_PTX2 + (mS().m_weVulnerable ? 0 : 2);
    if (c != 0 && mS().m_suitPTX2[longest] >= 10 && tricks >= 2 * Level(c) + 8) return mTerminal(name, c);
    return mTerminal(name, PASS);
}

#undef LEAF
#undef GO
#undef NODE
#undef WALK
