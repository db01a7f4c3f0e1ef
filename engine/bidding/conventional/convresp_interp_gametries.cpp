// Convresp's explanation of the answers to game tries after a raise of a
// major (long-suit, short-suit and its ask, the game try after Drury) and to
// the Western and Eastern cuebids.
#include <vector>

#include "engine/bidding/conventional/convresp.h"
#include "engine/bidding/conventional/convresp_explain.h"

using namespace convresp;

namespace {

// The 15-17 balanced hand with the stopper: no five-card suit beside a major
// opening's five, no void, no five-card unbid suit.
void StrongNotrump(CMeaning& m, CInterpSituation const& s, int low, int high)
{
    Between(m.m_HCP, low, high);
    const eSuit opening = CResponseInterpView::StrainOf(s.m_openingBid);
    if (CResponseInterpView::IsMajor(opening)) AtMost(m.m_length[opening], 5);
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        AtLeast(m.m_length[suit], 1);
        if (s.m_unbid[suit]) AtMost(m.m_length[suit], 4);
    }
}

}  // namespace

// The answer to partner's Eastern or Western cuebid: notrump by strength, the
// cue again with 15-17 when 2NT is gone, else a suit.
void CConvrespInterpSituation::mCuebidAnswer(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const bool twoNotrumpLegal = s.m_lowestBid <= TWO_NOTRUMPS;
    CMeaning m;
    if (call == TWO_NOTRUMPS || (call == THREE_NOTRUMPS && !twoNotrumpLegal)) {
        Shows(m, NOTRUMP);
        AtMost(m.m_HCP, 14);
        for (int suit = CLUBS; suit <= SPADES; ++suit) AtLeast(m.m_length[suit], 2);
        return Explain(info, {m}, TYPE_NOTRUMP);
    }
    if (call == THREE_NOTRUMPS) {
        Shows(m, NOTRUMP);
        StrongNotrump(m, s, 15, 17);
        return Explain(info, {m}, TYPE_NOTRUMP);
    }
    // The strong balanced answers the bidding side makes above 3NT.
    if (call == FOUR_NOTRUMPS) {
        Shows(m, NOTRUMP);
        StrongNotrump(m, s, 18, 19);
        return Explain(info, {m}, TYPE_NOTRUMP);
    }
    if (call == SIX_NOTRUMPS) {
        Shows(m, NOTRUMP);
        AtLeast(m.m_HCP, 20);
        return Explain(info, {m}, TYPE_NOTRUMP);
    }
    if (IsNotrumpBid(call)) return Nothing(info, TYPE_NOTRUMP);
    if (mIsBid(mPartnerCall()) && call == mPartnerCall() + 16) {
        StrongNotrump(m, s, 15, 17);
        return Explain(info, {m}, 160, kConvCueBid, kAlert | kForcing);
    }
    if (!mIsBid(call)) return Explain(info, {}, 0);
    const eSuit strain = StrainOf(call);
    Shows(m, strain);
    if (strain == StrainOf(mOwnCall())) return Explain(info, {m}, TYPE_REBID);
    AtLeast(m.m_length[strain], 4);
    Explain(info, {m}, TYPE_NEW_SUIT);
}

// After the bidder's cue again: 4NT stops short of slam, anything else is
// the notrump slam.
void CConvrespInterpSituation::mRecue(int const& call, CCallInfo& info) const
{
    CMeaning m;
    Shows(m, NOTRUMP);
    if (call == FOUR_NOTRUMPS) AtMost(m.m_HCP, 16);
    else AtLeast(m.m_HCP, 16);
    Explain(info, {m}, TYPE_NOTRUMP);
}

// The raiser's answer to a game try: three of the major declines, four
// accepts; with both kinds of tries the relays to the short-suit ask.
// Game is bid from a combined 26, at the raise's top, or near either with
// the try suit's values right; a long-suit try is also accepted at any
// strength with its ace, its king or shortness in it.
void CConvrespInterpSituation::mGameTryAnswer(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const int partnerTP = s.m_partnerTP.m_min, maximum = s.m_ownHCP.m_max;
    const eSuit o = StrainOf(s.m_openingBid);
    CMeaning m;
    auto declines = [&] {
        AtMost(m.m_TP, 25 - partnerTP);
        AtMost(m.m_HCP, maximum - 1);
    };
    const CBiddingConventionCard& card = mOurCard();
    if (mType() == TYPE_SHORT_SUIT_GAME_TRY && card.mLongSuitGameTries() && card.mShortSuitGameTries() &&
        !mRhoBid()) {
        if ((call == TWO_NOTRUMPS && mOwnCall() == TWO_HEARTS && mPartnerCall() == TWO_SPADES) ||
            (call == THREE_CLUBS && mOwnCall() == TWO_SPADES && mPartnerCall() == TWO_NOTRUMPS))
            return Nothing(info, 166, kConvShortSuitAsk, kAlert);
        if (call == PASS && mOwnType() == 166 && IsSuit(o) && StrainOf(mPartnerCall()) == o) {
            declines();
            return Explain(info, {m}, 0);
        }
    }
    if (IsSuit(o) && call == Bid(3, o)) {
        Shows(m, o);
        declines();
        return Explain(info, {m}, TYPE_REBID);
    }
    if (IsSuit(o) && call == Bid(4, o)) {
        Shows(m, o);
        CMeaning values = m, highCards = m;
        AtLeast(values.m_TP, 25 - partnerTP);
        AtLeast(highCards.m_HCP, maximum - 2);
        std::vector<CMeaning> accepts{values, highCards};
        const bool longSuitTry = mType() == TYPE_LONG_SUIT_GAME_TRY;
        eSuit t = StrainOf(mPartnerCall());
        if (longSuitTry && mOwnCall() == TWO_HEARTS && mPartnerCall() == TWO_NOTRUMPS && card.mLongSuitGameTries() &&
            card.mShortSuitGameTries())
            t = SPADES;
        if (longSuitTry && IsSuit(t) && t != o) {
            CMeaning ace = m, king = m, shortness = m;
            ace.m_ace[t] = KNOWLEDGE_YES;
            king.m_king[t] = KNOWLEDGE_YES;
            AtMost(shortness.m_length[t], 1);
            accepts.insert(accepts.end(), {ace, king, shortness});
        }
        Explain(info, {}, TYPE_REBID);
        info.m_alternatives = accepts;
        return;
    }
    Nothing(info);
}

// The game-trier names its short suit after partner's ask. A bid in the
// opening suit names the suit the ask's step skipped: 3S over a spade
// opening the clubs, 3H over a heart opening the spades, four of it the suit
// RHO bid.
void CConvrespInterpSituation::mShortSuitNamed(int const& call, CCallInfo& info) const
{
    if (call == PASS) return Nothing(info);
    if (!IsSuitBid(call)) return Explain(info, {}, 0);
    CInterpSituation const& s = m_situation;
    const eSuit o = StrainOf(s.m_openingBid);
    eSuit shortSuit = StrainOf(call);
    if (shortSuit == o) {
        if (call == THREE_SPADES) shortSuit = CLUBS;
        else if (call == THREE_HEARTS) shortSuit = SPADES;
        else shortSuit = IsSuit(mRhoStrain()) && mRhoStrain() != o ? mRhoStrain() : NO_SUIT;
    }
    if (!IsSuit(shortSuit)) return Nothing(info, TYPE_SHORT_SUIT_GAME_TRY, kConvShortSuitGameTry);
    CMeaning m;
    AtMost(m.m_length[shortSuit], 1);
    Explain(info, {m}, TYPE_SHORT_SUIT_GAME_TRY, kConvShortSuitGameTry);
}

// The Drury bidder's answer to the opener's game try: three of the opening
// declines (no top honour in the try suit), four accepts.
void CConvrespInterpSituation::mDruryGameTryAnswer(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const eSuit g = StrainOf(mPartnerPreviousCall()), e = StrainOf(mPartnerCall());
    if (!IsSuit(g) || (call != Bid(3, g) && call != Bid(4, g))) return Nothing(info);
    CMeaning m;
    if (call == Bid(3, g)) {
        AtMost(m.m_TP, s.m_ownTP.m_max - 1);
        AtMost(m.m_HCP, s.m_ownHCP.m_max - 1);
        if (IsSuit(e)) {
            m.m_ace[e] = KNOWLEDGE_NO;
            m.m_king[e] = KNOWLEDGE_NO;
            AtLeast(m.m_length[e], 3);
        }
    } else {
        AtLeast(m.m_TP, s.m_ownTP.m_min + 1);
        AtLeast(m.m_HCP, s.m_ownHCP.m_min + 1);
    }
    Explain(info, {m}, 0);
}
