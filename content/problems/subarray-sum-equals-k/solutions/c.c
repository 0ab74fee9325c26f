// Open addressing from running total to how often it appeared. Any int can be a total, so a flag marks used slots.
typedef struct {
    int* keys;
    int* counts;
    bool* used;
    int bits; // 2^bits slots, at least twice the number of totals, so probe runs stay short
} TotalCounts;

// The slot that holds total, or the empty slot where it belongs.
static uint32_t slotOf(const TotalCounts* t, int total) {
    uint32_t mask = (1u << t->bits) - 1;
    uint32_t slot = ((uint32_t) total * 2654435769u) >> (32 - t->bits); // multiplicative hashing
    while (t->used[slot] && t->keys[slot] != total) slot = (slot + 1) & mask;
    return slot;
}

static void addTotal(TotalCounts* t, int total) {
    uint32_t slot = slotOf(t, total);
    if (!t->used[slot]) {
        t->used[slot] = true;
        t->keys[slot] = total;
        t->counts[slot] = 0;
    }
    t->counts[slot]++;
}

int subarraySum(int* nums, int numsSize, int k) {
    TotalCounts seen;
    seen.bits = 1;
    while ((1 << seen.bits) < 2 * (numsSize + 1)) seen.bits++;
    seen.keys = malloc(sizeof(int) << seen.bits);
    seen.counts = malloc(sizeof(int) << seen.bits);
    seen.used = calloc((size_t) 1 << seen.bits, sizeof(bool));

    addTotal(&seen, 0); // the empty start
    int prefix = 0, count = 0;
    for (int i = 0; i < numsSize; i++) {
        prefix += nums[i];
        // Each earlier total equal to prefix - k starts a subarray that ends here and sums to k.
        uint32_t slot = slotOf(&seen, prefix - k);
        if (seen.used[slot]) count += seen.counts[slot];
        addTotal(&seen, prefix);
    }
    free(seen.keys);
    free(seen.counts);
    free(seen.used);
    return count;
}
