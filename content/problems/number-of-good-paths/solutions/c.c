// Union-find by rising altitude: after joining every lookout of altitude v to its neighbours that are not
// higher, k lookouts of altitude v sharing a root make k * (k + 1) / 2 scenic walks.
static int findRoot(int* parent, int x) {
    while (parent[x] != x) {
        parent[x] = parent[parent[x]];
        x = parent[x];
    }
    return x;
}

static int cmpLongLong(const void* a, const void* b) {
    long long x = *(const long long*)a, y = *(const long long*)b;
    return (x > y) - (x < y);
}

static int cmpInt(const void* a, const void* b) {
    int x = *(const int*)a, y = *(const int*)b;
    return (x > y) - (x < y);
}

int numberOfGoodPaths(int* vals, int valsSize, int** edges, int edgesSize, int* edgesColSize) {
    int n = valsSize;
    // Adjacency lists in compressed form: the neighbours of u are nbr[start[u] .. start[u + 1]).
    int* start = calloc(n + 1, sizeof(int));
    for (int i = 0; i < edgesSize; i++) {
        start[edges[i][0] + 1]++;
        start[edges[i][1] + 1]++;
    }
    for (int u = 1; u <= n; u++) start[u] += start[u - 1];
    int* fill = malloc(n * sizeof(int));
    memcpy(fill, start, n * sizeof(int));
    int* nbr = malloc((2 * edgesSize + 1) * sizeof(int));
    for (int i = 0; i < edgesSize; i++) {
        nbr[fill[edges[i][0]]++] = edges[i][1];
        nbr[fill[edges[i][1]]++] = edges[i][0];
    }

    // Sort lookouts by altitude: key = altitude * 2^15 + node, as n <= 3 * 10^4 < 2^15.
    long long* order = malloc(n * sizeof(long long));
    for (int i = 0; i < n; i++) order[i] = (long long)vals[i] * 32768 + i;
    qsort(order, n, sizeof(long long), cmpLongLong);

    int* parent = malloc(n * sizeof(int));
    for (int i = 0; i < n; i++) parent[i] = i;
    int* roots = malloc(n * sizeof(int));
    int total = 0;
    for (int i = 0, j; i < n; i = j) {
        j = i;
        while (j < n && order[j] >> 15 == order[i] >> 15) j++;
        for (int t = i; t < j; t++) {
            int u = (int)(order[t] & 32767);
            for (int p = start[u]; p < start[u + 1]; p++) {
                int w = nbr[p];
                if (vals[w] <= vals[u]) parent[findRoot(parent, u)] = findRoot(parent, w);
            }
        }
        // Sort this altitude's roots so equal roots sit together, then count each run.
        int m = j - i;
        for (int t = 0; t < m; t++) roots[t] = findRoot(parent, (int)(order[i + t] & 32767));
        qsort(roots, m, sizeof(int), cmpInt);
        for (int a = 0, b; a < m; a = b) {
            b = a;
            while (b < m && roots[b] == roots[a]) b++;
            int k = b - a;
            total += k * (k + 1) / 2;
        }
    }
    free(start);
    free(fill);
    free(nbr);
    free(order);
    free(parent);
    free(roots);
    return total;
}
