// The explanations of the opener's rebid after a jump response to 1C.
#include "engine/bidding/competitive/meaning_builder.h"
#include "engine/bidding/precision/p_jumps.h"

namespace {

using M = sMeaningBuilder;

CCallInfo Shows(int call, CMeaning const& meaning, eType type = TYPE_NONE)
{
    CCallInfo info;
    info.m_call = call;
    static_cast<CInterpretation&>(info) = meaning;
    info.m_type = type;
    return info;
}

}  // namespace

CCallInfo CPJumpsInterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    // A pass, double or redouble shows no strain and no length; so does
    // anything over a notrump response, which is not a jump in a suit.
    if (!mIsBid(call) || !IsSuit(m_partnerStrain)) return Shows(call, CMeaning());
    if (mUnusualPositive()) return mAfterUnusualPositive(call);
    return m_callBack[1] <= TWO_NOTRUMPS ? mAfterTwoLevelJump(call) : mAfterThreeLevelJump(call);
}

CCallInfo CPJumpsInterpSituation::mAfterUnusualPositive(int const& call) const
{
    const eSuit strain = StrainOf(call), p = m_partnerStrain;
    // Partner is short in his suit: notrump promises it well held.
    if (strain == NOTRUMP) return Shows(call, M().mShows({NOTRUMP}).mLen(p, 4), TYPE_NOTRUMP);
    M m;
    m.mShows({strain}).mLen(strain, 4);
    if (IsMinor(strain)) m.mLenAtMost(HEARTS, 3).mLenAtMost(SPADES, 3);
    return Shows(call, m);
}

CCallInfo CPJumpsInterpSituation::mAfterTwoLevelJump(int const& call) const
{
    const eSuit strain = StrainOf(call), p = m_partnerStrain;
    const int level = call / 16;
    if (strain == p) {
        M m;
        m.mShows({p}).mLen(p, 2);
        if (level == 3) m.mHCP(18, 21).mTP(19, 22);
        if (level == 4) m.mHCP(22, 27).mTP(22, 27);
        return Shows(call, m);
    }
    if (strain == NOTRUMP) {
        M m;
        m.mShows({NOTRUMP}).mLenAtMost(p, 2);
        if (call == TWO_NOTRUMPS) m.mHCP(20, 21).mTP(20, 22);
        if (call == THREE_NOTRUMPS) m.mHCP(22, 28).mTP(22, 28);
        return Shows(call, m);
    }
    return Shows(call, M().mShows({strain}).mLen(strain, 6));
}

CCallInfo CPJumpsInterpSituation::mAfterThreeLevelJump(int const& call) const
{
    const eSuit strain = StrainOf(call), p = m_partnerStrain;
    const int level = call / 16;
    if (strain == p) {
        M m;
        m.mShows({p}).mLen(p, 2);
        if (IsMajor(p) && level == 4) m.mHCP(21, 26).mTP(22, 26);
        if (IsMinor(p) && level == 4) m.mHCP(19, 21).mTP(19, 21);
        if (IsMinor(p) && level == 5) m.mHCP(22, 22).mTP(26, 26);
        return Shows(call, m);
    }
    if (strain == NOTRUMP) return Shows(call, M().mShows({NOTRUMP}));
    return Shows(call, M().mShows({strain}).mLen(strain, 7).mLenAtMost(p, 1));
}
