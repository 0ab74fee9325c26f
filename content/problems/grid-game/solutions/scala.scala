object Solution {
  def gridGame(grid: Array[Array[Int]]): Long = {
    var topRight = grid(0).map(_.toLong).sum // top row right of the turn column
    var bottomLeft = 0L                      // bottom row left of the turn column
    var answer = Long.MaxValue
    for (c <- grid(0).indices) {
      topRight -= grid(0)(c)
      // The second robot can take only one of the two pieces, and takes the larger.
      answer = math.min(answer, math.max(topRight, bottomLeft))
      bottomLeft += grid(1)(c)
    }
    answer
  }
}
