static int byEnd(const void* a, const void* b) {
    const int* x = *(int* const*)a;
    const int* y = *(int* const*)b;
    return (x[1] > y[1]) - (x[1] < y[1]);
}

int eraseOverlapIntervals(int** intervals, int intervalsSize, int* intervalsColSize) {
    /* Sort a copy of the row pointers so the caller's order stays as it was. */
    int** bookings = malloc(intervalsSize * sizeof(int*));
    memcpy(bookings, intervals, intervalsSize * sizeof(int*));
    qsort(bookings, intervalsSize, sizeof(int*), byEnd);

    int kept = 0;
    int lastEnd = INT_MIN; /* starts can be negative */
    for (int i = 0; i < intervalsSize; i++) {
        if (bookings[i][0] >= lastEnd) { /* touching ends do not clash */
            kept++;
            lastEnd = bookings[i][1];
        }
    }
    free(bookings);
    return intervalsSize - kept;
}
