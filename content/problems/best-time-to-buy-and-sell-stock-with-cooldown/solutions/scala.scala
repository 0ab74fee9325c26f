object Solution {
  def maxProfit(prices: Array[Int]): Int = {
    // (holding, sold, free) at the end of a day; day 0: buy or do nothing
    val (_, sold, free) = prices.tail.foldLeft((-prices(0), 0, 0)) {
      case ((holding, sold, free), p) =>
        // buying never follows a sale directly
        (math.max(holding, free - p), holding + p, math.max(free, sold))
    }
    math.max(sold, free)
  }
}
