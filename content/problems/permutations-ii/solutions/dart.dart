class Solution {
  List<List<int>> permuteUnique(List<int> nums) {
    final row = [...nums]..sort(); // the first look in dictionary order
    final n = row.length;
    final result = <List<int>>[];

    void swap(int a, int b) {
      final t = row[a];
      row[a] = row[b];
      row[b] = t;
    }

    while (true) {
      result.add(List.of(row));
      var i = n - 2;
      while (i >= 0 && row[i] >= row[i + 1]) i--;
      if (i < 0) return result; // non-increasing: this was the last look
      var j = n - 1;
      while (row[j] <= row[i]) j--;
      swap(i, j);
      for (var lo = i + 1, hi = n - 1; lo < hi; lo++, hi--) {
        swap(lo, hi); // smallest order of the tail
      }
    }
  }
}
