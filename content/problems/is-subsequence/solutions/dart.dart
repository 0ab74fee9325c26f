class Solution {
  bool isSubsequence(String s, String t) {
    var i = 0; // next letter of s to find
    var j = 0; // next letter of t to read
    while (i < s.length && j < t.length) {
      if (s[i] == t[j]) i++;
      j++;
    }
    return i == s.length;
  }
}
