object Solution {
  def climbStairs(n: Int): Int = {
    // each pair holds the ways to reach steps i - 1 and i
    val (_, current) = (2 to n).foldLeft((1, 1)) { case ((before, cur), _) => (cur, before + cur) }
    current
  }
}
