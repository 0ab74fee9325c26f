object Solution {
  def shortestAlternatingPaths(n: Int, redEdges: Array[Array[Int]], blueEdges: Array[Array[Int]]): Array[Int] = {
    val out = Array.fill(2, n)(mutable.ArrayBuffer[Int]()) // out(colour)(stop)
    for (e <- redEdges) out(0)(e(0)) += e(1)
    for (e <- blueEdges) out(1)(e(0)) += e(1)

    // dist(c)(x): fewest legs to x arriving by colour c; -1 while unreached.
    val dist = Array.fill(2, n)(-1)
    dist(0)(0) = 0
    dist(1)(0) = 0
    val queue = mutable.Queue((0, 0), (0, 1))
    while (queue.nonEmpty) {
      val (x, last) = queue.dequeue()
      val next = 1 - last
      for (y <- out(next)(x) if dist(next)(y) == -1) {
        dist(next)(y) = dist(last)(x) + 1
        queue.enqueue((y, next))
      }
    }

    Array.tabulate(n) { x =>
      val reached = Seq(dist(0)(x), dist(1)(x)).filter(_ != -1)
      if (reached.isEmpty) -1 else reached.min
    }
  }
}
