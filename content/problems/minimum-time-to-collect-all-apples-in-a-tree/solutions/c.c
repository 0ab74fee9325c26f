int minTime(int n, int** edges, int edgesSize, int* edgesColSize, bool* hasApple, int hasAppleSize) {
    // Adjacency lists packed into one array: the neighbours of v are adj[start[v]] .. adj[start[v + 1] - 1].
    int* start = calloc(n + 1, sizeof(int));
    int* adj = malloc((2 * (size_t)edgesSize + 1) * sizeof(int));
    for (int i = 0; i < edgesSize; i++) {
        start[edges[i][0] + 1]++;
        start[edges[i][1] + 1]++;
    }
    for (int v = 0; v < n; v++) start[v + 1] += start[v];
    int* fill = malloc(n * sizeof(int));
    memcpy(fill, start, n * sizeof(int));
    for (int i = 0; i < edgesSize; i++) {
        int a = edges[i][0], b = edges[i][1];
        adj[fill[a]++] = b;
        adj[fill[b]++] = a;
    }

    // Breadth-first order from the root: parents always come before their children.
    int* parent = malloc(n * sizeof(int));
    int* order = malloc(n * sizeof(int));
    parent[0] = -1;
    order[0] = 0;
    int size = 1;
    for (int head = 0; head < size; head++) {
        int v = order[head];
        for (int k = start[v]; k < start[v + 1]; k++) {
            int w = adj[k];
            if (w != parent[v]) {
                parent[w] = v;
                order[size++] = w;
            }
        }
    }

    // Backwards, every child is settled before its parent; hasApple itself stays untouched.
    bool* needed = malloc(n * sizeof(bool));
    memcpy(needed, hasApple, n * sizeof(bool));
    int seconds = 0;
    for (int i = n - 1; i > 0; i--) {
        int v = order[i];
        if (needed[v]) {
            seconds += 2;
            needed[parent[v]] = true;
        }
    }

    free(start);
    free(adj);
    free(fill);
    free(parent);
    free(order);
    free(needed);
    return seconds;
}
