class Solution {
  List<int> longestObstacleCourseAtEachPosition(List<int> obstacles) {
    // tails[k]: lowest height that ends a course of length k + 1 so far
    final tails = <int>[];
    final answer = <int>[];
    for (final h in obstacles) {
      // first lowest end strictly above h
      var lo = 0, hi = tails.length;
      while (lo < hi) {
        final mid = (lo + hi) >> 1;
        if (tails[mid] <= h) {
          lo = mid + 1;
        } else {
          hi = mid;
        }
      }
      if (lo == tails.length) {
        tails.add(h);
      } else {
        tails[lo] = h;
      }
      answer.add(lo + 1);
    }
    return answer;
  }
}
