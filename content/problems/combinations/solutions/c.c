static void pick(int smallest, int n, int k, int* combo, int depth, int** result, int* count) {
    if (depth == k) {
        int* row = malloc(k * sizeof(int));
        memcpy(row, combo, k * sizeof(int));
        result[(*count)++] = row;
        return;
    }
    int need = k - depth;
    // the next value must leave need - 1 larger numbers after it
    for (int value = smallest; value <= n - need + 1; value++) {
        combo[depth] = value;
        pick(value + 1, n, k, combo, depth + 1, result, count);
    }
}

int** combine(int n, int k, int* returnSize, int** returnColumnSizes) {
    // C(n, k) computed exactly: each partial product is itself a binomial coefficient
    long long total = 1;
    for (int i = 1; i <= k; i++) total = total * (n - k + i) / i;

    int** result = malloc(total * sizeof(int*));
    int* combo = malloc(k * sizeof(int));
    int count = 0;
    pick(1, n, k, combo, 0, result, &count);
    free(combo);

    *returnSize = count;
    *returnColumnSizes = malloc(total * sizeof(int));
    for (int i = 0; i < count; i++) (*returnColumnSizes)[i] = k;
    return result;
}
