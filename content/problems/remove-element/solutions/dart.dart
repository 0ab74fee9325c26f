class Solution {
  int removeElement(List<int> nums, int val) {
    var i = 0;
    var n = nums.length; // nums[0..n) is the part still in play
    while (i < n) {
      if (nums[i] == val) {
        nums[i] = nums[n - 1]; // the last live element fills the hole
        n--; // stay at i: the moved element is unchecked
      } else {
        i++;
      }
    }
    return n;
  }
}
