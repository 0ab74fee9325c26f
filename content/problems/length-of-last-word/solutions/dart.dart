class Solution {
  int lengthOfLastWord(String s) {
    var i = s.length - 1;
    while (s[i] == ' ') {
      i--; // s has a word, so this stops inside the string
    }
    var length = 0;
    while (i >= 0 && s[i] != ' ') {
      length++;
      i--;
    }
    return length;
  }
}
