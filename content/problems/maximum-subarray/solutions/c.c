int maxSubArray(int* nums, int numsSize) {
    int best = nums[0], current = nums[0];
    for (int i = 1; i < numsSize; i++) {
        // a negative total so far only lowers nums[i], so start afresh there
        int extended = current + nums[i];
        current = extended > nums[i] ? extended : nums[i];
        if (current > best) best = current;
    }
    return best;
}
