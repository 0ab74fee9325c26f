class Solution {
  List<List<int>> fourSum(List<int> nums, int target) {
    final x = [...nums]..sort();
    final n = x.length;
    final groups = <List<int>>[];
    for (var a = 0; a < n - 3; a++) {
      if (a > 0 && x[a] == x[a - 1]) continue; // the same first amount finds the same groups
      for (var b = a + 1; b < n - 2; b++) {
        if (b > a + 1 && x[b] == x[b - 1]) continue; // the same second amount, for this first amount
        var lo = b + 1, hi = n - 1;
        while (lo < hi) {
          final total = x[a] + x[b] + x[lo] + x[hi]; // Dart's int is 64 bits wide
          if (total < target) {
            lo++;
          } else if (total > target) {
            hi--;
          } else {
            groups.add([x[a], x[b], x[lo], x[hi]]);
            final third = x[lo];
            while (lo < hi && x[lo] == third) lo++; // the next group needs a new third amount
            hi--;
          }
        }
      }
    }
    return groups;
  }
}
