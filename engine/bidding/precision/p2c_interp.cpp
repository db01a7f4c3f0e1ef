// The P2C explanations: responder's answers to the 2C opening, quiet or
// over an overcall, and the opener's rebids after the relay and after the
// natural answers.
#include "engine/bidding/precision/p2c.h"
#include "engine/bidding/precision/precision_types.h"
#include "engine/bidding/precision/precision_common.h"

using namespace resp;

namespace {

// Convention labels of the explanation panel.
constexpr int kConvBlackwood = 27;
constexpr int kConvRelay = 143;

void Points(CMeaning& m, sRange tp, sRange hcp)
{
    m.m_TP = tp;
    m.m_HCP = hcp;
}

// The 4NT ace ask: 18 or more points.
void AceAsk(CCallInfo& info, CMeaning& m)
{
    info.m_type = TYPE_ACE_ASK;
    info.m_convention = kConvBlackwood;
    AtLeast(m.m_TP, 18);
    Shows(m, NOTRUMP);
}

// The lengths of responder's notrump answers.
void NotrumpShape(CMeaning& m, sRange clubs, sRange diamonds, sRange hearts, sRange spades)
{
    m.m_length[CLUBS] = clubs;
    m.m_length[DIAMONDS] = diamonds;
    m.m_length[HEARTS] = hearts;
    m.m_length[SPADES] = spades;
    Shows(m, NOTRUMP);
}

}  // namespace

CCallInfo CP2CInterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    CCallInfo info;
    info.m_call = call;
    info.m_alternatives = {CMeaning()};
    if (mResponderToCall())
        mExplainResponse(call, info);
    else
        mExplainRebid(call, info);
    return info;
}

bool CP2CInterpSituation::mQuietContext() const { return m_callBack[0] <= TWO_DIAMONDS; }

void CP2CInterpSituation::mExplainResponse(int const& call, CCallInfo& info) const
{
    if (mQuietContext())
        mExplainQuietResponse(call, info);
    else
        mExplainContestedResponse(call, info);
}

void CP2CInterpSituation::mExplainQuietResponse(int const& call, CCallInfo& info) const
{
    CMeaning& m = info.m_alternatives.front();
    const eSuit strain = StrainOf(call);
    const bool relay = call == TWO_DIAMONDS || (call == DBL && m_callBack[0] == TWO_DIAMONDS);
    if (call == PASS) {
        Points(m, {0, 10}, {0, 10});
        AtMost(m.m_length[CLUBS], 3);
    } else if (call == REDOUBLE) {
        AtLeast(m.m_HCP, 10);
        AtMost(m.m_length[CLUBS], 3);
    } else if (relay) {
        info.m_forcing = true;
        info.m_type = TYPE_PRECISION_2D_RELAY;
        info.m_convention = kConvRelay;
        info.m_alert = true;
        AtLeast(m.m_HCP, 10);
        AtLeast(m.m_TP, 11);
    } else if (call == TWO_HEARTS || call == TWO_SPADES) {
        Points(m, {8, 12}, {8, 12});
        AtLeast(m.m_length[strain], 5);
        Shows(m, strain);
    } else if (call == TWO_NOTRUMPS) {
        Points(m, {9, 12}, {9, 12});
        NotrumpShape(m, {2, 5}, {2, 5}, {2, 4}, {2, 4});
    } else if (call == THREE_CLUBS) {
        Points(m, {3, 8}, {3, 8});
        Between(m.m_length[CLUBS], 3, 4);
        Shows(m, CLUBS);
    } else if (call >= THREE_DIAMONDS && call <= THREE_SPADES) {
        info.m_gameForcing = true;
        AtLeast(m.m_TP, 13);
        AtLeast(m.m_HCP, 13);
        AtLeast(m.m_length[strain], 6);
        Shows(m, strain);
    } else if (call == THREE_NOTRUMPS) {
        Points(m, {12, 15}, {12, 15});
        NotrumpShape(m, {2, 5}, {2, 5}, {2, 3}, {2, 3});
    } else if (call == FOUR_CLUBS) {
        Points(m, {0, 6}, {0, 5});
        AtLeast(m.m_length[CLUBS], 5);
        Shows(m, CLUBS);
    } else if (call >= FOUR_DIAMONDS && call <= FOUR_SPADES) {
        // The splinter: shortness in the suit bid, clubs agreed.
        info.m_gameForcing = true;
        AtLeast(m.m_TP, 13);
        AtLeast(m.m_HCP, 10);
        Between(m.m_length[strain], 0, 1);
        AtLeast(m.m_length[CLUBS], 4);
    } else if (call == FIVE_CLUBS) {
        Points(m, {0, 7}, {0, 7});
        AtLeast(m.m_length[CLUBS], 5);
        Shows(m, CLUBS);
    } else if (call == FOUR_NOTRUMPS) {
        AceAsk(info, m);
    } else if (IsSuit(strain)) {
        Shows(m, strain);
    }
}

void CP2CInterpSituation::mExplainContestedResponse(int const& call, CCallInfo& info) const
{
    CMeaning& m = info.m_alternatives.front();
    const int rho = m_callBack[0];
    const eSuit rhoStrain = mRhoStrain();
    const eSuit strain = StrainOf(call);
    if (call == PASS) {
        AtMost(m.m_TP, 10);
        AtMost(m.m_length[CLUBS], 4);
    } else if (call == DBL) {
        AtLeast(m.m_TP, 11);
        if (rho >= TWO_HEARTS && rho <= THREE_SPADES && rho != TWO_NOTRUMPS) {
            // For take-out: the suits other than clubs and the overcall's.
            info.m_forcing = true;
            info.m_type = TYPE_NEGATIVE_DOUBLE;
            if (rhoStrain != CLUBS)
                for (int suit = DIAMONDS; suit <= SPADES; ++suit)
                    if (suit != rhoStrain) AtLeast(m.m_length[suit], 4);
        } else {
            info.m_type = TYPE_PENALTY_DOUBLE;
        }
    } else if (call == THREE_CLUBS) {
        AtMost(m.m_TP, 9);
        AtLeast(m.m_HCP, 3);
        AtLeast(m.m_length[CLUBS], 3);
        Shows(m, CLUBS);
    } else if (call == TWO_NOTRUMPS || call == THREE_NOTRUMPS) {
        if (call == TWO_NOTRUMPS)
            Points(m, {11, 12}, {11, 12});
        else
            Points(m, {13, CMeaning::m_maxPossibleTP}, {13, CMeaning::m_maxPossibleHCP});
        NotrumpShape(m, {0, 4}, {0, 5}, {0, 4}, {0, 4});
    } else if (call == FOUR_CLUBS) {
        if (rho == TWO_HEARTS || rho == TWO_SPADES) {
            Between(m.m_TP, 11, 13);
            AtLeast(m.m_length[CLUBS], 4);
        } else {
            AtLeast(m.m_TP, 3);
            AtLeast(m.m_length[CLUBS], 5);
        }
        Shows(m, CLUBS);
    } else if (strain != NO_SUIT && strain == rhoStrain) {
        // The cue bid of the overcall.
        info.m_forcing = true;
        info.m_gameForcing = true;
        AtLeast(m.m_TP, 15);
        AtLeast(m.m_HCP, 14);
    } else if (strain == NOTRUMP) {
        info.m_type = TYPE_NOTRUMP;
        Shows(m, NOTRUMP);
    } else if (strain == CLUBS) {
        AtLeast(m.m_length[CLUBS], 4);
        Shows(m, CLUBS);
    } else if (IsSuit(strain)) {
        info.m_forcing = call <= FOUR_DIAMONDS;
        AtLeast(m.m_TP, 11);
        AtLeast(m.m_length[strain], 5);
        Shows(m, strain);
    }
}

// ---- The opener's rebid --------------------------------------------------------------------

void CP2CInterpSituation::mExplainRebid(int const& call, CCallInfo& info) const
{
    const int answer = m_callBack[1];
    if (m_typeBack[1] == TYPE_PRECISION_2D_RELAY)
        mExplainRebidAfterRelay(call, info);
    else if (answer == TWO_HEARTS || answer == TWO_SPADES)
        mExplainRebidAfterTwoMajor(call, info);
    else if (answer == TWO_NOTRUMPS)
        mExplainRebidAfterTwoNotrump(call, info);
    else if (answer >= THREE_DIAMONDS && answer <= THREE_SPADES)
        mExplainRebidAfterThreeSuit(call, info);
    else {
        CMeaning& m = info.m_alternatives.front();
        const eSuit strain = StrainOf(call);
        if (call == PASS)
            Shows(m, CLUBS);
        else if (call == FOUR_NOTRUMPS)
            AceAsk(info, m);
        else if (IsSuit(strain))
            Shows(m, strain);
    }
}

void CP2CInterpSituation::mExplainRebidAfterRelay(int const& call, CCallInfo& info) const
{
    CMeaning& m = info.m_alternatives.front();
    const eSuit strain = precision::ExplainedStrain(call);
    if (strain == HEARTS || strain == SPADES) {
        AtLeast(m.m_length[strain], 4);
        Shows(m, strain);
        return;
    }
    // Without a four-card major: 3C weak, 2NT and 3D game-forcing.
    info.m_alert = true;
    AtMost(m.m_length[HEARTS], 3);
    AtMost(m.m_length[SPADES], 3);
    if (strain == CLUBS) {
        Points(m, {0, 12}, {0, 12});
        AtLeast(m.m_length[CLUBS], 6);
    } else if (strain == DIAMONDS) {
        info.m_gameForcing = true;
        Points(m, {13, CMeaning::m_maxPossibleTP}, {13, CMeaning::m_maxPossibleHCP});
        AtLeast(m.m_length[DIAMONDS], 4);
    } else {
        info.m_gameForcing = true;
        Points(m, {15, CMeaning::m_maxPossibleTP}, {13, CMeaning::m_maxPossibleHCP});
        AtLeast(m.m_length[CLUBS], 6);
    }
    Shows(m, strain);
}

void CP2CInterpSituation::mExplainRebidAfterTwoMajor(int const& call, CCallInfo& info) const
{
    CMeaning& m = info.m_alternatives.front();
    const eSuit strain = precision::ExplainedStrain(call);
    const sRange maximum{15, CMeaning::m_maxPossibleTP}, maximumHCP{13, CMeaning::m_maxPossibleHCP};
    if (call == PASS) {
        Points(m, {0, 15}, {0, 13});
    } else if (strain == m_partnerStrain) {
        Points(m, maximum, maximumHCP);
        AtLeast(m.m_length[strain], 3);
    } else if (strain == NOTRUMP) {
        Points(m, maximum, maximumHCP);
    } else if (strain == CLUBS) {
        AtLeast(m.m_length[CLUBS], 6);
        if (IsSuit(m_partnerStrain)) Between(m.m_length[m_partnerStrain], 0, 2);
    } else {
        Points(m, maximum, maximumHCP);
        AtLeast(m.m_length[strain], 4);
    }
    Shows(m, strain);
}

void CP2CInterpSituation::mExplainRebidAfterTwoNotrump(int const& call, CCallInfo& info) const
{
    CMeaning& m = info.m_alternatives.front();
    const eSuit strain = precision::ExplainedStrain(call);
    if (call == PASS) {
        Points(m, {0, 15}, {0, 13});
    } else if (call == THREE_CLUBS) {
        AtLeast(m.m_length[CLUBS], 6);
    } else {
        Points(m, {15, CMeaning::m_maxPossibleTP}, {13, CMeaning::m_maxPossibleHCP});
        if (call != THREE_NOTRUMPS) {
            info.m_forcing = true;
            info.m_gameForcing = true;
            if (strain != NOTRUMP) AtLeast(m.m_length[strain], 4);
        }
    }
    Shows(m, strain);
}

void CP2CInterpSituation::mExplainRebidAfterThreeSuit(int const& call, CCallInfo& info) const
{
    CMeaning& m = info.m_alternatives.front();
    const eSuit strain = precision::ExplainedStrain(call);
    if (strain == m_partnerStrain) {
        AtLeast(m.m_length[strain], 2);
    } else if (strain == NOTRUMP && call != FOUR_NOTRUMPS) {
        if (IsSuit(m_partnerStrain)) Between(m.m_length[m_partnerStrain], 0, 2);
    } else if (call < THREE_NOTRUMPS) {
        AtLeast(m.m_length[strain], 4);
    } else if (strain == CLUBS) {
        AtLeast(m.m_length[CLUBS], 7);
    } else if (call == FOUR_NOTRUMPS) {
        info.m_type = TYPE_ACE_ASK;
        AtLeast(m.m_TP, 15);
    } else {
        // A control bid at the four level or higher.
        info.m_type = TYPE_STRENGTH_CUEBID;
        AtLeast(m.m_TP, 15);
        m.m_firstRoundControl[strain] = KNOWLEDGE_YES;
    }
    Shows(m, strain);
}
