// The Convresp explanation of the artificial sequences after a major: Drury
// and reverse Drury (the opener's answer, the opener's-rebid module's after
// an opponent acted, and the Drury bidder's rebid) and Flannery.
#include "engine/bidding/conventional/convresp.h"
#include "engine/bidding/conventional/convresp_explain.h"
#include "engine/bidding/rebids/open_rbd.h"

using namespace convresp;

namespace {

// Turns one call in a Drury or Flannery auction into bounds on suit lengths, HCP and TP, then
// hands them to Explain with a type and a label. For each convention one method reads the reply to
// the conventional bid and another the rebid after that reply. They keep no state between them:
// each works out its place in the auction from the own and partner's earlier calls and writes its
// result to info. The lambdas in each method fill a single CMeaning, so every bound has to be set
// before the lambda or return that calls Explain.
constexpr int kConvWeakDrury = 28, kConvStrongDrury = 29, kConvStrongReverseDrury = 30, kConvWeakReverseDrury = 31;

}  // namespace

// The opener's answer to Drury (strong: two of the major) or reverse Drury
// (strong: 2D).
void CConvrespInterpSituation::mDruryAnswer(int const& call, CCallInfo& info, bool reverse, CTestMarks& marks) const
{
    // The conventional meanings hold only while RHO has passed. Otherwise the opener's-rebid
    // module gives the whole explanation, and marks is used on this path alone.
    if (!mRhoPassed()) {
        info = COpenRbdInterpSituation(m_situation).mInterpret(call, marks);
        return;
    }
    CMeaning m;
    auto minimum = [&]() {
        AtMost(m.m_HCP, 12);
        AtMost(m.m_TP, 13);
    };
    const int type = reverse ? 48 : 45;
    // 2D is the one call whose strength swaps with the variant: 14 or more TP in reverse Drury, at
    // most 12 HCP and 13 TP otherwise.
    if (call == TWO_DIAMONDS) {
        if (reverse) AtLeast(m.m_TP, 14);
        else minimum();
        return Explain(info, {m}, type, reverse ? kConvStrongReverseDrury : kConvWeakDrury, kAlert);
    }
    // From here on the strengths are the mirror image of 2D, and this covers every remaining call,
    // not just two of a major.
    if (reverse) minimum();
    else AtLeast(m.m_TP, 14);
    // A 1S opener who bids 2H has a second suit, so four hearts are recorded in both variants.
    if (call == TWO_HEARTS && mOwnCall() == ONE_SPADE) {
        AtLeast(m.m_length[HEARTS], 4);
        if (!reverse) Shows(m, HEARTS);
    }
    const bool major = call == TWO_HEARTS || call == TWO_SPADES;
    Explain(info, {m}, type, major ? (reverse ? kConvWeakReverseDrury : kConvStrongDrury) : 0);
}

// The Drury bidder's rebid after the opener's answer.
void CConvrespInterpSituation::mDruryRebid(int const& call, CCallInfo& info, bool reverse) const
{
    // Seen from the Drury bidder's seat, partner's previous call is the opening and partner's last
    // call the answer to Drury.
    const eSuit opening = StrainOf(mPartnerPreviousCall());
    const bool bothMajors = mPartnerPreviousCall() == ONE_SPADE && mPartnerCall() == TWO_HEARTS;
    const eSuit strain = StrainOf(call);
    const int type = reverse ? 49 : 46;
    CMeaning m;
    auto shows = [&](int suit, int length) {
        Shows(m, suit);
        AtLeast(m.m_length[suit], length);
    };
    // 3C denies support for what partner has shown: at most two cards in the opened major, or two
    // spades and three hearts when partner has bid both majors.
    auto clubs = [&]() {
        shows(CLUBS, 6);
        if (bothMajors) {
            AtMost(m.m_length[SPADES], 2);
            AtMost(m.m_length[HEARTS], 3);
        } else if (IsSuit(opening)) {
            AtMost(m.m_length[opening], 2);
        }
        AtLeast(m.m_TP, reverse ? 10 : 11);
        Between(m.m_HCP, 9, 11);
        Explain(info, {m}, reverse ? TYPE_NEW_SUIT : type);
    };
    auto openingSuit = [&]() {
        if (IsSuit(opening)) shows(opening, 3);
    };
    // Tested before the variants split, because 3C means long clubs in all of them.
    if (call == THREE_CLUBS) return clubs();
    if (!reverse && bothMajors) {
        if (call == THREE_HEARTS || call == FOUR_HEARTS)
            shows(HEARTS, 4);
        else if (call == THREE_SPADES || call == FOUR_SPADES)
            shows(SPADES, 3);
        else
            AtLeast(m.m_length[SPADES], 3);
        // The level carries the strength: three of a major stops at 11 TP, four starts at 12.
        if (call == THREE_HEARTS || call == THREE_SPADES) AtMost(m.m_TP, 11);
        if (call == FOUR_HEARTS || call == FOUR_SPADES) AtLeast(m.m_TP, 12);
        return Explain(info, {m}, type);
    }
    if (!reverse) {
        switch (call) {
        case TWO_HEARTS:
        case TWO_SPADES: shows(strain, 3); break;
        case THREE_HEARTS:
        case THREE_SPADES:
            shows(strain, 3);
            AtMost(m.m_TP, 11);
            AtMost(m.m_HCP, 11);
            break;
        case FOUR_HEARTS:
        case FOUR_SPADES:
            shows(strain, 3);
            AtLeast(m.m_TP, 12);
            break;
        default:
            if (IsSuit(opening)) AtLeast(m.m_length[opening], 3);
        }
        return Explain(info, {m}, type);
    }
    if (bothMajors) {
        // Passing leaves 2H as the contract, which needs four hearts opposite partner's second
        // suit. Bidding on goes back to the three-card spade support.
        if (call == PASS) shows(HEARTS, 4);
        else shows(SPADES, 3);
        return Explain(info, {m}, type);
    }
    switch (call) {
    case PASS: openingSuit(); break;
    case TWO_HEARTS:
        // Over a 1S opening 2H is a suit of its own, with four hearts, exactly three spades and 12
        // or more TP. Over a heart opening it is a limited return to partner's suit.
        shows(HEARTS, opening == SPADES ? 4 : 3);
        if (opening == SPADES) {
            Between(m.m_length[SPADES], 3, 3);
            AtLeast(m.m_TP, 12);
        } else {
            AtMost(m.m_TP, 11);
            AtMost(m.m_HCP, 11);
        }
        break;
    case TWO_SPADES:
        shows(SPADES, 3);
        AtMost(m.m_TP, 11);
        AtMost(m.m_HCP, 11);
        break;
    case TWO_NOTRUMPS:
        if (IsSuit(opening)) {
            Shows(m, opening);
            Between(m.m_length[opening], 3, 3);
        }
        AtLeast(m.m_TP, 12);
        break;
    case THREE_HEARTS:
    case THREE_SPADES:
        shows(strain, 4);
        AtLeast(m.m_TP, 12);
        break;
    default:
        openingSuit();
        // 2D was the strong answer in reverse Drury, so only after it does a call not listed above
        // promise 12 TP.
        if (mPartnerCall() == TWO_DIAMONDS) AtLeast(m.m_TP, 12);
    }
    Explain(info, {m}, type);
}

// ---------------------------------------------------------------------------
// Flannery

// Partner's Flannery 2D: preferences, the 2NT ask, invitations, game by
// transfer or directly, notrump without a fit.
void CConvrespInterpSituation::mFlannery(int const& call, CCallInfo& info) const
{
    constexpr int kAnswer = 42, kConvSixDiamonds = 33, kConvMajorFit = 34;
    constexpr int kConvFlanneryTransfer = 64;
    CMeaning m;
    // No fit means falling short of eight cards opposite five hearts and four spades, hence at
    // most two hearts and three spades.
    auto noFit = [&](int hcp) {
        AtMost(m.m_length[HEARTS], 2);
        AtMost(m.m_length[SPADES], 3);
        AtLeast(m.m_HCP, hcp);
        Explain(info, {m}, kAnswer);
    };
    auto support = [&](int suit, int low, int high, int label, unsigned flags) {
        // Support completes an eight-card fit: three hearts facing five, or four spades facing
        // four.
        AtLeast(m.m_length[suit], suit == HEARTS ? 3 : 4);
        Between(m.m_TP, low, high);
        Explain(info, {m}, kAnswer, label, flags);
    };
    switch (call) {
    case PASS:
        AtLeast(m.m_length[DIAMONDS], 6);
        AtMost(m.m_length[HEARTS], 1);
        AtMost(m.m_length[SPADES], 2);
        AtMost(m.m_HCP, 13);
        return Explain(info, {m}, kAnswer, kConvSixDiamonds);
    case TWO_HEARTS:
    case TWO_SPADES: AtMost(m.m_HCP, 13); return Explain(info, {m}, kAnswer, kConvPreference);
    case TWO_NOTRUMPS: AtLeast(m.m_TP, 17); return Explain(info, {m}, kAnswer, kConvMajorFit, kAlert);
    case THREE_HEARTS: return support(HEARTS, 10, 12, 0, 0);
    case THREE_SPADES: return support(SPADES, 10, 12, 0, 0);
    case THREE_NOTRUMPS: return noFit(14);
    // The transfers sit two strains below their target, 4C for hearts and 4D for spades, with the
    // same 13 to 16 TP as the direct game bids.
    case FOUR_CLUBS: return support(HEARTS, 13, 16, kConvFlanneryTransfer, kAlert);
    case FOUR_DIAMONDS: return support(SPADES, 13, 16, kConvFlanneryTransfer, kAlert);
    case FOUR_HEARTS: return support(HEARTS, 13, 16, 0, 0);
    case FOUR_SPADES: return support(SPADES, 13, 16, 0, 0);
    case FOUR_NOTRUMPS: return noFit(20);
    // 5NT needs more than 6NT because it forces the opener to choose between six and seven, while
    // 6NT may be passed.
    case FIVE_NOTRUMPS: return noFit(24);
    case SIX_NOTRUMPS: return noFit(22);
    case SEVEN_NOTRUMPS: return noFit(26);
    default: Nothing(info, kAnswer);
    }
}

// The Flannery opener's rebid: the shape after 2NT, acceptance of an
// invitation, notrump slams.
void CConvrespInterpSituation::mFlanneryRebid(int const& call, CCallInfo& info) const
{
    constexpr int kRebid = 43, kConvPuppetRebid = 35;
    CMeaning m;
    auto minors = [&](int clubs, int diamonds, int tpLow, int tpHigh, int label) {
        Between(m.m_length[CLUBS], clubs, clubs);
        Between(m.m_length[DIAMONDS], diamonds, diamonds);
        Between(m.m_TP, tpLow, tpHigh);
        Explain(info, {m}, kRebid, label);
    };
    auto points = [&](int hcpLow, int hcpHigh, int tpLow, int tpHigh) {
        Between(m.m_HCP, hcpLow, hcpHigh);
        Between(m.m_TP, tpLow, tpHigh);
        Explain(info, {m}, kRebid);
    };
    const int asked = mPartnerCall();
    if (asked == TWO_NOTRUMPS) {
        switch (call) {
        // The two minor lengths add up to four in each answer, leaving nine cards for the majors.
        case THREE_CLUBS: return minors(3, 1, 13, 17, 36);
        case THREE_DIAMONDS: return minors(1, 3, 13, 17, 37);
        case THREE_HEARTS:
            // With 2-2 in the minors the bid shows strength instead of shape: 3H is the lower
            // range, 3S and 3NT the upper. The HCP limit must come first, since minors already
            // explains the call.
            AtMost(m.m_HCP, 12);
            return minors(2, 2, 13, 14, 38);
        case THREE_SPADES:
        case THREE_NOTRUMPS:
            AtLeast(m.m_HCP, 13);
            return minors(2, 2, 15, 17, 38);
        case FOUR_CLUBS: return minors(4, 0, 14, 18, 39);
        case FOUR_DIAMONDS: return minors(0, 4, 14, 18, 40);
        default: break;
        }
    } else if (asked == THREE_HEARTS || asked == THREE_SPADES) {
        // Adding 16 gives the same strain one level higher, so 3H is accepted by 4H. The 16 TP
        // needed make 26 with the invitation's minimum of 10.
        if (call == asked + 16) return points(13, 37, 16, 37);
        if (call == PASS) return points(0, 13, 0, 15);
    } else if (asked == FOUR_CLUBS || asked == FOUR_DIAMONDS) {
        // After a transfer the opener's call says nothing about the hand, so only the label is
        // given.
        return Nothing(info, kRebid, kConvPuppetRebid);
    } else if (asked == FOUR_NOTRUMPS) {
        // 13 HCP facing the 20 of 4NT make 33, enough for a small slam. The upper limit of 37 is
        // the most HCP a hand can hold, so it sets no real bound.
        if (call == SIX_NOTRUMPS) return points(13, 37, 15, 37);
        if (call == PASS) return points(0, 12, 0, 15);
    } else if (asked == FIVE_NOTRUMPS) {
        if (call == SEVEN_NOTRUMPS) return points(13, 37, 15, 37);
        if (call == SIX_NOTRUMPS) return points(0, 12, 0, 15);
    } else if (asked == SIX_NOTRUMPS) {
        // 15 HCP facing at least 22 make 37 for the grand slam, the same total as 13 facing the 24
        // of 5NT.
        if (call == SEVEN_NOTRUMPS) return points(15, 37, 17, 37);
        if (call == PASS) return points(0, 14, 0, 17);
    }
    Nothing(info, kRebid);
}
