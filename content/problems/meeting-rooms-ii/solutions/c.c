static int ascending(const void* a, const void* b) {
    int x = *(const int*)a, y = *(const int*)b;
    return (x > y) - (x < y);
}

int minMeetingRooms(int** intervals, int intervalsSize, int* intervalsColSize) {
    int n = intervalsSize;
    int* starts = malloc((n > 0 ? n : 1) * sizeof(int));
    int* ends = malloc((n > 0 ? n : 1) * sizeof(int));
    for (int i = 0; i < n; i++) {
        starts[i] = intervals[i][0];
        ends[i] = intervals[i][1];
    }
    qsort(starts, n, sizeof(int), ascending);
    qsort(ends, n, sizeof(int), ascending);

    int running = 0, most = 0, e = 0;
    for (int i = 0; i < n; i++) {
        /* These meetings gave their rooms back, even one ending exactly at this start. e stays below i,
           because every meeting ends after it starts. */
        while (ends[e] <= starts[i]) {
            running--;
            e++;
        }
        running++;
        if (running > most) most = running;
    }
    free(starts);
    free(ends);
    return most;
}
