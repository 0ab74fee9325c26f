// Grows the money w over at most k rounds: projects sorted by required capital are pushed in order
// onto a max-heap of profits once w covers them, and each round adds the largest profit to w.
// Because next only moves forward, each project enters the heap at most once.
typedef struct {
    int capital;
    int profit;
} Project;

static int byCapital(const void* a, const void* b) {
    int x = ((const Project*)a)->capital, y = ((const Project*)b)->capital;
    return (x > y) - (x < y);
}

static void swapInts(int* a, int* b) {
    int t = *a;
    *a = *b;
    *b = t;
}

int findMaximizedCapital(int k, int w, int* profits, int profitsSize, int* capital, int capitalSize) {
    int n = profitsSize;
    Project* projects = malloc(sizeof(Project) * n);
    for (int i = 0; i < n; i++) projects[i] = (Project){capital[i], profits[i]};
    qsort(projects, n, sizeof(Project), byCapital);

    int* heap = malloc(sizeof(int) * n); // max-heap of the profits the money already reaches
    int size = 0, next = 0;
    for (int round = 0; round < k; round++) {
        // Pushes every project the grown money now covers, sifting each up past smaller parents.
        while (next < n && projects[next].capital <= w) {
            int i = size++;
            heap[i] = projects[next++].profit;
            while (i > 0 && heap[(i - 1) / 2] < heap[i]) {
                swapInts(&heap[i], &heap[(i - 1) / 2]);
                i = (i - 1) / 2;
            }
        }
        if (size == 0) break; // nothing affordable is left, so the money stays as it is
        w += heap[0];
        // Moves the last leaf to the root, then sifts it down below its larger child to restore
        // the heap.
        heap[0] = heap[--size];
        for (int i = 0;;) {
            int largest = i, left = 2 * i + 1, right = left + 1;
            if (left < size && heap[left] > heap[largest]) largest = left;
            if (right < size && heap[right] > heap[largest]) largest = right;
            if (largest == i) break;
            swapInts(&heap[i], &heap[largest]);
            i = largest;
        }
    }
    free(heap);
    free(projects);
    return w;
}
