// Dijkstra with a binary max-heap of (chance, place) pairs: a route's chance only falls as it grows.
typedef struct {
    double* chance;
    int* node;
    int size;
} Heap;

static void heapSwap(Heap* h, int a, int b) {
    double c = h->chance[a];
    int v = h->node[a];
    h->chance[a] = h->chance[b];
    h->node[a] = h->node[b];
    h->chance[b] = c;
    h->node[b] = v;
}

static void heapPush(Heap* h, double chance, int node) {
    int i = h->size++;
    h->chance[i] = chance;
    h->node[i] = node;
    while (i > 0 && h->chance[(i - 1) / 2] < h->chance[i]) {
        heapSwap(h, i, (i - 1) / 2);
        i = (i - 1) / 2;
    }
}

static void heapPop(Heap* h, double* chance, int* node) {
    *chance = h->chance[0];
    *node = h->node[0];
    h->size--;
    h->chance[0] = h->chance[h->size];
    h->node[0] = h->node[h->size];
    int i = 0;
    for (;;) {
        int m = i, l = 2 * i + 1, r = 2 * i + 2;
        if (l < h->size && h->chance[l] > h->chance[m]) m = l;
        if (r < h->size && h->chance[r] > h->chance[m]) m = r;
        if (m == i) break;
        heapSwap(h, i, m);
        i = m;
    }
}

double maxProbability(int n, int** edges, int edgesSize, int* edgesColSize, double* succProb, int succProbSize,
                      int startNode, int endNode) {
    // Both directions of every road, grouped by their first end: road j of u is at slot[start[u] + j].
    int* start = calloc(n + 1, sizeof(int));
    for (int i = 0; i < edgesSize; i++) {
        start[edges[i][0] + 1]++;
        start[edges[i][1] + 1]++;
    }
    for (int u = 1; u <= n; u++) start[u] += start[u - 1];
    int* fill = malloc(n * sizeof(int));
    memcpy(fill, start, n * sizeof(int));
    int* to = malloc((2 * edgesSize + 1) * sizeof(int));
    double* prob = malloc((2 * edgesSize + 1) * sizeof(double));
    for (int i = 0; i < edgesSize; i++) {
        int a = edges[i][0], b = edges[i][1];
        to[fill[a]] = b;
        prob[fill[a]++] = succProb[i];
        to[fill[b]] = a;
        prob[fill[b]++] = succProb[i];
    }

    double* best = calloc(n, sizeof(double));
    best[startNode] = 1.0;
    // Every push follows a strict improvement along one road direction, so 2E + 1 slots suffice.
    Heap h = {malloc((2 * edgesSize + 1) * sizeof(double)), malloc((2 * edgesSize + 1) * sizeof(int)), 0};
    heapPush(&h, 1.0, startNode);
    double answer = 0.0;
    while (h.size > 0) {
        double c;
        int u;
        heapPop(&h, &c, &u);
        if (u == endNode) {
            answer = c;
            break;
        }
        if (c < best[u]) continue; // outdated: a likelier route to u was found later
        for (int j = start[u]; j < start[u + 1]; j++) {
            if (c * prob[j] > best[to[j]]) {
                best[to[j]] = c * prob[j];
                heapPush(&h, best[to[j]], to[j]);
            }
        }
    }
    free(start);
    free(fill);
    free(to);
    free(prob);
    free(best);
    free(h.chance);
    free(h.node);
    return answer;
}
