// The thresholds of playing tricks per suit: for each length, holdings in
// rising order, each with the playing tricks (times two) of every holding of
// that length from it up to the next threshold. Cards are written high to
// low, T for the ten.
#pragma once

#include <array>

namespace orvell_playing_tricks {

struct sThreshold {
    const char* m_cards;
    int m_tricksX2;
};

inline constexpr sThreshold kThresholds[] = {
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

inline constexpr int kCount = static_cast<int>(std::size(kThresholds));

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

// The thresholds as masks and values, entry for entry.
inline constexpr auto kHolding = [] {
    std::array<int, kCount> result{};
    for (int i = 0; i < kCount; ++i) result[i] = Mask(kThresholds[i].m_cards);
    return result;
}();

inline constexpr auto kPlayingTricksX2 = [] {
    std::array<int, kCount> result{};
    for (int i = 0; i < kCount; ++i) result[i] = kThresholds[i].m_tricksX2;
    return result;
}();

// For each length 0..13, the index of its last threshold.
inline constexpr auto kLimit = [] {
    std::array<int, 14> result{};
    for (int i = 0; i < kCount; ++i) result[Length(kThresholds[i].m_cards)] = i;
    return result;
}();

// The table is in length order, rising within each length, and each length
// starts at its lowest holding, so a search down from a length's limit never
// leaves the length.
constexpr bool TableIsWellFormed()
{
    for (int i = 0; i < kCount; ++i) {
        const int length = Length(kThresholds[i].m_cards);
        const int mask = kHolding[i];
        if (mask < 0) return false;
        const bool first = i == 0 || Length(kThresholds[i - 1].m_cards) != length;
        if (first && mask != (1 << length) - 1) return false;
        if (!first && (Length(kThresholds[i - 1].m_cards) > length || kHolding[i - 1] >= mask)) return false;
    }
    return true;
}
static_assert(TableIsWellFormed());
static_assert(kCount == 138);
static_assert(kLimit == std::array<int, 14>{0, 2, 7, 18, 51, 84, 107, 118, 124, 129, 132, 134, 136, 137});

}  // namespace orvell_playing_tricks
