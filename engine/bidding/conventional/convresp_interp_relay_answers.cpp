// The Convresp explanation of the calls around three relays: the answer to
// partner's Crowhurst 2C, the answer to partner's Wolff relay and the
// relayer's call after it, and the McCabe bidder's call after partner's
// puppet.
#include "engine/bidding/conventional/convresp.h"
#include "engine/bidding/conventional/convresp_explain.h"

using namespace convresp;

namespace {

// The type code of the answer to the Wolff relay, which the relayer's call reads.
constexpr int kWolffAnswer = 190;

}  // namespace

// Crowhurst: the opener answers partner's 2C after the 1NT rebid.
void CConvrespInterpSituation::mCrowhurstAnswer(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const eSuit strain = StrainOf(call);
    CMeaning m;
    if (call == TWO_NOTRUMPS) {
        AtLeast(m.m_HCP, 15);
        return Explain(info, {m}, 0, 0, kAlert | kGameForcing);
    }
    if (call == TWO_HEARTS || call == TWO_SPADES) {
        AtMost(m.m_HCP, 14);
        Shows(m, strain);
        if (strain == StrainOf(mPartnerPreviousCall())) Between(m.m_length[strain], 3, 3);
        else if (s.m_unbid[strain]) Between(m.m_length[strain], 4, 4);
        return Explain(info, {m}, 0);
    }
    if (call == TWO_DIAMONDS) {
        AtMost(m.m_HCP, 14);
        const int response = mPartnerPreviousCall(), opening = mOwnEarlierCall();
        if (response == ONE_HEART || response == ONE_SPADE) AtMost(m.m_length[StrainOf(response)], 2);
        for (int major : {HEARTS, SPADES})
            if (s.m_unbid[major]) AtMost(m.m_length[major], 3);
        if (opening == ONE_HEART || opening == ONE_SPADE) Between(m.m_length[StrainOf(opening)], 4, 4);
        return Explain(info, {m}, 0);
    }
    Nothing(info);
}

// The Wolff relay: 3C asks for a three-card fit of partner's major; 3D
// completes the relay to show a longer major.
void CConvrespInterpSituation::mWolffAnswer(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    CMeaning m;
    if (mPartnerCall() == THREE_CLUBS) {
        if (call == THREE_DIAMONDS) {
            const eSuit major = StrainOf(mPartnerPreviousCall());
            if (IsSuit(major)) AtMost(m.m_length[major], 2);
            return Explain(info, {m}, kWolffAnswer, 0, kAlert);
        }
        if (call == THREE_HEARTS || call == THREE_SPADES) {
            Between(m.m_length[StrainOf(call)], 3, 3);
            return Explain(info, {m}, kWolffAnswer);
        }
        return Explain(info, {}, 0);
    }
    if (mPartnerCall() == THREE_DIAMONDS) {
        const bool heartsUnbid = s.m_unbid[HEARTS], spadesUnbid = s.m_unbid[SPADES];
        if (call == THREE_HEARTS) {
            Shows(m, HEARTS);
            Between(m.m_length[HEARTS], heartsUnbid ? 4 : 3, heartsUnbid ? 4 : 3);
            return Explain(info, {m}, 0);
        }
        if (call == THREE_SPADES) {
            Shows(m, SPADES);
            Between(m.m_length[SPADES], spadesUnbid ? 4 : 3, spadesUnbid ? 4 : 3);
            AtMost(m.m_length[HEARTS], spadesUnbid ? 2 : 3);
            return Explain(info, {m}, 0);
        }
        if (call == THREE_NOTRUMPS) {
            AtMost(m.m_length[HEARTS], heartsUnbid ? 3 : 2);
            AtMost(m.m_length[SPADES], spadesUnbid ? 3 : 2);
            return Explain(info, {m}, 0);
        }
    }
    Nothing(info);
}

// The relayer's call after partner's answer to the Wolff relay.
void CConvrespInterpSituation::mWolffRebid(int const& call, CCallInfo& info) const
{
    const eSuit strain = StrainOf(call);
    CMeaning m;
    if (mIsBid(call) && call > THREE_NOTRUMPS) {
        // A notrump bid above 3NT is to play.
        if (IsSuit(strain)) AtLeast(m.m_length[strain], 6);
        else Shows(m, NOTRUMP);
        AtLeast(m.m_TP, 7);
        return Explain(info, {m}, 0);
    }
    if (mPartnerCall() == THREE_DIAMONDS) {
        if (call == PASS) {
            Shows(m, DIAMONDS);
            AtLeast(m.m_length[DIAMONDS], 5);
            return Explain(info, {m}, 0);
        }
        const eSuit first = StrainOf(mOwnEarlierCall());
        if (IsSuit(first) && call == Bid(3, first)) {
            AtLeast(m.m_length[first], 6);
            AtMost(m.m_TP, 6);
            return Explain(info, {m}, 0);
        }
    }
    Nothing(info);
}

// McCabe: after partner's 3C puppet the bidder passes with clubs, names his
// suit to play, or bids the opening suit to invite.
void CConvrespInterpSituation::mMcCabeRebid(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const eSuit opening = StrainOf(s.m_openingBid), strain = StrainOf(call);
    CMeaning m;
    auto signOff = [&](int suit) {
        if (suit != NO_SUIT) {
            Shows(m, suit);
            if (IsSuit(static_cast<eSuit>(suit))) AtLeast(m.m_length[suit], 6);
        }
        AtMost(m.m_TP, 13);
        if (IsSuit(opening)) AtMost(m.m_length[opening], 2);
        Explain(info, {m}, 0);
    };
    if (call == PASS) return signOff(CLUBS);
    if (IsSuit(opening) && call == s.m_cheapestBid[opening]) {
        AtLeast(m.m_length[opening], 1);
        AtLeast(m.m_TP, 16);
        return Explain(info, {m}, 0, 0, kForcing);
    }
    // A notrump bid is to play; a double or redouble tells no suit.
    if (!mIsBid(call)) return Nothing(info);
    signOff(strain);
}
