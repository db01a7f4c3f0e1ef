// The Convresp explanation of the calls after a splinter: the answer to
// partner's splinter (sign-off, Blackwood or a control-showing cuebid) and
// the calls after the splinter bidder's rebid.
#include "engine/bidding/conventional/convresp.h"
#include "engine/bidding/conventional/convresp_explain.h"

using namespace convresp;

void CConvrespInterpSituation::mSplinterAnswer(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const eSuit shortSuit = StrainOf(mPartnerCall()), agreed = StrainOf(mOwnCall());
    const int low = s.m_ownTP.m_min, high = s.m_ownTP.m_max;
    if (!mIsBid(call)) return Nothing(info, TYPE_SPLINTER_ANSWER);

    CMeaning m;
    if (IsSuit(agreed) && call == Bid(4, agreed)) {
        AtMost(m.m_TP, low + 2);
        return Explain(info, {m}, TYPE_SPLINTER_ANSWER);
    }
    AtLeast(m.m_TP, low + 3 < high ? low + 3 : low + 2);
    const eSuit strain = StrainOf(call);
    if ((strain == NOTRUMP && call != FOUR_NOTRUMPS) || strain == agreed)
        return Explain(info, {m}, TYPE_SPLINTER_ANSWER);

    // Slam interest: no wasted values facing the shortness, or extra values.
    // Both read partner's short suit, which a splinter always names.
    const bool suitShort = IsSuit(shortSuit);
    auto noWaste = [&](CMeaning& meaning) {
        if (!suitShort) return;
        AtMost(meaning.m_suitHCP[shortSuit], 3);
        meaning.m_ace[shortSuit] = KNOWLEDGE_NO;
    };
    auto extra = [&](CMeaning& meaning) {
        if (high >= low + 6) {
            AtLeast(meaning.m_TP, low + 5);
        } else if (suitShort) {
            AtMost(meaning.m_suitHCP[shortSuit], 5);
            meaning.m_ace[shortSuit] = KNOWLEDGE_YES;
        }
    };
    if (call == FOUR_NOTRUMPS) {
        CMeaning extraValues = m;
        noWaste(m);
        extra(extraValues);
        return Explain(info, {m, extraValues}, TYPE_ACE_ASK, kConvBlackwood);
    }
    // A cuebid: the first- or the second-round control of the suit.
    CMeaning second = m;
    m.m_firstRoundControl[strain] = KNOWLEDGE_YES;
    second.m_firstRoundControl[strain] = KNOWLEDGE_NO;
    second.m_secondRoundControl[strain] = KNOWLEDGE_YES;
    CMeaning firstExtra = m, secondExtra = second;
    noWaste(m);
    noWaste(second);
    extra(firstExtra);
    extra(secondExtra);
    Explain(info, {m, second, firstExtra, secondExtra}, TYPE_SPLINTER_ANSWER, kConvControlShowingCuebid);
}

void CConvrespInterpSituation::mSplinterRebid(int const& call, CCallInfo& info) const
{
    if (call == FOUR_NOTRUMPS) return Nothing(info, TYPE_ACE_ASK, kConvBlackwood);
    // The highest major with eight cards shown between the two.
    int fit = NO_SUIT;
    for (int major : {HEARTS, SPADES})
        if (m_situation.m_jointLength[major].m_min >= 8) fit = major;
    if (mIsBid(call) && fit != NO_SUIT && StrainOf(call) == fit && (LevelOf(call) == 4 || LevelOf(call) == 5))
        return Nothing(info, TYPE_SPLINTER_ANSWER);
    Nothing(info);
}
