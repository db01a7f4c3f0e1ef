// Convresp's explanation of the Hello defence to 1NT, the Meckwell answers,
// relay transfers, the Forum D two-suiters and the transfer to diamonds
// after a 1NT overcall.
#include "engine/bidding/conventional/convresp.h"
#include "engine/bidding/conventional/convresp_explain.h"

using namespace convresp;

namespace {

constexpr int kConvTransferToDiamondsResponse = 166, kConvResponseToHello = 168, kConvHelloMajorAndMinor = 169,
              kConvAskingForMinor = 170;

}  // namespace

// The advancer of partner's Hello call.
void CConvrespInterpSituation::mHelloAnswer(int const& call, CCallInfo& info) const
{
    const int partner = mPartnerCall();
    const eSuit strain = StrainOf(call);
    CMeaning m;
    auto tp = [&](CMeaning meaning, int low, int high) {
        Between(meaning.m_TP, low, high);
        return meaning;
    };
    if (partner == TWO_CLUBS) {
        if (call == TWO_DIAMONDS) return Nothing(info, 139, kConvResponseToHello, kAlert);
        if (call == PASS) return Explain(info, {ShownSuit(CLUBS, 7)}, 0);
        if (call == DBL) return Explain(info, {ShownSuit(DIAMONDS, 7)}, 0);
        if (call == REDOUBLE) return Explain(info, {ShownSuit(HEARTS, 7)}, 0);
        if (IsSuitBid(call) && call < TWO_NOTRUMPS) return Explain(info, {ShownSuit(strain, 7)}, 0);
        return Nothing(info);
    }
    if (partner == TWO_DIAMONDS) {
        if (call == TWO_HEARTS) {
            Shows(m, HEARTS);
            AtMost(m.m_TP, 12);
            return Explain(info, {m}, 139, kConvResponseToHello, kAlert);
        }
        if (call == PASS || call == TWO_SPADES) {
            m = ShownSuit(call == PASS ? DIAMONDS : SPADES, 7);
            AtMost(m.m_length[HEARTS], 2);
            return Explain(info, {m}, 0);
        }
        if (call == THREE_HEARTS) return Explain(info, {tp(ShownSuit(HEARTS, 3), 11, 14)}, TYPE_RAISE);
        if (call == FOUR_HEARTS) return Explain(info, {tp(ShownSuit(HEARTS, 3), 15, 37)}, TYPE_RAISE);
        if (IsNotrumpBid(call)) {
            Shows(m, NOTRUMP);
            AtMost(m.m_length[HEARTS], 2);
            AtLeast(m.m_HCP, 10);
            return Explain(info, {m}, TYPE_NOTRUMP);
        }
        const int suit = call == DBL ? DIAMONDS : call == REDOUBLE ? HEARTS : strain;
        return Explain(info, {tp(ShownSuit(suit, 6), 10, 37)}, TYPE_NEW_SUIT);
    }
    if (partner == TWO_HEARTS) {
        if (call == PASS) {
            AtLeast(m.m_length[HEARTS], 2);
            return Explain(info, {m}, 0);
        }
        if (call == TWO_SPADES) {
            AtLeast(m.m_length[SPADES], 2);
            return Explain(info, {m}, TYPE_PREFERENCE);
        }
        if (call == TWO_NOTRUMPS) {
            Shows(m, NOTRUMP);
            AtMost(m.m_length[HEARTS], 2);
            AtMost(m.m_length[SPADES], 2);
            AtLeast(m.m_HCP, 10);
            return Explain(info, {m}, TYPE_NOTRUMP);
        }
        if (call == THREE_HEARTS || call == THREE_SPADES) return Explain(info, {tp(ShownSuit(strain, 3), 11, 14)}, 3);
        if (call == FOUR_HEARTS || call == FOUR_SPADES) return Explain(info, {tp(ShownSuit(strain, 3), 15, 37)}, 3);
        return Nothing(info);
    }
    if (partner == TWO_NOTRUMPS || partner == THREE_CLUBS) {
        if (partner == TWO_NOTRUMPS && call == THREE_CLUBS) {
            Shows(m, CLUBS);
            return Explain(info, {m}, 139, kConvResponseToHello, kAlert);
        }
        if (call == PASS) {
            AtLeast(m.m_length[CLUBS], 2);
            return Explain(info, {m}, 0);
        }
        if (call == THREE_DIAMONDS) return Explain(info, {ShownSuit(DIAMONDS, 2)}, TYPE_PREFERENCE);
    }
    Nothing(info);
}

// The Hello bidder after partner's answer.
void CConvrespInterpSituation::mHelloRebid(int const& call, CCallInfo& info) const
{
    if (mOwnCall() == TWO_CLUBS) {
        if (call == PASS) return Explain(info, {ShownSuit(DIAMONDS, 6)}, 0);
        if (call == TWO_HEARTS || call == TWO_SPADES)
            return Explain(info, {ShownSuit(StrainOf(call), 5)}, 140, kConvHelloMajorAndMinor, kAlert);
        if (call == THREE_DIAMONDS) {
            CMeaning m = ShownSuit(DIAMONDS, 6);
            AtLeast(m.m_TP, 17);
            return Explain(info, {m}, 0);
        }
    }
    if (mOwnCall() == TWO_DIAMONDS && call == THREE_HEARTS) {
        CMeaning m = ShownSuit(HEARTS, 6);
        AtLeast(m.m_TP, 17);
        return Explain(info, {m}, TYPE_REBID);
    }
    Nothing(info);
}

// Partner showed a major and a minor: 2NT asks for the minor, the major is
// passed or raised.
void CConvrespInterpSituation::mHelloMajorAndMinor(int const& call, CCallInfo& info) const
{
    const eSuit major = StrainOf(mPartnerCall());
    if (!IsSuit(major)) return Nothing(info);
    CMeaning m;
    if (call == TWO_NOTRUMPS) {
        AtMost(m.m_length[major], 2);
        return Explain(info, {m}, 141, kConvAskingForMinor, kAlert);
    }
    if (call == PASS) {
        AtLeast(m.m_length[major], 2);
        return Explain(info, {m}, 0);
    }
    if (call == mPartnerCall() + 16 || call == mPartnerCall() + 32) {
        AtLeast(m.m_length[major], 3);
        if (call == mPartnerCall() + 16) Between(m.m_TP, 11, 14);
        else AtLeast(m.m_TP, 14);
        return Explain(info, {m}, TYPE_RAISE);
    }
    Nothing(info);
}

// Partner asked for the minor.
void CConvrespInterpSituation::mHelloMinorNamed(int const& call, CCallInfo& info) const
{
    if (call == THREE_CLUBS || call == THREE_DIAMONDS) return Explain(info, {ShownSuit(StrainOf(call), 4)}, 0);
    Nothing(info);
}

// Partner's 2C transfer to diamonds after the bidder's 1NT overcall.
void CConvrespInterpSituation::mTransferToDiamonds(int const& call, CCallInfo& info) const
{
    if (call == TWO_DIAMONDS) return Nothing(info, 137, kConvTransferToDiamondsResponse, kAlert);
    Nothing(info);
}

// Partner's relay transfer: 2D completes it (and shows nothing at all);
// anything else names a suit (Pass clubs, Redouble hearts).
void CConvrespInterpSituation::mRelayTransferAnswer(int const& call, CCallInfo& info) const
{
    if (call == TWO_DIAMONDS) return Explain(info, {}, 144, kConvRelayTransferResponse, kAlert);
    mNamedStrain(call, info);
}

// Pass names clubs, Redouble hearts, a bid its strain; a Double nothing.
void CConvrespInterpSituation::mNamedStrain(int const& call, CCallInfo& info) const
{
    CMeaning m;
    if (call == PASS) Shows(m, CLUBS);
    if (call == REDOUBLE) Shows(m, HEARTS);
    if (mIsBid(call)) Shows(m, StrainOf(call));
    Explain(info, {m}, 0);
}

// The relay-transfer bidder after partner's 2D describes the major S it
// showed (call n-8).
void CConvrespInterpSituation::mRelayTransferRebid(int const& call, CCallInfo& info) const
{
    const eSuit s = StrainOf(m_callBack[7]);
    if (m_situation.m_numCalls < 8 || !IsMajor(s)) return mNamedStrain(call, info);
    const eSuit other = s == HEARTS ? SPADES : HEARTS;
    CMeaning m;
    auto values = [&](int tpLow, int tpHigh, int hcpLow, int hcpHigh) {
        Between(m.m_TP, tpLow, tpHigh);
        Between(m.m_HCP, hcpLow, hcpHigh);
    };
    if (call == Bid(2, s)) {
        Shows(m, s);
        AtLeast(m.m_length[s], 6);
        values(11, 12, 10, 12);
        return Explain(info, {m}, TYPE_REBID);
    }
    Between(m.m_length[s], 5, 5);
    if (call == TWO_NOTRUMPS) {
        Shows(m, NOTRUMP);
        Between(m.m_length[CLUBS], 2, 4);
        Between(m.m_length[DIAMONDS], 2, 4);
        Between(m.m_length[other], 2, 3);
        values(11, 12, 10, 12);
        return Explain(info, {m}, TYPE_NOTRUMP);
    }
    if (call == THREE_NOTRUMPS || call == Bid(3, s)) {
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != s) Between(m.m_length[suit], 2, 3);
        if (call == THREE_NOTRUMPS) {
            Shows(m, NOTRUMP);
            Between(m.m_HCP, 12, 17);
            AtLeast(m.m_TP, 13);
            return Explain(info, {m}, TYPE_NOTRUMP);
        }
        Shows(m, s);
        AtLeast(m.m_TP, 18);
        return Explain(info, {m}, TYPE_REBID, 0, kGameForcing);
    }
    const eSuit named = call == PASS ? CLUBS : call == REDOUBLE ? HEARTS : StrainOf(call);
    AtLeast(m.m_TP, 11);
    AtLeast(m.m_HCP, 10);
    if (named != NO_SUIT) {
        Shows(m, named);
        if (IsSuit(named)) AtLeast(m.m_length[named], 4);
    }
    Explain(info, {m}, TYPE_NEW_SUIT, 0, kForcing);
}

// Partner's Forum D two-suiter: notrump asks for the unknown suit, a pass or
// a suit bid gives preference. A double or redouble shows nothing.
void CConvrespInterpSituation::mForumDTwoSuiterAnswer(int const& call, CCallInfo& info) const
{
    if (IsNotrumpBid(call)) return Nothing(info, 147, kConvUnknownSuitAsk, kAlert | kForcing);
    if (call == PASS) return Explain(info, {ShownSuit(CLUBS, 2)}, TYPE_PREFERENCE, kConvPreference);
    if (IsSuitBid(call)) return Explain(info, {ShownSuit(StrainOf(call), 2)}, TYPE_PREFERENCE, kConvPreference);
    Nothing(info);
}

// The two-suiter names its unknown suit (a pass the clubs), or plays
// notrump. A double or redouble shows nothing.
void CConvrespInterpSituation::mForumDUnknownSuitNamed(int const& call, CCallInfo& info) const
{
    if (call == PASS) return Explain(info, {ShownSuit(CLUBS, 5)}, 0);
    if (IsSuitBid(call)) return Explain(info, {ShownSuit(StrainOf(call), 5)}, 0);
    CMeaning m;
    if (IsNotrumpBid(call)) Shows(m, NOTRUMP);
    Explain(info, {m}, 0);
}

// The partner of a lead-directing double: a raise of the doubled suit by
// level, another suit of five; notrump is natural.
void CConvrespInterpSituation::mLeadDirectingAdvance(int const& call, CCallInfo& info) const
{
    if (!mIsBid(call)) return Explain(info, {}, 0);
    const eSuit strain = StrainOf(call);
    CMeaning m;
    Shows(m, strain);
    if (strain == NOTRUMP) return Explain(info, {m}, TYPE_NOTRUMP);
    if (strain == StrainOf(m_callBack[2])) {
        AtLeast(m.m_length[strain], LevelOf(call));
        if (LevelOf(call) <= 4) AtLeast(m.m_TP, 10);
    } else {
        AtLeast(m.m_length[strain], 5);
        AtLeast(m.m_TP, 10);
    }
    Explain(info, {m}, 0);
}

// Partner's 2NT for both minors: a club bid gives preference; every other
// call shows nothing at all.
void CConvrespInterpSituation::mMeckwellMinorsPreference(int const& call, CCallInfo& info) const
{
    if (StrainOf(call) == CLUBS) return Explain(info, {ShownSuit(CLUBS, 3)}, 0, kConvPreference);
    Explain(info, {}, 0);
}

// The Meckwell doubler answers partner's 2C relay: a pass with clubs, 2D
// with diamonds, 2H with both majors, 2NT with a strong hand.
void CConvrespInterpSituation::mMeckwellRelayAnswer(int const& call, CCallInfo& info) const
{
    constexpr int kConvSingleSuitedClubs = 276, kConvSingleSuitedDiamonds = 277, kConvBothMajors = 76;
    if (call == PASS) return Explain(info, {ShownSuit(CLUBS, 6)}, 0, kConvSingleSuitedClubs, kAlert);
    if (call == TWO_DIAMONDS) return Explain(info, {ShownSuit(DIAMONDS, 6)}, 0, kConvSingleSuitedDiamonds);
    CMeaning m;
    if (call == TWO_HEARTS) {
        m = ShownSuit(HEARTS, 4);
        Shows(m, SPADES);
        AtLeast(m.m_length[SPADES], 4);
        return Explain(info, {m}, 239, kConvBothMajors, kAlert);
    }
    if (call == TWO_NOTRUMPS) {
        AtLeast(m.m_HCP, 19);
        return Explain(info, {m}, 0);
    }
    Explain(info, {}, 0);
}
