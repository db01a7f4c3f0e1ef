#include "engine/model/ut.h"

namespace {

using namespace orvell_ut_detail;

// The bands run in length order, rising within each length, and each length
// starts at its lowest holding, so the walk down from a length's last band
// never leaves the length for a holding of that length.
constexpr bool BandsAreWellFormed()
{
    for (int i = 0; i < kBandCount; ++i) {
        const int length = Length(kBands[i].m_cards);
        const int mask = CUt::m_PTHolding[static_cast<std::size_t>(i)];
        if (mask < 0) return false;
        const bool first = i == 0 || Length(kBands[i - 1].m_cards) != length;
        if (first && mask != (1 << length) - 1) return false;
        if (!first && (Length(kBands[i - 1].m_cards) > length || CUt::m_PTHolding[static_cast<std::size_t>(i - 1)] >= mask))
            return false;
    }
    return true;
}
static_assert(BandsAreWellFormed());
static_assert(kBandCount == 138);
static_assert(CUt::m_PTLimt == std::array<int, 16>{0, 2, 7, 18, 51, 84, 107, 118, 124, 129, 132, 134, 136, 137, 0, 0});

}  // namespace

int CUt::mPlayingTricksX2(int const& holding, int const& length)
{
    if (length < 0 || length > 13) throw "CUt::mPlayingTricksX2()";
    int i = m_PTLimt[static_cast<std::size_t>(length)];
    while (i > 0 && holding < m_PTHolding[static_cast<std::size_t>(i)]) --i;
    return m_playingTricksX2[static_cast<std::size_t>(i)];
}

int CUt::mTranslatedHolding(int const& holding, int const& removed)
{
    if (removed == 0) return holding;
    int translated = 0;
    for (int rest = holding & 8191; rest; rest &= rest - 1) {
        const int card = rest & -rest;
        const int above = 8191 & ~((card << 1) - 1);
        translated |= card << mCardsHeld(removed & above);
    }
    return translated;
}
