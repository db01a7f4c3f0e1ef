// Convresp's explanation of the continuations of conventional calls made in
// competition: the opener after a limit-raise cuebid or a Truscott 2NT, the
// advancer of a sandwich 1NT.
#include "engine/bidding/constructive/slam.h"
#include "engine/bidding/conventional/convresp.h"
#include "engine/bidding/conventional/convresp_explain.h"

using namespace convresp;

// Three of the opened suit signs off, four accepts; anything else is a slam
// try with 20 or more.
void CConvrespInterpSituation::mLimitRaiseCuebidAnswer(int const& call, CCallInfo& info, CTestMarks& marks) const
{
    CInterpSituation const& s = m_situation;
    const eSuit o = StrainOf(mOwnCall());
    CMeaning m;
    if (call == PASS) {
        AtMost(m.m_TP, 14);
        if (IsSuit(o) && Bid(3, o) >= s.m_lowestBid) AtMost(m.m_length[o], 5);
        return Explain(info, {m}, 0);
    }
    if (IsSuit(o) && call == Bid(3, o)) {
        Shows(m, o);
        AtMost(m.m_TP, 14);
        if (mRhoBid()) AtLeast(m.m_length[o], 6);
        return Explain(info, {m}, TYPE_REBID);
    }
    if (IsSuit(o) && call == Bid(4, o)) {
        AtLeast(m.m_TP, 15);
        return Explain(info, {m}, TYPE_REBID);
    }
    info = CSlamInterpSituation(s).mInterpret(call, marks);
    AtLeast(m.m_TP, 20);
    info &= m;
}

// The opener after partner's Truscott raise: three of the major signs off,
// four bids game, new suits below three of it are game tries.
void CConvrespInterpSituation::mTruscottAnswer(int const& call, CCallInfo& info) const
{
    const eSuit o = StrainOf(mOwnCall());
    if (!mIsBid(call)) return Nothing(info);
    const eSuit strain = StrainOf(call);
    CMeaning m;
    if (IsSuit(o) && (call == Bid(3, o) || call == Bid(4, o))) {
        Shows(m, o);
        if (call == Bid(3, o)) AtMost(m.m_TP, 13);
        else Between(m.m_TP, 14, 20);
        return Explain(info, {m}, 0);
    }
    if (call == FOUR_NOTRUMPS) {
        AtLeast(m.m_TP, 21);
        return Explain(info, {m}, TYPE_ACE_ASK, kConvBlackwood, kForcing);
    }
    Shows(m, strain);
    if (IsSuit(o) && IsSuit(strain) && call >= THREE_CLUBS && call < Bid(3, o)) {
        AtLeast(m.m_length[strain], 4);
        Between(m.m_TP, 14, 15);
        return Explain(info, {m}, TYPE_NEW_SUIT);
    }
    Explain(info, {m}, 0);
}

// The advancer of partner's sandwich 1NT (four cards in each of two suits):
// preference at the two level, a jump with values and four cards.
void CConvrespInterpSituation::mSandwichAdvance(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    int lower = NO_SUIT, higher = NO_SUIT;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (s.m_partnerLength[suit].m_min != 4) continue;
        if (lower == NO_SUIT) lower = suit;
        else higher = suit;
    }
    if (higher == NO_SUIT) return Nothing(info);
    CMeaning m;
    if (call == PASS) {
        AtMost(m.m_length[lower], 2);
        AtMost(m.m_length[higher], 2);
        AtLeast(m.m_HCP, mRhoDoubled() ? 10 : 8);
        return Explain(info, {m}, 0);
    }
    if (!mIsBid(call)) return Nothing(info);
    const eSuit strain = StrainOf(call);
    Shows(m, strain);
    if (strain == lower || strain == higher) {
        if (LevelOf(call) == 2) {
            AtLeast(m.m_length[strain], 3);
            AtMost(m.m_TP, 14);
            return Explain(info, {m}, TYPE_PREFERENCE, kConvPreference);
        }
        AtLeast(m.m_length[strain], 4);
        AtLeast(m.m_TP, 15);
    }
    Explain(info, {m}, 0);
}
