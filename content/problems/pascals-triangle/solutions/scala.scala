object Solution {
  def generate(numRows: Int): List[List[Int]] = {
    // Shift the row above one step right (0 :: above) and add it to itself padded at the end
    // (above :+ 0): each slot then holds the sum of the two entries above it, and the ends stay 1.
    List.iterate(List(1), numRows)(above => (0 :: above).zip(above :+ 0).map { case (a, b) => a + b })
  }
}
