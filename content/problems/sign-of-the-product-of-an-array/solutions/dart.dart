class Solution {
  int arraySign(List<int> nums) {
    var sign = 1; // the sign of the product of the elements seen so far
    for (final x in nums) {
      if (x == 0) return 0; // zero absorbs every later factor
      if (x < 0) sign = -sign;
    }
    return sign;
  }
}
