class Solution {
  void sortColors(List<int> nums) {
    void swap(int a, int b) {
      final t = nums[a];
      nums[a] = nums[b];
      nums[b] = t;
    }

    // [0, low) holds 0s, [low, mid) 1s, [mid, high] is unexplored, (high, n - 1] holds 2s.
    var low = 0, mid = 0, high = nums.length - 1;
    while (mid <= high) {
      switch (nums[mid]) {
        case 0:
          swap(low++, mid++);
          break;
        case 1:
          mid++;
          break;
        default:
          swap(mid, high--); // the value swapped in from high is still unexplored
      }
    }
  }
}
