static int ascending(const void* a, const void* b) {
    int x = *(const int*)a, y = *(const int*)b;
    return (x > y) - (x < y);
}

int minimumDifference(int* nums, int numsSize, int k) {
    int* scores = malloc(numsSize * sizeof(int));
    memcpy(scores, nums, numsSize * sizeof(int));
    qsort(scores, numsSize, sizeof(int), ascending);
    int best = INT_MAX;
    // The window scores[i .. i + k - 1] is the tightest team whose lowest score is scores[i].
    for (int i = 0; i + k <= numsSize; i++) {
        int gap = scores[i + k - 1] - scores[i];
        if (gap < best) best = gap;
    }
    free(scores);
    return best;
}
