// Dijkstra where a route costs its steepest step; a binary min-heap of (effort, square) pairs.
typedef struct {
    // key[i] and cell[i] form one entry; entry 0 always holds the smallest key.
    int* key;
    int* cell;
    int size;
} Heap;

static void heapSwap(Heap* h, int a, int b) {
    int k = h->key[a], v = h->cell[a];
    h->key[a] = h->key[b];
    h->cell[a] = h->cell[b];
    h->key[b] = k;
    h->cell[b] = v;
}

// Appends at the end and sifts up while the parent's key is larger, keeping the minimum at index
// 0; the caller must leave room for one more entry.
static void heapPush(Heap* h, int key, int cell) {
    int i = h->size++;
    h->key[i] = key;
    h->cell[i] = cell;
    while (i > 0 && h->key[(i - 1) / 2] > h->key[i]) {
        heapSwap(h, i, (i - 1) / 2);
        i = (i - 1) / 2;
    }
}

// Takes the root, moves the last entry into its place and sifts it down towards the smaller child;
// size must be above zero.
static void heapPop(Heap* h, int* key, int* cell) {
    *key = h->key[0];
    *cell = h->cell[0];
    h->size--;
    h->key[0] = h->key[h->size];
    h->cell[0] = h->cell[h->size];
    int i = 0;
    for (;;) {
        int m = i, l = 2 * i + 1, r = 2 * i + 2;
        if (l < h->size && h->key[l] < h->key[m]) m = l;
        if (r < h->size && h->key[r] < h->key[m]) m = r;
        if (m == i) break;
        heapSwap(h, i, m);
        i = m;
    }
}

int minimumEffortPath(int** heights, int heightsSize, int* heightsColSize) {
    int rows = heightsSize, cols = heightsColSize[0], total = rows * cols;
    static const int dr[] = {1, -1, 0, 0}, dc[] = {0, 0, 1, -1};
    int* effort = malloc(total * sizeof(int));
    for (int i = 0; i < total; i++) effort[i] = INT_MAX;
    effort[0] = 0;
    // A square is pushed only when its effort drops, at most once per incoming side: 4 per square is enough.
    Heap h = {malloc((4 * total + 1) * sizeof(int)), malloc((4 * total + 1) * sizeof(int)), 0};
    heapPush(&h, 0, 0);
    int answer = 0;
    while (h.size > 0) {
        int e, cell;
        heapPop(&h, &e, &cell);
        // The target is popped with its least effort: efforts never fall along a route, so nothing
        // still in the heap can beat it.
        if (cell == total - 1) {
            answer = e;
            break;
        }
        if (e > effort[cell]) continue; // a better route to this square was already handled
        int r = cell / cols, c = cell % cols;
        for (int d = 0; d < 4; d++) {
            int nr = r + dr[d], nc = c + dc[d];
            if (nr < 0 || nr >= rows || nc < 0 || nc >= cols) continue;
            int step = abs(heights[nr][nc] - heights[r][c]);
            // A route's effort is its steepest step: with effort 2 so far and a step of 5, the
            // neighbour is offered 5.
            int next = e > step ? e : step;
            if (next < effort[nr * cols + nc]) {
                effort[nr * cols + nc] = next;
                heapPush(&h, next, nr * cols + nc);
            }
        }
    }
    free(effort);
    free(h.key);
    free(h.cell);
    return answer;
}
