object Solution {
  def minFlipsMonoIncr(s: String): Int = {
    // (flips, ones): fewest flips that make the prefix monotone, and the 1s in that prefix
    val (flips, _) = s.foldLeft((0, 0)) { case ((flips, ones), ch) =>
      if (ch == '1') (flips, ones + 1) // a 1 may always end a monotone prefix
      else (math.min(flips + 1, ones), ones) // flip this 0, or keep it and flip every 1 before it
    }
    flips
  }
}
