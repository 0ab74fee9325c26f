int minimizeArrayValue(int* nums, int numsSize) {
    long long prefix = 0, best = 0; // the prefix total reaches 10^14
    for (int i = 0; i < numsSize; i++) {
        prefix += nums[i];
        // the first i + 1 shelves keep at least their own total
        long long ceiling = (prefix + i) / (i + 1);
        if (ceiling > best) best = ceiling;
    }
    return (int)best;
}
