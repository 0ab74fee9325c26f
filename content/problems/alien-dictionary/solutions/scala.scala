object Solution {
  // Kahn's algorithm over a 26 x 26 table of rules "x comes before y".
  def alienOrder(words: Array[String]): String = {
    val present = new Array[Boolean](26)
    for (w <- words; ch <- w) present(ch - 'a') = true
    val after = Array.ofDim[Boolean](26, 26)
    val indegree = new Array[Int](26)
    for (i <- 0 until words.length - 1) {
      val first = words(i)
      val second = words(i + 1)
      val j = first.zip(second).indexWhere { case (a, b) => a != b }
      if (j >= 0) {
        val x = first(j) - 'a'
        val y = second(j) - 'a'
        if (!after(x)(y)) { // count each rule once
          after(x)(y) = true
          indegree(y) += 1
        }
      } else if (first.length > second.length) {
        return "" // a word stands before its own prefix
      }
    }

    val ready = mutable.Queue((0 until 26).filter(x => present(x) && indegree(x) == 0): _*)
    val order = new StringBuilder
    while (ready.nonEmpty) {
      val x = ready.dequeue()
      order += ('a' + x).toChar
      for (y <- 0 until 26 if after(x)(y)) {
        indegree(y) -= 1
        if (indegree(y) == 0) ready.enqueue(y)
      }
    }
    // letters on a cycle never become free
    if (order.length == present.count(identity)) order.toString else ""
  }
}
