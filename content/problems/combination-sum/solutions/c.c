// Lists every combination of candidates summing to target, where a value may repeat. Working on a
// sorted copy lets extend stop at the first value larger than what remains. Passing i rather than
// i + 1 keeps each combination non-decreasing, so each multiset appears once. Finished
// combinations are copied from combo into Combos, whose rows and sizes are handed to the caller.
static int ascending(const void* a, const void* b) {
    int x = *(const int*)a, y = *(const int*)b;
    return (x > y) - (x < y);
}

typedef struct {
    int** rows;
    int* sizes;
    int count, capacity;
} Combos;

static void extend(const int* values, int n, int start, int remaining, int* combo, int depth, Combos* out) {
    if (remaining == 0) {
        if (out->count == out->capacity) {
            out->capacity *= 2;
            out->rows = realloc(out->rows, out->capacity * sizeof(int*));
            out->sizes = realloc(out->sizes, out->capacity * sizeof(int));
        }
        // Allocates at least one int so an empty combination still gets its own row; depth is 0
        // here only when target is 0.
        int* row = malloc((depth > 0 ? depth : 1) * sizeof(int));
        memcpy(row, combo, depth * sizeof(int));
        out->rows[out->count] = row;
        out->sizes[out->count++] = depth;
        return;
    }
    for (int i = start; i < n && values[i] <= remaining; i++) { // sorted: stop at the first misfit
        combo[depth] = values[i];
        extend(values, n, i, remaining - values[i], combo, depth + 1, out); // i again: the value may repeat
    }
}

int** combinationSum(int* candidates, int candidatesSize, int target, int* returnSize, int** returnColumnSizes) {
    int* values = malloc(candidatesSize * sizeof(int));
    memcpy(values, candidates, candidatesSize * sizeof(int));
    qsort(values, candidatesSize, sizeof(int), ascending);

    Combos out = {malloc(16 * sizeof(int*)), malloc(16 * sizeof(int)), 0, 16};
    int* combo = malloc((target / values[0] + 1) * sizeof(int)); // at most target / smallest coins
    extend(values, candidatesSize, 0, target, combo, 0, &out);
    free(combo);
    free(values);

    *returnSize = out.count;
    *returnColumnSizes = out.sizes;
    return out.rows;
}
