// Returns, for each node, the fewest edges on a path from node 0 whose edge colours alternate, or
// -1 when no such path exists. Edges of each colour go into a compressed adjacency: counts per
// source shifted one slot, then prefix sums, then a fill cursor to place the targets. A
// breadth-first search runs over states c * n + x, meaning x was reached by an edge of colour c.
// Node 0 starts in both states at distance 0, so the first edge may have either colour. Only edges
// of the other colour are followed, and each state is queued once, so 2n slots suffice. Each
// answer is the smaller reached distance of a node's two states.
int* shortestAlternatingPaths(int n, int** redEdges, int redEdgesSize, int* redEdgesColSize,
                              int** blueEdges, int blueEdgesSize, int* blueEdgesColSize,
                              int* returnSize) {
    // Legs in compressed form per colour: start[c][x] .. start[c][x + 1] index into target[c].
    int** edges[2] = {redEdges, blueEdges};
    int counts[2] = {redEdgesSize, blueEdgesSize};
    int* start[2];
    int* target[2];
    for (int c = 0; c < 2; c++) {
        start[c] = calloc(n + 1, sizeof(int));
        target[c] = malloc((counts[c] + 1) * sizeof(int));
        for (int i = 0; i < counts[c]; i++) start[c][edges[c][i][0] + 1]++;
        for (int x = 0; x < n; x++) start[c][x + 1] += start[c][x];
        int* fill = malloc((n + 1) * sizeof(int));
        memcpy(fill, start[c], (n + 1) * sizeof(int));
        for (int i = 0; i < counts[c]; i++) target[c][fill[edges[c][i][0]]++] = edges[c][i][1];
        free(fill);
    }

    // dist[c * n + x]: fewest legs to x arriving by colour c; -1 while unreached.
    int* dist = malloc(2 * n * sizeof(int));
    for (int i = 0; i < 2 * n; i++) dist[i] = -1;
    dist[0] = 0;
    dist[n] = 0;
    int* queue = malloc(2 * n * sizeof(int)); // a state is c * n + x
    int head = 0, tail = 0;
    queue[tail++] = 0;
    queue[tail++] = n;
    while (head < tail) {
        int state = queue[head++];
        int last = state / n, x = state % n, next = 1 - last;
        for (int i = start[next][x]; i < start[next][x + 1]; i++) {
            int y = target[next][i];
            if (dist[next * n + y] == -1) {
                dist[next * n + y] = dist[state] + 1;
                queue[tail++] = next * n + y;
            }
        }
    }

    int* answer = malloc(n * sizeof(int));
    for (int x = 0; x < n; x++) {
        int a = dist[x], b = dist[n + x];
        answer[x] = a == -1 ? b : b == -1 ? a : (a < b ? a : b);
    }
    for (int c = 0; c < 2; c++) {
        free(start[c]);
        free(target[c]);
    }
    free(dist);
    free(queue);
    *returnSize = n;
    return answer;
}
