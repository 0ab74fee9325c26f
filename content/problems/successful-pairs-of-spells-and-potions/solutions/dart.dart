class Solution {
  List<int> successfulPairs(List<int> spells, List<int> potions, int success) {
    final ordered = [...potions]..sort();
    final m = ordered.length;
    return [
      for (final s in spells) m - _firstAtLeast(ordered, (success + s - 1) ~/ s),
    ];
  }

  // First index whose potion reaches `need`, or ordered.length if none does.
  int _firstAtLeast(List<int> ordered, int need) {
    var lo = 0, hi = ordered.length;
    while (lo < hi) {
      final mid = lo + (hi - lo) ~/ 2;
      if (ordered[mid] < need) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    return lo;
  }
}
