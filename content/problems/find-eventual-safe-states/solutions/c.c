// Finds the nodes whose every path ends at a node with no outgoing edges. It stores reverse edges
// in compressed form, as start offsets into the from list. A queue seeded with the outgoing-free
// nodes admits a node once all its doors lead to nodes already marked safe. Nodes on a cycle, or
// leading into one, never reach zero and stay unsafe.
int* eventualSafeNodes(int** graph, int graphSize, int* graphColSize, int* returnSize) {
    int n = graphSize;
    // The rooms with a door into v are from[start[v]] .. from[start[v + 1] - 1].
    int* start = calloc(n + 1, sizeof(int));
    int edgeCount = 0;
    for (int u = 0; u < n; u++) {
        for (int j = 0; j < graphColSize[u]; j++) start[graph[u][j] + 1]++;
        edgeCount += graphColSize[u];
    }
    // Counts stored at v + 1 become start offsets; start[0] stays 0.
    for (int v = 0; v < n; v++) start[v + 1] += start[v];
    int* from = malloc((edgeCount > 0 ? edgeCount : 1) * sizeof(int));
    int* fill = malloc(n * sizeof(int));
    memcpy(fill, start, n * sizeof(int));
    for (int u = 0; u < n; u++) {
        for (int j = 0; j < graphColSize[u]; j++) from[fill[graph[u][j]]++] = u;
    }

    int* left = malloc(n * sizeof(int)); // doors not yet known to lead somewhere safe
    int* queue = malloc(n * sizeof(int));
    bool* safe = calloc(n, sizeof(bool));
    int tail = 0;
    for (int u = 0; u < n; u++) {
        left[u] = graphColSize[u];
        if (left[u] == 0) queue[tail++] = u;
    }
    for (int head = 0; head < tail; head++) {
        int v = queue[head];
        safe[v] = true;
        for (int e = start[v]; e < start[v + 1]; e++) {
            if (--left[from[e]] == 0) queue[tail++] = from[e];
        }
    }

    int* result = malloc((n > 0 ? n : 1) * sizeof(int));
    int count = 0;
    for (int u = 0; u < n; u++) {
        // Scanning u upwards leaves the result sorted.
        if (safe[u]) result[count++] = u;
    }
    *returnSize = count;
    free(start);
    free(from);
    free(fill);
    free(left);
    free(queue);
    free(safe);
    return result;
}
