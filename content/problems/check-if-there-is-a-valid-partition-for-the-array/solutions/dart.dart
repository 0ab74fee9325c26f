class Solution {
  bool validPartition(List<int> nums) {
    // ok for the prefixes of length i-3, i-2, i-1 (negative lengths are impossible)
    var p3 = false, p2 = false, p1 = true;
    for (var i = 0; i < nums.length; i++) {
      final x = nums[i];
      var cur = p2 && i >= 1 && nums[i - 1] == x;
      if (!cur && p3 && i >= 2) {
        final c = nums[i - 2], a = nums[i - 1];
        cur = (c == a && a == x) || (c + 1 == a && a + 1 == x);
      }
      p3 = p2;
      p2 = p1;
      p1 = cur;
    }
    return p1;
  }
}
