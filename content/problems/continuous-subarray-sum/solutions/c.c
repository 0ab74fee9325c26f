bool checkSubarraySum(int* nums, int numsSize, int k) {
    // Open addressing from remainder to the earliest index whose running total left it. Remainders are never
    // negative, so -1 marks an empty slot; at least twice as many slots as totals keeps probe runs short.
    int bits = 1;
    while ((1 << bits) < 2 * (numsSize + 1)) bits++;
    uint32_t mask = (1u << bits) - 1;
    int* keys = malloc(sizeof(int) << bits);
    int* firstIndex = malloc(sizeof(int) << bits);
    for (uint32_t s = 0; s <= mask; s++) keys[s] = -1;

    bool found = false;
    int remainder = 0;
    for (int j = -1; j < numsSize && !found; j++) {
        // j = -1 is the empty start, whose running total is 0.
        if (j >= 0) remainder = (remainder + nums[j]) % k; // never exceeds the true total, so no overflow
        uint32_t slot = ((uint32_t) remainder * 2654435769u) >> (32 - bits); // multiplicative hashing
        while (keys[slot] != -1 && keys[slot] != remainder) slot = (slot + 1) & mask;
        if (keys[slot] == -1) {
            keys[slot] = remainder;
            firstIndex[slot] = j;
        } else if (j - firstIndex[slot] >= 2) {
            found = true; // the totals at firstIndex[slot] and j differ by a multiple of k
        }
    }
    free(keys);
    free(firstIndex);
    return found;
}
