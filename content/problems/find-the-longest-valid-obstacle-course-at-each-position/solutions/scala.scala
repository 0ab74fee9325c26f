import scala.collection.mutable.ArrayBuffer

object Solution {
  def longestObstacleCourseAtEachPosition(obstacles: Array[Int]): Array[Int] = {
    // tails(k): lowest height that ends a course of length k + 1 so far
    val tails = ArrayBuffer[Int]()
    obstacles.map { h =>
      // first lowest end strictly above h
      var lo = 0
      var hi = tails.length
      while (lo < hi) {
        val mid = (lo + hi) >>> 1
        if (tails(mid) <= h) lo = mid + 1 else hi = mid
      }
      if (lo == tails.length) tails += h else tails(lo) = h
      lo + 1
    }
  }
}
