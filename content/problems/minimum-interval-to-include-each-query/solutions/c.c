/* Answers each query point with the length of the shortest interval containing it, or -1.
   Intervals are sorted by start through copied row pointers. Queries are sorted by value, with
   each original index kept in a Query. Both are swept together: every interval whose start is at
   most the current point is pushed as a Candidate onto a min-heap by length. Candidates whose
   right end lies left of the point are popped from the top before the answer is read. */
typedef struct {
    int length;
    int right;
} Candidate;

typedef struct {
    int value;
    int index;
} Query;

static int byStart(const void* a, const void* b) {
    const int* x = *(int* const*)a;
    const int* y = *(int* const*)b;
    return (x[0] > y[0]) - (x[0] < y[0]);
}

static int byValue(const void* a, const void* b) {
    const Query* x = a;
    const Query* y = b;
    return (x->value > y->value) - (x->value < y->value);
}

/* A binary min-heap of candidates ordered by length. */
static void heapPush(Candidate* heap, int* size, Candidate item) {
    /* Sift-up: swap with the parent, at (i - 1) / 2, while the parent is longer. */
    int i = (*size)++;
    heap[i] = item;
    while (i > 0 && heap[(i - 1) / 2].length > heap[i].length) {
        Candidate parent = heap[(i - 1) / 2];
        heap[(i - 1) / 2] = heap[i];
        heap[i] = parent;
        i = (i - 1) / 2;
    }
}

static void heapPop(Candidate* heap, int* size) {
    /* The last element fills the root and sinks toward the shorter child. */
    heap[0] = heap[--(*size)];
    int i = 0;
    for (;;) {
        int left = 2 * i + 1, right = left + 1, smallest = i;
        if (left < *size && heap[left].length < heap[smallest].length) smallest = left;
        if (right < *size && heap[right].length < heap[smallest].length) smallest = right;
        if (smallest == i) return;
        Candidate tmp = heap[i];
        heap[i] = heap[smallest];
        heap[smallest] = tmp;
        i = smallest;
    }
}

int* minInterval(int** intervals, int intervalsSize, int* intervalsColSize, int* queries, int queriesSize,
                 int* returnSize) {
    int** byStartOrder = malloc(intervalsSize * sizeof(int*));
    memcpy(byStartOrder, intervals, intervalsSize * sizeof(int*));
    qsort(byStartOrder, intervalsSize, sizeof(int*), byStart);

    /* Answer the queries from the smallest point up, remembering where each answer goes. */
    Query* order = malloc(queriesSize * sizeof(Query));
    for (int j = 0; j < queriesSize; j++) order[j] = (Query){queries[j], j};
    qsort(order, queriesSize, sizeof(Query), byValue);

    Candidate* heap = malloc(intervalsSize * sizeof(Candidate)); /* each interval is pushed at most once */
    int heapSize = 0;
    int* answer = malloc(queriesSize * sizeof(int));
    int i = 0;
    for (int k = 0; k < queriesSize; k++) {
        int p = order[k].value;
        /* i carries over between queries: sorted query values only grow, so an interval already
           pushed stays eligible by its start. */
        for (; i < intervalsSize && byStartOrder[i][0] <= p; i++) {
            int left = byStartOrder[i][0], right = byStartOrder[i][1];
            /* Length counts both ends, so [2, 4] gives 3. */
            heapPush(heap, &heapSize, (Candidate){right - left + 1, right});
        }
        while (heapSize > 0 && heap[0].right < p) heapPop(heap, &heapSize); /* expired for every later point */
        answer[order[k].index] = heapSize > 0 ? heap[0].length : -1;
    }

    free(byStartOrder);
    free(order);
    free(heap);
    *returnSize = queriesSize;
    return answer;
}
