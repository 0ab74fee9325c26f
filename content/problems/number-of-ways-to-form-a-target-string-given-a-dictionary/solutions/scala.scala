object Solution {
  def numWays(words: Array[String], target: String): Int = {
    val Mod = 1000000007L
    val columns = words(0).length
    val t = target.length
    // count(c)(x): strips with letter x in column c
    val count = Array.ofDim[Int](columns, 26)
    for (word <- words; c <- 0 until columns) count(c)(word(c) - 'a') += 1

    // ways(i): ways to spell target.take(i) from the columns seen so far
    val ways = new Array[Long](t + 1)
    ways(0) = 1L
    for (c <- 0 until columns) {
      // downwards, so ways(i - 1) still excludes column c
      for (i <- math.min(c + 1, t) to 1 by -1) {
        ways(i) = (ways(i) + ways(i - 1) * count(c)(target(i - 1) - 'a')) % Mod
      }
    }
    ways(t).toInt
  }
}
