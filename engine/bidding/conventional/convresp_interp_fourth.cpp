// The Convresp explanation of the fourth-suit-forcing sequences: the
// opener's answer to partner's fourth suit and the fourth-suit bidder's
// continuation after it (merged with the constructive modules' explanation).
#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/constructive/forced.h"
#include "engine/bidding/conventional/convresp.h"
#include "engine/bidding/conventional/convresp_explain.h"

using namespace convresp;

// The opener answers partner's fourth suit: O the opening suit, A partner's
// first suit, B the own rebid suit, F the fourth suit.
void CConvrespInterpSituation::mFourthSuitAnswer(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const eSuit o = StrainOf(s.m_openingBid), a = StrainOf(mPartnerPreviousCall()), b = StrainOf(mOwnCall()),
                f = StrainOf(mPartnerCall());
    if (!mIsBid(call)) return Explain(info, {}, 0);
    // Without four suits bid there is no fourth suit to answer.
    if (!IsSuit(o) || !IsSuit(a) || !IsSuit(b) || !IsSuit(f)) return Nothing(info);

    const bool oneRound = mCardIs(FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_ONE_ROUND);
    const bool cheapest = call == s.m_cheapestBid[StrainOf(call)];
    CMeaning m;
    unsigned flags = 0;
    // One round forcing: the cheapest bid is a minimum, a jump forces to game.
    auto strength = [&](int limit) {
        if (!oneRound) return;
        if (cheapest) {
            AtMost(m.m_TP, limit);
        } else {
            AtLeast(m.m_TP, 15);
            flags |= kGameForcing;
        }
    };
    auto shortInPartnersMajor = [&]() {
        if (IsMajor(a)) AtMost(m.m_length[a], 2);
    };
    const eSuit strain = StrainOf(call);
    const bool low = mPartnerCall() <= TWO_SPADES;

    if (strain == NOTRUMP) {
        Shows(m, NOTRUMP);
        m.m_stoppers[f].m_min = STOPPER_HALF;
        AtLeast(m.m_length[f], 2);
        AtMost(m.m_length[o], 5);
        shortInPartnersMajor();
        if (low) AtMost(m.m_length[b], 4);
        if (oneRound) {
            if (call == TWO_NOTRUMPS) AtMost(m.m_HCP, 13);
            else if (low) AtLeast(m.m_HCP, 14);
        }
        return Explain(info, {m}, TYPE_FOURTH_SUIT_ANSWER, 0, flags);
    }
    if (strain == a) {
        Shows(m, a);
        AtLeast(m.m_length[a], 3);
        strength(14);
        return Explain(info, {m}, TYPE_FOURTH_SUIT_ANSWER, 0, flags);
    }
    if (strain == o) {
        Shows(m, o);
        AtLeast(m.m_length[o], IsMajor(o) ? 6 : 5);
        shortInPartnersMajor();
        strength(14);
        if (IsMajor(o)) return Explain(info, {m}, TYPE_FOURTH_SUIT_ANSWER, 0, flags);
        // A minor rebid a third time: six cards, or five without a stopper
        // in the fourth suit.
        CMeaning unstopped = m;
        unstopped.m_stoppers[f].m_max = STOPPER_HALF;
        AtLeast(m.m_length[o], 6);
        return Explain(info, {m, unstopped}, TYPE_FOURTH_SUIT_ANSWER, 0, flags);
    }
    if (strain == b) {
        AtLeast(m.m_length[b], 5);
        if (b > o) AtLeast(m.m_length[o], 6);
        else shortInPartnersMajor();
        Shows(m, b);
        strength(14);
        return Explain(info, {m}, TYPE_FOURTH_SUIT_ANSWER, 0, flags);
    }
    if (strain == f) {
        AtLeast(m.m_length[f], 4);
        Shows(m, f);
        shortInPartnersMajor();
        AtMost(m.m_length[o], 5);
        AtMost(m.m_length[b], 4);
        strength(15);
        return Explain(info, {m}, TYPE_FOURTH_SUIT_ANSWER, 0, flags);
    }
    Nothing(info, TYPE_FOURTH_SUIT_ANSWER);
}

// The fourth-suit bidder's call after partner's answer: R the own first
// suit, S the call's strain, T partner's TP minimum.
void CConvrespInterpSituation::mFourthSuitRebid(int const& call, CCallInfo& info, CTestMarks& marks) const
{
    CInterpSituation const& s = m_situation;
    if (!mIsBid(call) || s.m_numCalls <= 7 || !mIsBid(mOwnEarlierCall())) return Explain(info, {}, 0);
    const eSuit r = StrainOf(mOwnEarlierCall()), strain = StrainOf(call);
    const int t = s.m_partnerTP.m_min;
    const bool cheapest = call == s.m_cheapestBid[strain];
    const bool game = mCardIs(FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_GAME);
    CMeaning m;

    // The own first suit rebid: six cards.
    if (IsSuit(strain) && strain == r && cheapest && StrainOf(mPartnerCall()) != strain) {
        AtLeast(m.m_length[strain], 6);
        AtLeast(m.m_TP, 13);
        return Explain(info, {m}, 0, 0, call <= FOUR_DIAMONDS ? kGameForcing : 0);
    }
    // The fourth suit rebid: a real suit.
    if (IsSuit(strain) && strain == StrainOf(mOwnCall()) && cheapest) {
        AtLeast(m.m_length[strain], strain < r ? 5 : 4);
        Shows(m, strain);
        if (game) {
            AtLeast(m.m_TP, 13);
            if (IsMinor(strain) && call > THREE_NOTRUMPS) AtLeast(m.m_TP, 28 - t);
        }
        if (IsSuit(r)) AtLeast(m.m_length[r], 5);
        return Explain(info, {m}, 0);
    }
    // The minor opening supported.
    const eSuit opening = StrainOf(s.m_openingBid);
    if (strain == opening && IsMinor(opening) &&
        !(mCardIs(FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_ONE_ROUND) && mPartnerCall() == TWO_NOTRUMPS)) {
        Shows(m, strain);
        AtLeast(m.m_length[strain], 5);
        if (LevelOf(call) == 4) AtLeast(m.m_TP, 29 - t);
        if (LevelOf(call) == 5) AtMost(m.m_TP, 28 - t);
        if (s.m_partnerLength[strain].m_min >= 5 && call <= THREE_SPADES && mPartnerCall() != TWO_NOTRUMPS)
            AtLeast(m.m_length[strain], 4);
        return Explain(info, {m}, 0, 0, call <= FOUR_DIAMONDS ? kGameForcing : 0);
    }

    // Everything else as the constructive modules explain it, narrowed by
    // what the fourth-suit sequence adds.
    const bool forcedToGame = game || (s.m_numCalls >= 2 && s.m_callInfos[s.m_numCalls - 2].m_gameForcing);
    const CCallInfo answer = forcedToGame ? CForcedInterpSituation(s).mInterpret(call, marks)
                                          : CConstr1InterpSituation(s).mInterpret(call, marks);
    const eSuit partners = StrainOf(mPartnerPreviousCall());
    if (strain == NOTRUMP && call <= THREE_NOTRUMPS && IsMajor(r)) {
        Between(m.m_length[r], 5, 5);
    } else if (strain == partners && IsMajor(partners)) {
        Between(m.m_length[partners], 4, 4);
        AtLeast(m.m_TP, 16);
        Shows(m, partners);
    }
    info = answer;
    static_cast<CInterpretation&>(info) = m;
    static_cast<CInterpretation&>(info) &= static_cast<CInterpretation const&>(answer);
}
