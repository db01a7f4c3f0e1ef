// The P2D explanations: responder's answers to the 2D opening and the
// opener's shape answers to the 2NT relay.
#include "engine/bidding/precision/p2d.h"
#include "engine/bidding/precision/precision_types.h"
#include "engine/bidding/precision/precision_common.h"

using namespace resp;

namespace {

// Stored with the explanation only; mAfterRelay recognises the relay by its call type, not by this
// number.
constexpr int kConvShapeRelay = 144;

// Replaces both ranges outright, whatever they held before.
void Points(CMeaning& m, sRange tp, sRange hcp)
{
    m.m_TP = tp;
    m.m_HCP = hcp;
}

}  // namespace

// The auction alone selects the explanation. In any other position the result carries the call and
// is otherwise left at its defaults.
CCallInfo CP2DInterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    CCallInfo info;
    info.m_call = call;
    if (mResponderToCall())
        mExplainResponse(call, info);
    else if (mAfterRelay())
        mExplainShape(call, info);
    return info;
}

void CP2DInterpSituation::mExplainResponse(int const& call, CCallInfo& info) const
{
    info.m_alternatives = {CMeaning()};
    // m refers into the list, so the list must not be reassigned or grown while the cases below
    // fill it in.
    CMeaning& m = info.m_alternatives.front();
    const eSuit strain = precision::ExplainedStrain(call);
    // Runs for every call, even those without a case below, so a pass still shows the strain that
    // ExplainedStrain gives it.
    Shows(m, strain);
    switch (call) {
    case TWO_HEARTS:
    case TWO_SPADES:
    case THREE_CLUBS:
        AtLeast(m.m_length[strain], 4);
        Points(m, {0, 6}, {0, 6});
        break;
    case TWO_NOTRUMPS:
        // The relay asks for shape and does not offer notrump, so the strain shown above is taken
        // back. 3NT keeps it.
        Unshows(m, NOTRUMP);
        Points(m, {10, CMeaning::m_maxPossibleTP}, {10, CMeaning::m_maxPossibleHCP});
        info.m_gameForcing = true;
        // This is the type that mAfterRelay tests for.
        info.m_type = TYPE_PRECISION_SHAPE_RELAY;
        info.m_convention = kConvShapeRelay;
        info.m_alert = true;
        break;
    case THREE_DIAMONDS:
        AtLeast(m.m_length[DIAMONDS], 7);
        // Only the HCP are limited here; the total points keep their default range.
        Between(m.m_HCP, 10, 13);
        break;
    case THREE_HEARTS:
    case THREE_SPADES:
        AtLeast(m.m_length[strain], 5);
        Points(m, {9, 12}, {9, 12});
        break;
    case THREE_NOTRUMPS:
        Points(m, {13, 16}, {13, 16});
        AtMost(m.m_length[HEARTS], 3);
        AtMost(m.m_length[SPADES], 3);
        break;
    case FOUR_CLUBS:
        AtLeast(m.m_length[CLUBS], 5);
        Points(m, {9, 12}, {9, 12});
        // Matches the responder's nodes, where a four-card major leads to 2NT before 4C is
        // considered.
        AtMost(m.m_length[HEARTS], 3);
        AtMost(m.m_length[SPADES], 3);
        break;
    case FOUR_HEARTS:
    case FOUR_SPADES:
        // The jump to game promises length alone and sets no point range.
        AtLeast(m.m_length[strain], 5);
        break;
    default:
        break;
    }
}

void CP2DInterpSituation::mExplainShape(int const& call, CCallInfo& info) const
{
    // Spades, hearts, diamonds, clubs; then total points and HCP.
    struct sShape {
        int call;
        int spades, hearts, diamonds, clubs;
        sRange tp, hcp;
    };
    constexpr int kMaxHCP = CMeaning::m_maxPossibleHCP;
    // Each row adds up to 13 cards. The 4-4-1-4 and 4-4-0-5 pairs split at 12 and 13 HCP like the
    // opener's nodes, and their total points adjoin: 14-15 and 16-18, 15-17 and 18-20. The
    // five-club rows with a singleton leave the HCP open because those steps do not tell strength.
    static constexpr sShape kShapes[] = {
        {THREE_CLUBS, 3, 4, 1, 5, {14, 18}, {0, kMaxHCP}},
        {THREE_DIAMONDS, 4, 3, 1, 5, {14, 18}, {0, kMaxHCP}},
        {THREE_HEARTS, 4, 4, 1, 4, {14, 15}, {0, 12}},
        {THREE_SPADES, 4, 4, 1, 4, {16, 18}, {13, kMaxHCP}},
        {FOUR_CLUBS, 4, 4, 0, 5, {15, 17}, {0, 12}},
        {FOUR_DIAMONDS, 4, 4, 0, 5, {18, 20}, {13, kMaxHCP}},
    };
    for (sShape const& shape : kShapes) {
        // The calls in the table differ, so at most one row applies. A call without a row leaves
        // the info unalerted and without a pattern.
        if (shape.call != call) continue;
        CMeaning m;
        // Equal bounds fix the length exactly.
        Between(m.m_length[SPADES], shape.spades, shape.spades);
        Between(m.m_length[HEARTS], shape.hearts, shape.hearts);
        Between(m.m_length[DIAMONDS], shape.diamonds, shape.diamonds);
        Between(m.m_length[CLUBS], shape.clubs, shape.clubs);
        Points(m, shape.tp, shape.hcp);
        info.m_alternatives = {m};
        info.m_alert = true;
    }
}
