int combinationSum4(int* nums, int numsSize, int target) {
    /* unsigned: entries the answer never uses may pass 2^32 and must wrap without undefined behaviour */
    unsigned* ways = calloc(target + 1, sizeof(unsigned));
    ways[0] = 1;
    for (int total = 1; total <= target; total++) {
        for (int i = 0; i < numsSize; i++) {
            if (nums[i] <= total) ways[total] += ways[total - nums[i]]; /* nums[i] is the last beat */
        }
    }
    int answer = (int)ways[target];
    free(ways);
    return answer;
}
