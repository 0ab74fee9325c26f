int largestPathValue(char* colors, int** edges, int edgesSize, int* edgesColSize) {
    int n = strlen(colors);
    // Outgoing trails in compressed form: v's targets are target[first[v] .. first[v + 1]).
    int* first = calloc(n + 1, sizeof(int));
    int* target = malloc((edgesSize + 1) * sizeof(int));
    int* indegree = calloc(n, sizeof(int));
    for (int i = 0; i < edgesSize; i++) {
        first[edges[i][0] + 1]++;
        indegree[edges[i][1]]++;
    }
    for (int v = 0; v < n; v++) first[v + 1] += first[v];
    int* fill = malloc(n * sizeof(int));
    memcpy(fill, first, n * sizeof(int));
    for (int i = 0; i < edgesSize; i++) target[fill[edges[i][0]]++] = edges[i][1];

    // best[v * 26 + c]: most huts of colour c on a route ending at v.
    int* best = calloc((size_t)n * 26, sizeof(int));
    int* queue = malloc(n * sizeof(int));
    int head = 0, tail = 0, answer = 0;
    for (int v = 0; v < n; v++) {
        if (indegree[v] == 0) queue[tail++] = v;
    }
    while (head < tail) {
        int v = queue[head++];
        int* row = best + (size_t)v * 26;
        int own = ++row[colors[v] - 'a'];
        if (own > answer) answer = own;
        for (int j = first[v]; j < first[v + 1]; j++) {
            int w = target[j];
            int* next = best + (size_t)w * 26;
            for (int c = 0; c < 26; c++) {
                if (row[c] > next[c]) next[c] = row[c];
            }
            if (--indegree[w] == 0) queue[tail++] = w;
        }
    }

    int taken = tail; // huts on a loop are never queued
    free(first);
    free(target);
    free(indegree);
    free(fill);
    free(best);
    free(queue);
    return taken == n ? answer : -1;
}
