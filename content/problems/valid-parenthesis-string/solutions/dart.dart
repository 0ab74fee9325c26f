class Solution {
  bool checkValidString(String s) {
    var low = 0, high = 0; // every open count from low to high is possible
    for (final ch in s.split('')) {
      low += ch == '(' ? 1 : -1;
      high += ch == ')' ? -1 : 1;
      if (high < 0) return false; // too many ')' even if every star opens
      low = max(low, 0);
    }
    return low == 0;
  }
}
