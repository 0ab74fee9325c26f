int majorityElement(int* nums, int numsSize) {
    // Different values cancel in pairs; the majority outnumbers all others together, so it survives.
    int candidate = 0, votes = 0;
    for (int i = 0; i < numsSize; i++) {
        if (votes == 0) candidate = nums[i];  // everything before i has cancelled out
        votes += (nums[i] == candidate) ? 1 : -1;
    }
    return candidate;
}
