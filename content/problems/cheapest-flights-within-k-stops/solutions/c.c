// Bellman-Ford cut off after k + 1 rounds: after round i, cost[c] is the cheapest trip with at most i flights.
int findCheapestPrice(int n, int** flights, int flightsSize, int* flightsColSize, int src, int dst, int k) {
    int* cost = malloc(n * sizeof(int));
    int* previous = malloc(n * sizeof(int));
    for (int i = 0; i < n; i++) cost[i] = INT_MAX;
    cost[src] = 0;
    for (int round = 0; round <= k; round++) {
        memcpy(previous, cost, n * sizeof(int)); // this round extends trips of the last round only
        for (int i = 0; i < flightsSize; i++) {
            int a = flights[i][0], b = flights[i][1], p = flights[i][2];
            if (previous[a] != INT_MAX && previous[a] + p < cost[b]) cost[b] = previous[a] + p;
        }
    }
    int answer = cost[dst] == INT_MAX ? -1 : cost[dst];
    free(cost);
    free(previous);
    return answer;
}
