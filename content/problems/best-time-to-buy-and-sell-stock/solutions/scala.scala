object Solution {
  def maxProfit(prices: Array[Int]): Int = {
    var buy = 0
    var best = 0
    for (sell <- 1 until prices.length) {
      // A new low: every later sale earns more against this day than against the old one.
      if (prices(sell) < prices(buy)) buy = sell
      else best = best max (prices(sell) - prices(buy))
    }
    best
  }
}
