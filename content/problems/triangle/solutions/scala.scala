object Solution {
  def minimumTotal(triangle: List[List[Int]]): Int = {
    val below = triangle.last.toArray // best score from peg j of the row underneath
    for (row <- triangle.init.reverse; (value, j) <- row.zipWithIndex) {
      below(j) = value + math.min(below(j), below(j + 1))
    }
    below(0)
  }
}
