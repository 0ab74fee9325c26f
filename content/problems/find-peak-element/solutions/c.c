int findPeakElement(int* nums, int numsSize) {
    int lo = 0, hi = numsSize - 1;
    // A summit of the whole array always lies in [lo, hi].
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        if (nums[mid] < nums[mid + 1]) lo = mid + 1; // uphill to the right
        else hi = mid;                               // mid may be the summit
    }
    return lo;
}
