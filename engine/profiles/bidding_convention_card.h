// A partnership's bidding system and conventions: one value for each of the
// card's slots, out of a shared vocabulary of named values.
//
// Only pairs listed in the legal-pair table can be set, and rules inside the
// card keep dependent slots consistent: setting one slot may set others, fix
// whole slots (slot locks) or forbid single values (pair locks) for as long as
// the setting that caused it stays. Every change goes through mSet.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/model/fixed_len_vec.h"
#include "engine/profiles/convention_card_enums.h"

// One condition of a lock: sense 0 holds while the slot holds the value,
// sense 1 while it holds any other value.
struct sLockingSlotValue {
    int32_t m_slot;
    int32_t m_sense;
    int32_t m_value;
    bool operator==(const sLockingSlotValue&) const = default;
};

// One legal slot/value pair with the convention-practice deal type that
// exercises it and its entry in the convention browser (kNoDealGeneratorType,
// kNoMacintoshConvention for none).
struct sLegalSlotValue {
    int32_t m_slot;
    int32_t m_value;
    int32_t m_dealGeneratorType;
    int32_t m_macintoshConvention;
};

// What a rule does to its target slot.
enum eDemonAction : int32_t {
    DEMON_FORBID = 0,          // a target holding the first value moves to the second; the pair is forbidden
    DEMON_FORCE_AND_LOCK = 1,  // the target is set to the first value and the whole slot is fixed
    DEMON_SET = 2,             // the target is set to the second value, nothing is locked
};

// A one-condition rule: fires when the trigger slot is set to the trigger
// value (sense 0) or to any other value (sense 1).
struct sDemon {
    int32_t m_triggerSlot;
    int32_t m_sense;
    int32_t m_triggerValue;
    int32_t m_targetSlot;
    int32_t m_firstValue;
    int32_t m_action;
    int32_t m_secondValue;
};

// A two-condition rule: fires when a setting matches one condition while the
// other holds on the card.
struct sSuperDemon {
    sLockingSlotValue m_conditionA;
    sLockingSlotValue m_conditionB;
    int32_t m_targetSlot;
    int32_t m_firstValue;
    int32_t m_action;
    int32_t m_secondValue;
};

class CBiddingConventionCard {
public:
    // A lock is the list of conditions under which it stays in force.
    using tLock = std::vector<sLockingSlotValue>;
    using tLockList = std::vector<tLock>;
    using tValues = CFixedLenVec<eBiddingConventionCardValue, kConventionCardSlots>;

    // A new card is initialised (system STANDARD_AMERICAN).
    CBiddingConventionCard();

    bool operator==(const CBiddingConventionCard&) const = default;

    // The value of every slot, indexed by slot number (checked access).
    const tValues& mValues() const { return m_values; }
    eBiddingConventionCardValue mValue(int slot) const { return m_values[slot]; }

    // Brings the card to its initial state: every slot at its default with
    // the rules applied in slot order.
    void mInitializeConventionCard();
    // A clean card for the given bidding system.
    void mResetToRequiredConventionsForSystem(eBiddingConventionCardValue system);

    // Sets one slot and runs the rules; returns true. Throws one of the four
    // refusal texts (and changes nothing) when the slot or value is out of
    // range, the pair is not legal or it is not currently selectable.
    // A true system flag keeps a BIDDING_SYSTEM setting from resetting the card.
    bool mSet(eBiddingConventionCardSlot slot, eBiddingConventionCardValue value, bool system);
    // Sets a slot by the names of slot and value (exact comparison); throws
    // "couldn't find either the slot or the value specified." for unknown names.
    bool mSet(std::string slotName, std::string valueName);

    // The selectable flag of the pair; false for a pair that is not legal.
    bool mIsSlotValueSelectable(int slot, int value) const;
    // True while some rule fixes the whole slot.
    bool mIsSlotLocked(int slot) const;
    // Whether super-daemon i fires for the setting (slot, value) on this card.
    bool mTriggerSuperDemon(int i, int slot, int value) const;

    // Ranges of notrump openings (high-card points).
    int mLower1NTLimit() const;
    int mUpper1NTLimit() const;
    int mLower2NTLimit() const;
    int mUpper2NTLimit() const;
    // The last call through which negative doubles apply (0: none) and
    // through which takeout doubles apply.
    int mNegativeDoubleLimit() const;
    int mTakeoutDoublesLimit() const;
    bool mGambling3NT() const;
    bool mLongSuitGameTries() const;
    bool mShortSuitGameTries() const;
    bool mNTDoubleIsPenalty() const;
    bool mThreeLevelMinors() const;
    bool mPuppetStayman3C() const;

    // The convention browser, by Macintosh convention number.
    bool mIsConventionTurnedOnOnMacintosh(int n) const;
    bool mIsSelectableOnMacintosh(int n) const;
    void mTurnOnMacintoshConvention(int n);
    bool mTurnOffMacintoshConvention(int n);
    bool mIsConventionRequiredOnMacintosh(int n) const;

    // Convention practice, by deal-generator type.
    bool mIsSelectableInConventionPractice(int t) const;
    bool mIsDealGeneratorTypeOn(int t) const;
    void mTurnOnDealGeneratorType(int t);

    // The text block. Writing goes through a temporary file beside the target
    // that replaces it only when complete; false (old file intact) when the
    // file cannot be written.
    bool mOutputConventionCardToFile(std::string fileName) const;
    // Reads a fresh card from the block in the file. Returns nullptr when the
    // card was read, otherwise the reason it was refused; a refused file
    // leaves the card as it was.
    const char* mSetConventionCardFromFile(std::string fileName);
    // Applies the block read from the stream to this card (without
    // initialising it first). All or nothing: on a refused block the card is
    // unchanged, the stream's failbit is set and the reason is returned;
    // nullptr when the block was applied.
    const char* mReadConventionCardBlock(std::istream& in);

    // The static vocabulary and rule tables.
    static const CFixedLenVec<const char*, kConventionCardSlots> m_aSlotStrings;
    static const CFixedLenVec<const char*, kConventionCardValues> m_aValueStrings;
    static const CFixedLenVec<eBiddingConventionCardValue, kConventionCardSlots> m_defaultSlotValues;
    static const CFixedLenVec<sLegalSlotValue, kConventionCardLegalPairs> m_aLegalSlotValue;
    static const CFixedLenVec<sDemon, kConventionCardDemons> m_aDemons;
    static const CFixedLenVec<sSuperDemon, kConventionCardSuperDemons> m_aSuperDemons;

    // Number of the first legal pair (slot, value), -1 when there is none.
    static int mFindLegalPair(int slot, int value);

private:
    friend struct sConventionCardTestAccess;

    // A card whose members are left empty, for working out the initial card.
    struct sUninitialised {};
    explicit CBiddingConventionCard(sUninitialised) {}
    // Every slot to its default in slot order, with the rules running.
    void mApplyDefaults();

    // mReadConventionCardBlock without its guard against a throwing stream.
    const char* mReadBlockFrom(std::istream& in);
    void mReleaseLocks(int slot, int value);
    void mLockSlot(int slot, const tLock& lock);
    void mLockPair(int pair, const tLock& lock);
    // Applies one rule's action to its target; false when a nested setting
    // was refused, which ends the rule pass.
    bool mApplyRule(int action, int targetSlot, int firstValue, int secondValue, const tLock& lock,
                    bool alwaysLockForbidden);
    void mRunDemons(int slot, int value);
    void mRunSuperDemons(int slot, int value);
    bool mHolds(const sLockingSlotValue& condition) const;
    // How convention n would be turned off: kNothingToDo, kCannotTurnOff or
    // the value to give to the slot of its pair (returned in slot).
    int mTurnOffValue(int n, int& slot) const;

    tValues m_values;
    CFixedLenVec<bool, kConventionCardLegalPairs> m_selectable;
    CFixedLenVec<tLockList, kConventionCardSlots> m_slotLocks;
    CFixedLenVec<tLockList, kConventionCardLegalPairs> m_pairLocks;
    int32_t m_status = 0;
};

// Writes the card's text block.
std::ostream& operator<<(std::ostream& out, const CBiddingConventionCard& card);
// Reads a text block into the card (see mReadConventionCardBlock).
std::istream& operator>>(std::istream& in, CBiddingConventionCard& card);
