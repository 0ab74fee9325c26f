int* getConcatenation(int* nums, int numsSize, int* returnSize) {
    int* ans = malloc(2 * numsSize * sizeof(int));
    for (int i = 0; i < numsSize; i++) {
        // The second copy of nums[i] sits numsSize places after the first.
        ans[i] = nums[i];
        ans[i + numsSize] = nums[i];
    }
    *returnSize = 2 * numsSize;
    return ans;
}
