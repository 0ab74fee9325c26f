int singleNonDuplicate(int* nums, int numsSize) {
    // lo and hi stay even; the single value's index is in [lo, hi].
    int lo = 0, hi = numsSize - 1;
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        if (mid % 2 == 1) mid--; // the start of a pair
        if (nums[mid] == nums[mid + 1]) {
            lo = mid + 2; // pairs still in step: the single value is further right
        } else {
            hi = mid;
        }
    }
    return nums[lo];
}
