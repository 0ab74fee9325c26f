static int ascending(const void* a, const void* b) {
    int x = *(const int*)a, y = *(const int*)b;
    return (x > y) - (x < y);
}

int maxFrequency(int* nums, int numsSize, int k) {
    int* sorted = malloc(numsSize * sizeof(int));
    memcpy(sorted, nums, numsSize * sizeof(int));
    qsort(sorted, numsSize, sizeof(int), ascending);
    long long total = 0;  // sum of sorted[left..right]; with the product it can pass 2^31
    int left = 0, best = 0;
    for (int right = 0; right < numsSize; right++) {
        long long target = sorted[right];
        total += target;
        // Raising the whole window to target costs target * size - total.
        while (target * (right - left + 1) - total > k) {
            total -= sorted[left++];
        }
        if (right - left + 1 > best) best = right - left + 1;
    }
    free(sorted);
    return best;
}
