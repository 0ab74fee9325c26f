object Solution {
  def checkMove(board: Array[Array[Char]], rMove: Int, cMove: Int, color: String): Boolean = {
    val own = color.head
    val opponent = if (own == 'W') 'B' else 'W'
    def inside(r: Int, c: Int) = r >= 0 && r < 8 && c >= 0 && c < 8
    val directions = for (dr <- -1 to 1; dc <- -1 to 1 if dr != 0 || dc != 0) yield (dr, dc)
    directions.exists { case (dr, dc) =>
      var r = rMove + dr
      var c = cMove + dc
      var stepped = 0
      while (inside(r, c) && board(r)(c) == opponent) {
        r += dr
        c += dc
        stepped += 1
      }
      // The first square that is not the opponent's must be ours, after at least one of theirs.
      stepped > 0 && inside(r, c) && board(r)(c) == own
    }
  }
}
