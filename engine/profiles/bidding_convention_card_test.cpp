/*
 * Drives a convention card through its public setters and checks what the rules leave behind: slot
 * values, slot locks, forbidden pairs and the selectable flags derived from them. Most tests start
 * from a new card, apply one or more settings and compare the result with a fresh card, so an
 * unexpected side effect shows up as an extra changed slot. The lock lists are private and are
 * read through a friend struct; a shared consistency check then verifies that each remaining lock
 * is still justified and that the flags agree with the locks. Later tests cover copying and the
 * limits computed from slot values.
 */
#include "engine/profiles/bidding_convention_card.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/profiles/convention_card_test_support.h"

// Reads the lock lists, which the card keeps to itself.
struct sConventionCardTestAccess {
    // Returns a reference into the card, not a snapshot: a later setting changes what it shows,
    // and it must not outlive the card.
    static const CBiddingConventionCard::tLockList& mSlotLocks(const CBiddingConventionCard& card, int slot)
    {
        return card.m_slotLocks[slot];
    }
    // The index is a position in m_aLegalSlotValue, not a slot or a value number.
    static const CBiddingConventionCard::tLockList& mPairLocks(const CBiddingConventionCard& card, int pair)
    {
        return card.m_pairLocks[pair];
    }
    // Reads the stored flag by pair position, bypassing the lookup by slot and value, so the flag
    // can be compared directly with the lock lists.
    static bool mSelectableFlag(const CBiddingConventionCard& card, int pair) { return card.m_selectable[pair]; }
};

namespace {

using Access = sConventionCardTestAccess;

std::string SlotName(int slot) { return CBiddingConventionCard::m_aSlotStrings[slot]; }
std::string ValueName(int value) { return CBiddingConventionCard::m_aValueStrings[value]; }

// The slots whose values differ between two cards, with the new value.
std::map<int, int> Changes(const CBiddingConventionCard& before, const CBiddingConventionCard& after)
{
    // Being keyed by slot number, the map always lists changes in slot order, whatever order the
    // rules made them in. Only values are compared; two cards that differ just in their locks give
    // an empty map.
    std::map<int, int> changed;
    for (int slot = 0; slot < kConventionCardSlots; ++slot)
        if (before.mValue(slot) != after.mValue(slot)) changed[slot] = after.mValue(slot);
    return changed;
}

std::string Describe(const std::map<int, int>& changes)
{
    // Turns a change list into text so that a failed comparison prints names instead of numbers.
    // Each entry ends in a space, for example "GOREN=IS_OFF ", and no changes give an empty
    // string.
    std::string text;
    for (const auto& [slot, value] : changes) text += SlotName(slot) + "=" + ValueName(value) + " ";
    return text;
}

// Every lock's conditions hold, and a pair is selectable exactly when its
// slot is unlocked and the pair itself is not forbidden.
void ExpectConsistent(const CBiddingConventionCard& card)
{
    // Comparing the two truth values covers both senses. With sense 0 the condition holds when the
    // slot has the value; with sense 1 a slot holding the value gives true == false, so the
    // condition fails, and any other value gives false == false, so it holds.
    auto holds = [&card](const sLockingSlotValue& c) {
        return (card.mValue(c.m_slot) == c.m_value) == (c.m_sense == 0);
    };
    // A lock has to disappear as soon as one of its conditions fails, so a false condition found
    // here means a setting left a stale lock behind.
    for (int slot = 0; slot < kConventionCardSlots; ++slot)
        for (const auto& lock : Access::mSlotLocks(card, slot))
            for (const auto& condition : lock) EXPECT_TRUE(holds(condition)) << "slot lock of " << SlotName(slot);
    for (int pair = 0; pair < kConventionCardLegalPairs; ++pair) {
        const sLegalSlotValue& legal = CBiddingConventionCard::m_aLegalSlotValue[pair];
        for (const auto& lock : Access::mPairLocks(card, pair))
            for (const auto& condition : lock) EXPECT_TRUE(holds(condition)) << "pair lock of " << pair;
        // Recomputes the flag from the two lock lists. A slot lock makes every pair of that slot
        // unselectable, including the value the slot currently holds.
        const bool expected =
            Access::mSlotLocks(card, legal.m_slot).empty() && Access::mPairLocks(card, pair).empty();
        EXPECT_EQ(Access::mSelectableFlag(card, pair), expected) << "pair " << pair;
    }
}

TEST(ConventionCardNames, BothVocabulariesAreDistinctAndEndWhereExpected)
{
    EXPECT_EQ(SlotName(0), "BIDDING_SYSTEM");
    EXPECT_EQ(SlotName(GOREN), "GOREN");
    EXPECT_EQ(ValueName(0), "IS_OFF");
    EXPECT_EQ(ValueName(MECKWELL), "MECKWELL");
    EXPECT_EQ(ValueName(154), "");
    // Slot and value names go into one set, so the final size also proves that no slot shares its
    // name with a value. A single repeat in or across the vocabularies would make the set smaller
    // than the sum.
    std::set<std::string> names;
    for (int slot = 0; slot < kConventionCardSlots; ++slot) names.insert(SlotName(slot));
    for (int value = 0; value < kConventionCardValues; ++value) names.insert(ValueName(value));
    EXPECT_EQ(names.size(), std::size_t(kConventionCardSlots + kConventionCardValues));
    // Slots run from 0 to 102, so 103 is the first index past the end and must throw rather than
    // read beyond the table.
    EXPECT_EQ(Thrown([] { (void)CBiddingConventionCard::m_aSlotStrings[103]; }), "CFixedLenVec::operator[]");
}

TEST(ConventionCardNew, EverySlotAtItsDefaultExceptTheCueBidResponse)
{
    CBiddingConventionCard card;
    for (int slot = 0; slot < kConventionCardSlots; ++slot) {
        // The defaults are applied with the rules running, so a slot can end away from its table
        // entry. This is the one slot where that happens; a change to the defaults or rules that
        // moves another slot fails here.
        const int expected =
            slot == CUE_BID_RESPONSE_TO_OVERCALL ? GENERIC_FORCE : CBiddingConventionCard::m_defaultSlotValues[slot];
        EXPECT_EQ(card.mValue(slot), expected) << SlotName(slot);
    }
    EXPECT_EQ(Thrown([&] { (void)card.mValue(103); }), "CFixedLenVec::operator[]");
    ExpectConsistent(card);
}

TEST(ConventionCardNew, LocksExactlyTheListedSlotsAndPairs)
{
    CBiddingConventionCard card;
    const std::set<int> lockedSlots = {
        TWO_NT_OPENING_RANGE, RESPONSE_TO_STRONG_TWO_CLUBS, ARTIFICIAL_TWO_LEVEL_OPENINGS, WEAK_TWO_TWO_NOTRUMPS,
        NEGATIVE_DOUBLE_LIMIT, GAMMA_TRUMP_ASK, EPSILON_CONTROL_ASK, FOUR_FOUR_FOUR_ONE, TRANSFER_STAYMAN,
        PRECISION_TWO_OVER_ONE, ORVELL, NT_DEFENSE_IN_BALANCING_SEAT, KOKISH, MCCABE, BART, JACOBY_SUPER_ACCEPTS,
        TWO_NOTRUMP_THREE_SPADES_BIDS, INVITATIONAL_THREE_LEVEL_JUMPS};
    std::set<int> locked;
    for (int slot = 0; slot < kConventionCardSlots; ++slot)
        if (card.mIsSlotLocked(slot)) locked.insert(slot);
    // Compares whole sets, so a slot that is locked unexpectedly fails the test just as a missing
    // lock does.
    EXPECT_EQ(locked, lockedSlots);

    // These pairs carry a lock of their own, apart from any lock on their slot.
    // ARTIFICIAL_TWO_LEVEL_OPENINGS appears in both lists: its slot is fixed and its
    // FLANNERY_CONVENTION pair is forbidden as well.
    const std::set<std::pair<int, int>> forbiddenPairs = {
        {AFTER_1X_1M_1NT, CROWHURST},
        {ARTIFICIAL_TWO_LEVEL_OPENINGS, FLANNERY_CONVENTION},
        {RESPONSE_OF_3C_TO_2NT, NATURAL_MEANING},
        {COMPREHENSIVE_TWO_SUITER_CONVENTION, LA_MAJEURE_TWO_SUITERS},
        {GARBAGE_STAYMAN, NOT_APPLICABLE},
        {PASSED_HAND_WEAK_JUMP_SHIFTS, NOT_APPLICABLE}};
    std::set<std::pair<int, int>> forbidden;
    int notSelectable = 0;
    for (int pair = 0; pair < kConventionCardLegalPairs; ++pair) {
        const sLegalSlotValue& legal = CBiddingConventionCard::m_aLegalSlotValue[pair];
        if (!Access::mPairLocks(card, pair).empty()) forbidden.insert({legal.m_slot, legal.m_value});
        if (!card.mIsSlotValueSelectable(legal.m_slot, legal.m_value)) ++notSelectable;
    }
    EXPECT_EQ(forbidden, forbiddenPairs);
    // Counts pairs blocked for either reason, once each. Five of the six forbidden pairs lie in
    // unlocked slots, so if no pair is listed twice, the other 73 belong to the 18 locked slots.
    EXPECT_EQ(notSelectable, 78);
}

TEST(ConventionCardSet, RefusalsThrowTheirTextAndChangeNothing)
{
    // The texts are spelled out here because callers receive them as the thrown value; changing
    // the wording in the card breaks this test.
    const std::string invalidSlot = "Invalid Slot. Unable to perform to set convention.";
    const std::string invalidValue = "Invalid Value. Unable to perform to set convention.";
    const std::string noPair = "Could not find Slot/Value Pair. Unable to set convention.";
    const std::string notAllowed = "Slot/Value Pair not currently allowed. Unable to set convention.";
    // The cases go from range errors to legality to current permission. Value 155 is out of range,
    // while 154 is still in range and therefore fails only later, for want of a legal pair.
    const struct {
        int slot;
        int value;
        std::string text;
    } cases[] = {
        {103, IS_ON, invalidSlot},
        {-1, IS_ON, invalidSlot},
        {BIDDING_SYSTEM, 155, invalidValue},
        {BIDDING_SYSTEM, -1, invalidValue},
        {BIDDING_SYSTEM, IS_ON, noPair},
        {BIDDING_SYSTEM, IGNORED, noPair},
        {GOREN, 154, noPair},
        {TWO_NT_OPENING_RANGE, TWO_NT_20_21, notAllowed},       // the whole slot is locked
        {AFTER_1X_1M_1NT, CROWHURST, notAllowed},               // only this pair is forbidden
    };
    const CBiddingConventionCard fresh;
    for (const auto& c : cases) {
        CBiddingConventionCard card;
        EXPECT_EQ(Thrown([&] { card.mSet(static_cast<Slot>(c.slot), static_cast<Value>(c.value), false); }), c.text)
            << c.slot << " " << c.value;
        // Equality covers the locks, flags and status as well as the values, so a refusal that had
        // already released or added a lock would be caught.
        EXPECT_TRUE(card == fresh);
        // The query accepts the same bad numbers without throwing and answers false, unlike
        // mValue, whose access is checked.
        EXPECT_FALSE(card.mIsSlotValueSelectable(c.slot, c.value));
    }
}

// On a new card the 2NT range is locked at 22-24. WEAK_TWOS has to lift that lock and then move
// the slot to 20-21.
TEST(ConventionCardSet, WeakTwosReleasesTheTwoNotrumpLockAndMovesItsDependants)
{
    const CBiddingConventionCard fresh;
    CBiddingConventionCard card;
    EXPECT_TRUE(card.mSet(TWO_LEVEL_OPENINGS, WEAK_TWOS, false));
    const std::map<int, int> expected = {
        {TWO_LEVEL_OPENINGS, WEAK_TWOS},
        {ONE_NT_OPENING_RANGE, ONE_NT_15_17},
        {RESPONSE_TO_STRONG_TWO_CLUBS, TWO_DIAMONDS_WAITING},
        {ARTIFICIAL_TWO_LEVEL_OPENINGS, NO_CONVENTION},
        {WEAK_TWO_TWO_NOTRUMPS, WEAK_TWO_FEATURE_ASK},
        {TWO_NT_OPENING_RANGE, TWO_NT_20_21},
        {KOKISH, IS_OFF},
        {MCCABE, IS_OFF}};
    EXPECT_EQ(Describe(Changes(fresh, card)), Describe(expected));
    EXPECT_FALSE(card.mIsSlotLocked(TWO_NT_OPENING_RANGE));
    // The old range is selectable again, which shows that the slot was really freed and not just
    // moved to another fixed value.
    EXPECT_TRUE(card.mIsSlotValueSelectable(TWO_NT_OPENING_RANGE, TWO_NT_22_24));
    ExpectConsistent(card);
}

TEST(ConventionCardSet, EachSystemFromANewCardChangesExactlyItsSlots)
{
    // The slots besides BIDDING_SYSTEM that change, and whether each ends locked.
    struct sChange {
        int slot;
        int value;
        bool locked;
    };
    // The lists leave out BIDDING_SYSTEM itself. STANDARD_AMERICAN is empty because a new card
    // already holds it; MOSCITO is empty because choosing it changes nothing but the system slot.
    const std::map<int, std::vector<sChange>> systems = {
        {STANDARD_AMERICAN, {}},
        {MOSCITO, {}},
        {TWO_OVER_ONE,
         {{TWO_LEVEL_OPENINGS, WEAK_TWOS, false}, {ONE_NT_OPENING_RANGE, ONE_NT_15_17, false},
          {ONE_MAJOR_ONE_NOTRUMP, FORCING_1NT, false}, {RESPONSE_TO_STRONG_TWO_CLUBS, TWO_DIAMONDS_WAITING, false},
          {ARTIFICIAL_TWO_LEVEL_OPENINGS, NO_CONVENTION, false}, {WEAK_TWO_TWO_NOTRUMPS, WEAK_TWO_FEATURE_ASK, false},
          {TWO_NT_OPENING_RANGE, TWO_NT_20_21, false}, {KOKISH, IS_OFF, false}, {MCCABE, IS_OFF, false},
          {BART, IS_OFF, false}, {INVITATIONAL_THREE_LEVEL_JUMPS, IS_OFF, false}}},
        {ACOL,
         {{ONE_NT_OPENING_RANGE, ONE_NT_12_14, false}, {ALLOW_FIVE_CARD_MAJOR_1NT, IS_OFF, false},
          {ARTIFICIAL_TWO_LEVEL_OPENINGS, NO_CONVENTION, false}, {TWO_NT_OPENING_RANGE, TWO_NT_20_22, false},
          {THREE_NT_OPENING, GAMBLING_3NT_CONVENTION, true}}},
        {LA_MAJEURE,
         {{TWO_NT_OPENING_RANGE, TWO_NT_21_22, false}, {THREE_NT_OPENING, GAMBLING_3NT_CONVENTION, true},
          {COMPREHENSIVE_TWO_SUITER_CONVENTION, LA_MAJEURE_TWO_SUITERS, false}, {NEGATIVE_DOUBLES, IS_ON, true},
          {NEGATIVE_DOUBLE_LIMIT, NEGATIVE_DOUBLE_LIMIT_2S, false}, {RESPONSIVE_DOUBLES, IS_ON, true},
          {POINT_COUNTING_METHOD, LA_MAJEURE_POINT_COUNT, false}}},
        {PRECISION,
         {{TWO_LEVEL_OPENINGS, WEAK_TWOS, true}, {ONE_NT_OPENING_RANGE, ONE_NT_14_16, false},
          {ARTIFICIAL_TWO_LEVEL_OPENINGS, NO_CONVENTION, false}, {WEAK_TWO_TWO_NOTRUMPS, WEAK_TWO_FEATURE_ASK, false},
          {TWO_NT_OPENING_RANGE, TWO_NT_23_24, false}, {GAMMA_TRUMP_ASK, IS_OFF, false},
          {EPSILON_CONTROL_ASK, IS_OFF, false}, {FOUR_FOUR_FOUR_ONE, STANDARD_4441, false},
          {TRANSFER_STAYMAN, IS_OFF, false}, {PRECISION_TWO_OVER_ONE, IS_OFF, false}, {ORVELL, IS_OFF, false},
          {MCCABE, IS_OFF, false}}},
        {SAYC,
         {{TWO_LEVEL_OPENINGS, WEAK_TWOS, false}, {ONE_NT_OPENING_RANGE, ONE_NT_15_17, false},
          {JACOBY_TRANSFERS, IS_ON, true}, {ONE_NT_MINOR_RESPONSES, TWO_SPADES_RELAY_TO_3C, false},
          {ONE_MAJOR_THREE_MAJOR, LIMIT_RAISES, false}, {GAME_TRIES, LONG_SUIT_GAME_TRIES, false},
          {RESPONSE_TO_STRONG_TWO_CLUBS, TWO_DIAMONDS_WAITING, false},
          {ARTIFICIAL_TWO_LEVEL_OPENINGS, NO_CONVENTION, false}, {WEAK_TWO_TWO_NOTRUMPS, WEAK_TWO_FEATURE_ASK, false},
          {TWO_NT_OPENING_RANGE, TWO_NT_20_21, false}, {DOPI_CONVENTION, IS_ON, false},
          {GSF_CONVENTION, IS_ON, false}, {CUEBIDS_CONVENTION, IS_ON, false}, {UNUSUAL_NT_CONVENTION, IS_ON, false},
          {MICHAELS_CONVENTION, IS_ON, false}, {WEAK_JUMP_OVERCALLS, IS_ON, false}, {NEGATIVE_DOUBLES, IS_ON, false},
          {NEGATIVE_DOUBLE_LIMIT, NEGATIVE_DOUBLE_LIMIT_2S, false}, {JACOBY_2NT_CONVENTION, IS_ON, false},
          {KOKISH, IS_OFF, false}, {MCCABE, IS_OFF, false}, {JACOBY_SUPER_ACCEPTS, IS_OFF, false},
          {TWO_NOTRUMP_THREE_SPADES_BIDS, TWO_NOTRUMP_THREE_SPADES_MSS, false}}},
        {FORUM_D,
         {{TWO_NT_OPENING_RANGE, TWO_NT_21_22, false}, {THREE_NT_OPENING, GAMBLING_3NT_CONVENTION, false},
          {DELAYED_TWO_SUITER, FORUM_D_TWO_SUITERS, false}, {NEGATIVE_DOUBLES, IS_ON, false},
          {NEGATIVE_DOUBLE_LIMIT, NEGATIVE_DOUBLE_LIMIT_2S, false},
          {POINT_COUNTING_METHOD, FORUM_D_POINT_COUNT, false}}},
    };
    const CBiddingConventionCard fresh;
    for (const auto& [system, changes] : systems) {
        CBiddingConventionCard card;
        EXPECT_TRUE(card.mSet(BIDDING_SYSTEM, static_cast<Value>(system), false));
        std::map<int, int> expected;
        // A new card already has this system, so the system slot counts as changed only for the
        // others.
        if (system != STANDARD_AMERICAN) expected[BIDDING_SYSTEM] = system;
        for (const sChange& change : changes) expected[change.slot] = change.value;
        EXPECT_EQ(Describe(Changes(fresh, card)), Describe(expected)) << ValueName(system);
        // The same value can end locked under one system and free under another:
        // GAMBLING_3NT_CONVENTION is fixed by ACOL but stays changeable under FORUM_D. Locks on
        // slots outside the list are not compared here.
        for (const sChange& change : changes)
            EXPECT_EQ(card.mIsSlotLocked(change.slot), change.locked) << ValueName(system) << " "
                                                                         << SlotName(change.slot);
        ExpectConsistent(card);

        // The reset gives the same card as choosing the system.
        CBiddingConventionCard reset;
        // Dirties the card first, so that a reset which kept earlier settings would leave SMOLEN
        // as an extra change.
        reset.mSet(SMOLEN, IS_ON, false);
        reset.mResetToRequiredConventionsForSystem(static_cast<Value>(system));
        // Only this system must reproduce a new card in full, locks included. For the others, the
        // check below compares values alone.
        if (system == STANDARD_AMERICAN) {
            EXPECT_TRUE(reset == fresh);
        }
        EXPECT_EQ(Describe(Changes(fresh, reset)), Describe(expected)) << ValueName(system);
    }
}

TEST(ConventionCardSet, SettingTheHeldSystemAgainResetsNothing)
{
    CBiddingConventionCard card;
    card.mSet(BIDDING_SYSTEM, ACOL, false);
    card.mSet(SMOLEN, IS_ON, false);
    const CBiddingConventionCard before = card;
    // A BIDDING_SYSTEM setting normally wipes the card, but not when the system is already held.
    // Otherwise SMOLEN would fall back to IS_OFF, as it does for SAYC below.
    EXPECT_TRUE(card.mSet(BIDDING_SYSTEM, ACOL, false));
    EXPECT_TRUE(card == before);
    // A different system starts again from a clean card.
    card.mSet(BIDDING_SYSTEM, SAYC, false);
    EXPECT_EQ(card.mValue(SMOLEN), IS_OFF);
}

TEST(ConventionCardSet, ForbiddingDaemonLocksEvenWhenTheTargetDoesNotHoldTheValue)
{
    CBiddingConventionCard card;
    // The slot holds another value, yet CROWHURST is already forbidden: the rule places its pair
    // lock whether or not it had to move the slot.
    EXPECT_EQ(card.mValue(AFTER_1X_1M_1NT), NO_CONVENTION);
    EXPECT_FALSE(card.mIsSlotValueSelectable(AFTER_1X_1M_1NT, CROWHURST));
    card.mSet(BIDDING_SYSTEM, ACOL, false);
    EXPECT_TRUE(card.mIsSlotValueSelectable(AFTER_1X_1M_1NT, CROWHURST));
    EXPECT_TRUE(card.mSet(AFTER_1X_1M_1NT, CROWHURST, false));
    // Leaving Acol moves the slot off the convention and forbids it again.
    card.mSet(BIDDING_SYSTEM, STANDARD_AMERICAN, false);
    EXPECT_EQ(card.mValue(AFTER_1X_1M_1NT), NO_CONVENTION);
    EXPECT_FALSE(card.mIsSlotValueSelectable(AFTER_1X_1M_1NT, CROWHURST));
}

// A nested setting made by a rule can itself be refused. That ends the rule pass, but the outer
// mSet still returns true and does not throw.
TEST(ConventionCardSet, RefusedNestedSettingEndsTheSuperDaemonPass)
{
    CBiddingConventionCard card;
    card.mSet(BIDDING_SYSTEM, TWO_OVER_ONE, false);
    EXPECT_TRUE(card.mSet(ONE_MAJOR_THREE_MAJOR, BERGEN_RAISES, false));
    // Under TWO_OVER_ONE this slot is already off and unlocked, and it stays so after
    // BERGEN_RAISES, while JACOBY_2NT_CONVENTION is still forced on and fixed.
    EXPECT_EQ(card.mValue(INVITATIONAL_THREE_LEVEL_JUMPS), IS_OFF);
    EXPECT_FALSE(card.mIsSlotLocked(INVITATIONAL_THREE_LEVEL_JUMPS));
    EXPECT_EQ(card.mValue(JACOBY_2NT_CONVENTION), IS_ON);
    EXPECT_TRUE(card.mIsSlotLocked(JACOBY_2NT_CONVENTION));
    EXPECT_EQ(card.mValue(ONE_MAJOR_ONE_NOTRUMP), FORCING_1NT);
    ExpectConsistent(card);
}

TEST(ConventionCardSet, LockIsReleasedWhenItsConditionIsFalsified)
{
    CBiddingConventionCard card;
    card.mSet(TEXAS_TRANSFERS, IS_ON, false);
    EXPECT_EQ(card.mValue(JACOBY_TRANSFERS), IS_ON);
    EXPECT_TRUE(card.mIsSlotLocked(JACOBY_TRANSFERS));
    // Two rules now hold the slot; it stays fixed until both are gone.
    card.mSet(THREE_LEVEL_MAJOR_BIDS, FIVE_FIVE_MAJOR_BIDS, false);
    card.mSet(TEXAS_TRANSFERS, IS_OFF, false);
    // Each rule adds its own lock to the slot's list. Turning TEXAS_TRANSFERS off removes only the
    // lock that depended on it, so the one from THREE_LEVEL_MAJOR_BIDS keeps the slot fixed.
    EXPECT_TRUE(card.mIsSlotLocked(JACOBY_TRANSFERS));
    card.mSet(THREE_LEVEL_MAJOR_BIDS, NO_CONVENTION, false);
    EXPECT_FALSE(card.mIsSlotLocked(JACOBY_TRANSFERS));
    EXPECT_TRUE(card.mSet(JACOBY_TRANSFERS, IS_OFF, false));
    ExpectConsistent(card);
}

TEST(ConventionCardSet, RandomSettingsKeepLocksAndFlagsConsistent)
{
    // The fixed seed and the standard generator give the same sequence on each run, so a failure
    // can be reproduced.
    std::mt19937 random(20261217);
    // One card lives through all 400 steps, so locks pile up and are released in combinations that
    // the single-setting tests do not reach.
    CBiddingConventionCard card;
    for (int step = 0; step < 400; ++step) {
        const sLegalSlotValue& pair =
            CBiddingConventionCard::m_aLegalSlotValue[static_cast<int>(random() % kConventionCardLegalPairs)];
        // Both answers must be taken before the setting, because mSet may change the flags and the
        // value.
        const bool selectable = card.mIsSlotValueSelectable(pair.m_slot, pair.m_value);
        const bool held = card.mValue(pair.m_slot) == pair.m_value;
        const std::string thrown = Thrown(
            [&] { card.mSet(static_cast<Slot>(pair.m_slot), static_cast<Value>(pair.m_value), false); });
        // Setting the value a slot already holds succeeds even when the slot is locked and the
        // pair is flagged unselectable; anything else needs the flag.
        EXPECT_EQ(thrown.empty(), selectable || held) << thrown;
        if (thrown.empty()) {
            // The rules that a setting fires must not push its own slot off the value just given.
            EXPECT_EQ(card.mValue(pair.m_slot), pair.m_value);
        }
        ExpectConsistent(card);
        if (HasFailure()) break;
    }
}

TEST(ConventionCardCopy, CopiesEvolveIndependently)
{
    CBiddingConventionCard card;
    const CBiddingConventionCard copy = card;
    CBiddingConventionCard assigned;
    assigned.mSet(BIDDING_SYSTEM, PRECISION, false);
    card.mSet(TWO_LEVEL_OPENINGS, WEAK_TWOS, false);
    EXPECT_EQ(copy.mValue(TWO_LEVEL_OPENINGS), STRONG_TWOS);
    // The copy owns its lock lists: the setting on the original released this lock there, and it
    // must remain here.
    EXPECT_TRUE(copy.mIsSlotLocked(TWO_NT_OPENING_RANGE));
    EXPECT_FALSE(copy.mIsSlotValueSelectable(TWO_NT_OPENING_RANGE, TWO_NT_20_21));
    EXPECT_TRUE(copy == CBiddingConventionCard());

    // The target was set to PRECISION beforehand, so the assignment has to replace existing values
    // and locks, not just fill a new card.
    assigned = card;
    EXPECT_TRUE(assigned == card);
    // The reference makes source and target the same object; the card must come through with its
    // lock lists intact.
    auto& self = assigned;
    assigned = self;
    EXPECT_TRUE(assigned == card);
}

// ---- Limits and convention tests --------------------------------------------

TEST(ConventionCardLimits, NewCard)
{
    const CBiddingConventionCard card;
    EXPECT_EQ(card.mLower1NTLimit(), 16);
    EXPECT_EQ(card.mUpper1NTLimit(), 18);
    EXPECT_EQ(card.mLower2NTLimit(), 22);
    EXPECT_EQ(card.mUpper2NTLimit(), 24);
    EXPECT_FALSE(card.mGambling3NT());
    // Zero means negative doubles do not apply at all, as NEGATIVE_DOUBLES is off on a new card.
    EXPECT_EQ(card.mNegativeDoubleLimit(), 0);
    // Limits are call codes of 16 times the level plus the suit, counting clubs as 0 and spades as
    // 3. So 51 is 16 * 3 + 3, which is 3S.
    EXPECT_EQ(card.mTakeoutDoublesLimit(), 51);
    EXPECT_FALSE(card.mLongSuitGameTries());
    EXPECT_FALSE(card.mShortSuitGameTries());
    EXPECT_TRUE(card.mNTDoubleIsPenalty());
    EXPECT_FALSE(card.mThreeLevelMinors());
    EXPECT_FALSE(card.mPuppetStayman3C());
}

TEST(ConventionCardLimits, RangesFollowTheSlotValue)
{
    const struct {
        Slot slot;
        Value value;
        int lower;
        int upper;
    } cases[] = {
        {ONE_NT_OPENING_RANGE, ONE_NT_10_12, 10, 12}, {ONE_NT_OPENING_RANGE, ONE_NT_13_15, 13, 15},
        {ONE_NT_OPENING_RANGE, ONE_NT_15_17, 15, 17}, {ONE_NT_OPENING_RANGE, ONE_NT_16_18, 16, 18},
        {TWO_NT_OPENING_RANGE, TWO_NT_19_20, 19, 20}, {TWO_NT_OPENING_RANGE, TWO_NT_19_21, 19, 21},
        {TWO_NT_OPENING_RANGE, TWO_NT_20_22, 20, 22}, {TWO_NT_OPENING_RANGE, TWO_NT_21_23, 21, 23},
        {TWO_NT_OPENING_RANGE, TWO_NT_22_23, 22, 23}, {TWO_NT_OPENING_RANGE, TWO_NT_23_24, 23, 24},
    };
    for (const auto& c : cases) {
        // A new card per case keeps one range from influencing the next.
        CBiddingConventionCard card;
        card.mSet(TWO_LEVEL_OPENINGS, WEAK_TWOS, false);  // unlocks the 2NT range
        card.mSet(c.slot, c.value, false);
        // Chooses which pair of limit functions to read, since the table mixes 1NT and 2NT ranges.
        const bool oneNT = c.slot == ONE_NT_OPENING_RANGE;
        EXPECT_EQ(oneNT ? card.mLower1NTLimit() : card.mLower2NTLimit(), c.lower) << ValueName(c.value);
        EXPECT_EQ(oneNT ? card.mUpper1NTLimit() : card.mUpper2NTLimit(), c.upper) << ValueName(c.value);
    }
}

TEST(ConventionCardLimits, DoubleLimitsAreCallCodes)
{
    CBiddingConventionCard card;
    card.mSet(NEGATIVE_DOUBLES, IS_ON, false);
    // The limit slot is locked on a new card. Turning negative doubles on frees it and sets it to
    // 2S, giving 16 * 2 + 3 = 35; only then can the limits below be chosen.
    EXPECT_EQ(card.mNegativeDoubleLimit(), 35);
    card.mSet(NEGATIVE_DOUBLE_LIMIT, NEGATIVE_DOUBLE_LIMIT_3D, false);
    EXPECT_EQ(card.mNegativeDoubleLimit(), 49);
    card.mSet(NEGATIVE_DOUBLE_LIMIT, NEGATIVE_DOUBLE_LIMIT_4S, false);
    EXPECT_EQ(card.mNegativeDoubleLimit(), 67);
    const std::pair<Value, int> takeout[] = {{TAKEOUT_DOUBLE_LIMIT_2S, 35}, {TAKEOUT_DOUBLE_LIMIT_3H, 50},
                                             {TAKEOUT_DOUBLE_LIMIT_4D, 65}, {TAKEOUT_DOUBLE_LIMIT_4H, 66},
                                             {TAKEOUT_DOUBLE_LIMIT_4S, 67}, {TAKEOUT_DOUBLE_LIMIT_5D, 81}};
    for (const auto& [value, limit] : takeout) {
        card.mSet(TAKEOUT_DOUBLES_LEVEL, value, false);
        EXPECT_EQ(card.mTakeoutDoublesLimit(), limit) << ValueName(value);
    }
}

TEST(ConventionCardLimits, ConventionTests)
{
    CBiddingConventionCard card;
    card.mSet(BIDDING_SYSTEM, ACOL, false);
    EXPECT_TRUE(card.mGambling3NT());
    // Choosing ACOL makes the gambling 3NT test true, but GOREN overrides it, so the answer does
    // not follow from the system alone.
    card.mSet(GOREN, IS_ON, false);
    EXPECT_FALSE(card.mGambling3NT());

    // Under some defenses a double of 1NT is not for penalty, so the test depends on the exact
    // convention and not on whether one is in use.
    const std::pair<Value, bool> defenses[] = {
        {CAPPELLETTI, true}, {ASTRO, true}, {LANDY, true}, {HELLO, true}, {DONT, false},
        {BROZEL, false}, {ROBINSON, false}, {MULTI_LANDY, false}, {MECKWELL, false}};
    for (const auto& [value, penalty] : defenses) {
        card.mSet(DEFENSE_TO_1NT, value, false);
        EXPECT_EQ(card.mNTDoubleIsPenalty(), penalty) << ValueName(value);
    }
    const struct {
        Value tries;
        bool longSuit, shortSuit;
    } tries[] = {{LONG_SUIT_GAME_TRIES, true, false},
                 {SHORT_SUIT_GAME_TRIES, false, true},
                 {BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES, true, true}};
    // The two tests are not exclusive: the combined value must turn both on, so neither may
    // compare with its own single value only.
    for (const auto& t : tries) {
        card.mSet(GAME_TRIES, t.tries, false);
        EXPECT_EQ(card.mLongSuitGameTries(), t.longSuit);
        EXPECT_EQ(card.mShortSuitGameTries(), t.shortSuit);
    }
    const struct {
        Value bids;
        bool minors, puppet;
    } minors[] = {{PUPPET_STAYMAN_3C_OVER_1NT, false, true},
                  {FIVE_FIVE_MINOR_BIDS, true, false},
                  {BOTH_PUPPET_STAYMAN_AND_FIVE_FIVE_MINOR_BIDS, true, true}};
    // The same holds for the 3-level minors, where the combined value has to satisfy both the
    // five-five and the Puppet Stayman test.
    for (const auto& m : minors) {
        card.mSet(THREE_LEVEL_MINOR_BIDS, m.bids, false);
        EXPECT_EQ(card.mThreeLevelMinors(), m.minors);
        EXPECT_EQ(card.mPuppetStayman3C(), m.puppet);
    }
}

}  // namespace
