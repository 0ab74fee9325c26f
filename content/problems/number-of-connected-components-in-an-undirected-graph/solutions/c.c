// Counts connected components of an undirected graph on n nodes. The edges are first packed into
// one compressed adjacency array by counting degrees, taking prefix sums and then filling. A
// breadth-first search from each node not yet visited then marks one whole component for each
// count.
int countComponents(int n, int** edges, int edgesSize, int* edgesColSize) {
    // Adjacency in one flat array: the neighbours of v are adj[start[v]] .. adj[start[v + 1] - 1].
    int* start = calloc(n + 1, sizeof(int));
    for (int i = 0; i < edgesSize; i++) {
        start[edges[i][0] + 1]++;
        start[edges[i][1] + 1]++;
    }
    // Prefix sums turn degrees into offsets; degrees 1, 2, 1 give start = 0, 1, 3, 4.
    for (int v = 0; v < n; v++) start[v + 1] += start[v];
    // Each edge is stored once per endpoint; one slot is still requested when there are no edges.
    int* adj = malloc((2 * edgesSize > 0 ? 2 * edgesSize : 1) * sizeof(int));
    int* fill = malloc(n * sizeof(int));
    // fill is each node's next free slot, so start keeps the list bounds for the search.
    memcpy(fill, start, n * sizeof(int));
    for (int i = 0; i < edgesSize; i++) {
        int a = edges[i][0], b = edges[i][1];
        adj[fill[a]++] = b;
        adj[fill[b]++] = a;
    }

    bool* visited = calloc(n, sizeof(bool));
    int* queue = malloc(n * sizeof(int));
    int count = 0;
    for (int s = 0; s < n; s++) {
        if (visited[s]) continue;
        count++; // s is the first exchange seen of a new network
        visited[s] = true;
        int head = 0, tail = 0;
        queue[tail++] = s;
        while (head < tail) {
            int node = queue[head++];
            for (int e = start[node]; e < start[node + 1]; e++) {
                if (!visited[adj[e]]) {
                    visited[adj[e]] = true;
                    queue[tail++] = adj[e];
                }
            }
        }
    }
    free(start);
    free(adj);
    free(fill);
    free(visited);
    free(queue);
    return count;
}
