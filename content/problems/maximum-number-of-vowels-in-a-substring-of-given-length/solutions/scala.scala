object Solution {
  def maxVowels(s: String, k: Int): Int = {
    def isVowel(ch: Char): Boolean = "aeiou".indexOf(ch) >= 0
    var count = 0 // vowels in the piece ending at index i
    var best = 0
    var i = 0
    while (i < s.length && best < k) { // a piece of only vowels cannot be beaten
      if (isVowel(s(i))) count += 1
      if (i >= k && isVowel(s(i - k))) count -= 1 // that vowel just left the piece
      best = best max count
      i += 1
    }
    best
  }
}
