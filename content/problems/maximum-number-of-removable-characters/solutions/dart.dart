class Solution {
  int maximumRemovals(String s, String p, List<int> removable) {
    // step[i]: when position i is cut; removable.length means never
    final step = List<int>.filled(s.length, removable.length);
    for (var t = 0; t < removable.length; t++) {
      step[removable[t]] = t;
    }

    bool survives(int k) {
      var j = 0;
      for (var i = 0; i < s.length && j < p.length; i++) {
        if (step[i] >= k && s.codeUnitAt(i) == p.codeUnitAt(j)) j++;
      }
      return j == p.length;
    }

    var lo = 0, hi = removable.length;
    while (lo < hi) {
      final mid = (lo + hi + 1) ~/ 2; // round up, or lo = mid never moves
      if (survives(mid)) {
        lo = mid;
      } else {
        hi = mid - 1;
      }
    }
    return lo;
  }
}
