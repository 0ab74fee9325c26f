class Solution {
  int maxSumMinProduct(List<int> nums) {
    final n = nums.length;
    final prefix = List<int>.filled(n + 1, 0); // totals stay below 2^53
    for (var k = 0; k < n; k++) prefix[k + 1] = prefix[k] + nums[k];

    final left = List<int>.filled(n, -1); // nearest day to the left with fewer points
    final right = List<int>.filled(n, n); // nearest day to the right with fewer points
    final stack = <int>[];
    for (var i = 0; i < n; i++) {
      while (stack.isNotEmpty && nums[stack.last] >= nums[i]) stack.removeLast();
      if (stack.isNotEmpty) left[i] = stack.last;
      stack.add(i);
    }
    stack.clear();
    for (var i = n - 1; i >= 0; i--) {
      while (stack.isNotEmpty && nums[stack.last] >= nums[i]) stack.removeLast();
      if (stack.isNotEmpty) right[i] = stack.last;
      stack.add(i);
    }

    var best = BigInt.zero; // a score can pass the signed 64-bit range
    for (var i = 0; i < n; i++) {
      final score = BigInt.from(nums[i]) * BigInt.from(prefix[right[i]] - prefix[left[i] + 1]);
      if (score > best) best = score;
    }
    return (best % BigInt.from(1000000007)).toInt();
  }
}
