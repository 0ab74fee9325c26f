/* Start ascending; equal starts put the longer slot first, so it comes before the slots it contains. */
static int byStartThenLongest(const void* a, const void* b) {
    const int* x = *(int* const*)a;
    const int* y = *(int* const*)b;
    if (x[0] != y[0]) return (x[0] > y[0]) - (x[0] < y[0]);
    return (x[1] < y[1]) - (x[1] > y[1]);
}

int removeCoveredIntervals(int** intervals, int intervalsSize, int* intervalsColSize) {
    /* Sort a copy of the row pointers so the caller's order stays as it was. */
    int** slots = malloc(intervalsSize * sizeof(int*));
    memcpy(slots, intervals, intervalsSize * sizeof(int*));
    qsort(slots, intervalsSize, sizeof(int*), byStartThenLongest);

    int remaining = 0;
    int furthest = -1; /* every end is at least 1 */
    for (int i = 0; i < intervalsSize; i++) {
        if (slots[i][1] > furthest) {
            remaining++;
            furthest = slots[i][1];
        }
    }
    free(slots);
    return remaining;
}
