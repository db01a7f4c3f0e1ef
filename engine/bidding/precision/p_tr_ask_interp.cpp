// The explanations of the asking-bid dialogues, by the type of partner's
// last call: an answer to his ask, or the asker's next call after his answer.
#include "engine/bidding/competitive/meaning_builder.h"
#include "engine/bidding/precision/precision_types.h"
#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/precision/p_tr_ask.h"
#include "engine/bidding/precision/precision_common.h"

using precision::StrainsAbove;

namespace {

using M = sMeaningBuilder;

// The call with its codes and no meaning.
CCallInfo Bare(int call, eType type = TYPE_NONE, int convention = 0, bool alert = false)
{
    CCallInfo info;
    info.m_call = call;
    SetCodes(info, type, convention, alert);
    return info;
}

CCallInfo With(CCallInfo info, CMeaning const& meaning)
{
    static_cast<CInterpretation&>(info) = meaning;
    return info;
}

CCallInfo TrumpAnswer(int call)
{
    return Bare(call, TYPE_GAMMA_TRUMP_RESPONSE, precision::CONVENTION_GAMMA_TRUMP_RESPONSE, true);
}

CCallInfo ControlAnswer(int call)
{
    return Bare(call, TYPE_EPSILON_RESPONSE, precision::CONVENTION_EPSILON_RESPONSE, true);
}

}  // namespace

CCallInfo CPTrAskInterpSituation::mDoInterp(int const& call, CTestMarks& marks) const
{
    switch (m_typeBack[1]) {
    case TYPE_GAMMA_TRUMP_ASK:
    case TYPE_GAMMA_TRUMP_RESPONSE:
    case TYPE_EPSILON_ASK:
    case TYPE_EPSILON_RESPONSE:
    case TYPE_REPEATED_ASK:
        // No double or redouble is open to the dialogue's calls; a pass says nothing.
        if (!mIsBid(call)) return Bare(call);
        break;
    default: return With(Bare(call), CMeaning());
    }
    switch (m_typeBack[1]) {
    case TYPE_GAMMA_TRUMP_ASK: return mAnswerToTrumpAsk(call);
    case TYPE_GAMMA_TRUMP_RESPONSE: return mAfterTrumpAnswer(call, marks);
    case TYPE_EPSILON_ASK: return mAnswerToControlAsk(call);
    case TYPE_EPSILON_RESPONSE: return mAfterControlAnswer(call);
    default: return mAnswerToRepeatedAsk(call);
    }
}

CCallInfo CPTrAskInterpSituation::mAnswerToTrumpAsk(int const& call) const
{
    const eSuit s = m_partnerStrain;
    M m;
    if (IsSuit(s)) {
        const int above = StrainsAbove(s, StrainOf(call));
        if (above == 2 || above == 3) m.mLenAtMost(s, 5);
        if (above == 4 || above == 0) m.mLen(s, 6);
    }
    return With(TrumpAnswer(call), m);
}

CCallInfo CPTrAskInterpSituation::mAfterTrumpAnswer(int const& call, CTestMarks& marks) const
{
    const eSuit trumps = StrainOf(m_callBack[3]), strain = StrainOf(call);
    if (trumps != NO_SUIT && call == m_situation.m_cheapestBid[trumps] && call <= FOUR_DIAMONDS)
        return Bare(call, TYPE_REPEATED_ASK, 0, true);
    if (strain == NOTRUMP || call > FOUR_DIAMONDS) return With(Bare(call), M().mTP(0, 19).mShows({strain}));
    if (mEpsilonOn()) return Bare(call, TYPE_EPSILON_ASK, precision::CONVENTION_EPSILON_ASK, true);
    return CConstr1InterpSituation(m_situation).mInterpret(call, marks);
}

CCallInfo CPTrAskInterpSituation::mAnswerToControlAsk(int const& call) const
{
    // What each step of the answer holds in the asked suit: first three
    // cards or more without the ace, king or queen, then the queen or a
    // doubleton, the king or a singleton, a void or the ace without king and
    // queen, and the ace with the king or queen. First-round control is the
    // ace or a void; second-round control either, or the king or a singleton.
    struct sStep {
        int least;
        eKnowledge first, second;
    };
    // By how many strains the answer lies above the asked suit (0: in it).
    static constexpr sStep kSteps[5] = {{2, KNOWLEDGE_YES, KNOWLEDGE_YES},
                                        {3, KNOWLEDGE_NO, KNOWLEDGE_NO},
                                        {2, KNOWLEDGE_NO, KNOWLEDGE_NO},
                                        {1, KNOWLEDGE_NO, KNOWLEDGE_YES},
                                        {0, KNOWLEDGE_YES, KNOWLEDGE_YES}};
    const eSuit s = m_partnerStrain;
    if (!IsSuit(s)) return With(ControlAnswer(call), CMeaning());
    sStep const& step = kSteps[StrainsAbove(s, StrainOf(call))];
    M m;
    m.mLen(s, step.least);
    m.m_meaning.m_firstRoundControl[s] = step.first;
    m.m_meaning.m_secondRoundControl[s] = step.second;
    return With(ControlAnswer(call), m);
}

CCallInfo CPTrAskInterpSituation::mAfterControlAnswer(int const& call) const
{
    const eSuit strain = StrainOf(call);
    if (strain == StrainOf(m_callBack[3])) return Bare(call, TYPE_REPEATED_ASK, 0, true);
    if (call == FOUR_NOTRUMPS) return With(Bare(call, TYPE_ACE_ASK), M().mShows({NOTRUMP}));
    if (strain == StrainOf(m_callBack[7])) return With(Bare(call), M().mTP(0, 20).mShows({strain}));
    return Bare(call, TYPE_EPSILON_ASK, precision::CONVENTION_EPSILON_ASK, true);
}

CCallInfo CPTrAskInterpSituation::mAnswerToRepeatedAsk(int const& call) const
{
    const eSuit s = m_partnerStrain;
    const int firstAsk = m_typeBack[5];
    if (firstAsk == TYPE_GAMMA_TRUMP_ASK) {
        M m;
        if (IsSuit(s) && StrainsAbove(s, StrainOf(call)) != 1) m.mLen(s, 6);
        return With(TrumpAnswer(call), m);
    }
    if (firstAsk != TYPE_EPSILON_ASK) return With(Bare(call), CMeaning());
    M m;
    if (IsSuit(s)) {
        const eSuit previous = StrainOf(m_callBack[3]);
        const int d = previous == NO_SUIT ? -1 : StrainsAbove(s, previous);
        if (call == precision::NextBid(m_callBack[1])) {
            if (d == 1) m.mLenAtMost(s, 2);
            if (d == 2) m.mLenAtMost(s, 1);
            if (d == 3) m.mLen(s, 0, 0);
        } else if (d == 3 && StrainsAbove(s, StrainOf(call)) == 3) {
            m.m_meaning.m_secondRoundControl[s] = KNOWLEDGE_YES;
        }
    }
    return With(ControlAnswer(call), m);
}
