bool validTree(int n, int** edges, int edgesSize, int* edgesColSize) {
    if (edgesSize != n - 1) return false; // a tree on n computers has exactly n - 1 cables
    // Adjacency in one flat array: the neighbours of v are adj[start[v]] .. adj[start[v + 1] - 1].
    int* start = calloc(n + 1, sizeof(int));
    for (int i = 0; i < edgesSize; i++) {
        start[edges[i][0] + 1]++;
        start[edges[i][1] + 1]++;
    }
    for (int v = 0; v < n; v++) start[v + 1] += start[v];
    int* adj = malloc((2 * edgesSize > 0 ? 2 * edgesSize : 1) * sizeof(int));
    int* fill = malloc(n * sizeof(int));
    memcpy(fill, start, n * sizeof(int));
    for (int i = 0; i < edgesSize; i++) {
        int a = edges[i][0], b = edges[i][1];
        adj[fill[a]++] = b;
        adj[fill[b]++] = a;
    }

    bool* seen = calloc(n, sizeof(bool));
    int* queue = malloc(n * sizeof(int));
    int head = 0, tail = 0;
    seen[0] = true;
    queue[tail++] = 0;
    while (head < tail) {
        int node = queue[head++];
        for (int e = start[node]; e < start[node + 1]; e++) {
            if (!seen[adj[e]]) {
                seen[adj[e]] = true;
                queue[tail++] = adj[e];
            }
        }
    }
    free(start);
    free(adj);
    free(fill);
    free(seen);
    free(queue);
    // Every computer reached was queued once; with n - 1 cables, connected means loop-free as well.
    return tail == n;
}
