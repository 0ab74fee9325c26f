class Solution {
  List<List<int>> merge(List<List<int>> intervals) {
    // Sort a copy so the caller's order stays as it was.
    final sorted = [...intervals]..sort((a, b) => a[0].compareTo(b[0]));
    final stretches = <List<int>>[];
    for (final interval in sorted) {
      if (stretches.isNotEmpty && interval[0] <= stretches.last[1]) {
        // Joins the last stretch; it may lie entirely inside it.
        stretches.last[1] = max(stretches.last[1], interval[1]);
      } else {
        stretches.add([interval[0], interval[1]]);
      }
    }
    return stretches;
  }
}
