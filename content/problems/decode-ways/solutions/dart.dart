class Solution {
  int numDecodings(String s) {
    var prev2 = 1, prev1 = s[0] == '0' ? 0 : 1; // readings of prefixes of length i - 1 and i
    for (var i = 1; i < s.length; i++) {
      var current = s[i] != '0' ? prev1 : 0; // s[i] alone
      final pair = int.parse(s.substring(i - 1, i + 1));
      if (pair >= 10 && pair <= 26) current += prev2; // s[i - 1] and s[i] as one letter
      prev2 = prev1;
      prev1 = current;
    }
    return prev1;
  }
}
