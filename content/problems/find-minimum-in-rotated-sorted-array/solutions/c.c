int findMin(int* nums, int numsSize) {
    int lo = 0, hi = numsSize - 1;
    // The minimum always lies in [lo, hi].
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        if (nums[mid] > nums[hi]) lo = mid + 1; // mid is in the first run
        else hi = mid;                          // the minimum is at mid or left of it
    }
    return nums[lo];
}
