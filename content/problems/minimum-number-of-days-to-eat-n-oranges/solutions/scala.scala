object Solution {
  def minDays(n: Int): Int = {
    val memo = mutable.HashMap(0 -> 0, 1 -> 1)

    def days(m: Int): Int = memo.get(m) match {
      case Some(known) => known
      case None =>
        // Eat m % 2 singles and halve, or m % 3 singles and keep a third.
        val best = 1 + math.min(m % 2 + days(m / 2), m % 3 + days(m / 3))
        memo(m) = best
        best
    }

    days(n)
  }
}
