#include <stdlib.h>

int* findDisappearedNumbers(int* nums, int numsSize, int* returnSize) {
    // Value v marks itself seen by making the entry at index v - 1 negative.
    for (int i = 0; i < numsSize; i++) {
        int slot = abs(nums[i]) - 1;
        if (nums[slot] > 0) nums[slot] = -nums[slot];
    }
    int* missing = malloc(numsSize * sizeof(int));
    int count = 0;
    for (int i = 0; i < numsSize; i++) {
        if (nums[i] > 0) missing[count++] = i + 1;
        else nums[i] = -nums[i]; // undo the mark
    }
    *returnSize = count;
    return missing;
}
