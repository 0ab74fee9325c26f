// Returns the smallest road length in the region connected to city 1. It is found by breadth-first
// search over an adjacency built with a counting pass and a prefix sum. Cities start at 1, so the
// arrays reach index n. Roads to already visited cities are still checked.
int minScore(int n, int** roads, int roadsSize, int* roadsColSize) {
    // Adjacency in compressed form: city c's roads are slots first[c] .. first[c + 1] - 1.
    int* first = calloc(n + 2, sizeof(int));
    int* to = malloc(2 * roadsSize * sizeof(int));
    int* length = malloc(2 * roadsSize * sizeof(int));
    for (int i = 0; i < roadsSize; i++) {
        first[roads[i][0] + 1]++;
        first[roads[i][1] + 1]++;
    }
    // After the prefix sum, first[c] is where city c's slots begin; fill copies it as the write
    // cursor.
    for (int c = 0; c <= n; c++) first[c + 1] += first[c];
    int* fill = malloc((n + 1) * sizeof(int));
    memcpy(fill, first, (n + 1) * sizeof(int));
    for (int i = 0; i < roadsSize; i++) {
        int a = roads[i][0], b = roads[i][1], d = roads[i][2];
        to[fill[a]] = b;
        length[fill[a]++] = d;
        to[fill[b]] = a;
        length[fill[b]++] = d;
    }

    bool* visited = calloc(n + 1, sizeof(bool));
    int* queue = malloc(n * sizeof(int));
    int head = 0, tail = 0;
    visited[1] = true;
    queue[tail++] = 1;
    int best = INT_MAX;
    while (head < tail) {
        int city = queue[head++];
        for (int j = first[city]; j < first[city + 1]; j++) {
            if (length[j] < best) best = length[j]; // every road of the region passes through here
            if (!visited[to[j]]) {
                visited[to[j]] = true;
                queue[tail++] = to[j];
            }
        }
    }

    free(first);
    free(to);
    free(length);
    free(fill);
    free(visited);
    free(queue);
    return best;
}
