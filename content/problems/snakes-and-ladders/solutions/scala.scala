object Solution {
  def snakesAndLadders(board: Array[Array[Int]]): Int = {
    val n = board.length
    val last = n * n
    // jump(s) is the cell of square s: rows read from the bottom, every second one right to left.
    val jump = 0 +: board.reverse.zipWithIndex.flatMap { case (row, i) => if (i % 2 == 0) row else row.reverse }
    val moves = Array.fill(last + 1)(-1)
    moves(1) = 0
    val queue = mutable.Queue(1)
    while (queue.nonEmpty) {
      val s = queue.dequeue()
      if (s == last) return moves(s)
      for (t <- s + 1 to math.min(s + 6, last)) {
        // One jump at most: the move ends where the snake or ladder on t leads.
        val dest = if (jump(t) != -1) jump(t) else t
        if (moves(dest) == -1) {
          moves(dest) = moves(s) + 1
          queue.enqueue(dest)
        }
      }
    }
    -1
  }
}
