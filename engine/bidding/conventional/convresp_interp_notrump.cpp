// The Convresp explanation of the notrump-opening sequences: the minor-suit
// sign-off with its pass-or-correct, Puppet Stayman over 2NT and the
// Gambling 3NT.
#include "engine/bidding/conventional/convresp.h"
#include "engine/bidding/conventional/convresp_explain.h"

using namespace convresp;

namespace {

// Each method takes one call from a known stage of a notrump auction, gathers suit lengths and
// strength limits in a local CMeaning and passes it to Explain, or calls Nothing when the call
// sets no limits. The methods form question and answer pairs, so the meaning of a call depends on
// partner's last call or on the bidder's own earlier one. The Puppet Stayman and minor transfer
// rebids subtract the minimum partner has already shown from a combined total, so partner's ranges
// must be in m_situation first. Type codes link the steps: the 136 set for a super-acceptance is
// tested again in mMinorTransferRebid.
constexpr int kConvPassOrCorrect = 171;

}  // namespace

// Partner's sign-off relay: the cheapest club bid completes it.
void CConvrespInterpSituation::mMinorSignOff(int const& call, CCallInfo& info) const
{
    // The completion is compared with the cheapest club bid now available, not with a fixed level,
    // so it follows the auction upwards.
    if (call == m_situation.m_cheapestBid[CLUBS]) return Nothing(info, 142, kConvPassOrCorrect, kAlert);
    Nothing(info);
}

// After the opener's completion in clubs: pass with clubs, else diamonds.
void CConvrespInterpSituation::mPassOrCorrect(int const& call, CCallInfo& info) const
{
    // Below this guard every call but a pass is read as diamonds, and a pass as clubs. That holds
    // only while clubs is the highest bid and RHO has not bid; otherwise a pass would wrongly
    // promise six clubs.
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
        // 3D only rules out a five-card major. It does not promise a four-card one, whereas 3NT
        // below limits both majors to three.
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
    // Partner's minimum HCP. The totals below are for both hands, so with q = 20 a 4NT bid of 31
    // to 32 leaves 11 to 12 for the bidder.
    const int q = m_situation.m_partnerHCP.m_min;
    CMeaning m;
    auto noMajor = [&]() {
        AtMost(m.m_length[HEARTS], 3);
        AtMost(m.m_length[SPADES], 3);
    };
    auto notrump = [&](int low, int high) {
        Shows(m, NOTRUMP);
        // A high of 0 means no upper limit: 7NT passes (37, 0), which with q = 20 gives 17 or
        // more.
        if (high > 0) Between(m.m_HCP, low - q, high - q);
        else AtLeast(m.m_HCP, low - q);
    };
    if (mPartnerCall() == THREE_DIAMONDS) {
        switch (call) {
        case THREE_HEARTS:
        case THREE_SPADES: {
            // The suit shown is the opposite of the suit bid: 3H gives exactly four spades and at
            // most three hearts. StrainOf(call) would describe the wrong major here.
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
    // Shares the value 13 with the pass above, so a hand of exactly 13 TP fits both explanations.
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
    // Covers a club answer at any level. A pass promises seven clubs, and any other call seven
    // diamonds.
    if (StrainOf(mPartnerCall()) == CLUBS) {
        AtLeast(m.m_length[call == PASS ? CLUBS : DIAMONDS], 7);
        return Explain(info, {m}, 0);
    }
    if (mPartnerCall() == FIVE_NOTRUMPS) {
        // Only m_PTX2 separates the two cases: 7NT shows 16 or more, any other call 14 or less.
        if (call == SEVEN_NOTRUMPS) AtLeast(m.m_PTX2, 16);
        else AtMost(m.m_PTX2, 14);
        return Explain(info, {m}, 0);
    }
    Nothing(info);
}

// Partner's four-suited transfer to a minor: the step between is the
// super-acceptance, the suit itself the completion.
void CConvrespInterpSituation::mMinorTransfer(int const& call, CCallInfo& info) const
{
    constexpr int kConvSuperAcceptance = 165, kConvMinorTransferResponse = 166;
    const int lower = mLower1NT();
    const int minor = mPartnerCall() == TWO_SPADES ? CLUBS : DIAMONDS;
    // The super-acceptance is the one step between the transfer and three of the minor: 2S, 2NT,
    // 3C for clubs, or 2NT, 3C, 3D for diamonds.
    const int superAccept = mPartnerCall() == TWO_SPADES ? TWO_NOTRUMPS : THREE_CLUBS;
    CMeaning m;
    if (call == superAccept) {
        AtLeast(m.m_length[minor], 3);
        // Counted from the bottom of the 1NT range: a lower of 15 gives at least 16 HCP and 17 TP.
        AtLeast(m.m_HCP, lower + 1);
        AtLeast(m.m_TP, lower + 2);
        return Explain(info, {m}, 136, kConvSuperAcceptance, kAlert);
    }
    if (call == Bid(3, minor)) {
        // The completion denies five cards in the minor only when the card plays
        // super-acceptances; otherwise it says nothing about length.
        if (mCardIs(ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE)) AtMost(m.m_length[minor], 4);
        return Explain(info, {m}, 137, kConvMinorTransferResponse);
    }
    Nothing(info);
}

// The transfer bidder after the completion or super-acceptance.
void CConvrespInterpSituation::mMinorTransferRebid(int const& call, CCallInfo& info) const
{
    constexpr int kConvShapeShowing = 177;
    const int p = m_situation.m_partnerTP.m_min;
    const eSuit strain = StrainOf(call);
    CMeaning m;
    if (!mSystem(FORUM_D)) {
        // 136 is the type mMinorTransfer gives the super-acceptance, so the two values must change
        // together.
        const bool superAccepted = mType() == 136;
        // After a super-acceptance the bidder must still bid his minor to stop: 3C over 2NT, or 3D
        // over 3C. With p = 15 this limits him to 9 TP.
        if (call == PASS || (superAccepted && call == THREE_CLUBS) ||
            (superAccepted && call == THREE_DIAMONDS && mPartnerCall() == THREE_CLUBS)) {
            AtMost(m.m_TP, 24 - p);
            return Explain(info, {m}, 0);
        }
        if (call == THREE_NOTRUMPS) {
            Shows(m, NOTRUMP);
            for (int suit = CLUBS; suit <= SPADES; ++suit) AtLeast(m.m_length[suit], 1);
            Between(m.m_HCP, 25 - p, 37);
            AtMost(m.m_TP, 32 - p);
            return Explain(info, {m}, 0);
        }
        // The bidder's own transfer tells which minor he holds. Four of that minor is the 24 to 25
        // invitation; four of the other falls through to the control cuebid.
        const bool clubs = mOwnCall() == TWO_SPADES;
        if ((call == FOUR_CLUBS && clubs) || (call == FOUR_DIAMONDS && !clubs)) {
            Between(m.m_TP, 24 - p, 25 - p);
            return Explain(info, {m}, 0);
        }
        if (call == FIVE_CLUBS || call == FIVE_DIAMONDS) {
            Shows(m, strain);
            AtLeast(m.m_TP, 26 - p);
            return Explain(info, {m}, 0);
        }
        // Every call not handled above is a slam try, so this limit is set once for all three
        // returns below: 16 TP or more with p = 15.
        AtLeast(m.m_TP, 31 - p);
        if (call == FOUR_NOTRUMPS) return Explain(info, {m}, TYPE_ACE_ASK, kConvBlackwood, kForcing);
        if (IsSuit(strain)) {
            m.m_secondRoundControl[strain] = KNOWLEDGE_YES;
            return Explain(info, {m}, TYPE_CONTROL_CUEBID, kConvControlShowingCuebid, kForcing);
        }
        return Explain(info, {m}, 0, 0, kForcing);
    }
    // Forum D: the strong transfer bidder shows his shape.
    auto minorShown = [&](int suit) {
        // Works on the shared m, so it must run before any other limit is put there.
        Shows(m, suit);
        AtLeast(m.m_length[suit], 5);
        AtLeast(m.m_TP, 25 - p);
        Explain(info, {m}, TYPE_NEW_SUIT, 0, kGameForcing);
    };
    // The major and 3NT tests must come before the minor tests, because the one for a 2NT transfer
    // accepts any call that reaches it.
    if (call == THREE_HEARTS || call == THREE_SPADES) {
        Between(m.m_length[strain], 3, 3);
        AtMost(m.m_length[strain == HEARTS ? SPADES : HEARTS], 1);
        AtLeast(m.m_TP, 25 - p);
        return Explain(info, {m}, 0, kConvShapeShowing, kGameForcing | kAlert);
    }
    if (call == THREE_NOTRUMPS) {
        Between(m.m_length[HEARTS], 3, 3);
        Between(m.m_length[SPADES], 3, 3);
        AtLeast(m.m_TP, 25 - p);
        return Explain(info, {m}, 0, kConvShapeShowing, kAlert);
    }
    // A diamond bid at any level is taken here after a 2S transfer, so 4D never reaches the 24 to
    // 25 range below in that case.
    if (mOwnCall() == TWO_SPADES && (call == DBL || strain == DIAMONDS)) return minorShown(DIAMONDS);
    if (mOwnCall() == THREE_CLUBS && (call == PASS || strain == CLUBS)) return minorShown(CLUBS);
    if (mOwnCall() == TWO_NOTRUMPS) return minorShown(CLUBS);
    if (call == FOUR_CLUBS || call == FOUR_DIAMONDS || (mIsBid(call) && LevelOf(call) == 5)) {
        Shows(m, strain);
        AtMost(m.m_length[HEARTS], 2);
        AtMost(m.m_length[SPADES], 2);
        // With p = 15, four of a minor shows 9 to 10 TP and a five-level bid 11 or more.
        if (LevelOf(call) == 4) Between(m.m_TP, 24 - p, 25 - p);
        else AtLeast(m.m_TP, 26 - p);
        return Explain(info, {m}, 0);
    }
    Nothing(info);
}
