class Solution {
  int singleNonDuplicate(List<int> nums) {
    // lo and hi stay even; the single value's index is in [lo, hi].
    var lo = 0, hi = nums.length - 1;
    while (lo < hi) {
      var mid = lo + (hi - lo) ~/ 2;
      if (mid.isOdd) mid--; // the start of a pair
      if (nums[mid] == nums[mid + 1]) {
        lo = mid + 2; // pairs still in step: the single value is further right
      } else {
        hi = mid;
      }
    }
    return nums[lo];
  }
}
