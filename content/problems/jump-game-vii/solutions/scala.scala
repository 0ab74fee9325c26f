object Solution {
  def canReach(s: String, minJump: Int, maxJump: Int): Boolean = {
    val n = s.length
    val reachable = new Array[Boolean](n)
    reachable(0) = true
    var window = 0 // reachable stones in [i - maxJump, i - minJump]
    for (i <- 1 until n) {
      if (i - minJump >= 0 && reachable(i - minJump)) window += 1 // enters on the right
      if (i - maxJump - 1 >= 0 && reachable(i - maxJump - 1)) window -= 1 // leaves on the left
      reachable(i) = s(i) == '0' && window > 0
    }
    reachable(n - 1)
  }
}
