// The Convresp explanation of the calls after partner's runout from the
// partnership's doubled 1NT: the forced relays, the competing exit
// transfers and the preferences and suits over a two-suited runout.
#include "engine/bidding/conventional/convresp.h"
#include "engine/bidding/conventional/convresp_explain.h"

using namespace convresp;

// Partner's pass forcing a redouble (171), exit transfer (172) or
// single-suited redouble (173): the relays that complete them.
void CConvrespInterpSituation::mRunoutRelay(int const& call, CCallInfo& info) const
{
    // The default branch serves code 173 and would give any other code sent here the same 2C
    // relay. A call that isn't the relay breaks out of the switch and is explained without a type
    // or convention.
    switch (mType()) {
    case TYPE_PASS_FORCING_REDOUBLE:
        if (call == REDOUBLE) return Nothing(info, 0, kConvForcedRelay, kAlert);
        break;
    case TYPE_EXIT_TRANSFER:
        if (mIsBid(call) && call >= ONE_DIAMOND) return Nothing(info, 0, kConvCompetingTransfer);
        break;
    default:
        if (call == TWO_CLUBS) return Nothing(info, 0, kConvForcedRelay, kAlert);
        break;
    }
    Nothing(info);
}

// Partner's Helvic runout (176): his suit P and the suit Q above it.
void CConvrespInterpSituation::mHelvicRunout(int const& call, CCallInfo& info) const
{
    const eSuit p = StrainOf(mPartnerCall());
    // P and Q index the length arrays below, so a call without a suit has to leave first, with an
    // empty list of meanings.
    if (!IsSuit(p)) return Explain(info, {}, 0);
    // The number of calls is tested before the own type is read. After the forcing pass the suits
    // are a step apart, clubs with hearts or diamonds with spades. Otherwise they touch.
    const bool afterForcingPass = m_situation.m_numCalls > 3 && mOwnType() == TYPE_PASS_FORCING_REDOUBLE;
    eSuit q = SPADES;
    switch (p) {
    case CLUBS: q = afterForcingPass ? HEARTS : DIAMONDS; break;
    case DIAMONDS: q = afterForcingPass ? SPADES : HEARTS; break;
    case HEARTS: q = SPADES; break;
    default: q = CLUBS; break;
    }
    const eSuit strain = StrainOf(call);
    CMeaning m;
    auto suit = [&](int length) {
        Shows(m, strain);
        AtLeast(m.m_length[strain], length);
        Explain(info, {m}, 0);
    };
    // Exactly three cards in each suit satisfies both limits, so a 3-3 hand prefers Q.
    auto preferQ = [&]() {
        AtMost(m.m_length[p], 3);
        AtLeast(m.m_length[q], 3);
        Explain(info, {m}, 0, kConvPreference);
    };
    if (mRhoBid()) {
        if (!IsSuit(strain)) return Nothing(info);
        return suit(strain == p || strain == q ? 4 : 5);
    }
    if (mRhoDoubled()) {
        if (call == PASS) {
            // A 3-3 hand fits neither alternative: the first needs four cards in P, the second
            // allows two in Q. Over the double it runs to Q.
            CMeaning three;
            AtLeast(m.m_length[p], 4);
            AtMost(m.m_length[q], 3);
            Between(three.m_length[p], 3, 3);
            AtMost(three.m_length[q], 2);
            return Explain(info, {m, three}, 0, kConvPreference);
        }
        if (strain == q) return preferQ();
        if (IsSuit(strain)) return suit(5);
        return Nothing(info);
    }
    // RHO passed or redoubled.
    if (call == PASS) {
        // Undoubled, the pass takes in 3-3 and 4-4 hands. Three cards in P with four in Q fits
        // neither alternative.
        CMeaning longer;
        AtLeast(m.m_length[p], 3);
        AtMost(m.m_length[q], 3);
        AtLeast(longer.m_length[p], 4);
        AtMost(longer.m_length[q], 4);
        return Explain(info, {m, longer}, 0, kConvPreference);
    }
    if (strain == q) return preferQ();
    if (strain == p) return suit(4);
    if (IsSuit(strain)) return suit(5);
    Nothing(info);
}

// Partner's two-suited runout with exit transfers (177): his suit P and a
// higher one; the relay asks him to pass or correct.
void CConvrespInterpSituation::mTwoSuitedRunout(int const& call, CCallInfo& info) const
{
    const int partner = mPartnerCall();
    const eSuit p = StrainOf(partner);
    if (!IsSuit(p)) return Explain(info, {}, 0);
    const eSuit strain = StrainOf(call);
    const bool doubled = mRhoDoubled();
    // The suit above hearts can only be spades, so this 2S is a preference and must not be read as
    // a natural five-card suit.
    const bool spadesOverHearts = call == TWO_SPADES && partner == TWO_HEARTS;
    CMeaning m;
    if (call == TWO_DIAMONDS || (call == TWO_HEARTS && partner == TWO_DIAMONDS)) {
        AtMost(m.m_length[p], doubled ? 3 : 2);
        // The relay promises support for whatever higher suit partner holds: 2D over 2C gives
        // three diamonds, hearts and spades, and 2H over 2D gives three of each major.
        for (int suit = strain; suit <= SPADES; ++suit) AtLeast(m.m_length[suit], 3);
        return Explain(info, {m}, TYPE_RUNOUT_RELAY, kConvRunoutPassOrCorrect, kAlert);
    }
    if (IsSuit(strain) && strain != p && !spadesOverHearts) {
        Shows(m, strain);
        AtLeast(m.m_length[strain], 5);
        return Explain(info, {m}, 0);
    }
    if (call == PASS) {
        AtLeast(m.m_length[p], 3);
        if (p == HEARTS && doubled) {
            // The copy is taken before spades are limited, so each heart length keeps its own
            // bound: three hearts with at most two spades, or four with at most three.
            CMeaning four = m;
            AtMost(m.m_length[SPADES], 2);
            AtLeast(four.m_length[HEARTS], 4);
            AtMost(four.m_length[SPADES], 3);
            return Explain(info, {m, four}, 0, kConvPreference);
        }
        if (p == HEARTS) AtMost(m.m_length[SPADES], 3);
        return Explain(info, {m}, 0, kConvPreference);
    }
    if (spadesOverHearts) {
        if (doubled) {
            AtMost(m.m_length[HEARTS], 3);
            AtMost(m.m_length[SPADES], 3);
            return Explain(info, {m}, 0, kConvPreference);
        }
        // Undoubled, 2S needs real spades: three opposite at most two hearts, or four opposite at
        // most three. After a double, 3-3 or worse is enough.
        CMeaning four;
        AtMost(m.m_length[HEARTS], 2);
        AtLeast(m.m_length[SPADES], 3);
        AtMost(four.m_length[HEARTS], 3);
        AtLeast(four.m_length[SPADES], 4);
        return Explain(info, {m, four}, 0, kConvPreference);
    }
    Nothing(info);
}
