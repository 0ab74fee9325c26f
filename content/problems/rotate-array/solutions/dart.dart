class Solution {
  void rotate(List<int> nums, int k) {
    final n = nums.length;
    final shift = k % n;

    void reverse(int lo, int hi) {
      while (lo < hi) {
        final held = nums[lo];
        nums[lo++] = nums[hi];
        nums[hi--] = held;
      }
    }

    // A B -> rev(B) rev(A) -> B A
    reverse(0, n - 1);
    reverse(0, shift - 1);
    reverse(shift, n - 1);
  }
}
