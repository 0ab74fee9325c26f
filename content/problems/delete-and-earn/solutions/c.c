int deleteAndEarn(int* nums, int numsSize) {
    int top = 0;
    for (int i = 0; i < numsSize; i++) if (nums[i] > top) top = nums[i];
    int* bucket = calloc(top + 1, sizeof(int));
    for (int i = 0; i < numsSize; i++) bucket[nums[i]] += nums[i]; /* all copies are cashed together */
    int prevPrev = 0, prev = 0;
    for (int v = 0; v <= top; v++) { /* House Robber: value v conflicts with v - 1 */
        int take = prevPrev + bucket[v];
        int current = take > prev ? take : prev;
        prevPrev = prev;
        prev = current;
    }
    free(bucket);
    return prev;
}
