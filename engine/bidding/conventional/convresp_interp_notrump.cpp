// The Convresp explanation of the notrump-opening sequences: the minor-suit
// sign-off with its pass-or-correct, Puppet Stayman over 2NT and the
// Gambling 3NT.
#include "engine/bidding/conventional/convresp.h"
#include "engine/bidding/conventional/convresp_explain.h"

using namespace convresp;

namespace {

constexpr int kConvPassOrCorrect = 171;

}  // namespace

// Partner's sign-off relay: the cheapest club bid completes it.
void CConvrespInterpSituation::mMinorSignOff(int const& call, CCallInfo& info) const
{
    if (call == m_situation.m_cheapestBid[CLUBS]) return Nothing(info, 142, kConvPassOrCorrect, kAlert);
    Nothing(info);
}

// After the opener's completion in clubs: pass with clubs, else diamonds.
void CConvrespInterpSituation::mPassOrCorrect(int const& call, CCallInfo& info) const
{
    if (StrainOf(m_situation.m_highestBid) != CLUBS || mRhoBid()) return Nothing(info);
    CMeaning m;
    const int suit = call == PASS ? CLUBS : DIAMONDS;
    Shows(m, suit);
    AtLeast(m.m_length[suit], 6);
    Explain(info, {m}, 0);
}

// The 2NT opener's answer to Puppet Stayman.
void CConvrespInterpSituation::mPuppetStaymanOverTwoNotrump(int const& call, CCallInfo& info) const
{
    CMeaning m;
    switch (call) {
    case THREE_DIAMONDS:
        AtMost(m.m_length[HEARTS], 4);
        AtMost(m.m_length[SPADES], 4);
        return Explain(info, {m}, 125, kConvPuppetStaymanResponse, kForcing | kAlert);
    case THREE_HEARTS:
    case THREE_SPADES:
        Shows(m, StrainOf(call));
        AtLeast(m.m_length[StrainOf(call)], 5);
        return Explain(info, {m}, 0, 0, kForcing | kAlert);
    case THREE_NOTRUMPS:
        AtMost(m.m_length[HEARTS], 3);
        AtMost(m.m_length[SPADES], 3);
        return Explain(info, {m}, 125, kConvPuppetStaymanResponse, kAlert);
    default: Nothing(info);
    }
}

// The Puppet Stayman bidder after the opener's 3D or 3NT: the major he does
// not hold, both majors, Gerber, notrump by strength.
void CConvrespInterpSituation::mPuppetStaymanRebid(int const& call, CCallInfo& info) const
{
    const int q = m_situation.m_partnerHCP.m_min;
    CMeaning m;
    auto noMajor = [&]() {
        AtMost(m.m_length[HEARTS], 3);
        AtMost(m.m_length[SPADES], 3);
    };
    auto notrump = [&](int low, int high) {
        Shows(m, NOTRUMP);
        if (high > 0) Between(m.m_HCP, low - q, high - q);
        else AtLeast(m.m_HCP, low - q);
    };
    if (mPartnerCall() == THREE_DIAMONDS) {
        switch (call) {
        case THREE_HEARTS:
        case THREE_SPADES: {
            const int held = call == THREE_HEARTS ? SPADES : HEARTS;
            Shows(m, held);
            Between(m.m_length[held], 4, 4);
            AtMost(m.m_length[held == SPADES ? HEARTS : SPADES], 3);
            return Explain(info, {m}, 0, 0, kForcing | kAlert);
        }
        case THREE_NOTRUMPS: noMajor(); return Explain(info, {m}, 0);
        case FOUR_CLUBS:
            noMajor();
            AtLeast(m.m_HCP, 31 - q);
            return Explain(info, {m}, TYPE_GERBER, kConvGerber, kForcing);
        case FOUR_DIAMONDS:
            AtLeast(m.m_length[HEARTS], 4);
            AtLeast(m.m_length[SPADES], 4);
            return Explain(info, {m}, 0, 0, kForcing | kAlert);
        case FOUR_NOTRUMPS: noMajor(); notrump(31, 32); return Explain(info, {m}, 0);
        case SIX_NOTRUMPS: noMajor(); notrump(33, 36); return Explain(info, {m}, 0);
        case SEVEN_NOTRUMPS: noMajor(); notrump(37, 0); return Explain(info, {m}, 0);
        default: return Nothing(info);
        }
    }
    if (mPartnerCall() == THREE_NOTRUMPS) {
        switch (call) {
        case FOUR_CLUBS: AtLeast(m.m_HCP, 31 - q); return Explain(info, {m}, TYPE_GERBER, kConvGerber, kForcing);
        case FOUR_NOTRUMPS:
            Between(m.m_HCP, 31 - q, 32 - q);
            Between(m.m_TP, 31 - q, 32 - q);
            return Explain(info, {m}, 0);
        case SIX_NOTRUMPS: notrump(33, 36); return Explain(info, {m}, 0);
        case SEVEN_NOTRUMPS: notrump(37, 0); return Explain(info, {m}, 0);
        default: break;
        }
    }
    Nothing(info);
}

// Partner's Gambling 3NT: a pass to play, clubs to pass or correct, a major
// of the bidder's own, slam tries in the minor.
void CConvrespInterpSituation::mGambling(int const& call, CCallInfo& info) const
{
    constexpr int kAnswer = 127, kConvGamblingResponse = 156;
    CMeaning m;
    switch (call) {
    case PASS: AtLeast(m.m_TP, 13); return Explain(info, {m}, 0);
    case FOUR_CLUBS: AtMost(m.m_TP, 13); return Explain(info, {m}, kAnswer, kConvGamblingResponse, kAlert);
    case FOUR_HEARTS:
    case FOUR_SPADES:
        Shows(m, StrainOf(call));
        AtLeast(m.m_length[StrainOf(call)], 6);
        AtLeast(m.m_PTX2, 12);
        return Explain(info, {m}, kAnswer, kConvGamblingResponse);
    case FOUR_NOTRUMPS: return Nothing(info, TYPE_ACE_ASK, kConvBlackwood, kForcing);
    case FIVE_CLUBS: return Nothing(info, kAnswer, kConvGamblingResponse, kAlert);
    case FIVE_NOTRUMPS:
        AtLeast(m.m_PTX2, 10);
        return Explain(info, {m}, kAnswer, kConvGamblingResponse, kForcing | kAlert);
    case SIX_CLUBS:
    case SEVEN_CLUBS:
        AtLeast(m.m_PTX2, call == SIX_CLUBS ? 10 : 12);
        return Explain(info, {m}, kAnswer, kConvGamblingResponse, kAlert);
    default: Nothing(info);
    }
}

// The Gambling 3NT opener after partner's answer: pass with clubs or correct
// to diamonds; after 5NT the grand with the longer suit.
void CConvrespInterpSituation::mGamblingRebid(int const& call, CCallInfo& info) const
{
    CMeaning m;
    if (StrainOf(mPartnerCall()) == CLUBS) {
        AtLeast(m.m_length[call == PASS ? CLUBS : DIAMONDS], 7);
        return Explain(info, {m}, 0);
    }
    if (mPartnerCall() == FIVE_NOTRUMPS) {
        if (call == SEVEN_NOTRUMPS) AtLeast(m.m_PTX2, 16);
        else AtMost(m.m_PTX2, 14);
        return Explain(info, {m}, 0);
    }
    Nothing(info);
}
