// Rotates nums right by k with three in-place reversals. k is first reduced modulo numsSize, and
// reverseRange swaps the ends of [lo, hi] inward until they meet.
static void reverseRange(int* nums, int lo, int hi) {
    while (lo < hi) {
        int held = nums[lo];
        nums[lo++] = nums[hi];
        nums[hi--] = held;
    }
}

void rotate(int* nums, int numsSize, int k) {
    k %= numsSize;
    // A B -> rev(B) rev(A) -> B A
    reverseRange(nums, 0, numsSize - 1);
    reverseRange(nums, 0, k - 1);
    reverseRange(nums, k, numsSize - 1);
}
