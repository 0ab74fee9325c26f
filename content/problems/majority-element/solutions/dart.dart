class Solution {
  int majorityElement(List<int> nums) {
    // Different values cancel in pairs; the majority outnumbers all others together, so it survives.
    var candidate = 0;
    var votes = 0;
    for (final x in nums) {
      if (votes == 0) candidate = x; // everything before x has cancelled out
      votes += x == candidate ? 1 : -1;
    }
    return candidate;
  }
}
