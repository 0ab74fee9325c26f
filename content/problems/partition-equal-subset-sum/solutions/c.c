bool canPartition(int* nums, int numsSize) {
    int total = 0;
    for (int i = 0; i < numsSize; i++) total += nums[i];
    if (total % 2 != 0) return false;
    int target = total / 2;
    bool* reachable = calloc(target + 1, sizeof(bool)); /* some group seen so far sums to s */
    reachable[0] = true;
    for (int i = 0; i < numsSize; i++) {
        for (int s = target; s >= nums[i]; s--) { /* downwards, so nums[i] is used at most once */
            if (reachable[s - nums[i]]) reachable[s] = true;
        }
    }
    bool answer = reachable[target];
    free(reachable);
    return answer;
}
