static int compareWords(const void* a, const void* b) {
    return strcmp(*(char* const*)a, *(char* const*)b);
}

char*** suggestedProducts(char** products, int productsSize, char* searchWord, int* returnSize,
                          int** returnColumnSizes) {
    // Sort a copy of the pointers; the answers point at the caller's own strings.
    char** ordered = malloc(productsSize * sizeof(char*));
    memcpy(ordered, products, productsSize * sizeof(char*));
    qsort(ordered, productsSize, sizeof(char*), compareWords);

    int m = (int)strlen(searchWord);
    char*** result = malloc(m * sizeof(char**));
    *returnColumnSizes = malloc(m * sizeof(int));
    int lo = 0, hi = productsSize - 1;
    for (int i = 0; i < m; i++) {
        char ch = searchWord[i];
        // Window words match the first i letters, so position i exists: a word that ends there
        // shows its '\0', which never equals a letter.
        while (lo <= hi && ordered[lo][i] != ch) lo++;
        while (lo <= hi && ordered[hi][i] != ch) hi--;
        int count = hi - lo + 1;
        if (count > 3) count = 3;
        if (count < 0) count = 0;
        result[i] = malloc((count > 0 ? count : 1) * sizeof(char*));
        for (int k = 0; k < count; k++) result[i][k] = ordered[lo + k];
        (*returnColumnSizes)[i] = count;
    }
    free(ordered);
    *returnSize = m;
    return result;
}
