object Solution {
  def maxProfit(prices: Array[Int]): Int =
    // Every rise from one day to the next can be a trade of its own.
    prices.zip(prices.tail).map { case (today, tomorrow) => math.max(0, tomorrow - today) }.sum
}
