class Solution {
  int minimumFuelCost(List<List<int>> roads, int seats) {
    final n = roads.length + 1;
    final graph = List.generate(n, (_) => <int>[]);
    for (final r in roads) {
      graph[r[0]].add(r[1]);
      graph[r[1]].add(r[0]);
    }

    // Breadth-first order: every town appears after its parent.
    final parent = List.filled(n, -1);
    final order = <int>[0];
    for (var i = 0; i < order.length; i++) {
      final town = order[i];
      for (final next in graph[town]) {
        if (next != parent[town]) {
          parent[next] = town;
          order.add(next);
        }
      }
    }

    final people = List.filled(n, 1);
    var fuel = 0;
    for (var i = n - 1; i >= 1; i--) {
      final town = order[i];
      fuel += (people[town] + seats - 1) ~/ seats;
      people[parent[town]] += people[town];
    }
    return fuel;
  }
}
