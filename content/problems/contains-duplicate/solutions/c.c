// Open addressing with linear probing: a power-of-two table at least twice
// the input size always keeps free slots, so every probe sequence ends.
static unsigned int slotOf(int value, unsigned int mask) {
    unsigned int h = (unsigned int)value;
    // Scramble the bits so nearby values spread over the whole table.
    h ^= h >> 16;
    h *= 0x45d9f3bu;
    h ^= h >> 16;
    return h & mask;
}

bool containsDuplicate(int* nums, int numsSize) {
    unsigned int capacity = 1;
    while (capacity < 2u * (unsigned int)numsSize) capacity <<= 1;
    unsigned int mask = capacity - 1;
    int* values = malloc(capacity * sizeof(int));
    bool* used = calloc(capacity, sizeof(bool));

    bool found = false;
    for (int i = 0; i < numsSize && !found; i++) {
        unsigned int slot = slotOf(nums[i], mask);
        while (used[slot] && values[slot] != nums[i]) slot = (slot + 1) & mask;
        if (used[slot]) {
            found = true;  // the probe stopped at an equal value
        } else {
            used[slot] = true;
            values[slot] = nums[i];
        }
    }

    free(values);
    free(used);
    return found;
}
