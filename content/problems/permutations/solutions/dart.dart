class Solution {
  List<List<int>> permute(List<int> nums) {
    final result = <List<int>>[];
    final order = <int>[];
    final used = List<bool>.filled(nums.length, false);

    void place() {
      if (order.length == nums.length) {
        result.add(List.of(order));
        return;
      }
      for (var i = 0; i < nums.length; i++) {
        if (used[i]) continue;
        used[i] = true;
        order.add(nums[i]);
        place();
        order.removeLast(); // undo, so the next element finds the same state
        used[i] = false;
      }
    }

    place();
    return result;
  }
}
