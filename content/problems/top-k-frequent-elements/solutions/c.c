#include <stdlib.h>

#define OFFSET 10000             // values lie in [-10^4, 10^4]
#define RANGE (2 * OFFSET + 1)   // so an array indexed by value + OFFSET can count them

int* topKFrequent(int* nums, int numsSize, int k, int* returnSize) {
    int* count = calloc(RANGE, sizeof(int));
    for (int i = 0; i < numsSize; i++) count[nums[i] + OFFSET]++;

    // Bucket c is a chain of the values seen exactly c times: head[c] is the first, next[v] the one after v.
    int* head = malloc((numsSize + 1) * sizeof(int));
    for (int c = 0; c <= numsSize; c++) head[c] = -1;
    int* next = malloc(RANGE * sizeof(int));
    for (int v = 0; v < RANGE; v++) {
        if (count[v] > 0) {
            next[v] = head[count[v]];
            head[count[v]] = v;
        }
    }

    int* result = malloc(k * sizeof(int));
    int found = 0;
    for (int c = numsSize; c > 0 && found < k; c--) {
        for (int v = head[c]; v != -1 && found < k; v = next[v]) result[found++] = v - OFFSET;
    }
    free(count);
    free(head);
    free(next);
    *returnSize = found;
    return result;
}
