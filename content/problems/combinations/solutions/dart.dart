class Solution {
  List<List<int>> combine(int n, int k) {
    final result = <List<int>>[];
    final combo = <int>[];

    void pick(int smallest) {
      final need = k - combo.length;
      if (need == 0) {
        result.add(List.of(combo));
        return;
      }
      // the next value must leave need - 1 larger numbers after it
      for (var value = smallest; value <= n - need + 1; value++) {
        combo.add(value);
        pick(value + 1);
        combo.removeLast();
      }
    }

    pick(1);
    return result;
  }
}
