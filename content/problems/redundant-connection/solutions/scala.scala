object Solution {
  def findRedundantConnection(edges: Array[Array[Int]]): Array[Int] = {
    val n = edges.length
    val parent = Array.tabulate(n + 1)(identity)
    val size = Array.fill(n + 1)(1) // meaningful at roots only
    def find(start: Int): Int = {
      var x = start
      while (parent(x) != x) {
        parent(x) = parent(parent(x)) // path halving
        x = parent(x)
      }
      x
    }
    for (e <- edges) {
      val (a, b) = (find(e(0)), find(e(1)))
      if (a == b) return e // already connected: this pipe closes the loop
      val (big, small) = if (size(a) >= size(b)) (a, b) else (b, a)
      parent(small) = big // the smaller group hangs under the larger
      size(big) += size(small)
    }
    Array.empty[Int]
  }
}
