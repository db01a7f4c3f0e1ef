// The Convresp charts, the view's suitability test and open control suit, the
// compute entry, the dispatch chain and the shared leaves and hand-overs.
#include "engine/bidding/conventional/convresp.h"

#include <algorithm>
#include <vector>

#include "engine/bidding/constructive/slam.h"
#include "engine/bidding/conventional/convres2.h"
#include "engine/bidding/core/what_if_situation.h"
#include "engine/bidding/rebids/open_rbd.h"

CConvrespComputeChart::CConvrespComputeChart()
    : CComputeChart(16000, 22000, CConvrespInterpChart::m_name, "Responding to, and Rebidding after, Conventions (I)")
{
}

// The view asks the same question as the interpretation chart, so the two charts accept the same
// auctions.
bool CConvrespComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    CConvrespInterpSituation view(situation);
    return view.mSuitable(marks);
}

int CConvrespComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                    std::string& path) const
{
    mTraceFlowchart(situation);
    // The situation is built anew for each computation, so the open control suit it stores cannot
    // carry over to another auction.
    return CConvrespComputeSituation(situation).mCompute(marks, recordPath, path);
}

CConvrespInterpChart::CConvrespInterpChart() : CInterpChart(16000) {}

bool CConvrespInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    CConvrespInterpSituation view(situation);
    return view.mSuitable(marks);
}

CCallInfo CConvrespInterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    return CConvrespInterpSituation(situation).mInterpret(call, marks);
}

namespace {

// Both ends belong to the range.
bool In(int type, int low, int high) { return type >= low && type <= high; }

// The fold compares the type with each code in turn and stops at the first match.
template <class... T>
bool OneOf(int type, T... codes)
{
    return ((type == codes) || ...);
}

}  // namespace

// The order of the tests matters: refusals for RHO's action come first, then acceptances from the
// particular to the general. A type that no rule names is refused at the end.
bool CConvrespInterpSituation::mSuitable(CTestMarks&) const
{
    const int t = mType();
    const int own = mOwnType();
    const int rho = mRhoCall();
    const bool rhoPassed = rho == PASS;
    const bool rhoPassedOrDoubled = rho == PASS || rho == DBL;
    const bool rhoBid = mIsBid(rho);

    // These types also stand in the general list below, which does not look at RHO, so they must
    // be refused before it. Type 73 after a 2H overcall ends here; after a pass or a double it
    // goes on and is accepted.
    if (OneOf(t, 41, 42, 44, 45, 73, 76, 77, 78, 89) && !rhoPassedOrDoubled) return false;
    // Milder than the test above: a redouble by RHO does not stop these types, a bid does.
    if (In(t, 84, 88) && rhoBid) return false;
    // Rests on the own last call, whatever type partner's call has.
    if (own == 130 && mOwnCall() == REDOUBLE) return true;
    // The rules of 129, 132, 143/144 and 146/147: suitable when RHO did not
    // act, otherwise the general list decides.
    if (t == 129 && rhoPassedOrDoubled) return true;
    // None of the types with such a condition stands in the lists below. If the condition fails
    // they are refused, unless a rule on the own type accepts the auction.
    if (t == 132 && !rhoBid) return true;
    // Type 144 counts when partner's call was 2D; type 143 has no such limit.
    if ((t == 143 || (t == 144 && mPartnerCall() == TWO_DIAMONDS)) && !rhoBid) return true;
    if ((t == 146 || t == 147) && rhoPassed) return true;
    // Apart from the refusals at the top, these types are accepted whatever RHO did.
    if (OneOf(t, 12, 14, 16, 18, 19, 32, 33, 38, 39, 41, 42, 44, 45, 47, 48) || In(t, 59, 66) ||
        OneOf(t, 73, 76, 77, 78) || In(t, 84, 89) || OneOf(t, 92, 93, 95, 97, 103, 104, 121) || In(t, 123, 128) ||
        t == 130 || In(t, 135, 142) || t == 145 || In(t, 149, 154) || OneOf(t, 159, 160, 166, 169, 170, 171, 180))
        return true;
    // Partner's redouble is recognised by the own type 171, not by a type of its own.
    if (own == 171 && mPartnerCall() == REDOUBLE && rhoPassed) return true;
    if (t == 172 || t == 173) return true;
    if (own == 173 && mPartnerCall() == TWO_CLUBS && rhoPassed) return true;
    if (t == 167 || t == 168 || In(t, 174, 178) || In(t, 181, 185) || t == 190) return true;
    if (t == 202 && !rhoBid) return true;
    // The own 202 call must have been at the three level, and here RHO must have passed, while the
    // rule for partner's 202 also allows a double.
    if (own == 202 && LevelOf(mOwnCall()) == 3 && rhoPassed) return true;
    // Returns either way, so no later rule can accept 206 after RHO has acted.
    if (t == 206) return rhoPassed;
    // The splinter's types 223 and 224 come through here: a pass or double by RHO keeps them, a
    // bid drops them.
    if (In(t, 191, 201) || In(t, 212, 224) || t == 234 || In(t, 236, 240)) return !rhoBid;
    return t == 165;
}

// Chooses the one suit in which a control is still in question and stores it in m_openControlSuit.
// An uncontrolled suit of the opponents goes first, then a single suit left open by elimination,
// and the agreed suit is the fallback.
void CConvrespInterpSituation::mInterpIntro(CTestMarks&)
{
    CMeaning const& own = mOwnMeaning();
    CMeaning const& partner = mPartnerMeaning();
    // Control is judged by what either partner has shown, not by the cards held, so both partners
    // can come to the same answer from the auction.
    auto controlled = [&](int suit) {
        return own.m_firstRoundControl[suit] == KNOWLEDGE_YES || own.m_secondRoundControl[suit] == KNOWLEDGE_YES ||
               partner.m_firstRoundControl[suit] == KNOWLEDGE_YES ||
               partner.m_secondRoundControl[suit] == KNOWLEDGE_YES;
    };
    m_openControlSuit = NO_SUIT;
    // The loop does not stop at a hit, so the highest suit wins: with clubs and spades both bid by
    // the opponents and uncontrolled, the result is spades.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (m_situation.m_opponentSuits[suit] && !controlled(suit)) m_openControlSuit = static_cast<eSuit>(suit);
    if (m_openControlSuit != NO_SUIT) return;
    int open[4];
    int count = 0;
    // At most four suits are collected, which is the size of the array.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (!controlled(suit)) open[count++] = suit;
    // With spades agreed and both minors controlled, hearts and spades are open, and hearts are
    // chosen. A single open suit is taken even if it is the agreed one.
    const eSuit agreed = mAgreed();
    if (count == 1) {
        m_openControlSuit = static_cast<eSuit>(open[0]);
    } else if (count == 2 && (open[0] == agreed || open[1] == agreed)) {
        m_openControlSuit = static_cast<eSuit>(open[0] == agreed ? open[1] : open[0]);
    }
    // Covers no open suit, three or four of them, and two that are both outside the agreed suit.
    if (m_openControlSuit == NO_SUIT) m_openControlSuit = agreed;
}

CCallInfo CConvrespInterpSituation::mInterpret(int const& call, CTestMarks& marks)
{
    // Must come first, so that m_openControlSuit is set for this auction before the call is
    // interpreted.
    mInterpIntro(marks);
    return mDoInterp(call, marks);
}

// The interpretation view, the shared response nodes and m_bidding are all given the same
// situation, so they speak of one auction.
CConvrespComputeSituation::CConvrespComputeSituation(CBiddingSituation const& situation)
    : CConvrespInterpSituation(situation), CResponseNodes<CConvrespComputeSituation>(situation), m_bidding(situation)
{
}

// Not const, because the intro stores the open control suit. The nodes are const and cannot fill
// it in later, so the intro has to run before the walk.
int CConvrespComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    mInterpIntro(marks);
    return mRootNodeCall(marks, recordPath, path);
}

// ---------------------------------------------------------------------------
// The dispatch chain

using S = CConvrespComputeSituation;

// Each node asks one question: yes enters a family, no goes to the next node. RootNode and
// Convresp1 to Convresp40 make 41 questions before Convres2 is reached, and the expected paths in
// the splinter tests depend on that number.
int S::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    return mGo(name, mType() == 12, &S::mStayman1Call, &S::mConvresp1Call, marks, recordPath, path);
}

// This node and the next three also test partner's call, because their types cover more than one
// ask. Type 14 with a call other than 4NT or 5NT matches no node of this chain and runs on to
// Convres2.
int S::mConvresp1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Convresp1";
    return mGo(name, mType() == 14 && mPartnerCall() == FOUR_NOTRUMPS, &S::mCheckRKCCall, &S::mConvresp2Call, marks,
               recordPath, path);
}

int S::mConvresp2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Convresp2";
    // 5NT is shared by types 14 and 149, while the 4NT test before it takes type 14 alone.
    return mGo(name, (mType() == 14 || mType() == 149) && mPartnerCall() == FIVE_NOTRUMPS, &S::m5NT1Call,
               &S::mConvresp3Call, marks, recordPath, path);
}

int S::mConvresp3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Convresp3";
    return mGo(name, mType() == 16 && mPartnerCall() == FOUR_CLUBS, &S::m4C1Call, &S::mConvresp4Call, marks,
               recordPath, path);
}

int S::mConvresp4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Convresp4";
    return mGo(name, mType() == 16 && mPartnerCall() == FIVE_CLUBS, &S::m5C1Call, &S::mConvresp5Call, marks,
               recordPath, path);
}

// The rest of the chain tests partner's last type code alone: each entry is
// the node, the code and the family's first node.
#define CONVRESP_TYPE_NODE(Node, code, Yes, No)                                                        \
    int S::m##Node##Call(CTestMarks& marks, bool const& recordPath, std::string& path) const           \
    {                                                                                                  \
        static const std::string name = #Node;                                                         \
        return mGo(name, mType() == (code), &S::m##Yes##Call, &S::m##No##Call, marks, recordPath, path); \
    }

// The codes are all different, so at most one node says yes, and the order affects the recorded
// path but not the family chosen. Type 33 is answered at Convresp6, after six noes: the root and
// Convresp1 to Convresp5. Types 38 and 61 lead to the same Texas node.
CONVRESP_TYPE_NODE(Convresp5, 32, JacobyPuppet, Convresp6)
CONVRESP_TYPE_NODE(Convresp6, 33, JacobyRebid, Convresp7)
CONVRESP_TYPE_NODE(Convresp7, 38, TexasPuppet, Convresp8)
CONVRESP_TYPE_NODE(Convresp8, 39, TexasRebid, Convresp9)
CONVRESP_TYPE_NODE(Convresp9, 41, FlanneryResponse, Convresp10)
CONVRESP_TYPE_NODE(Convresp10, 42, FlanneryRebid, Convresp11)
CONVRESP_TYPE_NODE(Convresp11, 44, DruryResponse, Convresp12)
CONVRESP_TYPE_NODE(Convresp12, 45, DruryRebid, Convresp13)
CONVRESP_TYPE_NODE(Convresp13, 47, ReverseDruryResponse, Convresp14)
CONVRESP_TYPE_NODE(Convresp14, 48, ReverseDruryRebid, Convresp15)
CONVRESP_TYPE_NODE(Convresp15, 59, SmolenResponse, Convresp16)
CONVRESP_TYPE_NODE(Convresp16, 60, SmolenRebid, Convresp17)
CONVRESP_TYPE_NODE(Convresp17, 61, TexasPuppet, Convresp18)
CONVRESP_TYPE_NODE(Convresp18, 62, MinorSuitStaymanResponse, Convresp19)
CONVRESP_TYPE_NODE(Convresp19, 63, MinorSuitStaymanRebid, Convresp20)
CONVRESP_TYPE_NODE(Convresp20, 64, MinorSuitStaymanResponderRebid, Convresp21)
CONVRESP_TYPE_NODE(Convresp21, 18, GrandSlamForceResponse, Convresp22)
CONVRESP_TYPE_NODE(Convresp22, 19, GrandSlamForceRebid, Convresp23)
CONVRESP_TYPE_NODE(Convresp23, 65, VoluntaryResponse, Convresp24)
CONVRESP_TYPE_NODE(Convresp24, 66, VoluntaryRebid, Convresp25)
CONVRESP_TYPE_NODE(Convresp25, 73, CheckbackResponse, Convresp26)
CONVRESP_TYPE_NODE(Convresp26, 76, LandyResponse, Convresp27)
CONVRESP_TYPE_NODE(Convresp27, 77, LandyRebid, Convresp28)
CONVRESP_TYPE_NODE(Convresp28, 78, LandyResponderRebid, Convresp29)
CONVRESP_TYPE_NODE(Convresp29, 84, DONTResponse, Convresp30)
CONVRESP_TYPE_NODE(Convresp30, 85, DONTRebid, Convresp31)
CONVRESP_TYPE_NODE(Convresp31, 86, DONTResponderRebid, Convresp32)
CONVRESP_TYPE_NODE(Convresp32, 87, AstroResponse, Convresp33)
CONVRESP_TYPE_NODE(Convresp33, 88, AstroRebid, Convresp34)
CONVRESP_TYPE_NODE(Convresp34, 89, NewMinorForcingResponse, Convresp35)
CONVRESP_TYPE_NODE(Convresp35, 103, BergenAsk, Convresp36)
CONVRESP_TYPE_NODE(Convresp36, 92, BrozelResponse, Convresp37)
CONVRESP_TYPE_NODE(Convresp37, 93, BrozelRebid, Convresp38)
CONVRESP_TYPE_NODE(Convresp38, 95, MatheAskingResponse, Convresp39)
CONVRESP_TYPE_NODE(Convresp39, 97, ControlAskingBid, Convresp40)
CONVRESP_TYPE_NODE(Convresp40, 104, RKCQueenAsk, Convresp41)

#undef CONVRESP_TYPE_NODE

int S::mConvresp41Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Convresp41";
    // The end of the chain asks nothing. It passes the same path on, so the answers of Convres2
    // follow the 41 noes already there.
    return mHandOver<CConvres2ComputeSituation>(name, marks, recordPath, path);
}

// ---------------------------------------------------------------------------
// Shared leaves and hand-overs

int S::m2DCall(CTestMarks&, bool const&, std::string&) const
{
    // The leaves ask no question and do not touch the path, which therefore ends with the answer
    // that led here.
    static const std::string name = "2D";
    return mTerminal(name, TWO_DIAMONDS);
}

int S::m2HCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2H";
    return mTerminal(name, TWO_HEARTS);
}

int S::m3CCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "3C";
    return mTerminal(name, THREE_CLUBS);
}

int S::m3HCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "3H";
    return mTerminal(name, THREE_HEARTS);
}

int S::m2NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2NT";
    return mTerminal(name, TWO_NOTRUMPS);
}

int S::m4NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "4NT";
    return mTerminal(name, FOUR_NOTRUMPS);
}

int S::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Pass";
    return mTerminal(name, PASS);
}

int S::mSwitchToOpenersRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "SwitchToOpenersRebid";
    return mHandOver<COpenRbdComputeSituation>(name, marks, recordPath, path);
}

int S::mSlamFlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "SlamFlowchart";
    // Going round again would never end: the walk ends as it does when no
    // family takes the auction.
    if (mSlamHandsBack()) return mTerminal(name, PASS);
    // Reached when the slam module would not send the auction back; the test has to stand before
    // the hand-over to break the circle.
    return mHandOver<CSlamComputeSituation>(name, marks, recordPath, path);
}

// ---------------------------------------------------------------------------
// The judge

int S::mJudge(CTestMarks& marks, CBiddingSituation const& on, std::initializer_list<int> calls) const
{
    // Partner is taken from the situation passed in, not from mS(), so that a narrowed situation
    // is judged as a whole.
    const ePlayer partner = on.m_partner;
    std::vector<int> candidates(calls);
    // The judge gets parallel lists, one entry per candidate, so all are sized from the
    // candidates. Every contract is judged with partner as declarer.
    std::vector<ePlayer> declarers(candidates.size(), partner);
    std::vector<eKnowledge> none(candidates.size(), KNOWLEDGE_UNKNOWN);
    return on.mNewJudgeCall(marks, candidates, declarers, none, none, INVALID_BID, false).first;
}

int S::mJudgeWhatIf(CTestMarks& marks, CMeaning const& narrowing, std::initializer_list<int> calls) const
{
    // The narrowed situation belongs to this local object, which has to live until the judge has
    // answered. The result is a plain call, so nothing refers to it afterwards.
    CWhatIfSituation whatIf(mS(), narrowing, marks);
    return mJudge(marks, whatIf.m_situation, calls);
}

// ---------------------------------------------------------------------------
// Families whose nodes this module does not have

#define CONVRESP_UNBUILT(Node)                                                              \
    int S::m##Node##Call(CTestMarks&, bool const&, std::string&) const                      \
    {                                                                                       \
        static const std::string name = #Node;                                              \
        return mUnbuilt(name);                                                              \
    }


#undef CONVRESP_UNBUILT
