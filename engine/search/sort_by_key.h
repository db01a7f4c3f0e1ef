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
