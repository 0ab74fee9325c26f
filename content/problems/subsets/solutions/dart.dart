class Solution {
  List<List<int>> subsets(List<int> nums) {
    final result = <List<int>>[];
    final chosen = <int>[];

    void explore(int i) {
      if (i == nums.length) {
        result.add([...chosen]); // a leaf: every element has been decided
        return;
      }
      chosen.add(nums[i]); // branch 1: nums[i] is in
      explore(i + 1);
      chosen.removeLast(); // undo, then branch 2: nums[i] is out
      explore(i + 1);
    }

    explore(0);
    return result;
  }
}
