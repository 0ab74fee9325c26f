long long zeroFilledSubarray(int* nums, int numsSize) {
    long long total = 0; // can exceed 2^31 when the array is mostly zeros
    int run = 0;
    for (int i = 0; i < numsSize; i++) {
        // run zero-filled subarrays end here: one starting at each zero of the current run.
        run = nums[i] == 0 ? run + 1 : 0;
        total += run;
    }
    return total;
}
