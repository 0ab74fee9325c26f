class Solution {
  List<List<int>> threeSum(List<int> nums) {
    final a = [...nums]..sort();
    final n = a.length;
    final triplets = <List<int>>[];
    for (var i = 0; i < n - 2 && a[i] <= 0; i++) { // a positive first value means positive triplets
      if (i > 0 && a[i] == a[i - 1]) continue; // the same first value finds the same triplets
      var lo = i + 1, hi = n - 1;
      while (lo < hi) {
        final total = a[i] + a[lo] + a[hi];
        if (total < 0) {
          lo++;
        } else if (total > 0) {
          hi--;
        } else {
          triplets.add([a[i], a[lo], a[hi]]);
          final middle = a[lo];
          while (lo < hi && a[lo] == middle) lo++; // the next triplet needs a new middle value
          hi--;
        }
      }
    }
    return triplets;
  }
}
