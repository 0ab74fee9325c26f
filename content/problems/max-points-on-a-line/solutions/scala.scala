object Solution {
  def maxPoints(points: Array[Array[Int]]): Int = {
    @annotation.tailrec
    def gcd(a: Int, b: Int): Int = if (b == 0) a else gcd(b, a % b)
    var best = 1
    for (i <- points.indices) {
      val counts = scala.collection.mutable.HashMap[(Int, Int), Int]()
      for (j <- i + 1 until points.length) {
        var dx = points(j)(0) - points(i)(0)
        var dy = points(j)(1) - points(i)(1)
        val g = gcd(math.abs(dx), math.abs(dy)) // never 0: the points are distinct
        dx /= g
        dy /= g
        if (dx < 0 || (dx == 0 && dy < 0)) {
          dx = -dx
          dy = -dy
        }
        val count = counts.getOrElse((dx, dy), 0) + 1
        counts((dx, dy)) = count
        best = math.max(best, count + 1)
      }
    }
    best
  }
}
