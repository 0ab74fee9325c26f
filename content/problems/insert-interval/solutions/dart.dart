class Solution {
  List<List<int>> insert(List<List<int>> intervals, List<int> newInterval) {
    final newStart = newInterval[0], newEnd = newInterval[1];
    // The ends rise along with the starts (the intervals are disjoint), so both tests hold on a prefix.
    final left = _prefixLength(intervals, (block) => block[1] < newStart);
    final right = _prefixLength(intervals, (block) => block[0] <= newEnd);
    var merged = [newStart, newEnd];
    if (left < right) {
      merged = [min(newStart, intervals[left][0]), max(newEnd, intervals[right - 1][1])];
    }
    return [...intervals.sublist(0, left), merged, ...intervals.sublist(right)];
  }

  // Length of the prefix on which the test holds; it must fail everywhere after that prefix.
  int _prefixLength(List<List<int>> intervals, bool Function(List<int>) test) {
    var lo = 0, hi = intervals.length;
    while (lo < hi) {
      final mid = (lo + hi) ~/ 2;
      if (test(intervals[mid])) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    return lo;
  }
}
