// The P1DRebid explanations: the opener's second call after his Precision
// 1D, explained by the module itself or by OpenRbd or Solo, always within
// the strength of the opening.
#include <algorithm>

#include "engine/bidding/constructive/solo.h"
#include "engine/bidding/precision/p1d_rebid.h"
#include "engine/bidding/rebids/open_rbd.h"

using namespace resp;

namespace {

int Bid(int level, int strain) { return level * 16 + strain; }

// The opener's notrump rebid: above a weak notrump opening range a strong
// notrump, below a strong one the weak range.
void NotrumpRange(CMeaning& m, int const& lower1NT)
{
    // With a lower limit of 10 the rebid shows 13 to 15 HCP and up to 16 TP. With 12 the cap of 16
    // takes effect and gives 15 to 16 HCP and up to 17 TP. With 15 the second branch gives 11 to
    // 14 HCP and up to 15 TP.
    if (lower1NT <= 12) {
        const int hcpMax = std::min(lower1NT + 5, 16);
        Between(m.m_HCP, lower1NT + 3, hcpMax);
        Between(m.m_TP, lower1NT + 3, hcpMax + 1);
    } else {
        Between(m.m_HCP, 11, lower1NT - 1);
        Between(m.m_TP, 11, lower1NT);
    }
}

}  // namespace

CMeaning CP1DRebidInterpSituation::mBaseMeaning(int const& call) const
{
    CMeaning m;
    // The ceiling is one point higher only when the notrump range starts at exactly 12.
    AtMost(m.m_TP, m_situation.m_ourProfile.m_conventionCard.mLower1NTLimit() == 12 ? 18 : 17);
    // Adding 32 to partner's call gives the same strain two levels up, so 1H leads to 3H. After 1H
    // the calls 1NT, 2H and 3H count as natural and keep only the ceiling, while 2D is also held
    // to 13 to 17 TP and at most 15 HCP.
    const bool natural = call == mCheap(NOTRUMP) || call == mPartnerCall() + 32 ||
                         (IsSuit(m_partnerStrain) && call == mCheap(m_partnerStrain));
    if (mIsBid(call) && !natural) {
        Between(m.m_TP, 13, 17);
        AtMost(m.m_HCP, 15);
    }
    return m;
}

CCallInfo CP1DRebidInterpSituation::mNarrowed(CCallInfo info, int const& call) const
{
    // The call is set again here so that the result carries the call being explained, whatever the
    // other module left in it. The base meaning then keeps its explanation within the limits of
    // the opening.
    info.m_call = call;
    info &= mBaseMeaning(call);
    return info;
}

CCallInfo CP1DRebidInterpSituation::mDoInterp(int const& call, CTestMarks& marks) const
{
    const int partner = mPartnerCall(), rho = mRhoCall();
    CCallInfo info;
    info.m_call = call;
    // A pass returns before the base meaning is applied, so it carries no limits from this module.
    if (call == PASS) return info;
    // This stands before the tests on partner's bids because a pass names nothing that they could
    // use.
    if (partner == PASS) return mNarrowed(CSoloInterpSituation(m_situation).mInterpret(call, marks), call);
    const bool twoLevelHandedOver =
        rho == PASS && (partner == TWO_DIAMONDS || ((partner == TWO_HEARTS || partner == TWO_SPADES) && mPartnerJumped()));
    // Once this has returned, an answer of 1NT or higher implies that the right-hand opponent
    // passed. The helpers for 1NT, 2C and the majors rely on that and do not test it again.
    if (partner == DBL || (partner >= ONE_NOTRUMP && rho != PASS) || twoLevelHandedOver)
        return mNarrowed(COpenRbdInterpSituation(m_situation).mInterpret(call, marks), call);

    CMeaning m = mBaseMeaning(call);
    if (call == DBL || call == REDOUBLE) {
        for (int suit : {HEARTS, SPADES}) {
            // A pass by the right-hand opponent ranks below DBL and fails the range, as does a bid
            // above 2H. Partner made one bid, so at most one of the two suits gets through.
            if (!mSupportDoubleSuit(suit) || rho < DBL || rho > TWO_HEARTS) continue;
            Between(m.m_length[suit], 3, 3);
            Shows(m, static_cast<eSuit>(suit));
            info.m_type = TYPE_SUPPORT_DOUBLE;
            info.m_convention = call == DBL ? 149 : 150;
            info.m_alert = true;
            info.m_forcing = true;
            // The support double returns here, so the one-level rules below never see it. A double
            // that matches neither suit goes on and keeps only the base meaning, since those rules
            // describe bids.
            info &= m;
            return info;
        }
    }
    if (partner == ONE_HEART || partner == ONE_SPADE || partner == REDOUBLE)
        mAfterOneLevel(call, m, info);
    else if (partner == ONE_NOTRUMP)
        mAfterOneNotrump(call, m);
    else if (partner == TWO_CLUBS)
        mAfterTwoClubs(call, m);
    else if (partner == TWO_HEARTS || partner == TWO_SPADES)
        mAfterTwoMajor(call, m, info);
    info &= m;
    return info;
}

// Partner answered 1H, 1S or redoubled.
void CP1DRebidInterpSituation::mAfterOneLevel(int const& call, CMeaning& m, CCallInfo& info) const
{
    const eSuit strain = StrainOf(call);
    if (call == ONE_SPADE) {
        Shows(m, SPADES);
        AtLeast(m.m_length[DIAMONDS], 4);
        AtLeast(m.m_length[SPADES], 4);
        // With four hearts the opener raises 1H before he thinks of spades, so 1S denies them.
        AtMost(m.m_length[HEARTS], 3);
    } else if (call == ONE_NOTRUMP) {
        const int lower1NT = m_situation.m_ourProfile.m_conventionCard.mLower1NTLimit();
        Shows(m, NOTRUMP);
        NotrumpRange(m, lower1NT);
        // The alert belongs to the weak notrump cards, where this rebid shows the strong range.
        info.m_alert = lower1NT <= 12;
        Between(m.m_length[CLUBS], 2, 5);
        Between(m.m_length[DIAMONDS], 2, 5);
        Between(m.m_length[HEARTS], 2, 4);
        Between(m.m_length[SPADES], 2, 4);
    } else if (call == TWO_CLUBS) {
        Shows(m, CLUBS);
        AtLeast(m.m_length[CLUBS], 4);
        AtLeast(m.m_length[DIAMONDS], 4);
        // Four cards in partner's suit would have been raised. After a redouble there is no suit
        // to limit.
        if (IsSuit(m_partnerStrain)) AtMost(m.m_length[m_partnerStrain], 3);
    } else if (call == TWO_DIAMONDS) {
        Shows(m, DIAMONDS);
        AtLeast(m.m_length[DIAMONDS], 5);
    } else if (IsSuit(m_partnerStrain) && strain == m_partnerStrain) {
        Shows(m, strain);
        AtLeast(m.m_length[strain], 4);
        if (call == mPartnerCall() + 32) {
            // Two levels above partner's bid, such as 3H over 1H, is the strong raise and lifts
            // the minimum to 14 HCP and 16 TP.
            AtLeast(m.m_HCP, 14);
            AtLeast(m.m_TP, 16);
        } else {
            // Any other raise is capped at 15 TP. Taking the smaller value only ever lowers the
            // ceiling, here from 17 or 18, and leaves a tighter one alone.
            AtMost(m.m_TP, std::min(m.m_TP.m_max, 15));
        }
    } else if (mPartnerCall() == ONE_SPADE && call == TWO_HEARTS) {
        Shows(m, HEARTS);
        // Together with the base limits this leaves 14 to 15 HCP and 14 to 17 TP for the 2H bid.
        AtLeast(m.m_HCP, 14);
        AtLeast(m.m_TP, 14);
        AtLeast(m.m_length[HEARTS], 4);
        AtLeast(m.m_length[DIAMONDS], 5);
    }
}

// Partner answered 1NT and the right-hand opponent passed.
void CP1DRebidInterpSituation::mAfterOneNotrump(int const& call, CMeaning& m) const
{
    const eSuit strain = StrainOf(call);
    if (call == TWO_CLUBS) {
        Shows(m, CLUBS);
        AtLeast(m.m_length[CLUBS], 4);
        AtLeast(m.m_length[DIAMONDS], 4);
    } else if (call == TWO_DIAMONDS) {
        Shows(m, DIAMONDS);
        AtLeast(m.m_length[DIAMONDS], 5);
    } else if (mIsBid(call) && call > TWO_DIAMONDS) {
        Shows(m, strain);
        // A notrump bid has no suit whose length it could show.
        if (IsSuit(strain)) AtLeast(m.m_length[strain], 4);
        // Any bid above 2D shows five diamonds and at least 14 points on both counts, in step with
        // the chart, which keeps those bids for strong hands. 2C and 2D take their strength from
        // the base meaning alone.
        AtLeast(m.m_length[DIAMONDS], 5);
        AtLeast(m.m_HCP, 14);
        AtLeast(m.m_TP, 14);
    }
}

// Partner answered 2C and the right-hand opponent passed.
void CP1DRebidInterpSituation::mAfterTwoClubs(int const& call, CMeaning& m) const
{
    const eSuit strain = StrainOf(call);
    if (call == TWO_NOTRUMPS) {
        Shows(m, NOTRUMP);
        NotrumpRange(m, m_situation.m_ourProfile.m_conventionCard.mLower1NTLimit());
        // Four clubs raise 2C before either 2NT or 2D is considered, so both of those bids deny
        // them.
        AtMost(m.m_length[CLUBS], 3);
    } else if (call == TWO_DIAMONDS) {
        Shows(m, DIAMONDS);
        AtLeast(m.m_length[DIAMONDS], 5);
        AtMost(m.m_length[CLUBS], 3);
    } else if (call == THREE_CLUBS) {
        Shows(m, CLUBS);
        // Three cards are enough because the chart also raises on three when the hand is
        // unbalanced and has nothing better.
        AtLeast(m.m_length[CLUBS], 3);
    } else if (call == TWO_HEARTS || call == TWO_SPADES) {
        Shows(m, strain);
        AtLeast(m.m_length[strain], 4);
        AtLeast(m.m_length[DIAMONDS], 5);
        AtLeast(m.m_HCP, 14);
        AtLeast(m.m_TP, 14);
    } else if (strain == CLUBS) {
        Shows(m, CLUBS);
        AtLeast(m.m_length[CLUBS], 4);
    } else if (strain != NO_SUIT) {
        // Other bids show their strain and no length. Doubles have no strain and leave the meaning
        // as it was.
        Shows(m, strain);
    }
}

// Partner bid 2H or 2S over the left-hand opponent's overcall without a
// jump, and the right-hand opponent passed.
void CP1DRebidInterpSituation::mAfterTwoMajor(int const& call, CMeaning& m, CCallInfo& info) const
{
    const eSuit strain = StrainOf(call);
    // A double or redouble names no strain, so it keeps just the base limits.
    if (strain == NO_SUIT) return;
    const eSuit major = m_partnerStrain;
    if (strain == major) {
        Shows(m, major);
        AtLeast(m.m_length[major], 3);
        // The split mirrors the chart's raise: three of the major up to 14 TP, game from 15. Both
        // raises count as natural in the base meaning, so its minimum of 13 TP does not apply to
        // 3H or 3S.
        if (call == Bid(3, major))
            AtMost(m.m_TP, 14);
        else
            AtLeast(m.m_TP, 15);
        return;
    }
    if (strain == DIAMONDS) {
        Shows(m, DIAMONDS);
        AtLeast(m.m_length[DIAMONDS], 5);
        // Three cards in the major would have been raised first, so a bid in another strain limits
        // the major to two.
        AtMost(m.m_length[major], 2);
    } else if (strain == CLUBS && mLhoCall() != TWO_CLUBS) {
        Shows(m, CLUBS);
        AtLeast(m.m_length[CLUBS], 4);
        // Clubs are natural only if the left-hand opponent did not bid 2C himself. After his 2C a
        // club bid falls to the cue-bid branch instead.
        AtLeast(m.m_length[DIAMONDS], 5);
        AtMost(m.m_length[major], 2);
    } else if (strain == mLhoStrain()) {
        // The cue bid.
        AtLeast(m.m_HCP, 15);
        AtLeast(m.m_TP, 15);
        // The cue bid sets no suit as shown, because the strain belongs to the opponent. It tells
        // strength and shortage in the major, and commits the side to game.
        info.m_gameForcing = true;
        AtMost(m.m_length[major], 2);
    } else if (strain == NOTRUMP) {
        Shows(m, NOTRUMP);
        AtMost(m.m_length[major], 2);
    } else {
        Shows(m, strain);
    }
}
