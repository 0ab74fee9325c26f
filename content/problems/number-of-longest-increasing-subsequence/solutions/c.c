int findNumberOfLIS(int* nums, int numsSize) {
    int* length = malloc(numsSize * sizeof(int)); /* longest increasing selection ending at i */
    /* unsigned: counts off the longest selections may wrap, which is defined and harmless for sums */
    unsigned* count = malloc(numsSize * sizeof(unsigned));
    int longest = 0;
    for (int i = 0; i < numsSize; i++) {
        length[i] = 1;
        count[i] = 1;
        for (int j = 0; j < i; j++) {
            if (nums[j] >= nums[i]) continue;
            if (length[j] + 1 > length[i]) {
                length[i] = length[j] + 1;
                count[i] = count[j];
            } else if (length[j] + 1 == length[i]) {
                count[i] += count[j]; /* another second-to-last position */
            }
        }
        if (length[i] > longest) longest = length[i];
    }
    unsigned answer = 0;
    for (int i = 0; i < numsSize; i++) {
        if (length[i] == longest) answer += count[i];
    }
    free(length);
    free(count);
    return (int)answer;
}
