// The explanations of the opener's rebid after a positive response to 1C.
#include "engine/bidding/competitive/meaning_builder.h"
#include "engine/bidding/precision/precision_types.h"
#include "engine/bidding/precision/p_pos.h"
#include "engine/bidding/precision/precision_common.h"

namespace {

using M = sMeaningBuilder;

// Every rebid is forcing: the positive response set up a game force.
CCallInfo Forcing(int call, CMeaning const& meaning)
{
    CCallInfo info;
    info.m_call = call;
    static_cast<CInterpretation&>(info) = meaning;
    info.m_forcing = true;
    return info;
}

// Notrump with every suit two to five cards.
M NotrumpShown()
{
    M m;
    m.mShows({NOTRUMP});
    for (int suit = CLUBS; suit <= SPADES; ++suit) m.mLen(suit, 2, 5);
    return m;
}

}  // namespace

CCallInfo CPPosInterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    // A pass, double or redouble shows no strain and no length.
    if (!mIsBid(call)) return Forcing(call, CMeaning());
    return mInCompetition() ? mContested(call) : mUncontested(call);
}

void CPPosInterpSituation::mNotrumpRange(int const& call, CMeaning& meaning) const
{
    CBiddingConventionCard const& card = m_situation.m_ourProfile.m_conventionCard;
    const int lower1NT = card.mLower1NTLimit(), responseLevel = m_callBack[1] / 16, level = call / 16;
    auto points = [&](int least, int most) { meaning.m_HCP = meaning.m_TP = sRange{least, most}; };
    if (level == responseLevel) {
        int least = 0, most = 0;
        switch (lower1NT) {
        case 10:
        case 13: least = 16, most = 18; break;
        case 11:
        case 14: least = 17, most = 19; break;
        case 12:
        case 15: least = 18, most = 20; break;
        case 16: least = 19, most = 20; break;
        default: return;
        }
        // Over a two-level response the cheapest notrump is 2NT, which the
        // opener also bids with every stronger hand up to 24.
        if (responseLevel == 2) most = 24;
        points(least, most);
        return;
    }
    if (call == TWO_NOTRUMPS && level == responseLevel + 1) {
        int t = 0;
        switch (lower1NT) {
        case 10:
        case 13: t = 19; break;
        case 11:
        case 14: t = 20; break;
        case 12:
        case 15:
        case 16: t = 21; break;
        default: return;
        }
        const int least = card.mLower2NTLimit() == t ? card.mUpper2NTLimit() + 1 : t;
        const int most = card.mLower2NTLimit() == t ? 24 : card.mUpper2NTLimit() - 1;
        // A 2NT range that would be empty is the range the opener bids it with.
        if (least > most)
            points(t, 24);
        else
            points(least, most);
        return;
    }
    if (call == THREE_NOTRUMPS) points(25, CMeaning::m_maxPossibleHCP);
}

CCallInfo CPPosInterpSituation::mUncontested(int const& call) const
{
    const eSuit strain = StrainOf(call), p = m_partnerStrain;
    if (strain == NOTRUMP) {
        M m = NotrumpShown();
        mNotrumpRange(call, m.m_meaning);
        return Forcing(call, m);
    }
    if (strain == p) {
        if (mGammaOn()) {
            CCallInfo info = Forcing(call, M().mShows({p}).mLen(p, 4));
            SetCodes(info, TYPE_GAMMA_TRUMP_ASK, precision::CONVENTION_GAMMA_TRUMP_ASK, true);
            return info;
        }
        return Forcing(call, M().mShows({p}).mLen(p, IsMajor(p) ? 3 : 4));
    }
    M m;
    m.mShows({strain}).mLen(strain, 5);
    if (IsMajor(p)) m.mLenAtMost(p, 3);
    return Forcing(call, m);
}

CCallInfo CPPosInterpSituation::mContested(int const& call) const
{
    const eSuit strain = StrainOf(call), p = m_partnerStrain;
    if (strain == p) return Forcing(call, M().mShows({p}).mLen(p, 3));
    if (strain == NOTRUMP) return Forcing(call, NotrumpShown());
    if (m_situation.m_opponentSuits[strain]) return Forcing(call, M().mShows({strain}));
    M m;
    m.mShows({strain}).mLen(strain, 5);
    if (IsSuit(p)) m.mLenAtMost(p, 3);
    return Forcing(call, m);
}
