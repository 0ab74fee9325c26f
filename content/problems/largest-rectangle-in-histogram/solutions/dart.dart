class Solution {
  int largestRectangleArea(List<int> heights) {
    final n = heights.length;
    var best = 0;
    final stack = <int>[]; // indices of bars rising from bottom to top
    for (var i = 0; i <= n; i++) {
      final h = i < n ? heights[i] : 0; // a final bar of height 0 pops every bar left
      while (stack.isNotEmpty && heights[stack.last] >= h) {
        final height = heights[stack.removeLast()];
        // Bar i is its nearest lower bar on the right, the new top its nearest on the left.
        final left = stack.isEmpty ? -1 : stack.last;
        best = max(best, height * (i - left - 1));
      }
      stack.add(i);
    }
    return best;
  }
}
