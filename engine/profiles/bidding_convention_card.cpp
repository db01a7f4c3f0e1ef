/*
 * Keeps a bidding convention card, one value per slot, and runs table-driven rules that keep the
 * slots consistent with each other. Every change passes through mSet, which stores the value,
 * drops the locks it makes obsolete and then runs the one-condition and two-condition rules, and
 * these may call mSet again. A legal pair is selectable while neither its slot nor the pair itself
 * has a lock, and m_selectable has to stay in step with those two sets of lists. The convention
 * browser, the practice deals and the text reader find a pair by number or name and go through the
 * same path. Reading works on a separate card, so a refused block or file leaves the current one
 * unchanged.
 */
#include "engine/profiles/bidding_convention_card.h"

#include "engine/model/file_reading.h"
#include "engine/model/file_replacement.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

namespace {

// These texts are thrown as `const char*` or returned as the reason for a refusal. They are
// literals, so the pointer stays valid after the exception or the stream is gone.
const char* const kInvalidSlotText = "Invalid Slot. Unable to perform to set convention.";
const char* const kInvalidValueText = "Invalid Value. Unable to perform to set convention.";
const char* const kNoPairText = "Could not find Slot/Value Pair. Unable to set convention.";
const char* const kNotAllowedText = "Slot/Value Pair not currently allowed. Unable to set convention.";
const char* const kUnknownNameText = "couldn't find either the slot or the value specified.";
const char* const kLineTooLongText = "Convention card line too long. Unable to read conventions.";
const char* const kUnreadableText = "Convention card could not be read.";
const char* const kCannotOpenText = "Convention card file could not be opened.";

// The reader compares these markers with the whole trimmed line, so writer and reader have to
// share the exact spelling.
const char* const kStartLine = "#START_BIDDING_CONVENTIONS";
const char* const kEndLine = "#END_BIDDING_CONVENTIONS";

// The longest line the text block may hold, line feed not counted.
constexpr std::size_t kMaxLineLength = 254;

// Answers of mTurnOffValue besides a value.
constexpr int kNothingToDo = -2;
// Both answers are negative, so neither can be mistaken for a value, which mSet accepts only from
// 0 up.
constexpr int kCannotTurnOff = -1;

// True when setting (slot, value) makes the condition false.
bool Falsifies(const sLockingSlotValue& condition, int slot, int value)
{
    // A setting in another slot leaves the condition as it was. For the same slot this is the
    // exact opposite of Matches: sense 0 asks for equality, and any other sense asks for a
    // difference.
    if (condition.m_slot != slot) return false;
    return condition.m_sense == 0 ? value != condition.m_value : value == condition.m_value;
}

// True when the setting (slot, value) is what the condition looks for.
bool Matches(const sLockingSlotValue& condition, int slot, int value)
{
    if (condition.m_slot != slot) return false;
    return condition.m_sense == 0 ? value == condition.m_value : value != condition.m_value;
}


// Index of name in the table, -1 when absent.
template <int N>
int FindName(const CFixedLenVec<const char*, N>& table, const std::string& name)
{
    // The match is exact, including case.
    for (int k = 0; k < N; ++k)
        if (name == table[k]) return k;
    return -1;
}

// First legal pair whose cross-reference field (deal-generator type or
// Macintosh number) equals n, -1 when none.
int FindPairBy(int sLegalSlotValue::*field, int n)
{
    // Several pairs may carry the same number; the one earliest in the table wins, so table order
    // matters.
    for (int k = 0; k < kConventionCardLegalPairs; ++k)
        if (CBiddingConventionCard::m_aLegalSlotValue[k].*field == n) return k;
    return -1;
}

// Macintosh numbers 139 and above 140 are refused outright; deal-generator
// types 114 and above 115 likewise. The number just above "none" passes the
// test but names no pair.
bool IsRejectedMacintosh(int n) { return n == kNoMacintoshConvention || n > kNoMacintoshConvention + 1; }
bool IsRejectedDealType(int t) { return t == kNoDealGeneratorType || t > kNoDealGeneratorType + 1; }

}  // namespace

CBiddingConventionCard::CBiddingConventionCard() { mInitializeConventionCard(); }

// The index returned also addresses m_selectable and m_pairLocks, which run parallel to the table
// of legal pairs.
int CBiddingConventionCard::mFindLegalPair(int slot, int value)
{
    for (int k = 0; k < kConventionCardLegalPairs; ++k) {
        const sLegalSlotValue& pair = m_aLegalSlotValue[k];
        if (pair.m_slot == slot && pair.m_value == value) return k;
    }
    return -1;
}

void CBiddingConventionCard::mInitializeConventionCard()
{
    // The initial card is always the same, so it is worked out once (the
    // rules make that costly) and copied from then on.
    static const CBiddingConventionCard initial = [] {
        // The default constructor would call mInitializeConventionCard again while `initial` is
        // still being built. The tagged constructor avoids that, and mApplyDefaults then fills in
        // the values, flags and locks.
        CBiddingConventionCard card(sUninitialised{});
        card.mApplyDefaults();
        return card;
    }();
    *this = initial;
}

// Passing true to mSet keeps the BIDDING_SYSTEM slot from asking for a reset, which would come
// back to the initial card during its own construction. Nothing here catches a refusal, so a
// default must still be selectable when its turn comes, or already be held.
void CBiddingConventionCard::mApplyDefaults()
{
    m_status = 0;
    // Rules run for early slots also read later ones, so each slot needs a defined value before
    // the first default is set.
    for (eBiddingConventionCardValue& value : m_values) value = IGNORED;
    for (bool& flag : m_selectable) flag = true;
    for (tLockList& list : m_slotLocks) list.clear();
    for (tLockList& list : m_pairLocks) list.clear();
    // Defaults go in slot order with the rules running, so a slot may already
    // have been set (and locked) by an earlier one when its turn comes.
    for (int slot = 0; slot < kConventionCardSlots; ++slot)
        mSet(static_cast<eBiddingConventionCardSlot>(slot), m_defaultSlotValues[slot], true);
}

// If `system` is already the default, mSet returns at once, since the copied initial card has had
// that system's rules run.
void CBiddingConventionCard::mResetToRequiredConventionsForSystem(eBiddingConventionCardValue system)
{
    mInitializeConventionCard();
    mSet(BIDDING_SYSTEM, system, true);
}

// A refusal is thrown, not returned as false. The checks come before the first write, so a setting
// they refuse leaves the card as it was.
bool CBiddingConventionCard::mSet(eBiddingConventionCardSlot slot, eBiddingConventionCardValue value,
                                  bool system)
{
    if (slot < 0 || slot >= kConventionCardSlots) throw kInvalidSlotText;
    if (value < 0 || value >= kConventionCardValues) throw kInvalidValueText;
    // This test comes before the lock test, so a locked slot still accepts the value it holds. It
    // also ends the recursion when a rule asks for something that is already so.
    if (m_values[slot] == value) return true;
    const int pair = mFindLegalPair(slot, value);
    if (pair < 0) throw kNoPairText;
    if (!m_selectable[pair]) throw kNotAllowedText;

    // The value has to be stored before the rules run, because mHolds and nested calls of mSet
    // read it from the card.
    m_values[slot] = value;
    // A new system starts from a clean card with that system's rules applied;
    // the passes below then run once more for the system itself.
    if (slot == BIDDING_SYSTEM && !system) mResetToRequiredConventionsForSystem(value);
    // Old locks go first; otherwise a rule run for the new value could be refused by a lock whose
    // reason has just ended.
    mReleaseLocks(slot, value);
    mRunDemons(slot, value);
    mRunSuperDemons(slot, value);
    return true;
}

bool CBiddingConventionCard::mSet(std::string slotName, std::string valueName)
{
    const int slot = FindName(m_aSlotStrings, slotName);
    const int value = FindName(m_aValueStrings, valueName);
    if (slot < 0 || value < 0) throw kUnknownNameText;
    // The last argument is false, so naming a new bidding system resets the rest of the card.
    return mSet(static_cast<eBiddingConventionCardSlot>(slot),
                static_cast<eBiddingConventionCardValue>(value), false);
}

void CBiddingConventionCard::mReleaseLocks(int slot, int value)
{
    // The conditions of a lock must all hold for it to stand, so one that turns false is enough to
    // remove it.
    auto falsified = [slot, value](const tLock& lock) {
        return std::any_of(lock.begin(), lock.end(),
                           [slot, value](const sLockingSlotValue& c) { return Falsifies(c, slot, value); });
    };
    for (int s = 0; s < kConventionCardSlots; ++s) {
        tLockList& list = m_slotLocks[s];
        // Nothing is freed unless this call removed the last lock. With two locks on a slot and
        // one falsified, the other remains and the slot's pairs stay refused.
        if (std::erase_if(list, falsified) == 0 || !list.empty()) continue;
        for (int k = 0; k < kConventionCardLegalPairs; ++k)
            if (m_aLegalSlotValue[k].m_slot == s && m_pairLocks[k].empty()) m_selectable[k] = true;
    }
    // A pair whose own lock and slot lock both end in this call is passed over by the loop above,
    // because its own list is not yet empty there. This loop frees it.
    for (int k = 0; k < kConventionCardLegalPairs; ++k) {
        tLockList& list = m_pairLocks[k];
        if (std::erase_if(list, falsified) == 0 || !list.empty()) continue;
        if (m_slotLocks[m_aLegalSlotValue[k].m_slot].empty()) m_selectable[k] = true;
    }
}

// The pair now held becomes unselectable too, but its value stays on the card. The same lock may
// be recorded twice; both copies go together when a condition fails.
void CBiddingConventionCard::mLockSlot(int slot, const tLock& lock)
{
    m_slotLocks[slot].push_back(lock);
    for (int k = 0; k < kConventionCardLegalPairs; ++k)
        if (m_aLegalSlotValue[k].m_slot == slot) m_selectable[k] = false;
}

// `pair` is used as an index without a check, so a forbidding rule has to name a legal pair.
void CBiddingConventionCard::mLockPair(int pair, const tLock& lock)
{
    m_pairLocks[pair].push_back(lock);
    m_selectable[pair] = false;
}

// Tests the card as it stands now, whereas Matches tests the setting being made.
bool CBiddingConventionCard::mHolds(const sLockingSlotValue& condition) const
{
    const int held = m_values[condition.m_slot];
    return condition.m_sense == 0 ? held == condition.m_value : held != condition.m_value;
}

bool CBiddingConventionCard::mApplyRule(int action, int targetSlot, int firstValue, int secondValue,
                                        const tLock& lock, bool alwaysLockForbidden)
{
    const auto target = static_cast<eBiddingConventionCardSlot>(targetSlot);
    const auto first = static_cast<eBiddingConventionCardValue>(firstValue);
    const auto second = static_cast<eBiddingConventionCardValue>(secondValue);
    // A refused nested setting ends the pass; what was done so far stays.
    try {
        switch (action) {
        case DEMON_FORCE_AND_LOCK:
            // The order matters: once the slot is locked none of its pairs is selectable, and mSet
            // would refuse the forced value.
            mSet(target, first, false);
            mLockSlot(target, lock);
            break;
        case DEMON_SET:
            mSet(target, second, false);
            break;
        default:
            // The forbidden value is moved away before its pair is locked. If the replacement is
            // refused, the exception skips the lock as well.
            if (m_values[target] == first) {
                mSet(target, second, false);
            } else if (!alwaysLockForbidden) {
                // This leaves only the switch, so the method still returns true and the pass goes
                // on to its next rule.
                break;
            }
            mLockPair(mFindLegalPair(target, first), lock);
            break;
        }
    } catch (const char*) {
        // False stops the current pass only. The mSet that started it carries on and still returns
        // true, so its caller is not told of the refusal.
        return false;
    }
    return true;
}

// Rules run in table order, and a nested mSet finishes its own passes before the next rule is
// tried. Triggers are compared with the arguments, not with the card, so they do not shift if a
// nested call changes the slot.
void CBiddingConventionCard::mRunDemons(int slot, int value)
{
    for (const sDemon& demon : m_aDemons) {
        // The trigger doubles as the only condition of the lock, so the lock ends when the trigger
        // stops being true.
        const sLockingSlotValue trigger{demon.m_triggerSlot, demon.m_sense, demon.m_triggerValue};
        if (!Matches(trigger, slot, value)) continue;
        // A forbidding daemon records its lock even when the target did not
        // hold the forbidden value.
        if (!mApplyRule(demon.m_action, demon.m_targetSlot, demon.m_firstValue, demon.m_secondValue,
                        {trigger}, true))
            return;
    }
}

bool CBiddingConventionCard::mTriggerSuperDemon(int i, int slot, int value) const
{
    // One condition has to be met by the new setting and the other by the card. Two conditions
    // that already held before do not fire the rule when an unrelated slot changes.
    const sSuperDemon& rule = m_aSuperDemons[i];
    return (Matches(rule.m_conditionA, slot, value) && mHolds(rule.m_conditionB)) ||
           (Matches(rule.m_conditionB, slot, value) && mHolds(rule.m_conditionA));
}

void CBiddingConventionCard::mRunSuperDemons(int slot, int value)
{
    for (int i = 0; i < kConventionCardSuperDemons; ++i) {
        // The test is made afresh for each rule, so a later rule sees the slots that earlier ones
        // have moved.
        if (!mTriggerSuperDemon(i, slot, value)) continue;
        const sSuperDemon& rule = m_aSuperDemons[i];
        // A forbidding super-daemon records nothing unless the target held
        // the forbidden value.
        if (!mApplyRule(rule.m_action, rule.m_targetSlot, rule.m_firstValue, rule.m_secondValue,
                        {rule.m_conditionA, rule.m_conditionB}, false))
            return;
    }
}

bool CBiddingConventionCard::mIsSlotValueSelectable(int slot, int value) const
{
    // A pair that is not legal gives false here, where mSet would throw.
    const int pair = mFindLegalPair(slot, value);
    return pair >= 0 && m_selectable[pair];
}

// Locks on single pairs do not count: a slot may be unlocked while some of its values are refused.
bool CBiddingConventionCard::mIsSlotLocked(int slot) const { return !m_slotLocks[slot].empty(); }

// ---- Limits and convention tests --------------------------------------------

int CBiddingConventionCard::mLower1NTLimit() const
{
    switch (m_values[ONE_NT_OPENING_RANGE]) {
    case ONE_NT_10_12: return 10;
    case ONE_NT_11_13: return 11;
    case ONE_NT_12_14: return 12;
    case ONE_NT_13_15: return 13;
    case ONE_NT_14_16: return 14;
    case ONE_NT_15_17: return 15;
    default: return 16;
    }
}

// The listed ranges all span three points: ONE_NT_15_17 gives 15 and 15 + 2 = 17. Any other
// setting gives 16 and 18.
int CBiddingConventionCard::mUpper1NTLimit() const { return mLower1NTLimit() + 2; }

int CBiddingConventionCard::mLower2NTLimit() const
{
    switch (m_values[TWO_NT_OPENING_RANGE]) {
    case TWO_NT_19_20:
    case TWO_NT_19_21: return 19;
    case TWO_NT_20_21:
    case TWO_NT_20_22: return 20;
    case TWO_NT_21_22:
    case TWO_NT_21_23: return 21;
    case TWO_NT_22_23:
    case TWO_NT_22_24: return 22;
    default: return 23;
    }
}

int CBiddingConventionCard::mUpper2NTLimit() const
{
    // The two-notrump ranges differ in width, so the upper limit cannot be computed from the lower
    // one: both TWO_NT_20_21 and TWO_NT_20_22 start at 20 but end at 21 and 22. Other settings
    // give 23 and 24.
    switch (m_values[TWO_NT_OPENING_RANGE]) {
    case TWO_NT_19_20: return 20;
    case TWO_NT_19_21:
    case TWO_NT_20_21: return 21;
    case TWO_NT_20_22:
    case TWO_NT_21_22: return 22;
    case TWO_NT_21_23:
    case TWO_NT_22_23: return 23;
    default: return 24;
    }
}

int CBiddingConventionCard::mNegativeDoubleLimit() const
{
    // The numbers rise with the bids, 16 for each level: 2S is 35, 3S is 51 and 4S is 67. Any
    // other setting gives 0, below all the listed limits.
    switch (m_values[NEGATIVE_DOUBLE_LIMIT]) {
    case NEGATIVE_DOUBLE_LIMIT_2S: return 35;
    case NEGATIVE_DOUBLE_LIMIT_3D: return 49;
    case NEGATIVE_DOUBLE_LIMIT_3H: return 50;
    case NEGATIVE_DOUBLE_LIMIT_3S: return 51;
    case NEGATIVE_DOUBLE_LIMIT_4D: return 65;
    case NEGATIVE_DOUBLE_LIMIT_4H: return 66;
    case NEGATIVE_DOUBLE_LIMIT_4S: return 67;
    default: return 0;
    }
}

int CBiddingConventionCard::mTakeoutDoublesLimit() const
{
    // Same numbers for the same bids as in mNegativeDoubleLimit, but here an unlisted setting
    // gives 81, above all the listed limits.
    switch (m_values[TAKEOUT_DOUBLES_LEVEL]) {
    case TAKEOUT_DOUBLE_LIMIT_2S: return 35;
    case TAKEOUT_DOUBLE_LIMIT_3H: return 50;
    case TAKEOUT_DOUBLE_LIMIT_3S: return 51;
    case TAKEOUT_DOUBLE_LIMIT_4D: return 65;
    case TAKEOUT_DOUBLE_LIMIT_4H: return 66;
    case TAKEOUT_DOUBLE_LIMIT_4S: return 67;
    default: return 81;
    }
}

bool CBiddingConventionCard::mGambling3NT() const
{
    if (m_values[THREE_NT_OPENING] != GAMBLING_3NT_CONVENTION) return false;
    // The slot keeps its value under ACOL with GOREN on, but the convention counts as not played.
    return !(m_values[BIDDING_SYSTEM] == ACOL && m_values[GOREN] == IS_ON);
}

bool CBiddingConventionCard::mLongSuitGameTries() const
{
    // The combined value satisfies this test and mShortSuitGameTries alike, so both can be true at
    // once.
    const auto v = m_values[GAME_TRIES];
    return v == LONG_SUIT_GAME_TRIES || v == BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES;
}

bool CBiddingConventionCard::mShortSuitGameTries() const
{
    const auto v = m_values[GAME_TRIES];
    return v == SHORT_SUIT_GAME_TRIES || v == BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES;
}

bool CBiddingConventionCard::mNTDoubleIsPenalty() const
{
    const auto v = m_values[DEFENSE_TO_1NT];
    // A value missing from this list counts as not penalty, so a new defence has to be added here
    // if its double is for penalties.
    return v == NATURAL_MEANING || v == CAPPELLETTI || v == ASTRO || v == LANDY || v == HELLO;
}

bool CBiddingConventionCard::mThreeLevelMinors() const
{
    const auto v = m_values[THREE_LEVEL_MINOR_BIDS];
    return v == FIVE_FIVE_MINOR_BIDS || v == BOTH_PUPPET_STAYMAN_AND_FIVE_FIVE_MINOR_BIDS;
}

bool CBiddingConventionCard::mPuppetStayman3C() const
{
    const auto v = m_values[THREE_LEVEL_MINOR_BIDS];
    return v == PUPPET_STAYMAN_3C_OVER_1NT || v == BOTH_PUPPET_STAYMAN_AND_FIVE_FIVE_MINOR_BIDS;
}

// ---- Convention browser and convention practice ------------------------------

bool CBiddingConventionCard::mIsConventionTurnedOnOnMacintosh(int n) const
{
    if (IsRejectedMacintosh(n)) return false;
    const int pair = FindPairBy(&sLegalSlotValue::m_macintoshConvention, n);
    if (pair < 0) return false;
    return m_values[m_aLegalSlotValue[pair].m_slot] == m_aLegalSlotValue[pair].m_value;
}

bool CBiddingConventionCard::mIsSelectableOnMacintosh(int n) const
{
    if (IsRejectedMacintosh(n)) return false;
    const int pair = FindPairBy(&sLegalSlotValue::m_macintoshConvention, n);
    if (pair < 0) return false;
    // A convention that is already on is not offered again, unlike in
    // mIsSelectableInConventionPractice.
    if (m_values[m_aLegalSlotValue[pair].m_slot] == m_aLegalSlotValue[pair].m_value) return false;
    return m_selectable[pair];
}

// Unknown numbers are ignored, but a pair that is locked makes mSet throw, so ask
// mIsSelectableOnMacintosh first or be ready to catch.
void CBiddingConventionCard::mTurnOnMacintoshConvention(int n)
{
    if (IsRejectedMacintosh(n)) return;
    const int pair = FindPairBy(&sLegalSlotValue::m_macintoshConvention, n);
    if (pair < 0) return;
    const sLegalSlotValue& legal = m_aLegalSlotValue[pair];
    if (m_values[legal.m_slot] == legal.m_value) return;
    mSet(static_cast<eBiddingConventionCardSlot>(legal.m_slot),
         static_cast<eBiddingConventionCardValue>(legal.m_value), false);
}

// Only works out the replacement and leaves the card alone. `slot` is written once the number has
// led to a pair, so it means nothing after kNothingToDo.
int CBiddingConventionCard::mTurnOffValue(int n, int& slot) const
{
    if (IsRejectedMacintosh(n)) return kNothingToDo;
    const int pair = FindPairBy(&sLegalSlotValue::m_macintoshConvention, n);
    if (pair < 0) return kCannotTurnOff;
    slot = m_aLegalSlotValue[pair].m_slot;
    const int value = m_aLegalSlotValue[pair].m_value;
    if (mIsSlotLocked(slot)) return kCannotTurnOff;
    // Either two-suiter convention gives way to the La Majeure two-suiters.
    if (slot == COMPREHENSIVE_TWO_SUITER_CONVENTION && mIsSlotValueSelectable(slot, LA_MAJEURE_TWO_SUITERS) &&
        m_values[slot] != LA_MAJEURE_TWO_SUITERS)
        return LA_MAJEURE_TWO_SUITERS;
    if (value == IS_ON && mIsSlotValueSelectable(slot, IS_OFF)) return IS_OFF;
    // The default serves only if it would change something. When the slot already holds it, the
    // search goes on to the table of special cases below.
    const int fallback = m_defaultSlotValues[slot];
    if (mIsSlotValueSelectable(slot, fallback) && m_values[slot] != fallback) return fallback;

    // The conventions whose slot has an "off" value other than its default.
    int off = kCannotTurnOff;
    switch (slot) {
    case RESPONSE_OF_2C_TO_1NT:
        if (value == STAYMAN_CONVENTION) off = NATURAL_MEANING;
        break;
    case RESPONSE_TO_STRONG_TWO_CLUBS:
        if (value == DOUBLE_NEGATIVE_CONVENTION || value == CONTROL_RESPONSES || value == STEP_RESPONSES)
            off = TWO_DIAMONDS_WAITING;
        break;
    case ARTIFICIAL_TWO_LEVEL_OPENINGS:
        if (value == FLANNERY_CONVENTION || value == MULTI || value == MINI_MULTI || value == MULTI_ROMAN)
            off = NO_CONVENTION;
        break;
    case WEAK_TWO_TWO_NOTRUMPS:
        if (value == OGUST) off = WEAK_TWO_FEATURE_ASK;
        break;
    case DELAYED_TWO_SUITER:
        if (value == FORUM_D_TWO_SUITERS) off = NO_CONVENTION;
        break;
    case FOUR_FOUR_FOUR_ONE:
        if (value == UNUSUAL_POSITIVE || value == IMPOSSIBLE_NEGATIVE_TWO_NT) off = STANDARD_4441;
        break;
    default:
        break;
    }
    // The special values pass the same test as the earlier candidates, so a value returned from
    // here is a legal and selectable pair when mSet receives it.
    if (off == kCannotTurnOff || !mIsSlotValueSelectable(slot, off)) return kCannotTurnOff;
    return off;
}

bool CBiddingConventionCard::mTurnOffMacintoshConvention(int n)
{
    int slot = 0;
    const int off = mTurnOffValue(n, slot);
    if (off == kCannotTurnOff) return false;
    // A number that stands for no convention counts as turned off, and the card is not touched.
    if (off != kNothingToDo)
        mSet(static_cast<eBiddingConventionCardSlot>(slot), static_cast<eBiddingConventionCardValue>(off),
             false);
    return true;
}

bool CBiddingConventionCard::mIsConventionRequiredOnMacintosh(int n) const
{
    int slot = 0;
    // Required means that no replacement can be found. A rejected number gives false, while a
    // number that passes the test but names no pair gives true.
    return mTurnOffValue(n, slot) == kCannotTurnOff;
}

bool CBiddingConventionCard::mIsSelectableInConventionPractice(int t) const
{
    if (IsRejectedDealType(t)) return false;
    const int pair = FindPairBy(&sLegalSlotValue::m_dealGeneratorType, t);
    if (pair < 0) return false;
    return m_values[m_aLegalSlotValue[pair].m_slot] == m_aLegalSlotValue[pair].m_value || m_selectable[pair];
}

bool CBiddingConventionCard::mIsDealGeneratorTypeOn(int t) const
{
    if (IsRejectedDealType(t)) return false;
    const int pair = FindPairBy(&sLegalSlotValue::m_dealGeneratorType, t);
    if (pair < 0) return false;
    return m_values[m_aLegalSlotValue[pair].m_slot] == m_aLegalSlotValue[pair].m_value;
}

void CBiddingConventionCard::mTurnOnDealGeneratorType(int t)
{
    if (IsRejectedDealType(t)) return;
    const int pair = FindPairBy(&sLegalSlotValue::m_dealGeneratorType, t);
    if (pair < 0) return;
    const int slot = m_aLegalSlotValue[pair].m_slot;
    const int value = m_aLegalSlotValue[pair].m_value;
    // A convention already on ends the call here, so its companions are not set either.
    if (m_values[slot] == value) return;
    mSet(static_cast<eBiddingConventionCardSlot>(slot), static_cast<eBiddingConventionCardValue>(value), false);

    // Conventions that practice deals of this type rely on, where they can be had.
    auto companion = [this](eBiddingConventionCardSlot s, eBiddingConventionCardValue v) {
        // The test keeps a locked companion from throwing; it is simply left out. It runs after
        // the main setting, whose rules may have added locks.
        if (mIsSlotValueSelectable(s, v)) mSet(s, v, false);
    };
    switch (slot) {
    case GSF_CONVENTION:
        companion(SPLINTERS, IS_ON);
        companion(ONE_MAJOR_THREE_MAJOR, LIMIT_RAISES);
        companion(CUEBIDS_CONVENTION, IS_ON);
        break;
    case TRANSFER_STAYMAN:
        companion(FOUR_FOUR_FOUR_ONE, STANDARD_4441);
        break;
    case JACOBY_2NT_CONVENTION:
        // Either kind of raise will do, so a choice of BERGEN_RAISES is not overwritten.
        if (m_values[ONE_MAJOR_THREE_MAJOR] != BERGEN_RAISES && m_values[ONE_MAJOR_THREE_MAJOR] != LIMIT_RAISES)
            companion(ONE_MAJOR_THREE_MAJOR, LIMIT_RAISES);
        break;
    default:
        break;
    }
}

// ---- Text block ------------------------------------------------------------

std::ostream& operator<<(std::ostream& out, const CBiddingConventionCard& card)
{
    out << '\n' << kStartLine << '\n';
    for (int slot = 0; slot < kConventionCardSlots; ++slot) {
        // The point-counting method follows from the system and is not stored.
        if (slot == POINT_COUNTING_METHOD) continue;
        const std::string name = CBiddingConventionCard::m_aSlotStrings[slot];
        // With tab stops every 8 columns the values line up at column 48: a 20-character name gets
        // (55 - 20) / 8 = 4 tabs. A name may have at most 47 characters, or it gets no tab and the
        // reader cannot split the line.
        out << name << std::string((55 - name.size()) / 8, '\t')
            << CBiddingConventionCard::m_aValueStrings[card.mValue(slot)] << '\n';
    }
    out << kEndLine << '\n' << '\n';
    return out;
}

// Returns nullptr on success and otherwise the reason, with the card unchanged.
const char* CBiddingConventionCard::mReadConventionCardBlock(std::istream& in)
{
    // A stream set to throw on failure must not carry an exception out of
    // here: a failure of any kind refuses the block.
    try {
        return mReadBlockFrom(in);
    } catch (...) {
        return kUnreadableText;
    }
}

const char* CBiddingConventionCard::mReadBlockFrom(std::istream& in)
{
    // Besides handing back the reason, this marks the stream as failed, which is the only sign
    // that users of operator>> get.
    auto refuse = [&in](const char* reason) {
        try {
            in.setstate(std::ios::failbit);
        } catch (...) {
            // A stream set to throw on failure has its failbit all the same.
        }
        return reason;
    };
    if (!in) return refuse(kUnreadableText);
    // Lines are applied to a copy, which replaces the card only when the whole
    // block has been read.
    CBiddingConventionCard work(*this);
    bool started = false;
    std::string line;
    std::vector<std::pair<std::string, std::string>> applied;
    while (true) {
        const eLineRead read = ReadLineWithin(in, line, kMaxLineLength);
        // Input that stops without the end marker is accepted with the lines read so far. Without
        // a start marker no setting is applied, and the call still succeeds.
        if (read == eLineRead::END_OF_INPUT) break;
        if (read == eLineRead::TOO_LONG) return refuse(kLineTooLongText);

        const std::size_t comment = line.find(';');
        if (comment != std::string::npos) line.erase(comment);
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        // Comment and outer blanks are gone by now: "  SLOT VALUE ; note" becomes "SLOT VALUE".
        line = line.substr(first, line.find_last_not_of(" \t") - first + 1);

        if (line == kStartLine) {
            started = true;
            continue;
        }
        if (line == kEndLine) break;
        if (!started) continue;

        // The slot is the first word and the value the last; words between them are ignored, so
        // names in the tables must not contain blanks. A line of one word uses it for both.
        const std::size_t firstBlank = line.find_first_of(" \t");
        const std::string slotName = line.substr(0, firstBlank);
        const std::string valueName =
            firstBlank == std::string::npos ? line : line.substr(line.find_last_of(" \t") + 1);
        if (slotName == m_aSlotStrings[POINT_COUNTING_METHOD]) continue;
        try {
            // A change of system starts from a clean card: the lines before
            // it no longer count.
            if (slotName == m_aSlotStrings[BIDDING_SYSTEM] && valueName != m_aValueStrings[work.mValue(BIDDING_SYSTEM)])
                applied.clear();
            // In this pass a refused or unknown pair refuses the whole block, and the copy is
            // dropped.
            work.mSet(slotName, valueName);
            applied.emplace_back(slotName, valueName);
        } catch (const char* reason) {
            return refuse(reason);
        }
    }
    // A read error can also end the loop, so it is told apart from a normal end before the copy is
    // accepted.
    if (in.bad()) return refuse(kUnreadableText);

    // A rule run by a later line may have moved a slot that an earlier line
    // set (the block is written in slot order, not in the order the user
    // chose). One more pass gives such slots their stated values where that
    // is still allowed.
    for (const auto& [slotName, valueName] : applied) {
        // A slot that still has its stated value returns at once from mSet, so only the displaced
        // ones run their rules again.
        try {
            work.mSet(slotName, valueName);
        } catch (const char*) {
            // Not allowed in this order: the first pass's value stays.
        }
    }
    *this = std::move(work);
    return nullptr;
}

std::istream& operator>>(std::istream& in, CBiddingConventionCard& card)
{
    // The reason is dropped here; callers see only the stream's state.
    card.mReadConventionCardBlock(in);
    return in;
}

const char* CBiddingConventionCard::mSetConventionCardFromFile(std::string fileName)
{
    // The file is refused at its first line too long for the block (with a
    // carriage return before its line feed), before any more is read.
    std::string text;
    switch (ReadFileWithin(fileName, text, {.m_maxLineLength = kMaxLineLength + 1})) {
    case eFileRead::READ:
        break;
    case eFileRead::LINE_TOO_LONG:
        return kLineTooLongText;
    case eFileRead::TOO_LARGE:
        return kUnreadableText;
    case eFileRead::CANNOT_READ:
        return kCannotOpenText;
    }
    std::istringstream file(text);
    // Starts from the initial card, not the current one, so slots the file leaves out do not keep
    // their present values. Reading from a stream directly does keep them, unless a rule or a
    // change of system moves them.
    CBiddingConventionCard fresh;
    const char* reason = fresh.mReadConventionCardBlock(file);
    if (reason != nullptr) return reason;
    *this = std::move(fresh);
    return nullptr;
}

bool CBiddingConventionCard::mOutputConventionCardToFile(std::string fileName) const
{
    // The callback's result tells WriteFileReplacing whether the stream failed while the card was
    // written.
    return WriteFileReplacing(fileName, [this](std::ostream& out) {
        out << *this;
        return !out.fail();
    });
}
