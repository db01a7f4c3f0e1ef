// The PTrAsk charts, the dialogue test and the walk of both partners.
#include "engine/bidding/precision/p_tr_ask.h"
#include "engine/bidding/precision/precision_types.h"

#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/precision/precision_common.h"

using precision::Holds;
using precision::kAce;
using precision::kKing;
using precision::kQueen;
using precision::TopHonours;

namespace {

// Handed to the base of both charts, so the chart that bids and the chart that explains hold the
// same priority.
constexpr int kPriority = 12000;

}  // namespace

CPTrAskComputeChart::CPTrAskComputeChart()
    : CComputeChart(kPriority, 39000, CPTrAskInterpChart::m_name, "Precision Asking Bids")
{
}

bool CPTrAskComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks&) const
{
    // The interpretation view is built from the bidding situation so that this chart and
    // CPTrAskInterpChart apply the same test; otherwise a call could be chosen in an auction that
    // the other chart does not explain.
    return CPTrAskInterpSituation(situation).mDialogueOn();
}

int CPTrAskComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                  std::string& path) const
{
    mTraceFlowchart(situation);
    return CPTrAskComputeSituation(situation).mCompute(marks, recordPath, path);
}

CPTrAskInterpChart::CPTrAskInterpChart() : CInterpChart(kPriority) {}

bool CPTrAskInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks&) const
{
    return CPTrAskInterpSituation(situation).mDialogueOn();
}

CCallInfo CPTrAskInterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    return CPTrAskInterpSituation(situation).mInterpret(call, marks);
}

// ---- The view ------------------------------------------------------------------------------

bool CPTrAskInterpSituation::mDialogueOn() const
{
    // The m_typeBack array counts from 0, so index 1 is partner's last call. The range test below
    // relies on the five dialogue type codes being contiguous.
    const int partnerType = m_typeBack[1];
    return m_situation.m_numCalls > 1 && partnerType >= TYPE_GAMMA_TRUMP_ASK && partnerType <= TYPE_REPEATED_ASK &&
           mRhoPassed();
}

int CPTrAskInterpSituation::mTypeBack(int const& back) const
{
    // This method counts from 1 where the m_typeBack array counts from 0, so mTypeBack(8) is the
    // player's own call two turns ago. With six calls made, 8 gives index -2 and so TYPE_NONE.
    const int index = m_situation.m_numCalls - back;
    return index >= 0 && back > 0 ? int(m_situation.m_callInfos[index].m_type) : int(TYPE_NONE);
}

void CPTrAskInterpSituation::mSetPartnerStrain() { m_partnerStrain = StrainOf(m_callBack[1]); }

CCallInfo CPTrAskInterpSituation::mInterpret(int const& call, CTestMarks& marks)
{
    // mDoInterp is const and reads m_partnerStrain, which stays NO_SUIT until this call; the
    // strain must be set first or the answers would show nothing about the asked suit.
    mSetPartnerStrain();
    return mDoInterp(call, marks);
}

// ---- The walk ------------------------------------------------------------------------------

CPTrAskComputeSituation::CPTrAskComputeSituation(CBiddingSituation const& situation)
    : CPTrAskInterpSituation(situation), CResponseNodes<CPTrAskComputeSituation>(situation), m_bidding(situation)
{
}

int CPTrAskComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    // The answer nodes measure length and honours in this strain; left at NO_SUIT, mLen and
    // mHolding would give 0 and each control ask would be answered as a void.
    mSetPartnerStrain();
    return mRootNodeCall(marks, recordPath, path);
}

int CPTrAskComputeSituation::mStep(int const& k) const
{
    // The right-hand opponent has passed, so the lowest legal bid is the one just above partner's
    // ask and counts as step 1. Over an ask of 2S, step 1 is 2NT and step 3 is 3D.
    const int first = mS().m_lowestBid;
    if (!mIsBid(first)) return PASS;
    const int step = precision::StepAbove(first, k - 1);
    return step == INVALID_BID ? PASS : step;
}

#define WALK marks, recordPath, path
// Pastes a node's name into its method's name, so a node and its method must be spelled alike:
// NODE(gammaAsk) is mgammaAskCall.
#define NODE(n) &CPTrAskComputeSituation::m##n##Call

int CPTrAskComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // The first branch is taken when the condition holds. The check nodes try partner's type codes
    // one after another; since mDialogueOn admits five, what gets past checkRepeatAsk is an answer
    // to a control ask.
    return mGo("RootNode", m_typeBack[1] == TYPE_GAMMA_TRUMP_ASK, NODE(gammaAsk), NODE(checkGammaResponse), WALK);
}

int CPTrAskComputeSituation::mcheckGammaResponseCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    return mGo("checkGammaResponse", m_typeBack[1] == TYPE_GAMMA_TRUMP_RESPONSE, NODE(gammaResponse),
               NODE(checkEpsilonAsk), WALK);
}

int CPTrAskComputeSituation::mgammaResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // Without the control ask on the card there is nothing further to ask by this chart, so the
    // constructive chart continues the auction.
    return mGo("gammaResponse", mEpsilonOn(), NODE(gammaResponse2), NODE(constructiveBidding), WALK);
}

int CPTrAskComputeSituation::mconstructiveBiddingCall(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    return mHandOver<CConstr1ComputeSituation>("constructiveBidding", WALK);
}

int CPTrAskComputeSituation::mcheckEpsilonAskCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("checkEpsilonAsk", m_typeBack[1] == TYPE_EPSILON_ASK, NODE(epsilonAsk), NODE(checkRepeatAsk), WALK);
}

int CPTrAskComputeSituation::mcheckRepeatAskCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mGo("checkRepeatAsk", m_typeBack[1] == TYPE_REPEATED_ASK, NODE(repeatAsk), NODE(checkNewAsk), WALK);
}

int CPTrAskComputeSituation::mrepeatAskCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // Partner's repeat is at index 1 and the player's first answer at 3, so index 5 is partner's
    // original ask, which decides the meaning of the steps.
    return mGo("repeatAsk", m_typeBack[5] == TYPE_GAMMA_TRUMP_ASK, NODE(gammaRepeat), NODE(epsilonRepeat), WALK);
}

int CPTrAskComputeSituation::mcheckNewAskCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    const bool repeatedControlAsk = m_typeBack[3] == TYPE_REPEATED_ASK && mTypeBack(8) == TYPE_EPSILON_ASK;
    return mGo("checkNewAsk", repeatedControlAsk, NODE(noEpsilonRepeatAsk), NODE(alreadyEpsilonRepeatAsk), WALK);
}

int CPTrAskComputeSituation::malreadyEpsilonRepeatAskCall(CTestMarks& marks, bool const& recordPath,
                                                          std::string& path) const
{
    // The limit of 20 matches the range that mAfterControlAnswer gives for a sign-off; change them
    // together.
    return mGo("alreadyEpsilonRepeatAsk", mS().m_TP <= 20, NODE(signOff), NODE(4NT), WALK);
}

// ---- Answers -------------------------------------------------------------------------------

int CPTrAskComputeSituation::mgammaAskCall(CTestMarks&, bool const&, std::string&) const
{
    // Top honours, then five or six cards: the steps of the trump answer.
    const int h = TopHonours(mHolding(m_partnerStrain)), n = mLen(m_partnerStrain);
    // Six is the answer for all three honours, or for one or two with a length other than five or
    // six. One honour in five cards gives step 2, two in five step 3, one in six step 4, two in
    // six step 5. gammaResponse2 decodes these steps through kCredit, so the two must agree.
    int step = 6;
    if (h == 0)
        step = 1;
    else if (h < 3 && n == 5)
        step = h + 1;
    else if (h < 3 && n == 6)
        step = h + 3;
    return mTerminal("gammaAsk", mStep(step));
}

int CPTrAskComputeSituation::mepsilonAskCall(CTestMarks&, bool const&, std::string&) const
{
    const int holding = mHolding(m_partnerStrain), n = mLen(m_partnerStrain);
    const bool ace = Holds(holding, kAce), king = Holds(holding, kKing), queen = Holds(holding, kQueen);
    // The order of the tests matters. A singleton queen stops at the singleton test and gives step
    // 3, so step 2 promises at least two cards, as the table in mAnswerToControlAsk states.
    int step = 1;
    if (n == 0 || (ace && !king && !queen))
        step = 4;
    else if (ace)
        step = 5;
    else if (king || n == 1)
        step = 3;
    else if (queen || n == 2)
        step = 2;
    return mTerminal("epsilonAsk", mStep(step));
}

int CPTrAskComputeSituation::mgammaRepeatCall(CTestMarks&, bool const&, std::string&) const
{
    // mAnswerToRepeatedAsk reads six cards from an answer other than the first step, so this
    // boundary is shared with it.
    return mTerminal("gammaRepeat", mStep(mLen(m_partnerStrain) >= 6 ? 2 : 1));
}

int CPTrAskComputeSituation::mepsilonRepeatCall(CTestMarks&, bool const&, std::string&) const
{
    const int holding = mHolding(m_partnerStrain), n = mLen(m_partnerStrain);
    const bool ace = Holds(holding, kAce), king = Holds(holding, kKing), queen = Holds(holding, kQueen);
    // Splits hands that shared a first answer. After step 4, a void now gives 1, the ace with
    // three or more cards 2, and a shorter ace 3. After step 3, a singleton gives 1 even if it is
    // the king, a longer king 2, and king-queen 3.
    int step = 1;
    if (ace)
        step = n >= 3 ? 2 : 3;
    else if (king && n == 1)
        step = 1;
    else if (king)
        step = queen ? 3 : 2;
    else if (queen && n >= 2)
        step = 2;
    return mTerminal("epsilonRepeat", mStep(step));
}

// ---- The asker -----------------------------------------------------------------------------

int CPTrAskComputeSituation::mTrumpSignOff(eSuit const& trumps) const
{
    if (IsMajor(trumps)) return mLegalOr(BID(4, trumps), PASS);
    // In a minor, a hand without a void or singleton prefers 3NT to the five level.
    if (mS().m_shortestLength >= 2) {
        if (mLegal(THREE_NOTRUMPS)) return THREE_NOTRUMPS;
        // Partner's answer was 3NT itself: leave it there.
        if (m_callBack[1] == THREE_NOTRUMPS) return PASS;
    }
    return mLegalOr(BID(5, trumps), PASS);
}

int CPTrAskComputeSituation::mgammaResponse2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "gammaResponse2";
    const eSuit trumps = StrainOf(m_callBack[3]);
    if (!IsSuit(trumps)) return mTerminal(name, mSignOff());
    // The top honours partner's answer shows, by its step above the ask; the
    // sixth step (three honours, or one or two with unusual length) counts two.
    static constexpr int kCredit[] = {0, 0, 1, 2, 1, 2};
    // The test for six or more also keeps the index inside kCredit, which ends at step 5.
    const int step = precision::StepsBetween(m_callBack[3], m_callBack[1]);
    const int credit = step >= 6 ? 2 : kCredit[step];
    const int c = TopHonours(mS().m_holding[trumps]) + credit;
    // With one honour here and step 2 from partner, c is 2: 19 points sign off and 20 go on to
    // ask.
    if (c <= 1 || (c == 2 && mS().m_TP <= 19)) return mTerminal(name, mTrumpSignOff(trumps));
    // Ask for control of the side suit with the most losers.
    int asked = NO_SUIT, most = 0;
    // The comparison is strict and starts from zero, so a suit without losers is not asked about,
    // and of equal suits the lowest is chosen.
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (suit == trumps) continue;
        const int losers = mS().m_length[suit] - mS().m_suitPTX2[suit] / 2;
        if (losers > most) asked = suit, most = losers;
    }
    // No side suit to ask about: settle in the trump game.
    if (asked == NO_SUIT || mS().m_cheapestBid[asked] == 0) return mTerminal(name, mTrumpSignOff(trumps));
    return mTerminal(name, mS().m_cheapestBid[asked]);
}

int CPTrAskComputeSituation::mnoEpsilonRepeatAskCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "noEpsilonRepeatAsk";
    const eSuit x = StrainOf(m_callBack[3]), y = StrainOf(m_callBack[7]);
    // The limit lies two steps below a major game and three below a minor one: 4C against 4H, 4H
    // against 5C.
    int limit = 0, game = 0;
    switch (y) {
    case CLUBS: limit = FOUR_HEARTS, game = FIVE_CLUBS; break;
    case DIAMONDS: limit = FOUR_SPADES, game = FIVE_DIAMONDS; break;
    case HEARTS: limit = FOUR_CLUBS, game = FOUR_HEARTS; break;
    case SPADES: limit = FOUR_DIAMONDS, game = FOUR_SPADES; break;
    default: return mTerminal(name, PASS);
    }
    // A cheapest bid of 0 means that no bid is left in the strain, so it must not pass as being
    // under the limit.
    const int cheapest = x == NO_SUIT ? 0 : mS().m_cheapestBid[x];
    if (cheapest != 0 && cheapest <= limit) return mTerminal(name, cheapest);
    // A game the auction has passed is no sign-off: settle in the fit instead.
    if (mS().m_TP <= 20) return mTerminal(name, mLegalOr(game, mSignOff()));
    return mTerminal(name, mLegalOr(FOUR_NOTRUMPS, mSignOff()));
}

int CPTrAskComputeSituation::mSignOff() const
{
    int fit = CLUBS, longest = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int shown = mS().m_jointLength[suit].m_min;
        // Equal lengths go to the higher suit: eight shown in both hearts and spades settles in
        // spades. If nothing is shown, clubs remain.
        if (shown > 0 && shown >= longest) fit = suit, longest = shown;
    }
    const int cheapest = mS().m_cheapestBid[fit];
    if (cheapest == 0) return PASS;
    // One bound serves both suits of a pair: a heart bid above 4S is at least 5H, and a club bid
    // above 5D at least 6C.
    const bool aboveGame = cheapest > (IsMajor(static_cast<eSuit>(fit)) ? FOUR_SPADES : FIVE_DIAMONDS);
    // Passing is right only if partner's last bid is already in the fit. Over 4H with a heart fit
    // this passes, but over 4S it bids 5H, since a pass would leave spades as the contract.
    if (aboveGame && StrainOf(m_callBack[1]) == fit) return PASS;
    return cheapest;
}

int CPTrAskComputeSituation::msignOffCall(CTestMarks&, bool const&, std::string&) const
{
    return mTerminal("signOff", mSignOff());
}

int CPTrAskComputeSituation::m4NTCall(CTestMarks&, bool const&, std::string&) const
{
    // Past 4NT the ace ask is gone: sign off instead.
    return mTerminal("4NT", mLegalOr(FOUR_NOTRUMPS, mSignOff()));
}

#undef NODE
#undef WALK
