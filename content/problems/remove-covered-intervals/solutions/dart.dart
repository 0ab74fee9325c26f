class Solution {
  int removeCoveredIntervals(List<List<int>> intervals) {
    // Equal starts: the longer slot first, so it comes before the slots it contains.
    final slots = [...intervals]
      ..sort((x, y) => x[0] != y[0] ? x[0].compareTo(y[0]) : y[1].compareTo(x[1]));
    var remaining = 0;
    var furthest = -1; // every end is at least 1
    for (final slot in slots) {
      if (slot[1] > furthest) {
        remaining++;
        furthest = slot[1];
      }
    }
    return remaining;
  }
}
