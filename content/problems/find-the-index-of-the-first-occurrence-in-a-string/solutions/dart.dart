class Solution {
  int strStr(String haystack, String needle) {
    final m = needle.length;
    // border[i]: length of the longest proper prefix of needle[0..i] that is also its suffix
    final border = List.filled(m, 0);
    for (var i = 1, k = 0; i < m; i++) {
      while (k > 0 && needle[i] != needle[k]) {
        k = border[k - 1];
      }
      if (needle[i] == needle[k]) k++;
      border[i] = k;
    }

    for (var i = 0, k = 0; i < haystack.length; i++) { // k: letters of needle matched so far
      while (k > 0 && haystack[i] != needle[k]) {
        k = border[k - 1]; // keep the longest part of the match that can still grow
      }
      if (haystack[i] == needle[k]) k++;
      if (k == m) return i - m + 1;
    }
    return -1;
  }
}
