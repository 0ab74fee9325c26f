class Solution {
  int removeDuplicates(List<int> nums) {
    var k = 0;
    for (var i = 0; i < nums.length; i++) {
      // The value may stay unless the front already ends with two copies of it.
      if (k < 2 || nums[k - 2] != nums[i]) nums[k++] = nums[i];
    }
    return k;
  }
}
