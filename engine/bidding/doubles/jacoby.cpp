/*
 * Chooses and explains the calls that follow a Jacoby transfer once partner has answered it with
 * something other than the plain completion, has retransferred, or has placed the contract. The
 * compute side walks yes/no nodes from mRootNodeCall to a leaf that returns the call, or hands the
 * auction to another module. The interpretation side branches on the same facts to describe each
 * call. Both must run mInterpIntro first, because it finds the transfer and sets the strains that
 * later steps read. The types given to explanations matter beyond the text: partner's next turn is
 * routed by them.
 */
#include "engine/bidding/doubles/jacoby.h"

#include <vector>

#include "engine/bidding/competitive/meaning_builder.h"
#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/conventional/convresp.h"
#include "engine/bidding/core/pending_chart.h"
#include "engine/bidding/doubles/doubles_common.h"

namespace {

using doubles::Bare;
using doubles::Explained;

// Both charts are registered with this number, and it is also passed on when the auction goes to
// the Convresp module, so all of these must use the one constant.
constexpr int kPriority = 15500;

using M = sMeaningBuilder;

}  // namespace

// ---- The charts ----------------------------------------------------------------

CJacobyComputeChart::CJacobyComputeChart()
    : CComputeChart(kPriority, 7500, CJacobyInterpChart::m_name, "Rebids and continuations after a Jacoby Transfer")
{
}

bool CJacobyComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    // The interpretation's own test is reused, so the chart that chooses and the chart that
    // explains accept the same auctions. It works on a fresh object without mInterpIntro, since
    // mSuitable does not read the transfer strains.
    return CJacobyInterpSituation(situation).mSuitable(marks);
}

int CJacobyComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                  std::string& path) const
{
    mTraceFlowchart(situation);
    return CJacobyComputeSituation(situation).mCompute(marks, recordPath, path);
}

CJacobyInterpChart::CJacobyInterpChart() : CInterpChart(kPriority) {}

bool CJacobyInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CJacobyInterpSituation(situation).mSuitable(marks);
}

CCallInfo CJacobyInterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    return CJacobyInterpSituation(situation).mInterpret(call, marks);
}

// ---- The shared facts --------------------------------------------------------------

bool CJacobyInterpSituation::mSuitable(CTestMarks&) const
{
    // m_typeBack and m_callBack count back from the last call: 0 is the right-hand opponent, 1
    // partner, 2 the left-hand opponent and 3 the player's own transfer. A pass by partner is
    // accepted even when the opponent after him has bid; the other two ways in are not. The second
    // test needs four calls because it reads index 3. After 2D the plain completion is 2H, one
    // step higher, and is left to others.
    const int calls = m_situation.m_numCalls, partnerType = m_typeBack[1];
    if (calls >= 2 && partnerType == TYPE_JACOBY_ANSWER && mAnswer() == PASS) return true;
    // Partner's answer is no plain completion, and the opponents only passed
    // or doubled around it.
    if (calls >= 4 && partnerType == TYPE_JACOBY_ANSWER && !mIsBid(m_callBack[2]) && !mIsBid(m_callBack[0]) &&
        mAnswer() != m_callBack[3] + 1)
        return true;
    return (partnerType == TYPE_RETRANSFER || partnerType == TYPE_TRANSFER_PLACED) && !mIsBid(m_callBack[0]);
}

void CJacobyInterpSituation::mInterpIntro(CTestMarks&)
{
    // The loop does not stop at the first transfer, so the latest one decides. A transfer bid of
    // 2D gives DIAMONDS and HEARTS, one of 2H gives HEARTS and SPADES. If no suit transfer is
    // found, both fields stay as they were.
    for (int i = 0; i < m_situation.m_numCalls; ++i) {
        if (m_situation.m_callInfos[i].m_type != TYPE_JACOBY_TRANSFER) continue;
        const eSuit strain = StrainOf(m_situation.m_auction[i]);
        if (!IsSuit(strain)) continue;
        m_transferBidStrain = strain;
        m_transferSuit = strain == DIAMONDS ? HEARTS : SPADES;
    }
}

CCallInfo CJacobyInterpSituation::mInterpret(int const& call, CTestMarks& marks)
{
    // mDoInterp and its helpers are const and rely on the strains set here, so this order must
    // stay.
    mInterpIntro(marks);
    return mDoInterp(call, marks);
}

// ---- The flowchart --------------------------------------------------------------------

CJacobyComputeSituation::CJacobyComputeSituation(CBiddingSituation const& situation)
    : CResponseNodes(situation), m_view(situation)
{
}

int CJacobyComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    // The nodes are const and read the transfer strains through m_view, so these are filled before
    // the walk starts.
    m_view.mInterpIntro(marks);
    return mRootNodeCall(marks, recordPath, path);
}

// WALK stands for the three parameters by name, so a node that uses it must call them marks,
// recordPath and path. NODE turns a node's short name into a pointer to its member function.
#define WALK marks, recordPath, path
#define NODE(n) &CJacobyComputeSituation::m##n##Call

int CJacobyComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // Partner's retransfer and placed contract are settled in the first two nodes. By mSuitable,
    // what goes on from there is partner's answer to the transfer.
    return mGo("RootNode", m_view.m_typeBack[1] == TYPE_RETRANSFER, NODE(Retransfer), NODE(CheckPlacedContract),
               WALK);
}

int CJacobyComputeSituation::mCheckPlacedContractCall(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    return mGo("CheckPlacedContract", m_view.m_typeBack[1] == TYPE_TRANSFER_PLACED, NODE(Pass),
               NODE(CheckQuantitative), WALK);
}

int CJacobyComputeSituation::mCheckQuantitativeCall(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const
{
    // No quantitative continuation reaches this chart.
    return mGo("CheckQuantitative", false, NODE(JacobyRebid), NODE(JacobyRebid), WALK);
}

int CJacobyComputeSituation::mJacobyRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // Index 5 is partner's call before the transfer, his opening. Anything but 1NT is passed on to
    // the Convresp module, and mDoInterp splits on the same test.
    return mGo("JacobyRebid", m_view.m_callBack[5] == ONE_NOTRUMP, NODE(Partner1NT), NODE(Partner2NT), WALK);
}

int CJacobyComputeSituation::mPartner2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // Both branches lead to the same node, so the test has no influence on the call. The same
    // holds for Partner1NT3.
    return mGo("Partner2NT", true, NODE(ConvRespFlowchart), NODE(ConvRespFlowchart), WALK);
}

int CJacobyComputeSituation::mPartner1NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // Of the auctions that mSuitable lets through, only the one where partner passed the transfer
    // can have a bid at index 0. The general constructive module then takes over, as it does in
    // mDoInterp.
    return mGo("Partner1NT", m_view.mRhoBid(), NODE(ConstrFlowchart), NODE(Partner1NT2), WALK);
}

int CJacobyComputeSituation::mPartner1NT2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // The pass must follow a double. A pass over an opponent's bid goes on to the super-accept
    // nodes, where that bid rules out the conventional branch.
    const bool doubledAndPassed = m_view.mAnswer() == PASS && m_view.m_callBack[2] == DBL;
    return mGo("Partner1NT2", doubledAndPassed, NODE(DoubledTransferPassed), NODE(Partner1NT3), WALK);
}

int CJacobyComputeSituation::mPartner1NT3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("Partner1NT3", true, NODE(Partner1NTSuperAccepted), NODE(Partner1NTSuperAccepted), WALK);
}

int CJacobyComputeSituation::mPartner1NTSuperAcceptedCall(CTestMarks& marks, bool const& recordPath,
                                                          std::string& path) const
{
    // With the agreement on and no bid in between, partner's answer has a conventional meaning.
    // Otherwise his bid is judged on its strain alone in Partner1NTSuperAccepted2.
    const bool conventional = m_view.mCardIs(JACOBY_SUPER_ACCEPTS, IS_ON) && !mIsBid(m_view.m_callBack[2]);
    return mGo("Partner1NTSuperAccepted", conventional, NODE(ConventionalSuperAccept),
               NODE(Partner1NTSuperAccepted2), WALK);
}

int CJacobyComputeSituation::mConventionalSuperAcceptCall(CTestMarks& marks, bool const& recordPath,
                                                          std::string& path) const
{
    return mGo("ConventionalSuperAccept", m_view.mAnswer() == TWO_NOTRUMPS, NODE(ConventionalSuperAccept2NT),
               NODE(ConventionalSuperAccept2), WALK);
}

int CJacobyComputeSituation::mConventionalSuperAccept2Call(CTestMarks& marks, bool const& recordPath,
                                                           std::string& path) const
{
    return mGo("ConventionalSuperAccept2", m_view.mAnswer() == mM(3), NODE(ConventionalSuperAccept3M),
               NODE(ConventionalSuperAcceptDoubleton), WALK);
}

// ---- Leaves ------------------------------------------------------------------------------

int CJacobyComputeSituation::mRetransferCall(CTestMarks&, bool const&, std::string&) const
{
    // Partner has asked for the major to be bid, so the cheapest bid in it is made whatever the
    // hand.
    return mTerminal("Retransfer", mS().m_cheapestBid[mM()]);
}

int CJacobyComputeSituation::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    // Partner's last call was typed TYPE_TRANSFER_PLACED, which mSuperAcceptInterp gives to his
    // contracts in notrump and the major; they are final.
    return mTerminal("Pass", PASS);
}

int CJacobyComputeSituation::mConvRespFlowchartCall(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const
{
    mEnterNode("ConvRespFlowchart");
    static CConvrespComputeChart const& convresp = CComputeChart::mRegistered<CConvrespComputeChart>();
    return HandOverToModule(convresp, kPriority, mS(), WALK);
}

int CJacobyComputeSituation::mConstrFlowchartCall(CTestMarks& marks, bool const& recordPath,
                                                  std::string& path) const
{
    return mHandOver<CConstr1ComputeSituation>("ConstrFlowchart", WALK);
}

// The opponents doubled the transfer and partner passed. The order of tests sets the priorities:
// six cards in the major, too few points, a five-card side suit, a good stopper, a four-card side
// suit, a single stopper. With none of these, 24 points or fewer pass and 25 or more bid the
// doubled strain to ask for a stopper. After a doubled 2D that bid is 3D.
int CJacobyComputeSituation::mDoubledTransferPassedCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "DoubledTransferPassed";
    CBiddingSituation const& s = mS();
    const eSuit t = m_view.m_transferBidStrain;
    const int joint = s.m_combinedHCP.m_min;
    // The redouble is explained as a retransfer, so partner's next turn goes through the root to
    // Retransfer and he bids the major.
    if (mLen(mM()) >= 6) return mTerminal(name, REDOUBLE);
    if (joint <= 22) return mTerminal(name, PASS);
    // The first side suit (neither the major nor the doubled strain) of the length.
    auto sideSuit = [&](int length) {
        // The search goes up from clubs and takes the first suit long enough, not the longest.
        // INVALID_BID means there is none.
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != mM() && suit != t && mLen(suit) >= length) return s.m_cheapestBid[suit];
        return INVALID_BID;
    };
    // Reached only with at least 23 points together, so 2NT stands for 23 or 24 and 3NT for 25 or
    // more.
    const int notrump = joint >= 25 ? THREE_NOTRUMPS : TWO_NOTRUMPS;
    if (const int bid = sideSuit(5); bid != INVALID_BID) return mTerminal(name, bid);
    if (s.m_stopper[t] >= 2) return mTerminal(name, notrump);
    if (const int bid = sideSuit(4); bid != INVALID_BID) return mTerminal(name, bid);
    if (s.m_stopper[t] == 1) return mTerminal(name, notrump);
    return mTerminal(name, joint <= 24 ? PASS : s.m_cheapestBid[t]);
}

// Splits the pairs into the two parallel lists that the judge takes; entry i of one belongs to
// entry i of the other. The result is a call with its declarer, and callers must check for
// INVALID_BID before using the call.
std::pair<int, ePlayer> CJacobyComputeSituation::mJudge(CTestMarks& marks,
                                                        std::vector<std::pair<int, ePlayer>> const& candidates) const
{
    std::vector<int> calls;
    std::vector<ePlayer> declarers;
    for (auto const& [call, declarer] : candidates) {
        calls.push_back(call);
        declarers.push_back(declarer);
    }
    const std::vector<eKnowledge> none(calls.size(), KNOWLEDGE_UNKNOWN);
    return mS().mJudgeAnyCallWithDeclarers(marks, calls, declarers, none, none, INVALID_BID, false);
}

// Finds the first suit to cue-bid, going up from the strain of the lowest legal bid to spades and
// then from clubs to the suit below the major. With hearts as the major and 3S the lowest bid, the
// order is 3S, 4C, 4D. mRaiseInterp denies control in the suits passed over by the same walk, so
// the two must change together.
int CJacobyComputeSituation::mAceOrVoid() const
{
    CBiddingSituation const& s = mS();
    auto found = [&](int suit) { return (s.m_holding[suit] & 4096) != 0 || mLen(suit) == 0; };
    const eSuit from = CResponseInterpView::StrainOf(s.m_lowestBid);
    for (int suit = from; suit <= SPADES; ++suit)
        if (found(suit)) return s.m_cheapestBid[suit];
    for (int suit = CLUBS; suit < mM(); ++suit)
        if (found(suit)) return s.m_cheapestBid[suit];
    return INVALID_BID;
}

int CJacobyComputeSituation::mAskOrCue(int const& otherwise) const
{
    // With a card in every suit the hand asks for aces. With a void it shows a control instead,
    // because a count of aces does not tell whether one of them is in the void suit. `otherwise`
    // is bid when no cue is found.
    if (mS().m_shortestLength > 0) return FOUR_NOTRUMPS;
    const int cue = mAceOrVoid();
    return cue != INVALID_BID ? cue : otherwise;
}

// Picks the first call that is still legal: the retransfer at the three level, then the judged
// contract, then four of the major, and PASS as the last resort. After 2D and an answer of 2NT, 3D
// is available and is bid even if a contract was judged. After an answer of 3S it is gone, and
// `judged` counts.
int CJacobyComputeSituation::mAfterSuperAccept(int const& judged) const
{
    const int lowest = mS().m_lowestBid;
    const int retransfer = BID(3, m_view.m_transferBidStrain);
    if (retransfer >= lowest) return retransfer;
    if (judged != INVALID_BID && judged >= lowest) return judged;
    return mM(4) >= lowest ? mM(4) : PASS;
}

// The major is offered at the three and four levels with each player as declarer, so the judge
// also decides who should play it. If the choice is the player himself, he bids the contract; if
// it is partner, the retransfer lets partner bid the major first.
int CJacobyComputeSituation::mConventionalSuperAccept2NTCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "ConventionalSuperAccept2NT";
    const ePlayer partner = mS().m_partner, self = mS().m_player;
    // 6NT and 7NT come after the seventh candidate, which the judge ignores.
    const auto [e, d] = mJudge(marks, {{mM(3), partner},
                                       {mM(3), self},
                                       {THREE_NOTRUMPS, partner},
                                       {mM(4), partner},
                                       {mM(4), self},
                                       {mM(6), partner},
                                       {mM(7), partner},
                                       {SIX_NOTRUMPS, partner},
                                       {SEVEN_NOTRUMPS, partner}});
    if (e == INVALID_BID) return mTerminal(name, mAfterSuperAccept(INVALID_BID));
    if (CResponseInterpView::StrainOf(e) == NOTRUMP) return mTerminal(name, e);
    if (d == self && e <= FOUR_SPADES) return mTerminal(name, e);
    return mTerminal(name, mAfterSuperAccept(e));
}

// Partner has bid the major himself, so he is the declarer in all candidates and only the judged
// call is used. Without a judgement j decides: up to 24 pass, 25 to 31 game, and from 32 a slam
// try that falls back on the seven level from 37 and on the six level below that.
int CJacobyComputeSituation::mConventionalSuperAccept3MCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "ConventionalSuperAccept3M";
    const ePlayer partner = mS().m_partner;
    const int e = mJudge(marks, {{mM(3), partner},
                                 {THREE_NOTRUMPS, partner},
                                 {mM(4), partner},
                                 {mM(6), partner},
                                 {mM(7), partner},
                                 {SIX_NOTRUMPS, partner},
                                 {SEVEN_NOTRUMPS, partner}})
                      .first;
    if (e == INVALID_BID) {
        const int j = mJ();
        if (j <= 24) return mTerminal(name, PASS);
        if (j <= 31) return mTerminal(name, mM(4));
        return mTerminal(name, mAskOrCue(mM(j >= 37 ? 7 : 6)));
    }
    if (e <= FOUR_SPADES) return mTerminal(name, e);
    return mTerminal(name, mAskOrCue(e));
}

int CJacobyComputeSituation::mConventionalSuperAcceptDoubletonCall(CTestMarks& marks, bool const&,
                                                                   std::string&) const
{
    // Here no notrump contract is offered. INVALID_BID may be passed on as it is, since
    // mAfterSuperAccept checks for it.
    static const std::string name = "ConventionalSuperAcceptDoubleton";
    const ePlayer partner = mS().m_partner, self = mS().m_player;
    const auto [e, d] = mJudge(marks, {{mM(3), partner},
                                       {mM(3), self},
                                       {mM(4), partner},
                                       {mM(4), self},
                                       {mM(6), partner},
                                       {mM(7), partner}});
    if (e != INVALID_BID && d == self && e <= FOUR_SPADES) return mTerminal(name, e);
    return mTerminal(name, mAfterSuperAccept(e));
}

// The judge weighs contracts in the strain of the highest bid and in notrump. With no such strain,
// or no verdict, j alone decides: at 23 or 24 a sixth card in the major is worth game, while five
// cards pass. A judged game is still overruled when j is above 31, and the hand then looks for
// slam.
int CJacobyComputeSituation::mPartner1NTSuperAccepted2Call(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "Partner1NTSuperAccepted2";
    CBiddingSituation const& s = mS();
    const ePlayer partner = s.m_partner;
    const int j = mJ();
    int f = INVALID_BID;
    const eSuit last = CResponseInterpView::StrainOf(s.m_highestBid);
    if (last != NO_SUIT)
        f = mJudge(marks, {{s.m_highestBid, partner},
                           {THREE_NOTRUMPS, partner},
                           {BID(4, last), partner},
                           {BID(6, last), partner},
                           {SIX_NOTRUMPS, partner}})
                .first;
    if (f == INVALID_BID) {
        if (j <= 24) return mTerminal(name, mLen(mM()) >= 6 && j >= 23 ? mM(4) : PASS);
        if (j <= 31) return mTerminal(name, mM(4));
        return mTerminal(name, mAskOrCue(mM(6)));
    }
    if (f == PASS || f == THREE_NOTRUMPS) return mTerminal(name, f);
    if (f <= FOUR_SPADES && j <= 31) return mTerminal(name, mM(4));
    return mTerminal(name, mAskOrCue(mM(6)));
}

#undef NODE
#undef WALK

// ---- Explanations -------------------------------------------------------------------

CCallInfo CJacobyInterpSituation::mDoInterp(int const& call, CTestMarks& marks) const
{
    // Once partner has retransferred or placed the contract, the calls are explained without any
    // meaning of their own.
    if (m_typeBack[1] != TYPE_JACOBY_ANSWER) return Explained(call, CMeaning());
    if (m_callBack[5] != ONE_NOTRUMP) {
        static CConvrespInterpChart const& convresp = CInterpChart::mRegistered<CConvrespInterpChart>();
        return ExplainThroughModule(convresp, kPriority, m_situation, call, marks);
    }
    if (mRhoBid()) return CConstr1InterpSituation(m_situation).mInterpret(call, marks);
    if (mAnswer() == PASS && m_callBack[2] == DBL) return mDoubledInterp(call, marks);
    return mAcceptedInterp(call, CMeaning());
}

CCallInfo CJacobyInterpSituation::mAcceptedInterp(int const& call, CMeaning const& base) const
{
    // The agreement does not touch a jump to three of the major: after 2D, an answer of 3H is
    // followed by natural raises. A pass by partner also counts as a different answer here, which
    // matters for the notrump bids sent on by mDoubledInterp.
    if (mCardIs(JACOBY_SUPER_ACCEPTS, IS_ON) && mAnswer() != BID(3, m_transferSuit))
        return mSuperAcceptInterp(call, base);
    return mRaiseInterp(call, base);
}

CCallInfo CJacobyInterpSituation::mDoubledInterp(int const& call, CTestMarks&) const
{
    const eSuit major = m_transferSuit, t = m_transferBidStrain, strain = StrainOf(call);
    // The ranges below are what is missing opposite partner's least points. With h at 15, a side
    // suit shows 8 or more, 2NT 8 to 9, and 3NT or the stopper ask 10 or more, in line with the
    // totals of 23 and 25 in the DoubledTransferPassed leaf.
    const int h = m_situation.m_partnerHCP.m_min;
    // At most three cards in each suit but the major and the doubled strain.
    auto shortSides = [&](M& m) {
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != major && suit != t) m.mLenAtMost(suit, 3);
    };
    // The type is what makes partner's chart bid the major on his next turn.
    if (call == REDOUBLE)
        return Explained(call, M().mLen(major, 6), TYPE_RETRANSFER, CONVENTION_RETRANSFER, true);
    if (call == PASS) return Explained(call, M().mLenAtMost(major, 5).mHCP(0, 25 - h));
    if (strain == major) {
        M m;
        m.mLen(major, 6);
        // The level is tested first, so a bid of four is read as game even where it is the
        // cheapest in the major. With h at 15 the cheapest bid shows at most 7 points, a higher
        // one below game 9 to 10, and game 11 or more.
        if (BID_LEVEL(call) >= 4)
            m.mTP(26 - h);
        else if (mCheapest(call))
            m.mHCP(0, 22 - h);
        else
            m.mTP(24 - h, 25 - h);
        return Explained(call, m);
    }
    if (strain == t) {
        M m;
        m.mHCP(25 - h).mLenAtMost(major, 5).mStop(t, STOPPER_NONE, STOPPER_NONE);
        shortSides(m);
        CCallInfo info = Explained(call, m, TYPE_STOPPER_ASKING, CONVENTION_ASKING_FOR_STOPPER);
        info.m_gameForcing = true;
        return info;
    }
    if (strain == NOTRUMP) {
        M m;
        m.mStop(t, STOPPER_FULL).mLenAtMost(major, 5);
        shortSides(m);
        if (call == TWO_NOTRUMPS)
            m.mHCP(23 - h, 24 - h);
        else
            m.mHCP(25 - h);
        // The meaning built here is passed on as the base, so the stopper and the lengths are kept
        // while the next function adds its own points and type.
        return mAcceptedInterp(call, m);
    }
    if (IsSuit(strain)) {
        CCallInfo info = Explained(call, M().mShows({strain}).mLen(strain, 4).mLenAtMost(major, 5).mHCP(23 - h));
        info.m_forcing = true;
        return info;
    }
    return Explained(call, CMeaning());
}

CCallInfo CJacobyInterpSituation::mSuperAcceptInterp(int const& call, CMeaning const& base) const
{
    const eSuit major = m_transferSuit, strain = StrainOf(call);
    // Partner is counted at the top of the 1NT range, since a super-accept shows a good hand. With
    // a limit of 17, three of the major shows at most 7, game or 3NT at least 8, 4NT and 6NT 15,
    // and 7NT 19.
    const int u = m_situation.m_ourProfile.m_conventionCard.mUpper1NTLimit();
    // This comes first so that a bid in the transfer strain is not read as a natural suit. mIsBid
    // keeps a pass or a double from matching.
    if (mIsBid(call) && call == m_situation.m_cheapestBid[m_transferBidStrain])
        return Explained(call, base, TYPE_RETRANSFER, CONVENTION_RETRANSFER, true);
    // Must stand before the notrump branch. Otherwise the ace ask would be typed as a placed
    // contract, and partner would pass it.
    if (call == FOUR_NOTRUMPS) return Explained(call, M(base).mTP(32 - u), TYPE_ACE_ASK, CONVENTION_BLACKWOOD);
    if (strain == NOTRUMP) {
        M m(base);
        m.mShows({NOTRUMP});
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != major) m.mLen(suit, 2);
        if (call == THREE_NOTRUMPS) m.mHCP(25 - u);
        if (call == SIX_NOTRUMPS) m.mHCP(32 - u);
        if (call == SEVEN_NOTRUMPS) m.mHCP(36 - u);
        return Explained(call, m, TYPE_TRANSFER_PLACED);
    }
    if (strain == major) {
        M m(base);
        if (BID_LEVEL(call) == 3)
            m.mTP(0, 24 - u);
        else
            m.mTP(25 - u);
        return Explained(call, m, TYPE_TRANSFER_PLACED);
    }
    return Explained(call, base);
}

CCallInfo CJacobyInterpSituation::mRaiseInterp(int const& call, CMeaning const& base) const
{
    const eSuit major = m_transferSuit, strain = StrainOf(call);
    // p is partner's least strength and u the top of his range; the major-suit bids and the pass
    // use p, the ace ask uses u. With p at 15, bids up to game show at most 17 points, six of the
    // major 17 to 21, and the remaining levels 22 or more.
    const int p = m_situation.m_partnerTP.m_min;
    const int u = m_situation.m_ourProfile.m_conventionCard.mUpper1NTLimit();
    if (call == PASS) return Explained(call, M(base).mTP(0, 26 - p).mHCP(0, 25 - p).mLenAtMost(major, 5));
    if (strain == major) {
        const int level = BID_LEVEL(call);
        M m(base);
        if (call <= FOUR_SPADES)
            m.mTP(0, 32 - p);
        else if (level == 6)
            m.mTP(32 - p, 36 - p);
        else
            m.mTP(37 - p);
        return Explained(call, m);
    }
    if (call == FOUR_NOTRUMPS) {
        M m(base);
        m.mTP(32 - u);
        // At least one card in each other suit: mAskOrCue bids 4NT only on a hand without a void.
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != major) m.mLen(suit, 1);
        return Explained(call, m, TYPE_ACE_ASK, CONVENTION_BLACKWOOD);
    }
    if (strain == NOTRUMP) {
        // No meaning of its own: the call alone, or what the doubled-transfer
        // rules gave it.
        CCallInfo info;
        info.m_call = call;
        if (!(base == CMeaning())) static_cast<CInterpretation&>(info) = base;
        return info;
    }
    if (IsSuit(strain)) {
        // A control cue bid: first-round control in the suit, none in the
        // suits passed over on the way to it.
        M m(base);
        m.mTP(32 - p);
        m.m_meaning.m_firstRoundControl[strain] = KNOWLEDGE_YES;
        // The walk goes up from the cheapest bid's strain to spades, then on
        // from clubs to the suit below the major, and ends at the bid suit.
        std::vector<int> order;
        // With hearts as the major and 3S the lowest bid, the list is spades, clubs, diamonds. A
        // bid of 4D then shows control in diamonds and denies it in spades and clubs. The break
        // leaves suits after the bid one open, as nothing is known about them.
        for (int suit = StrainOf(m_situation.m_lowestBid); suit <= SPADES; ++suit) order.push_back(suit);
        for (int suit = CLUBS; suit < major; ++suit) order.push_back(suit);
        for (int suit : order) {
            if (suit == strain) break;
            m.m_meaning.m_firstRoundControl[suit] = KNOWLEDGE_NO;
        }
        return Explained(call, m, TYPE_CONTROL_CUEBID, CONVENTION_CONTROL_SHOWING_CUEBID);
    }
    return Explained(call, base);
}
