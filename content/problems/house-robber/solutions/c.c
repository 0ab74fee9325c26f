int rob(int* nums, int numsSize) {
    int prevPrev = 0, prev = 0; /* best hauls without and with the latest house available */
    for (int i = 0; i < numsSize; i++) {
        int take = prevPrev + nums[i];
        int current = take > prev ? take : prev;
        prevPrev = prev;
        prev = current;
    }
    return prev;
}
