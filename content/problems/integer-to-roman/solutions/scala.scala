object Solution {
  // the subtracting pairs are listed as values of their own
  private val values = Seq(
    1000 -> "M", 900 -> "CM", 500 -> "D", 400 -> "CD", 100 -> "C", 90 -> "XC", 50 -> "L",
    40 -> "XL", 10 -> "X", 9 -> "IX", 5 -> "V", 4 -> "IV", 1 -> "I")

  def intToRoman(num: Int): String = {
    val roman = new StringBuilder
    var rest = num
    for ((value, symbol) <- values) {
      while (rest >= value) {
        roman ++= symbol
        rest -= value
      }
    }
    roman.toString
  }
}
