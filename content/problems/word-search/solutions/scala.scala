object Solution {
  def exist(board: Array[Array[Char]], word: String): Boolean = {
    val rows = board.length
    val cols = board(0).length
    if (word.length > rows * cols) return false

    val have = board.flatten.groupBy(identity).map { case (ch, copies) => ch -> copies.length }
    val tooFew = word.groupBy(identity).exists { case (ch, copies) => have.getOrElse(ch, 0) < copies.length }
    if (tooFew) return false // some letter is needed more often than the board has it

    // start from the rarer end; a path read backwards is still a path
    val target = if (have(word.head) > have(word.last)) word.reverse else word

    def trace(r: Int, c: Int, i: Int): Boolean = {
      if (i == target.length) true
      else if (r < 0 || r >= rows || c < 0 || c >= cols || board(r)(c) != target(i)) false
      else {
        board(r)(c) = '#' // on the path: matches no letter
        val found = trace(r + 1, c, i + 1) || trace(r - 1, c, i + 1) ||
          trace(r, c + 1, i + 1) || trace(r, c - 1, i + 1)
        board(r)(c) = target(i) // put the letter back
        found
      }
    }

    (0 until rows).exists(r => (0 until cols).exists(c => trace(r, c, 0)))
  }
}
