class Solution {
  int maxVowels(String s, int k) {
    bool isVowel(String ch) => 'aeiou'.contains(ch);
    var count = 0; // vowels in the piece ending at index i
    var best = 0;
    for (var i = 0; i < s.length; i++) {
      if (isVowel(s[i])) count++;
      if (i >= k && isVowel(s[i - k])) count--; // that vowel just left the piece
      best = max(best, count);
      if (best == k) break; // a piece of only vowels cannot be beaten
    }
    return best;
  }
}
