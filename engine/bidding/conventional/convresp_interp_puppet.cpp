// Convresp's explanation of Puppet Stayman over 1NT: the 2C asker's rebid
// after the opener's answer, and the 3C form's answers and rebids.
#include "engine/bidding/conventional/convresp.h"
#include "engine/bidding/conventional/convresp_explain.h"

using namespace convresp;

namespace {

constexpr int kConvPuppetStayman = 153;

// The asker holds four cards in the major it does not bid (a bid of one
// major names the other), and at most three in the major bid.
CMeaning OtherMajorHeld(int call)
{
    CMeaning m;
    const eSuit held = call % 16 == HEARTS ? SPADES : HEARTS;
    Between(m.m_length[held], 4, 4);
    AtMost(m.m_length[held == HEARTS ? SPADES : HEARTS], 3);
    Shows(m, held);
    return m;
}

void Majors(CMeaning& m, int hearts, int spades)
{
    Between(m.m_length[HEARTS], hearts, hearts);
    Between(m.m_length[SPADES], spades, spades);
}

}  // namespace

// The 2C asker after the opener's 2D (a four-card major) or another answer:
// the other major named, both majors, a long minor, notrump by strength.
void CConvrespInterpSituation::mPuppetStaymanOverOneNotrump(int const& call, CCallInfo& info) const
{
    const int lower = mLower1NT(), upper = mUpper1NT();
    const eSuit strain = StrainOf(call);
    CMeaning m;
    auto gameValues = [&](int tp) {
        AtLeast(m.m_HCP, 24 - lower);
        AtLeast(m.m_TP, tp);
    };
    if (IsNotrumpBid(call) && !(call == TWO_NOTRUMPS && mPartnerCall() == TWO_DIAMONDS)) {
        Shows(m, NOTRUMP);
        Majors(m, 3, 3);
        AtMost(m.m_length[CLUBS], 5);
        AtMost(m.m_length[DIAMONDS], 5);
        switch (call) {
        case THREE_NOTRUMPS: Between(m.m_HCP, 24 - lower, 31 - upper); break;
        case FOUR_NOTRUMPS: Between(m.m_HCP, 32 - lower, 33 - lower); break;
        case FIVE_NOTRUMPS: Between(m.m_HCP, 35 - lower, 36 - lower); break;
        case SIX_NOTRUMPS: Between(m.m_HCP, 32 - upper, 36 - lower); break;
        case SEVEN_NOTRUMPS: AtLeast(m.m_HCP, 37 - lower); break;
        default: break;
        }
        return Explain(info, {m}, 0);
    }
    if (mPartnerCall() == TWO_DIAMONDS) {
        switch (call) {
        case TWO_HEARTS:
        case TWO_SPADES: return Explain(info, {OtherMajorHeld(call)}, 0);
        case TWO_NOTRUMPS:
            AtLeast(m.m_length[HEARTS], 4);
            AtLeast(m.m_length[SPADES], 4);
            Shows(m, HEARTS);
            Shows(m, SPADES);
            AtMost(m.m_HCP, 24 - lower);
            AtMost(m.m_TP, 25 - upper);
            return Explain(info, {m}, 0);
        case THREE_CLUBS:
        case THREE_DIAMONDS:
            Shows(m, strain);
            AtLeast(m.m_length[strain], 6);
            gameValues(25 - lower);
            return Explain(info, {m}, 0, 0, kGameForcing);
        case THREE_HEARTS:
        case THREE_SPADES:
            AtLeast(m.m_length[HEARTS], 4);
            AtLeast(m.m_length[SPADES], 4);
            Between(m.m_length[strain], 4, 4);
            Shows(m, HEARTS);
            Shows(m, SPADES);
            gameValues(25 - lower);
            return Explain(info, {m}, 0, 0, kGameForcing);
        default: return Nothing(info);
        }
    }
    if (IsSuitBid(call) && LevelOf(call) == 3) {
        Shows(m, strain);
        const bool major = IsMajor(strain);
        AtLeast(m.m_length[strain], major ? 5 : 6);
        AtLeast(m.m_TP, major ? 24 - lower : 29 - lower);
        return Explain(info, {m}, 0, 0, kGameForcing);
    }
    Nothing(info);
}

// The 1NT opener answers 3C Puppet Stayman: a five-card major, 3D with a
// four-card one, 3NT without.
void CConvrespInterpSituation::mThreeClubsPuppetAnswer(int const& call, CCallInfo& info) const
{
    CMeaning m;
    if (call == THREE_DIAMONDS) {
        CMeaning hearts, spades;
        Between(hearts.m_length[HEARTS], 4, 4);
        AtMost(hearts.m_length[SPADES], 4);
        Shows(hearts, HEARTS);
        Between(spades.m_length[SPADES], 4, 4);
        AtMost(spades.m_length[HEARTS], 3);
        Shows(spades, SPADES);
        return Explain(info, {hearts, spades}, 200, kConvPuppetStaymanResponse, kAlert);
    }
    if (call == THREE_NOTRUMPS) {
        AtMost(m.m_length[HEARTS], 3);
        AtMost(m.m_length[SPADES], 3);
        return Explain(info, {m}, 200, kConvPuppetStaymanResponse, kAlert);
    }
    if (call == THREE_HEARTS || call == THREE_SPADES) {
        const eSuit strain = StrainOf(call);
        Shows(m, strain);
        Between(m.m_length[strain], 5, 5);
        return Explain(info, {m}, 200, kConvPuppetStaymanResponse, kAlert);
    }
    Explain(info, {}, 200, kConvPuppetStaymanResponse, kAlert);
}

// The 3C asker after the opener's answer: the major it holds named the other
// way round, 4D with both, 3NT without a fit.
void CConvrespInterpSituation::mThreeClubsPuppetRebid(int const& call, CCallInfo& info) const
{
    CMeaning m;
    switch (call) {
    case THREE_HEARTS:
    case THREE_SPADES: return Explain(info, {OtherMajorHeld(call)}, 201, kConvPuppetStayman, kAlert);
    case FOUR_DIAMONDS:
        Majors(m, 4, 4);
        Shows(m, HEARTS);
        Shows(m, SPADES);
        return Explain(info, {m}, 201, kConvPuppetStayman, kAlert);
    case THREE_NOTRUMPS: {
        CMeaning noMajor, hearts, spades;
        AtMost(noMajor.m_length[HEARTS], 3);
        AtMost(noMajor.m_length[SPADES], 3);
        Majors(hearts, 4, 3);
        Majors(spades, 3, 4);
        for (CMeaning* flat : {&hearts, &spades}) {
            Between(flat->m_length[DIAMONDS], 3, 3);
            Between(flat->m_length[CLUBS], 3, 3);
        }
        return Explain(info, {noMajor, hearts, spades}, 0);
    }
    default: return Explain(info, {}, 0);
    }
}

// The opener after the asker named a major: 3NT denies the fit, four of a
// major bids game in it.
void CConvrespInterpSituation::mThreeClubsPuppetSecondAnswer(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    CMeaning m;
    if (call == THREE_NOTRUMPS) {
        for (int major : {HEARTS, SPADES})
            if (s.m_partnerLength[major].m_min >= 4) AtMost(m.m_length[major], 7 - s.m_partnerLength[major].m_min);
        return Explain(info, {m}, TYPE_NOTRUMP);
    }
    if (call == FOUR_HEARTS || call == FOUR_SPADES) {
        const eSuit strain = StrainOf(call);
        Shows(m, strain);
        AtLeast(m.m_length[strain], 4);
        return Explain(info, {m}, 0);
    }
    Explain(info, {}, 0);
}
