class Solution {
  List<int> maxSlidingWindow(List<int> nums, int k) {
    final window = ListQueue<int>(); // indices whose values fall from front to back
    final result = <int>[];
    for (var i = 0; i < nums.length; i++) {
      // Older and not larger: never a maximum again.
      while (window.isNotEmpty && nums[window.last] <= nums[i]) {
        window.removeLast();
      }
      window.addLast(i);
      if (window.first <= i - k) window.removeFirst(); // slid out on the left
      if (i >= k - 1) result.add(nums[window.first]);
    }
    return result;
  }
}
