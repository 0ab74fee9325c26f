class Solution {
  bool find132pattern(List<int> nums) {
    // `third` is the largest value read so far with a larger value to its left;
    // null until some value has been popped.
    int? third;
    final larger = <int>[]; // waiting values, decreasing from bottom to top
    for (final x in nums.reversed) {
      if (third != null && x < third) return true; // x is the "1"
      while (larger.isNotEmpty && larger.last < x) {
        third = larger.removeLast(); // x is a "3" for it
      }
      larger.add(x);
    }
    return false;
  }
}
