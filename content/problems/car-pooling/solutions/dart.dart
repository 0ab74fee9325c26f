class Solution {
  bool carPooling(List<List<int>> trips, int capacity) {
    final change = List<int>.filled(1001, 0); // change[k]: how the load changes at kilometre k
    for (final trip in trips) {
      change[trip[1]] += trip[0];
      change[trip[2]] -= trip[0];
    }
    var load = 0;
    for (final delta in change) {
      load += delta;
      if (load > capacity) return false;
    }
    return true;
  }
}
