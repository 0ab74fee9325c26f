object Solution {
  def minTime(n: Int, edges: Array[Array[Int]], hasApple: Array[Boolean]): Int = {
    val graph = Array.fill(n)(mutable.ArrayBuffer.empty[Int])
    for (e <- edges) {
      graph(e(0)) += e(1)
      graph(e(1)) += e(0)
    }

    // Breadth-first order from the root: parents always come before their children.
    val parent = Array.fill(n)(-1)
    val order = mutable.ArrayBuffer(0)
    var head = 0
    while (head < order.length) {
      val v = order(head)
      head += 1
      for (w <- graph(v) if w != parent(v)) {
        parent(w) = v
        order += w
      }
    }

    // Backwards, every child is settled before its parent.
    val needed = hasApple.clone()
    var seconds = 0
    for (i <- n - 1 until 0 by -1) {
      val v = order(i)
      if (needed(v)) {
        seconds += 2
        needed(parent(v)) = true
      }
    }
    seconds
  }
}
