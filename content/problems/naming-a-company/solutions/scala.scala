object Solution {
  def distinctNames(ideas: Array[String]): Long = {
    val mask = mutable.HashMap.empty[String, Int].withDefaultValue(0) // ending -> bit c set when letter c precedes it
    for (idea <- ideas) mask(idea.substring(1)) |= 1 << (idea(0) - 'a')
    // free(a)(b): ideas starting with a whose ending does not already follow b.
    val free = Array.ofDim[Long](26, 26)
    for (idea <- ideas) {
      val a = idea(0) - 'a'
      val m = mask(idea.substring(1))
      for (b <- 0 until 26 if (m >> b & 1) == 0) free(a)(b) += 1
    }
    var total = 0L // can pass 2^31 for large inputs
    for (a <- 0 until 26; b <- 0 until 26 if a != b) total += free(a)(b) * free(b)(a)
    total
  }
}
