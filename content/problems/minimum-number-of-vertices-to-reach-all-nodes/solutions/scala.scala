object Solution {
  def findSmallestSetOfVertices(n: Int, edges: List[List[Int]]): List[Int] = {
    val hasIncoming = Array.fill(n)(false)
    for (e <- edges) hasIncoming(e(1)) = true // someone can pass the news to e(1)
    (0 until n).filterNot(v => hasIncoming(v)).toList
  }
}
