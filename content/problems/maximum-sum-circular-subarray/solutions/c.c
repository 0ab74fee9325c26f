int maxSubarraySumCircular(int* nums, int numsSize) {
    int total = nums[0], bestMax = nums[0], curMax = nums[0], bestMin = nums[0], curMin = nums[0];
    for (int i = 1; i < numsSize; i++) {
        int x = nums[i];
        total += x;
        curMax = curMax + x > x ? curMax + x : x;
        if (curMax > bestMax) bestMax = curMax;
        curMin = curMin + x < x ? curMin + x : x;
        if (curMin < bestMin) bestMin = curMin;
    }
    if (bestMax < 0) return bestMax; // leaving out the worst middle would leave nothing
    // a wrapping stretch is everything except one middle piece
    return bestMax > total - bestMin ? bestMax : total - bestMin;
}
