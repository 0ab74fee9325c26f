class Solution {
  int removeDuplicates(List<int> nums) {
    var k = 1; // nums[0..k) holds each distinct value seen so far, once
    for (var i = 1; i < nums.length; i++) {
      if (nums[i] != nums[k - 1]) nums[k++] = nums[i];
    }
    return k;
  }
}
