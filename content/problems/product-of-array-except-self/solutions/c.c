#include <stdlib.h>

int* productExceptSelf(int* nums, int numsSize, int* returnSize) {
    int* answer = malloc(numsSize * sizeof(int));
    // First pass: answer[i] is the product of everything left of i.
    answer[0] = 1;
    for (int i = 1; i < numsSize; i++) answer[i] = answer[i - 1] * nums[i - 1];
    // Second pass: multiply in the product of everything right of i.
    int right = 1;
    for (int i = numsSize - 1; i >= 0; i--) {
        answer[i] *= right;
        right *= nums[i];
    }
    *returnSize = numsSize;
    return answer;
}
