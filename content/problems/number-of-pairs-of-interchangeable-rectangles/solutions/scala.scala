object Solution {
  def interchangeableRectangles(rectangles: Array[Array[Int]]): Long = {
    @annotation.tailrec
    def gcd(a: Int, b: Int): Int = if (b == 0) a else gcd(b, a % b)

    val shapes = mutable.HashMap[(Int, Int), Long]() // reduced width / height -> frames seen with that shape
    var pairs = 0L
    for (Array(w, h) <- rectangles) {
      val g = gcd(w, h)
      val key = (w / g, h / g) // equal shapes reduce to the same fraction
      val earlier = shapes.getOrElse(key, 0L)
      pairs += earlier // pair with every earlier frame of this shape
      shapes(key) = earlier + 1
    }
    pairs
  }
}
