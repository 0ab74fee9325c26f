/* Counts the roads that point away from town 0 along the paths that reach every town from it. Each
   road is stored twice in a compressed adjacency: per-town counts in start become offsets through
   prefix sums, and fill is each town's write cursor. The copy in the road's own direction costs 1,
   and the reverse copy costs 0. A stack-based walk from town 0 marks a town when it is pushed, so
   the stack never exceeds n. It adds the cost of the entry through which each town is first
   reached. */
int minReorder(int n, int** connections, int connectionsSize, int* connectionsColSize) {
    /* Adjacency in compressed form: the entries of town t are target[start[t] .. start[t + 1]). */
    int* start = calloc(n + 1, sizeof(int));
    int* target = malloc(2 * connectionsSize * sizeof(int));
    int* cost = malloc(2 * connectionsSize * sizeof(int));
    for (int i = 0; i < connectionsSize; i++) {
        start[connections[i][0] + 1]++;
        start[connections[i][1] + 1]++;
    }
    for (int t = 0; t < n; t++) start[t + 1] += start[t];
    int* fill = malloc(n * sizeof(int));
    memcpy(fill, start, n * sizeof(int));
    for (int i = 0; i < connectionsSize; i++) {
        int a = connections[i][0], b = connections[i][1];
        target[fill[a]] = b; /* follows the arrow, away from town 0 */
        cost[fill[a]++] = 1;
        target[fill[b]] = a; /* against it, towards town 0 */
        cost[fill[b]++] = 0;
    }

    bool* visited = calloc(n, sizeof(bool));
    int* stack = malloc(n * sizeof(int));
    int top = 0, flips = 0;
    visited[0] = true;
    stack[top++] = 0;
    while (top > 0) {
        int town = stack[--top];
        for (int k = start[town]; k < start[town + 1]; k++) {
            if (!visited[target[k]]) {
                visited[target[k]] = true;
                flips += cost[k];
                stack[top++] = target[k];
            }
        }
    }
    free(start);
    free(target);
    free(cost);
    free(fill);
    free(visited);
    free(stack);
    return flips;
}
