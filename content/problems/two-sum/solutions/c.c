// A small hash map from value to index: open addressing with linear probing
// in a power-of-two table at least twice the input size.
static unsigned int slotOf(int value, unsigned int mask) {
    unsigned int h = (unsigned int)value;
    // Scramble the bits so nearby values spread over the whole table.
    h ^= h >> 16;
    h *= 0x45d9f3bu;
    h ^= h >> 16;
    return h & mask;
}

int* twoSum(int* nums, int numsSize, int target, int* returnSize) {
    unsigned int capacity = 1;
    while (capacity < 2u * (unsigned int)numsSize) capacity <<= 1;
    unsigned int mask = capacity - 1;
    int* keys = malloc(capacity * sizeof(int));
    int* indices = malloc(capacity * sizeof(int));
    bool* used = calloc(capacity, sizeof(bool));

    int* answer = malloc(2 * sizeof(int));
    *returnSize = 0;
    for (int i = 0; i < numsSize && *returnSize == 0; i++) {
        // |values| <= 10^9, so the partner stays within int.
        int partner = target - nums[i];
        unsigned int slot = slotOf(partner, mask);
        while (used[slot] && keys[slot] != partner) slot = (slot + 1) & mask;
        if (used[slot]) {
            answer[0] = indices[slot];
            answer[1] = i;
            *returnSize = 2;
        } else {
            // Store nums[i] only after the lookup, so it cannot pair with itself.
            slot = slotOf(nums[i], mask);
            while (used[slot] && keys[slot] != nums[i]) slot = (slot + 1) & mask;
            used[slot] = true;
            keys[slot] = nums[i];
            indices[slot] = i;
        }
    }

    free(keys);
    free(indices);
    free(used);
    return answer;
}
