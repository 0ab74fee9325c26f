object Solution {
  private val value = Map('I' -> 1, 'V' -> 5, 'X' -> 10, 'L' -> 50, 'C' -> 100, 'D' -> 500, 'M' -> 1000)

  def romanToInt(s: String): Int = {
    val values = s.map(value)
    // a symbol smaller than its right neighbour is the first half of a subtracting pair
    values.indices.map { i =>
      if (i + 1 < values.length && values(i) < values(i + 1)) -values(i) else values(i)
    }.sum
  }
}
