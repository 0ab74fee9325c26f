class Solution {
  List<List<int>> combinationSum(List<int> candidates, int target) {
    final values = [...candidates]..sort();
    final result = <List<int>>[];
    final combo = <int>[];

    void extend(int start, int remaining) {
      if (remaining == 0) {
        result.add([...combo]);
        return;
      }
      for (var i = start; i < values.length && values[i] <= remaining; i++) { // sorted: stop at the first misfit
        combo.add(values[i]);
        extend(i, remaining - values[i]); // i, not i + 1: the value may repeat
        combo.removeLast();
      }
    }

    extend(0, target);
    return result;
  }
}
