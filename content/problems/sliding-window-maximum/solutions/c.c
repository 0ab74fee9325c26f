int* maxSlidingWindow(int* nums, int numsSize, int k, int* returnSize) {
    // A ring of k slots holds the candidate indices; their values fall from head to tail.
    int* ring = malloc(sizeof(int) * k);
    int head = 0, count = 0;
    int* result = malloc(sizeof(int) * (numsSize - k + 1));
    *returnSize = 0;
    for (int i = 0; i < numsSize; i++) {
        if (count > 0 && ring[head] <= i - k) {  // slid out on the left
            head = (head + 1) % k;
            count--;
        }
        // Older and not larger: never a maximum again.
        while (count > 0 && nums[ring[(head + count - 1) % k]] <= nums[i]) count--;
        ring[(head + count) % k] = i;
        count++;
        if (i >= k - 1) result[(*returnSize)++] = nums[ring[head]];
    }
    free(ring);
    return result;
}
