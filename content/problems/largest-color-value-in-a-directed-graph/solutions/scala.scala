object Solution {
  def largestPathValue(colors: String, edges: Array[Array[Int]]): Int = {
    val n = colors.length
    val out = Array.fill(n)(mutable.ArrayBuffer[Int]())
    val indegree = new Array[Int](n)
    for (e <- edges) {
      out(e(0)) += e(1)
      indegree(e(1)) += 1
    }

    val best = Array.ofDim[Int](n, 26) // best(v)(c): most huts of colour c on a route ending at v
    val queue = mutable.Queue[Int]()
    for (v <- 0 until n if indegree(v) == 0) queue.enqueue(v)
    var taken = 0
    var answer = 0
    while (queue.nonEmpty) {
      val v = queue.dequeue()
      taken += 1
      val row = best(v)
      val own = colors(v) - 'a'
      row(own) += 1
      answer = answer max row(own)
      for (w <- out(v)) {
        val target = best(w)
        for (c <- 0 until 26) target(c) = target(c) max row(c)
        indegree(w) -= 1
        if (indegree(w) == 0) queue.enqueue(w)
      }
    }
    if (taken == n) answer else -1 // huts on a loop are never taken
  }
}
