object Solution {
  // [0, x] holds (x + 1) / 2 odd numbers; remove the ones below low
  def countOdds(low: Int, high: Int): Int = (high + 1) / 2 - low / 2
}
