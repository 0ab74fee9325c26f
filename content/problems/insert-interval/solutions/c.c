/* Number of leading intervals whose value at `side` (0: start, 1: end) is below `bound`. The starts and
   the ends both rise along the list, because the intervals are sorted and disjoint. */
static int prefixBelow(int** intervals, int size, int side, int bound) {
    int lo = 0, hi = size;
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        if (intervals[mid][side] < bound) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return lo;
}

static int* makePair(int start, int end) {
    int* pair = malloc(2 * sizeof(int));
    pair[0] = start;
    pair[1] = end;
    return pair;
}

int** insert(int** intervals, int intervalsSize, int* intervalsColSize, int* newInterval, int newIntervalSize,
             int* returnSize, int** returnColumnSizes) {
    int start = newInterval[0], end = newInterval[1];
    int left = prefixBelow(intervals, intervalsSize, 1, start);    /* these end before the new start */
    int right = prefixBelow(intervals, intervalsSize, 0, end + 1); /* these start no later than the new end */
    if (left < right) { /* intervals[left .. right - 1] share a point with the new one */
        if (intervals[left][0] < start) start = intervals[left][0];
        if (intervals[right - 1][1] > end) end = intervals[right - 1][1];
    }

    int count = intervalsSize - (right - left) + 1;
    int** result = malloc(count * sizeof(int*));
    *returnColumnSizes = malloc(count * sizeof(int));
    int k = 0;
    for (int i = 0; i < left; i++) result[k++] = makePair(intervals[i][0], intervals[i][1]);
    result[k++] = makePair(start, end);
    for (int i = right; i < intervalsSize; i++) result[k++] = makePair(intervals[i][0], intervals[i][1]);
    for (int i = 0; i < count; i++) (*returnColumnSizes)[i] = 2;
    *returnSize = count;
    return result;
}
