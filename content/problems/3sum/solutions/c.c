// Finds every distinct zero-sum triplet. It sorts a copy of the numbers, then takes each first
// value in turn and closes two pointers from both ends of the rest. Each triplet is its own
// three-int array in a pointer list that doubles when full, and every column size is 3.
static int ascending(const void* a, const void* b) {
    int x = *(const int*)a, y = *(const int*)b;
    return (x > y) - (x < y);
}

int** threeSum(int* nums, int numsSize, int* returnSize, int** returnColumnSizes) {
    int* a = malloc(numsSize * sizeof(int));
    memcpy(a, nums, numsSize * sizeof(int));
    qsort(a, numsSize, sizeof(int), ascending);

    int capacity = 16, count = 0;
    int** triplets = malloc(capacity * sizeof(int*));
    for (int i = 0; i + 2 < numsSize && a[i] <= 0; i++) { // a positive first value means positive triplets
        if (i > 0 && a[i] == a[i - 1]) continue; // the same first value finds the same triplets
        // Because the values are sorted, moving lo up can only raise the sum and moving hi down
        // can only lower it.
        int lo = i + 1, hi = numsSize - 1;
        while (lo < hi) {
            int total = a[i] + a[lo] + a[hi];
            if (total < 0) {
                lo++;
            } else if (total > 0) {
                hi--;
            } else {
                if (count == capacity) {
                    capacity *= 2;
                    triplets = realloc(triplets, capacity * sizeof(int*));
                }
                int* t = malloc(3 * sizeof(int));
                t[0] = a[i];
                t[1] = a[lo];
                t[2] = a[hi];
                triplets[count++] = t;
                int middle = a[lo];
                while (lo < hi && a[lo] == middle) lo++; // the next triplet needs a new middle value
                // Once lo is on a new middle value, the first value is fixed, so a zero sum also
                // needs a new third value. For example, in [-2,0,0,2,2] after (-2,0,2), lo passes
                // both zeros to index 3 and hi drops from 4 to 3.
                hi--;
            }
        }
    }
    free(a);

    *returnSize = count;
    *returnColumnSizes = malloc((count > 0 ? count : 1) * sizeof(int));
    for (int k = 0; k < count; k++) (*returnColumnSizes)[k] = 3;
    return triplets;
}
