class Solution {
  List<int> shuffle(List<int> nums, int n) {
    // Values are below 1024 = 2^10, so a partner fits in the bits above 10.
    for (var i = 0; i < n; i++) {
      nums[i] |= nums[n + i] << 10;
    }
    // Unpack from the last pair, so no slot is overwritten before it is read.
    for (var i = n - 1; i >= 0; i--) {
      final x = nums[i] & 1023, y = nums[i] >> 10;
      nums[2 * i] = x;
      nums[2 * i + 1] = y;
    }
    return nums;
  }
}
