// Fills result with every ordering of nums by depth-first choice: place puts an unused entry at
// slot depth, recurses, and copies order out at depth n; permute sizes result to n! and frees the
// scratch arrays afterwards.
static void place(const int* nums, int n, bool* used, int* order, int depth, int** result, int* count) {
    if (depth == n) {
        int* row = malloc(n * sizeof(int));
        memcpy(row, order, n * sizeof(int));
        result[(*count)++] = row;
        return;
    }
    for (int i = 0; i < n; i++) {
        if (used[i]) continue;
        used[i] = true;
        order[depth] = nums[i]; // the slot is overwritten by the next choice, so only the flag needs undoing
        place(nums, n, used, order, depth + 1, result, count);
        used[i] = false;
    }
}

int** permute(int* nums, int numsSize, int* returnSize, int** returnColumnSizes) {
    int total = 1;
    // With n = 0, total stays 1 and place stores one empty row.
    for (int i = 2; i <= numsSize; i++) total *= i; // n! orders

    int** result = malloc(total * sizeof(int*));
    bool* used = calloc(numsSize, sizeof(bool));
    int* order = malloc(numsSize * sizeof(int));
    int count = 0;
    place(nums, numsSize, used, order, 0, result, &count);
    free(used);
    free(order);

    *returnSize = count;
    *returnColumnSizes = malloc(total * sizeof(int));
    for (int i = 0; i < count; i++) (*returnColumnSizes)[i] = numsSize;
    return result;
}
