object Solution {
  def countBits(n: Int): Array[Int] = {
    val bits = new Array[Int](n + 1)
    for (i <- 1 to n) {
      bits(i) = bits(i >> 1) + (i & 1) // the bits of i / 2, plus i's own lowest bit
    }
    bits
  }
}
