/*
 * Checks how numbered conventions and numbered deal types drive the slots of a bidding card. A
 * number is asked whether it is on, selectable or required, then turned on or off, and the outcome
 * is read back through mValue or by comparing whole cards. Equality with a newly built card shows
 * that a meaningless number left nothing behind. Tests build their own cards, so none depends on
 * another; a convention that starts locked needs the slot that frees it set first.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/profiles/bidding_convention_card.h"
#include "engine/profiles/convention_card_test_support.h"

namespace {

TEST(ConventionCardLinks, BrowserStateOfANewCard)
{
    const CBiddingConventionCard card;
    std::set<int> on, required, hidden;
    for (int n = 0; n <= 138; ++n) {
        if (card.mIsConventionTurnedOnOnMacintosh(n)) on.insert(n);
        // The check for being on matters, because numbers such as 116 and 119 answer true to the
        // required query while off, as the next test shows, and would otherwise land in this set.
        if (card.mIsConventionTurnedOnOnMacintosh(n) && card.mIsConventionRequiredOnMacintosh(n)) required.insert(n);
        if (!card.mIsConventionTurnedOnOnMacintosh(n) && !card.mIsSelectableOnMacintosh(n)) hidden.insert(n);
        // A convention that is on is never offered as selectable.
        EXPECT_FALSE(card.mIsConventionTurnedOnOnMacintosh(n) && card.mIsSelectableOnMacintosh(n)) << n;
    }
    EXPECT_EQ(on, (std::set<int>{66, 70, 111, 114, 137}));
    EXPECT_EQ(required, (std::set<int>{111, 114}));
    EXPECT_EQ(hidden, (std::set<int>{10, 25, 26, 30, 31, 46, 47, 48, 49, 50, 51, 52, 53, 76, 77,
                                     79, 84, 86, 87, 109, 110, 116, 119, 122, 124, 128, 129, 130, 133}));
    // 0 to 138 makes 139 numbers; 29 are hidden, which leaves 110 that are on or selectable, the
    // five that are on among them.
    EXPECT_EQ(139 - static_cast<int>(hidden.size()), 110);
}

TEST(ConventionCardLinks, NumbersOutsideTheBrowser)
{
    CBiddingConventionCard card;
    const struct {
        int n;
        bool turnOff, required;
    } cases[] = {
        {139, true, false}, {141, true, false}, {-1, false, true}, {140, false, true}, {116, false, true}, {119, false, true}};
    // One card serves all the cases, so a change caused by one number shows up in the comparison
    // that ends its pass.
    for (const auto& c : cases) {
        EXPECT_FALSE(card.mIsConventionTurnedOnOnMacintosh(c.n)) << c.n;
        EXPECT_FALSE(card.mIsSelectableOnMacintosh(c.n)) << c.n;
        EXPECT_EQ(card.mIsConventionRequiredOnMacintosh(c.n), c.required) << c.n;
        // The result tells whether the convention may be off, not whether anything changed: 139
        // gives true with nothing on to turn off, while 140 gives false because it counts as
        // required.
        EXPECT_EQ(card.mTurnOffMacintoshConvention(c.n), c.turnOff) << c.n;
        card.mTurnOnMacintoshConvention(c.n);
        EXPECT_TRUE(card == CBiddingConventionCard()) << c.n;
    }
}

TEST(ConventionCardLinks, TurningStaymanOffLeavesNaturalTwoClubs)
{
    CBiddingConventionCard card;
    EXPECT_FALSE(card.mIsConventionRequiredOnMacintosh(66));
    EXPECT_TRUE(card.mTurnOffMacintoshConvention(66));
    // Turning off one number reaches several slots: both responses fall back to natural, and
    // GARBAGE_STAYMAN becomes NOT_APPLICABLE and locked.
    EXPECT_EQ(card.mValue(RESPONSE_OF_2C_TO_1NT), NATURAL_MEANING);
    EXPECT_EQ(card.mValue(RESPONSE_OF_3C_TO_2NT), NATURAL_MEANING);
    EXPECT_TRUE(card.mIsSlotLocked(RESPONSE_OF_3C_TO_2NT));
    EXPECT_EQ(card.mValue(GARBAGE_STAYMAN), NOT_APPLICABLE);
    EXPECT_TRUE(card.mIsSlotLocked(GARBAGE_STAYMAN));
    EXPECT_FALSE(card.mIsConventionTurnedOnOnMacintosh(66));
    EXPECT_TRUE(card.mIsSelectableOnMacintosh(66));
}

TEST(ConventionCardLinks, TurnOnAndOffByNumber)
{
    // Number, the slot it sets, and the value that turning it off leaves.
    const struct {
        int n;
        Slot slot;
        Value on, off;
    } cases[] = {
        {0, TWO_LEVEL_OPENINGS, WEAK_TWOS, STRONG_TWOS},          // back to the default
        {4, JACOBY_TRANSFERS, IS_ON, IS_OFF},                     // an IS_ON convention
        {27, COMPREHENSIVE_TWO_SUITER_CONVENTION, GHESTEM_TWO_SUITERS, NO_CONVENTION},
        {8, DEFENSE_TO_1NT, CAPPELLETTI, NATURAL_MEANING},
        {31, WEAK_TWO_TWO_NOTRUMPS, OGUST, WEAK_TWO_FEATURE_ASK},  // needs weak twos first
    };
    for (const auto& c : cases) {
        CBiddingConventionCard card;
        // Number 31 is hidden on a new card, so number 0 has to set WEAK_TWOS first; without it
        // the selectable check below would stop the test.
        if (c.slot == WEAK_TWO_TWO_NOTRUMPS) card.mTurnOnMacintoshConvention(0);
        ASSERT_TRUE(card.mIsSelectableOnMacintosh(c.n)) << c.n;
        card.mTurnOnMacintoshConvention(c.n);
        EXPECT_EQ(card.mValue(c.slot), c.on) << c.n;
        EXPECT_TRUE(card.mIsConventionTurnedOnOnMacintosh(c.n)) << c.n;
        EXPECT_TRUE(card.mTurnOffMacintoshConvention(c.n)) << c.n;
        EXPECT_EQ(card.mValue(c.slot), c.off) << c.n;
    }
}

TEST(ConventionCardLinks, TwoSuiterConventionsGiveWayToLaMajeure)
{
    CBiddingConventionCard card;
    card.mSet(BIDDING_SYSTEM, LA_MAJEURE, false);
    ASSERT_EQ(card.mValue(COMPREHENSIVE_TWO_SUITER_CONVENTION), LA_MAJEURE_TWO_SUITERS);
    card.mTurnOnMacintoshConvention(27);
    EXPECT_EQ(card.mValue(COMPREHENSIVE_TWO_SUITER_CONVENTION), GHESTEM_TWO_SUITERS);
    // NO_CONVENTION is forbidden under La Majeure, so off means its own two-suiters.
    EXPECT_TRUE(card.mTurnOffMacintoshConvention(27));
    EXPECT_EQ(card.mValue(COMPREHENSIVE_TWO_SUITER_CONVENTION), LA_MAJEURE_TWO_SUITERS);
    // And that one cannot be turned off at all.
    EXPECT_TRUE(card.mIsConventionRequiredOnMacintosh(79));
    EXPECT_FALSE(card.mTurnOffMacintoshConvention(79));
}

TEST(ConventionCardLinks, LockedConventionIsRequired)
{
    CBiddingConventionCard card;
    card.mSet(BIDDING_SYSTEM, SAYC, false);
    EXPECT_TRUE(card.mIsConventionTurnedOnOnMacintosh(4));
    EXPECT_TRUE(card.mIsConventionRequiredOnMacintosh(4));
    // The copy is taken after SAYC is set, so the comparison isolates the effect of the refused
    // call.
    const CBiddingConventionCard before = card;
    EXPECT_FALSE(card.mTurnOffMacintoshConvention(4));
    EXPECT_TRUE(card == before);
    // Turning on a locked-out convention passes the refusal on.
    EXPECT_EQ(Thrown([&] { card.mTurnOnMacintoshConvention(48); }),
              "Slot/Value Pair not currently allowed. Unable to set convention.");
}

TEST(ConventionCardLinks, GameTryTypesBringTheirCompanions)
{
    CBiddingConventionCard card;
    EXPECT_TRUE(card.mIsSelectableInConventionPractice(49));
    EXPECT_FALSE(card.mIsDealGeneratorTypeOn(49));
    card.mTurnOnDealGeneratorType(49);
    CBiddingConventionCard expected;
    expected.mSet(GSF_CONVENTION, IS_ON, false);
    expected.mSet(SPLINTERS, IS_ON, false);
    expected.mSet(ONE_MAJOR_THREE_MAJOR, LIMIT_RAISES, false);
    expected.mSet(CUEBIDS_CONVENTION, IS_ON, false);
    // None of the four calls above names this slot, so its IS_ON comes from the card itself.
    EXPECT_EQ(expected.mValue(JACOBY_2NT_CONVENTION), IS_ON);
    EXPECT_TRUE(card == expected);
    EXPECT_TRUE(card.mIsDealGeneratorTypeOn(49));
    // A second call for a type already on must change nothing.
    card.mTurnOnDealGeneratorType(49);
    EXPECT_TRUE(card == expected);
}

TEST(ConventionCardLinks, JacobyTwoNotrumpTypeRaisesToLimitRaisesUnlessBergen)
{
    const struct {
        Value before;
        Value after;
    } cases[] = {{STANDARD_RAISES, LIMIT_RAISES}, {INVERTED_BERGEN_RAISES, LIMIT_RAISES}, {BERGEN_RAISES, BERGEN_RAISES}};
    for (const auto& c : cases) {
        CBiddingConventionCard card;
        card.mSet(ONE_MAJOR_THREE_MAJOR, c.before, false);
        // Type 74 replaces STANDARD_RAISES and INVERTED_BERGEN_RAISES with LIMIT_RAISES but keeps
        // BERGEN_RAISES, so the earlier choice has to be in the card before this call.
        card.mTurnOnDealGeneratorType(74);
        EXPECT_EQ(card.mValue(JACOBY_2NT_CONVENTION), IS_ON);
        EXPECT_EQ(card.mValue(ONE_MAJOR_THREE_MAJOR), c.after);
    }
}

TEST(ConventionCardLinks, DealTypesOutsideThePractice)
{
    CBiddingConventionCard card;
    // These numbers are ignored without an exception, which would otherwise end the test here.
    for (int t : {114, 115, 116, -1}) {
        EXPECT_FALSE(card.mIsSelectableInConventionPractice(t)) << t;
        EXPECT_FALSE(card.mIsDealGeneratorTypeOn(t)) << t;
        card.mTurnOnDealGeneratorType(t);
        EXPECT_TRUE(card == CBiddingConventionCard()) << t;
    }
    // Stayman is on: offered although its pair is held; Flannery is locked out.
    EXPECT_TRUE(card.mIsSelectableInConventionPractice(3));
    EXPECT_TRUE(card.mIsDealGeneratorTypeOn(3));
    EXPECT_FALSE(card.mIsSelectableInConventionPractice(37));
}

}  // namespace
