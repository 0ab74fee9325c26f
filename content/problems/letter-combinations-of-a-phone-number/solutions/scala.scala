object Solution {
  private val keypad = Array("", "", "abc", "def", "ghi", "jkl", "mno", "pqrs", "tuv", "wxyz")

  def letterCombinations(digits: String): List[String] = {
    if (digits.isEmpty) return Nil
    val result = mutable.ArrayBuffer[String]()
    val path = new StringBuilder

    def spell(i: Int): Unit = {
      if (i == digits.length) {
        result += path.toString
      } else {
        for (letter <- keypad(digits(i) - '0')) {
          path.append(letter)
          spell(i + 1)
          path.setLength(path.length - 1)
        }
      }
    }

    spell(0)
    result.toList
  }
}
