// Lists each distinct ordering of nums once: a sorted copy steps to its next larger ordering until
// it is non-increasing, so equal values never yield a repeat. ascending orders qsort; swap
// exchanges two slots.
static int ascending(const void* a, const void* b) {
    int x = *(const int*)a, y = *(const int*)b;
    return (x > y) - (x < y);
}

static void swap(int* a, int i, int j) {
    int t = a[i];
    a[i] = a[j];
    a[j] = t;
}

int** permuteUnique(int* nums, int numsSize, int* returnSize, int** returnColumnSizes) {
    int n = numsSize;
    int* row = malloc(n * sizeof(int));
    memcpy(row, nums, n * sizeof(int));
    qsort(row, n, sizeof(int), ascending); // the first look in dictionary order

    int most = 1;
    for (int k = 2; k <= n; k++) most *= k; // never more looks than n!
    int** result = malloc(most * sizeof(int*));
    int count = 0;
    for (;;) {
        int* look = malloc(n * sizeof(int));
        memcpy(look, row, n * sizeof(int));
        result[count++] = look;

        int i = n - 2;
        while (i >= 0 && row[i] >= row[i + 1]) i--;
        if (i < 0) break; // non-increasing: this was the last look
        // The scan stops at the rightmost value above row[i], which exists since row[i + 1] is
        // one: 1 3 2 gives i = 0, swaps to 2 3 1, reverses to 2 1 3.
        int j = n - 1;
        while (row[j] <= row[i]) j--;
        swap(row, i, j);
        for (int lo = i + 1, hi = n - 1; lo < hi; lo++, hi--) swap(row, lo, hi); // smallest order of the tail
    }
    free(row);

    *returnSize = count;
    *returnColumnSizes = malloc(count * sizeof(int));
    for (int k = 0; k < count; k++) (*returnColumnSizes)[k] = n;
    return result;
}
