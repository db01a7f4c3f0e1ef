// The lesson player's own, smaller convention card: 100 slots, 151 values,
// 300 legal slot-value pairs, 124 daemons and 12 super-daemons, all taken
// from the playing program's card tables (the same numbers mean the same
// slots and values), with a set operation that reports its failures with
// texts of its own. A lesson's card file is read into it; the engine's
// table supervisor then plays with the engine's card made from it.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/model/fixed_len_vec.h"
#include "engine/profiles/bidding_convention_card.h"

constexpr int kLessonCardSlots = 100;
constexpr int kLessonCardValues = 151;
constexpr int kLessonCardLegalPairs = 300;
constexpr int kLessonCardDemons = 124;
constexpr int kLessonCardSuperDemons = 12;
// The value with the empty name.
constexpr int kLessonCardEmptyValue = 150;

// The failure texts of the lesson player's card.
inline constexpr const char* kLessonCardOutOfRange = "out of range";
inline constexpr const char* kLessonCardNoPair = "The slot-value pair does not exist";
inline constexpr const char* kLessonCardNotSelectable = "The slot-value pair is not selectable";
inline constexpr const char* kLessonCardNoName = "Could not match the string";
inline constexpr const char* kLessonCardLineTooLong = "A line of the convention card is longer than 255 characters";

// A slot and the value the slot takes (the columns of the legal-pair table
// that the lesson player reads).
struct sLessonSlotValue {
    int m_slot;
    int m_value;
};

class CLessonConventionCard {
public:
    using tLock = CBiddingConventionCard::tLock;
    using tLockList = CBiddingConventionCard::tLockList;

    // The card's static tables, derived once from the playing program's.
    struct sTables {
        CFixedLenVec<std::string, kLessonCardSlots> m_aSlotStrings;
        CFixedLenVec<std::string, kLessonCardValues> m_aValueStrings;
        CFixedLenVec<int, kLessonCardSlots> m_defaultSlotValues;
        CFixedLenVec<sLessonSlotValue, kLessonCardLegalPairs> m_aLegalSlotValue;
        CFixedLenVec<sDemon, kLessonCardDemons> m_aDemons;
        CFixedLenVec<sSuperDemon, kLessonCardSuperDemons> m_aSuperDemons;
    };
    static sTables const& mTables();

    // A new card is initialised.
    CLessonConventionCard();

    int mValue(int slot) const { return m_values[slot]; }
    bool mIsSelectable(int pair) const { return m_selectable[pair]; }
    tLockList const& mSlotLocks(int slot) const { return m_slotLocks[slot]; }
    tLockList const& mPairLocks(int pair) const { return m_pairLocks[pair]; }

    // Sets one slot and carries out its consequences; answers true whenever
    // it returns. Throws one of the card's texts, leaving the card as it was,
    // for a slot or value out of range or a pair that does not exist or is
    // not selectable now. The system flag is set only by the card's own
    // initialisation and system reset.
    bool mSet(int slot, int value, bool system);
    // The set by names: the slot's number, then the value's, then the set.
    void mSet(std::string const& slotName, std::string const& valueName);
    static int mFindSlot(std::string const& name);
    static int mFindValue(std::string const& name);
    // The first legal pair of this slot and value, -1 when there is none.
    static int mFindLegalPair(int slot, int value);

    void mInitializeConventionCard();
    void mResetToRequiredConventionsForSystem(int system);
    bool mTriggerSuperDemon(int i, int slot, int value) const;

    // Reads the card block of a card file: the lines between
    // "#START_BIDDING_CONVENTIONS" and "#END_BIDDING_CONVENTIONS" go to the
    // set by names, except POINT_COUNTING_METHOD. The first failing line ends
    // the reading with its thrown text (the lines before it stay set);
    // `line` then holds that line's number.
    void mReadCardBlock(std::istream& in, int& line);
    // Opens the file; when it opens, initialises the card and reads the block
    // (throwing as mReadCardBlock). Answers whether the file opened; a file
    // that does not open leaves the card as it was.
    bool mSetConventionCardFromFile(std::string const& path, int& line);

    // The engine's card with this card's values: the bidding system first,
    // then every other slot in slot order where the engine's rules allow it.
    CBiddingConventionCard mEngineCard() const;

private:
    struct sUninitialised {};
    explicit CLessonConventionCard(sUninitialised) {}
    void mApplyDefaults();
    void mReleaseLocks(int slot, int value);
    void mLockSlot(int slot, tLock const& lock);
    void mLockPair(int pair, tLock const& lock);
    bool mHolds(sLockingSlotValue const& condition) const;
    // One daemon's or super-daemon's action on its target slot; a nested set
    // that fails throws its text.
    void mAct(int action, int target, int first, int second, tLock const& lock, bool forbidAlways);
    void mRunDemons(int slot, int value);
    void mRunSuperDemons(int slot, int value);

    CFixedLenVec<int, kLessonCardSlots> m_values;
    CFixedLenVec<bool, kLessonCardLegalPairs> m_selectable;
    CFixedLenVec<tLockList, kLessonCardSlots> m_slotLocks;
    CFixedLenVec<tLockList, kLessonCardLegalPairs> m_pairLocks;
};

// The card block into the card (see mReadCardBlock).
std::istream& operator>>(std::istream& in, CLessonConventionCard& card);
