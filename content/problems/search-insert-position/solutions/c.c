int searchInsert(int* nums, int numsSize, int target) {
    // Left of lo: values < target. From hi on: values >= target.
    int lo = 0, hi = numsSize;
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2; // never forms lo + hi, which could overflow
        if (nums[mid] < target) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return lo;
}
