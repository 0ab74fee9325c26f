object Solution {
  def findMaxForm(strs: Array[String], M: Int, N: Int): Int = {
    // most(z)(o): the most strings seen so far that fit in z zeros and o ones
    val most = Array.ofDim[Int](M + 1, N + 1)
    for (s <- strs) {
      val zeros = s.count(_ == '0')
      val ones = s.length - zeros
      // downwards, so most(z - zeros)(o - ones) still excludes this string
      for (z <- M to zeros by -1; o <- N to ones by -1) {
        most(z)(o) = math.max(most(z)(o), most(z - zeros)(o - ones) + 1)
      }
    }
    most(M)(N)
  }
}
