/*
 * Checks the lesson card from its static tables outward: the derived tables, a single set and its
 * refusals, the locks that daemons place, a change of bidding system, the reading of a card file,
 * and the engine card made from the result. Failures arrive as thrown texts, so Thrown turns a
 * call into a string to compare, empty for a normal return. The table-driven cases each build a
 * new card, because a set can change other slots and locks, which would otherwise carry over into
 * the next case.
 */
#include "zurediv/profiles/lesson_convention_card.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/model/test_support.h"

namespace {

// The text a call throws, or "" when it returns.
template <class F>
std::string Thrown(F&& f)
{
    // The card throws plain C strings, so that one type is caught. Any other exception passes
    // through and fails the test, and the callable's own result, such as the bool of mSet, is
    // dropped.
    try {
        f();
    } catch (const char* text) {
        return text;
    }
    return std::string();
}

TEST(LessonCardTables, AreThePlayingProgramsLessItsMissingSlotsAndValues)
{
    CLessonConventionCard::sTables const& t = CLessonConventionCard::mTables();
    EXPECT_EQ(t.m_aSlotStrings[0], "BIDDING_SYSTEM");
    EXPECT_EQ(t.m_aSlotStrings[99], "ROBO_BRIDGE_MAJOR_RAISES");
    EXPECT_EQ(t.m_aValueStrings[149], "TAKEOUT_DOUBLE_LIMIT_5D");
    EXPECT_EQ(t.m_aValueStrings[kLessonCardEmptyValue], "");
    // No row of any table names a slot or value the card does not have.
    for (sLessonSlotValue const& pair : t.m_aLegalSlotValue) {
        // The value bound is strict against 150, not 151: no legal pair may use the empty-named
        // value. The by-names test relies on this when it expects "does not exist" for that value
        // in every slot.
        EXPECT_LT(pair.m_slot, kLessonCardSlots);
        EXPECT_LT(pair.m_value, kLessonCardEmptyValue);
    }
    for (sDemon const& demon : t.m_aDemons) {
        EXPECT_LT(demon.m_triggerSlot, kLessonCardSlots);
        EXPECT_LT(demon.m_targetSlot, kLessonCardSlots);
    }
    // The pairs keep the playing program's order: its first row is the lesson card's.
    EXPECT_EQ(t.m_aLegalSlotValue[0].m_slot, CBiddingConventionCard::m_aLegalSlotValue[0].m_slot);
    EXPECT_EQ(t.m_defaultSlotValues[POINT_COUNTING_METHOD], SHORT_SUIT_POINT_COUNT);
}

TEST(LessonCardSet, RefusesWithItsOwnTextsAndLeavesTheCardAsItWas)
{
    struct sCase {
        const char* what;
        int slot;
        int value;
        const char* thrown;
    };
    // The rows also pin the order of the checks. Range comes first, then whether the slot already
    // holds the value, then the pair's existence, then its selectability. Hence GAMMA_TRUMP_ASK
    // accepts NOT_APPLICABLE while locked, and POINT_COUNTING_METHOD accepts its default although
    // no legal pair lists it.
    const sCase cases[] = {
        {"slot 100", 100, IS_ON, kLessonCardOutOfRange},
        {"negative slot", -1, IS_ON, kLessonCardOutOfRange},
        {"value 151", JACOBY_TRANSFERS, 151, kLessonCardOutOfRange},
        {"slot 99 and value 150 pass the range checks", 99, kLessonCardEmptyValue, kLessonCardNoPair},
        {"a value no pair has for the slot", JACOBY_TRANSFERS, ACOL, kLessonCardNoPair},
        {"a pair a daemon fixed", GAMMA_TRUMP_ASK, IS_ON, kLessonCardNotSelectable},
        {"the value the slot holds, locked or not", GAMMA_TRUMP_ASK, NOT_APPLICABLE, ""},
        {"the value the slot holds, though no pair has it", POINT_COUNTING_METHOD, SHORT_SUIT_POINT_COUNT, ""},
    };
    for (sCase const& c : cases) {
        CLessonConventionCard card;
        const CLessonConventionCard before = card;
        // Thrown answers a std::string, so the comparison is of the characters and not of the
        // pointers.
        EXPECT_EQ(Thrown([&] { card.mSet(c.slot, c.value, false); }), c.thrown) << c.what;
        // The card must be unchanged in both outcomes: a refused set has no effect, and setting
        // the value already held has none either. ASSERT stops at the first difference instead of
        // reporting up to 100 slots and 300 pairs.
        for (int slot = 0; slot < kLessonCardSlots; ++slot) ASSERT_EQ(card.mValue(slot), before.mValue(slot)) << c.what;
        for (int pair = 0; pair < kLessonCardLegalPairs; ++pair)
            ASSERT_EQ(card.mIsSelectable(pair), before.mIsSelectable(pair)) << c.what;
    }
}

TEST(LessonCardSet, ByNamesFindsTheSlotThenTheValue)
{
    CLessonConventionCard card;
    // An unknown name gives the same text whether it was meant as a slot or as a value.
    EXPECT_EQ(Thrown([&] { card.mSet("REVERSES", "IS_ON"); }), kLessonCardNoName);
    EXPECT_EQ(Thrown([&] { card.mSet("JUMP_SHIFTS", "SOLOWAY_JUMP_SHIFTS"); }), kLessonCardNoName);
    EXPECT_EQ(Thrown([&] { card.mSet("DEFENSE_TO_1NT", "MECKWELL"); }), kLessonCardNoName);
    // Matching is case-sensitive: the same slot name in capitals is accepted further down.
    EXPECT_EQ(Thrown([&] { card.mSet("jacoby_transfers", "IS_OFF"); }), kLessonCardNoName);
    // The empty name is value 150, which no slot takes.
    EXPECT_EQ(CLessonConventionCard::mFindValue(""), kLessonCardEmptyValue);
    // The empty name is found and 150 is in range, so the refusal comes from the pair lookup. This
    // also needs no slot of a new card to hold 150, since setting a held value succeeds.
    for (int slot = 0; slot < kLessonCardSlots; ++slot)
        EXPECT_EQ(Thrown([&] { card.mSet(CLessonConventionCard::mTables().m_aSlotStrings[slot], ""); }),
                  kLessonCardNoPair);
    EXPECT_EQ(Thrown([&] { card.mSet("JACOBY_TRANSFERS", "IS_ON"); }), "");
    EXPECT_EQ(card.mValue(JACOBY_TRANSFERS), IS_ON);
}

// The card after a row of settings, each made with mSet(slot, value, false).
struct sSetting {
    int slot;
    int value;
};

TEST(LessonCardLocks, DaemonsFixAndForbidWhileTheirTriggerHolds)
{
    struct sCase {
        const char* what;
        std::vector<sSetting> before;
        sSetting set;
        const char* thrown;
        int slot;   // a slot to read afterwards
        int value;  // and the value it holds
    };
    // In the third row the new card holds NOT_APPLICABLE, but setting PRECISION moves the slot to
    // IS_OFF. NOT_APPLICABLE is then no longer the held value, so asking for it meets the pair
    // lock and is refused, and the slot still reads IS_OFF.
    const sCase cases[] = {
        // Outside Precision the gamma ask is fixed at "not applicable" (a slot lock).
        {"fixed by a slot lock", {}, {GAMMA_TRUMP_ASK, IS_ON}, kLessonCardNotSelectable, GAMMA_TRUMP_ASK,
         NOT_APPLICABLE},
        // Precision breaks that lock, and keeps "not applicable" out (a pair lock).
        {"Precision frees the slot", {{BIDDING_SYSTEM, PRECISION}}, {GAMMA_TRUMP_ASK, IS_ON}, "", GAMMA_TRUMP_ASK,
         IS_ON},
        {"Precision forbids the old value", {{BIDDING_SYSTEM, PRECISION}}, {GAMMA_TRUMP_ASK, NOT_APPLICABLE},
         kLessonCardNotSelectable, GAMMA_TRUMP_ASK, IS_OFF},
        {"leaving Precision fixes it again", {{BIDDING_SYSTEM, PRECISION}, {GAMMA_TRUMP_ASK, IS_ON}},
         {BIDDING_SYSTEM, STANDARD_AMERICAN}, "", GAMMA_TRUMP_ASK, NOT_APPLICABLE},
        // The individual mode fixes EKEG off until it is turned off.
        {"a trigger that holds", {{INDIVIDUAL, IS_ON}}, {EKEG, IS_ON}, kLessonCardNotSelectable, EKEG, IS_OFF},
        {"a trigger set so that it fails", {{INDIVIDUAL, IS_ON}, {INDIVIDUAL, IS_OFF}}, {EKEG, IS_ON}, "", EKEG,
         IS_ON},
    };
    for (sCase const& c : cases) {
        CLessonConventionCard card;
        // The preparing settings run in the order listed and must all succeed; otherwise the case
        // would test a different card from the one it describes.
        for (sSetting const& s : c.before) ASSERT_EQ(Thrown([&] { card.mSet(s.slot, s.value, false); }), "") << c.what;
        EXPECT_EQ(Thrown([&] { card.mSet(c.set.slot, c.set.value, false); }), c.thrown) << c.what;
        // The slot is read after refusals too, which shows that the failed set left the daemon's
        // value in place.
        EXPECT_EQ(card.mValue(c.slot), c.value) << c.what;
    }
}

TEST(LessonCardSystem, ANewSystemStartsFromTheDefaultsUnlessTheSystemFlagIsSet)
{
    CLessonConventionCard reset;
    // The expected card comes from calling the system reset directly; the ordinary set of
    // BIDDING_SYSTEM below must arrive at the same values in all 100 slots.
    reset.mResetToRequiredConventionsForSystem(ACOL);
    CLessonConventionCard card;
    // This has to precede the change of system: it is the setting that the unflagged change must
    // wipe back to IS_OFF and the flagged one must keep.
    card.mSet(JACOBY_TRANSFERS, IS_ON, false);
    card.mSet(BIDDING_SYSTEM, ACOL, false);
    EXPECT_EQ(card.mValue(BIDDING_SYSTEM), ACOL);
    EXPECT_EQ(card.mValue(JACOBY_TRANSFERS), IS_OFF);
    for (int slot = 0; slot < kLessonCardSlots; ++slot) EXPECT_EQ(card.mValue(slot), reset.mValue(slot)) << slot;

    CLessonConventionCard flagged;
    flagged.mSet(JACOBY_TRANSFERS, IS_ON, false);
    flagged.mSet(BIDDING_SYSTEM, ACOL, true);
    EXPECT_EQ(flagged.mValue(JACOBY_TRANSFERS), IS_ON);
    // Either way the system's own rules ran: Acol's two-level openings.
    EXPECT_EQ(card.mValue(TWO_LEVEL_OPENINGS), reset.mValue(TWO_LEVEL_OPENINGS));
    EXPECT_EQ(flagged.mValue(TWO_LEVEL_OPENINGS), reset.mValue(TWO_LEVEL_OPENINGS));
}

TEST(LessonCardFile, ReadsTheBlockSkippingPointCountAndStopsAtTheFirstBadLine)
{
    struct sCase {
        const char* what;
        const char* text;
        const char* thrown;
        int line;                 // the line reached
        int jacoby;               // JACOBY_TRANSFERS afterwards
        int points;               // POINT_COUNTING_METHOD afterwards
    };
    const sCase cases[] = {
        {"a good block",
         "any text before the block\n#START_BIDDING_CONVENTIONS\n  JACOBY_TRANSFERS\tIS_ON ; a comment\r\n"
         "POINT_COUNTING_METHOD LONG_SUIT_POINT_COUNT\n\n#END_BIDDING_CONVENTIONS\nJACOBY_TRANSFERS IS_ON\n",
         "", 6, IS_ON, SHORT_SUIT_POINT_COUNT},
        {"an unknown value", "#START_BIDDING_CONVENTIONS\nJACOBY_TRANSFERS IS_ON\nSTAYMAN SOMETIMES\nTEXAS_TRANSFERS IS_ON\n",
         kLessonCardNoName, 3, IS_ON, SHORT_SUIT_POINT_COUNT},
        {"a pair that is not selectable", "#START_BIDDING_CONVENTIONS\nGAMMA_TRUMP_ASK IS_ON\n",
         kLessonCardNotSelectable, 2, IS_OFF, SHORT_SUIT_POINT_COUNT},
    };
    for (sCase const& c : cases) {
        CLessonConventionCard card;
        // Moves the point count off its default, so that SHORT_SUIT_POINT_COUNT afterwards shows
        // two things: initialising restored it, and the block's own POINT_COUNTING_METHOD line was
        // skipped.
        card.mSet(POINT_COUNTING_METHOD, LONG_SUIT_POINT_COUNT, false);
        card.mInitializeConventionCard();  // as the file read does before the block
        std::istringstream in(c.text);
        int line = 0;
        EXPECT_EQ(Thrown([&] { card.mReadCardBlock(in, line); }), c.thrown) << c.what;
        EXPECT_EQ(line, c.line) << c.what;
        EXPECT_EQ(card.mValue(JACOBY_TRANSFERS), c.jacoby) << c.what;
        EXPECT_EQ(card.mValue(POINT_COUNTING_METHOD), c.points) << c.what;
    }
    CLessonConventionCard card;
    // 256 characters is one more than the limit of 255. Blanks count towards the length, so a line
    // with nothing but spaces is still refused.
    std::istringstream tooLong("#START_BIDDING_CONVENTIONS\nJACOBY_TRANSFERS IS_ON\n" + std::string(256, ' ') + "\n");
    int line = 0;
    EXPECT_EQ(Thrown([&] { card.mReadCardBlock(tooLong, line); }), kLessonCardLineTooLong);
    EXPECT_EQ(line, 3);
    // A stream without end or line end is refused at its first line.
    CEndlessZeros zeros;
    std::istream endless(&zeros);
    // The stream holds no start marker, so the length limit must already apply to the text before
    // the block; without it the read would not end. The line number drops from 3 to 1 because each
    // read counts afresh.
    EXPECT_EQ(Thrown([&] { card.mReadCardBlock(endless, line); }), kLessonCardLineTooLong);
    EXPECT_EQ(line, 1);
    // A file that does not open leaves the card as it was.
    card.mSet(TEXAS_TRANSFERS, IS_ON, false);
    // The earlier setting survives because the card is initialised only once the file has opened.
    EXPECT_FALSE(card.mSetConventionCardFromFile("/nonexistent/IBL16.ovp", line));
    EXPECT_EQ(card.mValue(TEXAS_TRANSFERS), IS_ON);
}

TEST(LessonCardEngine, TheEnginesCardTakesTheLessonCardsValues)
{
    CLessonConventionCard lesson;
    // The system goes first: an unflagged change of system restarts from the defaults and would
    // undo the two settings below.
    lesson.mSet(BIDDING_SYSTEM, ACOL, false);
    lesson.mSet(JACOBY_TRANSFERS, IS_ON, false);
    lesson.mSet(POINT_COUNTING_METHOD, LONG_SUIT_POINT_COUNT, false);
    const CBiddingConventionCard engine = lesson.mEngineCard();
    // Compares the lesson card's 100 slots, including the point count, which a card file cannot
    // change but mSet can.
    for (int slot = 0; slot < kLessonCardSlots; ++slot) EXPECT_EQ(engine.mValue(slot), lesson.mValue(slot)) << slot;
}

}  // namespace
