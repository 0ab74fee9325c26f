// Lists every combination of candidates summing to target, with each candidate used at most once
// and no combination repeated. Working on a sorted copy lets extend skip equal values at the same
// depth and stop once a value exceeds what remains. extend writes the current picks into combo
// and, when the remainder reaches zero, copies them into the growing Ways arrays. Those rows and
// sizes are handed back as the result and its column sizes.
static int ascending(const void* a, const void* b) {
    int x = *(const int*)a, y = *(const int*)b;
    return (x > y) - (x < y);
}

typedef struct {
    int** rows;
    int* sizes;
    int count, capacity;
} Ways;

static void extend(const int* vouchers, int n, int start, int remaining, int* combo, int depth, Ways* out) {
    if (remaining == 0) {
        // Both arrays grow together, so rows and sizes always share one capacity.
        if (out->count == out->capacity) {
            out->capacity *= 2;
            out->rows = realloc(out->rows, out->capacity * sizeof(int*));
            out->sizes = realloc(out->sizes, out->capacity * sizeof(int));
        }
        int* row = malloc(depth * sizeof(int)); // depth >= 1: the target is positive
        memcpy(row, combo, depth * sizeof(int));
        out->rows[out->count] = row;
        out->sizes[out->count++] = depth;
        return;
    }
    for (int i = start; i < n; i++) {
        if (i > start && vouchers[i] == vouchers[i - 1]) continue; // this value was already tried in this place
        if (vouchers[i] > remaining) break; // sorted: every later voucher is too large as well
        combo[depth] = vouchers[i];
        extend(vouchers, n, i + 1, remaining - vouchers[i], combo, depth + 1, out); // i + 1: each voucher once
    }
}

int** combinationSum2(int* candidates, int candidatesSize, int target, int* returnSize, int** returnColumnSizes) {
    int* vouchers = malloc(candidatesSize * sizeof(int));
    memcpy(vouchers, candidates, candidatesSize * sizeof(int));
    qsort(vouchers, candidatesSize, sizeof(int), ascending);

    Ways out = {malloc(16 * sizeof(int*)), malloc(16 * sizeof(int)), 0, 16};
    int* combo = malloc((target + 1) * sizeof(int)); // every voucher is at least 1
    extend(vouchers, candidatesSize, 0, target, combo, 0, &out);
    free(combo);
    free(vouchers);

    *returnSize = out.count;
    *returnColumnSizes = out.sizes;
    return out.rows;
}
