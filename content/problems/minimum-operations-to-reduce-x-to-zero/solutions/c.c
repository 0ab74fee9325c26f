int minOperations(int* nums, int numsSize, int x) {
    // The coins left behind form one block summing to total - x: make it as long as possible.
    // The total is at most 10^5 * 10^4 = 10^9, so int is wide enough.
    int total = 0;
    for (int i = 0; i < numsSize; i++) total += nums[i];
    int keep = total - x;
    if (keep < 0) return -1;
    int longest = -1, window = 0, left = 0;
    for (int right = 0; right < numsSize; right++) {
        window += nums[right];
        while (window > keep) window -= nums[left++];
        if (window == keep && right - left + 1 > longest) longest = right - left + 1;
    }
    return longest == -1 ? -1 : numsSize - longest;
}
