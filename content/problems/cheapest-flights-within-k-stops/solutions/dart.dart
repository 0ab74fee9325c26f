class Solution {
  // Bellman-Ford cut off after k + 1 rounds: after round i, cost[c] is the cheapest trip with at most i flights.
  int findCheapestPrice(int n, List<List<int>> flights, int src, int dst, int k) {
    const unreached = -1;
    final cost = List.filled(n, unreached);
    cost[src] = 0;
    for (var round = 0; round <= k; round++) {
      final previous = List.of(cost); // this round extends trips of the last round only
      for (final f in flights) {
        final a = f[0], b = f[1], p = f[2];
        if (previous[a] == unreached) continue;
        if (cost[b] == unreached || previous[a] + p < cost[b]) cost[b] = previous[a] + p;
      }
    }
    return cost[dst];
  }
}
