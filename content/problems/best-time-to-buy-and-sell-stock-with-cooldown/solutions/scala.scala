object Solution {
  def maxProfit(prices: Array[Int]): Int = {
    // (holding, sold, free) at the end of a day; day 0: buy or do nothing
    // an iterator skips day 0 without copying the array, as prices.tail would
    val (_, sold, free) = prices.iterator.drop(1).foldLeft((-prices(0), 0, 0)) {
      case ((holding, sold, free), p) =>
        // buying never follows a sale directly
        (math.max(holding, free - p), holding + p, math.max(free, sold))
    }
    math.max(sold, free)
  }
}
