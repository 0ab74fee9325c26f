static void explore(const int* nums, int n, int i, int* chosen, int chosenSize,
                    int** result, int* colSizes, int* count) {
    if (i == n) {
        // a leaf: every element has been decided, so store a copy of the working array
        int* subset = malloc((chosenSize > 0 ? chosenSize : 1) * sizeof(int));
        memcpy(subset, chosen, chosenSize * sizeof(int));
        result[*count] = subset;
        colSizes[*count] = chosenSize;
        (*count)++;
        return;
    }
    chosen[chosenSize] = nums[i]; // branch 1: nums[i] is in
    explore(nums, n, i + 1, chosen, chosenSize + 1, result, colSizes, count);
    // branch 2: nums[i] is out; the slot is simply overwritten later
    explore(nums, n, i + 1, chosen, chosenSize, result, colSizes, count);
}

int** subsets(int* nums, int numsSize, int* returnSize, int** returnColumnSizes) {
    int total = 1 << numsSize; // exactly 2^n subsets
    int** result = malloc(total * sizeof(int*));
    *returnColumnSizes = malloc(total * sizeof(int));
    int* chosen = malloc((numsSize > 0 ? numsSize : 1) * sizeof(int));
    int count = 0;
    explore(nums, numsSize, 0, chosen, 0, result, *returnColumnSizes, &count);
    free(chosen);
    *returnSize = count;
    return result;
}
