/* Disjoint, non-touching runs sorted by start, kept in two parallel arrays. */
typedef struct {
    int* starts;
    int* ends;
    int count;
    int capacity;
} SummaryRanges;

SummaryRanges* summaryRangesCreate(void) {
    SummaryRanges* obj = malloc(sizeof(SummaryRanges));
    obj->capacity = 16;
    obj->count = 0;
    obj->starts = malloc(obj->capacity * sizeof(int));
    obj->ends = malloc(obj->capacity * sizeof(int));
    return obj;
}

/* The number of runs that start at or before value. */
static int startsAtOrBefore(const SummaryRanges* obj, int value) {
    /* Upper-bound search over the sorted starts. With starts 1, 5, 9 and value 5 it returns 2, so
       run i - 1 is the only run that can hold value or end just before it. */
    int lo = 0, hi = obj->count;
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        if (obj->starts[mid] <= value) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return lo;
}

void summaryRangesAddNum(SummaryRanges* obj, int value) {
    int i = startsAtOrBefore(obj, value);
    if (i > 0 && obj->ends[i - 1] >= value) return; /* already inside a run */
    bool joinsLeft = i > 0 && obj->ends[i - 1] == value - 1;
    bool joinsRight = i < obj->count && obj->starts[i] == value + 1;
    int after = obj->count - i - 1; /* runs behind run i */

    /* Example: with runs [1,1] and [3,3], adding 2 gives i = 1. Both joins hold, so run 0 becomes
       [1,3], and after = 0 leaves nothing to shift. */
    if (joinsLeft && joinsRight) { /* value fills the gap: run i folds into run i - 1 */
        obj->ends[i - 1] = obj->ends[i];
        memmove(obj->starts + i, obj->starts + i + 1, after * sizeof(int));
        memmove(obj->ends + i, obj->ends + i + 1, after * sizeof(int));
        obj->count--;
    } else if (joinsLeft) {
        obj->ends[i - 1] = value;
    } else if (joinsRight) {
        obj->starts[i] = value;
    } else {
        /* Both arrays grow together so they share one capacity. The shift below needs one free
           slot at the end. */
        if (obj->count == obj->capacity) {
            obj->capacity *= 2;
            obj->starts = realloc(obj->starts, obj->capacity * sizeof(int));
            obj->ends = realloc(obj->ends, obj->capacity * sizeof(int));
        }
        /* Runs from i onward slide one slot right to open slot i, which keeps starts sorted. */
        memmove(obj->starts + i + 1, obj->starts + i, (obj->count - i) * sizeof(int));
        memmove(obj->ends + i + 1, obj->ends + i, (obj->count - i) * sizeof(int));
        obj->starts[i] = value;
        obj->ends[i] = value;
        obj->count++;
    }
}

int** summaryRangesGetIntervals(SummaryRanges* obj, int* retSize, int** retColSize) {
    int n = obj->count;
    /* The caller owns the row pointers, each two-int row and the column sizes. A size of at least
       one keeps malloc away from zero bytes. */
    int** result = malloc((n > 0 ? n : 1) * sizeof(int*));
    *retColSize = malloc((n > 0 ? n : 1) * sizeof(int));
    for (int k = 0; k < n; k++) {
        result[k] = malloc(2 * sizeof(int));
        result[k][0] = obj->starts[k];
        result[k][1] = obj->ends[k];
        (*retColSize)[k] = 2;
    }
    *retSize = n;
    return result;
}

void summaryRangesFree(SummaryRanges* obj) {
    /* Rows handed out by summaryRangesGetIntervals are separate allocations and are not touched
       here. */
    free(obj->starts);
    free(obj->ends);
    free(obj);
}
