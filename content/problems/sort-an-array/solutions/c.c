#include <stdlib.h>

int* sortArray(int* nums, int numsSize, int* returnSize) {
    int lo = nums[0], hi = nums[0];
    for (int i = 1; i < numsSize; i++) {
        if (nums[i] < lo) lo = nums[i];
        if (nums[i] > hi) hi = nums[i];
    }

    // counts[v - lo] is how often v occurs; shifting by lo also handles negative values.
    int* counts = calloc(hi - lo + 1, sizeof(int));
    for (int i = 0; i < numsSize; i++) counts[nums[i] - lo]++;

    int* sorted = malloc(numsSize * sizeof(int));
    int k = 0;
    for (int v = lo; v <= hi; v++) {
        for (int c = counts[v - lo]; c > 0; c--) sorted[k++] = v;
    }
    free(counts);
    *returnSize = numsSize;
    return sorted;
}
