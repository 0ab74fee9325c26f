#include <stdbool.h>
#include <stdint.h>
#include <stdlib.h>

// A small open-addressing hash set of ints: linear probing in a table at least twice as large as the input.
typedef struct {
    int* keys;
    bool* used;
    size_t mask; // the table size is a power of two, so mask = size - 1
} IntSet;

// The slot that holds key, or the empty slot where it would go.
static size_t slotOf(const IntSet* set, int key) {
    uint32_t h = (uint32_t) key;
    h ^= h >> 16;
    h *= 0x45d9f3bu;
    h ^= h >> 16;
    size_t slot = h & set->mask;
    while (set->used[slot] && set->keys[slot] != key) slot = (slot + 1) & set->mask;
    return slot;
}

static bool contains(const IntSet* set, int key) {
    return set->used[slotOf(set, key)];
}

int longestConsecutive(int* nums, int numsSize) {
    size_t size = 1;
    while (size < 2 * (size_t) numsSize) size <<= 1;
    IntSet set = {malloc(size * sizeof(int)), calloc(size, sizeof(bool)), size - 1};
    for (int i = 0; i < numsSize; i++) {
        size_t slot = slotOf(&set, nums[i]);
        set.used[slot] = true;
        set.keys[slot] = nums[i];
    }

    // Walking the table visits every distinct value once.
    int best = 0;
    for (size_t s = 0; s < size; s++) {
        if (!set.used[s]) continue;
        int x = set.keys[s];
        // Only the smallest value of a run starts a walk, so every run is walked once.
        if (contains(&set, x - 1)) continue;
        int length = 1;
        while (contains(&set, x + length)) length++;
        if (length > best) best = length;
    }
    free(set.keys);
    free(set.used);
    return best;
}
