// Surround plays: a defender's lead of a card that, with a lower card of its
// own, surrounds a card visible in the dummy (the queen from A Q T when the
// dummy on the right holds the jack). Two fixed tables of patterns, one for
// each side the dummy sits on; the first matching row names the cards.
#include "engine/play/signal_choices.h"

namespace {

constexpr sSurroundingPlayPattern P(int pattern, int length, int dummyPattern, int dummyLength, int selection)
{
    return sSurroundingPlayPattern{pattern, length, dummyPattern, dummyLength, selection};
}

template <typename Table>
int SurroundingCards(Table const& table, int holding, int length, int dummyHolding, int dummyLength)
{
    for (int row = 0; row < Table::mSize(); ++row) {
        const sSurroundingPlayPattern& p = table[row];
        // The window: every rank from the pattern's lowest card up to the ace.
        const int window = kFullSuit & ~((p.m_pattern & -p.m_pattern) - 1);
        if ((holding & window) != p.m_pattern || (dummyHolding & window) != p.m_dummyPattern) continue;
        if (length < p.m_length || dummyLength < p.m_dummyLength) continue;
        return CSignalChoices::mOrdinalToCards(p.m_selection, holding, length);
    }
    return 0;
}

}  // namespace

// The dummy sits on the player's left and plays second to the lead.
constexpr CFixedLenVec20<sSurroundingPlayPattern> kSurroundingPlayPatternsBeforeDummy{
    P(5376, 3, 2048, 3, 6144),  // A Q T against K
    P(5248, 3, 2048, 3, 6144),  // A Q 9 against K
    P(2688, 3, 5120, 3, 2048),  // K J 9 against A Q
    P(2624, 3, 5120, 3, 2048),  // K J 8 against A Q
    P(2688, 3, 1024, 3, 2048),  // K J 9 against Q
    P(4736, 3, 1024, 3, 6144),  // A J 9 against Q
    P(2624, 3, 1024, 3, 2048),  // K J 8 against Q
    P(4672, 3, 1024, 3, 6144),  // A J 8 against Q
    P(1344, 3, 4608, 3, 2048),  // Q T 8 against A J
    P(2368, 3, 4608, 3, 2048),  // K T 8 against A J
    P(1312, 3, 4608, 3, 2048),  // Q T 7 against A J
    P(2336, 3, 4608, 3, 2048),  // K T 7 against A J
    P(672, 3, 2304, 3, 2048),   // J 9 7 against K T
    P(672, 3, 4352, 3, 2048),   // J 9 7 against A T
    P(1184, 3, 2304, 3, 2048),  // Q 9 7 against K T
    P(1184, 3, 4352, 3, 2048),  // Q 9 7 against A T
    P(656, 3, 2304, 3, 2048),   // J 9 6 against K T
    P(656, 3, 4352, 3, 2048),   // J 9 6 against A T
    P(1168, 3, 2304, 3, 2048),  // Q 9 6 against K T
    P(1168, 3, 4352, 3, 2048),  // Q 9 6 against A T
};

// The dummy sits on the player's right and plays last.
constexpr CFixedLenVec44<sSurroundingPlayPattern> kSurroundingPlayPatternsAfterDummy{
    P(5376, 4, 512, 1, 6656),   // A Q T x against J
    P(5376, 3, 512, 1, 6144),   // A Q T against J
    P(5248, 4, 512, 1, 6656),   // A Q 9 x against J
    P(5248, 3, 512, 1, 6144),   // A Q 9 against J
    P(4736, 4, 256, 1, 6656),   // A J 9 x against T
    P(4736, 3, 256, 1, 6144),   // A J 9 against T
    P(2688, 4, 256, 1, 2560),   // K J 9 x against T
    P(2688, 3, 256, 1, 3072),   // K J 9 against T
    P(2624, 4, 256, 1, 2560),   // K J 8 x against T
    P(2624, 3, 256, 1, 3072),   // K J 8 against T
    P(4672, 4, 256, 1, 6656),   // A J 8 x against T
    P(4672, 3, 256, 1, 7168),   // A J 8 against T
    P(1344, 4, 128, 1, 2560),   // Q T 8 x against 9
    P(1344, 3, 128, 1, 3072),   // Q T 8 against 9
    P(1344, 4, 4224, 1, 2560),  // Q T 8 x against A 9
    P(1344, 3, 4224, 1, 3072),  // Q T 8 against A 9
    P(2368, 4, 128, 1, 2560),   // K T 8 x against 9
    P(2368, 3, 128, 1, 3072),   // K T 8 against 9
    P(2368, 4, 4224, 1, 2560),  // K T 8 x against A 9
    P(2368, 3, 4224, 1, 2048),  // K T 8 against A 9
    P(1312, 4, 128, 1, 2560),   // Q T 7 x against 9
    P(1312, 3, 128, 1, 2048),   // Q T 7 against 9
    P(2336, 4, 128, 1, 2560),   // K T 7 x against 9
    P(2336, 3, 128, 1, 3072),   // K T 7 against 9
    P(1312, 4, 4224, 1, 2560),  // Q T 7 x against A 9
    P(1312, 3, 4224, 1, 3072),  // Q T 7 against A 9
    P(2336, 4, 4224, 1, 2560),  // K T 7 x against A 9
    P(2336, 3, 4224, 1, 3072),  // K T 7 against A 9
    P(672, 4, 4160, 2, 2560),   // J 9 7 x against A 8
    P(672, 3, 4160, 2, 2048),   // J 9 7 against A 8
    P(1184, 4, 4160, 2, 2560),  // Q 9 7 x against A 8
    P(1184, 3, 4160, 2, 3072),  // Q 9 7 against A 8
    P(672, 4, 2112, 2, 2560),   // J 9 7 x against K 8
    P(672, 3, 2112, 2, 3072),   // J 9 7 against K 8
    P(1184, 4, 2112, 2, 2560),  // Q 9 7 x against K 8
    P(1184, 3, 2112, 2, 2048),  // Q 9 7 against K 8
    P(656, 4, 4160, 2, 2560),   // J 9 6 x against A 8
    P(656, 3, 4160, 2, 3072),   // J 9 6 against A 8
    P(1168, 4, 4160, 2, 2560),  // Q 9 6 x against A 8
    P(1168, 3, 4160, 2, 3072),  // Q 9 6 against A 8
    P(656, 4, 2112, 2, 2560),   // J 9 6 x against K 8
    P(656, 3, 2112, 2, 2048),   // J 9 6 against K 8
    P(1168, 4, 2112, 2, 2560),  // Q 9 6 x against K 8
    P(1168, 3, 2112, 2, 3072),  // Q 9 6 against K 8
};

int CSignalChoices::mSurroundingPlayCardsAfterOpeningLead(CTestMarks&, bool const& dummyOnLeft, int const& holding,
                                                         int const& length, int const& dummyHolding,
                                                         int const& dummyLength)
{
    return dummyOnLeft ? SurroundingCards(kSurroundingPlayPatternsBeforeDummy, holding, length, dummyHolding, dummyLength)
                       : SurroundingCards(kSurroundingPlayPatternsAfterDummy, holding, length, dummyHolding, dummyLength);
}
