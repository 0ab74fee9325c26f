long long maxAlternatingSum(int* nums, int numsSize) {
    // the first card plus every rise between neighbours; 64-bit, since the total can pass 2^31
    long long total = nums[0];
    for (int i = 1; i < numsSize; i++) {
        if (nums[i] > nums[i - 1]) total += nums[i] - nums[i - 1];
    }
    return total;
}
