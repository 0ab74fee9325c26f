/*
 * Answers range sums in constant time from a prefix table built once: nums 1 2 3 give prefix 0 1 3
 * 6, so left 1, right 2 yields 6 - 1 = 5.
 */
#include <stdlib.h>

typedef struct {
    int* prefix; // prefix[k] is the sum of the first k elements
} NumArray;

NumArray* numArrayCreate(int* nums, int numsSize) {
    NumArray* obj = malloc(sizeof(NumArray));
    obj->prefix = malloc((numsSize + 1) * sizeof(int));
    obj->prefix[0] = 0;
    for (int k = 0; k < numsSize; k++) obj->prefix[k + 1] = obj->prefix[k] + nums[k];
    return obj;
}

int numArraySumRange(NumArray* obj, int left, int right) {
    return obj->prefix[right + 1] - obj->prefix[left];
}

void numArrayFree(NumArray* obj) {
    free(obj->prefix);
    free(obj);
}
