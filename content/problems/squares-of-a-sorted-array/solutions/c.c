int* sortedSquares(int* nums, int numsSize, int* returnSize) {
    int* result = malloc(numsSize * sizeof(int));
    *returnSize = numsSize;
    int left = 0, right = numsSize - 1;
    // The largest remaining square is at one of the two ends.
    for (int pos = numsSize - 1; pos >= 0; pos--) {
        if (abs(nums[left]) > abs(nums[right])) {
            result[pos] = nums[left] * nums[left];
            left++;
        } else {
            result[pos] = nums[right] * nums[right];
            right--;
        }
    }
    return result;
}
