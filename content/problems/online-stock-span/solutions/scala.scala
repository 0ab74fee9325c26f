class StockSpanner() {
  // (price, span) blocks in an immutable list, head on top; prices strictly fall toward the top
  private var blocks = List.empty[(Int, Int)]

  def next(price: Int): Int = {
    // Every block priced at most `price` is hidden behind today from now on.
    val (covered, rest) = blocks.span { case (p, _) => p <= price }
    val days = 1 + covered.map(_._2).sum
    blocks = (price, days) :: rest
    days
  }
}
