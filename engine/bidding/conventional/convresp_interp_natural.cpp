// The Convresp explanation of the answers to natural-system asks: the
// preference between partner's minors, checkback and new minor forcing.
#include "engine/bidding/conventional/convresp.h"
#include "engine/bidding/conventional/convresp_explain.h"

using namespace convresp;

// Partner's 3C showed both minors: Pass and 3D are preferences.
void CConvrespInterpSituation::mBothMinors(int const& call, CCallInfo& info) const
{
    CMeaning m;
    if (call == PASS || call == THREE_DIAMONDS) {
        const int minor = call == PASS ? CLUBS : DIAMONDS;
        Shows(m, minor);
        AtLeast(m.m_length[minor], 3);
        return Explain(info, {m}, TYPE_PREFERENCE);
    }
    Nothing(info);
}

// Partner's checkback: 2D denies three of his major and four of the other,
// two of the other major shows four, two of his major three.
void CConvrespInterpSituation::mCheckback(int const& call, CCallInfo& info) const
{
    constexpr int kConvCheckbackResponse = 98;
    const eSuit major = StrainOf(mPartnerPreviousCall());
    if (!IsMajor(major)) return Nothing(info, 0, kConvCheckbackResponse);
    const eSuit other = major == HEARTS ? SPADES : HEARTS;
    CMeaning m;
    if (call == TWO_DIAMONDS) {
        AtMost(m.m_length[major], 2);
        AtMost(m.m_length[other], 3);
        return Explain(info, {m}, 0, kConvCheckbackResponse, kForcing);
    }
    if (call == Bid(2, other)) {
        Shows(m, other);
        AtLeast(m.m_length[other], 4);
        AtMost(m.m_length[major], 2);
        return Explain(info, {m}, TYPE_NEW_SUIT, kConvCheckbackResponse);
    }
    if (call == Bid(2, major)) {
        Shows(m, major);
        AtLeast(m.m_length[major], 3);
        return Explain(info, {m}, TYPE_RAISE, kConvCheckbackResponse);
    }
    Nothing(info, 0, kConvCheckbackResponse);
}

// Partner's new minor forcing after 1m - 1M - 1NT: support for his major by
// strength, the other major, the opening suit, the new minor, notrump.
void CConvrespInterpSituation::mNewMinorForcing(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    if (!mIsBid(call)) return Nothing(info);
    const eSuit major = StrainOf(mPartnerPreviousCall());
    const eSuit minor = StrainOf(mPartnerCall());
    const eSuit opening = StrainOf(m_callBack[7]);
    const eSuit strain = StrainOf(call);
    const int mid = (s.m_ownHCP.m_min + s.m_ownHCP.m_max + 1) / 2;
    const bool low = call <= THREE_DIAMONDS;
    CMeaning m;
    // No support for partner's major, and no unbid major of four.
    auto noFit = [&](bool unbidMajors) {
        if (IsSuit(major)) AtMost(m.m_length[major], 2);
        if (!unbidMajors) return;
        if (s.m_unbid[HEARTS]) AtMost(m.m_length[HEARTS], 3);
        if (s.m_unbid[SPADES]) AtMost(m.m_length[SPADES], 3);
    };
    if (IsSuit(major) && strain == major) {
        Shows(m, major);
        AtLeast(m.m_length[major], 3);
        if (low) {
            AtMost(m.m_TP, s.m_ownTP.m_min + 1);
            AtMost(m.m_HCP, s.m_ownHCP.m_min + 1);
        } else {
            AtLeast(m.m_HCP, mid);
        }
        return Explain(info, {m}, TYPE_RAISE);
    }
    if (IsMajor(strain) && strain != opening) {
        Shows(m, strain);
        AtLeast(m.m_length[strain], 4);
        noFit(false);
        return Explain(info, {m}, TYPE_NEW_SUIT);
    }
    if (IsSuit(strain) && strain == opening) {
        Shows(m, strain);
        AtLeast(m.m_length[strain], 6);
        noFit(true);
        return Explain(info, {m}, TYPE_REBID);
    }
    if (IsSuit(strain) && strain == minor) {
        Shows(m, strain);
        AtLeast(m.m_length[strain], 4);
        noFit(true);
        AtLeast(m.m_HCP, mid);
        return Explain(info, {m}, TYPE_NEW_SUIT, 0, kForcing);
    }
    if (strain == NOTRUMP) {
        Shows(m, NOTRUMP);
        if (low) {
            AtMost(m.m_HCP, mid - 1);
            AtMost(m.m_TP, mid - 1);
        } else {
            AtLeast(m.m_HCP, mid);
        }
        noFit(true);
        return Explain(info, {m}, 0);
    }
    Shows(m, strain);
    Explain(info, {m}, 0);
}
