// Finds every distinct group of four values that sums to target. It sorts a copy, fixes the first
// and second amounts in two nested loops that skip repeats, then runs a two-pointer scan over the
// rest. Each group is a separate four-int array in a list that doubles when full, and each column
// size is 4.
static int ascending(const void* a, const void* b) {
    int x = *(const int*)a, y = *(const int*)b;
    return (x > y) - (x < y);
}

int** fourSum(int* nums, int numsSize, int target, int* returnSize, int** returnColumnSizes) {
    // At least one int is allocated, so the copy exists even for an empty input.
    int* x = malloc((numsSize > 0 ? numsSize : 1) * sizeof(int));
    memcpy(x, nums, numsSize * sizeof(int));
    qsort(x, numsSize, sizeof(int), ascending);

    int capacity = 16, count = 0;
    int** groups = malloc(capacity * sizeof(int*));
    for (int a = 0; a + 3 < numsSize; a++) {
        if (a > 0 && x[a] == x[a - 1]) continue; // the same first amount finds the same groups
        // The condition b + 2 < numsSize leaves at least two slots after b for lo and hi.
        for (int b = a + 1; b + 2 < numsSize; b++) {
            if (b > a + 1 && x[b] == x[b - 1]) continue; // the same second amount, for this first amount
            int lo = b + 1, hi = numsSize - 1;
            // Moving lo up raises the sorted total and moving hi down lowers it, so each step
            // discards one candidate.
            while (lo < hi) {
                long long total = (long long)x[a] + x[b] + x[lo] + x[hi]; // up to 4 * 10^9: needs 64 bits
                if (total < target) {
                    lo++;
                } else if (total > target) {
                    hi--;
                } else {
                    if (count == capacity) {
                        capacity *= 2;
                        groups = realloc(groups, capacity * sizeof(int*));
                    }
                    int* g = malloc(4 * sizeof(int));
                    g[0] = x[a];
                    g[1] = x[b];
                    g[2] = x[lo];
                    g[3] = x[hi];
                    groups[count++] = g;
                    int third = x[lo];
                    while (lo < hi && x[lo] == third) lo++; // the next group needs a new third amount
                    // With the first, second and third amounts fixed, a match needs a different
                    // fourth amount, so hi also moves one step.
                    hi--;
                }
            }
        }
    }
    free(x);

    *returnSize = count;
    *returnColumnSizes = malloc((count > 0 ? count : 1) * sizeof(int));
    for (int k = 0; k < count; k++) (*returnColumnSizes)[k] = 4;
    return groups;
}
