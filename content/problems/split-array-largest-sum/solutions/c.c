// Days the greedy walk needs when no day may pass `limit`.
static int daysNeeded(const int* nums, int numsSize, int limit) {
    int days = 1, total = 0;
    for (int i = 0; i < numsSize; i++) {
        if (total + nums[i] > limit) { // this stage opens the next day
            days++;
            total = 0;
        }
        total += nums[i];
    }
    return days;
}

int splitArray(int* nums, int numsSize, int k) {
    // The answer lies between the longest stage and the whole trail (at most 10^9).
    int lo = 0, hi = 0;
    for (int i = 0; i < numsSize; i++) {
        if (nums[i] > lo) lo = nums[i];
        hi += nums[i];
    }
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2; // lo + hi can pass INT_MAX
        if (daysNeeded(nums, numsSize, mid) <= k) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}
