static int compareByEnd(const void* x, const void* y) {
    const int* a = *(const int* const*)x;
    const int* b = *(const int* const*)y;
    return (a[1] > b[1]) - (a[1] < b[1]);
}

int findLongestChain(int** pairs, int pairsSize, int* pairsColSize) {
    // sort a copy of the row pointers, leaving the caller's order alone
    int** shows = malloc(pairsSize * sizeof(int*));
    memcpy(shows, pairs, pairsSize * sizeof(int*));
    qsort(shows, pairsSize, sizeof(int*), compareByEnd);
    int count = 0, end = INT_MIN;
    for (int i = 0; i < pairsSize; i++) {
        // the earliest-ending show leaves the most room for the rest
        if (shows[i][0] > end) {
            count++;
            end = shows[i][1];
        }
    }
    free(shows);
    return count;
}
