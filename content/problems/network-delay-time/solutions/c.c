// Dijkstra with a binary min-heap of (time, machine) pairs stored in two parallel arrays.
typedef struct {
    int* time;
    int* node;
    int size;
} Heap;

static void heapSwap(Heap* h, int a, int b) {
    int t = h->time[a], v = h->node[a];
    h->time[a] = h->time[b];
    h->node[a] = h->node[b];
    h->time[b] = t;
    h->node[b] = v;
}

static void heapPush(Heap* h, int time, int node) {
    int i = h->size++;
    h->time[i] = time;
    h->node[i] = node;
    while (i > 0 && h->time[(i - 1) / 2] > h->time[i]) {
        heapSwap(h, i, (i - 1) / 2);
        i = (i - 1) / 2;
    }
}

static void heapPop(Heap* h, int* time, int* node) {
    *time = h->time[0];
    *node = h->node[0];
    h->size--;
    h->time[0] = h->time[h->size];
    h->node[0] = h->node[h->size];
    int i = 0;
    for (;;) {
        int m = i, l = 2 * i + 1, r = 2 * i + 2;
        if (l < h->size && h->time[l] < h->time[m]) m = l;
        if (r < h->size && h->time[r] < h->time[m]) m = r;
        if (m == i) break;
        heapSwap(h, i, m);
        i = m;
    }
}

int networkDelayTime(int** times, int timesSize, int* timesColSize, int n, int k) {
    // Adjacency lists in compressed form: the links of u are order[start[u] .. start[u + 1]).
    int* start = calloc(n + 2, sizeof(int));
    int* order = malloc((timesSize + 1) * sizeof(int));
    for (int i = 0; i < timesSize; i++) start[times[i][0] + 1]++;
    for (int u = 1; u <= n + 1; u++) start[u] += start[u - 1];
    int* fill = malloc((n + 1) * sizeof(int));
    memcpy(fill, start, (n + 1) * sizeof(int));
    for (int i = 0; i < timesSize; i++) order[fill[times[i][0]]++] = i;

    // Each link pushes at most once, plus the start pair.
    Heap h = {malloc((timesSize + 1) * sizeof(int)), malloc((timesSize + 1) * sizeof(int)), 0};
    bool* settled = calloc(n + 1, sizeof(bool));
    int count = 0, latest = 0;
    heapPush(&h, 0, k);
    while (h.size > 0) {
        int t, u;
        heapPop(&h, &t, &u);
        if (settled[u]) continue; // a slower copy pushed before a better route was found
        settled[u] = true;
        count++;
        latest = t;
        for (int j = start[u]; j < start[u + 1]; j++) {
            int* e = times[order[j]];
            if (!settled[e[1]]) heapPush(&h, t + e[2], e[1]);
        }
    }
    free(start);
    free(order);
    free(fill);
    free(h.time);
    free(h.node);
    free(settled);
    return count == n ? latest : -1;
}
