int* rearrangeArray(int* nums, int numsSize, int* returnSize) {
    int* result = malloc(numsSize * sizeof(int));
    memcpy(result, nums, numsSize * sizeof(int));
    for (int i = 1; i < numsSize; i++) {
        // Odd positions must rise from their left neighbour, even ones must fall.
        bool rises = result[i] > result[i - 1];
        if (rises != (i % 2 == 1)) {
            int held = result[i];
            result[i] = result[i - 1];
            result[i - 1] = held;
        }
    }
    *returnSize = numsSize;
    return result;
}
