// The Convresp explanation of the answers to partner's Namyats opening and
// of the opener's completion of the Namyats relay.
#include "engine/bidding/conventional/convresp.h"
#include "engine/bidding/conventional/convresp_explain.h"

using namespace convresp;

void CConvrespInterpSituation::mNamyats(int const& call, CCallInfo& info) const
{
    const int major = mPartnerCall() == FOUR_CLUBS ? HEARTS : SPADES;
    CMeaning m;
    if (call == FOUR_NOTRUMPS) {
        AtLeast(m.m_HCP, 17);
        AtLeast(m.m_PTX2, 8);
        AtLeast(m.m_TP, 19);
        AtLeast(m.m_length[major], 1);
        return Explain(info, {m}, TYPE_ACE_ASK, kConvBlackwood);
    }
    if (LevelOf(call) >= 6) {
        AtLeast(m.m_PTX2, 6);
        AtLeast(m.m_length[major], 1);
        AtLeast(m.m_HCP, 12);
        AtLeast(m.m_TP, 14);
        return Explain(info, {m}, 0);
    }
    Nothing(info);
}
