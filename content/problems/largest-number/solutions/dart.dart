class Solution {
  String largestNumber(List<int> nums) {
    final words = nums.map((x) => x.toString()).toList();
    // a goes first when a + b reads larger than b + a.
    words.sort((a, b) => (b + a).compareTo(a + b));
    // After sorting, a leading "0" means every card is 0.
    return words.first == '0' ? '0' : words.join();
  }
}
