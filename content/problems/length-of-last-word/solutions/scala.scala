object Solution {
  def lengthOfLastWord(s: String): Int = {
    var i = s.length - 1
    while (s(i) == ' ') i -= 1 // s has a word, so this stops inside the string
    var length = 0
    while (i >= 0 && s(i) != ' ') {
      length += 1
      i -= 1
    }
    length
  }
}
