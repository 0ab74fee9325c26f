object Solution {
  def coinChange(coins: Array[Int], amount: Int): Int = {
    val fewest = Array.fill(amount + 1)(amount + 1) // amount + 1: more coins than any real answer
    fewest(0) = 0
    for (a <- 1 to amount; coin <- coins if coin <= a) {
      fewest(a) = math.min(fewest(a), fewest(a - coin) + 1)
    }
    if (fewest(amount) <= amount) fewest(amount) else -1
  }
}
