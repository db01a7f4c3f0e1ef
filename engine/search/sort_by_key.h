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

// The same order for up to 16 items whose keys are all different, with no
// branch on the keys: each item's place is the number of keys above its own,
// counted for eight or sixteen items at once. Up to eight items (the common
// case) are placed with no branch on their number either, so `items` and
// `keys` must have room for eight entries (those from `count` on are not
// read as items or keys, but may be overwritten).
template <typename T>
[[gnu::always_inline]] inline void SortByDistinctKeyDescending(T* items, int const* keys, int count)
{
    typedef int tLanes __attribute__((vector_size(16)));
    constexpr int kBelowAll = -2147483647 - 1;
    const tLanes lane = {0, 1, 2, 3};
    tLanes k[4], place[4];
    if (count <= 8) {
        // Keys from `count` on count as below all, so every one of the
        // eight is compared and the places past the items all fall on `count`.
        for (int g = 0; g < 2; ++g) {
            __builtin_memcpy(&k[g], keys + 4 * g, sizeof k[g]);
            k[g] = lane + 4 * g < count ? k[g] : kBelowAll;
            place[g] = tLanes{};
        }
#pragma GCC unroll 8
        for (int j = 0; j < 8; ++j) {
            const int kj = k[j >> 2][j & 3];
            place[0] -= k[0] < kj;
            place[1] -= k[1] < kj;
        }
        int at[8];
        __builtin_memcpy(at, place, sizeof at);
        T given[8];
        __builtin_memcpy(given, items, sizeof given);
#pragma GCC unroll 8
        for (int i = 0; i < 8; ++i) items[at[i]] = given[i];
        return;
    }
    for (int g = 0; g < 4; ++g) {
        __builtin_memcpy(&k[g], keys + 4 * g, sizeof k[g]);
        k[g] = lane + 4 * g < count ? k[g] : kBelowAll;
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
