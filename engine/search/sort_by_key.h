// Orders a short list (a hand's candidate cards) by descending key; equal
// keys keep their order, so the generation order breaks ties.
#pragma once

template <typename T>
[[gnu::always_inline]] inline void SortByKeyDescending(T* items, int* keys, int count)
{
    for (int i = 1; i < count; ++i) {
        const T item = items[i];
        const int key = keys[i];
        int j = i - 1;
        while (j >= 0 && keys[j] < key) {
            items[j + 1] = items[j];
            keys[j + 1] = keys[j];
            --j;
        }
        items[j + 1] = item;
        keys[j + 1] = key;
    }
}

// Places up to `width` items (4 or 8) by their distinct keys with no branch
// on the keys or on their number: keys from `count` on count as below all,
// so every lane is compared and the places past the items all fall on
// `count`. `items` and `keys` have room for `width` entries.
template <int width, typename T>
[[gnu::always_inline]] inline void PlaceByDistinctKey(T* items, int const* keys, int count)
{
    typedef int tLanes __attribute__((vector_size(16)));
    constexpr int kGroups = width / 4;
    const tLanes lane = {0, 1, 2, 3};
    tLanes k[kGroups], place[kGroups];
    for (int g = 0; g < kGroups; ++g) {
        __builtin_memcpy(&k[g], keys + 4 * g, sizeof k[g]);
        k[g] = lane + 4 * g < count ? k[g] : -2147483647 - 1;
        place[g] = tLanes{};
    }
#pragma GCC unroll 8
    for (int j = 0; j < width; ++j) {
        const int kj = k[j >> 2][j & 3];
        for (int g = 0; g < kGroups; ++g) place[g] -= k[g] < kj;
    }
    int at[width];
    __builtin_memcpy(at, place, sizeof at);
    T given[width];
    __builtin_memcpy(given, items, sizeof given);
#pragma GCC unroll 8
    for (int i = 0; i < width; ++i) items[at[i]] = given[i];
}

// The same order for up to 16 items whose keys are all different, with no
// branch on the keys: each item's place is the number of keys above its own,
// counted for four, eight or sixteen items at once. Up to eight items (the
// common case) are placed with no branch on their number either, so `items`
// and `keys` must have room for eight entries (those from `count` on are not
// read as items or keys, but may be overwritten).
template <typename T>
[[gnu::always_inline]] inline void SortByDistinctKeyDescending(T* items, int const* keys, int count)
{
    if (count <= 4) return PlaceByDistinctKey<4>(items, keys, count);
    if (count <= 8) return PlaceByDistinctKey<8>(items, keys, count);
    typedef int tLanes __attribute__((vector_size(16)));
    const tLanes lane = {0, 1, 2, 3};
    tLanes k[4], place[4];
    for (int g = 0; g < 4; ++g) {
        __builtin_memcpy(&k[g], keys + 4 * g, sizeof k[g]);
        k[g] = lane + 4 * g < count ? k[g] : -2147483647 - 1;
        place[g] = tLanes{};
    }
    for (int j = 0; j < count; ++j) {
        const int kj = keys[j];
        for (int g = 0; g < 4; ++g) place[g] -= k[g] < kj;
    }
    int at[16];
    __builtin_memcpy(at, place, sizeof at);
    T sorted[16];
    for (int i = 0; i < count; ++i) sorted[at[i]] = items[i];
    for (int i = 0; i < count; ++i) items[i] = sorted[i];
}
