// First index whose value is at least `value`, or numsSize if there is none.
static int firstAtLeast(const int* nums, int numsSize, int value) {
    int lo = 0, hi = numsSize;
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        if (nums[mid] < value) lo = mid + 1;
        else hi = mid;
    }
    return lo;
}

int* searchRange(int* nums, int numsSize, int target, int* returnSize) {
    int* range = malloc(2 * sizeof(int));
    *returnSize = 2;
    int start = firstAtLeast(nums, numsSize, target);
    if (start == numsSize || nums[start] != target) {
        range[0] = range[1] = -1;
        return range;
    }
    range[0] = start;
    // The run ends just before the first value above target.
    range[1] = firstAtLeast(nums, numsSize, target + 1) - 1;
    return range;
}
