// The Convresp explanation of Drury and reverse Drury: the opener's answer
// (the opener's-rebid module's after an opponent acted) and the Drury
// bidder's rebid.
#include "engine/bidding/conventional/convresp.h"
#include "engine/bidding/conventional/convresp_explain.h"
#include "engine/bidding/rebids/open_rbd.h"

using namespace convresp;

namespace {

constexpr int kConvWeakDrury = 28, kConvStrongDrury = 29, kConvStrongReverseDrury = 30, kConvWeakReverseDrury = 31;

}  // namespace

// The opener's answer to Drury (strong: two of the major) or reverse Drury
// (strong: 2D).
void CConvrespInterpSituation::mDruryAnswer(int const& call, CCallInfo& info, bool reverse, CTestMarks& marks) const
{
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
    if (call == TWO_DIAMONDS) {
        if (reverse) AtLeast(m.m_TP, 14);
        else minimum();
        return Explain(info, {m}, type, reverse ? kConvStrongReverseDrury : kConvWeakDrury, kAlert);
    }
    if (reverse) minimum();
    else AtLeast(m.m_TP, 14);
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
    const eSuit opening = StrainOf(mPartnerPreviousCall());
    const bool bothMajors = mPartnerPreviousCall() == ONE_SPADE && mPartnerCall() == TWO_HEARTS;
    const eSuit strain = StrainOf(call);
    const int type = reverse ? 49 : 46;
    CMeaning m;
    auto shows = [&](int suit, int length) {
        Shows(m, suit);
        AtLeast(m.m_length[suit], length);
    };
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
    if (call == THREE_CLUBS) return clubs();
    if (!reverse && bothMajors) {
        if (call == THREE_HEARTS || call == FOUR_HEARTS)
            shows(HEARTS, 4);
        else if (call == THREE_SPADES || call == FOUR_SPADES)
            shows(SPADES, 3);
        else
            AtLeast(m.m_length[SPADES], 3);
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
        if (call == PASS) shows(HEARTS, 4);
        else shows(SPADES, 3);
        return Explain(info, {m}, type);
    }
    switch (call) {
    case PASS: openingSuit(); break;
    case TWO_HEARTS:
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
        if (mPartnerCall() == TWO_DIAMONDS) AtLeast(m.m_TP, 12);
    }
    Explain(info, {m}, type);
}
