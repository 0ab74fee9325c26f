int findTargetSumWays(int* nums, int numsSize, int target) {
    int total = 0;
    for (int i = 0; i < numsSize; i++) total += nums[i];
    if (abs(target) > total || (total + target) % 2 != 0) return 0;
    int goal = (total + target) / 2; /* the sum the plus group must reach */
    int* count = calloc(goal + 1, sizeof(int));
    count[0] = 1;
    for (int i = 0; i < numsSize; i++) {
        /* downwards, so count[s - x] does not already include nums[i] */
        for (int s = goal; s >= nums[i]; s--) count[s] += count[s - nums[i]];
    }
    int answer = count[goal];
    free(count);
    return answer;
}
