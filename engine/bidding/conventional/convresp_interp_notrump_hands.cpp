// Convresp's explanation of the sequences after a notrump opening in which
// responder showed a 5-5 hand or a major-suit splinter, and of the
// minor-suit slam tries after the relay over 2NT to 3NT.
#include "engine/bidding/conventional/convresp.h"
#include "engine/bidding/conventional/convresp_explain.h"

using namespace convresp;

namespace {

constexpr int kConvSuitSetting = 229, kConvQuantitative = 230, kConvPickAMinor = 236, kConvCompletingRelay = 258,
              kConvSlamInvitationalSingleSuited = 259, kConvBothMinorsShortMajor = 260,
              kConvBothMinorsSlamInvitation = 261, kConvSignoff = 262, kConvPickASlam = 263, kConvToPlay = 264;

void StopperAtLeast(CMeaning& m, int suit, int n) { m.m_stoppers[suit].m_min = static_cast<eStopper>(n); }
void StopperAtMost(CMeaning& m, int suit, int n) { m.m_stoppers[suit].m_max = static_cast<eStopper>(n); }

}  // namespace

// Partner's 3D (both minors, forcing) or 3C (both minors, weak).
void CConvrespInterpSituation::mFiveFiveMinors(int const& call, CCallInfo& info) const
{
    const bool forcing = mType() == 191;
    if (call == PASS) return Explain(info, {ShownSuit(CLUBS, 3)}, 0);
    if (call == THREE_DIAMONDS) return Explain(info, {ShownSuit(DIAMONDS, 3)}, 0);
    if (forcing && (call == THREE_HEARTS || call == THREE_SPADES))
        return Explain(info, {ShownSuit(call == THREE_HEARTS ? CLUBS : DIAMONDS, 3)}, 198, kConvSuitSetting, kAlert);
    if (forcing && call == THREE_NOTRUMPS) {
        CMeaning m;
        Shows(m, NOTRUMP);
        CMeaning held = m;
        StopperAtLeast(m, HEARTS, STOPPER_DOUBLE);
        StopperAtLeast(m, SPADES, STOPPER_DOUBLE);
        AtMost(held.m_length[CLUBS], 3);
        AtMost(held.m_length[DIAMONDS], 3);
        StopperAtLeast(held, HEARTS, STOPPER_FULL);
        StopperAtLeast(held, SPADES, STOPPER_FULL);
        return Explain(info, {m, held}, TYPE_NOTRUMP);
    }
    Explain(info, {}, 0);
}

// Partner's 3H (both majors, invitational) or 3S (both majors, forcing).
void CConvrespInterpSituation::mFiveFiveMajors(int const& call, CCallInfo& info) const
{
    const int lower = mLower1NT(), upper = mUpper1NT();
    const eSuit strain = StrainOf(call);
    if (mType() == 194) {
        if (IsSuitBid(call)) return Explain(info, {ShownSuit(strain, 3)}, 0);
        // Not a choice of the forcing sequence, but legal: a notrump bid is
        // to play, anything else shows nothing.
        CMeaning m;
        if (IsNotrumpBid(call)) Shows(m, NOTRUMP);
        return Explain(info, {m}, IsNotrumpBid(call) ? TYPE_NOTRUMP : 0);
    }
    if (call == PASS || call == THREE_SPADES) {
        CMeaning m = ShownSuit(call == PASS ? HEARTS : SPADES, 3);
        AtMost(m.m_TP, lower + 1);
        return Explain(info, {m}, 0);
    }
    if (call == FOUR_HEARTS || call == FOUR_SPADES) {
        CMeaning m = ShownSuit(strain, 3);
        AtLeast(m.m_TP, upper);
        return Explain(info, {m}, 0);
    }
    Explain(info, {}, 0);
}

// Partner's major-suit splinter in p (three cards in the other major q,
// five-four in the minors).
void CConvrespInterpSituation::mNotrumpSplinterAnswer(int const& call, CCallInfo& info) const
{
    const eSuit p = StrainOf(mPartnerCall());
    if (!IsMajor(p)) return Explain(info, {}, 0);
    const eSuit q = p == HEARTS ? SPADES : HEARTS;
    const int upper = mUpper1NT();
    CMeaning m;
    if (call == THREE_NOTRUMPS) {
        Shows(m, NOTRUMP);
        AtMost(m.m_length[CLUBS], 4);
        AtMost(m.m_length[DIAMONDS], 4);
        AtMost(m.m_length[q], 4);
        AtLeast(m.m_length[p], 3);
        CMeaning second = m;
        StopperAtLeast(m, p, STOPPER_DOUBLE);
        AtMost(second.m_length[CLUBS], 3);
        AtMost(second.m_length[DIAMONDS], 3);
        StopperAtLeast(second, p, STOPPER_FULL);
        return Explain(info, {m, second}, TYPE_NOTRUMP);
    }
    if (call == Bid(4, q)) {
        Shows(m, q);
        CMeaning four = m;
        AtLeast(m.m_length[q], 5);
        Between(four.m_length[q], 4, 4);
        StopperAtMost(four, p, STOPPER_FULL);
        AtMost(four.m_length[CLUBS], 3);
        AtMost(four.m_length[DIAMONDS], 3);
        return Explain(info, {m, four}, 0);
    }
    if (call == Bid(4, p)) {
        AtMost(m.m_length[q], 4);
        CMeaning fours = m;
        Between(m.m_length[CLUBS], 3, 3);
        Between(m.m_length[DIAMONDS], 3, 3);
        StopperAtMost(m, p, STOPPER_FULL);
        Between(fours.m_length[CLUBS], 4, 4);
        Between(fours.m_length[DIAMONDS], 4, 4);
        return Explain(info, {m, fours}, 197, kConvPickAMinor, kAlert);
    }
    if (call == FOUR_CLUBS || call == FOUR_DIAMONDS || call == FIVE_CLUBS || call == FIVE_DIAMONDS) {
        m = ShownSuit(StrainOf(call), 4);
        StopperAtMost(m, p, STOPPER_FULL);
        AtMost(m.m_length[q], 4);
        if (LevelOf(call) == 4) AtLeast(m.m_TP, upper);
        else AtMost(m.m_TP, upper - 1);
        return Explain(info, {m}, 0);
    }
    Explain(info, {}, 0);
}

// The splinter bidder picks the minor at the level the joint values reach.
void CConvrespInterpSituation::mPickAMinor(int const& call, CCallInfo& info) const
{
    const int t = m_situation.m_partnerTP.m_min;
    CMeaning m;
    if (IsSuitBid(call)) {
        AtLeast(m.m_length[StrainOf(call)], 5);
        const int level = LevelOf(call);
        if (level == 5) AtMost(m.m_TP, 32 - t);
        if (level == 6) Between(m.m_TP, 33 - t, 36 - t);
        if (level == 7) AtLeast(m.m_TP, 37 - t);
        return Explain(info, {m}, 0);
    }
    // Legal, though not a choice of the sequence: notrump to play, or a pass
    // of four of the short suit.
    if (IsNotrumpBid(call)) Shows(m, NOTRUMP);
    Explain(info, {m}, IsNotrumpBid(call) ? TYPE_NOTRUMP : 0);
}

// The 5-5 minors bidder after the opener set a minor.
void CConvrespInterpSituation::mMinorSuitSet(int const& call, CCallInfo& info) const
{
    const int t = m_situation.m_partnerTP.m_min;
    CMeaning m;
    if (call == FOUR_NOTRUMPS) {
        AtLeast(m.m_length[HEARTS], 1);
        AtLeast(m.m_length[SPADES], 1);
        AtLeast(m.m_TP, 33 - t);
        return Explain(info, {m}, TYPE_ACE_ASK, kConvBlackwood);
    }
    if (call == FIVE_CLUBS || call == FIVE_DIAMONDS) {
        AtMost(m.m_TP, 31 - t);
        return Explain(info, {m}, 0);
    }
    if (call == FOUR_CLUBS || call == FOUR_DIAMONDS) {
        AtLeast(m.m_length[HEARTS], 1);
        AtLeast(m.m_length[SPADES], 1);
        Between(m.m_TP, 32 - t, 33 - t);
        return Explain(info, {m}, 199, kConvQuantitative);
    }
    if (call == FOUR_HEARTS || call == FOUR_SPADES) {
        AtMost(m.m_length[StrainOf(call)], 0);
        AtLeast(m.m_TP, 33 - t);
        return Explain(info, {m}, 199, kConvSplinter);
    }
    if (mIsBid(call) && LevelOf(call) >= 6) {
        AtLeast(m.m_TP, 33 - t);
        return Explain(info, {m}, 0);
    }
    Explain(info, {}, 0);
}

// The 1NT opener after the 5-5 bidder's four-level invitation or void.
void CConvrespInterpSituation::mMinorSuitSetRebid(int const& call, CCallInfo& info) const
{
    const int upper = mUpper1NT();
    if (!mIsBid(mPartnerCall()) || mPartnerCall() > FOUR_DIAMONDS) {
        if (call == FOUR_NOTRUMPS) return Nothing(info, TYPE_ACE_ASK, kConvBlackwood);
        return Explain(info, {}, 0);
    }
    CMeaning m;
    if (mIsBid(call) && LevelOf(call) == 5) AtMost(m.m_TP, upper - 1);
    else AtLeast(m.m_TP, upper);
    Explain(info, {m}, 0);
}

// The relay over 2NT, its completion, and the relay bidder's slam tries.
void CConvrespInterpSituation::mTwoNotrumpRelay(int const& call, CCallInfo& info) const
{
    if (mType() == 212) {
        if (call == THREE_NOTRUMPS) return Nothing(info, 213, kConvCompletingRelay, kAlert);
        return Nothing(info);
    }
    const int t = m_situation.m_partnerTP.m_min, tMax = m_situation.m_partnerTP.m_max;
    const eSuit strain = StrainOf(call);
    CMeaning m;
    auto bothMinors = [&](int length) {
        AtLeast(m.m_length[CLUBS], length);
        AtLeast(m.m_length[DIAMONDS], length);
        Shows(m, CLUBS);
        Shows(m, DIAMONDS);
    };
    if (call == FOUR_CLUBS || call == FOUR_DIAMONDS) {
        m = ShownSuit(strain, 6);
        AtLeast(m.m_TP, 30 - t);
        AtLeast(m.m_HCP, 28 - t);
        return Explain(info, {m}, 216, kConvSlamInvitationalSingleSuited, kAlert | kForcing);
    }
    if (call == FOUR_HEARTS || call == FOUR_SPADES) {
        AtMost(m.m_length[strain], 1);
        bothMinors(4);
        AtLeast(m.m_TP, 30 - t);
        return Explain(info, {m}, 217, kConvBothMinorsShortMajor, kAlert | kForcing);
    }
    if (call == FOUR_NOTRUMPS) {
        bothMinors(4);
        AtLeast(m.m_length[HEARTS], 2);
        AtLeast(m.m_length[SPADES], 2);
        Between(m.m_TP, 30 - t, 32 - tMax);
        return Explain(info, {m}, 218, kConvBothMinorsSlamInvitation, kAlert);
    }
    if (call == FIVE_CLUBS || call == FIVE_DIAMONDS) {
        m = ShownSuit(strain, 6);
        AtMost(m.m_TP, 30 - t);
        CMeaning spades = m, minor = m;
        AtMost(m.m_length[HEARTS], 1);
        AtMost(spades.m_length[SPADES], 1);
        AtMost(minor.m_length[strain == CLUBS ? DIAMONDS : CLUBS], 1);
        return Explain(info, {m, spades, minor}, 0, kConvSignoff);
    }
    if (call == FIVE_NOTRUMPS) {
        bothMinors(5);
        Between(m.m_TP, 32 - t, 34 - t);
        return Explain(info, {m}, 220, kConvPickASlam, kAlert | kForcing);
    }
    Nothing(info);
}

// The 2NT opener after the single-suited slam try in p.
void CConvrespInterpSituation::mSingleSuitedSlamTry(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const eSuit p = StrainOf(mPartnerCall());
    if (!IsMinor(p)) return mPickASlam(call, info);
    const int tm = s.m_ownTP.m_min, hm = s.m_ownHCP.m_min, tM = s.m_ownTP.m_max, hM = s.m_ownHCP.m_max;
    CMeaning m;
    auto notrump = [&] {
        AtMost(m.m_length[p], 3);
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != p) StopperAtLeast(m, suit, STOPPER_DOUBLE);
    };
    if (call == FOUR_NOTRUMPS) {
        notrump();
        AtMost(m.m_TP, tm + 1);
        AtMost(m.m_HCP, hm);
        return Explain(info, {m}, 219, kConvToPlay);
    }
    if (call == Bid(5, p)) {
        AtMost(m.m_TP, tm);
        AtMost(m.m_HCP, hm);
        return Explain(info, {m}, 0);
    }
    if (call == Bid(6, p)) {
        AtLeast(m.m_length[p], 3);
        AtLeast(m.m_TP, tm + 1);
        AtLeast(m.m_HCP, hm + 1);
        return Explain(info, {m}, 0);
    }
    if (call == SIX_NOTRUMPS) {
        notrump();
        AtMost(m.m_TP, tM);
        AtMost(m.m_HCP, hM);
        return Explain(info, {m}, 0);
    }
    if (!mIsBid(call)) return Nothing(info);
    if (call < Bid(5, p)) {
        const eSuit cue = StrainOf(call);
        AtLeast(m.m_length[p], 3);
        AtLeast(m.m_TP, tm + 1);
        AtLeast(m.m_HCP, hm + 1);
        if (IsSuit(cue)) {
            m.m_firstRoundControl[cue] = KNOWLEDGE_YES;
            m.m_ace[cue] = KNOWLEDGE_YES;
        }
        // The cue-bid skipped the strains below it; a skipped notrump
        // denies nothing.
        const int lowest = s.m_lowestBid;
        if (call != lowest) {
            if (IsSuit(StrainOf(lowest))) m.m_firstRoundControl[StrainOf(lowest)] = KNOWLEDGE_NO;
            const int next = NextStrain(lowest);
            if (call != next && IsSuit(StrainOf(next))) m.m_firstRoundControl[StrainOf(next)] = KNOWLEDGE_NO;
        }
        return Explain(info, {m}, TYPE_CONTROL_CUEBID, kConvControlShowingCuebid);
    }
    mPickASlam(call, info);
}

// The 2NT opener picks the slam partner asked for.
void CConvrespInterpSituation::mPickASlam(int const& call, CCallInfo& info) const
{
    const eSuit strain = StrainOf(call);
    CMeaning m;
    if (strain == CLUBS || strain == DIAMONDS) {
        m = ShownSuit(strain, 3);
        if (LevelOf(call) == 7) {
            AtLeast(m.m_length[strain], 4);
            AtLeast(m.m_TP, m_situation.m_ownTP.m_max);
        }
        return Explain(info, {m}, 0, kConvPreference);
    }
    if (strain == NOTRUMP) {
        AtMost(m.m_length[CLUBS], 3);
        AtMost(m.m_length[DIAMONDS], 3);
        StopperAtLeast(m, HEARTS, STOPPER_DOUBLE);
        StopperAtLeast(m, SPADES, STOPPER_DOUBLE);
        return Explain(info, {m}, 0);
    }
    Nothing(info);
}

// The 2NT opener after both minors with a slam try: 4NT (type 217 only) or a
// pass to play, else the minor at five or six, or 6NT.
void CConvrespInterpSituation::mBothMinorsSlamTry(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const eSuit p = StrainOf(mPartnerCall());
    if (call == PASS || call == FOUR_NOTRUMPS) {
        CMeaning short4, clubs, diamonds;
        AtMost(short4.m_length[CLUBS], 3);
        AtMost(short4.m_length[DIAMONDS], 3);
        StopperAtLeast(short4, HEARTS, STOPPER_FULL);
        StopperAtLeast(short4, SPADES, STOPPER_FULL);
        for (CMeaning* held : {&clubs, &diamonds}) {
            AtLeast(held->m_length[HEARTS], 3);
            AtLeast(held->m_length[SPADES], 3);
            StopperAtLeast(*held, HEARTS, STOPPER_DOUBLE);
            StopperAtLeast(*held, SPADES, STOPPER_DOUBLE);
        }
        AtMost(clubs.m_length[CLUBS], 4);
        AtLeast(clubs.m_length[DIAMONDS], 3);
        AtMost(diamonds.m_length[DIAMONDS], 4);
        AtLeast(diamonds.m_length[CLUBS], 3);
        if (call == PASS) return Explain(info, {short4, clubs, diamonds}, 0);
        if (IsSuit(p)) {
            AtLeast(short4.m_length[p], 3);
            StopperAtLeast(short4, p, STOPPER_DOUBLE);
            AtLeast(short4.m_suitHCP[p], 5);
        }
        return Explain(info, {short4, clubs, diamonds}, 219, kConvToPlay);
    }
    const eSuit strain = StrainOf(call);
    CMeaning m;
    if (call == FIVE_CLUBS || call == FIVE_DIAMONDS) {
        const eSuit other = strain == CLUBS ? DIAMONDS : CLUBS;
        Shows(m, strain);
        AtMost(m.m_TP, s.m_ownTP.m_min);
        CMeaning heartsOpen = m, spadesOpen = m;
        AtLeast(m.m_length[strain], 4);
        AtMost(m.m_length[other], 4);
        for (CMeaning* three : {&heartsOpen, &spadesOpen}) {
            Between(three->m_length[strain], 3, 3);
            AtMost(three->m_length[other], 3);
        }
        StopperAtMost(heartsOpen, HEARTS, STOPPER_FULL);
        StopperAtMost(spadesOpen, SPADES, STOPPER_FULL);
        return Explain(info, {m, heartsOpen, spadesOpen}, 0);
    }
    if (call == SIX_CLUBS || call == SIX_DIAMONDS) {
        m = ShownSuit(strain, 4);
        AtLeast(m.m_TP, s.m_ownTP.m_min + 1);
        return Explain(info, {m}, 0);
    }
    if (call == SIX_NOTRUMPS) {
        AtLeast(m.m_TP, s.m_ownTP.m_max);
        AtLeast(m.m_HCP, s.m_ownHCP.m_max);
        StopperAtLeast(m, SPADES, STOPPER_DOUBLE);
        StopperAtLeast(m, HEARTS, STOPPER_DOUBLE);
        return Explain(info, {m}, 0);
    }
    Nothing(info);
}

// Partner placed the contract: a pass accepts it; a suit bid is a long suit
// of the bidder's own, a notrump bid raises notrump to play.
void CConvrespInterpSituation::mAfterToPlay(int const& call, CCallInfo& info) const
{
    CMeaning m;
    if (IsSuitBid(call)) AtLeast(m.m_length[StrainOf(call)], 6);
    if (IsNotrumpBid(call)) Shows(m, NOTRUMP);
    Explain(info, {m}, IsNotrumpBid(call) ? TYPE_NOTRUMP : 0);
}
