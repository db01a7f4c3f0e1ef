// Holding utilities: the counts, top cards, honour points and playing tricks
// of one suit's 13-bit holding (ace 4096 ... two 1), from constant tables.
// The one home of these helpers: card play, the solvers, hand evaluation and
// the hand-data cache all read them here. The lookups are inline because the
// double-dummy solver calls them at every node.
#pragma once

#include <array>
#include <cstddef>

namespace orvell_ut_detail {

// Playing tricks x2 by bands of holdings: for each length the lowest holding
// of each band with the value of every holding from it up to the next band.
// Cards are written high to low, T for the ten.
struct sBand {
    const char* m_cards;
    int m_tricksX2;
};

inline constexpr sBand kBands[] = {
    // length 0
    {"", 0},
    // length 1
    {"2", 0}, {"A", 2},
    // length 2
    {"32", 0}, {"K2", 1}, {"KQ", 2}, {"AQ", 3}, {"AK", 4},
    // length 3
    {"432", 0}, {"QJ9", 1}, {"QJT", 2}, {"K32", 1}, {"KJT", 2}, {"KQJ", 4}, {"A32", 2}, {"AQ2", 3},
    {"AQJ", 4}, {"AKJ", 5}, {"AKQ", 6},
    // length 4
    {"5432", 0}, {"JT97", 1}, {"JT98", 2}, {"Q432", 0}, {"QT97", 1}, {"QT98", 2}, {"QJ32", 0}, {"QJ92", 1},
    {"QJ98", 2}, {"QJT8", 3}, {"QJT9", 4}, {"K432", 1}, {"KT98", 2}, {"KJ32", 1}, {"KJ98", 2}, {"KJT8", 3},
    {"KJT9", 4}, {"KQ32", 2}, {"KQT2", 3}, {"KQT9", 4}, {"KQJ9", 5}, {"KQJT", 6}, {"A432", 2}, {"AJT8", 3},
    {"AJT9", 4}, {"AQ32", 3}, {"AQT9", 4}, {"AQJT", 6}, {"AK32", 4}, {"AKJ2", 5}, {"AKJT", 6}, {"AKQT", 7},
    {"AKQJ", 8},
    // length 5
    {"65432", 2}, {"JT972", 3}, {"JT982", 4}, {"Q5432", 2}, {"QT972", 3}, {"QT982", 4}, {"QJ432", 2},
    {"QJ932", 3}, {"QJ982", 4}, {"QJT82", 5}, {"QJT92", 6}, {"K5432", 3}, {"KT982", 4}, {"KJ432", 3},
    {"KJ982", 4}, {"KJT82", 5}, {"KJT92", 6}, {"KQ432", 4}, {"KQT32", 5}, {"KQT92", 6}, {"KQJ92", 7},
    {"KQJT2", 8}, {"A5432", 4}, {"AJT82", 5}, {"AJT92", 6}, {"AQ432", 5}, {"AQT92", 6}, {"AQJT2", 8},
    {"AK432", 6}, {"AKJ32", 7}, {"AKJT2", 8}, {"AKQT2", 9}, {"AKQJ2", 10},
    // length 6
    {"765432", 4}, {"JT9732", 6}, {"Q65432", 4}, {"QT9732", 6}, {"QJ5432", 4}, {"QJ9432", 6}, {"QJT832", 8},
    {"K65432", 5}, {"KT9732", 6}, {"KJ5432", 5}, {"KJ9732", 6}, {"KJT832", 8}, {"KQ5432", 6}, {"KQT432", 8},
    {"KQJ932", 10}, {"A65432", 6}, {"AJT832", 8}, {"AQ5432", 7}, {"AQT932", 8}, {"AQJ932", 10},
    {"AK5432", 8}, {"AKJ432", 10}, {"AKQT32", 12},
    // length 7
    {"8765432", 8}, {"QJ95432", 9}, {"QJT5432", 10}, {"K765432", 9}, {"KJT5432", 10}, {"KQJ5432", 12},
    {"A765432", 10}, {"AQ65432", 11}, {"AQJ5432", 12}, {"AKJ5432", 13}, {"AKQ5432", 14},
    // length 8
    {"98765432", 10}, {"QJ965432", 12}, {"KQT65432", 14}, {"A8765432", 12}, {"AQ765432", 14},
    {"AKJ65432", 16},
    // length 9
    {"T98765432", 14}, {"K98765432", 15}, {"KQ8765432", 16}, {"AQ8765432", 17}, {"AK8765432", 18},
    // length 10
    {"JT98765432", 16}, {"KT98765432", 18}, {"AQ98765432", 20},
    // length 11
    {"QJT98765432", 20}, {"AJT98765432", 22},
    // length 12
    {"KQJT98765432", 22}, {"AQJT98765432", 24},
    // length 13
    {"AKQJT98765432", 26},
};

inline constexpr int kBandCount = static_cast<int>(std::size(kBands));

constexpr int CardMask(char c)
{
    constexpr char kRanks[] = "23456789TJQKA";
    for (int r = 0; r < 13; ++r)
        if (kRanks[r] == c) return 1 << r;
    return -1;
}

constexpr int Mask(const char* cards)
{
    int mask = 0;
    for (; *cards; ++cards) mask |= CardMask(*cards);
    return mask;
}

constexpr int Length(const char* cards)
{
    int length = 0;
    while (cards[length]) ++length;
    return length;
}

constexpr std::array<int, 144> BandHoldings()
{
    std::array<int, 144> result{};
    for (int i = 0; i < kBandCount; ++i) result[static_cast<std::size_t>(i)] = Mask(kBands[i].m_cards);
    return result;
}

constexpr std::array<int, 144> BandValues()
{
    std::array<int, 144> result{};
    for (int i = 0; i < kBandCount; ++i) result[static_cast<std::size_t>(i)] = kBands[i].m_tricksX2;
    return result;
}

// For each length 0..13 the index of its last band; 14 and 15 unused.
constexpr std::array<int, 16> BandLimits()
{
    std::array<int, 16> result{};
    for (int i = 0; i < kBandCount; ++i) result[static_cast<std::size_t>(Length(kBands[i].m_cards))] = i;
    return result;
}

constexpr std::array<unsigned char, 8192> CardCounts()
{
    std::array<unsigned char, 8192> result{};
    for (int h = 0; h < 8192; ++h)
        for (int b = h; b; b &= b - 1) ++result[static_cast<std::size_t>(h)];
    return result;
}

constexpr std::array<unsigned short, 8192> HighestCards()
{
    std::array<unsigned short, 8192> result{};
    for (int h = 1; h < 8192; ++h) {
        int top = 4096;
        while (!(h & top)) top >>= 1;
        result[static_cast<std::size_t>(h)] = static_cast<unsigned short>(top);
    }
    return result;
}

// Per 7-bit holding its number of cards, then its n-th highest card for n
// from 1 to 7 (0 when it holds fewer).
constexpr std::array<std::array<unsigned char, 8>, 128> NthHighest7()
{
    std::array<std::array<unsigned char, 8>, 128> table{};
    for (int x = 0; x < 128; ++x) {
        int n = 0;
        for (int b = 6; b >= 0; --b)
            if (x & (1 << b)) table[static_cast<std::size_t>(x)][static_cast<std::size_t>(++n)] = 1u << b;
        table[static_cast<std::size_t>(x)][0] = static_cast<unsigned char>(n);
    }
    return table;
}

}  // namespace orvell_ut_detail

class CUt {
public:
    // Cards in each holding.
    static constexpr std::array<unsigned char, 8192> m_cardsHeld = orvell_ut_detail::CardCounts();
    // The highest card of each holding as a one-bit mask; 0 for a void.
    static constexpr std::array<unsigned short, 8192> m_highestCard = orvell_ut_detail::HighestCards();
    // Per 7-bit holding its number of cards, then its n-th highest card.
    static constexpr std::array<std::array<unsigned char, 8>, 128> m_nthHighest7 = orvell_ut_detail::NthHighest7();
    // High-card points (ace 4, king 3, queen 2, jack 1) by holding >> 9.
    static constexpr std::array<int, 16> m_highCardPoints{0, 1, 2, 3, 3, 4, 5, 6, 4, 5, 6, 7, 7, 8, 9, 10};
    // Honours held among ace, king, queen, jack and ten, by holding >> 8.
    static constexpr std::array<int, 32> m_honors{0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4,
                                                  1, 2, 2, 3, 2, 3, 3, 4, 2, 3, 3, 4, 3, 4, 4, 5};
    // Playing tricks x2: per length the last row of its bands, then per row
    // the lowest holding of the band and its value.
    static constexpr std::array<int, 16> m_PTLimt = orvell_ut_detail::BandLimits();
    static constexpr std::array<int, 144> m_PTHolding = orvell_ut_detail::BandHoldings();
    static constexpr std::array<int, 144> m_playingTricksX2 = orvell_ut_detail::BandValues();

    // The number of cards of a holding 0..8191; throws "CUt::mCardsHeld()" outside.
    static int mCardsHeld(int const& holding)
    {
        if (static_cast<unsigned>(holding) > 8191u) throw "CUt::mCardsHeld()";
        return m_cardsHeld[static_cast<std::size_t>(holding)];
    }

    // The highest card of a holding 0..8191 (0 for a void); throws
    // "CUt::mHighestCard()" outside.
    static int mHighestCard(int const& holding)
    {
        if (static_cast<unsigned>(holding) > 8191u) throw "CUt::mHighestCard()";
        return m_highestCard[static_cast<std::size_t>(holding)];
    }

    // The n-th highest card (n from 1) of a holding's low 13 bits; 0 when n
    // is 0 or the holding has fewer than n cards.
    // Looked up in the top seven ranks, else in the six below.
    static int mNthHighest(int const& n, int const& holding)
    {
        if (n <= 0) return 0;
        auto const& top = m_nthHighest7[static_cast<std::size_t>((holding & 8191) >> 6)];
        if (n <= top[0]) return top[static_cast<std::size_t>(n)] << 6;
        const int below = n - top[0];
        return below < 8 ? m_nthHighest7[static_cast<std::size_t>(holding & 63)][static_cast<std::size_t>(below)] : 0;
    }

    // Playing tricks x2 of one suit: the value of the highest band of the
    // length whose lowest holding does not exceed the holding. Throws
    // "CUt::mPlayingTricksX2()" for a length outside 0..13.
    static int mPlayingTricksX2(int const& holding, int const& length);

    // The holding renumbered as if the removed cards (of the same suit) were
    // gone: every card moves up by the number of removed cards above it, so
    // cards that have become equal are adjacent (with the ace played, K 4 is
    // worth A 5). Unchanged when nothing is removed.
    static int mTranslatedHolding(int const& holding, int const& removed);

    // Quick tricks x2 of one suit: A K Q 6, A K 4, A Q 3, A or K Q 2, K with
    // another card 1, else 0.
    static int mQuickTricksX2(int const& holding, int const& length)
    {
        if (holding >= 7168) return 6;  // A K Q
        if (holding >= 6144) return 4;  // A K
        if (holding >= 5120) return 3;  // A Q
        if (holding >= 3072) return 2;  // the ace, or K Q
        if (holding >= 2048 && length >= 2) return 1;
        return 0;
    }
};
