static int compareInts(const void* a, const void* b) {
    int x = *(const int*)a, y = *(const int*)b;
    return (x > y) - (x < y);
}

// Whether walking the sorted heights makes at least p disjoint pairs with gaps <= limit.
static bool enoughPairs(const int* heights, int n, int p, int limit) {
    int count = 0;
    for (int i = 0; i + 1 < n && count < p; i++) {
        if (heights[i + 1] - heights[i] <= limit) {
            count++;
            i++; // both students are taken
        }
    }
    return count >= p;
}

int minimizeMax(int* nums, int numsSize, int p) {
    // Sort a copy so the caller's array keeps its order.
    int* heights = malloc(numsSize * sizeof(int));
    memcpy(heights, nums, numsSize * sizeof(int));
    qsort(heights, numsSize, sizeof(int), compareInts);

    int lo = 0, hi = heights[numsSize - 1] - heights[0];
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2; // lo + hi can pass INT_MAX
        if (enoughPairs(heights, numsSize, p, mid)) hi = mid;
        else lo = mid + 1;
    }
    free(heights);
    return lo;
}
