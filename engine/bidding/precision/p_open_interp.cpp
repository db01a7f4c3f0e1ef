// What a Precision opening shows.
#include "engine/bidding/precision/p_open.h"

namespace {

// Convention codes of the explanation panel.
constexpr int kWeak = 42;
// The chart tests compare these three codes as literal numbers, so renumbering one here breaks
// them.
constexpr int kPrecision1C = 140;
constexpr int kPrecision2C = 141;
constexpr int kPrecision2D = 142;

}  // namespace

// The default type and m_call are set once at the end, so the helpers for single openings need not
// set them.
CCallInfo CPOpenInterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    CCallInfo info;
    CMeaning b;
    // A bid is its level times 16 plus its strain, so 48 plus a strain divides down to level 3.
    // Any other call gets level 0 and NO_SUIT and can match no level branch below.
    const int level = mIsBid(call) ? call / 16 : 0;
    const eSuit x = mIsBid(call) ? static_cast<eSuit>(call % 16) : NO_SUIT;
    if (call == PASS) {
        mAtMost(b.m_HCP, 10);
        mAtMost(b.m_TP, 12);
        info = mOnly(b);
    } else if (!mIsBid(call)) {
        // A double or redouble cannot open the auction: nothing to say.
        info = mOnly(b);
    } else if (call == ONE_CLUB) {
        // m_strainShown stays unset on purpose of meaning: the bid shows strength and says nothing
        // about clubs.
        mAtLeast(b.m_HCP, 16);
        mAtLeast(b.m_TP, 16);
        info = mOnly(b);
        info.m_forcing = true;
        info.m_convention = kPrecision1C;
        info.m_alert = true;
    } else if (call == ONE_DIAMOND) {
        info = mOneDiamond();
    } else if (call == ONE_HEART || call == ONE_SPADE) {
        b.m_strainShown[x] = true;
        mAtLeast(b.m_length[x], 5);
        mBetween(b.m_HCP, 11, 15);
        mAtLeast(b.m_TP, 13);
        info = mOnly(b);
    } else if (call == ONE_NOTRUMP) {
        const int lo = m_card.mLower1NTLimit(), hi = m_card.mUpper1NTLimit();
        b = mNotrumpMeaning(lo, hi, 5, mNotrumpMajorMost(), true);
        // The m_TP range runs one point past the m_HCP range: a 15-17 card gives 15-18.
        mBetween(b.m_TP, lo, hi + 1);
        info = mOnly(b);
        info.m_announcement = 1;
    } else if (call == TWO_CLUBS) {
        info = mTwoClubs();
    } else if (call == TWO_DIAMONDS) {
        info = mTwoDiamonds();
    } else if (call == TWO_HEARTS || call == TWO_SPADES) {
        b.m_strainShown[x] = true;
        mAtLeast(b.m_length[x], 6);
        if (mFourthSeat())
            mBetween(b.m_HCP, 9, 10);
        else
            mBetween(b.m_HCP, 4, 9);
        info = mOnly(b);
        info.m_convention = kWeak;
    } else if (call == TWO_NOTRUMPS) {
        const int lo = m_card.mLower2NTLimit(), hi = m_card.mUpper2NTLimit();
        b = mNotrumpMeaning(lo, hi, 5, 5, false);
        mBetween(b.m_TP, lo, hi + 1);
        info = mOnly(b);
    } else if (level == 3 && x != NOTRUMP) {
        b.m_strainShown[x] = true;
        mAtLeast(b.m_length[x], 7);
        mBetween(b.m_HCP, 3, 9);
        info = mOnly(b);
    } else if (call == THREE_NOTRUMPS) {
        info = mThreeNotrump();
    } else if (level == 4 && x != NOTRUMP) {
        info = mFourOfASuit(call);
    } else if (call == FOUR_NOTRUMPS) {
        info = mAceAskMeaning(true);
    } else {
        // Reached by bids from the five level up. They name a strain but promise no length, so 6H
        // leaves the heart minimum at 0.
        b.m_strainShown[x] = true;
        info = mOnly(b);
    }
    // A type chosen by a helper is kept, as for gambling 3NT, Namyats and the ace ask. Pass is not
    // a bid and stays TYPE_NONE.
    if (mIsBid(call) && info.m_type == TYPE_NONE) info.m_type = TYPE_OPENING_BID;
    info.m_call = call;
    return info;
}

// The catch-all 1D: two diamonds or more, its range set by the notrump range.
CCallInfo CPOpenInterpSituation::mOneDiamond() const
{
    const int lower1NT = m_card.mLower1NTLimit();
    CMeaning b;
    b.m_strainShown[DIAMONDS] = true;
    mAtLeast(b.m_length[DIAMONDS], 2);
    // A 15-17 notrump leaves 1D at 11-15 HCP. A 12-14 one stretches it to 17, because balanced
    // hands just above 1NT then open 1D, which overlaps the 1C minimum of 16.
    mBetween(b.m_HCP, 11, lower1NT == 11 ? 16 : lower1NT == 12 ? 17 : 15);
    mBetween(b.m_TP, lower1NT <= 12 ? 13 : 11, lower1NT == 12 ? 18 : 17);
    CCallInfo info = mOnly(b);
    info.m_announcement = 3;
    return info;
}

// Six clubs, or five with a four-card major.
CCallInfo CPOpenInterpSituation::mTwoClubs() const
{
    CMeaning base;
    base.m_strainShown[CLUBS] = true;
    mBetween(base.m_HCP, 11, 15);
    mAtLeast(base.m_TP, 13);
    // Each alternative starts from its own copy of base, so a length set for one does not leak
    // into the next. The tests read them by index: six clubs, then hearts, then spades.
    CMeaning six = base;
    mAtLeast(six.m_length[CLUBS], 6);
    CCallInfo info = mOnly(six);
    for (eSuit major : {HEARTS, SPADES}) {
        CMeaning withMajor = base;
        mAtLeast(withMajor.m_length[CLUBS], 5);
        mAtLeast(withMajor.m_length[major], 4);
        withMajor.m_strainShown[major] = true;
        info |= withMajor;
    }
    info.m_convention = kPrecision2C;
    info.m_alert = true;
    return info;
}

// Three-suited, short in diamonds.
CCallInfo CPOpenInterpSituation::mTwoDiamonds() const
{
    CMeaning b;
    // The four maxima add up to 14 cards, so a 13-card hand has exactly one suit one below its
    // top: 4-4-1-4, 4-4-0-5, 3-4-1-5 or 4-3-1-5 in spades, hearts, diamonds, clubs.
    mBetween(b.m_length[DIAMONDS], 0, 1);
    mBetween(b.m_length[HEARTS], 3, 4);
    mBetween(b.m_length[SPADES], 3, 4);
    mBetween(b.m_length[CLUBS], 4, 5);
    mBetween(b.m_HCP, 11, 15);
    CCallInfo info = mOnly(b);
    info.m_convention = kPrecision2D;
    info.m_alert = true;
    return info;
}

CCallInfo CPOpenInterpSituation::mThreeNotrump() const
{
    if (m_card.mGambling3NT()) {
        CMeaning b;
        mBetween(b.m_HCP, 8, 17);
        mAtLeast(b.m_PTX2, 14);
        CCallInfo info = mOnly(b);
        info.m_type = TYPE_GAMBLING_3NT;
        info.m_convention = 1;
        return info;
    }
    // Without the gambling agreement 3NT is a natural range and takes the plain opening type in
    // mDoInterp.
    return mOnly(mNotrumpMeaning(25, 27, 5, 5, false));
}

CCallInfo CPOpenInterpSituation::mFourOfASuit(int const& call) const
{
    // With Namyats on, all four suits go to the helper, since the suit bid need not be the suit
    // held: 4D shows spades.
    if (mIsOn(NAMYATS_BIDS)) return mNamyatsMeaning(call);
    const eSuit x = static_cast<eSuit>(call % 16);
    CMeaning b;
    b.m_strainShown[x] = true;
    mAtLeast(b.m_length[x], 7);
    mBetween(b.m_HCP, 5, 12);
    return mOnly(b);
}
