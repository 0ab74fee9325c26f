class Solution {
  // A pair cancels itself: x ^ x == 0, and x ^ 0 == x.
  int singleNumber(List<int> nums) => nums.fold(0, (result, x) => result ^ x);
}
