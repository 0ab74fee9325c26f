static int compareInts(const void* x, const void* y) {
    int a = *(const int*)x, b = *(const int*)y;
    return (a > b) - (a < b);
}

int minCost(int n, int* cuts, int cutsSize) {
    int size = cutsSize + 2;
    int* points = malloc(size * sizeof(int));
    points[0] = 0;
    points[size - 1] = n;
    memcpy(points + 1, cuts, cutsSize * sizeof(int));
    qsort(points, size, sizeof(int), compareInts);
    // cost[a * size + b]: cheapest way to make every cut strictly between points[a] and points[b]
    int* cost = calloc((size_t)size * size, sizeof(int));
    for (int gap = 2; gap < size; gap++) {
        for (int a = 0; a + gap < size; a++) {
            int b = a + gap;
            int best = INT_MAX;
            // the first cut at points[k] costs the whole piece and splits the range in two
            for (int k = a + 1; k < b; k++) {
                int total = cost[a * size + k] + cost[k * size + b];
                if (total < best) best = total;
            }
            cost[a * size + b] = points[b] - points[a] + best;
        }
    }
    int answer = cost[size - 1];
    free(cost);
    free(points);
    return answer;
}
