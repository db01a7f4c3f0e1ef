// The PRes1C1D explanations of the negative responder's second call.
#include "engine/bidding/precision/p_res1c1d.h"
#include "engine/bidding/precision/precision_common.h"
#include "engine/bidding/rebids/open_rbd_nodes.h"

using namespace precision;
using open_rbd::Bid;
using open_rbd::ExplainedAs;
using open_rbd::LevelOf;
using open_rbd::Unexplained;

namespace {

// Reads the responder's second call as a meaning: length, point and control limits, with forcing,
// alert and convention marks. mDoInterp picks a branch by the height of partner's rebid, and that
// branch fills a CMeaning which ExplainedAs wraps into the result. Within a branch the special
// bids are tested before the closing new-suit or control reading, so the order of the tests is
// part of the rules. The branches store nothing and take the rebid from m_callBack, m_rebidStrain
// and m_rebidLevel.
constexpr int kNegative = 54;
constexpr int kControlShowingCuebid = 66;
constexpr int kImpossibleNegative = 246;

}  // namespace

CCallInfo CPRes1C1DInterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    if (call == PASS) {
        CMeaning m;
        PointsAtMost(m, 3);
        return ExplainedAs(call, m);
    }
    if (!mIsBid(call) || m_rebidStrain == NO_SUIT) return Unexplained(call);
    // This test has to precede the next one, because a three-level rebid such as 3D also ranks
    // above 2H and would be read as a jump to two of a major.
    if (m_rebidLevel == 3) return mOverThreeLevel(call);
    if (m_callBack[1] >= TWO_HEARTS) return mOverTwoMajor(call);
    return mOverOneMajorOrTwoMinor(call);
}

// Partner rebid 1H, 1S, 2C or 2D.
CCallInfo CPRes1C1DInterpSituation::mOverOneMajorOrTwoMinor(int const& call) const
{
    const int rebid = m_callBack[1], partnerSuit = m_rebidStrain;
    const eSuit strain = StrainOf(call);
    // High bids leave here before the ordinary meanings are tried. 2S over 1S stays within the
    // bound and reads as a raise on 2 to 4 HCP, while 2NT over 1H passes it and reads as an
    // impossible negative.
    if (call > rebid + 16) {
        if (strain == partnerSuit) {
            CMeaning m = SuitMeaning(partnerSuit, 3);
            m.m_HCP.m_min = 5;
            return ExplainedAs(call, m);
        }
        // The impossible negative: 4-4-4-1 with the singleton in the bid
        // suit, or in partner's suit for notrump.
        CMeaning m = FourFourFourOne(strain == NOTRUMP ? partnerSuit : strain);
        m.m_HCP.m_min = 8;
        m.m_TP.m_min = strain == NOTRUMP ? 8 : 11;
        return Alerted(Forcing(ExplainedAs(call, m, TYPE_NONE, kImpossibleNegative), true));
    }
    if (strain == NOTRUMP) {
        CMeaning m;
        m.m_HCP.m_min = LevelOf(call) == 1 ? 4 : 3;
        m.m_length[partnerSuit].m_max = 2;
        m.m_strainShown[NOTRUMP] = true;
        return ExplainedAs(call, m);
    }
    if (strain == partnerSuit) {
        CMeaning m = SuitMeaning(partnerSuit, 3);
        m.m_HCP = {2, 4};
        return ExplainedAs(call, m);
    }
    // Tested before the new-suit case below, which would promise five spades where four are
    // enough.
    if (call == ONE_SPADE && rebid == ONE_HEART) {
        CMeaning m = SuitMeaning(SPADES, 4);
        m.m_HCP.m_min = 3;
        m.m_length[HEARTS].m_max = 2;
        return ExplainedAs(call, m);
    }
    CMeaning m = SuitMeaning(strain, 5);
    m.m_HCP.m_min = 5;
    return Forcing(ExplainedAs(call, m));
}

// Partner jumped to 2H or 2S.
CCallInfo CPRes1C1DInterpSituation::mOverTwoMajor(int const& call) const
{
    const int partnerSuit = m_rebidStrain;
    const eSuit strain = StrainOf(call);
    // The jump to game is the weaker raise, with at most 4 TP; the slower raise to three takes 5
    // or more and forces to game.
    if (call == Bid(4, partnerSuit)) {
        CMeaning m = SuitMeaning(partnerSuit, 3);
        m.m_TP.m_max = 4;
        return ExplainedAs(call, m, TYPE_RAISE);
    }
    if (call == Bid(3, partnerSuit)) {
        CMeaning m = SuitMeaning(partnerSuit, 3);
        m.m_TP.m_min = 5;
        return Forcing(ExplainedAs(call, m, TYPE_RAISE), true);
    }
    // The cheapest suit bid serves as the negative and says nothing about the suit named. Without
    // this test it would reach the last case and show five cards and 4 TP.
    if ((partnerSuit == HEARTS && call == TWO_SPADES) || (partnerSuit == SPADES && call == THREE_CLUBS)) {
        CMeaning m;
        m.m_TP.m_max = 3;
        m.m_length[partnerSuit].m_max = 2;
        return ExplainedAs(call, m, TYPE_NONE, kNegative);
    }
    if (strain == NOTRUMP) {
        CMeaning m;
        m.m_TP.m_min = 4;
        for (int suit = CLUBS; suit <= SPADES; ++suit) m.m_length[suit] = suit == partnerSuit ? sRange{0, 2} : sRange{2, 4};
        m.m_strainShown[NOTRUMP] = true;
        return Forcing(ExplainedAs(call, m, TYPE_NOTRUMP), true);
    }
    CMeaning m = SuitMeaning(strain, 5);
    m.m_TP.m_min = 4;
    return Forcing(ExplainedAs(call, m, TYPE_NEW_SUIT), true);
}

// Partner jumped to three of a suit: control bids.
CCallInfo CPRes1C1DInterpSituation::mOverThreeLevel(int const& call) const
{
    const int partnerSuit = m_rebidStrain;
    const eSuit strain = StrainOf(call);
    if (strain == partnerSuit) {
        CMeaning m;
        m.m_strainShown[partnerSuit] = true;
        // Going back to partner's suit, at whatever level, denies control of the other three: 5D
        // over 3D marks clubs, hearts and spades KNOWLEDGE_NO for both rounds.
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            if (suit == partnerSuit) continue;
            m.m_firstRoundControl[suit] = KNOWLEDGE_NO;
            m.m_secondRoundControl[suit] = KNOWLEDGE_NO;
        }
        return ExplainedAs(call, m);
    }
    CMeaning m;
    m.m_TP.m_min = 3;
    // Notrump names no suit to control, so it keeps just the 3 TP minimum.
    if (strain != NOTRUMP) m.m_secondRoundControl[strain] = KNOWLEDGE_YES;
    return Forcing(ExplainedAs(call, m, TYPE_STRENGTH_CUEBID, kControlShowingCuebid), true);
}
