class Solution {
  String gcdOfStrings(String str1, String str2) {
    // a common piece exists exactly when the order of concatenation does not matter
    if (str1 + str2 != str2 + str1) return "";
    return str1.substring(0, str1.length.gcd(str2.length));
  }
}
