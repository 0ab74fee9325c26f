// Builds every balanced string of n pairs by growing one shared prefix buffer depth first, adding
// '(' while fewer than n are open and ')' while one is unmatched; generateParenthesis sizes result
// to the Catalan count first, so extend never writes past it.
static void extend(int n, int opened, int closed, char* prefix, char** result, int* count) {
    int length = opened + closed;
    if (closed == n) {
        result[*count] = malloc(length + 1);
        memcpy(result[*count], prefix, length + 1);
        (*count)++;
        return;
    }
    if (opened < n) {
        prefix[length] = '(';
        prefix[length + 1] = '\0';
        extend(n, opened + 1, closed, prefix, result, count);
    }
    if (closed < opened) { // a ')' needs an unmatched '(' before it
        prefix[length] = ')';
        prefix[length + 1] = '\0';
        extend(n, opened, closed + 1, prefix, result, count);
    }
    // Cuts the buffer back to this call's length before the caller tries its other branch.
    prefix[length] = '\0';
}

char** generateParenthesis(int n, int* returnSize) {
    // The answer count is the Catalan number C(n) = C(n-1) * 2(2n-1) / (n+1).
    long long catalan = 1;
    // For n = 3 this runs 1, 2, 5, and each division is exact.
    for (int k = 1; k <= n; k++) catalan = catalan * 2 * (2 * k - 1) / (k + 1);
    char** result = malloc(sizeof(char*) * catalan);
    char* prefix = malloc(2 * n + 1);
    prefix[0] = '\0';
    *returnSize = 0;
    extend(n, 0, 0, prefix, result, returnSize);
    free(prefix);
    return result;
}
