class Solution {
  int zeroFilledSubarray(List<int> nums) {
    var total = 0; // Dart's int is 64 bits, enough for about 5 * 10^9
    var run = 0;
    for (final x in nums) {
      // run zero-filled subarrays end here: one starting at each zero of the current run.
      run = x == 0 ? run + 1 : 0;
      total += run;
    }
    return total;
  }
}
