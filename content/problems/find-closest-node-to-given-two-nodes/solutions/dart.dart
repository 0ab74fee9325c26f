class Solution {
  int closestMeetingNode(List<int> edges, int node1, int node2) {
    final n = edges.length;
    final seen1 = List.filled(n, false), seen2 = List.filled(n, false);
    // Moves one friend along; -1 once they hit a dead end or come back to a junction of their own walk.
    int step(int node, List<bool> seen) {
      if (node == -1) return -1;
      final next = edges[node];
      return next != -1 && seen[next] ? -1 : next;
    }

    var a = node1, b = node2;
    while (a != -1 || b != -1) {
      if (a != -1) seen1[a] = true;
      if (b != -1) seen2[b] = true;
      // Only the two current junctions can have a larger walk of exactly this many steps.
      final found = [a, b].where((x) => x != -1 && seen1[x] && seen2[x]);
      if (found.isNotEmpty) return found.reduce(min);
      a = step(a, seen1);
      b = step(b, seen2);
    }
    return -1;
  }
}
