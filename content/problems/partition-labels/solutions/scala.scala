object Solution {
  def partitionLabels(s: String): List[Int] = {
    val last = new Array[Int](26)
    for (i <- s.indices) last(s(i) - 'a') = i
    val sizes = mutable.ArrayBuffer[Int]()
    var start = 0
    var end = 0
    for (i <- s.indices) {
      end = math.max(end, last(s(i) - 'a'))
      if (i == end) {
        // no letter seen so far appears after i: cut here
        sizes += end - start + 1
        start = i + 1
      }
    }
    sizes.toList
  }
}
