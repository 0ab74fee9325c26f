class Solution {
  int leastBricks(List<List<int>> wall) {
    final joints = <int, int>{}; // distance from the left edge -> rows with a joint there
    var most = 0;
    for (final row in wall) {
      var edge = 0;
      for (final width in row.take(row.length - 1)) { // the last brick ends at the wall's edge
        edge += width;
        final count = (joints[edge] ?? 0) + 1;
        joints[edge] = count;
        most = max(most, count);
      }
    }
    return wall.length - most;
  }
}
