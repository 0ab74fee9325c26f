object Solution {
  def findRepeatedDnaSequences(s: String): List[String] = {
    val mask = (1 << 20) - 1 // twenty bits: the last ten letters, two bits each
    val counts = mutable.HashMap.empty[Int, Int]
    val result = mutable.ListBuffer.empty[String]
    var code = 0
    for (i <- s.indices) {
      code = ((code << 2) | "ACGT".indexOf(s(i))) & mask
      if (i >= 9) {
        val count = counts.getOrElse(code, 0) + 1
        counts(code) = count
        // The second sighting is the one moment a repeat is recognised.
        if (count == 2) result += s.substring(i - 9, i + 1)
      }
    }
    result.toList
  }
}
