object Solution {
  // Union-find by rising altitude: after joining every lookout of altitude v to its neighbours that are not
  // higher, k lookouts of altitude v sharing a root make k * (k + 1) / 2 scenic walks.
  def numberOfGoodPaths(vals: Array[Int], edges: Array[Array[Int]]): Int = {
    val n = vals.length
    val adj = Array.fill(n)(mutable.ArrayBuffer.empty[Int])
    for (Array(a, b) <- edges) {
      adj(a) += b
      adj(b) += a
    }
    val parent = Array.tabulate(n)(identity)
    def find(start: Int): Int = {
      var x = start
      while (parent(x) != x) {
        parent(x) = parent(parent(x))
        x = parent(x)
      }
      x
    }
    var total = 0
    for ((_, level) <- (0 until n).groupBy(vals(_)).toSeq.sortBy(_._1)) {
      for (u <- level; w <- adj(u) if vals(w) <= vals(u)) parent(find(u)) = find(w)
      for ((_, members) <- level.groupBy(find)) {
        val k = members.size
        total += k * (k + 1) / 2
      }
    }
    total
  }
}
