class Solution {
  int jump(List<int> nums) {
    var hops = 0, end = 0, farthest = 0;
    for (var i = 0; i < nums.length - 1; i++) {
      farthest = max(farthest, i + nums[i]);
      if (i == end) {
        // every station of this level is seen; the next level ends at farthest
        hops++;
        end = farthest;
      }
    }
    return hops;
  }
}
