static int byStart(const void* a, const void* b) {
    const int* x = *(int* const*)a;
    const int* y = *(int* const*)b;
    return (x[0] > y[0]) - (x[0] < y[0]);
}

int** merge(int** intervals, int intervalsSize, int* intervalsColSize, int* returnSize, int** returnColumnSizes) {
    /* Sort a copy of the row pointers so the caller's order stays as it was. */
    int** sorted = malloc(intervalsSize * sizeof(int*));
    memcpy(sorted, intervals, intervalsSize * sizeof(int*));
    qsort(sorted, intervalsSize, sizeof(int*), byStart);

    int** stretches = malloc(intervalsSize * sizeof(int*)); /* never more stretches than intervals */
    int count = 0;
    for (int i = 0; i < intervalsSize; i++) {
        int start = sorted[i][0], end = sorted[i][1];
        if (count > 0 && start <= stretches[count - 1][1]) {
            /* Joins the last stretch; it may lie entirely inside it. */
            if (end > stretches[count - 1][1]) stretches[count - 1][1] = end;
        } else {
            int* stretch = malloc(2 * sizeof(int));
            stretch[0] = start;
            stretch[1] = end;
            stretches[count++] = stretch;
        }
    }
    free(sorted);

    *returnColumnSizes = malloc((count > 0 ? count : 1) * sizeof(int));
    for (int i = 0; i < count; i++) (*returnColumnSizes)[i] = 2;
    *returnSize = count;
    return stretches;
}
