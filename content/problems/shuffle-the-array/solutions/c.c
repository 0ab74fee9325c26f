/* Rearranges nums in place and returns nums itself (no second array is allocated). */
int* shuffle(int* nums, int numsSize, int n, int* returnSize) {
    /* Values are below 1024 = 2^10, so a partner fits in the bits above 10. */
    for (int i = 0; i < n; i++) {
        nums[i] |= nums[n + i] << 10;
    }
    /* Unpack from the last pair, so no slot is overwritten before it is read. */
    for (int i = n - 1; i >= 0; i--) {
        int x = nums[i] & 1023, y = nums[i] >> 10;
        nums[2 * i] = x;
        nums[2 * i + 1] = y;
    }
    *returnSize = numsSize;
    return nums;
}
