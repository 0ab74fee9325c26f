object Solution {
  def change(amount: Int, coins: Array[Int]): Int = {
    val ways = new Array[Int](amount + 1)
    ways(0) = 1 // one way to pay nothing
    for (c <- coins; x <- c to amount) {
      // ascending x lets ways(x - c) already use c again; Int wraps only where the target is unreachable
      ways(x) += ways(x - c)
    }
    ways(amount)
  }
}
