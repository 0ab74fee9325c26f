static int ascending(const void* a, const void* b) {
    int x = *(const int*)a, y = *(const int*)b;
    return (x > y) - (x < y);
}

static void extend(const int* values, int n, int start, int* chosen, int depth,
                   int** result, int* colSizes, int* count) {
    // every call is a new handful: store a copy of the working array
    int* row = malloc((depth > 0 ? depth : 1) * sizeof(int));
    memcpy(row, chosen, depth * sizeof(int));
    result[*count] = row;
    colSizes[(*count)++] = depth;
    for (int i = start; i < n; i++) {
        if (i > start && values[i] == values[i - 1]) continue; // an equal sibling would repeat a branch
        chosen[depth] = values[i];
        extend(values, n, i + 1, chosen, depth + 1, result, colSizes, count);
    }
}

int** subsetsWithDup(int* nums, int numsSize, int* returnSize, int** returnColumnSizes) {
    int* values = malloc(numsSize * sizeof(int));
    memcpy(values, nums, numsSize * sizeof(int));
    qsort(values, numsSize, sizeof(int), ascending);

    int most = 1 << numsSize; // no more handfuls than subsets of positions
    int** result = malloc(most * sizeof(int*));
    *returnColumnSizes = malloc(most * sizeof(int));
    int* chosen = malloc(numsSize * sizeof(int));
    int count = 0;
    extend(values, numsSize, 0, chosen, 0, result, *returnColumnSizes, &count);
    free(chosen);
    free(values);

    *returnSize = count;
    return result;
}
