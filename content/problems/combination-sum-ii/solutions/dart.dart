class Solution {
  List<List<int>> combinationSum2(List<int> candidates, int target) {
    final vouchers = [...candidates]..sort();
    final result = <List<int>>[];
    final combo = <int>[];

    void extend(int start, int remaining) {
      if (remaining == 0) {
        result.add(List.of(combo));
        return;
      }
      for (var i = start; i < vouchers.length; i++) {
        if (i > start && vouchers[i] == vouchers[i - 1]) continue; // this value was already tried in this place
        if (vouchers[i] > remaining) break; // sorted: every later voucher is too large as well
        combo.add(vouchers[i]);
        extend(i + 1, remaining - vouchers[i]); // i + 1: each voucher is used once
        combo.removeLast();
      }
    }

    extend(0, target);
    return result;
  }
}
