// The PCuebid charts, the view's facts and suitability, the decision nodes
// and the explanations.
#include "engine/bidding/precision/p_cuebid.h"

#include "engine/bidding/precision/precision_common.h"

using namespace resp;

CPCuebidComputeChart::CPCuebidComputeChart()
    : CComputeChart(19000, 40000, CPCuebidInterpChart::m_name, "Cue Bids in a Precision Auction")
{
}

bool CPCuebidComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    return CPCuebidInterpSituation(situation).mSuitable(marks);
}

int CPCuebidComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                   std::string& path) const
{
    mTraceFlowchart(situation);
    return CPCuebidComputeSituation(situation).mCompute(marks, recordPath, path);
}

CPCuebidInterpChart::CPCuebidInterpChart() : CInterpChart(19000) {}

bool CPCuebidInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CPCuebidInterpSituation(situation).mSuitable(marks);
}

CCallInfo CPCuebidInterpChart::mInterpret(CInterpSituation const& situation, int const& call,
                                          CTestMarks& marks) const
{
    return CPCuebidInterpSituation(situation).mInterpret(call, marks);
}

// ---- The view ----------------------------------------------------------------

template <class TVisit>
void CPCuebidInterpSituation::mForOurCalls(TVisit const& visit) const
{
    // The player to act would make the call with index m_numCalls, so the side's earlier calls
    // share its parity: after six calls this visits 0, 2 and 4, after five 1 and 3.
    for (int i = m_situation.m_numCalls % 2; i < m_situation.m_numCalls; i += 2) visit(i);
}

bool CPCuebidInterpSituation::mSuitable(CTestMarks&) const
{
    // This test has to come before the game check: a suit-setting jump to 4H is itself at game and
    // would otherwise be turned away.
    if (m_typeBack[1] == TYPE_SUIT_SETTING_JUMP) return true;
    if (m_situation.m_numCalls >= 2 && precision::GameOrHigher(m_callBack[1])) return false;
    // A control cue bid comes in an auction the side has forced to game; the
    // same type on a call of a side that never forced is a strength cue bid
    // of the opponents' suit, which other charts continue.
    bool cueBid = false, gameForced = false;
    mForOurCalls([&](int i) {
        cueBid = cueBid || m_situation.m_callInfos[i].m_type == TYPE_STRENGTH_CUEBID;
        gameForced = gameForced || m_situation.m_callInfos[i].m_gameForcing;
    });
    return cueBid && gameForced;
}

void CPCuebidInterpSituation::mInterpIntro(CTestMarks&)
{
    CInterpSituation const& s = m_situation;
    m_cueBidCounts = {};
    m_trumpSuit = NO_SUIT;
    // Only a suit bid is a cue bid or sets a trump suit.
    mForOurCalls([&](int i) {
        const eSuit strain = StrainOf(s.m_auction[i]);
        if (!IsSuit(strain)) return;
        if (s.m_callInfos[i].m_type == TYPE_STRENGTH_CUEBID) ++m_cueBidCounts[strain];
        if (s.m_callInfos[i].m_type == TYPE_SUIT_SETTING_JUMP) m_trumpSuit = strain;
    });
    // Without a suit-setting jump, a suit with at least eight cards between the two hands is
    // taken. The search runs from spades down, so with fits in both spades and diamonds, spades
    // are trumps.
    for (int suit = SPADES; m_trumpSuit == NO_SUIT && suit >= CLUBS; --suit)
        if (s.m_jointLength[suit].m_min >= 8) m_trumpSuit = static_cast<eSuit>(suit);
    if (m_trumpSuit != NO_SUIT) return;
    // The suit the side's first cue bid followed.
    mForOurCalls([&](int i) {
        if (i < 2 || s.m_callInfos[i].m_type != TYPE_STRENGTH_CUEBID) return;
        const eSuit before = StrainOf(s.m_auction[i - 2]);
        if (IsSuit(before)) m_trumpSuit = before;
    });
}

CCallInfo CPCuebidInterpSituation::mInterpret(int const& call, CTestMarks& marks)
{
    // mDoInterp reads the counts and the trump suit, so the intro has to run first.
    mInterpIntro(marks);
    return mDoInterp(call, marks);
}

bool CPCuebidInterpSituation::mFirstRoundLevel(int const& bid) const
{
    // A cheapest bid of 0 means the suit cannot be bid; without this line it would pass the
    // comparison with 4D.
    if (bid == 0) return false;
    // Bids up to 4D are low enough whatever the trump suit. The limit rises where the trump game
    // is higher: 4H with spades, anything under 5C with clubs, 5C with diamonds. With hearts
    // agreed, 4S is refused.
    return bid <= FOUR_DIAMONDS || (m_trumpSuit == SPADES && bid <= FOUR_HEARTS) ||
           (m_trumpSuit == CLUBS && bid < FIVE_CLUBS) || (m_trumpSuit == DIAMONDS && bid <= FIVE_CLUBS);
}

bool CPCuebidInterpSituation::mSecondRoundLevel(int const& bid) const
{
    if (bid == 0) return false;
    // The minors stop at 4S here, so with diamonds agreed 5C can show a first-round control but
    // not a second-round one.
    return bid <= FOUR_DIAMONDS || (m_trumpSuit == SPADES && bid <= FOUR_HEARTS) ||
           ((m_trumpSuit == CLUBS || m_trumpSuit == DIAMONDS) && bid <= FOUR_SPADES);
}

CCallInfo CPCuebidInterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    CCallInfo info;
    info.m_call = call;
    if (call == FOUR_NOTRUMPS) {
        info.m_type = TYPE_ACE_ASK;
        return info;
    }
    const eSuit strain = StrainOf(call);
    // Notrump, the trump suit, and a pass, double or redouble are no cue bids.
    if (!IsSuit(strain) || strain == m_trumpSuit) return info;
    // The counts cover calls already made, not the one being explained. The side's first cue bid
    // promises first-round control and a later one second-round control, whichever suits came
    // before: after 3D and 3S, 4C shows second-round control of clubs.
    CMeaning m;
    if (mCueBids() == 0)
        m.m_firstRoundControl[strain] = KNOWLEDGE_YES;
    else
        m.m_secondRoundControl[strain] = KNOWLEDGE_YES;
    info.m_type = TYPE_STRENGTH_CUEBID;
    info &= m;
    return info;
}

// ---- The decision nodes --------------------------------------------------------

int CPCuebidComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    mInterpIntro(marks);
    return mRootNodeCall(marks, recordPath, path);
}

bool CPCuebidComputeSituation::mFirstRoundControl(int suit) const
{
    return mS().m_length[suit] == 0 || (mS().m_holding[suit] & 4096) != 0;
}

bool CPCuebidComputeSituation::mSecondRoundControl(int suit) const
{
    return mS().m_length[suit] == 1 || (mS().m_holding[suit] & 2048) != 0;
}

bool CPCuebidComputeSituation::mFirstRoundCue(int suit) const
{
    // A cue bid by either partner uses the suit up for this test, so a hand whose only ace lies in
    // a suit already named moves on to the second-round check.
    return suit != m_trumpSuit && mFirstRoundControl(suit) && m_cueBidCounts[suit] == 0 &&
           mFirstRoundLevel(mCheap(suit));
}

bool CPCuebidComputeSituation::mSecondRoundCue(int suit) const
{
    // Earlier cue bids are not looked at: after a 3D cue bid, the diamond king may still be shown
    // with 4D.
    return suit != m_trumpSuit && mSecondRoundControl(suit) && mSecondRoundLevel(mCheap(suit));
}

template <class TTest>
int CPCuebidComputeSituation::mCueAbovePartner(TTest const& test) const
{
    // After partner's notrump, pass, double or redouble every suit is seen from clubs up.
    const eSuit partner = StrainOf(m_callBack[1]);
    // Starting one above partner's strain and wrapping after spades gives the order in which the
    // bids come up: over 3H it is spades, clubs, diamonds. Three steps leave out partner's own
    // suit.
    const int first = IsSuit(partner) ? partner + 1 : CLUBS;
    const int count = IsSuit(partner) ? 3 : 4;
    for (int k = 0; k < count; ++k) {
        const int suit = (first + k) % 4;
        if (test(suit)) return mCheap(suit);
    }
    return PASS;
}

bool CPCuebidComputeSituation::mRootNodeLogic(CTestMarks&) const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mFirstRoundCue(suit)) return true;
    return false;
}

int CPCuebidComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    return mGo(name, mRootNodeLogic(marks), &CPCuebidComputeSituation::mfirstRoundControlCall,
               &CPCuebidComputeSituation::mcheckSecondRoundControlCall, marks, recordPath, path);
}

bool CPCuebidComputeSituation::mcheckSecondRoundControlLogic(CTestMarks&) const
{
    // Until the side has cue-bid, mDoInterp explains the next cue bid as first-round control, so a
    // king must not be shown yet. When 3S has just agreed spades, a hand with only the heart and
    // diamond kings outside goes on to signOff.
    if (mCueBids() < 1) return false;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mSecondRoundCue(suit)) return true;
    return false;
}

int CPCuebidComputeSituation::mcheckSecondRoundControlCall(CTestMarks& marks, bool const& recordPath,
                                                           std::string& path) const
{
    static const std::string name = "checkSecondRoundControl";
    return mGo(name, mcheckSecondRoundControlLogic(marks), &CPCuebidComputeSituation::msecondRoundControlCall,
               &CPCuebidComputeSituation::msignOffCall, marks, recordPath, path);
}

int CPCuebidComputeSituation::mfirstRoundControlCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "firstRoundControl";
    return mTerminal(name, mCueAbovePartner([&](int suit) { return mFirstRoundCue(suit); }));
}

int CPCuebidComputeSituation::msecondRoundControlCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "secondRoundControl";
    return mTerminal(name, mCueAbovePartner([&](int suit) { return mSecondRoundCue(suit); }));
}

int CPCuebidComputeSituation::msignOffCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "signOff";
    if (m_trumpSuit == NO_SUIT || mCheap(m_trumpSuit) == 0) return mTerminal(name, PASS);
    const int signOff = mCheap(m_trumpSuit);
    // A hand is minimum when it holds less than two points above what it has shown, or when the
    // combined count stays under 30. Having shown 8, a hand with 9 signs off; one with 15 opposite
    // partner's 20 does not.
    const bool minimum = mS().m_HCP < mS().m_ownHCP.m_min + 2 ||
                         mS().m_HCP + mS().m_partnerTP.m_min + mS().m_distributionPoints < 30;
    if (minimum) return mTerminal(name, signOff);
    const bool major = m_trumpSuit == HEARTS || m_trumpSuit == SPADES;
    // Even with extras the trump suit is bid while it is below game, as with 3H. Where the
    // cheapest trump bid is already game, such as 4S over 3S, the stronger hand asks for aces, or
    // bids the trump suit if 4NT is not legal.
    const bool belowGame = major ? signOff < FOUR_HEARTS : signOff < FIVE_CLUBS;
    if (belowGame) return mTerminal(name, signOff);
    return mTerminal(name, mLegal(FOUR_NOTRUMPS) ? FOUR_NOTRUMPS : signOff);
}
