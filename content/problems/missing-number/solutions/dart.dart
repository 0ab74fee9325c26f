class Solution {
  int missingNumber(List<int> nums) {
    var result = nums.length; // n has no index of its own, so it starts the XOR
    for (var i = 0; i < nums.length; i++) {
      result ^= i ^ nums[i]; // every present number meets itself and cancels
    }
    return result;
  }
}
