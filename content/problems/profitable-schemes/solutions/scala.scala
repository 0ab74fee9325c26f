object Solution {
  def profitableSchemes(n: Int, minProfit: Int, group: Array[Int], profit: Array[Int]): Int = {
    val Mod = 1000000007
    // ways(m)(p): sets so far with at most m members raising at least p
    val ways = Array.fill(n + 1, minProfit + 1)(0)
    for (m <- 0 to n) ways(m)(0) = 1
    for ((g, r) <- group.zip(profit)) {
      // downwards: row m - g still holds the sets without this project
      for (m <- n to g by -1; p <- 0 to minProfit) {
        ways(m)(p) = (ways(m)(p) + ways(m - g)(math.max(0, p - r))) % Mod
      }
    }
    ways(n)(minProfit)
  }
}
