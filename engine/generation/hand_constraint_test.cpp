/*
 * Runs the constraint classes against one fixed full deal. The first test walks a table of
 * constraints, each with the verdict expected for that deal; the second asks only which seats a
 * constraint concerns and which inputs it declares; the third passes a seat, a suit and sides out
 * of range and compares the text of the exception. The fit tests share one deal under one number,
 * which keeps the thread's shared cache consistent between them.
 */
#include "engine/generation/hand_constraint.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/generation/generation_test_support.h"
#include "engine/model/test_support.h"

namespace {

// North AK43.KQ32.J32.A2 (17 HCP, 4-4-3-2), East JT98765.T9.QT.KQ (8),
// South Q2.AJ54.AK765.J3 (15), West -.876.984.T987654 (0, a spade void).
CDeal TestDeal()
{
    return DealWithNorth("AK43.KQ32.J32.A2", "JT98765.T9.QT.KQ", "Q2.AJ54.AK765.J3", "-.876.984.T987654");
}

// The number names the deal for the cache, so TestDeal is the only deal used with it; a second
// deal in these tests would need a number of its own.
constexpr long kNumber = 4242;

// The constraint is held by shared_ptr because a braced vector copies its elements, which a
// unique_ptr would not allow.
struct Row {
    std::string name;
    std::shared_ptr<CHandConstraint> constraint;
    bool fits;
};

// The expected verdict comes before the constructor arguments. In flag rows the first bool is
// therefore the verdict and the last one is the constraint's wanted value: the row "queen
// unwanted" expects false because South does hold the spade queen while wanted is false.
template <typename T, typename... A>
Row Make(std::string name, bool fits, A... args)
{
    return Row{std::move(name), std::make_shared<T>(args...), fits};
}

// northOneNT is the 1NT minimum on North-South's card, eastOneNT and
// eastTwoNT the minimums on East-West's.
std::vector<Row> Rows(int northOneNT, int eastOneNT, int eastTwoNT)
{
    // Equal bounds pin a figure exactly: 17..17 passes only for North's 7 + 5 + 1 + 4 points. Rows
    // with the bounds reversed, such as 17..16, must fail even though the figure equals one of
    // them. Changing a card in TestDeal can shift many of these numbers at once, the joint ones
    // included: 17 + 15 = 32 for North-South.
    return {
        Make<CHighCardPointsHC>("hcp exact", true, NORTH, 17, 17),
        Make<CHighCardPointsHC>("hcp above", false, NORTH, 18, 40),
        Make<CHighCardPointsHC>("hcp min above max", false, NORTH, 17, 16),
        Make<CTotalPointsHC>("tp", true, NORTH, 18, 18),
        Make<CTotalPointsHC>("tp above", false, NORTH, 19, 20),
        Make<CDistributionPointsHC>("dp void", true, WEST, 3, 3),
        Make<CDistributionPointsHC>("dp min above max", false, WEST, 4, 2),
        Make<CSuitDistributionPointsHC>("suit dp void", true, WEST, SPADES, 3, 3),
        Make<CSuitDistributionPointsHC>("suit dp doubleton", false, NORTH, CLUBS, 0, 0),
        Make<CNumberOfAcesHC>("aces", true, NORTH, 2, 2),
        Make<CNumberOfAcesHC>("no aces", false, WEST, 1, 4),
        Make<CNumberOfKingsHC>("kings", true, SOUTH, 1, 4),
        Make<CSuitLengthHC>("length", true, EAST, SPADES, 7, 7),
        Make<CSuitLengthHC>("length above", false, EAST, SPADES, 8, 13),
        Make<CSuitHighCardPointsHC>("suit hcp", true, SOUTH, DIAMONDS, 7, 7),
        Make<CSuitHonorsHC>("honours", true, EAST, SPADES, 2, 2),
        Make<CSuitHonorsHC>("honours above", false, EAST, SPADES, 3, 5),
        Make<CPlayingTricksX2HC>("ptx2", true, NORTH, 8, 8),
        Make<CSuitPlayingTricksX2HC>("suit ptx2", true, NORTH, SPADES, 4, 4),
        Make<CSuitPlayingTricksX2HC>("suit ptx2 min above max", false, NORTH, SPADES, 5, 3),
        Make<CQuickTricksX2HC>("qt", true, NORTH, 8, 8),
        Make<CQuickTricksX2HC>("no qt", false, WEST, 1, 20),
        Make<CSuitQuickTricksX2HC>("suit qt", true, SOUTH, DIAMONDS, 4, 4),
        Make<CKeycardsGivenSuitHC>("keycards with king", true, NORTH, HEARTS, 3, 3),
        Make<CKeycardsGivenSuitHC>("keycards without king", false, NORTH, DIAMONDS, 3, 3),
        Make<CLongestSuitLengthHC>("longest length", true, WEST, 7, 7),
        Make<CShortestSuitLengthHC>("shortest length", true, WEST, 0, 0),
        Make<CLongestMajorSuitLengthHC>("longest major length", true, WEST, 3, 3),
        Make<CSuitStopperHC>("stopper double", true, NORTH, SPADES, STOPPER_FULL, STOPPER_DOUBLE),
        Make<CSuitStopperHC>("stopper half", false, SOUTH, SPADES, STOPPER_FULL, STOPPER_DOUBLE),
        Make<CSuitStopperHC>("stopper bounds reversed", false, NORTH, SPADES, STOPPER_DOUBLE, STOPPER_FULL),
        Make<CJointHCPHC>("joint hcp", true, NORTH_SOUTH, 32, 32),
        Make<CJointHCPHC>("joint hcp above", false, EAST_WEST, 9, 40),
        Make<CJointTPHC>("joint tp", true, NORTH_SOUTH, 35, 35),
        Make<CJointSuitLengthHC>("joint length", true, NORTH_SOUTH, HEARTS, 8, 8),
        Make<CJointSuitLengthHC>("joint length above", false, NORTH_SOUTH, SPADES, 8, 13),
        // With the 1NT minimum of North's own card added.
        Make<CHCPPlusOneNTMinimum>("hcp + 1NT", true, NORTH, 17 + northOneNT, 17 + northOneNT),
        Make<CHCPPlusOneNTMinimum>("hcp alone", false, NORTH, 17, 17),
        // The evaluation says 12 total points.
        Make<CTotalPointsWithBiddingContextHC>("context", true, EAST, 12, 12),
        Make<CTotalPointsWithBiddingContextHC>("context above", false, EAST, 13, 40),
        Make<CTotalPointsWithContextPlusOneNTMinimum>("context + 1NT", true, EAST, 12 + eastOneNT, 12 + eastOneNT),
        Make<CTotalPointsWithContextPlusTwoNTMinimum>("context + 2NT", true, EAST, 12 + eastTwoNT, 12 + eastTwoNT),
        Make<CTotalPointsWithContextPlusTwoNTMinimum>("context + 2NT min above max", false, EAST, 13 + eastTwoNT,
                                                      12 + eastTwoNT),
        Make<CSuitAceHC>("ace", true, NORTH, SPADES, true),
        Make<CSuitAceHC>("no ace", false, NORTH, HEARTS, true),
        Make<CSuitKingHC>("king", true, NORTH, HEARTS, true),
        Make<CSuitQueenHC>("queen", true, SOUTH, SPADES, true),
        Make<CSuitQueenHC>("queen unwanted", false, SOUTH, SPADES, false),
        Make<CSuitFRCHC>("void first-round control", true, WEST, SPADES, true),
        Make<CSuitSRCHC>("void no second-round control", false, WEST, SPADES, true),
        Make<CSuit12HC>("king of clubs", true, EAST, CLUBS, true),
        Make<CSuit23HC>("Q T not two of three", false, EAST, DIAMONDS, true),
        Make<CSuit23HC>("K Q two of three", true, EAST, CLUBS, true),
        Make<CBalancedHC>("balanced", true, NORTH, true),
        Make<CBalancedHC>("not balanced", false, EAST, true),
        Make<CVulnerabilityHC>("East-West not vulnerable", true, EAST_WEST, false),
        Make<CVulnerabilityHC>("North-South vulnerable", true, NORTH_SOUTH, true),
        Make<CVulnerabilityHC>("North-South not wanted", false, NORTH_SOUTH, false),
        // 4-4 in the majors: spades are the longest.
        Make<CLongestSuitHC>("hearts not longest", false, NORTH, HEARTS, true),
        Make<CLongestSuitHC>("hearts not longest, wanted so", true, NORTH, HEARTS, false),
        Make<CLongestSuitHC>("spades longest", true, NORTH, SPADES, true),
        Make<CShortestSuitHC>("void shortest", true, WEST, SPADES, true),
        Make<CLongestMajorSuitHC>("hearts longer major", true, WEST, HEARTS, true),
    };
}

TEST(HandConstraints, EveryClassAgainstItsRange)
{
    const CDeal deal = TestDeal();
    // DealWithNorth reports an unreadable hand with EXPECT and carries on, so this check ends the
    // test before the rows run on a broken deal.
    ASSERT_TRUE(deal.mValidFullDeal());
    CFixedLenVecPartnership2<sPairProfile> profiles;
    sHandEvaluationData evaluation;
    // The context rows for East rest on this value and not on East's cards: 12..12 passes and
    // 13..40 fails.
    evaluation.m_totalPoints = 12;
    CFixedLenVecPartnership2<bool> vulnerable;
    vulnerable[NORTH_SOUTH] = true;
    // North's card has a 15-17 notrump, East-West's the default; each seat reads its own side's.
    profiles[NORTH_SOUTH].m_conventionCard.mSet(ONE_NT_OPENING_RANGE, ONE_NT_15_17, false);
    ASSERT_EQ(profiles[NORTH_SOUTH].m_conventionCard.mLower1NTLimit(), 15);
    const CBiddingConventionCard& eastWest = profiles[EAST_WEST].m_conventionCard;
    // The two cards must differ. With 15 on both, a constraint that read the other side's card
    // would still pass.
    ASSERT_NE(eastWest.mLower1NTLimit(), 15);
    // East-West's minimums are read from its card, so the expected sums follow the default range
    // instead of repeating it. For North the sum is 17 + 15 = 32.
    const std::vector<Row> rows = Rows(15, eastWest.mLower1NTLimit(), eastWest.mLower2NTLimit());
    for (const Row& row : rows)
        EXPECT_EQ(row.constraint->mDealFitsConstraint(deal, kNumber, profiles, evaluation, vulnerable), row.fits)
            << row.name;
    // A constraint as such fits every deal and constrains no seat.
    const CHandConstraint any;
    EXPECT_TRUE(any.mDealFitsConstraint(deal, kNumber, profiles, evaluation, vulnerable));
    EXPECT_FALSE(any.mIsPlayersHandConstrained(NORTH));
}

TEST(HandConstraints, SeatsAndInputs)
{
    // Sides are matched by seat % 2: North 0 and South 2 give 0, East 1 and West 3 give 1.
    const CJointHCPHC side(NORTH_SOUTH, 0, 40);
    EXPECT_TRUE(side.mIsPlayersHandConstrained(NORTH));
    EXPECT_TRUE(side.mIsPlayersHandConstrained(SOUTH));
    EXPECT_FALSE(side.mIsPlayersHandConstrained(EAST));
    EXPECT_FALSE(side.mIsPlayersHandConstrained(WEST));
    // Vulnerability counts as a condition on both seats of the side, although it reads no hand.
    const CVulnerabilityHC vulnerability(EAST_WEST, true);
    EXPECT_TRUE(vulnerability.mIsPlayersHandConstrained(WEST));
    EXPECT_FALSE(vulnerability.mIsPlayersHandConstrained(SOUTH));
    // A seat constraint does not extend to partner: West shares East's side but is not
    // constrained.
    const CSuitLengthHC seat(EAST, HEARTS, 0, 13);
    EXPECT_TRUE(seat.mIsPlayersHandConstrained(EAST));
    EXPECT_FALSE(seat.mIsPlayersHandConstrained(WEST));

    // Which constraints read the evaluation and which the profile.
    struct Case {
        std::shared_ptr<CHandConstraint> c;
        bool evaluation, profile;
    };
    // The answers are fixed by the class's template arguments or inherited from the base, so a
    // class whose arguments change needs its row here changed as well.
    const Case cases[] = {
        {std::make_shared<CTotalPointsWithBiddingContextHC>(NORTH, 0, 1), true, false},
        {std::make_shared<CTotalPointsWithContextPlusOneNTMinimum>(NORTH, 0, 1), true, false},
        {std::make_shared<CTotalPointsWithContextPlusTwoNTMinimum>(NORTH, 0, 1), true, false},
        {std::make_shared<CJointTPHC>(NORTH_SOUTH, 0, 1), true, false},
        {std::make_shared<CTotalPointsHC>(NORTH, 0, 1), false, true},
        {std::make_shared<CHCPPlusOneNTMinimum>(NORTH, 0, 1), false, true},
        {std::make_shared<CDistributionPointsHC>(NORTH, 0, 1), false, false},
        {std::make_shared<CJointHCPHC>(NORTH_SOUTH, 0, 1), false, false},
        {std::make_shared<CBalancedHC>(NORTH, true), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.c->mUsesHandEvaluationData(), c.evaluation);
        EXPECT_EQ(c.c->mUsesProfile(), c.profile);
    }
}

// Constructors store the value as given; the exception comes from the bounds-checked array that is
// indexed when the deal is tested, and its text tells which kind of array that was.
TEST(HandConstraints, BadSeatSuitOrSideThrowsTheArrayText)
{
    const CDeal deal = TestDeal();
    const CFixedLenVecPartnership2<sPairProfile> profiles;
    const sHandEvaluationData evaluation;
    const CFixedLenVecPartnership2<bool> vulnerable;
    auto test = [&](CHandConstraint const& c) {
        return ThrownText([&] { c.mDealFitsConstraint(deal, kNumber, profiles, evaluation, vulnerable); });
    };
    // Seat 4 would reduce to side 0 by seat % 2, a valid index, so it takes a per-seat array to
    // reject it.
    EXPECT_EQ(test(CHighCardPointsHC(static_cast<ePlayer>(4), 0, 40)), "CFixedLenVecPlayer4::operator[]");
    EXPECT_EQ(test(CSuitLengthHC(NORTH, NOTRUMP, 0, 13)), "CFixedLenVecSuit4::operator[]");
    EXPECT_EQ(test(CJointHCPHC(static_cast<ePartnership>(2), 0, 40)), "CFixedLenVecPartnership2::operator[]");
    // This one fails in the vulnerability array itself, without reaching the cache.
    EXPECT_EQ(test(CVulnerabilityHC(static_cast<ePartnership>(2), true)), "CFixedLenVecPartnership2::operator[]");
}

}  // namespace
