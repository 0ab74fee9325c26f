// Prim's algorithm with a plain array: on a complete graph it beats a heap and stores no edge list.
int minCostConnectPoints(int** points, int pointsSize, int* pointsColSize) {
    int n = pointsSize;
    bool* inTree = calloc(n, sizeof(bool));
    int* best = malloc(n * sizeof(int)); // cheapest cable from each outside lamp to the tree
    for (int i = 0; i < n; i++) best[i] = INT_MAX;
    best[0] = 0;
    int total = 0;
    for (int step = 0; step < n; step++) {
        int p = -1;
        for (int i = 0; i < n; i++) {
            if (!inTree[i] && (p == -1 || best[i] < best[p])) p = i;
        }
        inTree[p] = true;
        total += best[p];
        for (int i = 0; i < n; i++) {
            if (!inTree[i]) {
                int d = abs(points[i][0] - points[p][0]) + abs(points[i][1] - points[p][1]);
                if (d < best[i]) best[i] = d;
            }
        }
    }
    free(inTree);
    free(best);
    return total;
}
