// The game supplies guess(num) through this base class.
class GuessGame {
  def guess(num: Int): Int = throw new UnsupportedOperationException("supplied by the game")
}

object Solution extends GuessGame {
  def guessNumber(n: Int): Int = {
    var lo = 1
    var hi = n
    while (lo <= hi) {
      val mid = lo + (hi - lo) / 2 // lo + hi could pass Int.MaxValue
      guess(mid) match {
        case 0 => return mid
        case 1 => lo = mid + 1 // the secret is higher than mid
        case _ => hi = mid - 1 // the secret is lower than mid
      }
    }
    -1 // not reached: the secret stays in [lo, hi]
  }
}
