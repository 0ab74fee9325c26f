int missingNumber(int* nums, int numsSize) {
    int result = numsSize; /* n has no index of its own, so it starts the XOR */
    for (int i = 0; i < numsSize; i++) {
        result ^= i ^ nums[i]; /* every present number meets itself and cancels */
    }
    return result;
}
