#include "zurediv/profiles/lesson_convention_card.h"

#include <algorithm>
#include <istream>
#include <sstream>
#include <utility>

#include "engine/model/file_reading.h"

namespace {

// The playing program's slots and values that the lesson player's card has.
bool InLessonVocabulary(int slot, int value)
{
    return slot >= 0 && slot < kLessonCardSlots && value >= 0 && value < kLessonCardEmptyValue;
}

// A condition holds for a value: sense 0 while equal, 1 while different; any
// other sense never holds.
bool ConditionMetBy(sLockingSlotValue const& condition, int value)
{
    if (condition.m_sense == 0) return value == condition.m_value;
    if (condition.m_sense == 1) return value != condition.m_value;
    return false;
}

// Setting the slot to the value makes the condition fail.
bool BreaksCondition(sLockingSlotValue const& condition, int slot, int value)
{
    return condition.m_slot == slot && !ConditionMetBy(condition, value);
}

constexpr std::size_t kLongestCardLine = 255;

}  // namespace

CLessonConventionCard::sTables const& CLessonConventionCard::mTables()
{
    static const sTables tables = [] {
        using Card = CBiddingConventionCard;
        sTables t;
        for (int slot = 0; slot < kLessonCardSlots; ++slot) {
            t.m_aSlotStrings[slot] = Card::m_aSlotStrings[slot];
            t.m_defaultSlotValues[slot] = Card::m_defaultSlotValues[slot];
        }
        for (int value = 0; value < kLessonCardEmptyValue; ++value) t.m_aValueStrings[value] = Card::m_aValueStrings[value];
        t.m_aValueStrings[kLessonCardEmptyValue] = std::string();
        // The legal pairs in the playing program's order, less those of its
        // slots and values that the lesson player does not have.
        int pairs = 0;
        for (sLegalSlotValue const& pair : Card::m_aLegalSlotValue)
            if (InLessonVocabulary(pair.m_slot, pair.m_value)) t.m_aLegalSlotValue[pairs++] = {pair.m_slot, pair.m_value};
        if (pairs != kLessonCardLegalPairs) throw "CLessonConventionCard::mTables()";
        // The daemons less the last two (they act on a slot the lesson player
        // does not have), and the first twelve super-daemons.
        for (int i = 0; i < kLessonCardDemons; ++i) t.m_aDemons[i] = Card::m_aDemons[i];
        for (int i = 0; i < kLessonCardSuperDemons; ++i) t.m_aSuperDemons[i] = Card::m_aSuperDemons[i];
        return t;
    }();
    return tables;
}

CLessonConventionCard::CLessonConventionCard() { mInitializeConventionCard(); }

int CLessonConventionCard::mFindSlot(std::string const& name)
{
    sTables const& t = mTables();
    for (int slot = 0; slot < kLessonCardSlots; ++slot)
        if (t.m_aSlotStrings[slot] == name) return slot;
    throw kLessonCardNoName;
}

int CLessonConventionCard::mFindValue(std::string const& name)
{
    sTables const& t = mTables();
    for (int value = 0; value < kLessonCardValues; ++value)
        if (t.m_aValueStrings[value] == name) return value;
    throw kLessonCardNoName;
}

int CLessonConventionCard::mFindLegalPair(int slot, int value)
{
    sTables const& t = mTables();
    for (int pair = 0; pair < kLessonCardLegalPairs; ++pair)
        if (t.m_aLegalSlotValue[pair].m_slot == slot && t.m_aLegalSlotValue[pair].m_value == value) return pair;
    return -1;
}

void CLessonConventionCard::mInitializeConventionCard()
{
    // Working out the initial card runs every rule for every slot; it is the
    // same every time, so it is done once.
    static const CLessonConventionCard initial = [] {
        CLessonConventionCard card{sUninitialised{}};
        card.mApplyDefaults();
        return card;
    }();
    *this = initial;
}

void CLessonConventionCard::mApplyDefaults()
{
    std::fill(m_values.begin(), m_values.end(), static_cast<int>(IGNORED));
    std::fill(m_selectable.begin(), m_selectable.end(), true);
    for (tLockList& locks : m_slotLocks) locks.clear();
    for (tLockList& locks : m_pairLocks) locks.clear();
    for (int slot = 0; slot < kLessonCardSlots; ++slot) mSet(slot, mTables().m_defaultSlotValues[slot], true);
}

void CLessonConventionCard::mResetToRequiredConventionsForSystem(int system)
{
    mInitializeConventionCard();
    mSet(BIDDING_SYSTEM, system, true);
}

bool CLessonConventionCard::mSet(int slot, int value, bool system)
{
    if (slot < 0 || slot >= kLessonCardSlots) throw kLessonCardOutOfRange;
    if (value < 0 || value >= kLessonCardValues) throw kLessonCardOutOfRange;
    if (m_values[slot] == value) return true;
    const int pair = mFindLegalPair(slot, value);
    if (pair < 0) throw kLessonCardNoPair;
    if (!m_selectable[pair]) throw kLessonCardNotSelectable;

    m_values[slot] = value;
    if (slot == BIDDING_SYSTEM && !system) mResetToRequiredConventionsForSystem(value);
    mReleaseLocks(slot, value);
    mRunDemons(slot, value);
    mRunSuperDemons(slot, value);
    return true;
}

void CLessonConventionCard::mSet(std::string const& slotName, std::string const& valueName)
{
    const int slot = mFindSlot(slotName);
    const int value = mFindValue(valueName);
    mSet(slot, value, false);
}

void CLessonConventionCard::mReleaseLocks(int slot, int value)
{
    sTables const& t = mTables();
    auto broken = [slot, value](tLock const& lock) {
        return std::any_of(lock.begin(), lock.end(),
                           [slot, value](sLockingSlotValue const& c) { return BreaksCondition(c, slot, value); });
    };
    for (int s = 0; s < kLessonCardSlots; ++s) {
        tLockList& locks = m_slotLocks[s];
        if (locks.empty() || std::erase_if(locks, broken) == 0 || !locks.empty()) continue;
        // The slot is free again: its pairs that no pair lock holds may be chosen.
        for (int pair = 0; pair < kLessonCardLegalPairs; ++pair)
            if (t.m_aLegalSlotValue[pair].m_slot == s && m_pairLocks[pair].empty()) m_selectable[pair] = true;
    }
    for (int pair = 0; pair < kLessonCardLegalPairs; ++pair) {
        tLockList& locks = m_pairLocks[pair];
        if (locks.empty() || std::erase_if(locks, broken) == 0 || !locks.empty()) continue;
        if (m_slotLocks[t.m_aLegalSlotValue[pair].m_slot].empty()) m_selectable[pair] = true;
    }
}

void CLessonConventionCard::mLockSlot(int slot, tLock const& lock)
{
    sTables const& t = mTables();
    m_slotLocks[slot].push_back(lock);
    for (int pair = 0; pair < kLessonCardLegalPairs; ++pair)
        if (t.m_aLegalSlotValue[pair].m_slot == slot) m_selectable[pair] = false;
}

void CLessonConventionCard::mLockPair(int pair, tLock const& lock)
{
    // A value the lesson player's table has no pair for is not locked.
    if (pair < 0) return;
    m_pairLocks[pair].push_back(lock);
    m_selectable[pair] = false;
}

bool CLessonConventionCard::mHolds(sLockingSlotValue const& condition) const
{
    return ConditionMetBy(condition, m_values[condition.m_slot]);
}

void CLessonConventionCard::mAct(int action, int target, int first, int second, tLock const& lock,
                                 bool forbidAlways)
{
    switch (action) {
    case DEMON_FORBID: {
        const bool held = m_values[target] == first;
        if (held) mSet(target, second, false);
        if (held || forbidAlways) mLockPair(mFindLegalPair(target, first), lock);
        break;
    }
    case DEMON_FORCE_AND_LOCK:
        mSet(target, first, false);
        mLockSlot(target, lock);
        break;
    case DEMON_SET:
        mSet(target, second, false);
        break;
    default:
        break;
    }
}

void CLessonConventionCard::mRunDemons(int slot, int value)
{
    try {
        for (sDemon const& demon : mTables().m_aDemons) {
            const sLockingSlotValue trigger{demon.m_triggerSlot, demon.m_sense, demon.m_triggerValue};
            if (demon.m_triggerSlot != slot || !ConditionMetBy(trigger, value)) continue;
            // A daemon that keeps a value out locks it even when the target did not hold it.
            mAct(demon.m_action, demon.m_targetSlot, demon.m_firstValue, demon.m_secondValue, {trigger}, true);
        }
    } catch (const char*) {
        // A nested set that failed ends the stage; what was done before it stays.
    }
}

bool CLessonConventionCard::mTriggerSuperDemon(int i, int slot, int value) const
{
    sSuperDemon const& row = mTables().m_aSuperDemons[i];
    if (row.m_conditionA.m_slot == slot && ConditionMetBy(row.m_conditionA, value) && mHolds(row.m_conditionB))
        return true;
    return row.m_conditionB.m_slot == slot && ConditionMetBy(row.m_conditionB, value) && mHolds(row.m_conditionA);
}

void CLessonConventionCard::mRunSuperDemons(int slot, int value)
{
    try {
        for (int i = 0; i < kLessonCardSuperDemons; ++i) {
            if (!mTriggerSuperDemon(i, slot, value)) continue;
            sSuperDemon const& row = mTables().m_aSuperDemons[i];
            mAct(row.m_action, row.m_targetSlot, row.m_firstValue, row.m_secondValue,
                 {row.m_conditionA, row.m_conditionB}, false);
        }
    } catch (const char*) {
        // As in the daemon stage.
    }
}

void CLessonConventionCard::mReadCardBlock(std::istream& in, int& line)
{
    line = 0;
    bool inBlock = false;
    std::string text;
    for (eLineRead read; (read = ReadLineWithin(in, text, kLongestCardLine)) != eLineRead::END_OF_INPUT;) {
        ++line;
        // Refused before more of it is read: the file may never end.
        if (read == eLineRead::TOO_LONG) throw kLessonCardLineTooLong;
        text = text.substr(0, text.find(';'));
        // Blanks, tabs and a carriage return around the line say nothing.
        const std::size_t first = text.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        text = text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
        if (!inBlock) {
            inBlock = text == "#START_BIDDING_CONVENTIONS";
            continue;
        }
        if (text == "#END_BIDDING_CONVENTIONS") return;
        const std::string slotName = text.substr(0, text.find_first_of(" \t"));
        // The value runs from after the earlier of the last tab and the last
        // blank (after the last of either when the line has only one kind).
        const std::size_t lastTab = text.rfind('\t');
        const std::size_t lastBlank = text.rfind(' ');
        const std::size_t split = std::min(lastTab, lastBlank);
        const std::string valueName = split == std::string::npos ? text : text.substr(split + 1);
        if (slotName == "POINT_COUNTING_METHOD") continue;
        mSet(slotName, valueName);
    }
}

std::istream& operator>>(std::istream& in, CLessonConventionCard& card)
{
    int line = 0;
    card.mReadCardBlock(in, line);
    return in;
}

bool CLessonConventionCard::mSetConventionCardFromFile(std::string const& path, int& line)
{
    line = 0;
    // Only a regular file is opened (a named pipe would keep the lesson waiting); a card is some kilobytes.
    std::string text;
    if (ReadFileWithin(path, text, {.m_maxBytes = std::size_t(1) << 20}) != eFileRead::READ) return false;
    std::istringstream in(std::move(text));
    mInitializeConventionCard();
    mReadCardBlock(in, line);
    return true;
}

CBiddingConventionCard CLessonConventionCard::mEngineCard() const
{
    CBiddingConventionCard card;
    auto set = [&card](int slot, int value) {
        try {
            card.mSet(static_cast<eBiddingConventionCardSlot>(slot), static_cast<eBiddingConventionCardValue>(value),
                      false);
        } catch (const char*) {
            // The engine's own rules keep the value they hold.
        }
    };
    set(BIDDING_SYSTEM, m_values[BIDDING_SYSTEM]);
    for (int slot = BIDDING_SYSTEM + 1; slot < kLessonCardSlots; ++slot)
        if (card.mValue(slot) != m_values[slot]) set(slot, m_values[slot]);
    return card;
}
