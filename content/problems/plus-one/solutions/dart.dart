class Solution {
  List<int> plusOne(List<int> digits) {
    final result = List<int>.of(digits);
    for (var i = result.length - 1; i >= 0; i--) {
      if (result[i] < 9) {
        result[i]++; // this digit absorbs the carry; the rest is unchanged
        return result;
      }
      result[i] = 0; // a 9 rolls over and carries to the left
    }
    // only 9s: the answer is 1 followed by zeros
    return [1, ...result];
  }
}
