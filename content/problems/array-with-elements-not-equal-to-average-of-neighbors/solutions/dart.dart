class Solution {
  List<int> rearrangeArray(List<int> nums) {
    final result = [...nums];
    for (var i = 1; i < result.length; i++) {
      // Odd positions must rise from their left neighbour, even ones must fall.
      final rises = result[i] > result[i - 1];
      if (rises != i.isOdd) {
        final held = result[i];
        result[i] = result[i - 1];
        result[i - 1] = held;
      }
    }
    return result;
  }
}
