int search(int* nums, int numsSize, int target) {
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
    // lo is the first index whose value is not below the target.
    return lo < numsSize && nums[lo] == target ? lo : -1;
}
