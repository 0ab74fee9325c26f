static int byStart(const void* a, const void* b) {
    const int* x = *(int* const*)a;
    const int* y = *(int* const*)b;
    return (x[0] > y[0]) - (x[0] < y[0]);
}

bool canAttendMeetings(int** intervals, int intervalsSize, int* intervalsColSize) {
    if (intervalsSize < 2) return true;
    /* Sort a copy of the row pointers so the caller's order stays as it was. */
    int** meetings = malloc(intervalsSize * sizeof(int*));
    memcpy(meetings, intervals, intervalsSize * sizeof(int*));
    qsort(meetings, intervalsSize, sizeof(int*), byStart);

    bool clashFree = true;
    for (int i = 1; i < intervalsSize && clashFree; i++) {
        clashFree = meetings[i][0] >= meetings[i - 1][1]; /* back-to-back is fine */
    }
    free(meetings);
    return clashFree;
}
